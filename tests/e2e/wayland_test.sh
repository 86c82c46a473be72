#!/usr/bin/env bash
# The program on Wayland, under a private Weston with its desktop shell: it
# runs without a word on its output, the About window opens, a left press
# reaches the board, and both ways of closing store all six settings.
# A Wayland window can neither learn nor choose its place, so the close
# stores the place the start asked for: a stored position stays as it was
# (one stored under X11 survives), and without one the desktop-centred
# position is stored, never the meaningless place Qt reports.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/weston/weston.sh"
binary=$1
start_weston
export XDG_CONFIG_HOME=$E2E_TMP/config
title="[KH]-Tarnhollow"
readonly client_width=621 client_height=334

# Finds the main window. Qt draws the frame itself on Wayland: a title bar
# above the menu bar and an equal border on the other three sides, all in
# the window's surface. Sets wx wy ww wh (the surface) and client_left,
# client_top (the client area's top-left corner on the screen).
find_main_window() {
    read -r wx wy ww wh < <(wayland_window "$title")
    local border=$(((ww - client_width) / 2))
    client_left=$((wx + border))
    client_top=$((wy + wh - border - client_height))
}

# Opens the menu whose title lies at client x $1 of the menu bar and clicks
# the item $2 pixels above the bottom of the pop-up (or at its middle). A
# window just shown may let the first press go by (Qt 6.8 on Weston 14
# does): the title is pressed again while no pop-up shows.
popup_shown() { answer=$(seat popup) && [ "$answer" != none ]; }
menu_item() {
    local answer=none
    for _ in 1 2 3; do
        wayland_click $((client_left + $1)) $((client_top - 9))
        within 10 popup_shown && break
    done
    [ "$answer" != none ] || fail "the menu at x $1 did not open after three presses, 10 s apart"
    local px py pw ph from_bottom
    read -r px py pw ph <<<"$answer"
    from_bottom=${2:-$((ph / 2))}
    wayland_click $((px + 30)) $((py + ph - from_bottom))
}

# Waits until no window titled $1 is left.
wait_window_gone() {
    local gone_title=$1
    wait_for 30 "the window '$1' did not close" eval '[ "$(seat "window $gone_title")" = none ]'
}

# The program says nothing on its way: no warning from Qt, none of ours.
check_silent() {
    [ ! -s "$E2E_TMP/app.log" ] || fail "the program wrote: $(cat "$E2E_TMP/app.log")"
}

# The settings other than the position, in name order.
stored_rest() {
    store_query "select name || '=' || hex(data) from reg_value where key = '$settings'
                 and name not in ('FLeft', 'FTop') order by name" | tr '\n' ' '
}
readonly first_game_rest="Clearing=01000000 FlagProtection=01000000 LastGame=50726F66657373696F6E616C00 Mark=01000000 "

# Prints the look of board cell ($1, $2) on the screen now: covered,
# uncovered (the sunken face), bomb (a red disc: the press was the loss) or
# other. It reads three pixels of the cell's picture, which shows picture
# rows 1 to 17 from the cell's top, all off the focus mark the current cell
# carries: the inner left edge (1, 5), the inner right edge (16, 8), the
# centre (8, 8).
cell_look() {
    local shot=$E2E_TMP/board.png left=$((client_left + 9 + 20 * $1)) top=$((client_top + 49 + 17 * $2 - 1))
    wayland_screenshot "$shot"
    local look left_edge right_edge centre
    look=$(pixel "$shot" $((left + 1)) $((top + 5)) $((left + 16)),$((top + 8)) $((left + 8)),$((top + 8))) || exit 1
    read -r left_edge right_edge centre <<<"$look"
    if colour_is "$left_edge" 200,200,200 && colour_is "$right_edge" 158,158,158 && colour_is "$centre" 192,192,192; then
        echo covered
    elif colour_is "$left_edge" 158,158,158 && colour_is "$right_edge" 200,200,200; then
        echo uncovered
    elif colour_is "$centre" 210,12,12; then
        echo bomb
    else
        echo "other ($look)"
    fi
}

# Waits until cell ($1, $2) has one of the looks that follow.
wait_cell_look() {
    local col=$1 row=$2 look wanted deadline=$((SECONDS + 30))
    shift 2
    while ((SECONDS < deadline)); do
        look=$(cell_look "$col" "$row") || exit 1
        for wanted in "$@"; do [ "$look" = "$wanted" ] && return 0; done
        sleep 0.1
    done
    cp "$E2E_TMP/board.png" "${TMPDIR:-/tmp}/wayland_test_board.png"
    fail "cell ($col, $row) looks $look, not $* (screenshot: ${TMPDIR:-/tmp}/wayland_test_board.png)"
}

# Moves the pointer off the window, where its picture cannot hide a cell.
away() { seat "move $((WESTON_WIDTH - 5)) $((WESTON_HEIGHT - 5))" >/dev/null; }

# --- First start, nothing stored; the About window; the desktop's close.
start_app "$binary"
find_main_window
menu_item 110
wayland_window About >/dev/null
seat "close About" >/dev/null
wait_window_gone About
# The desktop's close command: a frame's close button or Alt+F4 send it.
seat "close $title" >/dev/null
wait_exit
check_silent
[ "$(store_query "select count(*) from reg_value where key = '$settings'")" = 6 ] ||
    fail "not all six settings stored: $(store_query "select name from reg_value")"
[ "$(stored_rest)" = "$first_game_rest" ] || fail "settings after the first close: $(stored_rest)"
# Desktop-centred on the 1024 x 768 output: for an outer size between the
# client area and the whole surface, since Qt may learn its own frame late.
left=$(stored_number FLeft)
top=$(stored_number FTop)
[ "$left" -ge $(((WESTON_WIDTH - ww) / 2)) ] && [ "$left" -le $(((WESTON_WIDTH - client_width) / 2)) ] &&
    [ "$top" -ge $(((WESTON_HEIGHT - wh) / 2)) ] && [ "$top" -le $(((WESTON_HEIGHT - client_height) / 2)) ] ||
    fail "stored position $left,$top is not the desktop-centred one"

# --- A position stored elsewhere; a left press on the board; Game, Exit.
# Only the position is left stored, so Exit must write the other four anew.
store_query "update reg_value set data = X'25000000' where key = '$settings' and name = 'FLeft';
             update reg_value set data = X'2D000000' where key = '$settings' and name = 'FTop';
             delete from reg_value where key = '$settings' and name not in ('FLeft', 'FTop');"
start_app "$binary"
find_main_window


col=14 row=8
away
wait_cell_look $col $row covered
# Pressed again while the cell still looks covered, as a window just shown
# may let the first press go by.
uncovering() { look=$(cell_look $col $row) && [ "$look" != covered ]; }
for _ in 1 2 3; do
    wayland_click $((client_left + 9 + 20 * col + 9)) $((client_top + 49 + 17 * row + 8))
    away
    within 10 uncovering && break
done
wait_cell_look $col $row uncovered bomb
# Game, Exit, chosen again while the main window shows: a slow (sanitized)
# program's menu may be told where it is before it settles there, and the
# click then only closes it.
for _ in 1 2 3; do
    menu_item 20 10
    within 10 eval '[ "$(seat "window $title")" = none ]' && break
done
wait_exit
check_silent
[ "$(store_query "select count(*) from reg_value where key = '$settings'")" = 6 ] ||
    fail "not all six settings stored after Exit"
[ "$(stored_number FLeft),$(stored_number FTop)" = 37,45 ] ||
    fail "the stored position 37,45 became $(stored_number FLeft),$(stored_number FTop)"
[ "$(stored_rest)" = "$first_game_rest" ] || fail "settings after Exit: $(stored_rest)"
echo "wayland end-to-end: passed"
