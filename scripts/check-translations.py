#!/usr/bin/env python3
"""Checks the translation catalogues against the code.

Every player's text of the code is a Japanese literal given to text::tr or text::mark. This
fails, naming each, when such a literal has no translation in a catalogue (po/LANG.po), when a
catalogue translates a text the code no longer has, when a translation lacks or adds a
placeholder (%1 to %9) of its original, or holds a character Shift-JIS cannot hold.

    scripts/check-translations.py            check every catalogue
    scripts/check-translations.py --missing  print the entries po/en.po lacks, ready to fill in
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CALL = re.compile(r'(?<![\w:])(?:text::)?(?:tr|mark)\(\s*"')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"\s*')
PLACEHOLDER = re.compile(r"%[1-9]")
ESCAPES = {"n": "\n", "r": "\r", "t": "\t", '"': '"', "\\": "\\"}


def unescape(body):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), body)


def code_texts(source_root):
    """Each translated literal of the code, with the first place that names it."""
    texts = {}
    for path in sorted(source_root.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        code = path.read_text(encoding="utf-8")
        for call in CALL.finditer(code):
            at = call.end() - 1
            parts = []
            while (literal := LITERAL.match(code, at)) is not None:
                parts.append(unescape(literal.group(1)))
                at = literal.end()
            line = code.count("\n", 0, call.start()) + 1
            texts.setdefault("".join(parts), f"{path.relative_to(ROOT)}:{line}")
    return texts


def po_entries(path):
    """The msgid and msgstr of each entry of a .po file, but the header."""
    entries = {}
    key = None
    current = {}
    for raw in path.read_text(encoding="utf-8").splitlines() + [""]:
        line = raw.strip()
        match = re.match(r'^(msgid|msgstr) "(.*)"$', line)
        if match:
            key = match.group(1)
            current[key] = unescape(match.group(2))
        elif line.startswith('"') and key is not None:
            current[key] += unescape(line[1:-1])
        elif not line or line.startswith("#"):
            if "msgid" in current and current["msgid"]:
                entries[current["msgid"]] = current.get("msgstr", "")
            current, key = {}, None
    return entries


def check(texts, catalogue):
    faults = []
    entries = po_entries(catalogue)
    name = catalogue.relative_to(ROOT)
    for text, place in texts.items():
        if not entries.get(text):
            faults.append(f"{place}: no translation in {name}: {text!r}")
    for text, translation in entries.items():
        if text not in texts:
            faults.append(f"{name}: translates a text the code does not have: {text!r}")
            continue
        if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(translation)):
            faults.append(f"{name}: the placeholders differ from the original's: {text!r}")
        try:
            translation.encode("cp932")
        except UnicodeEncodeError:
            faults.append(f"{name}: Shift-JIS cannot hold the translation of {text!r}")
    return faults


def po_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\r", "\\r") + '"'


def main():
    texts = code_texts(ROOT / "src")
    if sys.argv[1:] == ["--missing"]:
        entries = po_entries(ROOT / "po" / "en.po")
        for text, place in texts.items():
            if text not in entries:
                print(f"#: {place}\nmsgid {po_string(text)}\nmsgstr \"\"\n")
        return 0
    faults = []
    for catalogue in sorted((ROOT / "po").glob("*.po")):
        faults += check(texts, catalogue)
    for fault in faults:
        print(fault)
    print(f"{len(texts)} texts, {len(faults)} faults", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
