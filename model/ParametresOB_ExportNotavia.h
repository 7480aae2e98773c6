#pragma once
// The automatic exchange with the sibling school-life product. The fields
// and their constant defaults come from ParametresOB_ExportNotavia.decl.toml.

#include "model/ParametresOB_ExportNotavia.decl.h"

class TParametresExportNotavia : public TParametresExportNotavia_Base
{
    CV_CLASSE(TParametresExportNotavia, TParametresExportNotavia_Base)

    TParametresExportNotavia() = default;

    // Off, at closing, 18:00, 12 minutes, groups kept in the group list,
    // stored directly.
    void InitialiserParDefaut() { InitialiserValeursParDefaut(); }
    TParametresExportAutoNotaVia GetParametres() const;
};
