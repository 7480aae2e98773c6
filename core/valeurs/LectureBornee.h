#pragma once
// What the containers of this layer check before they allocate for a count
// read from a stream: a hostile or damaged count must not make them reserve
// more than the stream can still hold.

#include "core/serialization/Formateur.h"

#include "compat/rtl/Classes.h"

namespace cv_valeurs {

// EReadError "Erreur de lecture du flux" when ANombre is negative or when
// ANombre values of at least AOctetsParValeur bytes each cannot fit in what
// remains of the formatter's stream.
inline void VerifierCompteLu(IFormatter* AFormateur, Int64 ANombre, Int64 AOctetsParValeur)
{
    if (ANombre < 0)
        throw EReadError();
    TStream* flux = AFormateur ? AFormateur->GetFlux() : nullptr;
    if (!flux || AOctetsParValeur <= 0 || ANombre == 0)
        return;
    const Int64 reste = flux->Size() - flux->Position();
    if (reste < 0 || ANombre > reste / AOctetsParValeur)
        throw EReadError();
}

} // namespace cv_valeurs
