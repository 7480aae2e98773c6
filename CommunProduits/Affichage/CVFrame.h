#pragma once
// A reusable piece of screen built like a form and placed inside forms,
// panels and other frames: its construction step, a canvas, and a resize
// reported once the resizing has settled. The skinned frame finds the skin
// of whatever it is placed on.

#include "CommunProduits/Affichage/CVSkin.h"

#include "compat/vcl/Controls.h"

#include <memory>

using TFrameEvent = TMethode<void()>;

class TCVCustomFrame : public TCustomControl
{
    CV_CLASSE(TCVCustomFrame, TCustomControl)

    explicit TCVCustomFrame(TComponent* AOwner = nullptr);
    ~TCVCustomFrame() override;
    // The frame's construction, then 320 x 240 when it built nothing.
    void Initialiser() override;

    TNotifyEvent OnPostResize;

protected:
    // Stands for the frame's form resource: a frame class builds its
    // controls here and answers true.
    virtual bool ConstruireFrame() { return false; }
    virtual void DeclencherPostResize();
    // Called while the canvas draws on the paint.
    virtual void PeindreFrame() {}
    void Paint() override;
    void WndProc(TMessage& AMessage) override;

private:
    static constexpr quint64 cTimerPostResize = 1;
    void TerminerRedimensionnement();
    bool FTimerEnCours = false;
};

class TCVFrame : public TCVCustomFrame
{
    CV_CLASSE(TCVFrame, TCVCustomFrame)
    explicit TCVFrame(TComponent* AOwner = nullptr) : TCVCustomFrame(AOwner) {}
};

class TCVSkinFrame : public TCVFrame, public ISkinnable
{
    CV_CLASSE(TCVSkinFrame, TCVFrame)

    explicit TCVSkinFrame(TComponent* AOwner = nullptr) : TCVSkinFrame(AOwner, nullptr) {}
    // The skin data given are attached before InitializeNewFrame and OnCreate.
    TCVSkinFrame(TComponent* AOwner, TCVSkinData* ASkinData);
    void Initialiser() override;
    void BeforeDestruction() override;

    TCVCustomSkinnable* CVSkinInformations() { return FSkinnable.get(); }
    TCVSkinData* GetCVSkinData() override { return FSkinnable->GetCVSkinData(); }
    void SetCVSkinData(TCVSkinData* ASkinData) override { FSkinnable->SetCVSkinData(ASkinData); }
    bool IsInitialized() override { return FSkinnable->IsInitialized(); }
    TEventInitSkinData GetOnInitialiseSkinData() override { return FSkinnable->GetOnInitialiseSkinData(); }
    void SetOnInitialiseSkinData(const TEventInitSkinData& AEvent) override { FSkinnable->SetOnInitialiseSkinData(AEvent); }
    bool GetUseSkinFont() override { return FSkinnable->GetUseSkinFont(); }
    void SetUseSkinFont(bool AValeur) override { FSkinnable->SetUseSkinFont(AValeur); }
    void ResetSkinData(bool ATraiteControleFils) override { FSkinnable->ResetSkinData(ATraiteControleFils); }

    // Placed outside loading, the frame looks its skin up along the new parents.
    void SetParent(TControl* AParent) override;
    void Loaded() override;

    TFrameEvent OnCreate;
    TFrameEvent OnDestroy;
    TFrameEvent OnLoaded;
    TFrameEvent OnShowingChanged;
    TNotifyEvent OnPostInitSkinData;

protected:
    virtual void InitializeNewFrame() {}
    void Dispatch(TMessage& AMessage) override;

private:
    void DeclencherPostInitSkinData(TCVSkinData* ASkinData);

    std::unique_ptr<TCVCustomSkinnable> FSkinnable;
    TCVSkinData* FSkinDataInitiales;
};
