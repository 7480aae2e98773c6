#include "compat/vclgraphics/Graphiques.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace {
QString gRacine = QStringLiteral(":/ressources");

QByteArray LireReste(TStream* AFlux)
{
    const Int64 reste = AFlux->Size() - AFlux->Position();
    if (reste <= 0)
        return QByteArray();
    // Only what the stream holds is allocated.
    QByteArray octets(qsizetype(reste), Qt::Uninitialized);
    AFlux->ReadBuffer(octets.data(), reste);
    return octets;
}

QImage Decoder(const QByteArray& AOctets, const QByteArray& AFormat)
{
    QBuffer tampon;
    tampon.setData(AOctets);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon, AFormat);
    lecteur.setDecideFormatFromContent(AFormat.isEmpty());
    // A hostile header cannot make the reader allocate past this.
    lecteur.setAllocationLimit(256);
    QImage image = lecteur.read();
    if (image.isNull())
        throw EInvalidGraphic(RS_Graphics::SInvalidImage);
    return image;
}

QByteArray Encoder(const QImage& AImage, const QByteArray& AFormat, int AQualite = -1)
{
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, AFormat);
    if (AQualite >= 0)
        ecrivain.setQuality(AQualite);
    if (!ecrivain.write(AImage))
        throw EInvalidGraphic(RS_Graphics::SInvalidImage);
    return tampon.data();
}
} // namespace

void DefinirRacineRessources(const QString& ARacine)
{
    gRacine = ARacine;
}

QString RacineRessources()
{
    return gRacine;
}

namespace {
QString CheminRessource(const QString& ANom, const QString& AType)
{
    // A resource name is a plain name: no separator, no parent step.
    if (ANom.isEmpty() || ANom.contains(u'/') || ANom.contains(u'\\') || ANom.startsWith(u'.'))
        return QString();
    const QDir dossier(gRacine + u'/' + AType);
    static const char* const extensions[] = {"", ".png", ".bmp", ".jpg", ".jpeg", ".ico", ".cur"};
    for (const char* ext : extensions) {
        const QString chemin = dossier.filePath(ANom + QLatin1String(ext));
        if (QFileInfo(chemin).isFile())
            return chemin;
    }
    return QString();
}
} // namespace

bool RessourceExiste(const QString& ANom, const QString& AType)
{
    return !CheminRessource(ANom, AType).isEmpty();
}

QByteArray LireRessource(const QString& ANom, const QString& AType)
{
    const QString chemin = CheminRessource(ANom, AType);
    if (chemin.isEmpty())
        return QByteArray();
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// ---------------------------------------------------------------------------

void TGraphic::Changed()
{
    if (OnChange)
        OnChange(this);
}

void TGraphic::SetSize(Integer ALargeur, Integer AHauteur)
{
    if (ALargeur == Width() && AHauteur == Height())
        return;
    QImage nouvelle(std::max(0, ALargeur), std::max(0, AHauteur),
                    FImage.isNull() ? QImage::Format_ARGB32 : FImage.format());
    nouvelle.fill(Qt::transparent);
    FImage = nouvelle;
    Changed();
}

QImage TGraphic::VersQImage() const
{
    return FImage;
}

void TGraphic::DeQImage(const QImage& AImage)
{
    FImage = AImage;
    Changed();
}

void TGraphic::Draw(TCanvas* ACanvas, const TRect& ARect, qreal AOpacite)
{
    if (Empty())
        return;
    const QImage image = VersQImage();
    ACanvas->DessinerImage(ARect, image, TRect(0, 0, image.width(), image.height()), AOpacite);
}

void TGraphic::LoadFromStream(TStream* AFlux)
{
    DeQImage(Decoder(LireReste(AFlux), FormatQt()));
}

void TGraphic::SaveToStream(TStream* AFlux)
{
    const QByteArray octets = Encoder(VersQImage(), FormatQt());
    AFlux->WriteBuffer(octets.constData(), octets.size());
}

void TGraphic::LoadFromFile(const QString& ANomFichier)
{
    TFileStream* f = Nouveau<TFileStream>(ANomFichier, Word(fmOpenRead | fmShareDenyWrite));
    try {
        LoadFromStream(f);
    } catch (...) {
        Liberer(f);
        throw;
    }
    Liberer(f);
}

void TGraphic::SaveToFile(const QString& ANomFichier)
{
    TFileStream* f = Nouveau<TFileStream>(ANomFichier, fmCreate);
    try {
        SaveToStream(f);
    } catch (...) {
        Liberer(f);
        throw;
    }
    Liberer(f);
}

void TGraphic::LoadFromResourceName(const QString& ANom)
{
    const QByteArray octets = LireRessource(ANom, TypeRessource());
    if (octets.isEmpty())
        throw EResNotFound(RS_Graphics::SRessourceIntrouvable, {ANom});
    DeQImage(Decoder(octets, QByteArray()));
}

void TGraphic::Assign(const TGraphic* ASource)
{
    if (!ASource || ASource == this)
        return;
    FTransparent = ASource->FTransparent;
    DeQImage(ASource->VersQImage());
}

// ---------------------------------------------------------------------------
// Bitmap

QImage::Format TBitmap::FormatQImage(TPixelFormat AFormat)
{
    switch (AFormat) {
    case TPixelFormat::pf32bit: return QImage::Format_ARGB32;
    case TPixelFormat::pfDevice: return QImage::Format_RGB32;
    default: return QImage::Format_BGR888;
    }
}

TBitmap::TBitmap() = default;

TBitmap::TBitmap(Integer ALargeur, Integer AHauteur, TPixelFormat AFormat) : FFormat(AFormat)
{
    SetSize(ALargeur, AHauteur);
}

TBitmap::~TBitmap()
{
    FCanvas.reset();
}

void TBitmap::OrdreDessin() const
{
    if (!FInverse)
        return;
    FImage.mirror(false, true);
    FInverse = false;
}

void TBitmap::SetPixelFormat(TPixelFormat AFormat)
{
    if (AFormat == FFormat)
        return;
    if (FCanvas)
        FCanvas->Terminer();
    OrdreDessin();
    FFormat = AFormat;
    if (!FImage.isNull())
        FImage = FImage.convertToFormat(FormatQImage(AFormat));
    if (FCanvas)
        FCanvas->SetPeripherique(&FImage);
    Changed();
}

void TBitmap::SetSize(Integer ALargeur, Integer AHauteur)
{
    if (!FImage.isNull() && ALargeur == Width() && AHauteur == Height())
        return;
    if (FCanvas)
        FCanvas->Terminer();
    OrdreDessin();
    // New pixels are white, the old ones kept where they fit.
    QImage nouvelle(std::max(0, ALargeur), std::max(0, AHauteur), FormatQImage(FFormat));
    nouvelle.fill(Qt::white);
    if (!FImage.isNull() && !nouvelle.isNull()) {
        QPainter p(&nouvelle);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, FImage);
    }
    FImage = nouvelle;
    if (FCanvas)
        FCanvas->SetPeripherique(&FImage);
    Changed();
}

TColor TBitmap::TransparentColor() const
{
    if (FModeTransparent == TTransparentMode::tmFixed && FCouleurTransparente != clDefault)
        return FCouleurTransparente;
    OrdreDessin();
    if (FImage.isNull() || FImage.height() == 0)
        return clDefault;
    // Automatic: the bottom-left pixel.
    return QRgbVersCouleur(FImage.pixel(0, FImage.height() - 1));
}

void TBitmap::SetTransparentColor(TColor ACouleur)
{
    FCouleurTransparente = ACouleur;
    FModeTransparent = ACouleur == clDefault ? TTransparentMode::tmAuto : TTransparentMode::tmFixed;
    Changed();
}

TCanvas* TBitmap::Canvas()
{
    if (FImage.isNull())
        SetSize(0, 0);
    if (FInverse) {
        if (FCanvas)
            FCanvas->Terminer();
        OrdreDessin();
    }
    if (!FCanvas)
        FCanvas = std::make_unique<TCanvas>(&FImage);
    return FCanvas.get();
}

Byte* TBitmap::ScanLine(Integer ARow)
{
    if (ARow < 0 || ARow >= Height())
        throw EInvalidGraphic(RS_Graphics::SScanLine);
    if (!FInverse) {
        if (FCanvas)
            FCanvas->Terminer();
        FImage.mirror(false, true);
        FInverse = true;
    }
    return FImage.scanLine(Height() - 1 - ARow);
}

QImage TBitmap::VersQImage() const
{
    if (FCanvas)
        FCanvas->Terminer();
    OrdreDessin();
    QImage image;
    if (FFormat == TPixelFormat::pf32bit && FAlphaFormat != TAlphaFormat::afIgnored)
    {
        image = FImage.copy();
        if (FAlphaFormat == TAlphaFormat::afPremultiplied)
            image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    }
    else
        image = FImage.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32);
    if (FTransparent && !image.isNull()) {
        const QRgb cle = CouleurVersQRgb(TransparentColor()) & 0x00FFFFFFu;
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            QRgb* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((ligne[x] & 0x00FFFFFFu) == cle)
                    ligne[x] = 0;
        }
    }
    return image;
}

void TBitmap::DeQImage(const QImage& AImage)
{
    if (FCanvas)
        FCanvas->Terminer();
    FInverse = false;
    if (AImage.hasAlphaChannel() && FFormat != TPixelFormat::pf32bit)
        FFormat = TPixelFormat::pf32bit;
    FImage = AImage.convertToFormat(FormatQImage(FFormat));
    if (FCanvas)
        FCanvas->SetPeripherique(&FImage);
    Changed();
}

void TBitmap::Assign(const TGraphic* ASource)
{
    if (!ASource || ASource == this)
        return;
    if (const TBitmap* b = Est<TBitmap>(ASource) ? static_cast<const TBitmap*>(ASource) : nullptr) {
        FFormat = b->FFormat;
        FAlphaFormat = b->FAlphaFormat;
        FModeTransparent = b->FModeTransparent;
        FCouleurTransparente = b->FCouleurTransparente;
        FTransparent = b->FTransparent;
        b->OrdreDessin();
        if (FCanvas)
            FCanvas->Terminer();
        FInverse = false;
        FImage = b->FImage.copy();
        if (FCanvas)
            FCanvas->SetPeripherique(&FImage);
        Changed();
        return;
    }
    TGraphic::Assign(ASource);
}

void TBitmap::LoadFromStream(TStream* AFlux)
{
    DeQImage(Decoder(LireReste(AFlux), "bmp"));
}

void TBitmap::Draw(TCanvas* ACanvas, const TRect& ARect, qreal AOpacite)
{
    if (Empty())
        return;
    if (!FTransparent && FFormat != TPixelFormat::pf32bit) {
        if (FCanvas)
            FCanvas->Terminer();
        OrdreDessin();
        ACanvas->DessinerImage(ARect, FImage, TRect(0, 0, Width(), Height()), AOpacite);
        return;
    }
    TGraphic::Draw(ACanvas, ARect, AOpacite);
}

// ---------------------------------------------------------------------------
// PNG, JPEG

void TPngImage::LoadFromStream(TStream* AFlux)
{
    const QByteArray octets = LireReste(AFlux);
    // The colour type is byte 25 of a well-formed file (IHDR first).
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (octets.size() < 33 || !octets.startsWith(signature) || octets.mid(12, 4) != "IHDR")
        throw EInvalidGraphic(RS_Graphics::SInvalidImage);
    const Byte type = Byte(octets[25]);
    FImage = Decoder(octets, "png").convertToFormat(QImage::Format_ARGB32);
    FTypeCouleur = type;
    Changed();
}

void TPngImage::DeQImage(const QImage& AImage)
{
    FImage = AImage.convertToFormat(QImage::Format_ARGB32);
    FTypeCouleur = AImage.hasAlphaChannel() ? 6 : 2;
    Changed();
}

void TPngImage::Assign(const TGraphic* ASource)
{
    if (!ASource || ASource == this)
        return;
    TGraphic::Assign(ASource);
    if (Est<TPngImage>(ASource))
        FTypeCouleur = static_cast<const TPngImage*>(ASource)->FTypeCouleur;
}

void TPngImage::CreateAlpha()
{
    if (FTypeCouleur == 4 || FTypeCouleur == 6)
        return;
    FTypeCouleur = FTypeCouleur == 0 ? 4 : 6;
    FImage = FImage.convertToFormat(QImage::Format_ARGB32);
}

Byte TPngImage::AlphaPixel(Integer X, Integer Y) const
{
    if (!FImage.valid(X, Y))
        return 0;
    return Byte(qAlpha(FImage.pixel(X, Y)));
}

void TPngImage::SetAlphaPixel(Integer X, Integer Y, Byte AAlpha)
{
    if (!FImage.valid(X, Y))
        return;
    const QRgb p = FImage.pixel(X, Y);
    FImage.setPixel(X, Y, qRgba(qRed(p), qGreen(p), qBlue(p), AAlpha));
}

void TJPEGImage::SaveToStream(TStream* AFlux)
{
    const QByteArray octets = Encoder(FImage, "jpeg", CompressionQuality);
    AFlux->WriteBuffer(octets.constData(), octets.size());
}

void TJPEGImage::DeQImage(const QImage& AImage)
{
    FImage = AImage.convertToFormat(QImage::Format_RGB32);
    Changed();
}

// ---------------------------------------------------------------------------
// Picture

TPicture::~TPicture()
{
    Liberer(FGraphic);
}

void TPicture::Remplacer(TGraphic* AGraphic)
{
    Liberer(FGraphic);
    FGraphic = AGraphic;
    if (OnChange)
        OnChange(this);
}

void TPicture::SetGraphic(const TGraphic* AGraphic)
{
    if (!AGraphic) {
        Remplacer(nullptr);
        return;
    }
    TGraphic* copie = static_cast<TGraphic*>(AGraphic->ClassType()->Creer());
    if (!copie)
        copie = Nouveau<TPngImage>();
    copie->Assign(AGraphic);
    Remplacer(copie);
}

TBitmap* TPicture::Bitmap()
{
    if (Est<TBitmap>(FGraphic))
        return static_cast<TBitmap*>(FGraphic);
    TBitmap* b = Nouveau<TBitmap>();
    if (FGraphic)
        b->Assign(FGraphic);
    Remplacer(b);
    return b;
}

void TPicture::LoadFromFile(const QString& ANomFichier)
{
    const QString ext = QFileInfo(ANomFichier).suffix().toLower();
    TGraphic* g;
    if (ext == u"bmp")
        g = Nouveau<TBitmap>();
    else if (ext == u"png")
        g = Nouveau<TPngImage>();
    else if (ext == u"jpg" || ext == u"jpeg")
        g = Nouveau<TJPEGImage>();
    else if (ext == u"ico")
        g = Nouveau<TIcon>();
    else
        throw EInvalidGraphic(RS_Graphics::SUnknownExtension, {ext});
    try {
        g->LoadFromFile(ANomFichier);
    } catch (...) {
        Liberer(g);
        throw;
    }
    Remplacer(g);
}

// ---------------------------------------------------------------------------
// Image list

void TImageList::SetSize(Integer ALargeur, Integer AHauteur)
{
    if (ALargeur == FLargeur && AHauteur == FHauteur)
        return;
    FLargeur = ALargeur;
    FHauteur = AHauteur;
    FImages.clear();
}

void TImageList::Assign(const TImageList* ASource)
{
    if (ASource == this)
        return;
    if (!ASource) {
        FImages.clear();
        return;
    }
    FLargeur = ASource->FLargeur;
    FHauteur = ASource->FHauteur;
    FImages = ASource->FImages;
}

Integer TImageList::AjouterQImage(const QImage& AImage)
{
    if (AImage.isNull() || FLargeur <= 0 || FHauteur <= 0)
        return -1;
    const QImage source = AImage.convertToFormat(QImage::Format_ARGB32);
    const int n = std::max(1, source.width() / FLargeur);
    Integer premier = -1;
    for (int i = 0; i < n; ++i) {
        QImage morceau(FLargeur, FHauteur, QImage::Format_ARGB32);
        morceau.fill(Qt::transparent);
        QPainter p(&morceau);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, source, i * FLargeur, 0, FLargeur, FHauteur);
        p.end();
        FImages.append(morceau);
        if (premier < 0)
            premier = Integer(FImages.size() - 1);
    }
    return premier;
}

Integer TImageList::Add(const TGraphic* AImage, const TBitmap* AMasque)
{
    if (!AImage)
        return -1;
    QImage image = AImage->VersQImage().convertToFormat(QImage::Format_ARGB32);
    if (AMasque) {
        // Mask pixels that are not black are transparent.
        const QImage masque = AMasque->VersQImage();
        for (int y = 0; y < image.height() && y < masque.height(); ++y)
            for (int x = 0; x < image.width() && x < masque.width(); ++x)
                if ((masque.pixel(x, y) & 0x00FFFFFFu) != 0)
                    image.setPixel(x, y, 0);
    }
    return AjouterQImage(image);
}

Integer TImageList::AddMasked(const TGraphic* AImage, TColor ACouleurMasque)
{
    if (!AImage)
        return -1;
    QImage image = AImage->VersQImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb cle = CouleurVersQRgb(ACouleurMasque) & 0x00FFFFFFu;
    for (int y = 0; y < image.height(); ++y) {
        QRgb* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] & 0x00FFFFFFu) == cle)
                ligne[x] = 0;
    }
    return AjouterQImage(image);
}

void TImageList::Delete(Integer AIndice)
{
    if (AIndice >= 0 && AIndice < FImages.size())
        FImages.removeAt(AIndice);
}

QImage TImageList::Image(Integer AIndice) const
{
    return AIndice >= 0 && AIndice < FImages.size() ? FImages[AIndice] : QImage();
}

void TImageList::Draw(TCanvas* ACanvas, Integer X, Integer Y, Integer AIndice, bool AActive) const
{
    if (AIndice < 0 || AIndice >= FImages.size())
        return;
    QImage image = FImages[AIndice];
    if (!AActive) {
        image = image.copy();
        for (int y = 0; y < image.height(); ++y) {
            QRgb* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int g = qGray(ligne[x]);
                ligne[x] = qRgba(g, g, g, qAlpha(ligne[x]) / 2);
            }
        }
    }
    ACanvas->DessinerImage(Bounds(X, Y, FLargeur, FHauteur), image, TRect(0, 0, FLargeur, FHauteur));
}

bool TImageList::GetBitmap(Integer AIndice, TBitmap* ABitmap) const
{
    if (!ABitmap || AIndice < 0 || AIndice >= FImages.size())
        return false;
    ABitmap->DeQImage(FImages[AIndice]);
    return true;
}

// ---------------------------------------------------------------------------
// Canvas operations on graphics

void TCanvas::Draw(Integer X, Integer Y, TGraphic* AGraphic)
{
    if (AGraphic && !AGraphic->Empty())
        AGraphic->Draw(this, Bounds(X, Y, AGraphic->Width(), AGraphic->Height()));
}

void TCanvas::Draw(Integer X, Integer Y, TGraphic* AGraphic, Byte AAlpha)
{
    if (AGraphic && !AGraphic->Empty())
        AGraphic->Draw(this, Bounds(X, Y, AGraphic->Width(), AGraphic->Height()), AAlpha / 255.0);
}

void TCanvas::StretchDraw(const TRect& ARect, TGraphic* AGraphic)
{
    if (AGraphic && !AGraphic->Empty())
        AGraphic->Draw(this, ARect);
}
