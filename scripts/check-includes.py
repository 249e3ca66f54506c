#!/usr/bin/env python3
"""Checks that every #include follows the layers written down in HACKING.md, and that each
target of src/, tools/ and tests/fakes/ links the targets of the folders its sources include,
and no other.

Prints each include that breaks a rule, with its file and line, and each link that is missing
or too many, with its CMakeLists.txt; exits with 1 when there is any.
Run from anywhere: scripts/check-includes.py [ROOT]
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
    "src/headless": {"headless", "toolkit", "base"},
    "src/main.cpp": GAME | {"qt", "audio"},
    "tests/fakes": {"fakes", "headless", "toolkit", "base"},
    "tools/replay": {"replay", "headless"} | GAME,
    "tools/datagen": {"datagen", "state", "base"},
    "tools/bench": {"bench", "datagen", "fakes", "qt", "audio"} | GAME,
    "fuzz": {"state", "story", "base", "audio", "qt"},
}
for folder in TFORM1:
    ALLOWED["src/" + folder] = TFORM1_USES | {folder}

# Where the window toolkit's and the sound libraries' own headers may appear.
BACK_END_HEADER = re.compile(r"<(Q[A-Za-z]*(/[A-Za-z]+)?|SDL[^>]*|fluidsynth[^>]*)(\.h)?>")
BACK_ENDS = ("src/qt", "src/audio", "src/main.cpp", "tests/qt", "tests/audio", "tools/bench", "fuzz")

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
            return ("the toolkit's and the sound libraries' headers belong to qt/, audio/, main.cpp "
                    "and their tests, the benchmark and the fuzz targets")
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


# The folders whose CMakeLists.txt files define the targets checked against their includes,
# each with the folder its headers are included from. The tests' own targets are left out:
# there "window/" may name a test helper as well as src/window/.
LINKED_FOLDERS = {"src": "src", "tools": "tools", "tests/fakes": "tests"}

CMAKE_COMMAND = re.compile(r"\b(add_library|add_executable|target_sources|target_link_libraries)"
                           r"\s*\(([^)]*)\)")
CMAKE_KEYWORDS = {"STATIC", "SHARED", "OBJECT", "INTERFACE", "PUBLIC", "PRIVATE"}


class Target:
    def __init__(self, cmake_file: Path, kind: str):
        self.cmake_file = cmake_file
        self.kind = kind  # "OBJECT", "library" or "executable"
        self.sources = []
        self.links = set()


def read_targets(root: Path):
    """Our targets of LINKED_FOLDERS: their sources (paths) and the zandoria_ targets they link."""
    targets = {}
    for folder in LINKED_FOLDERS:
        for cmake_file in sorted((root / folder).rglob("CMakeLists.txt")):
            text = re.sub(r"#[^\n]*", "", cmake_file.read_text(encoding="utf-8"))
            for command, arguments in CMAKE_COMMAND.findall(text):
                words = arguments.split()
                if not words or not words[0].startswith("zandoria"):
                    continue
                name, rest = words[0], words[1:]
                if command in ("add_library", "add_executable"):
                    if "INTERFACE" in rest:
                        continue
                    kind = "executable" if command == "add_executable" else "library"
                    targets[name] = Target(cmake_file, "OBJECT" if "OBJECT" in rest else kind)
                target = targets.get(name)
                if target is None:
                    continue
                if command == "target_link_libraries":
                    target.links |= {w for w in rest if w.startswith("zandoria_") and w != "zandoria_flags"}
                else:
                    target.sources += [cmake_file.parent / w for w in rest
                                       if w not in CMAKE_KEYWORDS and "$" not in w]
    return targets


def include_root(root: Path, file: Path) -> Path:
    relative = file.relative_to(root).as_posix()
    for folder, headers in LINKED_FOLDERS.items():
        if relative.startswith(folder + "/"):
            return root / headers
    raise SystemExit(f"{relative}: not in a checked folder")


def own_folder(root: Path, file: Path) -> str:
    """The folder a file's headers are included by ("" for a file right in src/)."""
    parts = file.relative_to(include_root(root, file)).parts
    return parts[0] if len(parts) > 1 else ""


def included_folders(root: Path, sources, own: str) -> set:
    """The folders whose headers the sources include, following the headers of the folder own."""
    folders = set()
    seen = set()
    pending = list(sources)
    while pending:
        file = pending.pop()
        if file in seen or not file.is_file():
            continue
        seen.add(file)
        for line in file.read_text(encoding="utf-8").splitlines():
            found = INCLUDE.match(line)
            if not found or not found.group(1).startswith('"') or "/" not in found.group(1):
                continue
            path = found.group(1).strip('"')
            folder = path.split("/")[0]
            if folder == own:
                pending.append(include_root(root, file) / path)
            else:
                folders.add(folder)
    return folders


def link_faults(root: Path):
    targets = read_targets(root)
    # The library made of each folder's sources: the target that including the folder needs.
    folder_target = {}
    for name, target in targets.items():
        if target.kind != "executable" and target.sources:
            folder_target[own_folder(root, target.sources[0])] = name
    # The library that an OBJECT library's objects are part of (zandoria_game): what any other
    # target but an OBJECT library links for the folder's headers.
    bundled_in = {}
    for name, target in targets.items():
        if target.kind == "library":
            for part in target.links:
                if targets.get(part) and targets[part].kind == "OBJECT":
                    bundled_in[part] = name
    for name, target in sorted(targets.items()):
        if not target.sources:
            continue
        # A program beside its folder's library (zandoria_datagen) needs that library for the
        # folder's headers; a folder's own target follows them to what they include.
        own = own_folder(root, target.sources[0])
        if folder_target.get(own, name) != name:
            own = None
        needed = {folder_target[f] for f in included_folders(root, target.sources, own)
                  if f != own and f in folder_target}
        parts = {t for t, bundle in bundled_in.items() if bundle == name}
        if target.kind != "OBJECT":
            needed = {t if t in parts else bundled_in.get(t, t) for t in needed}
        where = target.cmake_file.relative_to(root).as_posix()
        for missing in sorted(needed - target.links):
            yield f"{where}: {name} does not link {missing}, which its includes need"
        # A library made of OBJECT libraries (zandoria_game) links them as its parts.
        for unused in sorted(target.links - needed - parts):
            yield f"{where}: {name} links {unused}, which none of its includes needs"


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
    links = list(link_faults(root))
    for fault in links:
        print(fault)
    if links:
        print(f"{len(links)} link(s) differ from what the sources include (HACKING.md, Targets)")
    return 1 if faults or links else 0


if __name__ == "__main__":
    sys.exit(main())
