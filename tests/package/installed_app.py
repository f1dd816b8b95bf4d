# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the app installed from the .deb, running in a throwaway root on the X display given
in $DISPLAY: the first start shows the onboarding, and finishing it turns launch at login on
with an entry that starts the installed `tetherling`.

Usage: installed_app.py CONFIG_FOLDER SCREENSHOT  (CONFIG_FOLDER: the app's XDG_CONFIG_HOME as
this process sees it)
"""

import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "integration"))
from harness import HEIGHT, WIDTH, Screen, close_to, wait_until  # noqa: E402
from test_end_to_end import NEUTRAL_BOTTOM, NEUTRAL_TOP, button_row  # noqa: E402


def screenshot(save_as=None):
    with tempfile.TemporaryDirectory() as work:
        ppm = Path(work) / "screen.ppm"
        subprocess.run(["import", "-window", "root", "-depth", "8", str(ppm)], check=True,
                       capture_output=True, timeout=20)
        if save_as:
            subprocess.run(["convert", str(ppm), str(save_as)], check=True, timeout=20)
        return Screen(ppm.read_bytes())


def onboarding_shown():
    screen = screenshot()
    return (close_to(screen.pixel(WIDTH // 2, 0), NEUTRAL_TOP)
            and close_to(screen.pixel(WIDTH // 2, HEIGHT - 1), NEUTRAL_BOTTOM))


def main(config, picture):
    if not wait_until(onboarding_shown, timeout=30, interval=0.5):
        screenshot(picture)
        sys.exit(f"the installed app showed no onboarding (screen in {picture})")
    time.sleep(1.0)
    screenshot(picture)
    entry = Path(config) / "autostart" / "org.tetherling.Tetherling.desktop"
    for page in range(3):
        time.sleep(1.0)
        screen = screenshot()
        y, runs = button_row(screen, screen.pixel(WIDTH - 5, HEIGHT - 100))
        if not runs:
            sys.exit(f"onboarding page {page + 1} has no button")
        left, right = runs[-1]
        subprocess.run(["xdotool", "mousemove", str((left + right) // 2), str(y), "click", "1"],
                       check=True, timeout=10)
    if not wait_until(entry.exists, timeout=10):
        sys.exit("finishing the onboarding wrote no autostart entry")
    lines = entry.read_text().splitlines()
    if "Exec=tetherling" not in lines:
        sys.exit(f"the autostart entry does not start the installed tetherling: {lines}")
    print("onboarding shown and completed; autostart entry: Exec=tetherling")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
