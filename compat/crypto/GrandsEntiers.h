#pragma once
// Unsigned arithmetic on large integers held as arrays of n 32-bit words,
// least significant word first (the RSA blocks of the cache of bases, the
// increments of IP addresses). Nothing allocates except the exponentiation
// wrapper: every operation that needs room takes a work area from its
// caller, of the size given with it.
//
// Big-endian byte strings of 4n bytes become word arrays, and back, by
// reversing all their bytes (InverserOctets).

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Types.h"

namespace RS_GrandsEntiers {
CV_RESOURCESTRING(GrandsEntiers, SDiviseurNul, "Division d'un grand entier par zéro")
}

// (a + b + retenue) mod 2^32; retenue becomes 1 on overflow.
Cardinal AdditionnerAvecRetenue(Cardinal a, Cardinal b, Byte& ARetenue);
// (a - b - emprunt) mod 2^32; emprunt becomes 1 when negative.
Cardinal SoustraireAvecRetenue(Cardinal a, Cardinal b, Byte& AEmprunt);
// t = a * b + retenue on 64 bits: the low word, retenue the high word.
Cardinal MultiplierAjouter(Cardinal a, Cardinal b, Cardinal& ARetenue);

// The index of the highest non-zero word plus 1 (0 for zero); AHaut
// receives where that word is (nullptr for zero).
Integer LongueurSignificative(const Cardinal* x, Integer n, const Cardinal** AHaut = nullptr);
// Reverses the 4n bytes in place.
void InverserOctets(Cardinal* x, Integer n);

// ADestination = x + y over n words (it may be x or y).
void AdditionnerMots(const Cardinal* x, const Cardinal* y, Cardinal* ADestination, Integer n, Byte& ARetenue);
// ADestination = x - y over n words (it may be x or y).
void SoustraireMots(const Cardinal* x, const Cardinal* y, Cardinal* ADestination, Integer n, Byte& AEmprunt);
// ADestination (k + n + 1 words) = x * w shifted by k words.
void MultiplierParMot(const Cardinal* x, Integer n, Cardinal w, Integer k, Cardinal* ADestination);
// ADestination (2n words) = x * y exactly; ATravail holds 4n words.
void MultiplierMots(const Cardinal* x, const Cardinal* y, Cardinal* ADestination, Integer n, Cardinal* ATravail);

// Work area of ResteDivision: m + 3(n + 1) words.
constexpr Integer TailleTravailReste(Integer m, Integer n) { return m + 3 * (n + 1); }
// ADestination (n words) = dividend (m words) mod divisor (n words).
// ERangeError for a zero divisor.
void ResteDivision(const Cardinal* ADividende, Integer m, const Cardinal* ADiviseur, Integer n, Cardinal* ADestination,
                   Cardinal* ATravail);

// Work area of MultiplierModulo: 7n + 3 words.
constexpr Integer TailleTravailMultiplierModulo(Integer n) { return 7 * n + 3; }
// ADestination = x * y mod modulus, all of n words. ERangeError for a zero modulus.
void MultiplierModulo(const Cardinal* x, const Cardinal* y, const Cardinal* AModulo, Cardinal* ADestination, Integer n,
                      Cardinal* ATravail);

// Work area of ExponentiationModulaireTravail: 12n + 4 words.
constexpr Integer TailleTravailExponentiation(Integer n) { return 12 * n + 4; }
// ADestination = base ^ exponent mod modulus, all of n words. The wrapper
// allocates its work area once; ERangeError for a zero modulus.
void ExponentiationModulaire(const Cardinal* ABase, const Cardinal* AExposant, const Cardinal* AModulo, Cardinal* ADestination,
                             Integer n);
void ExponentiationModulaireTravail(const Cardinal* ABase, const Cardinal* AExposant, const Cardinal* AModulo,
                                    Cardinal* ADestination, Integer n, Cardinal* ATravail);
