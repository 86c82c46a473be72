#!/usr/bin/env bash
# Installing into a staging folder puts the program, a valid desktop entry
# and the icons where a desktop looks for them.
set -euo pipefail
binary=$1
build=$(cd "$(dirname "$binary")/.." && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$stage/usr" >/dev/null
[ -x "$stage/usr/bin/tarnhollow" ] || fail "program not installed"
entry=$stage/usr/share/applications/tarnhollow.desktop
[ -f "$entry" ] || fail "desktop entry not installed"
desktop-file-validate "$entry" || fail "desktop entry not valid"
grep -qx 'Exec=tarnhollow' "$entry" && grep -qx 'Icon=tarnhollow' "$entry" || fail "entry does not name the program and icon"
for size in 32 48; do
    icon=$stage/usr/share/icons/hicolor/${size}x${size}/apps/tarnhollow.png
    [ -f "$icon" ] || fail "no ${size}px icon"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "${size}px icon has the wrong size"
done
echo "install: passed"
