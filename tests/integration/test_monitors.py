# SPDX-License-Identifier: GPL-3.0-or-later
"""The overlay on a desktop with two monitors side by side (one X screen of 2560x800 split in
two): it goes where the focused window is, dims the other monitor when asked, follows a monitor
that goes and comes while it is shown, and leaves nothing behind. Needs TETHERLING_BINARY."""

import os
import subprocess
import time
import unittest

from harness import Session, close_to, srgb, wait_until

BINARY = os.environ.get("TETHERLING_BINARY", "")
WIDTH, HEIGHT, HALF = 2560, 800, 1280
LEFT, RIGHT = ("L", 0, 0, HALF, HEIGHT), ("R", HALF, 0, HALF, HEIGHT)
TOP, BOTTOM = srgb(0.08, 0.04, 0.12), srgb(0.05, 0.02, 0.08)  # a neutral splash
BLACK = (0, 0, 0)
THREE_HOURS = 3 * 3600


def covered(screen, x0, x1):
    """Whether columns x0..x1-1 show the overlay's gradient along the top and bottom rows."""
    return all(close_to(screen.pixel(x, 0), TOP) and close_to(screen.pixel(x, HEIGHT - 1), BOTTOM)
               for x in list(range(x0, x1, 16)) + [x1 - 1])


def bare(screen, x0, x1):
    return all(screen.pixel(x, y) == BLACK for x in list(range(x0, x1, 16)) + [x1 - 1]
               for y in (0, HEIGHT // 2, HEIGHT - 1))


def shows_content(screen, x0, x1):
    """Whether anything but the gradient is drawn in the middle band (message, emoji)."""
    for y in range(HEIGHT // 4, 3 * HEIGHT // 4, 4):
        background = screen.pixel(x0 + 2, y)
        if any(max(abs(a - b) for a, b in zip(screen.pixel(x, y), background)) > 40
               for x in range(x0, x1, 3)):
            return True
    return False


def reply_buttons(screen, x0, x1):
    """The lowest row of things that are not the gradient, with its runs: the reply buttons."""
    for y in range(HEIGHT - 82, HEIGHT - 300, -2):
        background = screen.pixel(x0 + 2, y)
        xs = [x for x in range(x0, x1) if max(abs(a - b)
              for a, b in zip(screen.pixel(x, y), background)) > 10]
        if xs:
            return y, xs
    return None, []


@unittest.skipUnless(BINARY and os.path.exists(BINARY), "TETHERLING_BINARY not built")
class Monitors(unittest.TestCase):
    def setUp(self):
        self.session = None

    def start_session(self, monitors=(LEFT, RIGHT), **environment):
        self.session = Session(BINARY, size=(WIDTH, HEIGHT), monitors=monitors)
        self.session.env.update(environment)
        self.session.start()

    def tearDown(self):
        if not self.session:
            return
        result = self._outcome.result
        if any(test is self for test, _ in result.failures + result.errors):
            self.session.screenshot("/tmp/tetherling-monitors-failure.png")
            print("---- app log ----\n" + self.session.log()[-4000:])
        self.session.stop()

    def start_app(self, **preferences):
        values = {"onboardingCompleted": True, "tetherlingEnabled": True, "sensitivityLevel": 1,
                  "gracePeriodMinutes": 5, "warmthScore": 0}
        values.update(preferences)
        self.session.write_preferences(values)
        self.session.start_app()

    def start_with_a_window_on_the_right(self, **preferences):
        self.start_session()
        self.start_app(**preferences)
        self.session.spawn_window("editor", x=HALF + 300, y=200)
        self.focused = self.session.active_window()
        self.assertTrue(self.focused, "the window manager made the window active")

    def wake(self):
        self.session.prepare_for_sleep(True)
        self.assertTrue(wait_until(lambda: not self.session.inhibitors()), "the app lets sleep go")
        self.session.update_preferences(lastSleepTimestamp=time.time() - THREE_HOURS)
        time.sleep(0.3)
        self.session.prepare_for_sleep(False)

    def wait_for(self, condition, timeout=6):
        return wait_until(lambda: condition(self.session.screenshot()), timeout=timeout,
                          interval=0.3)

    def test_the_overlay_covers_exactly_the_monitor_with_the_focused_window(self):
        self.start_with_a_window_on_the_right()
        self.wake()
        self.assertTrue(self.wait_for(lambda s: covered(s, HALF, WIDTH)), "the right one covered")
        screen = self.session.screenshot()
        self.assertTrue(bare(screen, 0, HALF), "the left monitor shows nothing of it")
        self.assertEqual(len(self.session.app_windows()), 1)
        self.assertEqual(self.session.active_window(), self.focused, "the overlay took no focus")

    def test_dimming_follows_a_monitor_that_goes_and_comes_and_nothing_is_left(self):
        self.start_with_a_window_on_the_right(dimOtherScreens=True)
        before = sorted(self.session.app_windows(mapped_only=False))
        self.wake()
        self.assertTrue(self.wait_for(lambda s: covered(s, 0, WIDTH)), "both monitors covered")
        time.sleep(1.0)  # the message is revealed 0.3 s in
        screen = self.session.screenshot()
        self.assertTrue(shows_content(screen, HALF, WIDTH), "the message is on the right")
        self.assertFalse(shows_content(screen, 0, HALF), "the left one is only dimmed")
        self.assertEqual(len(self.session.app_windows()), 2)
        self.assertEqual(self.session.active_window(), self.focused, "nothing took the focus")

        self.session.remove_monitor("R")
        self.assertTrue(self.wait_for(lambda s: covered(s, 0, HALF) and shows_content(s, 0, HALF)
                                      and bare(s, HALF, WIDTH)),
                        "the overlay moved to the left monitor, which is no longer dimmed")
        self.assertTrue(wait_until(lambda: len(self.session.app_windows()) == 1),
                        f"one overlay left, not {self.session.app_windows()}")

        self.session.add_monitor(*RIGHT)
        self.assertTrue(self.wait_for(lambda s: covered(s, HALF, WIDTH)
                                      and not shows_content(s, HALF, WIDTH)),
                        "the monitor that came back is dimmed")
        self.assertTrue(shows_content(self.session.screenshot(), 0, HALF), "the overlay stayed")

        time.sleep(1.5)  # the replies come 1.5 s after the message
        y, xs = reply_buttons(self.session.screenshot(), 0, HALF)
        self.assertTrue(xs, "the replies are shown on the left monitor")
        self.session.click(xs[0] + 10, y)
        self.assertTrue(self.wait_for(lambda s: bare(s, 0, WIDTH)), "everything faded away")
        self.assertTrue(wait_until(lambda: not self.session.app_windows()), "no window left")
        self.assertTrue(wait_until(
            lambda: sorted(self.session.app_windows(mapped_only=False)) == before),
            "every overlay and dimming window was destroyed, not just hidden")
        self.assertEqual(self.session.app.poll(), None, "the app keeps running")

    def test_a_scaled_desktop_still_finds_the_focused_window(self):
        # At scale 2 Qt keeps each monitor's origin and halves its size, so the right one spans
        # 1280-1920 in Qt's coordinates: a window at 1980 device pixels lies on it only once
        # its position is converted. The pointer waits on the left, where a wrong answer goes.
        self.start_session(QT_SCALE_FACTOR="2")
        self.start_app()
        self.session.spawn_window("editor", x=HALF + 700, y=200)
        self.session.move_pointer(100, 100)
        self.wake()

        def on_the_right(screen):
            corners = [(HALF, 0), (WIDTH - 1, 0), (HALF, HEIGHT - 1), (WIDTH - 1, HEIGHT - 1)]
            return (all(screen.pixel(x, y) != BLACK for x, y in corners)
                    and bare(screen, 0, HALF))
        self.assertTrue(self.wait_for(on_the_right), "the overlay covers the right monitor")

    def test_a_resolution_change_while_shown_resizes_it(self):
        def xrandr(*arguments):
            subprocess.run(["xrandr", *arguments], env=self.session.env, check=True,
                           capture_output=True, timeout=10)
        self.start_session(monitors=())
        xrandr("--newmode", "1600x800", "0", "1600", "0", "0", "0", "800", "0", "0", "0")
        xrandr("--addmode", "screen", "1600x800")
        xrandr("--output", "screen", "--mode", "1600x800")
        self.start_app()
        self.wake()
        self.assertTrue(self.wait_for(lambda s: s.width == 1600 and covered(s, 0, 1600)))

        xrandr("--output", "screen", "--mode", f"{WIDTH}x{HEIGHT}")
        self.assertTrue(self.wait_for(lambda s: s.width == WIDTH and covered(s, 0, WIDTH)),
                        "the overlay grew with the screen")
        self.assertEqual(len(self.session.app_windows()), 1)


if __name__ == "__main__":
    unittest.main()
