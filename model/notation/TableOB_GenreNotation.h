#pragma once
// The kinds of assessment (continuous assessment, mid-term, project...).

#include "model/notation/TableOB_GenreNotation.decl.h"

class TXiGenreNotation : public TXiGenreNotation_Base
{
    CV_CLASSE(TXiGenreNotation, TXiGenreNotation_Base)

    using TXiGenreNotation_Base::TXiGenreNotation_Base;
};
