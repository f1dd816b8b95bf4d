// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DelayedCall.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

class MainLoopDelayedCall final : public DelayedCall
{
public:
    void callAfter(std::chrono::milliseconds delay, std::function<void()> task) override
    {
        // A precise timer: a coarse one may fire up to 5 % before the deadline.
        QTimer::singleShot(delay, Qt::PreciseTimer, QCoreApplication::instance(), std::move(task));
    }
};

} // namespace

DelayedCall& DelayedCall::mainLoop()
{
    static MainLoopDelayedCall call;
    return call;
}
