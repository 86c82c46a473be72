"""A reader's monkey: plays the running program at random (keys, presses,
Pause, New Game, other levels) while it walks the accessibility tree and
asks the board and its cells every question a reader does, in range and out
of it, of fresh cells and of cells kept from earlier boards. Any answer will
do, an error included; the program must only live on and keep answering.
Run by atspi_monkey_test.sh with the program's process id.

TARNHOLLOW_MONKEY_SEED replays a run; TARNHOLLOW_MONKEY_SECONDS sets how
long it plays (20 by default).
"""

import collections
import os
import random
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

import board_player as bp  # noqa: E402

history = collections.deque(maxlen=25)


def note(what):
    history.append(what)


def die(why):
    bp.fail(why + "\nlast steps:\n  " + "\n  ".join(history))


def ask(what, call, *args):
    """One question; whatever it answers, or the error it raises."""
    note("ask " + what + repr(args))
    try:
        return call(*args)
    except Exception:  # an error is an answer too; only dying is not
        return None


def alive(pid):
    try:
        os.kill(pid, 0)
    except OSError:
        return False
    with open("/proc/%d/stat" % pid) as stat:
        return stat.read().split()[2] != "Z"


def menu_items(frame):
    """The level commands and New Game, by what starts them."""
    bar = bp.find(frame, pyatspi.ROLE_MENU_BAR)
    ranked = bp.find(bar, pyatspi.ROLE_MENU_ITEM, "Ranked")
    levels = [n for n in bp.walk(ranked) if n.getRole() == pyatspi.ROLE_MENU_ITEM and n is not ranked
              and n.name in ("Novice", "Skilled", "Professional")]
    return levels


def keep(kept, cell):
    """Holds on to a cell, as a reader does, old ones making room at random."""
    if cell is None:
        return
    if len(kept) < 200:
        kept.append(cell)
    else:
        kept[random.randrange(len(kept))] = cell


def questions(board, kept):
    node = board.node
    count = ask("childCount", lambda: node.childCount) or 0
    near = lambda n: [-1, 0, max(n - 1, 0), n, n + 1, 1000, random.randint(-3, n + 3)]
    for i in random.sample(near(count), 4):
        keep(kept, ask("getChildAtIndex", node.getChildAtIndex, i))
    component = ask("the board's component", node.queryComponent)
    if component is not None:
        extents = ask("board extents", component.getExtents, pyatspi.DESKTOP_COORDS)
        if extents is not None:
            for x, y in ((extents.x + 5, extents.y + 5), (extents.x - 1, extents.y - 1),
                         (extents.x + extents.width + 3, extents.y + extents.height // 2),
                         (random.randint(-50, 2000), random.randint(-50, 2000))):
                keep(kept, ask("getAccessibleAtPoint", component.getAccessibleAtPoint, x, y,
                               pyatspi.DESKTOP_COORDS))
    ask("board name", lambda: node.name)
    ask("board description", lambda: node.description)
    ask("board state", node.getState)
    # Cells held from before, of this board or of earlier ones.
    for cell in random.sample(kept, min(len(kept), 6)):
        ask("cell name", lambda: cell.name)
        ask("cell description", lambda: cell.description)
        ask("cell role", cell.getRole)
        ask("cell state", cell.getState)
        ask("cell index", cell.getIndexInParent)
        ask("cell parent", lambda: cell.parent)
        ask("cell attributes", cell.getAttributes)
        ask("cell interfaces", lambda: pyatspi.listInterfaces(cell))
        ask("cell extents", lambda: cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
        ask("cell at point", lambda: cell.queryComponent().getAccessibleAtPoint(5, 5, 0))
        ask("cell as a table cell", lambda: cell.queryTableCell().position)


def walk_tree(frame):
    for node in bp.walk(frame):
        ask("node", lambda: (node.name, node.getRole(), node.getState(), node.childCount))


def main():
    pid = int(sys.argv[1])
    seed = int(os.environ.get("TARNHOLLOW_MONKEY_SEED", str(time.time_ns() % 2**32)))
    seconds = float(os.environ.get("TARNHOLLOW_MONKEY_SECONDS", "20"))
    print("reader monkey seed %d (replay with TARNHOLLOW_MONKEY_SEED=%d)" % (seed, seed), flush=True)
    random.seed(seed)
    # A question that hangs fails the run rather than the clock.
    Atspi.set_timeout(5000, 15000)

    frame = bp.wait_for("the main window on the accessibility bus", bp.find_frame, 15)
    board = bp.Board(frame)
    levels = menu_items(frame)
    new_game = bp.find(frame, pyatspi.ROLE_PUSH_BUTTON, "New Game")
    pause = bp.find(frame, pyatspi.ROLE_CHECK_BOX, "Pause") or bp.find(frame, pyatspi.ROLE_PUSH_BUTTON, "Pause")
    keys = ["Left", "Right", "Up", "Down", "Home", "End", "Prior", "Next", "Tab", "shift+Tab",
            "space", "Return", "f", "r", "s"]
    kept = []
    steps = 0
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        steps += 1
        pick = random.random()
        if pick < 0.6:
            key = random.choice(keys)
            note("key " + key)
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=False)
        elif pick < 0.72:
            note("Pause")
            ask("Pause", pause.queryAction().doAction, 0)
        elif pick < 0.82:
            level = random.choice(levels)
            note("level " + level.name)
            ask("level", level.queryAction().doAction, 0)
        elif pick < 0.88:
            note("New Game")
            ask("New Game", new_game.queryAction().doAction, 0)
        else:
            note("walk the tree")
            walk_tree(frame)
        questions(board, kept)
        if not alive(pid) or ask("the program", bp.find_app) is None:
            die("the program is gone after %d steps (seed %d)" % (steps, seed))
    print("reader monkey: %d steps, %d cells kept, the program lives" % (steps, len(kept)))


if __name__ == "__main__":
    main()
