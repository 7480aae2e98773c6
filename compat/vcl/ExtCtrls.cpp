#include "compat/vcl/ExtCtrls.h"

namespace {
void Biseau(TCanvas* c, TRect& r, TBevelCut coupe, Integer largeur)
{
    if (coupe == TBevelCut::bvNone)
        return;
    for (Integer i = 0; i < largeur; ++i) {
        if (coupe != TBevelCut::bvSpace) {
            const TColor haut = coupe == TBevelCut::bvRaised ? clBtnHighlight : clBtnShadow;
            const TColor bas = coupe == TBevelCut::bvRaised ? clBtnShadow : clBtnHighlight;
            c->Brush()->SetColor(haut);
            c->FillRect(TRect(r.Left, r.Top, r.Right - 1, r.Top + 1));
            c->FillRect(TRect(r.Left, r.Top, r.Left + 1, r.Bottom - 1));
            c->Brush()->SetColor(bas);
            c->FillRect(TRect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
            c->FillRect(TRect(r.Right - 1, r.Top, r.Right, r.Bottom));
        }
        r.Inflate(-1, -1);
    }
}
} // namespace

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetBounds(0, 0, 185, 41);
}

void TPanel::AdjustClientRect(TRect& ARect)
{
    TCustomControl::AdjustClientRect(ARect);
    Integer bord = FBorderStyle == TBorderStyle::bsSingle ? 1 : 0;
    if (FBevelOuter != TBevelCut::bvNone)
        bord += FBevelWidth;
    if (FBevelInner != TBevelCut::bvNone)
        bord += FBevelWidth;
    ARect.Inflate(-bord, -bord);
}

void TPanel::Paint()
{
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    if (FBorderStyle == TBorderStyle::bsSingle) {
        c->Brush()->SetColor(clWindowFrame);
        c->FrameRect(r);
        r.Inflate(-1, -1);
    }
    Biseau(c, r, FBevelOuter, FBevelWidth);
    r.Inflate(-BorderWidth(), -BorderWidth());
    Biseau(c, r, FBevelInner, FBevelWidth);
    c->Brush()->SetColor(Color());
    c->FillRect(r);
    if (FShowCaption && !Caption().isEmpty()) {
        Cardinal f = DT_EXPANDTABS | DT_SINGLELINE;
        if (FAlignment == TAlignment::taCenter)
            f |= DT_CENTER;
        else if (FAlignment == TAlignment::taRightJustify)
            f |= DT_RIGHT;
        if (FVerticalAlignment == TVerticalAlignment::taVerticalCenter)
            f |= DT_VCENTER;
        else if (FVerticalAlignment == TVerticalAlignment::taAlignBottom)
            f |= DT_BOTTOM;
        c->Font()->Assign(Font());
        c->Brush()->SetStyle(TBrushStyle::bsClear);
        c->DrawText(Caption(), r, f);
    }
    TCustomControl::Paint();
}

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), FPicture(Nouveau<TPicture>())
{
    FPicture->OnChange = TNotifyEvent::De<&TImage::PictureChanged>(this);
    SetBounds(0, 0, 105, 105);
}

TImage::~TImage()
{
    Liberer(FPicture);
}

void TImage::PictureChanged(TObject*)
{
    if (FAutoSize && FPicture->Width() > 0 && FPicture->Height() > 0)
        SetBounds(Left(), Top(), FPicture->Width(), FPicture->Height());
    Invalidate();
}

void TImage::SetAutoSize(bool v)
{
    FAutoSize = v;
    PictureChanged(nullptr);
}

TRect TImage::DestRect() const
{
    Integer w = FPicture->Width(), h = FPicture->Height();
    const Integer cw = Width(), ch = Height();
    if (w <= 0 || h <= 0)
        return TRect();
    if (FStretch || (FProportional && (w > cw || h > ch))) {
        if (FProportional && w > 0 && h > 0) {
            if (Int64(cw) * h > Int64(ch) * w) {
                w = Integer(Int64(ch) * w / h);
                h = ch;
            } else {
                h = Integer(Int64(cw) * h / w);
                w = cw;
            }
        } else {
            w = cw;
            h = ch;
        }
    }
    TRect r(0, 0, w, h);
    if (FCenter)
        r.Offset((cw - w) / 2, (ch - h) / 2);
    return r;
}

void TImage::Paint()
{
    if (TGraphic* g = FPicture->Graphic())
        Canvas()->StretchDraw(DestRect(), g);
    TGraphicControl::Paint();
}

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner)
{
    FFenetre = AllocateHWnd(TWndMethod::De<&TTimer::WndProc>(this));
}

TTimer::~TTimer()
{
    FEnabled = false;
    DeallocateHWnd(FFenetre);
}

void TTimer::MettreAJour()
{
    KillTimer(FFenetre, 1);
    if (FInterval != 0 && FEnabled && FOnTimer)
        SetTimer(FFenetre, 1, FInterval);
}

void TTimer::SetInterval(Cardinal v)
{
    if (v == FInterval)
        return;
    FInterval = v;
    MettreAJour();
}

void TTimer::SetEnabled(bool v)
{
    if (v == FEnabled)
        return;
    FEnabled = v;
    MettreAJour();
}

void TTimer::SetOnTimer(TNotifyEvent e)
{
    FOnTimer = e;
    MettreAJour();
}

void TTimer::WndProc(TMessage& AMessage)
{
    if (AMessage.Msg == WM_TIMER && FEnabled && FOnTimer)
        FOnTimer(this);
}
