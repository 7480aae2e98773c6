"""The declarations generator on its own: what it refuses, with which
message, and how it writes its files. What the generated C++ does is tested
in tests/model/DeclarationsTest.cpp."""

from __future__ import annotations

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
OUTILS = Path(__file__).resolve().parents[2] / "tools"
sys.path.insert(0, str(OUTILS))

from declarations.generation import ecrire_entete, ecrire_source  # noqa: E402
from declarations.lecture import Lecture, lire  # noqa: E402
from declarations.modele import ErreurDescription  # noqa: E402

TABLE = """
[[table]]
nom = "Pays"
champs = [
  { nom = "Ident", type = "Cardinal" },
  { nom = "Nom", type = "QString" },
  { nom = "NumeroCapitale", type = "Cardinal" },
  { nom = "Actif", type = "Boolean" },
]
"""

PARAMETRES = """
[[parametres]]
nom = "Essai"
champs = [
  { nom = "Duree", type = "Integer", numero = 0, tag = "DUREE" },
"""


ENUMERATION = """
[[enumeration]]
nom = "TypeCanal"
valeurs = ["cNet", "cSms"]
"""

ENTETE = """
[[table]]
nom = "Entete"
champs = [
  { nom = "Ident", type = "Cardinal" },
"""


class Dossier:
    """A temporary source root holding description files."""

    def __init__(self) -> None:
        self.temporaire = tempfile.TemporaryDirectory()
        self.racine = Path(self.temporaire.name)

    def ecrire(self, nom: str, texte: str) -> Path:
        chemin = self.racine / nom
        chemin.parent.mkdir(parents=True, exist_ok=True)
        chemin.write_text(textwrap.dedent(texte), encoding="utf-8")
        return chemin

    def lire(self, nom: str, texte: str):
        return lire(self.ecrire(nom, texte), [self.racine])

    def fermer(self) -> None:
        self.temporaire.cleanup()


class DescriptionsRefusees(unittest.TestCase):
    """Each mistake is caught before any C++ is written, and the message
    names the file, the item and the fault."""

    CAS = [
        ("not TOML", "[[table]\n", "not TOML"),
        ("unknown top key", "tables = []\n", "unknown key 'tables'"),
        ("unknown table key", TABLE + 'indexes = []\n', "table Pays: unknown key 'indexes'"),
        ("record twice", TABLE + 'enregistrement = "TypeX"\n', "either by 'champs' or by 'enregistrement'"),
        ("Ident not a Cardinal", '[[table]]\nnom = "X"\nchamps = [{ nom = "Ident", type = "Integer" }]\n',
         "'Ident' must be a Cardinal"),
        ("index on an unknown field", TABLE + 'index = [{ nom = "Nom", champs = ["Nomm"], unique = true }]\n',
         "index Nom: unknown field 'Nomm' of TypePays"),
        ("index order flags are not names", TABLE + 'index = [{ nom = "N", champs = ["!Nomm^"], unique = true }]\n',
         "unknown field 'Nomm'"),
        ("index without its mode", TABLE + 'index = [{ nom = "Nom", champs = ["Nom"] }]\n', "say whether it is unique"),
        ("compared key of two fields",
         TABLE + 'index = [{ nom = "N", champs = ["Nom", "Actif"], unique = true, comparaison = "ComparerNoms" }]\n',
         "index N: 'comparaison' orders one field"),
        ("compared key with an order flag",
         TABLE + 'index = [{ nom = "N", champs = ["!Nom"], unique = true, comparaison = "ComparerNoms" }]\n',
         "named without '!' or '^'"),
        ("compared key with a mode",
         TABLE + 'index = [{ nom = "N", champs = ["Nom"], mode = "ModeN", comparaison = "ComparerNoms" }]\n',
         "'comparaison' takes neither 'filtre' nor 'mode'"),
        ("records compared by a method and by fields",
         TABLE + 'classe = "TXiPays"\nindex = [{ nom = "V", champs = ["Nom"], methode = "ComparerV", unique = false }]\n',
         "index V: 'methode' compares whole records: give no 'champs'"),
        ("records compared by a method, with lookups",
         TABLE + 'classe = "TXiPays"\nindex = [{ nom = "V", methode = "ComparerV", unique = false, cherche = "ParV" }]\n',
         "'methode' takes neither"),
        ("records compared by a method of no hand-written class",
         TABLE + 'classe = "TXiPays_Base"\nindex = [{ nom = "V", methode = "ComparerV", unique = false }]\n',
         "index V: 'methode' is written by hand in a class over TXiPays_Base"),
        ("index without fields", TABLE + 'index = [{ nom = "N", unique = true }]\n', "index N: missing 'champs'"),
        ("filter not Boolean", TABLE + 'index = [{ nom = "N", champs = ["Nom"], unique = true, filtre = "Nom" }]\n',
         "is not a Boolean field"),
        ("lookup on too many fields",
         TABLE + 'index = [{ nom = "N", champs = ["Nom"], unique = true, cherche = { nom = "X", champs = 2 } }]\n',
         "'champs' counts the leading fields"),
        ("reference to an object not kept", TABLE + 'references = [{ champ = "NumeroCapitale", table = "Villes", zero = true }]\n',
         "'Villes' is neither a kept object nor 'soi'"),
        ("reference on a text", TABLE + 'references = [{ champ = "Nom", table = "soi", zero = true }]\n',
         "holds a Cardinal, not QString"),
        ("reference by kind without its enumeration",
         TABLE + 'references = [{ champ = "NumeroCapitale", genre = "Actif", zero = true }]\n', "'type_genre'"),
        ("default of the Ident", TABLE + 'defauts = { Ident = 1 }\n', "the table issues Ident values"),
        ("default of the wrong type", TABLE + 'defauts = { Actif = 1 }\n', "does not fit the type Boolean"),
        ("list of a non-text field",
         TABLE + 'index = [{ nom = "C", champs = ["NumeroCapitale"], unique = false }]\n'
                 'remplir_liste = { index = "C", selection = true }\n', "is not a QString field"),
        ("two members of one name",
         TABLE + 'index = [{ nom = "N", champs = ["Nom"], unique = true, cherche = "GetNom" }]\naccesseurs = ["Nom"]\n',
         "GetNom is both a lookup and an accessor"),
        ("number given twice", PARAMETRES + '  { nom = "Autre", type = "Integer", numero = 0 },\n]\n',
         "number 0 is already Duree's"),
        ("persisted field without number", PARAMETRES + '  { nom = "Autre", type = "Integer" },\n]\n',
         "a persisted field has a modification number"),
        ("transient field with a tag",
         PARAMETRES + '  { nom = "Autre", type = "Integer", transitoire = true, tag = "X" },\n]\n',
         "a transient field publishes nothing"),
        ("type without carrier", PARAMETRES + '  { nom = "Autre", type = "Word", numero = 1 },\n]\n',
         "cannot carry a Word"),
        ("unknown enumeration without hint", PARAMETRES + '  { nom = "Autre", type = "TypeInconnu", numero = 1 },\n]\n',
         "needs genre = ..."),
        ("other carrier", PARAMETRES + '  { nom = "Autre", type = "Integer", numero = 1, porteur = "Int64" },\n]\n',
         "the only other carrier is 'Int64'"),
        ("index of unknown enumeration",
         PARAMETRES + '  { nom = "A", type = "Integer", numero = 1, indice = { nom = "I", type = "TypeX" } },\n]\n',
         "'TypeX' is neither declared before nor imported"),
        ("reversed index bounds",
         PARAMETRES + '  { nom = "A", type = "Integer", numero = 1, indice = { nom = "I", min = 4, max = 1 } },\n]\n',
         "integer bounds min <= max"),
        ("one index and several",
         PARAMETRES + '  { nom = "A", type = "Integer", numero = 1, indice = { nom = "I", min = 0, max = 1 },'
                      ' indices = [{ nom = "J", min = 0, max = 1 }, { nom = "K", min = 0, max = 1 }] },\n]\n',
         "one index ('indice') or several ('indices'), not both"),
        ("several indices of one",
         PARAMETRES + '  { nom = "A", type = "Integer", numero = 1, indices = [{ nom = "I", min = 0, max = 1 }] },\n]\n',
         "write one as 'indice'"),
        ("two indices of one name",
         PARAMETRES + '  { nom = "A", type = "Integer", numero = 1, indices = [{ nom = "I", min = 0, max = 1 },'
                      ' { nom = "I", min = 0, max = 2 }] },\n]\n', "index I named twice"),
        ("second index wrong",
         PARAMETRES + '  { nom = "A", type = "Integer", numero = 1, indices = [{ nom = "I", min = 0, max = 1 },'
                      ' { nom = "J", min = 2, max = 1 }] },\n]\n', "field A: indices[2]: give an enumeration"),
        ("index kind other than enumeration",
         PARAMETRES + '  { nom = "A", type = "Integer", numero = 1, indice = { nom = "I", type = "TypeX", genre = "ensemble" } },'
                      '\n]\n', "an index's 'genre' is 'enumeration'"),
        ("index kind of a known enumeration",
         '[[enumeration]]\nnom = "TypeE"\nvaleurs = ["a", "b"]\n' + PARAMETRES
         + '  { nom = "A", type = "Integer", numero = 1, indice = { nom = "I", type = "TypeE", genre = "enumeration" } },\n]\n',
         "TypeE is known here: remove 'genre'"),
        ("default of a field of several indices",
         PARAMETRES + '  { nom = "A", type = "Integer", numero = 1, defaut = 1, indices = [{ nom = "I", min = 0, max = 1 },'
                      ' { nom = "J", min = 0, max = 1 }] },\n]\n', "an indexed field has no single default"),
        ("one GUID only", PARAMETRES + ']\nguid_lecture = "{4940D547-1B7F-408E-A1B6-260B91D1A441}"\n',
         "give both GUIDs"),
        ("GUID in lower case",
         PARAMETRES + ']\nguid_lecture = "{4940d547-1b7f-408e-a1b6-260b91d1a441}"\n'
                      'guid_ecriture = "{6EC4408D-E57B-48A7-8576-B3D688892841}"\n', "is not a GUID"),
        ("enumeration value twice", '[[enumeration]]\nnom = "TypeE"\nvaleurs = ["a", "a"]\n', "a value is named twice"),
        ("default not a value of the enumeration",
         '[[enumeration]]\nnom = "TypeE"\nvaleurs = ["a", "b"]\n' + PARAMETRES
         + '  { nom = "G", type = "TypeE", numero = 1, defaut = "c" },\n]\n', "'c' is not a value of TypeE"),
        ("type declared twice", '[[enumeration]]\nnom = "TypePays"\nvaleurs = ["a"]\n' + TABLE,
         "type 'TypePays' declared twice"),
        ("nothing declared", "entetes = []\n", "declares nothing"),
        ("unknown field type", '[[enregistrement]]\nnom = "TypeR"\nchamps = [{ nom = "Duree", type = "Entier" }]\n',
         "record TypeR: field Duree: unknown type 'Entier'"),
        ("unknown field type of a table",
         '[[table]]\nnom = "X"\nchamps = [{ nom = "Ident", type = "Cardinal" }, { nom = "Nom", type = "Chaine" }]\n',
         "table X: field Nom: unknown type 'Chaine'"),
        ("record used before its declaration",
         '[[enregistrement]]\nnom = "TypeA"\nchamps = [{ nom = "B", type = "TypeB" }]\n'
         '[[enregistrement]]\nnom = "TypeB"\nchamps = [{ nom = "N", type = "Cardinal" }]\n', "unknown type 'TypeB'"),
        ("type expression without header", '[[enregistrement]]\nnom = "TypeR"\nchamps = [{ nom = "T", type = "std::array<int, 2>" }]\n',
         "is not a type name"),
        ("enumeration hinted but declared nowhere",
         PARAMETRES + '  { nom = "G", type = "TypeG", numero = 1, genre = "enumeration" },\n]\n', "field G: unknown type 'TypeG'"),
        ("index enumeration hinted but declared nowhere",
         PARAMETRES + '  { nom = "A", type = "Integer", numero = 1, indice = { nom = "I", type = "TypeX", genre = "enumeration" } },'
                      '\n]\n', "indice: unknown type 'TypeX'"),
        ("table without its name", '[[table]]\nchamps = [{ nom = "Ident", type = "Cardinal" }]\n', "table #1: key 'nom' missing"),
        ("field without its name", '[[enregistrement]]\nnom = "TypeR"\nchamps = [{ type = "Cardinal" }]\n',
         "record TypeR: field #1: key 'nom' missing"),
        ("parameter set without its name", '[[parametres]]\nchamps = []\n', "parameter set #1: key 'nom' missing"),
        ("header outside the root", 'entetes = ["../x.h"]\n' + TABLE, "is not a header named from the source root"),
        ("labels not one per value", ENUMERATION + 'libelles = ["Un"]\n', "enumeration TypeCanal: 1 libelles for 2 values"),
        ("labels not texts", ENUMERATION + 'libelles = ["Un", 2]\n', "'libelles' must be an array of texts"),
        ("label function without labels", ENUMERATION + 'libelle = "LibelleCanal"\n', "give the labels"),
        ("code function without codes", ENUMERATION + 'code = "CodeCanal"\n', "give the codes"),
        ("label key given twice in a unit",
         ENUMERATION + 'libelles = ["Un", "Deux"]\n[[enumeration]]\nnom = "TypeAutre"\nvaleurs = ["cNet"]\n'
                       'libelles = ["Réseau"]\n', "the key Essai.cNet would be given twice"),
        ("array over an unknown enumeration", ENTETE + '  { nom = "A", type = "Boolean", indice = { type = "TypeX" } },\n]\n',
         "field A: indice: unknown type 'TypeX'"),
        ("array with reversed bounds", ENTETE + '  { nom = "T", type = "QString", indice = { min = 5, max = 1 } },\n]\n',
         "field T: indice: give an enumeration ('type') or integer bounds min <= max"),
        ("array element past its last position",
         ENTETE + '  { nom = "T", type = "QString", indice = { min = 1, max = 5 } },\n]\n'
                  'index = [{ nom = "T", champs = ["T[5]"], unique = false }]\n', "unknown field 'T[5]'"),
        ("secret that is no field", TABLE + 'secrets = ["MotDePasse"]\n', "secrets: unknown field 'MotDePasse'"),
        ("secret given twice", TABLE + 'secrets = ["Nom", "Nom"]\n', "secrets: a field given twice"),
        ("field comparer on no field", TABLE + 'comparateurs = [{ champ = "Login", fonction = "F" }]\n',
         "unknown field 'Login'"),
        ("field comparer given twice",
         TABLE + 'comparateurs = [{ champ = "Nom", fonction = "F" }, { champ = "Nom", fonction = "G" }]\n',
         "field 'Nom' given twice"),
        ("field comparer on a descending name", TABLE + 'comparateurs = [{ champ = "!Nom", fonction = "F" }]\n',
         "'champ' names one field, without '!' or '^'"),
        ("default flag that is no Boolean", TABLE + 'par_defaut = [{ nom = "PaysParDefaut", champ = "Nom" }]\n',
         "par_defaut PaysParDefaut: the flag 'Nom' must be a Boolean"),
        ("protection that refuses nothing", TABLE + 'proteges = { proteger = "Proteger", modifiable = false, supprimable = false }\n',
         "proteges: protected articles refuse a change, a deletion or both"),
        ("owner copies that are not kept", TABLE + 'proprietaire = { champ = "NumeroCapitale", copies = "Copies" }\n',
         "proprietaire: 'Copies' is not a kept object"),
        ("owner that is no article number", TABLE + 'proprietaire = { champ = "Nom", copies = "Copies" }\n',
         "proprietaire: the owner 'Nom' must be a Cardinal"),
        ("default lookup named like an accessor", TABLE + 'accesseurs = [{ nom = "Defaut", champ = "Actif" }]\n'
         'par_defaut = [{ nom = "Defaut", champ = "Actif" }]\n', "Defaut is both an accessor and a default lookup"),
        ("projection of an unknown field",
         TABLE + 'index = [{ nom = "N", champs = ["Nom"], unique = true, projection = { nom = "P", champ = "Capitale" } }]\n',
         "unknown field 'Capitale'"),
        ("array element that is no value",
         ENUMERATION + ENTETE + '  { nom = "A", type = "Boolean", indice = { type = "TypeCanal" } },\n]\n'
                                'index = [{ nom = "A", champs = ["A[cFax]"], unique = false }]\n', "unknown field 'A[cFax]'"),
    ]

    def setUp(self) -> None:
        self.dossier = Dossier()

    def tearDown(self) -> None:
        self.dossier.fermer()

    def test_chaque_erreur_est_nommee(self) -> None:
        for libelle, texte, attendu in self.CAS:
            with self.subTest(libelle):
                with self.assertRaises(ErreurDescription) as erreur:
                    self.dossier.lire("model/Essai.decl.toml", texte)
                message = str(erreur.exception)
                self.assertTrue(message.startswith("model/Essai.decl.toml"), message)
                self.assertIn(attendu, message)
                self.assertNotIn("None", message)

    def test_import_circulaire(self) -> None:
        self.dossier.ecrire("model/A.decl.toml", 'importe = ["model/B.decl.toml"]\n' + TABLE)
        with self.assertRaises(ErreurDescription) as erreur:
            self.dossier.lire("model/B.decl.toml", 'importe = ["model/A.decl.toml"]\n[[enumeration]]\n'
                                                   'nom = "TypeB"\nvaleurs = ["b"]\n')
        self.assertIn("imports itself", str(erreur.exception))

    def test_import_introuvable(self) -> None:
        with self.assertRaises(ErreurDescription) as erreur:
            self.dossier.lire("model/A.decl.toml", 'importe = ["model/Absent.decl.toml"]\n' + TABLE)
        self.assertIn("'model/Absent.decl.toml' not found", str(erreur.exception))


def table_net(formes: str, tete: str = "") -> str:
    """The table Pays and net forms over its record."""
    return TABLE + '[[table_net]]\nnom = "Pays"\nnom_net = "PAYS"\nenregistrement = "TypePays"\n' + tete + formes


FORME = """
[[table_net.formes]]
champs = [
  { nom = "Ident", type = "Cardinal" },
  { nom = "Nom", type = "QString" },
]
"""


class FormesNetRefusees(unittest.TestCase):
    """The net forms' mistakes, caught before any C++ is written."""

    CAS = [
        ("unknown key", table_net(FORME, 'taille = 3\n'), "net table Pays: unknown key 'taille'"),
        ("no form", TABLE + '[[table_net]]\nnom = "Pays"\nnom_net = "PAYS"\nenregistrement = "TypePays"\nformes = []\n',
         "'formes' must be a non-empty array"),
        ("unknown record", table_net(FORME).replace('enregistrement = "TypePays"', 'enregistrement = "TypeX"'),
         "record 'TypeX' is neither declared before nor imported"),
        ("current form with a threshold", table_net(FORME.replace("champs", "seuil = [13]\nchamps")),
         "the last has none"),
        ("older form without threshold", table_net(FORME + FORME), "every form but the last"),
        ("thresholds going down",
         table_net(FORME.replace("champs", "seuil = [14]\nchamps") + FORME.replace("champs", "seuil = [13, 0, 0]\nchamps")
                   + FORME), "thresholds must rise"),
        ("same threshold twice",
         table_net(FORME.replace("champs", "seuil = [13]\nchamps") + FORME.replace("champs", "seuil = [13]\nchamps")
                   + FORME), "thresholds must rise"),
        ("version of five numbers", table_net(FORME.replace("champs", "seuil = [1, 2, 3, 4, 5]\nchamps") + FORME),
         "at most 4 numbers"),
        ("copied field of another type", table_net(FORME.replace('"Nom", type = "QString"', '"Nom", type = "Integer"')),
         "Integer copied into 'Nom' of type QString"),
        ("field the article lacks", table_net(FORME.replace('"Nom", type', '"Libelle", type')),
         "no field 'Libelle' in TypePays"),
        ("reference that is not an ident",
         table_net(FORME.replace('{ nom = "Nom", type = "QString" }',
                                 '{ nom = "IdentCapitale", type = "Integer", reference = { champ = "NumeroCapitale", '
                                 'table = "TXiPays", entete = "model/Essai.h" } }')),
         "a reference is an ident: a Cardinal"),
        ("reference into a text",
         table_net(FORME.replace('{ nom = "Nom", type = "QString" }',
                                 '{ nom = "IdentCapitale", type = "Cardinal", reference = { champ = "Nom", '
                                 'table = "TXiPays", entete = "model/Essai.h" } }')),
         "'Nom' must be a Cardinal article number"),
        ("old domain in the current form",
         table_net(FORME.replace('{ nom = "Nom", type = "QString" }',
                                 '{ nom = "Domaine", type = "TypeOldDomaine", old_domaine = { champ = "Domaine" } }')),
         "unknown field 'Domaine'"),
        ("two conversions for a field",
         table_net(FORME.replace('{ nom = "Nom", type = "QString" }', '{ nom = "Nom", type = "QString", champ = "Nom", net = true }')),
         "one of 'champ', 'reference'"),
        ("constant on a carried field", table_net(FORME.replace("champs", "constantes = { Nom = \"x\" }\nchamps")),
         "constant 'Nom': the form carries that field"),
        ("constant of the wrong type", table_net(FORME.replace("champs", "constantes = { Actif = 3 }\nchamps")),
         "does not fit the type Boolean"),
        ("others' first version of a product table", table_net(FORME, "premiere_version_autres = [8]\n"),
         "is for a shared table"),
        ("row to come with a header",
         '[[liste_net]]\nnom = "OB"\ntables = [{ instanciateur = "TInstanciateurA", nom_net = "A", taille = 3, '
         'a_venir = true, entete = "model/A.h" }]\n', "a row to come names no header"),
        ("row without its header",
         '[[liste_net]]\nnom = "OB"\ntables = [{ instanciateur = "TInstanciateurA", nom_net = "A", taille = 3 }]\n',
         "give the header of TInstanciateurA"),
        ("row named twice, whatever the case",
         '[[liste_net]]\nnom = "OB"\ntables = [{ instanciateur = "TInstanciateurA", nom_net = "A", taille = 3, a_venir = true },'
         ' { instanciateur = "TInstanciateurB", nom_net = "a", taille = 3, a_venir = true }]\n', "row a: given twice"),
        ("row of a size of zero",
         '[[liste_net]]\nnom = "OB"\ntables = [{ instanciateur = "TInstanciateurA", nom_net = "A", taille = 0, a_venir = true }]\n',
         "'taille' must be a positive Integer"),
        ("row naming another table than its instanciator's",
         table_net(FORME) + '[[liste_net]]\nnom = "OB"\ntables = [{ instanciateur = "TInstanciateurPays", nom_net = "PAYS2", '
         'taille = 3 }]\n', "TInstanciateurPays creates 'PAYS', not 'PAYS2'"),
        ("author pair without its ident field",
         ENUMERATION + table_net(FORME.replace('{ nom = "Nom", type = "QString" }',
                                               '{ nom = "GenreCreateur", type = "TypeCanal", auteur = { champ = "Createur", '
                                               'ident = "IdentCreateur" } }')),
         "unknown field 'Createur'"),
        ("initial-articles manager of an obsolete table", table_net(FORME, 'gestionnaire = "TGestionnaireX"\n'),
         "'gestionnaire' needs a Xi table"),
        ("post-read action without its maker", table_net(FORME, 'classe_xi = "TXiPays"\nactions = [{ avant = [15] }]\n'),
         "action #1: key 'fabrique' missing"),
        ("net name twice", table_net(FORME) + '[[table_net]]\nnom = "Pays2"\nnom_net = "pays"\nenregistrement = "TypePays"\n'
         + FORME, "net name 'pays' given twice"),
    ]

    def setUp(self) -> None:
        self.dossier = Dossier()

    def tearDown(self) -> None:
        self.dossier.fermer()

    def test_chaque_erreur_est_nommee(self) -> None:
        for libelle, texte, attendu in self.CAS:
            with self.subTest(libelle):
                with self.assertRaises(ErreurDescription) as erreur:
                    self.dossier.lire("model/Essai.decl.toml", texte)
                message = str(erreur.exception)
                self.assertTrue(message.startswith("model/Essai.decl.toml"), message)
                self.assertIn(attendu, message)

    def test_formes_classes_et_instanciateur(self) -> None:
        texte = table_net(FORME.replace("champs", "seuil = [15, 0]\nconstantes = { Actif = true }\ncomplement = true\nchamps")
                          + FORME, 'classe_xi = "TXiPays"\npremiere_version = [14, 0, 0, 0]\n'
                          'convertisseurs = [{ nom = "C_Cvt", fabrique = "CreerCvt", avant = [15] }]\n')
        d = self.dossier.lire("model/Essai.decl.toml", texte)
        entete, source = ecrire_entete(d), ecrire_source(d)
        self.assertIn('#include "model/nettables/NetXiOB.h"', entete)
        self.assertIn("class TNetPaysAvant15_0_Base : public TNetXiOBTypeAncien<TypePays, TypeNetPaysAvant15_0>", entete)
        self.assertIn("virtual void CompleterNetEnArticle(", entete)
        self.assertIn("class TNetPays : public TNetXiOBType<TypePays, TypeNetPays>", entete)
        self.assertIn("CV_ENREGISTREMENT(TypeNetPays, Ident, Nom)", entete)
        self.assertIn("AArticle.Actif = true;", source)
        self.assertIn('#include "model/Essai.h"', source)
        self.assertIn("{{VersionDe({15, 0}), &FabriqueNetXiOB<TNetPaysAvant15_0>}}", source)
        self.assertIn('CreerNetXi(forme, ClasseDe<TXiPays>(), u"PAYS"_s, premiere', source)
        self.assertIn("const TypeVersion premiere = VersionDe({14, 0, 0, 0});", source)
        self.assertIn("if (table && ANetBase->Convertisseurs())", source)
        self.assertIn('if (ANetBase->VersionBase() < VersionDe({15}))', source)
        self.assertIn('AjouterConvertisseur(u"C_Cvt"_s, CreerCvt(ANetBase));', source)

    def test_gestionnaire_et_actions_de_l_instanciateur(self) -> None:
        texte = table_net(FORME, 'classe_xi = "TXiPays"\ngestionnaire = "TGestionnairePays"\n'
                                 'actions = [{ fabrique = "CreerActionPays", avant = [15, 0, 0] }, { fabrique = "CreerToujours" }]\n')
        source = ecrire_source(self.dossier.lire("model/Essai.decl.toml", texte))
        self.assertIn('#include "model/Essai.h"', source)
        self.assertIn("ANetBase->BaseXi()->SetGestionnaireArticlesInitiaux(ClasseDe<TXiPays>(), "
                      "NouveauRef<IGestionnaireArticlesInitiaux, TGestionnairePays>(ANetBase->BaseXi()));", source)
        self.assertIn("if (table && ANetBase->Convertisseurs())", source)
        self.assertIn("if (ANetBase->VersionBase() < VersionDe({15, 0, 0}))\n"
                      "            table->AjouterActionPostLecture(CreerActionPays(ANetBase));", source)
        self.assertIn("        table->AjouterActionPostLecture(CreerToujours(ANetBase));", source)

    def test_convertisseur_apres_des_tables(self) -> None:
        texte = table_net(FORME, 'classe_xi = "TXiPays"\nconvertisseurs = [{ nom = "C_Cvt_P", fabrique = "CreerP", avant = [14, 0, 0], '
                                 'apres = [{ classe = "TXiEntete", entete = "model/TableOB_Entete.h" }] }]\n')
        source = ecrire_source(self.dossier.lire("model/Essai.decl.toml", texte))
        self.assertIn('#include "model/TableOB_Entete.h"', source)
        self.assertIn('AjouterConvertisseurPostTable(u"C_Cvt_P"_s, CreerP(ANetBase), {ClasseDe<TXiEntete>()});', source)


REQUETES = """
[[requetes]]
classe = "TRequetesA"
gardes = [{ nom = "Pays", classe = "TXiPays", entete = "model/TableOB_Pays.h" },
          { nom = "Gestion", classe = "IGestion", entete = "core/xi/I_Gestion.h", interface = true }]
"""

BASE = """
[[base]]
classe = "TBaseEssai"
externes = [{ nom = "Gestion", type = "Ref<IGestion>", entete = "core/xi/I_Gestion.h" }]
tables = [{ classe = "TXiPays", entete = "model/TableOB_Pays.h" },
          { classe = "TXiVille", entete = "model/TableOB_Ville.h", arguments = ["TXiPays"] }]
associations = [{ enumeration = "TypeCanal", entete = "model/Canal.h", valeurs = { cSms = "TXiVille" } }]
requetes = [{ classe = "TFabrique", entete = "model/Fabrique.h", possede = true },
            { classe = "TRequetesA", arguments = ["TXiPays", "@Gestion"] }]
"""


class BaseEtRequetes(unittest.TestCase):
    """A base object's ordered lists and the request-object classes."""

    CAS = [
        ("argument created later", REQUETES + BASE.replace('arguments = ["TXiPays"]', 'arguments = ["TXiVille"]'),
         "TXiVille is not created before TXiVille"),
        ("unknown external", REQUETES + BASE.replace('"@Gestion"', '"@Autre"'), "'@Autre' is not among"),
        ("arguments against kept objects", REQUETES + BASE.replace('["TXiPays", "@Gestion"]', '["TXiPays"]'),
         "1 arguments for the 2 kept objects of TRequetesA"),
        ("created twice", REQUETES + BASE.replace('"TXiVille", entete', '"TXiPays", entete'), "TXiPays created twice"),
        ("association to no table", REQUETES + BASE.replace('cSms = "TXiVille"', 'cSms = "TXiRue"'),
         "not a table of the base"),
        ("header of a hand-written class", BASE, "key 'entete' missing"),
    ]

    def setUp(self) -> None:
        self.dossier = Dossier()

    def tearDown(self) -> None:
        self.dossier.fermer()

    def test_chaque_erreur_est_nommee(self) -> None:
        for libelle, texte, attendu in self.CAS:
            with self.subTest(libelle):
                with self.assertRaises(ErreurDescription) as erreur:
                    self.dossier.lire("model/Essai.decl.toml", texte)
                message = str(erreur.exception)
                self.assertTrue(message.startswith("model/Essai.decl.toml"), message)
                self.assertIn(attendu, message)

    def test_classes_et_etapes(self) -> None:
        d = self.dossier.lire("model/Essai.decl.toml", REQUETES + BASE)
        entete, source = ecrire_entete(d), ecrire_source(d)
        self.assertIn("class TRequetesA_Base : public TRequetesXiOB", entete)
        self.assertIn("TRequetesA_Base(TXiPays* APays, const Ref<IGestion>& AGestion)", entete)
        self.assertIn("Ref<IGestion> Gestion() const { return FGestion; }", entete)
        self.assertIn("class TRequetesA : public TRequetesA_Base", entete)
        self.assertIn("class TBaseEssai_Base : public TBaseXi", entete)
        self.assertIn("virtual Ref<IGestion> Gestion() const = 0;", entete)
        self.assertIn("TXiVille* Ville() const { return FVille; }", entete)
        # Each object registered right after its creation; the owned one freed, never registered.
        self.assertIn("FVille = Nouveau<TXiVille>(FPays);\n    AjouterTable(FVille);", source)
        self.assertIn("FRequetesA = Nouveau<TRequetesA>(FPays, Gestion());\n    AjouterRequetes(FRequetesA);", source)
        self.assertNotIn("AjouterRequetes(FFabrique)", source)
        self.assertIn("Liberer(FFabrique);", source)
        self.assertNotIn("TBaseXi::CreerTables();", source)
        self.assertIn("t[int(TypeCanal::cSms)] = FVille;", source)
        self.assertIn('#include "model/Canal.h"', source)


class NumerosDeLigne(unittest.TestCase):
    """A message gives the line of the most precise item found in the text,
    in the form editors jump to (file:line: ...)."""

    CAS = [
        ("index among others", """
            [[table]]
            nom = "Pays"
            champs = [
              { nom = "Ident", type = "Cardinal" },
              { nom = "Nom", type = "QString" },
            ]
            index = [
              { nom = "Ident", champs = ["Ident"], unique = true },
              { nom = "Nom", champs = ["Nomm"], unique = true },
            ]
            """, "model/L.decl.toml:10: table Pays: index Nom: unknown field 'Nomm' of TypePays"),
        ("field of the second table, long form", """
            [[table]]
            nom = "A"
            champs = [{ nom = "Ident", type = "Cardinal" }]

            [[table]]
            nom = "B"

            [[table.champs]]
            nom = "Ident"
            type = "Cardinal"

            [[table.champs]]
            nom = "Duree"
            type = "Entier"
            """, "model/L.decl.toml:14: table B: field Duree: unknown type 'Entier'"),
        ("index of a parameter field", """
            [[parametres]]
            nom = "P"
            champs = [
              { nom = "A", type = "Integer", numero = 0 },
              { nom = "B", type = "Integer", numero = 1, indice = { nom = "I", min = 4, max = 1 } },
            ]
            """, "model/L.decl.toml:6: parameter set P: field B: indice: give an enumeration"),
        ("unknown key of a field", """
            [[enregistrement]]
            nom = "TypeR"
            champs = [
              { nom = "Nom", type = "QString" },
              { nom = "Taille", type = "Integer", largeur = 3 },
            ]
            """, "model/L.decl.toml:6: record TypeR: field Taille: unknown key 'largeur'"),
        ("table without its name", """
            [[table]]
            nom = "A"
            champs = [{ nom = "Ident", type = "Cardinal" }]

            [[table]]
            champs = [{ nom = "Ident", type = "Cardinal" }]
            """, "model/L.decl.toml:6: table #2: key 'nom' missing"),
        ("reference by its field", """
            [[table]]
            nom = "Ville"
            champs = [{ nom = "Ident", type = "Cardinal" }, { nom = "NumeroPays", type = "Cardinal" }]
            references = [
              { champ = "NumeroPays", table = "Pays", zero = true },
            ]
            """, "model/L.decl.toml:6: table Ville: reference NumeroPays: 'Pays' is neither a kept object"),
    ]

    def test_ligne_de_l_element(self) -> None:
        for libelle, texte, attendu in self.CAS:
            with self.subTest(libelle):
                dossier = Dossier()
                try:
                    with self.assertRaises(ErreurDescription) as erreur:
                        dossier.lire("model/L.decl.toml", texte)
                    self.assertTrue(str(erreur.exception).startswith(attendu), str(erreur.exception))
                finally:
                    dossier.fermer()


class TypesDesEntetes(unittest.TestCase):
    """A field type declared in a header of 'entetes', or in a header it
    includes, is known; a forward declaration is not enough for a field."""

    def setUp(self) -> None:
        self.dossier = Dossier()
        self.dossier.ecrire("model/Types.h", """
            #pragma once
            #include "model/Base.h"
            struct TypeCouleur;
            using TypeTaux = double;
            """)
        self.dossier.ecrire("model/Base.h", """
            #pragma once
            struct TypePoint
            {
                Integer X = 0;
            };
            CV_ENUM(TypeSens, sHaut, sBas)
            """)

    def tearDown(self) -> None:
        self.dossier.fermer()

    def description(self, type_: str) -> str:
        return ('entetes = ["model/Types.h"]\n[[enregistrement]]\nnom = "TypeR"\n'
                f'champs = [{{ nom = "Champ", type = "{type_}" }}]\n')

    def test_types_declares_acceptes(self) -> None:
        for type_ in ("TypePoint", "TypeTaux", "TypeSens"):
            with self.subTest(type_):
                d = self.dossier.lire(f"model/R{type_}.decl.toml", self.description(type_))
                self.assertIn('#include "model/Types.h"', ecrire_entete(d))

    def test_declaration_anticipee_refusee(self) -> None:
        with self.assertRaises(ErreurDescription) as erreur:
            self.dossier.lire("model/R.decl.toml", self.description("TypeCouleur"))
        self.assertIn("unknown type 'TypeCouleur'", str(erreur.exception))
        self.assertIn("nor declared in model/Types.h", str(erreur.exception))

    def test_entetes_lus_sont_des_dependances(self) -> None:
        lecture = Lecture([self.dossier.racine])
        lecture.lire(self.dossier.ecrire("model/R.decl.toml", self.description("TypePoint")).resolve())
        noms = {f.name for f in lecture.fichiers}
        self.assertLessEqual({"R.decl.toml", "Types.h", "Base.h"}, noms)


class Generation(unittest.TestCase):
    def setUp(self) -> None:
        self.dossier = Dossier()

    def tearDown(self) -> None:
        self.dossier.fermer()

    def test_defaut_d_un_ensemble_declare_ailleurs(self) -> None:
        self.dossier.ecrire("model/Type_Options.h", "#pragma once\nusing TypeOptions = TEnsemble<TypeOption>;\n")
        d = self.dossier.lire("model/ParametresOB_Options.decl.toml", """
            entetes = ["model/Type_Options.h"]

            [[parametres]]
            nom = "Options"
            champs = [{ nom = "Options", type = "TypeOptions", genre = "ensemble", numero = 1, defaut = ["oUn", "oDeux"] }]
            """)
        self.assertIn("FOptions = TypeOptions{TypeOptions::Element::oUn, TypeOptions::Element::oDeux};", ecrire_source(d))

    def test_table_seule_sur_un_enregistrement_importe(self) -> None:
        self.dossier.ecrire("model/Type_Auteur.decl.toml", """
            [[enregistrement]]
            nom = "TypeAuteur"
            champs = [{ nom = "Ident", type = "Cardinal" }, { nom = "Nom", type = "QString" }]
            """)
        d = self.dossier.lire("model/TableOB_Auteur.decl.toml", """
            importe = ["model/Type_Auteur.decl.toml"]

            [[table]]
            nom = "Auteur"
            enregistrement = "TypeAuteur"
            index = [{ nom = "Nom", champs = ["Nom"], unique = true }]
            """)
        entete = ecrire_entete(d)
        self.assertIn('#include "model/Type_Auteur.decl.h"', entete)
        self.assertIn("class TXiAuteur_Base : public TXiClientServeur<TypeAuteur>", entete)
        self.assertNotIn("struct TypeAuteur", entete)
        self.assertIn('FIndexNom = CreerIndex(true, {u"Nom"_s});', ecrire_source(d))

    def test_les_types_importes_sont_connus_et_leur_entete_inclus(self) -> None:
        self.dossier.ecrire("model/Type_Genre.decl.toml", """
            [[enumeration]]
            nom = "TypeGenre"
            valeurs = ["gA", "gB"]
            ensemble = "TypeGenres"

            [[enregistrement]]
            nom = "TypeAuteur"
            champs = [{ nom = "Genre", type = "TypeGenre" }, { nom = "Numero", type = "Cardinal" }]
            """)
        self.dossier.ecrire("model/Type_Ailleurs.h", "#pragma once\nCV_ENUM(TypeAilleurs, aUn, aDeux)\n")
        d = self.dossier.lire("model/TableOB_Note.decl.toml", """
            importe = ["model/Type_Genre.decl.toml"]
            entetes = ["model/Type_Ailleurs.h"]

            [[table]]
            nom = "Note"
            champs = [{ nom = "Ident", type = "Cardinal" }, { nom = "Auteur", type = "TypeAuteur" }]
            index = [{ nom = "Auteur", champs = ["Auteur.Genre", "Auteur.Numero"], unique = false, liste = "ListeParAuteur" }]
            defauts = { "Auteur.Genre" = "gB" }

            [[parametres]]
            nom = "Note"
            champs = [
              { nom = "Genre", type = "TypeGenre", numero = 0 },
              { nom = "Genres", type = "TypeGenres", numero = 1 },
              { nom = "Externe", type = "TypeAilleurs", numero = 2, genre = "enumeration" },
            ]
            """)
        entete = ecrire_entete(d)
        source = ecrire_source(d)
        self.assertIn('#include "model/Type_Genre.decl.h"', entete)
        self.assertIn("TCardinalDynArray ListeParAuteur(TypeGenre AGenre, Cardinal ANumero) const;", entete)
        self.assertIn("AEnregistrement.Auteur.Genre = TypeGenre::gB;", source)
        self.assertIn("SetGenre(EntierEnEnum<TypeGenre>(AParametres->GetInteger(u\"AGenre\"_s)));", source)
        self.assertIn("SetGenres(CardinalEnEnsemble<TypeGenres>(AParametres->GetCardinal(u\"AGenres\"_s)));", source)
        self.assertIn("SetExterne(EntierEnEnum<TypeAilleurs>(", source)

    def test_une_description_sans_declaration_transmet_ses_entetes(self) -> None:
        self.dossier.ecrire("core/Type_Produit.h", "#pragma once\nCV_ENUM(TypeProduit, pUn, pDeux)\n")
        self.dossier.ecrire("model/Type_Produit.decl.toml", """
            entetes = ["core/Type_Produit.h"]
            """)
        d = self.dossier.lire("model/TableOB_Envoi.decl.toml", """
            importe = ["model/Type_Produit.decl.toml"]
            entetes = ["core/Type_Produit.h"]

            [[table]]
            nom = "Envoi"
            champs = [{ nom = "Ident", type = "Cardinal" }, { nom = "Produit", type = "TypeProduit" }]
            """)
        self.assertIn('#include "model/Type_Produit.decl.h"', ecrire_entete(d))
        transmise = lire(self.dossier.racine / "model/Type_Produit.decl.toml", [self.dossier.racine])
        self.assertIn('#include "core/Type_Produit.h"', ecrire_entete(transmise))

    def test_le_champ_indexe_se_lit_indice_d_abord(self) -> None:
        d = self.dossier.lire("model/P.decl.toml", PARAMETRES + """
              { nom = "Pause", type = "Boolean", numero = 3, tag = "P", indice = { nom = "Rang", min = 1, max = 4 } },
            ]
            """)
        source = ecrire_source(d)
        lecture = source.index('const Integer indice = AParametres->GetInteger(u"ARangPause"_s);')
        self.assertLess(lecture, source.index('SetPause(indice, AParametres->GetBooleen(u"APause"_s));'))
        self.assertIn("std::array<Boolean, 4> FPause{};", ecrire_entete(d))

    def test_champ_a_plusieurs_indices(self) -> None:
        self.dossier.ecrire("model/Position.h", "enum class TypePosition : Byte { pDebut, pFin };\n")
        d = self.dossier.lire("model/P.decl.toml", 'entetes = ["model/Position.h"]\n' + PARAMETRES + """
              { nom = "Libelle", type = "QString", numero = 3, indices = [
                { nom = "Position", type = "TypePosition", genre = "enumeration" }, { nom = "Place", min = 1, max = 4 } ] },
            ]
            """)
        entete = ecrire_entete(d)
        source = ecrire_source(d)
        position = "PositionIndice(Integer(APosition), 0, NombreValeursEnum<TypePosition>() - 1)"
        # Stored outermost index first; an enumeration of a header is counted by the compiler.
        self.assertIn("std::array<std::array<QString, 4>, NombreValeursEnum<TypePosition>()> FLibelle{};", entete)
        self.assertIn(f"return FLibelle[{position}][PositionIndice(APlace, 1, 4)];", entete)
        self.assertIn("void SetLibelle(TypePosition APosition, Integer APlace, const QString& AValeur);", entete)
        self.assertIn(f"QString& element = FLibelle[{position}][PositionIndice(APlace, 1, 4)];", source)
        # The command: the indices in their order, then the value.
        commande = source.index("NotifierModification(3, {")
        suite = [source.index(x, commande) for x in ('u"APositionLibelle"_s', 'u"APlaceLibelle"_s', 'u"ALibelle"_s')]
        self.assertEqual(suite, sorted(suite))
        # Replay: both indices read, then the setter.
        lectures = [source.index(x) for x in (
            'const TypePosition indicePosition = EntierEnEnum<TypePosition>(AParametres->GetInteger(u"APositionLibelle"_s));',
            'const Integer indicePlace = AParametres->GetInteger(u"APlaceLibelle"_s);',
            'SetLibelle(indicePosition, indicePlace, AParametres->GetString(u"ALibelle"_s));')]
        self.assertEqual(lectures, sorted(lectures))
        # Written element by element, the last index running fastest.
        self.assertIn("for (const auto& rangee : FLibelle)\n"
                      "        for (const QString& element : rangee)\n"
                      "            TMethodesString::Serialiser(element, AFormateur, AFormat);", source)
        self.assertIn("for (auto& rangee : FLibelle)\n"
                      "        for (QString& element : rangee)\n"
                      "            element = TMethodesString::Deserialiser(AFormateur, AFormat);", source)

    def test_index_ordonne_par_une_fonction(self) -> None:
        d = self.dossier.lire("model/T.decl.toml", TABLE + """
            index = [{ nom = "Nom", champs = ["Nom"], unique = true, comparaison = "ComparerNoms", cherche = "ParNom" }]
            """)
        entete = ecrire_entete(d)
        source = ecrire_source(d)
        self.assertIn("Integer ComparerNom(const TypePays& A, const TypePays& B) { return ComparerNoms(A.Nom, B.Nom); }",
                      entete)
        self.assertIn("FIndexNom = CreerIndexParComparateur(true,\n"
                      "        TMethode<Integer(const TypePays&, const TypePays&)>::De<&TXiPays_Base::ComparerNom>(this));",
                      source)
        # The lookups search the same index.
        self.assertIn("return FIndexNom->ChercherNumero(cle);", source)

    def test_champ_compare_par_une_fonction_dans_chaque_index(self) -> None:
        d = self.dossier.lire("model/T.decl.toml", TABLE + """
            comparateurs = [{ champ = "Nom", fonction = "ComparerNomsChiffres" }]
            index = [{ nom = "NomActif", champs = ["Nom", "Actif"], unique = true, cherche = "ParNom" }]
            """)
        source = ecrire_source(d)
        # The descriptor takes the function before any index is declared.
        declaration = 'DeclarerComparateurChamp(GetInfosChamps(), u"Nom"_s, &ComparerNomsChiffres);'
        self.assertIn(declaration, source)
        self.assertLess(source.index(declaration), source.index("FIndexNomActif = CreerIndex("))

    def test_index_ordonne_par_une_methode_de_la_table(self) -> None:
        d = self.dossier.lire("model/T.decl.toml", TABLE + """
            index = [{ nom = "Valeur", methode = "ComparerValeurs", unique = false }]
            """)
        entete = ecrire_entete(d)
        source = ecrire_source(d)
        # The hand-written class gives the order; the base forwards to it.
        self.assertIn("virtual Integer ComparerValeurs(const TypePays& A, const TypePays& B) const = 0;", entete)
        self.assertIn("Integer ComparerValeursArticles(const TypePays& A, const TypePays& B) "
                      "{ return ComparerValeurs(A, B); }", entete)
        self.assertIn("FIndexValeur = CreerIndexParComparateur(false,\n"
                      "        TMethode<Integer(const TypePays&, const TypePays&)>::De<&TXiPays_Base::ComparerValeursArticles>(this));",
                      source)

    def test_cle_enregistrement_entier(self) -> None:
        # A record field named whole is one key, compared by its type's
        # registered comparer; the lookups take the record.
        d = self.dossier.lire("model/T.decl.toml", """
            [[enregistrement]]
            nom = "TypeQui"
            champs = [{ nom = "Genre", type = "Byte" }, { nom = "Numero", type = "Cardinal" }]

            [[table]]
            nom = "Acces"
            champs = [{ nom = "Ident", type = "Cardinal" }, { nom = "Qui", type = "TypeQui" }, { nom = "Cours", type = "Cardinal" }]
            index = [{ nom = "QuiCours", champs = ["Qui", "Cours"], unique = true, cherche = "Chercher", liste = [{ nom = "ListeParQui", champs = 1 }] }]
            """)
        entete = ecrire_entete(d)
        source = ecrire_source(d)
        self.assertIn("Cardinal Chercher(const TypeQui& AQui, Cardinal ACours) const;", entete)
        self.assertIn("TCardinalDynArray ListeParQui(const TypeQui& AQui) const;", entete)
        self.assertIn('FIndexQuiCours = CreerIndex(true, {u"Qui"_s, u"Cours"_s});', source)
        self.assertIn("cle.Qui = AQui;", source)

    def test_texte_et_valeurs_ecrits_en_cpp(self) -> None:
        d = self.dossier.lire("model/T.decl.toml", TABLE + """
            defauts = { Nom = "L'\\"été\\"\\n", NumeroCapitale = 0x808080, Actif = true }
            accesseurs = [{ nom = "GetCapitale", champ = "NumeroCapitale", absent = 7 }]
            """)
        source = ecrire_source(d)
        self.assertIn('AEnregistrement.Nom = u"L\'\\"été\\"\\n"_s;', source)
        self.assertIn("AEnregistrement.NumeroCapitale = 0x808080;", source)
        self.assertIn("return article ? article->NumeroCapitale : 7;", source)


    def test_libelles_codes_et_tableaux_fixes(self) -> None:
        d = self.dossier.lire("model/Type_Canal.decl.toml", ENUMERATION + """
            libelles = ["Réseau \\"net\\"", ""]
            libelle = "LibelleCanal"
            codes = ["Toujours posé", "S"]
            convertir = true
            """ + ENTETE + """
              { nom = "Texte", type = "QString", indice = { min = 1, max = 5 } },
              { nom = "Autorisations", type = "Boolean", indice = { type = "TypeCanal" } },
            ]
            index = [{ nom = "Net", champs = ["Autorisations[cNet]", "Texte[0]"], unique = false, cherche = "ChercherNet" }]
            defauts = { "Texte[4]" = "fin" }
            """)
        entete = ecrire_entete(d)
        self.assertIn('CV_RESOURCESTRING(Type_Canal, cNet, "Réseau \\"net\\"")', entete)
        self.assertIn("inline QString LibelleCanal(TypeCanal AValeur) { return LibelleValeur(AValeur); }", entete)
        self.assertIn('    u"Toujours posé",', entete)
        self.assertIn("inline Integer Convertir(TypeCanal AValeur)", entete)
        self.assertIn("TTableauIntervalle<1, 5, QString> Texte{};", entete)
        self.assertIn("TTableauEnum<TypeCanal, Boolean> Autorisations{};", entete)
        self.assertIn("Cardinal ChercherNet(Boolean AAutorisationscNet, const QString& ATexte0) const;", entete)
        source = ecrire_source(d)
        self.assertIn("cle.Autorisations[TypeCanal::cNet] = AAutorisationscNet;", source)
        self.assertIn("cle.Texte.APosition(0) = ATexte0;", source)
        self.assertIn('AEnregistrement.Texte.APosition(4) = u"fin"_s;', source)


class LigneDeCommande(unittest.TestCase):
    def setUp(self) -> None:
        self.dossier = Dossier()
        self.sortie = self.dossier.racine / "gen"

    def tearDown(self) -> None:
        self.dossier.fermer()

    def lancer(self, *arguments: str) -> subprocess.CompletedProcess:
        environnement = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
        return subprocess.run([sys.executable, str(OUTILS / "gendecl.py"), *arguments, "--racine", str(self.dossier.racine),
                               "--sortie", str(self.sortie)], capture_output=True, text=True, env=environnement)

    def test_fichiers_dependances_et_reecriture_seulement_si_change(self) -> None:
        self.dossier.ecrire("model/Type_E.decl.toml", '[[enumeration]]\nnom = "TypeE"\nvaleurs = ["a"]\n')
        description = self.dossier.ecrire("model/T.decl.toml", 'importe = ["model/Type_E.decl.toml"]\n' + TABLE)
        dependances = self.sortie / "model/T.decl.d"
        resultat = self.lancer(str(description), "--dependances", str(dependances))
        self.assertEqual(resultat.returncode, 0, resultat.stderr)
        entete = self.sortie / "model/T.decl.h"
        self.assertTrue(entete.is_file())
        self.assertTrue((self.sortie / "model/T.decl.cpp").is_file())
        texte = dependances.read_text()
        self.assertTrue(texte.startswith(f"{entete}: "), texte)
        self.assertIn("Type_E.decl.toml", texte)

        # Unchanged text: the file is left as it was, so nothing recompiles.
        os.utime(entete, ns=(1_000_000_000, 1_000_000_000))
        self.assertEqual(self.lancer(str(description)).returncode, 0)
        self.assertEqual(entete.stat().st_mtime_ns, 1_000_000_000)

    def test_erreur_sur_la_sortie_d_erreur(self) -> None:
        description = self.dossier.ecrire("model/T.decl.toml", TABLE + "inconnue = 1\n")
        resultat = self.lancer(str(description))
        self.assertEqual(resultat.returncode, 1)
        self.assertIn("gendecl: model/T.decl.toml:10: table Pays: unknown key 'inconnue'", resultat.stderr)
        self.assertFalse((self.sortie / "model/T.decl.h").exists())

    def test_registre(self) -> None:
        a = self.dossier.ecrire("model/A.decl.toml", TABLE)
        b = self.dossier.ecrire("model/B.decl.toml", PARAMETRES + "]\n")
        resultat = self.lancer(str(a), str(b), "--registre", "model/Declarations_essai", "--nom", "essai")
        self.assertEqual(resultat.returncode, 0, resultat.stderr)
        source = (self.sortie / "model/Declarations_essai.decl.cpp").read_text()
        self.assertIn('#include "model/A.h"', source)
        self.assertIn("t.Classe = TXiPays::Classe();", source)
        self.assertIn("p.Classe = TParametresEssai::Classe();", source)
        self.assertIn("QList<TDeclarationTable> DeclarationsTables_essai();",
                      (self.sortie / "model/Declarations_essai.decl.h").read_text())


if __name__ == "__main__":
    unittest.main()
