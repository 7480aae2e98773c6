#pragma once
// Two objects that each reach the other through an interface, without
// either keeping the other alive: each holds a delegate that keeps a link
// (counted), and the link names its target without counting it. The
// referencing object lives while one of its links does.

#include "core/object/ObjetInterfacable.h"

#include <QHash>

struct ILienInterfaces : virtual IInterface
{
    CV_INTERFACE(ILienInterfaces, IInterface, "{AD4279C9-5EB6-4632-A027-22506A81D04F}")
    virtual Ref<IInterface> GetCible() = 0;
    virtual void SetCible(IInterface* ACible) = 0;
    // The target of the owner's link of that GUID.
    virtual Ref<IInterface> GetCibleDe(const TGUID& AGuid) = 0;
    virtual void SetCibleDe(const TGUID& AGuid, IInterface* ACible) = 0;
};

class TLienInterfaces;

class TReferencementMutuelDInterfaces : public TObject
{
    CV_CLASSE(TReferencementMutuelDInterfaces, TObject)

    TReferencementMutuelDInterfaces() = default;

    // The link of that GUID, made (and registered) when there is none.
    Ref<ILienInterfaces> GetLienInterfaces(const TGUID& AGuid);
    // nil removes the GUID.
    void SetLienInterfaces(const TGUID& AGuid, TLienInterfaces* ALien);
    Integer NombreLiens() const { return Integer(FAssociations.size()); }

private:
    QHash<TGUID, TLienInterfaces*> FAssociations;
};

class TLienInterfaces : public TObjetInterfacable, public virtual ILienInterfaces
{
    CV_CLASSE(TLienInterfaces, TObjetInterfacable)
    CV_INTERFACES(TLienInterfaces, ILienInterfaces)

    TLienInterfaces(TReferencementMutuelDInterfaces* AProprietaire, const TGUID& AGuid);
    // Unregisters itself; the last link frees its owner.
    ~TLienInterfaces() override;

    Ref<IInterface> GetCible() override { return Ref<IInterface>(FCible); }
    void SetCible(IInterface* ACible) override { FCible = ACible; }
    Ref<IInterface> GetCibleDe(const TGUID& AGuid) override;
    void SetCibleDe(const TGUID& AGuid, IInterface* ACible) override;

private:
    TReferencementMutuelDInterfaces* FProprietaire;
    TGUID FGuid;
    IInterface* FCible = nullptr; // not counted
};
