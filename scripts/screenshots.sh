#!/usr/bin/env bash
# Photographs the game on a private X server into docs/: a Skilled game in
# progress, a lost Professional board, and the first at twice the scale.
#   scripts/screenshots.sh [build-dir]
set -euo pipefail
build=${1:-build}
out=$(cd "$(dirname "$0")/.." && pwd)/docs
tmp=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp -noreset 3>"$tmp/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$tmp/display")"
unset QT_QPA_PLATFORM
"$build/tools/take_screenshots" "$out"
QT_SCALE_FACTOR=2 "$build/tools/take_screenshots" "$tmp"
mv "$tmp/skilled-in-progress.png" "$out/skilled-in-progress@2x.png"
echo "written to $out"
