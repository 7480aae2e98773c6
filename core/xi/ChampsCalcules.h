#pragma once
// Fields kept derived from the others, so that lists sort and filter on a
// plain field: a rank field holds each article's position 1..N in the order
// of a comparison; a computed Boolean holds a predicate of the article.
// Both have a form that follows a parent link (the number of the parent
// article in the same table, 0 for none): the rank then follows the
// depth-first order of the forest, and a parent's Boolean is computed before
// its children's. Every change goes through the table's ModifierArticle,
// hence through its hooks and transactions.
//
// Parent links come from stored data: a cycle, or a parent that designates
// nothing, ends the walk up a chain instead of looping.

#include "core/xi/CustomXi.h"

#include "core/containers/Listes.h"
#include "core/object/ObjetInterfacable.h"

struct IChampTri : virtual IInterface
{
    CV_INTERFACE(IChampTri, IInterface, "{B2AA5DAD-EEF1-4960-BDFF-1587D550BBC6}")
    virtual void MettreAJour() = 0;
};

struct IMajChampBool : virtual IInterface
{
    CV_INTERFACE(IMajChampBool, IInterface, "{E91F686F-54AF-44E2-A6E2-406450699C37}")
    virtual void MettreAJour() = 0;
};

// A predicate of an article: (number, record).
using TPredicatArticleXi = TMethode<bool(Cardinal, const void*)>;

class TChampTri : public TObjetInterfacable, public virtual IChampTri
{
    CV_CLASSE(TChampTri, TObjetInterfacable)
    CV_INTERFACES(TChampTri, IChampTri)

    TChampTri(TCustomXi* ATable, TInfoChamp* AChampRang, const TComparaisonEnregistrements& AComparaison);

    void MettreAJour() override;

protected:
    virtual Integer Comparer(const void* AEnregistrement1, const void* AEnregistrement2) { return FComparaison(AEnregistrement1, AEnregistrement2); }
    virtual void ApresMiseAJour() {}

    TCustomXi* FTable;
    TInfoChamp* FChampRang;
    TComparaisonEnregistrements FComparaison;
    TCardinalDynArray FOrdre;

private:
    Integer ComparerPourTri(const void* AEnregistrement1, const void* AEnregistrement2) { return Comparer(AEnregistrement1, AEnregistrement2); }
};

class TChampTriAvecParente : public TChampTri
{
    CV_CLASSE(TChampTriAvecParente, TChampTri)

    TChampTriAvecParente(TCustomXi* ATable, TInfoChamp* AChampRang, TInfoChamp* AChampParent, const TComparateurContenu_& AComparaisonFreres);

protected:
    // Depth-first order of the forest.
    Integer Comparer(const void* AEnregistrement1, const void* AEnregistrement2) override;
    void ApresMiseAJour() override;

    TComparateurContenu_ FComparaisonFreres;
    Integer FOffsetParent;
    TypeListeCardinal FChaineA;
    TypeListeCardinal FChaineB;

private:
    Cardinal Parent(const void* AEnregistrement) const;
    // The article, then its ancestors, stopping at 0, at a number that
    // designates nothing, at an article that is its own parent, or at one
    // already in the chain.
    void Chaine(Cardinal ANumero, TypeListeCardinal& AChaine) const;
    Integer ComparerFreres(Cardinal ANumero1, Cardinal ANumero2);
};

class TCalculChampBool : public TObjetInterfacable, public virtual IMajChampBool
{
    CV_CLASSE(TCalculChampBool, TObjetInterfacable)
    CV_INTERFACES(TCalculChampBool, IMajChampBool)

    TCalculChampBool(TCustomXi* ATable, TInfoChamp* AChampBool, const TPredicatArticleXi& APredicat);

    void MettreAJour() override;

protected:
    // Computes one article and writes its field when it changed.
    void Calculer(Cardinal ANumero, const void* AEnregistrement);
    virtual void Parcourir();

    TCustomXi* FTable;
    TInfoChamp* FChampBool;
    TPredicatArticleXi FPredicat;
    void* FEnregistrementTmp = nullptr;
};

class TCalculChampBoolAvecParente : public TCalculChampBool
{
    CV_CLASSE(TCalculChampBoolAvecParente, TCalculChampBool)

    TCalculChampBoolAvecParente(TCustomXi* ATable, TInfoChamp* AChampBool, TInfoChamp* AChampParent, const TPredicatArticleXi& APredicat);

protected:
    // Parents first, each article once.
    void Parcourir() override;

    TInfoChamp* FChampParent;
};

Ref<IChampTri> CreerChampTri(TCustomXi* ATable, TInfoChamp* AChampRang, const TComparaisonEnregistrements& AComparaison);
Ref<IChampTri> CreerChampTriAvecParente(TCustomXi* ATable, TInfoChamp* AChampRang, TInfoChamp* AChampParent,
                                        const TComparateurContenu_& AComparaisonFreres);
Ref<IMajChampBool> CreerCalculChampBool(TCustomXi* ATable, TInfoChamp* AChampBool, const TPredicatArticleXi& APredicat);
Ref<IMajChampBool> CreerCalculChampBoolAvecParente(TCustomXi* ATable, TInfoChamp* AChampBool, TInfoChamp* AChampParent,
                                                   const TPredicatArticleXi& APredicat);

// The same with field names, looked up in the table's field descriptors
// (an unknown name raises EExceptionErreurCreationIndex).
Ref<IChampTri> CreerChampTri(TCustomXi* ATable, const QString& AChampRang, const TComparaisonEnregistrements& AComparaison);
Ref<IChampTri> CreerChampTriAvecParente(TCustomXi* ATable, const QString& AChampRang, const QString& AChampParent,
                                        const TComparateurContenu_& AComparaisonFreres);
Ref<IMajChampBool> CreerCalculChampBool(TCustomXi* ATable, const QString& AChampBool, const TPredicatArticleXi& APredicat);
Ref<IMajChampBool> CreerCalculChampBoolAvecParente(TCustomXi* ATable, const QString& AChampBool, const QString& AChampParent,
                                                   const TPredicatArticleXi& APredicat);
