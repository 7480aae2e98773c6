#include "CommunProduits/Affichage/BitmapChangeColor.h"

#include "CommunProduits/Affichage/UtilitairesCouleur.h"

#include "compat/vclgraphics/Graphiques.h"

void TDroitesParMorceaux::AjoutePoint(double AX, double AY)
{
    qsizetype i = 0;
    while (i < FListePoints.size() && FListePoints[i].X < AX)
        ++i;
    if (i < FListePoints.size() && FListePoints[i].X == AX)
        return;
    FListePoints.insert(i, TPoint{AX, AY});
}

bool TDroitesParMorceaux::CalculeYFromX(double AX, double& AY) const
{
    const qsizetype n = FListePoints.size();
    if (n < 2)
        return false;
    qsizetype k = 0;
    while (k < n - 2 && !(AX < FListePoints[k + 1].X))
        ++k;
    const TPoint& a = FListePoints[k];
    const TPoint& b = FListePoints[k + 1];
    if (b.X == a.X)
        return false;
    AY = a.Y + (AX - a.X) * (b.Y - a.Y) / (b.X - a.X);
    return true;
}

TBitmapChangeColor::TBitmapChangeColor() = default;

TColor TBitmapChangeColor::TransparentColor() const
{
    return TUtilitairesCouleur::SetRGB(FColorTransparent.R, FColorTransparent.G, FColorTransparent.B);
}

void TBitmapChangeColor::SetTransparentColor(TColor ACouleur)
{
    const Cardinal rgb = TUtilitairesCouleur::GetRGB(ACouleur);
    FColorTransparent = TypeCouleurRGB{Byte(rgb), Byte(rgb >> 8), Byte(rgb >> 16)};
}

void TBitmapChangeColor::AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest)
{
    FAssociationCouleurs[Cardinal(AColorSrc)] = Cardinal(AColorDest);
}

bool TBitmapChangeColor::PreparerCourbes()
{
    for (const auto& [source, cible] : FAssociationCouleurs) {
        double hs, ss, vs, hc, sc, vc;
        TUtilitairesCouleur::RGBtoHSV(TColor(source), hs, ss, vs);
        TUtilitairesCouleur::RGBtoHSV(TColor(cible), hc, sc, vc);
        FCourbeValeur.AjoutePoint(vs, vc);
        FCourbeSaturation.AjoutePoint(ss, sc);
        if (FTeinte == 0)
            FTeinte = hc;
    }
    for (double extremite : {0.0, 100.0}) {
        FCourbeValeur.AjoutePoint(extremite, extremite);
        FCourbeSaturation.AjoutePoint(extremite, extremite);
    }
    return FCourbeValeur.NombrePoints() > 1;
}

bool TBitmapChangeColor::ConvertirCouleur(const Byte* APixel, TColor& ANouvelle)
{
    const TypeCouleurRGB pixel{APixel[0], APixel[1], APixel[2]};
    if (Transparent && pixel == FColorTransparent)
        return false;
    if (IgnoreGris && pixel.R == pixel.G && pixel.G == pixel.B)
        return false;
    const TColor c = TUtilitairesCouleur::SetRGB(pixel.R, pixel.G, pixel.B);
    const auto trouvee = FAssociationCouleurs.find(Cardinal(c));
    if (ChangeSeulementCouleursDuJeuDeCouleur && trouvee == FAssociationCouleurs.end())
        return false;
    if (c == 0xFFFFFF || c == 0)
        return false;
    if (trouvee != FAssociationCouleurs.end()) {
        ANouvelle = TColor(trouvee->second);
        return true;
    }
    double h, s, v, nouvelleS, nouvelleV;
    TUtilitairesCouleur::RGBtoHSV(c, h, s, v);
    if (!FCourbeValeur.CalculeYFromX(v, nouvelleV) || !FCourbeSaturation.CalculeYFromX(s, nouvelleS))
        return false;
    ANouvelle = TUtilitairesCouleur::HSVtoRGB(FTeinte, nouvelleS, nouvelleV);
    FAssociationCouleurs[Cardinal(c)] = Cardinal(ANouvelle);
    return true;
}

bool TBitmapChangeColor::ChangeImage(TBitmap* ABitmap)
{
    if (!ABitmap || ABitmap->Width() <= 0 || ABitmap->Height() <= 0)
        return false;
    ABitmap->SetPixelFormat(TPixelFormat::pf32bit);
    if (FCourbeValeur.NombrePoints() == 0)
        PreparerCourbes();
    for (Integer ligne = ABitmap->Height() - 1; ligne >= 0; --ligne) {
        Byte* p = ABitmap->ScanLine(ligne);
        for (Integer x = 0; x < ABitmap->Width(); ++x, p += 4) {
            TColor nouvelle;
            if (!ConvertirCouleur(p, nouvelle))
                continue;
            const TColorRef c = TColorRef(nouvelle);
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
        }
    }
    return true;
}
