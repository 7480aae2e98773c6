#pragma once

#include "model/scolarite/TableCP_FormatImportExport.decl.h"

class TXiFormatImportExport : public TXiFormatImportExport_Base
{
    CV_CLASSE(TXiFormatImportExport, TXiFormatImportExport_Base)

    using TXiFormatImportExport_Base::TXiFormatImportExport_Base;
};
