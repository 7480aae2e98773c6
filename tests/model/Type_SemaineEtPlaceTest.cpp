#include "model/Type_SemaineEtPlace.h"

#include "SupportTemps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Monday 2 September 2024; Wednesday of week 2 is 11 September.
const TDateTime P = EncodeDate(2024, 9, 2);
const Cardinal MardiASamedi = JoursLundiASamedi & ~Cardinal(1u << 1);

struct SemaineEtPlace : TBaseTempsFixture
{
    TFactoryTypeSemaineEtPlace* Fabrique = nullptr;

    SemaineEtPlace()
    {
        Temps()->InitialiserParDefaut(Cadre(P), P);
        Libelles()->InitialiserParDefaut();
        Fabrique = Nouveau<TFactoryTypeSemaineEtPlace>(Temps(), Libelles());
    }
    ~SemaineEtPlace() override { Liberer(Fabrique); }

    TypeSemaineEtPlace V(Integer ASemaine, Integer APlace) const { return Fabrique->GetSemaineEtPlace(ASemaine, APlace); }
    TypeIntervalSemaineEtPlace I(Integer ASemaineDu, Integer APlaceDu, Integer ASemaineAu, Integer APlaceAu) const
    {
        return Fabrique->GetIntervalSemaineEtPlace(ASemaineDu, APlaceDu, ASemaineAu, APlaceAu);
    }
};

TEST_F(SemaineEtPlace, AvancerEtReculerDePlaceEnPlace)
{
    struct TCas
    {
        Integer Semaine, Place, Pas;
        Integer SemaineApres, PlaceApres;
    };
    const std::vector<TCas> cas = {
        {3, 119, 1, 4, 0},
        {4, 0, -1, 3, 119},
        {1, 118, 3, 2, 1},
        {2, 1, -3, 1, 118},
        {2, 5, 0, 2, 5},
        {1, 0, 240, 3, 0},
    };
    for (const TCas& c : cas) {
        TypeSemaineEtPlace v = V(c.Semaine, c.Place);
        if (c.Pas >= 0)
            v.IncPlace(c.Pas);
        else
            v.DecPlace(-c.Pas);
        EXPECT_EQ(v, V(c.SemaineApres, c.PlaceApres)) << c.Semaine << "/" << c.Place << " " << c.Pas;
    }
    EXPECT_TRUE(V(2, 119) < V(3, 0));
    EXPECT_TRUE(V(3, 0) >= V(2, 119));
    EXPECT_TRUE(V(3, 4) <= V(3, 4));
    EXPECT_TRUE(V(3, 5) > V(3, 4));
    EXPECT_EQ(Fabrique->GetSemaineEtPlace(), V(0, 0));
    EXPECT_EQ(Fabrique->GetSemaineEtPlace().Parametres, Fabrique->Parametres());
}

TEST_F(SemaineEtPlace, ValeursDesDates)
{
    struct TCas
    {
        const char* Nom;
        Cardinal Jours;
        double Jour;
        Integer Semaine, Place;
    };
    const std::vector<TCas> cas = {
        {"mercredi, date entière", JoursLundiASamedi, 9, 2, 40},
        {"mercredi midi: le jeudi", JoursLundiASamedi, 9.5, 2, 60},
        {"lundi de la semaine 1", JoursLundiASamedi, 0, 1, 0},
        {"mardi, lundi chômé", MardiASamedi, 1, 1, 0},
        {"jeudi, lundi chômé", MardiASamedi, 3, 1, 40},
        {"vendredi d'avant l'année", JoursLundiASamedi, -3, 0, 80},
    };
    for (const TCas& c : cas) {
        Temps()->JoursOuvres()->SetValeur(TJourOB::CardinalEnEnsembleJoursOB(c.Jours));
        const TypeSemaineEtPlace v = Fabrique->GetSemaineEtPlace(P + c.Jour);
        EXPECT_EQ(v.Semaine, c.Semaine) << c.Nom;
        EXPECT_EQ(v.Place, c.Place) << c.Nom;
    }
    Temps()->JoursOuvres()->SetValeur(TJourOB::CardinalEnEnsembleJoursOB(JoursLundiASamedi));

    // The same whole date twice: every place of that day.
    const TypeIntervalSemaineEtPlace jour = Fabrique->GetIntervalSemaineEtPlace(P + 9.0, P + 9.0);
    EXPECT_EQ(jour, I(2, 40, 2, 59));
    EXPECT_EQ(jour.DureeEnPlaces(), 20);
}

TEST_F(SemaineEtPlace, Intervalles)
{
    EXPECT_EQ(I(2, 10, 2, 10).DureeEnPlaces(), 1);
    EXPECT_EQ(I(2, 100, 3, 5).DureeEnPlaces(), 26);

    struct TCas
    {
        const char* Nom;
        TypeIntervalSemaineEtPlace A, B;
        Boolean Contigus, Intersectent, AContientB;
    };
    const std::vector<TCas> cas = {
        {"places 19 et 20", I(2, 0, 2, 19), I(2, 20, 2, 30), true, false, false},
        {"dans l'autre ordre", I(2, 20, 2, 30), I(2, 0, 2, 19), true, false, false},
        {"une place libre entre", I(2, 0, 2, 19), I(2, 21, 2, 30), false, false, false},
        {"d'une semaine à l'autre", I(3, 100, 3, 119), I(4, 0, 4, 3), true, false, false},
        // The last place of week 62 has no place after it.
        {"fin de la semaine 62", I(62, 100, 62, 119), I(63, 0, 63, 5), false, false, false},
        {"qui se chevauchent", I(1, 0, 2, 10), I(2, 5, 3, 0), false, true, false},
        {"une borne commune", I(1, 0, 2, 10), I(2, 10, 2, 10), false, true, true},
    };
    for (const TCas& c : cas) {
        EXPECT_EQ(TypeIntervalSemaineEtPlace::AreContiguous(c.A, c.B), c.Contigus) << c.Nom;
        EXPECT_EQ(TypeIntervalSemaineEtPlace::Intersects(c.A, c.B), c.Intersectent) << c.Nom;
        EXPECT_EQ(TypeIntervalSemaineEtPlace::Intersects(c.B, c.A), c.Intersectent) << c.Nom;
        EXPECT_EQ(c.A.FullyContains(c.B), c.AContientB) << c.Nom;
    }

    EXPECT_EQ(Fabrique->GetIntersectionIntervals(I(1, 0, 2, 10), I(2, 5, 3, 0)), I(2, 5, 2, 10));
    // Disjoint intervals: the start after the end.
    const TypeIntervalSemaineEtPlace disjoints = Fabrique->GetIntersectionIntervals(I(1, 0, 1, 10), I(2, 0, 2, 5));
    EXPECT_EQ(disjoints, I(2, 0, 1, 10));
    EXPECT_TRUE(disjoints.Au < disjoints.Du);
    EXPECT_EQ(disjoints.FParametres, Fabrique->Parametres());
}

TEST_F(SemaineEtPlace, DatesEtTextes)
{
    // Place 43: Wednesday of week 2, the fourth place of the day, 09h30-10h00.
    EXPECT_EQ(V(2, 43).ToDateTime(TypePositionPlage::H_Debut), P + 9.0 + 9.5 / 24.0);
    EXPECT_EQ(V(2, 43).ToDateTime(TypePositionPlage::H_Fin), P + 9.0 + 10.0 / 24.0);
    EXPECT_EQ(V(2, 43).ToString(true), u"le 11/09 à 9h30"_s);
    EXPECT_EQ(V(2, 43).ToString(false), u"11/09 9h30"_s);

    struct TCas
    {
        TypeIntervalSemaineEtPlace Intervalle;
        Boolean IgnorerDuAu, Minuscules, Jour;
        QString Attendu;
    };
    const std::vector<TCas> cas = {
        {I(2, 43, 2, 46), true, false, true, u"Mer. 11/09 de 9h30 à 11h30"_s},
        {I(2, 43, 2, 46), false, false, true, u"Du Mer. 11/09 à 9h30 au Mer. 11/09 à 11h30"_s},
        {I(2, 43, 2, 46), true, false, false, u"Le 11/09 de 9h30 à 11h30"_s},
        {I(2, 43, 2, 46), false, false, false, u"Du 11/09 à 9h30 au 11/09 à 11h30"_s},
        {I(2, 43, 2, 46), true, true, true, u"mer. 11/09 de 9h30 à 11h30"_s},
        {I(2, 43, 2, 66), true, false, true, u"Du Mer. 11/09 à 9h30 au Jeu. 12/09 à 11h30"_s},
        {I(2, 43, 3, 6), true, true, false, u"du 11/09 à 9h30 au 16/09 à 11h30"_s},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(c.Intervalle.ToString(c.IgnorerDuAu, c.Minuscules, c.Jour), c.Attendu) << c.Attendu.toStdString();

    // Values read the frame when asked: a later first date moves them.
    Temps()->SetPremiereDate(P + 7.0);
    EXPECT_EQ(V(2, 43).ToString(false), u"18/09 9h30"_s);
    // A place whose label is no time is at midnight.
    Libelles()->SetHoraire(TypePositionPlage::H_Debut, 3, QString());
    EXPECT_EQ(V(2, 43).ToDateTime(TypePositionPlage::H_Debut), P + 16.0);
}

} // namespace
