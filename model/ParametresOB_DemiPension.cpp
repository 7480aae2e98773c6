#include "model/ParametresOB_DemiPension.h"

#include <algorithm>

bool TParametresDemiPension::EstActive() const
{
    return !FGenresRessources.EstVide();
}

Integer TParametresDemiPension::FinMaximum() const
{
    return ParametresTemps()->GetPlacesParJour() - 1;
}

Integer TParametresDemiPension::DebutParDefaut() const
{
    const Integer places = ParametresTemps()->GetPlacesParJour();
    // The hour labels hold 145 places whatever the time frame says.
    const Integer dernier = std::min(places, Integer(145));
    for (Integer i = 0; i < dernier; ++i)
        if (ParametresLibelleHeure()->GetHoraire(TypePositionPlage::H_Debut, i).left(2) == u"12")
            return i;
    const Integer milieu = places / 2;
    const Integer parHeure = ParametresTemps()->PlacesParHeure();
    return milieu > parHeure ? milieu - parHeure : milieu;
}

Integer TParametresDemiPension::FinParDefaut() const
{
    const Integer fin = FDebut + 2 * ParametresTemps()->PlacesParHeure();
    return fin > ParametresTemps()->GetPlacesParJour() - 1 ? FDebut + 1 : fin;
}

Integer TParametresDemiPension::DureeParDefaut() const
{
    const Integer parHeure = ParametresTemps()->PlacesParHeure();
    const Integer duree = parHeure > FFin - FDebut ? (FFin - FDebut) / 2 : parHeure;
    return duree == 0 ? 1 : duree;
}

void TParametresDemiPension::InitialiserParDefaut()
{
    InitialiserValeursParDefaut();
    FGenresRessources = TypeGenresRessourcesEx();
    FDebut = DebutParDefaut();
    FFin = FinParDefaut();
    FDuree = DureeParDefaut();
    for (Integer pause = 1; pause <= 4; ++pause) {
        FPauseActive[pause - 1] = false;
        FPausePlace[pause - 1] = 0;
    }
}
