#pragma once
// The automatic import from an SQL server, one group of settings per kind
// of data. It has no defaults of its own: a new base keeps the empty state
// of construction. The fields come from ParametresOB_ImportSQL.decl.toml.

#include "model/ParametresOB_ImportSQL.decl.h"
#include "model/Type_ImportExport.h"

class TParametresImportSQL : public TParametresImportSQL_Base
{
    CV_CLASSE(TParametresImportSQL, TParametresImportSQL_Base)

    TParametresImportSQL() = default;
    // The group of settings of one kind, field by field.
    TParametresImportAutoSQL GetParametres(TypeImportAsciiAutomatique AType) const;
};
