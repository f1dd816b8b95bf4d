#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kills a process that writes the preference file with SIGKILL at random points, many times,
and checks after every kill that the file is whole: it parses, holds every key, and its round
is the last one the writer reported or the one it was writing. Also counts the temporary files
a kill leaves and checks that the next start removes them.

usage: kill_writes.py WRITER [KILLS]"""
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def main():
    writer = sys.argv[1]
    kills = int(sys.argv[2]) if len(sys.argv) > 2 else 1100
    folder = os.path.join(tempfile.mkdtemp(prefix="tetherling-kills-"), "tetherling")
    path = os.path.join(folder, "preferences.json")
    broken = leftovers_seen = leftovers_after_start = 0
    # A first run that completes a round, so every later kill finds all keys written once.
    process = subprocess.Popen([writer, folder], stdout=subprocess.PIPE)
    process.stdout.readline()
    os.kill(process.pid, signal.SIGKILL)
    process.wait()
    process.stdout.close()
    for kill in range(kills):
        process = subprocess.Popen([writer, folder], stdout=subprocess.PIPE)
        reported = []
        # Let it write a random while, from the very start of a write to many rounds in.
        deadline = time.monotonic() + random.uniform(0.0, 0.03)
        os.set_blocking(process.stdout.fileno(), False)
        buffered = b""
        while time.monotonic() < deadline:
            chunk = process.stdout.read() or b""
            buffered += chunk
        os.kill(process.pid, signal.SIGKILL)
        process.wait()
        buffered += process.stdout.read() or b""
        reported = [int(line) for line in buffered.split(b"\n") if line.strip()]
        process.stdout.close()

        if os.path.exists(folder):
            temporaries = [n for n in os.listdir(folder)
                           if n.startswith("preferences.json.") and len(n) == len("preferences.json.") + 6]
            leftovers_seen += len(temporaries)
        if not os.path.exists(path):
            continue  # killed before its first write ever finished
        try:
            with open(path, "rb") as file:
                values = json.loads(file.read())
            last = reported[-1] if reported else None
            whole = (values.get("onboardingCompleted") is True and values.get("warmthScore") == 7
                     and values.get("seenMessages_gettingNeedy") == ["one", "two"]
                     and "relationshipHistory" in values)
            # Before its first round the round is the previous run's; after it, the last
            # reported or the next.
            fresh = last is None or values.get("round") in (last, last + 1)
            if not (whole and fresh):
                broken += 1
                print(f"kill {kill}: file not whole or stale: round {values.get('round')}, last {last}")
        except (ValueError, OSError) as error:
            broken += 1
            print(f"kill {kill}: unreadable file: {error}")

    # One more start: the leftovers of killed writes go.
    process = subprocess.Popen([writer, folder], stdout=subprocess.PIPE)
    process.stdout.readline()
    os.kill(process.pid, signal.SIGKILL)
    process.wait()
    process.stdout.close()
    leftovers_after_start = len([n for n in os.listdir(folder) if n.startswith("preferences.json.")
                                 and len(n) == len("preferences.json.") + 6])
    print(f"kills: {kills}, files not whole or stale: {broken}, "
          f"temporary files seen after kills: {leftovers_seen}, left after the next start: "
          f"{leftovers_after_start} (one may be the write in flight)")
    shutil.rmtree(os.path.dirname(folder))
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
