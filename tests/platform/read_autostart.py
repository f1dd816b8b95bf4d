#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads an autostart entry with GLib, as GNOME's session does, and starts it.
# Usage: read_autostart.py ENTRY MARKER. Prints the entry's fields as key=value lines, then
# launches it and waits for the started program to write MARKER. Exit 77: GLib not available.
import os
import sys
import time

try:
    import gi
    gi.require_version("Gio", "2.0")
    from gi.repository import Gio
except (ImportError, ValueError):
    sys.exit(77)

entry, marker = sys.argv[1], sys.argv[2]
info = Gio.DesktopAppInfo.new_from_filename(entry)
if info is None:
    print("unreadable")
    sys.exit(1)
print("name=" + info.get_name())
print("hidden=" + str(info.get_is_hidden()).lower())
print("autostart=" + str(info.get_boolean("X-GNOME-Autostart-enabled")).lower())
print("icon=" + info.get_string("Icon"))
sys.stdout.flush()

info.launch([], None)
deadline = time.monotonic() + 10
while time.monotonic() < deadline and not os.path.exists(marker):
    time.sleep(0.05)
print("started=" + ("yes" if os.path.exists(marker) else "no"))
