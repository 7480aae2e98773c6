#pragma once
// The automatic export of the whole base as an SQL script. The fields and
// their constant defaults come from ParametresOB_ExportSQL.decl.toml.

#include "model/ParametresOB_ExportSQL.decl.h"

class TParametresExportSQL : public TParametresExportSQL_Base
{
    CV_CLASSE(TParametresExportSQL, TParametresExportSQL_Base)

    TParametresExportSQL() = default;

    // Off, at closing, 18:00, 12 minutes, generic SQL in UTF-8 to
    // "_OB_SQL.sql", stored directly.
    void InitialiserParDefaut() { InitialiserValeursParDefaut(); }
    TParametresExportAutoSQL GetParametres() const;
};
