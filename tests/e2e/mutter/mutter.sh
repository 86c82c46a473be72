# GNOME's Wayland session for whole-program tests: mutter as a headless
# Wayland compositor with its XWayland server, and a pointer through
# mutter's own remote-desktop interface (remote.py beside this file), whose
# pointer moves over a screen-cast stream, which PipeWire and WirePlumber
# carry. Sourced after lib.sh. mutter offers no server-side window frames,
# so the program goes to XWayland there, where mutter is the X window
# manager: the X properties are mutter's view of the windows, and the X
# server holds the windows' pixels.

MUTTER_PIDS=()
MUTTER_SESSION_PIDS=()

mutter_cleanup() {
    [ -n "$E2E_APP_PID" ] && kill "$E2E_APP_PID" 2>/dev/null || true
    exec 7>&- 8<&- 2>/dev/null || true
    end_processes "${MUTTER_SESSION_PIDS[@]}"
    end_processes "${MUTTER_PIDS[@]}"
    e2e_cleanup
}
trap mutter_cleanup EXIT

# Starts the session on a 1024 x 768 virtual monitor; exports DISPLAY,
# WAYLAND_DISPLAY and XAUTHORITY as mutter gives them to its clients.
start_mutter_wayland() {
    local tool
    for tool in mutter Xwayland pipewire wireplumber xwininfo /usr/bin/python3; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    /usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null || skip "python3-gi is not installed"
    prepare_wayland_session
    local home=$E2E_TMP/gnome
    mkdir -p "$home/config" "$home/cache" "$home/data"
    export XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache XDG_DATA_HOME=$home/data
    pipewire >"$E2E_TMP/pipewire.log" 2>&1 &
    MUTTER_PIDS+=($!)
    wireplumber >"$E2E_TMP/wireplumber.log" 2>&1 &
    MUTTER_PIDS+=($!)
    # mutter hands its displays to the command it starts; that command
    # writes them down and waits.
    local env_file=$E2E_TMP/mutter-env
    mutter --headless --wayland --virtual-monitor 1024x768 --wayland-display=tarnhollow-mutter \
        -- bash -c 'env | grep -E "^(DISPLAY|WAYLAND_DISPLAY|XAUTHORITY)=" >"$0.part"; echo "PID=$$" >>"$0.part"
                    mv "$0.part" "$0"; exec sleep infinity' "$env_file" \
        >"$E2E_TMP/mutter.log" 2>&1 &
    MUTTER_PIDS+=($!)
    take_session_displays mutter "${MUTTER_PIDS[-1]}" "$E2E_TMP/mutter.log" "$env_file"
    MUTTER_SESSION_PIDS+=("$E2E_SESSION_PID")
    unset QT_QPA_PLATFORM
    # The app's own settings live apart from the desktop's.
    export XDG_CONFIG_HOME=$E2E_TMP/config
    wait_for 60 "mutter did not manage XWayland's screen: $(tail -n 5 "$E2E_TMP/mutter.log")" \
        eval "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'"

    local commands=$E2E_TMP/remote-commands replies=$E2E_TMP/remote-replies
    mkfifo "$commands" "$replies"
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/remote.py" "$commands" "$replies" \
        >"$E2E_TMP/remote.log" 2>&1 &
    MUTTER_SESSION_PIDS+=($!)
    exec 7<>"$commands" 8<>"$replies"
    remote_ready() {
        kill -0 "${MUTTER_SESSION_PIDS[-1]}" 2>/dev/null || fail "the remote session ended: $(cat "$E2E_TMP/remote.log")"
        grep -q '^ready' "$E2E_TMP/remote.log"
    }
    wait_for 60 "the remote session did not start: $(cat "$E2E_TMP/remote.log" 2>/dev/null)" remote_ready
}

# Sends one command to the remote session; fails unless it answers "ok".
remote() {
    local answer
    echo "$*" >&7
    # One call on the session bus, which mutter answers from its main loop.
    read -r -t 60 answer <&8 || fail "the remote session did not answer '$*' within 60 s: $(tail -n 3 "$E2E_TMP/remote.log")"
    [ "$answer" = ok ] || fail "remote session: '$*': $answer"
}

# The pointer and the screen of the lib.sh helpers, through mutter.
move_pointer() { remote move "$1" "$2"; sleep 0.1; }
click_screen() {
    move_pointer "$1" "$2"
    remote press "${3:-1}"
    sleep 0.05
    remote release "${3:-1}"
}

# The screen as the X server holds it: each window viewable on XWayland's
# root, bottom to top, laid on a black screen at its place. mutter's screen
# cast hands a new consumer a frame only when it records one after that
# consumer's buffers are in place, and it records on a repaint: a still
# screen on a busy machine could leave the consumer waiting for good. The X
# server answers at once with what the program drew.
screenshot() {
    local out=$1 layers=() id x y w h state n=0
    # xwininfo names the root's children from the top of the stack down.
    while read -r id; do
        read -r x y w h state < <(xwininfo -id "$id" 2>/dev/null | awk '
            /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
            /Width:/ {w = $2} /Height:/ {h = $2} /Map State:/ {s = $3}
            END {print x, y, w, h, s}')
        # mutter's own helper windows are a pixel or so, off the screen.
        [ "$state" = IsViewable ] && ((w > 1 && h > 1)) || continue
        n=$((n + 1))
        # A window that went away meanwhile is no longer on the screen.
        import -window "$id" "$E2E_TMP/layer-$n.png" 2>/dev/null || continue
        layers=("$E2E_TMP/layer-$n.png" -geometry "+$x+$y" -composite "${layers[@]}")
    done < <(xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}')
    image_tool -size 1024x768 xc:black "${layers[@]}" "$out" || fail "the screenshot $out could not be made"
}
