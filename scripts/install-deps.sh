#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that `make run` (run), `make test` (test) or `make deb`
# and `make package-test` (deb) need, only when some are missing; through sudo when not root.
set -euo pipefail

run_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-declarative-dev qt6-svg-dev libqt6svg6
    qml6-module-qtquick qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
    qml6-module-qtquick-window
    libxcb1-dev libxcb-screensaver0-dev
    qt6-wayland libwayland-dev libwayland-bin plasma-wayland-protocols
    fonts-noto-color-emoji fonts-dejavu-core
)
test_packages=(
    libgtest-dev libbenchmark-dev qml6-module-qttest
    xvfb xauth x11-xserver-utils x11-utils xdotool imagemagick openbox xcompmgr
    qt6-declarative-dev-tools
    dbus-daemon dbus-bin libglib2.0-bin python3 python3-dbusmock python3-dbus python3-gi gir1.2-glib-2.0
    python3-pyatspi at-spi2-core qt6-gtk-platformtheme
    clang-format tzdata clang-14 libclang-rt-14-dev openssl
    sway grim wtype xwayland kwin-wayland waybar gnome-shell procps
)
# The Debian package and its test in a throwaway Debian 12 root (make deb, make package-test).
deb_packages=(
    git build-essential debhelper dpkg-dev fakeroot lintian appstream desktop-file-utils
    debootstrap debian-archive-keyring
)

case "${1:-run}" in
    run) wanted=("${run_packages[@]}") ;;
    test) wanted=("${run_packages[@]}" "${test_packages[@]}") ;;
    deb) wanted=("${run_packages[@]}" "${test_packages[@]}" "${deb_packages[@]}") ;;
    *) echo "usage: $0 run|test|deb" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
