#pragma once
// Serialised network orders: the objects that travel inside relay order
// 0x70003 and run on the receiving side, and what they act on.
//
// Only classes that descend from TOrdreReseau and declared their
// meta-information can be rebuilt from a peer's bytes: any other class name
// is refused before an object is made.

#include "transport/orders/TypesReseau.h"

#include "core/serialization/ObjetSerialisable.h"
#include "core/xi/XiClientIP.h"

#include <QByteArray>

class TGestionnaireInvocateursMultiples;
class TOrdreReseau;

// What a received order acts on.
struct ICibleOrdreReseau : virtual IInterface
{
    CV_INTERFACE(ICibleOrdreReseau, IInterface, "{EEC5635E-CB72-452E-8FA3-2A7054FDD5A4}")
    virtual TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() = 0;
    // Switches the reception of the connection to enciphered frames.
    virtual void ChiffrerReception(Integer AIdentConnexion) = 0;
};

// An order.
struct IOrdreReseau : virtual IFSTout
{
    CV_INTERFACE(IOrdreReseau, IFSTout, "{24081EC0-E6F6-42EC-A3B4-FB627D8AD711}")
    virtual void Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange) = 0;
};

// A party that communicates by orders.
struct ICommuniquantReseau : virtual ICibleOrdreReseau
{
    CV_INTERFACE(ICommuniquantReseau, ICibleOrdreReseau, "{9ED433DF-DEEB-47A2-A762-50FB163D5590}")
    virtual bool EstActif(TypeDefinitionProtocole AProtocole) = 0;
    virtual void SetActif(TypeDefinitionProtocole AProtocole, bool AActif) = 0;
    virtual bool EstActifUnProtocole() = 0;
    virtual void EnvoyerOrdre(TOrdreReseau* AOrdre, const TypeInfosEchange& AInfosEchange,
                              TypeDefinitionProtocole AProtocole, Integer AAutorisationsSpeciales) = 0;
    virtual void Deconnecter() = 0;
};

// The base of the serialisable orders. An order frees itself with its last
// reference; descendants override Serialiser and Deserialiser as a pair and
// declare their meta-information at start-up
// (TObjetSerialisable::DeclarerMetaInfoClasse) to be received.
class TOrdreReseau : public TObjetSerialisable, public virtual IOrdreReseau
{
    CV_CLASSE(TOrdreReseau, TObjetSerialisable)
    CV_INTERFACES(TOrdreReseau, IOrdreReseau)

    TOrdreReseau() : TObjetSerialisable(TLiberation::ALaDerniereReference) {}
};

namespace OrdresSerialises {
// The class identity and content of the order (UTF-8 binary formatter).
QByteArray Ecrire(TOrdreReseau* AOrdre);
// The order written in ABuffer. Raises for a class that is no declared
// order, or bytes that cannot be read.
Ref<IOrdreReseau> Lire(const QByteArray& ABuffer);
} // namespace OrdresSerialises
