#!/usr/bin/env python3
"""Compiles one variant of a compile-fail case with the build's own command
line (taken from compile_commands.json), syntax only.

Without --diagnostic the variant must compile; with it, the compiler must
refuse it and say what the expression matches, so that a case cannot pass on
an unrelated error. Variants are compiled outside the build tool, so that the
cases run in parallel with each other and with the rest of the suite.
"""

import argparse
import json
import re
import shlex
import subprocess
import sys
from pathlib import Path


def commande(base: Path, cible: str) -> tuple[list[str], str]:
    marque = f"CMakeFiles/{cible}.dir/"
    for entree in json.loads((base / "compile_commands.json").read_text(encoding="utf-8")):
        arguments = entree.get("arguments") or shlex.split(entree["command"])
        if any(marque in a for a in arguments):
            return arguments, entree["directory"]
    sys.exit(f"{cible}: absent from {base / 'compile_commands.json'} (configure the build first)")


def sans_sortie(arguments: list[str]) -> list[str]:
    resultat: list[str] = []
    sauter = False
    for a in arguments:
        if sauter:
            sauter = False
        elif a == "-o":
            sauter = True
        elif a != "-c":
            resultat.append(a)
    return resultat[:1] + ["-fsyntax-only"] + resultat[1:]


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--base", type=Path, required=True)
    parser.add_argument("--cible", required=True)
    parser.add_argument("--diagnostic")
    args = parser.parse_args()

    arguments, dossier = commande(args.base, args.cible)
    fait = subprocess.run(sans_sortie(arguments), cwd=dossier, capture_output=True, text=True, errors="replace")
    sortie = fait.stdout + fait.stderr

    if args.diagnostic is None:
        if fait.returncode != 0:
            print(sortie)
            print(f"{args.cible}: the control does not compile")
            return 1
        return 0
    if fait.returncode == 0:
        print(f"{args.cible}: compiled, but the fault should have been refused")
        return 1
    if not re.search(args.diagnostic, sortie):
        print(sortie)
        print(f"{args.cible}: refused, but not with the expected diagnostic: {args.diagnostic}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
