"""Reads the running program through the accessibility bus, as a screen
reader does, and plays it with keys sent by xdotool to the focused window.

Run by accessibility_test.sh with Debian's own Python (the one that has the
gi and pyatspi modules). Exits non-zero with a message at the first fault.
One process reads from start to end, so names a reader may have kept from
an earlier read must be brought up to date by the program's events.
"""

import time

import pyatspi

from board_player import Board, fail, find, find_frame, has_state, keys, wait_for, walk


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def counter(frame, name):
    # Named by what it counts and the number it shows: "Bombs left: 10".
    node = next((n for n in walk(frame)
                 if n.getRole() == pyatspi.ROLE_LABEL and n.name.startswith(name + ": ")), None)
    if node is None:
        fail("no label named " + name)
    value = int(node.queryValue().currentValue)
    if node.name != "%s: %d" % (name, value):
        fail("the label '%s' has the value %d" % (node.name, value))
    return value


def pause_cover(frame):
    return find(frame, pyatspi.ROLE_LABEL, "Pause")


def main():
    frame = wait_for("the main window on the accessibility bus", find_frame, 10)
    board = Board(frame)

    # The board is a canvas of 16 rows and 30 columns, every cell covered;
    # its name gives the size, the bombs and the state.
    if board.size() != (16, 30):
        fail("board size %s" % (board.size(),))
    if board.name() != "Board: 16 rows, 30 columns, 99 bombs, not started":
        fail("board name '%s'" % board.name())
    names = {board.cell_name(r, c) for r in range(16) for c in range(30)}
    if names != {"covered"}:
        fail("cell names at the start: %s" % sorted(names))
    if counter(frame, "Bombs left") != 99 or counter(frame, "Seconds") != 0:
        fail("counters do not read 99 and 0")
    if pause_cover(frame) is not None:
        fail("the hidden pause cover is read")

    # Tab until the board has the keyboard focus.
    for _ in range(8):
        if has_state(board.node, pyatspi.STATE_FOCUSED):
            break
        keys("Tab")
        time.sleep(0.2)
    wait_for("the board to take the focus", lambda: has_state(board.node, pyatspi.STATE_FOCUSED))

    # Home and Page Up select the top-left cell, two Right and one Down
    # the cell in row 1, column 2; it is selected and focused.
    keys("Home", "Prior", "Right", "Right", "Down")
    wait_for("cell 1,2 selected", lambda: board.selected() == (1, 2))
    if not has_state(board.cell(1, 2), pyatspi.STATE_FOCUSED):
        fail("the selected cell is not the focused one")

    # F flags the cell, F again makes it a question mark, a third F covers
    # it again; the counter follows and the game is running.
    keys("f")
    wait_for("a flag on cell 1,2", lambda: board.cell_name(1, 2) == "flag")
    wait_for("98 bombs left", lambda: counter(frame, "Bombs left") == 98)
    wait_for("a running board", lambda: board.name().endswith(", running"))
    keys("f")
    wait_for("a question mark on cell 1,2", lambda: board.cell_name(1, 2) == "question mark")
    wait_for("99 bombs left", lambda: counter(frame, "Bombs left") == 99)
    keys("f")
    wait_for("cell 1,2 covered again", lambda: board.cell_name(1, 2) == "covered")

    # "Pause" (two Tabs on, Space) hides every cell and shows the cover;
    # Space again brings them back.
    keys("Tab", "Tab", "space")
    wait_for("the pause cover read", lambda: pause_cover(frame) is not None)
    wait_for("no cells while paused", lambda: board.size() == (0, 0))
    wait_for("a paused board", lambda: board.name().endswith(", paused"))
    keys("space")
    wait_for("the cover gone", lambda: pause_cover(frame) is None)
    wait_for("the cells back", lambda: board.size() == (16, 30))

    # Back to the board; Space uncovers cells until one is a bomb or all
    # the tries are done. Each pressed cell reads what it shows, and an
    # empty one has had its surroundings cleared.
    keys("shift+Tab", "shift+Tab")
    wait_for("the board focused again", lambda: has_state(board.node, pyatspi.STATE_FOCUSED))
    keys("End", "Next")
    wait_for("the bottom-right cell selected", lambda: board.selected() == (15, 29))
    row, col = 15, 29
    uncovered = []
    for _ in range(12):
        keys("space")
        name = wait_for("cell %d,%d uncovered" % (row, col),
                        lambda: board.cell_name(row, col)
                        if board.cell_name(row, col) != "covered" else None)
        uncovered.append(name)
        if name == "bomb":
            wait_for("a lost board", lambda: board.name().endswith(", lost"))
            break
        if name not in ["empty"] + [str(n) for n in range(1, 9)]:
            fail("uncovered cell %d,%d reads '%s'" % (row, col, name))
        if name == "empty":
            around = [board.cell_name(r, c)
                      for r in range(max(row - 1, 0), min(row + 2, 16))
                      for c in range(max(col - 1, 0), min(col + 2, 30))]
            if "covered" in around:
                fail("an empty cell at %d,%d left neighbours covered" % (row, col))
        # On to a cell still covered, to the left and wrapping upwards.
        while board.cell_name(row, col) != "covered":
            if col > 0:
                keys("Left")
                col -= 1
            else:
                keys("Up", "End")
                row, col = row - 1, 29
            wait_for("cell %d,%d selected" % (row, col), lambda: board.selected() == (row, col))

    # F10 opens the first menu, Escape closes it.
    keys("F10")
    game_menu = find(frame, pyatspi.ROLE_MENU_ITEM, "Game")
    wait_for("the Game menu open", lambda: showing(game_menu.getChildAtIndex(0)))
    keys("Escape", "Escape")
    print("accessibility end-to-end: uncovered " + ", ".join(uncovered))


if __name__ == "__main__":
    main()
