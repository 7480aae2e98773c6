#pragma once
// The description of a byte stream that travels between the client and the
// data server: what is asked for, or what was produced or sent. The base
// only says whether the bytes travel as they are or zlib-compressed; the
// members of the family add what their stream needs. Every member that may
// be read back from the server is declared at start-up.

#include "core/serialization/ObjetSerialisable.h"

#include <QString>

namespace RS_InfosFlux {
CV_RESOURCESTRING(InfosFlux, SInitialisationTransfert, "Initialisation du transfert ...")
CV_RESOURCESTRING(InfosFlux, STransfertEnCours, "Transfert en cours...")
} // namespace RS_InfosFlux

class TInfosFlux : public TObjetSerialisable
{
    CV_CLASSE(TInfosFlux, TObjetSerialisable)

    TInfosFlux() = default;
    explicit TInfosFlux(bool AEnClair) : FEnClair(AEnClair) {}

    // True: the bytes travel uncompressed.
    bool EnClair() const { return FEnClair; }
    void SetEnClair(bool AValeur) { FEnClair = AValeur; }

    // Shown before the transfer starts, then during it.
    virtual QString TexteInitialisation() const;
    virtual QString TexteTransfert() const;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    bool FEnClair = false;
};
