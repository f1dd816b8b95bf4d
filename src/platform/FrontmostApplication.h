// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <memory>

// Which application the user is working in right now, as the identifiers the desktop knows it
// by (on X11 the active window's WM_CLASS instance and class). Asked afresh on every call, on
// the main thread.
class FrontmostApplication
{
public:
    virtual ~FrontmostApplication() = default;

    // The frontmost application's identifiers, as the desktop spells them. Empty when no
    // application is in front or nothing can be asked (no display server): "none active".
    virtual QStringList frontmostIdentifiers() = 0;
    // Whether the window in front covers its screen as a full-screen window (a game, a video,
    // slides). False when no window is in front or nothing can be asked.
    virtual bool frontmostIsFullScreen() = 0;

    // The process's query (made in app/main.cpp). Lives until the process ends.
    static FrontmostApplication& standard();
};

// The query of the platform the app was built for (on Linux, X11 or XWayland).
std::unique_ptr<FrontmostApplication> createFrontmostApplication();
