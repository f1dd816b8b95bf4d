#!/usr/bin/env bash
# Counts how often a process was switched in or out (voluntary + involuntary context switches,
# from /proc) while it should be idle: an app that sleeps properly scores close to zero.
# Usage: scripts/measure-idle.sh PID SECONDS
# Prints the main thread's figure (/proc/PID/status) and the sum over all its threads.
set -euo pipefail

if [[ $# -ne 2 || ! "$1" =~ ^[0-9]+$ || ! "$2" =~ ^[0-9]+([.][0-9]+)?$ ]]; then
    echo "usage: $0 PID SECONDS" >&2
    exit 2
fi
pid=$1
seconds=$2
[[ -r /proc/$pid/status ]] || { echo "no process $pid" >&2; exit 1; }

switches() { # the voluntary + involuntary switches in one status file
    awk '/^(voluntary|nonvoluntary)_ctxt_switches:/ { n += $2 } END { print n + 0 }' "$1" \
        2>/dev/null || echo 0
}

declare -A before
for task in /proc/"$pid"/task/*; do before[${task##*/}]=$(switches "$task/status"); done
main_before=$(switches /proc/"$pid"/status)

sleep "$seconds"

[[ -r /proc/$pid/status ]] || { echo "process $pid ended during the measurement" >&2; exit 1; }
main_after=$(switches /proc/"$pid"/status)
all=0
for task in /proc/"$pid"/task/*; do
    tid=${task##*/}
    after=$(switches "$task/status")
    all=$((all + after - ${before[$tid]:-0}))  # a thread born meanwhile counts from zero
done

echo "pid $pid over ${seconds}s: main thread $((main_after - main_before)) context switches," \
    "all threads $all"
