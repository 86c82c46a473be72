# Sourced: start_xvfb WIDTHxHEIGHT starts a private X server on a free
# display, exports DISPLAY and sets XVFB_PID. The server does not reset when
# its last client leaves, so programs can come and go one after another.
start_xvfb() {
    local size=$1 display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
    XVFB_PID=$!
    # A busy machine may take seconds; a server that ends is not waited for.
    local deadline=$((SECONDS + 60))
    until [ -s "$display_file" ]; do
        if ((SECONDS >= deadline)) || ! kill -0 "$XVFB_PID" 2>/dev/null; then
            rm -f "$display_file"
            echo "Xvfb did not give its display (waited up to 60 s)" >&2
            return 1
        fi
        sleep 0.05
    done
    export DISPLAY=":$(head -n1 "$display_file")"
    rm -f "$display_file"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

# Sourced: start_openbox runs the openbox window manager on $DISPLAY, sets
# WM_PID and returns once it manages the screen. Openbox reads its stock
# settings; XDG_CONFIG_HOME is pointed away from the user's own.
start_openbox() {
    XDG_CONFIG_HOME=/nonexistent openbox --sm-disable >/dev/null 2>&1 &
    WM_PID=$!
    local deadline=$((SECONDS + 60))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        if ((SECONDS >= deadline)) || ! kill -0 "$WM_PID" 2>/dev/null; then
            echo "openbox did not manage the screen (waited up to 60 s)" >&2
            return 1
        fi
        sleep 0.05
    done
}
