#include "model/notes/Type_Arrondi.h"

#include <algorithm>
#include <cmath>

namespace {
int Ordinal(TypeArrondi AArrondi)
{
    return int(AArrondi);
}
} // namespace

void RemplirPrecisionsArrondi(QStringList& AListe)
{
    using namespace RS_Type_Arrondi;
    AListe << SPrecisionSans.Texte() << SPrecisionDixieme.Texte() << SPrecisionQuart.Texte() << SPrecisionDemi.Texte()
           << SPrecisionPoint.Texte();
}

TypeArrondi ArrondiDePrecision(Integer APrecision, bool ASuperieur)
{
    if (APrecision < 1 || APrecision > 4)
        return TypeArrondi::PasDArrondi;
    return TypeArrondi(ASuperieur ? APrecision : APrecision + 4);
}

Integer IndicePrecisionArrondi(TypeArrondi AArrondi)
{
    const int o = Ordinal(AArrondi);
    if (o == 0)
        return 0;
    if (o > 8)
        return -1;
    return o <= 4 ? o : o - 4;
}

QString LibelleArrondi(TypeArrondi AArrondi)
{
    using namespace RS_Type_Arrondi;
    static const TChaineRessource* const libelles[] = {
        &SPasDArrondi,
        &SDixiemePointSuperieur,
        &SQuartPointSuperieur,
        &SDemiPointSuperieur,
        &SPointSuperieur,
        &SDixiemePointLePlusProche,
        &SQuartPointLePlusProche,
        &SDemiPointLePlusProche,
        &SPointLePlusProche,
    };
    const int o = Ordinal(AArrondi);
    return o <= 8 ? libelles[o]->Texte() : QString();
}

Integer PasParPointArrondi(TypeArrondi AArrondi)
{
    static const Integer pas[] = {10, 4, 2, 1};
    const Integer precision = IndicePrecisionArrondi(AArrondi);
    return precision >= 1 ? pas[precision - 1] : 0;
}

bool ArrondiEstSuperieur(TypeArrondi AArrondi)
{
    return Ordinal(AArrondi) >= 1 && Ordinal(AArrondi) <= 4;
}

bool ArrondiEstLePlusProche(TypeArrondi AArrondi)
{
    return Ordinal(AArrondi) >= 5 && Ordinal(AArrondi) <= 8;
}

TRoundingMode ModeDArrondiNumerique(TypeArrondi AArrondi)
{
    return ArrondiEstSuperieur(AArrondi) ? TRoundingMode::rmUp : TRoundingMode::rmNearest;
}

double ArrondirAFraction(double AValeur, Integer APasParPoint, TRoundingMode AMode)
{
    constexpr double limite = 2147483647.0;
    double y = AValeur * APasParPoint;
    double k;
    if (y > limite)
        k = limite;
    else if (y < -limite)
        k = -limite;
    else {
        y = double(float(y));
        k = AMode == TRoundingMode::rmUp ? std::ceil(y) : std::floor(y + 0.5);
        // Single precision can carry a product just below the limit over it.
        k = std::clamp(k, -limite, limite);
    }
    return k / APasParPoint;
}

TypeNote ArrondirNote(TypeNote ANote, TypeArrondi AArrondi)
{
    const Integer pas = PasParPointArrondi(AArrondi);
    if (!NoteEstUneValeur(ANote) || pas == 0)
        return ANote;
    return ArrondirAFraction(ANote, pas, ModeDArrondiNumerique(AArrondi));
}
