"""The C++ of the net forms of a table: each form's net record, its net
table class with the two conversions, and the table's instanciator."""

from __future__ import annotations

from .ecriture import Code
from .modele import ChampNet, Enregistrement, FormeNet, ListeNet, TableNet
from .types import Types, chaine_cpp

ENTETE_NET = "model/nettables/NetXiOB.h"
ENTETE_CONVERSIONS = "model/nettables/ConversionsReferencesNet.h"


def version_cpp(numeros: list[int]) -> str:
    return f"VersionDe({{{', '.join(str(n) for n in numeros)}}})" if numeros else "TypeVersion{}"


def classe_parente(table: TableNet, forme: FormeNet) -> str:
    paire = f"{table.enregistrement}, {table.type_net(forme)}"
    if table.partagee:
        return f"TNetXiTransType<{paire}>"
    if forme.seuil is None:
        return f"TNetXiOBType<{paire}>"
    return f"TNetXiOBTypeAncien<{paire}>"


def ecrire_declaration_table_net(h: Code, table: TableNet) -> None:
    for forme in table.formes:
        ecrire_declaration_forme(h, table, forme)
    h.commentaire(f'Chooses the form of "{table.nom_net}" for the base\'s version and has the base create it.')
    with h.bloc(f"class {table.instanciateur} : public TObject", "};"):
        h(f"CV_CLASSE({table.instanciateur}, TObject)")
        h.vide()
        h.acces("public")
        h(f"{table.instanciateur}() = default;")
        h("static TNetXi* Instancier(TNetBase* ANetBase, Cardinal ATailleMoyenne, Byte ACacheServeurOptimise);")
    h.vide()


def ecrire_declaration_forme(h: Code, table: TableNet, forme: FormeNet) -> None:
    type_net = table.type_net(forme)
    classe = table.classe_generee(forme)
    parente = classe_parente(table, forme)
    courante = forme.seuil is None
    with h.bloc(f"struct {type_net}", "};"):
        for c in forme.champs:
            h(f"{c.type} {c.nom}{{}};")
    h(f"CV_ENREGISTREMENT({type_net}, {', '.join(c.nom for c in forme.champs)})")
    h.vide()
    if courante:
        h.commentaire(f'The current form of "{table.nom_net}".')
    else:
        h.commentaire(f"The form of \"{table.nom_net}\" below {'.'.join(str(n) for n in forme.seuil or [])}: "
                      f"read, never written.")
    with h.bloc(f"class {classe} : public {parente}", "};"):
        h(f"CV_CLASSE({classe}, {parente})")
        h.vide()
        h.acces("public")
        h(f"using {parente.split('<', 1)[0]}::{parente.split('<', 1)[0]};")
        h(f"void ConvertirNetEnArticle(Ref<IResultat>& AResultat, const {type_net}& ANet, {table.enregistrement}& AArticle,")
        h("                           bool AModification) override;")
        if courante:
            h(f"void ConvertirArticleEnNet(Ref<IResultat>& AResultat, const {table.enregistrement}& AArticle, "
              f"{type_net}& ANet, bool AEcriture,")
            h("                           Cardinal ANumeroArticle) override;")
        elif table.partagee:
            h(f"void ConvertirArticleEnNet(Ref<IResultat>&, const {table.enregistrement}&, {type_net}&, bool, Cardinal) override;")
        if forme.complement:
            h.acces("protected")
            h.commentaire("The hand-written part, after the generated one.")
            h(f"virtual void CompleterNetEnArticle(Ref<IResultat>& AResultat, const {type_net}& ANet, "
              f"{table.enregistrement}& AArticle, bool AModification) {{}}")
            if courante:
                h(f"virtual void CompleterArticleEnNet(Ref<IResultat>& AResultat, const {table.enregistrement}& AArticle, "
                  f"{type_net}& ANet, bool AEcriture, Cardinal ANumeroArticle) {{}}")
    h.vide()


def table_referencee(c: ChampNet) -> str:
    return f"NetBase()->BaseXi() ? NetBase()->BaseXi()->GetTable<{c.table}>() : nullptr"


def defaut_reference(c: ChampNet) -> str:
    return "" if c.defaut is None else f", true, {c.defaut}u"


def ecrire_definition_table_net(c: Code, table: TableNet, types: Types, article: Enregistrement) -> None:
    for forme in table.formes:
        ecrire_definition_forme(c, table, forme, types, article)
    with c.bloc(f"TNetXi* {table.instanciateur}::Instancier(TNetBase* ANetBase, Cardinal ATailleMoyenne, "
                f"Byte ACacheServeurOptimise)"):
        anciennes = [f for f in table.formes if f.seuil is not None]
        courante = table.formes[-1]
        c("const TFabriqueNetXi forme = ChoisirFormeNet(")
        with c.retrait():
            c("ANetBase->VersionBase(),")
            c("{" + ", ".join(f"{{{version_cpp(f.seuil or [])}, &FabriqueNetXiOB<{table.classe(f)}>}}"
                              for f in anciennes) + "},")
            c(f"&FabriqueNetXiOB<{table.classe(courante)}>);")
        if table.partagee:
            c(f"const TypeVersion premiere = PremiereVersionParProduit(ANetBase->ProduitFormat(), "
              f"{version_cpp(table.premiere_version_autres)}, {version_cpp(table.premiere_version)});")
        else:
            c(f"const TypeVersion premiere = {version_cpp(table.premiere_version)};")
        classe_xi = f"ClasseDe<{table.classe_xi}>()" if table.classe_xi else "nullptr"
        creation = (f"ANetBase->CreerNetXi(forme, {classe_xi}, {chaine_cpp(table.nom_net)}, premiere, ATailleMoyenne, "
                    f"ACacheServeurOptimise, 0)")
        if not table.convertisseurs and not table.actions and table.gestionnaire is None:
            c(f"return {creation};")
        else:
            c(f"TNetXi* table = {creation};")
            if table.gestionnaire is not None:
                with c.bloc("if (table && ANetBase->BaseXi())"):
                    c(f"ANetBase->BaseXi()->SetGestionnaireArticlesInitiaux({classe_xi}, "
                      f"NouveauRef<IGestionnaireArticlesInitiaux, {table.gestionnaire}>(ANetBase->BaseXi()));")
            if table.convertisseurs or table.actions:
                c("// Conversion work only while an older base is being converted.")
                with c.bloc("if (table && ANetBase->Convertisseurs())"):
                    ajouts = [(f"ANetBase->Convertisseurs()->AjouterConvertisseurPostTable({chaine_cpp(cv.nom)}, "
                               f"{cv.fabrique}(ANetBase), {{{', '.join(f'ClasseDe<{c}>()' for c, _ in cv.apres)}}});"
                               if cv.apres else
                               f"ANetBase->Convertisseurs()->AjouterConvertisseur({chaine_cpp(cv.nom)}, "
                               f"{cv.fabrique}(ANetBase));", cv.avant) for cv in table.convertisseurs]
                    ajouts += [(f"table->AjouterActionPostLecture({a.fabrique}(ANetBase));", a.avant)
                               for a in table.actions]
                    for ajout, avant in ajouts:
                        if avant is not None:
                            c(f"if (ANetBase->VersionBase() < {version_cpp(avant)})")
                            with c.retrait():
                                c(ajout)
                        else:
                            c(ajout)
            c("return table;")
    c.vide()


def ecrire_definition_forme(c: Code, table: TableNet, forme: FormeNet, types: Types, article: Enregistrement) -> None:
    classe = table.classe_generee(forme)
    type_net = table.type_net(forme)
    with c.bloc(f"void {classe}::ConvertirNetEnArticle(Ref<IResultat>& AResultat, const {type_net}& ANet, "
                f"{table.enregistrement}& AArticle, bool AModification)"):
        c("(void)AResultat;")
        c("(void)AModification;")
        for champ in forme.champs:
            cible = f"AArticle.{champ.champ}"
            source = f"ANet.{champ.nom}"
            if champ.sorte == "copie":
                c(f"{cible} = {source};")
            elif champ.sorte == "reference":
                obligatoire = "true" if champ.obligatoire_lecture else "false"
                c(f"{cible} = NumeroArticleDepuisIdent({table_referencee(champ)}, {source}, {obligatoire}, Xi(), "
                  f"AResultat{defaut_reference(champ)});")
            elif champ.sorte == "old_domaine":
                c(f"{cible} = OldDomaineEnDomaine({source}, {'true' if champ.elargir else 'false'});")
            elif champ.sorte == "auteur":
                obligatoire = "true" if champ.obligatoire_lecture else "false"
                c(f"{cible}.Genre = {source};")
                c(f"{cible}.Numero = NumeroArticleDepuisIdent(TableDeGenre(NetBase()->BaseXi(), {source}), "
                  f"ANet.{champ.ident}, {obligatoire}, Xi(), AResultat{defaut_reference(champ)});")
            elif champ.sorte == "cardinal":
                enumeration = types.type_champ_connu(article, champ.champ or "")
                c(f"{cible} = {source} < Cardinal(NombreValeursEnum<{enumeration}>()) ? {enumeration}({source}) "
                  f": {enumeration}{{}};")
        for nom, valeur in forme.constantes:
            type_ = types.type_champ_connu(article, nom)
            c(f"AArticle.{nom} = {types.valeur(type_, valeur, nom)};")
        if forme.complement:
            c("CompleterNetEnArticle(AResultat, ANet, AArticle, AModification);")
    c.vide()
    if forme.seuil is None:
        with c.bloc(f"void {classe}::ConvertirArticleEnNet(Ref<IResultat>& AResultat, const {table.enregistrement}& "
                    f"AArticle, {type_net}& ANet, bool AEcriture, Cardinal ANumeroArticle)"):
            c("(void)AResultat;")
            c("(void)AEcriture;")
            c("(void)ANumeroArticle;")
            for champ in forme.champs:
                cible = f"ANet.{champ.nom}"
                source = f"AArticle.{champ.champ}"
                if champ.sorte == "copie":
                    c(f"{cible} = {source};")
                elif champ.sorte == "reference":
                    obligatoire = "true" if champ.obligatoire_ecriture else "false"
                    c(f"{cible} = IdentDepuisNumeroArticle({table_referencee(champ)}, {source}, {obligatoire}, Xi(), "
                      f"AResultat);")
                elif champ.sorte == "cardinal":
                    c(f"{cible} = Cardinal({source});")
                elif champ.sorte == "auteur":
                    obligatoire = "true" if champ.obligatoire_ecriture else "false"
                    c(f"{cible} = {source}.Genre;")
                    c(f"ANet.{champ.ident} = IdentDepuisNumeroArticle(TableDeGenre(NetBase()->BaseXi(), {source}.Genre), "
                      f"{source}.Numero, {obligatoire}, Xi(), AResultat);")
            if forme.complement:
                c("CompleterArticleEnNet(AResultat, AArticle, ANet, AEcriture, ANumeroArticle);")
        c.vide()
    elif table.partagee:
        with c.bloc(f"void {classe}::ConvertirArticleEnNet(Ref<IResultat>&, const {table.enregistrement}&, {type_net}&, bool, "
                    f"Cardinal)"):
            c("throw EInvalidOpException(RS_NetXiOB::SFormeAncienneNonEcrite, {Nom()});")
        c.vide()


def ecrire_liste_net(c: Code, liste: ListeNet) -> None:
    with c.bloc(f"QList<TLigneListeNet> {liste.fonction}()"):
        c("return {")
        with c.retrait():
            for ligne in liste.lignes:
                cache = "true" if ligne.cache else "false"
                instancier = "nullptr" if ligne.a_venir else f"&{ligne.instanciateur}::Instancier"
                c(f"{{{chaine_cpp(ligne.instanciateur)}, {chaine_cpp(ligne.nom_net)}, {ligne.taille}, {cache}, "
                  f"{instancier}}},")
        c("};")
    c.vide()
