// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

// Whether the user has told the desktop not to disturb them (notification banners off).
// Asked afresh on every call, on the main thread; the answer comes within a bounded time.
class DoNotDisturb
{
public:
    virtual ~DoNotDisturb() = default;

    // True only when the desktop says do-not-disturb is on. A desktop that cannot be asked, or
    // does not answer in time, counts as off.
    virtual bool isOn() = 0;

    // The process's query (made in app/main.cpp). Lives until the process ends.
    static DoNotDisturb& standard();
};

// The query of the platform the app was built for (on Linux, over D-Bus).
std::unique_ptr<DoNotDisturb> createDoNotDisturb();
