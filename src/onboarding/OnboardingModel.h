// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/OverlayWindow.h"
#include "splash/OverlayBackdrop.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// What OnboardingView.qml presents: the pages and the completion. Owned by the overlay window
// that shows it.
class OnboardingModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built with onboardingContent()")
    // Each entry: {emoji, title, subtitle}.
    Q_PROPERTY(QVariantList pages READ pages CONSTANT)
    Q_PROPERTY(QColor topColor READ topColor CONSTANT)
    Q_PROPERTY(QColor bottomColor READ bottomColor CONSTANT)
    Q_PROPERTY(QString serifFamily READ serifFamily CONSTANT)
    Q_PROPERTY(QString emojiFamily READ emojiFamily CONSTANT)

public:
    // `onComplete` runs on the main thread each time the user confirms on the last page.
    explicit OnboardingModel(std::function<void()> onComplete, QObject* parent = nullptr);

    // The background gradient, top to bottom.
    static QColor topColor() { return QColor::fromRgbF(0.08f, 0.04f, 0.12f); }
    static QColor bottomColor() { return QColor::fromRgbF(0.05f, 0.02f, 0.08f); }

    QVariantList pages() const;
    QString serifFamily() const;
    QString emojiFamily() const;

    // The last page's button.
    Q_INVOKABLE void complete();

private:
    std::function<void()> m_onComplete;
};

// The first-run pages as content for the overlay window, over OnboardingModel.
OverlayContent onboardingContent(std::function<void()> onComplete);
// Their background, for the screens dimmed beside them.
inline OverlayBackdrop onboardingBackdrop()
{
    return {OnboardingModel::topColor(), OnboardingModel::bottomColor()};
}
