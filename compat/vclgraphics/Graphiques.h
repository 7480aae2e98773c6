#pragma once
// Pictures: the abstract graphic, bitmaps (24 or 32 bits, rows in the
// platform's bottom-up memory order through ScanLine), PNG with alpha, JPEG,
// icons, the picture holder, image lists, and pictures read by resource name
// from the program's resource bundle.

#include "compat/rtl/Classes.h"
#include "compat/vclgraphics/Graphics.h"

#include <QByteArray>
#include <QImage>
#include <QList>

#include <memory>

CV_ENUM(TPixelFormat, pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom)
CV_ENUM(TAlphaFormat, afIgnored, afDefined, afPremultiplied)
CV_ENUM(TTransparentMode, tmAuto, tmFixed)

class TGraphic : public TObject
{
    CV_CLASSE(TGraphic, TObject)

    virtual Integer Width() const { return FImage.width(); }
    virtual Integer Height() const { return FImage.height(); }
    virtual bool Empty() const { return FImage.isNull() || FImage.width() == 0 || FImage.height() == 0; }
    virtual void SetSize(Integer ALargeur, Integer AHauteur);
    void SetWidth(Integer ALargeur) { SetSize(ALargeur, Height()); }
    void SetHeight(Integer AHauteur) { SetSize(Width(), AHauteur); }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool AValeur) { FTransparent = AValeur; }

    // Stretched into the rectangle.
    virtual void Draw(TCanvas* ACanvas, const TRect& ARect, qreal AOpacite = 1.0);
    // Reads the rest of the stream; EInvalidGraphic when it is not a picture
    // of the class's format.
    virtual void LoadFromStream(TStream* AFlux);
    virtual void SaveToStream(TStream* AFlux);
    void LoadFromFile(const QString& ANomFichier);
    void SaveToFile(const QString& ANomFichier);
    // From the resource bundle (see DefinirRacineRessources); EResNotFound.
    void LoadFromResourceName(const QString& ANom);
    virtual void Assign(const TGraphic* ASource);

    // Pixels with alpha, as the graphic shows them.
    virtual QImage VersQImage() const;
    virtual void DeQImage(const QImage& AImage);

    TNotifyEvent OnChange;

protected:
    virtual QByteArray FormatQt() const { return "png"; }
    virtual QString TypeRessource() const { return QStringLiteral("PNG"); }
    void Changed();
    // The image as stored; derived classes keep it in their own format.
    mutable QImage FImage;
    bool FTransparent = false;
};

class TBitmap : public TGraphic
{
    CV_CLASSE(TBitmap, TGraphic)

    TBitmap();
    TBitmap(Integer ALargeur, Integer AHauteur, TPixelFormat AFormat = TPixelFormat::pf24bit);
    ~TBitmap() override;

    TPixelFormat PixelFormat() const { return FFormat; }
    // Changes the storage; pixels are kept.
    void SetPixelFormat(TPixelFormat AFormat);
    void SetSize(Integer ALargeur, Integer AHauteur) override;
    TAlphaFormat AlphaFormat() const { return FAlphaFormat; }
    void SetAlphaFormat(TAlphaFormat AFormat) { FAlphaFormat = AFormat; }
    TColor TransparentColor() const;
    void SetTransparentColor(TColor ACouleur);
    TTransparentMode TransparentMode() const { return FModeTransparent; }

    // The canvas drawing on the bitmap; taking it brings the rows back into
    // drawing order after ScanLine.
    TCanvas* Canvas();
    // The first byte of row ARow (0 is the top row). Rows lie bottom-up in
    // memory: ScanLine(ARow + 1) is one stride below ScanLine(ARow), so the
    // lowest address is ScanLine(Height - 1). 24 bits: B, G, R; 32 bits: B, G, R, A.
    Byte* ScanLine(Integer ARow);

    void Draw(TCanvas* ACanvas, const TRect& ARect, qreal AOpacite = 1.0) override;
    QImage VersQImage() const override;
    void DeQImage(const QImage& AImage) override;
    void Assign(const TGraphic* ASource) override;
    void LoadFromStream(TStream* AFlux) override;

protected:
    QByteArray FormatQt() const override { return "bmp"; }
    QString TypeRessource() const override { return QStringLiteral("BITMAP"); }

private:
    void OrdreDessin() const;
    static QImage::Format FormatQImage(TPixelFormat AFormat);

    TPixelFormat FFormat = TPixelFormat::pf24bit;
    TAlphaFormat FAlphaFormat = TAlphaFormat::afIgnored;
    TTransparentMode FModeTransparent = TTransparentMode::tmAuto;
    TColor FCouleurTransparente = clDefault;
    std::unique_ptr<TCanvas> FCanvas;
    mutable bool FInverse = false;
};

class TPngImage : public TGraphic
{
    CV_CLASSE(TPngImage, TGraphic)

    TPngImage() = default;
    // PNG colour type of the file read (0 grey, 2 RGB, 3 palette, 4 grey
    // with alpha, 6 RGB with alpha); 6 for a picture made in memory.
    Byte ColorType() const { return FTypeCouleur; }
    bool AvecAlpha() const { return FTypeCouleur == 4 || FTypeCouleur == 6 || FImage.hasAlphaChannel(); }
    // Gives the picture an alpha channel (opaque) when it has none.
    void CreateAlpha();
    // The alpha row of a picture with alpha (0 is the top row).
    Byte AlphaPixel(Integer X, Integer Y) const;
    void SetAlphaPixel(Integer X, Integer Y, Byte AAlpha);

    void LoadFromStream(TStream* AFlux) override;
    void DeQImage(const QImage& AImage) override;
    void Assign(const TGraphic* ASource) override;

private:
    Byte FTypeCouleur = 6;
};

class TJPEGImage : public TGraphic
{
    CV_CLASSE(TJPEGImage, TGraphic)

    Integer CompressionQuality = 90;
    void SaveToStream(TStream* AFlux) override;
    void DeQImage(const QImage& AImage) override;

protected:
    QByteArray FormatQt() const override { return "jpeg"; }
    QString TypeRessource() const override { return QStringLiteral("JPEG"); }
};

class TIcon : public TGraphic
{
    CV_CLASSE(TIcon, TGraphic)

protected:
    QByteArray FormatQt() const override { return "ico"; }
    QString TypeRessource() const override { return QStringLiteral("ICON"); }
};

// Holds one graphic of any class; reading a file chooses the class by extension.
class TPicture : public TObject
{
    CV_CLASSE(TPicture, TObject)

    TPicture() = default;
    ~TPicture() override;

    TGraphic* Graphic() const { return FGraphic; }
    // A copy of AGraphic of the same class (nullptr empties).
    void SetGraphic(const TGraphic* AGraphic);
    // The bitmap, made (and the current graphic converted) when needed.
    TBitmap* Bitmap();
    TPngImage* Png() const { return Est<TPngImage>(FGraphic) ? static_cast<TPngImage*>(FGraphic) : nullptr; }
    Integer Width() const { return FGraphic ? FGraphic->Width() : 0; }
    Integer Height() const { return FGraphic ? FGraphic->Height() : 0; }
    void LoadFromFile(const QString& ANomFichier);
    void Assign(const TPicture* ASource) { SetGraphic(ASource ? ASource->FGraphic : nullptr); }

    TNotifyEvent OnChange;

private:
    void Remplacer(TGraphic* AGraphic);
    TGraphic* FGraphic = nullptr;
};

// A list of same-sized pictures drawn by index.
class TImageList : public TObject
{
    CV_CLASSE(TImageList, TObject)

    TImageList() = default;
    TImageList(Integer ALargeur, Integer AHauteur) : FLargeur(ALargeur), FHauteur(AHauteur) {}

    Integer Width() const { return FLargeur; }
    Integer Height() const { return FHauteur; }
    void SetSize(Integer ALargeur, Integer AHauteur);
    Integer Count() const { return Integer(FImages.size()); }
    // A picture wider than the list is cut into as many images as fit.
    Integer Add(const TGraphic* AImage, const TBitmap* AMasque = nullptr);
    // The mask colour becomes transparent.
    Integer AddMasked(const TGraphic* AImage, TColor ACouleurMasque);
    Integer AjouterQImage(const QImage& AImage);
    void Delete(Integer AIndice);
    void Clear() { FImages.clear(); }
    // The size and pictures of ASource (emptied by nil).
    void Assign(const TImageList* ASource);
    // Disabled images are drawn greyed.
    void Draw(TCanvas* ACanvas, Integer X, Integer Y, Integer AIndice, bool AActive = true) const;
    bool GetBitmap(Integer AIndice, TBitmap* ABitmap) const;
    QImage Image(Integer AIndice) const;

private:
    Integer FLargeur = 16;
    Integer FHauteur = 16;
    QList<QImage> FImages;
};

// The resource bundle: resources are files <racine>/<TYPE>/<NOM>[.ext], by
// default under the Qt resource root ":/ressources". Answers the bytes, or
// an empty array when there is no such resource.
void DefinirRacineRessources(const QString& ARacine);
QString RacineRessources();
QByteArray LireRessource(const QString& ANom, const QString& AType);
bool RessourceExiste(const QString& ANom, const QString& AType);
