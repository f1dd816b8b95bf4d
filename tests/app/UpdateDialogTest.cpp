// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UpdateDialog.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>
#include <memory>

namespace {

using Outcome = UpdateCheckResult::Outcome;

TEST(UpdateDialog, ShowsWhatAFeedSendsAsPlainTextAndFollowsNoLink)
{
    // Markup in place of a version number. Shown as rich text it would become a link reading just
    // "1.2".
    const QString hostile = QStringLiteral(R"(<a href="https://elsewhere.example/">1.2</a>)");
    // The feed can reach the dialog in two ways, as the version of an update and inside the reason
    // of a failure, so both carry markup.
    const UpdateCheckResult results[] = {
        {Outcome::updateAvailable, hostile, QUrl(QStringLiteral("https://tetherling.example/1.2")),
            {}},
        {Outcome::failed, {}, {}, QStringLiteral("The update feed is not well-formed (<b>x</b>).")},
    };
    for (const UpdateCheckResult& result : results) {
        std::unique_ptr<QMessageBox> box(makeUpdateDialog(result, QStringLiteral("1.0")));
        // The unique_ptr owns the box. If closing also deleted it, it would be destroyed twice.
        box->setAttribute(Qt::WA_DeleteOnClose, false);
        QStringList texts;
        const QList<QLabel*> labels = box->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            // Labels without text, such as one that holds just an icon, have no format worth
            // checking.
            if (label->text().isEmpty())
                continue;
            texts += label->text();
            // The default, AutoText, guesses from the content and would render these tags, so
            // plain text has to be set explicitly.
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << qPrintable(label->text());
            EXPECT_FALSE(label->openExternalLinks()) << qPrintable(label->text());
        }
        const QString shown = texts.join(u'\n');
        // The tags must be readable as typed; a dialog that dropped them would pass the format
        // checks alone.
        EXPECT_TRUE(shown.contains(result.outcome == Outcome::failed ? result.reason : hostile))
            << qPrintable(shown);
    }
}

TEST(UpdateDialog, KeepsAFeedVersionFromReorderingTheSentence)
{
    // The version starts with two Hebrew letters, which run from right to left and could pull the
    // digits and the words after them out of order.
    const UpdateCheckResult result {Outcome::updateAvailable, QStringLiteral("\u05D0\u05D1 1.2"),
        QUrl(QStringLiteral("https://tetherling.example/1.2")), {}};
    std::unique_ptr<QMessageBox> box(makeUpdateDialog(result, QStringLiteral("1.0")));
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    // U+2068 and U+2069 isolate the version, so its direction has no effect on the rest of the
    // sentence.
    EXPECT_EQ(box->text(), QStringLiteral("Tetherling \u2068\u05D0\u05D1 1.2\u2069 is available."));
    const QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
    QStringList names;
    for (const QPushButton* button : buttons)
        names += button->text();
    EXPECT_TRUE(names.contains(u"Open Release Page")) << qPrintable(names.join(u", "));
}

} // namespace
