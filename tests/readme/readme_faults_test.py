#!/usr/bin/env python3
"""readme_test.py fails on each kind of drift it is there for: a copy of the
files it reads gets one fault at a time, and the check must name it.

    readme_faults_test.py SOURCE_DIR
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile

FILES = ["README.md", "Makefile", "data/tarnhollow.6.in", "game/Levels.h", "CMakeLists.txt"]

# file, text, its replacement, what the failure must say
FAULTS = [
    ("README.md", "make run\n```", "make runn\n```", "`make runn` names no target"),
    ("README.md", "make install PREFIX=$HOME/.local", "make install PREFIXX=$HOME/.local",
     "sets PREFIXX= for make"),
    ("README.md", "make uninstall", "make remove", "target uninstall is not in the README"),
    ("Makefile", "$(BUILD)/ui/tarnhollow", "$(BUILD)/tarnhollow",
     "never starts the program where make run does: build/tarnhollow"),
    ("Makefile", "PREFIX     ?= /usr/local", "PREFIX     ?= /opt/tarnhollow",
     "puts the program at /opt/tarnhollow/games/tarnhollow"),
    ("README.md", "LANGUAGE=de build/ui/tarnhollow", "LANGUAGE=de bin/tarnhollow",
     "starts bin/tarnhollow, which is not in the source"),
    ("game/Levels.h", '"Godlike", 16, 30, 150', '"Godlike", 16, 30, 160', "levels"),
    ("README.md", "| Skilled | 16 × 16 | 40 |", "| Skilled | 16 × 16 | 44 |", "README's levels"),
    ("data/tarnhollow.6.in", "(16 \\(mu 16, 40 bombs)", "(16 \\(mu 15, 40 bombs)", "manual page's levels"),
    ("data/tarnhollow.6.in", '", the menu key, " Shift+F10', '", the menu key"',
     "only the README tells of the key Shift"),
    ("README.md", "| R | repeat", "| Q | repeat", "only the manual page tells of the key"),
]


def main():
    source = pathlib.Path(sys.argv[1])
    check = pathlib.Path(__file__).with_name("readme_test.py")
    failures = 0
    # The copy as it is passes, so each failure below is its fault's.
    for file, text, replacement, expected in [("README.md", "", "", "")] + FAULTS:
        with tempfile.TemporaryDirectory() as tree:
            tree = pathlib.Path(tree)
            for name in FILES:
                (tree / name).parent.mkdir(parents=True, exist_ok=True)
                shutil.copy(source / name, tree / name)
            content = (tree / file).read_text(encoding="utf-8")
            if not text:
                result = subprocess.run([sys.executable, str(check), str(tree)], capture_output=True, text=True)
                if result.returncode != 0:
                    print("FAIL: the unchanged copy does not pass:")
                    print(result.stdout, end="")
                    return 1
                continue
            if text not in content:
                print(f"FAIL: {file} no longer holds {text!r}: the fault needs renewing")
                failures += 1
                continue
            (tree / file).write_text(content.replace(text, replacement), encoding="utf-8")
            result = subprocess.run([sys.executable, str(check), str(tree)], capture_output=True, text=True)
            if result.returncode == 0 or expected not in result.stdout:
                print(f"FAIL: {text!r} -> {replacement!r} in {file} was not reported as {expected!r}:")
                print(result.stdout, end="")
                failures += 1
    if failures == 0:
        print(f"README check: all {len(FAULTS)} faults reported")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
