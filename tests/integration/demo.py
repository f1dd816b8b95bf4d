# SPDX-License-Identifier: GPL-3.0-or-later
"""Records the screens a new user would want to see, as PNG files: `make demo`.

Usage: demo.py BINARY OUTPUT_FOLDER
"""

import base64
import json
import sys
import time
import uuid
from pathlib import Path

from harness import HEIGHT, WIDTH, Session, wait_until

REFERENCE_DATE = 978307200.0  # history dates count from 2001-01-01


def sample_history(now):
    """A few past wakes, newest first, in the stored JSON form."""
    rows = [
        (3 * 3600 + 600, "gettingNeedy", 2 * 3600,
         "Three hours. I counted every one of them, and then I counted them again."),
        (26 * 3600, "relationshipCrisis", 30 * 3600,
         "A whole day. I told the cooling fan about you. It spun up out of sympathy."),
        (40 * 60, "casuallyBothered", 3 * 86400, "Oh. You're back. I hadn't noticed."),
        (12 * 60, "mildlyClingy", 4 * 86400, "Welcome back. I kept your tabs warm."),
        (9 * 86400, "farewellTour", 12 * 86400,
         "Nine days. I started packing your icons into a little box."),
    ]
    events = [{"id": str(uuid.uuid4()).upper(), "date": now - ago - REFERENCE_DATE,
               "durationSeconds": float(away), "message": message, "bracketName": bracket}
              for away, bracket, ago, message in rows]
    return {"$data": base64.b64encode(json.dumps(events).encode()).decode()}


class Demo:
    def __init__(self, binary, output):
        self.output = Path(output)
        self.output.mkdir(parents=True, exist_ok=True)
        self.session = Session(binary)
        self.shots = []

    def shoot(self, name, note, session=None):
        path = self.output / f"{name}.png"
        (session or self.session).screenshot(path)
        self.shots.append((path.name, note))
        print(f"{path}: {note}")

    def click_page_button(self):
        # The page button sits at the right of the bottom bar, 36 points in and 80 up.
        self.session.click(WIDTH - 36 - 50, HEIGHT - 80 - 22)

    def run(self):
        session = self.session
        session.start()
        try:
            session.start_tray_host()
            session.start_app()
            time.sleep(2.0)
            self.shoot("onboarding-1", "First start: the first onboarding page")
            for page in (2, 3):
                self.click_page_button()
                time.sleep(2.0)
                self.shoot(f"onboarding-{page}", f"Onboarding page {page}")
            self.click_page_button()
            time.sleep(1.0)

            absences = [("warm", 6, 3 * 3600), ("neutral", 0, 26 * 3600), ("cold", -6, 9 * 86400)]
            for tone, warmth, seconds in absences:
                session.update_preferences(warmthScore=warmth)
                time.sleep(2.5)  # past the merge window of the last wake
                session.prepare_for_sleep(True)
                time.sleep(0.5)
                session.update_preferences(lastSleepTimestamp=time.time() - seconds)
                time.sleep(0.5)
                session.prepare_for_sleep(False)
                time.sleep(3.0)
                self.shoot(f"overlay-{tone}", f"The overlay in its {tone} tone")

            session.update_preferences(relationshipHistory=sample_history(time.time()),
                                       lastWakeTimestamp=time.time() - 3 * 3600 - 600,
                                       warmthScore=3)
            time.sleep(1.0)
            session.stop_app()
            session.start_app()
            time.sleep(1.5)
            # Where the pointer is when someone clicks a tray icon at the top right.
            session.move_pointer(WIDTH - 40, 10)
            if session.activate_tray_icon():
                time.sleep(1.5)
                self.shoot("tray-panel", "The tray panel with some history")
                session.key("Escape")
            else:
                print("no tray icon registered; skipping the panel picture", file=sys.stderr)

            session.run_second_instance()
            time.sleep(2.0)
            self.shoot("settings", "The settings window")
        finally:
            session.stop()
        self.two_monitors()
        listing = "\n".join(f"- `{name}`: {note}" for name, note in self.shots)
        (self.output / "README.md").write_text(f"# Tetherling screenshots\n\n{listing}\n")

    def two_monitors(self):
        """Two monitors side by side, the focused window on the right one, dimming on."""
        left, right = ("L", 0, 0, WIDTH, HEIGHT), ("R", WIDTH, 0, WIDTH, HEIGHT)
        session = Session(self.session.binary, size=(2 * WIDTH, HEIGHT), monitors=(left, right))
        session.start()
        try:
            session.write_preferences({"onboardingCompleted": True, "dimOtherScreens": True,
                                       "warmthScore": 6})
            session.start_app()
            session.spawn_window("editor", x=WIDTH + 300, y=200)
            session.prepare_for_sleep(True)
            wait_until(lambda: not session.inhibitors())
            session.update_preferences(lastSleepTimestamp=time.time() - 3 * 3600)
            time.sleep(0.5)
            session.prepare_for_sleep(False)
            time.sleep(3.0)
            self.shoot("two-monitors", "Two monitors: the overlay where the focused window is, "
                       "the other one dimmed", session)
        finally:
            session.stop()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    Demo(sys.argv[1], sys.argv[2]).run()
