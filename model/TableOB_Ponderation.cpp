#include "model/TableOB_Ponderation.h"

#include "core/object/Instanciateurs.h"

#include <cmath>

namespace {

double ValeurDe(const TypePonderation& APonderation)
{
    return APonderation.Denominateur == 0 ? 0.0 : double(APonderation.Numerateur) / double(APonderation.Denominateur);
}

// The value times 1000, to the nearest integer, halves to even.
double ValeurAuMillieme(const TypePonderation& APonderation)
{
    return std::nearbyint(ValeurDe(APonderation) * 1000.0);
}

// The term A x B / C of a weighted count; 0 for a zero divisor, whose
// weighting has the value 0.
Integer Terme(Integer A, Integer B, Integer C)
{
    return C == 0 ? 0 : MultiplierDiviser(A, B, C);
}

} // namespace

Integer MultiplierDiviser(Integer A, Integer B, Integer C)
{
    if (C == 0)
        return -1;
    const Int64 produit = Int64(A) * Int64(B);
    Int64 quotient = produit / C;
    const Int64 reste = produit % C;
    // Halves away from zero: twice the remainder against the divisor.
    if (2 * (reste < 0 ? -reste : reste) >= (C < 0 ? -Int64(C) : Int64(C)))
        quotient += ((produit < 0) != (C < 0)) ? -1 : 1;
    return Integer(quotient);
}

double TXiPonderation::Valeur(Cardinal ANumero) const
{
    const TypePonderation* p = Contenu(ANumero);
    return p ? ValeurDe(*p) : 0.0;
}

Integer TXiPonderation::HeuresPonderees(Integer AHeures, const TypeRepartitionPonderations& ARepartition) const
{
    if (AHeures == 0 || (ARepartition.NombreSemaines1 == 0 && ARepartition.NombreSemaines2 == 0))
        return 0;
    const Int64 semaines = Int64(ARepartition.NombreSemaines1) + Int64(ARepartition.NombreSemaines2);
    const Integer partie1 = Integer(MultiplierDiviser(AHeures, Integer(ARepartition.NombreSemaines1), Integer(semaines)));
    const TypePonderation* p1 = Contenu(ARepartition.NumeroPonderation1);
    const TypePonderation* p2 = Contenu(ARepartition.NumeroPonderation2);
    if (!p1 || !p2)
        return 0;
    return Terme(partie1, p1->Numerateur, p1->Denominateur) + Terme(AHeures - partie1, p2->Numerateur, p2->Denominateur);
}

bool TXiPonderation::SuppressionPossible(Cardinal ANumero, const TVerificationSuppression& AVerification)
{
    if (ANumero == FNumeroPonderationParDefaut)
        return false;
    return AVerification && AVerification(ANumero, this);
}

void TXiPonderation::Vider()
{
    inherited::Vider();
    FNumeroPonderationParDefaut = 0;
}

Integer TXiPonderation::ComparerValeurs(const TypePonderation& A, const TypePonderation& B) const
{
    return ComparerDoublesTotal(ValeurDe(A), ValeurDe(B));
}

Integer TXiPonderation::ComparerValeursAuMillieme(const TypePonderation& A, const TypePonderation& B) const
{
    const double a = ValeurAuMillieme(A);
    const double b = ValeurAuMillieme(B);
    return a < b ? -1 : (b < a ? 1 : 0);
}
