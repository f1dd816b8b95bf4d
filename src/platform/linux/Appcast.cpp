// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/Appcast.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Turns the bytes of an update feed into a list of releases, ranks release versions and prepares
// foreign text for display. parseAppcast walks the XML once from front to back, building one item
// at a time and keeping it at its closing tag if it carries a usable version. newestItem then
// ranks the kept items with compareVersions, which splits each version into numeric parts and a
// suffix. The functions keep no state between calls.
const QString sparkleNamespace
    = QStringLiteral("http://www.andymatuschak.org/xml-namespaces/sparkle");

QUrl webLink(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    if (url.scheme() != u"https" && url.scheme() != u"http")
        return {};
    return url;
}

// Limited to ASCII because QChar::isDigit() also accepts digits of other scripts, which
// compareNumbers would not order by value.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The dotted numeric parts at the front of a version, trailing zero parts dropped, and the
// rest as its suffix. Parts stay text: a number of any length compares without overflow.
struct VersionParts
{
    QList<QStringView> numbers;
    QStringView suffix;
};

// "1.02.0b2" gives the numbers 1 and 2 (the 0 is dropped as a trailing part) and the suffix "b2".
// The parts are views into `text`, so the caller's string must outlive them.
VersionParts splitVersion(QStringView text)
{
    VersionParts parts;
    qsizetype at = 0;
    while (at < text.size() && isAsciiDigit(text.at(at))) {
        const qsizetype start = at;
        while (at < text.size() && isAsciiDigit(text.at(at)))
            ++at;
        QStringView number = text.mid(start, at - start);
        // One digit is left standing, so "000" becomes "0" and the trailing-zero loop below
        // recognizes it.
        while (number.size() > 1 && number.front() == u'0')
            number = number.mid(1);
        parts.numbers.append(number);
        // A dot is consumed only when a digit follows; in "1.x" it stays with the suffix, ".x".
        if (at + 1 < text.size() && text.at(at) == u'.' && isAsciiDigit(text.at(at + 1)))
            ++at;
        else
            break;
    }
    while (!parts.numbers.isEmpty() && parts.numbers.back() == u"0")
        parts.numbers.removeLast();
    parts.suffix = text.mid(at);
    return parts;
}

// Two runs of digits without leading zeros: the longer is larger, else the first difference.
int compareNumbers(QStringView left, QStringView right)
{
    if (left.size() != right.size())
        return left.size() < right.size() ? -1 : 1;
    return left.compare(right);
}

bool isHiddenOrDirectional(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// Matches the namespace address rather than the prefix, so a feed may bind that namespace to any
// prefix.
bool isSparkle(const QXmlStreamReader& xml, QStringView name)
{
    return xml.namespaceUri() == sparkleNamespace && xml.name() == name;
}

} // namespace

// On return either `items` or `error` is filled, never both and never neither.
AppcastParseResult parseAppcast(const QByteArray& feed)
{
    AppcastParseResult result;
    QXmlStreamReader xml(feed);
    bool sawRss = false;
    std::optional<AppcastItem> item;

    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (!sawRss) {
                if (xml.name() != u"rss") {
                    result.error = QStringLiteral("The update feed is not an RSS feed.");
                    return result;
                }
                sawRss = true;
            } else if (xml.name() == u"item" && xml.namespaceUri().isEmpty()) {
                item.emplace();
            } else if (item && xml.namespaceUri().isEmpty() && xml.name() == u"link") {
                // readElementText() moves the reader past the closing tag. A child element inside
                // makes it raise an error, which fails the whole feed at the end.
                item->link = webLink(xml.readElementText());
            } else if (item && isSparkle(xml, u"version")) {
                item->version = xml.readElementText().trimmed();
            } else if (item && isSparkle(xml, u"shortVersionString")) {
                item->shortVersion = xml.readElementText().trimmed();
            } else if (item && xml.name() == u"enclosure") {
                // Attributes only fill what is still empty, while the elements above assign
                // unconditionally, so a non-empty element wins whether it stands before or after
                // the enclosure.
                const QXmlStreamAttributes attributes = xml.attributes();
                if (item->version.isEmpty())
                    item->version = attributes.value(sparkleNamespace, QStringLiteral("version"))
                                        .trimmed()
                                        .toString();
                if (item->shortVersion.isEmpty())
                    item->shortVersion
                        = attributes.value(sparkleNamespace, QStringLiteral("shortVersionString"))
                              .trimmed()
                              .toString();
            }
        } else if (xml.isEndElement() && item && xml.name() == u"item"
            && xml.namespaceUri().isEmpty()) {
            // Length is judged differently for the two versions: an overlong `version` drops the
            // item, an overlong `shortVersion` is merely cleared and the item stays.
            if (!item->version.isEmpty() && item->version.size() <= AppcastItem::maxVersionLength) {
                if (item->shortVersion.size() > AppcastItem::maxVersionLength)
                    item->shortVersion.clear();
                result.items.append(*item);
            }
            item.reset();
        }
    }
    if (xml.hasError()) {
        // Items read before the error are discarded, since a feed cut off midway could lack its
        // newest release.
        result.items.clear();
        result.error = QStringLiteral("The update feed is not well-formed (line %1: %2).")
                           .arg(xml.lineNumber())
                           .arg(xml.errorString());
    } else if (!sawRss) {
        result.error = QStringLiteral("The update feed is empty.");
    } else if (result.items.isEmpty()) {
        result.error = QStringLiteral("The update feed announces no version.");
    }
    return result;
}

// "1.0b2" against "1.0": both reduce to the number 1, and the side with a suffix is the lower one,
// giving -1. Two suffixes compare as plain text.
int compareVersions(const QString& left, const QString& right)
{
    const VersionParts leftParts = splitVersion(left);
    const VersionParts rightParts = splitVersion(right);
    const qsizetype count = std::max(leftParts.numbers.size(), rightParts.numbers.size());
    for (qsizetype i = 0; i < count; ++i) {
        // A missing part counts as zero: "1" against "1.2" compares 1 with 1, then 0 with 2. This
        // also makes up for the trailing zeros that splitVersion dropped.
        const QStringView leftNumber = leftParts.numbers.value(i, u"0");
        const QStringView rightNumber = rightParts.numbers.value(i, u"0");
        if (const int byNumber = compareNumbers(leftNumber, rightNumber); byNumber != 0)
            return byNumber;
    }
    if (leftParts.suffix.isEmpty() != rightParts.suffix.isEmpty())
        return leftParts.suffix.isEmpty() ? 1 : -1;
    return leftParts.suffix.compare(rightParts.suffix);
}

// The result points into `items` and is valid only while that list lives unchanged. Among equal
// versions the first in feed order stays, as only a strictly higher one replaces it.
const AppcastItem* newestItem(const QList<AppcastItem>& items)
{
    const AppcastItem* newest = nullptr;
    for (const AppcastItem& item : items) {
        if (!newest || compareVersions(item.version, newest->version) > 0)
            newest = &item;
    }
    return newest;
}

QString displayableFeedText(const QString& text, qsizetype maxLength)
{
    QString shown;
    shown.reserve(std::min(text.size(), maxLength + 1));
    bool pendingSpace = false;
    qsizetype characters = 0;
    // Working on code points keeps a surrogate pair whole and counts it as one character.
    const QList<uint> codePoints = text.toUcs4();
    for (const uint codePoint : codePoints) {
        const auto c = char32_t(codePoint);
        if (QChar::isSpace(c)) {
            // White space is only remembered here and written before the next visible character,
            // so none appears at either end.
            pendingSpace = !shown.isEmpty();
            continue;
        }
        if (isHiddenOrDirectional(c))
            continue;
        // The pending space counts too: with a limit of 3, "ab cd" becomes "ab" plus the ellipsis,
        // while "abc" fits whole. The ellipsis comes on top of the limit.
        if (characters + (pendingSpace ? 1 : 0) >= maxLength) {
            shown += u'\u2026';
            break;
        }
        if (pendingSpace) {
            shown += u' ';
            ++characters;
            pendingSpace = false;
        }
        shown += QChar::fromUcs4(c);
        ++characters;
    }
    return shown;
}
