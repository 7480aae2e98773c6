#pragma once
// Reasons given when a student does not pay the contribution.

#include "model/TableOB_MotifCotisation.decl.h"

class TXiMotifCotisation : public TXiMotifCotisation_Base
{
    CV_CLASSE(TXiMotifCotisation, TXiMotifCotisation_Base)

    TXiMotifCotisation() = default;
};
