#pragma once
// The supervision of waiting calls runs as an idle application service:
// its step object switches itself on while calls are pending, and the
// registry reads that flag as the service's activity.

#include "app/core/ServicesApplication.h"

#include "transport/invocation/AttenteInterlocuteur.h"

class TServiceSurveillanceAttente : public TServiceCalvernNonReentrant
{
    CV_CLASSE(TServiceSurveillanceAttente, TServiceCalvernNonReentrant)

    explicit TServiceSurveillanceAttente(const Ref<IGestionAttenteMaxInterlocuteur>& ASupervision);

    bool GetActif() override;
    void SetActif(bool AValeur) override;
    bool ExecuterService() override;

private:
    TServiceAttenteMaxInterlocuteur* Etape() const;

    Ref<IGestionAttenteMaxInterlocuteur> FSupervision;
};

// Registers the supervisor's step under the idle trigger; its owner removes
// the answered service (TServicesApplication::Enlever) before freeing it.
Ref<IServiceCalvern> InscrireSurveillanceAttente(const Ref<IGestionAttenteMaxInterlocuteur>& ASupervision);
