#include "netbase/commandes/LiensInterfaces.h"

Ref<ILienInterfaces> TReferencementMutuelDInterfaces::GetLienInterfaces(const TGUID& AGuid)
{
    if (TLienInterfaces* lien = FAssociations.value(AGuid))
        return Ref<ILienInterfaces>(static_cast<ILienInterfaces*>(lien));
    return NouveauRef<ILienInterfaces, TLienInterfaces>(this, AGuid);
}

void TReferencementMutuelDInterfaces::SetLienInterfaces(const TGUID& AGuid, TLienInterfaces* ALien)
{
    if (ALien)
        FAssociations.insert(AGuid, ALien);
    else
        FAssociations.remove(AGuid);
}

TLienInterfaces::TLienInterfaces(TReferencementMutuelDInterfaces* AProprietaire, const TGUID& AGuid)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FProprietaire(AProprietaire), FGuid(AGuid)
{
    FProprietaire->SetLienInterfaces(FGuid, this);
}

TLienInterfaces::~TLienInterfaces()
{
    FProprietaire->SetLienInterfaces(FGuid, nullptr);
    if (FProprietaire->NombreLiens() == 0)
        Liberer(FProprietaire);
}

Ref<IInterface> TLienInterfaces::GetCibleDe(const TGUID& AGuid)
{
    return FProprietaire->GetLienInterfaces(AGuid)->GetCible();
}

void TLienInterfaces::SetCibleDe(const TGUID& AGuid, IInterface* ACible)
{
    FProprietaire->GetLienInterfaces(AGuid)->SetCible(ACible);
}
