#pragma once
// The import and export formats saved under a name; the definition is an
// XML document kept in an external file named after the format.

#include "model/scolarite/TableCP_FormatImportExport.decl.h"

class TXiFormatImportExport : public TXiFormatImportExport_Base
{
    CV_CLASSE(TXiFormatImportExport, TXiFormatImportExport_Base)

    using TXiFormatImportExport_Base::TXiFormatImportExport_Base;

    static QString NomFichierFormat(const QString& ANom) { return ANom + QStringLiteral(".xml"); }
};
