#!/usr/bin/python3
"""Prints what board cell (ROW, COLUMN), the two arguments, shows, as the
program tells screen readers ("covered", "flag", "question mark", ...),
read through the accessibility bus; "none" while the board cannot be read.

For the KDE Wayland test: KWin 6 takes no screenshot while it composites
without OpenGL, as on a machine without a graphics device, so what a press
did is read where a screen reader reads it."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from board_player import Board, find_frame  # noqa: E402


def cell_name(row, column):
    frame = find_frame()
    return Board(frame).cell_name(row, column) if frame is not None else "none"


def main():
    try:
        print(cell_name(int(sys.argv[1]), int(sys.argv[2])))
    except Exception:  # the program may be changing its windows meanwhile
        print("none")


if __name__ == "__main__":
    main()
