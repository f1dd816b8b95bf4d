// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QVariantMap>

// One Tetherling per user session, through the name org.tetherling.Tetherling on the session
// bus. The first process owns the name and serves org.freedesktop.Application on
// /org/tetherling/Tetherling; a later one asks it to activate (open its settings) and leaves.
// Without a session bus every process runs on its own. Main thread only.
class SingleInstance final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    static inline const QString serviceName = QStringLiteral("org.tetherling.Tetherling");
    static inline const QString objectPath = QStringLiteral("/org/tetherling/Tetherling");

    enum class Role {
        primary, // owns the name: the one instance
        secondary, // another process owns it
        alone, // no session bus: nobody to ask, nobody to serve
    };

    using QObject::QObject;
    ~SingleInstance() override;

    // Tries to become the session's instance.
    Role claim();
    // For a secondary: asks the primary to activate. Whether it answered.
    bool activatePrimary() const;
    // Asks the session's instance, if one runs, to quit; never starts one (the name is
    // D-Bus activatable). False only when one runs and did not answer.
    static bool quitRunningInstance();

    // What a pause request reaching the running instance did.
    enum class Delivery {
        delivered, // the running instance took it
        nobodyRuns, // no instance owns the name (or there is no session bus)
        noAnswer, // one runs but did not answer
    };
    // Asks the session's running instance to pause for `minutes`, or (with none) to resume;
    // never starts one.
    static Delivery pauseRunningInstance(qint64 minutes);
    static Delivery resumeRunningInstance();

public Q_SLOTS:
    // org.freedesktop.Application, as desktops call it.
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platformData);
    Q_SCRIPTABLE void ActivateAction(
        const QString& actionName, const QVariantList& parameter, const QVariantMap& platformData);

Q_SIGNALS:
    // Another start of the app, or the desktop, asked for the app.
    void activated();
    void quitRequested();
    // The action "pause" with whole minutes as its parameter, and "resume".
    void pauseRequested(qint64 minutes);
    void resumeRequested();

private:
    bool m_registered = false;
    // Started by the session bus for a desktop's Activate call: that call is the start itself,
    // and opens nothing, as a start from the command line would not.
    bool m_startedForActivation = false;
};
