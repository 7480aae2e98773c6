#pragma once
// The hand-written part of a table of the generator's test descriptions
// (DeclarationsTest.decl.toml): a table whose index mode is its own.

#include "model/DeclarationsTest.decl.h"

class TXiLieuEssai : public TXiLieuEssai_Base
{
    CV_CLASSE(TXiLieuEssai, TXiLieuEssai_Base)

    using TXiLieuEssai_Base::TXiLieuEssai_Base;

protected:
    // Places without a colour stay out of IndexColores.
    TypeModeIndexation ModeIndexColores(const TypeLieuEssai& AEnregistrement) const override
    {
        return AEnregistrement.Couleur == 0 ? TypeModeIndexation::modeNonIndexe : TypeModeIndexation::modeNonUnique;
    }
};
