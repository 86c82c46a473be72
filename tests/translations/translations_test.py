#!/usr/bin/env python3
"""Every shipped language says everything, and says it from today's sources.

    translations_test.py SOURCE_ROOT

lupdate and msgmerge are run against the tree into copies of the
translation files: a copy that differs from its file means a text was
added, changed or dropped in the sources and the translations did not
follow. Then every message of every language must be finished, hold every
plural form, and keep the placeholders of its source. English's file holds
the plural forms only, and they must be the "(s)" forms that the code below
the windows spells out itself.
"""

import pathlib
import re
import subprocess
import unicodedata
import sys
import tempfile
import xml.etree.ElementTree as ET

root = pathlib.Path(sys.argv[1]).resolve()
failures = []


def fail(message):
    failures.append(message)


PLACEHOLDER = re.compile(r"%(?:L?n|\d)")


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text or ""))


def messages(ts):
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def ts_contents(ts):
    """The messages as lupdate of any version writes them: what, not how."""
    contents = {}
    for context, message in messages(ts):
        translation = message.find("translation")
        key = (context, message.findtext("source"), message.findtext("comment"),
               message.findtext("extracomment"), message.get("numerus"))
        contents[key] = (translation.get("type"), translation.text,
                         tuple(form.text for form in translation.findall("numerusform")))
    return contents


def po_contents(po):
    """msgid to msgstr, as any version of msgmerge writes them."""
    flat = subprocess.run(["msgcat", "--no-wrap", "--no-location", "--sort-output", str(po)],
                          capture_output=True, text=True, check=True).stdout
    pairs = re.findall(r'^(#, fuzzy\n)?msgid "(.*)"\nmsgstr "(.*)"$', flat, re.M)
    return {msgid: (bool(fuzzy), msgstr) for fuzzy, msgid, msgstr in pairs if msgid}


def differences(old, new):
    lines = []
    for key in sorted(set(old) | set(new), key=repr):
        if old.get(key) != new.get(key):
            lines.append(f"  {key!r}: {old.get(key)!r} -> {new.get(key)!r}")
    return "\n".join(lines[:40])


# French sets its two-part punctuation apart with a space that never breaks.
FRENCH_BREAKING_SPACE = re.compile(r" [:;!?»]|« ")


def check_typography(language, where, text):
    if language == "fr" and FRENCH_BREAKING_SPACE.search(text or ""):
        fail(f"{where}: {text!r} breaks a line before its punctuation; use a no-break space")


def check_ts(ts):
    language = ts.stem.split("_", 1)[1]
    count = 0
    for context, message in messages(ts):
        count += 1
        source = message.findtext("source")
        where = f"{ts.name}: [{context}] {source!r}"
        translation = message.find("translation")
        kind = translation.get("type")
        if kind:
            fail(f"{where}: {kind}")
        forms = translation.findall("numerusform")
        if message.get("numerus") == "yes":
            texts = [form.text or "" for form in forms]
            if not texts or any(not text.strip() for text in texts):
                fail(f"{where}: a plural form is empty")
            if language == "en":
                wanted = [source.replace("(s)", ""), source.replace("(s)", "s")]
                if texts != wanted:
                    fail(f"{where}: English plural forms {texts}, not {wanted}")
        else:
            texts = [translation.text or ""]
            if not texts[0].strip():
                fail(f"{where}: not translated")
        for text in texts:
            check_typography(language, where, text)
            # %n may be left out where a form names its one count in words
            # only in English; everywhere else every placeholder stays.
            want = placeholders(source)
            if placeholders(text) != want:
                fail(f"{where}: {text!r} has placeholders {placeholders(text)}, the source {want}")
    if count == 0:
        fail(f"{ts.name}: no messages")


def right_to_left(language):
    ts = root / "translations" / f"tarnhollow_{language}.ts"
    for context, message in messages(ts):
        if message.findtext("source") == "QT_LAYOUT_DIRECTION":
            return message.find("translation").text == "RTL"
    return False


def first_strong(text):
    for char in text:
        kind = unicodedata.bidirectional(char)
        if kind in ("L", "R", "AL"):
            return kind
    return None


def check_po(po):
    # A software centre lays a paragraph out by its first letter: in a
    # language written right to left, every text but a bare name starts
    # with one of its own.
    for msgid, (_, msgstr) in po_contents(po).items():
        check_typography(po.stem, po.name, msgstr)
    if right_to_left(po.stem):
        for msgid, (_, msgstr) in po_contents(po).items():
            if msgstr and msgstr != msgid and first_strong(msgstr) == "L":
                fail(f"{po.name}: {msgstr[:40]!r}... starts with a left-to-right letter")
    untranslated = subprocess.run(["msgattrib", "--untranslated", "--no-wrap", str(po)],
                                  capture_output=True, text=True, check=True).stdout
    if "msgid" in untranslated:
        fail(f"{po.name}: untranslated:\n{untranslated}")
    fuzzy = subprocess.run(["msgattrib", "--only-fuzzy", "--no-wrap", str(po)],
                           capture_output=True, text=True, check=True).stdout
    if "msgid" in fuzzy:
        fail(f"{po.name}: fuzzy:\n{fuzzy}")
    checked = subprocess.run(["msgfmt", "-c", "--check-format", "-o", "/dev/null", str(po)],
                             capture_output=True, text=True)
    if checked.returncode != 0:
        fail(f"{po.name}: msgfmt -c: {checked.stderr}")
    text = po.read_text(encoding="utf-8")
    keywords = re.search(r'msgid "puzzle;logic;bombs;"\nmsgstr "(.*)"', text)
    if keywords and not keywords.group(1).endswith(";"):
        fail(f"{po.name}: the keywords {keywords.group(1)!r} must end with ';'")


with tempfile.TemporaryDirectory() as temp:
    copies = pathlib.Path(temp)
    subprocess.run(["bash", str(root / "scripts/update-translations.sh"), "--into", str(copies)],
                   check=True)
    for ts in sorted((root / "translations").glob("tarnhollow_*.ts")):
        updated = copies / ts.name
        if ts_contents(updated) != ts_contents(ts):
            fail(f"{ts.name} does not follow the sources; run scripts/update-translations.sh:\n"
                 + differences(ts_contents(ts), ts_contents(updated)))
        check_ts(updated)
    languages = (root / "data/po/LINGUAS").read_text().split()
    for language in languages:
        po = root / "data/po" / f"{language}.po"
        updated = copies / "po" / po.name
        if not po.exists():
            fail(f"{po.name} is missing")
            continue
        if po_contents(updated) != po_contents(po):
            fail(f"{po.name} does not follow the desktop entry and the listing; run "
                 "scripts/update-translations.sh:\n" + differences(po_contents(po), po_contents(updated)))
        check_po(updated)
    # The program and its desktop files speak the same languages.
    shipped = sorted(ts.stem.split("_", 1)[1] for ts in (root / "translations").glob("tarnhollow_*.ts"))
    if sorted(languages) != [language for language in shipped if language != "en"]:
        fail(f"data/po/LINGUAS {sorted(languages)} differs from the program's languages {shipped}")

for message in failures:
    print(message, file=sys.stderr)
print(f"translations: {len(failures)} problem(s)")
sys.exit(1 if failures else 0)
