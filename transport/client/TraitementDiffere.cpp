#include "transport/client/TraitementDiffere.h"

bool ExecutionPossible(const QList<Ref<IAnalyseurExecutionPossibleTraitementDiffere>>& AAnalyseurs)
{
    for (const Ref<IAnalyseurExecutionPossibleTraitementDiffere>& analyseur : AAnalyseurs)
        if (!analyseur->ExecutionPossible())
            return false;
    return true;
}

bool TryGetGestionBaseUtilisateurs(Ref<IGestionBaseUtilisateurs>& AGestion)
{
    return TSingletonDictionnaireExtensions::TryGet(AGestion);
}

bool TryGetAdminJournalEvenement(Ref<IAdminJournalEvenement>& AJournal)
{
    return TSingletonDictionnaireExtensions::TryGet(AJournal);
}

Ref<IGestionBaseUtilisateurs> ExtensionGestionBaseUtilisateurs()
{
    return TSingletonDictionnaireExtensions::Get<IGestionBaseUtilisateurs>();
}
