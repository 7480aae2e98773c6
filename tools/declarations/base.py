"""Request-object classes ([[requetes]]) and a base object's build lists
([[base]]): reading, checking and writing their C++."""

from __future__ import annotations

import re
from dataclasses import dataclass, field
from typing import Any, Callable

from .ecriture import Code
from .modele import ErreurDescription, Lieu

IDENTIFIANT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
ENTETE_REQUETES_OB = "model/RequetesOB.h"
ENTETE_BASE_XI = "core/xi/BaseXi.h"


@dataclass
class GardeRequetes:
    """An object a request object keeps, not owned: a table, a parameter
    set, another request object (pointer) or an interface (counted reference)."""

    nom: str
    classe: str
    entete: str
    interface: bool = False

    @property
    def type_cpp(self) -> str:
        return f"const Ref<{self.classe}>&" if self.interface else f"{self.classe}*"

    @property
    def type_champ(self) -> str:
        return f"Ref<{self.classe}>" if self.interface else f"{self.classe}*"


@dataclass
class Requetes:
    classe: str                     # TRequetesX: generated as TRequetesX_Base (+ TRequetesX unless manuel)
    parent: str
    entete_parent: str
    gardes: list[GardeRequetes]
    manuel: bool

    @property
    def classe_base(self) -> str:
        return self.classe + "_Base"


@dataclass
class Externe:
    """An object the concrete base gives: a pure virtual getter of the
    generated class, named by `@nom` in an argument list."""

    nom: str
    type: str
    entete: str


@dataclass
class ObjetBase:
    """One object the base creates, with the objects its constructor gets."""

    classe: str
    entete: str
    nom: str
    arguments: list[str]
    possede: bool = False            # not registered: the base object frees it


@dataclass
class Association:
    enumeration: str
    entete: str
    valeurs: list[tuple[str, str]]   # value, table class


@dataclass
class Base:
    classe: str                      # TBaseXiOB: generated as TBaseXiOB_Base over TBaseXi
    externes: list[Externe]
    parametres: list[ObjetBase]
    tables: list[ObjetBase]
    associations: list[Association]
    requetes: list[ObjetBase]
    requetes_visu: list[ObjetBase]
    objets: dict[str, ObjetBase] = field(default_factory=dict)

    @property
    def classe_base(self) -> str:
        return self.classe + "_Base"

    def tous(self) -> list[ObjetBase]:
        return self.parametres + self.tables + self.requetes + self.requetes_visu


def nom_par_defaut(classe: str) -> str:
    """TXiRessource -> Ressource, TXiDecision_Base -> Decision,
    TParametresTemps -> ParametresTemps, TRequetesCours -> RequetesCours."""
    nom = classe[:-len("_Base")] if classe.endswith("_Base") else classe
    if nom.startswith("TXi"):
        return nom[3:]
    return nom[1:] if nom.startswith("T") else nom


# --- Reading ---

Cles = Callable[[object, Lieu, tuple[str, ...], tuple[str, ...]], dict[str, Any]]


def _texte(d: dict[str, Any], cle: str, ou: object, defaut: str | None = None, identifiant: bool = True) -> str:
    v = d.get(cle, defaut)
    if not isinstance(v, str) or not v or (identifiant and not IDENTIFIANT.match(v)):
        raise ErreurDescription(f"{ou}: {cle!r} must be a {'C++ name' if identifiant else 'text'}, not {v!r}")
    return v


def _entete(e: object, ou: object) -> str:
    if not isinstance(e, str) or not e.endswith(".h") or e.startswith("/") or ".." in e.split("/"):
        raise ErreurDescription(f"{ou}: {e!r} is not a header named from the source root")
    return e


def _liste(d: dict[str, Any], cle: str, ou: object) -> list[Any]:
    v = d.get(cle, [])
    if not isinstance(v, list):
        raise ErreurDescription(f"{ou}: {cle!r} must be an array")
    return v


def lire_requetes(r: object, ou: Lieu, cles: Cles) -> Requetes:
    d = cles(r, ou, ("classe",), ("parent", "entete_parent", "gardes", "manuel"))
    classe = _texte(d, "classe", ou)
    parent = _texte(d, "parent", ou, "TRequetesXiOB")
    entete_parent = _entete(d.get("entete_parent", ENTETE_REQUETES_OB), ou)
    manuel = d.get("manuel", False)
    if not isinstance(manuel, bool):
        raise ErreurDescription(f"{ou}: 'manuel' must be true or false")
    gardes: list[GardeRequetes] = []
    for rang, g in enumerate(_liste(d, "gardes", ou), 1):
        ou_g = ou.sous(f"kept object #{rang}")
        g = cles(g, ou_g, ("nom", "classe", "entete"), ("interface",))
        interface = g.get("interface", False)
        if not isinstance(interface, bool):
            raise ErreurDescription(f"{ou_g}: 'interface' must be true or false")
        garde = GardeRequetes(_texte(g, "nom", ou_g), _texte(g, "classe", ou_g), _entete(g["entete"], ou_g), interface)
        if any(x.nom == garde.nom for x in gardes):
            raise ErreurDescription(f"{ou_g}: name {garde.nom!r} given twice")
        gardes.append(garde)
    return Requetes(classe, parent, entete_parent, gardes, manuel)


def lire_base(b: object, ou: Lieu, cles: Cles, requetes: list[Requetes], entete_genere: str) -> Base:
    d = cles(b, ou, ("classe",), ("externes", "parametres", "tables", "associations", "requetes", "requetes_visu"))
    base = Base(_texte(d, "classe", ou), [], [], [], [], [], [])
    for rang, e in enumerate(_liste(d, "externes", ou), 1):
        ou_e = ou.sous(f"external #{rang}")
        e = cles(e, ou_e, ("nom", "type", "entete"), ())
        base.externes.append(Externe(_texte(e, "nom", ou_e), _texte(e, "type", ou_e, identifiant=False),
                                     _entete(e["entete"], ou_e)))
    externes = {e.nom for e in base.externes}
    generees = {r.classe: r for r in requetes}

    def objets(cle: str, genre: str) -> list[ObjetBase]:
        liste: list[ObjetBase] = []
        for rang, o in enumerate(_liste(d, cle, ou), 1):
            classe_lue = o.get("classe") if isinstance(o, dict) else None
            ou_o = ou.sous(f"{genre} {classe_lue}" if isinstance(classe_lue, str) else f"{genre} #{rang}")
            o = cles(o, ou_o, ("classe",), ("entete", "nom", "arguments", "possede"))
            classe = _texte(o, "classe", ou_o)
            r = generees.get(classe)
            if "entete" in o:
                entete = _entete(o["entete"], ou_o)
            elif r is not None and not r.manuel:
                entete = entete_genere
            else:
                raise ErreurDescription(f"{ou_o}: key 'entete' missing")
            possede = o.get("possede", False)
            if not isinstance(possede, bool):
                raise ErreurDescription(f"{ou_o}: 'possede' must be true or false")
            arguments = _liste(o, "arguments", ou_o)
            for a in arguments:
                if not isinstance(a, str):
                    raise ErreurDescription(f"{ou_o}: argument {a!r} is not a class name")
                if a.startswith("@"):
                    if a[1:] not in externes:
                        raise ErreurDescription(f"{ou_o}: {a!r} is not among the base's 'externes'")
                elif a not in base.objets:
                    # Everything an object is given exists before it.
                    raise ErreurDescription(f"{ou_o}: {a} is not created before {classe}")
            if r is not None and len(arguments) != len(r.gardes):
                raise ErreurDescription(f"{ou_o}: {len(arguments)} arguments for the {len(r.gardes)} kept objects "
                                        f"of {classe}")
            objet = ObjetBase(classe, entete, _texte(o, "nom", ou_o, nom_par_defaut(classe)), arguments, possede)
            if classe in base.objets:
                raise ErreurDescription(f"{ou_o}: {classe} created twice")
            if any(x.nom == objet.nom for x in base.objets.values()):
                raise ErreurDescription(f"{ou_o}: accessor {objet.nom!r} given twice")
            base.objets[classe] = objet
            liste.append(objet)
        return liste

    base.parametres = objets("parametres", "parameter set")
    base.tables = objets("tables", "table")
    for rang, a in enumerate(_liste(d, "associations", ou), 1):
        ou_a = ou.sous(f"association #{rang}")
        a = cles(a, ou_a, ("enumeration", "entete", "valeurs"), ())
        valeurs = a["valeurs"]
        if not isinstance(valeurs, dict) or not valeurs:
            raise ErreurDescription(f"{ou_a}: 'valeurs' must be a table of value = table class")
        for v, t in valeurs.items():
            if t not in {x.classe for x in base.tables}:
                raise ErreurDescription(f"{ou_a}: {v} = {t!r}: not a table of the base")
        base.associations.append(Association(_texte(a, "enumeration", ou_a), _entete(a["entete"], ou_a),
                                             list(valeurs.items())))
    base.requetes = objets("requetes", "request object")
    base.requetes_visu = objets("requetes_visu", "display-request object")
    return base


# --- Writing ---

def ecrire_declaration_requetes(h: Code, r: Requetes) -> None:
    h.commentaire(f"{r.classe}: its kept objects, given in this order, not owned.")
    with h.bloc(f"class {r.classe_base} : public {r.parent}", "};"):
        h(f"CV_CLASSE({r.classe_base}, {r.parent})")
        h.vide()
        arguments = ", ".join(f"{g.type_cpp} A{g.nom}" for g in r.gardes)
        initialisations = ", ".join(f"F{g.nom}(A{g.nom})" for g in r.gardes)
        if r.gardes:
            h(f"{'explicit ' if len(r.gardes) == 1 else ''}{r.classe_base}({arguments})")
            h(f"    : {initialisations}")
            h("{")
            h("}")
        else:
            h(f"{r.classe_base}() = default;")
        if r.gardes:
            h.vide()
            for g in r.gardes:
                h(f"{g.type_champ} {g.nom}() const {{ return F{g.nom}; }}")
            h.acces("private")
            for g in r.gardes:
                h(f"{g.type_champ} F{g.nom};")
    h.vide()
    if not r.manuel:
        with h.bloc(f"class {r.classe} : public {r.classe_base}", "};"):
            h(f"CV_CLASSE({r.classe}, {r.classe_base})")
            h.vide()
            h(f"using {r.classe_base}::{r.classe_base};")
        h.vide()


def ecrire_declaration_base(h: Code, b: Base) -> None:
    h.commentaire(f"The objects of {b.classe}, created and registered in the lists' order by the build hooks;\n"
                  "one read-only accessor each.")
    with h.bloc(f"class {b.classe_base} : public TBaseXi", "};"):
        h(f"CV_CLASSE({b.classe_base}, TBaseXi)")
        h.vide()
        h("using TBaseXi::TBaseXi;")
        h(f"~{b.classe_base}() override;")
        h.vide()
        for o in b.tous():
            h(f"{o.classe}* {o.nom}() const {{ return F{o.nom}; }}")
        h.acces("protected")
        for e in b.externes:
            h(f"virtual {e.type} {e.nom}() const = 0;")
        h("void CreerParametres() override;")
        h("void CreerTables() override;")
        h("void DeclarerAssociations() override;")
        h("void CreerRequetes() override;")
        h("void CreerRequetesVisu() override;")
        h.acces("private")
        for o in b.tous():
            h(f"{o.classe}* F{o.nom} = nullptr;")
    h.vide()


def _argument(b: Base, a: str) -> str:
    return f"{a[1:]}()" if a.startswith("@") else f"F{b.objets[a].nom}"


def ecrire_definition_base(c: Code, b: Base) -> None:
    with c.bloc(f"{b.classe_base}::~{b.classe_base}()"):
        for o in b.tous():
            if o.possede:
                c(f"Liberer(F{o.nom});")
    c.vide()
    etapes = [("CreerParametres", b.parametres, "AjouterParametres"), ("CreerTables", b.tables, "AjouterTable"),
              ("CreerRequetes", b.requetes, "AjouterRequetes"),
              ("CreerRequetesVisu", b.requetes_visu, "AjouterRequetes")]
    for etape, objets, ajouter in etapes:
        with c.bloc(f"void {b.classe_base}::{etape}()"):
            if etape != "CreerTables":      # abstract in TBaseXi
                c(f"TBaseXi::{etape}();")
            for o in objets:
                arguments = ", ".join(_argument(b, a) for a in o.arguments)
                c(f"F{o.nom} = Nouveau<{o.classe}>({arguments});")
                if not o.possede:
                    c(f"{ajouter}(F{o.nom});")
        c.vide()
    with c.bloc(f"void {b.classe_base}::DeclarerAssociations()"):
        c("TBaseXi::DeclarerAssociations();")
        for a in b.associations:
            with c.bloc(""):
                c(f"QList<TXiClientServeur_*> t(NombreValeursEnum<{a.enumeration}>(), nullptr);")
                for v, t in a.valeurs:
                    c(f"t[int({a.enumeration}::{v})] = F{b.objets[t].nom};")
                c(f"Associations()->Ajouter(TypeInfo<{a.enumeration}>(), t);")
    c.vide()


def entetes_base(b: Base) -> list[str]:
    return [o.entete for o in b.tous()] + [a.entete for a in b.associations]
