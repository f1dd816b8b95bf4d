#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree (the tracked files and the new
# ones git does not ignore), so dpkg-buildpackage writes nothing beside the checkout, and
# checks it with lintian. Usage: build-deb.sh OUTPUT_FOLDER (the .debs, .changes, .buildinfo)
set -euo pipefail
cd "$(dirname "$0")/.."
output=$(realpath -m "${1:-dist}")

scripts/install-deps.sh deb

work=$(mktemp -d "${TMPDIR:-/tmp}/tetherling-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/tetherling"
git ls-files -z --cached --others --exclude-standard \
    | while IFS= read -r -d '' file; do if [[ -e "$file" ]]; then printf '%s\0' "$file"; fi; done \
    | xargs -0 cp --parents -t "$work/tetherling"

echo "Building the package (log: $output/build-deb.log)"
mkdir -p "$output"
if ! (cd "$work/tetherling" && dpkg-buildpackage -us -uc -b) > "$output/build-deb.log" 2>&1; then
    tail -40 "$output/build-deb.log"
    exit 1
fi

# Errors fail the build; what lintian still says is listed with --info.
lintian --fail-on error --info "$work"/tetherling_*.changes
rm -f "$output"/tetherling*_*.deb "$output"/tetherling_*.changes "$output"/tetherling_*.buildinfo
cp "$work"/tetherling*_*.deb "$work"/tetherling_*.changes "$work"/tetherling_*.buildinfo "$output"/
ls -l "$output"
