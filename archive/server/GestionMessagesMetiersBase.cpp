#include "archive/server/GestionMessagesMetiersBase.h"

#include "compat/vcl/Forms.h"

TGestionMessagesMetiersBase::TGestionMessagesMetiersBase(TBaseXi* ABaseXi, TNetBase* ANetBase,
                                                         const Ref<IGestionTraitementDiffere>& AGestionTraitementDiffere,
                                                         const QList<Ref<IAnalyseurExecutionPossibleTraitementDiffere>>& AAnalyseurs,
                                                         const QList<Ref<IMessageMetierBase>>& AMessages)
    : FBaseXi(ABaseXi), FNetBase(ANetBase), FMessagesMetiers(AMessages), FAnalyseursMessagesMetiers(AAnalyseurs),
      FGestionTraitementDiffere(AGestionTraitementDiffere)
{
    if (FNetBase)
        FNetBase->AbonnerEvenements(TEvenementNetBase::De<&TGestionMessagesMetiersBase::SurEvenementNetBase>(this));
}

TGestionMessagesMetiersBase::~TGestionMessagesMetiersBase()
{
    if (FTraitementDiffere)
        FTraitementDiffere->Detacher();
    if (FNetBase)
        FNetBase->DesabonnerEvenements(TEvenementNetBase::De<&TGestionMessagesMetiersBase::SurEvenementNetBase>(this));
}

void TGestionMessagesMetiersBase::SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement)
{
    switch (AEvenement) {
    case TypeEvenementNetBase::evt_FinLectureBase:
        if (FActif && (!FNetBase || !FNetBase->EtatDefini(cEtatSansMessages)) && FGestionTraitementDiffere) {
            FTraitementDiffere = NouveauRef<ITraitementDiffere, TTraitementDiffereMessageMetier>(this);
            FGestionTraitementDiffere->DiffererTraitement(FTraitementDiffere, false);
        }
        break;
    case TypeEvenementNetBase::evt_DestructionBase:
        if (FNetBase)
            FNetBase->DesabonnerEvenements(TEvenementNetBase::De<&TGestionMessagesMetiersBase::SurEvenementNetBase>(this));
        FNetBase = nullptr;
        break;
    default:
        break;
    }
    (void)ANetBase;
}

bool TGestionMessagesMetiersBase::AffichagePossible()
{
    for (const Ref<IAnalyseurExecutionPossibleTraitementDiffere>& a : FAnalyseursMessagesMetiers)
        if (!a->ExecutionPossible())
            return false;
    return true;
}

void TGestionMessagesMetiersBase::Traitement()
{
    FTraitementDiffere = nullptr;
    for (const Ref<IMessageMetierBase>& m : FMessagesMetiers) {
        try {
            m->TraiterMessage();
        } catch (const Exception&) {
        }
    }
}

bool TTraitementDiffereMessageMetier::ExecuterTraitement()
{
    if (FGestion && !(Application() && Application()->Terminated()))
        FGestion->Traitement();
    return true;
}
