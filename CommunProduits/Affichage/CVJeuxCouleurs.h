#pragma once
// The toolkit's fixed skin constants: the named colour sets, the skin
// palette, the three font sizes, the standard control heights and the DPI
// helpers that every skinned control uses.

#include "compat/rtl/ResourceStrings.h"
#include "compat/vclgraphics/Couleurs.h"
#include "compat/vclgraphics/Graphics.h"
#include "compat/vcl/Controls.h"

#include <QString>

namespace RS_CVJeuxCouleurs {
CV_RESOURCESTRING(CVJeuxCouleurs, SNeutre, "NEUTRE")
CV_RESOURCESTRING(CVJeuxCouleurs, SFramboise, "Framboise")
CV_RESOURCESTRING(CVJeuxCouleurs, SFraise, "Fraise")
CV_RESOURCESTRING(CVJeuxCouleurs, SCitrouille, "Citrouille")
CV_RESOURCESTRING(CVJeuxCouleurs, SMandarine, "Mandarine")
CV_RESOURCESTRING(CVJeuxCouleurs, SMure, "Mûre")
CV_RESOURCESTRING(CVJeuxCouleurs, SLavande, "Lavande")
CV_RESOURCESTRING(CVJeuxCouleurs, SPrune, "Prune")
CV_RESOURCESTRING(CVJeuxCouleurs, SBleu, "Bleu")
CV_RESOURCESTRING(CVJeuxCouleurs, SBleuOcean, "Bleu océan")
CV_RESOURCESTRING(CVJeuxCouleurs, SBleuCanard, "Bleu canard")
CV_RESOURCESTRING(CVJeuxCouleurs, SEmeraude, "Emeraude")
CV_RESOURCESTRING(CVJeuxCouleurs, SFeuille, "Feuille")
CV_RESOURCESTRING(CVJeuxCouleurs, STaupe, "Taupe")
CV_RESOURCESTRING(CVJeuxCouleurs, SChocolat, "Chocolat")
CV_RESOURCESTRING(CVJeuxCouleurs, SKRT, "KRT")
CV_RESOURCESTRING(CVJeuxCouleurs, STaillePoliceNormale, "Normale")
CV_RESOURCESTRING(CVJeuxCouleurs, STaillePoliceMoyenne, "Moyenne")
CV_RESOURCESTRING(CVJeuxCouleurs, STaillePoliceElevee, "Elevée")
} // namespace RS_CVJeuxCouleurs

// A named colour set; copied by value.
struct TJeuxCouleurs
{
    TColor CouleurClaire = 0;
    TColor CouleurMoyen = 0;
    TColor CouleurFoncee = 0;
    TColor CouleurSombre = 0;
    QString Nom;

    // 0 light, 1 middle, 2 dark; any other index gives the light colour
    // (the darkest colour is not reachable this way).
    TColor GetCouleur(Integer AIndice) const;

    bool operator==(const TJeuxCouleurs&) const = default;
};

// The predefined sets, names from the resource strings.
TJeuxCouleurs JeuxCouleursNeutre();
TJeuxCouleurs JeuxCouleursFramboise();
TJeuxCouleurs JeuxCouleursFraise();
TJeuxCouleurs JeuxCouleursCitrouille();
TJeuxCouleurs JeuxCouleursMandarine();
TJeuxCouleurs JeuxCouleursMure();
TJeuxCouleurs JeuxCouleursLavande();
TJeuxCouleurs JeuxCouleursPrune();
TJeuxCouleurs JeuxCouleursBleu();
TJeuxCouleurs JeuxCouleursBleuOcean();
TJeuxCouleurs JeuxCouleursBleuCanard();
TJeuxCouleurs JeuxCouleursEmeraude();
TJeuxCouleurs JeuxCouleursFeuille();
TJeuxCouleurs JeuxCouleursTaupe();
TJeuxCouleurs JeuxCouleursChocolat();
TJeuxCouleurs JeuxCouleursKRT();
// The default set ("NEUTRE").
TJeuxCouleurs JeuxCouleursParDefaut();

inline constexpr TColor PaletteSkin[8] = {0xF0F4F9, 0xF0F4F9, 0xE7EAEF, 0xD8DDE3, 0xD0D6DE, 0xBBC2CB, 0x6B7177, 0x515559};
inline constexpr Integer TaillesPoliceSkin[3] = {8, 9, 10};
inline constexpr TColor CouleurFaceGrise = 0xEFEFEF;
inline constexpr TColor CouleurCadreModeSpecial = 0x198FF3;
inline constexpr TColor CouleurFondModeSpecial = 0x9CCFFA;

// The names of the three font sizes.
QString NomTaillePoliceSkin(Integer AIndice);

// ATaille x screen pixels per inch / 96, rounded as MulDiv does.
Integer AjusterDPI(Integer ATaille);
bool EcranHauteResolution();
// 20 and 22 at 96 pixels per inch; above, scaled by the height of "0" in
// the skin font over 14.
Integer HauteurSkinMiseAEchelle(Integer ABase);
Integer HauteurStandardSaisie();
Integer HauteurBoutonSkin();
Integer HauteurStandardBouton();

// Arial at the size, style and colour; nothing for no font.
void AffecterPolice(TFont* AFont, TFontStyles AStyle, Integer ATaille, TColor ACouleur);
void InitialiserPoliceSkin(TFont* AFont);
void InitialiserPoliceSaisie(TFont* AFont, TColor ACouleur);
void InitialiserPoliceSkin9(TFont* AFont);
void InitialiserPoliceSkinCourante(TFont* AFont);

Integer GetIndiceTaillePoliceCourante();
void SetIndiceTaillePoliceCourante(Integer AIndice);
// The size of an index; an index outside the table reads entry 0.
Integer TaillePoliceSkin(Integer AIndice);
// The index of a size among the three; 0 when it is none of them.
Integer IndiceTaillePoliceSkin(Integer ATaille);

// The DrawText flag of a horizontal alignment.
Cardinal AlignementTexteSkin(TAlignment AAlignement);

// The plain-drawing debugging option read by the two colours below.
bool DessinSimple();
void SetDessinSimple(bool AValeur);
TColor CouleurFondSkin();
TColor CouleurTraitSkin();
// Modes 1 to 3 have their own frame and fill; any other mode the skin's fill.
TColor CouleurCadreMode(Integer AMode);
TColor CouleurFondMode(Integer AMode);

inline const TStyleElements StyleElementsBordure{TStyleElement::seBorder};
inline const TStyleElements StyleElementsSkin{TStyleElement::seClient, TStyleElement::seBorder};
inline const TStyleElements StyleElementsComplets{TStyleElement::seFont, TStyleElement::seClient,
                                                  TStyleElement::seBorder};

// Readies a control for skinned drawing: no parent background, no double
// buffering of its own or inherited, the style elements given. Nothing for
// no control.
void PreparerControleSkin(TControl* AControle, TStyleElements AStyleElements);
// Also 60 wide and of the standard input height, at the same place.
void PreparerControleSaisie(TControl* AControle, TStyleElements AStyleElements);
// [seClient, seBorder], 69 wide and of the standard button height.
void PreparerBoutonSkin(TControl* AButton);
