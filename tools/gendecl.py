#!/usr/bin/env python3
"""Declarations generator: turns a *.decl.toml description into a C++
header and source (docs/declarations.md).

    gendecl.py model/TableOB_Pays.decl.toml --racine . --sortie build/gen
        writes build/gen/model/TableOB_Pays.decl.h and .decl.cpp
    gendecl.py --registre model/Declarations_model --nom model --racine . --sortie build/gen FILES...
        writes the list of the tables and parameter sets of FILES

Files are written only when their text changes, so that a description
edited without effect recompiles nothing. Python 3.11 standard library only.
"""

from __future__ import annotations

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from declarations.generation import ecrire_entete, ecrire_source  # noqa: E402
from declarations.lecture import Lecture  # noqa: E402
from declarations.modele import ErreurDescription  # noqa: E402
from declarations.registre import ecrire_entete_registre, ecrire_source_registre  # noqa: E402


def ecrire_si_change(chemin: Path, texte: str) -> None:
    if chemin.is_file() and chemin.read_text(encoding="utf-8") == texte:
        return
    chemin.parent.mkdir(parents=True, exist_ok=True)
    temporaire = chemin.with_name(chemin.name + ".tmp")
    temporaire.write_text(texte, encoding="utf-8")
    temporaire.replace(chemin)


def ecrire_dependances(chemin: Path, cible: Path, fichiers: list[Path]) -> None:
    def echapper(p: Path) -> str:
        return str(p).replace(" ", "\\ ")

    ecrire_si_change(chemin, f"{echapper(cible)}: " + " ".join(echapper(f) for f in fichiers) + "\n")


def principal(arguments: list[str]) -> int:
    analyseur = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    analyseur.add_argument("fichiers", nargs="+", type=Path, help="description files (*.decl.toml)")
    analyseur.add_argument("--racine", action="append", type=Path, required=True,
                           help="root the files are named from (the first that holds a file names it); repeatable")
    analyseur.add_argument("--sortie", type=Path, required=True, help="folder receiving the generated files")
    analyseur.add_argument("--dependances", type=Path, help="dependency file (Makefile form) to write")
    analyseur.add_argument("--registre", help="write the list of declarations under this name (no extension)")
    analyseur.add_argument("--nom", help="the library's name in the list's function names")
    options = analyseur.parse_args(arguments)

    lecture = Lecture(options.racine)
    try:
        descriptions = [lecture.lire(f.resolve()) for f in options.fichiers]
        if options.registre:
            if not options.nom or not options.nom.isidentifier():
                raise ErreurDescription("--registre needs --nom, a C++ name")
            entete = options.registre + ".decl.h"
            sorties = [(options.sortie / entete, ecrire_entete_registre(options.nom, descriptions)),
                       (options.sortie / (options.registre + ".decl.cpp"),
                        ecrire_source_registre(options.nom, entete, descriptions))]
        else:
            if len(descriptions) != 1:
                raise ErreurDescription("one description at a time (or --registre)")
            d = descriptions[0]
            sorties = [(options.sortie / d.entete_genere, ecrire_entete(d)),
                       (options.sortie / d.source_generee, ecrire_source(d))]
    except ErreurDescription as e:
        print(f"gendecl: {e}", file=sys.stderr)
        return 1
    for chemin, texte in sorties:
        ecrire_si_change(chemin, texte)
    if options.dependances:
        ecrire_dependances(options.dependances, sorties[0][0], lecture.fichiers)
    return 0


if __name__ == "__main__":
    sys.exit(principal(sys.argv[1:]))
