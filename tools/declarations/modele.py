"""What a description declares, once read and checked."""

from __future__ import annotations

from dataclasses import dataclass, field
from typing import TYPE_CHECKING

if TYPE_CHECKING:
    from .base import Base, Requetes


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
    # (field, function): the field's descriptor compares with the function
    # (Integer f(const void*, const void*)) in every index of the table.
    comparateurs: list[tuple[str, str]] = field(default_factory=list)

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
class ChampNet:
    """A field of a net record and how it meets the article.

    sorte: "copie" (the article's field of the same name or `champ`),
    "auteur" (the kind of the author pair: `champ` the article's author
    record, `ident` the net field of its ident, translated in the table the
    base associates with the kind),
    "reference" (an ident in the net record, an article number of `table`
    in the article), "old_domaine" (an old week set into a domain),
    "cardinal" (an enumeration of the article carried as a Cardinal),
    "net" (kept in the net record only: the hand-written hook uses it)."""

    nom: str
    type: str
    sorte: str
    champ: str | None = None
    table: str | None = None
    entete_table: str | None = None
    obligatoire_lecture: bool = False
    obligatoire_ecriture: bool = False
    defaut: int | None = None
    elargir: bool = False
    ident: str | None = None


@dataclass
class FormeNet:
    """One net record form: the current one (no threshold) or an older one,
    used by bases below its threshold and only read."""

    seuil: list[int] | None
    champs: list[ChampNet]
    # Article fields the form lacks, with the value they take on reading.
    constantes: list[tuple[str, Valeur]]
    # A hand-written class completes the conversions after the generated part.
    complement: bool

    @property
    def suffixe(self) -> str:
        return "" if self.seuil is None else "Avant" + "_".join(str(n) for n in self.seuil)


@dataclass
class ConvertisseurNet:
    """A post-read converter the instanciator gives the base while it
    converts an older base: `fabrique` (a function of the description's .h,
    TObject* (TNetBase*)) makes it, entered under `nom`; only below `avant`
    when given."""

    nom: str
    fabrique: str
    avant: list[int] | None
    # A post-table converter: run after these Xi tables are read (class,
    # header); none: a post-read converter.
    apres: list[tuple[str, str]] = field(default_factory=list)


@dataclass
class ActionNet:
    """A post-read action the instanciator gives its net table while an
    older base is converted: `fabrique` (a function of the description's .h,
    TActionPostLectureArticle* (TNetBase*)) makes it; only below `avant` when
    given."""

    fabrique: str
    avant: list[int] | None


@dataclass
class TableNet:
    """The net forms of one table and their instanciator."""

    nom: str                      # X: TypeNetX, TNetX, TInstanciateurX
    nom_net: str                  # the net data's name in a base
    enregistrement: str           # the article record
    classe_xi: str | None         # None: an obsolete table, no Xi table
    entete_xi: str | None
    partagee: bool                # shared with the maker's other products
    premiere_version: list[int]   # this product's bases (kind 4 for a shared table)
    premiere_version_autres: list[int]   # kinds 1 to 3 of a shared table
    formes: list[FormeNet]        # oldest first, the current one last
    convertisseurs: list[ConvertisseurNet] = field(default_factory=list)
    # The initial-articles manager of the Xi table: a class of the
    # description's .h built on the Xi base (TBaseXi*).
    gestionnaire: str | None = None
    actions: list[ActionNet] = field(default_factory=list)

    @property
    def manuel(self) -> bool:
        """The generated source needs the description's hand-written .h."""
        return any(f.complement for f in self.formes) or bool(self.convertisseurs) or bool(self.actions) \
            or self.gestionnaire is not None

    def type_net(self, forme: FormeNet) -> str:
        return f"TypeNet{self.nom}{forme.suffixe}"

    def classe(self, forme: FormeNet) -> str:
        return f"TNet{self.nom}{forme.suffixe}"

    def classe_generee(self, forme: FormeNet) -> str:
        return self.classe(forme) + ("_Base" if forme.complement else "")

    @property
    def instanciateur(self) -> str:
        return f"TInstanciateur{self.nom}"


@dataclass
class LigneListeNet:
    """One row of a base's list of net tables; a row to come has no
    instanciator yet and is skipped."""

    instanciateur: str
    nom_net: str
    taille: int
    cache: bool
    a_venir: bool
    entete: str | None


@dataclass
class ListeNet:
    """The net tables a base creates, in the order it creates them."""

    nom: str
    lignes: list[LigneListeNet]

    @property
    def fonction(self) -> str:
        return f"ListeTablesNet_{self.nom}"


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
    tables_net: list[TableNet] = field(default_factory=list)
    listes_net: list[ListeNet] = field(default_factory=list)
    requetes: list[Requetes] = field(default_factory=list)
    bases: list[Base] = field(default_factory=list)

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
