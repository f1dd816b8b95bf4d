#!/usr/bin/env bash
# Runs a command inside a private test session: its own Xvfb display, its own D-Bus system and
# session buses, and temporary XDG folders, so no test touches the user's desktop or files.
set -euo pipefail

work=$(mktemp -d "${TMPDIR:-/tmp}/tetherling-session.XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

for bus in system session; do
    sed -e "s|@TYPE@|$bus|" -e "s|@PATH@|$work/${bus}_bus|" \
        "$(dirname "$0")/../tests/support/test-bus.conf" > "$work/$bus.conf"
    dbus-daemon --config-file="$work/$bus.conf" --nofork --nopidfile >/dev/null 2>&1 &
    pids+=($!)
done
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/system_bus"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/session_bus"

# Xvfb picks a free display itself and reports it once it accepts connections, so sessions
# started side by side never share one.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
done
export DISPLAY=":$(head -n 1 "$work/display")"

mkdir -p "$work/config" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
export QSG_RENDER_LOOP=basic

for _ in $(seq 100); do
    [[ -S "$work/system_bus" && -S "$work/session_bus" ]] && break
    sleep 0.05
done

"$@"
