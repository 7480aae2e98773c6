#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include "compat/vclgraphics/Ecran.h"
#include "compat/vclgraphics/Graphiques.h"

#include <memory>

using namespace RS_CVJeuxCouleurs;

namespace {

TJeuxCouleurs Jeu(TColor AClaire, TColor AMoyen, TColor AFoncee, TColor ASombre, const TChaineRessource& ANom)
{
    return TJeuxCouleurs{AClaire, AMoyen, AFoncee, ASombre, QString(ANom)};
}

Integer GIndiceTaillePoliceCourante = 0;
bool GDessinSimple = false;

} // namespace

TColor TJeuxCouleurs::GetCouleur(Integer AIndice) const
{
    switch (AIndice) {
    case 1:
        return CouleurMoyen;
    case 2:
        return CouleurFoncee;
    default:
        return CouleurClaire;
    }
}

TJeuxCouleurs JeuxCouleursNeutre() { return Jeu(0xD8DDE3, 0xD0D6DE, 0x6B7177, 0x515559, SNeutre); }
TJeuxCouleurs JeuxCouleursFramboise() { return Jeu(0xDBD5ED, 0xCDC2F8, 0x5F33B9, 0x421C91, SFramboise); }
TJeuxCouleurs JeuxCouleursFraise() { return Jeu(0xD9D7F1, 0xB9B5FF, 0x443BC2, 0x282097, SFraise); }
TJeuxCouleurs JeuxCouleursCitrouille() { return Jeu(0xCCD7EE, 0x9DB9FA, 0x2257D0, 0x1140AC, SCitrouille); }
TJeuxCouleurs JeuxCouleursMandarine() { return Jeu(0xBDDBF1, 0x80CAFF, 0x0084E1, 0x0361B9, SMandarine); }
TJeuxCouleurs JeuxCouleursMure() { return Jeu(0xE3D7EA, 0xD8C1E4, 0x7F449D, 0x4E176B, SMure); }
TJeuxCouleurs JeuxCouleursLavande() { return Jeu(0xEEDFE9, 0xF7C5DC, 0xA35588, 0x88326A, SLavande); }
TJeuxCouleurs JeuxCouleursPrune() { return Jeu(0xEDD9DC, 0xF6BAC8, 0xB15C70, 0x8C3549, SPrune); }
TJeuxCouleurs JeuxCouleursBleu() { return Jeu(0xF2E5DA, 0xF9D6B5, 0xB57332, 0x884B11, SBleu); }
TJeuxCouleurs JeuxCouleursBleuOcean() { return Jeu(0xF2E5DA, 0xF0E0AA, 0xA68102, 0x795F04, SBleuOcean); }
TJeuxCouleurs JeuxCouleursBleuCanard() { return Jeu(0xE9E9D4, 0xDCDE9E, 0x868715, 0x656609, SBleuCanard); }
TJeuxCouleurs JeuxCouleursEmeraude() { return Jeu(0xDAE9D1, 0xC6E5A1, 0x6A9B0A, 0x547C05, SEmeraude); }
TJeuxCouleurs JeuxCouleursFeuille() { return Jeu(0xC8E4DB, 0x93E8CD, 0x009A69, 0x047A54, SFeuille); }
TJeuxCouleurs JeuxCouleursTaupe() { return Jeu(0xDDDAE4, 0xC2BECC, 0x797387, 0x60596F, STaupe); }
TJeuxCouleurs JeuxCouleursChocolat() { return Jeu(0xCDDCE2, 0x95CBDE, 0x337A93, 0x21637A, SChocolat); }
TJeuxCouleurs JeuxCouleursKRT() { return Jeu(0x279FD3, 0x338EB5, 0x0D5C7A, 0x0D5C7A, SKRT); }
TJeuxCouleurs JeuxCouleursParDefaut() { return JeuxCouleursNeutre(); }

QString NomTaillePoliceSkin(Integer AIndice)
{
    switch (AIndice) {
    case 1:
        return QString(STaillePoliceMoyenne);
    case 2:
        return QString(STaillePoliceElevee);
    default:
        return QString(STaillePoliceNormale);
    }
}

Integer AjusterDPI(Integer ATaille) { return MulDiv(ATaille, Ecran()->PixelsPerInch(), 96); }

bool EcranHauteResolution() { return Ecran()->PixelsPerInch() > 96; }

Integer HauteurSkinMiseAEchelle(Integer ABase)
{
    if (!EcranHauteResolution())
        return ABase;
    TBitmap bitmap(1, 1);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Font()->SetPixelsPerInch(Ecran()->PixelsPerInch());
    InitialiserPoliceSkin(canvas->Font());
    const Integer hauteur = canvas->TextHeight(QStringLiteral("0"));
    return Integer(qint64(ABase) * hauteur / 14);
}

Integer HauteurStandardSaisie() { return HauteurSkinMiseAEchelle(20); }
Integer HauteurBoutonSkin() { return HauteurSkinMiseAEchelle(22); }
Integer HauteurStandardBouton() { return HauteurBoutonSkin(); }

void AffecterPolice(TFont* AFont, TFontStyles AStyle, Integer ATaille, TColor ACouleur)
{
    if (!AFont)
        return;
    AFont->SetName(QStringLiteral("Arial"));
    AFont->SetSize(ATaille);
    AFont->SetStyle(AStyle);
    AFont->SetColor(ACouleur);
    AFont->SetCharset(1); // the default character set
}

void InitialiserPoliceSkin(TFont* AFont) { AffecterPolice(AFont, {}, 8, clWindowText); }
void InitialiserPoliceSaisie(TFont* AFont, TColor ACouleur) { AffecterPolice(AFont, {TFontStyle::fsBold}, 8, ACouleur); }
void InitialiserPoliceSkin9(TFont* AFont) { AffecterPolice(AFont, {}, 9, clWindowText); }
void InitialiserPoliceSkinCourante(TFont* AFont)
{
    AffecterPolice(AFont, {}, TaillePoliceSkin(GIndiceTaillePoliceCourante), clWindowText);
}

Integer GetIndiceTaillePoliceCourante() { return GIndiceTaillePoliceCourante; }
void SetIndiceTaillePoliceCourante(Integer AIndice) { GIndiceTaillePoliceCourante = AIndice; }

Integer TaillePoliceSkin(Integer AIndice)
{
    if (AIndice < 0 || AIndice >= Integer(std::size(TaillesPoliceSkin)))
        return TaillesPoliceSkin[0];
    return TaillesPoliceSkin[AIndice];
}

Integer IndiceTaillePoliceSkin(Integer ATaille)
{
    for (Integer i = 0; i < Integer(std::size(TaillesPoliceSkin)); ++i)
        if (TaillesPoliceSkin[i] == ATaille)
            return i;
    return 0;
}

Cardinal AlignementTexteSkin(TAlignment AAlignement)
{
    switch (AAlignement) {
    case TAlignment::taRightJustify:
        return DT_RIGHT;
    case TAlignment::taCenter:
        return DT_CENTER;
    default:
        return DT_LEFT;
    }
}

bool DessinSimple() { return GDessinSimple; }
void SetDessinSimple(bool AValeur) { GDessinSimple = AValeur; }

TColor CouleurFondSkin() { return GDessinSimple ? PaletteSkin[3] : PaletteSkin[0]; }
TColor CouleurTraitSkin() { return GDessinSimple ? clBlack : PaletteSkin[5]; }

TColor CouleurCadreMode(Integer AMode) { return AMode >= 1 && AMode <= 3 ? CouleurCadreModeSpecial : CouleurFondSkin(); }
TColor CouleurFondMode(Integer AMode) { return AMode >= 1 && AMode <= 3 ? CouleurFondModeSpecial : CouleurFondSkin(); }

void PreparerControleSkin(TControl* AControle, TStyleElements AStyleElements)
{
    if (!AControle)
        return;
    AControle->SetParentBackground(false);
    AControle->SetParentDoubleBuffered(false);
    AControle->SetDoubleBuffered(false);
    AControle->SetStyleElements(AStyleElements);
}

void PreparerControleSaisie(TControl* AControle, TStyleElements AStyleElements)
{
    if (!AControle)
        return;
    PreparerControleSkin(AControle, AStyleElements);
    AControle->SetBounds(AControle->Left(), AControle->Top(), 60, HauteurStandardSaisie());
}

void PreparerBoutonSkin(TControl* AButton)
{
    if (!AButton)
        return;
    PreparerControleSkin(AButton, StyleElementsSkin);
    AButton->SetBounds(AButton->Left(), AButton->Top(), 69, HauteurBoutonSkin());
}
