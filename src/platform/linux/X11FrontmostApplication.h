// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FrontmostApplication.h"

#include <QByteArray>

#include <cstdint>

struct xcb_connection_t;

// Asks the X server (or XWayland) for the window named by the root window's
// _NET_ACTIVE_WINDOW and answers with that window's WM_CLASS instance and class, or whether its
// _NET_WM_STATE holds _NET_WM_STATE_FULLSCREEN. Has its own
// connection, opened on first use and opened again if the server drops it, so it needs no Qt
// GUI module. With no X server to ask, nothing is frontmost.
class X11FrontmostApplication final : public FrontmostApplication
{
public:
    // `displayName` as xcb_connect takes it; empty means $DISPLAY.
    explicit X11FrontmostApplication(QByteArray displayName = {});
    ~X11FrontmostApplication() override;

    X11FrontmostApplication(const X11FrontmostApplication&) = delete;
    X11FrontmostApplication& operator=(const X11FrontmostApplication&) = delete;

    QStringList frontmostIdentifiers() override;
    bool frontmostIsFullScreen() override;

private:
    bool ensureConnected();
    void disconnect();
    std::uint32_t activeWindow();

    QByteArray m_displayName;
    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_root = 0;
    std::uint32_t m_activeWindowAtom = 0;
    std::uint32_t m_stateAtom = 0;
    std::uint32_t m_fullScreenAtom = 0;
};
