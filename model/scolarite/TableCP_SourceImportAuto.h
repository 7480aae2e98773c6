#pragma once
// One article per automatic import: what was imported, when, from which
// file, and how it ended.

#include "model/scolarite/TableCP_SourceImportAuto.decl.h"

class TXiSourceImportAuto : public TXiSourceImportAuto_Base
{
    CV_CLASSE(TXiSourceImportAuto, TXiSourceImportAuto_Base)

    using TXiSourceImportAuto_Base::TXiSourceImportAuto_Base;

    // The latest import of that kind of data that ended without error; 0
    // when none.
    Cardinal DernierImportReussi(const QString& ATypeDonnees) const { return PremierImportDeDonnees(ATypeDonnees, true); }
};
