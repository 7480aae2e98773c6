// Transactions of a table: materialization, commit into the enclosing
// level, rollback, and the article bookkeeping they rely on.
//
// Level values step by 4 so that "created in level L" (L + 1) and "saved in
// level L" (L + 2) of different levels never meet.

#include "core/xi/CustomXi.h"

#include <utility>

// ---------------------------------------------------------------------------
// Created lists: each created article knows its place in its level's list.

void TCustomXi::AjouterCree(TInfosTransaction* ATransaction, TArticleXi_* AArticle)
{
    AArticle->FPlaceCrees = qintptr(ATransaction->Crees.size());
    ATransaction->Crees.push_back(AArticle);
}

void TCustomXi::RetirerCree(TInfosTransaction* ATransaction, TArticleXi_* AArticle)
{
    auto& crees = ATransaction->Crees;
    const std::size_t place = std::size_t(AArticle->FPlaceCrees);
    TArticleXi_* dernier = crees.back();
    crees[place] = dernier;
    dernier->FPlaceCrees = qintptr(place);
    crees.pop_back();
    AArticle->FPlaceCrees = 0;
}

void TCustomXi::LibererArticleSupprime(TArticleXi_* AArticle)
{
    TInfosTransaction* t = FTransactionCourante;
    if (!t) {
        FAllocateurArticles->RelacherArticle(AArticle);
    } else if (AArticle->FTransaction == t->Niveau + 1) {
        RetirerCree(t, AArticle);
        FAllocateurArticles->RelacherArticle(AArticle);
    } else {
        // Kept for the rollback, which puts it back in the list.
        t->Supprimes.push_back(AArticle);
    }
}

// ---------------------------------------------------------------------------
// Snapshots

TInstantaneXi* TCustomXi::NouvelInstantane() const
{
    return new TInstantaneXi;
}

void TCustomXi::SauverEtat(TInstantaneXi& ADestination) const
{
    ADestination.TransactionCourante = FTransactionCourante;
    ADestination.NbTransactionsEnAttente = FNbTransactionsEnAttente;
    ADestination.NbArticles = FNbArticles;
}

void TCustomXi::CopierEtat(const TInstantaneXi& ASource)
{
    FTransactionCourante = ASource.TransactionCourante;
    FNbTransactionsEnAttente = ASource.NbTransactionsEnAttente;
    FNbArticles = ASource.NbArticles;
}

// ---------------------------------------------------------------------------
// Levels

TCustomXi* TCustomXi::DebuterTransaction()
{
    ++FNbTransactionsEnAttente;
    return this;
}

void TCustomXi::MaterialiserTransaction()
{
    --FNbTransactionsEnAttente;
    TInstantaneXi* instantane = NouvelInstantane();
    SauverEtat(*instantane);
    const QList<THookXi*> hooks = FHooks;
    instantane->Hooks = hooks;
    for (THookXi* h : hooks)
        instantane->EtatsHooks.append(h->DebutTransaction());
    FNumerosLibres->InitTrans();
    FListeArticles->InitTrans();
    auto* t = new TInfosTransaction;
    t->Instantane = instantane;
    t->Niveau = FTransactionCourante ? FTransactionCourante->Niveau + 4 : 4;
    FTransactionCourante = t;
    FNbTransactionsEnAttente = 0;
}

namespace {

// Hooks told of the materialization and still registered, with their state.
// A hook registered during the level opened nothing and is not told; the
// state of one removed since is freed all the same.
template <class F>
void PourChaqueHookDuNiveau(const TInstantaneXi& AInstantane, const QList<THookXi*>& AHooksActuels, F AAppel)
{
    for (qsizetype i = 0; i < AInstantane.Hooks.size(); ++i) {
        THookXi* h = AInstantane.Hooks[i];
        TObject* etat = AInstantane.EtatsHooks.value(i);
        const qsizetype position = AHooksActuels.indexOf(h);
        if (position >= 0)
            AAppel(h, etat, Integer(position));
        Liberer(etat);
    }
}

// The level a validation or a cancellation closes: none while levels
// opened inside a pending one are counted down.
TInfosTransaction* NiveauAFermer(Integer& ANbEnAttente, TInfosTransaction* ACourante)
{
    if (ANbEnAttente > 0) {
        --ANbEnAttente;
        return nullptr;
    }
    return ACourante;
}

} // namespace

void TCustomXi::ValiderTransaction()
{
    TInfosTransaction* t = NiveauAFermer(FNbTransactionsEnAttente, FTransactionCourante);
    if (!t)
        return;
    TInstantaneXi* instantane = t->Instantane;
    if (instantane->NbTransactionsEnAttente > 0) {
        // An enclosing level shares this materialization and stays open.
        --instantane->NbTransactionsEnAttente;
        return;
    }
    TInfosTransaction* e = instantane->TransactionCourante;
    for (TArticleXi_* copie : t->Backups) {
        TArticleXi_* article = copie->FSource;
        article->FTransaction = copie->FTransaction;
        if (!e || article->FTransaction == e->Niveau + 1 || article->FTransaction == e->Niveau + 2) {
            FAllocateurBackups->RelacherArticle(copie);
        } else {
            e->Backups.push_back(copie);
            article->FTransaction = e->Niveau + 2;
        }
    }
    for (TArticleXi_* article : t->Supprimes) {
        if (!e) {
            FAllocateurArticles->RelacherArticle(article);
        } else if (article->FTransaction == e->Niveau + 1) {
            RetirerCree(e, article);
            FAllocateurArticles->RelacherArticle(article);
        } else {
            e->Supprimes.push_back(article);
        }
    }
    for (TArticleXi_* article : t->Crees) {
        if (e) {
            article->FTransaction = e->Niveau + 1;
            AjouterCree(e, article);
        } else {
            article->FTransaction = -2;
            article->FPlaceCrees = 0;
        }
    }
    delete t;
    FTransactionCourante = e;
    FNumerosLibres->Commit();
    FListeArticles->Commit();
    PourChaqueHookDuNiveau(*instantane, FHooks, [](THookXi* h, TObject* etat, Integer position) {
        h->ValidationTransaction(etat, position);
    });
    delete instantane;
}

void TCustomXi::AnnulerTransaction()
{
    TInfosTransaction* t = NiveauAFermer(FNbTransactionsEnAttente, FTransactionCourante);
    if (!t)
        return;
    TInstantaneXi* instantane = t->Instantane;
    for (TArticleXi_* copie : t->Backups) {
        TArticleXi_* article = copie->FSource;
        FDescription.Copier(copie->Contenu(), article->Contenu());
        article->FTransaction = copie->FTransaction;
        FAllocateurBackups->RelacherArticle(copie);
    }
    for (TArticleXi_* article : t->Crees)
        FAllocateurArticles->RelacherArticle(article);
    delete t;
    PourChaqueHookDuNiveau(*instantane, FHooks, [](THookXi* h, TObject* etat, Integer position) {
        h->AnnulationTransaction(etat, position);
    });
    FNumerosLibres->Rollback();
    CopierEtat(*instantane);
    // Deleted articles come back to their places; places filled in the
    // level are emptied or cut away.
    FListeArticles->Rollback();
    delete instantane;
}

// ---------------------------------------------------------------------------
// TypeTransactionXi

void TypeTransactionXi::Valider()
{
    if (TCustomXi* xi = std::exchange(FXi, nullptr))
        xi->ValiderTransaction();
}

void TypeTransactionXi::Annuler()
{
    if (TCustomXi* xi = std::exchange(FXi, nullptr))
        xi->AnnulerTransaction();
}

// ---------------------------------------------------------------------------
// Number sets kept in step with a table

TEnsembleNumerosArticles::TEnsembleNumerosArticles(TCustomXi* ATable)
{
    FHook = new TWrapperCollection(ATable, this, true);
    ATable->AjouterHook(FHook);
}

TEnsembleNumerosArticles::~TEnsembleNumerosArticles()
{
    if (TWrapperCollection* h = FHook) {
        FHook = nullptr;
        h->FCollection = nullptr;
        Liberer(h);
    }
}

TWrapperCollection::TWrapperCollection(TCustomXi* ATable, TCollection_Transactionnelle_Cardinal* ACollection, bool APossedeCollection)
    : THookXi(ATable), FCollection(ACollection), FPossedeCollection(APossedeCollection)
{
}

TWrapperCollection::~TWrapperCollection()
{
    TCollection_Transactionnelle_Cardinal* c = FCollection;
    FCollection = nullptr;
    if (c && FPossedeCollection) {
        if (auto* ensemble = dynamic_cast<TEnsembleNumerosArticles*>(c))
            ensemble->FHook = nullptr;
        Liberer(c);
    }
}

void TWrapperCollection::ApresSuppression(const TCardinalDynArray& ANumeros)
{
    if (FCollection)
        for (Cardinal n : ANumeros)
            FCollection->SupprimerValeur(n);
}

void TWrapperCollection::AvantVidage()
{
    if (FCollection)
        FCollection->Clear();
}

TObject* TWrapperCollection::DebutTransaction()
{
    if (FCollection)
        FCollection->InitTrans();
    return nullptr;
}

void TWrapperCollection::AnnulationTransaction(TObject*, Integer)
{
    if (FCollection)
        FCollection->Rollback();
}

void TWrapperCollection::ValidationTransaction(TObject*, Integer)
{
    if (FCollection)
        FCollection->Commit();
}
