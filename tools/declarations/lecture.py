"""Reading a description file into the model, with every check that can be
made before the C++ is compiled: unknown keys, names given twice, fields
that do not exist, references to objects that are not kept, modification
numbers given twice."""

from __future__ import annotations

import re
import tomllib
from pathlib import Path

from .modele import (Accesseur, ChampEnregistrement, ChampParametres, Description, Enregistrement, Enumeration,
                     ErreurDescription, Garde, Index, Indice, Parametres, Recherche, Reference, RemplirListe, Table,
                     Valeur)
from .types import CONNUS, Types, normaliser

IDENTIFIANT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
GUID = re.compile(r"\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}\Z")
GENRES_INDIQUES = ("enumeration", "ensemble", "enregistrement")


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
    file read, for the build's dependency file."""

    def __init__(self, racines: list[Path]) -> None:
        self.racines = racines
        self.lues: dict[Path, Description] = {}
        self.en_cours: list[Path] = []
        self.fichiers: list[Path] = []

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
            with open(fichier, "rb") as f:
                donnees = tomllib.load(f)
        except OSError as e:
            raise ErreurDescription(f"{nom}: cannot be read ({e.strerror})") from e
        except tomllib.TOMLDecodeError as e:
            raise ErreurDescription(f"{nom}: not TOML: {e}") from e
        self.en_cours.append(fichier)
        self.fichiers.append(fichier)
        try:
            description = _LectureFichier(self, nom, donnees).description()
        finally:
            self.en_cours.pop()
        self.lues[fichier] = description
        return description

    def trouver(self, nom: str, ou: str) -> Path:
        for racine in self.racines:
            chemin = racine / nom
            if chemin.is_file():
                return chemin.resolve()
        raise ErreurDescription(f"{ou}: imported description {nom!r} not found")


class _LectureFichier:
    def __init__(self, lecture: Lecture, nom: str, donnees: dict) -> None:
        self.lecture = lecture
        self.nom = nom
        self.donnees = donnees
        self.types = Types()
        self.noms_types: dict[str, str] = {}

    # --- Helpers ---

    def cles(self, d: object, ou: str, obligatoires: tuple[str, ...], facultatives: tuple[str, ...] = ()) -> dict:
        if not isinstance(d, dict):
            raise ErreurDescription(f"{ou}: a table is expected, not {d!r}")
        for cle in obligatoires:
            if cle not in d:
                raise ErreurDescription(f"{ou}: key {cle!r} missing")
        for cle in d:
            if cle not in obligatoires and cle not in facultatives:
                connues = ", ".join(obligatoires + facultatives)
                raise ErreurDescription(f"{ou}: unknown key {cle!r} (known: {connues})")
        return d

    def texte(self, d: dict, cle: str, ou: str, defaut: str | None = None) -> str | None:
        v = d.get(cle, defaut)
        if v is not None and not isinstance(v, str):
            raise ErreurDescription(f"{ou}: {cle!r} must be a text")
        return v

    def identifiant(self, d: dict, cle: str, ou: str, defaut: str | None = None) -> str | None:
        v = self.texte(d, cle, ou, defaut)
        if v is not None and not IDENTIFIANT.match(v):
            raise ErreurDescription(f"{ou}: {cle!r} must be a C++ name, not {v!r}")
        return v

    def booleen(self, d: dict, cle: str, ou: str, defaut: bool) -> bool:
        v = d.get(cle, defaut)
        if not isinstance(v, bool):
            raise ErreurDescription(f"{ou}: {cle!r} must be true or false")
        return v

    def liste(self, d: dict, cle: str, ou: str) -> list:
        v = d.get(cle, [])
        if not isinstance(v, list):
            raise ErreurDescription(f"{ou}: {cle!r} must be an array")
        return v

    def valeur(self, v: object, ou: str) -> Valeur:
        if isinstance(v, dict):
            self.cles(v, ou, ("cpp",))
            if not isinstance(v["cpp"], str) or not v["cpp"].strip():
                raise ErreurDescription(f"{ou}: 'cpp' must be a C++ expression")
            return Valeur(None, v["cpp"])
        return Valeur(v)

    def declarer_type(self, nom: str, ou: str) -> None:
        if nom in self.noms_types or nom in CONNUS:
            raise ErreurDescription(f"{ou}: type {nom!r} declared twice")
        self.noms_types[nom] = ou

    # --- The file ---

    def description(self) -> Description:
        d = self.cles(self.donnees, self.nom, (), ("entetes", "importe", "enumeration", "enregistrement", "table",
                                                   "parametres"))
        entetes = [self.entete(e, f"{self.nom}: entetes") for e in self.liste(d, "entetes", self.nom)]
        imports = []
        for nom in self.liste(d, "importe", self.nom):
            if not isinstance(nom, str):
                raise ErreurDescription(f"{self.nom}: importe: {nom!r} is not a file name")
            importee = self.lecture.lire(self.lecture.trouver(nom, self.nom))
            imports.append(importee)
            self.types.ajouter_description(importee)
        description = Description(self.nom, entetes, imports, [], [], [], [])
        for e in self.liste(d, "enumeration", self.nom):
            enumeration = self.enumeration(e)
            description.enumerations.append(enumeration)
            description.ordre.append(enumeration)
        for r in self.liste(d, "enregistrement", self.nom):
            enregistrement = self.enregistrement(r, f"{self.nom}: record {r.get('nom') if isinstance(r, dict) else r}")
            description.enregistrements.append(enregistrement)
            description.ordre.append(enregistrement)
        classes: set[str] = set()
        for t in self.liste(d, "table", self.nom):
            table, declare = self.table(t)
            description.tables.append(table)
            if declare:
                description.ordre.append(table.enregistrement)
            self.classe_unique(table.classe_base, classes, f"{self.nom}: table {table.nom}")
        for p in self.liste(d, "parametres", self.nom):
            parametres = self.parametres(p)
            description.parametres.append(parametres)
            self.classe_unique(parametres.classe_base, classes, f"{self.nom}: parameter set {parametres.nom}")
        if not description.ordre and not description.parametres:
            raise ErreurDescription(f"{self.nom}: declares nothing")
        return description

    def classe_unique(self, classe: str, classes: set[str], ou: str) -> None:
        if classe in classes:
            raise ErreurDescription(f"{ou}: {classe} declared twice")
        classes.add(classe)

    def entete(self, e: object, ou: str) -> str:
        if not isinstance(e, str) or not e.endswith(".h") or e.startswith("/") or ".." in e.split("/"):
            raise ErreurDescription(f"{ou}: {e!r} is not a header named from the source root")
        return e

    # --- Enumerations and records ---

    def enumeration(self, e: object) -> Enumeration:
        ou = f"{self.nom}: enumeration {e.get('nom') if isinstance(e, dict) else e}"
        self.cles(e, ou, ("nom", "valeurs"), ("ensemble", "methodes"))
        nom = self.identifiant(e, "nom", ou)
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
        enumeration = Enumeration(nom, list(valeurs), ensemble, methodes)
        self.types.ajouter_enumeration(enumeration)
        return enumeration

    def enregistrement(self, r: object, ou: str) -> Enregistrement:
        self.cles(r, ou, ("nom", "champs"))
        nom = self.identifiant(r, "nom", ou)
        return self.champs_enregistrement(nom, r["champs"], ou)

    def champs_enregistrement(self, nom: str, champs: object, ou: str) -> Enregistrement:
        if not isinstance(champs, list) or not champs:
            raise ErreurDescription(f"{ou}: 'champs' must be a non-empty array")
        lus = []
        for c in champs:
            ou_champ = f"{ou}: field {c.get('nom') if isinstance(c, dict) else c}"
            self.cles(c, ou_champ, ("nom", "type"))
            nom_champ = self.identifiant(c, "nom", ou_champ)
            type_ = self.texte(c, "type", ou_champ)
            if not type_.strip():
                raise ErreurDescription(f"{ou_champ}: empty type")
            if any(x.nom == nom_champ for x in lus):
                raise ErreurDescription(f"{ou_champ}: declared twice")
            lus.append(ChampEnregistrement(nom_champ, normaliser(type_)))
        self.declarer_type(nom, ou)
        enregistrement = Enregistrement(nom, lus)
        self.types.enregistrements[nom] = enregistrement
        return enregistrement

    # --- Tables ---

    def table(self, t: object) -> tuple[Table, bool]:
        ou = f"{self.nom}: table {t.get('nom') if isinstance(t, dict) else t}"
        self.cles(t, ou, ("nom",), ("champs", "enregistrement", "classe", "entete", "gardes", "index", "references",
                                    "defauts", "accesseurs", "remplir_liste"))
        nom = self.identifiant(t, "nom", ou)
        if ("champs" in t) == ("enregistrement" in t):
            raise ErreurDescription(f"{ou}: give the record either by 'champs' or by 'enregistrement'")
        if "champs" in t:
            enregistrement = self.champs_enregistrement(f"Type{nom}", t["champs"], ou)
            declare = True
        else:
            nom_enr = self.identifiant(t, "enregistrement", ou)
            enregistrement = self.types.enregistrements.get(nom_enr)
            if enregistrement is None:
                raise ErreurDescription(f"{ou}: record {nom_enr!r} is neither declared before nor imported")
            declare = False
        ident = enregistrement.champ("Ident")
        if ident is not None and ident.type != "Cardinal":
            raise ErreurDescription(f"{ou}: 'Ident' must be a Cardinal")
        classe = self.identifiant(t, "classe", ou, f"TXi{nom}")
        entete = self.entete(t.get("entete", self.entete_classe(classe, f"TXi{nom}_Base")), f"{ou}: entete")
        gardes = self.gardes(t, ou)
        index = [self.index(i, enregistrement, ou) for i in self.liste(t, "index", ou)]
        for i, x in enumerate(index):
            if any(y.nom == x.nom for y in index[:i]):
                raise ErreurDescription(f"{ou}: index {x.nom} declared twice")
        references = [self.reference(r, enregistrement, gardes, ou) for r in self.liste(t, "references", ou)]
        defauts = self.defauts(t, enregistrement, ou)
        accesseurs = [self.accesseur(a, enregistrement, ou) for a in self.liste(t, "accesseurs", ou)]
        remplir = self.remplir_liste(t, index, enregistrement, ou)
        table = Table(nom, enregistrement, classe, entete, gardes, index, references, defauts, accesseurs, remplir)
        self.noms_membres_uniques(table, ou)
        return table, declare

    def entete_classe(self, classe: str, classe_generee: str) -> str:
        # A class with nothing hand-written is declared by the generated header.
        base = self.nom[: -len(".decl.toml")]
        return base + (".decl.h" if classe == classe_generee else ".h")

    def gardes(self, t: dict, ou: str) -> list[Garde]:
        gardes = []
        for g in self.liste(t, "gardes", ou):
            ou_garde = f"{ou}: kept object {g.get('nom') if isinstance(g, dict) else g}"
            self.cles(g, ou_garde, ("nom", "classe", "entete"))
            garde = Garde(self.identifiant(g, "nom", ou_garde), self.identifiant(g, "classe", ou_garde),
                          self.entete(g["entete"], ou_garde))
            if garde.nom == "soi" or any(x.nom == garde.nom for x in gardes):
                raise ErreurDescription(f"{ou_garde}: name given twice or reserved")
            gardes.append(garde)
        return gardes

    def verifier_champ(self, enregistrement: Enregistrement, nom: str, ou: str) -> None:
        if not self.types.champ_existe(enregistrement, nom):
            raise ErreurDescription(f"{ou}: unknown field {nom!r} of {enregistrement.nom}")

    def index(self, i: object, enregistrement: Enregistrement, ou_table: str) -> Index:
        ou = f"{ou_table}: index {i.get('nom') if isinstance(i, dict) else i}"
        self.cles(i, ou, ("nom", "champs"), ("unique", "filtre", "mode", "cherche", "liste"))
        nom = self.identifiant(i, "nom", ou)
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
        index = Index(nom, list(champs), unique, filtre, mode)
        for cle, liste in (("cherche", False), ("liste", True)):
            v = i.get(cle, [])
            for r in v if isinstance(v, list) else [v]:
                index.recherches.append(self.recherche(r, liste, index, enregistrement, f"{ou}: {cle}"))
        return index

    def recherche(self, r: object, liste: bool, index: Index, enregistrement: Enregistrement, ou: str) -> Recherche:
        if isinstance(r, str):
            r = {"nom": r}
        self.cles(r, ou, ("nom",), ("champs",))
        nom = self.identifiant(r, "nom", ou)
        nb = r.get("champs", 0)
        if not isinstance(nb, int) or isinstance(nb, bool) or not 0 <= nb <= len(index.champs):
            raise ErreurDescription(f"{ou} {nom}: 'champs' counts the leading fields, 1 to {len(index.champs)}")
        if nb == len(index.champs):
            nb = 0
        for c in index.champs[: nb or len(index.champs)]:
            if self.types.type_champ(enregistrement, nom_de_cle(c)) is None:
                raise ErreurDescription(f"{ou} {nom}: the type of {nom_de_cle(c)!r} is not known here "
                                        f"(declare or import its record)")
        return Recherche(nom, nb, liste)

    def reference(self, r: object, enregistrement: Enregistrement, gardes: list[Garde], ou_table: str) -> Reference:
        ou = f"{ou_table}: reference {r.get('champ') if isinstance(r, dict) else r}"
        self.cles(r, ou, ("champ", "zero"), ("table", "par_ident", "genre", "type_genre", "destinations"))
        champ = self.texte(r, "champ", ou)
        self.verifier_champ(enregistrement, champ, ou)
        type_champ = self.types.type_champ(enregistrement, champ)
        if type_champ not in (None, "Cardinal"):
            raise ErreurDescription(f"{ou}: a reference field holds a Cardinal, not {type_champ}")
        reference = Reference(champ, self.booleen(r, "zero", ou, False), self.booleen(r, "par_ident", ou, False))
        if ("table" in r) == ("genre" in r):
            raise ErreurDescription(f"{ou}: give the destination either by 'table' or by 'genre'")
        if "table" in r:
            reference.table = self.identifiant(r, "table", ou)
            if reference.table != "soi" and not any(g.nom == reference.table for g in gardes):
                raise ErreurDescription(f"{ou}: {reference.table!r} is neither a kept object nor 'soi'")
            for cle in ("type_genre", "destinations"):
                if cle in r:
                    raise ErreurDescription(f"{ou}: {cle!r} belongs to references by kind")
            return reference
        reference.genre = self.texte(r, "genre", ou)
        self.verifier_champ(enregistrement, reference.genre, ou)
        if "type_genre" not in r:
            raise ErreurDescription(f"{ou}: a reference by kind names the kind's enumeration in 'type_genre'")
        reference.type_genre = self.identifiant(r, "type_genre", ou)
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

    def defauts(self, t: dict, enregistrement: Enregistrement, ou_table: str) -> list[tuple[str, Valeur]]:
        d = t.get("defauts", {})
        if not isinstance(d, dict):
            raise ErreurDescription(f"{ou_table}: 'defauts' maps fields to values")
        defauts = []
        for champ, v in d.items():
            ou = f"{ou_table}: default of {champ}"
            type_ = self.types.type_champ(enregistrement, champ)
            if type_ is None:
                raise ErreurDescription(f"{ou}: unknown field (or type unknown here)")
            if champ == "Ident":
                raise ErreurDescription(f"{ou}: the table issues Ident values")
            valeur = self.valeur(v, ou)
            self.types.valeur(type_, valeur, ou)
            defauts.append((champ, valeur))
        return defauts

    def accesseur(self, a: object, enregistrement: Enregistrement, ou_table: str) -> Accesseur:
        if isinstance(a, str):
            a = {"champ": a}
        ou = f"{ou_table}: accessor {a.get('nom', a.get('champ')) if isinstance(a, dict) else a}"
        self.cles(a, ou, ("champ",), ("nom", "absent"))
        champ = self.texte(a, "champ", ou)
        type_ = self.types.type_champ(enregistrement, champ)
        if type_ is None:
            raise ErreurDescription(f"{ou}: unknown field {champ!r} (or type unknown here)")
        nom = self.identifiant(a, "nom", ou, "Get" + champ.split(".")[-1])
        absent = None
        if "absent" in a:
            absent = self.valeur(a["absent"], ou)
            self.types.valeur(type_, absent, ou)
        return Accesseur(nom, champ, absent)

    def remplir_liste(self, t: dict, index: list[Index], enregistrement: Enregistrement,
                      ou_table: str) -> RemplirListe | None:
        if "remplir_liste" not in t:
            return None
        ou = f"{ou_table}: remplir_liste"
        r = self.cles(t["remplir_liste"], ou, ("index", "selection"), ("texte",))
        nom_index = self.identifiant(r, "index", ou)
        choisi = next((i for i in index if i.nom == nom_index), None)
        if choisi is None:
            raise ErreurDescription(f"{ou}: no index named {nom_index!r}")
        texte = self.texte(r, "texte", ou, nom_de_cle(choisi.champs[0]))
        if self.types.type_champ(enregistrement, texte) != "QString":
            raise ErreurDescription(f"{ou}: the text shown, {texte!r}, is not a QString field")
        return RemplirListe(nom_index, texte, self.booleen(r, "selection", ou, False))

    def noms_membres_uniques(self, table: Table, ou: str) -> None:
        noms: dict[str, str] = {}
        membres = [(g.nom, "a kept object") for g in table.gardes]
        membres += [("Index" + i.nom, "an index") for i in table.index]
        membres += [(r.nom, "a lookup") for i in table.index for r in i.recherches]
        membres += [(a.nom, "an accessor") for a in table.accesseurs]
        membres += [(i.mode, "an index mode") for i in table.index if i.mode]
        for nom, quoi in membres:
            if nom in noms:
                raise ErreurDescription(f"{ou}: {nom} is both {noms[nom]} and {quoi}")
            noms[nom] = quoi

    # --- Parameter sets ---

    def parametres(self, p: object) -> Parametres:
        ou = f"{self.nom}: parameter set {p.get('nom') if isinstance(p, dict) else p}"
        self.cles(p, ou, ("nom", "champs"), ("classe", "entete", "guid_lecture", "guid_ecriture", "gardes"))
        nom = self.identifiant(p, "nom", ou)
        classe = self.identifiant(p, "classe", ou, f"TParametres{nom}")
        entete = self.entete(p.get("entete", self.entete_classe(classe, f"TParametres{nom}_Base")), f"{ou}: entete")
        guids = []
        for cle in ("guid_lecture", "guid_ecriture"):
            g = self.texte(p, cle, ou)
            if g is not None and not GUID.match(g):
                raise ErreurDescription(f"{ou}: {cle} {g!r} is not a GUID in upper case between braces")
            guids.append(g)
        if (guids[0] is None) != (guids[1] is None):
            raise ErreurDescription(f"{ou}: the read and write interfaces go together: give both GUIDs")
        champs = []
        for c in self.liste(p, "champs", ou):
            champs.append(self.champ_parametres(c, champs, ou))
        if not champs:
            raise ErreurDescription(f"{ou}: no field")
        return Parametres(nom, classe, entete, guids[0], guids[1], self.gardes(p, ou), champs)

    def champ_parametres(self, c: object, precedents: list[ChampParametres], ou_set: str) -> ChampParametres:
        ou = f"{ou_set}: field {c.get('nom') if isinstance(c, dict) else c}"
        self.cles(c, ou, ("nom", "type"), ("numero", "tag", "transitoire", "porteur", "indice", "indices", "parametre",
                                           "genre", "defaut"))
        nom = self.identifiant(c, "nom", ou)
        if any(x.nom == nom for x in precedents):
            raise ErreurDescription(f"{ou}: declared twice")
        type_ = normaliser(self.texte(c, "type", ou))
        genre_indique = self.texte(c, "genre", ou)
        if genre_indique is not None:
            if genre_indique not in GENRES_INDIQUES[:2]:
                raise ErreurDescription(f"{ou}: 'genre' is 'enumeration' or 'ensemble'")
            if self.types.genre(type_) not in ("autre", genre_indique):
                raise ErreurDescription(f"{ou}: {type_} is known here: remove 'genre'")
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
        parametre = self.texte(c, "parametre", ou, "A" + nom)
        defaut = None
        if "defaut" in c:
            if indices:
                raise ErreurDescription(f"{ou}: an indexed field has no single default")
            defaut = self.valeur(c["defaut"], ou)
            self.types.valeur(type_, defaut, ou)
        return ChampParametres(nom, type_, numero, tag, transitoire, porteur, indices, parametre, genre_indique,
                               defaut)

    def indices(self, c: dict, ou: str) -> list[Indice]:
        """'indice' (one index) or 'indices' (an array of two or more,
        outermost first)."""
        if "indice" in c and "indices" in c:
            raise ErreurDescription(f"{ou}: one index ('indice') or several ('indices'), not both")
        if "indice" in c:
            return [self.indice(c["indice"], f"{ou}: indice")]
        if "indices" not in c:
            return []
        liste = self.liste(c, "indices", ou)
        if len(liste) < 2:
            raise ErreurDescription(f"{ou}: 'indices' holds two indices or more; write one as 'indice'")
        indices = []
        for rang, i in enumerate(liste, 1):
            indice = self.indice(i, f"{ou}: indices[{rang}]")
            if any(x.nom == indice.nom for x in indices):
                raise ErreurDescription(f"{ou}: index {indice.nom} named twice")
            indices.append(indice)
        return indices

    def indice(self, i: object, ou: str) -> Indice:
        self.cles(i, ou, ("nom",), ("type", "genre", "min", "max"))
        nom = self.identifiant(i, "nom", ou)
        if "genre" in i and "type" not in i:
            raise ErreurDescription(f"{ou}: 'genre' tells the kind of the index's 'type'")
        if "type" in i:
            if "min" in i or "max" in i:
                raise ErreurDescription(f"{ou}: an enumeration ('type') or bounds ('min', 'max'), not both")
            type_ = self.identifiant(i, "type", ou)
            enumeration = self.types.enumerations.get(type_)
            genre = self.texte(i, "genre", ou)
            if genre is not None:
                if genre != "enumeration":
                    raise ErreurDescription(f"{ou}: an index's 'genre' is 'enumeration'")
                if enumeration is not None:
                    raise ErreurDescription(f"{ou}: {type_} is known here: remove 'genre'")
                return Indice(nom, type_, 0, 0, externe=True)
            if enumeration is None:
                raise ErreurDescription(f"{ou}: the enumeration {type_!r} is neither declared before nor imported "
                                        f"(one declared in a header needs genre = \"enumeration\")")
            return Indice(nom, type_, 0, len(enumeration.valeurs) - 1)
        bornes = [i.get("min"), i.get("max")]
        if any(not isinstance(b, int) or isinstance(b, bool) for b in bornes) or bornes[0] > bornes[1]:
            raise ErreurDescription(f"{ou}: give an enumeration ('type') or integer bounds min <= max")
        if bornes[1] - bornes[0] >= 1024:
            raise ErreurDescription(f"{ou}: an index of more than 1024 positions is not a settings array")
        return Indice(nom, None, bornes[0], bornes[1])


def nom_de_cle(champ: str) -> str:
    """The field of an index key, without its order flags ("!Nom^" -> "Nom")."""
    return champ.removeprefix("!").removesuffix("^")
