"""One round of measure-orca-latency.sh: Tab to the board, then arrow keys,
each after Orca has finished the last; prints "program across|down ms" per
move, the time from the key to the first word Orca sent to speech."""

import datetime
import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import board_player as bp  # noqa: E402

LINE = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)'")


def spoken(log, offset):
    """(epoch seconds, text) of the speech after byte `offset`, key echo left out."""
    with open(log, encoding="utf-8", errors="replace") as f:
        f.seek(offset)
        lines = f.read().splitlines()
    today = datetime.datetime.now()
    echo = False
    for line in lines:
        # Orca 48 says a key's name next after this line; Orca 43 ends it
        # with a space.
        if "Presenting keyboard event" in line:
            echo = True
            continue
        m = LINE.match(line)
        if m and echo:
            echo = False
            continue
        if m and not m.group(4).endswith(" "):
            at = today.replace(hour=int(m.group(1)), minute=int(m.group(2)), second=0,
                               microsecond=0).timestamp() + float(m.group(3))
            yield at, m.group(4)


def quiet(log, seconds=1.0):
    """Waits until Orca has said nothing for `seconds`."""
    size = os.path.getsize(log)
    while True:
        time.sleep(seconds)
        now = os.path.getsize(log)
        if now == size:
            return
        size = now


def main():
    log, moves, program = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    frame = bp.wait_for("the main window", bp.find_frame, 15)
    board = bp.Board(frame)
    quiet(log)
    bp.keys("Tab")
    bp.wait_for("the board focused", lambda: board.selected() is not None)
    quiet(log)
    for i in range(moves):
        for kind, key in (("across", "Right" if i % 2 == 0 else "Left"),
                          ("down", "Down" if i % 2 == 0 else "Up")):
            offset = os.path.getsize(log)
            started = time.time()
            bp.keys(key)
            quiet(log, 0.6)
            first = next(spoken(log, offset), None)
            if first is None:
                print("%s %s silent" % (program, kind), file=sys.stderr)
                continue
            print("%s %s %.0f" % (program, kind, (first[0] - started) * 1000), flush=True)


if __name__ == "__main__":
    main()
