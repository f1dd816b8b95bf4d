// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/X11ScreenSaverEvents.h"

#include "platform/linux/LinuxLog.h"

#include <QSocketNotifier>

#include <cstdlib>
#include <xcb/screensaver.h>
#include <xcb/xcb.h>

// Turns the X server's screen saver notifications into the reported() signal. start() opens a
// connection, selects the events on the root window and has a socket notifier call readEvents()
// when data arrives; stop() undoes this and also runs when the server is lost. A non-null
// m_connection means running, and start() sets it only after all its checks, so a failed start can
// be tried again.
X11ScreenSaverEvents::X11ScreenSaverEvents(const QByteArray& display, QObject* parent)
    : QObject(parent)
    , m_display(display)
{
}

X11ScreenSaverEvents::~X11ScreenSaverEvents()
{
    stop();
}

void X11ScreenSaverEvents::start()
{
    if (m_connection)
        return;
    int screenNumber = 0;
    xcb_connection_t* connection
        = xcb_connect(m_display.isEmpty() ? nullptr : m_display.constData(), &screenNumber);
    if (xcb_connection_has_error(connection)) {
        qCDebug(lcSession) << "no X server: X11 screen saver events are off";
        xcb_disconnect(connection);
        return;
    }
    // This reply belongs to the connection's cache and must not be freed.
    const xcb_query_extension_reply_t* extension
        = xcb_get_extension_data(connection, &xcb_screensaver_id);
    if (!extension || !extension->present) {
        qCDebug(lcSession) << "no MIT-SCREEN-SAVER extension: X11 screen saver events are off";
        xcb_disconnect(connection);
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0) {
        qCDebug(lcSession) << "X server without our screen: X11 screen saver events are off";
        xcb_disconnect(connection);
        return;
    }
    xcb_screensaver_select_input(connection, screens.data->root, XCB_SCREENSAVER_EVENT_NOTIFY_MASK);
    xcb_flush(connection);

    m_connection = connection;
    m_firstEvent = extension->first_event;
    m_notifier
        = new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11ScreenSaverEvents::readEvents);
    qCDebug(lcSession) << "X11 screen saver events are on";
    // xcb may already have moved events from the socket into its own queue, where the notifier
    // cannot see them, so the queue is read once now.
    readEvents();
}

void X11ScreenSaverEvents::stop()
{
    if (!m_connection)
        return;
    // The notifier goes before xcb_disconnect() closes the descriptor it watches.
    delete m_notifier;
    m_notifier = nullptr;
    xcb_disconnect(m_connection);
    m_connection = nullptr;
}

void X11ScreenSaverEvents::readEvents()
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        // The top bit only marks events sent by another client. Extension event codes are assigned
        // by the server, hence the offset from m_firstEvent.
        if ((event->response_type & 0x7f) == m_firstEvent + XCB_SCREENSAVER_NOTIFY) {
            const auto* notify = reinterpret_cast<const xcb_screensaver_notify_event_t*>(event);
            if (notify->state == XCB_SCREENSAVER_STATE_ON)
                Q_EMIT reported(true);
            else if (notify->state == XCB_SCREENSAVER_STATE_OFF)
                Q_EMIT reported(false);
        }
        // Freed before the check below, so the early return does not leak the event.
        std::free(event);
        if (!m_connection)
            return; // stopped by a receiver
    }
    // A null event means either an empty queue or a broken connection; only the error state tells
    // them apart.
    if (xcb_connection_has_error(m_connection)) {
        qCDebug(lcSession) << "lost the X server: X11 screen saver events are off";
        stop();
    }
}
