#pragma once
// The block definitions of a written base: while a base is written, every
// net table reports its articles; they are grouped into blocks of about
// 16 KB (the table's articles per block), each remembered by its first and
// last idents and the stream position of its first article. The cache of
// bases saves them after its copy of the base and reads them back to cut
// that copy into the same blocks.
//
// Stream form: the canary "Bloc" (u32 0x636F6C42), then per net name, in
// name order: the name, the count of its blocks, and per block IdentDebut,
// IdentFin (u32) and the start position (i64).

#include "netbase/base/NetBase.h"

#include "compat/rtl/ResourceStrings.h"

namespace RS_DefinitionsBlocs {
CV_RESOURCESTRING(DefinitionsBlocs, SCanary, "Problème canary- Flux invalide")
CV_RESOURCESTRING(DefinitionsBlocs, SBlocSansDebut, "Bloc d'articles sans premier article : %s")
CV_RESOURCESTRING(DefinitionsBlocs, SNombreBlocs, "Nombre de blocs invalide : %s")
}

inline constexpr Cardinal CanaryDefinitionsBlocs = 0x636F6C42;

struct TypeArticleDefinitionBlocNetXi
{
    QString NomNetDonnees;
    Cardinal IdentDebut = 0;
    Cardinal IdentFin = 0;
    Int64 PositionDebutArticle = 0;
};

class TGestionDefinitionBlocsNetXi : public TObjetInterfacable, public virtual IGestionDefinitionsBlocsNetXi
{
    CV_CLASSE(TGestionDefinitionBlocsNetXi, TObjetInterfacable)
    CV_INTERFACES(TGestionDefinitionBlocsNetXi, IGestionDefinitionsBlocsNetXi)

    TGestionDefinitionBlocsNetXi() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    void ActiverDefinitionsBlocs(bool AActif) override { FActif = AActif; }
    void NoterArticle(TNetXi* ANetTable, Int64 ADebut, Int64 AFin, Cardinal AIdent, Cardinal ANumeroOrdre,
                      Cardinal ANombre) override;
    void LireDefinitionsBlocs(IFormatter* AFormateur) override;
    void EcrireDefinitionsBlocs(IFormatter* AFormateur) override;
    QList<TypeBlocArticles> BlocsDeNetDonnee(const QString& ANom) override;
    // This side never knows the article offsets.
    bool OffsetsArticle(const QString& ANom, TypeOffsetsDArticle& AOffsets) override { return false; }

    // The same with the table's name and block size (the net table gives
    // them to NoterArticle).
    void NoterArticleBloc(const QString& ANom, Cardinal AArticlesParBloc, Int64 ADebut, Cardinal AIdent, Cardinal ANumeroOrdre,
                          Cardinal ANombre);
    // In order: by net name, then by first ident.
    const QList<TypeArticleDefinitionBlocNetXi>& Definitions() const { return FDefinitions; }

private:
    void Ajouter(const TypeArticleDefinitionBlocNetXi& ADefinition);
    qsizetype Indice(const QString& ANom, Cardinal AIdentDebut) const;

    QList<TypeArticleDefinitionBlocNetXi> FDefinitions;
    // The block being built: its name and first ident.
    bool FBlocEnCours = false;
    QString FNomEnCours;
    Cardinal FIdentEnCours = 0;
    bool FActif = true;
};
