"""A library's list of declared tables and parameter sets: what each one's
constructor takes, its indexes and references, its fields with a sample
modification, and how to make one. The table-driven test walks it."""

from __future__ import annotations

from .ecriture import Code, entete_genere
from .generation import ENTETE_SUPPORT, types_de
from .modele import Description, FormeNet, Garde, TableNet
from .parametres import echantillon, membres
from .tables_net import ENTETE_NET, version_cpp
from .types import chaine_cpp


def fonctions(nom: str) -> tuple[str, str]:
    return f"DeclarationsTables_{nom}", f"DeclarationsParametres_{nom}"


def fonction_enumerations(nom: str) -> str:
    return f"DeclarationsEnumerations_{nom}"


def fonction_tables_net(nom: str) -> str:
    return f"DeclarationsTablesNet_{nom}"


def avec_tables_net(descriptions: list[Description]) -> bool:
    return any(d.tables_net for d in descriptions)


def ecrire_entete_registre(nom: str, descriptions: list[Description]) -> str:
    tables, parametres = fonctions(nom)
    h = Code()
    h("#pragma once")
    for ligne in entete_genere(f"the descriptions of {nom}", "the descriptions"):
        h(ligne)
    h.vide()
    h(f'#include "{ENTETE_SUPPORT}"')
    if avec_tables_net(descriptions):
        h(f'#include "{ENTETE_NET}"')
    h.vide()
    h.commentaire(f"Every table and parameter set declared in the descriptions of {nom}.")
    h(f"QList<TDeclarationTable> {tables}();")
    h(f"QList<TDeclarationParametres> {parametres}();")
    h.commentaire(f"Every enumeration declared in the descriptions of {nom}.")
    h(f"QList<TDeclarationEnumeration> {fonction_enumerations(nom)}();")
    if avec_tables_net(descriptions):
        h.commentaire(f"Every net table declared in the descriptions of {nom}, with its forms.")
        h(f"QList<TDeclarationTableNet> {fonction_tables_net(nom)}();")
    return h.texte()


def ecrire_source_registre(nom: str, chemin_entete: str, descriptions: list[Description]) -> str:
    fonction_tables, fonction_parametres = fonctions(nom)
    c = Code()
    for ligne in entete_genere(f"the descriptions of {nom}", "the descriptions"):
        c(ligne)
    c.vide()
    c(f'#include "{chemin_entete}"')
    entetes = []
    for d in descriptions:
        for x in d.tables + d.parametres:
            entetes.append(x.entete)
            entetes += [g.entete for g in x.gardes]
        if d.enumerations or d.tables_net:
            entetes.append(d.entete_genere)
        if any(f.complement for n in d.tables_net for f in n.formes):
            entetes.append(d.entete_manuel)
        entetes += [n.entete_xi for n in d.tables_net if n.entete_xi]
    for e in dict.fromkeys(entetes):
        c(f'#include "{e}"')
    c.vide()
    c("using namespace Qt::StringLiterals;")
    c.vide()
    with c.bloc(f"QList<TDeclarationTable> {fonction_tables}()"):
        c("QList<TDeclarationTable> tables;")
        for d in descriptions:
            types = types_de(d)
            for t in d.tables:
                with c.bloc(""):
                    c("TDeclarationTable t;")
                    c(f"t.Description = {chaine_cpp(d.chemin)};")
                    c(f"t.Classe = {t.classe}::Classe();")
                    if t.gardes:
                        c(f"t.Gardes = {{{', '.join(f'{g.classe}::Classe()' for g in t.gardes)}}};")
                    c(f"t.Index = {{{', '.join(chaine_cpp(i.nom) for i in t.index)}}};")
                    if t.secrets:
                        c(f"t.Secrets = {{{', '.join(chaine_cpp(x) for x in t.secrets)}}};")
                    for r in t.references:
                        if r.genre is not None and r.type_genre is not None:
                            enumeration = types.enumerations.get(r.type_genre)
                            valeurs = enumeration.valeurs if enumeration else list(r.destinations)
                            classes = ", ".join(chaine_cpp(r.destinations.get(v, "")) for v in valeurs)
                            c(f"t.References.append({{{chaine_cpp(r.champ)}, QString(), TypeInfo<{r.type_genre}>(),")
                            c(f"                     {{{classes}}}}});")
                        else:
                            destination = t.classe if r.table == "soi" else next(
                                g.classe for g in t.gardes if g.nom == r.table)
                            c(f"t.References.append({{{chaine_cpp(r.champ)}, {chaine_cpp(destination)}, nullptr, {{}}}});")
                    ecrire_fabrique(c, "t", "TXiClientServeur_", t.classe, t.gardes)
                    c("tables.append(t);")
        c("return tables;")
    c.vide()
    with c.bloc(f"QList<TDeclarationParametres> {fonction_parametres}()"):
        c("QList<TDeclarationParametres> parametres;")
        for d in descriptions:
            types = types_de(d)
            for p in d.parametres:
                with c.bloc(""):
                    c("TDeclarationParametres p;")
                    c(f"p.Description = {chaine_cpp(d.chemin)};")
                    c(f"p.Classe = {p.classe}::Classe();")
                    if p.gardes:
                        c(f"p.Gardes = {{{', '.join(f'{g.classe}::Classe()' for g in p.gardes)}}};")
                    for champ in p.champs:
                        m = membres(champ, types)
                        numero = -1 if champ.numero is None else champ.numero
                        tag = chaine_cpp(champ.tag) if champ.tag is not None else "QString()"
                        transitoire = "true" if champ.transitoire else "false"
                        tableau = "false" if m.porteur.comparer else "true"
                        c(f"p.Champs.append({{{chaine_cpp(champ.nom)}, {numero}, {tag}, {transitoire}, {tableau}, [] {{")
                        with c.retrait():
                            c("return TParametresModification{")
                            for parametre in echantillon(m):
                                c(f"    {parametre},")
                            c("};")
                        c("}});")
                    ecrire_fabrique(c, "p", "TParametresBase", p.classe, p.gardes)
                    c("parametres.append(p);")
        c("return parametres;")
    c.vide()
    ecrire_enumerations(c, nom, descriptions)
    if avec_tables_net(descriptions):
        c.vide()
        ecrire_tables_net(c, nom, descriptions)
    return c.texte()


def ecrire_tables_net(c: Code, nom: str, descriptions: list[Description]) -> None:
    with c.bloc(f"QList<TDeclarationTableNet> {fonction_tables_net(nom)}()"):
        c("QList<TDeclarationTableNet> tables;")
        for d in descriptions:
            for n in d.tables_net:
                with c.bloc(""):
                    c("TDeclarationTableNet t;")
                    c(f"t.Description = {chaine_cpp(d.chemin)};")
                    c(f"t.NomNet = {chaine_cpp(n.nom_net)};")
                    if n.classe_xi:
                        c(f"t.ClasseXi = ClasseDe<{n.classe_xi}>();")
                    c(f"t.Partagee = {'true' if n.partagee else 'false'};")
                    c(f"t.PremiereVersion = {version_cpp(n.premiere_version)};")
                    c(f"t.PremiereVersionAutres = {version_cpp(n.premiere_version_autres)};")
                    c(f"t.TypeArticle = TypeInfo<{n.enregistrement}>();")
                    for f in n.formes:
                        ecrire_forme_net(c, d, n, f)
                    c(f"t.Instancier = &{n.instanciateur}::Instancier;")
                    c("tables.append(t);")
        c("return tables;")


def ecrire_forme_net(c: Code, d: Description, n: TableNet, f: FormeNet) -> None:
    """One form in the list: its record's type and serializer, how each field
    meets the article, and a check of the constants it gives on reading."""
    type_net = n.type_net(f)
    with c.bloc(""):
        c("TDeclarationFormeNet f;")
        c(f"f.Seuil = {version_cpp(f.seuil or [])};")
        c(f"f.Classe = {n.classe(f)}::Classe();")
        c(f"f.TypeNet = TypeInfo<{type_net}>();")
        c(f"f.CreerSerialisateur = &CreerSerialisateurNet<{type_net}>;")
        champs = ", ".join(f"{{{chaine_cpp(x.nom)}, {chaine_cpp(x.champ or '')}, {chaine_cpp(x.sorte)}}}" for x in f.champs)
        c(f"f.Champs = {{{champs}}};")
        if f.constantes:
            types = types_de(d)
            article = types.enregistrements[n.enregistrement]
            tests = " && ".join(
                f"a.{nom} == {types.valeur(types.type_champ_connu(article, nom), valeur, nom)}" for nom, valeur in f.constantes)
            c("f.ConstantesLues = [](const void* AArticle) {")
            c(f"    const auto& a = *static_cast<const {n.enregistrement}*>(AArticle);")
            c(f"    return {tests};")
            c("};")
        c("t.Formes.append(f);")


def ecrire_enumerations(c: Code, nom: str, descriptions: list[Description]) -> None:
    with c.bloc(f"QList<TDeclarationEnumeration> {fonction_enumerations(nom)}()"):
        c("QList<TDeclarationEnumeration> enumerations;")
        for d in descriptions:
            for e in d.enumerations:
                with c.bloc(""):
                    c("TDeclarationEnumeration e;")
                    c(f"e.Description = {chaine_cpp(d.chemin)};")
                    c(f"e.Type = TypeInfo<{e.nom}>();")
                    c(f"e.Valeurs = {{{', '.join(chaine_cpp(v) for v in e.valeurs)}}};")
                    if e.libelles is not None:
                        c(f"e.Libelles = {{{', '.join(chaine_cpp(x) for x in e.libelles)}}};")
                        c(f"e.Libelle = [](quint8 AOrdinal) {{ return LibelleValeur({e.nom}(AOrdinal)); }};")
                        c(f"e.Cles = {{{', '.join(chaine_cpp(f'{e.unite}.{v}') for v in e.valeurs)}}};")
                        c(f"e.Ressource = [](quint8 AOrdinal) {{ return RessourceLibelle({e.nom}(AOrdinal)); }};")
                    if e.codes is not None:
                        c(f"e.Codes = {{{', '.join(chaine_cpp(x) for x in e.codes)}}};")
                        c(f"e.Code = [](quint8 AOrdinal) {{ return CodeValeur({e.nom}(AOrdinal)); }};")
                    if e.convertir:
                        c(f"e.Convertir = [](quint8 AOrdinal) {{ return Convertir({e.nom}(AOrdinal)); }};")
                    if e.ensemble:
                        c(f"e.TailleEnsemble = {e.ensemble}::TailleOctets;")
                        c(f"e.TailleEnsembleCpp = Integer(sizeof({e.ensemble}));")
                        c(f"e.TypeEnsemble = TypeInfo<{e.ensemble}>();")
                    if e.methodes:
                        c(f"e.CardinalAllerRetour = [](Cardinal AValeur) {{")
                        c(f"    return {e.methodes}::EnsembleEnCardinal({e.methodes}::CardinalEnEnsemble(AValeur));")
                        c("};")
                    c("enumerations.append(e);")
        c("return enumerations;")


def ecrire_fabrique(c: Code, variable: str, resultat: str, classe: str, gardes: list[Garde]) -> None:
    if gardes:
        arguments = ", ".join(f"AObjets.Objet<{g.classe}>()" for g in gardes)
        c(f"{variable}.Creer = [](const TObjetsDeclares& AObjets) -> {resultat}* {{")
        c(f"    return Nouveau<{classe}>({arguments});")
        c("};")
    else:
        c(f"{variable}.Creer = [](const TObjetsDeclares&) -> {resultat}* {{ return Nouveau<{classe}>(); }};")
