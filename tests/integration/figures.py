# SPDX-License-Identifier: GPL-3.0-or-later
"""Figures of the running app, measured from outside: `make figures`.

Idle context switches over 60 s, memory (PSS) at idle with the tray only, after the tray panel
was opened and closed, and after an overlay was shown and closed.

Usage: figures.py BINARY [IDLE_SECONDS]
"""

import sys
import time
from pathlib import Path

from harness import Session

MEBIBYTE = 1024 * 1024


def pss(pid):
    for line in Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines():
        if line.startswith("Pss:"):
            return int(line.split()[1]) * 1024 / MEBIBYTE
    return float("nan")


def context_switches(pid):
    """Per thread: voluntary plus involuntary switches so far."""
    counts = {}
    for status in Path(f"/proc/{pid}/task").glob("*/status"):
        try:
            lines = status.read_text().splitlines()
        except OSError:
            continue  # the thread just ended
        counts[status.parent.name] = sum(int(line.split()[1]) for line in lines if line.startswith(
            ("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")))
    return counts


def switches_since(pid, before):
    """Switches since `before`, over the threads alive then and now, and threads started since."""
    after = context_switches(pid)
    return sum(count - before.get(thread, 0) for thread, count in after.items())


def main(binary, idle_seconds):
    session = Session(binary)
    session.start()
    try:
        session.start_tray_host()
        session.write_preferences({"onboardingCompleted": True, "tetherlingEnabled": True,
                                   "sensitivityLevel": 1, "gracePeriodMinutes": 5})
        started = time.monotonic()
        pid = session.start_app().pid
        print(f"start to D-Bus name: {time.monotonic() - started:.2f} s")
        time.sleep(3)
        print(f"PSS idle, tray only: {pss(pid):.1f} MiB")

        before = context_switches(pid)
        time.sleep(idle_seconds)
        print(f"context switches in {idle_seconds} idle s (all threads): "
              f"{switches_since(pid, before)}")

        if session.activate_tray_icon():
            time.sleep(1.5)
            print(f"PSS with the panel open: {pss(pid):.1f} MiB")
            session.key("Escape")
            time.sleep(2)
            print(f"panel windows still visible: {session.windows_named('Tetherling')}")
            print(f"PSS after the panel closed: {pss(pid):.1f} MiB")

        session.prepare_for_sleep(True)
        time.sleep(0.5)
        session.update_preferences(lastSleepTimestamp=time.time() - 3 * 3600)
        time.sleep(0.5)
        session.prepare_for_sleep(False)
        time.sleep(3)
        print(f"PSS with an overlay shown: {pss(pid):.1f} MiB")
        time.sleep(31)
        print(f"PSS after it closed: {pss(pid):.1f} MiB")
        before = context_switches(pid)
        time.sleep(idle_seconds)
        print(f"context switches in {idle_seconds} idle s afterwards: "
              f"{switches_since(pid, before)}")
    finally:
        session.stop()


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 60)
