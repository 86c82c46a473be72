"""Plays the running program with real keys while Orca reads it, and checks
what Orca sends to speech, line by line from its log. Run by orca_test.sh.

    orca_play.py whole-game LOG    the whole tour, in Orca's default settings
    orca_play.py language LOG TS   a short game in another language, the
                                   program and Orca both in it; what must be
                                   heard is read from its translation file TS

The board is worked out from what its cells say on the accessibility bus;
the answers are never read. Exits non-zero with a message and the speech
heard at the first fact not heard.
"""

import os
import re
import sys
import time
import xml.etree.ElementTree as ET

import pyatspi

import board_player as bp
from board_player import Board, fail, keys, wait_for

# Orca writes its log while it works on events; this long without a line,
# it has done with what came before.
IDLE = 0.4


class Speech:
    """What Orca sent to speech, from its log, without the echo of keys."""

    LINE = re.compile(r" - SPEECH OUTPUT: '(.*)'\s*(\{.*|\[.*)?$")

    def __init__(self, log):
        self.log = log
        self.heard = []  # (time read, text)
        self._offset = 0
        self._echo = False

    def _read(self):
        with open(self.log, encoding="utf-8", errors="replace") as f:
            f.seek(self._offset)
            chunk = f.read()
        end = chunk.rfind("\n") + 1  # whole lines only
        self._offset += len(chunk[:end].encode("utf-8", errors="replace"))
        for line in chunk[:end].splitlines():
            # Orca 48 says a key's name next after this line, Orca 43 ends
            # it with a space ("space ", "tab ").
            if "Presenting keyboard event" in line:
                self._echo = True
                continue
            m = self.LINE.search(line)
            if m and self._echo:
                self._echo = False
                continue
            if m and not m.group(1).endswith(" "):
                # Orca 43 ends every utterance with a full stop, Orca 48
                # some only: heard without it.
                text = m.group(1)
                self.heard.append((time.monotonic(), text[:-1] if text.endswith(".") else text))

    def mark(self):
        self._read()
        return len(self.heard)

    def since(self, mark):
        self._read()
        return [text for _, text in self.heard[mark:]]

    def idle(self, seconds=30.0):
        """Waits until Orca has worked through every event it has had."""
        deadline = time.monotonic() + seconds
        size, since = os.path.getsize(self.log), time.monotonic()
        while time.monotonic() - since < IDLE:
            time.sleep(0.05)
            now = os.path.getsize(self.log)
            if now != size:
                size, since = now, time.monotonic()
            if time.monotonic() > deadline:
                fail("Orca busy for %.0f s" % seconds)

    def settle(self, mark, first_within=6.0):
        """What was said from `mark` until Orca has done with it."""
        deadline = time.monotonic() + first_within
        while True:
            self._read()
            if len(self.heard) > mark:
                self.idle()
                return self.since(mark)
            if time.monotonic() > deadline:
                return []
            time.sleep(0.05)

    def wait(self, mark, pattern, seconds=8.0):
        """Waits for a line matching `pattern` after `mark`; returns its match
        and the mark after that line, or None and `mark`."""
        regex = re.compile(pattern)
        deadline = time.monotonic() + seconds
        while True:
            said = self.since(mark)
            for i, text in enumerate(said):
                m = regex.fullmatch(text)
                if m:
                    return m, mark + i + 1
            if time.monotonic() > deadline:
                return None, mark
            time.sleep(0.05)

    def expect(self, mark, pattern, what, seconds=8.0):
        """As wait, but a line not heard fails the test."""
        m, after = self.wait(mark, pattern, seconds)
        if m is None:
            fail("not heard: %s (/%s/); heard: %s" % (what, pattern, self.since(mark)))
        return m, after


def say(speech, *names):
    """Presses keys and returns what Orca said for them; prints both, as a
    transcript of the test."""
    mark = speech.mark()
    keys(*names)
    said = speech.settle(mark)
    print("%-22s %s" % (" ".join(names), " | ".join(said)), flush=True)
    return said


# TARNHOLLOW_ORCA_KEEP_GOING=1 lists every fact not heard instead of
# stopping at the first, as far as the tour can go on without it.
KEEP_GOING = os.environ.get("TARNHOLLOW_ORCA_KEEP_GOING") == "1"
missed = []


def move(speech, board, target):
    """Arrow keys to `target`, and what Orca said on the way, which must be
    over before the next key is heard on its own."""
    moves = board.keys_to(*target)
    mark = speech.mark()
    keys(*moves)
    wait_for("cell %d,%d selected" % target, lambda: board.selected() == target)
    return speech.settle(mark) if moves else []


def check(condition, what, said):
    if condition:
        return
    if not KEEP_GOING:
        fail("%s; heard: %s" % (what, said))
    missed.append(what)
    print("NOT HEARD: %s; heard: %s" % (what, said), flush=True)


def cell_line(said):
    """The cell names among what was said."""
    cells = {"covered", "empty", "flag", "question mark", "bomb", "flagged bomb"} | \
        {str(n) for n in range(1, 9)}
    return [t for t in said if t in cells]


# A cell says its name, then what a press there did, if anything, and its
# place: "flag", "9 bombs left, row 3, column 4". In the English of the
# program unless a translation sets them.
PLACE = "row %1, column %2"
BETWEEN = ", "


def place_text(row, col):
    return PLACE.replace("%1", str(row + 1)).replace("%2", str(col + 1))


def cell_said(said):
    """A cell's two lines, as (name, note, place): the place as (row, col)
    from 0, None when the second line has none."""
    name = said[0] if said else None
    if len(said) < 2:
        return name, "", None
    place = re.escape(PLACE).replace("%1", r"(\d+)").replace("%2", r"(\d+)")
    m = re.fullmatch("(?:(.*)%s)?%s" % (re.escape(BETWEEN), place), said[1])
    if m is None:
        return name, said[1], None
    return name, m.group(1) or "", (int(m.group(2)) - 1, int(m.group(3)) - 1)


def one_cell(said, board, what):
    """Checks that a move said the cell landed on and its place, and nothing
    more."""
    at = board.selected()
    check(said == [board.cell_name(*at), place_text(*at)], what + " says the one cell landed on", said)


def choose_ranked(speech, level, down, into="Right"):
    """F10, Down to Ranked, into it (Left where the menus read from right to
    left), Down to `level`, Enter."""
    mark = speech.mark()
    keys("F10", "Down", into, *(["Down"] * down))
    speech.expect(mark, re.escape(level), level + " in the menu")
    # As a player does: the item heard out before it is chosen. A key that
    # Orca 48 takes up only once the window it opens is there leaves that
    # window's first words unsaid.
    speech.idle()
    keys("Return")


def focus_board(speech, board, rows, cols):
    """Tab until the board has the focus; it says its name with its size,
    then the one cell that has the focus, and its place."""
    for _ in range(4):
        said = say(speech, "Tab")
        if any(t.startswith("Board: ") for t in said):
            # Orca 43 says the board's role after its name, Orca 48 its
            # keys as well.
            size = "Board: %d rows, %d columns, " % (rows, cols)
            check(any(t.startswith(size) for t in said), "the board's name with its size", said)
            at = wait_for("the focused cell", board.selected)
            check(cell_line(said) == [board.cell_name(*at)] and said[-1] == place_text(*at),
                  "the one focused cell and its place as the board takes the focus", said)
            return said
    fail("Tab never reached the board")


def field_on_opening(speech, mark, pattern, what):
    """Waits for a window's first field to be said as the window opens.
    Orca 48 may take up the key that opened the window only once the window
    is there: it then moves to the field without a word (its presentation of
    a key, when the focus is a window), and the field's own focus, coming
    after, is nothing new to it. The player hears the field on asking where
    they are (KP_Enter); that must say it. Returns the mark after the field
    and whether it was said unasked."""
    m, after = speech.wait(mark, pattern)
    if m is not None:
        return after, True
    said = say(speech, "KP_Enter")
    check(any(re.match(pattern, t) for t in said), what + ", asked for", said)
    print("(Orca took up the key late: %s heard on asking)" % what, flush=True)
    return speech.mark(), False


def whole_game(speech):
    frame = wait_for("the main window on the accessibility bus", bp.find_frame, 15)
    board = Board(frame)
    facts = set()

    # The window says its title once: the frame, then where to go.
    mark = 0
    _, mark = speech.expect(mark, r"\[KH\]-Tarnhollow frame", "the window's title")
    speech.expect(mark, r"Tab moves to the board", "the way to the board")
    check("[KH]-Tarnhollow" not in speech.since(0), "the title said twice", speech.since(0))

    # --- Novice, moves ------------------------------------------------------
    choose_ranked(speech, "Novice", 0)
    wait_for("a Novice board", lambda: board.name().startswith("Board: 9 rows, 9 columns, 10 bombs"))
    focus_board(speech, board, 9, 9)
    # Every move key, the first one right after Tab, says the one cell
    # landed on and its place, whether the row changes or not.
    move(speech, board, (0, 0))
    for key in ("Right", "Right", "Left", "Down", "Down", "Up", "Next", "Prior", "End", "Home"):
        one_cell(say(speech, key), board, key)
    facts.add("move")

    # --- presses --------------------------------------------------------------
    here = board.selected()
    said = say(speech, "f")
    check(cell_said(said) == ("flag", "9 bombs left", here), "a flag and its count", said)
    said = say(speech, "f")
    check(cell_said(said) == ("question mark", "10 bombs left", here),
          "a question mark and its count", said)
    said = say(speech, "f")
    check(said == ["covered", place_text(*here)], "the cell covered again", said)
    facts.add("flag")

    # --- how the game stands ------------------------------------------------
    said = say(speech, "s")
    name, note, place = cell_said(said)
    check(len(said) == 2 and name == "covered" and place == here and
          re.fullmatch(r"10 bombs left, \d+ seconds?, running", note),
          "the status key", said)
    # Flat review, a line up from the board's top row: the counters, with
    # their numbers.
    say(speech, "Prior")
    for _ in range(3):
        said = say(speech, "KP_Home")
        if any(re.search(r"Bombs left: 10\b.*Seconds: \d+", t) for t in said):
            break
    else:
        check(False, "the counters in flat review", said)
    say(speech, "KP_Subtract")  # leaves flat review
    # Where-am-I on the board: the cell and its place, by number.
    said = say(speech, "KP_Enter")
    # The status key's words are still the cell's until the next move.
    check("covered" in said and any(cell_said(["covered", t])[2] == here for t in said),
          "where-am-I on a cell", said)
    facts.add("counters")

    # --- Pause ------------------------------------------------------------------
    said = say(speech, "Tab", "Tab")
    check("Pause check box not checked" in said, "Pause as a toggle, not pressed", said)
    said = say(speech, "space")
    check(said == ["checked"], "pausing", said)
    check(board.size() == (0, 0), "no cells under the cover", said)
    said = say(speech, "space")
    check(said == ["not checked"], "resuming", said)
    said = say(speech, "shift+Tab", "shift+Tab")
    check(any(t.startswith("Board: 9 rows, 9 columns, 10 bombs, running") for t in said),
          "back on the running board", said)
    facts.add("pause")

    # --- a loss, then a ranked win ---------------------------------------------
    # Played as a careful player would, each pressed cell heard first, until
    # a number and a clearing have been heard. The first game is lost on
    # purpose, on the first cell known to hold a bomb; after that the games
    # are played to win.
    def press(kind, target):
        move(speech, board, target)
        said = say(speech, "space" if kind == "uncover" else "f")
        name = board.cell_name(*target)
        heard, note, place = cell_said(said)
        check(heard == name and place == target, "the pressed cell first (%s), and its place" % name,
              said)
        if kind == "flag":
            check(note == "%d bombs left" % (10 - sum(r.count("flag") for r in board.names())),
                  "a flag's count", said)
        elif name == "bomb":
            check(note == "game lost", "the loss", said)
            facts.add("loss")
        elif name == "empty":
            check(re.fullmatch(r"\d+ cells cleared", note), "the clearing's count", said)
            facts.add("clearing")
        else:
            facts.add("number")
        return said

    def new_game():
        said = say(speech, "Tab")
        check(any(re.fullmatch(r"New Game (push )?button", t) for t in said),
              "New Game after the board", said)
        said = say(speech, "space", "shift+Tab")
        check(any(t.startswith("Board: 9 rows, 9 columns, 10 bombs, not started") for t in said),
              "the new game's board", said)

    for game in range(40):
        if game > 0:
            new_game()
        losing = "loss" not in facts
        mark = speech.mark()
        while board.state() not in ("won", "lost"):
            moves = bp.next_moves(board.names(), 10)
            bombs = [(r, c) for kind, r, c in moves if kind == "flag"]
            if losing and bombs:
                press("uncover", bombs[0])
                break
            kind, r, c = next((m for m in moves if m[0] == "uncover"), moves[0])
            if losing and kind == "flag":
                continue  # a flag would not lose; wait for a guess
            if {"number", "clearing"} <= facts and not losing:
                # Heard enough presses: play on without listening to each,
                # though no faster than Orca keeps up, as a player would.
                keys(*board.keys_to(r, c))
                wait_for("the selection", lambda: board.selected() == (r, c))
                speech.idle()
                keys("space" if kind == "uncover" else "f")
                wait_for("the press", lambda: board.cell_name(r, c) not in ("covered", "question mark")
                         or board.state() in ("won", "lost"))
                speech.idle()
            else:
                press(kind, (r, c))
        if losing and board.state() == "lost" and "loss" in facts:
            # The lost board keeps the focus: arrows review it, presses are
            # refused and say why.
            at = board.selected()
            key = "Left" if at[1] > 0 else "Right"
            one_cell(say(speech, key), board, "reviewing the lost board: " + key)
            before = board.names()
            said = say(speech, "space")
            check(len(said) == 2 and cell_said(said)[1] == "game lost", "a refused press says why",
                  said)
            check(board.names() == before, "the refused press changed nothing", said)
            facts.add("review")
        if board.state() == "won" and not losing:
            break
        speech.idle()
    else:
        fail("no loss and win in 40 Novice games")
    # The time before the name prompt, with the prompt; the field named and
    # read whole.
    check(board.state() == "won", "a won board", [])
    # Orca 48 says the message twice, as the dialog's text and description.
    m, mark = speech.expect(mark, r"Stats dialog won in (\d+) seconds?( won in \1 seconds?)?",
                            "the win before the prompt")
    seconds = m.group(1)
    mark, unasked = field_on_opening(speech, mark, r"Enter your Name: text",
                                     "the prompt's field by name")
    if unasked:
        speech.expect(mark, r"Anonymous selected", "the whole default name")
    print("%-22s %s" % ("(winning press)", " | ".join(speech.since(mark - 3))), flush=True)
    said = say(speech, "Return")
    check(cell_said(said[-2:])[1] in ("won in %s seconds" % seconds, "won in 1 second"),
          "the win said again on the board", said)
    facts.add("win")

    # --- the Unranked dialog --------------------------------------------------------
    mark = speech.mark()
    keys("F10", "Down", "Down")
    _, mark = speech.expect(mark, r"Unranked", "Unranked in the menu")
    speech.idle()
    mark = speech.mark()
    said = say(speech, "Return")
    check("Unranked dialog" in said, "the dialog as a dialog", said)
    _, unasked = field_on_opening(speech, mark, r"Rows \(max 16\): text", "the rows field")
    if unasked:
        check(said[-2:] == ["Rows (max 16): text", "16"], "the rows field and its whole value",
              said)
    said = say(speech, "Tab")
    check(said[-2:] == ["Lines (max 30): text", "30 selected"], "the lines field", said)
    said = say(speech, "Tab")
    check(said[-2:] == ["Bombs (rows*lines>bombs): text", "99 selected"], "the bombs field", said)
    # Nothing fits: Input Incorrect.
    keys("ctrl+a")
    bp.type_text("0")
    keys("Tab")
    speech.idle()
    said = say(speech, "Return")
    check("Input Incorrect" in said, "Input Incorrect", said)
    keys("Return")
    dialog = wait_for("the dialog back", lambda: bp.find_window("Unranked", pyatspi.ROLE_DIALOG))
    ok = bp.find(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK")
    wait_for("OK focused again", lambda: bp.has_state(ok, pyatspi.STATE_FOCUSED))
    # Back through the fields from OK: bombs, lines, rows.
    for text in ("1", "2", "2"):
        keys("shift+Tab", "ctrl+a")
        bp.type_text(text)
    fields = [n for n in bp.walk(dialog) if n.getRole() == pyatspi.ROLE_TEXT]
    wait_for("the fields typed", lambda: [f.queryText().getText(0, -1) for f in fields] == ["2", "2", "1"])
    said = say(speech, "Tab", "Tab", "Tab")
    check(bp.has_state(ok, pyatspi.STATE_FOCUSED), "OK focused", said)
    # A new unranked game: its board and a cell, at once.
    said = say(speech, "Return")
    check(any(t.startswith("Board: 2 rows, 2 columns, 1 bomb, running") for t in said),
          "the new board", said)
    check(cell_line(said), "a cell of the new board", said)

    # Flags until the bomb carries one.
    for row, col in ((0, 0), (0, 1), (1, 0), (1, 1)):
        move(speech, board, (row, col))
        said = say(speech, "f")
        if board.state() == "won":
            break
        check(cell_said(said) == ("flag", "0 bombs left", (row, col)), "a flag on a safe cell", said)
        said = say(speech, "f", "f")
        check(said[-2:] == ["covered", place_text(row, col)], "the flag taken off", said)
    check(any("You`ve won this Unranked Game!" in t for t in said), "the unranked win", said)
    said = say(speech, "Return")
    check(re.fullmatch(r"won in \d+ seconds?", cell_said(said[-2:])[1]),
          "the unranked win's time", said)
    missing = {"move", "flag", "counters", "pause", "number", "clearing", "loss", "review",
               "win"} - facts
    check(not missing, "not heard: " + ", ".join(sorted(missing)), [])
    print("orca: heard " + ", ".join(sorted(facts)))


class Translations:
    """The program's texts in one language, from its translation file, with
    the plural rule that German, Hebrew and English share here (one form for
    1, another for the rest), and whether the language reads from right to
    left."""

    def __init__(self, ts):
        self.texts = {}
        root = ET.parse(ts).getroot()
        self.right_to_left = root.get("language").split("_")[0] in ("ar", "fa", "he", "ur")
        for context in root.iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                forms = [f.text for f in translation.findall("numerusform")]
                self.texts[(name, message.findtext("source"))] = forms or [translation.text]

    def __call__(self, context, source, *args):
        text = self.texts[(context, source)][0]
        for i, arg in enumerate(args, 1):
            text = text.replace("%%%d" % i, arg)
        return text

    def n(self, context, source, count):
        forms = self.texts[(context, source)]
        return forms[0 if count == 1 else -1].replace("%n", str(count))


def language(speech, ts):
    """A short game heard in the language of the translation file `ts`: the
    window, a level from the menu, the board taking the focus, moves, a flag
    and a question mark with their counts, the status key, and presses until
    the game is lost."""
    global PLACE, BETWEEN
    tr = Translations(ts)
    say_tr = lambda source, *args: tr("ScreenReader", source, *args)
    PLACE, BETWEEN = say_tr("row %1, column %2"), say_tr(", ")
    tongue = os.path.basename(ts)
    frame = wait_for("the main window on the accessibility bus", bp.find_frame, 15)
    board = Board(frame)
    _, mark = speech.expect(0, re.escape(tr("ui::TForm1", "Tab moves to the board")),
                            "the way to the board, in " + tongue)
    speech.idle()

    novice = tr("Levels", "Novice")
    choose_ranked(speech, novice, 0, "Left" if tr.right_to_left else "Right")
    name = say_tr("Board: %1, %2, %3, %4", tr.n("ScreenReader", "%n row(s)", 9),
                  tr.n("ScreenReader", "%n column(s)", 9), tr.n("ScreenReader", "%n bomb(s)", 10),
                  say_tr("not started"))
    wait_for("a Novice board", lambda: board.name() == name)
    for _ in range(4):
        said = say(speech, "Tab")
        if name in said or any(t.startswith(name) for t in said):
            break
    else:
        fail("Tab never reached the board, or its name in %s (%s) went unsaid" % (tongue, name))
    at = wait_for("the focused cell", board.selected)
    check(said[-2:] == [board.cell_name(*at), place_text(*at)],
          "the focused cell and its place as the board takes the focus", said)
    move(speech, board, (0, 0))
    for key in ("Down", "Right", "Next", "Home"):
        one_cell(say(speech, key), board, key)
    here = board.selected()

    covered, flag, question = say_tr("covered"), say_tr("flag"), say_tr("question mark")
    said = say(speech, "f")
    check(cell_said(said) == (flag, tr.n("ScreenReader", "%n bomb(s) left", 9), here),
          "a flag and its count", said)
    said = say(speech, "f")
    check(cell_said(said) == (question, tr.n("ScreenReader", "%n bomb(s) left", 10), here),
          "a question mark and its count", said)
    said = say(speech, "f")
    check(said == [covered, place_text(*here)], "the cell covered again", said)

    said = say(speech, "s")
    # The seconds' number stands before or after its word.
    status = re.escape(say_tr("%1, %2, %3", tr.n("ScreenReader", "%n bomb(s) left", 10), "@",
                              say_tr("running"))).replace("@", r"(?:\d+ \S+|\S+ \d+)")
    cell, note, place = cell_said(said)
    check(len(said) == 2 and cell == covered and place == here and re.fullmatch(status, note),
          "the status key", said)

    # Uncovers cell after cell, each heard first by its name, until a bomb
    # ends the game.
    lost, bomb = say_tr("game lost"), say_tr("bomb")
    cleared = re.escape(tr.n("ScreenReader", "%n cell(s) cleared", 1000)).replace("1000", r"\d+")
    rows, cols = board.size()
    heard = set()
    for row in range(rows):
        for col in range(cols):
            if board.cell_name(row, col) != covered:
                continue
            move(speech, board, (row, col))
            said = say(speech, "space")
            cell = board.cell_name(row, col)
            heard_name, note, place = cell_said(said)
            check(heard_name == cell and place == (row, col),
                  "the pressed cell first (%s), and its place" % cell, said)
            if cell == bomb:
                check(note == lost, "the loss, in " + tongue, said)
                heard.add("loss")
                print("orca: heard the game in %s: %s"
                      % (tongue, ", ".join(sorted(heard | {"move", "flag", "status"}))))
                return
            if cell == say_tr("empty") and note:
                check(re.fullmatch(cleared, note), "the clearing's count, in " + tongue, said)
                heard.add("clearing")
            else:
                heard.add("number")
    fail("the board was cleared without a bomb")


def main():
    mode, log = sys.argv[1], sys.argv[2]
    speech = Speech(log)
    if mode == "language":
        language(speech, sys.argv[3])
    else:
        whole_game(speech)
    if missed:
        fail("%d facts not heard: %s" % (len(missed), "; ".join(missed)))


if __name__ == "__main__":
    main()
