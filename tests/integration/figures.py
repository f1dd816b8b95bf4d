# SPDX-License-Identifier: GPL-3.0-or-later
"""Figures of the running app, measured from outside: `make figures`.

Each run starts the app in a private session (harness.Session), lets it settle, counts its
context switches over an idle stretch, reads its memory, then wakes it N times and measures
each wake: CPU time and context switches over the 3.5 s after the wake signal, the time to the
first painted frame and the frame rate of the fade-in. Frames come from Qt Quick's own render
timing log, stamped with the monotonic clock this script reads too. Figures are medians over
the runs (and over the wakes of every run). With --baseline the same runs go to a second build
at the same time, so both see the same machine.

Usage: figures.py BINARY [--baseline BINARY] [--runs N] [--idle SECONDS] [--overlays N]
       figures.py BINARY --short     (CI: one run, 10 idle seconds, 5 overlays)
Exits non-zero when a figure could not be measured; timing figures never fail it.
"""

import argparse
import math
import re
import statistics
import sys
import threading
import time
from pathlib import Path

from harness import HEIGHT, Session, wait_until
from test_end_to_end import button_row

MEBIBYTE = 1024 * 1024
WAKE_WINDOW = 3.5  # seconds after the wake signal that count as the wake's cost
PRESENTATION_DELAY = 0.5
FADE_IN = 0.8
FRAME_LINE = re.compile(r"^\s*(\d+\.\d+) Frame rendered")
# Libraries whose pages another Qt process would share; their Rss - Pss is what that sharing
# took off this process's PSS.
QT_LIBRARY = re.compile(r"/lib(Qt6\w+|icu\w+)\.so")


# ----- reading /proc -----

def rollup(pid, field):
    for line in Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1]) * 1024 / MEBIBYTE
    return math.nan


def sole_qt_pss(pid):
    """PSS as if no other process mapped Qt's libraries: their shared pages counted in full."""
    extra, library = 0, False
    for line in Path(f"/proc/{pid}/smaps").read_text().splitlines():
        fields = line.split()
        if fields and "-" in fields[0] and len(fields) >= 5:  # a mapping's header line
            library = bool(QT_LIBRARY.search(line))
        elif library and fields[0] == "Rss:":
            extra += int(fields[1])
        elif library and fields[0] == "Pss:":
            extra -= int(fields[1])
    return rollup(pid, "Pss") + extra * 1024 / MEBIBYTE


def mapped_qt_modules(pid):
    names = set(re.findall(r"libQt6(\w+)\.so", Path(f"/proc/{pid}/maps").read_text()))
    return sorted(names)


def per_thread(pid):
    """Per thread: (context switches, CPU nanoseconds) so far."""
    counts = {}
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            status = (task / "status").read_text().splitlines()
            cpu = int((task / "schedstat").read_text().split()[0])
        except OSError:
            continue  # the thread just ended
        switches = sum(int(line.split()[1]) for line in status if line.startswith(
            ("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")))
        counts[task.name] = (switches, cpu)
    return counts


def since(pid, before):
    """(switches, CPU seconds, threads) since `before`, over the threads alive now (threads that
    ended in between are missed: Qt's pool keeps its threads for 30 s, longer than a wake)."""
    after = per_thread(pid)
    switches = sum(s - before.get(t, (0, 0))[0] for t, (s, _) in after.items())
    cpu = sum(c - before.get(t, (0, 0))[1] for t, (_, c) in after.items())
    return switches, cpu / 1e9, len(after)


def frames_after(log, start):
    return [float(m.group(1)) for m in map(FRAME_LINE.match, log.splitlines())
            if m and float(m.group(1)) >= start]


# ----- one run of one build -----

class Run:
    def __init__(self, binary, idle_seconds, overlays):
        self.binary, self.idle_seconds, self.overlays = binary, idle_seconds, overlays
        self.figures = {}
        self.error = None

    def add(self, name, value):
        self.figures.setdefault(name, []).append(value)

    def __call__(self):
        try:
            self.measure()
        except Exception as error:  # reported as unmeasured figures, not a crash of the others
            self.error = f"{type(error).__name__}: {error}"

    def measure(self):
        session = Session(self.binary)
        session.env.update(QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true",
                           QT_MESSAGE_PATTERN="%{time boot} %{message}")
        session.start()
        try:
            session.write_preferences({"onboardingCompleted": True, "tetherlingEnabled": True,
                                       "sensitivityLevel": 1, "gracePeriodMinutes": 5})
            started = time.monotonic()
            pid = session.start_app().pid
            self.add("start", time.monotonic() - started)
            time.sleep(3)
            before = per_thread(pid)
            time.sleep(self.idle_seconds)
            self.add("idle switches", since(pid, before)[0] * 60 / self.idle_seconds)
            self.add("idle dirty", rollup(pid, "Private_Dirty"))
            self.add("idle pss", rollup(pid, "Pss"))
            self.add("idle sole pss", sole_qt_pss(pid))
            self.modules = mapped_qt_modules(pid)

            for index in range(self.overlays):
                self.wake(session, pid, first=index == 0)
            time.sleep(2)  # the last view is deleted from the event loop
            self.add("dirty after", rollup(pid, "Private_Dirty"))
            self.add("dirty residue", self.figures["dirty after"][-1]
                     - self.figures["idle dirty"][-1])
        finally:
            session.stop()

    def wake(self, session, pid, first):
        session.prepare_for_sleep(True)
        wait_until(lambda: not session.inhibitors(), timeout=5)
        session.update_preferences(lastSleepTimestamp=time.time() - 3 * 3600)
        time.sleep(0.3)  # the app picks up the edited file
        before = per_thread(pid)
        woke = time.monotonic()
        session.prepare_for_sleep(False)
        time.sleep(max(0.0, woke + WAKE_WINDOW - time.monotonic()))
        switches, cpu, threads = since(pid, before)
        self.add("wake cpu", cpu * 1000)
        self.add("wake switches", switches)
        self.add("wake threads", threads)

        frames = frames_after(session.log(), woke)
        if frames:
            self.add("first frame first" if first else "first frame later",
                     (frames[0] - woke) * 1000)
            fade = [t for t in frames if t <= frames[0] + FADE_IN]
            if len(fade) > 1:
                self.add("fade fps", (len(fade) - 1) / (fade[-1] - fade[0]))
            self.add("frames", len(frames))

        # Dismiss with the first reply, as a user would.
        screen = session.screenshot()
        y, runs = button_row(screen, screen.pixel(5, HEIGHT - 100))
        if runs:
            session.click((runs[0][0] + runs[0][1]) // 2, y)
        time.sleep(1.0)


# ----- the report -----

FIGURES = [
    # key, label, unit, goal (a predicate on the median), the goal's text
    ("wake cpu", "CPU per wake (3.5 s from the wake signal)", "ms", lambda v: v <= 200, "<= 200"),
    ("wake switches", "context switches per wake", "", lambda v: v <= 1500, "<= 1500"),
    ("wake threads", "threads at the end of a wake", "", None, ""),
    ("fade fps", "fade-in frame rate", "fps", lambda v: v >= 58, ">= 58"),
    ("frames", "frames painted per wake", "", None, ""),
    ("first frame first", "wake signal to first frame, first overlay", "ms",
     lambda v: v <= 540, "<= 540"),
    ("first frame later", "wake signal to first frame, later overlays", "ms",
     lambda v: v <= 540, "<= 540"),
    ("idle switches", "idle context switches per 60 s", "", lambda v: v == 0, "0"),
    ("idle dirty", "private dirty memory, idle", "MiB", lambda v: v <= 3.6, "<= 3.6"),
    ("dirty after", "private dirty memory after the overlays", "MiB", None, ""),
    ("dirty residue", "  of which left by the overlays", "MiB", lambda v: v <= 1.5, "<= 1.5"),
    ("idle pss", "PSS, idle (shares Qt with this machine's other processes)", "MiB", None, ""),
    ("idle sole pss", "PSS, idle, as the only Qt process", "MiB", lambda v: v <= 20, "<= 20"),
    ("start", "start to D-Bus name", "s", None, ""),
]


def median(runs, key):
    values = [v for run in runs for v in run.figures.get(key, [])]
    return statistics.median(values) if values else math.nan


def show(value, unit):
    if math.isnan(value):
        return "unmeasured"
    text = f"{value:.0f}" if abs(value) >= 100 or unit in ("", "ms") else f"{value:.2f}"
    return f"{text} {unit}".strip()


def report(builds, overlays):
    names = list(builds)
    print(f"\nmedians; {overlays} overlays per run; memory from smaps_rollup")
    header = f"{'figure':<58} {'goal':>8}" + "".join(f" {name:>14}" for name in names)
    print(header + "\n" + "-" * len(header))
    unmeasured = []
    for key, label, unit, goal, goal_text in FIGURES:
        cells = ""
        for name in names:
            value = median(builds[name], key)
            if math.isnan(value):
                unmeasured.append(f"{name}: {label}")
            mark = "" if goal is None or math.isnan(value) else (" ok" if goal(value) else " !!")
            cells += f" {show(value, unit) + mark:>14}"
        print(f"{label:<58} {goal_text + (' ' + unit if goal_text else ''):>8}{cells}")
    for name in names:
        modules = getattr(builds[name][0], "modules", [])
        print(f"{name}: Qt modules mapped at idle: {', '.join(modules)}")
        for run in builds[name]:
            if run.error:
                print(f"{name}: a run failed: {run.error}")
    return unmeasured


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("binary")
    parser.add_argument("--baseline")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--idle", type=float, default=60)
    parser.add_argument("--overlays", type=int, default=20)
    parser.add_argument("--short", action="store_true")
    options = parser.parse_args()
    if options.short:
        options.runs, options.idle, options.overlays = 1, 10, 5

    binaries = {"this build": options.binary}
    if options.baseline:
        binaries = {"baseline": options.baseline, **binaries}
    builds = {name: [] for name in binaries}
    for number in range(options.runs):
        runs = {name: Run(binary, options.idle, options.overlays)
                for name, binary in binaries.items()}
        threads = [threading.Thread(target=run) for run in runs.values()]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        for name, run in runs.items():
            builds[name].append(run)
        print(f"run {number + 1} of {options.runs} done", flush=True)

    unmeasured = report(builds, options.overlays)
    if unmeasured:
        sys.exit("could not measure:\n  " + "\n  ".join(unmeasured))


if __name__ == "__main__":
    main()
