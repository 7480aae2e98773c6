#pragma once
// Panel, image and timer.

#include "compat/vcl/Controls.h"
#include "compat/vcl/StdCtrls.h"
#include "compat/vclgraphics/Graphiques.h"

CV_ENUM(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace)
CV_ENUM(TBorderStyle, bsNone, bsSingle)

class TPanel : public TCustomControl
{
    CV_CLASSE(TPanel, TCustomControl)

    explicit TPanel(TComponent* AOwner = nullptr);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut v) { FBevelOuter = v; Realign(); Invalidate(); }
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut v) { FBevelInner = v; Realign(); Invalidate(); }
    Integer BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(Integer v) { FBevelWidth = v; Realign(); Invalidate(); }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle v) { FBorderStyle = v; Realign(); Invalidate(); }
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool v) { FShowCaption = v; Invalidate(); }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment v) { FAlignment = v; Invalidate(); }
    TVerticalAlignment VerticalAlignment() const { return FVerticalAlignment; }
    void SetVerticalAlignment(TVerticalAlignment v) { FVerticalAlignment = v; Invalidate(); }

protected:
    void Paint() override;
    void AdjustClientRect(TRect& ARect) override;

private:
    TBevelCut FBevelOuter = TBevelCut::bvRaised;
    TBevelCut FBevelInner = TBevelCut::bvNone;
    Integer FBevelWidth = 1;
    TBorderStyle FBorderStyle = TBorderStyle::bsNone;
    bool FShowCaption = true;
    TAlignment FAlignment = TAlignment::taCenter;
    TVerticalAlignment FVerticalAlignment = TVerticalAlignment::taVerticalCenter;
};

class TImage : public TGraphicControl
{
    CV_CLASSE(TImage, TGraphicControl)

    explicit TImage(TComponent* AOwner = nullptr);
    ~TImage() override;
    TPicture* Picture() const { return FPicture; }
    bool Stretch() const { return FStretch; }
    void SetStretch(bool v) { FStretch = v; Invalidate(); }
    bool Center() const { return FCenter; }
    void SetCenter(bool v) { FCenter = v; Invalidate(); }
    bool Proportional() const { return FProportional; }
    void SetProportional(bool v) { FProportional = v; Invalidate(); }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool v);
    // Where the picture is drawn in the client area.
    TRect DestRect() const;

protected:
    void Paint() override;

private:
    void PictureChanged(TObject*);
    TPicture* FPicture;
    bool FStretch = false, FCenter = false, FProportional = false, FAutoSize = false;
};

// A timer over a hidden message window: OnTimer every Interval ms while
// Enabled; a tick for a freed timer never arrives.
class TTimer : public TComponent
{
    CV_CLASSE(TTimer, TComponent)

    explicit TTimer(TComponent* AOwner = nullptr);
    ~TTimer() override;
    Cardinal Interval() const { return FInterval; }
    void SetInterval(Cardinal v);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool v);
    // Set through SetOnTimer, which starts the timer when it can run.
    TNotifyEvent OnTimer() const { return FOnTimer; }
    void SetOnTimer(TNotifyEvent e);

private:
    TNotifyEvent FOnTimer;
    void MettreAJour();
    void WndProc(TMessage& AMessage);
    HWND FFenetre = 0;
    Cardinal FInterval = 1000;
    bool FEnabled = true;
};
