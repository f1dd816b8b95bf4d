// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>

// One first-run page, in the laptop's voice.
struct OnboardingPage
{
    QString emoji;
    QString title;
    QString subtitle;
};

// The first-run introduction, as the launch code hands it to the splash controller. The pages,
// the current page and the pulse are the view's own (OnboardingView.qml).
struct OnboardingView
{
    // Called on the main thread each time the user confirms on the last page.
    std::function<void()> onComplete;

    // The three pages, in the order they are shown.
    static QList<OnboardingPage> pages();
};
