"""Asks every text question of every edit box through the accessibility
bus, as readers ask them: each kind of piece (character, word, sentence,
line, paragraph), before, at and after every offset from before the start
to past the end, of several texts. Every question must be answered at once;
one that is not (the program busy for ever) fails the run. Run by
atspi_text_sweep_test.sh: the custom game dialog's three fields, then the
name prompt's, reached by winning a Novice game with the keys.
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

import board_player as bp  # noqa: E402

BOUNDARIES = {
    "char": pyatspi.TEXT_BOUNDARY_CHAR,
    "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
    "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
    "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
    "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
}
GRANULARITIES = {
    "char": Atspi.TextGranularity.CHAR,
    "word": Atspi.TextGranularity.WORD,
    "sentence": Atspi.TextGranularity.SENTENCE,
    "line": Atspi.TextGranularity.LINE,
    "paragraph": Atspi.TextGranularity.PARAGRAPH,
}
LIMIT = 4.0  # seconds; any answer comes in milliseconds


def ask(what, call, *args):
    started = time.monotonic()
    try:
        result = call(*args)
    except gi.repository.GLib.Error as error:
        # An error is an answer; a timeout is not.
        if "imeout" in str(error) or "NoReply" in str(error) or time.monotonic() - started > LIMIT:
            bp.fail("no answer to %s%r: %s" % (what, args, error))
        result = None
    except Exception:
        result = None
    if time.monotonic() - started > LIMIT:
        bp.fail("%s%r took %.1f s" % (what, args, time.monotonic() - started))
    return result


def sweep(field, label):
    text = field.queryText()
    content = ask("getText", text.getText, 0, -1) or ""
    n = len(content)
    offsets = sorted({-2, -1, 0, 1, n // 2, max(n - 1, 0), n, n + 1, 1000})
    questions = 0
    for offset in offsets:
        for name, boundary in BOUNDARIES.items():
            for side in ("getTextBeforeOffset", "getTextAtOffset", "getTextAfterOffset"):
                ask("%s %s" % (side, name), getattr(text, side), offset, boundary)
                questions += 1
        for name, granularity in GRANULARITIES.items():
            ask("getStringAtOffset " + name, Atspi.Text.get_string_at_offset, field, offset, granularity)
            questions += 1
        ask("getCharacterAtOffset", text.getCharacterAtOffset, offset)
        ask("getCharacterExtents", text.getCharacterExtents, offset, pyatspi.DESKTOP_COORDS)
        ask("getAttributeRun", text.getAttributeRun, offset, False)
        ask("getText", text.getText, offset, offset + 3)
        ask("getRangeExtents", text.getRangeExtents, offset, n, pyatspi.DESKTOP_COORDS)
        questions += 5
    for other in ("getDefaultAttributes", "getNSelections", "getCaretOffset"):
        ask(other, getattr(text, other) if other != "getCaretOffset" else lambda: text.caretOffset)
    ask("getSelection", text.getSelection, 0)
    ask("getOffsetAtPoint", text.getOffsetAtPoint, 0, 0, pyatspi.DESKTOP_COORDS)
    return questions


def sweep_texts(field, label, texts):
    editable = field.queryEditableText()
    total = 0
    for content in texts:
        ask("setTextContents", editable.setTextContents, content)
        bp.wait_for("%s to read '%s'" % (label, content),
                    lambda: field.queryText().getText(0, -1) == content, LIMIT)
        total += sweep(field, label)
    return total


def main():
    Atspi.set_timeout(int(LIMIT * 1000), 15000)
    frame = bp.wait_for("the main window on the accessibility bus", bp.find_frame, 15)

    # The custom game dialog, opened from its menu command.
    unranked = bp.find(frame, pyatspi.ROLE_MENU_ITEM, "Unranked")
    ask("Unranked", unranked.queryAction().doAction, 0)
    dialog = bp.wait_for("the Unranked dialog", lambda: bp.find_window("Unranked"))
    fields = [n for n in bp.walk(dialog) if n.getRole() == pyatspi.ROLE_TEXT]
    if len(fields) != 3:
        bp.fail("the dialog has %d text fields" % len(fields))
    total = 0
    for field, default in zip(fields, ("16", "30", "99")):
        # First as it opens, the number the freeze was first met on.
        total += sweep(field, field.name)
        total += sweep_texts(field, field.name, ["", "7", " 16", "Wren  Ashby. Two!", "$1F", default])
    cancel = bp.find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Cancel")
    ask("Cancel", cancel.queryAction().doAction, 0)
    bp.wait_for("the dialog gone", lambda: not dialog.getState().contains(pyatspi.STATE_SHOWING))

    # The name prompt, after a ranked win played with the keys.
    novice = next(n for n in bp.walk(bp.find(frame, pyatspi.ROLE_MENU_ITEM, "Ranked"))
                  if n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == "Novice")
    ask("Novice", novice.queryAction().doAction, 0)
    board = bp.Board(frame)
    bp.wait_for("a Novice board", lambda: board.size() == (9, 9))
    for _ in range(4):
        if board.selected() is not None and bp.has_state(
                board.cell(*board.selected()), pyatspi.STATE_FOCUSED):
            break
        bp.keys("Tab")
        time.sleep(0.3)
    for game in range(40):
        if bp.play_to_the_end(board, 10) == "won":
            break
        bp.keys("Tab", "space", "shift+Tab")
        bp.wait_for("a new game", lambda: board.state() == "not started")
    else:
        bp.fail("no win in 40 Novice games")
    prompt = bp.wait_for("the name prompt", lambda: bp.find_window("Stats", pyatspi.ROLE_DIALOG))
    field = bp.find(prompt, pyatspi.ROLE_TEXT)
    if field.name != "Enter your Name:":
        bp.fail("the name field reads as '%s'" % field.name)
    total += sweep(field, field.name)
    total += sweep_texts(field, field.name, ["", "A", "Wren Ashby", "x" * 255, "Anonymous"])
    bp.keys("Return")
    bp.wait_for("the prompt answered", lambda: bp.find_window("Stats", pyatspi.ROLE_DIALOG) is None)
    print("text sweep: %d questions, every one answered" % total)


if __name__ == "__main__":
    main()
