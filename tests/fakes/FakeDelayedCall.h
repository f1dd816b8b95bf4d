// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/DelayedCall.h"

#include <QList>

#include <memory>

// Keeps every call until the test runs it, so "later" is a step the test takes. A call whose
// handle was destroyed is marked cancelled and never runs.
class FakeDelayedCall final : public DelayedCall
{
public:
    struct Call
    {
        std::chrono::milliseconds delay;
        std::function<void()> task;
        bool cancelled = false;
        bool ran = false;
    };

    std::unique_ptr<PendingCall> callAfter(
        std::chrono::milliseconds delay, std::function<void()> task) override
    {
        auto call = std::make_shared<Call>(Call {delay, std::move(task)});
        calls.append(call);
        return std::make_unique<Handle>(call);
    }

    // Runs a call that was neither cancelled nor run; returns whether it ran.
    static bool fire(const std::shared_ptr<Call>& call)
    {
        if (call->cancelled || call->ran)
            return false;
        call->ran = true;
        const std::function<void()> task = call->task;
        task();
        return true;
    }

    // Runs every call made so far that can still run, in the order they were made.
    void runPending()
    {
        const QList<std::shared_ptr<Call>> due = calls;
        for (const auto& call : due)
            fire(call);
    }

    QList<std::chrono::milliseconds> delays() const
    {
        QList<std::chrono::milliseconds> result;
        for (const auto& call : calls)
            result.append(call->delay);
        return result;
    }

    QList<std::shared_ptr<Call>> calls;

private:
    class Handle final : public PendingCall
    {
    public:
        explicit Handle(std::shared_ptr<Call> call)
            : m_call(std::move(call))
        {
        }
        ~Handle() override { m_call->cancelled = !m_call->ran; }
        bool isPending() const override { return !m_call->ran && !m_call->cancelled; }

    private:
        std::shared_ptr<Call> m_call;
    };
};
