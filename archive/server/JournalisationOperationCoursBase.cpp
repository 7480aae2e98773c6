#include "archive/server/JournalisationOperationCoursBase.h"

TJournalisationOperationCours* JournalisationOperationCours(TBaseXi* ABase)
{
    return ABase ? ABase->GetObjetParClasse<TJournalisationOperationCours>() : nullptr;
}

void JournaliserOperation(TBaseXi* ABase, Integer AOperation, Integer ANombre, Cardinal ANumeroCours)
{
    if (TJournalisationOperationCours* j = JournalisationOperationCours(ABase))
        j->JournaliserOperationGenre(AOperation, ANombre, ANumeroCours);
}

void JournaliserOperationTexte(TBaseXi* ABase, const QString& ATexte, Integer ANombre, Cardinal ANumero)
{
    if (TJournalisationOperationCours* j = JournalisationOperationCours(ABase))
        j->JournaliserOperationGenre(ATexte, ANombre, ANumero);
}
