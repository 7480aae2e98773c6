#pragma once
// The automatic import of text files, one group of settings per kind of
// data. The fields come from ParametresOB_ImportTexte.decl.toml.

#include "model/ParametresOB_ImportTexte.decl.h"
#include "model/Type_ImportExport.h"

class TParametresImportTexte : public TParametresImportTexte_Base
{
    CV_CLASSE(TParametresImportTexte, TParametresImportTexte_Base)

    TParametresImportTexte() = default;

    // Every group given the defaults, stored directly: no snapshot, command
    // or notification.
    void InitialiserParDefaut();
    // The group of settings of one kind, field by field.
    TParametresImportAutoASCII GetParametres(TypeImportAsciiAutomatique AType) const;
};
