#pragma once
// Random values: bytes for keys and vectors from the library's generator,
// the 32-bit keys of the value scrambler and random permutations.

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QList>

namespace RS_Aleatoire {
CV_RESOURCESTRING(Aleatoire, SAleatoireIndisponible, "Générateur aléatoire indisponible")
}

// ATaille bytes from the library's generator; Exception "Générateur
// aléatoire indisponible" when it cannot give them.
TBytes OctetsAleatoires(qsizetype ATaille);
void RemplirAleatoire(void* ADestination, qsizetype ATaille);

// A fresh 32-bit value.
Cardinal CleAleatoire32();
// A uniformly random permutation of 0 to n - 1 (empty for n <= 0).
QList<Integer> PermutationAleatoire(Integer n);
// A uniform value below ABorne (ABorne > 0).
Cardinal AleatoireInferieurA(Cardinal ABorne);

// Where CleAleatoire32 draws from: nullptr is the library's generator.
// Answers the previous source. Tests install a fixed sequence so that the
// bytes of enciphered values can be checked.
using TSourceCleAleatoire32 = Cardinal (*)();
TSourceCleAleatoire32 DefinirSourceCleAleatoire32(TSourceCleAleatoire32 ASource);
