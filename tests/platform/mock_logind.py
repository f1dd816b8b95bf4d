#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A python-dbusmock logind on the system bus that claims its name only once session c1 exists,
# as a real logind (re)starting would: a client that sees the name appear finds its session.
# With --auto it also answers for session/auto.
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
import dbusmock.mockobject
from gi.repository import GLib

dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SystemBus()
path = '/org/freedesktop/login1'
manager = dbusmock.mockobject.DBusMockObject(bus, path, 'org.freedesktop.login1.Manager', {})
manager.AddTemplate('logind', dbus.Dictionary({}, signature='sv'))
dbusmock.mockobject.objects[path] = manager
manager.AddSession('c1', 'seat0', dbus.UInt32(1000), 'tester', True)
if '--auto' in sys.argv:
    # logind's alias for the caller's own session; it answers property reads only.
    manager.AddObject('/org/freedesktop/login1/session/auto', 'org.freedesktop.login1.Session',
                      {'Id': 'c1'}, [])
name = dbus.service.BusName('org.freedesktop.login1', bus, do_not_queue=True)
bus.add_signal_receiver(lambda: loop.quit(), signal_name='Disconnected',
                        path='/org/freedesktop/DBus/Local',
                        dbus_interface='org.freedesktop.DBus.Local')
loop = GLib.MainLoop()
loop.run()
