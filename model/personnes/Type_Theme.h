#pragma once
// The colour themes of the display panels and of the published spaces, and
// their conversion to the toolkit's colour sets and back. Colours are
// 0x00BBGGRR values (model/Type_Couleur.h).

#include "model/personnes/Type_Panneau.decl.h"
#include "model/Type_Couleur.h"

#include "compat/rtl/ResourceStrings.h"

#include <QString>

namespace RS_Type_Theme {
CV_RESOURCESTRING(Type_Theme, SPersonnalisee, "Personnalisée")
CV_RESOURCESTRING(Type_Theme, SFramboise, "Framboise")
CV_RESOURCESTRING(Type_Theme, SFraise, "Fraise")
CV_RESOURCESTRING(Type_Theme, SCitrouille, "Citrouille")
CV_RESOURCESTRING(Type_Theme, SMandarine, "Mandarine")
CV_RESOURCESTRING(Type_Theme, SMure, "Mûre")
CV_RESOURCESTRING(Type_Theme, SLavande, "Lavande")
CV_RESOURCESTRING(Type_Theme, SPrune, "Prune")
CV_RESOURCESTRING(Type_Theme, SBleu, "Bleu")
CV_RESOURCESTRING(Type_Theme, SBleuOcean, "Bleu océan")
CV_RESOURCESTRING(Type_Theme, SBleuCanard, "Bleu canard")
CV_RESOURCESTRING(Type_Theme, SEmeraude, "Emeraude")
CV_RESOURCESTRING(Type_Theme, SFeuille, "Feuille")
CV_RESOURCESTRING(Type_Theme, STaupe, "Taupe")
CV_RESOURCESTRING(Type_Theme, SChocolat, "Chocolat")
} // namespace RS_Type_Theme

// The stored form of a set of course natures: the set's byte in the low byte
// of a Cardinal ({nc_Cours} is 1, both natures 3).
class TMethodesEnsembleNatureCours : public TMethodesEnsembleNatureCoursDecl
{
public:
    static Cardinal EnsembleVersCardinal(const TypeEnsembleNatureCours& AEnsemble) { return EnsembleEnCardinal(AEnsemble); }
};

// A colour set of the toolkit, from light to dark, with its name.
struct TJeuxCouleurs
{
    TypeCouleur CouleurClaire = 0;
    TypeCouleur CouleurMoyen = 0;
    TypeCouleur CouleurFoncee = 0;
    TypeCouleur CouleurSombre = 0;
    QString Nom;

    friend bool operator==(const TJeuxCouleurs&, const TJeuxCouleurs&) = default;
};

class TTheme
{
public:
    TTheme() = delete;

    // "Personnalisée" for Personnalise; empty for every other theme.
    static QString NomTheme(TypeTheme ATheme);
    // The theme's set; Gris gives the Taupe set, name included; Personnalise
    // a set of zero colours named NomTheme(Personnalise); a value outside
    // the themes the Taupe set.
    static TJeuxCouleurs ThemeToJeuxCouleurs(TypeTheme ATheme);
    // The theme whose set has that name exactly; Gris for any other name.
    // Never Personnalise.
    static TypeTheme JeuxCouleursToTheme(const TJeuxCouleurs& AJeu);
};
