#include "core/xi/TransactionsContrats.h"

void TObjetTransactionnel::InitTransaction()
{
    ++FNiveauxEnAttente;
}

void TObjetTransactionnel::SauvegarderAvantModification()
{
    // No level opened since the last copy (or none open at all): the
    // current level already has its copy, or there is nothing to undo.
    if (FNiveauxEnAttente == 0)
        return;
    auto* copie = dynamic_cast<TObjetTransactionnel*>(ClassType()->Creer());
    if (!copie)
        throw EInvalidOpException(RS_TransactionsContrats::SCopieImpossible, {ClassName()});
    try {
        copie->CopierEtat(this);
    } catch (...) {
        Liberer(copie);
        throw;
    }
    // The copy stands for the current level and the levels opened before it
    // since the previous copy.
    copie->FNiveauxEnAttente = FNiveauxEnAttente - 1;
    copie->FCopie = FCopie;
    FCopie = copie;
    FNiveauxEnAttente = 0;
}

void TObjetTransactionnel::LibererCopieSauvegardee(TObjetTransactionnel* ACopie)
{
    // Its chain now belongs to this object: freeing it must not roll back.
    ACopie->FNiveauxEnAttente = 0;
    ACopie->FCopie = nullptr;
    ACopie->LibererCopie();
    Liberer(ACopie);
}

void TObjetTransactionnel::Commit()
{
    if (FNiveauxEnAttente > 0) {
        --FNiveauxEnAttente;
        return;
    }
    if (!FCopie)
        return;
    if (FCopie->FNiveauxEnAttente > 0) {
        // The enclosing level had no copy of its own: this one serves it.
        --FCopie->FNiveauxEnAttente;
        return;
    }
    TObjetTransactionnel* copie = FCopie;
    FCopie = copie->FCopie;
    LibererCopieSauvegardee(copie);
}

void TObjetTransactionnel::Rollback()
{
    if (FNiveauxEnAttente > 0) {
        --FNiveauxEnAttente;
        return;
    }
    if (!FCopie) {
        RestaurerSansCopie();
        return;
    }
    TObjetTransactionnel* copie = FCopie;
    CopierEtat(copie);
    FNiveauxEnAttente = copie->FNiveauxEnAttente;
    FCopie = copie->FCopie;
    LibererCopieSauvegardee(copie);
}

void TObjetTransactionnel::BeforeDestruction()
{
    while (FNiveauxEnAttente > 0 || FCopie)
        Rollback();
    inherited::BeforeDestruction();
}

// ---------------------------------------------------------------------------

void TListeObjetsTransactionnels::InitialiserObjets()
{
    for (TObjetTransactionnel* o : QList<TObjetTransactionnel*>(FObjets))
        if (o)
            o->Initialiser();
}

void TListeObjetsTransactionnels::InitTransaction()
{
    for (TObjetTransactionnel* o : QList<TObjetTransactionnel*>(FObjets))
        if (o)
            o->InitTransaction();
}

void TListeObjetsTransactionnels::Commit()
{
    for (TObjetTransactionnel* o : QList<TObjetTransactionnel*>(FObjets))
        if (o)
            o->Commit();
}

void TListeObjetsTransactionnels::Rollback()
{
    for (TObjetTransactionnel* o : QList<TObjetTransactionnel*>(FObjets))
        if (o)
            o->Rollback();
}
