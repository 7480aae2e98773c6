#pragma once
// What every fuzz target shares: the modules started once before the first
// input, the mode that writes the seed inputs, and small byte helpers.
//
// A target defines LLVMFuzzerTestOneInput and names its seed writer:
//
//   void EcrireGraines() { fuzz::Graine("vide", {}); ... }
//   ORBALIS_CIBLE_FUZZ(EcrireGraines)
//
// Run as `fuzz_X --graines DOSSIER`, the target writes into DOSSIER what our
// own writers produce and stops; run otherwise, libFuzzer takes over.
//
// The readers raise exceptions of the Exception family on what they refuse:
// a target catches those and nothing else, so that any other exception
// escaping a reader is a finding.

#include "compat/rtl/Classes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace fuzz {

using TEcrivainGraines = void (*)();

// Starts the modules of the whole core. With "--graines DOSSIER" as the
// first arguments, writes the seeds into DOSSIER and ends the process; with
// "--classes FICHIER", writes the libFuzzer dictionary of the class names
// (as they stand and as binary strings) and ends the process.
int Demarrer(int* argc, char*** argv, TEcrivainGraines AEcrire);

// One seed file of the folder given to --graines.
void Graine(const QString& ANom, const QByteArray& AOctets);

inline QByteArray Octets(const uint8_t* AData, std::size_t ATaille)
{
    return QByteArray(reinterpret_cast<const char*>(AData), qsizetype(ATaille));
}

// The classes a stream may name that the registry can make, by their
// meta-information name.
QStringList ClassesLisibles();

// A memory stream holding the bytes, positioned at 0.
void Remplir(TMemoryStream& AFlux, const QByteArray& AOctets);
QByteArray Contenu(TCustomMemoryStream& AFlux);

// A broken invariant: the message on stderr, then abort, which libFuzzer
// reports as a crash with the input that caused it.
[[noreturn]] void Echec(const char* AQuoi, const QString& ADetail = QString());

} // namespace fuzz

#define ORBALIS_CIBLE_FUZZ(EcrireGraines)                                                            \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)                                     \
    {                                                                                                \
        return ::fuzz::Demarrer(argc, argv, EcrireGraines);                                          \
    }
