// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/DelayedCall.h"

#include "support/Eventually.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(MainLoopDelayedCall, RunsOnTheEventLoopNoEarlierThanTheDelay)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // No elapsed time can be negative, so -1 means the task has not run yet.
    qint64 ranAfter = -1;
    const auto call
        = DelayedCall::mainLoop().callAfter(30ms, [&] { ranAfter = elapsed.elapsed(); });
    // The task must not run inside callAfter, only once the event loop turns.
    EXPECT_EQ(ranAfter, -1);
    EXPECT_TRUE(call->isPending());
    ASSERT_TRUE(eventually([&] { return ranAfter >= 0; }, 2000));
    EXPECT_GE(ranAfter, 30);
    EXPECT_FALSE(call->isPending());
}

TEST(MainLoopDelayedCall, ADestroyedHandleCancelsTheCallEvenFromInsideIt)
{
    int cancelledRuns = 0;
    auto cancelled = DelayedCall::mainLoop().callAfter(0ms, [&] { ++cancelledRuns; });
    cancelled.reset();

    // A task that drops its own handle, as the overlay's timeout does when it dismisses.
    std::unique_ptr<PendingCall> self;
    bool selfRan = false;
    // The task destroys its handle while still running, then writes through a captured reference.
    // That only works if the running task outlives the handle.
    self = DelayedCall::mainLoop().callAfter(0ms, [&] {
        self.reset();
        selfRan = true;
    });
    bool later = false;
    // Due after both 0 ms calls, so once it has run, a cancelled count of 0 means cancellation,
    // not lateness.
    const auto marker = DelayedCall::mainLoop().callAfter(20ms, [&] { later = true; });

    ASSERT_TRUE(eventually([&] { return later; }, 2000));
    EXPECT_EQ(cancelledRuns, 0);
    EXPECT_TRUE(selfRan);
    EXPECT_EQ(self, nullptr);
}

} // namespace
