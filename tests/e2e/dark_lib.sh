# Helpers for the tests of the program under dark colour schemes: the
# counters' contrast and the window's face, read from screenshots as
# players see them. Sourced after lib.sh.
source "$E2E_DIR/../../scripts/quiet-session-bus.sh"

# Starts a session bus of the test's own that starts no service on demand,
# before start_x, whose desktops then take it; exports its address. A
# desktop portal started on demand, by KDE's platform theme say, would start
# its document portal, which mounts a file system in the test's folder.
start_quiet_session_bus() {
    local dir=$E2E_TMP/quiet-bus
    write_quiet_bus_config "$dir"
    dbus-daemon --config-file="$dir/session.conf" --nofork --nopidfile --print-address=3 3>"$dir/address" 2>/dev/null &
    E2E_BUS_PID=$!
    wait_for 30 "the session bus did not start" test -s "$dir/address"
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$dir/address")
}

# The inside of each counter's bevel, in client points of the main window:
# "x y width height".
DARK_BOMBS_LEFT="9 9 79 31"
DARK_SECONDS="530 9 79 31"

# Prints "ratio r,g,b face" for the counter at client rectangle $3 of main
# window $2 in screenshot $1 (see counter_contrast.py).
counter_contrast() {
    local shot=$1 id=$2 x y w h ox oy mh
    read -r x y w h <<<"$3"
    read -r ox oy < <(window_origin "$id")
    mh=$(menu_height "$id")
    image_tool "$shot" -crop "${w}x${h}+$((ox + x))+$((oy + mh + y))" +repage -depth 8 "ppm:$E2E_TMP/counter.ppm" ||
        fail "could not cut the counter out of $shot"
    /usr/bin/python3 "$E2E_DIR/counter_contrast.py" "$E2E_TMP/counter.ppm" || fail "could not read the counter"
}

# The colour "r,g,b" of the main window's face in screenshot $1 of window
# $2: the client area between the bombs-left counter and New Game.
window_face() {
    local ox oy mh
    read -r ox oy < <(window_origin "$2")
    mh=$(menu_height "$2")
    pixel "$1" $((ox + 150)) $((oy + mh + 20))
}

# The HSL lightness (0 to 255) of colour "r,g,b" $1.
lightness() {
    local r g b
    IFS=, read -r r g b <<<"$1"
    awk -v r="$r" -v g="$g" -v b="$b" 'BEGIN { max = r; min = r
        if (g > max) max = g; if (b > max) max = b; if (g < min) min = g; if (b < min) min = b
        print int((max + min) / 2) }'
}

# Fails, after saying what it measured, unless both counters of main window
# $2 in screenshot $1 read at 4.5 : 1 or more; $3 names the scheme.
expect_readable_counters() {
    local bombs seconds
    bombs=$(counter_contrast "$1" "$2" "$DARK_BOMBS_LEFT") || exit 1
    seconds=$(counter_contrast "$1" "$2" "$DARK_SECONDS") || exit 1
    echo "$3: bombs left ${bombs%% *} : 1 (digits ${bombs#* }), seconds ${seconds%% *} : 1 (digits ${seconds#* })"
    number_is "${bombs%% *}" '>=' 4.5 || fail "$3: the bombs left read at ${bombs%% *} : 1"
    number_is "${seconds%% *}" '>=' 4.5 || fail "$3: the seconds read at ${seconds%% *} : 1"
}

# Fails, after saying what it measured, unless both counters of main window
# $2 in screenshot $1 show their designed pure red and pure blue; $3 names
# the scheme.
expect_designed_counters() {
    local bombs seconds digits
    bombs=$(counter_contrast "$1" "$2" "$DARK_BOMBS_LEFT") || exit 1
    seconds=$(counter_contrast "$1" "$2" "$DARK_SECONDS") || exit 1
    echo "$3: bombs left ${bombs%% *} : 1 (digits ${bombs#* }), seconds ${seconds%% *} : 1 (digits ${seconds#* })"
    read -r _ digits _ <<<"$bombs"
    colour_is "$digits" 255,0,0 8 || fail "$3: the bombs left are $digits, not pure red"
    read -r _ digits _ <<<"$seconds"
    colour_is "$digits" 0,0,255 8 || fail "$3: the seconds are $digits, not pure blue"
}

# Waits up to 10 s until the face of main window $1 is dark ($2 = dark) or
# light ($2 = light); leaves the last screenshot in $E2E_TMP/face.png. Fails
# with message $3.
wait_face() {
    local face l
    for _ in $(seq 50); do
        screenshot "$E2E_TMP/face.png"
        face=$(window_face "$E2E_TMP/face.png" "$1")
        l=$(lightness "$face")
        # Black is a window not yet drawn.
        if [ "$2" = dark ]; then ((l >= 15 && l < 100)) && return 0; else ((l > 180)) && return 0; fi
        sleep 0.2
    done
    fail "$3: the window's face is $face"
}

# Leaves window $2 as screenshot $1 shows it, without the frame, as $3 in
# $TARNHOLLOW_SHOTS when that is set.
keep_shot() {
    [ -n "${TARNHOLLOW_SHOTS:-}" ] || return 0
    local x y w h
    read -r x y < <(window_origin "$2")
    w=$(xwininfo -id "$2" | awk '/Width:/{print $2}')
    h=$(xwininfo -id "$2" | awk '/Height:/{print $2}')
    image_tool "$1" -crop "${w}x${h}+$x+$y" +repage "$TARNHOLLOW_SHOTS/$3"
}
