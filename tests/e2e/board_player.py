"""Plays the running program as a player who cannot see it: reads the board
through the accessibility bus, as a screen reader does, and presses keys
with xdotool on the focused window. Shared by the whole-program tests that
read the program as a screen reader does: its readers and keys by all of
them, its play by those that need a game played to its end.

The answers are never read: a win comes from what the uncovered cells say,
as a player works it out, and from another game when a guess goes wrong.
"""

import random
import subprocess
import sys
import time

import pyatspi

TITLE = "[KH]-Tarnhollow"
NUMBERS = {"empty": 0, **{str(n): n for n in range(1, 9)}}


def fail(message):
    print("FAIL: " + message, file=sys.stderr, flush=True)
    sys.exit(1)


def wait_for(what, predicate, seconds=10.0):
    deadline = time.monotonic() + seconds
    while True:
        try:
            value = predicate()
        except Exception:  # an object may be gone while the program changes
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what)
        time.sleep(0.03)


def keys(*names):
    if not names:
        return
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "40", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--clearmodifiers", "--delay", "40", text], check=True)


def is_board(node):
    """The board: the canvas whose children are its cells."""
    return node.getRole() == pyatspi.ROLE_CANVAS


def walk(node):
    yield node
    if is_board(node):
        return  # its cells are read through the board
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "tarnhollow":
            return app
    return None


def find_window(name, role=None):
    app = find_app()
    if app is None:
        return None
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.name == name and (role is None or window.getRole() == role):
            return window
    return None


def find_frame():
    return find_window(TITLE, pyatspi.ROLE_FRAME)


def find(root, role, name=None, prefix=None):
    for node in walk(root):
        if node.getRole() != role:
            continue
        if name is not None and node.name != name:
            continue
        if prefix is not None and not node.name.startswith(prefix):
            continue
        return node
    return None


def has_state(node, state):
    return node.getState().contains(state)


class Board:
    """The board, its cells row by row, and the keys that move its selection."""

    def __init__(self, frame):
        self.frame = frame

    @property
    def node(self):
        return next(n for n in walk(self.frame) if is_board(n))

    def name(self):
        return self.node.name

    def size(self):
        """Rows and columns: a row's cells lie at one height on screen."""
        node = self.node
        count = node.childCount
        if count == 0:
            return 0, 0
        top = lambda i: node.getChildAtIndex(i).queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y
        first, cols = top(0), 1
        while cols < count and top(cols) == first:
            cols += 1
        return count // cols, cols

    def names(self):
        node = self.node
        rows, cols = self.size()
        return [[node.getChildAtIndex(r * cols + c).name for c in range(cols)] for r in range(rows)]

    def cell(self, row, col):
        return self.node.getChildAtIndex(row * self.size()[1] + col)

    def cell_name(self, row, col):
        return self.cell(row, col).name

    def selected(self):
        node = self.node
        cols = self.size()[1]
        for i in range(node.childCount):
            if has_state(node.getChildAtIndex(i), pyatspi.STATE_SELECTED):
                return i // cols, i % cols
        return None

    def state(self):
        return self.name().rsplit(", ", 1)[-1]

    def keys_to(self, row, col):
        """The keys from the selected cell to (row, col)."""
        at = self.selected() or (0, 0)
        moves = []
        moves += ["Down"] * (row - at[0]) if row > at[0] else ["Up"] * (at[0] - row)
        moves += ["Right"] * (col - at[1]) if col > at[1] else ["Left"] * (at[1] - col)
        return moves


def neighbours(row, col, rows, cols):
    for dr in (-1, 0, 1):
        for dc in (-1, 0, 1):
            if (dr or dc) and 0 <= row + dr < rows and 0 <= col + dc < cols:
                yield row + dr, col + dc


def next_moves(names, bombs):
    """What a careful player does next on a board read as cell names: the
    cells known safe to uncover and known bombs to flag, or else the one
    covered cell least likely to hold a bomb, as ("uncover" | "flag", row,
    col) moves."""
    rows, cols = len(names), len(names[0])
    covered = lambda n: n in ("covered", "question mark")
    constraints = []
    for r in range(rows):
        for c in range(cols):
            if names[r][c] not in NUMBERS:
                continue
            around = list(neighbours(r, c, rows, cols))
            unknown = frozenset(p for p in around if covered(names[p[0]][p[1]]))
            flags = sum(1 for p in around if names[p[0]][p[1]] == "flag")
            if unknown:
                constraints.append((unknown, NUMBERS[names[r][c]] - flags))
    safe, sure_bombs = set(), set()
    for unknown, need in constraints:
        if need == 0:
            safe |= unknown
        elif need == len(unknown):
            sure_bombs |= unknown
    if not safe and not sure_bombs:
        for a, need_a in constraints:
            for b, need_b in constraints:
                if a < b:
                    rest, need = b - a, need_b - need_a
                    if need == 0:
                        safe |= rest
                    elif need == len(rest):
                        sure_bombs |= rest
    all_covered = [(r, c) for r in range(rows) for c in range(cols) if covered(names[r][c])]
    flags = sum(row.count("flag") for row in names)
    if not safe and not sure_bombs and all_covered and bombs - flags == len(all_covered):
        sure_bombs = set(all_covered)
    if safe or sure_bombs:
        return sorted(("uncover", r, c) for r, c in safe - sure_bombs) + \
            sorted(("flag", r, c) for r, c in sure_bombs)
    # A guess: the lowest chance of a bomb that the numbers give, else the
    # share of the bombs still unplaced.
    if not all_covered:
        return []
    chance = {p: max(bombs - flags, 0) / len(all_covered) for p in all_covered}
    told = {}
    for unknown, need in constraints:
        for p in unknown:
            told[p] = max(told.get(p, 0.0), need / len(unknown))
    chance.update(told)
    best = min(chance.values())
    r, c = random.choice([p for p, v in chance.items() if v == best])
    return [("uncover", r, c)]


def play_to_the_end(board, bombs, on_press=None, step_seconds=10.0):
    """Plays the focused board with keys until the game is won or lost;
    returns "won" or "lost". `on_press(kind, row, col)` runs after each
    press has reached the board."""
    while True:
        state = board.state()
        if state in ("won", "lost"):
            return state
        names = board.names()
        moves = next_moves(names, bombs)
        if not moves:
            fail("no move left on a board that is " + state)
        for kind, row, col in moves:
            if board.state() in ("won", "lost"):
                break
            if board.cell_name(row, col) not in ("covered", "question mark"):
                continue
            keys(*board.keys_to(row, col))
            wait_for("cell %d,%d selected" % (row, col), lambda: board.selected() == (row, col))
            keys("space" if kind == "uncover" else "f")
            wait_for("the press on %d,%d" % (row, col),
                     lambda: board.cell_name(row, col) not in ("covered", "question mark")
                     or board.state() in ("won", "lost"), step_seconds)
            if on_press is not None:
                on_press(kind, row, col)
