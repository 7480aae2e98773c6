#pragma once
// The reads a formatter offers, chosen one by one by a byte of the input:
// every simple value, raw blocks, structures, streams, values by type
// information and objects of any class the registry can make. The same
// operations write the seeds, so that every seed is a sound reading program.

#include "fuzz/Support.h"

#include "core/serialization/FormateurBinaire.h"

#include "compat/rtl/Sets.h"
#include "compat/rtl/TypInfo.h"

#include <QList>
#include <QString>

#include <vector>

CV_ENUM(TypeFuzzTrois, tfUn, tfDeux, tfTrois)

namespace fuzz {

enum TypeOperation : Byte {
    opBooleen, opShortInt, opSmallInt, opLongInt, opInt64, opEntier, opByte, opWord, opLongWord, opCardinal,
    opUInt64, opSingle, opDouble, opDateTime, opChar, opString, opClasse, opGUID, opOctets, opDebutStructure,
    opFinStructure, opFlux, opEnum, opEnsembleEnum, opEnsembleTroisDix, opEnsembleComplet, opTableauEntiers,
    opTableauChaines, opTableauTableaux, opVecteurMots, opOctetsDynamiques, opInterface, opObjet,
    NombreOperations
};

// The formats an object may be read in, chosen by the byte after its
// operation.
TypeClasseFormatSerialisation FormatNumero(Byte ANumero);
inline constexpr Byte NombreFormats = 4;

// One read of the operation; AArgument is the byte that follows the
// operation on the input (the size of a raw block, the format of an
// object). Exceptions of the Exception family go to the caller.
void Lire(IFormatter* AFormateur, Byte AOperation, Byte AArgument);

// The matching write of a plausible value, for the seeds.
void Ecrire(IFormatter* AFormateur, Byte AOperation, Byte AArgument, const Ref<IInterface>& AObjet = {});

// A new object of the class, with its defaults, or nil.
Ref<IInterface> Instance(const QString& ANomClasse);

} // namespace fuzz
