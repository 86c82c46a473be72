#!/usr/bin/env bash
# The stored settings through the built program, under a window manager:
# the first start creates the keys and centres the window; a stored position
# and game kind are used at the next start, the position for the outer frame,
# so that a run stores back the place it was given; closing stores all six
# settings.
source "$(dirname "$0")/lib.sh"
binary=$1
start_x
export XDG_CONFIG_HOME=$E2E_TMP/config

# First start with nothing stored.
start_app "$binary"
id=$(wait_window "[KH]-Tarnhollow")
stored_keys() { store_query "select path from reg_key order by path" | tr '\n' '|'; }
expected='Software|Software\Korvane-Hub|Software\Korvane-Hub\Tarnhollow|Software\Korvane-Hub\Tarnhollow\Godlike|Software\Korvane-Hub\Tarnhollow\Novice|Software\Korvane-Hub\Tarnhollow\Professional|Software\Korvane-Hub\Tarnhollow\Settings|Software\Korvane-Hub\Tarnhollow\Skilled|'
within 30 eval '[ "$(stored_keys)" = "$expected" ]' || fail "keys after the first start: $(stored_keys)"
[ "$(store_query "select count(*) from reg_value")" = 0 ] || fail "the first start stored values"
read -r fx fy fw fh < <(frame_geometry "$id")
within_one "$fx" $(((1024 - fw) / 2)) "frame left"
within_one "$fy" $(((768 - fh) / 2)) "frame top"
menu_command "$id" 20 88
wait_exit
# At rest the store is one file: the log is folded in when the program ends.
[ "$(ls -A "$XDG_CONFIG_HOME/tarnhollow" | tr '\n' ' ')" = "registry.sqlite3 " ] ||
    fail "the store is not one file after the close: $(ls -A "$XDG_CONFIG_HOME/tarnhollow")"
[ "$(store_query "select name || '=' || hex(data) from reg_value order by name" | tr '\n' ' ')" = \
  "Clearing=01000000 FlagProtection=01000000 FLeft=$(printf '%02X' "$fx")000000 FTop=$(printf '%02X' "$fy")000000 LastGame=50726F66657373696F6E616C00 Mark=01000000 " ] ||
    fail "settings after the first close: $(store_query "select name, hex(data) from reg_value")"

# A stored position, game kind and option are used exactly.
store_query "update reg_value set data = X'25000000' where key = '$settings' and name = 'FLeft';
             update reg_value set data = X'2D000000' where key = '$settings' and name = 'FTop';
             update reg_value set data = X'4E6F7669636500' where key = '$settings' and name = 'LastGame';
             update reg_value set data = X'00000000' where key = '$settings' and name = 'Mark';"
start_app "$binary"
id=$(wait_window "[KH]-Tarnhollow")
within 30 eval '[ "$(frame_geometry "$id" | cut -d" " -f1,2)" = "37 45" ]' ||
    fail "stored position 37,45 not used for the frame: $(frame_geometry "$id" | cut -d' ' -f1,2)"
read -r ox oy < <(window_origin "$id")
# A Novice board: nine columns, the rest of the grid area in the window colour.
mh=$(menu_height "$id")
# Once the board is drawn: the ninth column's covered tile shows.
ninth_drawn() {
    screenshot "$E2E_TMP/novice.png"
    colour_is "$(pixel "$E2E_TMP/novice.png" $((ox + 9 + 20 * 8 + 9)) $((oy + mh + 49 + 8)))" 192,192,192
}
within 30 ninth_drawn || true
expect_pixel "$E2E_TMP/novice.png" $((ox + 9 + 20 * 9 + 30)) $((oy + mh + 49 + 30)) 255,255,255 0 \
    "columns right of a Novice board are not empty"
expect_pixel "$E2E_TMP/novice.png" $((ox + 9 + 20 * 8 + 9)) $((oy + mh + 49 + 8)) 192,192,192 0 \
    "the ninth column is not a covered tile"
menu_command "$id" 20 88
wait_exit
[ "$(store_query "select hex(data) from reg_value where name in ('FLeft','FTop','LastGame','Mark') order by name" | tr '\n' ' ')" = \
  "25000000 2D000000 4E6F7669636500 00000000 " ] || fail "settings not kept through a run"

# A store that is no database: set aside under a dated name, untouched, a
# new store made, and the player told both names.
store=$(store_file)
printf 'These bytes are no database.\n' >"$store"
start_app "$binary"
# The notice comes once the store is checked, which a slow (sanitized)
# program on a busy machine may take seconds to do: a message box of the
# program's title that holds the keys.
notice_has_keys() {
    local focus
    focus=$(xdotool getwindowfocus -f 2>/dev/null) &&
        xprop -id "$focus" _NET_WM_WINDOW_TYPE WM_NAME 2>/dev/null | tr '\n' ' ' |
        grep -q '_NET_WM_WINDOW_TYPE_DIALOG.*"\[KH\]-Tarnhollow"'
}
within 60 notice_has_keys || fail "no notice holds the keys after 60 s: $(cat "$E2E_TMP/app.log")"
grep -q "Damaged file, kept as it was: $store.damaged-" "$E2E_TMP/app.log" ||
    fail "no notice of the damaged store: $(cat "$E2E_TMP/app.log")"
grep -q "New store: $store" "$E2E_TMP/app.log" || fail "the notice does not name the new store"
xdotool key --clearmodifiers Return
wait_for 30 "Return left the notice open" eval '! notice_has_keys'
id=$(wait_window "[KH]-Tarnhollow")
menu_command "$id" 20 88
wait_exit
aside=$(ls "$XDG_CONFIG_HOME/tarnhollow" | grep '^registry\.sqlite3\.damaged-[0-9]\{8\}-[0-9]\{6\}$' || true)
[ -n "$aside" ] || fail "the damaged store was not set aside: $(ls "$XDG_CONFIG_HOME/tarnhollow")"
[ "$(cat "$XDG_CONFIG_HOME/tarnhollow/$aside")" = "These bytes are no database." ] || fail "the damaged store was changed"
[ "$(store_query "select hex(data) from reg_value where name = 'LastGame'")" = 50726F66657373696F6E616C00 ] ||
    fail "the new store did not take the close"
echo "store end-to-end: passed"
