#pragma once
// The automatic text export, one group of settings per kind of data. The
// fields come from ParametresOB_ExportTexte.decl.toml.

#include "model/ParametresOB_ExportTexte.decl.h"
#include "model/Type_ImportExport.h"

class TParametresExportTexte : public TParametresExportTexte_Base
{
    CV_CLASSE(TParametresExportTexte, TParametresExportTexte_Base)

    TParametresExportTexte() = default;

    // Every group given the defaults, stored directly: no snapshot, command
    // or notification.
    void InitialiserParDefaut();
    // The group of settings of one kind, field by field.
    TParametresExportAutoASCII GetParametres(TypeExportAsciiAutomatique AType) const;
};
