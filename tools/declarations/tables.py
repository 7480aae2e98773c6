"""Table base classes TXiX_Base: constructor with the kept objects, indexes,
references, defaults of a new article, lookups, accessors and the selection
list."""

from __future__ import annotations

from .ecriture import Code, liste_chaines, nom_argument
from .lecture import nom_de_cle
from .modele import Garde, Index, Recherche, Table
from .types import Types, chaine_cpp


def arguments_gardes(gardes: list[Garde]) -> str:
    return ", ".join(f"{g.classe}* A{g.nom}" for g in gardes)


def champs_recherche(index: Index, recherche: Recherche) -> list[str]:
    champs = [nom_de_cle(c) for c in index.champs]
    return champs[: recherche.nb_champs] if recherche.nb_champs else champs


def signature_recherche(table: Table, index: Index, recherche: Recherche, types: Types, qualifiee: bool) -> str:
    champs = champs_recherche(index, recherche)
    arguments = ", ".join(f"{types.argument(types.type_champ_connu(table.enregistrement, c))} {nom_argument(c, champs)}"
                          for c in champs)
    if recherche.projection:
        resultat = f"QList<{types.type_champ_connu(table.enregistrement, recherche.projection)}>"
    elif recherche.compte:
        resultat = "Integer"
    else:
        resultat = "TCardinalDynArray" if recherche.liste else "Cardinal"
    nom = f"{table.classe_base}::{recherche.nom}" if qualifiee else recherche.nom
    return f"{resultat} {nom}({arguments}) const"


def ecrire_declaration_table(h: Code, table: Table, types: Types) -> None:
    t = table.enregistrement.nom
    base = table.classe_base
    h.commentaire(f"The table of {t}: its indexes and references, and its lookups and accessors."
                  + ("" if table.classe == base else f"\n{table.classe} adds what is written by hand."))
    with h.bloc(f"class {base} : public TXiClientServeur<{t}>", "};"):
        h(f"CV_CLASSE({base}, TXiClientServeur<{t}>)")
        h.vide()
        if table.gardes:
            explicite = "explicit " if len(table.gardes) == 1 else ""
            h.commentaire("The objects kept, not owned.")
            h(f"{explicite}{base}({arguments_gardes(table.gardes)});")
        else:
            h(f"{base}() = default;")
        h.vide()
        h.commentaire("Declares the indexes once the table itself is built.")
        h("void Initialiser() override;")
        if table.references:
            h("void DeclarerReferencements() override;")
        if table.defauts or table.proprietaire:
            h.commentaire("A cleared record with the defaults of a new article"
                          + (", owned by the connected user's copy." if table.proprietaire else "."))
            h(f"void InitialiserEnregistrement({t}& AEnregistrement) override;")
        h.vide()
        for g in table.gardes:
            h(f"{g.classe}* {g.nom}() const {{ return F{g.nom}; }}")
        for i in table.index:
            h(f"TIndexComparaison<{t}>* Index{i.nom}() const {{ return FIndex{i.nom}; }}")
        recherches = [(i, r) for i in table.index for r in i.recherches]
        if recherches:
            h.vide()
            h.commentaire("Lookups on an index: the first article, every article in index order, their count\n"
                          "or one field of each, of the articles whose key equals the arguments; 0 or an empty\n"
                          "list when none.")
            for i, r in recherches:
                h(signature_recherche(table, i, r, types, False) + ";")
        if table.accesseurs:
            h.vide()
            h.commentaire("Fields of an article; when the number designates none, the field's zero value or the\n"
                          "value the description gives.")
            for a in table.accesseurs:
                type_ = types.type_champ(table.enregistrement, a.champ)
                h(f"{type_} {a.nom}(Cardinal ANumero) const;")
        if table.remplir_liste:
            ecrire_remplir_liste(h, table)
        ecrire_declarations_formes(h, table)
        modes = [i for i in table.index if i.mode]
        methodes = [i for i in table.index if i.methode]
        if modes or methodes or table.proteges:
            h.vide()
            h.acces("protected")
        if table.proteges:
            ecrire_instantane_proteges(h)
        if modes:
            h.commentaire("Whether an article is indexed, and how; the default gives every article the same mode.")
            for i in modes:
                h(f"virtual TypeModeIndexation {i.mode}(const {t}& AEnregistrement) const;")
        if methodes:
            h.commentaire("The orders of the indexes on whole records (negative, 0, positive), written by hand.")
            for i in methodes:
                h(f"virtual Integer {i.methode}(const {t}& A, const {t}& B) const = 0;")
        if table.gardes or table.index or table.proteges:
            h.vide()
            h.acces("private")
        if table.proteges:
            h("TypeEnsembleCardinal FProteges;")
        for i in table.index:
            if i.comparaison:
                h(f"Integer Comparer{i.nom}(const {t}& A, const {t}& B) {{ return {i.comparaison}(A.{types.acces_cpp(table.enregistrement, i.champs[0])}, B.{types.acces_cpp(table.enregistrement, i.champs[0])}); }}")
        for i in methodes:
            h(f"Integer {i.methode}Articles(const {t}& A, const {t}& B) {{ return {i.methode}(A, B); }}")
        for i in modes:
            h(f"TypeModeIndexation {i.mode}Article(const void* AEnregistrement)")
            h("{")
            h(f"    return {i.mode}(*static_cast<const {t}*>(AEnregistrement));")
            h("}")
        for g in table.gardes:
            h(f"{g.classe}* F{g.nom};")
        for i in table.index:
            h(f"TIndexComparaison<{t}>* FIndex{i.nom} = nullptr;")
    h.vide()


def ecrire_remplir_liste(h: Code, table: Table) -> None:
    r = table.remplir_liste
    assert r is not None
    t = table.enregistrement.nom
    h.vide()
    if r.selection:
        h.commentaire(f"The selection list: an empty entry (number 0), then every article in the order of\n"
                      f"Index{r.index}, showing its {r.texte}. Answers the position of ASelection's text (the\n"
                      f"first entry with that text), 0 when ASelection designates no article.")
        h("template <class TListe>")
        with h.bloc("Integer RemplirListe(TListe* AListe, Cardinal ASelection) const"):
            h(f"return RemplirListeParIndex(AListe, FIndex{r.index}, ASelection,")
            h(f"                            [](const {t}& AArticle) {{ return AArticle.{r.texte}; }});")
    else:
        h.commentaire(f"The selection list: an empty entry (number 0), then every article in the order of\n"
                      f"Index{r.index}, showing its {r.texte}.")
        h("template <class TListe>")
        with h.bloc("void RemplirListe(TListe* AListe) const"):
            h(f"RemplirListeParIndex(AListe, FIndex{r.index}, 0,")
            h(f"                     [](const {t}& AArticle) {{ return AArticle.{r.texte}; }});")


def ecrire_definition_table(c: Code, table: Table, types: Types) -> None:
    t = table.enregistrement.nom
    base = table.classe_base
    c(f"// {base}")
    c.vide()
    if table.gardes:
        initialisations = ", ".join(f"F{g.nom}(A{g.nom})" for g in table.gardes)
        c(f"{base}::{base}({arguments_gardes(table.gardes)}) : {initialisations} {{}}")
        c.vide()
    with c.bloc(f"void {base}::Initialiser()"):
        c("inherited::Initialiser();")
        for secret in table.secrets:
            c(f"DeclarerChampSecret({chaine_cpp(secret)});")
        for champ, fonction in table.comparateurs:
            c(f"DeclarerComparateurChamp(GetInfosChamps(), {chaine_cpp(champ)}, &{fonction});")
        for i in table.index:
            champs = liste_chaines(i.champs)
            if i.methode:
                c(f"FIndex{i.nom} = CreerIndexParComparateur({cpp_bool(i.unique)},")
                c(f"    TMethode<Integer(const {t}&, const {t}&)>::De<&{base}::{i.methode}Articles>(this));")
            elif i.comparaison:
                c(f"FIndex{i.nom} = CreerIndexParComparateur({cpp_bool(i.unique)},")
                c(f"    TMethode<Integer(const {t}&, const {t}&)>::De<&{base}::Comparer{i.nom}>(this));")
            elif i.mode:
                c(f"FIndex{i.nom} = CreerIndexAvecMode(this, {champs},")
                c(f"                                   TProcModeIndex_::De<&{base}::{i.mode}Article>(this));")
            elif i.filtre:
                c(f"FIndex{i.nom} = CreerIndex({cpp_bool(i.unique)}, {champs}, {chaine_cpp(i.filtre)});")
            else:
                c(f"FIndex{i.nom} = CreerIndex({cpp_bool(i.unique)}, {champs});")
    c.vide()
    if table.references:
        with c.bloc(f"void {base}::DeclarerReferencements()"):
            c("inherited::DeclarerReferencements();")
            for r in table.references:
                champ = chaine_cpp(r.champ)
                if r.genre is not None:
                    c(f"DeclarerReferencementParGenre(TypeInfo<{r.type_genre}>(), {cpp_bool(r.par_ident)}, {champ}, "
                      f"{chaine_cpp(r.genre)}, {cpp_bool(r.zero)});")
                else:
                    destination = "this" if r.table == "soi" else f"F{r.table}"
                    fonction = "DeclarerReferencementParIdent" if r.par_ident else "DeclarerReferencement"
                    c(f"{fonction}({champ}, {destination}, {cpp_bool(r.zero)});")
        c.vide()
    if table.defauts or table.proprietaire:
        with c.bloc(f"void {base}::InitialiserEnregistrement({t}& AEnregistrement)"):
            c(f"AEnregistrement = {t}();")
            for champ, valeur in table.defauts:
                type_ = types.type_champ_connu(table.enregistrement, champ)
                c(f"AEnregistrement.{types.acces_cpp(table.enregistrement, champ)} = {types.valeur(type_, valeur, champ)};")
            if table.proprietaire:
                p = table.proprietaire
                c(f"if (F{p.copies})")
                c(f"    AEnregistrement.{types.acces_cpp(table.enregistrement, p.champ)} = "
                  f"F{p.copies}->NumeroCopieUtilisateurCourant();")
        c.vide()
    ecrire_definitions_formes(c, table, types)
    for i in table.index:
        for recherche in i.recherches:
            cles = champs_recherche(i, recherche)
            with c.bloc(signature_recherche(table, i, recherche, types, True)):
                c(f"{t} cle;")
                for champ in cles:
                    c(f"cle.{types.acces_cpp(table.enregistrement, champ)} = {nom_argument(champ, cles)};")
                niveau = f", {recherche.nb_champs}" if recherche.nb_champs else ""
                if recherche.projection:
                    type_ = types.type_champ_connu(table.enregistrement, recherche.projection)
                    c(f"QList<{type_}> valeurs;")
                    c(f"for (Cardinal n : FIndex{i.nom}->GetNumerosArticles(cle{niveau}))")
                    c(f"    valeurs.append(Contenu(n)->{types.acces_cpp(table.enregistrement, recherche.projection)});")
                    if recherche.ensemble:
                        c("std::sort(valeurs.begin(), valeurs.end());")
                        c("valeurs.erase(std::unique(valeurs.begin(), valeurs.end()), valeurs.end());")
                    c("return valeurs;")
                elif recherche.compte:
                    c(f"return Integer(FIndex{i.nom}->GetNumerosArticles(cle{niveau}).size());")
                else:
                    operation = "GetNumerosArticles" if recherche.liste else "ChercherNumero"
                    c(f"return FIndex{i.nom}->{operation}(cle{niveau});")
            c.vide()
    for a in table.accesseurs:
        type_ = types.type_champ_connu(table.enregistrement, a.champ)
        absent = types.valeur(type_, a.absent, a.nom) if a.absent else types.zero(type_)
        with c.bloc(f"{type_} {base}::{a.nom}(Cardinal ANumero) const"):
            c(f"const {t}* article = Contenu(ANumero);")
            c(f"return article ? article->{types.acces_cpp(table.enregistrement, a.champ)} : {absent};")
        c.vide()
    for i in table.index:
        if i.mode:
            mode = "modeUnique" if i.unique else "modeNonUnique"
            with c.bloc(f"TypeModeIndexation {base}::{i.mode}(const {t}&) const"):
                c(f"return TypeModeIndexation::{mode};")
            c.vide()


def cpp_bool(v: bool) -> str:
    return "true" if v else "false"


def ecrire_declarations_formes(h: Code, table: Table) -> None:
    for d in table.par_defaut:
        h.vide()
        h.commentaire(f"The lowest-numbered article whose {d.champ} is set; 0 when none.")
        h(f"Cardinal {d.nom}() const;")
    if table.proprietaire and table.proprietaire.groupe:
        h.vide()
        h.commentaire(f"In ascending number, the articles whose owner ({table.proprietaire.champ}) is a user copy of that\n"
                      "group copy; an owner that cannot be read is skipped.")
        h(f"TCardinalDynArray {table.proprietaire.groupe}(Cardinal ANoCopieGroupe) const;")
    if table.proteges:
        p = table.proteges
        refus = " and ".join(x for x, oui in (("changed", p.modifiable), ("deleted", p.supprimable)) if oui)
        h.vide()
        h.commentaire(f"Protected articles are not {refus}. The protection is held in memory only: emptying the\n"
                      "table drops it, and whoever protected the articles protects them again after a load.")
        h(f"void {p.proteger}(Cardinal ANumero);")
        h("bool EstProtege(Cardinal ANumero) const { return FProteges.Contains(ANumero); }")
        if p.modifiable:
            h("bool EstModifiable(Cardinal ANumero) override;")
        if p.supprimable:
            h("bool EstSupprimable(Cardinal ANumero) override;")
        h("void Vider() override;")
        h("void CopierEtat(const TInstantaneXi& ASource) override;")


def ecrire_instantane_proteges(h: Code) -> None:
    h.commentaire("The protected set travels with transactions: a rolled back level gives back the set it\n"
                  "started with, so that a protection taken there, or dropped by emptying the table there,\n"
                  "goes with it. A hand-written class with more to keep derives its snapshot from this one.")
    with h.bloc("class TInstantaneProteges : public TInstantaneXiClientServeur", "};"):
        h.acces("public")
        h("TypeEnsembleCardinal Proteges;")
    h("TInstantaneXi* NouvelInstantane() const override { return new TInstantaneProteges; }")
    h("void SauverEtat(TInstantaneXi& ADestination) const override;")


def ecrire_definitions_formes(c: Code, table: Table, types: Types) -> None:
    base = table.classe_base
    for d in table.par_defaut:
        with c.bloc(f"Cardinal {base}::{d.nom}() const"):
            with c.bloc("for (Cardinal n : GetNumerosArticles())"):
                c(f"if (Contenu(n)->{types.acces_cpp(table.enregistrement, d.champ)})")
                c("    return n;")
            c("return 0;")
        c.vide()
    if table.proprietaire and table.proprietaire.groupe:
        p = table.proprietaire
        with c.bloc(f"TCardinalDynArray {base}::{p.groupe}(Cardinal ANoCopieGroupe) const"):
            c("TCardinalDynArray resultat;")
            c(f"if (!F{p.copies})")
            c("    return resultat;")
            with c.bloc("for (Cardinal n : GetNumerosArticles())"):
                c(f"const auto* copie = F{p.copies}->Contenu(Contenu(n)->{types.acces_cpp(table.enregistrement, p.champ)});")
                c("if (copie && copie->NoCopieGroupe == ANoCopieGroupe)")
                c("    resultat.append(n);")
            c("return resultat;")
        c.vide()
    if table.proteges:
        q = table.proteges
        with c.bloc(f"void {base}::{q.proteger}(Cardinal ANumero)"):
            c("if (ANumero == 0)")
            c("    return;")
            c("// An open transaction keeps the set as it was, to give it back on rollback.")
            c("Materialiser();")
            c("FProteges.Add(ANumero);")
        c.vide()
        for oui, nom in ((q.modifiable, "EstModifiable"), (q.supprimable, "EstSupprimable")):
            if oui:
                with c.bloc(f"bool {base}::{nom}(Cardinal ANumero)"):
                    c(f"return !FProteges.Contains(ANumero) && inherited::{nom}(ANumero);")
                c.vide()
        with c.bloc(f"void {base}::Vider()"):
            c("inherited::Vider();")
            c("FProteges = TypeEnsembleCardinal();")
        c.vide()
        with c.bloc(f"void {base}::SauverEtat(TInstantaneXi& ADestination) const"):
            c("inherited::SauverEtat(ADestination);")
            c("static_cast<TInstantaneProteges&>(ADestination).Proteges = FProteges;")
        c.vide()
        with c.bloc(f"void {base}::CopierEtat(const TInstantaneXi& ASource)"):
            c("inherited::CopierEtat(ASource);")
            c("FProteges = static_cast<const TInstantaneProteges&>(ASource).Proteges;")
        c.vide()
