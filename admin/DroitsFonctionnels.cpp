#include "admin/DroitsFonctionnels.h"

#include <algorithm>
#include <cstring>

namespace {

// Flag of each right, -1 without one: the mapping table read the other way.
constexpr std::array<int, 256> IndicateursParDroit()
{
    std::array<int, 256> resultat{};
    for (int& i : resultat)
        i = -1;
    for (int k = 0; k < CNombreIndicateursDroitsFonctionnels; ++k)
        resultat[CDroitsDesIndicateurs[std::size_t(k)]] = k;
    return resultat;
}

constexpr std::array<int, 256> CIndicateursParDroit = IndicateursParDroit();

// No right has two flags and no flag names right 0.
constexpr bool MappingSansDoublon()
{
    int n = 0;
    for (int i : CIndicateursParDroit)
        n += i >= 0 ? 1 : 0;
    return n == CNombreIndicateursDroitsFonctionnels && CIndicateursParDroit[0] < 0;
}
static_assert(MappingSansDoublon());

struct TPlage
{
    int Debut, Fin;
};

template <std::size_t N>
TypeDroitsGroupeUtilisateurs DroitsDesPlages(const TPlage (&APlages)[N])
{
    TypeDroitsGroupeUtilisateurs resultat;
    for (const TPlage& p : APlages)
        resultat += DroitsDeAa(p.Debut, p.Fin);
    return resultat;
}

} // namespace

int IndicateurDuDroit(TypeDroitGroupeUtilisateurs ADroit)
{
    return CIndicateursParDroit[ADroit];
}

TypeIndicateursDroitsFonctionnels DroitsEnIndicateurs(const TypeDroitsGroupeUtilisateurs& ADroits)
{
    TypeIndicateursDroitsFonctionnels resultat;
    for (int k = 0; k < CNombreIndicateursDroitsFonctionnels; ++k)
        resultat[k] = ADroits.Contient(CDroitsDesIndicateurs[std::size_t(k)]);
    return resultat;
}

TypeDroitsGroupeUtilisateurs IndicateursEnDroits(const TypeIndicateursDroitsFonctionnels& AIndicateurs)
{
    TypeDroitsGroupeUtilisateurs resultat;
    for (int k = 0; k < CNombreIndicateursDroitsFonctionnels; ++k)
        if (AIndicateurs[k])
            resultat.Inclure(CDroitsDesIndicateurs[std::size_t(k)]);
    return resultat;
}

TBytes DroitsEnTableau(const TypeDroitsGroupeUtilisateurs& ADroits)
{
    return TBytes(reinterpret_cast<const char*>(ADroits.Octets()), TypeDroitsGroupeUtilisateurs::TailleOctets);
}

TypeDroitsGroupeUtilisateurs TableauEnDroits(const TBytes& ATableau)
{
    TypeDroitsGroupeUtilisateurs resultat;
    const qsizetype n = std::min<qsizetype>(ATableau.size(), TypeDroitsGroupeUtilisateurs::TailleOctets);
    if (n > 0)
        std::memcpy(resultat.Octets(), ATableau.constData(), std::size_t(n));
    // Bit 0 of byte 0 stands for no right.
    resultat.Octets()[0] &= quint8(~1u);
    return resultat;
}

TypeDroitsGroupeUtilisateurs DroitsDeAa(int ADebut, int AFin)
{
    TypeDroitsGroupeUtilisateurs resultat;
    for (int d = std::max(ADebut, 1); d <= std::min(AFin, 255); ++d)
        resultat.Inclure(d);
    return resultat;
}

TypeDroitsGroupeUtilisateurs DroitsParDefautDeGenreAutorisation(TypeGenreAutorisation AGenre)
{
    switch (AGenre) {
    case TypeGenreAutorisation::GA_Admin: {
        constexpr TPlage plages[] = {{1, 82}, {150, 172}};
        return DroitsDesPlages(plages);
    }
    case TypeGenreAutorisation::GA_Modif: {
        constexpr TPlage plages[] = {{1, 33},   {38, 40},   {42, 65},   {67, 71},   {73, 73},   {75, 80},
                                     {82, 82},  {150, 153}, {155, 161}, {164, 166}, {168, 172}};
        return DroitsDesPlages(plages);
    }
    case TypeGenreAutorisation::GA_ModifRestreinte:
    case TypeGenreAutorisation::GA_Consult: {
        constexpr TPlage plages[] = {{50, 55}, {62, 65}, {67, 71}, {75, 82}, {100, 103}};
        return DroitsDesPlages(plages);
    }
    }
    return {};
}
