#pragma once
// The toolkit's plain container: a borderless panel that finds and passes
// on skin data, keeps its own caption, and reports resizing in two steps
// (before each size change, and once the resizing has settled).

#include "CommunProduits/Affichage/CVSkin.h"
#include "CommunProduits/Affichage/CVTransmetteurActivation.h"

#include "compat/vcl/ExtCtrls.h"

CV_ENUM(TypePCaptionFormat, pcfDefault, pcfMainInformation, pcfCustomized)

class TCVCustomSkinPanel : public TPanel, public ISkinnable, public ITransmetteurActivable
{
    CV_CLASSE(TCVCustomSkinPanel, TPanel)

    explicit TCVCustomSkinPanel(TComponent* AOwner = nullptr);
    ~TCVCustomSkinPanel() override;

    TCVCustomSkinnable* CVSkinInformations() { return &FSkinnable; }

    TCVSkinData* GetCVSkinData() override { return FSkinnable.GetCVSkinData(); }
    void SetCVSkinData(TCVSkinData* ASkinData) override { FSkinnable.SetCVSkinData(ASkinData); }
    bool IsInitialized() override { return FSkinnable.IsInitialized(); }
    TEventInitSkinData GetOnInitialiseSkinData() override { return FSkinnable.GetOnInitialiseSkinData(); }
    void SetOnInitialiseSkinData(const TEventInitSkinData& AEvent) override { FSkinnable.SetOnInitialiseSkinData(AEvent); }
    bool GetUseSkinFont() override { return FSkinnable.GetUseSkinFont(); }
    void SetUseSkinFont(bool AValeur) override { FSkinnable.SetUseSkinFont(AValeur); }
    void ResetSkinData(bool ATraiteControleFils) override { FSkinnable.ResetSkinData(ATraiteControleFils); }

    // The panel's own caption; the control's caption stays empty.
    QString Caption() const override { return FCaption; }
    // The component's own (non-empty) name is never taken as caption.
    void SetCaption(const QString& AValeur) override;
    TypePCaptionFormat CaptionFormat() const { return FCaptionFormat; }
    void SetCaptionFormat(TypePCaptionFormat AValeur);

    void SetParent(TControl* AParent) override;
    // The caption's size in its font, plus 4 pixels each way.
    TSize TailleLibelle();
    // Where the last paint drew the caption.
    const TRect& RectangleLibelle() const { return FRectangleLibelle; }

    // Off by default: when on, enabling the panel sets its descendants too.
    bool GestionActivation() const { return FGestionActivation; }
    void SetGestionActivation(bool AValeur) { FGestionActivation = AValeur; }
    TNotifyEvent GetSurActivationB() override;
    void SetSurActivationB(const TNotifyEvent& AEvenement) override;
    void SetEnabled(bool AEnabled) override;

    TNotifyEvent OnPostInitSkinData;
    TNotifyEvent OnPreResize;
    TNotifyEvent OnPostResize;

protected:
    virtual void DeclencherPostInitSkinData(TCVSkinData* ASkinData);
    virtual void DeclencherPreResize();
    virtual void DeclencherPostResize();
    // Once, after the panel's window is first created.
    virtual void ApresPremiereCreationFenetre() {}
    void CreateWnd() override;
    void WndProc(TMessage& AMessage) override;
    void Paint() override;

private:
    static constexpr quint64 cTimerPostResize = 1;
    void TerminerRedimensionnement();
    void AppliquerPoliceLibelle();

    std::unique_ptr<TCVTransmetteurActivation> FTransmetteur;
    TCVCustomSkinnable FSkinnable;
    bool FGestionActivation = false;
    QString FCaption;
    TypePCaptionFormat FCaptionFormat = TypePCaptionFormat::pcfDefault;
    bool FTimerEnCours = false;
    TRect FRectangleLibelle;
};

class TCVSkinPanel : public TCVCustomSkinPanel
{
    CV_CLASSE(TCVSkinPanel, TCVCustomSkinPanel)

    explicit TCVSkinPanel(TComponent* AOwner = nullptr) : TCVCustomSkinPanel(AOwner) {}
};
