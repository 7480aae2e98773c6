#pragma once
// One line of the count of placeable sessions.

#include "compat/rtl/TypInfo.h"

#include <QString>

struct TypeResultNbSeancesPlacables
{
    Integer OrdreAffichage = 0;
    Cardinal NbSeancesPlacables = 0;
    QString Libelle;
    Boolean AvecCouleur = false;
    // A colour of the toolkit (0x00BBGGRR, or a system colour).
    Integer Couleur = 0;
    QString Hint;
};
CV_ENREGISTREMENT(TypeResultNbSeancesPlacables, OrdreAffichage, NbSeancesPlacables, Libelle, AvecCouleur, Couleur, Hint)
