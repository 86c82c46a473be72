#!/usr/bin/env bash
# Installing into a staging folder puts the program, a valid desktop entry,
# the icon at every size, valid software-centre metadata and a clean manual
# page where a desktop looks for them.
set -euo pipefail
binary=$1
build=$(cd "$(dirname "$binary")/.." && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
root=$stage/usr
[ -x "$root/games/tarnhollow" ] || fail "program not installed in games/"

entry=$root/share/applications/tarnhollow.desktop
[ -f "$entry" ] || fail "desktop entry not installed"
desktop-file-validate "$entry" || fail "desktop entry not valid"
# The entry names the program where it was installed, whatever the PATH.
grep -qx 'Exec=/usr/games/tarnhollow' "$entry" || fail "entry does not start the installed program: $(grep Exec "$entry")"
grep -qx 'Icon=tarnhollow' "$entry" || fail "entry does not name the icon"
# Every language of the program names, describes and finds the entry.
while read -r language; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$entry" || fail "the entry has no $key in $language"
    done
done <"$source_dir/data/po/LINGUAS"

for size in 16 24 32 48 64 128 256; do
    icon=$root/share/icons/hicolor/${size}x${size}/apps/tarnhollow.png
    [ -f "$icon" ] || fail "no ${size}px icon"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "${size}px icon has the wrong size"
done

# The metadata is valid and its launchable entry is there (validate-tree
# fails on warnings too). Its screenshots are the ones kept in docs/.
metainfo=$(find "$root/share/metainfo" -name '*.metainfo.xml')
[ "$(printf '%s\n' "$metainfo" | wc -l)" = 1 ] && [ -f "$metainfo" ] || fail "metadata not installed"
appstreamcli validate-tree --no-net "$stage" >"$stage/validate.log" 2>&1 ||
    fail "metadata not valid: $(cat "$stage/validate.log")"
grep -q '^  [EW]: ' "$stage/validate.log" && fail "metadata warnings: $(cat "$stage/validate.log")"
# The listing's summary and description in every language. gettext 0.21
# names them as the .po files do ("pt_BR"), 0.23 as BCP 47 tags ("pt-BR",
# "zh-Hans-CN").
while read -r language; do
    tag=$language
    [[ $language == *_* ]] && tag="($language|${language%%_*}(-[A-Za-z]{4})?-${language#*_})"
    for element in summary p; do
        grep -Eq "<$element xml:lang=\"$tag\">" "$metainfo" ||
            fail "the listing has no $element in $language"
    done
done <"$source_dir/data/po/LINGUAS"
shots=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's|</image>||; s|.*/||')
[ -n "$shots" ] || fail "metadata shows no screenshot"
for shot in $shots; do
    [ -f "$source_dir/docs/$shot" ] || fail "screenshot $shot is not in docs/"
done

# The manual page: compressed, and man finds nothing to warn about.
page=$root/share/man/man6/tarnhollow.6.gz
[ -f "$page" ] || fail "manual page not installed"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"
LC_ALL=C.UTF-8 man -l "$page" 2>/dev/null | grep -q 'registry.sqlite3' || fail "manual page does not say where the settings are"
echo "install: passed"
