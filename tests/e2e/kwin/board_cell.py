#!/usr/bin/python3
"""Prints what board cell (ROW, COLUMN), the two arguments, shows, as the
program tells screen readers ("covered", "flag", "question mark", ...),
read through the accessibility bus; "none" while the board cannot be read.

For the KDE Wayland test: KWin 6 takes no screenshot while it composites
without OpenGL, as on a machine without a graphics device, so what a press
did is read where a screen reader reads it."""
import sys

import pyatspi

TITLE = "[KH]-Tarnhollow"


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def cell_name(row, column):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "tarnhollow":
            continue
        for frame in (app.getChildAtIndex(i) for i in range(app.childCount)):
            if frame is None or frame.name != TITLE:
                continue
            for node in walk(frame):
                if node.getRole() == pyatspi.ROLE_TABLE:
                    return node.queryTable().getAccessibleAt(row, column).name
    return "none"


def main():
    try:
        print(cell_name(int(sys.argv[1]), int(sys.argv[2])))
    except Exception:  # the program may be changing its windows meanwhile
        print("none")


if __name__ == "__main__":
    main()
