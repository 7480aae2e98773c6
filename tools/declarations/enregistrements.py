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


def chaine_c(texte: str) -> str:
    """A UTF-8 C string literal (the resource strings' French texts)."""
    echappements = {"\\": "\\\\", '"': '\\"', "\n": "\\n", "\r": "\\r", "\t": "\\t"}
    corps = "".join(echappements.get(c) or (c if c.isprintable() else f"\\u{ord(c):04X}") for c in texte)
    return f'"{corps}"'


def chaine_u(texte: str) -> str:
    """A UTF-16 literal (u"..."), for the fixed codes."""
    return "u" + chaine_c(texte)


def ecrire_enumeration(h: Code, e: Enumeration) -> None:
    ecrire_macro(h, "CV_ENUM", e.nom, e.valeurs)
    if e.libelles is not None:
        espace = f"RS_{e.unite}"
        h.vide()
        h(f"namespace {espace} {{")
        for valeur, libelle in zip(e.valeurs, e.libelles):
            h(f"CV_RESOURCESTRING({e.unite}, {valeur}, {chaine_c(libelle)})")
        h(f"}} // namespace {espace}")
        h.vide()
        h.commentaire("The resource string of a value's label; nullptr outside the enumeration.")
        with h.bloc(f"inline const TChaineRessource* RessourceLibelle({e.nom} AValeur)"):
            h("static const TChaineRessource* const libelles[] = {")
            for valeur in e.valeurs:
                h(f"    &{espace}::{valeur},")
            h("};")
            h("const auto ordinal = std::size_t(AValeur);")
            h("return ordinal < std::size(libelles) ? libelles[ordinal] : nullptr;")
        h.commentaire("The label of a value; empty outside the enumeration.")
        with h.bloc(f"inline QString LibelleValeur({e.nom} AValeur)"):
            h("const TChaineRessource* libelle = RessourceLibelle(AValeur);")
            h("return libelle ? libelle->Texte() : QString();")
        if e.fonction_libelle:
            h(f"inline QString {e.fonction_libelle}({e.nom} AValeur) {{ return LibelleValeur(AValeur); }}")
    if e.codes is not None:
        h.vide()
        h.commentaire("The fixed code of a value (never translated); empty outside the enumeration.")
        with h.bloc(f"inline QString CodeValeur({e.nom} AValeur)"):
            h("static const char16_t* const codes[] = {")
            for code in e.codes:
                h(f"    {chaine_u(code)},")
            h("};")
            h("const auto ordinal = std::size_t(AValeur);")
            h("return ordinal < std::size(codes) ? QString::fromUtf16(codes[ordinal]) : QString();")
        if e.fonction_code:
            h(f"inline QString {e.fonction_code}({e.nom} AValeur) {{ return CodeValeur(AValeur); }}")
    if e.convertir:
        h.vide()
        h.commentaire("The Integer that carries a value in a record's field; ERangeError outside the enumeration.")
        h(f"inline Integer Convertir({e.nom} AValeur) {{ return ConvertirEnEntier(TypeInfo<{e.nom}>(), &AValeur); }}")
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
