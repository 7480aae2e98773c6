#include "model/personnes/Type_Theme.h"

#include <array>

namespace {

// Red, green, blue as written; stored 0x00BBGGRR.
constexpr TypeCouleur Rvb(unsigned ARvb)
{
    return TypeCouleur(((ARvb >> 16) & 0xFFu) | (ARvb & 0xFF00u) | ((ARvb & 0xFFu) << 16));
}

struct TJeuPredefini
{
    TypeTheme Theme;
    const TChaineRessource* Nom;
    std::array<unsigned, 4> Couleurs;
};

const std::array<TJeuPredefini, 14>& JeuxPredefinis()
{
    using namespace RS_Type_Theme;
    static const std::array<TJeuPredefini, 14> jeux{{
        {TypeTheme::Framboise, &SFramboise, {0xEDD5DB, 0xF8C2CD, 0xB9335F, 0x911C42}},
        {TypeTheme::Fraise, &SFraise, {0xF1D7D9, 0xFFB5B9, 0xC23B44, 0x972028}},
        {TypeTheme::Citrouille, &SCitrouille, {0xEED7CC, 0xFAB99D, 0xD05722, 0xAC4011}},
        {TypeTheme::Mandarine, &SMandarine, {0xF1DBBD, 0xFFCA80, 0xE18400, 0xB96103}},
        {TypeTheme::Mure, &SMure, {0xEAD7E3, 0xE4C1D8, 0x9D447F, 0x6B174E}},
        {TypeTheme::Lavande, &SLavande, {0xE9DFEE, 0xDCC5F7, 0x8855A3, 0x6A3288}},
        {TypeTheme::Prune, &SPrune, {0xDCD9ED, 0xC8BAF6, 0x705CB1, 0x49358C}},
        {TypeTheme::Bleu, &SBleu, {0xDAE5F2, 0xB5D6F9, 0x3273B5, 0x114B88}},
        {TypeTheme::BleuOcean, &SBleuOcean, {0xDAE5F2, 0xAAE0F0, 0x0281A6, 0x045F79}},
        {TypeTheme::BleuCanard, &SBleuCanard, {0xD4E9E9, 0x9EDEDC, 0x158786, 0x096665}},
        {TypeTheme::Emeraude, &SEmeraude, {0xD1E9DA, 0xA1E5C6, 0x0A9B6A, 0x057C54}},
        {TypeTheme::Feuille, &SFeuille, {0xDBE4C8, 0xCDE893, 0x699A00, 0x547A04}},
        {TypeTheme::Chocolat, &SChocolat, {0xE2DCCD, 0xDECB95, 0x937A33, 0x7A6321}},
        {TypeTheme::Taupe, &STaupe, {0xE4DADD, 0xCCBEC2, 0x877379, 0x6F5960}},
    }};
    return jeux;
}

TJeuxCouleurs JeuDe(const TJeuPredefini& AJeu)
{
    TJeuxCouleurs j;
    j.CouleurClaire = Rvb(AJeu.Couleurs[0]);
    j.CouleurMoyen = Rvb(AJeu.Couleurs[1]);
    j.CouleurFoncee = Rvb(AJeu.Couleurs[2]);
    j.CouleurSombre = Rvb(AJeu.Couleurs[3]);
    j.Nom = *AJeu.Nom;
    return j;
}

} // namespace

QString TTheme::NomTheme(TypeTheme ATheme)
{
    return ATheme == TypeTheme::Personnalise ? QString(RS_Type_Theme::SPersonnalisee) : QString();
}

TJeuxCouleurs TTheme::ThemeToJeuxCouleurs(TypeTheme ATheme)
{
    const auto& jeux = JeuxPredefinis();
    if (ATheme == TypeTheme::Personnalise) {
        TJeuxCouleurs j;
        j.Nom = NomTheme(ATheme);
        return j;
    }
    for (const TJeuPredefini& jeu : jeux)
        if (jeu.Theme == ATheme)
            return JeuDe(jeu);
    return JeuDe(jeux.back()); // Taupe: Gris and values outside the themes
}

TypeTheme TTheme::JeuxCouleursToTheme(const TJeuxCouleurs& AJeu)
{
    for (const TJeuPredefini& jeu : JeuxPredefinis())
        if (AJeu.Nom == QString(*jeu.Nom))
            return jeu.Theme;
    return TypeTheme::Gris;
}
