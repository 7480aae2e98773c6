#pragma once
// The reasons for cancelling sessions.

#include "model/TableOB_MotifAnnulation.decl.h"

class TXiMotifAnnulation : public TXiMotifAnnulation_Base
{
    CV_CLASSE(TXiMotifAnnulation, TXiMotifAnnulation_Base)

    TXiMotifAnnulation() = default;

    // The first reason flagged as default, in the order of its index; 0 when none.
    Cardinal NumeroMotifParDefaut() const
    {
        TypeMotifAnnulation cle;
        cle.EstDefaut = true;
        return IndexEstDefaut()->ChercherNumero(cle);
    }
};
