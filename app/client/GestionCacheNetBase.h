#pragma once
// The client's cache of the published base, as the downloader of that base
// uses it. Declared here for its users; the cache comes with the client's
// bases.

#include "core/object/ObjetInterfacable.h"
#include "core/serialization/Formateur.h"

#include <QByteArray>

class TSqueletteNetFichier;

struct IGestionCacheNetBase : virtual IInterface
{
    CV_INTERFACE(IGestionCacheNetBase, IInterface, "{CD14FF61-FE97-40BB-A1E3-F0A3C7102417}")
    // False, outputs empty, when the cache cannot be used; the skeleton
    // stays the cache's, valid until its next read.
    virtual bool LireCache(const QString& AIdentifiantBase, QByteArray& AEmpreintes, TSqueletteNetFichier*& ASquelette,
                           Ref<IFormatter>& AFluxCache) = 0;
    // Empty when the minimal stream cannot be applied to the cached copy.
    virtual QByteArray ReconstituerFluxComplet(const QByteArray& AFluxMinimal, const Ref<IFormatter>& AFluxCache,
                                               TSqueletteNetFichier* ASquelette) = 0;
};
