"""Parameter sets TParametresX_Base: fields, getters, setters with the
compare / snapshot / store / command / notify protocol, the written form,
the rollback snapshot and the replay of a modification."""

from __future__ import annotations

from dataclasses import dataclass
from typing import Callable

from .ecriture import Code
from .modele import ChampParametres, Indice, Parametres
from .tables import arguments_gardes
from .types import CONNUS, Types, chaine_cpp

# Generated lines are kept within this width where a value allows it.
LARGEUR = 120
INDENTATION_CORPS = 4


@dataclass
class Porteur:
    """How a field's value travels: as which carried value, written through
    which TMethodesX, sent as which modification parameter."""

    methodes: str                         # TMethodesX writing and reading the carried value
    parametre: str                        # TParametreX carrying it in a modification
    vers: Callable[[str], str]            # field value -> carried value
    de: Callable[[str], str]              # carried value -> field value
    lecture: Callable[[str], str]         # name -> carried value read from AParametres
    comparer: bool                        # false: every assignment is a change
    echantillon: str                      # a carried value whose field value is not zero

    def creer(self, valeur: str, nom: str) -> str:
        """The modification parameter of a field value."""
        return f"ParametreNomme<{self.parametre}>({self.vers(valeur)}, {nom})"

    def lire_parametre(self, nom: str) -> str:
        """The field value of the named modification parameter."""
        return self.de(self.lecture(nom))


def identite(v: str) -> str:
    return v


def lecture_dictionnaire(getter: str) -> Callable[[str], str]:
    return lambda nom: f"AParametres->{getter}({nom})"


def porteur(champ: ChampParametres, types: Types) -> Porteur:
    t = champ.type
    genre = types.genre(t)
    if genre == "enumeration":
        return Porteur("TMethodesInteger", "TParametreInteger", lambda v: f"Integer({v})",
                       lambda v: f"EntierEnEnum<{t}>({v})", lecture_dictionnaire("GetInteger"), True,
                       f"NombreValeursEnum<{t}>() - 1")
    if genre == "ensemble":
        return Porteur("TMethodesCardinal", "TParametreCardinal", lambda v: f"EnsembleEnCardinal({v})",
                       lambda v: f"CardinalEnEnsemble<{t}>({v})", lecture_dictionnaire("GetCardinal"), True, "1")
    connu = CONNUS[t]
    # The reading refuses a known type that a parameter set cannot carry.
    assert connu.methodes is not None and connu.echantillon is not None
    if t == "TypeDomaine" and champ.porteur == "Int64":
        return Porteur("TMethodesInt64", "TParametreInt64", lambda v: f"Int64({v}.Valeur)",
                       lambda v: f"TypeDomaine(UInt64({v}))", lecture_dictionnaire("GetInt64"), True, "0x2")
    if t == "TypeDomaine":
        return Porteur(connu.methodes, "TParametreDomaine", identite, identite,
                       lambda nom: f"LireParametreDomaine(AParametres, {nom})", True, connu.echantillon)
    assert connu.parametre is not None and connu.lecture is not None
    return Porteur(connu.methodes, connu.parametre, identite, identite, lecture_dictionnaire(connu.lecture),
                   genre != "tableau", connu.echantillon)


@dataclass
class Membres:
    """The C++ names and types of one field."""

    champ: ChampParametres
    porteur: Porteur
    type_argument: str
    stockage: str

    @property
    def indices(self) -> list[Indice]:
        return self.champ.indices

    @staticmethod
    def nom_indice(i: Indice) -> str:
        return "A" + i.nom

    @staticmethod
    def type_indice(i: Indice) -> str:
        return i.type or "Integer"

    def parametre_indice(self, i: Indice) -> str:
        return chaine_cpp("A" + i.nom + self.champ.nom)

    def arguments_getter(self) -> str:
        return ", ".join(f"{self.type_indice(i)} {self.nom_indice(i)}" for i in self.indices)

    def arguments_setter(self) -> str:
        valeur = f"{self.type_argument} AValeur"
        return f"{self.arguments_getter()}, {valeur}" if self.indices else valeur

    def position(self, i: Indice) -> str:
        indice = f"Integer({self.nom_indice(i)})" if i.type else self.nom_indice(i)
        return f"PositionIndice({indice}, {i.min}, {i.max_cpp})"

    def element(self) -> str:
        """The stored element at the arguments' indices, each index checked
        in turn, outermost first."""
        return f"F{self.champ.nom}" + "".join(f"[{self.position(i)}]" for i in self.indices)


def membres(champ: ChampParametres, types: Types) -> Membres:
    stockage = champ.type
    for indice in reversed(champ.indices):
        stockage = f"std::array<{stockage}, {indice.taille_cpp}>"
    return Membres(champ, porteur(champ, types), types.argument(champ.type), stockage)


def ecrire_interfaces(h: Code, p: Parametres, types: Types) -> None:
    champs = [membres(c, types) for c in p.champs]
    h.commentaire("The read interface of the set: one getter per field, in declaration order.")
    with h.bloc(f"struct {p.interface_lecture} : virtual IInterface", "};"):
        h(f'CV_INTERFACE({p.interface_lecture}, IInterface, "{p.guid_lecture}")')
        for m in champs:
            h(f"virtual {m.champ.type} Get{m.champ.nom}({m.arguments_getter()}) const = 0;")
    h.vide()
    h.commentaire("The write interface: one setter per field, in the same order.")
    with h.bloc(f"struct {p.interface_ecriture} : virtual {p.interface_lecture}", "};"):
        h(f'CV_INTERFACE({p.interface_ecriture}, {p.interface_lecture}, "{p.guid_ecriture}")')
        for m in champs:
            h(f"virtual void Set{m.champ.nom}({m.arguments_setter()}) = 0;")
    h.vide()


def ecrire_declaration_parametres(h: Code, p: Parametres, types: Types) -> None:
    base = p.classe_base
    champs = [membres(c, types) for c in p.champs]
    avec_interfaces = p.guid_lecture is not None
    if avec_interfaces:
        ecrire_interfaces(h, p, types)
    surcharge = " override" if avec_interfaces else ""
    h.commentaire("The fields of the set with their setters, written form and replay."
                  + ("" if p.classe == base else f"\n{p.classe} adds what is written by hand."))
    heritage = f"public TParametresBase, public virtual {p.interface_ecriture}" if avec_interfaces else "public TParametresBase"
    with h.bloc(f"class {base} : {heritage}", "};"):
        h(f"CV_CLASSE({base}, TParametresBase)")
        if avec_interfaces:
            h(f"CV_INTERFACES({base}, {p.interface_lecture}, {p.interface_ecriture})")
        h.vide()
        if p.gardes:
            explicite = "explicit " if len(p.gardes) == 1 else ""
            h.commentaire("Every field zero; the other sets kept, not owned.")
            h(f"{explicite}{base}({arguments_gardes(p.gardes)});")
        else:
            h.commentaire("Every field zero.")
            h(f"{base}() = default;")
        h.vide()
        for g in p.gardes:
            h(f"{g.classe}* {g.nom}() const {{ return F{g.nom}; }}")
        if p.gardes:
            h.vide()
        indexes = any(c.indices for c in p.champs)
        h.commentaire("Getters; an indexed field's raises ERangeError outside its index." if indexes else "Getters.")
        for m in champs:
            c = m.champ
            if c.indices:
                signature = f"{c.type} Get{c.nom}({m.arguments_getter()}) const{surcharge}"
                # Several indices make a long line: the body goes under the signature.
                if len(m.indices) == 1:
                    h(f"{signature} {{ return {m.element()}; }}")
                else:
                    h(signature)
                    h("{")
                    h(f"    return {m.element()};")
                    h("}")
            else:
                h(f"{c.type} Get{c.nom}() const{surcharge} {{ return F{c.nom}; }}")
        h.vide()
        h.commentaire("Setters: nothing when the value is already there; otherwise the rollback snapshots, the\n"
                      "new value, the modification command and the notification"
                      + (" (a transient field: the\nsnapshots and the value only)." if any(c.transitoire for c in p.champs)
                         else ".")
                      + ("\nAn indexed field's raises ERangeError outside its index." if indexes else ""))
        for m in champs:
            h(f"void Set{m.champ.nom}({m.arguments_setter()}){surcharge};")
        h.vide()
        h.commentaire("The written form: the persisted fields in declaration order.")
        h("void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;")
        h("void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;")
        if any(c.transitoire for c in p.champs):
            h.commentaire("The rollback snapshot: the written form, then the transient fields.")
            h("void SerialiserRollback(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;")
            h("void DeserialiserRollback(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;")
        h.vide()
        h.commentaire("A received modification: the setter of that number with its arguments read by name;\n"
                      "a number the set does not know is ignored.")
        h("virtual void ExecuterModification(Integer ANumero, TDictionnaireParametres* AParametres);")
        h("void AppliquerModification(Integer AIndice, TDictionnaireParametres* AParametres) override")
        h("{")
        h("    ExecuterModification(AIndice, AParametres);")
        h("}")
        h.vide()
        h.acces("protected")
        if any(c.defaut for c in p.champs):
            h.commentaire("Stores the constant defaults directly: no snapshot, command nor notification.")
            h("void InitialiserValeursParDefaut();")
            h.vide()
        for m in champs:
            h(f"{m.stockage} F{m.champ.nom}{'{}' if m.champ.indices else types.initialiseur(m.champ.type)};")
        if p.gardes:
            h.vide()
            h.acces("private")
            for g in p.gardes:
                h(f"{g.classe}* F{g.nom};")
    h.vide()


def ecrire_definition_parametres(c: Code, p: Parametres, types: Types) -> None:
    base = p.classe_base
    champs = [membres(x, types) for x in p.champs]
    c(f"// {base}")
    c.vide()
    if p.gardes:
        initialisations = ", ".join(f"F{g.nom}(A{g.nom})" for g in p.gardes)
        c(f"{base}::{base}({arguments_gardes(p.gardes)}) : {initialisations} {{}}")
        c.vide()
    for m in champs:
        ecrire_setter(c, base, m)
        c.vide()
    ecrire_serialisation(c, base, [m for m in champs if not m.champ.transitoire], "Serialiser", "Deserialiser", None)
    transitoires = [m for m in champs if m.champ.transitoire]
    if transitoires:
        ecrire_serialisation(c, base, transitoires, "SerialiserRollback", "DeserialiserRollback",
                             ("Serialiser", "Deserialiser"))
    ecrire_execution(c, base, champs)
    if any(x.defaut for x in p.champs):
        c.vide()
        with c.bloc(f"void {base}::InitialiserValeursParDefaut()"):
            for m in champs:
                if m.champ.defaut:
                    c(f"F{m.champ.nom} = {types.valeur(m.champ.type, m.champ.defaut, m.champ.nom)};")


def ecrire_setter(c: Code, base: str, m: Membres) -> None:
    champ = m.champ
    with c.bloc(f"void {base}::Set{champ.nom}({m.arguments_setter()})"):
        if champ.indices:
            c(f"{champ.type}& element = {m.element()};")
            cible = "element"
        else:
            cible = f"F{champ.nom}"
        if m.porteur.comparer:
            # Same rule as every setter of the base: doubles and date-times
            # compare by their bits, so a special mark equals itself.
            c(f"if (ValeursEgales({cible}, AValeur))")
            c("    return;")
        else:
            c.commentaire("Every assignment of an array is a change.")
        c("InitialiserRollback();")
        c(f"{cible} = AValeur;")
        if champ.transitoire:
            return
        parametres = [m.porteur.creer(cible, chaine_cpp(champ.parametre))]
        # The indices first, outermost first, then the value.
        parametres[:0] = [f"ParametreNomme<TParametreInteger>({f'Integer({m.nom_indice(i)})' if i.type else m.nom_indice(i)}, "
                          f"{m.parametre_indice(i)})" for i in m.indices]
        c("if (!ModificationSansCommande())")
        if len(parametres) == 1:
            ligne = f"    NotifierModification({champ.numero}, {{{parametres[0]}}});"
            if len(ligne) + INDENTATION_CORPS <= LARGEUR:
                c(ligne)
            else:
                # The parameter's name goes under its value.
                debut, nom = parametres[0].rsplit(", ", 1)
                ouverture = f"    NotifierModification({champ.numero}, {{{debut},"
                c(ouverture)
                c(" " * (ouverture.index("(", ouverture.index("ParametreNomme")) + 1) + f"{nom}}});")
        else:
            # One parameter a line, aligned under the first.
            c(f"    NotifierModification({champ.numero}, {{{parametres[0]},")
            alignement = " " * (len("    NotifierModification(, ") + len(str(champ.numero)))
            for parametre in parametres[1:-1]:
                c(f"{alignement}{parametre},")
            c(f"{alignement}{parametres[-1]}}});")
        if champ.tag is not None:
            c(f"NotifierApresModification({chaine_cpp(champ.tag)}, &{cible});")


def ecrire_serialisation(c: Code, base: str, champs: list[Membres], ecrire: str, lire: str,
                         avant: tuple[str, str] | None) -> None:
    arguments = "IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat"
    for operation, precedente, sens in ((ecrire, avant and avant[0], "ecrire"), (lire, avant and avant[1], "lire")):
        with c.bloc(f"void {base}::{operation}({arguments})"):
            if precedente:
                c(f"{precedente}(AFormateur, AFormat);")
            for m in champs:
                p = m.porteur
                if m.champ.indices:
                    # Element by element, the last index running fastest.
                    const = "const " if sens == "ecrire" else ""
                    conteneur = f"F{m.champ.nom}"
                    retrait = ""
                    for niveau in range(len(m.indices) - 1):
                        rangee = "rangee" if len(m.indices) == 2 else f"rangee{niveau + 1}"
                        c(f"{retrait}for ({const}auto& {rangee} : {conteneur})")
                        conteneur = rangee
                        retrait += "    "
                    c(f"{retrait}for ({const}{m.champ.type}& element : {conteneur})")
                    if sens == "ecrire":
                        c(f"{retrait}    {p.methodes}::Serialiser({p.vers('element')}, AFormateur, AFormat);")
                    else:
                        c(f"{retrait}    element = {p.de(f'{p.methodes}::Deserialiser(AFormateur, AFormat)')};")
                elif sens == "ecrire":
                    c(f"{p.methodes}::Serialiser({p.vers('F' + m.champ.nom)}, AFormateur, AFormat);")
                else:
                    c(f"F{m.champ.nom} = {p.de(f'{p.methodes}::Deserialiser(AFormateur, AFormat)')};")
        c.vide()


def ecrire_execution(c: Code, base: str, champs: list[Membres]) -> None:
    numerotes = [m for m in champs if m.champ.numero is not None]
    with c.bloc(f"void {base}::ExecuterModification(Integer ANumero, TDictionnaireParametres* AParametres)"):
        if not numerotes:
            c("(void)ANumero;")
            c("(void)AParametres;")
            return
        c("switch (ANumero) {")
        for m in sorted(numerotes, key=lambda x: x.champ.numero or 0):
            champ = m.champ
            valeur = m.porteur.lire_parametre(chaine_cpp(champ.parametre))
            if champ.indices:
                # The indices are read first, outermost first, then the value.
                c(f"case {champ.numero}: {{")
                with c.retrait():
                    noms = []
                    for i in m.indices:
                        lecture_indice = f"AParametres->GetInteger({m.parametre_indice(i)})"
                        if i.type:
                            lecture_indice = f"EntierEnEnum<{i.type}>({lecture_indice})"
                        nom = "indice" if len(m.indices) == 1 else f"indice{i.nom}"
                        c(f"const {m.type_indice(i)} {nom} = {lecture_indice};")
                        noms.append(nom)
                    c(f"Set{champ.nom}({', '.join(noms)}, {valeur});")
                    c("break;")
                c("}")
            else:
                c(f"case {champ.numero}:")
                with c.retrait():
                    c(f"Set{champ.nom}({valeur});")
                    c("break;")
        c("default:")
        c("    break;")
        c("}")


def echantillon(m: Membres) -> list[str]:
    """The modification parameters of a value that is not the field's zero,
    for the table-driven test: an indexed field at its last indices."""
    champ = m.champ
    parametres = [f"ParametreNomme<TParametreInteger>({i.max_cpp}, {m.parametre_indice(i)})" for i in m.indices]
    parametres.append(f"ParametreNomme<{m.porteur.parametre}>({m.porteur.echantillon}, {chaine_cpp(champ.parametre)})")
    return parametres
