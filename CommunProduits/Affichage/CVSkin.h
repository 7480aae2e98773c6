#pragma once
// Skin data (the colour set of a skin variant, owned by the skin service),
// the skin helper that every skinned container carries, and the walk that
// finds and hands down skin data along the parent chain.

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include "compat/rtl/Methode.h"
#include "compat/vcl/Composants.h"
#include "compat/vcl/Controls.h"
#include "core/object/ObjetInterfacable.h"

class TCVSkinData : public TComponent
{
    CV_CLASSE(TCVSkinData, TComponent)

    // Both colour sets take the default set.
    explicit TCVSkinData(TComponent* AOwner = nullptr);

    const TJeuxCouleurs& JeuxCouleurs() const { return FJeuxCouleurs; }
    void SetJeuxCouleurs(const TJeuxCouleurs& AJeux) { FJeuxCouleurs = AJeux; }
    // Set once at creation; screens read its middle colour for thin lines.
    const TJeuxCouleurs& JeuxCouleursDefaut() const { return FJeuxCouleursDefaut; }

private:
    TJeuxCouleurs FJeuxCouleurs;
    TJeuxCouleurs FJeuxCouleursDefaut;
};

using TEventInitSkinData = TMethode<void(TCVSkinData*)>;

// What every skinned container (form, frame, panel, grid, list, HTML
// viewer) answers, by delegation to its helper. Controls are owned by their
// owner, not counted: the interface is found on the control by its class.
class ISkinnable
{
public:
    virtual TCVSkinData* GetCVSkinData() = 0;
    virtual void SetCVSkinData(TCVSkinData* ASkinData) = 0;
    virtual bool IsInitialized() = 0;
    virtual TEventInitSkinData GetOnInitialiseSkinData() = 0;
    virtual void SetOnInitialiseSkinData(const TEventInitSkinData& AEvent) = 0;
    virtual bool GetUseSkinFont() = 0;
    virtual void SetUseSkinFont(bool AValeur) = 0;
    virtual void ResetSkinData(bool ATraiteControleFils) = 0;

protected:
    ~ISkinnable() = default;
};

// The skinnable side of a component, or nullptr.
ISkinnable* SkinnableDe(TComponent* AComposant);

class TCVCustomSkinnable : public TObject
{
    CV_CLASSE(TCVCustomSkinnable, TObject)

    explicit TCVCustomSkinnable(TControl* AControle) : FControle(AControle) {}
    TCVCustomSkinnable(const TCVCustomSkinnable&) = delete;
    TCVCustomSkinnable& operator=(const TCVCustomSkinnable&) = delete;

    TControl* Controle() const { return FControle; }
    TCVSkinData* GetCVSkinData() const;
    // The same data again does nothing; otherwise stores, hands them down
    // and fires OnInitialiseSkinData for real data.
    void SetCVSkinData(TCVSkinData* ASkinData);
    bool IsInitialized() const;
    // Looks the data up through the parents; true when found and attached.
    bool Init();
    void InitSiNecessaire();
    void ResetSkinData(bool ATraiteControleFils);
    TEventInitSkinData GetOnInitialiseSkinData() const { return FOnInitialiseSkinData; }
    void SetOnInitialiseSkinData(const TEventInitSkinData& AEvent) { FOnInitialiseSkinData = AEvent; }
    bool GetUseSkinFont() const { return FUseSkinFont; }
    void SetUseSkinFont(bool AValeur) { FUseSkinFont = AValeur; }

private:
    TControl* FControle;
    // Skin data live as long as the skin service; the guard still drops a
    // reference to data freed with it.
    TGarde<TCVSkinData> FSkinData;
    TEventInitSkinData FOnInitialiseSkinData;
    bool FUseSkinFont = true;
};

class TOutilSkinnable : public TClasseNonInstanciable
{
public:
    // The nearest initialised skinnable ancestor's data; the control itself
    // is not examined.
    static bool ChercherSkinDataParent(TControl* AControle, TCVSkinData*& ASkinData);
    // Hands the data to every skinnable descendant, through plain containers.
    static void PropagerSkinData(TControl* AControle, TCVSkinData* ASkinData);
};
