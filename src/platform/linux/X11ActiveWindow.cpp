// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/X11ActiveWindow.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

// Finds the active window's rectangle through a chain of blocking requests: the atom names the
// root window's property, the property holds the window id, and the id gives size and origin. A
// failure at any step ends in nullopt. xcb allocates replies with malloc, so FreeDeleter lets
// XcbReply release them with free() on each return path.
struct FreeDeleter
{
    void operator()(void* pointer) const { std::free(pointer); }
};

template<typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

// Fetches a reply and drops the error, if any: every failure here reads as "not known".
template<typename Reply, typename Cookie, typename Fetch>
XcbReply<Reply> fetch(xcb_connection_t* connection, Cookie cookie, Fetch replyFunction)
{
    // Stays null on success; on failure xcb allocates an error that the caller must free.
    xcb_generic_error_t* error = nullptr;
    XcbReply<Reply> reply(replyFunction(connection, cookie, &error));
    std::free(error);
    return reply;
}

} // namespace

std::optional<QRect> activeWindowGeometry(xcb_connection_t* connection)
{
    if (!connection || xcb_connection_has_error(connection))
        return std::nullopt;
    const xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (roots.rem == 0)
        return std::nullopt;
    const xcb_window_t root = roots.data->root;

    const char name[] = "_NET_ACTIVE_WINDOW";
    const auto atom = fetch<xcb_intern_atom_reply_t>(
        connection, xcb_intern_atom(connection, 1, std::strlen(name), name), xcb_intern_atom_reply);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return std::nullopt;
    const auto property = fetch<xcb_get_property_reply_t>(connection,
        xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
        xcb_get_property_reply);
    // Checked before the cast below, which reads one 32-bit id from the value's first four bytes.
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) < 4)
        return std::nullopt;
    const xcb_window_t window
        = *static_cast<const xcb_window_t*>(xcb_get_property_value(property.get()));
    if (window == XCB_WINDOW_NONE || window == root)
        return std::nullopt;

    const auto geometry = fetch<xcb_get_geometry_reply_t>(
        connection, xcb_get_geometry(connection, window), xcb_get_geometry_reply);
    // The geometry's own x and y are relative to the parent, which may be a window manager's
    // frame, so the window's corner (0, 0) is translated to root coordinates instead.
    const auto origin = fetch<xcb_translate_coordinates_reply_t>(connection,
        xcb_translate_coordinates(connection, window, root, 0, 0), xcb_translate_coordinates_reply);
    if (!geometry || !origin || geometry->width == 0 || geometry->height == 0)
        return std::nullopt;
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}
