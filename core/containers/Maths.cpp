#include "core/containers/Maths.h"

#include "compat/rtl/Exceptions.h"

#include <zlib.h>

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr Int64 cMaxEntier = 2147483647;

bool EstInfini(Integer v)
{
    return v == cPlusInfiniEntier || v == cMoinsInfiniEntier;
}

// |v| capped at the plus infinity, so that the lowest integer (beyond minus
// infinity) has a magnitude and no operation on it overflows.
Int64 Magnitude(Integer v)
{
    const Int64 m = v < 0 ? -Int64(v) : Int64(v);
    return m > cMaxEntier ? cMaxEntier : m;
}

constexpr std::array<Word, 256> TableCrc16()
{
    std::array<Word, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned crc = i;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xA001u : crc >> 1;
        table[i] = Word(crc);
    }
    return table;
}

constexpr std::array<Word, 256> cTableCrc16 = TableCrc16();

} // namespace

bool TMethodesMathematique::IncrementerSansDebordement(Integer& AResultat, Integer AIncrement)
{
    if (EstInfini(AResultat))
        return AResultat == cMoinsInfiniEntier;
    if (EstInfini(AIncrement)) {
        AResultat = AIncrement;
        return AResultat == cMoinsInfiniEntier;
    }
    const Int64 somme = Int64(AResultat) + AIncrement;
    if (AResultat >= 0) {
        AResultat = somme > cMaxEntier ? cPlusInfiniEntier : Integer(somme);
        return false;
    }
    if (AIncrement >= 0) {
        AResultat = Integer(somme);
        return false;
    }
    if (somme <= cMoinsInfiniEntier) {
        AResultat = cMoinsInfiniEntier + 1;
        return true;
    }
    AResultat = Integer(somme);
    return false;
}

Integer TMethodesMathematique::ProduitSansDebordement(Integer AVal1, Integer AVal2)
{
    if (AVal1 == 0)
        return 0;
    if (Magnitude(AVal2) < cMaxEntier / Magnitude(AVal1))
        return AVal1 * AVal2;
    return (AVal1 >= 0) == (AVal2 >= 0) ? cPlusInfiniEntier : cMoinsInfiniEntier;
}

Integer TMethodesMathematique::DoubleEnEntier(double AValeur, TRoundingMode AMode)
{
    // A NaN (the special grades are NaN payloads) has no integer value: 0
    // keeps the caller's arithmetic defined.
    if (std::isnan(AValeur))
        return 0;
    if (AValeur > 2147483647.0)
        return cPlusInfiniEntier;
    if (AValeur < -2147483647.0)
        return cMoinsInfiniEntier;

    const double simple = double(float(AValeur));
    double arrondi;
    switch (AMode) {
    case TRoundingMode::rmDown: arrondi = std::floor(simple); break;
    case TRoundingMode::rmUp: arrondi = std::ceil(simple); break;
    case TRoundingMode::rmTruncate: arrondi = std::trunc(simple); break;
    case TRoundingMode::rmNearest:
    default: arrondi = std::floor(simple + 0.5); break;
    }
    // Single precision can carry a value just inside the bounds beyond them
    // (2147483600 becomes 2^31): the infinities stay the limits.
    if (arrondi > 2147483647.0)
        return cPlusInfiniEntier;
    if (arrondi < -2147483647.0)
        return cMoinsInfiniEntier;
    return Integer(arrondi);
}

Word TMethodesMathematique::Crc16(const void* ABuffer, Cardinal ATaille)
{
    if (!ABuffer)
        return 0;
    const auto* octets = static_cast<const Byte*>(ABuffer);
    Word crc = 0;
    for (Cardinal i = 0; i < ATaille; ++i)
        crc = Word((crc >> 8) ^ cTableCrc16[(crc ^ octets[i]) & 0xFF]);
    return crc;
}

Cardinal TMethodesMathematique::Crc32(const void* ABuffer, Cardinal ATaille, Cardinal AValeurInitiale)
{
    return Cardinal(crc32(AValeurInitiale, static_cast<const Bytef*>(ABuffer), ATaille));
}

Cardinal TMethodesMathematique::Crc32(const TBytes& ADonnees, Cardinal AValeurInitiale)
{
    if (ADonnees.isEmpty())
        return Crc32(nullptr, 0, AValeurInitiale);
    return Crc32(ADonnees.constData(), Cardinal(ADonnees.size()), AValeurInitiale);
}

Cardinal TMethodesMathematique::Crc32_Old(const QString& AChaine)
{
    TBytes octets;
    octets.reserve(AChaine.size() * 2);
    for (QChar c : AChaine) {
        octets.append(char(c.unicode() & 0xFF));
        octets.append(char(c.unicode() >> 8));
    }
    return ~Crc32(octets, 0xFFFFFFFFu);
}

Integer TMethodesMathematique::CompterElements(const void* AEnsemble, Integer ATaille)
{
    if (!AEnsemble || ATaille <= 0)
        return 0;
    const auto* octets = static_cast<const Byte*>(AEnsemble);
    Integer n = 0;
    for (Integer i = 0; i < ATaille; ++i)
        n += std::popcount(unsigned(octets[i]));
    return n;
}

namespace {
void VerifierDivision(Integer ANum, Integer ADenom)
{
    if (ADenom == 0)
        throw EDivByZero();
    if (ANum == std::numeric_limits<Integer>::min() && ADenom == -1)
        throw EIntOverflow();
}
} // namespace

Integer TMethodesMathematique::DivExact(Integer ANum, Integer ADenom)
{
    VerifierDivision(ANum, ADenom);
    const Integer quotient = ANum / ADenom;
    if (ANum < 0 && ANum % ADenom != 0)
        return quotient - 1;
    return quotient;
}

void TMethodesMathematique::DivModExact(Integer ANum, Integer ADenom, Integer& ADiv, Integer& AMod)
{
    VerifierDivision(ANum, ADenom);
    ADiv = ANum / ADenom;
    AMod = ANum % ADenom;
    if (ANum < 0 && AMod != 0) {
        --ADiv;
        // With a negative divisor the modulus can leave the range; it wraps
        // as the integer arithmetic of the platform does.
        AMod = Integer(Cardinal(AMod) + Cardinal(ADenom));
    }
}

bool EcartDansLimite(Cardinal AValeur, Cardinal AReference, Cardinal ALimite)
{
    return ALimite == 0 || Cardinal(AValeur - AReference) <= ALimite;
}

double ArrondirMultiple(double AValeur, double APas, TRoundingMode AMode)
{
    return TMethodesMathematique::DoubleEnEntier(AValeur / APas, AMode) * APas;
}

double ArrondirAuNieme(double AValeur, Integer ADiviseur, TRoundingMode AMode)
{
    if (ADiviseur == 0)
        throw EZeroDivide();
    return double(TMethodesMathematique::DoubleEnEntier(AValeur * ADiviseur, AMode)) / ADiviseur;
}

Cardinal PGCD(Cardinal A, Cardinal B)
{
    if (A == 0)
        return B;
    if (B == 0)
        return A;
    const int deux = std::countr_zero(A | B);
    A >>= std::countr_zero(A);
    do {
        B >>= std::countr_zero(B);
        if (A > B)
            std::swap(A, B);
        B -= A; // even: the next shift halves it
    } while (B != 0);
    return A << deux;
}

void SimplifierFraction(Integer& ANumerateur, Integer& ADenominateur)
{
    // On magnitudes: a negative value read as unsigned would share none of
    // its factors but the powers of two.
    auto magnitude = [](Integer v) { return v < 0 ? Cardinal(0) - Cardinal(v) : Cardinal(v); };
    const Cardinal diviseur = PGCD(magnitude(ANumerateur), magnitude(ADenominateur));
    if (diviseur <= 1)
        return; // 0/0 too: nothing divides it
    ANumerateur = Integer(Int64(ANumerateur) / Int64(diviseur));
    ADenominateur = Integer(Int64(ADenominateur) / Int64(diviseur));
}

bool TMenuCalvern::EstVisible(bool AVerifRegistre, const TLecteurValeur& ALecteur)
{
    if (!AVerifRegistre)
        return true;
    QString valeur;
    if (!ALecteur || !ALecteur(cCleUsageInterne, cValeurMenu, valeur))
        return false;
    return valeur == u"1";
}
