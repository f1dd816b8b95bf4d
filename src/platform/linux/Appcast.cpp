// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/Appcast.h"

#include <QVersionNumber>
#include <QXmlStreamReader>

namespace {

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

bool isSparkle(const QXmlStreamReader& xml, QStringView name)
{
    return xml.namespaceUri() == sparkleNamespace && xml.name() == name;
}

} // namespace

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
                item->link = webLink(xml.readElementText());
            } else if (item && isSparkle(xml, u"version")) {
                item->version = xml.readElementText().trimmed();
            } else if (item && isSparkle(xml, u"shortVersionString")) {
                item->shortVersion = xml.readElementText().trimmed();
            } else if (item && xml.name() == u"enclosure") {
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
            if (!item->version.isEmpty())
                result.items.append(*item);
            item.reset();
        }
    }
    if (xml.hasError()) {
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

int compareVersions(const QString& left, const QString& right)
{
    qsizetype leftSuffix = 0;
    qsizetype rightSuffix = 0;
    const QVersionNumber leftNumber = QVersionNumber::fromString(left, &leftSuffix);
    const QVersionNumber rightNumber = QVersionNumber::fromString(right, &rightSuffix);
    if (const int byNumber
        = QVersionNumber::compare(leftNumber.normalized(), rightNumber.normalized());
        byNumber != 0)
        return byNumber;
    const QStringView leftRest = QStringView(left).mid(leftSuffix);
    const QStringView rightRest = QStringView(right).mid(rightSuffix);
    if (leftRest.isEmpty() != rightRest.isEmpty())
        return leftRest.isEmpty() ? 1 : -1;
    return leftRest.compare(rightRest);
}

const AppcastItem* newestItem(const QList<AppcastItem>& items)
{
    const AppcastItem* newest = nullptr;
    for (const AppcastItem& item : items) {
        if (!newest || compareVersions(item.version, newest->version) > 0)
            newest = &item;
    }
    return newest;
}
