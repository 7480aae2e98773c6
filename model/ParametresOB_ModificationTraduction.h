#pragma once
// The setting of the base's translation changes; its field comes from
// ParametresOB_ModificationTraduction.decl.toml.

#include "model/ParametresOB_ModificationTraduction.decl.h"

class TParametresModificationTraduction : public TParametresModificationTraduction_Base
{
    CV_CLASSE(TParametresModificationTraduction, TParametresModificationTraduction_Base)

    TParametresModificationTraduction() = default;

    // Replacement, stored directly.
    void InitialiserParDefaut() { InitialiserValeursParDefaut(); }
};
