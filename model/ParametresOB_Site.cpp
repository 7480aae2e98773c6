#include "model/ParametresOB_Site.h"

#include <algorithm>

namespace {
constexpr auto Professeur = TypeGenreRessourceSite::grsProfesseur;
}

bool TParametresCPSite::EstActif() const
{
    return GetGenreActivation(Professeur) != TypeGenreActivation::Aucune;
}

bool TParametresCPSite::EstSurPauses() const
{
    return GetGenreActivation(Professeur) == TypeGenreActivation::SurPauses;
}

bool TParametresCPSite::EstAToutMoment() const
{
    return GetGenreActivation(Professeur) == TypeGenreActivation::ToutMoment;
}

bool TParametresCPSite::PauseActive(TypeGenrePauseSite APause) const
{
    return GetActivationPause(Professeur, APause);
}

Integer TParametresCPSite::PositionDePause(TypeGenrePauseSite APause) const
{
    return GetPositionPause(Professeur, APause);
}

void TParametresSite::InitialiserParDefaut()
{
    const Integer places = ParametresTemps()->GetPlacesParJour();
    for (Integer genre = 0; genre < 2; ++genre) {
        FGenreActivation[genre] = TypeGenreActivation::Aucune;
        const Integer pause1 = 1;
        const Integer pause2 = std::max(places / 2, pause1 + 2);
        const Integer pause3 = std::max(places, pause2 + 3) - 1;
        const Integer positions[3] = {pause1, pause2, pause3};
        for (Integer pause = 0; pause < 3; ++pause) {
            FActivationPause[genre][pause] = false;
            FPositionPause[genre][pause] = positions[pause];
        }
        FMaxChangements[genre] = 3;
    }
}

Integer TParametresSite::MaxChangementsDeGenre(TypeGenreRessource AGenre) const
{
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return GetMaxChangements(TypeGenreRessourceSite::grsProfesseur);
    case TypeGenreRessource::Groupe:
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option:
        return GetMaxChangements(TypeGenreRessourceSite::grsEleve);
    default:
        return ParametresTemps()->GetPlacesParJour();
    }
}
