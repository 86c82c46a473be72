# KDE Plasma's Wayland session for whole-program tests: KWin on its virtual
# back end with its XWayland server, read through KWin's own scripting
# interface, pressed on through its fake-input interface (fake_pointer.c
# beside this file) and photographed through its screenshot interface
# (screenshot.py; KWin 6 offers it only while it composites with OpenGL,
# which a machine without a graphics device does not). Sourced after lib.sh. KWin draws Breeze frames for
# Wayland windows (it offers zxdg_decoration_manager_v1), so the program
# stays on Wayland there.
#
# kwin_wayland carries the file capability cap_sys_resource, which a
# container cannot grant: it is run from a plain copy, still named
# kwin_wayland, as KWin's own Qt platform insists on that name.

KWIN_PIDS=()
# On Wayland Qt loads Mesa's software driver, which is unloaded at exit:
# a leak checker then sees allocations left inside it from unnamed code,
# unless every allocation's stack is unwound in full, which names the
# libraries that made them (tests/lsan.supp). Only sanitizer builds read this.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0
KWIN_POINTER=${TARNHOLLOW_KWIN_POINTER:-}
KWIN_QUERIES=0

kwin_cleanup() {
    [ -n "$E2E_APP_PID" ] && kill "$E2E_APP_PID" 2>/dev/null || true
    exec 7>&- 8<&- 2>/dev/null || true
    end_processes "${KWIN_PIDS[@]}"
    e2e_cleanup
}
trap kwin_cleanup EXIT

# Starts KWin on a 1024 x 768 virtual screen; exports WAYLAND_DISPLAY and
# DISPLAY (its XWayland) as KWin gives them to the programs it starts.
start_kwin_wayland() {
    local tool
    for tool in kwin_wayland Xwayland gdbus /usr/bin/python3; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    [ -n "$KWIN_POINTER" ] && [ -x "$KWIN_POINTER" ] || skip "the fake pointer was not built"
    /usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null || skip "python3-gi is not installed"
    prepare_wayland_session
    local home=$E2E_TMP/kde
    mkdir -p "$home/config" "$home/cache" "$home/data" "$home/bin"
    cp "$(command -v kwin_wayland)" "$home/bin/kwin_wayland"
    # KWin starts this with the displays it offers its clients.
    local env_file=$E2E_TMP/kwin-env
    cat >"$home/bin/session" <<SCRIPT
#!/bin/bash
env | grep -E '^(DISPLAY|WAYLAND_DISPLAY)=' >"$env_file.part"
echo "PID=\$\$" >>"$env_file.part"
mv "$env_file.part" "$env_file"
exec sleep infinity
SCRIPT
    chmod +x "$home/bin/session"
    XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache XDG_DATA_HOME=$home/data \
        KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 \
        QT_LOGGING_RULES="kwin_scripting.debug=true" \
        "$home/bin/kwin_wayland" --virtual --width 1024 --height 768 --socket tarnhollow-kwin \
        --xwayland "$home/bin/session" >"$E2E_TMP/kwin.log" 2>&1 &
    KWIN_PIDS+=($!)
    take_session_displays KWin "${KWIN_PIDS[0]}" "$E2E_TMP/kwin.log" "$env_file"
    KWIN_PIDS+=("$E2E_SESSION_PID")
    [ -n "${DISPLAY:-}" ] || fail "KWin started no XWayland: $(grep -i xwl "$E2E_TMP/kwin.log" | tail -n 3)"
    unset QT_QPA_PLATFORM XAUTHORITY
    export XDG_CONFIG_HOME=$E2E_TMP/config

    local commands=$E2E_TMP/pointer-commands replies=$E2E_TMP/pointer-replies
    mkfifo "$commands" "$replies"
    "$KWIN_POINTER" <"$commands" >"$replies" 2>"$E2E_TMP/pointer.log" &
    KWIN_PIDS+=($!)
    exec 7>"$commands" 8<"$replies"
}

# Sends one command to the fake pointer; fails unless it answers "ok".
pointer() {
    local answer
    echo "$*" >&7
    read -r -t 30 answer <&8 || fail "the fake pointer did not answer '$*' within 30 s: $(cat "$E2E_TMP/pointer.log")"
    [ "$answer" = ok ] || fail "fake pointer: '$*': $answer"
}
click_screen() {
    pointer move "$1" "$2"
    sleep 0.1
    pointer press "${3:-1}"
    sleep 0.05
    pointer release "${3:-1}"
}
move_pointer() { pointer move "$1" "$2"; sleep 0.1; }
screenshot() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/screenshot.py" "$1" 2>"$E2E_TMP/screenshot.log" ||
        fail "KWin's screenshot failed: $(cat "$E2E_TMP/screenshot.log")"
}

# Prints KWin's view of the window titled exactly $1, one line of
# "key=value" words: x y width height (the frame), cx cy (the client area),
# active minimizable maximizable closeable modal noBorder (true or false),
# stack (its place in the stacking order, higher above); "none" without one.
kwin_window() {
    # Counted in a file: callers run this in a subshell.
    KWIN_QUERIES=$(($(cat "$E2E_TMP/kwin-queries" 2>/dev/null || echo 0) + 1))
    echo "$KWIN_QUERIES" >"$E2E_TMP/kwin-queries"
    local name=tarnhollow-query-$KWIN_QUERIES marker="TARNHOLLOW$KWIN_QUERIES"
    local script=$E2E_TMP/$name.js
    cat >"$script" <<SCRIPT
var found = "none";
// KWin 6 lists windows with windowList() and names the active one
// activeWindow; KWin 5 says clientList() and activeClient.
var list = workspace.windowList ? workspace.windowList() : workspace.clientList();
var active = workspace.windowList ? workspace.activeWindow : workspace.activeClient;
for (var i = 0; i < list.length; ++i) {
    var w = list[i];
    if (w.caption !== $(printf '%s' "$1" | sed 's/["\\]/\\&/g; s/.*/"&"/')) continue;
    // KWin 6 places in fractions of a pixel (a dialog centred over a window
    // of odd width starts half-way through one); drawn, they round.
    var f = w.frameGeometry, b = w.bufferGeometry, r = Math.round;
    found = "x=" + r(f.x) + " y=" + r(f.y) + " width=" + r(f.width) + " height=" + r(f.height) +
        " cx=" + r(b.x) + " cy=" + r(b.y) + " active=" + (w === active) +
        " minimizable=" + w.minimizable + " maximizable=" + w.maximizable +
        " closeable=" + w.closeable + " modal=" + w.modal + " noBorder=" + w.noBorder +
        " stack=" + w.stackingOrder;
}
print("$marker " + found);
SCRIPT
    gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.loadScript "$script" "$name" >/dev/null || fail "KWin did not load a script"
    gdbus call --session --dest org.kde.KWin --object-path /Scripting --method org.kde.kwin.Scripting.start >/dev/null
    local line=
    script_printed() { line=$(grep -a -o "$marker .*" "$E2E_TMP/kwin.log" | head -n1 || true); [ -n "$line" ]; }
    within 30 script_printed || true
    gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.unloadScript "$name" >/dev/null || true
    [ -n "$line" ] || fail "KWin's script printed nothing within 30 s"
    echo "${line#"$marker "}" | sed 's/"$//'
}

# The value of key $2 in a kwin_window line $1.
field() { tr ' ' '\n' <<<"$1" | sed -n "s/^$2=//p"; }
