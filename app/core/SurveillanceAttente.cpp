#include "app/core/SurveillanceAttente.h"

TServiceSurveillanceAttente::TServiceSurveillanceAttente(const Ref<IGestionAttenteMaxInterlocuteur>& ASupervision)
    : FSupervision(ASupervision)
{
}

TServiceAttenteMaxInterlocuteur* TServiceSurveillanceAttente::Etape() const
{
    auto* s = dynamic_cast<TGestionAttenteMaxInterlocuteur*>(ObjetDe(FSupervision.Get()));
    return s ? s->ServiceInactivite() : nullptr;
}

bool TServiceSurveillanceAttente::GetActif()
{
    TServiceAttenteMaxInterlocuteur* e = Etape();
    return e && e->EstActive();
}

void TServiceSurveillanceAttente::SetActif(bool AValeur)
{
    if (TServiceAttenteMaxInterlocuteur* e = Etape())
        e->SetActive(AValeur);
}

bool TServiceSurveillanceAttente::ExecuterService()
{
    TServiceAttenteMaxInterlocuteur* e = Etape();
    return !e || e->Executer();
}

Ref<IServiceCalvern> InscrireSurveillanceAttente(const Ref<IGestionAttenteMaxInterlocuteur>& ASupervision)
{
    const Ref<IServiceCalvern> s = NouveauRef<IServiceCalvern, TServiceSurveillanceAttente>(ASupervision);
    TServicesApplication::Ajouter(s, TypeDeclenchementServiceCalvern::dsiIdle, TypePrioriteServiceCalvern::psiIndifferent, false);
    return s;
}
