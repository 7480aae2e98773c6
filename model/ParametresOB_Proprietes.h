#pragma once
// Properties of the base itself: hosted installation, options of the
// school-life product, pending verification, its random identifier, and
// two transient values the network form fills (the date of its last change
// and its identity card). The fields come from
// ParametresOB_Proprietes.decl.toml.

#include "model/ParametresOB_Proprietes.decl.h"

class TParametresProprietes : public TParametresProprietes_Base
{
    CV_CLASSE(TParametresProprietes, TParametresProprietes_Base)

    TParametresProprietes() = default;

    // Every default stored directly; the identifier drawn uniformly from 0
    // to 65534.
    void InitialiserParDefaut();
};
