#pragma once
// The serialization context that a formatter carries: named objects (not
// owned) and named interfaces (counted), in two separate key spaces. Readers
// ask only for the keys that the context's creator stores.

#include "core/serialization/Formateur.h"

#include <QHash>

class TContexteSerialisation : public TObjetInterfacable, public virtual IContexteSerialisation
{
    CV_CLASSE(TContexteSerialisation, TObjetInterfacable)
    CV_INTERFACES(TContexteSerialisation, IContexteSerialisation)

    // Frees itself at its last release. A login-token memory, when given, is
    // stored under "MemoJetonLogin".
    explicit TContexteSerialisation(const Ref<IInterface>& AMemoJetonLogin = {});

    // A key never stored raises EListError "Elément introuvable".
    TObject* GetObjet(const QString& ANom) override;
    void SetObjet(const QString& ANom, TObject* AObjet) override;
    Ref<IInterface> GetInterfaceNommee(const QString& ANom) override;
    void SetInterfaceNommee(const QString& ANom, const Ref<IInterface>& AInterface) override;

private:
    QHash<QString, TObject*> FObjets;
    QHash<QString, Ref<IInterface>> FInterfaces;
};
