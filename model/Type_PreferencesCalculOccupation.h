#pragma once
// How an occupation is counted and shown.

#include "model/Type_GenreRessource.h"
#include "model/Type_ParametreTableGenreAffichageOccup.decl.h"

#include "core/containers/Ensembles.h"

struct TypePreferencesCalculOccupation
{
    Boolean CompterCoursExtrait = false;
    Boolean CompterJoursFeries = false;
    Boolean CompterNonPlaces = false;
    TypeEnsembleInteger ZoneAIgnorer;
};

struct TypePreferencesOccupation
{
    // The fill rate is shown for rooms only.
    Boolean FTauxRemplissage = false;
    TypeGenreRessource GenreRessource{};
    TypeAffichageOccupation GenreAffichage{};
    Boolean OccupationTotale = false;
    Boolean OccupationAnnuelleApport = false;
    TypePreferencesCalculOccupation PreferencesCalcul;
    Boolean AvecDecharge = false;

    // Teachers, shown as durations, nothing counted beyond the placed courses.
    void Init()
    {
        *this = TypePreferencesOccupation();
        GenreRessource = TypeGenreRessource::Professeur;
        GenreAffichage = TypeAffichageOccupation::AOccup_Duree;
    }
    void SetTauxRemplissage(Boolean AValeur) { FTauxRemplissage = AValeur && GenreRessource == TypeGenreRessource::Salle; }
};
