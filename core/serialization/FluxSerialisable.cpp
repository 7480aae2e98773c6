#include "core/serialization/FluxSerialisable.h"

namespace {
// The binary side of the formatter, without counting it: the caller's
// reference keeps it alive for the call.
IBinaryFormatter* FormateurBinaire(IFormatter* formateur)
{
    auto* binaire = dynamic_cast<IBinaryFormatter*>(formateur);
    if (!binaire)
        throw EIntfCastError();
    return binaire;
}
} // namespace

HRESULT TFluxSerialisable::QueryInterface(const TGUID& iid, void** obj)
{
    if (iid == IInterface::IID)
        *obj = static_cast<IInterface*>(this);
    else if (iid == IFSTout::IID)
        *obj = static_cast<IFSTout*>(this);
    else if (iid == IAvecMetaInfoClasse::IID)
        *obj = static_cast<IAvecMetaInfoClasse*>(this);
    else {
        *obj = nullptr;
        return E_NOINTERFACE;
    }
    return S_OK;
}

void TFluxSerialisable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    IBinaryFormatter* formateur = FormateurBinaire(AFormateur);
    const Int64 position = Position();
    try {
        formateur->EcrireFlux(this);
    } catch (...) {
        SetPosition(position);
        throw;
    }
    SetPosition(position);
    formateur->EcrireInt64(position);
}

void TFluxSerialisable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    IBinaryFormatter* formateur = FormateurBinaire(AFormateur);
    formateur->LireFlux(this);
    Int64 position = 0;
    if (formateur->LireInt64(position) > 0)
        SetPosition(position);
}

Ref<IMetaInfoClasse> TFluxSerialisable::DeclarerMetaInfoClasse(TClass AClasse)
{
    Ref<IMetaInfoClasse> info = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
    if (info && !info.Interroger<IInstanciateur>())
        DeclarerInstanciateur(info, AClasse);
    return info;
}

void TFluxSerialisable::DeclarerInstanciateur(const Ref<IMetaInfoClasse>& AMetaInfo, TClass AClasse)
{
    AMetaInfo->AjouterExtension(IInstanciateur::IID, Nouveau<TInstanciateurFluxSerialisable>(AClasse));
}

TObject* TInstanciateurFluxSerialisable::CreerInstance()
{
    return FClasse ? FClasse->Creer() : nullptr;
}

void InitialiserUnite_FluxSerialisable()
{
    InitialiserUnite_Formateur();
    TFluxSerialisable::DeclarerMetaInfoClasse();
}
