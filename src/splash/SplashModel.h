// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/MessageModel.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// What SplashView.qml presents: the message, its replies and the look derived from bracket and
// tone. Owned by the overlay window that shows it; the reply handler goes with it.
class SplashModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the splash controller")
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString emoji READ emoji CONSTANT)
    // The emoji as a screen reader says it.
    Q_PROPERTY(QString emojiName READ emojiName CONSTANT)
    // Each entry: {text}; a press reports the entry's index to reply().
    Q_PROPERTY(QVariantList buttons READ buttons CONSTANT)
    Q_PROPERTY(QColor topColor READ topColor CONSTANT)
    Q_PROPERTY(QColor bottomColor READ bottomColor CONSTANT)
    Q_PROPERTY(QColor glowColor READ glowColor CONSTANT)
    Q_PROPERTY(QColor accentColor READ accentColor CONSTANT)
    Q_PROPERTY(QColor buttonTextColor READ buttonTextColor CONSTANT)
    Q_PROPERTY(QColor buttonFillColor READ buttonFillColor CONSTANT)
    Q_PROPERTY(QString serifFamily READ serifFamily CONSTANT)
    Q_PROPERTY(QString emojiFamily READ emojiFamily CONSTANT)

public:
    SplashModel(QString message, QList<DismissButton> dismissButtons, MessageBracket bracket,
        Tone tone, std::function<void(qint64 delta)> onDismiss,
        std::function<void()> onDismissWithoutReply = {}, QObject* parent = nullptr);

    QString message() const { return m_message; }
    QString emoji() const;
    QString emojiName() const;
    QVariantList buttons() const;
    QColor topColor() const;
    QColor bottomColor() const;
    QColor glowColor() const;
    QColor accentColor() const;
    QColor buttonTextColor() const;
    QColor buttonFillColor() const;
    QString serifFamily() const;
    QString emojiFamily() const;

    // A press of the reply button at `index`: hands that reply's delta to onDismiss.
    Q_INVOKABLE void reply(int index);
    // Escape: the splash goes as on its timeout, with no reply and no change of warmth.
    Q_INVOKABLE void dismissWithoutReply();

private:
    QString m_message;
    QList<DismissButton> m_dismissButtons;
    MessageBracket m_bracket;
    Tone m_tone;
    std::function<void(qint64)> m_onDismiss;
    std::function<void()> m_onDismissWithoutReply;
};
