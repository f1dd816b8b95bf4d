// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;
struct xcb_connection_t;

// The X server's own screen saver (MIT-SCREEN-SAVER ScreenSaverNotify, on and off), through a
// connection of its own read on the main loop: no Qt GUI, no polling.
class X11ScreenSaverEvents : public QObject
{
    Q_OBJECT

public:
    // An empty `display` means $DISPLAY.
    explicit X11ScreenSaverEvents(const QByteArray& display = {}, QObject* parent = nullptr);
    ~X11ScreenSaverEvents() override;

    // Without an X server or the extension, start() logs why and stays off.
    void start();
    void stop();

    bool isRunning() const { return m_connection != nullptr; }

Q_SIGNALS:
    // The screen saver came on (true) or went off (false).
    void reported(bool asleep);

private:
    void readEvents();

    QByteArray m_display;
    xcb_connection_t* m_connection = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    int m_firstEvent = 0;
};
