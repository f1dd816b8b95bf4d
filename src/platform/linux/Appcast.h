// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

// One release announced by an appcast: an RSS <item> with the de-facto desktop update
// elements, <sparkle:version> (machine-comparable) and <sparkle:shortVersionString> (as people
// read it), either as elements of the item or as attributes of its <enclosure>, and <link>.
struct AppcastItem
{
    // Longer versions are no versions: an item carrying one is skipped.
    static constexpr qsizetype maxVersionLength = 64;

    QString version;
    QString shortVersion; // may be empty; never longer than maxVersionLength
    QUrl link; // http or https only; empty otherwise
};

struct AppcastParseResult
{
    QList<AppcastItem> items; // the items that carry a version, in feed order
    QString error; // set when the feed is not well-formed RSS or announces no version
};

AppcastParseResult parseAppcast(const QByteArray& feed);

// Orders release versions: numeric dotted parts compare as numbers of any length ("1.10" >
// "1.9", "1.0" == "1.0.0", 99999999999999999999 > 9); with equal numbers, a version with a
// suffix ("1.0b2") comes before the plain one. Negative, zero or positive, like strcmp.
int compareVersions(const QString& left, const QString& right);

// The item with the highest version, or none for an empty list.
const AppcastItem* newestItem(const QList<AppcastItem>& items);

// Text from a feed or a server made fit to show inside a sentence of ours: control and
// direction-changing characters removed, runs of white space made one space, at most
// `maxLength` characters (an ellipsis marks a cut). Show it as plain text only, inside a
// direction isolate (U+2068 ... U+2069) so right-to-left text cannot reorder the sentence.
QString displayableFeedText(const QString& text, qsizetype maxLength);
