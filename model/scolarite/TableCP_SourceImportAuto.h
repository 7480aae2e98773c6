#pragma once

#include "model/scolarite/TableCP_SourceImportAuto.decl.h"

class TXiSourceImportAuto : public TXiSourceImportAuto_Base
{
    CV_CLASSE(TXiSourceImportAuto, TXiSourceImportAuto_Base)

    using TXiSourceImportAuto_Base::TXiSourceImportAuto_Base;
};
