#!/usr/bin/env python3
"""Checks that every #include follows the layers of LAYERS below, that HACKING.md's table of
the layers is the one these rules give, and that each target of src/, tools/ and tests/fakes/
links the targets of the folders its sources include, and no other.

Prints each include that breaks a rule, with its file and line, how HACKING.md's table differs,
and each link that is missing or too many, with its CMakeLists.txt; exits with 1 when there is
any. Run from anywhere: scripts/check-includes.py [ROOT]
With --table it prints the table of the layers for HACKING.md instead, and checks nothing.
"""

import difflib
import re
import sys
from pathlib import Path

# The game's own folders under src/, toolkit-free.
GAME = {"base", "toolkit", "state", "sound", "window", "road", "battle", "land", "story", "game"}
# What the folders that define members of the main window TForm1 (window/ and the subsystem
# folders) may include besides their own.
TFORM1_USES = {"base", "toolkit", "state", "sound", "window"}

# The layers from the bottom up, one row of HACKING.md's table each: the folders of the row (of
# src/, or paths under the root), what they hold, the folders whose headers they may include by
# "folder/file.h" besides their own (None: any), and the libraries whose own headers they may
# include. A file follows the row of its longest listed prefix.
LAYERS = [
    (("src/base",), "helpers under the game: Shift-JIS texts, their translation and the choice of "
     "language, whole-file reading, the safe "
     "replacement and copying of a file, the texts of failed file operations, the lock that "
     "keeps a second program off a folder, SHA-256", set(), ()),
    (("src/toolkit",), "the small layer the game asks of a window toolkit, a clock, a random "
     "source and sound", set(), ()),
    (("src/state",), "the player record, tables, new game, save and data files, rank, the list "
     "of the game's sounds and pictures", {"base", "toolkit"}, ()),
    (("src/sound",), "`play_se`, `play_bgm`, the music loop", {"state", "base", "toolkit"}, ()),
    (("src/window",), "the main window `TForm1`: its design, start-up, title screen, status "
     "panel, message line", TFORM1_USES, ()),
    (("src/road", "src/battle", "src/land"), "more members of `TForm1`, one subsystem each (not "
     "layers: see below)", TFORM1_USES, ()),
    (("src/story",), "the story window `TForm2`; it sees the main window only through "
     "`story/main_window.h`", {"state", "sound", "base", "toolkit"}, ()),
    (("src/game",), "the `Application`: the game state and both windows, wired together", GAME,
     ()),
    (("src/qt",), "the toolkit on Qt 6 Widgets", {"toolkit", "base"}, ("Qt", "GLib", "XCB")),
    (("src/audio",), "the toolkit's sound on SDL2 and FluidSynth", {"toolkit", "base"},
     ("SDL2", "FluidSynth")),
    (("src/pad",), "the game controllers on SDL2, read on a thread of their own", set(),
     ("SDL2",)),
    (("src/headless",), "the toolkit in memory, writing every change to one tape: the game "
     "without a display, a sound device or real time", {"toolkit", "base"}, ()),
    (("src/web",), "the toolkit on a web page, built by emscripten: each control keeps a control "
     "of the in-memory toolkit as its model and shows it in the page's document; the sound "
     "through the browser's WebAudio", {"headless", "toolkit", "base"}, ("emscripten",)),
    (("src/record",), "the recording of each session as a run file, and the run file's reader",
     {"base", "toolkit"}, ()),
    (("src/main.cpp",), "start-up: the one place that knows both the game and the back ends",
     GAME | {"qt", "audio", "pad", "record"}, ("Qt",)),
    (("src/page",), "the web edition's start: the game on the web face, and what the page's "
     "tests read of it (the replay tool's transcript)", GAME | {"web", "headless", "replay"},
     ("emscripten",)),
    (("tests/fakes",), "what only the tests need: the scripted random source, temporary "
     "folders, special files, checks as another user", {"headless", "toolkit", "base"}, ()),
    (("tools/replay",), "the replay tool and the player that writes a whole game's script",
     {"headless", "record"} | GAME, ()),
    (("tools/datagen",), "the data generator", {"state", "base"}, ()),
    (("tools/bench",), "the benchmark", {"datagen", "fakes", "qt", "audio", "pad", "headless",
                                          "replay", "record"} | GAME, ("Qt", "SDL2")),
    (("fuzz",), "the libFuzzer targets, one for each reader of a file",
     {"state", "story", "base", "audio", "qt", "record"}, ("Qt", "SDL2")),
    (("tests/qt",), "the tests of the toolkit on Qt and of the pad's keys", None, ("Qt", "SDL2")),
    (("tests/audio",), "the tests of the sound output", None, ("SDL2", "FluidSynth")),
    (("tests",), "the other tests", None, ()),
]


def own_name(folder: str):
    """The name a folder's own headers are included by: its last part, for a folder of src/,
    tools/ or tests/; none for a single file or a folder at the root."""
    parts = folder.split("/")
    return parts[-1] if len(parts) == 2 and "." not in parts[-1] else None


# For each folder, the folders whose headers it may include (None: any), and the libraries.
ALLOWED = {}
LIBRARIES = {}
for row_folders, _, row_uses, row_libraries in LAYERS:
    for row_folder in row_folders:
        own = own_name(row_folder)
        ALLOWED[row_folder] = None if row_uses is None else row_uses | ({own} if own else set())
        LIBRARIES[row_folder] = set(row_libraries)

# The window toolkit's and the sound libraries' own headers.
LIBRARY_HEADERS = {
    "Qt": re.compile(r"<Q[A-Za-z]*(/[A-Za-z]+)?(\.h)?>"),
    "SDL2": re.compile(r"<SDL[^>]*>"),
    "FluidSynth": re.compile(r"<fluidsynth[^>]*>"),
    "emscripten": re.compile(r"<emscripten[^>]*>"),
    "GLib": re.compile(r"<glib[^>]*>"),
    "XCB": re.compile(r"<xcb/[^>]*>"),
}

# The order in which the table names the folders a row may include.
FOLDER_ORDER = ["base", "toolkit", "state", "sound", "window", "road", "battle", "land", "story",
                "game", "qt", "audio", "pad", "headless", "web", "record", "page", "fakes", "replay",
                "datagen", "bench"]


def may_include(row_folders, uses, libraries) -> str:
    """The table's column "may include" of a row."""
    if uses is None:
        return ", ".join(["every folder"] + list(libraries))
    owns = {own_name(f) for f in row_folders} - {None}
    shown = set(uses)
    names = ["its own folder"] if len(owns) > 1 else []
    if len(owns) == 1:
        own = owns.pop()
        shown.add(own)
        if not (own in GAME and GAME <= shown):
            names.append(f"`{own}`")
            shown.remove(own)
    if GAME <= shown:
        names.append("the game folders")
        shown -= GAME
    names += [f"`{name}`" for name in sorted(shown, key=FOLDER_ORDER.index)]
    return ", ".join(names + list(libraries))


def layer_table() -> str:
    """HACKING.md's table of the layers, as the rules above give it."""
    lines = ["| folder | what it holds | may include |", "|---|---|---|"]
    for row_folders, holds, uses, libraries in LAYERS:
        shown = ", ".join(f"`{f}`" if "." in f else f"`{f}/`" for f in row_folders)
        lines.append(f"| {shown} | {holds} | {may_include(row_folders, uses, libraries)} |")
    return "\n".join(lines) + "\n"


def hacking_table(root: Path) -> str:
    """The table that stands in HACKING.md under "## Layers": its first run of lines that
    start with "|"."""
    text = (root / "HACKING.md").read_text(encoding="utf-8")
    section = text.split("\n## Layers\n", 1)[-1]
    table = []
    for line in section.splitlines():
        if line.startswith("|"):
            table.append(line)
        elif table or line.startswith("## "):
            break
    return "\n".join(table) + "\n" if table else ""


def table_fault(root: Path) -> str:
    """Why HACKING.md's table of the layers differs from the rules here, or an empty string."""
    written, ruled = hacking_table(root), layer_table()
    if written == ruled:
        return ""
    diff = difflib.unified_diff(written.splitlines(), ruled.splitlines(), "HACKING.md",
                                "scripts/check-includes.py --table", lineterm="")
    return ("HACKING.md: its table of the layers differs from the rules of "
            "scripts/check-includes.py; put the output of scripts/check-includes.py --table in "
            "its place\n" + "\n".join(diff))


INCLUDE = re.compile(r'^\s*#\s*include\s*([<"][^>"]+[>"])')


def rule_for(relative: str):
    """The file's layer (its longest listed prefix) and the folders it may include."""
    parts = relative.split("/")
    for n in range(len(parts), 0, -1):
        key = "/".join(parts[:n])
        if key in ALLOWED:
            return key, ALLOWED[key]
    raise SystemExit(f"{relative}: its folder has no rule in scripts/check-includes.py")


def breaks(file: Path, relative: str, target: str, layer: str, allowed) -> str:
    """Why the include breaks a rule, or an empty string."""
    if target.startswith("<"):
        for library, header in LIBRARY_HEADERS.items():
            if header.fullmatch(target) and library not in LIBRARIES.get(layer, set()):
                places = ", ".join(f for f, libraries in LIBRARIES.items() if library in libraries)
                return f"{library}'s headers belong to {places} alone"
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
    arguments = sys.argv[1:]
    if arguments[:1] == ["--table"]:
        print(layer_table(), end="")
        return 0
    root = Path(arguments[0] if arguments else Path(__file__).resolve().parent.parent)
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
    table = table_fault(root)
    if table:
        print(table)
    links = list(link_faults(root))
    for fault in links:
        print(fault)
    if links:
        print(f"{len(links)} link(s) differ from what the sources include (HACKING.md, Targets)")
    return 1 if faults or table or links else 0


if __name__ == "__main__":
    sys.exit(main())
