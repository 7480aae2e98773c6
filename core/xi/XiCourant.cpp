#include "core/xi/XiCourant.h"

#include <cstdlib>

// ---------------------------------------------------------------------------
// TGestionCourant_

TGestionCourant_::TGestionCourant_(TXiCourant* AXi) : FXi(AXi)
{
    const TypeDescriptionEnregistrement& d = AXi->Description();
    FPointeurFenetre = std::calloc(1, qMax<std::size_t>(d.TailleEnregistrement, 1));
    if (!FPointeurFenetre)
        throw std::bad_alloc();
    d.Construire(FPointeurFenetre);
}

TGestionCourant_::~TGestionCourant_()
{
    FPileSauvegarde.Init();
    FXi->Description().Finaliser(FPointeurFenetre);
    std::free(FPointeurFenetre);
}

void TGestionCourant_::Ecrire(Integer AStatut)
{
    FXi->SetDerniereErreur(AStatut);
}

bool TGestionCourant_::Charger(Cardinal ANumero)
{
    FNumeroArticleCourant = ANumero;
    const TArticleXi_* a = FXi->ArticleDe(ANumero);
    if (!a) {
        FNumeroArticleCourant = 0;
        Ecrire(CXiFait);
        FXi->ViderFenetre(FPointeurFenetre);
        return false;
    }
    // Compared before the copy: after a search the status says whether the
    // key searched for was found exactly.
    const bool autreCle = FIndexCourant && FIndexCourant->Comparateur()(FPointeurFenetre, a->Contenu(), 0) != 0;
    Ecrire(autreCle ? CXiCleSuivante : CXiCree);
    FXi->CopierEnregistrement(a->Contenu(), FPointeurFenetre);
    return true;
}

bool TGestionCourant_::Acceder(Cardinal ANumero)
{
    FIndexCourant = nullptr;
    return Charger(ANumero);
}

bool TGestionCourant_::AccederParRang(TIndexXi* AIndex, Integer ARang)
{
    FIndexCourant = AIndex;
    return Charger(AIndex->NumeroDeRang(ARang));
}

// The last rank is the index's own count: a filtered index holds fewer
// articles than the table.
bool TGestionCourant_::AccederAuDernier(TIndexXi* AIndex)
{
    return AccederParRang(AIndex, AIndex->NbArticles());
}

bool TGestionCourant_::Avancer(TIndexXi* AIndex)
{
    const Integer rang = AIndex->RangDeNumero(FNumeroArticleCourant);
    return AccederParRang(AIndex, rang ? rang + 1 : 1);
}

bool TGestionCourant_::Reculer(TIndexXi* AIndex)
{
    const Integer rang = AIndex->RangDeNumero(FNumeroArticleCourant);
    return AccederParRang(AIndex, rang ? rang - 1 : AIndex->NbArticles());
}

Integer TGestionCourant_::Chercher(TIndexComparaison_* AIndex)
{
    const Integer rang = AIndex->ChercherRang(FPointeurFenetre, 0);
    AccederParRang(AIndex, rang);
    return rang;
}

Cardinal TGestionCourant_::CreerEtAcceder()
{
    const Cardinal n = FXi->CreerArticle(FPointeurFenetre);
    if (n != 0)
        FNumeroArticleCourant = n;
    return n;
}

bool TGestionCourant_::AnnulerModifications()
{
    FIndexCourant = nullptr;
    return Charger(FNumeroArticleCourant);
}

bool TGestionCourant_::Restaurer()
{
    if (FPileSauvegarde.FCount == 0)
        return false;
    FIndexCourant = nullptr;
    return Charger(FPileSauvegarde.Remove());
}

// ---------------------------------------------------------------------------
// TXiCourant

TXiCourant::~TXiCourant()
{
    // The table's own rollbacks must not reach a freed manager.
    TGestionCourant_* g = FGestionCourant;
    FGestionCourant = nullptr;
    Liberer(g);
}

void TXiCourant::Initialiser()
{
    TCustomXi::Initialiser();
    FGestionCourant = CreerGestionCourant();
}

Cardinal TXiCourant::CreerArticle(const void* AEnregistrement)
{
    const Cardinal n = TCustomXi::CreerArticle(AEnregistrement);
    if (FGestionCourant)
        FGestionCourant->OublierIndex();
    DerniereErreurXiThread = DerniereErreur();
    return n;
}

bool TXiCourant::ModifierArticle(Cardinal ANumero, const void* ANouvelEnregistrement)
{
    const bool resultat = TCustomXi::ModifierArticle(ANumero, ANouvelEnregistrement);
    if (FGestionCourant) {
        if (resultat && ANumero == FGestionCourant->FNumeroArticleCourant && ANouvelEnregistrement != FGestionCourant->FPointeurFenetre)
            CopierEnregistrement(ANouvelEnregistrement, FGestionCourant->FPointeurFenetre);
        FGestionCourant->OublierIndex();
    }
    DerniereErreurXiThread = DerniereErreur();
    return resultat;
}

bool TXiCourant::SupprimerArticles(const TCardinalDynArray& ANumeros)
{
    const bool resultat = TCustomXi::SupprimerArticles(ANumeros);
    if (resultat && FGestionCourant && FGestionCourant->FNumeroArticleCourant != 0
        && ANumeros.contains(FGestionCourant->FNumeroArticleCourant)) {
        ViderFenetre(FGestionCourant->FPointeurFenetre);
        FGestionCourant->FNumeroArticleCourant = 0;
    }
    DerniereErreurXiThread = DerniereErreur();
    return resultat;
}

void TXiCourant::AnnulerTransaction()
{
    TCustomXi::AnnulerTransaction();
    if (!FGestionCourant)
        return;
    FGestionCourant->OublierIndex();
    const TArticleXi_* a = ArticleDe(FGestionCourant->FNumeroArticleCourant);
    if (a) {
        CopierEnregistrement(a->Contenu(), FGestionCourant->FPointeurFenetre);
    } else {
        FGestionCourant->FNumeroArticleCourant = 0;
        ViderFenetre(FGestionCourant->FPointeurFenetre);
    }
}

void TXiCourant::Vider()
{
    TCustomXi::Vider();
    if (FGestionCourant) {
        FGestionCourant->FNumeroArticleCourant = 0;
        ViderFenetre(FGestionCourant->FPointeurFenetre);
    }
}
