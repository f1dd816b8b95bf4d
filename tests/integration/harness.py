# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop session for driving the built app from outside.

Starts its own D-Bus system and session buses, a mock logind with a session for the app, Xvfb
with openbox, and temporary XDG folders; then starts `tetherling` in it and talks to it only
through the signals, the X server and the preference file, as a user's session would.
"""

import base64
import json
import os
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path

import dbus

WIDTH, HEIGHT = 1280, 800
BUS_CONFIG = Path(__file__).resolve().parents[1] / "support" / "test-bus.conf"


def wait_until(condition, timeout=10.0, interval=0.05):
    """Polls `condition` until it returns something true or `timeout` passes; returns it."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result or time.monotonic() > deadline:
            return result
        time.sleep(interval)


class Session:
    def __init__(self, binary, size=(WIDTH, HEIGHT), monitors=()):
        """`monitors`: (name, x, y, width, height) rectangles that split the one X screen of
        `size` into monitors, as a desktop with several displays has them."""
        self.binary = binary
        self.size = size
        self.monitors = list(monitors)
        self.work = Path(tempfile.mkdtemp(prefix="tetherling-e2e."))
        self.processes = []
        self.app = None
        self.app_log = None
        self.env = dict(os.environ)
        for key in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_ID", "QT_QUICK_BACKEND"):
            self.env.pop(key, None)

    # ----- set-up and tear-down -----

    def start(self):
        self.start_buses()
        self.start_display()
        self.start_logind()

    def start_buses(self):
        for kind in ("system", "session"):
            path = self.work / f"{kind}_bus"
            config = self.work / f"{kind}.conf"
            config.write_text(BUS_CONFIG.read_text().replace("@TYPE@", kind)
                              .replace("@PATH@", str(path)))
            self._spawn(["dbus-daemon", f"--config-file={config}", "--nofork", "--nopidfile"])
            self.env[f"DBUS_{kind.upper()}_BUS_ADDRESS"] = f"unix:path={path}"
        wait_until(lambda: all((self.work / f"{k}_bus").exists() for k in ("system", "session")))
        for name in ("config", "cache", "runtime", "home"):
            (self.work / name).mkdir(mode=0o700)
        self.env.update(
            XDG_CONFIG_HOME=str(self.work / "config"),
            XDG_CACHE_HOME=str(self.work / "cache"),
            XDG_RUNTIME_DIR=str(self.work / "runtime"),
            HOME=str(self.work / "home"),
            XDG_SESSION_ID="c1",
            QSG_RENDER_LOOP="basic",
        )

    def start_display(self):
        """Xvfb with openbox; a desktop of another kind overrides this."""
        self.env["DISPLAY"] = self.start_xvfb()
        for index, monitor in enumerate(self.monitors):
            # The X screen's one output goes to the first monitor; the others have none.
            self.add_monitor(*monitor, output="screen" if index == 0 else "none")
        self._spawn(["openbox", "--sm-disable"])

        def managed():
            return "window id" in subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                capture_output=True, text=True, timeout=10).stdout
        if not wait_until(managed, timeout=20):
            raise RuntimeError("openbox did not start")

    def start_xvfb(self):
        # Xvfb picks a free display and writes its number once it accepts connections.
        read_end, write_end = os.pipe()
        width, height = self.size
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                     "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as reported:
            number = reported.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        return f":{number}"

    def start_logind(self):
        self._spawn(["/usr/bin/python3", "-m", "dbusmock", "--system", "--template", "logind"])
        self.system_bus = dbus.bus.BusConnection(self.env["DBUS_SYSTEM_BUS_ADDRESS"])
        wait_until(lambda: self.system_bus.name_has_owner("org.freedesktop.login1"))
        manager = self.system_bus.get_object("org.freedesktop.login1", "/org/freedesktop/login1")
        manager.AddSession("c1", "seat0", dbus.UInt32(os.getuid()), "tester", True,
                           dbus_interface="org.freedesktop.DBus.Mock")
        self.logind = manager

    def stop(self):
        self.stop_app()
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in self.processes:
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.work, ignore_errors=True)

    def _spawn(self, command, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        kwargs.setdefault("env", self.env)
        process = subprocess.Popen(command, **kwargs)
        self.processes.append(process)
        return process

    # ----- the app -----

    def start_app(self, wait_for_bus_name=True):
        self.app_log = open(self.work / "app.log", "ab")
        self.app = subprocess.Popen([self.binary], env=self.env, stdout=self.app_log,
                                    stderr=subprocess.STDOUT)
        if wait_for_bus_name:
            session_bus = dbus.bus.BusConnection(self.env["DBUS_SESSION_BUS_ADDRESS"])
            if not wait_until(lambda: session_bus.name_has_owner("org.tetherling.Tetherling")):
                raise RuntimeError("the app did not start:\n" + self.log())
            # Give it a moment to subscribe to logind after it took its name.
            wait_until(lambda: self.inhibitors(), timeout=5)
        return self.app

    def run_second_instance(self, *arguments):
        return subprocess.run([self.binary, *arguments], env=self.env, capture_output=True,
                              timeout=20, text=True)

    def stop_app(self):
        if self.app and self.app.poll() is None:
            self.app.send_signal(signal.SIGTERM)
            try:
                self.app.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.app.kill()
                self.app.wait()
        self.app = None
        if self.app_log:
            self.app_log.close()
            self.app_log = None

    def log(self):
        path = self.work / "app.log"
        return path.read_text(errors="replace") if path.exists() else ""

    # ----- logind -----

    def prepare_for_sleep(self, going_to_sleep):
        self.logind.EmitSignal("org.freedesktop.login1.Manager", "PrepareForSleep", "b",
                               [dbus.Boolean(going_to_sleep)],
                               dbus_interface="org.freedesktop.DBus.Mock")

    def absence(self, seconds):
        """A suspend of `seconds`, without waiting for it: the stored sleep time is moved back."""
        self.prepare_for_sleep(True)
        # The app lets go of its sleep inhibitor once it has written the sleep time.
        if not wait_until(lambda: not self.inhibitors()):
            raise AssertionError("the app lets sleep go")
        self.update_preferences(lastSleepTimestamp=time.time() - seconds)
        time.sleep(0.3)  # the app picks up the edited file
        self.prepare_for_sleep(False)

    def set_locked(self, locked):
        session = self.system_bus.get_object("org.freedesktop.login1",
                                             "/org/freedesktop/login1/session/c1")
        session.SetLockedHint(dbus.Boolean(locked), dbus_interface="org.freedesktop.login1.Session")

    def inhibitors(self):
        return list(self.logind.ListInhibitors(dbus_interface="org.freedesktop.login1.Manager"))

    def start_tray_host(self):
        """A mock StatusNotifierWatcher with a host, as a desktop's panel brings it up: the name
        first, then the host's registration. Returns its process."""
        process = self._spawn(["/usr/bin/python3", "-m", "dbusmock",
                               "org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                               "org.kde.StatusNotifierWatcher"])
        bus = dbus.bus.BusConnection(self.env["DBUS_SESSION_BUS_ADDRESS"])
        wait_until(lambda: bus.name_has_owner("org.kde.StatusNotifierWatcher"))
        watcher = bus.get_object("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher")
        mock = dbus.Interface(watcher, "org.freedesktop.DBus.Mock")
        mock.AddMethod("org.kde.StatusNotifierWatcher", "RegisterStatusNotifierItem", "s", "", "")
        mock.AddMethod("org.kde.StatusNotifierWatcher", "RegisterStatusNotifierHost", "s", "", "")
        mock.AddProperties("org.kde.StatusNotifierWatcher", {
            "IsStatusNotifierHostRegistered": True,
            "ProtocolVersion": dbus.Int32(0),
            "RegisteredStatusNotifierItems": dbus.Array([], signature="s"),
        })
        mock.EmitSignal("org.kde.StatusNotifierWatcher", "StatusNotifierHostRegistered", "", [])
        self.bus, self.watcher_mock = bus, mock
        return process

    def stop_tray_host(self, process):
        process.terminate()
        process.wait(timeout=5)
        wait_until(lambda: not self.bus.name_has_owner("org.kde.StatusNotifierWatcher"))

    def tray_item_registered(self, timeout=10):
        """Whether the app registered its StatusNotifierItem with the current mock watcher."""
        return bool(wait_until(lambda: [c for c in self.watcher_mock.GetCalls()
                                        if c[1] == "RegisterStatusNotifierItem"], timeout=timeout))

    def start_accessibility(self):
        """An AT-SPI accessibility bus for this session, and the app exposing itself on it."""
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        bus = dbus.bus.BusConnection(self.env["DBUS_SESSION_BUS_ADDRESS"])
        wait_until(lambda: bus.name_has_owner("org.a11y.Bus"))
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

    def accessible_objects(self):
        """(role, name) of every object the app shows a screen reader."""
        result = subprocess.run(["/usr/bin/python3", str(Path(__file__).with_name("atspi_tree.py")),
                                 "dump"], env=self.env, capture_output=True, text=True, timeout=60)
        return [tuple(line.split("\t", 1)) for line in result.stdout.splitlines() if "\t" in line]

    def press_accessible(self, name):
        result = subprocess.run(["/usr/bin/python3", str(Path(__file__).with_name("atspi_tree.py")),
                                 "press", name], env=self.env, capture_output=True, timeout=60)
        return result.returncode == 0

    def install_icons(self):
        """The app's icons in a data folder of this session, as `make install` puts them."""
        source = Path(__file__).resolve().parents[2] / "data" / "icons" / "hicolor"
        target = self.work / "share" / "icons" / "hicolor"
        shutil.copytree(source, target)
        shutil.copy("/usr/share/icons/hicolor/index.theme", target / "index.theme")
        self.env["XDG_DATA_DIRS"] = f"{self.work / 'share'}:/usr/share"

    def tray_item(self):
        """The app's StatusNotifierItem as (bus name, path), once it registered; else None."""
        calls = wait_until(lambda: [c for c in self.watcher_mock.GetCalls()
                                    if c[1] == "RegisterStatusNotifierItem"], timeout=10)
        if not calls:
            return None
        service = str(calls[-1][2][0])
        path = "/StatusNotifierItem"
        if "/" in service:
            service, path = service.split("/", 1)[0], "/" + service.split("/", 1)[1]
        return service or calls[-1][3], path

    def tray_property(self, name):
        service, path = self.tray_item()
        item = self.bus.get_object(service, path)
        return item.Get("org.kde.StatusNotifierItem", name,
                        dbus_interface="org.freedesktop.DBus.Properties")

    def active_window(self):
        result = subprocess.run(["xdotool", "getactivewindow"], env=self.env,
                                capture_output=True, text=True, timeout=10)
        return result.stdout.strip()

    def activate_tray_icon(self):
        found = self.tray_item()
        if not found:
            return False
        item = self.bus.get_object(*found)
        item.Activate(dbus.Int32(WIDTH - 40), dbus.Int32(10),
                      dbus_interface="org.kde.StatusNotifierItem")
        return True

    def tray_tooltip(self):
        """The tray icon's tooltip, title and text joined."""
        if self.tray_item() is None:
            return ""
        _, _, title, text = self.tray_property("ToolTip")
        return " ".join(part for part in (str(title), str(text)) if part)

    def start_notification_server(self, inhibited):
        """A mock notification server whose `Inhibited` property is do-not-disturb (KDE's)."""
        name = "org.freedesktop.Notifications"
        self._spawn(["/usr/bin/python3", "-m", "dbusmock", name, "/org/freedesktop/Notifications",
                     name])
        bus = dbus.bus.BusConnection(self.env["DBUS_SESSION_BUS_ADDRESS"])
        wait_until(lambda: bus.name_has_owner(name))
        server = bus.get_object(name, "/org/freedesktop/Notifications")
        dbus.Interface(server, "org.freedesktop.DBus.Mock").AddProperty(
            name, "Inhibited", dbus.Boolean(inhibited))

    def window_height(self, name):
        """The height of the first visible window titled `name`, or None."""
        ids = self.windows_named(name)
        if not ids:
            return None
        result = subprocess.run(["xdotool", "getwindowgeometry", "--shell", ids[0]], env=self.env,
                                capture_output=True, text=True, timeout=10)
        values = dict(line.split("=", 1) for line in result.stdout.split() if "=" in line)
        return int(values["HEIGHT"]) if "HEIGHT" in values else None

    # ----- the preference file -----

    @property
    def preference_path(self):
        return self.work / "config" / "tetherling" / "preferences.json"

    def preferences(self):
        try:
            return json.loads(self.preference_path.read_text())
        except (OSError, ValueError):
            return {}

    def write_preferences(self, values):
        """Replaces the file as another tool would: a temporary file renamed over it."""
        self.preference_path.parent.mkdir(mode=0o700, parents=True, exist_ok=True)
        temporary = self.preference_path.with_suffix(".tmp")
        temporary.write_text(json.dumps(values, indent=2))
        os.replace(temporary, self.preference_path)

    def update_preferences(self, **changes):
        values = self.preferences()
        values.update(changes)
        self.write_preferences(values)

    def history(self):
        stored = self.preferences().get("relationshipHistory")
        if not isinstance(stored, dict) or "$data" not in stored:
            return []
        return json.loads(base64.b64decode(stored["$data"]))

    def autostart_path(self):
        return self.work / "config" / "autostart" / "org.tetherling.Tetherling.desktop"

    # ----- the X server -----

    def add_monitor(self, name, x, y, width, height, output="none"):
        # Physical sizes at 96 dpi, so Qt sees no scaling.
        geometry = f"{width}/{round(width * 25.4 / 96)}x{height}/{round(height * 25.4 / 96)}+{x}+{y}"
        subprocess.run(["xrandr", "--setmonitor", name, geometry, output], env=self.env,
                       check=True, capture_output=True, timeout=10)

    def remove_monitor(self, name):
        subprocess.run(["xrandr", "--delmonitor", name], env=self.env, check=True,
                       capture_output=True, timeout=10)

    def app_windows(self, mapped_only=True):
        """The app's X windows: the mapped ones, or all that exist, hidden ones included."""
        visibility = ["--onlyvisible"] if mapped_only else []
        result = subprocess.run(["xdotool", "search", *visibility, "--class", "tetherling"],
                                env=self.env, capture_output=True, text=True, timeout=10)
        return result.stdout.split()

    def active_window(self):
        result = subprocess.run(["xdotool", "getactivewindow"], env=self.env,
                                capture_output=True, text=True, timeout=10)
        return result.stdout.strip()

    def screenshot(self, path=None):
        """The whole screen as rows of (r, g, b) tuples, read from a PPM; optionally saved as PNG."""
        ppm = self.work / "screen.ppm"
        subprocess.run(["import", "-window", "root", "-depth", "8", str(ppm)], env=self.env,
                       check=True, capture_output=True, timeout=20)
        if path:
            subprocess.run(["convert", str(ppm), str(path)], check=True, timeout=20)
        return Screen(ppm.read_bytes())

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=self.env,
                       check=True, timeout=10)

    def move_pointer(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], env=self.env, check=True,
                       timeout=10)

    def key(self, name):
        subprocess.run(["xdotool", "key", name], env=self.env, check=True, timeout=10)

    def windows_named(self, name):
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                                env=self.env, capture_output=True, text=True, timeout=10)
        return result.stdout.split()

    def spawn_window(self, instance_name, x=100, y=100):
        """A plain X window whose WM_CLASS instance is `instance_name`, made active."""
        window = self._spawn(["xmessage", "-name", instance_name, "-geometry", f"+{x}+{y}",
                              f"{instance_name} is running"])
        def ids():
            return subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", instance_name],
                                  env=self.env, capture_output=True, text=True,
                                  timeout=10).stdout.split()
        wait_until(ids, timeout=5)
        for window_id in ids():
            subprocess.run(["xdotool", "windowactivate", "--sync", window_id], env=self.env,
                           capture_output=True, timeout=10)
        return window


class Screen:
    """A parsed binary PPM (P6)."""

    def __init__(self, data):
        # Header: magic, width, height, maxval, each followed by whitespace; exactly one
        # whitespace byte separates the last field from the pixels, which may start with bytes
        # that look like whitespace themselves.
        fields, position = [], 0
        while len(fields) < 4:
            while data[position:position + 1].isspace():
                position += 1
            end = position
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[position:end])
            position = end
        if fields[0] != b"P6":
            raise ValueError("not a binary PPM")
        self.width, self.height, self.maxval = (int(field) for field in fields[1:])
        self.pixels = data[position + 1:]

    def pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self.pixels[offset:offset + 3])

    def row(self, y):
        return [self.pixel(x, y) for x in range(self.width)]


def srgb(r, g, b):
    return tuple(round(component * 255) for component in (r, g, b))


def close_to(actual, expected, tolerance=3):
    return all(abs(a - e) <= tolerance for a, e in zip(actual, expected))
