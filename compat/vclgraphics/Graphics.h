#pragma once
// Fonts, pens, brushes and the canvas with the platform's drawing rules:
// rectangles leave out their right and bottom edges, a line leaves out its
// last pixel, text is placed by the top of its cell, the text background is
// filled from a solid brush and left alone otherwise, the pen's mix mode
// applies to outlines and shape interiors (XOR and NOT need an image target).
//
// The canvas paints through a QPainter on any QPaintDevice: QImage, QPixmap,
// QPicture, a printer or a PDF writer. A canvas made without a device draws
// nothing and says so (HandleAllocated() false); TextOut is virtual so that
// a canvas of that kind may still record text.

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Sets.h"
#include "compat/vclgraphics/Couleurs.h"
#include "compat/vclgraphics/Types.h"

#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QPainter>
#include <QRegion>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;
class QImage;
class TGraphic;

namespace RS_Graphics {
CV_RESOURCESTRING(Graphics, SNoCanvasHandle, "Le canevas ne permet pas le dessin")
CV_RESOURCESTRING(Graphics, SInvalidImage, "Image incorrecte")
CV_RESOURCESTRING(Graphics, SUnknownExtension, "Extension de fichier image inconnue (.%s)")
CV_RESOURCESTRING(Graphics, SScanLine, "Index de ligne hors limites")
CV_RESOURCESTRING(Graphics, SRessourceIntrouvable, "Ressource %s non trouvée")
} // namespace RS_Graphics

class EInvalidOperation : public Exception { CV_EXCEPTION(EInvalidOperation, Exception) };
class EInvalidGraphic : public Exception { CV_EXCEPTION(EInvalidGraphic, Exception) };
class EResNotFound : public Exception { CV_EXCEPTION(EResNotFound, Exception) };

CV_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFontStyles = TEnsemble<TFontStyle>;
CV_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed)
CV_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame, psUserStyle, psAlternate)
CV_ENUM(TPenMode, pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot, pmMergeNotPen,
        pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor)
CV_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross)

// Font, pen and brush: values with a change notification; the canvas
// re-applies only what changed since it last drew.
class TGraphicsObject : public TObject
{
    CV_CLASSE(TGraphicsObject, TObject)

    TNotifyEvent OnChange;
    // Bumped by every change.
    Cardinal Version() const { return FVersion; }

protected:
    void Changed();

private:
    Cardinal FVersion = 1;
};

class TFont : public TGraphicsObject
{
    CV_CLASSE(TFont, TGraphicsObject)

    TFont();

    void Assign(const TFont* ASource);

    const QString& Name() const { return FNom; }
    void SetName(const QString& ANom);
    // Points at PixelsPerInch; set through the height: Height = -MulDiv(Size, PPI, 72).
    Integer Size() const;
    void SetSize(Integer ATaille);
    // Pixels: negative is the character height (em), positive the cell
    // height (ascent plus descent), 0 the default.
    Integer Height() const { return FHauteur; }
    void SetHeight(Integer AHauteur);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles AStyle);
    TColor Color() const { return FCouleur; }
    void SetColor(TColor ACouleur);
    // Tenths of a degree, counterclockwise.
    Integer Orientation() const { return FOrientation; }
    void SetOrientation(Integer AOrientation);
    TFontPitch Pitch() const { return FPitch; }
    void SetPitch(TFontPitch APitch);
    Byte Charset() const { return FCharset; }
    void SetCharset(Byte ACharset);
    Integer PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(Integer APpi) { FPixelsPerInch = APpi; }

    // The installed family standing for a face name: Arial and unknown faces
    // give Liberation Sans, Courier New Liberation Mono, Times New Roman
    // Liberation Serif, Calibri Carlito.
    static QString FamilleInstallee(const QString& ANom);

    // The Qt font and its metrics, rebuilt after a change.
    const QFont& VersQFont() const;
    const QFontMetrics& Metriques() const;

    friend bool operator==(const TFont& a, const TFont& b);

private:
    void Reconstruire() const;

    QString FNom = QStringLiteral("Tahoma");
    Integer FHauteur = -11;
    TFontStyles FStyle;
    TColor FCouleur = clWindowText;
    Integer FOrientation = 0;
    TFontPitch FPitch = TFontPitch::fpDefault;
    Byte FCharset = 1;
    Integer FPixelsPerInch = 96;
    mutable Cardinal FVersionQt = 0;
    mutable QFont FQFont;
    mutable std::optional<QFontMetrics> FMetriques;
};

class TPen : public TGraphicsObject
{
    CV_CLASSE(TPen, TGraphicsObject)

    void Assign(const TPen* ASource);
    TColor Color() const { return FCouleur; }
    void SetColor(TColor ACouleur);
    Integer Width() const { return FLargeur; }
    void SetWidth(Integer ALargeur);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle AStyle);
    TPenMode Mode() const { return FMode; }
    void SetMode(TPenMode AMode);

private:
    TColor FCouleur = clBlack;
    Integer FLargeur = 1;
    TPenStyle FStyle = TPenStyle::psSolid;
    TPenMode FMode = TPenMode::pmCopy;
};

class TBrush : public TGraphicsObject
{
    CV_CLASSE(TBrush, TGraphicsObject)

    void Assign(const TBrush* ASource);
    TColor Color() const { return FCouleur; }
    // Setting a colour on a clear brush makes it solid, as the platform does.
    void SetColor(TColor ACouleur);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle AStyle);

private:
    TColor FCouleur = clWhite;
    TBrushStyle FStyle = TBrushStyle::bsSolid;
};

// DrawText flags.
inline constexpr Cardinal DT_TOP = 0x0;
inline constexpr Cardinal DT_LEFT = 0x0;
inline constexpr Cardinal DT_CENTER = 0x1;
inline constexpr Cardinal DT_RIGHT = 0x2;
inline constexpr Cardinal DT_VCENTER = 0x4;
inline constexpr Cardinal DT_BOTTOM = 0x8;
inline constexpr Cardinal DT_WORDBREAK = 0x10;
inline constexpr Cardinal DT_SINGLELINE = 0x20;
inline constexpr Cardinal DT_EXPANDTABS = 0x40;
inline constexpr Cardinal DT_TABSTOP = 0x80;
inline constexpr Cardinal DT_NOCLIP = 0x100;
inline constexpr Cardinal DT_EXTERNALLEADING = 0x200;
inline constexpr Cardinal DT_CALCRECT = 0x400;
inline constexpr Cardinal DT_NOPREFIX = 0x800;
inline constexpr Cardinal DT_INTERNAL = 0x1000;
inline constexpr Cardinal DT_EDITCONTROL = 0x2000;
inline constexpr Cardinal DT_PATH_ELLIPSIS = 0x4000;
inline constexpr Cardinal DT_END_ELLIPSIS = 0x8000;
inline constexpr Cardinal DT_MODIFYSTRING = 0x10000;
inline constexpr Cardinal DT_RTLREADING = 0x20000;
inline constexpr Cardinal DT_WORD_ELLIPSIS = 0x40000;
inline constexpr Cardinal DT_NOFULLWIDTHCHARBREAK = 0x80000;
inline constexpr Cardinal DT_HIDEPREFIX = 0x100000;
inline constexpr Cardinal DT_PREFIXONLY = 0x200000;

// Raster operations of CopyRect.
inline constexpr Cardinal cmBlackness = 0x00000042;
inline constexpr Cardinal cmDstInvert = 0x00550009;
inline constexpr Cardinal cmSrcAnd = 0x008800C6;
inline constexpr Cardinal cmSrcCopy = 0x00CC0020;
inline constexpr Cardinal cmSrcInvert = 0x00660046;
inline constexpr Cardinal cmSrcPaint = 0x00EE0086;
inline constexpr Cardinal cmWhiteness = 0x00FF0062;

struct TTextMetric
{
    Integer tmHeight = 0;
    Integer tmAscent = 0;
    Integer tmDescent = 0;
    Integer tmInternalLeading = 0;
    Integer tmExternalLeading = 0;
    Integer tmAveCharWidth = 0;
    Integer tmMaxCharWidth = 0;
};

class TCanvas : public TObject
{
    CV_CLASSE(TCanvas, TObject)

    // A canvas without a device.
    TCanvas();
    // A canvas on a device it does not own; the painter opens at the first
    // drawing and closes with Terminer() or the canvas.
    explicit TCanvas(QPaintDevice* APeripherique);
    ~TCanvas() override;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Draws through a painter opened by someone else (a paint event); the
    // painter's state is saved now and restored by DetacherPeintre.
    void AttacherPeintre(QPainter* APeintre);
    void DetacherPeintre();
    // Ends the painting on the device (a QPicture is complete after it).
    void Terminer();
    // Changes the device; the current painter ends first.
    void SetPeripherique(QPaintDevice* APeripherique);
    QPaintDevice* Peripherique() const { return FPeripherique; }
    virtual bool HandleAllocated() const;
    // The painter, opened when needed; EInvalidOperation without a device.
    QPainter* Peintre();
    // The image drawn on, when the device is a QImage (XOR, NOT, Pixels and
    // CopyRect read it).
    QImage* Image() const;

    TFont* Font() const { return FFont.get(); }
    TPen* Pen() const { return FPen.get(); }
    TBrush* Brush() const { return FBrush.get(); }
    void SetFont(const TFont* AFont) { FFont->Assign(AFont); }
    void SetPen(const TPen* APen) { FPen->Assign(APen); }
    void SetBrush(const TBrush* ABrush) { FBrush->Assign(ABrush); }
    Cardinal CopyMode() const { return FCopyMode; }
    void SetCopyMode(Cardinal AMode) { FCopyMode = AMode; }
    TPoint PenPos() const { return FPenPos; }
    void SetPenPos(TPoint p) { FPenPos = p; }

    // Shapes.
    void MoveTo(Integer X, Integer Y) { FPenPos = TPoint(X, Y); }
    void LineTo(Integer X, Integer Y);
    void Rectangle(Integer X1, Integer Y1, Integer X2, Integer Y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void Ellipse(Integer X1, Integer Y1, Integer X2, Integer Y2);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    void RoundRect(Integer X1, Integer Y1, Integer X2, Integer Y2, Integer X3, Integer Y3);
    void Polygon(const QList<TPoint>& APoints);
    void Polyline(const QList<TPoint>& APoints);
    // With the brush, no pen, mix mode ignored.
    void FillRect(const TRect& r);
    // A one-pixel frame in the brush.
    void FrameRect(const TRect& r);
    void Pixel(Integer X, Integer Y, TColor ACouleur);
    // The colour at a point of an image target; -1 (CLR_INVALID) elsewhere.
    TColor Pixels(Integer X, Integer Y);
    void SetPixels(Integer X, Integer Y, TColor ACouleur) { Pixel(X, Y, ACouleur); }

    // Text.
    virtual void TextOut(Integer X, Integer Y, const QString& ATexte);
    // The rectangle filled from a non-clear brush, the text at (X, Y) clipped to it.
    void TextRect(const TRect& ARect, Integer X, Integer Y, const QString& ATexte);
    // DrawText in the rectangle (DT_CALCRECT updates it).
    Integer TextRect(TRect& ARect, const QString& ATexte, Cardinal AFormat);
    TSize TextExtent(const QString& ATexte);
    Integer TextWidth(const QString& ATexte) { return TextExtent(ATexte).cx; }
    Integer TextHeight(const QString& ATexte) { return TextExtent(ATexte).cy; }
    TTextMetric TextMetric();
    // The platform's DrawText: answers the height of the text, or with
    // DT_VCENTER/DT_BOTTOM the offset from the top to its bottom.
    Integer DrawText(const QString& ATexte, TRect& ARect, Cardinal AFormat);

    // Clipping, in device pixels. An empty region clips everything.
    TRect ClipRect();
    void SelectClipRect(const TRect& r);
    void IntersectClipRect(const TRect& r);
    void ExcludeClipRect(const TRect& r);
    void SelectClipRegion(const QRegion& ARegion);
    void SupprimerClip();
    bool AClip() const { return FClip.has_value(); }

    // Saves pen, brush, font, pen position and clip; Restaurer brings back the last saved.
    void Sauver();
    void Restaurer();

    // Pictures.
    void CopyRect(const TRect& ADest, TCanvas* ASource, const TRect& ASourceRect);
    void Draw(Integer X, Integer Y, TGraphic* AGraphic);
    // Constant alpha (0..255) applied to the picture.
    void Draw(Integer X, Integer Y, TGraphic* AGraphic, Byte AAlpha);
    void StretchDraw(const TRect& ARect, TGraphic* AGraphic);
    // The rectangle covered with a colour at constant alpha (0..255).
    void RemplirAlpha(const TRect& ARect, TColor ACouleur, Byte AAlpha);
    // An image drawn at a rectangle through the canvas's clip.
    void DessinerImage(const TRect& ADest, const QImage& AImage, const TRect& ASource, qreal AOpacite = 1.0);

protected:
    // Text hooks, so that a canvas with fixed metrics can stand in.
    virtual TTextMetric MetriquesCourantes();
    virtual Integer LargeurTexte(const QString& ATexte);
    // Glyphs with the cell's top-left at (X, Y); no background.
    virtual void PeindreGlyphes(Integer X, Integer Y, const QString& ATexte);
    // Glyphs of a font with an orientation, turned about (X, Y), with the
    // cell's background when the brush is solid.
    virtual void PeindreGlyphesTournes(Integer X, Integer Y, const QString& ATexte);
    // A one-pixel-high underline of a prefixed character.
    virtual void PeindreSoulignement(Integer X1, Integer X2, Integer Y);
    // Fills the background of a text cell when the brush is solid.
    void RemplirFondTexte(const TRect& r);

    // Prepares the painter for a kind of drawing.
    enum class Usage { Trait, Forme, Remplissage, Texte };
    QPainter* Preparer(Usage AUsage);
    bool RasterOpPossible() const;

private:
    friend struct TEtatDrawText;
    void Ouvrir();
    void AppliquerClip();
    void DessinerLigne(TPoint a, TPoint b, bool ADernierPoint);
    QPainter::CompositionMode ModeComposition() const;
    bool TraitVisible() const;

    QPaintDevice* FPeripherique = nullptr;
    QPainter* FPeintre = nullptr;
    std::unique_ptr<QPainter> FPeintrePropre;
    bool FPeintreAttache = false;
    std::unique_ptr<TFont> FFont;
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
    TPoint FPenPos;
    Cardinal FCopyMode = cmSrcCopy;
    std::optional<QRegion> FClip;
    // What the painter holds.
    Cardinal FVersionPolice = 0;
    Usage FUsage = Usage::Remplissage;
    bool FEtatPeintreValide = false;
    struct TEtatSauve
    {
        std::unique_ptr<TFont> Font;
        std::unique_ptr<TPen> Pen;
        std::unique_ptr<TBrush> Brush;
        TPoint PenPos;
        std::optional<QRegion> Clip;
    };
    std::vector<TEtatSauve> FPile;
};

// The flags' function forms, for code written against the free function.
inline Integer DrawText(TCanvas* ACanvas, const QString& ATexte, TRect& ARect, Cardinal AFormat)
{
    return ACanvas->DrawText(ATexte, ARect, AFormat);
}
// Prefix marks removed ("&&" gives "&"); with AIndice the position of the
// underlined character in the result (-1 when none).
QString RetirerPrefixes(const QString& ATexte, int* AIndice = nullptr);
