# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole app as a user meets it, driven from outside: logind signals, the X server and the
preference file. Needs TETHERLING_BINARY (ctest sets it)."""

import os
import time
import unittest

from harness import HEIGHT, WIDTH, Session, close_to, srgb, wait_until

BINARY = os.environ.get("TETHERLING_BINARY", "")

# The screen's top and bottom rows in the overlay, by tone (bracket 3, gettingNeedy, for warm).
NEUTRAL_TOP, NEUTRAL_BOTTOM = srgb(0.08, 0.04, 0.12), srgb(0.05, 0.02, 0.08)
GETTING_NEEDY_WARM_TOP = srgb(0.12 * 0.375 + 0.08, 0.03, 0.06 * 0.375 + 0.05)
GETTING_NEEDY_WARM_BOTTOM = srgb(0.06 * 0.375 + 0.05, 0.02, 0.04 * 0.375 + 0.04)
BLACK = (0, 0, 0)
THREE_HOURS = 3 * 3600


def runs_in_row(screen, y, background, threshold=10, gap=12):
    """Horizontal stretches of row `y` that differ from `background`: buttons, text, dots."""
    runs, start, last = [], None, None
    for x in range(screen.width):
        differs = any(abs(a - b) > threshold for a, b in zip(screen.pixel(x, y), background))
        if differs:
            if start is None or x - last > gap:
                if start is not None:
                    runs.append((start, last))
                start = x
            last = x
    if start is not None:
        runs.append((start, last))
    return runs


def button_row(screen, background):
    """The runs of the lowest row of buttons: scans upward from 80 points above the bottom."""
    for y in range(HEIGHT - 82, HEIGHT - 140, -2):
        runs = runs_in_row(screen, y, background)
        if runs:
            return y, runs
    return None, []


class SessionCase(unittest.TestCase):
    """A private session with the app in it, and what a user does there."""

    def setUp(self):
        self.session = Session(BINARY)
        self.session.start()

    def tearDown(self):
        result = self._outcome.result
        if any(test is self for test, _ in result.failures + result.errors):
            print("---- app log ----\n" + self.session.log()[-4000:])
        self.session.stop()

    # ----- helpers -----

    def overlay_colors(self):
        screen = self.session.screenshot()
        return screen.pixel(WIDTH // 2, 0), screen.pixel(WIDTH // 2, HEIGHT - 1)

    def wait_for_overlay(self, top, bottom, timeout=5):
        def shown():
            t, b = self.overlay_colors()
            return close_to(t, top) and close_to(b, bottom)
        return wait_until(shown, timeout=timeout, interval=0.2)

    def wait_for_no_overlay(self, timeout=5):
        return wait_until(lambda: self.overlay_colors() == (BLACK, BLACK), timeout=timeout,
                          interval=0.2)

    def complete_setup(self, **preferences):
        """A user who went through onboarding before: the app starts with no overlay."""
        values = {"onboardingCompleted": True, "tetherlingEnabled": True, "sensitivityLevel": 1,
                  "gracePeriodMinutes": 5}
        values.update(preferences)
        self.session.write_preferences(values)
        self.session.start_app()
        self.assertTrue(self.wait_for_no_overlay(), "no overlay at a normal start")

    def assert_nothing_happens(self, before):
        time.sleep(1.5)
        self.assertEqual(self.overlay_colors(), (BLACK, BLACK), "no overlay")
        after = self.session.preferences()
        for key in ("relationshipHistory", "lastWakeTimestamp", "warmthScore"):
            self.assertEqual(after.get(key), before.get(key), key)


@unittest.skipUnless(BINARY and os.path.exists(BINARY), "TETHERLING_BINARY not built")
class EndToEnd(SessionCase):

    def test_first_start_shows_onboarding_until_completed(self):
        self.session.start_app()
        prefs = wait_until(lambda: self.session.preferences().get("gracePeriodMinutes") and
                           self.session.preferences())
        self.assertEqual(prefs["gracePeriodMinutes"], 5)
        self.assertIs(prefs["tetherlingEnabled"], True)
        self.assertEqual(prefs["sensitivityLevel"], 1)
        self.assertTrue(self.wait_for_overlay(NEUTRAL_TOP, NEUTRAL_BOTTOM), "onboarding covers the screen")
        self.assertFalse(self.session.autostart_path().exists())

        for page in range(3):
            time.sleep(0.8)
            screen = self.session.screenshot()
            _, runs = button_row(screen, screen.pixel(WIDTH - 5, HEIGHT - 100))
            self.assertTrue(runs, f"page {page} has its button")
            left, right = runs[-1]
            self.assertGreater(left, WIDTH // 2, "the page button sits at the right")
            y, _ = button_row(screen, screen.pixel(WIDTH - 5, HEIGHT - 100))
            self.session.click((left + right) // 2, y)
            if page < 2:
                self.assertFalse(self.session.preferences().get("onboardingCompleted", False))

        self.assertTrue(wait_until(lambda: self.session.preferences().get("onboardingCompleted")))
        self.assertTrue(wait_until(self.session.autostart_path().exists), "launch at login is on")
        self.assertTrue(self.wait_for_no_overlay(), "the overlay is gone")

    def test_one_absence_shows_a_message_and_a_reply_moves_the_warmth(self):
        self.complete_setup(warmthScore=5)
        self.session.absence(THREE_HOURS)
        woke = time.time()
        self.assertTrue(self.wait_for_overlay(GETTING_NEEDY_WARM_TOP, GETTING_NEEDY_WARM_BOTTOM),
                        "the overlay is up in the warm colours of a few hours")
        self.assertGreater(time.time() - woke, 0.4, "shown half a second after the wake")

        prefs = self.session.preferences()
        self.assertAlmostEqual(prefs["lastWakeTimestamp"], woke, delta=5)
        event = self.session.history()[0]
        self.assertEqual(event["bracketName"], "gettingNeedy")
        self.assertAlmostEqual(event["durationSeconds"], THREE_HOURS, delta=10)
        self.assertIn(event["message"], prefs["seenMessages_gettingNeedy"])

        time.sleep(2.5)  # the replies fade in 1.5 s after the message
        screen = self.session.screenshot("/tmp/e2e-reply.png")
        y, runs = button_row(screen, screen.pixel(5, HEIGHT - 100))
        self.assertGreaterEqual(len(runs), 3, f"three replies at row {y}: {runs}")
        first = runs[0]
        self.session.click((first[0] + first[1]) // 2, y)
        self.assertTrue(wait_until(lambda: self.session.preferences().get("warmthScore") == 6),
                        "the first reply adds one")
        self.assertTrue(self.wait_for_no_overlay(), "the overlay fades away")

    def test_wakes_that_do_not_qualify_leave_no_trace(self):
        self.complete_setup()
        before = self.session.preferences()
        self.session.absence(120)  # shorter than the 5-minute grace period
        self.assert_nothing_happens(before)

        self.session.update_preferences(tetherlingEnabled=False)
        time.sleep(2.5)  # past the monitor's merge window
        before = self.session.preferences()
        self.session.absence(THREE_HOURS)
        self.assert_nothing_happens(before)

        self.session.update_preferences(tetherlingEnabled=True)
        self.session.spawn_window("zoom")
        time.sleep(2.5)
        before = self.session.preferences()
        self.session.absence(THREE_HOURS)
        self.assert_nothing_happens(before)

    def test_a_wake_during_do_not_disturb_records_nothing_and_the_panel_says_why(self):
        self.session.start_tray_host()
        self.session.start_notification_server(inhibited=True)
        self.complete_setup()
        self.assertTrue(self.session.activate_tray_icon(), "the tray icon is there")
        self.assertTrue(wait_until(lambda: self.session.window_height("Tetherling")), "panel opens")
        plain = self.session.window_height("Tetherling")
        self.session.key("Escape")
        self.assertTrue(wait_until(lambda: not self.session.windows_named("Tetherling")))

        before = self.session.preferences()
        self.session.absence(THREE_HOURS)
        self.assert_nothing_happens(before)

        # The panel has grown by the line that says why it stayed quiet.
        self.assertTrue(self.session.activate_tray_icon())
        self.assertTrue(wait_until(lambda: (self.session.window_height("Tetherling") or 0) > plain),
                        f"the panel is taller than {plain} with the quiet line")
        self.session.screenshot("/tmp/e2e-quiet-panel.png")

    def test_a_pause_from_the_command_line_reaches_the_running_instance(self):
        self.session.install_icons()
        self.session.start_tray_host()
        self.complete_setup(warmthScore=0)
        self.assertTrue(wait_until(lambda: self.session.tray_tooltip().startswith("Tetherling")))
        self.assertNotIn("Paused", self.session.tray_tooltip())
        for wrong in (["--pause"], ["--pause", "0"], ["--pause", "soon"], ["--pause", "-5"]):
            result = self.session.run_second_instance(*wrong)
            self.assertEqual(result.returncode, 2, f"{wrong}: {result.stderr}")
        self.assertNotIn("pausedUntil", self.session.preferences())

        result = self.session.run_second_instance("--pause", "30")
        self.assertEqual(result.returncode, 0, result.stderr)
        paused = wait_until(lambda: self.session.preferences().get("pausedUntil"))
        self.assertAlmostEqual(paused, time.time() + 1800, delta=10)
        self.assertTrue(wait_until(lambda: "Paused until" in self.session.tray_tooltip()),
                        self.session.tray_tooltip())
        self.assertEqual(str(self.session.tray_property("IconName")),
                         "org.tetherling.Tetherling-off-symbolic", "paused looks switched off")
        self.assertEqual(self.session.windows_named("Settings"), [], "a pause opens nothing")

        before = self.session.preferences()
        self.session.absence(THREE_HOURS)
        self.assert_nothing_happens(before)

        # Still paused after a restart.
        self.session.stop_app()
        self.session.start_app()
        time.sleep(2.5)
        before = self.session.preferences()
        self.session.absence(THREE_HOURS)
        self.assert_nothing_happens(before)

        result = self.session.run_second_instance("--resume")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(wait_until(lambda: "pausedUntil" not in self.session.preferences()))
        self.assertTrue(wait_until(lambda: "Paused" not in self.session.tray_tooltip()))
        self.assertEqual(str(self.session.tray_property("IconName")),
                         "org.tetherling.Tetherling-symbolic")
        time.sleep(2.5)
        self.session.absence(THREE_HOURS)
        self.assertTrue(self.wait_for_overlay(NEUTRAL_TOP, NEUTRAL_BOTTOM), "resumed")

        # With none running, the pause waits in the file for the next start.
        self.session.stop_app()
        result = self.session.run_second_instance("--pause", "10")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertAlmostEqual(self.session.preferences().get("pausedUntil", 0), time.time() + 600,
                               delta=10)

    def test_an_overlay_left_alone_goes_after_thirty_seconds(self):
        self.complete_setup(warmthScore=0)
        self.session.absence(THREE_HOURS)
        self.assertTrue(self.wait_for_overlay(NEUTRAL_TOP, NEUTRAL_BOTTOM))
        time.sleep(27)
        self.assertTrue(close_to(self.overlay_colors()[0], NEUTRAL_TOP), "still up before 30 s")
        self.assertTrue(self.wait_for_no_overlay(timeout=6), "gone after 30 s")
        self.assertEqual(self.session.preferences().get("warmthScore"), 0)

    def test_an_overlay_due_while_locked_waits_for_the_unlock(self):
        self.complete_setup(warmthScore=0)
        self.session.set_locked(True)
        time.sleep(0.5)
        self.session.absence(THREE_HOURS)
        self.assertTrue(wait_until(lambda: self.session.history(), timeout=5), "the wake is recorded")
        time.sleep(1.5)
        self.assertEqual(self.overlay_colors(), (BLACK, BLACK), "nothing behind the lock screen")
        self.session.set_locked(False)
        self.assertTrue(self.wait_for_overlay(NEUTRAL_TOP, NEUTRAL_BOTTOM), "shown at the unlock")

    def test_a_second_start_opens_the_settings_of_the_first(self):
        self.complete_setup()
        self.assertEqual(self.session.windows_named("Settings"), [])
        second = self.session.run_second_instance()
        self.assertEqual(second.returncode, 0, second.stdout + second.stderr)
        self.assertTrue(wait_until(lambda: self.session.windows_named("Settings")),
                        "the first instance shows its settings window")
        self.assertEqual(self.session.app.poll(), None, "the first instance keeps running")


if __name__ == "__main__":
    unittest.main()


@unittest.skipUnless(BINARY and os.path.exists(BINARY), "TETHERLING_BINARY not built")
class Accessible(SessionCase):
    """The tray icon as a desktop sees it, and the overlay from the keyboard."""

    def test_the_tray_icon_is_sent_by_name_and_says_the_status(self):
        self.session.install_icons()
        self.session.start_tray_host()
        self.complete_setup(lastWakeTimestamp=time.time() - THREE_HOURS)
        self.assertTrue(self.session.tray_item(), "the app registers a tray item")
        self.assertEqual(str(self.session.tray_property("IconName")),
                         "org.tetherling.Tetherling-symbolic")
        self.assertIn("Going steady", str(self.session.tray_property("ToolTip")))

        self.session.update_preferences(tetherlingEnabled=False)
        self.assertTrue(wait_until(lambda: str(self.session.tray_property("IconName"))
                                   == "org.tetherling.Tetherling-off-symbolic"),
                        "switched off, the icon says so")
        self.assertIn("Tetherling: Off", str(self.session.tray_property("ToolTip")))

    def reply_by_keyboard(self, keys, warmth_after):
        self.session.absence(THREE_HOURS)
        before = self.session.active_window()
        self.assertTrue(self.wait_for_overlay(NEUTRAL_TOP, NEUTRAL_BOTTOM))
        self.assertEqual(self.session.active_window(), before, "the overlay took no focus")
        time.sleep(2.0)  # the replies fade in
        self.session.click(WIDTH // 2, 40)  # the background: no reply
        self.assertTrue(wait_until(lambda: self.session.active_window() != before),
                        "a click gives the overlay the keyboard")
        for key in keys:
            self.session.key(key)
        self.assertTrue(self.wait_for_no_overlay(), f"{keys} close the overlay")
        self.assertEqual(self.session.preferences().get("warmthScore"), warmth_after)
        time.sleep(2.5)  # past the merge window of this wake

    def test_the_overlay_answers_the_keyboard_once_clicked(self):
        self.complete_setup(warmthScore=0)
        self.session.spawn_window("editor")
        self.reply_by_keyboard(["Tab", "Return"], 1)     # the first reply: +1
        self.reply_by_keyboard(["3"], 0)                 # the third reply: -1
        self.reply_by_keyboard(["Escape"], 0)            # as the timeout: no change

    def test_a_screen_reader_reads_every_surface_and_presses_its_buttons(self):
        session = self.session
        session.start_accessibility()
        session.start_tray_host()
        session.start_app()

        def shows(role, name):
            return wait_until(lambda: (role, name) in session.accessible_objects(), timeout=10)

        self.assertTrue(shows("heading", "So... we need to talk."), session.accessible_objects())
        self.assertTrue(shows("image", "heart with arrow"))
        self.assertTrue(shows("push button", "Go on..."))
        self.assertTrue(session.press_accessible("Go on..."))
        self.assertTrue(shows("push button", "I'm listening..."), "the button turns the page")
        self.assertTrue(session.press_accessible("I'm listening..."))
        self.assertTrue(shows("push button", "It's Official"))
        self.assertTrue(session.press_accessible("It's Official"))
        self.assertTrue(wait_until(lambda: session.preferences().get("onboardingCompleted")))
        self.assertTrue(self.wait_for_no_overlay())

        session.update_preferences(warmthScore=0)
        time.sleep(0.5)
        self.session.absence(THREE_HOURS)
        self.assertTrue(self.wait_for_overlay(NEUTRAL_TOP, NEUTRAL_BOTTOM))
        message = wait_until(lambda: session.history() and session.history()[0]["message"])
        self.assertTrue(shows("label", " ".join(message.split())), session.accessible_objects())
        self.assertTrue(shows("alert", " ".join(message.split())), "the overlay is an alert")
        objects = session.accessible_objects()
        replies = [name for role, name in objects if role == "push button"]
        self.assertEqual(len(replies), 3, objects)
        images = [name for role, name in objects if role == "image"]
        self.assertTrue(images and all(name.isascii() and name for name in images), images)
        self.assertTrue(session.press_accessible(replies[0]))
        self.assertTrue(wait_until(lambda: session.preferences().get("warmthScore") == 1))
        self.assertTrue(self.wait_for_no_overlay())

        session.move_pointer(WIDTH - 40, 10)
        self.assertTrue(session.activate_tray_icon())
        for name in ("Settings", "Updates", "Quit"):
            self.assertTrue(shows("push button", name), session.accessible_objects())
        self.assertIn("Enable Tetherling", [name for _, name in session.accessible_objects()])
        session.key("Escape")

        session.run_second_instance()
        for name in ("Check for Updates", "Quit Tetherling"):
            self.assertTrue(shows("push button", name), session.accessible_objects())
        self.assertTrue(shows("slider", "Grace period"), session.accessible_objects())
