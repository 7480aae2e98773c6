// Cumulation periods, course colours and occupation tables.

#include "model/Type_GenreAffichageCouleurCours.h"
#include "model/Type_GenrePeriodeCumul.h"
#include "model/Type_Occupation.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using P = TypeGenrePeriodeCumul;

TDateTime D(Word AAnnee, Word AMois, Word AJour)
{
    return EncodeDate(AAnnee, AMois, AJour);
}

TypeIntervalDateTime I(TDateTime ADebut, TDateTime AFin)
{
    return TypeIntervalDateTime::Create(ADebut, AFin);
}

// Each period's ranges, period 0 first.
std::vector<std::vector<TypeIntervalDateTime>> Periodes(const ArrayOfTypeListeIntervalDatetime& A)
{
    std::vector<std::vector<TypeIntervalDateTime>> r;
    for (const TypeListeIntervalDatetime& l : A.FValeur) {
        r.emplace_back();
        for (const TypeIntervalDateTime& i : l)
            r.back().push_back(i);
    }
    return r;
}

TEST(DecoupeParPeriode, ParJourParSemaineEtParMois)
{
    struct TCas
    {
        const char* Libelle;
        TDateTime Premiere;
        P Genre;
        Integer N;
        std::vector<TypeIntervalDateTime> Intervalles;
        std::vector<std::vector<TypeIntervalDateTime>> Attendu;
    };
    const TDateTime mars1 = D(2025, 3, 1);
    const TCas cas[] = {
        {"days", mars1, P::gpc_Jour, 3, {I(mars1, D(2025, 3, 3))}, {{}, {I(mars1, mars1)}, {I(D(2025, 3, 2), D(2025, 3, 2))}, {I(D(2025, 3, 3), D(2025, 3, 3))}}},
        {"months", D(2025, 1, 15), P::gpc_Mois, 3, {I(D(2025, 1, 25), D(2025, 2, 5))}, {{}, {I(D(2025, 1, 25), D(2025, 1, 31))}, {I(D(2025, 2, 1), D(2025, 2, 5))}, {}}},
        // Monday 3 March: week 0 is the week before.
        {"weeks", D(2025, 3, 3), P::gpc_Semaine, 2, {I(D(2025, 2, 28), D(2025, 3, 11))}, {{I(D(2025, 2, 28), D(2025, 3, 2))}, {I(D(2025, 3, 3), D(2025, 3, 9))}, {I(D(2025, 3, 10), D(2025, 3, 11))}}},
        // Days outside periods 0 to N are left out, on both sides.
        {"days outside", mars1, P::gpc_Jour, 2, {I(D(2025, 2, 20), D(2025, 3, 9))}, {{I(D(2025, 2, 28), D(2025, 2, 28))}, {I(mars1, mars1)}, {I(D(2025, 3, 2), D(2025, 3, 2))}}},
        // An open end stops at the last period, at once.
        {"open end by day", mars1, P::gpc_Jour, 2, {I(mars1, TDateTime(2147483647.0))}, {{}, {I(mars1, mars1)}, {I(D(2025, 3, 2), D(2025, 3, 2))}}},
        {"open end by week", D(2025, 3, 3), P::gpc_Semaine, 1, {I(D(2025, 3, 5), TDateTime(2147483647.0))}, {{}, {I(D(2025, 3, 5), D(2025, 3, 9))}}},
        {"open end by month", D(2025, 12, 10), P::gpc_Mois, 2, {I(D(2025, 12, 20), TDateTime(2147483647.0))}, {{}, {I(D(2025, 12, 20), D(2025, 12, 31))}, {I(D(2026, 1, 1), D(2026, 1, 31))}}},
        {"open start", mars1, P::gpc_Jour, 1, {I(TDateTime(0.0), D(2025, 3, 1))}, {{I(D(2025, 2, 28), D(2025, 2, 28))}, {I(mars1, mars1)}}},
        // A range whose end precedes its start gives nothing; ranges keep
        // their order within a period.
        {"reversed and order", mars1, P::gpc_Mois, 1, {I(D(2025, 3, 20), D(2025, 3, 10)), I(D(2025, 3, 15), D(2025, 3, 16)), I(D(2025, 3, 2), D(2025, 3, 2))}, {{}, {I(D(2025, 3, 15), D(2025, 3, 16)), I(D(2025, 3, 2), D(2025, 3, 2))}}},
        // The time of day of the bounds is dropped: ranges are of whole days.
        {"whole days", mars1, P::gpc_Jour, 2, {I(TDateTime(mars1.Valeur() + 0.75), TDateTime(mars1.Valeur() + 1.25))}, {{}, {I(mars1, mars1)}, {I(D(2025, 3, 2), D(2025, 3, 2))}}},
    };
    for (const TCas& c : cas) {
        ArrayOfTypeListeIntervalDatetime a;
        a.DecoupeParPeriodeInterval(c.Premiere, c.N, c.Genre, TTableauOuvert<TypeIntervalDateTime>(c.Intervalles));
        EXPECT_EQ(Periodes(a), c.Attendu) << c.Libelle;
        EXPECT_EQ(a.NombrePeriode(), c.N) << c.Libelle;
        EXPECT_EQ(a.GenrePeriodeCumul, c.Genre) << c.Libelle;
        // Every piece lies in the period that NumeroPeriodeDeDate gives.
        for (qsizetype p = 0; p < a.FValeur.size(); ++p)
            for (const TypeIntervalDateTime& i : a.FValeur.at(p)) {
                EXPECT_EQ(NumeroPeriodeDeDate(c.Premiere, c.Genre, i.DateDebut), p) << c.Libelle;
                EXPECT_EQ(NumeroPeriodeDeDate(c.Premiere, c.Genre, i.DateFin), p) << c.Libelle;
            }
    }
}

TEST(DecoupeParPeriode, LectureDesPeriodes)
{
    ArrayOfTypeListeIntervalDatetime a;
    a.DecoupeParPeriodeInterval(D(2025, 1, 15), 3, P::gpc_Mois, {I(D(2025, 1, 25), D(2025, 2, 5))});
    EXPECT_EQ(a.GetPeriodes(), TIntegerDynArray({1, 2}));
    EXPECT_EQ(a.NombrePeriodesNonVide(), 2);
    EXPECT_EQ(a.GetPeriode(D(2025, 2, 3)), 2);
    EXPECT_EQ(a.GetPeriode(D(2025, 1, 24)), 0);
    EXPECT_EQ(a.GetPeriodeDeColonne(1), 2);
    EXPECT_EQ(a.GetPeriodeDeColonne(2), 0);
    EXPECT_EQ(a.GetPeriodeDeColonne(-1), 0);
    EXPECT_EQ(a.Complet().Count(), 2);

    a.ClearValue(1);
    EXPECT_EQ(a.GetValeur(1).Count(), 0);
    EXPECT_EQ(a.Complet().Count(), 2);
    a.CalculeComplet();
    EXPECT_EQ(a.Complet().Count(), 1);
    EXPECT_EQ(a.Complet()[0], I(D(2025, 2, 1), D(2025, 2, 5)));
    EXPECT_THROW(a.GetValeur(4), ERangeError);
    EXPECT_THROW(a.ClearValue(-1), ERangeError);

    // A copy of a period is the caller's own.
    TypeListeIntervalDatetime copie = a.GetValeur(2);
    copie.Clear();
    EXPECT_EQ(a.GetValeur(2).Count(), 1);
}

TEST(DecoupeParPeriode, NumeroPeriodeDeDate)
{
    const TDateTime p = D(2025, 1, 15);
    EXPECT_EQ(NumeroPeriodeDeDate(p, P::gpc_Jour, p), 1);
    EXPECT_EQ(NumeroPeriodeDeDate(p, P::gpc_Jour, TDateTime(p.Valeur() - 0.5)), 0);
    EXPECT_EQ(NumeroPeriodeDeDate(p, P::gpc_Mois, D(2025, 1, 1)), 1);
    EXPECT_EQ(NumeroPeriodeDeDate(p, P::gpc_Mois, D(2024, 12, 31)), 0);
    EXPECT_EQ(NumeroPeriodeDeDate(p, P::gpc_Semaine, D(2025, 1, 22)), 2);
    EXPECT_EQ(NumeroPeriodeDeDate(p, P(7), D(2030, 1, 1)), 1);
    EXPECT_EQ(NumeroPeriodeDeDate(p, P::gpc_Jour, TDateTime(2147483647.0)), 2147483647 - 45672 + 1);
    EXPECT_EQ(NumeroPeriodeDeDate(p, P::gpc_Jour, TDateTime(1e300)), 2147483647);
}

TEST(TypeGenreAffichageCouleurCours, LibellesEtIndices)
{
    using G = TypeGenreRessourceEx;
    EXPECT_EQ(LibelleGenreAffichageCouleurCours(TypeGenreAffichageCouleurCours::ACP_Classe), QStringLiteral("du public"));
    EXPECT_EQ(LibelleGenreAffichageCouleurCours(TypeGenreAffichageCouleurCours(4)), QString());
    struct TCas
    {
        G Genre;
        Integer Indice;
    };
    const TCas cas[] = {{G::ProfesseurEx, 0}, {G::ResponsableEx, 0}, {G::PersonnelEx, 0}, {G::MaterielEx, 0}, {G::InvalideEx, 0}, {G::GroupeEx, 1}, {G::ClasseEx, 2}, {G::PartieEx, 2}, {G::PartitionEx, 2}, {G::SalleEx, 3}, {G::EleveEx, 4}, {G::MatiereEx, 5}};
    for (const TCas& c : cas)
        EXPECT_EQ(IndiceCouleurDeGenreRessourceEx(c.Genre), c.Indice) << NomValeur(c.Genre).toStdString();
    const G retour[] = {G::ProfesseurEx, G::GroupeEx, G::ClasseEx, G::SalleEx, G::EleveEx, G::MatiereEx};
    for (Integer i = 0; i < 6; ++i)
        EXPECT_EQ(GenreRessourceExDeIndiceCouleur(i), retour[i]);
    EXPECT_EQ(GenreRessourceExDeIndiceCouleur(6), G::ProfesseurEx);
    EXPECT_EQ(GenreRessourceExDeIndiceCouleur(-1), G::ProfesseurEx);
}

TEST(TypeOccupation, Initialiser)
{
    TypeOccupation o{{5}};
    InitialiserOccupation(o, 2, 3);
    EXPECT_EQ(o, TypeOccupation({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
    InitialiserOccupation(o, -1, 3);
    EXPECT_TRUE(o.isEmpty());
}

} // namespace
