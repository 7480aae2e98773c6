#include "compat/vclgraphics/Graphics.h"

#include "compat/vclgraphics/Ecran.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPolygon>

#include <cmath>

// ---------------------------------------------------------------------------
// Font, pen, brush

void TGraphicsObject::Changed()
{
    ++FVersion;
    if (OnChange)
        OnChange(this);
}

TFont::TFont() : FPixelsPerInch(Ecran()->PixelsPerInch()) {}

void TFont::Assign(const TFont* ASource)
{
    if (!ASource || ASource == this)
        return;
    FNom = ASource->FNom;
    FHauteur = ASource->FHauteur;
    FStyle = ASource->FStyle;
    FCouleur = ASource->FCouleur;
    FOrientation = ASource->FOrientation;
    FPitch = ASource->FPitch;
    FCharset = ASource->FCharset;
    FPixelsPerInch = ASource->FPixelsPerInch;
    Changed();
}

void TFont::SetName(const QString& ANom)
{
    if (ANom.isEmpty() || ANom == FNom)
        return;
    FNom = ANom;
    Changed();
}

Integer TFont::Size() const
{
    return -MulDiv(FHauteur, 72, FPixelsPerInch);
}

void TFont::SetSize(Integer ATaille)
{
    SetHeight(-MulDiv(ATaille, FPixelsPerInch, 72));
}

void TFont::SetHeight(Integer AHauteur)
{
    if (AHauteur == FHauteur)
        return;
    FHauteur = AHauteur;
    Changed();
}

void TFont::SetStyle(TFontStyles AStyle)
{
    if (AStyle == FStyle)
        return;
    FStyle = AStyle;
    Changed();
}

void TFont::SetColor(TColor ACouleur)
{
    if (ACouleur == FCouleur)
        return;
    FCouleur = ACouleur;
    Changed();
}

void TFont::SetOrientation(Integer AOrientation)
{
    if (AOrientation == FOrientation)
        return;
    FOrientation = AOrientation;
    Changed();
}

void TFont::SetPitch(TFontPitch APitch)
{
    if (APitch == FPitch)
        return;
    FPitch = APitch;
    Changed();
}

void TFont::SetCharset(Byte ACharset)
{
    if (ACharset == FCharset)
        return;
    FCharset = ACharset;
    Changed();
}

QString TFont::FamilleInstallee(const QString& ANom)
{
    const QString n = ANom.trimmed().toLower();
    if (n == u"courier new" || n == u"courier" || n == u"consolas" || n == u"lucida console")
        return QStringLiteral("Liberation Mono");
    if (n == u"times new roman" || n == u"times")
        return QStringLiteral("Liberation Serif");
    if (n == u"calibri")
        return QStringLiteral("Carlito");
    return QStringLiteral("Liberation Sans");
}

void TFont::Reconstruire() const
{
    QFont f(FamilleInstallee(FNom));
    f.setStyleStrategy(QFont::NoFontMerging);
    f.setKerning(false);
    f.setBold(FStyle.Contient(TFontStyle::fsBold));
    f.setItalic(FStyle.Contient(TFontStyle::fsItalic));
    f.setUnderline(FStyle.Contient(TFontStyle::fsUnderline));
    f.setStrikeOut(FStyle.Contient(TFontStyle::fsStrikeOut));
    int em;
    if (FHauteur < 0)
        em = -FHauteur;
    else if (FHauteur == 0)
        em = 12;
    else {
        // A cell height: find the em whose ascent plus descent makes it.
        QFont reference(f);
        reference.setPixelSize(1000);
        const QFontMetricsF m(reference);
        const qreal cellule = m.ascent() + m.descent();
        em = cellule > 0 ? int(std::lround(FHauteur * 1000.0 / cellule)) : FHauteur;
    }
    f.setPixelSize(std::max(1, em));
    FQFont = f;
    FMetriques.emplace(FQFont);
    FVersionQt = Version();
}

const QFont& TFont::VersQFont() const
{
    if (FVersionQt != Version())
        Reconstruire();
    return FQFont;
}

const QFontMetrics& TFont::Metriques() const
{
    if (FVersionQt != Version())
        Reconstruire();
    return *FMetriques;
}

bool operator==(const TFont& a, const TFont& b)
{
    return a.FNom == b.FNom && a.FHauteur == b.FHauteur && a.FStyle == b.FStyle && a.FCouleur == b.FCouleur
        && a.FOrientation == b.FOrientation && a.FPitch == b.FPitch && a.FCharset == b.FCharset;
}

void TPen::Assign(const TPen* ASource)
{
    if (!ASource || ASource == this)
        return;
    FCouleur = ASource->FCouleur;
    FLargeur = ASource->FLargeur;
    FStyle = ASource->FStyle;
    FMode = ASource->FMode;
    Changed();
}

void TPen::SetColor(TColor ACouleur)
{
    if (ACouleur == FCouleur)
        return;
    FCouleur = ACouleur;
    Changed();
}

void TPen::SetWidth(Integer ALargeur)
{
    if (ALargeur == FLargeur)
        return;
    FLargeur = ALargeur;
    Changed();
}

void TPen::SetStyle(TPenStyle AStyle)
{
    if (AStyle == FStyle)
        return;
    FStyle = AStyle;
    Changed();
}

void TPen::SetMode(TPenMode AMode)
{
    if (AMode == FMode)
        return;
    FMode = AMode;
    Changed();
}

void TBrush::Assign(const TBrush* ASource)
{
    if (!ASource || ASource == this)
        return;
    FCouleur = ASource->FCouleur;
    FStyle = ASource->FStyle;
    Changed();
}

void TBrush::SetColor(TColor ACouleur)
{
    if (ACouleur == FCouleur && FStyle != TBrushStyle::bsClear)
        return;
    FCouleur = ACouleur;
    if (FStyle == TBrushStyle::bsClear)
        FStyle = TBrushStyle::bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle AStyle)
{
    if (AStyle == FStyle)
        return;
    FStyle = AStyle;
    Changed();
}

// ---------------------------------------------------------------------------
// Canvas

namespace {
QBrush VersQBrush(const TBrush* b)
{
    const QColor c = CouleurVersQColor(b->Color());
    switch (b->Style()) {
    case TBrushStyle::bsSolid: return QBrush(c);
    case TBrushStyle::bsClear: return QBrush(Qt::NoBrush);
    case TBrushStyle::bsHorizontal: return QBrush(c, Qt::HorPattern);
    case TBrushStyle::bsVertical: return QBrush(c, Qt::VerPattern);
    case TBrushStyle::bsFDiagonal: return QBrush(c, Qt::FDiagPattern);
    case TBrushStyle::bsBDiagonal: return QBrush(c, Qt::BDiagPattern);
    case TBrushStyle::bsCross: return QBrush(c, Qt::CrossPattern);
    case TBrushStyle::bsDiagCross: return QBrush(c, Qt::DiagCrossPattern);
    }
    return QBrush(c);
}

// Cosmetic dash patterns of the platform, in pixels on/off.
const QList<int>& Motif(TPenStyle s)
{
    static const QList<int> tiret{18, 6}, point{3, 3}, tiretPoint{9, 6, 3, 6}, tiretPointPoint{9, 3, 3, 3, 3, 3},
        alterne{1, 1}, vide;
    switch (s) {
    case TPenStyle::psDash: return tiret;
    case TPenStyle::psDot: return point;
    case TPenStyle::psDashDot: return tiretPoint;
    case TPenStyle::psDashDotDot: return tiretPointPoint;
    case TPenStyle::psAlternate: return alterne;
    default: return vide;
    }
}
} // namespace

TCanvas::TCanvas() : FFont(std::make_unique<TFont>()), FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>()) {}

TCanvas::TCanvas(QPaintDevice* APeripherique) : TCanvas()
{
    FPeripherique = APeripherique;
}

TCanvas::~TCanvas()
{
    if (FPeintreAttache)
        DetacherPeintre();
    Terminer();
}

bool TCanvas::HandleAllocated() const
{
    return FPeripherique != nullptr || FPeintre != nullptr;
}

void TCanvas::AttacherPeintre(QPainter* APeintre)
{
    Terminer();
    FPeintre = APeintre;
    FPeintreAttache = true;
    FPeripherique = APeintre ? APeintre->device() : nullptr;
    FPeintre->save();
    FEtatPeintreValide = false;
    FVersionPolice = 0;
    if (FPeintre->hasClipping())
        FClip = FPeintre->clipRegion();
    else
        FClip.reset();
    AppliquerClip();
}

void TCanvas::DetacherPeintre()
{
    if (!FPeintreAttache)
        return;
    FPeintre->restore();
    FPeintre = nullptr;
    FPeintreAttache = false;
    FPeripherique = nullptr;
    FClip.reset();
}

void TCanvas::Terminer()
{
    if (FPeintreAttache || !FPeintrePropre)
        return;
    if (FPeintrePropre->isActive())
        FPeintrePropre->end();
    FPeintrePropre.reset();
    FPeintre = nullptr;
}

void TCanvas::SetPeripherique(QPaintDevice* APeripherique)
{
    if (FPeintreAttache)
        DetacherPeintre();
    Terminer();
    FPeripherique = APeripherique;
    FClip.reset();
}

void TCanvas::Ouvrir()
{
    if (FPeintre)
        return;
    if (!FPeripherique)
        throw EInvalidOperation(RS_Graphics::SNoCanvasHandle);
    FPeintrePropre = std::make_unique<QPainter>();
    if (!FPeintrePropre->begin(FPeripherique)) {
        FPeintrePropre.reset();
        throw EInvalidOperation(RS_Graphics::SNoCanvasHandle);
    }
    FPeintre = FPeintrePropre.get();
    FPeintre->setRenderHint(QPainter::Antialiasing, false);
    FEtatPeintreValide = false;
    FVersionPolice = 0;
    AppliquerClip();
}

QPainter* TCanvas::Peintre()
{
    Ouvrir();
    return FPeintre;
}

QImage* TCanvas::Image() const
{
    if (FPeripherique && FPeripherique->devType() == QInternal::Image)
        return static_cast<QImage*>(FPeripherique);
    return nullptr;
}

bool TCanvas::RasterOpPossible() const
{
    return FPeintre && FPeintre->paintEngine() && FPeintre->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
}

bool TCanvas::TraitVisible() const
{
    return FPen->Style() != TPenStyle::psClear && FPen->Mode() != TPenMode::pmNop;
}

QPainter::CompositionMode TCanvas::ModeComposition() const
{
    if (!RasterOpPossible())
        return QPainter::CompositionMode_SourceOver;
    switch (FPen->Mode()) {
    case TPenMode::pmNot: return QPainter::RasterOp_NotDestination;
    case TPenMode::pmNotCopy: return QPainter::RasterOp_NotSource;
    case TPenMode::pmMergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case TPenMode::pmMaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case TPenMode::pmMergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case TPenMode::pmMaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case TPenMode::pmMerge: return QPainter::RasterOp_SourceOrDestination;
    case TPenMode::pmNotMerge: return QPainter::RasterOp_NotSourceAndNotDestination;
    case TPenMode::pmMask: return QPainter::RasterOp_SourceAndDestination;
    case TPenMode::pmNotMask: return QPainter::RasterOp_NotSourceOrNotDestination;
    case TPenMode::pmXor: return QPainter::RasterOp_SourceXorDestination;
    case TPenMode::pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

QPainter* TCanvas::Preparer(Usage AUsage)
{
    Ouvrir();
    QPainter* p = FPeintre;
    if (!FEtatPeintreValide || AUsage != FUsage) {
        const QPainter::CompositionMode voulu =
            (AUsage == Usage::Trait || AUsage == Usage::Forme) ? ModeComposition() : QPainter::CompositionMode_SourceOver;
        if (p->compositionMode() != voulu)
            p->setCompositionMode(voulu);
        FUsage = AUsage;
        FEtatPeintreValide = AUsage == Usage::Remplissage || AUsage == Usage::Texte;
    }
    if (AUsage == Usage::Texte && FVersionPolice != FFont->Version()) {
        p->setFont(FFont->VersQFont());
        FVersionPolice = FFont->Version();
    }
    return p;
}

void TCanvas::AppliquerClip()
{
    if (!FPeintre)
        return;
    if (FClip)
        FPeintre->setClipRegion(*FClip);
    else
        FPeintre->setClipping(false);
}

TRect TCanvas::ClipRect()
{
    if (FClip)
        return TRect::DeQRect(FClip->boundingRect());
    if (FPeripherique)
        return TRect(0, 0, FPeripherique->width(), FPeripherique->height());
    return TRect();
}

void TCanvas::SelectClipRect(const TRect& r)
{
    FClip = QRegion(r.IsEmpty() ? QRect() : r.VersQRect());
    AppliquerClip();
}

void TCanvas::IntersectClipRect(const TRect& r)
{
    const QRegion z(r.IsEmpty() ? QRect() : r.VersQRect());
    FClip = FClip ? FClip->intersected(z) : z;
    AppliquerClip();
}

void TCanvas::ExcludeClipRect(const TRect& r)
{
    QRegion base = FClip ? *FClip : QRegion(ClipRect().VersQRect());
    FClip = base.subtracted(QRegion(r.VersQRect()));
    AppliquerClip();
}

void TCanvas::SelectClipRegion(const QRegion& ARegion)
{
    FClip = ARegion;
    AppliquerClip();
}

void TCanvas::SupprimerClip()
{
    FClip.reset();
    AppliquerClip();
}

void TCanvas::Sauver()
{
    TEtatSauve e;
    e.Font = std::make_unique<TFont>();
    e.Font->Assign(FFont.get());
    e.Pen = std::make_unique<TPen>();
    e.Pen->Assign(FPen.get());
    e.Brush = std::make_unique<TBrush>();
    e.Brush->Assign(FBrush.get());
    e.PenPos = FPenPos;
    e.Clip = FClip;
    FPile.push_back(std::move(e));
}

void TCanvas::Restaurer()
{
    if (FPile.empty())
        return;
    TEtatSauve& e = FPile.back();
    FFont->Assign(e.Font.get());
    FPen->Assign(e.Pen.get());
    FBrush->Assign(e.Brush.get());
    FPenPos = e.PenPos;
    FClip = e.Clip;
    FPile.pop_back();
    AppliquerClip();
}

// One-pixel lines are set pixel by pixel, so that the last point is left
// out exactly and a XOR line drawn twice gives the image back.
void TCanvas::DessinerLigne(TPoint a, TPoint b, bool ADernierPoint)
{
    QPainter* p = Preparer(Usage::Trait);
    const TPenMode mode = FPen->Mode();
    QColor couleur = CouleurVersQColor(FPen->Color());
    if (mode == TPenMode::pmBlack)
        couleur = Qt::black;
    else if (mode == TPenMode::pmWhite)
        couleur = Qt::white;
    if (FPen->Width() > 1) {
        QPen stylo(couleur, FPen->Width(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p->setPen(stylo);
        p->drawLine(a.VersQPoint(), b.VersQPoint());
        return;
    }
    const QList<int>& motif = Motif(FPen->Style());
    QPolygon traits, trous;
    int dx = std::abs(b.X - a.X), sx = a.X < b.X ? 1 : -1;
    int dy = -std::abs(b.Y - a.Y), sy = a.Y < b.Y ? 1 : -1;
    int err = dx + dy;
    int x = a.X, y = a.Y;
    int indice = 0, segment = 0, reste = motif.isEmpty() ? 0 : motif[0];
    for (;;) {
        const bool dernier = x == b.X && y == b.Y;
        if (dernier && !ADernierPoint)
            break;
        if (motif.isEmpty() || segment % 2 == 0)
            traits.append(QPoint(x, y));
        else
            trous.append(QPoint(x, y));
        if (!motif.isEmpty() && --reste == 0) {
            segment = (segment + 1) % int(motif.size());
            reste = motif[segment];
        }
        ++indice;
        if (dernier)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    if (!trous.isEmpty() && FBrush->Style() == TBrushStyle::bsSolid) {
        p->setPen(QPen(CouleurVersQColor(FBrush->Color()), 0));
        p->drawPoints(trous);
    }
    p->setPen(QPen(couleur, 0));
    p->drawPoints(traits);
}

void TCanvas::LineTo(Integer X, Integer Y)
{
    if (TraitVisible())
        DessinerLigne(FPenPos, TPoint(X, Y), false);
    FPenPos = TPoint(X, Y);
}

void TCanvas::Polyline(const QList<TPoint>& APoints)
{
    if (APoints.isEmpty())
        return;
    if (TraitVisible())
        for (qsizetype i = 1; i < APoints.size(); ++i)
            DessinerLigne(APoints[i - 1], APoints[i], false);
}

void TCanvas::Rectangle(Integer X1, Integer Y1, Integer X2, Integer Y2)
{
    if (X2 < X1)
        std::swap(X1, X2);
    if (Y2 < Y1)
        std::swap(Y1, Y2);
    QPainter* p = Preparer(Usage::Forme);
    const bool trait = TraitVisible();
    const bool remplir = FBrush->Style() != TBrushStyle::bsClear;
    const int w = std::max(1, FPen->Width());
    QColor couleurTrait = CouleurVersQColor(FPen->Color());
    if (FPen->Mode() == TPenMode::pmBlack)
        couleurTrait = Qt::black;
    else if (FPen->Mode() == TPenMode::pmWhite)
        couleurTrait = Qt::white;
    if (!trait) {
        // Without a pen the platform fills one pixel less on the right and bottom.
        if (remplir && FPen->Mode() != TPenMode::pmNop && X2 - X1 > 1 && Y2 - Y1 > 1)
            p->fillRect(QRect(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1), VersQBrush(FBrush.get()));
        return;
    }
    // A thick pen is centred on the one-pixel outline; an inside-frame pen
    // stays within the rectangle.
    const int e = w;
    if (w > 1 && FPen->Style() != TPenStyle::psInsideFrame) {
        const int dehors = (w - 1) / 2;
        X1 -= dehors;
        Y1 -= dehors;
        X2 += dehors;
        Y2 += dehors;
    }
    if (remplir && X2 - X1 > 2 * e && Y2 - Y1 > 2 * e)
        p->fillRect(QRect(X1 + e, Y1 + e, X2 - X1 - 2 * e, Y2 - Y1 - 2 * e), VersQBrush(FBrush.get()));
    if (FPen->Style() == TPenStyle::psSolid || FPen->Style() == TPenStyle::psInsideFrame || w > 1) {
        const QBrush b(couleurTrait);
        const int largeur = X2 - X1, hauteur = Y2 - Y1;
        const int eh = std::min(e, hauteur), ev = std::min(e, largeur);
        p->fillRect(QRect(X1, Y1, largeur, eh), b);
        if (hauteur > eh)
            p->fillRect(QRect(X1, Y2 - std::min(e, hauteur - eh), largeur, std::min(e, hauteur - eh)), b);
        const int milieu = hauteur - 2 * e;
        if (milieu > 0) {
            p->fillRect(QRect(X1, Y1 + e, ev, milieu), b);
            if (largeur > ev)
                p->fillRect(QRect(X2 - std::min(e, largeur - ev), Y1 + e, std::min(e, largeur - ev), milieu), b);
        }
        return;
    }
    DessinerLigne(TPoint(X1, Y1), TPoint(X2 - 1, Y1), false);
    DessinerLigne(TPoint(X2 - 1, Y1), TPoint(X2 - 1, Y2 - 1), false);
    DessinerLigne(TPoint(X2 - 1, Y2 - 1), TPoint(X1, Y2 - 1), false);
    DessinerLigne(TPoint(X1, Y2 - 1), TPoint(X1, Y1), false);
}

void TCanvas::Ellipse(Integer X1, Integer Y1, Integer X2, Integer Y2)
{
    if (X2 < X1)
        std::swap(X1, X2);
    if (Y2 < Y1)
        std::swap(Y1, Y2);
    QPainter* p = Preparer(Usage::Forme);
    p->setBrush(VersQBrush(FBrush.get()));
    if (TraitVisible())
        p->setPen(QPen(CouleurVersQColor(FPen->Color()), FPen->Width() > 1 ? FPen->Width() : 0));
    else
        p->setPen(Qt::NoPen);
    p->drawEllipse(QRect(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1));
}

void TCanvas::RoundRect(Integer X1, Integer Y1, Integer X2, Integer Y2, Integer X3, Integer Y3)
{
    QPainter* p = Preparer(Usage::Forme);
    p->setBrush(VersQBrush(FBrush.get()));
    if (TraitVisible())
        p->setPen(QPen(CouleurVersQColor(FPen->Color()), FPen->Width() > 1 ? FPen->Width() : 0));
    else
        p->setPen(Qt::NoPen);
    p->drawRoundedRect(QRect(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1), X3 / 2.0, Y3 / 2.0);
}

void TCanvas::Polygon(const QList<TPoint>& APoints)
{
    if (APoints.size() < 2)
        return;
    QPainter* p = Preparer(Usage::Forme);
    QPolygon poly;
    for (const TPoint& pt : APoints)
        poly.append(pt.VersQPoint());
    if (FBrush->Style() != TBrushStyle::bsClear) {
        p->setPen(Qt::NoPen);
        p->setBrush(VersQBrush(FBrush.get()));
        p->drawPolygon(poly, Qt::OddEvenFill);
    }
    if (TraitVisible()) {
        for (qsizetype i = 1; i < APoints.size(); ++i)
            DessinerLigne(APoints[i - 1], APoints[i], false);
        DessinerLigne(APoints.back(), APoints.front(), false);
    }
}

void TCanvas::FillRect(const TRect& r)
{
    if (r.IsEmpty() || FBrush->Style() == TBrushStyle::bsClear)
        return;
    QPainter* p = Preparer(Usage::Remplissage);
    if (FBrush->Style() == TBrushStyle::bsSolid)
        p->fillRect(r.VersQRect(), QColor::fromRgb(CouleurVersQRgb(FBrush->Color())));
    else
        p->fillRect(r.VersQRect(), VersQBrush(FBrush.get()));
}

void TCanvas::FrameRect(const TRect& r)
{
    if (r.IsEmpty() || FBrush->Style() == TBrushStyle::bsClear)
        return;
    QPainter* p = Preparer(Usage::Remplissage);
    const QBrush b = VersQBrush(FBrush.get());
    p->fillRect(QRect(r.Left, r.Top, r.Width(), 1), b);
    if (r.Height() > 1)
        p->fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), b);
    if (r.Height() > 2) {
        p->fillRect(QRect(r.Left, r.Top + 1, 1, r.Height() - 2), b);
        if (r.Width() > 1)
            p->fillRect(QRect(r.Right - 1, r.Top + 1, 1, r.Height() - 2), b);
    }
}

void TCanvas::Pixel(Integer X, Integer Y, TColor ACouleur)
{
    QPainter* p = Preparer(Usage::Remplissage);
    p->fillRect(QRect(X, Y, 1, 1), QColor::fromRgb(CouleurVersQRgb(ACouleur)));
}

TColor TCanvas::Pixels(Integer X, Integer Y)
{
    QImage* image = Image();
    if (!image || !image->valid(X, Y))
        return -1;
    if (FClip && !FClip->contains(QPoint(X, Y)))
        return -1;
    return QRgbVersCouleur(image->pixel(X, Y));
}

TTextMetric TCanvas::MetriquesCourantes()
{
    const QFontMetrics& m = FFont->Metriques();
    TTextMetric t;
    t.tmAscent = m.ascent();
    t.tmDescent = m.descent();
    t.tmHeight = t.tmAscent + t.tmDescent;
    t.tmInternalLeading = std::max(0, t.tmHeight - FFont->VersQFont().pixelSize());
    t.tmExternalLeading = std::max(0, m.leading());
    t.tmAveCharWidth = m.averageCharWidth();
    t.tmMaxCharWidth = m.maxWidth();
    return t;
}

Integer TCanvas::LargeurTexte(const QString& ATexte)
{
    return FFont->Metriques().horizontalAdvance(ATexte);
}

TTextMetric TCanvas::TextMetric()
{
    return MetriquesCourantes();
}

TSize TCanvas::TextExtent(const QString& ATexte)
{
    return TSize(LargeurTexte(ATexte), MetriquesCourantes().tmHeight);
}

void TCanvas::PeindreGlyphes(Integer X, Integer Y, const QString& ATexte)
{
    QPainter* p = Preparer(Usage::Texte);
    p->setPen(QColor::fromRgb(CouleurVersQRgb(FFont->Color())));
    p->drawText(QPoint(X, Y + FFont->Metriques().ascent()), ATexte);
}

void TCanvas::PeindreSoulignement(Integer X1, Integer X2, Integer Y)
{
    QPainter* p = Preparer(Usage::Remplissage);
    p->fillRect(QRect(X1, Y, X2 - X1, 1), QColor::fromRgb(CouleurVersQRgb(FFont->Color())));
}

void TCanvas::RemplirFondTexte(const TRect& r)
{
    if (FBrush->Style() != TBrushStyle::bsSolid || r.IsEmpty())
        return;
    QPainter* p = Preparer(Usage::Remplissage);
    p->fillRect(r.VersQRect(), QColor::fromRgb(CouleurVersQRgb(FBrush->Color())));
}

void TCanvas::TextOut(Integer X, Integer Y, const QString& ATexte)
{
    const Integer largeur = LargeurTexte(ATexte);
    if (FFont->Orientation() != 0)
        PeindreGlyphesTournes(X, Y, ATexte);
    else {
        RemplirFondTexte(TRect(X, Y, X + largeur, Y + MetriquesCourantes().tmHeight));
        PeindreGlyphes(X, Y, ATexte);
    }
    FPenPos = TPoint(X + largeur, Y);
}

void TCanvas::PeindreGlyphesTournes(Integer X, Integer Y, const QString& ATexte)
{
    QPainter* p = Preparer(Usage::Texte);
    const Integer largeur = LargeurTexte(ATexte);
    p->save();
    p->translate(X, Y);
    p->rotate(-FFont->Orientation() / 10.0);
    // The painter is turned: draw relative to the text's origin.
    const TTextMetric m = MetriquesCourantes();
    if (FBrush->Style() == TBrushStyle::bsSolid)
        p->fillRect(QRect(0, 0, largeur, m.tmHeight), QColor::fromRgb(CouleurVersQRgb(FBrush->Color())));
    p->setPen(QColor::fromRgb(CouleurVersQRgb(FFont->Color())));
    p->drawText(QPoint(0, m.tmAscent), ATexte);
    p->restore();
    FEtatPeintreValide = false;
    FVersionPolice = 0;
    AppliquerClip();
}

void TCanvas::TextRect(const TRect& ARect, Integer X, Integer Y, const QString& ATexte)
{
    QPainter* p = Preparer(Usage::Texte);
    if (FBrush->Style() == TBrushStyle::bsSolid)
        p->fillRect(ARect.VersQRect(), QColor::fromRgb(CouleurVersQRgb(FBrush->Color())));
    if (ATexte.isEmpty() || ARect.IsEmpty())
        return;
    p->setClipRect(ARect.VersQRect(), FClip ? Qt::IntersectClip : Qt::ReplaceClip);
    PeindreGlyphes(X, Y, ATexte);
    AppliquerClip();
}

Integer TCanvas::TextRect(TRect& ARect, const QString& ATexte, Cardinal AFormat)
{
    return DrawText(ATexte, ARect, AFormat);
}

void TCanvas::DessinerImage(const TRect& ADest, const QImage& AImage, const TRect& ASource, qreal AOpacite)
{
    if (ADest.IsEmpty() || AImage.isNull())
        return;
    QPainter* p = Preparer(Usage::Remplissage);
    if (AOpacite < 1.0)
        p->setOpacity(AOpacite);
    p->drawImage(ADest.VersQRect(), AImage, ASource.VersQRect());
    if (AOpacite < 1.0)
        p->setOpacity(1.0);
}

void TCanvas::CopyRect(const TRect& ADest, TCanvas* ASource, const TRect& ASourceRect)
{
    if (!ASource || ADest.IsEmpty())
        return;
    QImage* source = ASource->Image();
    if (!source)
        return;
    QPainter* p = Preparer(Usage::Remplissage);
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    if (RasterOpPossible()) {
        switch (FCopyMode) {
        case cmSrcInvert: mode = QPainter::RasterOp_SourceXorDestination; break;
        case cmSrcAnd: mode = QPainter::RasterOp_SourceAndDestination; break;
        case cmSrcPaint: mode = QPainter::RasterOp_SourceOrDestination; break;
        default: break;
        }
    }
    if (FCopyMode == cmBlackness || FCopyMode == cmWhiteness) {
        p->fillRect(ADest.VersQRect(), FCopyMode == cmBlackness ? Qt::black : Qt::white);
        return;
    }
    if (FCopyMode == cmDstInvert) {
        if (RasterOpPossible()) {
            p->setCompositionMode(QPainter::RasterOp_NotDestination);
            p->fillRect(ADest.VersQRect(), Qt::black);
            p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        return;
    }
    // Copying within one image goes through a copy of the source part.
    const QImage morceau = source->copy(ASourceRect.VersQRect());
    if (mode == QPainter::CompositionMode_SourceOver && FCopyMode == cmSrcCopy)
        mode = QPainter::CompositionMode_Source;
    p->setCompositionMode(mode);
    p->drawImage(ADest.VersQRect(), morceau);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TCanvas::RemplirAlpha(const TRect& ARect, TColor ACouleur, Byte AAlpha)
{
    if (ARect.IsEmpty())
        return;
    QPainter* p = Preparer(Usage::Remplissage);
    QColor c = CouleurVersQColor(ACouleur);
    c.setAlpha(AAlpha);
    p->fillRect(ARect.VersQRect(), c);
}

QString RetirerPrefixes(const QString& ATexte, int* AIndice)
{
    QString r;
    r.reserve(ATexte.size());
    if (AIndice)
        *AIndice = -1;
    for (qsizetype i = 0; i < ATexte.size(); ++i) {
        if (ATexte[i] == u'&') {
            if (i + 1 < ATexte.size() && ATexte[i + 1] == u'&') {
                r.append(u'&');
                ++i;
                continue;
            }
            if (i + 1 < ATexte.size() && AIndice)
                *AIndice = int(r.size());
            continue;
        }
        r.append(ATexte[i]);
    }
    return r;
}
