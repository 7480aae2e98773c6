#pragma once
// A base file object that replays the command sections appended to its file
// on the base being read, through the base (IRejeuCommandesFichier).

#include "netbase/commandes/Commandes.h"

#include "netbase/fichier/FichierNetBase.h"

class TFichierNetBaseCommandes : public TFichierNetBase
{
    CV_CLASSE(TFichierNetBaseCommandes, TFichierNetBase)

    using TFichierNetBase::TFichierNetBase;

    // A command that cannot be read or executed stops the read; a base that
    // replays nothing ignores them.
    void ExecuterCommande(const QByteArray& AFlux) override;
};
