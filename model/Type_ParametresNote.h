#pragma once
// The grade display settings.

#include "core/containers/Ensembles.h"

struct TypeParametresNote
{
    Boolean AfficherMoyenneBrute = false;
    Boolean AfficherClassementEleve = false;
    Boolean AfficherNbNotesSupAMoyenneClasse = false;
    Boolean AfficherNbNotesSupADix = false;
    Boolean AfficherColonnesSousServices = false;
    Boolean AfficherParOrdreChronologique = false;
    Boolean AfficherAnciensEleves = false;
    // The kinds to show.
    TypeEnsembleCardinal ListeGenresAAfficher;

    // Raw averages, sub-service columns and chronological order; nothing
    // else.
    void InitialiserParametresNote()
    {
        *this = TypeParametresNote();
        AfficherMoyenneBrute = true;
        AfficherColonnesSousServices = true;
        AfficherParOrdreChronologique = true;
    }
};
