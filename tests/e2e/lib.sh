# Helpers for whole-program tests: a private X server, the program's window,
# clicks and screenshots. Sourced by the *_test.sh scripts.
set -euo pipefail

# The program speaks the desktop's language; these tests read its English,
# whatever the machine's. A test of another language sets LANGUAGE itself.
export LC_ALL=C.UTF-8
unset LANGUAGE

E2E_TMP=$(mktemp -d)
E2E_XVFB_PID=
E2E_WM_PID=
E2E_APP_PID=
E2E_BUS_PID=
E2E_A11Y_BUS_PID=
E2E_APP_WINDOW=

e2e_cleanup() {
    [ -n "$E2E_A11Y_BUS_PID" ] && kill "$E2E_A11Y_BUS_PID" 2>/dev/null || true
    [ -n "$E2E_APP_PID" ] && kill "$E2E_APP_PID" 2>/dev/null || true
    [ -n "$E2E_WM_PID" ] && kill "$E2E_WM_PID" 2>/dev/null || true
    [ -n "$E2E_XVFB_PID" ] && kill "$E2E_XVFB_PID" 2>/dev/null || true
    [ -n "$E2E_BUS_PID" ] && kill "$E2E_BUS_PID" 2>/dev/null || true
    unmount_below "$E2E_TMP"
    rm -rf "$E2E_TMP"
}

# A desktop portal that a program under test starts on the test's bus starts
# its document portal too, which mounts its files in the test's runtime
# folder; the mount may outlive the test by a moment. Detached, it lets the
# folder go.
unmount_below() {
    local mount
    findmnt -rn -o TARGET 2>/dev/null | awk -v below="$1/" 'index($0, below) == 1' | sort -r |
        while read -r mount; do
            fusermount3 -u -z "$mount" 2>/dev/null || fusermount -u -z "$mount" 2>/dev/null ||
                umount -l "$mount" 2>/dev/null || true
        done
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; [ -n "${E2E_KEEP:-}" ] && cp -r "$E2E_TMP" "$E2E_KEEP"; exit 1; }
# Ends the test as skipped (ctest's SKIP_RETURN_CODE) when this machine
# cannot run it at all.
skip() { echo "SKIPPED: $*" >&2; exit 77; }

# Runs the command after the first argument until it succeeds, for up to
# $1 seconds; returns 1 if it never does. Every wait of these tests is for
# a state: the limits only stop a test that would wait for good, and are
# set for a slow machine, where a state that comes ends the wait at once
# all the same.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# The same, failing with message $2 and the time waited.
wait_for() {
    within "$1" "${@:3}" || fail "$2 (waited $1 s)"
}

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$E2E_DIR/../../scripts/xvfb.sh"

# Ends the processes with the PIDs given: asked first, then, five seconds
# later, forced.
end_processes() {
    local pid left
    for pid in "$@"; do kill "$pid" 2>/dev/null || true; done
    for _ in $(seq 100); do
        left=0
        for pid in "$@"; do kill -0 "$pid" 2>/dev/null && left=1; done
        [ $left = 0 ] && break
        sleep 0.05
    done
    for pid in "$@"; do kill -KILL "$pid" 2>/dev/null || true; done
    for pid in "$@"; do wait "$pid" 2>/dev/null || true; done
}

# Starts a private session bus for the desktops' window managers, which
# need one, unless one runs already; exports DBUS_SESSION_BUS_ADDRESS.
start_session_bus() {
    [ -n "$E2E_BUS_PID" ] && return 0
    local address_file=$E2E_TMP/bus-address
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$address_file" 2>/dev/null &
    E2E_BUS_PID=$!
    wait_for 30 "the session bus did not start" test -s "$address_file"
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$address_file")
    private_activation_environment
}

# What the session bus starts on demand (an accessibility bus, say) lives in
# the test's folders: with this machine's home it would take a socket path
# that tests running side by side share.
private_activation_environment() {
    mkdir -p "$E2E_TMP/home" "$E2E_TMP/a11y-run"
    chmod 700 "$E2E_TMP/a11y-run"
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.UpdateActivationEnvironment \
        "{'HOME': '$E2E_TMP/home', 'XDG_RUNTIME_DIR': '$E2E_TMP/a11y-run', 'DISPLAY': '${DISPLAY:-}'}" \
        >/dev/null || fail "the session bus took no activation environment"
}

# Runs a desktop's window manager on $DISPLAY with settings of its own in
# $E2E_TMP, as a fresh user account has them: mutter (GNOME) or kwin_x11
# (KDE, with its Breeze frames). Sets E2E_WM_PID once it manages the screen.
start_desktop_wm() {
    start_session_bus
    local home=$E2E_TMP/wm-$1
    mkdir -p "$home/config" "$home/cache" "$home/data" "$home/runtime"
    chmod 0700 "$home/runtime"
    local command
    case $1 in
        mutter) command=(mutter --x11 --sm-disable) ;;
        kwin) command=(kwin_x11) ;;
        *) fail "no window manager '$1'" ;;
    esac
    XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache XDG_DATA_HOME=$home/data \
        XDG_RUNTIME_DIR=$home/runtime "${command[@]}" >"$E2E_TMP/wm.log" 2>&1 &
    E2E_WM_PID=$!
    wm_manages() {
        kill -0 "$E2E_WM_PID" 2>/dev/null || fail "$1 ended: $(tail -n 5 "$E2E_TMP/wm.log")"
        xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_WM_STATE_MODAL
    }
    within 60 wm_manages "$1" || fail "$1 did not manage the screen within 60 s: $(tail -n 5 "$E2E_TMP/wm.log")"
}

# Makes ready what a Wayland desktop's compositor finds on a system that
# has started and a user who has logged in: a session bus, XWayland's socket
# folder (a private /tmp has none yet; mutter 48 refuses one that it makes
# itself under a umask that leaves it closed to others, and KWin 6 starts no
# XWayland without it) and a runtime folder of its own, which only its owner
# may enter.
prepare_wayland_session() {
    start_session_bus
    [ -d /tmp/.X11-unix ] || { mkdir /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix; }
    export XDG_RUNTIME_DIR=$E2E_TMP/runtime
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
}

# Waits, while compositor $2 runs (named $1 in failures, its log in $3), for
# the command it starts for its session to write into file $4 the displays
# it was given and its own PID (a line "PID=..."); then exports the displays
# and sets E2E_SESSION_PID to that command, which outlives the compositor
# unless it is ended too.
take_session_displays() {
    local name=$1 pid=$2 log=$3 file=$4
    session_written() {
        kill -0 "$pid" 2>/dev/null || fail "$name ended: $(tail -n 5 "$log")"
        [ -s "$file" ]
    }
    within 60 session_written || fail "$name started no session within 60 s: $(tail -n 5 "$log")"
    E2E_SESSION_PID=$(sed -n 's/^PID=//p' "$file")
    source <(grep -v '^PID=' "$file" | sed "s/^/export /")
}

# Runs the command given after the first two arguments until it prints
# something other than "none", for up to $1 seconds; prints that answer, or
# fails with message $2.
wait_answer() {
    local seconds=$1 what=$2 answer deadline=$((SECONDS + $1))
    shift 2
    while :; do
        answer=$("$@") || exit 1
        [ "$answer" != none ] && { echo "$answer"; return 0; }
        ((SECONDS < deadline)) || fail "$what (waited $seconds s)"
        sleep 0.05
    done
}

# Starts Xvfb on a free display (1024 x 768), exports DISPLAY, and runs a
# window manager on it, as a user's desktop would: openbox unless named
# (mutter or kwin); `start_x bare` leaves the server without one.
start_x() {
    start_xvfb 1024x768 || fail "Xvfb did not start"
    E2E_XVFB_PID=$XVFB_PID
    case ${1:-openbox} in
        bare) ;;
        openbox)
            start_openbox || fail "openbox did not start"
            E2E_WM_PID=$WM_PID
            ;;
        *) start_desktop_wm "$1" ;;
    esac
}

# Ends the program, the window manager and the server started before.
stop_x() {
    [ -n "$E2E_APP_PID" ] && { kill "$E2E_APP_PID" 2>/dev/null; wait "$E2E_APP_PID" 2>/dev/null || true; }
    [ -n "$E2E_WM_PID" ] && { kill "$E2E_WM_PID" 2>/dev/null; wait "$E2E_WM_PID" 2>/dev/null || true; }
    [ -n "$E2E_XVFB_PID" ] && { kill "$E2E_XVFB_PID" 2>/dev/null; wait "$E2E_XVFB_PID" 2>/dev/null || true; }
    E2E_APP_PID= E2E_WM_PID= E2E_XVFB_PID=
}

# Whether a window manager runs on the test's server.
has_wm() { [ -n "$E2E_WM_PID" ]; }

# Starts the program with its store in a fresh folder (or $XDG_CONFIG_HOME
# when already set by the caller).
start_app() {
    local binary=$1
    export XDG_CONFIG_HOME=${XDG_CONFIG_HOME:-$E2E_TMP/config}
    "$binary" >"$E2E_TMP/app.log" 2>&1 &
    E2E_APP_PID=$!
}

# Starts an accessibility bus of the test's own and waits until the session
# bus hands it out; sets E2E_A11Y_BUS_PID. Run inside a session bus of the
# test's own, after start_x. One that the session bus started on demand
# would outlive the test: ours runs before anyone asks.
start_a11y_bus() {
    private_activation_environment
    XDG_RUNTIME_DIR=$E2E_TMP/a11y-run /usr/libexec/at-spi-bus-launcher --launch-immediately \
        >"$E2E_TMP/bus.log" 2>&1 &
    E2E_A11Y_BUS_PID=$!
    a11y_bus_owned() {
        kill -0 "$E2E_A11Y_BUS_PID" 2>/dev/null || fail "the accessibility bus ended: $(cat "$E2E_TMP/bus.log")"
        # Asking for the owner starts nothing, unlike asking the bus itself.
        gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
            --method org.freedesktop.DBus.GetNameOwner org.a11y.Bus >/dev/null 2>&1
    }
    within 60 a11y_bus_owned ||
        fail "the session bus handed out no accessibility bus within 60 s: $(cat "$E2E_TMP/bus.log")"
}

# Starts the program as a screen reader meets it: with an accessibility bus
# of its own and Qt's accessibility on. Waits for the main window and gives
# it the input focus, where keys go; sets E2E_APP_WINDOW to its id. Run the
# test inside a session bus of its own (dbus-run-session).
start_app_for_readers() {
    start_a11y_bus
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    start_app "$1"
    E2E_APP_WINDOW=$(wait_window "[KH]-Tarnhollow")
    xdotool windowfocus --sync "$E2E_APP_WINDOW"
}

# Runs the Python script $1 of this folder, which reads the program through
# the accessibility bus, with the arguments after it; fails, with the
# program's log, when the script does. Debian's own Python has the
# accessibility modules; another one on the PATH may not.
reader_script() {
    /usr/bin/python3 "$E2E_DIR/$1" "${@:2}" || fail "see above; program log: $(cat "$E2E_TMP/app.log")"
}

# Starts the program with the main window's place stored as 100,50 (the
# outer frame's corner) and fails unless its frame lands there; sets
# E2E_APP_WINDOW to its id. The store must hold the six settings already.
start_on_stored_place() {
    store_query "update reg_value set data = X'64000000' where name = 'FLeft';
                 update reg_value set data = X'32000000' where name = 'FTop';"
    start_app "$1"
    E2E_APP_WINDOW=$(wait_window "[KH]-Tarnhollow")
    # A window manager that tells the frame once it has drawn it lets the
    # window be set on its place after that.
    frame_at() {
        local fx fy fw fh
        read -r fx fy fw fh < <(frame_geometry "$E2E_APP_WINDOW")
        local dx=$((fx - $1)) dy=$((fy - $2))
        [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
    }
    within 30 frame_at 100 50 || fail "after 30 s the main window's frame is at" \
        "$(frame_geometry "$E2E_APP_WINDOW" | cut -d' ' -f1,2), not the stored place 100 50 (within one pixel)"
}

# Prints the ids of the program's visible windows titled exactly $1, one a
# line. A window manager that has its frames drawn by a client of its own
# (mutter from GNOME 44 on) gives the frame window its client's title: a
# window that holds another of the same title is such a frame, and left out.
find_windows() {
    local pattern ids id other children
    pattern="^$(printf '%s' "$1" | sed 's/[][\.*^$]/\\&/g')\$"
    ids=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null || true)
    for id in $ids; do
        children=$(xwininfo -id "$id" -children 2>/dev/null | awk '$1 ~ /^0x/{print $1}')
        for other in $ids; do
            grep -qx "$(printf '0x%x' "$other")" <<<"$children" && continue 2
        done
        echo "$id"
    done
}

# Whether a window of the program titled exactly $1 is shown.
window_shown() { [ -n "$(find_windows "$1")" ]; }

# The first window shown titled exactly $1, or "none".
first_window() {
    local id
    id=$(find_windows "$1" | head -n1)
    echo "${id:-none}"
}

# Waits for a visible window with exactly this title; prints its id.
wait_window() { wait_answer 60 "no window titled '$1'" first_window "$1"; }

# Waits until no window titled exactly $1 is shown; fails with message $2
# if one still is.
wait_window_gone() {
    local gone_title=$1
    wait_for 30 "$2" eval '! window_shown "$gone_title"'
}

# Absolute screen position of a window's client area: "x y".
window_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'
}

# The frame the window manager put around window $1: "left right top bottom"
# (all 0 without a window manager).
frame_extents() {
    local e
    e=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
    echo "${e:-0 0 0 0}"
}

# The outer rectangle of window $1, frame included: "x y width height".
frame_geometry() {
    local l r t b x y w h
    read -r l r t b < <(frame_extents "$1")
    read -r x y < <(window_origin "$1")
    w=$(xwininfo -id "$1" | awk '/Width:/{print $2}')
    h=$(xwininfo -id "$1" | awk '/Height:/{print $2}')
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# Fails unless $1 and $2 differ by at most one pixel; $3 names the value.
within_one() {
    local d=$(($1 - $2))
    [ "${d#-}" -le 1 ] || fail "$3 is $1, expected $2 (within one pixel)"
}

# Moves the pointer to screen point ($1, $2).
move_pointer() { xdotool mousemove --sync "$1" "$2"; }

# Clicks button $3 (1 left, 2 middle, 3 right) at screen point ($1, $2).
# A test whose pointer is not the X server's replaces this.
click_screen() { xdotool mousemove --sync "$1" "$2" click "${3:-1}"; }

# Clicks button $4 (1 left, 2 middle, 3 right) at client point ($2, $3) of window $1.
click_at() {
    local id=$1 x=$2 y=$3 button=${4:-1}
    read -r ox oy < <(window_origin "$id")
    click_screen $((ox + x)) $((oy + y)) "$button"
}

# Clicks the close button of the frame around window $1: the rightmost
# button of its title bar, as every window manager here lays them out.
click_frame_close() {
    local fx fy fw fh l r t b
    read -r fx fy fw fh < <(frame_geometry "$1")
    read -r l r t b < <(frame_extents "$1")
    click_screen $((fx + fw - r - t / 2)) $((fy + t / 2)) 1
}

# Saves a screenshot of the whole screen to $1. A test whose screen is not
# the X server's replaces this.
screenshot() { import -window root "$1"; }

# ImageMagick under the name each version answers to: `magick` on 7, whose
# `convert` is a deprecated alias that may warn and, with -fx, prints "list"
# before the figure; `convert` on 6, which has no `magick`.
image_tool() {
    if command -v magick >/dev/null 2>&1; then magick "$@"; else convert "$@"; fi
}

# Whether $1 is a number as ImageMagick and awk write them (1, 0.25, 1e-06).
is_number() { [[ $1 =~ ^-?[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?$ ]]; }

# Prints, blank-separated, the numbers that -format $2 reports on image $1
# after the operations given after it. Fails the test on anything but
# numbers (separated by commas or blanks): a report compared as text could
# otherwise pass or fail whatever the pixels are.
image_numbers() {
    local file=$1 format=$2 out n number='-?[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?'
    shift 2
    out=$(image_tool "$file" "$@" -format "$format" info: 2>"$E2E_TMP/image.log") ||
        fail "ImageMagick could not read $file: $(cat "$E2E_TMP/image.log")"
    [[ $out =~ ^$number([,\ ]$number)*\ ?$ ]] || fail "ImageMagick reported '$out' on $file, not numbers"
    n=${out//,/ }
    echo "${n% }"
}

# Whether number $1 stands to number $3 as $2 says (<, <=, ==, >=, >). Fails
# the test when either is no number, so that no comparison passes by mistake.
number_is() {
    is_number "$1" && is_number "$3" || fail "cannot compare '$1' $2 '$3': not numbers"
    awk -v a="$1" -v op="$2" -v b="$3" 'BEGIN {
        if (op == "<") r = a < b; else if (op == "<=") r = a <= b; else if (op == "==") r = a == b
        else if (op == ">=") r = a >= b; else if (op == ">") r = a > b; else exit 2
        exit !r }' || { [ $? = 1 ] || fail "no comparison '$2'"; return 1; }
}

# Prints "r,g,b" (0 to 255 each) of pixel ($2, $3) of PNG $1, and of every
# further point "x,y" given after it, blank-separated: one reading of the
# file for all of them.
pixel() {
    local file=$1 format="" point x y n
    shift
    set -- "$1,$2" "${@:3}"
    for point in "$@"; do
        x=${point%,*} y=${point#*,}
        format+="%[fx:round(255*p{$x,$y}.r)],%[fx:round(255*p{$x,$y}.g)],%[fx:round(255*p{$x,$y}.b)] "
    done
    n=$(image_numbers "$file" "$format") || exit 1
    local -a c=($n) out=()
    [ ${#c[@]} = $((3 * $#)) ] || fail "ImageMagick gave ${#c[@]} channels for $# pixels: $n"
    for ((n = 0; n < ${#c[@]}; n += 3)); do out+=("${c[n]},${c[n + 1]},${c[n + 2]}"); done
    echo "${out[*]}"
}

# Whether colour "r,g,b" $1 is "r,g,b" $2, each channel within $3 (0 unless
# given: the tiles are drawn exactly; smoothed text strays a little).
colour_is() {
    local -a got want
    IFS=, read -r -a got <<<"$1"
    IFS=, read -r -a want <<<"$2"
    [ ${#got[@]} = 3 ] && [ ${#want[@]} = 3 ] || fail "cannot compare colours '$1' and '$2'"
    local i
    for i in 0 1 2; do
        number_is "${got[i]}" '>=' $((want[i] - ${3:-0})) && number_is "${got[i]}" '<=' $((want[i] + ${3:-0})) ||
            return 1
    done
}

# Fails with message $6 unless pixel ($2, $3) of PNG $1 has colour "r,g,b"
# $4, each channel within $5.
expect_pixel() {
    local got
    got=$(pixel "$1" "$2" "$3") || exit 1
    colour_is "$got" "$4" "$5" || fail "$6: pixel ($2, $3) is $got, expected $4 (within $5)"
}

# What the program's threads wait on, for a failure that finds it stuck.
app_threads() {
    local task
    for task in /proc/"$E2E_APP_PID"/task/*; do
        printf '%s in %s; ' "$(cat "$task/comm" 2>/dev/null)" "$(cat "$task/wchan" 2>/dev/null)"
    done
}

# Waits until the program has ended (a sanitized one on a busy machine takes
# its time); fails, telling where its threads wait, if it does not.
wait_exit() {
    within 60 eval '! kill -0 "$E2E_APP_PID" 2>/dev/null' ||
        fail "the program did not end within 60 s; its threads wait: $(app_threads)"
    wait "$E2E_APP_PID" || true
    E2E_APP_PID=
}

# Height of the menu bar above the client area of the main window $1.
menu_height() {
    local h
    h=$(xwininfo -id "$1" | awk '/Height:/{print $2}')
    echo $((h - 334))
}

# Client-area point of the centre of board cell ($2, $3) in main window $1:
# "x y", measured from the window's top-left (menu bar included).
cell_centre() {
    local mh
    mh=$(menu_height "$1")
    echo "$((9 + 20 * $2 + 9)) $((mh + 49 + 17 * $3 + 8))"
}

# Whether at least $1 of the program's menus are open: shown windows of its
# class that pass the window manager by (Qt names a menu shown again a
# normal window, so its type cannot tell).
menus_open() {
    local id n=0
    for id in $(xdotool search --onlyvisible --classname '^tarnhollow$' 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && n=$((n + 1))
    done
    [ "$n" -ge "$1" ]
}

# Clicks a menu command: the menu bar title at x $2, then, once the menu is
# open, the item at y $3 below the bar (both in window coordinates).
menu_command() {
    local id=$1 title_x=$2 item_y=$3
    open_menu "$id" "$title_x"
    click_at "$id" $((title_x + 25)) "$item_y" 1
}

# Clicks the menu bar title at x $2 of window $1 until its menu is open: a
# window just shown may let the first press go by.
open_menu() {
    for _ in 1 2 3; do
        click_at "$1" "$2" 9 1
        within 10 menus_open 1 && return 0
    done
    fail "the menu at x $2 did not open after three presses, 10 s apart"
}

# Clicks a command of a submenu: the menu bar title at x $2, then, once the
# menu is open, points at its item at y $3 and, once the submenu is open,
# clicks the command at ($4, $5).
submenu_command() {
    local id=$1 title_x=$2 item_y=$3 x=$4 y=$5 ox oy
    open_menu "$id" "$title_x"
    read -r ox oy < <(window_origin "$id")
    move_pointer $((ox + title_x + 25)) $((oy + item_y))
    wait_for 30 "the submenu at y $item_y did not open" menus_open 2
    click_at "$id" "$x" "$y" 1
}

# Whether window $1's frame is centred over the rectangle "x y w h" $2,
# within one pixel; sets centred_at to where it should be.
centred_over() {
    local x y w h fx fy fw fh left top
    read -r x y w h <<<"$2"
    read -r fx fy fw fh < <(frame_geometry "$1")
    left=$((x + (w - fw) / 2)) top=$((y + (h - fh) / 2))
    ((left < 0)) && left=0
    ((top < 0)) && top=0
    centred_at="$left $top"
    local dx=$((fx - left)) dy=$((fy - top))
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
}

# Fails with $3 named unless window $1's frame comes to be centred over the
# rectangle "x y w h" $2: a window manager that tells the frame only once
# it has drawn it lets the window be set right after that.
expect_centred_over() {
    within 30 centred_over "$1" "$2" ||
        fail "$3 is at $(frame_geometry "$1" | cut -d' ' -f1,2) after 30 s, not centred at $centred_at (within one pixel)"
}

# Prints the fraction of pixels in a w x h area at (x, y) of PNG $1 that
# match the fx condition $6 (on r, g, b from 0 to 1): a number from 0 to 1.
share_where() {
    local share
    share=$(image_numbers "$1" '%[fx:mean]' -alpha off -crop "$4x$5+$2+$3" +repage -fx "$6") || exit 1
    number_is "$share" '>=' 0 && number_is "$share" '<=' 1 || fail "share '$share' is no fraction"
    echo "$share"
}
black_share() { share_where "$@" 'r<0.08&&g<0.08&&b<0.08'; }
red_share() { share_where "$@" 'r>0.9&&g<0.1&&b<0.1'; }

# Prints how many pixels differ between images $1 and $2 of the same size.
differing_pixels() {
    local out status=0
    if command -v magick >/dev/null 2>&1; then
        out=$(magick compare -metric AE "$1" "$2" null: 2>&1) || status=$?
    else
        out=$(compare -metric AE "$1" "$2" null: 2>&1) || status=$?
    fi
    # 0: alike, 1: different, more: no comparison. Newer versions add the
    # normalised figure in brackets.
    local count=${out%% (*}
    [ $status -le 1 ] && is_number "$count" || fail "compare $1 $2: $out"
    echo "$count"
}

# The store of the running test and queries on it.
store_file() { echo "$XDG_CONFIG_HOME/tarnhollow/registry.sqlite3"; }
store_query() { sqlite3 "$(store_file)" "$1"; }

# The key of the main window's settings in the store.
settings='Software\Korvane-Hub\Tarnhollow\Settings'
# The stored DWORD setting $1 as a signed number.
stored_number() {
    local h
    h=$(store_query "select hex(data) from reg_value where key = '$settings' and name = '$1'")
    [ ${#h} -eq 8 ] || fail "$1 is not a stored DWORD: '$h'"
    echo $(((0x${h:6:2}${h:4:2}${h:2:2}${h:0:2} ^ 0x80000000) - 0x80000000))
}
