# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktops of the matrix: a session (harness.Session) on a real window manager or headless
compositor, with what a test needs from it: a window in front that records the keys it gets,
a screenshot of everything the compositor shows (panels included), a pointer and a keyboard."""

import json
import os
import shutil
import subprocess
import textwrap
import time
from pathlib import Path

import dbus

from harness import HEIGHT, WIDTH, Screen, Session, wait_until

NOBODY = 65534
# The colour of the desktop's bar, so a screenshot shows whether anything of it is uncovered.
BAR_COLOUR = (0, 255, 0)
# The end-to-end build puts the pointer tool next to the app; ctest passes its path.
INPUT_TOOL = os.environ.get("TETHERLING_INPUT_TOOL", "")
FRONT_WINDOW = os.environ.get("TETHERLING_FRONT_WINDOW", "")


class OpenboxDesktop(Session):
    """X11: Xvfb and openbox."""

    name = "openbox"

    def open_window_in_front(self):
        """A full-screen window with the keyboard focus; returns a function giving the text
        typed into it so far."""
        typed = self.work / "typed.txt"
        typed.touch()
        self._spawn([FRONT_WINDOW, str(typed)], env=dict(self.env, QT_QPA_PLATFORM="xcb"))
        if not wait_until(lambda: self._active_window_name() == "front-window"
                          and f"Geometry: {WIDTH}x{HEIGHT}" in self._active_window_geometry(),
                          timeout=20):
            raise RuntimeError("the window in front is not full screen and focused")
        return lambda: typed.read_text(errors="replace")

    can_sleep_displays = True

    def set_displays_asleep(self, asleep):
        subprocess.run(["xset", "s", "activate" if asleep else "reset"], env=self.env,
                       check=True, timeout=10)

    def _active_window_name(self):
        result = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], env=self.env,
                                capture_output=True, text=True, timeout=10)
        return result.stdout.strip()

    def _active_window_geometry(self):
        return subprocess.run(["xdotool", "getactivewindow", "getwindowgeometry"], env=self.env,
                              capture_output=True, text=True, timeout=10).stdout

    def type_text(self, text):
        subprocess.run(["xdotool", "type", "--delay", "50", text], env=self.env, check=True,
                       timeout=20)


# Linux key codes of the letters, for typing through KWin's fake input.
KEY_CODES = dict(zip("qwertyuiop", range(16, 26))) | dict(zip("asdfghjkl", range(30, 39))) \
    | dict(zip("zxcvbnm", range(44, 51)))
# The front window's colour: seen at both corners, it covers the whole output.
FRONT_BACKGROUND = (17, 17, 17)


class WaylandDesktop(Session):
    """What headless compositors share: a pointer (and on KWin a keyboard) from the test input
    tool, a full-screen window in front, and the app through XWayland or natively."""

    # Whether the test can turn the displays off on this desktop (set_displays_asleep).
    can_sleep_displays = False

    def __init__(self, binary, xwayland):
        super().__init__(binary)
        self.xwayland = xwayland
        self.name = f"{self.compositor_name}-{'xwayland' if xwayland else 'native'}"
        self.input = None
        self.compositor = None

    def use_compositor(self, socket, x_display_file):
        """Points the session at the compositor's socket (and XWayland) once they are up."""
        if not wait_until(socket.exists, timeout=30):
            raise RuntimeError(f"{self.compositor_name} did not start:\n" + self.compositor_log())
        # A path in WAYLAND_DISPLAY lets every client keep its own XDG_RUNTIME_DIR.
        self.env["WAYLAND_DISPLAY"] = str(socket)
        self.env["XDG_SESSION_TYPE"] = "wayland"
        self.env.pop("DISPLAY", None)
        if self.xwayland:
            if not wait_until(lambda: x_display_file.exists() and x_display_file.read_text().strip(),
                              timeout=30):
                raise RuntimeError("XWayland did not start:\n" + self.compositor_log())
            self.env["DISPLAY"] = x_display_file.read_text().strip()
        self.input = subprocess.Popen([INPUT_TOOL, str(WIDTH), str(HEIGHT)], env=self.env,
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        if self.input.stdout.readline().strip() != "ok":
            raise RuntimeError(f"no input device on {self.compositor_name}")

    def stop(self):
        # The compositor goes before its input device: sway 1.7 may crash on losing it.
        if self.compositor and self.compositor.poll() is None:
            self.stop_app()
            self.compositor.terminate()
            try:
                self.compositor.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.compositor.kill()
        if self.input:
            self.input.stdin.close()
            self.input.wait(timeout=5)
        super().stop()

    def compositor_log(self):
        path = self.work / "compositor.log"
        return path.read_text(errors="replace")[-3000:] if path.exists() else ""

    def open_window_in_front(self):
        """A full-screen window with the keyboard focus; returns a function giving the text
        typed into it so far."""
        typed = self.work / "typed.txt"
        typed.touch()
        log = self.work / "front-window.log"
        env = dict(self.env, QT_QPA_PLATFORM="wayland")
        self._spawn([FRONT_WINDOW, str(typed)], stderr=open(log, "wb"), env=env)

        def full_screen():
            screen = self.screenshot()
            return screen.pixel(0, 0) == FRONT_BACKGROUND \
                and screen.pixel(WIDTH - 1, HEIGHT - 1) == FRONT_BACKGROUND
        if not wait_until(full_screen, timeout=20, interval=0.3):
            raise RuntimeError("the window in front did not go full screen:\n"
                               + log.read_text(errors="replace")[-2000:])
        time.sleep(0.5)
        return lambda: typed.read_text(errors="replace")

    def _input(self, command):
        self.input.stdin.write(command + "\n")
        self.input.stdin.flush()
        if self.input.stdout.readline().strip() != "ok":
            raise RuntimeError(f"the input device did not {command}")

    def move_pointer(self, x, y):
        self._input(f"move {x} {y}")

    def click(self, x, y):
        self.move_pointer(x, y)
        time.sleep(0.1)
        self._input("click")


class SwayDesktop(WaylandDesktop):
    """sway, headless, with its bar at the top."""

    compositor_name = "sway"

    def start_display(self):
        # sway refuses to run as root: then it runs as nobody, in a folder of its own.
        os.chmod(self.work, 0o711)
        runtime = self.work / "sway-runtime"
        runtime.mkdir(mode=0o700)
        if os.getuid() == 0:
            os.chown(runtime, NOBODY, NOBODY)
        display_file = runtime / "x-display"
        config = self.work / "sway.conf"
        config.write_text(textwrap.dedent(f"""\
            output HEADLESS-1 resolution {WIDTH}x{HEIGHT}
            xwayland {"force" if self.xwayland else "disable"}
            default_border none
            bar {{
                position top
                colors {{
                    background #00ff00
                }}
            }}
            """) + (f"exec sh -c 'xhost +SI:localuser:root; echo $DISPLAY > {display_file}'\n"
                    if self.xwayland else ""))
        os.chmod(config, 0o644)
        env = {key: value for key, value in self.env.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
        env.update(XDG_RUNTIME_DIR=str(runtime), WLR_BACKENDS="headless",
                   WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman", HOME=str(self.work))
        as_nobody = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"]
        with open(self.work / "compositor.log", "wb") as log:
            self.compositor = subprocess.Popen(
                (as_nobody if os.getuid() == 0 else []) + ["sway", "-c", str(config)],
                env=env, stdout=subprocess.DEVNULL, stderr=log)
        self.processes.append(self.compositor)
        self.use_compositor(runtime / "wayland-1", display_file)
        # Headless outputs cannot be turned off ("Failed to commit output"), so the displays'
        # sleep is not tested here.

    def screenshot(self, path=None):
        result = subprocess.run(["grim", "-t", "ppm", "-"], env=self.env, capture_output=True,
                                timeout=20, check=True)
        if path:
            subprocess.run(["convert", "ppm:-", str(path)], input=result.stdout, check=True,
                           timeout=20)
        return Screen(result.stdout)

    def type_text(self, text):
        # wtype's first key can arrive before the window has its keymap: wait a little first.
        subprocess.run(["wtype", "-s", "300", text], env=self.env, check=True, timeout=20)


class KWinDesktop(WaylandDesktop):
    """KWin, headless (its virtual backend), with a bar at the top: waybar through layer-shell,
    where the Plasma panel would be."""

    compositor_name = "kwin"

    def start_display(self):
        # A copy of KWin: the file capability of the installed one fails in a container.
        kwin = self.work / "kwin_wayland"
        shutil.copy("/usr/bin/kwin_wayland", kwin)
        display_file = self.work / "x-display"
        env = {key: value for key, value in self.env.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update(KWIN_COMPOSE="O2", LIBGL_ALWAYS_SOFTWARE="1",
                   KWIN_SCREENSHOT_NO_PERMISSION_CHECKS="1",
                   KWIN_WAYLAND_NO_PERMISSION_CHECKS="1")
        command = [str(kwin), "--virtual", "--width", str(WIDTH), "--height", str(HEIGHT),
                   "--socket", "kwin-test", "--no-global-shortcuts", "--no-kactivities",
                   "--no-lockscreen"]
        if self.xwayland:
            command += ["--xwayland", "--exit-with-session",
                        f"sh -c 'echo $DISPLAY > {display_file}; exec sleep 1d'"]
        with open(self.work / "compositor.log", "wb") as log:
            self.compositor = subprocess.Popen(command, env=env, stdout=log,
                                               stderr=subprocess.STDOUT)
        self.processes.append(self.compositor)
        self.use_compositor(Path(self.env["XDG_RUNTIME_DIR"]) / "kwin-test", display_file)
        bus = dbus.bus.BusConnection(self.env["DBUS_SESSION_BUS_ADDRESS"])
        if not wait_until(lambda: bus.name_has_owner("org.kde.KWin"), timeout=20):
            raise RuntimeError("KWin has no D-Bus name:\n" + self.compositor_log())
        self.screenshots = dbus.Interface(bus.get_object("org.kde.KWin",
                                                         "/org/kde/KWin/ScreenShot2"),
                                          "org.kde.KWin.ScreenShot2")
        self._start_bar()

    def _start_bar(self):
        config = self.work / "waybar"
        config.mkdir()
        (config / "config").write_text(json.dumps({"layer": "top", "position": "top",
                                                   "height": 24, "modules-left": []}))
        (config / "style.css").write_text("window#waybar { background: #00ff00; }\n")
        self._spawn(["waybar", "-c", str(config / "config"), "-s", str(config / "style.css")])

        def bar_shown():
            return self.screenshot().pixel(WIDTH // 2, 5) == BAR_COLOUR
        if not wait_until(bar_shown, timeout=20, interval=0.3):
            raise RuntimeError("waybar did not show on KWin")

    def screenshot(self, path=None):
        read_end, write_end = os.pipe()
        try:
            meta = self.screenshots.CaptureArea(0, 0, WIDTH, HEIGHT,
                                                {"native-resolution": True},
                                                dbus.types.UnixFd(write_end))
        finally:
            os.close(write_end)
        chunks = []
        with os.fdopen(read_end, "rb") as pipe:
            while chunk := pipe.read(1 << 20):
                chunks.append(chunk)
        data = b"".join(chunks)
        width, height, stride = int(meta["width"]), int(meta["height"]), int(meta["stride"])
        # QImage's ARGB32 formats: blue, green, red, alpha in memory.
        rgb = bytearray(width * height * 3)
        rows = b"".join(data[y * stride:y * stride + width * 4] for y in range(height))
        rgb[0::3], rgb[1::3], rgb[2::3] = rows[2::4], rows[1::4], rows[0::4]
        ppm = b"P6\n%d %d\n255\n" % (width, height) + bytes(rgb)
        if path:
            subprocess.run(["convert", "ppm:-", str(path)], input=ppm, check=True, timeout=20)
        return Screen(ppm)

    def type_text(self, text):
        for letter in text:
            self._input(f"key {KEY_CODES[letter]}")


class GnomeShellDesktop(WaylandDesktop):
    """GNOME Shell, headless, with its top bar; input and screenshots through its own D-Bus
    services (remote desktop, and the screenshot service, which answers the name of GNOME's
    screenshot tool)."""

    compositor_name = "gnome-shell"

    def start_display(self):
        env = {key: value for key, value in self.env.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update(GSETTINGS_BACKEND="memory", XDG_SESSION_TYPE="wayland")
        command = ["gnome-shell", "--headless", "--wayland", "--virtual-monitor",
                   f"{WIDTH}x{HEIGHT}", "--wayland-display", "gnome-test"]
        if not self.xwayland:
            command.append("--no-x11")
        with open(self.work / "compositor.log", "wb") as log:
            self.compositor = subprocess.Popen(command, env=env, stdout=log,
                                               stderr=subprocess.STDOUT)
        self.processes.append(self.compositor)
        socket = Path(self.env["XDG_RUNTIME_DIR"]) / "gnome-test"
        if not wait_until(socket.exists, timeout=30):
            raise RuntimeError("gnome-shell did not start:\n" + self.compositor_log())
        self.env["WAYLAND_DISPLAY"] = str(socket)
        self.env["XDG_SESSION_TYPE"] = "wayland"
        self.env.pop("DISPLAY", None)
        if self.xwayland:
            self._use_xwayland()

        bus = dbus.bus.BusConnection(self.env["DBUS_SESSION_BUS_ADDRESS"])
        self.shell_bus = bus
        if not wait_until(lambda: bus.name_has_owner("org.gnome.Shell.Screenshot")
                          and bus.name_has_owner("org.gnome.Mutter.RemoteDesktop"), timeout=30):
            raise RuntimeError("gnome-shell has no D-Bus services:\n" + self.compositor_log())
        bus.request_name("org.gnome.Screenshot")
        self.screenshots = dbus.Interface(
            bus.get_object("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot"),
            "org.gnome.Shell.Screenshot")
        remote = dbus.Interface(bus.get_object("org.gnome.Mutter.RemoteDesktop",
                                               "/org/gnome/Mutter/RemoteDesktop"),
                                "org.gnome.Mutter.RemoteDesktop")
        self.remote = dbus.Interface(bus.get_object("org.gnome.Mutter.RemoteDesktop",
                                                    remote.CreateSession()),
                                     "org.gnome.Mutter.RemoteDesktop.Session")
        self.remote.Start()
        # The pointer starts in the middle; the top-left corner opens the overview, so it
        # moves in from the bottom-right, where relative motion stops at the edge.
        self.remote.NotifyPointerMotionRelative(dbus.Double(WIDTH * 4), dbus.Double(HEIGHT * 4))
        self.pointer_at = (WIDTH - 1, HEIGHT - 1)
        # The shell starts in the overview: Escape leaves it.
        time.sleep(1)
        self._key(1)
        time.sleep(1)

    def _use_xwayland(self):
        def xwayland():
            result = subprocess.run(["pgrep", "-a", "-P", str(self.compositor.pid), "Xwayland"],
                                    capture_output=True, text=True)
            return result.stdout.split()
        command = wait_until(xwayland, timeout=30)
        if not command:
            raise RuntimeError("XWayland did not start:\n" + self.compositor_log())
        self.env["DISPLAY"] = next(word for word in command if word.startswith(":"))
        self.env["XAUTHORITY"] = command[command.index("-auth") + 1]

    can_sleep_displays = True

    def set_displays_asleep(self, asleep):
        config = self.shell_bus.get_object("org.gnome.Mutter.DisplayConfig",
                                           "/org/gnome/Mutter/DisplayConfig")
        config.Set("org.gnome.Mutter.DisplayConfig", "PowerSaveMode",
                   dbus.Int32(3 if asleep else 0),
                   dbus_interface="org.freedesktop.DBus.Properties")

    def stop(self):
        self.input = None
        super().stop()

    def screenshot(self, path=None):
        png = self.work / "screen.png"
        done, _ = self.screenshots.Screenshot(False, False, str(png))
        if not done:
            raise RuntimeError("gnome-shell took no screenshot")
        if path:
            shutil.copy(png, path)
        result = subprocess.run(["convert", str(png), "-depth", "8", "ppm:-"],
                                capture_output=True, check=True, timeout=20)
        return Screen(result.stdout)

    def move_pointer(self, x, y):
        self.remote.NotifyPointerMotionRelative(dbus.Double(x - self.pointer_at[0]),
                                                dbus.Double(y - self.pointer_at[1]))
        self.pointer_at = (x, y)

    def click(self, x, y):
        self.move_pointer(x, y)
        time.sleep(0.1)
        for pressed in (True, False):
            self.remote.NotifyPointerButton(dbus.Int32(0x110), pressed)

    def _key(self, code):
        for pressed in (True, False):
            self.remote.NotifyKeyboardKeycode(dbus.UInt32(code), pressed)

    def type_text(self, text):
        for letter in text:
            self._key(KEY_CODES[letter])
            time.sleep(0.03)


def save_screenshot(session, screen_name):
    """Keeps a screenshot for a person to look at when TETHERLING_SCREENSHOTS names a folder."""
    folder = os.environ.get("TETHERLING_SCREENSHOTS")
    if folder:
        Path(folder).mkdir(parents=True, exist_ok=True)
        session.screenshot(Path(folder) / f"{session.name}-{screen_name}.png")


