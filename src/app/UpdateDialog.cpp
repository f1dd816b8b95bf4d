// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UpdateDialog.h"

#include <QDesktopServices>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

using Outcome = UpdateCheckResult::Outcome;

namespace {

// Builds, without showing it, the message box for one update check: the outcome picks the texts
// and buttons, then a last pass over the finished labels turns off markup and links. The version
// from the feed is wrapped in Unicode isolates, so right-to-left characters in it cannot reorder
// the sentence around it.
QString isolated(const QString& text)
{
    // First strong isolate ... pop directional isolate.
    return u'\u2068' + text + u'\u2069';
}

} // namespace

QMessageBox* makeUpdateDialog(const UpdateCheckResult& result, const QString& current)
{
    auto* box = new QMessageBox;
    // Closing deletes the box, so a pointer kept past that moment must be a QPointer or it
    // dangles.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QStringLiteral("Tetherling Updates"));
    box->setIconPixmap(
        QIcon(QStringLiteral(":/icons/org.tetherling.Tetherling.svg")).pixmap(48, 48));

    switch (result.outcome) {
    case Outcome::upToDate:
        box->setText(QStringLiteral("You're up to date."));
        box->setInformativeText(
            QStringLiteral("Tetherling %1 is the newest version.").arg(current));
        box->setStandardButtons(QMessageBox::Ok);
        break;
    case Outcome::updateAvailable: {
        box->setText(QStringLiteral("Tetherling %1 is available.").arg(isolated(result.version)));
        box->setInformativeText(QStringLiteral("You have version %1.").arg(current));
        // Without a valid page, "Later" is the only button.
        if (result.page.isValid()) {
            QPushButton* open
                = box->addButton(QStringLiteral("Open Release Page"), QMessageBox::AcceptRole);
            // The click comes long after this function returns, so the lambda holds its own copy
            // of the URL, not the `result` reference.
            const QUrl page = result.page;
            QObject::connect(
                open, &QPushButton::clicked, box, [page] { QDesktopServices::openUrl(page); });
        }
        // As the only button with the reject role, this is also what Escape presses.
        box->addButton(QStringLiteral("Later"), QMessageBox::RejectRole);
        break;
    }
    case Outcome::failed:
        // Replaces the application pixmap set above.
        box->setIcon(QMessageBox::Warning);
        box->setText(QStringLiteral("The update check failed."));
        box->setInformativeText(result.reason);
        box->setStandardButtons(QMessageBox::Ok);
        break;
    case Outcome::notConfigured:
        box->setText(QStringLiteral("Updates come from your package manager."));
        box->setInformativeText(QStringLiteral(
            "This build of Tetherling %1 does not look for updates itself; your system's software "
            "updates bring new versions.")
                                    .arg(current));
        box->setStandardButtons(QMessageBox::Ok);
        break;
    }
    // QMessageBox guesses rich text and opens links in its labels on its own: neither here.
    box->setTextFormat(Qt::PlainText);
    // Must follow the switch: the informative text's label is created by setInformativeText(), and
    // an earlier search would miss it.
    const QList<QLabel*> labels = box->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        label->setTextFormat(Qt::PlainText);
        label->setOpenExternalLinks(false);
    }
    return box;
}
