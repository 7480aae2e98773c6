"""The generated header and source of one description."""

from __future__ import annotations

from .base import (ENTETE_BASE_XI, ecrire_declaration_base, ecrire_declaration_requetes, ecrire_definition_base,
                   entetes_base)
from .ecriture import Code, entete_genere
from .enregistrements import ecrire_enregistrement, ecrire_enumeration
from .modele import Description, Enregistrement, Enumeration, Garde
from .parametres import ecrire_declaration_parametres, ecrire_definition_parametres
from .tables import ecrire_declaration_table, ecrire_definition_table
from .tables_net import (ENTETE_CONVERSIONS, ENTETE_NET, ecrire_declaration_table_net, ecrire_definition_table_net,
                         ecrire_liste_net)
from .types import ENTETES_TYPES, Types

ENTETE_SUPPORT = "model/Declarations.h"


def types_de(description: Description) -> Types:
    types = Types()
    types.ajouter_description(description)
    for p in description.parametres:
        for c in p.champs:
            if c.genre:
                types.indications[c.type] = c.genre
    return types


def gardes_de(description: Description) -> list[Garde]:
    """The kept objects of every table and parameter set, in order."""
    return [g for t in description.tables for g in t.gardes] + [g for p in description.parametres for g in p.gardes]


def types_utilises(description: Description) -> set[str]:
    utilises: set[str] = set()
    for element in description.ordre:
        if isinstance(element, Enregistrement):
            utilises.update(c.type for c in element.champs)
    for p in description.parametres:
        utilises.update(c.type for c in p.champs)
    for n in description.tables_net:
        utilises.update(c.type for f in n.formes for c in f.champs)
    return utilises


def ecrire_entete(description: Description) -> str:
    types = types_de(description)
    h = Code()
    h("#pragma once")
    for ligne in entete_genere(description.chemin):
        h(ligne)
    h.vide()
    inclusions = [ENTETE_SUPPORT]
    inclusions += sorted({ENTETES_TYPES[t] for t in types_utilises(description) if t in ENTETES_TYPES})
    inclusions += [i.entete_genere for i in description.imports]
    inclusions += description.entetes
    if description.tables_net or description.listes_net:
        inclusions.append(ENTETE_NET)
    if any(t.proteges for t in description.tables):
        inclusions.append("core/containers/Ensembles.h")
    for r in description.requetes:
        inclusions.append(r.entete_parent)
        inclusions += [g.entete for g in r.gardes if g.interface]
    for b in description.bases:
        inclusions.append(ENTETE_BASE_XI)
        inclusions += [e.entete for e in b.externes]
    for inclusion in dict.fromkeys(inclusions):
        h(f'#include "{inclusion}"')
    systeme = ["QString"]
    if any(r.ensemble for t in description.tables for i in t.index for r in i.recherches):
        systeme.append("algorithm")
    if any(c.indices for p in description.parametres for c in p.champs):
        systeme.append("array")
    if any(e.libelles is not None or e.codes is not None for e in description.enumerations):
        systeme.append("iterator")
    h.vide()
    for s in systeme:
        h(f"#include <{s}>")
    locales = {t.classe_base for t in description.tables} | {p.classe_base for p in description.parametres}
    locales |= {r.classe_base for r in description.requetes} | {r.classe for r in description.requetes}
    gardes = [g for g in dict.fromkeys(g.classe for g in gardes_de(description)) if g not in locales]
    gardes += [g.classe for r in description.requetes for g in r.gardes if not g.interface and g.classe not in locales]
    gardes += [o.classe for b in description.bases for o in b.tous() if o.classe not in locales]
    gardes = list(dict.fromkeys(gardes))
    if gardes:
        h.vide()
        for g in gardes:
            h(f"class {g};")
    h.vide()
    for element in description.ordre:
        if isinstance(element, Enumeration):
            ecrire_enumeration(h, element)
        else:
            ecrire_enregistrement(h, element, types)
    for t in description.tables:
        ecrire_declaration_table(h, t, types)
    for p in description.parametres:
        ecrire_declaration_parametres(h, p, types)
    for n in description.tables_net:
        ecrire_declaration_table_net(h, n)
    for r in description.requetes:
        ecrire_declaration_requetes(h, r)
    for b in description.bases:
        ecrire_declaration_base(h, b)
    for l in description.listes_net:
        h.commentaire(f"The net tables of the base {l.nom}, in the order it creates them.")
        h(f"QList<TLigneListeNet> {l.fonction}();")
        h.vide()
    return h.texte()


def ecrire_source(description: Description) -> str:
    types = types_de(description)
    c = Code()
    for ligne in entete_genere(description.chemin):
        c(ligne)
    c.vide()
    c(f'#include "{description.entete_genere}"')
    entetes_gardes = dict.fromkeys(g.entete for g in gardes_de(description))
    if description.tables_net:
        entetes_gardes[ENTETE_CONVERSIONS] = None
        for n in description.tables_net:
            if n.manuel:
                entetes_gardes[description.entete_manuel] = None
            for cv in n.convertisseurs:
                for _, entete in cv.apres:
                    entetes_gardes[entete] = None
            if n.entete_xi:
                entetes_gardes[n.entete_xi] = None
            for f in n.formes:
                for champ in f.champs:
                    if champ.entete_table:
                        entetes_gardes[champ.entete_table] = None
    for l in description.listes_net:
        for rangee in l.lignes:
            if rangee.entete:
                entetes_gardes[rangee.entete] = None
    for r in description.requetes:
        for g in r.gardes:
            entetes_gardes[g.entete] = None
    for b in description.bases:
        for e in entetes_base(b):
            entetes_gardes[e] = None
    entetes_gardes.pop(description.entete_genere, None)
    for entete in entetes_gardes:
        c(f'#include "{entete}"')
    c.vide()
    c("using namespace Qt::StringLiterals;")
    c.vide()
    for t in description.tables:
        ecrire_definition_table(c, t, types)
        c.vide()
    for p in description.parametres:
        ecrire_definition_parametres(c, p, types)
        c.vide()
    for n in description.tables_net:
        ecrire_definition_table_net(c, n, types, types.enregistrements[n.enregistrement])
    for l in description.listes_net:
        ecrire_liste_net(c, l)
    for b in description.bases:
        ecrire_definition_base(c, b)
    return c.texte()
