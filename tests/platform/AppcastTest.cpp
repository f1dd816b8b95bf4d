// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/Appcast.h"

#include <gtest/gtest.h>

namespace {

// Checks the parsing of an update feed, the ordering of version strings and the choice of the
// newest item. This helper wraps item markup in a complete RSS document that declares the sparkle
// namespace, so a test supplies just the items. Parse results carry either items or an error text,
// and the tests look at both. Version comparisons are judged by sign.
QByteArray feed(const QByteArray& items)
{
    return R"(<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0" xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle">
<channel><title>Tetherling</title><link>https://tetherling.example/</link>)"
        + items + "</channel></rss>";
}

TEST(Appcast, ReadsVersionsFromElementsAndEnclosures)
{
    // The first item carries its version in child elements, the second in attributes of its
    // enclosure. The third has neither and is dropped without an error, which leaves two.
    const AppcastParseResult result = parseAppcast(feed(R"(
<item><title>1.2</title><link>https://tetherling.example/releases/1.2</link>
  <sparkle:version>120</sparkle:version><sparkle:shortVersionString>1.2</sparkle:shortVersionString>
</item>
<item><title>1.1</title><link>javascript:alert(1)</link>
  <enclosure url="https://tetherling.example/t.tar.gz" sparkle:version="110"
      sparkle:shortVersionString="1.1" length="0" type="application/octet-stream"/>
</item>
<item><title>no version, skipped</title><link>https://tetherling.example/x</link></item>)"));
    // Both checks are fatal because the lines below index into the items.
    ASSERT_TRUE(result.error.isEmpty()) << qPrintable(result.error);
    ASSERT_EQ(result.items.size(), 2);
    EXPECT_EQ(result.items[0].version, u"120");
    EXPECT_EQ(result.items[0].shortVersion, u"1.2");
    EXPECT_EQ(
        result.items[0].link, QUrl(QStringLiteral("https://tetherling.example/releases/1.2")));
    EXPECT_EQ(result.items[1].version, u"110");
    EXPECT_EQ(result.items[1].shortVersion, u"1.1");
    EXPECT_TRUE(result.items[1].link.isEmpty()) << "only web links are offered";
}

TEST(Appcast, BrokenFeedsSayWhy)
{
    struct Row
    {
        const char* name;
        QByteArray body;
    };
    // The truncated row is cut at 150 bytes, before its item begins. The unclosedItem row does
    // contain a full version, yet the broken document must yield no items at all. The noItems row
    // is well-formed, and an empty channel still counts as an error.
    const Row rows[] = {
        {"empty", ""},
        {"html", "<html><body>Not found</body></html>"},
        {"truncated", feed("<item><sparkle:version>2</sparkle:version>").left(150)},
        {"undeclaredPrefix",
            "<rss><channel><item><sparkle:version>2</sparkle:version></item>"
            "</channel></rss>"},
        {"noItems", feed("")},
        {"unclosedItem", feed("<item><sparkle:version>2</sparkle:version>")},
    };
    for (const Row& row : rows) {
        const AppcastParseResult result = parseAppcast(row.body);
        EXPECT_TRUE(result.items.isEmpty()) << row.name;
        EXPECT_FALSE(result.error.isEmpty()) << row.name;
    }
}

TEST(Appcast, ComparesVersionsAsNumbers)
{
    struct Row
    {
        const char* left;
        const char* right;
        int sign;
    };
    // Parts compare as numbers, so 1.10 beats 1.9, and missing parts count as zero, so 1.0 equals
    // 1.0.0. A beta sorts below its own release but above the previous one: 1.0 < 1.1b1. The
    // 26-digit rows exceed 64 bits and differ in the last digit, so converting to a fixed-width
    // integer or a double would not do.
    const Row rows[] = {
        {"1.0.0", "1.0", 0},
        {"1.0", "1.0.0", 0},
        {"1.10", "1.9", 1},
        {"2", "1.99.99", 1},
        {"1.0.1", "1.0.0", 1},
        {"0.9", "1.0.0", -1},
        {"1.0b2", "1.0", -1},
        {"1.0b2", "1.0b1", 1},
        {"1.1b1", "1.0", 1},
        {"99999999999999999999999999.0", "1.0.0", 1},
        {"99999999999999999999999999", "99999999999999999999999998", 1},
        {"01.2", "1.2", 0},
        {"4294967296", "4294967295", 1},
    };
    for (const Row& row : rows) {
        const int result
            = compareVersions(QString::fromLatin1(row.left), QString::fromLatin1(row.right));
        // Reduces the result to -1, 0 or 1, so compareVersions is free to return any magnitude: 5
        // becomes 1 - 0 = 1 and -3 becomes 0 - 1 = -1.
        EXPECT_EQ((result > 0) - (result < 0), row.sign) << row.left << " vs " << row.right;
    }
}

TEST(Appcast, NewestItemIsTheHighestVersionWhereverItStands)
{
    // The highest version stands in the middle, so taking the first or last item fails, and so
    // does comparing as text, which would pick 1.9.
    const QList<AppcastItem> items = {{QStringLiteral("1.1"), {}, {}},
        {QStringLiteral("1.10"), {}, {}}, {QStringLiteral("1.9"), {}, {}}};
    ASSERT_NE(newestItem(items), nullptr);
    EXPECT_EQ(newestItem(items)->version, u"1.10");
    EXPECT_EQ(newestItem({}), nullptr);
}

} // namespace
