#pragma once
// Sub-families of a family. When the base's CFA features are on, the five
// sub-families T1, T2, T3, A1 and A2 of the CFA family can be neither
// modified nor deleted.

#include "model/personnes/TableOB_Famille.h"
#include "model/personnes/TableOB_SousFamille.decl.h"

class TXiSousFamille : public TXiSousFamille_Base
{
    CV_CLASSE(TXiSousFamille, TXiSousFamille_Base)

    using TXiSousFamille_Base::TXiSousFamille_Base;

    Cardinal NumeroSousFamilleT1() const { return SousFamilleCFA(u"T1"); }
    Cardinal NumeroSousFamilleT2() const { return SousFamilleCFA(u"T2"); }
    Cardinal NumeroSousFamilleT3() const { return SousFamilleCFA(u"T3"); }
    Cardinal NumeroSousFamilleA1() const { return SousFamilleCFA(u"A1"); }
    Cardinal NumeroSousFamilleA2() const { return SousFamilleCFA(u"A2"); }

    bool EstModifiable(Cardinal ANumero) override
    {
        return !EstProtegeeCFA(ANumero) && TXiSousFamille_Base::EstModifiable(ANumero);
    }
    bool EstSupprimable(Cardinal ANumero) override
    {
        return !EstProtegeeCFA(ANumero) && TXiSousFamille_Base::EstSupprimable(ANumero);
    }

private:
    bool EstProtegeeCFA(Cardinal ANumero) const;
    // 0 when the CFA family or the sub-family does not exist.
    Cardinal SousFamilleCFA(const char16_t* ANom) const;
};
