// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/LoginItems.h"

#include <QStringList>

// A registration that does what it is told, or fails with `failure`. Records every call
// ("register", "unregister") and counts the status reads.
class FakeLoginItems final : public LoginItems
{
public:
    Status status() const override
    {
        ++statusReads;
        return current;
    }
    Result registerItem() override
    {
        calls.append(QStringLiteral("register"));
        if (!failure.isEmpty())
            return {failure};
        current = Status::enabled;
        return {};
    }
    Result unregisterItem() override
    {
        calls.append(QStringLiteral("unregister"));
        if (!failure.isEmpty())
            return {failure};
        current = Status::notRegistered;
        return {};
    }
    qsizetype registrations() const { return calls.count(QStringLiteral("register")); }

    Status current = Status::notRegistered;
    QString failure;
    QStringList calls;
    mutable int statusReads = 0;
};
