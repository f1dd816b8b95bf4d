# SPDX-License-Identifier: GPL-3.0-or-later
"""One user's road on each desktop of the matrix: the onboarding and a wake message over a
full-screen window and the desktop's bar, keys still reaching that window, a reply that moves
the warmth, the tray icon with a host that comes after the app and restarts, and a screen lock
and, where the test can turn them off, the displays' sleep recorded as a sleep. Run one desktop
with `python3 -m unittest test_desktops.Sway_XWayland`. Needs TETHERLING_BINARY,
TETHERLING_INPUT_TOOL and TETHERLING_FRONT_WINDOW (ctest sets them); TETHERLING_SCREENSHOTS, a
folder, keeps a screenshot of the onboarding and the message on each desktop."""

import os
import re
import time
import unittest

from desktops import (BAR_COLOUR, GnomeShellDesktop, KWinDesktop, OpenboxDesktop, SwayDesktop,
                      save_screenshot)
from harness import HEIGHT, WIDTH, close_to, wait_until
from test_end_to_end import NEUTRAL_BOTTOM, NEUTRAL_TOP, button_row

BINARY = os.environ.get("TETHERLING_BINARY", "")
THREE_HOURS = 3 * 3600


def covers_screen(screen, top, bottom, tolerance=4):
    """Whether the overlay's gradient reaches every edge of the screen and nothing of the bar
    shows anywhere."""
    def between(pixel):
        return all(min(t, b) - tolerance <= p <= max(t, b) + tolerance
                   for p, t, b in zip(pixel, top, bottom))
    if screen.width != WIDTH or screen.height != HEIGHT:
        return False
    for x in range(0, WIDTH, 4):
        if not close_to(screen.pixel(x, 0), top, tolerance) \
                or not close_to(screen.pixel(x, HEIGHT - 1), bottom, tolerance):
            return False
    for y in range(0, HEIGHT, 4):
        if not between(screen.pixel(0, y)) or not between(screen.pixel(WIDTH - 1, y)):
            return False
    return not any(close_to(screen.pixel(x, y), BAR_COLOUR, 40)
                   for y in range(0, HEIGHT, 3) for x in range(0, WIDTH, 3))


class DesktopRoad:
    """The scenario; each desktop below is one test case of it. `shortfalls` names the checks
    that this desktop is known to fail (the README's table lists them): the test then asserts
    that they still fail, so the table cannot go stale."""

    shortfalls = frozenset()

    def make_session(self):
        raise NotImplementedError

    def setUp(self):
        self.session = self.make_session()
        self.addCleanup(self.session.stop)
        self.session.start()

    def tearDown(self):
        result = self._outcome.result
        if any(test is self for test, _ in result.failures + result.errors):
            print("---- app log ----\n" + self.session.log()[-4000:])
            if hasattr(self.session, "compositor_log"):
                print("---- compositor log ----\n" + self.session.compositor_log())

    def wait_for_cover(self, what):
        screen = wait_until(lambda: (lambda s: s if covers_screen(s, NEUTRAL_TOP, NEUTRAL_BOTTOM)
                                     else None)(self.session.screenshot()),
                            timeout=15, interval=0.3)
        save_screenshot(self.session, what)
        return screen

    def check(self, name, works, message):
        if name in self.shortfalls:
            self.assertFalse(works, f"{message} now works here: update the README's table")
        else:
            self.assertTrue(works, message)

    def click_lowest_button(self, which):
        screen = self.session.screenshot()
        y, runs = button_row(screen, screen.pixel(WIDTH - 5, HEIGHT - 100))
        self.assertTrue(runs, "a row of buttons")
        left, right = runs[which]
        self.session.click((left + right) // 2, y)

    def test_a_day_on_this_desktop(self):
        window_keys = self.session.open_window_in_front()

        def typed():
            # A loaded machine may hold a key long enough for the compositor to repeat it.
            return re.sub(r"(.)\1+", r"\1", window_keys())

        self.session.start_app()

        # The onboarding covers the full-screen window and the bar, and leaves the keyboard.
        self.check("cover", self.wait_for_cover("onboarding"),
                   "the onboarding covers every edge of the screen and the bar")
        self.session.type_text("hello")
        self.check("keys", wait_until(lambda: typed() == "helo", timeout=5),
                   f"keys typed during the onboarding reach the window in front ({typed()!r})")
        for page in range(3):
            time.sleep(0.8)
            self.click_lowest_button(-1)
            if page < 2:
                self.assertTrue(wait_until(lambda: not self.session.preferences().get(
                    "onboardingCompleted"), timeout=1))
        self.assertTrue(wait_until(lambda: self.session.preferences().get("onboardingCompleted")),
                        "a click on each page's button goes through the onboarding")

        # A wake message over the same full-screen window; a reply moves the warmth. Quiet
        # times would keep it away from a full-screen window, so that switch is off here.
        self.session.update_preferences(quietWhenFullScreen=False)
        time.sleep(1)
        self.session.absence(THREE_HOURS)
        self.check("cover", self.wait_for_cover("overlay"),
                   "the wake message covers the full-screen window and the bar")
        self.session.type_text("again")
        self.check("keys", wait_until(lambda: typed().endswith("again"), timeout=5),
                   f"keys typed during the message reach the window in front ({typed()!r})")
        time.sleep(2.5)  # the replies fade in 1.5 s after the message
        self.click_lowest_button(0)
        self.assertTrue(wait_until(lambda: self.session.preferences().get("warmthScore") == 1),
                        "a click on the first reply adds one to the warmth")

        # The tray icon registers with a host that comes after the app, and again after the
        # host restarts.
        host = self.session.start_tray_host()
        self.assertTrue(self.session.tray_item_registered(), "the icon reaches a later host")
        self.session.stop_tray_host(host)
        self.session.tray_host = self.session.start_tray_host()
        self.assertTrue(self.session.tray_item_registered(), "the icon comes back after a restart")

        # A screen lock counts as a sleep.
        self.session.update_preferences(sensitivityLevel=3)
        time.sleep(0.3)
        before = self.session.preferences().get("lastSleepTimestamp", 0)
        self.session.set_locked(True)
        self.assertTrue(wait_until(lambda: self.session.preferences().get(
            "lastSleepTimestamp", 0) > before), "the lock is recorded as a sleep")
        self.session.set_locked(False)

        # The displays going to sleep count as a sleep, where the desktop tells.
        if self.session.can_sleep_displays:
            time.sleep(2.5)  # past the merge window of the unlock's wake
            before = self.session.preferences().get("lastSleepTimestamp", 0)
            self.session.set_displays_asleep(True)
            self.check("display", wait_until(lambda: self.session.preferences().get(
                "lastSleepTimestamp", 0) > before, timeout=5),
                "the displays' sleep is recorded as a sleep")
            self.session.set_displays_asleep(False)

        # Started again with the host already there (a later login), the icon registers too.
        self.session.stop_app()
        self.session.stop_tray_host(self.session.tray_host)
        self.session.start_tray_host()
        self.session.start_app()
        self.assertTrue(self.session.tray_item_registered(), "the icon reaches an earlier host")


@unittest.skipUnless(BINARY and os.path.exists(BINARY), "TETHERLING_BINARY not built")
class Openbox(DesktopRoad, unittest.TestCase):
    def make_session(self):
        return OpenboxDesktop(BINARY)


@unittest.skipUnless(BINARY and os.path.exists(BINARY), "TETHERLING_BINARY not built")
class Sway_XWayland(DesktopRoad, unittest.TestCase):
    def make_session(self):
        return SwayDesktop(BINARY, xwayland=True)


@unittest.skipUnless(BINARY and os.path.exists(BINARY), "TETHERLING_BINARY not built")
class Sway_Native(DesktopRoad, unittest.TestCase):
    # Native Wayland windows of Qt 6.4 can only be ordinary ones: full screen, focused.
    shortfalls = frozenset({"keys"})

    def make_session(self):
        return SwayDesktop(BINARY, xwayland=False)


@unittest.skipUnless(BINARY and os.path.exists(BINARY), "TETHERLING_BINARY not built")
class KWin_XWayland(DesktopRoad, unittest.TestCase):
    def make_session(self):
        return KWinDesktop(BINARY, xwayland=True)


@unittest.skipUnless(BINARY and os.path.exists(BINARY), "TETHERLING_BINARY not built")
class KWin_Native(DesktopRoad, unittest.TestCase):
    shortfalls = frozenset({"keys"})

    def make_session(self):
        return KWinDesktop(BINARY, xwayland=False)


@unittest.skipUnless(BINARY and os.path.exists(BINARY), "TETHERLING_BINARY not built")
class GnomeShell_XWayland(DesktopRoad, unittest.TestCase):
    def make_session(self):
        return GnomeShellDesktop(BINARY, xwayland=True)


@unittest.skipUnless(BINARY and os.path.exists(BINARY), "TETHERLING_BINARY not built")
class GnomeShell_Native(DesktopRoad, unittest.TestCase):
    shortfalls = frozenset({"keys"})

    def make_session(self):
        return GnomeShellDesktop(BINARY, xwayland=False)


if __name__ == "__main__":
    unittest.main()
