# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktops of the matrix: a session (harness.Session) on a real window manager or headless
compositor, with what a test needs from it: a window in front that records the keys it gets,
a screenshot of everything the compositor shows (panels included), a pointer and a keyboard."""

import json
import os
import subprocess
import textwrap
import time
from pathlib import Path

from harness import HEIGHT, WIDTH, Screen, Session, wait_until

NOBODY = 65534
# The colour of the desktop's bar, so a screenshot shows whether anything of it is uncovered.
BAR_COLOUR = (0, 255, 0)
# The end-to-end build puts the pointer tool next to the app; ctest passes its path.
POINTER_TOOL = os.environ.get("TETHERLING_POINTER_TOOL", "")


class OpenboxDesktop(Session):
    """X11: Xvfb and openbox, which makes the window in front full screen."""

    name = "openbox"
    has_bar = False

    def start_display(self):
        rc = self.work / "openbox-rc.xml"
        rc.write_text(textwrap.dedent("""\
            <?xml version="1.0"?>
            <openbox_config xmlns="http://openbox.org/3.4/rc">
              <applications>
                <application title="front-window"><fullscreen>yes</fullscreen></application>
              </applications>
            </openbox_config>
            """))
        super().start_display(openbox_config=rc)

    def open_window_in_front(self):
        """A full-screen window with the keyboard focus; returns a function giving the text typed
        into it so far."""
        log = self.work / "front-window.log"
        self._spawn(["stdbuf", "-oL", "xev", "-name", "front-window"],
                    stdout=open(log, "wb"))
        if not wait_until(lambda: self.windows_named("front-window"), timeout=10):
            raise RuntimeError("the window in front did not open")
        if not wait_until(lambda: self._active_window_name() == "front-window"
                          and f"Geometry: {WIDTH}x{HEIGHT}" in self._active_window_geometry(),
                          timeout=10):
            raise RuntimeError("the window in front is not full screen and focused")

        def typed():
            # xev reports each press and release; the keysym's name follows its number.
            text = log.read_text(errors="replace") if log.exists() else ""
            return "".join(chunk.split("keysym 0x", 1)[1].split(", ", 1)[1].split(")", 1)[0]
                           for chunk in text.split("KeyPress event")[1:] if "keysym 0x" in chunk)
        return typed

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


class SwayDesktop(Session):
    """sway, headless, with a bar at the top; through XWayland or on native Wayland."""

    has_bar = True

    def __init__(self, binary, xwayland):
        super().__init__(binary)
        self.xwayland = xwayland
        self.name = "sway-xwayland" if xwayland else "sway-native"
        self.pointer = None

    def start_display(self):
        # sway refuses to run as root: then it runs as nobody, in a folder of its own.
        os.chmod(self.work, 0o711)
        self.compositor_runtime = self.work / "sway-runtime"
        self.compositor_runtime.mkdir(mode=0o700)
        if os.getuid() == 0:
            os.chown(self.compositor_runtime, NOBODY, NOBODY)
        display_file = self.compositor_runtime / "x-display"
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
        env.update(XDG_RUNTIME_DIR=str(self.compositor_runtime), WLR_BACKENDS="headless",
                   WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman", HOME=str(self.work))
        as_nobody = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"]
        self.compositor = subprocess.Popen(
            (as_nobody if os.getuid() == 0 else []) + ["sway", "-c", str(config)],
            env=env, stdout=subprocess.DEVNULL, stderr=open(self.work / "sway.log", "wb"))
        self.processes.append(self.compositor)
        socket = self.compositor_runtime / "wayland-1"
        if not wait_until(socket.exists, timeout=20):
            raise RuntimeError("sway did not start:\n" + self.compositor_log())
        # A path in WAYLAND_DISPLAY lets every client keep its own XDG_RUNTIME_DIR.
        self.env["WAYLAND_DISPLAY"] = str(socket)
        self.env["XDG_SESSION_TYPE"] = "wayland"
        self.env.pop("DISPLAY", None)
        if self.xwayland:
            if not wait_until(lambda: display_file.exists() and display_file.read_text().strip(),
                              timeout=20):
                raise RuntimeError("XWayland did not start:\n" + self.compositor_log())
            self.env["DISPLAY"] = display_file.read_text().strip()
        self.ipc = lambda: next(self.compositor_runtime.glob("sway-ipc.*.sock"), None)
        if not wait_until(self.ipc, timeout=10):
            raise RuntimeError("sway has no IPC socket")
        self._start_pointer()

    def _start_pointer(self):
        self.pointer = subprocess.Popen([POINTER_TOOL, str(WIDTH), str(HEIGHT)], env=self.env,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        if self.pointer.stdout.readline().strip() != "ok":
            raise RuntimeError("no virtual pointer on sway")

    def stop(self):
        # The compositor goes before its pointer: sway 1.7 may crash on losing the device.
        if getattr(self, "compositor", None) and self.compositor.poll() is None:
            self.stop_app()
            self.compositor.terminate()
            try:
                self.compositor.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.compositor.kill()
        if self.pointer:
            self.pointer.stdin.close()
            self.pointer.wait(timeout=5)
        super().stop()

    def compositor_log(self):
        return (self.work / "sway.log").read_text(errors="replace")[-3000:]

    def swaymsg(self, *arguments):
        return subprocess.run(["swaymsg", "-s", str(self.ipc()), *arguments], env=self.env,
                              capture_output=True, text=True, timeout=10).stdout

    def open_window_in_front(self):
        typed = self.work / "typed.txt"
        typed.touch()
        self._spawn(["foot", "--fullscreen", "--app-id", "front-window", "sh", "-c",
                     f"stty raw -echo; exec cat > {typed}"])
        if not wait_until(lambda: '"app_id": "front-window"' in self.swaymsg("-t", "get_tree")
                          and self.focused_app() == "front-window", timeout=15):
            raise RuntimeError("the window in front did not open")
        # Lets foot map its full-screen surface before anything else comes.
        time.sleep(0.5)
        return lambda: typed.read_text(errors="replace").replace("\n", "")

    def focused_app(self):
        tree = json.loads(self.swaymsg("-t", "get_tree") or "{}")
        stack = [tree]
        while stack:
            node = stack.pop()
            if node.get("focused"):
                return node.get("app_id") or node.get("name")
            stack.extend(node.get("nodes", []) + node.get("floating_nodes", []))
        return None

    def screenshot(self, path=None):
        result = subprocess.run(["grim", "-t", "ppm", "-"], env=self.env, capture_output=True,
                                timeout=20, check=True)
        if path:
            subprocess.run(["convert", "ppm:-", str(path)], input=result.stdout, check=True,
                           timeout=20)
        return Screen(result.stdout)

    def _pointer(self, command):
        self.pointer.stdin.write(command + "\n")
        self.pointer.stdin.flush()
        if self.pointer.stdout.readline().strip() != "ok":
            raise RuntimeError(f"the pointer did not {command}")

    def move_pointer(self, x, y):
        self._pointer(f"move {x} {y}")

    def click(self, x, y):
        self.move_pointer(x, y)
        time.sleep(0.1)
        self._pointer("click")

    def type_text(self, text):
        # wtype's first key can arrive before the window has its keymap: wait a little first.
        subprocess.run(["wtype", "-s", "300", text], env=self.env, check=True, timeout=20)


def save_screenshot(session, screen_name):
    """Keeps a screenshot for a person to look at when TETHERLING_SCREENSHOTS names a folder."""
    folder = os.environ.get("TETHERLING_SCREENSHOTS")
    if folder:
        Path(folder).mkdir(parents=True, exist_ok=True)
        session.screenshot(Path(folder) / f"{session.name}-{screen_name}.png")


