#!/usr/bin/env python3
"""Checks that every library includes only what it may use.

Every library sees the whole source root on its include path, so an include
of a higher or a sibling library compiles; only the link would complain, and
not always (a header-only use links fine). This check reads the layers CMake
declares (each library's folder and the libraries it names in
orbalis_library(... DEPS ...)) and refuses:

- a quoted include of a file of a library that is neither the library itself
  nor one it stands on, directly or through others;
- an include of a third-party library's header ("<unicode/...>",
  "<libxml/...>"...) in a library that does not name that library itself:
  each one is wrapped by its own compat/ folder and reached through it (the
  tests of a library may also include a third party they name in their own
  DEPS, to check against it);
- a call of InitialiserModule_<library>() in a library's sources: the start-up
  of the libraries a library stands on is generated from the same DEPS list.

The tests of a library (tests/<folder>) are held to the library's includes.

Usage: check_layers.py LAYERS.json
The JSON file is written by CMake (cmake/Orbalis.cmake). Exit status 1 with
one line per fault when the layering is broken.
"""

from __future__ import annotations

import json
import re
import sys
from pathlib import Path

# Third-party headers, by the first part of their include name, and the CMake
# target a library must name to include them.
THIRD_PARTY: dict[str, str] = {
    "unicode": "ICU::",
    "libxml": "LibXml2::",
    "openssl": "OpenSSL::",
    "curl": "CURL::",
    "zlib.h": "ZLIB::",
    "zip.h": "libzip::",
    "nlohmann": "nlohmann_json::",
}

# Known faults being mended elsewhere: (file, include) pairs reported but not
# counted. Remove an entry when its fault is mended; a stale entry is reported.
KNOWN: set[tuple[str, str]] = set()

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
START_UP = re.compile(r"\bInitialiserModule_(\w+)\s*\(")
SOURCES = (".h", ".hpp", ".cpp")


def closure(name: str, deps: dict[str, list[str]], seen: set[str] | None = None) -> set[str]:
    """The library and every library it stands on."""
    seen = set() if seen is None else seen
    if name in seen:
        return seen
    seen.add(name)
    for dep in deps.get(name, []):
        if dep in deps:
            closure(dep, deps, seen)
    return seen


def owner(include: str, folders: list[tuple[str, str]]) -> str | None:
    """The library whose folder holds the included file (longest folder first)."""
    for folder, name in folders:
        if include.startswith(folder + "/"):
            return name
    return None


def third_party(include: str) -> str | None:
    first = include.split("/", 1)[0]
    return THIRD_PARTY.get(first)


def strip_comments(text: str) -> str:
    """The text without /* */ comments, line count kept."""
    return re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)


def check(layers: dict) -> tuple[list[str], list[str]]:
    root = Path(layers["root"])
    libraries: dict[str, dict] = layers["libraries"]
    deps = {name: lib["deps"] for name, lib in libraries.items()}
    folders = sorted(((lib["dir"], name) for name, lib in libraries.items()), key=lambda p: -len(p[0]))
    faults: list[str] = []
    known_seen: set[tuple[str, str]] = set()
    for name, lib in sorted(libraries.items()):
        allowed = closure(name, deps)
        direct = lib["deps"]
        # The library's sources, then its tests (tests/<folder>), which may
        # use what the library may use and the shared test support.
        paths = sorted(p for p in (root / lib["dir"]).rglob("*") if p.suffix in SOURCES)
        paths += sorted(p for p in (root / "tests" / lib["dir"]).rglob("*") if p.suffix in SOURCES)
        for path in paths:
            rel = path.relative_to(root).as_posix()
            # A sub-folder that is a library of its own is checked as that library.
            if owner(rel.removeprefix("tests/"), folders) != name:
                continue
            text = strip_comments(path.read_text(encoding="utf-8", errors="replace"))
            for number, line in enumerate(text.splitlines(), 1):
                code = line.split("//", 1)[0]
                m = INCLUDE.match(code)
                if m:
                    kind, include = m.groups()
                    if kind == '"':
                        target = owner(include, folders)
                        if target is not None and target not in allowed:
                            faults.append(f"{rel}:{number}: {name} includes {include} of {target}, "
                                          f"which it may not use (it may use: {', '.join(sorted(allowed - {name})) or 'nothing'})")
                    else:
                        prefix = third_party(include)
                        # Tests may also use what their own DEPS name (an oracle).
                        usable = direct + (lib.get("test_deps", []) if rel.startswith("tests/") else [])
                        if prefix is not None and not any(d.startswith(prefix) for d in usable):
                            if (rel, include) in KNOWN:
                                known_seen.add((rel, include))
                                continue
                            faults.append(f"{rel}:{number}: {name} includes <{include}> without naming "
                                          f"{prefix}... in its DEPS; reach it through its compat/ library")
                    continue
                if rel.startswith("tests/"):
                    continue
                for called in START_UP.findall(code):
                    if called != name:
                        faults.append(f"{rel}:{number}: {name} starts {called} itself; the libraries it "
                                      f"stands on are started from its DEPS")
    notes = [f"{f}: <{i}> is no longer included; remove it from KNOWN in {Path(__file__).name}"
             for f, i in sorted(KNOWN - known_seen)]
    return faults, notes


def main(argv: list[str]) -> int:
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        print("usage: check_layers.py LAYERS.json", file=sys.stderr)
        return 2
    layers = json.loads(Path(argv[1]).read_text(encoding="utf-8"))
    faults, notes = check(layers)
    for note in notes:
        print("note: " + note)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) in the layering")
        return 1
    print(f"layering respected by {len(layers['libraries'])} libraries")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
