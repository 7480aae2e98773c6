#pragma once
// The rules of new passwords in the user base: a minimum length and the
// options the password checker applies.

#include "admin/ParametresSaisieMotsDePasse.decl.h"

class TParametresSaisieMotsDePasse : public TParametresSaisieMotsDePasse_Base
{
    CV_CLASSE(TParametresSaisieMotsDePasse, TParametresSaisieMotsDePasse_Base)

    TParametresSaisieMotsDePasse() = default;

    // At least 8 characters, not containing the user's identifier; stored
    // directly.
    void InitialiserParDefaut() { InitialiserValeursParDefaut(); }
};
