#include "core/serialization/Concentrateur.h"

Ref<IInterface> TConcentrateurDInterface::GetInterfaceConcentree()
{
    if (!FDescription || !PointeurInterfaceConcentree(FDescription->GetGuid()))
        return {};
    return Ref<IInterface>(static_cast<IInterface*>(this));
}

bool TConcentrateurDInterface::ChercherInterface(const TGUID& iid, void** obj)
{
    if (inherited::ChercherInterface(iid, obj))
        return true;
    if (!FDescription || iid != FDescription->GetGuid())
        return false;
    void* pointeur = PointeurInterfaceConcentree(iid);
    if (!pointeur)
        return false;
    _AddRef();
    *obj = pointeur;
    return true;
}

Integer TConcentrateurDInterface::Invoquer(Integer ANumeroMethode, TypeCadreAppel ACadre)
{
    switch (ANumeroMethode) {
    case 0: {
        const HRESULT resultat = QueryInterface(*static_cast<const TGUID*>(ACadre[1]), static_cast<void**>(ACadre[2]));
        if (ACadre[0])
            *static_cast<HRESULT*>(ACadre[0]) = resultat;
        break;
    }
    case 1: {
        const Integer compte = _AddRef();
        if (ACadre[0])
            *static_cast<Integer*>(ACadre[0]) = compte;
        break;
    }
    case 2: {
        // The count may free the object: nothing of it is touched afterwards.
        Integer* resultat = static_cast<Integer*>(ACadre[0]);
        const Integer compte = _Release();
        if (resultat)
            *resultat = compte;
        break;
    }
    default:
        break;
    }
    return 0;
}

void TConcentrateurDInterface::TransmettreAppel(IInterface* ACible, Integer ANumeroMethode, TypeCadreAppel ACadre)
{
    if (!ACible)
        throw EIntfCastError();
    switch (ANumeroMethode) {
    case 0: {
        const HRESULT resultat = ACible->QueryInterface(*static_cast<const TGUID*>(ACadre[1]), static_cast<void**>(ACadre[2]));
        if (ACadre[0])
            *static_cast<HRESULT*>(ACadre[0]) = resultat;
        return;
    }
    case 1: {
        const Integer compte = ACible->_AddRef();
        if (ACadre[0])
            *static_cast<Integer*>(ACadre[0]) = compte;
        return;
    }
    case 2: {
        const Integer compte = ACible->_Release();
        if (ACadre[0])
            *static_cast<Integer*>(ACadre[0]) = compte;
        return;
    }
    default:
        AppelerCible(ACible, ANumeroMethode, ACadre);
    }
}

void TConcentrateurDInterface::AppelerCible(IInterface*, Integer, TypeCadreAppel)
{
    // A concentrator without an interface type of its own cannot reach a
    // method by its index.
    throw EIntfCastError();
}
