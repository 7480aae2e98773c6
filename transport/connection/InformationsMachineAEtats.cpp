#include "transport/connection/InformationsMachineAEtats.h"

#include "compat/win/Temps.h"

#include <cmath>

namespace {

constexpr double cSecondesParJour = 86400.0;

double SecondesEntre(TDateTime A, TDateTime B)
{
    return std::fabs(double(A) - double(B)) * cSecondesParJour;
}

} // namespace

void TInformationsMachineAEtats::SetEnAttenteReconnexion(bool AValeur)
{
    FEnAttenteReconnexion = AValeur;
    if (!AValeur)
        return;
    FDebutAttente = Maintenant();
    FDerniereTentative = FDebutAttente;
}

bool TInformationsMachineAEtats::TentativeAutorisee(double ADelaiMin, double ADureeMax, bool AProgressif)
{
    if (!FEnAttenteReconnexion)
        return false;
    const TDateTime maintenant = Maintenant();
    if (ADureeMax > 0 && SecondesEntre(maintenant, FDebutAttente) > ADureeMax) {
        SetEnAttenteReconnexion(false);
        return false;
    }
    const double depuisDerniere = SecondesEntre(maintenant, FDerniereTentative);
    const double periode = SecondesEntre(FDerniereTentative, FDebutAttente);
    if (periode == 0)
        return true;
    if (!AProgressif && ADelaiMin > 0 && depuisDerniere < ADelaiMin)
        return false;
    if (AProgressif && depuisDerniere < periode)
        return false;
    return true;
}

void TInformationsMachineAEtats::NoterTentative()
{
    if (FEnAttenteReconnexion)
        FDerniereTentative = Maintenant();
}
