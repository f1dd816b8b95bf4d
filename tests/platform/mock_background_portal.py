#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A Background portal on the session bus: RequestBackground answers on the request object
# the portal's rules name (from the caller's unique name and handle_token), after its reply.
# Usage: mock_background_portal.py ANSWER OPTIONS_FILE
#   ANSWER: grant (autostart as asked), no-autostart (background yes, autostart no),
#           refuse (response 1), silent (never answers)
#   OPTIONS_FILE: each request's options are appended to it as a JSON line
import json
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

answer, options_file = sys.argv[1], sys.argv[2]
dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()


def plain(value):
    """A D-Bus value as JSON writes it (dbus.Boolean is an int to json)."""
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, dbus.Array):
        return [plain(item) for item in value]
    return value


class Request(dbus.service.Object):
    @dbus.service.signal('org.freedesktop.portal.Request', signature='ua{sv}')
    def Response(self, response, results):
        pass


class Portal(dbus.service.Object):
    @dbus.service.method('org.freedesktop.portal.Background', in_signature='sa{sv}',
                         out_signature='o', sender_keyword='sender')
    def RequestBackground(self, parent_window, options, sender):
        with open(options_file, 'a') as out:
            out.write(json.dumps({key: plain(value) for key, value in options.items()}) + '\n')
        path = '/org/freedesktop/portal/desktop/request/%s/%s' % (
            sender[1:].replace('.', '_'), options['handle_token'])
        request = Request(bus, path)
        asked = bool(options.get('autostart', False))
        if answer != 'silent':
            code = 1 if answer == 'refuse' else 0
            results = {'background': dbus.Boolean(True),
                       'autostart': dbus.Boolean(asked and answer == 'grant')}
            GLib.idle_add(lambda: request.Response(dbus.UInt32(code),
                                                   dbus.Dictionary(results, signature='sv')) and False)
        return dbus.ObjectPath(path)


portal = Portal(bus, '/org/freedesktop/portal/desktop')
name = dbus.service.BusName('org.freedesktop.portal.Desktop', bus, do_not_queue=True)
bus.add_signal_receiver(lambda: loop.quit(), signal_name='Disconnected',
                        path='/org/freedesktop/DBus/Local',
                        dbus_interface='org.freedesktop.DBus.Local')
loop = GLib.MainLoop()
loop.run()
