#!/usr/bin/env bash
# Photographs the game on a private X server into docs/: a Skilled game in
# progress, a lost Professional board, and the first at twice the scale.
#   scripts/screenshots.sh [build-dir]
set -euo pipefail
build=${1:-build}
out=$(cd "$(dirname "$0")/.." && pwd)/docs
tmp=$(mktemp -d)
source "$(dirname "$0")/xvfb.sh"
start_xvfb 1400x900
trap 'kill $XVFB_PID 2>/dev/null; rm -rf "$tmp"' EXIT
"$build/tools/take_screenshots" "$out"
QT_SCALE_FACTOR=2 "$build/tools/take_screenshots" "$tmp"
mv "$tmp/skilled-in-progress.png" "$out/skilled-in-progress@2x.png"
echo "written to $out"
