#!/usr/bin/env bash
# First-show placement, on a bare X server and under the window managers of
# openbox, GNOME (mutter) and KDE (kwin_x11, which tells a window's frame only
# once it has drawn it): the
# main window's outer frame centred on the desktop, the custom game dialog,
# the About and the Stats window centred over the main window's frame, each
# within one pixel; a secondary window moved by the player comes back where
# it was left; and the next start puts the main window's frame on the place
# stored.
source "$(dirname "$0")/lib.sh"
binary=$1

for mode in bare openbox mutter kwin; do
    echo "--- $mode"
    start_x $mode
    export XDG_CONFIG_HOME=$E2E_TMP/config-$mode
    start_app "$binary"
    main=$(wait_window "[KH]-Tarnhollow")
    if has_wm; then
        wait_for 30 "the window manager drew no frame" eval '[ "$(frame_extents "$main" | cut -d" " -f3)" -gt 0 ]'
    fi
    expect_centred_over "$main" "0 0 1024 768" "main window"
    main_frame=$(frame_geometry "$main")

    # Game, Unranked: the dialog over the main window; Cancel leaves it.
    menu_command "$main" 20 48
    dialog=$(wait_window "Unranked")
    expect_centred_over "$dialog" "$main_frame" "dialog"
    click_at "$dialog" 36 148
    wait_window_gone Unranked "Cancel left the dialog open"

    # Game, Stats, Novice.
    submenu_command "$main" 20 68 170 68
    stats=$(wait_window "Stats")
    expect_centred_over "$stats" "$main_frame" "Stats window"

    # ?, About.
    menu_command "$main" 108 28
    about=$(wait_window "About")
    expect_centred_over "$about" "$main_frame" "About window"

    # Moved by the player and closed by its frame's close button, it comes
    # back where it was left.
    if has_wm; then
        xdotool windowmove --sync "$about" 30 80
        # The window manager may still set the frame after the move.
        sleep 0.3
        moved=$(frame_geometry "$about")
        click_frame_close "$about"
        wait_window_gone About "the close button left the About window open"
        menu_command "$main" 108 28
        about=$(wait_window "About")
        within 30 eval '[ "$(frame_geometry "$about")" = "$moved" ]' ||
            fail "About came back at $(frame_geometry "$about"), not where it was left ($moved)"
    fi

    # Game, Exit stores the place; the next start puts the outer frame on a
    # stored place exactly, and the dialog still centres over it.
    menu_command "$main" 20 88
    wait_exit
    start_on_stored_place "$binary"
    main=$E2E_APP_WINDOW
    menu_command "$main" 20 48
    dialog=$(wait_window "Unranked")
    expect_centred_over "$dialog" "$(frame_geometry "$main")" "dialog over the stored place"
    stop_x
done
echo "placement end-to-end: passed"
