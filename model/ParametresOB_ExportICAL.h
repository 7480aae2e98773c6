#pragma once
// The automatic iCalendar export, one group of settings per kind of resource.
// The fields come from ParametresOB_ExportICAL.decl.toml.

#include "model/ParametresOB_ExportICAL.decl.h"
#include "model/Type_ImportExport.h"

class TParametresExportICAL : public TParametresExportICAL_Base
{
    CV_CLASSE(TParametresExportICAL, TParametresExportICAL_Base)

    TParametresExportICAL() = default;

    // Every group given the defaults, stored directly: no snapshot, command
    // or notification.
    void InitialiserParDefaut();
    // The group of settings of one kind, field by field.
    TParametresExportAutoICAL GetParametres(TypeGenreRessourceImp AType) const;
};
