#pragma once

#include "model/scolarite/TableCP_RapportDImport.decl.h"

class TXiRapportDImport : public TXiRapportDImport_Base
{
    CV_CLASSE(TXiRapportDImport, TXiRapportDImport_Base)

    using TXiRapportDImport_Base::TXiRapportDImport_Base;
};
