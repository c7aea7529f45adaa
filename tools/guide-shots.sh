#!/usr/bin/env bash
# The guide's screenshots (docs/*.png), made from the real program of the build folder on
# a private Xvfb display: the same dealer's walk as the end-to-end test
# (tests/e2e/walkthrough.py), one picture per window. Rerun after a change to the windows
# and commit the pictures; never edit them by hand.
#
#   tools/guide-shots.sh [OUTPUT_DIR]      (default: docs/)
#
# Environment: QUILMAR_BUILD_DIR (default build/).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUILMAR_BUILD_DIR:-$root/build}
out=${1:-$root/docs}

for tool in Xvfb xdotool import python3 cmake; do
    command -v "$tool" >/dev/null || { echo "guide-shots.sh: $tool is missing (tools/setup.sh)" >&2; exit 1; }
done
if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -G Ninja >/dev/null
fi
cmake --build "$build" -j2 --target quilmar qmr_demo_data qmr_pictures

# A copy of the program folder, so the walk's saved settings and jobs stay out of the build.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/bin" "$work/bin"
mkdir -p "$work/home" "$out"
out=$(cd "$out" && pwd)

python3 - "$root/tests/e2e" "$work/bin/quilmar" "$work/home" "$out" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import dealer, walkthrough
display = dealer.Display()
try:
    walkthrough.guide(sys.argv[2], display, sys.argv[3], sys.argv[4])
finally:
    display.close()
PY
ls "$out"/*.png
