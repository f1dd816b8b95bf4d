// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the user has told the desktop not to disturb them (notification banners off).
// Asked afresh on every call, on the main thread; the answer comes within a bounded time.
class DoNotDisturb
{
public:
    virtual ~DoNotDisturb() = default;

    // True only when the desktop says do-not-disturb is on. A desktop that cannot be asked, or
    // does not answer in time, counts as off.
    virtual bool isOn() = 0;

    // The process's query over the desktop it runs on. Lives until the process ends.
    static DoNotDisturb& standard();
};
