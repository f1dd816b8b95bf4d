// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/DelayedCall.h"

#include <QObject>
#include <QTimer>

namespace {

class MainLoopPendingCall final : public PendingCall
{
public:
    MainLoopPendingCall(std::chrono::milliseconds delay, std::function<void()> task)
    {
        // A precise timer: a coarse one may fire up to 5 % before the deadline. The context
        // cancels the call when this handle is destroyed, even from inside the task.
        QTimer::singleShot(delay, Qt::PreciseTimer, &m_context, [this, task = std::move(task)] {
            m_started = true;
            task();
        });
    }

    bool isPending() const override { return !m_started; }

private:
    QObject m_context;
    bool m_started = false;
};

class MainLoopDelayedCall final : public DelayedCall
{
public:
    std::unique_ptr<PendingCall> callAfter(
        std::chrono::milliseconds delay, std::function<void()> task) override
    {
        return std::make_unique<MainLoopPendingCall>(delay, std::move(task));
    }
};

} // namespace

DelayedCall& DelayedCall::mainLoop()
{
    static MainLoopDelayedCall call;
    return call;
}
