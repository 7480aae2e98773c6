"""Enumerations, their sets, and records."""

from __future__ import annotations

from .ecriture import Code
from .modele import Enregistrement, Enumeration
from .types import Types


def ecrire_enumeration(h: Code, e: Enumeration) -> None:
    h(f"CV_ENUM({e.nom}, {', '.join(e.valeurs)})")
    if e.ensemble:
        h(f"using {e.ensemble} = TEnsemble<{e.nom}>;")
    if e.methodes:
        h.vide()
        h.commentaire(f"{e.ensemble} as the Cardinal whose bit i is the element of ordinal i, and back.")
        with h.bloc(f"class {e.methodes} : public TClasseNonInstanciable", "};"):
            h.acces("public")
            h(f"static Cardinal EnsembleEnCardinal(const {e.ensemble}& AEnsemble) "
              f"{{ return ::EnsembleEnCardinal(AEnsemble); }}")
            h(f"static {e.ensemble} CardinalEnEnsemble(Cardinal AValeur) "
              f"{{ return ::CardinalEnEnsemble<{e.ensemble}>(AValeur); }}")
    h.vide()


def ecrire_enregistrement(h: Code, r: Enregistrement, types: Types) -> None:
    with h.bloc(f"struct {r.nom}", "};"):
        for c in r.champs:
            h(f"{c.type} {c.nom}{types.initialiseur(c.type)};")
    h(f"CV_ENREGISTREMENT({r.nom}, {', '.join(c.nom for c in r.champs)})")
    h.vide()
