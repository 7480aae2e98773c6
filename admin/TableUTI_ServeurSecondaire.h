#pragma once
// The secondary servers, each publishing one data server.

#include "admin/Types_BaseUtilisateurs.decl.h"

class TXiServeurSecondaire : public TXiServeurSecondaire_Base
{
    CV_CLASSE(TXiServeurSecondaire, TXiServeurSecondaire_Base)

    explicit TXiServeurSecondaire(TXiServeurDonnees* AServeursDonnees) : TXiServeurSecondaire_Base(AServeursDonnees) {}
};
