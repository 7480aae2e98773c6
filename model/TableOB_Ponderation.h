#pragma once
// The weightings of hour counts: ratios of a numerator over a denominator,
// one of which is the default and may be neither changed nor deleted.

#include "model/TableOB_Matiere.h"
#include "model/TableOB_Ponderation.decl.h"

// Which weightings a count of hours uses, and over how many weeks each.
struct TypeRepartitionPonderations
{
    Cardinal NumeroPonderation1 = 0;
    Cardinal NombreSemaines1 = 0;
    Cardinal NumeroPonderation2 = 0;
    Cardinal NombreSemaines2 = 0;
};
CV_ENREGISTREMENT(TypeRepartitionPonderations, NumeroPonderation1, NombreSemaines1, NumeroPonderation2, NombreSemaines2)

// A x B / C rounded to the nearest, halves away from zero, over a 64-bit
// product; -1 when C is 0, as the platform's routine answers.
Integer MultiplierDiviser(Integer A, Integer B, Integer C);

class TXiPonderation : public TXiPonderation_Base
{
    CV_CLASSE(TXiPonderation, TXiPonderation_Base)

    TXiPonderation() = default;

    // Numerateur / Denominateur; 0.0 when absent or when the denominator is 0.
    double Valeur(Cardinal ANumero) const;
    // AHeures spread over the split's weeks and weighted; 0 when either
    // weighting is absent. A weighting of denominator 0 weighs its part as
    // 0, as its value does.
    Integer HeuresPonderees(Integer AHeures, const TypeRepartitionPonderations& ARepartition) const;

    Cardinal NumeroPonderationParDefaut() const { return FNumeroPonderationParDefaut; }
    void SetNumeroPonderationParDefaut(Cardinal ANumero) { FNumeroPonderationParDefaut = ANumero; }

    bool EstModifiable(Cardinal ANumero) override { return ANumero != FNumeroPonderationParDefaut; }
    bool EstSupprimable(Cardinal ANumero) override { return ANumero != FNumeroPonderationParDefaut; }
    bool SuppressionPossible(Cardinal ANumero, const TVerificationSuppression& AVerification);
    void Vider() override;

protected:
    Integer ComparerValeurs(const TypePonderation& A, const TypePonderation& B) const override;
    Integer ComparerValeursAuMillieme(const TypePonderation& A, const TypePonderation& B) const override;

private:
    Cardinal FNumeroPonderationParDefaut = 0;
};
