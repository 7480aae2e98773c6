"""Enumerations, their sets, and records."""

from __future__ import annotations

from .ecriture import Code
from .modele import Enregistrement, Enumeration
from .types import Types


LARGEUR = 120


def ecrire_macro(h: Code, macro: str, nom: str, elements: list[str]) -> None:
    """MACRO(Nom, a, b, c...), the names carried over lines when they are many."""
    lignes = [f"{macro}({nom}"]
    for element in elements:
        if len(lignes[-1]) + len(element) + 3 > LARGEUR:
            lignes[-1] += ","
            lignes.append(" " * (len(macro) + 1) + element)
        else:
            lignes[-1] += f", {element}"
    lignes[-1] += ")"
    for ligne in lignes:
        h(ligne)


def ecrire_enumeration(h: Code, e: Enumeration) -> None:
    ecrire_macro(h, "CV_ENUM", e.nom, e.valeurs)
    if e.ensemble:
        h(f"using {e.ensemble} = TEnsemble<{e.nom}>;")
    if e.methodes:
        h.vide()
        h.commentaire(f"{e.ensemble} as the Cardinal whose bit i is the element of ordinal i, and back.")
        with h.bloc(f"class {e.methodes} : public TClasseNonInstanciable", "};"):
            h.acces("public")
            h(f"static Cardinal EnsembleEnCardinal(const {e.ensemble}& AEnsemble)")
            h("{")
            h("    return ::EnsembleEnCardinal(AEnsemble);")
            h("}")
            h(f"static {e.ensemble} CardinalEnEnsemble(Cardinal AValeur)")
            h("{")
            h(f"    return ::CardinalEnEnsemble<{e.ensemble}>(AValeur);")
            h("}")
    h.vide()


def ecrire_enregistrement(h: Code, r: Enregistrement, types: Types) -> None:
    with h.bloc(f"struct {r.nom}", "};"):
        for c in r.champs:
            h(f"{c.type} {c.nom}{types.initialiseur(c.type)};")
    ecrire_macro(h, "CV_ENREGISTREMENT", r.nom, [c.nom for c in r.champs])
    h.vide()
