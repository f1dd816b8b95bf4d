// SPDX-License-Identifier: GPL-3.0-or-later
#include "splash/SplashModel.h"

#include "splash/OverlayFonts.h"
#include "splash/SplashPalette.h"

#include <QVariantMap>

// Turns a message, its bracket and its tone into the values the splash view reads, and turns a
// button press back into a delta. Colours and emoji are worked out by the palette functions at
// each read. The members they depend on are not changed after construction here, which fits the
// CONSTANT properties.
SplashModel::SplashModel(QString message, QList<DismissButton> dismissButtons,
    MessageBracket bracket, Tone tone, std::function<void(qint64)> onDismiss, QObject* parent)
    : QObject(parent)
    , m_message(std::move(message))
    , m_dismissButtons(std::move(dismissButtons))
    , m_bracket(bracket)
    , m_tone(tone)
    , m_onDismiss(std::move(onDismiss))
{
}

QString SplashModel::emoji() const
{
    return splashEmoji(m_bracket, m_tone);
}

QVariantList SplashModel::buttons() const
{
    QVariantList list;
    // Only the text goes to QML. The entries keep the order of m_dismissButtons, so the index that
    // comes back finds the right delta.
    for (const DismissButton& button : m_dismissButtons)
        list.append(QVariantMap {{QStringLiteral("text"), button.text}});
    return list;
}

QColor SplashModel::topColor() const
{
    return backgroundColors(m_bracket, m_tone)[0];
}

QColor SplashModel::bottomColor() const
{
    return backgroundColors(m_bracket, m_tone)[1];
}

QColor SplashModel::glowColor() const
{
    // The leading :: reaches the palette function, which the member of the same name would
    // otherwise hide.
    return ::glowColor(m_tone);
}

QColor SplashModel::accentColor() const
{
    return ::accentColor(m_tone);
}

QColor SplashModel::buttonTextColor() const
{
    return ::buttonTextColor(m_tone);
}

QColor SplashModel::buttonFillColor() const
{
    return ::buttonFillColor(m_tone);
}

QString SplashModel::serifFamily() const
{
    return overlaySerifFamily();
}

QString SplashModel::emojiFamily() const
{
    return overlayEmojiFamily();
}

void SplashModel::reply(int index)
{
    if (index < 0 || index >= m_dismissButtons.size() || !m_onDismiss)
        return;
    // A copy: the handler may close the window that owns this model.
    const auto onDismiss = m_onDismiss;
    // The delta is read before the handler runs, and no member is touched afterwards, since this
    // object may be gone by then.
    onDismiss(m_dismissButtons[index].delta);
}
