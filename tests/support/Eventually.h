// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

// Runs the event loop until `condition` holds or `timeoutMs` passes; returns the last answer.
// Use as ASSERT_TRUE(eventually([&] { return ...; })). QtTest's QTRY_* macros report to QtTest,
// not to GoogleTest, so they cannot fail a test here.
template<typename Condition>
bool eventually(Condition condition, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}
