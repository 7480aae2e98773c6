#include "CommunProduits/Affichage/UtilitairesCouleur.h"

#include "compat/rtl/SysUtils.h"
#include "compat/vclgraphics/Graphics.h"
#include "compat/vclgraphics/Graphiques.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// Rounds halves to even, as the platform's Round does.
Integer Arrondir(double v) { return Integer(std::nearbyint(v)); }

Byte Octet(Integer v) { return Byte(v & 0xFF); }

constexpr Integer HLSMAX = 240;
constexpr Integer RGBMAX = 255;
constexpr Integer TEINTE_INDEFINIE = HLSMAX * 2 / 3;

Integer TeinteVersRGB(Integer n1, Integer n2, Integer teinte)
{
    if (teinte < 0)
        teinte += HLSMAX;
    if (teinte > HLSMAX)
        teinte -= HLSMAX;
    if (teinte < HLSMAX / 6)
        return n1 + ((n2 - n1) * teinte + HLSMAX / 12) / (HLSMAX / 6);
    if (teinte < HLSMAX / 2)
        return n2;
    if (teinte < HLSMAX * 2 / 3)
        return n1 + ((n2 - n1) * (HLSMAX * 2 / 3 - teinte) + HLSMAX / 12) / (HLSMAX / 6);
    return n1;
}

float CanalHSL(float a, float b, float x)
{
    if (x < 0)
        x += 1;
    else if (x > 1)
        x -= 1;
    if (6 * x < 1)
        return a + (b - a) * 6 * x;
    if (2 * x < 1)
        return b;
    if (3 * x < 2)
        return a + (b - a) * (2.0f / 3.0f - x) * 6;
    return a;
}

// Hue (0-1), and the extremes of the channels of GetRGB / 255.
double TeinteRelative(TColor AColor, double& amax, double& amin)
{
    const Cardinal rgb = TUtilitairesCouleur::GetRGB(AColor);
    const double r = ((rgb >> 16) & 0xFF) / 255.0;
    const double g = ((rgb >> 8) & 0xFF) / 255.0;
    const double b = (rgb & 0xFF) / 255.0;
    amax = std::max({r, g, b});
    amin = std::min({r, g, b});
    const double delta = amax - amin;
    if (delta == 0)
        return 0;
    const double dR = ((amax - r) / 6 + delta / 2) / delta;
    const double dG = ((amax - g) / 6 + delta / 2) / delta;
    const double dB = ((amax - b) / 6 + delta / 2) / delta;
    double h;
    if (r == amax)
        h = dB - dG;
    else if (g == amax)
        h = 1.0 / 3 + dR - dB;
    else
        h = 2.0 / 3 + dG - dR;
    if (h < 0)
        h += 1;
    if (h > 1)
        h -= 1;
    return h;
}

} // namespace

Cardinal TUtilitairesCouleur::GetRGB(TColor ACol)
{
    const Cardinal c = Cardinal(ACol);
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

TColor TUtilitairesCouleur::SetRGB(Integer AR, Integer AG, Integer AB)
{
    return TColor((Cardinal(Octet(AB)) << 16) | (Cardinal(Octet(AG)) << 8) | Cardinal(Octet(AR)));
}

TColor TUtilitairesCouleur::SetRGB(Cardinal ARGB)
{
    return SetRGB(Integer((ARGB >> 16) & 0xFF), Integer((ARGB >> 8) & 0xFF), Integer(ARGB & 0xFF));
}

TColor TUtilitairesCouleur::HSLtoRGB(double ATeinte, double ASaturation, double ALuminance)
{
    const float s = float(ASaturation) / 100;
    const float h = float(ATeinte) / 360;
    const float l = float(ALuminance) / 100;
    float r, g, b;
    if (s == 0) {
        r = g = b = l;
    } else {
        const float q = l < 0.5f ? l * (1 + s) : l + s - s * l;
        const float p = 2 * l - q;
        r = CanalHSL(p, q, h + 1.0f / 3);
        g = CanalHSL(p, q, h);
        b = CanalHSL(p, q, h - 1.0f / 3);
    }
    return SetRGB(Arrondir(double(r) * 255), Arrondir(double(g) * 255), Arrondir(double(b) * 255));
}

void TUtilitairesCouleur::RGBtoHSL(TColor AColor, double& ATeinte, double& ASaturation, double& ALuminance)
{
    double mx, mn;
    const double h = TeinteRelative(AColor, mx, mn);
    const double delta = mx - mn;
    const double l = (mx + mn) / 2;
    double s = 0;
    if (delta != 0)
        s = l < 0.5 ? delta / (mx + mn) : delta / (2 - mx - mn);
    ATeinte = Arrondir(h * 360);
    ASaturation = Arrondir(s * 100);
    ALuminance = Arrondir(l * 100);
}

void TUtilitairesCouleur::RGBtoHSV(TColor AColor, double& ATeinte, double& ASaturation, double& AValeur)
{
    double mx, mn;
    const double h = TeinteRelative(AColor, mx, mn);
    const double delta = mx - mn;
    ATeinte = Arrondir(h * 360);
    ASaturation = delta == 0 ? 0 : Arrondir(delta / mx * 100);
    AValeur = Arrondir(mx * 100);
}

TColor TUtilitairesCouleur::HSVtoRGB(double ATeinte, double ASaturation, double AValeur)
{
    const double s = ASaturation / 100;
    const double v = AValeur / 100;
    double r, g, b;
    if (s == 0) {
        r = g = b = v;
    } else {
        const double h = ATeinte / 360 * 6;
        const int i = int(std::floor(h));
        const double f = h - i;
        const double p = v * (1 - s);
        const double q = v * (1 - s * f);
        const double t = v * (1 - s * (1 - f));
        switch (i) {
        case 0: r = v; g = t; b = p; break;
        case 1: r = q; g = v; b = p; break;
        case 2: r = p; g = v; b = t; break;
        case 3: r = p; g = q; b = v; break;
        case 4: r = t; g = p; b = v; break;
        default: r = v; g = p; b = q; break;
        }
    }
    return SetRGB(Arrondir(r * 255), Arrondir(g * 255), Arrondir(b * 255));
}

bool TUtilitairesCouleur::EstUnNiveauDeGris(TColor AColor)
{
    const Cardinal c = Cardinal(AColor);
    return (c & 0xFF) == ((c >> 8) & 0xFF) && (c & 0xFF) == ((c >> 16) & 0xFF);
}

bool TUtilitairesCouleur::CouleursIdentique(TColor AC1, TColor AC2)
{
    return (Cardinal(AC1) & 0xFFFFFF) == (Cardinal(AC2) & 0xFFFFFF);
}

TColor TUtilitairesCouleur::CouleurDominante(TBitmap* ABitmap)
{
    if (!ABitmap || ABitmap->Width() <= 0 || ABitmap->Height() <= 0)
        return 0;
    ABitmap->SetPixelFormat(TPixelFormat::pf32bit);
    const Integer largeur = ABitmap->Width();
    const Integer hauteur = ABitmap->Height();
    // Memory order: the bottom row lies lowest.
    QHash<Cardinal, Cardinal> comptes;
    Cardinal meilleurCompte = 0;
    TColor meilleure = 0;
    for (Integer ligne = hauteur - 1; ligne >= 0; --ligne) {
        const Byte* p = ABitmap->ScanLine(ligne);
        for (Integer x = 0; x < largeur; ++x, p += 4) {
            const Cardinal pixel = Cardinal(p[0]) | (Cardinal(p[1]) << 8) | (Cardinal(p[2]) << 16) | (Cardinal(p[3]) << 24);
            const TColor couleur = SetRGB(pixel);
            const Cardinal compte = ++comptes[Cardinal(couleur)];
            if (compte > meilleurCompte) {
                meilleurCompte = compte;
                meilleure = couleur;
            }
        }
    }
    return meilleure;
}

TColor CouleurDepuisTexteHtml(const QString& ATexte)
{
    QString s = ATexte;
    const qsizetype diese = s.indexOf(QLatin1Char('#'));
    if (diese >= 0)
        s.remove(diese, 1);
    const QString bgr = s.mid(4, 2) + s.mid(2, 2) + s.mid(0, 2);
    return StrToInt(QStringLiteral("$") + bgr);
}

QString TexteHtmlDeCouleur(TColor ACouleur)
{
    const TColorRef c = ColorToRGB(ACouleur);
    return QStringLiteral("#%1%2%3")
        .arg(GetRValue(c), 2, 16, QLatin1Char('0'))
        .arg(GetGValue(c), 2, 16, QLatin1Char('0'))
        .arg(GetBValue(c), 2, 16, QLatin1Char('0'))
        .toUpper();
}

THLS CouleurVersHLS(TColor ACouleur)
{
    const Cardinal c = Cardinal(ACouleur);
    const Integer r = Integer(c & 0xFF), g = Integer((c >> 8) & 0xFF), b = Integer((c >> 16) & 0xFF);
    const Integer mx = std::max({r, g, b});
    const Integer mn = std::min({r, g, b});
    THLS hls;
    const Integer l = ((mx + mn) * HLSMAX + RGBMAX) / (2 * RGBMAX);
    hls.L = quint16(l);
    if (mx == mn) {
        hls.S = 0;
        hls.H = quint16(TEINTE_INDEFINIE);
        return hls;
    }
    const Integer delta = mx - mn;
    Integer s;
    if (l <= HLSMAX / 2)
        s = (delta * HLSMAX + (mx + mn) / 2) / (mx + mn);
    else
        s = (delta * HLSMAX + (2 * RGBMAX - mx - mn) / 2) / (2 * RGBMAX - mx - mn);
    const Integer rd = ((mx - r) * (HLSMAX / 6) + delta / 2) / delta;
    const Integer gd = ((mx - g) * (HLSMAX / 6) + delta / 2) / delta;
    const Integer bd = ((mx - b) * (HLSMAX / 6) + delta / 2) / delta;
    Integer h;
    if (r == mx)
        h = bd - gd;
    else if (g == mx)
        h = HLSMAX / 3 + rd - bd;
    else
        h = 2 * HLSMAX / 3 + gd - rd;
    if (h < 0)
        h += HLSMAX;
    if (h > HLSMAX)
        h -= HLSMAX;
    hls.H = quint16(h);
    hls.S = quint16(s);
    return hls;
}

TColor HLSVersCouleur(const THLS& AHLS)
{
    const Integer h = AHLS.H, l = AHLS.L, s = AHLS.S;
    if (s == 0) {
        const Integer v = l * RGBMAX / HLSMAX;
        return TUtilitairesCouleur::SetRGB(v, v, v);
    }
    const Integer m2 = l <= HLSMAX / 2 ? (l * (HLSMAX + s) + HLSMAX / 2) / HLSMAX : l + s - (l * s + HLSMAX / 2) / HLSMAX;
    const Integer m1 = 2 * l - m2;
    const Integer r = (TeinteVersRGB(m1, m2, h + HLSMAX / 3) * RGBMAX + HLSMAX / 2) / HLSMAX;
    const Integer g = (TeinteVersRGB(m1, m2, h) * RGBMAX + HLSMAX / 2) / HLSMAX;
    const Integer b = (TeinteVersRGB(m1, m2, h - HLSMAX / 3) * RGBMAX + HLSMAX / 2) / HLSMAX;
    return TUtilitairesCouleur::SetRGB(r, g, b);
}

void AnalyserCouleur(TColor ACouleur, Byte& AR, Byte& AG, Byte& AB, bool& AGrisatre)
{
    const TColorRef c = ColorToRGB(ACouleur);
    AR = GetRValue(c);
    AG = GetGValue(c);
    AB = GetBValue(c);
    const auto proches = [](Integer a, Integer b) { return std::abs(a - b) <= 9; };
    AGrisatre = (proches(AR, AG) && proches(AG, AB) && proches(AR, AB)) || CouleurVersHLS(TColor(c)).S < 8;
}

void DessinerBarreDegradee(TCanvas* ACanvas, const TRect& ARect, TColor ACouleur)
{
    Byte r, g, b;
    bool grisatre;
    AnalyserCouleur(ACouleur, r, g, b, grisatre);
    Integer debut[3], fin[3];
    TColor contour;
    if (grisatre) {
        const Integer canaux[3] = {r, g, b};
        Integer bord[3];
        for (int i = 0; i < 3; ++i) {
            debut[i] = std::max(canaux[i], 50);
            fin[i] = debut[i] - 50;
            bord[i] = std::max(debut[i] - 70, 0);
        }
        contour = TUtilitairesCouleur::SetRGB(bord[0], bord[1], bord[2]);
    } else {
        THLS hls = CouleurVersHLS(TUtilitairesCouleur::SetRGB(r, g, b));
        hls.L = quint16(std::clamp(hls.L + 20, 80, 200));
        hls.S = quint16(std::clamp(hls.S + 20, 80, 200));
        const TColorRef c1 = TColorRef(HLSVersCouleur(hls));
        hls.L = quint16(std::max(hls.L - 50, 0));
        const TColorRef c2 = TColorRef(HLSVersCouleur(hls));
        hls.L = quint16(std::max(hls.L - 30, 0));
        contour = HLSVersCouleur(hls);
        debut[0] = GetRValue(c1), debut[1] = GetGValue(c1), debut[2] = GetBValue(c1);
        fin[0] = GetRValue(c2), fin[1] = GetGValue(c2), fin[2] = GetBValue(c2);
    }
    const Integer largeur = ARect.Width();
    if (largeur <= 0)
        return;
    TBrush* brosse = ACanvas->Brush();
    for (Integer i = 1; i < largeur - ACanvas->Pen()->Width(); ++i) {
        Integer canal[3];
        for (int k = 0; k < 3; ++k)
            canal[k] = Integer(debut[k] - double(i) * (debut[k] - fin[k]) / largeur);
        brosse->SetColor(TUtilitairesCouleur::SetRGB(canal[0], canal[1], canal[2]));
        ACanvas->FillRect(TRect(ARect.Left + i, ARect.Top, ARect.Left + i + 1, ARect.Bottom));
    }
    brosse->SetStyle(TBrushStyle::bsClear);
    ACanvas->Pen()->SetColor(contour);
    ACanvas->Rectangle(ARect.Left + 1, ARect.Top, ARect.Right, ARect.Bottom);
}

TColor TeinteClaire(TColor ACouleur)
{
    Byte r, g, b;
    bool grisatre;
    AnalyserCouleur(ACouleur, r, g, b, grisatre);
    if (grisatre) {
        const auto eclaircir = [](Integer v) { return std::clamp(v + 50, 180, 255); };
        return TUtilitairesCouleur::SetRGB(eclaircir(r), eclaircir(g), eclaircir(b));
    }
    THLS hls = CouleurVersHLS(TUtilitairesCouleur::SetRGB(r, g, b));
    hls.S = quint16(std::max(Integer(hls.S) - 100, 60));
    if (hls.L < 140)
        hls.L = 160;
    else if (hls.L >= 160)
        hls.L = 220;
    else
        hls.L = 200;
    return HLSVersCouleur(hls);
}

TColor EclaircirSi(bool AEclaircir, TColor ACouleur)
{
    if (!AEclaircir)
        return ACouleur;
    THLS hls = CouleurVersHLS(TColor(ColorToRGB(ACouleur)));
    hls.L = quint16(hls.L + (HLSMAX - hls.L) / 2);
    return HLSVersCouleur(hls);
}

TColor CouleurContrastee(TColor ACouleur, TColor AFond)
{
    THLS hls = CouleurVersHLS(TColor(ColorToRGB(ACouleur)));
    const THLS fond = CouleurVersHLS(TColor(ColorToRGB(AFond)));
    if (fond.L < 76)
        hls.L = 210;
    else
        hls.L = quint16(hls.L < 30 ? 0 : hls.L - 30);
    return HLSVersCouleur(hls);
}

TColor CouleurTexteContrastee(TColor ACouleur)
{
    const THLS hls = CouleurVersHLS(TColor(ColorToRGB(ACouleur)));
    if (hls.L < 96 || (hls.L <= 160 && hls.H > 120))
        return clWhite;
    return clBlack;
}

TColor AssombrirLuminance(TColor ACouleur, Integer AQuantite)
{
    THLS hls = CouleurVersHLS(ACouleur);
    hls.L = quint16(std::max(Integer(hls.L) - AQuantite, 0));
    return HLSVersCouleur(hls);
}

bool ComparerCouleurs(TColor AC1, TColor AC2, Integer& ADifference)
{
    const auto decaler = [](Integer h) { return h < 234 ? h + 7 : h - 233; };
    const THLS a = CouleurVersHLS(TColor(ColorToRGB(AC1)));
    const THLS b = CouleurVersHLS(TColor(ColorToRGB(AC2)));
    ADifference = decaler(a.H) - decaler(b.H);
    if (ADifference == 0)
        ADifference = Integer(a.L) - Integer(b.L);
    if (ADifference == 0)
        ADifference = Integer(a.S) - Integer(b.S);
    return ADifference != 0;
}
