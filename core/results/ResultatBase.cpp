#include "core/results/ResultatBase.h"

namespace {
template <class C>
Ref<IEditionResultatOperationTableau> NouveauResultatTableau(Boolean AIdentTolerant)
{
    Ref<IEditionResultatOperationTableau> resultat = NouveauRef<IEditionResultatOperationTableau, C>();
    resultat->SetIdentTolerant(AIdentTolerant);
    return resultat;
}
} // namespace

Ref<IEditionResultatOperationTableau> ResultatSuppressionTableauPartielle(Boolean AIdentTolerant)
{
    return NouveauResultatTableau<TResultatBaseSuppressionTableauPartielle>(AIdentTolerant);
}

Ref<IEditionResultatOperationTableau> ResultatModificationTableauPartielle(Boolean AIdentTolerant)
{
    return NouveauResultatTableau<TResultatBaseModificationTableauPartielle>(AIdentTolerant);
}

Ref<IEditionResultatOperationTableau> ResultatCreationTableauPartielle(Boolean AIdentTolerant)
{
    return NouveauResultatTableau<TResultatBaseCreationTableauPartielle>(AIdentTolerant);
}

void InitialiserUnite_ResultatBase()
{
    EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionValeurObligatoire>();
    EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionDoublon>();
    EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurModificationImpossible>();
    EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurCreationImpossible>();
    EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurSuppressionImpossible>();

    // All of them, the letter-template results included: a class declared
    // only when first written could not be read by a side that never wrote one.
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBase>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseAnnulationTraitementAvecErreur>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseAnnulationTraitementSansErreur>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseDroitsInsuffisants>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseSuppressionElementImpossible>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseModificationElementImpossible>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseModificationElementParDefautImpossible>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatLettreOriginaleInexistante>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatRepertoireLettresOriginalesInexistant>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseLoginDejaUtilise>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatErreurFichierPhoto>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseClassePrevNonConcerne1ereChaire>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseMefNonConcerne1ereChaire>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseSuppressionTableauPartielle>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseModificationTableauPartielle>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseCreationTableauPartielle>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseAJoutModifIndispoRencontreTableauPartielle>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseCreationConseilsTableauPartielle>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseCreationTableauPartielleAPartirEleve>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseAjouterAuParticipantConseilTableauPartielle>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatBaseEnleverAuParticipantConseilTableauPartielle>();
}
