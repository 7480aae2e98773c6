#pragma once
// The kinds of establishment. An article that another table refers to cannot be
// deleted.

#include "model/scolarite/TableOB_GenreEtablissement.decl.h"

class TXiGenreEtablissement : public TXiGenreEtablissement_Base
{
    CV_CLASSE(TXiGenreEtablissement, TXiGenreEtablissement_Base)

    using TXiGenreEtablissement_Base::TXiGenreEtablissement_Base;

    bool EstSupprimable(Cardinal ANumero) override { return !EstReference(ANumero); }
    bool EstModifiable(Cardinal) override { return true; }
};
