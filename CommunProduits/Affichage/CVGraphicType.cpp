#include "CommunProduits/Affichage/CVGraphicType.h"

#include "CommunProduits/Affichage/CVOutilsDessin.h"

#include "compat/rtl/Format.h"

#include <QStringList>

#include <memory>

namespace {

bool GModeDaltonien = false;

QStringList& VariantesDaltonien()
{
    static QStringList liste;
    return liste;
}

} // namespace

void TCVPngImage::InitTransparentBitmap(TBitmap* ABitmap, TColor ATransparentColor)
{
    if (!ABitmap)
        return;
    ABitmap->SetSize(Width(), Height());
    TCanvas* c = ABitmap->Canvas();
    const TColor couleur = c->Brush()->Color();
    const TBrushStyle style = c->Brush()->Style();
    c->Brush()->SetColor(ATransparentColor);
    c->Brush()->SetStyle(TBrushStyle::bsSolid);
    c->FillRect(TRect(0, 0, Width(), Height()));
    c->Draw(0, 0, this);
    ABitmap->SetTransparentColor(ATransparentColor);
    ABitmap->SetTransparent(true);
    c->Brush()->SetColor(couleur);
    c->Brush()->SetStyle(style);
}

void TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(TGraphic* AGraphicEtat, TGraphic* AGraphicComplet,
                                                             Integer AIndexImage, Integer ANombreEtats)
{
    if (!AGraphicEtat || !AGraphicComplet || ANombreEtats <= 0)
        return;
    const Integer w = AGraphicComplet->Width() / ANombreEtats;
    const Integer h = AGraphicComplet->Height();
    if (w == 0)
        return;
    QImage etat = AGraphicComplet->VersQImage().copy(AIndexImage * w, 0, w, h);
    const auto* png = dynamic_cast<const TPngImage*>(AGraphicComplet);
    const bool avecAlpha = png && (png->ColorType() == 4 || png->ColorType() == 6);
    if (!avecAlpha)
        etat = etat.convertToFormat(QImage::Format_RGB888);
    AGraphicEtat->DeQImage(etat);
}

QString CleImage(const QString& ANom, TClass AClasseGraphic)
{
    const TClass classe = AClasseGraphic ? AClasseGraphic : TCVPngImage::Classe();
    return Format(QStringLiteral("%s-#%s"), {classe->Nom, ANom});
}

bool ModeDaltonien() { return GModeDaltonien; }
void SetModeDaltonien(bool AValeur) { GModeDaltonien = AValeur; }

void EnregistrerVarianteDaltonien(TClass AClasseGraphic, const QString& ANom)
{
    const QString cle = CleImage(ANom, AClasseGraphic);
    if (!VariantesDaltonien().contains(cle))
        VariantesDaltonien().append(cle);
}

bool ADesVarianteDaltonien(TClass AClasseGraphic, const QString& ANom)
{
    return VariantesDaltonien().contains(CleImage(ANom, AClasseGraphic));
}

QStringList ClesVariantesDaltonien() { return VariantesDaltonien(); }

TGraphic* ChargerIcone(TClass AClasseGraphic, const QString& ANom)
{
    const TClass classe = AClasseGraphic ? AClasseGraphic : TCVPngImage::Classe();
    const QString nom = GModeDaltonien && ADesVarianteDaltonien(classe, ANom)
                            ? Format(QStringLiteral("%s%s"), {ANom, QStringLiteral("Daltonien")})
                            : ANom;
    TObject* objet = classe->InheritsFrom(TGraphic::Classe()) ? classe->Creer() : nullptr;
    auto* graphic = dynamic_cast<TGraphic*>(objet);
    if (!graphic) {
        if (objet)
            Liberer(objet);
        graphic = Nouveau<TCVPngImage>();
    }
    try {
        graphic->LoadFromResourceName(nom);
    } catch (const Exception&) {
        try {
            if (Est<TCVPngImage>(graphic)) {
                TBitmap petite(2, 2);
                graphic->Assign(&petite);
            } else
                graphic->SetSize(2, 2);
        } catch (const Exception&) {
        }
    }
    return graphic;
}

TGraphic* ChargerIconeDPI(TClass AClasseGraphic, const QString& ANom)
{
    TGraphic* graphic = ChargerIcone(AClasseGraphic, ANom);
    TMethodesConversionGraphique::RedimensionnerDPI(graphic);
    return graphic;
}

void ChargerJPEGRessource(const QString& ANom, TGraphic* AGraphic)
{
    if (!AGraphic)
        return;
    const QByteArray octets = LireRessource(ANom, QStringLiteral("JPEG"));
    if (octets.isEmpty())
        throw EResNotFound(RS_Graphics::SRessourceIntrouvable, {ANom});
    QImage image;
    if (!image.loadFromData(octets, "JPEG"))
        throw EResNotFound(RS_Graphics::SRessourceIntrouvable, {ANom});
    AGraphic->DeQImage(image);
}

void EcrireTexteSurImage(TGraphic* AGraphic, const QString& ATexte, const QString& AFontName, Integer AFontSize,
                         TColor AFontColor, TFontStyles AFontStyle)
{
    if (!AGraphic)
        return;
    auto* bitmap = dynamic_cast<TBitmap*>(AGraphic);
    std::unique_ptr<TBitmap> local;
    if (!bitmap) {
        local = std::make_unique<TBitmap>(AGraphic->Width(), AGraphic->Height());
        bitmap = local.get();
        TCanvas* c = bitmap->Canvas();
        c->Brush()->SetColor(clFuchsia);
        c->FillRect(TRect(0, 0, bitmap->Width(), bitmap->Height()));
        c->Draw(0, 0, AGraphic);
    }
    TCanvas* c = bitmap->Canvas();
    c->Font()->SetName(AFontName);
    c->Font()->SetSize(AFontSize);
    c->Font()->SetColor(AFontColor);
    c->Font()->SetStyle(AFontStyle);
    c->Brush()->SetStyle(TBrushStyle::bsClear);
    c->TextOut(bitmap->Width() / 2 - c->TextWidth(ATexte) / 2, bitmap->Height() / 2 - c->TextHeight(ATexte) / 2,
               ATexte);
    if (local) {
        AGraphic->Assign(bitmap);
        if (auto* png = dynamic_cast<TCVPngImage*>(AGraphic)) {
            // The fill around the drawing becomes transparent again.
            QImage image = png->VersQImage().convertToFormat(QImage::Format_ARGB32);
            const QRgb fuchsia = qRgb(0xFF, 0x00, 0xFF);
            for (int y = 0; y < image.height(); ++y) {
                auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    if ((ligne[x] & 0xFFFFFF) == (fuchsia & 0xFFFFFF))
                        ligne[x] = 0;
            }
            png->DeQImage(image);
        }
    }
}

void DessinerCentre(TGraphic* AGraphic, TCanvas* ACanvas, const TRect& ARect)
{
    if (!AGraphic || !ACanvas)
        return;
    const Integer dx = AGraphic->Width() < ARect.Width() ? (ARect.Width() - AGraphic->Width()) / 2 : 0;
    const Integer dy = AGraphic->Height() < ARect.Height() ? (ARect.Height() - AGraphic->Height()) / 2 : 0;
    ACanvas->Draw(ARect.Left + dx, ARect.Top + dy, AGraphic);
}

TTraitementImageEcriture::TTraitementImageEcriture(TClass AClassGraphic, const QString& ANomRessource,
                                                   const QString& ATexte, const QString& AFontName,
                                                   Integer AFontSize, TColor AFontColor, TFontStyles AFontStyle)
    : ClassGraphic(AClassGraphic), NomRessource(ANomRessource), Texte(ATexte), FontName(AFontName),
      FontSize(AFontSize), FontColor(AFontColor), FontStyle(AFontStyle)
{
}

TGraphic* TTraitementImageEcriture::Traitement()
{
    TGraphic* graphic = ChargerIcone(ClassGraphic, NomRessource);
    if (graphic)
        EcrireTexteSurImage(graphic, Texte, FontName, FontSize, FontColor, FontStyle);
    return graphic;
}
