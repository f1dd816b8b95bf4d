#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree (the tracked files and the new
# ones git does not ignore), so dpkg-buildpackage writes nothing beside the checkout, and
# checks it with lintian. Usage: build-deb.sh OUTPUT_FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
output=$(realpath -m "${1:-dist}")

scripts/install-deps.sh deb

work=$(mktemp -d "${TMPDIR:-/tmp}/tetherling-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/tetherling"
git ls-files -z --cached --others --exclude-standard \
    | while IFS= read -r -d '' file; do [[ -e "$file" ]] && printf '%s\0' "$file"; done \
    | xargs -0 cp --parents -t "$work/tetherling"

(cd "$work/tetherling" && dpkg-buildpackage -us -uc -b -j"$(nproc)")

mkdir -p "$output"
rm -f "$output"/tetherling_*.deb "$output"/tetherling-dbgsym_*.deb
cp "$work"/tetherling_*.deb "$work"/tetherling-dbgsym_*.deb "$output"/ 2>/dev/null \
    || cp "$work"/tetherling_*.deb "$output"/
cp "$work"/tetherling_*.changes "$output"/
# Errors fail the build; the warnings that stay are explained in debian/README.source.
lintian --fail-on error --info "$work"/tetherling_*.changes
ls -l "$output"
