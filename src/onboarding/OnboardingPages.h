// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// One first-run page, in the laptop's voice.
struct OnboardingPage
{
    QString emoji;
    QString title;
    QString subtitle;
};

// The three first-run pages, in the order they are shown. The current page and the pulse are
// the view's own (OnboardingView.qml).
QList<OnboardingPage> onboardingPages();
