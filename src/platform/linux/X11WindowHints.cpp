// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowHints.h"

#include <QGuiApplication>
#include <QWindow>

#include <cstdlib>
#include <iterator>
#include <xcb/xcb.h>

namespace {

// Marks a window as above others and absent from taskbar and pager by writing its _NET_WM_STATE
// over Qt's own X connection. On platforms other than xcb it does nothing. atomNamed() waits for
// the server at each lookup and gives XCB_ATOM_NONE when that fails.
xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

} // namespace

void keepOutOfTaskbar(QWindow& window)
{
    if (QGuiApplication::platformName() != u"xcb")
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // Creates the native window without showing it, so that there is an id to set the property on.
    window.create();
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Set on the unmapped window: Qt keeps states it does not manage when it maps it.
    const xcb_atom_t states[] = {
        atomNamed(connection, "_NET_WM_STATE_ABOVE"),
        atomNamed(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
        atomNamed(connection, "_NET_WM_STATE_SKIP_PAGER"),
    };
    // Replaces the whole list, so states set earlier on this window are lost.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id,
        atomNamed(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, std::size(states), states);
    // The change has no reply to wait for, so the buffered request is pushed out here.
    xcb_flush(connection);
}
