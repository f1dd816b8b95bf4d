// SPDX-License-Identifier: GPL-3.0-or-later
// The delegate over the process's shared instances: the splash window controller and the
// sleep/wake monitor behind the delegate's seams.
#include "app/AppDelegate.h"
#include "app/DelayedCall.h"
#include "app/SplashPresenter.h"
#include "app/WakeMonitor.h"
#include "memory/Clock.h"
#include "memory/MessageHistory.h"
#include "memory/PreferenceStore.h"
#include "onboarding/OnboardingView.h"
#include "platform/FrontmostApplication.h"
#include "platform/LoginItems.h"
#include "splash/SplashWindowController.h"

namespace {

// Passes calls on the two abstract seams to the process-wide splash controller and sleep/wake
// manager, and bundles these forwarders with the other shared instances for the AppDelegate
// constructor that takes just a parent. The forwarders keep no data of their own. Calls go inward
// to the singletons, while lock changes come back outward as a relayed signal. prepareSplash is
// left at its empty default, so here a splash is built when it is shown.
class SharedSplashPresenter final : public SplashPresenter
{
public:
    void showSplash(const QString& message, const QList<DismissButton>& dismissButtons,
        MessageBracket bracket, Tone tone, std::function<void(qint64 delta)> onReply) override
    {
        SplashWindowController::shared().showSplash(
            message, dismissButtons, bracket, tone, std::move(onReply));
    }

    void showOnboarding(std::function<void()> onComplete) override
    {
        SplashWindowController::shared().showOnboarding(OnboardingView {std::move(onComplete)});
    }

    void dismiss() override { SplashWindowController::shared().dismiss(); }
};

class SharedWakeMonitor final : public WakeMonitor
{
public:
    SharedWakeMonitor()
    {
        // Signal to signal: listeners of this object hear the manager's lock changes without
        // knowing the manager.
        connect(&SleepWakeManager::shared(), &SleepWakeManager::sessionLockChanged, this,
            &WakeMonitor::sessionLockChanged);
    }

    void setWakeCallback(SleepWakeManager::WakeCallback callback) override
    {
        // Assignment, not addition: a later callback takes the place of the earlier one.
        SleepWakeManager::shared().onWake = std::move(callback);
    }
    void startObserving() override { SleepWakeManager::shared().startObserving(); }
    bool isSessionLocked() const override { return SleepWakeManager::shared().isSessionLocked(); }
};

AppDelegate::Collaborators standardCollaborators()
{
    // Created on the first call and kept until exit, so both stay valid after this function
    // returns and serve every later caller.
    static SharedSplashPresenter splash;
    static SharedWakeMonitor monitor;
    return {PreferenceStore::standard(), MessageHistory::shared(), Clock::system(),
        FrontmostApplication::standard(), DelayedCall::mainLoop(), splash, monitor,
        LoginItems::standard(), {}};
}

} // namespace

AppDelegate::AppDelegate(QObject* parent)
    : AppDelegate(standardCollaborators(), parent)
{
}
