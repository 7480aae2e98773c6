#include "core/valeurs/TableauxCycles.h"

#include "OutilsValeurs.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Qt::StringLiterals;
using namespace essai_valeurs;

struct TLiberateur
{
    void operator()(TObject* o) const { Liberer(o); }
};
template <class A>
using Possede = std::unique_ptr<A, TLiberateur>;

TypeDomaine Semaines(std::initializer_list<Integer> cycles)
{
    return DomaineDepuisCycles(cycles);
}

TypeDomaine Plage(Integer debut, Integer fin)
{
    TypeDomaine d;
    d.AjouterIntervalle(debut, fin);
    return d;
}

TypeNumerosCycles Cycles(std::initializer_list<Integer> cycles)
{
    return Semaines(cycles).Cycles();
}

// ---------------------------------------------------------------------------

TEST(TableauDomaine, FixedIndicesStartEmptyAndAreChecked)
{
    Possede<TTableauDomaine> t(Nouveau<TTableauDomaine>(3u));
    EXPECT_EQ(t->NombreIndices(), 3);
    EXPECT_TRUE(t->GetDomaine(2).EstVide());
    t->SetDomaine(1, Semaines({4}));
    EXPECT_EQ(t->GetDomaine(1), Semaines({4}));
    t->Initialiser(Plage(1, 2));
    for (Cardinal i = 0; i < 3; ++i)
        EXPECT_EQ(t->GetDomaine(i), Plage(1, 2));
    EXPECT_THROW(t->GetDomaine(3), ERangeError);
    EXPECT_THROW(t->SetDomaine(4294967295u, TypeDomaine()), ERangeError);
}

// ---------------------------------------------------------------------------

TEST(VecteurCycle, EmptySetsAndEqualValues)
{
    TVecteurCycleInteger v;
    EXPECT_EQ(v.GetValeurMax(TypeNumerosCycles()), -2147483647 - 1);
    EXPECT_EQ(cv_domaine::MotDe(v.OuEstEgal(0)), UINT64_C(0x7FFFFFFFFFFFFFFE));
    v.Incrementer(Cycles({3, 62}), 5);
    EXPECT_EQ(v.GetValeur(3), 5);
    EXPECT_EQ(v.GetValeur(62), 5);
    EXPECT_EQ(v.GetValeurMax(Cycles({1, 2, 3})), 5);
    EXPECT_EQ(v.OuEstEgal(5), Cycles({3, 62}));
    EXPECT_THROW(v.GetValeur(0), ERangeError);
    EXPECT_THROW(v.SetValeur(63, 1), ERangeError);
}

TEST(VecteurCycle, VectorOperationsPairSourceElementsWithWeeksFromTheStart)
{
    struct Cas
    {
        const char* Libelle;
        TypeOperationVecteur Operation;
        std::vector<Integer> Source;
        TypeNumerosCycles Filtre;
        Integer Debut;
        std::vector<std::pair<Integer, Integer>> Attendu; // week, value (others stay 10)
    };
    const TypeNumerosCycles tout = cv_domaine::CyclesDe(cv_domaine::MasqueCycles);
    const std::vector<Cas> cas = {
        {"de 60, cinq valeurs", TypeOperationVecteur::opAjouter, {1, 2, 3, 4, 5}, tout, 60, {{59, 10}, {60, 11}, {61, 12}, {62, 13}}},
        {"min filtré sur 2", TypeOperationVecteur::opMin, {1, 2, 3}, Cycles({2}), 1, {{1, 10}, {2, 2}, {3, 10}}},
        {"soustraire", TypeOperationVecteur::opSoustraire, {3}, tout, 5, {{5, 7}}},
        {"multiplier", TypeOperationVecteur::opMultiplier, {3}, tout, 5, {{5, 30}}},
        {"max", TypeOperationVecteur::opMax, {3, 30}, tout, 5, {{5, 10}, {6, 30}}},
        {"avant la semaine 1", TypeOperationVecteur::opAjouter, {100, 100, 1}, tout, -1, {{1, 11}, {2, 10}}},
    };
    for (const Cas& c : cas) {
        TVecteurCycleInteger v;
        v.OpererScalaire(TypeOperationVecteur::opAjouter, 10, tout);
        v.OpererVecteur(c.Operation, c.Source, c.Filtre, c.Debut);
        for (const auto& [semaine, valeur] : c.Attendu)
            EXPECT_EQ(v.GetValeur(semaine), valeur) << c.Libelle << " semaine " << semaine;
    }
}

TEST(VecteurCycle, ArithmeticWrapsAndScalarsRespectStartAndFilter)
{
    TVecteurCycleInteger v;
    v.SetValeur(1, 2147483647);
    v.Incrementer(Cycles({1}), 1);
    EXPECT_EQ(v.GetValeur(1), -2147483647 - 1);
    v.OpererScalaire(TypeOperationVecteur::opAjouter, 4, Cycles({2, 3, 4}), 3);
    EXPECT_EQ(v.GetValeur(2), 0);
    EXPECT_EQ(v.GetValeur(3), 4);
    TVecteurCycleInteger w;
    w.Ajouter(v);
    w.Ajouter(v);
    EXPECT_EQ(w.GetValeur(4), 8);
}

TEST(ArrayCycleOfTypeValeur, AdditionSaturates)
{
    TArrayCycleOfTypeValeur t;
    t.Ajouter(2147483647, 5);
    t.Ajouter(1, 5);
    EXPECT_EQ(t.GetValeurEntiereCycle(5), 2147483647);
    t.Ajouter(3, Semaines({1, 2, 62}));
    EXPECT_EQ(t.GetValeurEntiereCycle(2), 3);
    EXPECT_EQ(t.GetValeurEntiereCycle(62), 3);
    EXPECT_EQ(t.GetValeurEntiereCycle(3), 0);
    EXPECT_THROW(t.Ajouter(1, 63), ERangeError);
}

// ---------------------------------------------------------------------------

TEST(ValeurMensuelle, MonthsOneToNAreValidAndElementZeroStillCounts)
{
    TArrayOfValeurMensuelle m(12);
    EXPECT_EQ(m.Longueur(), 13);
    for (Integer mois : {0, 13, -1}) {
        m.SetValeurMensuelle(mois, 7);
        EXPECT_EQ(m.GetValeurMensuelle(mois), 0) << mois;
        EXPECT_FALSE(m.LeMoisEstValidite(mois));
    }
    m.SetValeurMensuelle(1, 2);
    m.SetValeurMensuelle(12, 3);

    TArrayOfValeurMensuelle autre(3);
    TypeEnsembleMois tous;
    for (int i = 0; i <= 255; ++i)
        tous.Inclure(i);
    autre.Copier(&m);
    EXPECT_EQ(autre.Longueur(), 13);
    EXPECT_EQ(autre.GetValeurMensuelle(12), 3);
    m.SetValeurMensuelle(12, 4);
    EXPECT_EQ(autre.GetValeurMensuelle(12), 3);
    m.Ajouter(&autre, tous);
    EXPECT_EQ(m.Cumuler(tous), 2 + 4 + 2 + 3);
    TypeEnsembleMois douze;
    douze.Inclure(12);
    EXPECT_EQ(m.Cumuler(douze), 7);
    m.Vider();
    EXPECT_EQ(m.Cumuler(tous), 0);
}

TEST(ValeurMensuelle, WeeklyDomainFillsTheMonthsOfItsWeeks)
{
    // From Monday 2 September 2024: weeks 1 to 4 are in September, week 5
    // starts 30 September, week 6 in October.
    const TDateTime debut = EncodeDate(2024, 9, 2);
    TArrayOfValeurMensuelleOB m(12);
    m.SetValeurMensuelle(3, 99);
    m.RemplirAvecDomaineCycleHebdomadaireOB(2, Semaines({1, 2, 5, 6, 62}), debut, 1, false);
    EXPECT_EQ(m.GetValeurMensuelle(1), 6);
    EXPECT_EQ(m.GetValeurMensuelle(2), 2);
    EXPECT_EQ(m.GetValeurMensuelle(3), 0);
    // Week 62 falls in month 15, beyond the array: ignored.
    TypeEnsembleMois tous;
    for (int i = 0; i <= 255; ++i)
        tous.Inclure(i);
    EXPECT_EQ(m.Cumuler(tous), 8);

    m.RemplirAvecDomaineCycleHebdomadaireOB(2, Semaines({1, 2}), debut, 1, true);
    EXPECT_EQ(m.Cumuler(tous), 0);
    m.RemplirAvecDomaineCycleHebdomadaireOB(2, Semaines({1, 2}), debut, 0, false);
    EXPECT_EQ(m.Cumuler(tous), 0);
    m.RemplirAvecDomaineCycleHebdomadaireOB(2, Semaines({1, 2}), debut, 5, false);
    EXPECT_EQ(m.GetValeurMensuelle(1), 4);
}

// ---------------------------------------------------------------------------

TEST(GenreNumeroDomaine, PairsBecomeTriplesOfOneKind)
{
    TypeListeTypeGenreNumeroDomaine liste;
    liste.Append(TypeGenreNumeroDomaine::Create(1, 10, Semaines({1})));
    AjouterNumerosDomaines(liste, 4, {TypeCardinalDomaine::Create(7, Semaines({2})), TypeCardinalDomaine::Create(8, Semaines({3}))});
    ASSERT_EQ(liste.Count(), 3);
    const TypeGenresNumerosDomaines items = liste.Items();
    EXPECT_EQ(items[1].Genre, 4);
    EXPECT_EQ(items[1].Numero, 7u);
    EXPECT_EQ(items[2].Domaine, Semaines({3}));
    Integer n = 0;
    for (const TypeGenreNumeroDomaine& t : liste)
        n += t.Genre;
    EXPECT_EQ(n, 9);
}

TEST(TrucParPlace, PlacesOutsideTheGridReadZeroAndIgnoreWrites)
{
    TypeGrille grille;
    grille.FCoordDebut = {1, 2};
    grille.FCoordFin = {3, 5};
    grille.FNbJours = 3;
    grille.FNbHoraires = 4;
    TypeTrucParPlace<Byte> places;
    places.Init(grille);
    EXPECT_EQ(places.FVals.size(), 12);
    places.SetValeur({2, 3}, 7);
    EXPECT_EQ(places.FVals.at(1 + 1 * 4), 7);
    EXPECT_EQ(places.GetValeur({2, 3}), 7);
    for (TypeCoordGrille dehors : {TypeCoordGrille{2, 6}, TypeCoordGrille{0, 2}, TypeCoordGrille{4, 2}, TypeCoordGrille{1, 1}}) {
        places.SetValeur(dehors, 9);
        EXPECT_EQ(places.GetValeur(dehors), 0);
    }
    EXPECT_EQ(places.FVals.count(Byte(9)), 0);
}

// ---------------------------------------------------------------------------

QList<TypeDomaine> Contenu(const TArrayOfDomaine& t)
{
    return t.Elements();
}

TEST(ArrayOfDomaine, RunsOfConsecutiveWeeks)
{
    Possede<TArrayOfDomaine> t(Nouveau<TArrayOfDomaine>());
    t->AjouterPlagesContigues(TypeDomaine());
    EXPECT_EQ(t->GetNombreElements(), 0);
    t->AjouterPlagesContigues(Semaines({1, 2, 3, 5, 6, 9}));
    EXPECT_EQ(Contenu(*t), (QList<TypeDomaine>{Plage(1, 3), Plage(5, 6), Semaines({9})}));
    t->Vider();
    t->AjouterPlagesContigues(Plage(4, 7) + Semaines({10}));
    EXPECT_EQ(t->GetNombreElements(), 2);
    EXPECT_TRUE(t->GetValeur(5).EstVide());
}

TEST(ArrayOfDomaine, CompletingPutsAtMostOneRunBeforeEachElement)
{
    struct Cas
    {
        std::vector<TypeDomaine> Elements;
        TypeDomaine Domaine;
        QList<TypeDomaine> Attendu;
    };
    const std::vector<Cas> cas = {
        {{Plage(3, 4), Plage(8, 9)}, Plage(1, 10), {Plage(1, 2), Plage(3, 4), Plage(5, 7), Plage(8, 9), Semaines({10})}},
        {{Plage(8, 9)}, Semaines({1, 2, 4, 5, 8, 9}), {Plage(1, 2), Plage(8, 9), Plage(4, 5)}},
        {{Plage(1, 5)}, Plage(2, 3), {Plage(1, 5)}},
    };
    for (const Cas& c : cas) {
        Possede<TArrayOfDomaine> t(Nouveau<TArrayOfDomaine>());
        for (const TypeDomaine& e : c.Elements)
            t->Ajouter(e);
        t->CompleterParPlages(c.Domaine);
        EXPECT_EQ(Contenu(*t), c.Attendu);
        EXPECT_EQ(t->IncrementTaille(), 100);
        EXPECT_TRUE(t->DoublonsAutorises());
    }
}

TEST(ArrayOfDomaine, ModeOneKeepsTheWordOrderOtherModesReverseIt)
{
    Possede<TArrayOfDomaine> t(Nouveau<TArrayOfDomaine>());
    for (Integer s : {2, 1, 3})
        t->Ajouter(Semaines({s}));
    t->Trier(1, {});
    EXPECT_EQ(Contenu(*t), (QList<TypeDomaine>{Semaines({1}), Semaines({2}), Semaines({3})}));
    t->Trier(0, {});
    EXPECT_EQ(Contenu(*t), (QList<TypeDomaine>{Semaines({3}), Semaines({2}), Semaines({1})}));
}

TEST(ArrayOfDomaine, TravelsAsWordsAndHasNoTypedParameter)
{
    Possede<TArrayOfDomaine> t(Nouveau<TArrayOfDomaine>());
    t->Ajouter(Semaines({1, 62}));
    const QByteArray octets = Ecrire([&](IFormatter* f) { f->EcrireObjet(t.get(), TFSTout::Format()); });
    EXPECT_EQ(Hex(octets), Joindre({HexChaine(u"TARRAYOFDOMAINE"_s), "64 00 00 00 64 00 00 00 00 00 00 00 00 00", HexChaine(u"NIL"_s),
                                    "00 01 01 00 00 00 02 00 00 00 00 00 00 40"}));
    Possede<TArrayOfDomaine> lu(dynamic_cast<TArrayOfDomaine*>(Lire(octets, [](IFormatter* f) { return f->LireObjet(TFSTout::Format()); })));
    ASSERT_TRUE(lu);
    EXPECT_EQ(Contenu(*lu), Contenu(*t));

    Ref<IParametreCardinal> p = TParametreCardinal::Creer(1, u"P"_s);
    EXPECT_THROW(t->LireDansParametre(0, p.Get()), EIntfCastError);
    const Ref<IAvecMetaInfoTypeElements> type =
        TSingletonMetaInfo::GetMetaInfoClasse(TArrayOfDomaine::Classe()).Interroger<IAvecMetaInfoTypeElements>();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetMetaInfoTypeElements()->GetNom(), u"TypeDomaineCycle"_s);
}

} // namespace
