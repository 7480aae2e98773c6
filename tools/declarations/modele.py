"""What a description declares, once read and checked."""

from __future__ import annotations

from dataclasses import dataclass, field


class ErreurDescription(Exception):
    """A description that cannot be turned into C++; the message names the
    file, the line when it is known, and the item."""


@dataclass(frozen=True)
class Lieu:
    """Where an item stands: its file, the line of the most precise item
    found in the text, the items from the outermost one. Written as
    "model/X.decl.toml:12: table Pays: index Nom", the form editors jump to.
    The zone is the lines (first, past the last) in which the items inside
    this one are looked for."""

    fichier: str
    ligne: int | None = None
    elements: tuple[str, ...] = ()
    zone: tuple[int, int] | None = None

    def sous(self, element: str, ligne: int | None = None, fin: int | None = None) -> Lieu:
        """An item inside this one, on that line when it was found."""
        zone = self.zone
        if ligne is not None:
            zone = (ligne, fin if fin is not None else (self.zone[1] if self.zone else ligne + 1))
        return Lieu(self.fichier, ligne if ligne is not None else self.ligne, self.elements + (element,), zone)

    def __str__(self) -> str:
        tete = f"{self.fichier}:{self.ligne}" if self.ligne is not None else self.fichier
        return ": ".join((tete,) + self.elements)


@dataclass
class Valeur:
    """A value written in a description (a default, an absent value): a TOML
    value, or C++ given as is."""

    brute: object
    cpp: str | None = None


@dataclass
class Enumeration:
    nom: str
    valeurs: list[str]
    ensemble: str | None = None
    methodes: str | None = None
    # The unit whose resource strings hold the labels (the description's
    # file name without its extension).
    unite: str = ""
    # One label per value (resource strings), with the name of the
    # function that gives it, if the code calls it by another name than
    # LibelleValeur.
    libelles: list[str] | None = None
    fonction_libelle: str | None = None
    # One fixed text per value (codes, not translated).
    codes: list[str] | None = None
    fonction_code: str | None = None
    # Convertir(value): the Integer that carries the value in a record.
    convertir: bool = False


@dataclass
class IndiceTableau:
    """The index of a fixed array in a record: an enumeration, or min..max."""

    type: str | None
    min: int = 0
    max: int = 0


@dataclass
class ChampEnregistrement:
    nom: str
    type: str
    # A fixed array: `type` is then the C++ array type, `element` the type
    # of its elements.
    indice: IndiceTableau | None = None
    element: str | None = None


@dataclass
class Enregistrement:
    nom: str
    champs: list[ChampEnregistrement]

    def champ(self, nom: str) -> ChampEnregistrement | None:
        return next((c for c in self.champs if c.nom == nom), None)


@dataclass
class Garde:
    """An object given to the constructor and kept, not owned."""

    nom: str
    classe: str
    entete: str


@dataclass
class Recherche:
    """A lookup on an index: the first number (cherche) or every number
    (liste) of the articles whose first nb_champs key fields equal the
    arguments; nb_champs 0: every field of the index."""

    nom: str
    nb_champs: int
    liste: bool
    # compte: the number of such articles; projection: the field of each,
    # in index order, or with ensemble ascending and without repeats.
    compte: bool = False
    projection: str | None = None
    ensemble: bool = False


@dataclass
class Index:
    nom: str
    champs: list[str]
    unique: bool
    filtre: str | None = None
    mode: str | None = None
    # A function over the one key field's type that orders the index in place of the field's comparer.
    comparaison: str | None = None
    # A method of the table comparing two whole records: the index has no key fields.
    methode: str | None = None
    recherches: list[Recherche] = field(default_factory=list)


@dataclass
class Reference:
    champ: str
    zero: bool
    par_ident: bool = False
    table: str | None = None          # a kept object's name, or "soi"
    genre: str | None = None          # the kind field of a reference by kind
    type_genre: str | None = None
    destinations: dict[str, str] = field(default_factory=dict)


@dataclass
class Accesseur:
    nom: str
    champ: str
    absent: Valeur | None = None


@dataclass
class ParDefaut:
    """The lowest-numbered article whose Boolean field is true."""

    nom: str
    champ: str


@dataclass
class Proteges:
    """Article numbers protected in memory, emptied with the table."""

    proteger: str
    modifiable: bool
    supprimable: bool


@dataclass
class Proprietaire:
    """A new article belongs to the connected user's copy."""

    champ: str
    copies: str
    groupe: str | None


@dataclass
class RemplirListe:
    index: str
    texte: str
    selection: bool


@dataclass
class Table:
    nom: str
    enregistrement: Enregistrement
    classe: str
    entete: str
    gardes: list[Garde]
    index: list[Index]
    references: list[Reference]
    defauts: list[tuple[str, Valeur]]
    accesseurs: list[Accesseur]
    remplir_liste: RemplirListe | None
    # Fields the inspection viewer shows masked.
    secrets: list[str] = field(default_factory=list)
    par_defaut: list[ParDefaut] = field(default_factory=list)
    proteges: Proteges | None = None
    proprietaire: Proprietaire | None = None

    @property
    def classe_base(self) -> str:
        return f"TXi{self.nom}_Base"


@dataclass
class Indice:
    """One index of an indexed field: an enumeration, or min..max. An
    enumeration declared in a hand-written header (externe) is counted by
    the compiler, so its bounds are C++ rather than numbers."""

    nom: str
    type: str | None
    min: int = 0
    max: int = 0
    externe: bool = False

    @property
    def max_cpp(self) -> str:
        return f"NombreValeursEnum<{self.type}>() - 1" if self.externe else str(self.max)

    @property
    def taille_cpp(self) -> str:
        return f"NombreValeursEnum<{self.type}>()" if self.externe else str(self.max - self.min + 1)


@dataclass
class ChampParametres:
    nom: str
    type: str
    numero: int | None
    tag: str | None
    transitoire: bool
    porteur: str | None
    # The indices of an indexed field, outermost first; empty: a single value.
    indices: list[Indice]
    parametre: str
    genre: str | None = None
    defaut: Valeur | None = None


@dataclass
class Parametres:
    nom: str
    classe: str
    entete: str
    guid_lecture: str | None
    guid_ecriture: str | None
    gardes: list[Garde]
    champs: list[ChampParametres]

    @property
    def classe_base(self) -> str:
        return f"TParametres{self.nom}_Base"

    @property
    def interface_lecture(self) -> str:
        return f"IParametres{self.nom}"

    @property
    def interface_ecriture(self) -> str:
        return f"IParametres{self.nom}RW"


@dataclass
class Description:
    """One description file and what it declares."""

    chemin: str                     # as named under its root: model/TableOB_Pays.decl.toml
    entetes: list[str]
    imports: list[Description]
    enumerations: list[Enumeration]
    enregistrements: list[Enregistrement]
    tables: list[Table]
    parametres: list[Parametres]
    # Records and enumerations in declaration order, tables' records included.
    ordre: list[Enumeration | Enregistrement] = field(default_factory=list)

    @property
    def base(self) -> str:
        return self.chemin[: -len(".decl.toml")]

    @property
    def entete_genere(self) -> str:
        return self.base + ".decl.h"

    @property
    def source_generee(self) -> str:
        return self.base + ".decl.cpp"

    @property
    def entete_manuel(self) -> str:
        return self.base + ".h"
