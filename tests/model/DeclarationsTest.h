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

// Protected models, and a favourite model that follows the transactions in
// the same snapshot as the protection.
class TXiModeleEssai : public TXiModeleEssai_Base
{
    CV_CLASSE(TXiModeleEssai, TXiModeleEssai_Base)

    TXiModeleEssai() = default;

    Cardinal Favori() const { return FFavori; }
    void SetFavori(Cardinal ANumero)
    {
        Materialiser();
        FFavori = ANumero;
    }
    void CopierEtat(const TInstantaneXi& ASource) override
    {
        inherited::CopierEtat(ASource);
        FFavori = static_cast<const TInstantaneModele&>(ASource).Favori;
    }

protected:
    class TInstantaneModele : public TInstantaneProteges
    {
    public:
        Cardinal Favori = 0;
    };
    TInstantaneXi* NouvelInstantane() const override { return new TInstantaneModele; }
    void SauverEtat(TInstantaneXi& ADestination) const override
    {
        inherited::SauverEtat(ADestination);
        static_cast<TInstantaneModele&>(ADestination).Favori = FFavori;
    }

private:
    Cardinal FFavori = 0;
};
