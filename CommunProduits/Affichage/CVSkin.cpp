#include "CommunProduits/Affichage/CVSkin.h"

TCVSkinData::TCVSkinData(TComponent* AOwner)
    : TComponent(AOwner), FJeuxCouleurs(JeuxCouleursParDefaut()), FJeuxCouleursDefaut(JeuxCouleursParDefaut())
{
}

ISkinnable* SkinnableDe(TComponent* AComposant) { return dynamic_cast<ISkinnable*>(AComposant); }

TCVSkinData* TCVCustomSkinnable::GetCVSkinData() const { return FSkinData.Get(); }

void TCVCustomSkinnable::SetCVSkinData(TCVSkinData* ASkinData)
{
    if (ASkinData == FSkinData.Get())
        return;
    FSkinData = TGarde<TCVSkinData>(ASkinData);
    TOutilSkinnable::PropagerSkinData(FControle, ASkinData);
    if (ASkinData && FOnInitialiseSkinData)
        FOnInitialiseSkinData(ASkinData);
}

bool TCVCustomSkinnable::IsInitialized() const
{
    if (FControle && FControle->ComponentState().Contient(TComponentStateItem::csDesigning))
        return true;
    return FSkinData.Get() != nullptr;
}

bool TCVCustomSkinnable::Init()
{
    TCVSkinData* donnees = nullptr;
    if (!TOutilSkinnable::ChercherSkinDataParent(FControle, donnees))
        return false;
    SetCVSkinData(donnees);
    return true;
}

void TCVCustomSkinnable::InitSiNecessaire()
{
    if (!IsInitialized())
        Init();
}

void TCVCustomSkinnable::ResetSkinData(bool ATraiteControleFils)
{
    if (ATraiteControleFils)
        SetCVSkinData(nullptr);
    else
        FSkinData = TGarde<TCVSkinData>();
}

bool TOutilSkinnable::ChercherSkinDataParent(TControl* AControle, TCVSkinData*& ASkinData)
{
    ASkinData = nullptr;
    for (TControl* parent = AControle ? AControle->Parent() : nullptr; parent; parent = parent->Parent()) {
        ISkinnable* skinnable = SkinnableDe(parent);
        if (skinnable && skinnable->IsInitialized()) {
            ASkinData = skinnable->GetCVSkinData();
            return true;
        }
    }
    return false;
}

void TOutilSkinnable::PropagerSkinData(TControl* AControle, TCVSkinData* ASkinData)
{
    if (!AControle)
        return;
    for (Integer i = 0; i < AControle->ControlCount(); ++i) {
        TControl* fils = AControle->Controls(i);
        if (!fils)
            continue;
        ISkinnable* skinnable = SkinnableDe(fils);
        if (skinnable && !fils->EnDestruction())
            skinnable->SetCVSkinData(ASkinData);
        else
            PropagerSkinData(fils, ASkinData);
    }
}
