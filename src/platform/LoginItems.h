// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

// Registration of the application as something the desktop starts at login. Every call asks
// the desktop afresh; nothing is cached. Main thread only.
class LoginItems
{
public:
    enum class Status { notRegistered = 0, enabled = 1 };

    // What a registration call did: an empty error means it succeeded.
    struct Result
    {
        QString error;
        bool ok() const { return error.isEmpty(); }
    };

    virtual ~LoginItems() = default;

    virtual Status status() const = 0;
    // Makes the desktop start the application at login; succeeding when it already does.
    virtual Result registerItem() = 0;
    // Stops the desktop from starting it; succeeding when it did not.
    virtual Result unregisterItem() = 0;

    // The process's registration (made in app/main.cpp). Lives until the process ends.
    static LoginItems& standard();
};

// The registration of the platform the app was built for (on Linux, XDG autostart).
std::unique_ptr<LoginItems> createLoginItems();
