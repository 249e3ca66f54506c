#!/usr/bin/python3
"""Writes the web edition's font: the characters of the given files cut from IPA P Gothic
(Debian's fonts-ipafont-gothic, the face the desktop draws with), as WOFF2, named "Zandoria
Gothic". The font's licence lets a changed font be passed on only under a name of its own; its
text goes beside the font (scripts/web-site.sh copies it).

    scripts/make-web-font.py OUTPUT.woff2 FILE...

The game's data files (*.dat) are read as code page 932, every other file as UTF-8.
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"
FAMILY = "Zandoria Gothic"


def characters(files):
    found = set(chr(c) for c in range(0x20, 0x7F))
    # The half-width katakana, which the game's names use.
    found |= set(chr(c) for c in range(0xFF61, 0xFFA0))
    for name in files:
        with open(name, "rb") as f:
            data = f.read()
        text = data.decode("cp932", errors="ignore") if name.endswith(".dat") else data.decode(
            "utf-8", errors="ignore")
        found |= set(text)
    return "".join(sorted(c for c in found if c.isprintable() or c == "\u3000"))


def rename(font):
    for record in font["name"].names:
        if record.nameID in (1, 4, 16, 18, 21):
            record.string = FAMILY
        elif record.nameID == 6:
            record.string = FAMILY.replace(" ", "")
        elif record.nameID == 3:
            record.string = FAMILY + " (cut from IPA P Gothic)"


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: make-web-font.py OUTPUT.woff2 FILE...")
    options = subset.Options()
    options.flavor = "woff2"
    options.hinting = False
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    font = subset.load_font(SOURCE, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters(sys.argv[2:]))
    subsetter.subset(font)
    rename(font)
    subset.save_font(font, sys.argv[1], options)


main()
