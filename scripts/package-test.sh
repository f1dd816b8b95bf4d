#!/usr/bin/env bash
# The package as a user gets it: checks the .deb in FOLDER with the desktop-file and AppStream
# validators, installs it with apt into a throwaway Debian 12 root made by debootstrap, and
# there runs `tetherling --version` / `--help` without a display and a first start under Xvfb
# (the onboarding shows, and finishing it writes an autostart entry for the installed binary).
# Needs root (debootstrap, chroot) and Debian's mirror. Usage: package-test.sh FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$(realpath "${1:-dist}")
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

if [[ $(id -u) -ne 0 ]]; then
    exec sudo --preserve-env=DEBIAN_MIRROR,TMPDIR "$0" "$@"
fi
# A mount namespace of its own: the root's mounts go away with this script, however it ends.
if [[ -z ${TETHERLING_PACKAGE_TEST_NAMESPACE:-} ]]; then
    exec env TETHERLING_PACKAGE_TEST_NAMESPACE=1 unshare --mount --propagation private "$0" "$@"
fi

debs=("$folder"/tetherling_*_amd64.deb)
[[ -f ${debs[0]} ]] || { echo "no tetherling_*_amd64.deb in $folder: run make deb" >&2; exit 1; }
deb=${debs[0]}
version=$(dpkg-deb --field "$deb" Version)
echo "== $(basename "$deb")"

work=$(mktemp -d "${TMPDIR:-/tmp}/tetherling-package-test.XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    umount -R "$work/root/proc" "$work/root/dev" 2>/dev/null || true
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT

echo "== the installed metadata"
dpkg-deb -x "$deb" "$work/files"
desktop-file-validate "$work/files/usr/share/applications/org.tetherling.Tetherling.desktop"
appstreamcli validate --pedantic --no-net \
    "$work/files/usr/share/metainfo/org.tetherling.Tetherling.metainfo.xml"
grep -q "<release version=\"$version\"" \
    "$work/files/usr/share/metainfo/org.tetherling.Tetherling.metainfo.xml" \
    || { echo "the metainfo has no release $version" >&2; exit 1; }
grep -q "^## $version " NEWS.md || { echo "NEWS.md has no entry for $version" >&2; exit 1; }
if readelf -d "$work/files/usr/bin/tetherling" | grep -Eq 'RPATH|RUNPATH'; then
    echo "the installed binary carries a RUNPATH" >&2
    exit 1
fi

echo "== a throwaway Debian 12 root"
root="$work/root"
debootstrap --variant=minbase bookworm "$root" "$mirror" > "$work/debootstrap.log" 2>&1 \
    || { tail -20 "$work/debootstrap.log"; exit 1; }
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/local/bin:/usr/bin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "/tmp/$(basename "$deb")" > "$work/apt.log" 2>&1 || { tail -30 "$work/apt.log"; exit 1; }
echo "installed with $(grep -c '^Setting up' "$work/apt.log") packages"

echo "== without a display"
[[ $(in_root tetherling --version) == "tetherling $version" ]]
in_root tetherling --help | grep -q -- "--settings"
status=0
in_root tetherling --no-such-option 2>/dev/null || status=$?
[[ $status -eq 2 ]] || { echo "an unknown option exited with $status, not 2" >&2; exit 1; }
echo "--version, --help and a bad option answer without a display"

echo "== a first start under Xvfb"
# Xvfb listens on an abstract socket too, which the root shares with us.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
done
export DISPLAY=":$(head -n 1 "$work/display")"
mkdir -p "$root/tmp/config" "$root/tmp/runtime"
chmod 700 "$root/tmp/runtime"
in_root env DISPLAY="$DISPLAY" XDG_CONFIG_HOME=/tmp/config XDG_RUNTIME_DIR=/tmp/runtime \
    QSG_RENDER_LOOP=basic tetherling > "$work/app.log" 2>&1 &
pids+=($!)
picture=${PACKAGE_TEST_SCREENSHOT:-$folder/package-test-onboarding.png}
if ! /usr/bin/python3 tests/package/installed_app.py "$root/tmp/config" "$picture"; then
    echo "---- app log ----"
    tail -40 "$work/app.log"
    exit 1
fi
echo "== package test passed"
