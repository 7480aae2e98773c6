// Value types of courses and sessions: states and their order, place
// intervals, sessions and their sets (with a randomized check of the sets'
// order), administered persons and their set, per-week values.

#include "model/ArrayOfValeurParCycle.h"
#include "model/EnsembleAdministre.h"
#include "model/Type_EspacePublie.h"
#include "model/Type_EtatCours.h"
#include "model/Type_GenreCompactabilite.h"
#include "model/Type_IntervalPlaces.h"
#include "model/Type_SeanceAvecDate.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <tuple>

namespace {

using E = TypeEtatCours;

TEST(EtatsCours, PrioriteEtNumerosAffichage)
{
    struct Cas
    {
        E Etat;
        const char* Code;
        const char* Libelle;
        Integer Priorite;
        Integer Numero;
        bool Place;
    };
    const Cas cas[] = {
        {E::EnEchec, "EnEchec", "En échec", 5, 3, false},
        {E::Impose, "Impose", "Toujours à la même place", 1, 5, true},
        {E::TjsPose, "Toujours posé", "Non dépositionnable", 2, 4, true},
        {E::Pose, "Pose", "Placé", 3, 1, true},
        {E::APoser, "APoser", "Non placé", 4, 2, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Code);
        EXPECT_EQ(CodeEtatCours(c.Etat), QString::fromUtf8(c.Code));
        EXPECT_EQ(LibelleEtatCours(c.Etat), QString::fromUtf8(c.Libelle));
        EXPECT_EQ(PrioriteEtatCours(c.Etat), c.Priorite);
        EXPECT_EQ(NumeroAffichageEtatCours(c.Etat), c.Numero);
        EXPECT_EQ(EtatCoursDeNumeroAffichage(c.Numero), c.Etat);
        EXPECT_EQ(EtatCoursEstPlace(c.Etat), c.Place);
    }
    const E horsEnum = E(7);
    EXPECT_TRUE(CodeEtatCours(horsEnum).isEmpty());
    EXPECT_TRUE(LibelleEtatCours(horsEnum).isEmpty());
    EXPECT_EQ(NumeroAffichageEtatCours(horsEnum), 0);
    EXPECT_EQ(EtatCoursDeNumeroAffichage(0), E::APoser);
    EXPECT_EQ(EtatCoursDeNumeroAffichage(6), E::APoser);
}

TEST(EtatsCours, EtatPrioritaireDansLesDeuxOrdres)
{
    const std::tuple<E, E, E> cas[] = {
        {E::Pose, E::EnEchec, E::EnEchec}, {E::EnEchec, E::Pose, E::EnEchec},
        {E::Impose, E::TjsPose, E::TjsPose}, {E::TjsPose, E::Impose, E::TjsPose},
        {E::APoser, E::Pose, E::APoser}, {E::Pose, E::Pose, E::Pose},
    };
    for (const auto& [a, b, attendu] : cas)
        EXPECT_EQ(EtatCoursPrioritaire(a, b), attendu) << NomValeur(a).toStdString() << " " << NomValeur(b).toStdString();
}

TEST(Compactabilite, TexteDeLEnsemble)
{
    EXPECT_EQ(EnsembleCompactabiliteVersTexte({TypeGenreCompactabilite::NonIdentique, TypeGenreCompactabilite::NonEvaluable}),
              QStringLiteral("NonIdentique, NonEvaluable"));
    EXPECT_EQ(EnsembleCompactabiliteVersTexte({}), QString());
    EXPECT_EQ(EnsembleCompactabiliteVersTexte({TypeGenreCompactabilite::NonCompactable}), QStringLiteral("NonCompactable"));
}

TypeIntervalPlaces Intervalle(Integer ADebut, Integer AFin)
{
    TypeIntervalPlaces i;
    i.SetPlaces(ADebut, AFin);
    return i;
}

TEST(IntervallesPlaces, Intersection)
{
    struct Cas
    {
        Integer D1, F1, D2, F2;
        bool Vide;
        Integer D, F;
    };
    const Cas cas[] = {
        {2, 6, 5, 9, false, 5, 6},
        {2, 4, 5, 9, true, 0, 0},
        {2, 5, 5, 9, false, 5, 5},
        {5, 9, 2, 6, false, 5, 6},
        // A run given backwards reads as the same run.
        {6, 2, 5, 9, false, 5, 6},
        {2, 6, 9, 5, false, 5, 6},
        {9, 5, 6, 2, false, 5, 6},
        {4, 2, 9, 5, true, 0, 0},
        {3, 3, 3, 3, false, 3, 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.D1 << "-" << c.F1 << " x " << c.D2 << "-" << c.F2);
        const TypeIntervalPlaces r = Intervalle(c.D1, c.F1) * Intervalle(c.D2, c.F2);
        EXPECT_EQ(r.EstVide(), c.Vide);
        EXPECT_EQ(r.FPlaceDebut, c.D);
        EXPECT_EQ(r.FPlaceFin, c.F);
    }
}

TEST(IntervallesPlaces, SignificationEtEgalite)
{
    TypeIntervalPlaces i;
    EXPECT_TRUE(i.EstVide());
    i.SetPlaceFin(4);
    EXPECT_FALSE(i.EstVide());
    EXPECT_EQ(i.Duree(), 5);
    TypeIntervalPlaces j;
    j.FPlaceFin = 4;
    // Equality ignores the significance.
    EXPECT_TRUE(i == j);
    // The operands' significance is not consulted.
    EXPECT_FALSE((j * Intervalle(3, 8)).EstVide());
}

TEST(Seances, OrdreEgaliteEtHachage)
{
    EXPECT_TRUE(TypeSeance::Create(3, 10) < TypeSeance::Create(4, 1));
    EXPECT_TRUE(TypeSeance::Create(3, 2) < TypeSeance::Create(3, 10));
    EXPECT_EQ(TypeSeance::Create(3, 2), TypeSeance::Create(3, 2));
    EXPECT_EQ(ComparerSeances(TypeSeance::Create(4, 1), TypeSeance::Create(3, 10)), 1);
    EXPECT_NE(qHash(TypeSeance::Create(1, 2)), qHash(TypeSeance::Create(2, 1)));
    // The comparer declared on the type at start-up is the one generic code
    // reads.
    const TComparateur_ c = TInfosGlobalesComparateurs::GetInfo(TypeInfo<TypeSeance>(), TypeInfo<TypeSeance>()->TailleDelphi);
    ASSERT_NE(c, nullptr);
    const TypeSeance a = TypeSeance::Create(3, 10);
    const TypeSeance b = TypeSeance::Create(4, 1);
    EXPECT_EQ(c(&a, &b), -1);
    EXPECT_EQ(c(&b, &a), 1);
    EXPECT_EQ(c(&a, &a), 0);
}

TEST(Seances, EnsembleAjoutCapaciteEtAcces)
{
    TypeEnsembleSeance s;
    EXPECT_TRUE(s.Add(TypeSeance::Create(5, 1)));
    EXPECT_FALSE(s.Add(TypeSeance::Create(5, 1)));
    EXPECT_EQ(s.Count(), 1);
    for (Cardinal c = 6; c <= 12; ++c)
        s.Add(TypeSeance::Create(c, 1));
    EXPECT_EQ(s.Count(), 8);
    EXPECT_EQ(s.Capacite(), 8);
    s.Add(TypeSeance::Create(13, 1));
    EXPECT_EQ(s.Capacite(), 12);
    EXPECT_EQ(s.GetVal(-1), TypeSeance::Create(13, 1));
    EXPECT_THROW(s.GetVal(s.Count()), ERangeError);
}

TypeSeanceAvecDate SeanceDatee(double ADate, Cardinal ACours, Integer ASemaine)
{
    TypeSeanceAvecDate s;
    s.Init(TDateTime(ADate), ACours, ASemaine);
    return s;
}

TEST(SeancesAvecDate, CreationEtOrdre)
{
    const TypeSeanceAvecDate s = TypeSeanceAvecDate::Create(TypeSeance::Create(12, 5), TDateTime(45000.0 + 8.0 / 24));
    EXPECT_EQ(s.NumeroSemaine, 5);
    EXPECT_EQ(s.NumeroCours, 12u);
    EXPECT_EQ(ComparerDateEtHeure(TDateTime(1.0), TDateTime(2.0)), -1);
    EXPECT_EQ(ComparerDateEtHeure(TDateTime(2.0), TDateTime(2.0)), 0);

    TypeEnsembleSeanceAvecDate e;
    EXPECT_TRUE(e.Add(SeanceDatee(10.5, 7, 3)));
    EXPECT_FALSE(e.Add(SeanceDatee(10.5, 7, 3)));
    EXPECT_TRUE(e.Add(SeanceDatee(10.5, 2, 3)));
    EXPECT_EQ(e.Count(), 2);
    EXPECT_EQ(e.GetVal(0).NumeroCours, 2u);
    // The same date and course in two weeks are two lessons, kept once each
    // whatever the order they come in.
    EXPECT_TRUE(e.Add(SeanceDatee(10.5, 7, 4)));
    EXPECT_TRUE(e.Add(SeanceDatee(10.5, 7, 1)));
    EXPECT_FALSE(e.Add(SeanceDatee(10.5, 7, 4)));
    EXPECT_FALSE(e.Add(SeanceDatee(10.5, 7, 1)));
    EXPECT_EQ(e.Count(), 4);
}

// Thousands of insertions drawn from a small range (many repeats, many
// lessons sharing date and course): the sets stay strictly ascending, hold
// exactly the distinct values, and grow their storage 8, then by half.
template <class Ensemble, class Valeur, class Tirage>
void VerifierEnsembleAleatoire(Tirage ATirer)
{
    std::mt19937 alea(20261218);
    Ensemble e;
    std::vector<Valeur> distincts;
    Integer capaciteAttendue = 0;
    for (int i = 0; i < 5000; ++i) {
        const Valeur v = ATirer(alea);
        const bool nouveau = std::find(distincts.begin(), distincts.end(), v) == distincts.end();
        if (nouveau)
            distincts.push_back(v);
        const Integer avant = e.Count();
        if (nouveau && avant == e.Capacite())
            capaciteAttendue = avant < 8 ? 8 : avant + avant / 2;
        ASSERT_EQ(e.Add(v), nouveau) << "insertion " << i;
        if (nouveau) {
            ASSERT_EQ(e.Capacite(), capaciteAttendue) << "insertion " << i;
        }
    }
    ASSERT_EQ(e.Count(), Integer(distincts.size()));
    const auto items = e.Items();
    for (qsizetype i = 1; i < items.size(); ++i)
        ASSERT_TRUE(items[i - 1] < items[i]) << "position " << i;
    for (const Valeur& v : distincts)
        ASSERT_TRUE(e.Contains(v));
}

TEST(EnsemblesSeances, TriesEtSansDoublonsSurDesMilliersDInsertions)
{
    VerifierEnsembleAleatoire<TypeEnsembleSeanceAvecDate, TypeSeanceAvecDate>([](std::mt19937& g) {
        std::uniform_int_distribution<int> date(0, 9), cours(1, 6), semaine(1, 8);
        return SeanceDatee(45000.0 + date(g) * 0.25, Cardinal(cours(g)), semaine(g));
    });
    VerifierEnsembleAleatoire<TypeEnsembleSeance, TypeSeance>([](std::mt19937& g) {
        std::uniform_int_distribution<int> cours(1, 40), semaine(1, 62);
        return TypeSeance::Create(Cardinal(cours(g)), TypeNumeroCycle(semaine(g)));
    });
}

TypeAdministre Groupe(Cardinal n)
{
    return TypeAdministre::Create(TypeGenreAdministre::Grp, n);
}
TypeAdministre Utilisateur(Cardinal n)
{
    return TypeAdministre::Create(TypeGenreAdministre::User, n);
}

TEST(Administres, OrdreEtComparateurDeclare)
{
    EXPECT_TRUE(Groupe(9) < Utilisateur(4));
    EXPECT_EQ(Utilisateur(4), Utilisateur(4));
    const TypeAdministre a = Utilisateur(4), b = Utilisateur(7), g = Groupe(9);
    EXPECT_EQ(TComparerAdministre::ComparerAdministre(&a, &b), -1);
    EXPECT_EQ(TComparerAdministre::ComparerAdministre(&b, &a), 1);
    EXPECT_EQ(TComparerAdministre::ComparerAdministre(&a, &a), 0);
    const TComparateur_ c = TInfosGlobalesComparateurs::GetInfo(TypeInfo<TypeAdministre>(), TypeInfo<TypeAdministre>()->TailleDelphi);
    EXPECT_EQ(c, &TComparerAdministre::ComparerAdministre);
    EXPECT_EQ(c(&g, &a), -1);
}

TEST(Administres, EnsembleAlgebreEtCopies)
{
    TypeEnsembleAdministre e = TypeEnsembleAdministre::Create({Utilisateur(3), Groupe(5), Utilisateur(3)});
    EXPECT_EQ(e.Items(), TypeAdministreDynArray({Groupe(5), Utilisateur(3)}));

    // A copy taken before a change keeps its items.
    const TypeEnsembleAdministre copie = e;
    EXPECT_TRUE(e.Add(Groupe(1)));
    EXPECT_EQ(copie.Count(), 2);
    EXPECT_EQ(e.Items(), TypeAdministreDynArray({Groupe(1), Groupe(5), Utilisateur(3)}));

    EXPECT_FALSE(e.Remove(Utilisateur(99)));
    EXPECT_EQ(e.Count(), 3);
    EXPECT_EQ(e.Delete(-1), Utilisateur(3));
    EXPECT_EQ(e.Count(), 2);
    EXPECT_THROW(e.Delete(2), ERangeError);
    EXPECT_THROW(e.Delete(-3), ERangeError);
    EXPECT_EQ(e.Count(), 2);

    const TypeEnsembleAdministre a = TypeEnsembleAdministre::Create({Groupe(1), Groupe(2), Utilisateur(1), Utilisateur(5)});
    const TypeEnsembleAdministre b = TypeEnsembleAdministre::Create({Groupe(2), Utilisateur(5), Utilisateur(6)});
    EXPECT_EQ((a + b).Items(), TypeAdministreDynArray({Groupe(1), Groupe(2), Utilisateur(1), Utilisateur(5), Utilisateur(6)}));
    EXPECT_EQ((a - b).Items(), TypeAdministreDynArray({Groupe(1), Utilisateur(1)}));
    EXPECT_EQ((a * b).Items(), TypeAdministreDynArray({Groupe(2), Utilisateur(5)}));
    TypeEnsembleAdministre c = a;
    c.Intersect(b);
    EXPECT_EQ(c.Items(), (a * b).Items());
    EXPECT_EQ(a.Count(), 4);
    c.Add({Utilisateur(9), Groupe(2)});
    EXPECT_EQ(c.Items(), TypeAdministreDynArray({Groupe(2), Utilisateur(5), Utilisateur(9)}));
    c.Remove({Utilisateur(5), Utilisateur(77)});
    EXPECT_EQ(c.Items(), TypeAdministreDynArray({Groupe(2), Utilisateur(9)}));
    Integer position = -1;
    EXPECT_FALSE(c.FindPos(Groupe(3), position));
    EXPECT_EQ(position, 1);
}

TypeDomaine Semaines(std::initializer_list<Integer> ASemaines)
{
    TypeDomaine d;
    for (Integer s : ASemaines)
        d.AjouterCycle(s);
    return d;
}

TEST(ValeursParCycle, RemplirAjouterCumulerPositives)
{
    TypeFixedArrayOfValeurParCycle t;
    t.Remplir(5, TypeDomaine());
    EXPECT_EQ(t.Cumuler(Semaines({1, 2, 62})), 0);
    t.Remplir(3, Semaines({1, 2, 62, 63}));
    EXPECT_EQ(t.Cumuler(Semaines({1, 2, 3, 62, 63})), 9);
    ReglerValeurParCycle(t, 3, -4);
    EXPECT_EQ(LireValeurParCycle(t, 3), -4);
    // Negative values count, and weeks beyond 62 are ignored.
    EXPECT_EQ(t.Cumuler(Semaines({1, 3})), -1);
    EXPECT_EQ(t.DomaineValeursPositives(Semaines({1, 3, 4, 62})), Semaines({1, 62}));
    TypeFixedArrayOfValeurParCycle u;
    u.Remplir(10, Semaines({1, 2, 3}));
    u.Ajouter(t, Semaines({2, 3}));
    EXPECT_EQ(LireValeurParCycle(u, 1), 10);
    EXPECT_EQ(LireValeurParCycle(u, 2), 13);
    EXPECT_EQ(LireValeurParCycle(u, 3), 6);
    EXPECT_THROW(LireValeurParCycle(u, 0), ERangeError);
    EXPECT_THROW(ReglerValeurParCycle(u, 63, 1), ERangeError);
    TypeFixedArrayOfValeurParCycle copie;
    copie.Copier(u);
    u.Vider();
    EXPECT_EQ(LireValeurParCycle(copie, 2), 13);
    EXPECT_EQ(u.Cumuler(Semaines({1, 2, 3})), 0);
}

} // namespace

namespace {

TEST(EspacesPublies, ImageEtFormeStockee)
{
    using EP = TypeEspacePublie;
    EXPECT_EQ(TMethodesEnsembleEspacePublie::NomImage({EP::EP_TousSaufInvite, EP::EP_Invite}), QStringLiteral("Publiable"));
    EXPECT_EQ(TMethodesEnsembleEspacePublie::NomImage({EP::EP_TousSaufInvite}), QStringLiteral("PubliableSauf"));
    EXPECT_TRUE(TMethodesEnsembleEspacePublie::NomImage({EP::EP_Invite}).isEmpty());
    EXPECT_TRUE(TMethodesEnsembleEspacePublie::NomImage({}).isEmpty());
    EXPECT_EQ(TMethodesEnsembleEspacePublie::EnsembleVersCardinal({EP::EP_Invite}), 2u);
    EXPECT_EQ(TMethodesEnsembleEspacePublie::EnsembleVersCardinal({EP::EP_TousSaufInvite, EP::EP_Invite}), 3u);
}

} // namespace
