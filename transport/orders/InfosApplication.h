#pragma once
// What the transport needs to know of the running application: its
// version, the text of a version and the distribution country. The
// application shell registers the real provider; until it does, or in a
// program without a shell, nothing is known (empty version and texts).

#include "transport/orders/EnvoiHost.h"

#include "core/object/Interfaces.h"

struct IInfosApplicationReseau : virtual IInterface
{
    CV_INTERFACE(IInfosApplicationReseau, IInterface, "{5C1F8E27-93B4-4D6A-8E0F-2A7B6C3D9E41}")
    virtual TypeVersion GetVersion() = 0;
    virtual QString GetStrVersion() = 0;
    virtual TypePaysDistribution GetPaysDeDistribution() = 0;
    // The text of a version of the given product and application kinds.
    virtual QString FormaterVersion(const TypeVersion& AVersion, TypeProduitCalvernSystems AProduit,
                                    TypeGenreApplicationCalvern AGenre) = 0;
};

namespace InfosApplication {
// Nil until a provider is registered.
Ref<IInfosApplicationReseau> Fournisseur();
// Nil removes it.
void DefinirFournisseur(const Ref<IInfosApplicationReseau>& AFournisseur);
} // namespace InfosApplication
