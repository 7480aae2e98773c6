"""Reading a description file into the model, with every check that can be
made before the C++ is compiled: unknown keys, names given twice, fields
and types that do not exist, references to objects that are not kept,
modification numbers given twice. Every message names the file, the line of
the item when the text shows it, and the item."""

from __future__ import annotations

import re
import tomllib
from pathlib import Path
from typing import Any

from .modele import (Accesseur, ActionNet, ChampEnregistrement, ChampNet, ConvertisseurNet, ChampParametres, Description, Enregistrement,
                     Enumeration, ErreurDescription, FormeNet, Garde, Index, Indice, IndiceTableau, LigneListeNet,
                     Lieu, ListeNet, ParDefaut, Parametres, Proprietaire, Proteges, Recherche, Reference, RemplirListe,
                     Table, TableNet, Valeur)
from .types import CONNUS, Types, normaliser
from .base import lire_base, lire_requetes

IDENTIFIANT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
GUID = re.compile(r"\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}\Z")
GENRES_INDIQUES = ("enumeration", "ensemble", "enregistrement")

# The kinds of declaration, as their [[...]] headers name them.
SECTIONS = ("enumeration", "enregistrement", "table", "parametres", "table_net", "liste_net")
ENTETE_SECTION = re.compile(r"\s*\[\[\s*([A-Za-z_][A-Za-z0-9_.]*)\s*\]\]")

# What declares a type in a C++ header: a definition (not a forward
# declaration), an alias, or the enumeration macro.
DECLARATION_CPP = re.compile(
    r"\b(?:struct|class|union|enum(?:\s+(?:class|struct))?)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)\s*(?:final\s*)?[:{]"
    r"|\busing\s+([A-Za-z_]\w*)\s*="
    r"|\btypedef\b[^;{}]*?\b([A-Za-z_]\w*)\s*;"
    r"|\bCV_ENUM\s*\(\s*([A-Za-z_]\w*)")
INCLUSION_CPP = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
# A header and what it includes: enough for any header of the project.
MAX_ENTETES_LUS = 400

Dict = dict[str, Any]


def lire(fichier: Path, racines: list[Path]) -> Description:
    """Reads a description and, first, the descriptions it imports."""
    return Lecture(racines).lire(Path(fichier).resolve())


def nom_sous_racine(fichier: Path, racines: list[Path]) -> str:
    for racine in racines:
        try:
            return fichier.resolve().relative_to(racine.resolve()).as_posix()
        except ValueError:
            continue
    raise ErreurDescription(f"{fichier}: not below any of the roots {', '.join(str(r) for r in racines)}")


class Lecture:
    """Reads descriptions and those they import, each once; remembers every
    file read (headers searched for types included), for the build's
    dependency file."""

    def __init__(self, racines: list[Path]) -> None:
        self.racines = racines
        self.lues: dict[Path, Description] = {}
        self.en_cours: list[Path] = []
        self.fichiers: list[Path] = []
        self.declarations: dict[Path, set[str]] = {}
        self.inclusions: dict[Path, list[Path]] = {}

    def lire(self, fichier: Path) -> Description:
        if fichier in self.lues:
            return self.lues[fichier]
        if fichier in self.en_cours:
            cycle = " -> ".join(str(f.name) for f in self.en_cours + [fichier])
            raise ErreurDescription(f"{fichier}: imports itself ({cycle})")
        nom = nom_sous_racine(fichier, self.racines)
        if not nom.endswith(".decl.toml"):
            raise ErreurDescription(f"{nom}: a description's name ends with .decl.toml")
        try:
            texte = fichier.read_text(encoding="utf-8")
        except OSError as e:
            raise ErreurDescription(f"{nom}: cannot be read ({e.strerror})") from e
        except UnicodeDecodeError as e:
            raise ErreurDescription(f"{nom}: not UTF-8 ({e.reason})") from e
        try:
            donnees = tomllib.loads(texte)
        except tomllib.TOMLDecodeError as e:
            raise ErreurDescription(f"{nom}: not TOML: {e}") from e
        self.en_cours.append(fichier)
        self.fichiers.append(fichier)
        try:
            description = _LectureFichier(self, nom, donnees, Source(texte)).description()
        finally:
            self.en_cours.pop()
        self.lues[fichier] = description
        return description

    def trouver(self, nom: str, ou: object) -> Path:
        chemin = self.chercher(nom)
        if chemin is None:
            raise ErreurDescription(f"{ou}: imported description {nom!r} not found")
        return chemin

    def chercher(self, nom: str) -> Path | None:
        for racine in self.racines:
            chemin = racine / nom
            if chemin.is_file():
                return chemin.resolve()
        return None

    # --- Types declared in C++ headers ---

    def declare(self, entete: str, type_: str) -> bool:
        """Whether the header, or a header it includes from the roots,
        declares the type."""
        depart = self.chercher(entete)
        if depart is None:
            return False
        vus = {depart}
        a_lire = [depart]
        while a_lire and len(vus) <= MAX_ENTETES_LUS:
            fichier = a_lire.pop(0)
            if type_ in self.noms_declares(fichier):
                return True
            for inclus in self.inclusions.get(fichier, []):
                if inclus not in vus:
                    vus.add(inclus)
                    a_lire.append(inclus)
        return False

    def noms_declares(self, fichier: Path) -> set[str]:
        if fichier not in self.declarations:
            try:
                texte = fichier.read_text(encoding="utf-8", errors="replace")
            except OSError:
                texte = ""
            self.fichiers.append(fichier)
            self.declarations[fichier] = {next(g for g in m.groups() if g) for m in DECLARATION_CPP.finditer(texte)}
            inclus = (self.chercher(nom) for nom in INCLUSION_CPP.findall(texte))
            self.inclusions[fichier] = [f for f in inclus if f is not None]
        return self.declarations[fichier]


class Source:
    """The text of a description, to give items their line numbers. The TOML
    reader gives none, so an item is found again by its name: a declaration
    by its [[kind]] header and rank, an entry of an array by its key and
    name after the line where that array starts."""

    def __init__(self, texte: str) -> None:
        self.lignes = texte.splitlines()
        self.sections: list[tuple[str, int]] = []
        for numero, ligne in enumerate(self.lignes, 1):
            m = ENTETE_SECTION.match(ligne)
            if m:
                self.sections.append((m.group(1), numero))

    @property
    def fin(self) -> int:
        return len(self.lignes) + 1

    def racine(self) -> tuple[int, int]:
        """The lines before the first declaration: entetes, importe."""
        return 1, next((n for g, n in self.sections if g in SECTIONS), self.fin)

    def section(self, genre: str, rang: int) -> tuple[int, int] | None:
        """The lines of the rang-th (from 0) [[genre]] declaration; None when
        it is written another way (an inline array)."""
        debuts = [n for g, n in self.sections if g == genre]
        if rang >= len(debuts):
            return None
        debut = debuts[rang]
        return debut, next((n for g, n in self.sections if n > debut and g in SECTIONS), self.fin)

    def cle(self, zone: tuple[int, int], cle: str) -> int | None:
        """The first line of the zone where the key is given a value, or
        where its long form [[kind.cle]] starts."""
        motif = re.compile(rf'(?<![\w."]){re.escape(cle)}\s*=|^\s*\[\[?\s*[A-Za-z_][\w.]*\.{re.escape(cle)}\s*\]')
        return self.premiere(zone, motif)

    def entree(self, zone: tuple[int, int], cle: str | None, valeur: str) -> int | None:
        """The first line of the zone holding `cle = "valeur"` (or the text
        "valeur" alone when no key is given)."""
        texte = '"' + valeur.replace("\\", "\\\\").replace('"', '\\"') + '"'
        prefixe = rf'(?<![\w."]){re.escape(cle)}\s*=\s*' if cle else r"(?<![\w])"
        return self.premiere(zone, re.compile(prefixe + re.escape(texte)))

    def premiere(self, zone: tuple[int, int], motif: re.Pattern[str]) -> int | None:
        for numero in range(zone[0], min(zone[1], self.fin)):
            if motif.search(self.lignes[numero - 1]):
                return numero
        return None


def type_tableau(indice: IndiceTableau, element: str) -> str:
    """The C++ type of a fixed array of a record (model/Declarations.h)."""
    if indice.type is not None:
        return f"TTableauEnum<{indice.type}, {element}>"
    return f"TTableauIntervalle<{indice.min}, {indice.max}, {element}>"


def designation(genre: str, d: object, rang: int, cle: str = "nom") -> str:
    """How a message names an item: by its name, or by its rank (from 1)
    among its kind when it has no usable name."""
    nom = d.get(cle) if isinstance(d, dict) else None
    if isinstance(nom, str) and nom:
        return f"{genre} {nom}"
    return f"{genre} #{rang}"


class _LectureFichier:
    def __init__(self, lecture: Lecture, nom: str, donnees: Dict, source: Source) -> None:
        self.lecture = lecture
        self.nom = nom
        self.donnees = donnees
        self.source = source
        self.types = Types()
        self.noms_types: dict[str, str] = {}
        self.entetes: list[str] = []
        # The values of this unit that have a label, with their enumeration.
        self.libelles_unite: dict[str, str] = {}

    # --- Places ---

    def element(self, parent: Lieu, texte: str, liste: str, cle: str | None, valeur: object) -> Lieu:
        """An entry of the array `liste` inside parent, found by `cle =
        "valeur"` after the line where the array starts."""
        ligne = None
        if parent.zone is not None and isinstance(valeur, str) and valeur:
            debut = self.source.cle(parent.zone, liste)
            zone = (debut if debut is not None else parent.zone[0], parent.zone[1])
            ligne = self.source.entree(zone, cle, valeur)
        return parent.sous(texte, ligne)

    def ligne_cle(self, lieu: Lieu, cle: str) -> Lieu:
        """The same item, at the line of one of its keys when it is found."""
        if lieu.zone is None:
            return lieu
        ligne = self.source.cle(lieu.zone, cle)
        return lieu if ligne is None else Lieu(lieu.fichier, ligne, lieu.elements, lieu.zone)

    # --- Helpers ---

    def cles(self, d: object, ou: Lieu, obligatoires: tuple[str, ...], facultatives: tuple[str, ...] = ()) -> Dict:
        if not isinstance(d, dict):
            raise ErreurDescription(f"{ou}: a table is expected, not {d!r}")
        for cle in obligatoires:
            if cle not in d:
                raise ErreurDescription(f"{ou}: key {cle!r} missing")
        for cle in d:
            if cle not in obligatoires and cle not in facultatives:
                connues = ", ".join(obligatoires + facultatives)
                raise ErreurDescription(f"{self.ligne_cle(ou, cle)}: unknown key {cle!r} (known: {connues})")
        return d

    def texte(self, d: Dict, cle: str, ou: object, defaut: str | None = None) -> str | None:
        v = d.get(cle, defaut)
        if v is not None and not isinstance(v, str):
            raise ErreurDescription(f"{ou}: {cle!r} must be a text")
        return v

    def texte_requis(self, d: Dict, cle: str, ou: object) -> str:
        v = self.texte(d, cle, ou)
        if v is None:
            raise ErreurDescription(f"{ou}: key {cle!r} missing")
        return v

    def identifiant(self, d: Dict, cle: str, ou: object, defaut: str | None = None) -> str | None:
        v = self.texte(d, cle, ou, defaut)
        if v is not None and not IDENTIFIANT.match(v):
            raise ErreurDescription(f"{ou}: {cle!r} must be a C++ name, not {v!r}")
        return v

    def identifiant_requis(self, d: Dict, cle: str, ou: object, defaut: str | None = None) -> str:
        v = self.identifiant(d, cle, ou, defaut)
        if v is None:
            raise ErreurDescription(f"{ou}: key {cle!r} missing")
        return v

    def booleen(self, d: Dict, cle: str, ou: object, defaut: bool) -> bool:
        v = d.get(cle, defaut)
        if not isinstance(v, bool):
            raise ErreurDescription(f"{ou}: {cle!r} must be true or false")
        return v

    def liste(self, d: Dict, cle: str, ou: object) -> list[Any]:
        v = d.get(cle, [])
        if not isinstance(v, list):
            raise ErreurDescription(f"{ou}: {cle!r} must be an array")
        return v

    def valeur(self, v: object, ou: Lieu) -> Valeur:
        if isinstance(v, dict):
            self.cles(v, ou, ("cpp",))
            if not isinstance(v["cpp"], str) or not v["cpp"].strip():
                raise ErreurDescription(f"{ou}: 'cpp' must be a C++ expression")
            return Valeur(None, v["cpp"])
        return Valeur(v)

    def declarer_type(self, nom: str, ou: Lieu) -> None:
        if nom in self.noms_types or nom in CONNUS:
            raise ErreurDescription(f"{ou}: type {nom!r} declared twice")
        self.noms_types[nom] = str(ou)

    # --- Types ---

    def type_declare(self, type_: str) -> bool:
        """Known to the generator, declared before here or imported."""
        return (type_ in CONNUS or type_ in self.types.enumerations or type_ in self.types.ensembles
                or type_ in self.types.enregistrements)

    def verifier_type(self, type_: str, ou: Lieu) -> None:
        """A type the C++ will know: one the generator knows, one declared
        before here or imported, or one a header of 'entetes' (or a header it
        includes) declares. Anything else would only fail when the generated
        C++ is compiled, far from the description."""
        if self.type_declare(type_):
            return
        if not IDENTIFIANT.match(type_):
            if self.entetes:
                return  # a C++ type expression: left to the compiler, with the headers it names
            raise ErreurDescription(f"{ou}: type {type_!r} is not a type name (declare it in a header of 'entetes')")
        if any(self.lecture.declare(e, type_) for e in self.entetes):
            return
        ailleurs = (f"nor declared in {', '.join(self.entetes)}" if self.entetes
                    else "and no header is given in 'entetes'")
        raise ErreurDescription(f"{ou}: unknown type {type_!r}: not a type the generator knows, not declared before "
                                f"here nor imported, {ailleurs}")

    # --- The file ---

    def description(self) -> Description:
        racine = Lieu(self.nom, None, (), self.source.racine())
        d = self.cles(self.donnees, racine, (), ("entetes", "importe", "enumeration", "enregistrement", "table",
                                                  "parametres", "table_net", "liste_net", "requetes", "base"))
        ou_entetes = self.ligne_cle(racine, "entetes").sous("entetes")
        self.entetes = [self.entete(e, ou_entetes) for e in self.liste(d, "entetes", ou_entetes)]
        imports = []
        ou_imports = self.ligne_cle(racine, "importe").sous("importe")
        for nom in self.liste(d, "importe", ou_imports):
            if not isinstance(nom, str):
                raise ErreurDescription(f"{ou_imports}: {nom!r} is not a file name")
            importee = self.lecture.lire(self.lecture.trouver(nom, ou_imports))
            imports.append(importee)
            self.types.ajouter_description(importee)
        description = Description(self.nom, self.entetes, imports, [], [], [], [])
        for rang, e in enumerate(self.liste(d, "enumeration", racine)):
            enumeration = self.enumeration(e, self.declaration("enumeration", "enumeration", e, rang))
            description.enumerations.append(enumeration)
            description.ordre.append(enumeration)
        for rang, r in enumerate(self.liste(d, "enregistrement", racine)):
            enregistrement = self.enregistrement(r, self.declaration("enregistrement", "record", r, rang))
            description.enregistrements.append(enregistrement)
            description.ordre.append(enregistrement)
        classes: set[str] = set()
        for rang, t in enumerate(self.liste(d, "table", racine)):
            ou = self.declaration("table", "table", t, rang)
            table, declare = self.table(t, ou)
            description.tables.append(table)
            if declare:
                description.ordre.append(table.enregistrement)
            self.classe_unique(table.classe_base, classes, ou)
        for rang, p in enumerate(self.liste(d, "parametres", racine)):
            ou = self.declaration("parametres", "parameter set", p, rang)
            parametres = self.parametres(p, ou)
            description.parametres.append(parametres)
            self.classe_unique(parametres.classe_base, classes, ou)
        noms_net: set[str] = set()
        for rang, n in enumerate(self.liste(d, "table_net", racine)):
            ou = self.declaration("table_net", "net table", n, rang)
            table_net = self.table_net(n, ou)
            self.classe_unique(table_net.instanciateur, classes, ou)
            if table_net.nom_net.upper() in noms_net:
                raise ErreurDescription(f"{ou}: net name {table_net.nom_net!r} given twice")
            noms_net.add(table_net.nom_net.upper())
            description.tables_net.append(table_net)
        for rang, l in enumerate(self.liste(d, "liste_net", racine)):
            ou = self.declaration("liste_net", "net list", l, rang)
            liste_net = self.liste_net(l, ou, description)
            self.classe_unique(liste_net.fonction, classes, ou)
            description.listes_net.append(liste_net)
        for rang, r in enumerate(self.liste(d, "requetes", racine)):
            ou = self.declaration("requetes", "request object", r, rang)
            requetes = lire_requetes(r, ou, self.cles)
            self.classe_unique(requetes.classe_base, classes, ou)
            description.requetes.append(requetes)
        for rang, b in enumerate(self.liste(d, "base", racine)):
            ou = self.declaration("base", "base", b, rang)
            base = lire_base(b, ou, self.cles, description.requetes, description.entete_genere)
            self.classe_unique(base.classe_base, classes, ou)
            description.bases.append(base)
        # A description without declarations only forwards its headers to
        # those that import it (a type that moved to a lower layer).
        if not description.ordre and not description.tables and not description.parametres \
                and not description.tables_net and not description.listes_net and not description.entetes \
                and not description.requetes and not description.bases:
            raise ErreurDescription(f"{self.nom}: declares nothing")
        return description

    def declaration(self, section: str, genre: str, d: object, rang: int) -> Lieu:
        zone = self.source.section(section, rang)
        return Lieu(self.nom, zone[0] if zone else None, (designation(genre, d, rang + 1),), zone)

    def classe_unique(self, classe: str, classes: set[str], ou: Lieu) -> None:
        if classe in classes:
            raise ErreurDescription(f"{ou}: {classe} declared twice")
        classes.add(classe)

    def entete(self, e: object, ou: object) -> str:
        if not isinstance(e, str) or not e.endswith(".h") or e.startswith("/") or ".." in e.split("/"):
            raise ErreurDescription(f"{ou}: {e!r} is not a header named from the source root")
        return e

    # --- Enumerations and records ---

    def enumeration(self, e: object, ou: Lieu) -> Enumeration:
        e = self.cles(e, ou, ("nom", "valeurs"), ("ensemble", "methodes", "libelles", "libelle", "codes", "code",
                                                  "convertir"))
        nom = self.identifiant_requis(e, "nom", ou)
        valeurs = self.liste(e, "valeurs", ou)
        if not valeurs:
            raise ErreurDescription(f"{ou}: no value")
        if len(valeurs) > 256:
            raise ErreurDescription(f"{ou}: more than 256 values do not fit in one byte")
        for v in valeurs:
            if not isinstance(v, str) or not IDENTIFIANT.match(v):
                raise ErreurDescription(f"{ou}: {v!r} is not a value name")
        if len(set(valeurs)) != len(valeurs):
            raise ErreurDescription(f"{ou}: a value is named twice")
        ensemble = self.identifiant(e, "ensemble", ou)
        methodes = self.identifiant(e, "methodes", ou)
        if methodes and not ensemble:
            raise ErreurDescription(f"{ou}: 'methodes' converts the set: name it with 'ensemble'")
        if methodes and len(valeurs) > 32:
            raise ErreurDescription(f"{ou}: a set of more than 32 values does not fit in a Cardinal")
        self.declarer_type(nom, ou)
        if ensemble:
            self.declarer_type(ensemble, ou)
        libelles = self.textes_par_valeur(e, "libelles", valeurs, ou)
        codes = self.textes_par_valeur(e, "codes", valeurs, ou)
        fonction_libelle = self.identifiant(e, "libelle", ou)
        if fonction_libelle and libelles is None:
            raise ErreurDescription(f"{self.ligne_cle(ou, 'libelle')}: 'libelle' names the function of 'libelles': "
                                    f"give the labels")
        fonction_code = self.identifiant(e, "code", ou)
        if fonction_code and codes is None:
            raise ErreurDescription(f"{self.ligne_cle(ou, 'code')}: 'code' names the function of 'codes': give the codes")
        convertir = self.booleen(e, "convertir", ou, False)
        unite = Path(self.nom).name[: -len(".decl.toml")]
        if libelles is not None:
            # The labels are resource strings named by the unit and the value.
            for v in valeurs:
                autre = self.libelles_unite.get(v)
                if autre is not None:
                    raise ErreurDescription(f"{self.ligne_cle(ou, 'libelles')}: the value {v!r} already has a label "
                                            f"in {autre} of this unit (the key {unite}.{v} would be given twice)")
                self.libelles_unite[v] = nom
        enumeration = Enumeration(nom, list(valeurs), ensemble, methodes, unite, libelles, fonction_libelle, codes,
                                  fonction_code, convertir)
        self.types.ajouter_enumeration(enumeration)
        return enumeration

    def textes_par_valeur(self, e: Dict, cle: str, valeurs: list[Any], ou: Lieu) -> list[str] | None:
        if cle not in e:
            return None
        textes = e[cle]
        ou_cle = self.ligne_cle(ou, cle)
        if not isinstance(textes, list) or not all(isinstance(t, str) for t in textes):
            raise ErreurDescription(f"{ou_cle}: {cle!r} must be an array of texts, one per value")
        if len(textes) != len(valeurs):
            raise ErreurDescription(f"{ou_cle}: {len(textes)} {cle} for {len(valeurs)} values")
        return list(textes)

    def enregistrement(self, r: object, ou: Lieu) -> Enregistrement:
        r = self.cles(r, ou, ("nom", "champs"))
        nom = self.identifiant_requis(r, "nom", ou)
        return self.champs_enregistrement(nom, r["champs"], ou)

    def champs_enregistrement(self, nom: str, champs: object, ou: Lieu) -> Enregistrement:
        if not isinstance(champs, list) or not champs:
            raise ErreurDescription(f"{ou}: 'champs' must be a non-empty array")
        lus: list[ChampEnregistrement] = []
        for rang, c in enumerate(champs, 1):
            ou_champ = self.element(ou, designation("field", c, rang), "champs", "nom",
                                    c.get("nom") if isinstance(c, dict) else None)
            c = self.cles(c, ou_champ, ("nom", "type"), ("indice",))
            nom_champ = self.identifiant_requis(c, "nom", ou_champ)
            type_ = self.texte_requis(c, "type", ou_champ)
            if not type_.strip():
                raise ErreurDescription(f"{ou_champ}: empty type")
            if any(x.nom == nom_champ for x in lus):
                raise ErreurDescription(f"{ou_champ}: declared twice")
            self.verifier_type(normaliser(type_), ou_champ)
            if "indice" in c:
                indice = self.indice_tableau(c["indice"], self.ligne_cle(ou_champ, "indice").sous("indice"))
                element = normaliser(type_)
                lus.append(ChampEnregistrement(nom_champ, type_tableau(indice, element), indice, element))
            else:
                lus.append(ChampEnregistrement(nom_champ, normaliser(type_)))
        self.declarer_type(nom, ou)
        enregistrement = Enregistrement(nom, lus)
        self.types.enregistrements[nom] = enregistrement
        return enregistrement

    def indice_tableau(self, i: object, ou: Lieu) -> IndiceTableau:
        """The index of a fixed array of a record: { type = "TypeEnumeration" }
        or { min = 1, max = 5 }."""
        i = self.cles(i, ou, (), ("type", "min", "max"))
        if "type" in i:
            if "min" in i or "max" in i:
                raise ErreurDescription(f"{ou}: an enumeration ('type') or bounds ('min', 'max'), not both")
            type_ = self.identifiant_requis(i, "type", ou)
            if type_ not in self.types.enumerations:
                self.verifier_type(type_, ou)
            return IndiceTableau(type_)
        mini, maxi = i.get("min"), i.get("max")
        if not isinstance(mini, int) or not isinstance(maxi, int) or isinstance(mini, bool) or isinstance(maxi, bool) \
                or mini > maxi:
            raise ErreurDescription(f"{ou}: give an enumeration ('type') or integer bounds min <= max")
        if maxi - mini >= 1 << 16:
            raise ErreurDescription(f"{ou}: {maxi - mini + 1} elements are too many for a record")
        return IndiceTableau(None, mini, maxi)

    # --- Tables ---

    def table(self, t: object, ou: Lieu) -> tuple[Table, bool]:
        t = self.cles(t, ou, ("nom",), ("champs", "enregistrement", "classe", "entete", "gardes", "index",
                                        "references", "defauts", "accesseurs", "remplir_liste", "secrets", "par_defaut",
                                        "proteges", "proprietaire", "comparateurs"))
        nom = self.identifiant_requis(t, "nom", ou)
        if ("champs" in t) == ("enregistrement" in t):
            raise ErreurDescription(f"{ou}: give the record either by 'champs' or by 'enregistrement'")
        if "champs" in t:
            enregistrement = self.champs_enregistrement(f"Type{nom}", t["champs"], ou)
            declare = True
        else:
            nom_enr = self.identifiant_requis(t, "enregistrement", ou)
            connu = self.types.enregistrements.get(nom_enr)
            if connu is None:
                raise ErreurDescription(f"{ou}: record {nom_enr!r} is neither declared before nor imported")
            enregistrement = connu
            declare = False
        ident = enregistrement.champ("Ident")
        if ident is not None and ident.type != "Cardinal":
            raise ErreurDescription(f"{ou}: 'Ident' must be a Cardinal")
        classe = self.identifiant_requis(t, "classe", ou, f"TXi{nom}")
        entete = self.entete(t.get("entete", self.entete_classe(classe, f"TXi{nom}_Base")), ou.sous("entete"))
        gardes = self.gardes(t, ou)
        comparateurs = self.comparateurs(t, enregistrement, ou)
        index = [self.index(i, rang, enregistrement, ou) for rang, i in enumerate(self.liste(t, "index", ou), 1)]
        for n, x in enumerate(index):
            if any(y.nom == x.nom for y in index[:n]):
                raise ErreurDescription(f"{ou}: index {x.nom} declared twice")
        references = [self.reference(r, rang, enregistrement, gardes, ou)
                      for rang, r in enumerate(self.liste(t, "references", ou), 1)]
        defauts = self.defauts(t, enregistrement, ou)
        accesseurs = [self.accesseur(a, rang, enregistrement, ou)
                      for rang, a in enumerate(self.liste(t, "accesseurs", ou), 1)]
        remplir = self.remplir_liste(t, index, enregistrement, ou)
        if classe == f"TXi{nom}_Base":
            for x in index:
                if x.methode:
                    raise ErreurDescription(f"{ou}: index {x.nom}: 'methode' is written by hand in a class over "
                                            f"TXi{nom}_Base: name it with 'classe'")
        secrets = self.secrets(t, enregistrement, ou)
        table = Table(nom, enregistrement, classe, entete, gardes, index, references, defauts, accesseurs, remplir,
                      secrets, self.par_defaut(t, enregistrement, ou), self.proteges(t, ou),
                      self.proprietaire(t, enregistrement, gardes, ou), comparateurs)
        self.noms_membres_uniques(table, ou)
        return table, declare

    # --- Net forms ---

    def version(self, v: object, ou: object, cle: str) -> list[int]:
        if not isinstance(v, list) or len(v) > 4 or not all(
                isinstance(n, int) and not isinstance(n, bool) and 0 <= n < 1 << 32 for n in v):
            raise ErreurDescription(f"{ou}: {cle!r} must be a version of at most 4 numbers, not {v!r}")
        return list(v)

    def table_net(self, n: object, ou: Lieu) -> TableNet:
        n = self.cles(n, ou, ("nom", "nom_net", "enregistrement", "formes"),
                      ("classe_xi", "entete_xi", "partagee", "premiere_version", "premiere_version_autres",
                       "convertisseurs", "gestionnaire", "actions"))
        nom = self.identifiant_requis(n, "nom", ou)
        nom_net = self.texte_requis(n, "nom_net", ou)
        if not nom_net or not nom_net.isprintable():
            raise ErreurDescription(f"{ou}: 'nom_net' must be a printable, non-empty text")
        nom_enr = self.identifiant_requis(n, "enregistrement", ou)
        article = self.types.enregistrements.get(nom_enr)
        if article is None:
            raise ErreurDescription(f"{ou}: record {nom_enr!r} is neither declared before nor imported")
        classe_xi = self.identifiant(n, "classe_xi", ou)
        entete_xi = None
        if classe_xi is not None:
            entete_xi = self.entete(n.get("entete_xi", self.nom[: -len(".decl.toml")] + ".h"), ou.sous("entete_xi"))
        elif "entete_xi" in n:
            raise ErreurDescription(f"{ou}: 'entete_xi' without 'classe_xi'")
        partagee = self.booleen(n, "partagee", ou, False)
        premiere = self.version(n.get("premiere_version", []), ou, "premiere_version")
        if "premiere_version_autres" in n and not partagee:
            raise ErreurDescription(f"{ou}: 'premiere_version_autres' is for a shared table ('partagee = true')")
        autres = self.version(n.get("premiere_version_autres", []), ou, "premiere_version_autres")
        formes_lues = n["formes"]
        if not isinstance(formes_lues, list) or not formes_lues:
            raise ErreurDescription(f"{ou}: 'formes' must be a non-empty array, oldest form first")
        formes = [self.forme_net(f, rang, article, ou) for rang, f in enumerate(formes_lues, 1)]
        for rang, f in enumerate(formes):
            derniere = rang == len(formes) - 1
            if (f.seuil is None) != derniere:
                raise ErreurDescription(f"{ou}: form #{rang + 1}: every form but the last (the current one) has a "
                                        f"threshold 'seuil', and the last has none")
            if rang > 0 and f.seuil is not None and formes[rang - 1].seuil is not None \
                    and not _version_avant(formes[rang - 1].seuil or [], f.seuil):
                raise ErreurDescription(f"{ou}: form #{rang + 1}: thresholds must rise, oldest form first")
            if f.seuil is None and any(c.sorte == "old_domaine" for c in f.champs):
                raise ErreurDescription(f"{ou}: the current form cannot hold an old domain")
        suffixes = [f.suffixe for f in formes]
        if len(set(suffixes)) != len(suffixes):
            raise ErreurDescription(f"{ou}: two forms have the same threshold")
        convertisseurs: list[ConvertisseurNet] = []
        for rang, cv in enumerate(self.liste(n, "convertisseurs", ou), 1):
            ou_cv = ou.sous(designation("converter", cv, rang))
            cv = self.cles(cv, ou_cv, ("nom", "fabrique"), ("avant", "apres"))
            nom_cv = self.texte_requis(cv, "nom", ou_cv)
            if not nom_cv or any(x.nom == nom_cv for x in convertisseurs):
                raise ErreurDescription(f"{ou_cv}: 'nom' must be a non-empty name, given once")
            avant = self.version(cv["avant"], ou_cv, "avant") if "avant" in cv else None
            apres: list[tuple[str, str]] = []
            for rang_t, t in enumerate(self.liste(cv, "apres", ou_cv), 1):
                ou_t = ou_cv.sous(f"table #{rang_t}")
                t = self.cles(t, ou_t, ("classe", "entete"), ())
                apres.append((self.identifiant_requis(t, "classe", ou_t), self.entete(t["entete"], ou_t.sous("entete"))))
            convertisseurs.append(ConvertisseurNet(nom_cv, self.identifiant_requis(cv, "fabrique", ou_cv), avant, apres))
        gestionnaire = self.identifiant(n, "gestionnaire", ou)
        if gestionnaire is not None and classe_xi is None:
            raise ErreurDescription(f"{ou}: 'gestionnaire' needs a Xi table ('classe_xi')")
        actions: list[ActionNet] = []
        for rang, a in enumerate(self.liste(n, "actions", ou), 1):
            ou_a = ou.sous(f"action #{rang}")
            a = self.cles(a, ou_a, ("fabrique",), ("avant",))
            avant_a = self.version(a["avant"], ou_a, "avant") if "avant" in a else None
            actions.append(ActionNet(self.identifiant_requis(a, "fabrique", ou_a), avant_a))
        table = TableNet(nom, nom_net, nom_enr, classe_xi, entete_xi, partagee, premiere, autres, formes, convertisseurs,
                         gestionnaire, actions)
        for f in formes:
            self.declarer_type(table.type_net(f), ou)
        return table

    def liste_net(self, l: object, ou: Lieu, description: Description) -> ListeNet:
        l = self.cles(l, ou, ("nom", "tables"))
        nom = self.identifiant_requis(l, "nom", ou)
        declarees: dict[str, TableNet] = {}
        for d in description.imports + [description]:
            for n in d.tables_net:
                declarees[n.instanciateur] = n
        lignes: list[LigneListeNet] = []
        noms: set[str] = set()
        for rang, r in enumerate(self.liste(l, "tables", ou), 1):
            ou_ligne = self.element(ou, designation("row", r, rang, "nom_net"), "tables", "nom_net",
                                    r.get("nom_net") if isinstance(r, dict) else None)
            r = self.cles(r, ou_ligne, ("instanciateur", "nom_net", "taille"), ("cache", "a_venir", "entete"))
            instanciateur = self.identifiant_requis(r, "instanciateur", ou_ligne)
            nom_net = self.texte_requis(r, "nom_net", ou_ligne)
            taille = r["taille"]
            if not isinstance(taille, int) or isinstance(taille, bool) or not 0 < taille < 1 << 31:
                raise ErreurDescription(f"{ou_ligne}: 'taille' must be a positive Integer")
            a_venir = self.booleen(r, "a_venir", ou_ligne, False)
            entete = None
            if a_venir:
                if "entete" in r:
                    raise ErreurDescription(f"{ou_ligne}: a row to come names no header")
            elif instanciateur in declarees:
                entete = self.entete(r.get("entete", description.entete_genere if declarees[instanciateur] in
                                           description.tables_net else self.entete_importe(declarees[instanciateur],
                                                                                            description)), ou_ligne)
                if declarees[instanciateur].nom_net != nom_net:
                    raise ErreurDescription(f"{ou_ligne}: {instanciateur} creates {declarees[instanciateur].nom_net!r}, "
                                            f"not {nom_net!r}")
            else:
                if "entete" not in r:
                    raise ErreurDescription(f"{ou_ligne}: give the header of {instanciateur} ('entete'), or mark the "
                                            f"row 'a_venir = true'")
                entete = self.entete(r["entete"], ou_ligne)
            if nom_net.upper() in noms or any(x.instanciateur == instanciateur for x in lignes):
                raise ErreurDescription(f"{ou_ligne}: given twice")
            noms.add(nom_net.upper())
            lignes.append(LigneListeNet(instanciateur, nom_net, taille, self.booleen(r, "cache", ou_ligne, False),
                                        a_venir, entete))
        if not lignes:
            raise ErreurDescription(f"{ou}: no table")
        return ListeNet(nom, lignes)

    def entete_importe(self, table: TableNet, description: Description) -> str:
        for d in description.imports:
            if table in d.tables_net:
                return d.entete_genere
        return description.entete_genere

    def forme_net(self, f: object, rang: int, article: Enregistrement, ou_table: Lieu) -> FormeNet:
        ou = ou_table.sous(f"form #{rang}")
        f = self.cles(f, ou, ("champs",), ("seuil", "constantes", "complement"))
        seuil = self.version(f["seuil"], ou, "seuil") if "seuil" in f else None
        if seuil is not None and not seuil:
            raise ErreurDescription(f"{ou}: an empty threshold: give 1 to 4 numbers")
        champs_lus = f["champs"]
        if not isinstance(champs_lus, list) or not champs_lus:
            raise ErreurDescription(f"{ou}: 'champs' must be a non-empty array, in wire order")
        champs: list[ChampNet] = []
        for rang_champ, c in enumerate(champs_lus, 1):
            ou_champ = self.element(ou, designation("field", c, rang_champ), "champs", "nom",
                                    c.get("nom") if isinstance(c, dict) else None)
            champ = self.champ_net(c, article, ou_champ)
            if any(x.nom == champ.nom for x in champs):
                raise ErreurDescription(f"{ou_champ}: declared twice")
            champs.append(champ)
        for champ in champs:
            if champ.sorte == "auteur":
                ident = next((x for x in champs if x.nom == champ.ident), None)
                if ident is None or ident.sorte != "net" or ident.type != "Cardinal":
                    raise ErreurDescription(f"{ou}: field {champ.nom}: its ident {champ.ident!r} must be a Cardinal "
                                            f"field of the form with 'net = true'")
        constantes: list[tuple[str, Valeur]] = []
        d = f.get("constantes", {})
        if not isinstance(d, dict):
            raise ErreurDescription(f"{ou}: 'constantes' must be a table field = value")
        for nom, v in d.items():
            self.verifier_champ(article, nom, ou.sous("constantes"))
            if any(c.champ == nom or (c.sorte == "auteur" and nom.startswith(f"{c.champ}.")) for c in champs):
                raise ErreurDescription(f"{ou}: constant {nom!r}: the form carries that field")
            valeur = self.valeur(v, ou.sous(f"constantes {nom}"))
            self.types.valeur(self.types.type_champ_connu(article, nom), valeur, ou.sous(f"constantes {nom}"))
            constantes.append((nom, valeur))
        return FormeNet(seuil, champs, constantes, self.booleen(f, "complement", ou, False))

    def champ_net(self, c: object, article: Enregistrement, ou: Lieu) -> ChampNet:
        c = self.cles(c, ou, ("nom", "type"), ("champ", "reference", "old_domaine", "cardinal", "net", "auteur"))
        nom = self.identifiant_requis(c, "nom", ou)
        type_ = normaliser(self.texte_requis(c, "type", ou))
        if type_ != "TypeOldDomaine":   # declared by the net forms' own header
            self.verifier_type(type_, ou)
        sortes = [k for k in ("reference", "old_domaine", "cardinal", "net", "auteur") if k in c]
        if len(sortes) > 1 or (sortes and "champ" in c):
            raise ErreurDescription(f"{ou}: one of 'champ', 'reference', 'old_domaine', 'cardinal', 'net', 'auteur'")
        if "auteur" in c:
            a = self.cles(c["auteur"], ou.sous("auteur"), ("champ", "ident"),
                          ("obligatoire", "obligatoire_ecriture", "defaut"))
            cible = self.identifiant_requis(a, "champ", ou)
            self.verifier_champ(article, cible, ou)
            # A record declared in a header is left to the compiler.
            genre, numero = self.types.type_champ(article, cible + ".Genre"), self.types.type_champ(article, cible + ".Numero")
            if (genre, numero) != (None, None) and (genre, numero) != (type_, "Cardinal"):
                raise ErreurDescription(f"{ou}: {cible!r} must be an author record of {article.nom} (Genre {type_}, "
                                        f"Numero Cardinal)")
            if type_ not in self.types.enumerations:
                raise ErreurDescription(f"{ou}: the author's kind must be an enumeration declared in a description")
            obligatoire = self.booleen(a, "obligatoire", ou, False)
            defaut = a.get("defaut")
            if defaut is not None and (not isinstance(defaut, int) or isinstance(defaut, bool)
                                       or not 0 <= defaut < 1 << 32):
                raise ErreurDescription(f"{ou}: 'defaut' must be a Cardinal")
            return ChampNet(nom, type_, "auteur", cible, obligatoire_lecture=obligatoire,
                            obligatoire_ecriture=self.booleen(a, "obligatoire_ecriture", ou, obligatoire), defaut=defaut,
                            ident=self.identifiant_requis(a, "ident", ou))
        if "net" in c:
            if c["net"] is not True:
                raise ErreurDescription(f"{ou}: 'net' is true or absent")
            return ChampNet(nom, type_, "net")
        if "reference" in c:
            if type_ != "Cardinal":
                raise ErreurDescription(f"{ou}: a reference is an ident: a Cardinal")
            r = self.cles(c["reference"], ou.sous("reference"), ("champ", "table", "entete"),
                          ("obligatoire", "obligatoire_ecriture", "defaut"))
            cible = self.identifiant_requis(r, "champ", ou)
            self.verifier_champ(article, cible, ou)
            if self.types.type_champ(article, cible) != "Cardinal":
                raise ErreurDescription(f"{ou}: {cible!r} must be a Cardinal article number")
            obligatoire = self.booleen(r, "obligatoire", ou, False)
            defaut = r.get("defaut")
            if defaut is not None and (not isinstance(defaut, int) or isinstance(defaut, bool)
                                       or not 0 <= defaut < 1 << 32):
                raise ErreurDescription(f"{ou}: 'defaut' must be a Cardinal")
            return ChampNet(nom, type_, "reference", cible, self.identifiant_requis(r, "table", ou),
                            self.entete(r["entete"], ou), obligatoire,
                            self.booleen(r, "obligatoire_ecriture", ou, obligatoire), defaut)
        if "old_domaine" in c:
            if type_ != "TypeOldDomaine":
                raise ErreurDescription(f"{ou}: an old domain is a TypeOldDomaine")
            o = self.cles(c["old_domaine"], ou.sous("old_domaine"), ("champ",), ("elargir",))
            cible = self.identifiant_requis(o, "champ", ou)
            self.verifier_champ(article, cible, ou)
            if self.types.type_champ(article, cible) != "TypeDomaine":
                raise ErreurDescription(f"{ou}: {cible!r} must be a TypeDomaine")
            return ChampNet(nom, type_, "old_domaine", cible, elargir=self.booleen(o, "elargir", ou, False))
        if "cardinal" in c:
            if type_ != "Cardinal":
                raise ErreurDescription(f"{ou}: an enumeration carried as a Cardinal has the type Cardinal")
            cible = self.identifiant_requis(c, "cardinal", ou)
            self.verifier_champ(article, cible, ou)
            if self.types.type_champ(article, cible) not in self.types.enumerations:
                raise ErreurDescription(f"{ou}: {cible!r} must be an enumeration declared in a description")
            return ChampNet(nom, type_, "cardinal", cible)
        cible = self.identifiant_requis(c, "champ", ou, nom)
        if not self.types.champ_existe(article, cible):
            raise ErreurDescription(f"{ou}: no field {cible!r} in {article.nom} to copy: name it with 'champ', "
                                    f"or say 'net = true' for a field the hand-written hook handles")
        if self.types.type_champ(article, cible) != type_:
            raise ErreurDescription(f"{ou}: {type_} copied into {cible!r} of type "
                                    f"{self.types.type_champ(article, cible)}")
        return ChampNet(nom, type_, "copie", cible)

    def entete_classe(self, classe: str, classe_generee: str) -> str:
        # A class with nothing hand-written is declared by the generated header.
        base = self.nom[: -len(".decl.toml")]
        return base + (".decl.h" if classe == classe_generee else ".h")

    def gardes(self, t: Dict, ou: Lieu) -> list[Garde]:
        gardes: list[Garde] = []
        for rang, g in enumerate(self.liste(t, "gardes", ou), 1):
            ou_garde = self.element(ou, designation("kept object", g, rang), "gardes", "nom",
                                    g.get("nom") if isinstance(g, dict) else None)
            g = self.cles(g, ou_garde, ("nom", "classe", "entete"))
            garde = Garde(self.identifiant_requis(g, "nom", ou_garde), self.identifiant_requis(g, "classe", ou_garde),
                          self.entete(g["entete"], ou_garde))
            if garde.nom == "soi" or any(x.nom == garde.nom for x in gardes):
                raise ErreurDescription(f"{ou_garde}: name given twice or reserved")
            gardes.append(garde)
        return gardes

    def secrets(self, t: Dict, enregistrement: Enregistrement, ou_table: Lieu) -> list[str]:
        ou = ou_table.sous("secrets")
        secrets = self.liste(t, "secrets", ou_table)
        for s in secrets:
            if not isinstance(s, str):
                raise ErreurDescription(f"{ou}: {s!r} is not a field name")
            self.verifier_champ(enregistrement, s, ou)
        if len(set(secrets)) != len(secrets):
            raise ErreurDescription(f"{ou}: a field given twice")
        return [str(s) for s in secrets]

    def comparateurs(self, t: Dict, enregistrement: Enregistrement, ou_table: Lieu) -> list[tuple[str, str]]:
        resultat: list[tuple[str, str]] = []
        for rang, c in enumerate(self.liste(t, "comparateurs", ou_table), 1):
            ou = ou_table.sous("comparateurs").sous(f"#{rang}")
            c = self.cles(c, ou, ("champ", "fonction"), ())
            champ = c["champ"]
            if not isinstance(champ, str) or champ.startswith(("!", "^")) or champ.endswith("^"):
                raise ErreurDescription(f"{ou}: 'champ' names one field, without '!' or '^'")
            self.verifier_champ(enregistrement, champ, ou)
            fonction = self.identifiant_requis(c, "fonction", ou)
            if any(x == champ for x, _ in resultat):
                raise ErreurDescription(f"{ou}: field {champ!r} given twice")
            resultat.append((champ, fonction))
        return resultat

    def par_defaut(self, t: Dict, enregistrement: Enregistrement, ou_table: Lieu) -> list[ParDefaut]:
        resultat = []
        for rang, d in enumerate(self.liste(t, "par_defaut", ou_table), 1):
            ou = self.element(ou_table, designation("par_defaut", d, rang), "par_defaut", "nom",
                              d.get("nom") if isinstance(d, dict) else None)
            d = self.cles(d, ou, ("nom", "champ"))
            nom = self.identifiant_requis(d, "nom", ou)
            champ = self.identifiant_requis(d, "champ", ou)
            self.verifier_champ(enregistrement, champ, ou)
            if self.types.type_champ(enregistrement, champ) != "Boolean":
                raise ErreurDescription(f"{ou}: the flag {champ!r} must be a Boolean")
            resultat.append(ParDefaut(nom, champ))
        return resultat

    def proteges(self, t: Dict, ou_table: Lieu) -> Proteges | None:
        if "proteges" not in t:
            return None
        ou = ou_table.sous("proteges")
        p = self.cles(t["proteges"], ou, ("proteger",), ("modifiable", "supprimable"))
        proteger = self.identifiant_requis(p, "proteger", ou)
        # Which answers the protection gives: false to EstModifiable, to
        # EstSupprimable, or both.
        modifiable = self.booleen(p, "modifiable", ou, True)
        supprimable = self.booleen(p, "supprimable", ou, True)
        if not modifiable and not supprimable:
            raise ErreurDescription(f"{ou}: protected articles refuse a change, a deletion or both")
        return Proteges(proteger, modifiable, supprimable)

    def proprietaire(self, t: Dict, enregistrement: Enregistrement, gardes: list[Garde],
                     ou_table: Lieu) -> Proprietaire | None:
        if "proprietaire" not in t:
            return None
        ou = ou_table.sous("proprietaire")
        p = self.cles(t["proprietaire"], ou, ("champ", "copies"), ("groupe",))
        champ = self.identifiant_requis(p, "champ", ou)
        self.verifier_champ(enregistrement, champ, ou)
        if self.types.type_champ(enregistrement, champ) != "Cardinal":
            raise ErreurDescription(f"{ou}: the owner {champ!r} must be a Cardinal")
        copies = self.identifiant_requis(p, "copies", ou)
        if not any(g.nom == copies for g in gardes):
            raise ErreurDescription(f"{ou}: {copies!r} is not a kept object")
        groupe = p.get("groupe")
        if groupe is not None and (not isinstance(groupe, str) or not IDENTIFIANT.match(groupe)):
            raise ErreurDescription(f"{ou}: 'groupe' names the lookup by group")
        return Proprietaire(champ, copies, groupe)

    def verifier_champ(self, enregistrement: Enregistrement, nom: str, ou: object) -> None:
        if not self.types.champ_existe(enregistrement, nom):
            raise ErreurDescription(f"{ou}: unknown field {nom!r} of {enregistrement.nom}")

    def index(self, i: object, rang: int, enregistrement: Enregistrement, ou_table: Lieu) -> Index:
        ou = self.element(ou_table, designation("index", i, rang), "index", "nom",
                          i.get("nom") if isinstance(i, dict) else None)
        i = self.cles(i, ou, ("nom",), ("champs", "unique", "filtre", "mode", "comparaison", "methode", "cherche", "liste",
                                        "compte", "projection"))
        nom = self.identifiant_requis(i, "nom", ou)
        methode = self.identifiant(i, "methode", ou)
        if methode:
            if "champs" in i:
                raise ErreurDescription(f"{ou}: 'methode' compares whole records: give no 'champs'")
            if any(k in i for k in ("filtre", "mode", "comparaison", "cherche", "liste", "compte", "projection")):
                raise ErreurDescription(f"{ou}: 'methode' takes neither 'filtre', 'mode', 'comparaison' nor lookups")
            if "unique" not in i:
                raise ErreurDescription(f"{ou}: say whether it is unique ('unique')")
            return Index(nom, [], self.booleen(i, "unique", ou, False), methode=methode)
        if "champs" not in i:
            raise ErreurDescription(f"{ou}: missing 'champs'")
        champs = self.liste(i, "champs", ou)
        if not champs:
            raise ErreurDescription(f"{ou}: no field")
        for c in champs:
            if not isinstance(c, str):
                raise ErreurDescription(f"{ou}: {c!r} is not a field name")
            self.verifier_champ(enregistrement, nom_de_cle(c), ou)
        if "unique" not in i and "mode" not in i:
            raise ErreurDescription(f"{ou}: say whether it is unique ('unique') or give its 'mode'")
        unique = self.booleen(i, "unique", ou, False)
        filtre = self.texte(i, "filtre", ou)
        mode = self.identifiant(i, "mode", ou)
        if filtre and mode:
            raise ErreurDescription(f"{ou}: 'filtre' and 'mode' both choose the articles: give one")
        if filtre:
            nom_filtre = filtre[1:] if filtre.startswith("!") else filtre
            if self.types.type_champ(enregistrement, nom_filtre) not in (None, "Boolean"):
                raise ErreurDescription(f"{ou}: the filter {nom_filtre!r} is not a Boolean field")
            self.verifier_champ(enregistrement, nom_filtre, ou)
        comparaison = self.identifiant(i, "comparaison", ou)
        if comparaison:
            if len(champs) != 1 or nom_de_cle(champs[0]) != champs[0]:
                raise ErreurDescription(f"{ou}: 'comparaison' orders one field, named without '!' or '^'")
            if filtre or mode:
                raise ErreurDescription(f"{ou}: 'comparaison' takes neither 'filtre' nor 'mode'")
        index = Index(nom, list(champs), unique, filtre, mode, comparaison)
        for cle, liste in (("cherche", False), ("liste", True), ("compte", False), ("projection", True)):
            v = i.get(cle, [])
            for r in v if isinstance(v, list) else [v]:
                index.recherches.append(self.recherche(r, liste, index, enregistrement, ou.sous(cle), cle))
        return index

    def recherche(self, r: object, liste: bool, index: Index, enregistrement: Enregistrement, ou: Lieu,
                  genre: str = "cherche") -> Recherche:
        if isinstance(r, str):
            r = {"nom": r}
        projection = genre == "projection"
        r = self.cles(r, ou, ("nom", "champ") if projection else ("nom",), ("champs", "ensemble") if projection else ("champs",))
        champ: str | None = None
        if projection:
            champ = self.texte_requis(r, "champ", ou)
            self.verifier_champ(enregistrement, champ, ou)
            if self.types.type_champ(enregistrement, champ) is None:
                raise ErreurDescription(f"{ou}: the type of {champ!r} is not known here")
        nom = self.identifiant_requis(r, "nom", ou)
        nb = r.get("champs", 0)
        if not isinstance(nb, int) or isinstance(nb, bool) or not 0 <= nb <= len(index.champs):
            raise ErreurDescription(f"{ou} {nom}: 'champs' counts the leading fields, 1 to {len(index.champs)}")
        if nb == len(index.champs):
            nb = 0
        for c in index.champs[: nb or len(index.champs)]:
            if self.types.type_champ(enregistrement, nom_de_cle(c)) is None:
                raise ErreurDescription(f"{ou} {nom}: the type of {nom_de_cle(c)!r} is not known here "
                                        f"(declare or import its record)")
        return Recherche(nom, nb, liste, genre == "compte", champ, projection and self.booleen(r, "ensemble", ou, False))

    def reference(self, r: object, rang: int, enregistrement: Enregistrement, gardes: list[Garde],
                  ou_table: Lieu) -> Reference:
        ou = self.element(ou_table, designation("reference", r, rang, "champ"), "references", "champ",
                          r.get("champ") if isinstance(r, dict) else None)
        r = self.cles(r, ou, ("champ", "zero"), ("table", "par_ident", "genre", "type_genre", "destinations"))
        champ = self.texte_requis(r, "champ", ou)
        self.verifier_champ(enregistrement, champ, ou)
        type_champ = self.types.type_champ(enregistrement, champ)
        if type_champ not in (None, "Cardinal"):
            raise ErreurDescription(f"{ou}: a reference field holds a Cardinal, not {type_champ}")
        reference = Reference(champ, self.booleen(r, "zero", ou, False), self.booleen(r, "par_ident", ou, False))
        if ("table" in r) == ("genre" in r):
            raise ErreurDescription(f"{ou}: give the destination either by 'table' or by 'genre'")
        if "table" in r:
            reference.table = self.identifiant_requis(r, "table", ou)
            if reference.table != "soi" and not any(g.nom == reference.table for g in gardes):
                raise ErreurDescription(f"{ou}: {reference.table!r} is neither a kept object nor 'soi'")
            for cle in ("type_genre", "destinations"):
                if cle in r:
                    raise ErreurDescription(f"{ou}: {cle!r} belongs to references by kind")
            return reference
        reference.genre = self.texte_requis(r, "genre", ou)
        self.verifier_champ(enregistrement, reference.genre, ou)
        if "type_genre" not in r:
            raise ErreurDescription(f"{ou}: a reference by kind names the kind's enumeration in 'type_genre'")
        reference.type_genre = self.identifiant_requis(r, "type_genre", ou)
        destinations = r.get("destinations", {})
        if not isinstance(destinations, dict):
            raise ErreurDescription(f"{ou}: 'destinations' maps value names to table classes")
        enumeration = self.types.enumerations.get(reference.type_genre)
        for valeur, classe in destinations.items():
            if enumeration is not None and valeur not in enumeration.valeurs:
                raise ErreurDescription(f"{ou}: {valeur!r} is not a value of {reference.type_genre}")
            if not isinstance(classe, str) or not IDENTIFIANT.match(classe):
                raise ErreurDescription(f"{ou}: {classe!r} is not a class name")
        reference.destinations = dict(destinations)
        return reference

    def defauts(self, t: Dict, enregistrement: Enregistrement, ou_table: Lieu) -> list[tuple[str, Valeur]]:
        d = t.get("defauts", {})
        if not isinstance(d, dict):
            raise ErreurDescription(f"{ou_table}: 'defauts' maps fields to values")
        zone = self.ligne_cle(ou_table, "defauts")
        defauts = []
        for champ, v in d.items():
            ou = self.ligne_cle(zone, champ).sous(f"default of {champ}")
            type_ = self.types.type_champ(enregistrement, champ)
            if type_ is None:
                raise ErreurDescription(f"{ou}: unknown field (or type unknown here)")
            if champ == "Ident":
                raise ErreurDescription(f"{ou}: the table issues Ident values")
            valeur = self.valeur(v, ou)
            self.types.valeur(type_, valeur, ou)
            defauts.append((champ, valeur))
        return defauts

    def accesseur(self, a: object, rang: int, enregistrement: Enregistrement, ou_table: Lieu) -> Accesseur:
        if isinstance(a, str):
            ou = self.element(ou_table, f"accessor {a}", "accesseurs", None, a)
            a = {"champ": a}
        else:
            cle = "nom" if isinstance(a, dict) and "nom" in a else "champ"
            ou = self.element(ou_table, designation("accessor", a, rang, cle), "accesseurs", cle,
                              a.get(cle) if isinstance(a, dict) else None)
        a = self.cles(a, ou, ("champ",), ("nom", "absent"))
        champ = self.texte_requis(a, "champ", ou)
        type_ = self.types.type_champ(enregistrement, champ)
        if type_ is None:
            raise ErreurDescription(f"{ou}: unknown field {champ!r} (or type unknown here)")
        nom = self.identifiant_requis(a, "nom", ou, "Get" + champ.split(".")[-1])
        absent = None
        if "absent" in a:
            absent = self.valeur(a["absent"], ou)
            self.types.valeur(type_, absent, ou)
        return Accesseur(nom, champ, absent)

    def remplir_liste(self, t: Dict, index: list[Index], enregistrement: Enregistrement,
                      ou_table: Lieu) -> RemplirListe | None:
        if "remplir_liste" not in t:
            return None
        ou = self.ligne_cle(ou_table, "remplir_liste").sous("remplir_liste")
        r = self.cles(t["remplir_liste"], ou, ("index", "selection"), ("texte",))
        nom_index = self.identifiant_requis(r, "index", ou)
        choisi = next((i for i in index if i.nom == nom_index), None)
        if choisi is None:
            raise ErreurDescription(f"{ou}: no index named {nom_index!r}")
        texte = self.texte_requis(r, "texte", ou) if "texte" in r else nom_de_cle(choisi.champs[0])
        if self.types.type_champ(enregistrement, texte) != "QString":
            raise ErreurDescription(f"{ou}: the text shown, {texte!r}, is not a QString field")
        return RemplirListe(nom_index, texte, self.booleen(r, "selection", ou, False))

    def noms_membres_uniques(self, table: Table, ou: Lieu) -> None:
        noms: dict[str, str] = {}
        membres = [(g.nom, "a kept object") for g in table.gardes]
        membres += [("Index" + i.nom, "an index") for i in table.index]
        membres += [(r.nom, "a lookup") for i in table.index for r in i.recherches]
        membres += [(a.nom, "an accessor") for a in table.accesseurs]
        membres += [(i.mode, "an index mode") for i in table.index if i.mode]
        membres += [(d.nom, "a default lookup") for d in table.par_defaut]
        if table.proteges:
            membres += [(table.proteges.proteger, "the protection")]
        if table.proprietaire and table.proprietaire.groupe:
            membres += [(table.proprietaire.groupe, "the lookup by owner group")]
        for nom, quoi in membres:
            if nom in noms:
                raise ErreurDescription(f"{ou}: {nom} is both {noms[nom]} and {quoi}")
            noms[nom] = quoi

    # --- Parameter sets ---

    def parametres(self, p: object, ou: Lieu) -> Parametres:
        p = self.cles(p, ou, ("nom", "champs"), ("classe", "entete", "guid_lecture", "guid_ecriture", "gardes"))
        nom = self.identifiant_requis(p, "nom", ou)
        classe = self.identifiant_requis(p, "classe", ou, f"TParametres{nom}")
        entete = self.entete(p.get("entete", self.entete_classe(classe, f"TParametres{nom}_Base")), ou.sous("entete"))
        guids = []
        for cle in ("guid_lecture", "guid_ecriture"):
            g = self.texte(p, cle, ou)
            if g is not None and not GUID.match(g):
                raise ErreurDescription(f"{self.ligne_cle(ou, cle)}: {cle} {g!r} is not a GUID in upper case "
                                        f"between braces")
            guids.append(g)
        if (guids[0] is None) != (guids[1] is None):
            raise ErreurDescription(f"{ou}: the read and write interfaces go together: give both GUIDs")
        champs: list[ChampParametres] = []
        for rang, c in enumerate(self.liste(p, "champs", ou), 1):
            champs.append(self.champ_parametres(c, rang, champs, ou))
        if not champs:
            raise ErreurDescription(f"{ou}: no field")
        return Parametres(nom, classe, entete, guids[0], guids[1], self.gardes(p, ou), champs)

    def champ_parametres(self, c: object, rang: int, precedents: list[ChampParametres],
                         ou_set: Lieu) -> ChampParametres:
        ou = self.element(ou_set, designation("field", c, rang), "champs", "nom",
                          c.get("nom") if isinstance(c, dict) else None)
        c = self.cles(c, ou, ("nom", "type"), ("numero", "tag", "transitoire", "porteur", "indice", "indices",
                                               "parametre", "genre", "defaut"))
        nom = self.identifiant_requis(c, "nom", ou)
        if any(x.nom == nom for x in precedents):
            raise ErreurDescription(f"{ou}: declared twice")
        type_ = normaliser(self.texte_requis(c, "type", ou))
        genre_indique = self.texte(c, "genre", ou)
        if genre_indique is not None:
            if genre_indique not in GENRES_INDIQUES[:2]:
                raise ErreurDescription(f"{ou}: 'genre' is 'enumeration' or 'ensemble'")
            if self.types.genre(type_) not in ("autre", genre_indique):
                raise ErreurDescription(f"{ou}: {type_} is known here: remove 'genre'")
            self.verifier_type(type_, ou)
            self.types.indications[type_] = genre_indique
        transitoire = self.booleen(c, "transitoire", ou, False)
        numero = c.get("numero")
        if numero is not None and (not isinstance(numero, int) or isinstance(numero, bool) or numero < 0):
            raise ErreurDescription(f"{ou}: 'numero' is a non-negative integer")
        if numero is None and not transitoire:
            raise ErreurDescription(f"{ou}: a persisted field has a modification number ('numero')")
        for x in precedents:
            if numero is not None and x.numero == numero:
                raise ErreurDescription(f"{ou}: number {numero} is already {x.nom}'s")
        tag = self.texte(c, "tag", ou)
        if tag is not None and not tag:
            raise ErreurDescription(f"{ou}: empty tag; leave 'tag' out for a silent field")
        if tag is not None and transitoire:
            raise ErreurDescription(f"{ou}: a transient field publishes nothing: remove its tag")
        porteur = self.texte(c, "porteur", ou)
        if porteur is not None and not (porteur == "Int64" and type_ == "TypeDomaine"):
            raise ErreurDescription(f"{ou}: the only other carrier is 'Int64', for a TypeDomaine")
        genre = self.types.genre(type_)
        if genre in ("enregistrement", "autre") or (type_ in CONNUS and CONNUS[type_].methodes is None):
            raise ErreurDescription(f"{ou}: a parameter set cannot carry a {type_} "
                                    f"(an enumeration or a set declared elsewhere needs genre = ...)")
        indices = self.indices(c, ou)
        parametre = self.texte_requis(c, "parametre", ou) if "parametre" in c else "A" + nom
        defaut = None
        if "defaut" in c:
            if indices:
                raise ErreurDescription(f"{ou}: an indexed field has no single default")
            defaut = self.valeur(c["defaut"], ou)
            self.types.valeur(type_, defaut, ou)
        return ChampParametres(nom, type_, numero, tag, transitoire, porteur, indices, parametre, genre_indique,
                               defaut)

    def indices(self, c: Dict, ou: Lieu) -> list[Indice]:
        """'indice' (one index) or 'indices' (an array of two or more,
        outermost first)."""
        if "indice" in c and "indices" in c:
            raise ErreurDescription(f"{ou}: one index ('indice') or several ('indices'), not both")
        if "indice" in c:
            return [self.indice(c["indice"], self.ligne_cle(ou, "indice").sous("indice"))]
        if "indices" not in c:
            return []
        liste = self.liste(c, "indices", ou)
        if len(liste) < 2:
            raise ErreurDescription(f"{ou}: 'indices' holds two indices or more; write one as 'indice'")
        indices: list[Indice] = []
        for rang, i in enumerate(liste, 1):
            indice = self.indice(i, self.ligne_cle(ou, "indices").sous(f"indices[{rang}]"))
            if any(x.nom == indice.nom for x in indices):
                raise ErreurDescription(f"{ou}: index {indice.nom} named twice")
            indices.append(indice)
        return indices

    def indice(self, i: object, ou: Lieu) -> Indice:
        i = self.cles(i, ou, ("nom",), ("type", "genre", "min", "max"))
        nom = self.identifiant_requis(i, "nom", ou)
        if "genre" in i and "type" not in i:
            raise ErreurDescription(f"{ou}: 'genre' tells the kind of the index's 'type'")
        if "type" in i:
            if "min" in i or "max" in i:
                raise ErreurDescription(f"{ou}: an enumeration ('type') or bounds ('min', 'max'), not both")
            type_ = self.identifiant_requis(i, "type", ou)
            enumeration = self.types.enumerations.get(type_)
            genre = self.texte(i, "genre", ou)
            if genre is not None:
                if genre != "enumeration":
                    raise ErreurDescription(f"{ou}: an index's 'genre' is 'enumeration'")
                if enumeration is not None:
                    raise ErreurDescription(f"{ou}: {type_} is known here: remove 'genre'")
                self.verifier_type(type_, ou)
                return Indice(nom, type_, 0, 0, externe=True)
            if enumeration is None:
                raise ErreurDescription(f"{ou}: the enumeration {type_!r} is neither declared before nor imported "
                                        f"(one declared in a header needs genre = \"enumeration\")")
            return Indice(nom, type_, 0, len(enumeration.valeurs) - 1)
        minimum, maximum = i.get("min"), i.get("max")
        if (not isinstance(minimum, int) or isinstance(minimum, bool) or not isinstance(maximum, int)
                or isinstance(maximum, bool) or minimum > maximum):
            raise ErreurDescription(f"{ou}: give an enumeration ('type') or integer bounds min <= max")
        if maximum - minimum >= 1024:
            raise ErreurDescription(f"{ou}: an index of more than 1024 positions is not a settings array")
        return Indice(nom, None, minimum, maximum)


def nom_de_cle(champ: str) -> str:
    """The field of an index key, without its order flags ("!Nom^" -> "Nom")."""
    return champ.removeprefix("!").removesuffix("^")


def _version_avant(a: list[int], b: list[int]) -> bool:
    """a below b: number by number, the shorter one below when it is the
    beginning of the other."""
    return a < b
