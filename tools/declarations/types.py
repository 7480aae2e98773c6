"""Field types: how each is held in a record, written as a value, passed as
an argument, and carried by a parameter set (written form, modification
parameter, replay)."""

from __future__ import annotations

from dataclasses import dataclass

from .modele import ChampEnregistrement, Description, Enregistrement, Enumeration, ErreurDescription, Valeur


@dataclass(frozen=True)
class TypeConnu:
    genre: str            # booleen, entier, reel, date, texte, tableau, domaine, autre
    zero: str             # the value of an empty field, as C++
    petit: bool           # passed by value
    initialiseur: str     # what follows the field's name in a record ("= 0", "{}" or "")
    # Parameter sets: (methods class, parameter class, dictionary getter, sample).
    methodes: str | None = None
    parametre: str | None = None
    lecture: str | None = None
    echantillon: str | None = None


CONNUS: dict[str, TypeConnu] = {
    "Boolean": TypeConnu("booleen", "false", True, " = false", "TMethodesBooleen", "TParametreBooleen", "GetBooleen", "true"),
    "Byte": TypeConnu("entier", "0", True, " = 0"),
    "Word": TypeConnu("entier", "0", True, " = 0"),
    "Integer": TypeConnu("entier", "0", True, " = 0", "TMethodesInteger", "TParametreInteger", "GetInteger", "1"),
    "Cardinal": TypeConnu("entier", "0", True, " = 0", "TMethodesCardinal", "TParametreCardinal", "GetCardinal", "1"),
    "Int64": TypeConnu("entier", "0", True, " = 0", "TMethodesInt64", "TParametreInt64", "GetInt64", "1"),
    "UInt64": TypeConnu("entier", "0", True, " = 0"),
    "double": TypeConnu("reel", "0.0", True, " = 0.0", "TMethodesDouble", "TParametreDouble", "GetDouble", "0.5"),
    "TDateTime": TypeConnu("date", "TDateTime()", True, "", "TMethodesDateTime", "TParametreDateTime", "GetDateTime",
                           "TDateTime(45000.5)"),
    "QString": TypeConnu("texte", "QString()", False, "", "TMethodesString", "TParametreString", "GetString", 'u"x"_s'),
    "TBytes": TypeConnu("tableau", "TBytes()", False, ""),
    "TGUID": TypeConnu("autre", "TGUID()", True, "{}"),
    "TypeDomaine": TypeConnu("domaine", "TypeDomaine()", True, "", "TMethodesDomaine_", None, None,
                             "TypeDomaine(UInt64(0x2))"),
    "TCardinalDynArray": TypeConnu("tableau", "TCardinalDynArray()", False, "", "TMethodesCardinalArray",
                                   "TParametreCardinalArray", "GetCardinalArray", "TCardinalDynArray{1, 2}"),
    "TIntegerDynArray": TypeConnu("tableau", "TIntegerDynArray()", False, "", "TMethodesIntegerArray",
                                  "TParametreIntegerArray", "GetIntegerArray", "TIntegerDynArray{1, 2}"),
}

ALIAS = {"Double": "double", "string": "QString", "Longint": "Integer", "LongWord": "Cardinal"}

# Headers that the generated header needs for a known type.
ENTETES_TYPES = {
    "TDateTime": "compat/rtl/DateTime.h",
    "TGUID": "compat/rtl/Guid.h",
    "TypeDomaine": "core/calendar/Type_Domaine.h",
}


def normaliser(type_: str) -> str:
    return ALIAS.get(type_, type_)


class Types:
    """The types a description can name: the known ones, and the
    enumerations, sets and records declared in it or in its imports."""

    def __init__(self) -> None:
        self.enumerations: dict[str, Enumeration] = {}
        self.ensembles: dict[str, Enumeration] = {}
        self.enregistrements: dict[str, Enregistrement] = {}
        # Types named elsewhere with a hint of their kind (genre = ...).
        self.indications: dict[str, str] = {}

    def ajouter_description(self, description: Description) -> None:
        for importee in description.imports:
            self.ajouter_description(importee)
        for e in description.enumerations:
            self.ajouter_enumeration(e)
        for r in description.enregistrements:
            self.enregistrements[r.nom] = r
        for t in description.tables:
            self.enregistrements[t.enregistrement.nom] = t.enregistrement

    def ajouter_enumeration(self, e: Enumeration) -> None:
        self.enumerations[e.nom] = e
        if e.ensemble:
            self.ensembles[e.ensemble] = e

    def genre(self, type_: str) -> str:
        """booleen, entier, reel, date, texte, tableau, domaine, enumeration,
        ensemble, enregistrement or autre."""
        type_ = normaliser(type_)
        if type_ in CONNUS:
            return CONNUS[type_].genre
        if type_ in self.enumerations:
            return "enumeration"
        if type_ in self.ensembles:
            return "ensemble"
        if type_ in self.enregistrements:
            return "enregistrement"
        return self.indications.get(type_, "autre")

    def element_ensemble(self, type_: str) -> str | None:
        e = self.ensembles.get(type_)
        return e.nom if e else None

    # --- Records ---

    def initialiseur(self, type_: str) -> str:
        type_ = normaliser(type_)
        if type_ in CONNUS:
            return CONNUS[type_].initialiseur
        if self.genre(type_) in ("ensemble", "enregistrement"):
            return ""
        return "{}"

    def zero(self, type_: str) -> str:
        type_ = normaliser(type_)
        if type_ in CONNUS:
            return CONNUS[type_].zero
        return f"{type_}()"

    def argument(self, type_: str) -> str:
        """How a value of the type is passed."""
        type_ = normaliser(type_)
        petit = CONNUS[type_].petit if type_ in CONNUS else self.genre(type_) == "enumeration"
        return type_ if petit else f"const {type_}&"

    def type_champ(self, enregistrement: Enregistrement, chemin: str) -> str | None:
        """The type of a field named with its parents ("Createur.Genre");
        None when some part is unknown (an array element, a record declared
        elsewhere)."""
        actuel: Enregistrement | None = enregistrement
        parties = chemin.split(".")
        for i, partie in enumerate(parties):
            if actuel is None:
                return None
            champ = actuel.champ(partie.split("[", 1)[0])
            if champ is None:
                return None
            type_ = normaliser(champ.type)
            if "[" in partie:
                # An element of a fixed array declared here; None for any
                # other array, or a position the array does not have.
                element = self.element_tableau(champ, partie)
                if element is None:
                    return None
                type_ = element
            if i == len(parties) - 1:
                return type_
            actuel = self.enregistrements.get(type_)
        return None

    def acces_cpp(self, enregistrement: Enregistrement, chemin: str) -> str:
        """The C++ member access of a field named as the descriptors name it:
        "Autorisations[MCP_Net]" is Autorisations[TypeX::MCP_Net], "Texte[0]"
        the first element of an array over 1..5, whatever its bounds."""
        actuel: Enregistrement | None = enregistrement
        parties = []
        for partie in chemin.split("."):
            nom = partie.split("[", 1)[0]
            champ = actuel.champ(nom) if actuel is not None else None
            if champ is not None and champ.indice is not None and "[" in partie:
                position = partie[partie.index("[") + 1: -1]
                if champ.indice.type is not None:
                    parties.append(f"{nom}[{champ.indice.type}::{position}]")
                else:
                    parties.append(f"{nom}.APosition({position})")
                actuel = self.enregistrements.get(normaliser(champ.element or ""))
            else:
                parties.append(partie)
                actuel = self.enregistrements.get(normaliser(champ.type)) if champ is not None else None
        return ".".join(parties)

    def element_tableau(self, champ: ChampEnregistrement, partie: str) -> str | None:
        """The element type of `Champ[position]` when the field is a fixed
        array declared in a description and the position is one its field
        descriptors name: a value of the enumeration, or 0 to the count - 1
        for an array over min..max (descriptors count from 0)."""
        if champ.indice is None or champ.element is None or not partie.endswith("]"):
            return None
        position = partie[partie.index("[") + 1: -1]
        indice = champ.indice
        if indice.type is not None:
            e = self.enumerations.get(indice.type)
            if e is not None and position not in e.valeurs:
                return None
        elif not position.isdigit() or int(position) > indice.max - indice.min:
            return None
        return normaliser(champ.element)

    def type_champ_connu(self, enregistrement: Enregistrement, chemin: str) -> str:
        """The type of a field that the reading has already checked."""
        type_ = self.type_champ(enregistrement, chemin)
        assert type_ is not None, f"{enregistrement.nom}.{chemin}: checked when read"
        return type_

    def champ_existe(self, enregistrement: Enregistrement, chemin: str) -> bool:
        """Whether a field name designates a field, as far as the types are
        known here (a part inside an unknown record or an array element is
        left to the table's own check when it is built)."""
        actuel: Enregistrement | None = enregistrement
        for partie in chemin.split("."):
            if actuel is None:
                return True
            nom = partie.split("[", 1)[0]
            champ = actuel.champ(nom)
            if champ is None:
                return False
            if "[" in partie:
                if champ.indice is not None:
                    return self.element_tableau(champ, partie) is not None
                return True
            actuel = self.enregistrements.get(normaliser(champ.type))
        return True

    # --- Values ---

    def valeur(self, type_: str, valeur: Valeur, ou: object) -> str:
        """A value of the description as C++ of the type."""
        if valeur.cpp is not None:
            return valeur.cpp
        type_ = normaliser(type_)
        v = valeur.brute
        genre = self.genre(type_)
        if genre == "booleen":
            if isinstance(v, bool):
                return "true" if v else "false"
        elif genre == "entier":
            if isinstance(v, int) and not isinstance(v, bool):
                return entier_cpp(v)
        elif genre == "reel":
            if isinstance(v, (int, float)) and not isinstance(v, bool):
                return reel_cpp(v)
        elif genre == "date":
            if isinstance(v, (int, float)) and not isinstance(v, bool):
                return f"TDateTime({reel_cpp(v)})"
        elif genre == "texte":
            if isinstance(v, str):
                return chaine_cpp(v)
        elif genre == "domaine":
            if isinstance(v, int) and not isinstance(v, bool):
                return f"TypeDomaine(UInt64({entier_cpp(v)}))"
        elif genre == "enumeration":
            if isinstance(v, str):
                return self.valeur_enumeration(type_, v, ou)
        elif genre == "ensemble":
            if isinstance(v, list) and all(isinstance(x, str) for x in v):
                # A set declared in a header (genre = "ensemble") names its values through its
                # element type, which the compiler checks.
                element = self.element_ensemble(type_) or f"{type_}::Element"
                noms = ", ".join(self.valeur_enumeration(element, x, ou) for x in v)
                return f"{type_}{{{noms}}}"
        raise ErreurDescription(f"{ou}: the value {v!r} does not fit the type {type_}; write {{ cpp = \"...\" }}")

    def valeur_enumeration(self, type_: str, nom: str, ou: object) -> str:
        e = self.enumerations.get(type_)
        if e is not None and nom not in e.valeurs:
            raise ErreurDescription(f"{ou}: {nom!r} is not a value of {type_}")
        return f"{type_}::{nom}"


def entier_cpp(v: int) -> str:
    # Large values read better in hexadecimal (colours, masks).
    if v >= 0x1000:
        return f"0x{v:X}"
    return str(v)


def reel_cpp(v: float) -> str:
    texte = repr(float(v))
    return texte if ("." in texte or "e" in texte or "n" in texte) else texte + ".0"


def chaine_cpp(texte: str) -> str:
    """A QString literal."""
    echappements = {"\\": "\\\\", '"': '\\"', "\n": "\\n", "\r": "\\r", "\t": "\\t"}
    corps = "".join(echappements.get(c) or (c if c.isprintable() else echappement_universel(c)) for c in texte)
    return f'u"{corps}"_s'


def echappement_universel(c: str) -> str:
    return f"\\U{ord(c):08X}" if ord(c) > 0xFFFF else f"\\u{ord(c):04X}"
