#include "CommunProduits/Affichage/CVControlesStandard.h"

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include <QPainter>

#include <cmath>

namespace {

void Preparer(TControl* AControle, TStyleElements AStyles)
{
    AControle->SetParentBackground(false);
    AControle->SetDoubleBuffered(false);
    AControle->SetParentDoubleBuffered(false);
    AControle->SetStyleElements(AStyles);
}

void TailleSaisie(TControl* AControle) { AControle->SetBounds(AControle->Left(), AControle->Top(), 60, HauteurStandardSaisie()); }

constexpr TColor CouleurCadreFonce = 0x6B7177;

} // namespace

// ---------------------------------------------------------------------------

TCVScrollBar::TCVScrollBar(TComponent* AOwner) : TScrollBar(AOwner)
{
    Preparer(this, {});
    TailleSaisie(this);
    TScrollBar::OnChange = TNotifyEvent::De<&TCVScrollBar::Changement>(this);
    TScrollBar::OnScroll = TScrollEvent::De<&TCVScrollBar::Defilement>(this);
    FMinuterie.setSingleShot(true);
    FMinuterie.setInterval(250);
    QObject::connect(&FMinuterie, &QTimer::timeout, [this] { FinDefilement(); });
    QObject::connect(this, &QScrollBar::sliderReleased, this, [this] {
        Integer p = Position();
        TraiterDefilement(TScrollCode::scEndScroll, p);
    });
}

TCVScrollBar::~TCVScrollBar() { FMinuterie.stop(); }

void TCVScrollBar::SetPositionSansEvenement(Integer APosition)
{
    FSansEvenement = true;
    try {
        SetPosition(APosition);
    } catch (...) {
        FSansEvenement = false;
        throw;
    }
    FSansEvenement = false;
}

void TCVScrollBar::SetParametres(Integer AMin, Integer AMax, Integer APosition, Integer APageSize)
{
    Integer page = PageSize();
    if (AMax < page)
        page = 0;
    SetParams(APosition, AMin, AMax, page);
    if (Max() >= APageSize)
        SetParams(Position(), Min(), Max(), APageSize);
}

void TCVScrollBar::Changement(TObject*)
{
    if (FSansEvenement)
        return;
    bool accepte = true;
    if (OnBeforeChange)
        OnBeforeChange(this, accepte);
    if (accepte && OnChange)
        OnChange(this);
}

void TCVScrollBar::Defilement(TObject*, TScrollCode ACode, Integer& APosition)
{
    if (!FSansEvenement)
        TraiterDefilement(ACode, APosition);
}

void TCVScrollBar::DebutDefilement()
{
    FEnDefilement = true;
    if (OnBeginScroll)
        OnBeginScroll(this);
}

void TCVScrollBar::FinDefilement()
{
    FEnDefilement = false;
    FMinuterie.stop();
    if (OnEndScroll)
        OnEndScroll(this);
}

void TCVScrollBar::TraiterDefilement(TScrollCode ACode, Integer& APosition)
{
    switch (ACode) {
    case TScrollCode::scLineUp:
    case TScrollCode::scLineDown:
    case TScrollCode::scPageUp:
    case TScrollCode::scPageDown:
        if (FEnDefilement)
            FMinuterie.start();
        else
            DebutDefilement();
        break;
    case TScrollCode::scTrack:
        if (FDernierCode != TScrollCode::scTrack && !FEnDefilement)
            DebutDefilement();
        break;
    case TScrollCode::scPosition:
    case TScrollCode::scTop:
    case TScrollCode::scBottom:
    case TScrollCode::scEndScroll:
        if (FEnDefilement)
            FinDefilement();
        break;
    }
    FDernierCode = ACode;
    if (OnScroll)
        OnScroll(this, ACode, APosition);
}

// ---------------------------------------------------------------------------

TCVProgressBar::TCVProgressBar(TComponent* AOwner) : TProgressBar(AOwner)
{
    Preparer(this, {TStyleElement::seFont, TStyleElement::seClient, TStyleElement::seBorder});
    TailleSaisie(this);
    setTextVisible(false);
}

void TCVProgressBar::SetBornes(Integer AMin, Integer AMax, Integer APosition)
{
    const Integer max = std::max(AMax, AMin);
    Integer position = std::max(APosition, AMin);
    SetMin(0);
    SetMax(0);
    SetMax(max);
    SetMin(AMin);
    position = std::min(max, position);
    SetPosition(position);
}

QString TCVProgressBar::TexteAffiche() const
{
    if (!FTexte.isEmpty())
        return FTexte;
    const Integer etendue = Max() - Min();
    if (FShowPerCent && etendue > 0)
        return QStringLiteral("%1%").arg(Integer(std::trunc(double(Position()) / double(etendue) * 100.0)));
    return {};
}

void TCVProgressBar::paintEvent(QPaintEvent* AEvenement)
{
    TProgressBar::paintEvent(AEvenement);
    const QString texte = TexteAffiche();
    if (texte.isEmpty())
        return;
    TFont police;
    InitialiserPoliceSkin(&police);
    QPainter peintre(this);
    peintre.setFont(police.VersQFont());
    const QRect r = rect();
    peintre.setPen(Qt::white);
    peintre.drawText(r.translated(1, 1), Qt::AlignCenter, texte);
    peintre.setPen(Qt::black);
    peintre.drawText(r, Qt::AlignCenter, texte);
}

// ---------------------------------------------------------------------------

void TInfosLibelle::Ajuster()
{
    if (!FAutosize)
        return;
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    TCanvas c(&image);
    c.Font()->Assign(FLabel->Font());
    FLabel->SetWidth(c.TextWidth(FLabel->Caption()));
    c.Terminer();
}

void TInfosLibelle::SetCaption(const QString& ACaption)
{
    FLabel->SetCaption(ACaption);
    Ajuster();
    FParent->Disposer();
}

void TInfosLibelle::SetWidth(Integer AWidth)
{
    if (FAutosize)
        return;
    FLabel->SetWidth(AWidth);
    FParent->Disposer();
}

void TInfosLibelle::SetVisible(bool AVisible)
{
    FLabel->SetVisible(AVisible);
    FParent->Disposer();
}

void TInfosLibelle::SetAutosize(bool v)
{
    FAutosize = v;
    if (v) {
        Ajuster();
        FParent->Disposer();
    }
}

TCVGaugeLabels::TCVGaugeLabels(TComponent* AOwner) : TCustomControl(AOwner)
{
    Preparer(this, {});
    InitialiserPoliceSkin(Font());
    SetBounds(0, 0, 100, 60);
    FGauge = Nouveau<TCVProgressBar>(this);
    FGauge->SetParent(this);
    auto libelle = [this](const QString& ACaption, TAlignment AAlignement) {
        auto* l = Nouveau<TLabel>(this);
        l->SetParent(this);
        l->SetAutoSize(false);
        AffecterPolice(l->Font(), {TFontStyle::fsBold}, 8, clWindowText);
        l->SetLayout(TTextLayout::tlCenter);
        l->SetAlignment(AAlignement);
        l->SetCaption(ACaption);
        l->SetWidth(30);
        return std::make_unique<TInfosLibelle>(this, l);
    };
    FLibelleMin = libelle(QStringLiteral("0"), TAlignment::taLeftJustify);
    FLibelleMax = libelle(QStringLiteral("100"), TAlignment::taRightJustify);
    Disposer();
}

TCVGaugeLabels::~TCVGaugeLabels() = default;

void TCVGaugeLabels::Disposer()
{
    if (!FLibelleMin || !FLibelleMax)
        return;
    Integer gauche = 0;
    Integer droite = Width();
    TLabel* min = FLibelleMin->Libelle();
    TLabel* max = FLibelleMax->Libelle();
    if (min->Visible()) {
        min->SetBounds(0, 0, min->Width(), Height());
        gauche = min->Width();
    }
    if (max->Visible()) {
        max->SetBounds(Width() - max->Width(), 0, max->Width(), Height());
        droite = max->Left();
    }
    FGauge->SetBounds(gauche, 0, std::max(0, droite - gauche), Height());
    Invalidate();
}

void TCVGaugeLabels::Resize()
{
    TCustomControl::Resize();
    Disposer();
}

void TCVGaugeLabels::SetMin(Integer v)
{
    FGauge->SetMin(v);
    if (FLibelleMin->Visible() && FLibelleMin->Automatique())
        FLibelleMin->SetCaption(QString::number(v));
}

void TCVGaugeLabels::SetMax(Integer v)
{
    FGauge->SetMax(v);
    if (FLibelleMax->Visible() && FLibelleMax->Automatique())
        FLibelleMax->SetCaption(QString::number(v));
}

void TCVGaugeLabels::SetPosition(Integer v)
{
    FGauge->SetPosition(v);
    if (FProgressTextAutomatique)
        FGauge->SetCaption(QString::number(v));
}

void TCVGaugeLabels::SetLargeurLibelles(Integer AWidth)
{
    FLibelleMin->SetWidth(AWidth);
    FLibelleMax->SetWidth(AWidth);
}

// ---------------------------------------------------------------------------

TCVPanelEdit::TCVPanelEdit(TComponent* AOwner) : TPanel(AOwner)
{
    Preparer(this, {});
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelInner(TBevelCut::bvNone);
    Font()->SetStyle({TFontStyle::fsBold});
    SetAlignment(TAlignment::taLeftJustify);
    SetColor(clWhite);
    SetBounds(0, 0, 60, HauteurStandardSaisie());
}

void TCVPanelEdit::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight)
{
    // Always the height of an input field.
    TPanel::SetBounds(ALeft, ATop, AWidth, HauteurStandardSaisie());
}

void TCVPanelEdit::SetEnabled(bool AEnabled)
{
    if (AEnabled == Enabled())
        return;
    TPanel::SetEnabled(AEnabled);
    Invalidate();
}

TRect TCVPanelEdit::RectEdition()
{
    TCanvas* c = Canvas();
    c->Font()->Assign(Font());
    const Integer h = c->TextHeight(QStringLiteral("0"));
    const Integer haut = (ClientHeight() - h) / 2;
    return TRect(3, haut, ClientWidth() - 3, haut + h);
}

void TCVPanelEdit::Paint()
{
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    TRect interieur(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
    c->Brush()->SetStyle(TBrushStyle::bsSolid);
    c->Brush()->SetColor(Enabled() ? clWhite : CouleurFaceGrise);
    c->FillRect(interieur);
    if (!Caption().isEmpty()) {
        AffecterPolice(c->Font(), {TFontStyle::fsBold}, 8, Enabled() ? clWindowText : clInactiveCaptionText);
        c->Brush()->SetStyle(TBrushStyle::bsClear);
        TRect texte(r.Left + 2, r.Top + 1, r.Right - 2, r.Bottom - 1);
        c->DrawText(Caption(), texte,
                    DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_EXPANDTABS | AlignementTexteSkin(Alignment()));
    }
    c->Brush()->SetStyle(TBrushStyle::bsSolid);
    c->Brush()->SetColor(CouleurCadreFonce);
    c->FrameRect(r);
}

// ---------------------------------------------------------------------------

TCVTrackBar::TCVTrackBar(TComponent* AOwner) : TTrackBar(AOwner)
{
    Preparer(this, {TStyleElement::seClient, TStyleElement::seBorder});
    InitialiserPoliceSkin(Font());
    TailleSaisie(this);
}
