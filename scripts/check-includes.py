#!/usr/bin/env python3
"""Checks that every #include follows the layers written down in HACKING.md.

Prints each include that breaks a rule, with its file and line, and exits with 1 when there
is any. Run from anywhere: scripts/check-includes.py [ROOT]
"""

import re
import sys
from pathlib import Path

# The game's own folders under src/, toolkit-free.
GAME = {"base", "toolkit", "state", "sound", "window", "road", "battle", "land", "story", "game"}
# The folders that define members of the main window TForm1.
TFORM1 = {"window", "road", "battle", "land"}
TFORM1_USES = {"base", "toolkit", "state", "sound", "window"}

# For each folder (of src/, or a path under the root), the folders whose headers it may
# include by "folder/file.h".
ALLOWED = {
    "src/base": {"base"},
    "src/toolkit": {"toolkit"},
    "src/state": {"state", "base", "toolkit"},
    "src/sound": {"sound", "state", "base", "toolkit"},
    "src/story": {"story", "state", "sound", "base", "toolkit"},
    "src/game": GAME,
    "src/qt": {"qt", "toolkit", "base"},
    "src/audio": {"audio", "toolkit", "base"},
    "src/main.cpp": GAME | {"qt", "audio"},
    "tests/fakes": {"fakes", "toolkit", "base"},
    "tools/replay": {"replay", "fakes"} | GAME,
    "tools/datagen": {"datagen", "state", "base"},
    "tools/bench": {"bench", "datagen", "fakes", "qt", "audio"} | GAME,
    "fuzz": {"state", "story", "base"},
}
for folder in TFORM1:
    ALLOWED["src/" + folder] = TFORM1_USES | {folder}

# Where the window toolkit's and the sound libraries' own headers may appear.
BACK_END_HEADER = re.compile(r"<(Q[A-Za-z]*(/[A-Za-z]+)?|SDL[^>]*|fluidsynth[^>]*)(\.h)?>")
BACK_ENDS = ("src/qt", "src/audio", "src/main.cpp", "tests/qt", "tests/audio", "tools/bench")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"][^>"]+[>"])')


def rule_for(relative: str):
    """The file's layer (its longest listed prefix) and the folders it may include."""
    parts = relative.split("/")
    for n in range(len(parts), 0, -1):
        key = "/".join(parts[:n])
        if key in ALLOWED:
            return key, ALLOWED[key]
    if parts[0] == "tests":
        return "tests", None  # tests sit on top: every folder
    raise SystemExit(f"{relative}: its folder has no rule in scripts/check-includes.py")


def breaks(file: Path, relative: str, target: str, layer: str, allowed) -> str:
    """Why the include breaks a rule, or an empty string."""
    if target.startswith("<"):
        back_end = BACK_END_HEADER.fullmatch(target)
        if back_end and not relative.startswith(BACK_ENDS):
            return "the toolkit's and the sound libraries' headers belong to qt/, audio/ and main.cpp"
        return ""
    path = target.strip('"')
    if "/" not in path:
        if relative.startswith("tests/") and (file.parent / path).is_file():
            return ""  # a test's helper beside it
        return "include headers by their folder: \"folder/file.h\""
    folder = path.split("/")[0]
    if allowed is not None and folder not in allowed:
        return f"{layer} may not use {folder}/"
    return ""


def main() -> int:
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    faults = 0
    for top in ("src", "tests", "tools", "fuzz"):
        for file in sorted((root / top).rglob("*")):
            if file.suffix not in (".h", ".cpp"):
                continue
            relative = file.relative_to(root).as_posix()
            layer, allowed = rule_for(relative)
            for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
                found = INCLUDE.match(line)
                if not found:
                    continue
                why = breaks(file, relative, found.group(1), layer, allowed)
                if why:
                    print(f"{relative}:{number}: {found.group(1)}: {why}")
                    faults += 1
    if faults:
        print(f"{faults} include(s) break the rules of HACKING.md")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
