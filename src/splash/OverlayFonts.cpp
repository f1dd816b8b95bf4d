// SPDX-License-Identifier: GPL-3.0-or-later
#include "splash/OverlayFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <initializer_list>

namespace {

// Looks up the overlay's font families in order of preference among the installed fonts. Each
// public function does its lookup on the first call and keeps the answer for the life of the
// process, so fonts installed later are not noticed. The font database needs a QGuiApplication to
// exist by then.
QString firstInstalled(std::initializer_list<QString> families)
{
    for (const QString& family : families) {
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    return {};
}

} // namespace

QString overlaySerifFamily()
{
    static const QString family = [] {
        QString found = firstInstalled({QStringLiteral("Noto Serif"),
            QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")});
        if (found.isEmpty()) {
            QFont font(QStringLiteral("serif"));
            font.setStyleHint(QFont::Serif);
            // QFontInfo reports the family actually matched, not the generic name that was asked
            // for.
            found = QFontInfo(font).family();
        }
        return found;
    }();
    return family;
}

QString overlayEmojiFamily()
{
    // A monochrome face (DejaVu has ⚡ and ✨) would win the fallback without this.
    static const QString family
        = firstInstalled({QStringLiteral("Noto Color Emoji"), QStringLiteral("Twemoji")});
    return family;
}
