#pragma once
// The server models: named sets of group assignments that can be applied
// to a data server.

#include "admin/Types_BaseUtilisateurs.decl.h"

class TXiModeleServeurDonnees : public TXiModeleServeurDonnees_Base
{
    CV_CLASSE(TXiModeleServeurDonnees, TXiModeleServeurDonnees_Base)

    TXiModeleServeurDonnees() = default;
};
