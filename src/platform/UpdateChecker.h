// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

// What one update check found.
struct UpdateCheckResult
{
    enum class Outcome {
        upToDate,
        updateAvailable,
        failed,
        // This build has no update feed: updates come with the package manager.
        notConfigured,
    };

    Outcome outcome = Outcome::failed;
    QString version; // the newer version as people read it (updateAvailable)
    QUrl page; // its release page, http or https; may be empty (updateAvailable)
    QString reason; // why the check failed, in plain words (failed)
};

// Asks the project whether a newer version exists, when the user asks for it (never on its
// own). It only reads: it never downloads or runs anything, and sends nothing but the one
// request for the feed. Main thread only.
class UpdateChecker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isChecking() const = 0;
    // Starts a check; `checkFinished` follows once, from the event loop. A request while a check
    // runs is ignored.
    virtual void checkForUpdates() = 0;
    // The version this build is, as people read it.
    virtual QString currentVersion() const = 0;

Q_SIGNALS:
    void checkFinished(const UpdateCheckResult& result);
};

// The build's checker over the feed address fixed at build time.
std::unique_ptr<UpdateChecker> createUpdateChecker(QObject* parent = nullptr);
