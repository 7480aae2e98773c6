#pragma once
// The client's cache of the published base, as the downloader of that base
// uses it. Declared here for its users; the cache comes with the client's
// bases.

#include "core/object/ObjetInterfacable.h"
#include "core/serialization/Formateur.h"

#include <QByteArray>

class TSqueletteNetFichier;
class TNetBase;
struct IProgression;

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
    // Writes the cache of the base each time it closes, until the base goes.
    virtual void AttacherNetBase(TNetBase* ANetBase) = 0;
    // Silent on failure; AProgression may be nil.
    virtual void EcrireCache(TNetBase* ANetBase, IProgression* AProgression) = 0;
    // Empty when the base has no cache.
    virtual QString NomFichierCache(TNetBase* ANetBase) = 0;
};
