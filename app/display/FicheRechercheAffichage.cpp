#include "app/display/FicheRechercheAffichage.h"

TFicheRechercheAffichage* CreerFicheRechercheAffichage(TFicheRechercheAffichage::TEnumGrpPrc,
                                                       TFicheRechercheAffichage::TSelectedPrc)
{
    return nullptr;
}
