#!/usr/bin/env bash
# `make install` and `make uninstall` (scripts/install.sh) into a prefix of
# the test's own: the install puts the program and its desktop files there,
# the removal takes exactly those away, keeps what another program put in
# the same folders, and says so when there is nothing left to remove; a
# prefix that is no absolute folder is refused before anything is written.
set -euo pipefail
binary=$1
build=$(cd "$(dirname "$binary")/.." && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
script=$source_dir/scripts/install.sh
prefix="$work/prefix with space"

bash "$script" install "$build" "$prefix" >"$work/install.log"
for file in games/tarnhollow share/applications/tarnhollow.desktop share/man/man6/tarnhollow.6.gz \
            share/icons/hicolor/48x48/apps/tarnhollow.png; do
  [ -f "$prefix/$file" ] || fail "install put no $file"
  grep -qxF "Installed $prefix/$file" "$work/install.log" || fail "install did not name $file"
done
grep -qxF "Exec=$prefix/games/tarnhollow" "$prefix/share/applications/tarnhollow.desktop" ||
  fail "the menu entry does not start the program where it was installed"
[ -x "$prefix/games/tarnhollow" ] || fail "the installed program cannot be run"
installed=$(cd "$prefix" && find . -type f | sort)

# Another program's icon in the same theme folder, and a folder of its own.
mkdir -p "$prefix/share/icons/hicolor/48x48/apps" "$prefix/share/other"
touch "$prefix/share/icons/hicolor/48x48/apps/other.png" "$prefix/share/other/kept"

bash "$script" uninstall "$build" "$prefix" >"$work/uninstall.log"
left=$(cd "$prefix" && find . -type f | sort)
[ "$left" = "$(printf '%s\n' ./share/icons/hicolor/48x48/apps/other.png ./share/other/kept | sort)" ] ||
  fail "after the removal these are left: $left"
[ "$(grep -c '^Removed ' "$work/uninstall.log")" = "$(printf '%s\n' "$installed" | wc -l)" ] ||
  fail "the removal did not name every installed file: $(cat "$work/uninstall.log")"
# The icon sizes the install made and no one else uses are gone.
[ ! -e "$prefix/share/icons/hicolor/16x16" ] || fail "an emptied icon folder stayed"
[ -d "$prefix/games" ] || fail "the prefix's games/ folder was removed"

bash "$script" uninstall "$build" "$prefix" >"$work/again.log"
grep -q "^Nothing of Tarnhollow's was installed below $prefix.$" "$work/again.log" ||
  fail "a second removal said: $(cat "$work/again.log")"

for bad in relative/prefix "" /; do
  if bash "$script" install "$build" "$bad" >"$work/bad.log" 2>&1; then
    fail "the prefix '$bad' was taken"
  fi
  grep -q "absolute folder" "$work/bad.log" || fail "the prefix '$bad' was refused with: $(cat "$work/bad.log")"
done
echo "install and uninstall: passed"
