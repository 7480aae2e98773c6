#pragma once

#include "model/scolarite/TableOB_GenreEtablissement.decl.h"

class TXiGenreEtablissement : public TXiGenreEtablissement_Base
{
    CV_CLASSE(TXiGenreEtablissement, TXiGenreEtablissement_Base)

    using TXiGenreEtablissement_Base::TXiGenreEtablissement_Base;
};
