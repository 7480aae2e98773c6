#pragma once
// The serialization context every net base gives its file object and its
// command reader: "NetBase" and "BaseXi" are registered, and a net data is
// found by its net name before any object registered under that name.

#include "netbase/base/NetBase.h"

#include "core/serialization/ContexteSerialisation.h"

class TContexteSerialisationNetBase : public TContexteSerialisation
{
    CV_CLASSE(TContexteSerialisationNetBase, TContexteSerialisation)

    TContexteSerialisationNetBase(const Ref<IInterface>& AMemoJetonLogin, TNetBase* ANetBase);

    TObject* GetObjet(const QString& ANom) override;

    TNetBase* NetBase() const { return FNetBase; }

private:
    TNetBase* FNetBase;
};
