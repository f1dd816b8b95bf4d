// SPDX-License-Identifier: GPL-3.0-or-later
// The update feed's parser, the version order over what it finds, and the text made fit to
// show from it.
#include "platform/linux/Appcast.h"

#include <cstdlib>

namespace {

int sign(int value)
{
    return (value > 0) - (value < 0);
}

void checkShown(const QString& text, qsizetype maxLength)
{
    const QString shown = displayableFeedText(text, maxLength);
    // maxLength characters of up to two UTF-16 units each, and an ellipsis.
    if (shown.size() > 2 * maxLength + 1)
        std::abort();
    for (const QChar c : shown) {
        if (c.category() == QChar::Other_Control || c.unicode() == 0x202E || c.unicode() == 0x2067)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const AppcastParseResult result = parseAppcast(bytes);
    if (result.items.isEmpty() == result.error.isEmpty())
        std::abort();
    checkShown(result.error, 300);
    const AppcastItem* newest = newestItem(result.items);
    for (const AppcastItem& item : result.items) {
        if (item.version.isEmpty() || item.version.size() > AppcastItem::maxVersionLength
            || item.shortVersion.size() > AppcastItem::maxVersionLength)
            std::abort();
        if (!item.link.isEmpty() && item.link.scheme() != u"https" && item.link.scheme() != u"http")
            std::abort();
        if (compareVersions(item.version, newest->version) > 0)
            std::abort();
        if (sign(compareVersions(item.version, newest->version))
            != -sign(compareVersions(newest->version, item.version)))
            std::abort();
        checkShown(item.shortVersion, AppcastItem::maxVersionLength);
    }
    return 0;
}
