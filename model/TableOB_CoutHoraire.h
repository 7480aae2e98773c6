#pragma once
// Hourly cost amounts that resources name. NumeroParValeur compares amounts
// exactly: 12.5 does not find 12.50001.

#include "model/TableOB_CoutHoraire.decl.h"

class TXiCoutHoraire : public TXiCoutHoraire_Base
{
    CV_CLASSE(TXiCoutHoraire, TXiCoutHoraire_Base)

    TXiCoutHoraire() = default;

    // Only an amount that no other table names may go.
    bool EstSupprimable(Cardinal ANumero) override { return !EstReference(ANumero); }
};
