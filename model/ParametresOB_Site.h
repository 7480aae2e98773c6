#pragma once
// Site changes of teachers and students. The stored fields come from
// ParametresOB_Site.decl.toml; TParametresCPSite is the layer shared by the
// products (the teachers' row decides whether sites are managed), and
// TParametresSite the product's (defaults from the time frame).

#include "model/ParametresOB_Site.decl.h"
#include "model/ParametresOB_Temps.h"
#include "model/Type_GenreRessource.decl.h"

class TParametresCPSite : public TParametresSite_Base
{
    CV_CLASSE(TParametresCPSite, TParametresSite_Base)

    explicit TParametresCPSite(TParametresTemps* AParametresTemps) : TParametresSite_Base(AParametresTemps) {}

    bool EstActif() const;
    bool EstSurPauses() const;
    bool EstAToutMoment() const;
    // The teachers' row.
    bool PauseActive(TypeGenrePauseSite APause) const;
    Integer PositionDePause(TypeGenrePauseSite APause) const;
};

class TParametresSite : public TParametresCPSite
{
    CV_CLASSE(TParametresSite, TParametresCPSite)

    explicit TParametresSite(TParametresTemps* AParametresTemps) : TParametresCPSite(AParametresTemps) {}

    // Inactive, the three pauses spread over the day and inactive, three
    // changes a day; the changes per cycle are left as they are.
    void InitialiserParDefaut();
    // Rooms never change site: their bound is the places of a day.
    Integer MaxChangementsDeGenre(TypeGenreRessource AGenre) const;
};
