// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LaunchSequence.h"

#include "app/SplashPresenter.h"
#include "memory/PreferenceSchema.h"
#include "memory/PreferenceStore.h"
#include "settings/LoginItemManager.h"
#include "wake/SleepWakeManager.h"

#include <QPointer>

// Runs the launch steps over collaborators it only refers to: seed the defaults, show the
// first-run pages if they were never completed, start the monitor. The seeding comes first because
// the next step reads the store. The pages do not block, so finishOnboarding may run long after
// run() has returned, through a callback that does nothing once this object is gone.
LaunchSequence::LaunchSequence(Collaborators collaborators, QObject* parent)
    : QObject(parent)
    , m_collaborators(collaborators)
{
}

LaunchSequence::~LaunchSequence() = default;

void LaunchSequence::run()
{
    seedDefaultPreferences(m_collaborators.store);

    if (!m_collaborators.store.boolValue(Preferences::onboardingCompleted.name)) {
        m_collaborators.splash.showOnboarding([self = QPointer(this)] {
            if (self)
                self->finishOnboarding();
        });
    }
    m_collaborators.monitor.startObserving();
}

void LaunchSequence::finishOnboarding()
{
    m_collaborators.store.setBool(Preferences::onboardingCompleted.name, true);
    m_collaborators.splash.dismiss();
    LoginItemManager loginItems(m_collaborators.loginItems);
    // An entry that is already enabled is left as it is.
    if (!loginItems.isLaunchAtLoginEnabled())
        loginItems.setLaunchAtLogin(true);
}
