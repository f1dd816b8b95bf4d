// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class LoginItems;
class PreferenceStore;
class SleepWakeManager;
class SplashPresenter;

// What the app does once its scene exists: writes the defaults the preference file lacks,
// shows the first-run pages until they were completed, and starts the sleep/wake monitor.
// Finishing the pages records it, fades them out and turns launch at login on. Callbacks it
// hands out hold it weakly. Main thread only.
class LaunchSequence : public QObject
{
    Q_OBJECT

public:
    // What the launch works with. Everything must outlive it.
    struct Collaborators
    {
        PreferenceStore& store;
        SplashPresenter& splash;
        SleepWakeManager& monitor;
        LoginItems& loginItems;
    };

    explicit LaunchSequence(Collaborators collaborators, QObject* parent = nullptr);
    ~LaunchSequence() override;

    // Seeds the defaults, shows the first-run pages unless they were completed, starts the
    // monitor. Whoever reacts to wakes must be connected to the monitor before this runs.
    void run();
    // The end of the first-run pages: records it, fades them out, turns launch at login on.
    void finishOnboarding();

private:
    Collaborators m_collaborators;
};
