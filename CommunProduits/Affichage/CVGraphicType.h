#pragma once
// The program's pictures: the PNG class, cutting one state out of a strip
// of states with its alpha, loading a picture by resource name (with its
// colour-blind variant; a missing one gives a 2 x 2 picture), writing a
// text onto a picture, and the treatments that build a picture.

#include "core/object/ObjetInterfacable.h"

#include "compat/vclgraphics/Graphiques.h"

#include <QString>

class TCVPngImage : public TPngImage
{
    CV_CLASSE(TCVPngImage, TPngImage)
    TCVPngImage() = default;

    // The bitmap takes the picture's size, filled with the colour under the
    // picture, and is marked transparent with that colour.
    void InitTransparentBitmap(TBitmap* ABitmap, TColor ATransparentColor);
};

class TGestionPngImage : public TClasseNonInstanciable
{
public:
    // State AIndexImage of a strip of ANombreEtats equal states side by side,
    // with its alpha when the strip has some.
    static void CopierGraphicEtatDepuisGraphicComplet(TGraphic* AGraphicEtat, TGraphic* AGraphicComplet,
                                                      Integer AIndexImage, Integer ANombreEtats);
};

// "%s-#%s" of the graphic class name and the picture name.
QString CleImage(const QString& ANom, TClass AClasseGraphic);

bool ModeDaltonien();
void SetModeDaltonien(bool AValeur);
void EnregistrerVarianteDaltonien(TClass AClasseGraphic, const QString& ANom);
bool ADesVarianteDaltonien(TClass AClasseGraphic, const QString& ANom);
// The keys of the pictures that have a colour-blind variant.
QStringList ClesVariantesDaltonien();

// A new graphic of the class (the caller owns it) loaded from the resource
// of that name, "<name>Daltonien" in colour-blind mode when it has a
// variant. Never raises for a missing resource: the picture is then 2 x 2.
TGraphic* ChargerIcone(TClass AClasseGraphic, const QString& ANom);
// ChargerIcone, then scaled to the screen's DPI.
TGraphic* ChargerIconeDPI(TClass AClasseGraphic, const QString& ANom);
void ChargerJPEGRessource(const QString& ANom, TGraphic* AGraphic);

// Writes the text centred on the picture in that font.
void EcrireTexteSurImage(TGraphic* AGraphic, const QString& ATexte, const QString& AFontName, Integer AFontSize,
                         TColor AFontColor, TFontStyles AFontStyle);
// Centred on the axes where the picture is smaller than the rectangle.
void DessinerCentre(TGraphic* AGraphic, TCanvas* ACanvas, const TRect& ARect);

class TTraitementImage : public TObject
{
    CV_CLASSE(TTraitementImage, TObject)
    // A new picture; the caller owns it.
    virtual TGraphic* Traitement() = 0;
};

// A resource picture with a text written on it.
class TTraitementImageEcriture : public TTraitementImage
{
    CV_CLASSE(TTraitementImageEcriture, TTraitementImage)

    TTraitementImageEcriture(TClass AClassGraphic, const QString& ANomRessource, const QString& ATexte,
                             const QString& AFontName, Integer AFontSize, TColor AFontColor, TFontStyles AFontStyle);
    TGraphic* Traitement() override;

    TClass ClassGraphic;
    QString NomRessource;
    QString Texte;
    QString FontName;
    Integer FontSize;
    TColor FontColor;
    TFontStyles FontStyle;
};

// A text that stands for a picture where only text can go.
struct IFournisseurTexteRemplacementImage : virtual IInterface
{
    CV_INTERFACE(IFournisseurTexteRemplacementImage, IInterface, "{B268A32E-2232-4E78-A41A-84C91F311B9D}")
    virtual QString GetTexteRemplacement(TGraphic* AGraphic) = 0;
    virtual void SetTexteRemplacement(const QString& ATexte, const QString& ANomRessource, TClass AClasseGraphic) = 0;
};
