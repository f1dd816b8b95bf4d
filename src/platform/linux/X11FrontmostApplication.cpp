// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/X11FrontmostApplication.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

// Answers both questions about the active window along one path: ensureConnected() provides a
// working connection, activeWindow() reads the window id from the root window, and property()
// reads the class or the state list from that window. Between calls only the connection, its root
// and its atoms are kept, so each question asks for the active window afresh. A missing
// connection, window or property reads as an empty list or false.
struct FreeDeleter
{
    void operator()(void* pointer) const { std::free(pointer); }
};

template<typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

// Reads without deleting. A missing property still gets a reply, with format 0, and one of another
// type than `type` comes back with no value, so callers must check more than a null reply.
XcbReply<xcb_get_property_reply_t> property(
    xcb_connection_t* connection, xcb_window_t window, xcb_atom_t atom, xcb_atom_t type)
{
    // 64 words hold any WM_CLASS or state list worth comparing; longer values are cut.
    const xcb_get_property_cookie_t cookie
        = xcb_get_property(connection, 0, window, atom, type, 0, 64);
    xcb_generic_error_t* error = nullptr;
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, &error));
    std::free(error);
    return reply;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    // With only_if_exists at 0 the server creates a name it does not know yet. The atoms can
    // therefore be had before a window manager uses them, and XCB_ATOM_NONE is left to mean a
    // failed request.
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    XcbReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(connection, cookie, nullptr));
    return atom ? atom->atom : xcb_atom_t {XCB_ATOM_NONE};
}

} // namespace

X11FrontmostApplication::X11FrontmostApplication(QByteArray displayName)
    : m_displayName(std::move(displayName))
{
}

X11FrontmostApplication::~X11FrontmostApplication()
{
    disconnect();
}

QStringList X11FrontmostApplication::frontmostIdentifiers()
{
    if (!ensureConnected())
        return {};
    const xcb_window_t window = activeWindow();
    if (window == XCB_WINDOW_NONE)
        return {};

    const auto reply = property(m_connection, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
    if (!reply || reply->format != 8)
        return {};
    // WM_CLASS is the instance name and the class name, each ended by a NUL.
    const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply.get())),
        xcb_get_property_value_length(reply.get()));
    // The closing NUL makes split() yield an empty last part: "foo", NUL, "Foo", NUL gives foo,
    // Foo and an empty part, which is dropped.
    QStringList identifiers;
    for (const QByteArray& part : value.split('\0')) {
        if (!part.isEmpty())
            identifiers.append(QString::fromUtf8(part));
    }
    return identifiers;
}

bool X11FrontmostApplication::frontmostIsFullScreen()
{
    if (!ensureConnected())
        return false;
    const xcb_window_t window = activeWindow();
    if (window == XCB_WINDOW_NONE)
        return false;

    // The window manager keeps the state on the client's own window, which is the one it
    // names as active (EWMH), so no walk up the tree is needed.
    const auto reply = property(m_connection, window, m_stateAtom, XCB_ATOM_ATOM);
    if (!reply || reply->format != 32)
        return false;
    const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and an atom takes four, so 12 bytes are 3 atoms. An empty list gives
    // 0, and find() then returns the end: not full screen.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(states, states + count, m_fullScreenAtom) != states + count;
}

bool X11FrontmostApplication::ensureConnected()
{
    if (m_connection && !xcb_connection_has_error(m_connection))
        return true;
    // A connection in the error state never recovers, so it is released before a new one is
    // opened.
    disconnect();

    int screenNumber = 0;
    xcb_connection_t* connection
        = xcb_connect(m_displayName.isEmpty() ? nullptr : m_displayName.constData(), &screenNumber);
    // xcb_connect never returns null: a failed connection is an object in the error state.
    if (xcb_connection_has_error(connection)) {
        // Even a failed connection object has to be given back to xcb_disconnect.
        xcb_disconnect(connection);
        return false;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Steps to the screen the display name selects: number 0 takes no step, number 1 takes one.
    // Running out of screens leaves rem at 0.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        return false;
    }

    // Atom numbers belong to one running server, so they are looked up again for each new
    // connection.
    const xcb_atom_t activeWindowAtom = internAtom(connection, "_NET_ACTIVE_WINDOW");
    const xcb_atom_t stateAtom = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t fullScreenAtom = internAtom(connection, "_NET_WM_STATE_FULLSCREEN");
    if (activeWindowAtom == XCB_ATOM_NONE || stateAtom == XCB_ATOM_NONE
        || fullScreenAtom == XCB_ATOM_NONE) {
        xcb_disconnect(connection);
        return false;
    }

    // Members are set only once every check has passed, so a non-null m_connection always comes
    // with a matching root and atoms.
    m_connection = connection;
    m_root = screens.data->root;
    m_activeWindowAtom = activeWindowAtom;
    m_stateAtom = stateAtom;
    m_fullScreenAtom = fullScreenAtom;
    return true;
}

void X11FrontmostApplication::disconnect()
{
    if (m_connection)
        xcb_disconnect(m_connection);
    // Null marks the connection as released, so the destructor or a later call does not release it
    // twice.
    m_connection = nullptr;
}

std::uint32_t X11FrontmostApplication::activeWindow()
{
    // Needs a successful ensureConnected() first. No answer and a stored id of 0 both come out as
    // XCB_WINDOW_NONE, so callers need a single test.
    const auto reply = property(m_connection, m_root, m_activeWindowAtom, XCB_ATOM_WINDOW);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

std::unique_ptr<FrontmostApplication> createFrontmostApplication()
{
    // On a Wayland session this asks XWayland, which is where the meeting applications run.
    return std::make_unique<X11FrontmostApplication>();
}
