# Helpers for whole-program tests on Wayland: a private Weston compositor on
# its headless back end, a pointer driven through our test seat module
# (test_seat.c beside this file), and screenshots. Sourced after lib.sh.

WESTON_PID=
# On Wayland Qt loads Mesa's software driver, which is unloaded at exit:
# a leak checker then sees allocations left inside it from unnamed code,
# unless every allocation's stack is unwound in full, which names the
# libraries that made them (tests/lsan.supp). Only sanitizer builds read this.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0
WESTON_SEAT_MODULE=${TARNHOLLOW_WESTON_SEAT:-}
readonly WESTON_WIDTH=1024 WESTON_HEIGHT=768

# The program first, then Weston, which takes its own helper clients along;
# the files go once nobody writes to them any more.
weston_cleanup() {
    [ -n "$E2E_APP_PID" ] && kill "$E2E_APP_PID" 2>/dev/null || true
    if [ -n "$WESTON_PID" ]; then
        kill "$WESTON_PID" 2>/dev/null || true
        # Five seconds to end cleanly, then it is ended.
        (sleep 5 && kill -KILL "$WESTON_PID" 2>/dev/null) &
        local watchdog=$!
        wait "$WESTON_PID" 2>/dev/null || true
        kill "$watchdog" 2>/dev/null || true
    fi
    exec 7>&- 8<&-
    e2e_cleanup
}
trap weston_cleanup EXIT

# Starts Weston with the desktop shell, the pixman renderer (the screenshots
# need real pixels) and the test seat; exports WAYLAND_DISPLAY and
# QT_QPA_PLATFORM for the program. The screenshooter needs --debug. Further
# arguments go to Weston (such as --scale=2).
start_weston() {
    command -v weston >/dev/null || skip "weston is not installed"
    command -v weston-screenshooter >/dev/null || skip "weston-screenshooter is not installed"
    [ -n "$WESTON_SEAT_MODULE" ] && [ -f "$WESTON_SEAT_MODULE" ] ||
        skip "the test seat module was not built (libweston-10-dev or libweston-14-dev missing)"
    # Weston looks for a module named by a relative path in its own folder.
    WESTON_SEAT_MODULE=$(realpath "$WESTON_SEAT_MODULE")
    # Wayland wants a private runtime folder that only its owner may enter.
    export XDG_RUNTIME_DIR=$E2E_TMP/runtime
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
    export TARNHOLLOW_SEAT_COMMANDS=$E2E_TMP/seat-commands TARNHOLLOW_SEAT_REPLIES=$E2E_TMP/seat-replies
    rm -f "$TARNHOLLOW_SEAT_COMMANDS" "$TARNHOLLOW_SEAT_REPLIES"
    mkfifo "$TARNHOLLOW_SEAT_COMMANDS" "$TARNHOLLOW_SEAT_REPLIES"
    local socket=tarnhollow-test
    weston --backend=headless-backend.so --use-pixman --width=$WESTON_WIDTH --height=$WESTON_HEIGHT \
        --socket=$socket --no-config --idle-time=0 --debug --modules="$WESTON_SEAT_MODULE" "$@" \
        >"$E2E_TMP/weston.log" 2>&1 &
    WESTON_PID=$!
    # Read-write, so that neither open waits for the other side.
    exec 7<>"$TARNHOLLOW_SEAT_COMMANDS" 8<>"$TARNHOLLOW_SEAT_REPLIES"
    weston_ready() {
        kill -0 "$WESTON_PID" 2>/dev/null || fail "weston ended: $(cat "$E2E_TMP/weston.log")"
        grep -q "test seat: ready" "$E2E_TMP/weston.log" && [ -S "$XDG_RUNTIME_DIR/$socket" ]
    }
    within 60 weston_ready || fail "weston did not start within 60 s: $(cat "$E2E_TMP/weston.log")"
    export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
    unset DISPLAY
}

# Ends the Weston started before, so that another can start.
stop_weston() {
    [ -n "$E2E_APP_PID" ] && { kill "$E2E_APP_PID" 2>/dev/null; wait "$E2E_APP_PID" 2>/dev/null || true; }
    E2E_APP_PID=
    if [ -n "$WESTON_PID" ]; then
        kill "$WESTON_PID" 2>/dev/null || true
        wait "$WESTON_PID" 2>/dev/null || true
        WESTON_PID=
    fi
    exec 7>&- 8<&-
}

# Sends one command to the test seat and prints its one-line reply.
seat() {
    local answer
    echo "$*" >&7
    # Weston answers from its main loop, which a busy machine may keep a while.
    read -r -t 30 answer <&8 || fail "the test seat did not answer '$*' within 30 s"
    case $answer in error*) fail "test seat: '$*': $answer" ;; esac
    echo "$answer"
}

# Waits for a window titled exactly $1; prints its surface "x y width height"
# in screen coordinates (Qt's own frame drawn around the window included).
wayland_window() { wait_answer 60 "no window titled '$1'" seat "window $1"; }

# Clicks button $3 (1 left, 2 middle, 3 right) at screen point ($1, $2).
wayland_click() {
    seat "move $1 $2" >/dev/null
    seat "press ${3:-1}" >/dev/null
    seat "release ${3:-1}" >/dev/null
}

# Saves a screenshot of the whole output to $1.
wayland_screenshot() {
    local dir
    dir=$(mktemp -d "$E2E_TMP/shot.XXXX")
    # The screenshooter names its file by the time; one file per folder.
    (cd "$dir" && weston-screenshooter) >/dev/null 2>&1 || fail "weston-screenshooter failed"
    mv "$dir"/*.png "$1"
    rmdir "$dir"
}
