// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "onboarding/OnboardingView.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What OnboardingView.qml presents: the pages and the completion. Owned by the overlay window
// that shows it.
class OnboardingModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the splash controller")
    // Each entry: {emoji, title, subtitle}.
    Q_PROPERTY(QVariantList pages READ pages CONSTANT)
    Q_PROPERTY(QString serifFamily READ serifFamily CONSTANT)
    Q_PROPERTY(QString emojiFamily READ emojiFamily CONSTANT)

public:
    explicit OnboardingModel(OnboardingView view, QObject* parent = nullptr);

    QVariantList pages() const;
    QString serifFamily() const;
    QString emojiFamily() const;

    // The last page's button.
    Q_INVOKABLE void complete();

private:
    OnboardingView m_view;
};
