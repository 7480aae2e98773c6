#pragma once
// The parameters of a distribution of students into TD groups.

#include "model/Type_RepartitionEtudiantDansTD.decl.h"

struct TypeRepartitionEtudiantDansTD
{
    TypeEnsembleOptionsCreationParties OptionsCreationPartie;
    TypeOptionRepartitionEtudiant OptionRepartition{};
    Integer NombreARespecter = 0;
    QString NomPartition;
    QString CodeTDs;
    QString NomTDs;

    // No option, alphabetical distribution, nothing else.
    static TypeRepartitionEtudiantDansTD Create()
    {
        TypeRepartitionEtudiantDansTD r;
        r.OptionRepartition = TypeOptionRepartitionEtudiant::ORE_RepartitionAlphabetique;
        return r;
    }
};
CV_ENREGISTREMENT(TypeRepartitionEtudiantDansTD, OptionsCreationPartie, OptionRepartition, NombreARespecter,
                  NomPartition, CodeTDs, NomTDs)
