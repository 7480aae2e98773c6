#pragma once
// Typed accessors of services that the application registers in the
// process-wide extension dictionary. The Get forms raise the dictionary's
// "Extension non recensée" error when nothing is registered; the TryGet
// forms answer false and none.
//
// The interfaces are declared here with no operation of their own: the
// components that implement them add the operations their callers need.

#include "core/object/DictionnaireExtensions.h"

// How any unit shows a simple message.
struct IGestionMessageSimple : virtual IInterface
{
    CV_INTERFACE(IGestionMessageSimple, IInterface, "{EA0808FA-1677-44C4-83C8-C5A7B6E6B68E}")
};

// The stack of simple-message handlers; the top one shows the messages.
struct IPileGestionMessageSimple : virtual IGestionMessageSimple
{
    CV_INTERFACE(IPileGestionMessageSimple, IGestionMessageSimple, "{14D6721D-98EB-431A-AE2A-FBA1A83AA75E}")
};

// The network bases loaded by the process, by rank.
struct IListeNetBases : virtual IInterface
{
    CV_INTERFACE(IListeNetBases, IInterface, "{10483759-89F9-4461-B50E-E14FAD1AE106}")
};

// The print definitions of the client.
struct IDefinitionImpression : virtual IInterface
{
    CV_INTERFACE(IDefinitionImpression, IInterface, "{D47A6E33-15AB-4B20-B0CF-05080E529E00}")
};

bool TryGetPileGestionMessageSimple(Ref<IPileGestionMessageSimple>& APile);
Ref<IListeNetBases> GetListeNetBases();
bool TryGetListeNetBases(Ref<IListeNetBases>& AListe);
Ref<IDefinitionImpression> GetDefinitionImpression();
