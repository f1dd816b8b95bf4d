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
    QString version;
    QString shortVersion; // may be empty
    QUrl link; // http or https only; empty otherwise
};

struct AppcastParseResult
{
    QList<AppcastItem> items; // the items that carry a version, in feed order
    QString error; // set when the feed is not well-formed RSS or announces no version
};

AppcastParseResult parseAppcast(const QByteArray& feed);

// Orders release versions: numeric dotted parts compare as numbers ("1.10" > "1.9", "1.0" ==
// "1.0.0"); with equal numbers, a version with a suffix ("1.0b2") comes before the plain one.
// Negative, zero or positive, like strcmp.
int compareVersions(const QString& left, const QString& right);

// The item with the highest version, or none for an empty list.
const AppcastItem* newestItem(const QList<AppcastItem>& items);
