#pragma once
// Small arithmetic used throughout: saturating integer operations (placement
// scores add and multiply large weights), rounding of doubles by a rounding
// mode, CRC checksums, bit counting, floor division, the wrap-safe elapsed
// tick test behind every time-out, rounding to a multiple or a fraction,
// greatest common divisor and fraction reduction; and whether the maker's
// internal-use menu is shown.

#include "compat/rtl/System.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include <QString>

#include <functional>

// The run-time's rounding modes.
CV_ENUM(TRoundingMode, rmNearest, rmDown, rmUp, rmTruncate)

// The choice of the minimum or the maximum.
CV_ENUM(TypeMinOuMax, MM_ValMin, MM_ValMax)

// In the saturating operations these two values are the infinities.
inline constexpr Integer cPlusInfiniEntier = 2147483647;
inline constexpr Integer cMoinsInfiniEntier = -2147483647;

class TMethodesMathematique : public TObject
{
    CV_CLASSE(TMethodesMathematique, TObject)

    // AResultat += AIncrement, saturated at the infinities (an infinite
    // operand wins). Answers whether the result is at or next to minus
    // infinity: true when it is minus infinity, or when two negatives
    // overflowed (the result is then minus infinity plus one).
    static bool IncrementerSansDebordement(Integer& AResultat, Integer AIncrement);
    // The product, or an infinity when it would not fit strictly: plus for
    // operands of the same sign (0 counting as positive), minus otherwise.
    static Integer ProduitSansDebordement(Integer AVal1, Integer AVal2);
    // Rounded after a first rounding to single precision; nearest rounds
    // halves up (2.5 -> 3, -2.5 -> -2). Beyond the infinities, the infinity.
    static Integer DoubleEnEntier(double AValeur, TRoundingMode AMode);
    // CRC-16/ARC: the nine digits "123456789" give 0xBB3D.
    static Word Crc16(const void* ABuffer, Cardinal ATaille);
    // zlib's crc32 continuing from AValeurInitiale; no buffer at all gives 0.
    static Cardinal Crc32(const void* ABuffer, Cardinal ATaille, Cardinal AValeurInitiale);
    // The same over the whole array; an empty array is no buffer at all.
    static Cardinal Crc32(const TBytes& ADonnees, Cardinal AValeurInitiale);
    // The complement of zlib's crc32 from 0xFFFFFFFF of the text's UTF-16LE
    // bytes. The stored checksums of older files were computed this way.
    static Cardinal Crc32_Old(const QString& AChaine);
    // The set bits of the first ATaille bytes.
    static Integer CompterElements(const void* AEnsemble, Integer ATaille);
    // Floor division for a positive divisor (-7 / 2 = -4). EDivByZero for 0,
    // EIntOverflow for the lowest integer divided by -1.
    static Integer DivExact(Integer ANum, Integer ADenom);
    // Floor quotient and non-negative modulus for a positive divisor.
    static void DivModExact(Integer ANum, Integer ADenom, Integer& ADiv, Integer& AMod);
};

// True when ALimite is 0 (no limit) or when AValeur - AReference, modulo
// 2^32, is at most ALimite: a tick count against a start and a time-out.
bool EcartDansLimite(Cardinal AValeur, Cardinal AReference, Cardinal ALimite);
double ArrondirMultiple(double AValeur, double APas, TRoundingMode AMode);
// EZeroDivide for a divisor of 0.
double ArrondirAuNieme(double AValeur, Integer ADiviseur, TRoundingMode AMode);
// Binary (Stein's) algorithm. PGCD(n, 0) = n.
Cardinal PGCD(Cardinal A, Cardinal B);
// Both divided by the greatest common divisor of their magnitudes; the
// signs stay where they were. 0/0 stays 0/0.
void SimplifierFraction(Integer& ANumerateur, Integer& ADenominateur);

// Whether the maker's internal-use menu (base verification and correction,
// display-engine traces) is shown.
class TMenuCalvern : public TObject
{
    CV_CLASSE(TMenuCalvern, TObject)

    // Reads a string value of a machine-wide settings key: false when the
    // key cannot be opened; an absent value reads as the empty text.
    using TLecteurValeur = std::function<bool(const QString& ACle, const QString& ANomValeur, QString& AValeur)>;

    static inline const QString cCleUsageInterne = QStringLiteral("Software\\Calvern Systems\\UsageInterne\\");
    static inline const QString cValeurMenu = QStringLiteral("MenuCalvern");

    // AVerifRegistre is the shared product option VerifRegistreMenuCalvern;
    // ALecteur reads under the local machine's root. Without the check the
    // menu is shown; with it, only when the value "MenuCalvern" is "1".
    static bool EstVisible(bool AVerifRegistre, const TLecteurValeur& ALecteur);
};
