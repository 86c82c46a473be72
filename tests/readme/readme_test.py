#!/usr/bin/env python3
"""The README's commands are the Makefile's, and what it tells a player is
what the manual page and the program say.

    readme_test.py SOURCE_DIR

Checks, each failure printed on a line of its own:
- every `make ...` in the README names a target of the Makefile, and every
  VAR= it sets is one the Makefile reads; every target a user may call is
  in the README;
- the README starts the built program by the path `make run` starts it by,
  and names the installed program where `make install` puts it;
- a program the README's shell blocks start by a path inside the source
  exists there (or is the one the build makes);
- the levels' sizes and bombs are the program's, in the README and in the
  manual page;
- the README and the manual page name the same keys and buttons.
"""
import os
import pathlib
import re
import shlex
import subprocess
import sys

# Targets that other targets use and no one is asked to type.
INTERNAL_TARGETS = {"all", "deps-run"}

# The keys and buttons a player is told of, as both texts write them.
KEYS = [r"[Aa]rrow keys", r"Home", r"End", r"Page Up", r"Page Down", r"Space", r"Enter",
        r"menu key", r"Shift\+F10", r"(?<!\+)F10", r"Tab", r"(?<![\w+.])F(?![\w+])",
        r"(?<![\w+.])R(?![\w+])", r"(?<![\w+.])S(?![\w+])",
        r"Left( mouse)? button", r"Right( mouse)? button", r"Middle( mouse)? button"]


def shell_blocks(readme):
    return re.findall(r"^```sh\n(.*?)^```", readme, re.S | re.M)


def shell_commands(readme):
    """The simple commands of the README's shell blocks, as word lists."""
    commands = []
    for block in shell_blocks(readme):
        pending = ""
        for line in block.splitlines():
            pending += line + "\n"
            try:
                words = shlex.split(pending, comments=True)
            except ValueError:  # a quote that goes on to the next line
                continue
            pending = ""
            command = []
            for word in words + [";"]:
                if word in (";", "&&", "||", "|"):
                    if command:
                        commands.append(command)
                    command = []
                else:
                    command.append(word)
    return commands


def make_calls(readme):
    """Every call of make that the README shows, as its arguments."""
    calls = [c[1:] for c in shell_commands(readme) if c[0] == "make"]
    calls += [shlex.split(m) for m in re.findall(r"`make ([^`]*)`", readme)]
    return calls


def dry_run(source, args):
    """make -n as a newcomer's shell runs it: without the variables that a
    make running this test (make test BUILD=...) hands down, or that the
    environment sets for the Makefile's own defaults."""
    makefile = (source / "Makefile").read_text(encoding="utf-8")
    env = {k: v for k, v in os.environ.items()
           if k not in ("MAKEFLAGS", "MFLAGS", "MAKELEVEL", "MAKEOVERRIDES", "GNUMAKEFLAGS")
           and not re.search(r"^" + re.escape(k) + r"\s*[?:]?=", makefile, re.M)}
    return subprocess.run(["make", "--no-print-directory", "-n", "-C", str(source)] + args,
                          capture_output=True, text=True, env=env)


def check_make(source, readme, makefile, errors):
    phony = re.search(r"^\.PHONY:(.*)$", makefile, re.M)
    user_targets = set(phony.group(1).split()) - INTERNAL_TARGETS if phony else set()
    told = set()
    for args in make_calls(readme):
        targets = [a for a in args if "=" not in a]
        told.update(targets)
        for assignment in (a for a in args if "=" in a):
            name = assignment.split("=", 1)[0]
            if not re.search(r"\$\(" + re.escape(name) + r"\)", makefile):
                errors.append(f"the README sets {name}= for make, which the Makefile does not read")
        if dry_run(source, targets).returncode != 0:
            errors.append(f"the README's `make {' '.join(args)}` names no target of the Makefile")
    for target in sorted(user_targets - told):
        errors.append(f"the Makefile's target {target} is not in the README")


def check_program_paths(source, readme, makefile, cmake, errors):
    run = dry_run(source, ["run"])
    lines = [l for l in run.stdout.splitlines() if l.strip()]
    program = lines[-1].strip() if run.returncode == 0 and lines else None
    commands = shell_commands(readme)

    def started(command):
        words = [w for w in command if not re.match(r"^[A-Za-z_][A-Za-z0-9_]*=", w)]
        return words[0] if words else None

    starts = {started(c) for c in commands} - {None}
    if program is None:
        errors.append("`make run` does not dry-run")
    elif program not in starts:
        errors.append(f"the README never starts the program where make run does: {program}")
    for path in sorted(p for p in starts if "/" in p and p[0] not in "/~$"):
        if path != program and not (source / path).exists():
            errors.append(f"the README starts {path}, which is not in the source")

    prefix = re.search(r"^PREFIX\s*\?=\s*(\S+)", makefile, re.M)
    games = re.search(r"set\(TARNHOLLOW_INSTALL_GAMESDIR (\S+)\)", cmake)
    if not prefix or not games:
        errors.append("the Makefile's PREFIX or CMake's games folder is not found")
        return
    installed = f"{prefix.group(1)}/{games.group(1)}/tarnhollow"
    if f"`{installed}`" not in readme:
        errors.append(f"the README does not say that make install puts the program at {installed}")


def check_levels(readme, manual, levels_h, errors):
    program = {m[0]: (int(m[1]), int(m[2]), int(m[3]))
               for m in re.findall(r'Level \w+\{"(\w+)", (\d+), (\d+), (\d+)\}', levels_h)}
    readme_levels = {m[0]: (int(m[1]), int(m[2]), int(m[3]))
                     for m in re.findall(r"^\| (\w+) \| (\d+) × (\d+) \| (\d+) \|$", readme, re.M)}
    manual_levels = {m[0]: (int(m[1]), int(m[2]), int(m[3]))
                     for m in re.findall(r"^\.B (\w+)\n\((\d+) \\\(mu (\d+), (\d+) bombs\)", manual, re.M)}
    if len(program) != 4:
        errors.append(f"the program's four levels are not found: {program}")
    for name, text in (("README", readme_levels), ("manual page", manual_levels)):
        if text != program:
            errors.append(f"the {name}'s levels {text} are not the program's {program}")


def section(text, start, end):
    i = text.find(start)
    j = text.find(end, i + 1)
    return text[i:j] if i >= 0 and j > i else ""


def check_keys(readme, manual, errors):
    # Both tell that after a game the keys do nothing, naming them again:
    # that is no list of keys.
    told = re.sub(r"\nAfter a win or a loss.*?\n\n", "\n",
                  section(readme, "## How to play", "### Your settings"), flags=re.S)
    manual_keys = re.sub(r"\.PP\nAfter a win or a loss.*?\n\.PP", ".PP",
                         section(manual, ".SH HOW TO PLAY", ".SH OPTIONS"), flags=re.S)
    if not told or not manual_keys:
        errors.append("the README's or the manual page's keys are not found")
        return
    for key in KEYS:
        in_readme = re.search(key, told) is not None
        in_manual = re.search(key, manual_keys) is not None
        if in_readme != in_manual:
            where = "README" if in_readme else "manual page"
            errors.append(f"only the {where} tells of the key {key}")


def main():
    source = pathlib.Path(sys.argv[1])
    read = lambda name: (source / name).read_text(encoding="utf-8")
    readme, makefile = read("README.md"), read("Makefile")
    manual, levels_h, cmake = read("data/tarnhollow.6.in"), read("game/Levels.h"), read("CMakeLists.txt")
    errors = []
    check_make(source, readme, makefile, errors)
    check_program_paths(source, readme, makefile, cmake, errors)
    check_levels(readme, manual, levels_h, errors)
    check_keys(readme, manual, errors)
    for error in errors:
        print(f"FAIL: {error}")
    if not errors:
        print("README: its commands are the Makefile's, its levels and keys the program's and the manual page's")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
