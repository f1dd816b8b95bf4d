// SPDX-License-Identifier: GPL-3.0-or-later
#include "style/EmojiNames.h"

#include <QHash>

// Looks up the words a screen reader should say for an emoji. The input is reduced to its form
// without variation selectors and then matched as a whole string against a fixed table, built on
// the first call and kept from then on. Table keys must therefore be written without U+FE0F, or
// they could never match.
QString spokenEmojiName(const QString& emoji)
{
    // The Unicode short names of the overlay's emoji, variation selectors dropped.
    static const QHash<QString, QString> names {
        {QStringLiteral("\u23F3"), QStringLiteral("hourglass")},
        {QStringLiteral("\U0001F970"), QStringLiteral("smiling face with hearts")},
        {QStringLiteral("\U0001F612"), QStringLiteral("unamused face")},
        {QStringLiteral("\U0001F440"), QStringLiteral("eyes")},
        {QStringLiteral("\U0001F4AD"), QStringLiteral("thought balloon")},
        {QStringLiteral("\U0001F624"), QStringLiteral("face with steam from nose")},
        {QStringLiteral("\U0001F928"), QStringLiteral("face with raised eyebrow")},
        {QStringLiteral("\U0001F495"), QStringLiteral("two hearts")},
        {QStringLiteral("\U0001F620"), QStringLiteral("angry face")},
        {QStringLiteral("\U0001F61F"), QStringLiteral("worried face")},
        {QStringLiteral("\U0001F498"), QStringLiteral("heart with arrow")},
        {QStringLiteral("\U0001F5A4"), QStringLiteral("black heart")},
        {QStringLiteral("\U0001F636"), QStringLiteral("face without mouth")},
        {QStringLiteral("\U0001F494"), QStringLiteral("broken heart")},
        {QStringLiteral("\u26A1"), QStringLiteral("high voltage")},
        {QStringLiteral("\U0001F630"), QStringLiteral("anxious face with sweat")},
        {QStringLiteral("\U0001F54A"), QStringLiteral("dove")},
        {QStringLiteral("\U0001F9CA"), QStringLiteral("ice")},
        {QStringLiteral("\U0001F300"), QStringLiteral("cyclone")},
        {QStringLiteral("\U0001F97A"), QStringLiteral("pleading face")},
        {QStringLiteral("\U0001F6AA"), QStringLiteral("door")},
        {QStringLiteral("\U0001F4E6"), QStringLiteral("package")},
        {QStringLiteral("\u2728"), QStringLiteral("sparkles")},
        {QStringLiteral("\u26B0"), QStringLiteral("coffin")},
        {QStringLiteral("\U0001F441"), QStringLiteral("eye")},
        {QStringLiteral("\U0001F48D"), QStringLiteral("ring")},
    };
    // Works on a copy so that the original is still there for the fallback. U+1F54A followed by
    // U+FE0F becomes plain U+1F54A and finds "dove"; an emoji without a selector passes through
    // unchanged.
    QString bare = emoji;
    bare.remove(QChar(0xFE0F));
    // An emoji not in the table comes back exactly as given, selector included, and an empty
    // string comes back empty.
    return names.value(bare, emoji);
}
