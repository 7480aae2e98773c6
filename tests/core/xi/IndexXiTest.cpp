#include "SupportXi.h"

#include <functional>
#include <string>

namespace {

using TIndexPersonnes = TIndexComparaison<TypePersonneTest>;

TCardinalDynArray Parcourir(TIndexXi* AIndex)
{
    TCardinalDynArray vus;
    TypeParcoursTrie p;
    p.Debut(AIndex);
    while (p.Suivant())
        vus.append(p.FNumero);
    return vus;
}

// ---------------------------------------------------------------------------
// Uniqueness and filters

TEST(IndexXi, UniciteRefuseeALaCreationEtALaModification)
{
    TTableTest<TXiPersonnes> xi;
    TIndexPersonnes* parNom = xi->CreerIndex(true, {u"Nom"_s});
    EXPECT_EQ(xi->CreerArticle(Personne(u"Alice"_s)), 1u);
    EXPECT_EQ(xi->CreerArticle(Personne(u"Bruno"_s)), 2u);
    EXPECT_EQ(xi->CreerArticle(Personne(u"Alice"_s, 3)), 0u);
    EXPECT_EQ(xi->DerniereErreur(), CXiCreationRefusee);
    EXPECT_EQ(xi->HookRefus(), parNom);
    EXPECT_EQ(xi->NbArticles(), 2u);

    EXPECT_FALSE(xi->ModifierArticle(2, Personne(u"Alice"_s)));
    EXPECT_EQ(xi->DerniereErreur(), CXiModificationRefusee);
    EXPECT_EQ(xi->HookRefus(), parNom);
    EXPECT_TRUE(xi->ModifierArticle(2, Personne(u"Bruno"_s, 44))) << "même clé : rien à replacer";
    EXPECT_TRUE(xi->ModifierArticle(1, Personne(u"Zoé"_s)));
    EXPECT_EQ(parNom->Numeros(), (TCardinalDynArray{2, 1}));
}

struct CasFiltre
{
    std::string Nom;
    QString ChampBool;
    bool ValeurIndexee;
};

class FiltreBooleen : public ::testing::TestWithParam<CasFiltre>
{
};

TEST_P(FiltreBooleen, SeulsLesArticlesRetenusSontUniques)
{
    const CasFiltre& cas = GetParam();
    TTableTest<TXiPersonnes> xi;
    TIndexPersonnes* index = xi->CreerIndex(true, {u"Nom"_s}, cas.ChampBool);
    const bool libre = !cas.ValeurIndexee;
    EXPECT_EQ(xi->CreerArticle(Personne(u"x"_s, 0, libre)), 1u);
    EXPECT_EQ(xi->CreerArticle(Personne(u"x"_s, 0, libre)), 2u);
    EXPECT_EQ(xi->CreerArticle(Personne(u"x"_s, 0, cas.ValeurIndexee)), 3u);
    EXPECT_EQ(xi->CreerArticle(Personne(u"x"_s, 0, cas.ValeurIndexee)), 0u);
    EXPECT_EQ(index->Numeros(), (TCardinalDynArray{3}));
    // Leaving the filter frees the key; entering it with a taken key is refused.
    EXPECT_TRUE(xi->ModifierArticle(3, Personne(u"x"_s, 0, libre)));
    EXPECT_TRUE(index->Numeros().isEmpty());
    EXPECT_TRUE(xi->ModifierArticle(1, Personne(u"x"_s, 0, cas.ValeurIndexee)));
    EXPECT_FALSE(xi->ModifierArticle(2, Personne(u"x"_s, 0, cas.ValeurIndexee)));
    EXPECT_EQ(index->Numeros(), (TCardinalDynArray{1}));
    EXPECT_FALSE(index->EstUniforme());
}

INSTANTIATE_TEST_SUITE_P(Index, FiltreBooleen,
                         ::testing::Values(CasFiltre{"ChampVrai", u"Actif"_s, true}, CasFiltre{"ChampFauxAvecPoint", u"!Actif"_s, false}),
                         [](const ::testing::TestParamInfo<CasFiltre>& info) { return info.param.Nom; });

TEST(IndexXi, PlacementDiffereDesNonUniques)
{
    TTableTest<TXiPersonnes> xi;
    TIndexPersonnes* parAge = xi->CreerIndex(false, {u"Age"_s});
    for (int i = 0; i < 1000; ++i)
        EXPECT_NE(xi->CreerArticle(Personne(u"p"_s, (i * 37) % 50)), 0u);
    EXPECT_EQ(parAge->NumerosTries().Count(), 0) << "rien n'est placé avant la lecture";
    EXPECT_EQ(parAge->NbArticles(), 1000);
    const TCardinalDynArray numeros = parAge->Numeros();
    for (int i = 1; i < numeros.size(); ++i) {
        const Integer a = xi->Lire(numeros[i - 1]).Age;
        const Integer b = xi->Lire(numeros[i]).Age;
        ASSERT_TRUE(a < b || (a == b && numeros[i - 1] < numeros[i])) << i;
    }
    EXPECT_TRUE(xi->SupprimerArticles({numeros[10], numeros[500]}));
    EXPECT_FALSE(parAge->Numeros().contains(numeros[10]));
    EXPECT_EQ(parAge->NbArticles(), 998);
}

TEST(IndexXi, RecherchesParCleEtNiveau)
{
    TTableTest<TXiPersonnes> xi;
    TIndexPersonnes* index = xi->CreerIndex(false, {u"Age"_s, u"Nom"_s});
    EXPECT_NE(xi->CreerArticle(Personne(u"b"_s, 20)), 0u); // 1
    EXPECT_NE(xi->CreerArticle(Personne(u"a"_s, 20)), 0u); // 2
    EXPECT_NE(xi->CreerArticle(Personne(u"c"_s, 10)), 0u); // 3
    EXPECT_NE(xi->CreerArticle(Personne(u"a"_s, 20)), 0u); // 4
    EXPECT_NE(xi->CreerArticle(Personne(u"d"_s, 30)), 0u); // 5
    EXPECT_EQ(index->Numeros(), (TCardinalDynArray{3, 2, 4, 1, 5}));

    bool egal = false;
    const TypePersonneTest deux = xi->Lire(2);
    EXPECT_EQ(index->ChercherRang(&deux, 0, egal), 2);
    EXPECT_TRUE(egal);
    const TypePersonneTest cle = Personne(u"b"_s, 25);
    EXPECT_EQ(index->ChercherRang(&cle, 0, egal), 5);
    EXPECT_FALSE(egal);
    const TypePersonneTest au20 = Personne(QString(), 20);
    EXPECT_EQ(index->ChercherNumero(au20, 1), 2u);
    EXPECT_EQ(index->NbArticlesEgaux(&au20, 1), 3);
    EXPECT_EQ(index->GetNumerosArticles(au20, 1), (TCardinalDynArray{2, 4, 1}));
    EXPECT_EQ(index->GetNumerosArticles(Personne(u"a"_s, 20)), (TCardinalDynArray{2, 4}));
    EXPECT_EQ(index->ChercherNumero(Personne(u"z"_s, 99)), 0u);
    const TypePersonneTest apres = Personne(u"z"_s, 99);
    EXPECT_EQ(index->ChercherRang(&apres, 0), 6) << "au-delà du dernier";
    EXPECT_EQ(index->GetArticles(au20, 1).size(), 3);

    TypePersonneTest lu = Personne(u"a"_s, 20);
    EXPECT_EQ(index->ChercherEtLire(lu), 2u);
    EXPECT_EQ(lu.Nom, u"a"_s);
    EXPECT_EQ(index->Doublons(), (TypeTableauDoublons{{2, 4}}));
    EXPECT_EQ(index->TrierNumeros({5, 1, 9, 3, 1}, true), (TCardinalDynArray{3, 1, 5}));
}

// ---------------------------------------------------------------------------
// Walks in both directions, for every kind of index.

struct CasParcours
{
    std::string Nom;
    std::function<TIndexXi*(TXiPersonnes*)> Index;
    TCardinalDynArray Ordre;
};

class ParcoursIndex : public ::testing::TestWithParam<CasParcours>
{
};

TEST_P(ParcoursIndex, AvantArriereEtRangs)
{
    const CasParcours& cas = GetParam();
    TTableTest<TXiPersonnes> xi;
    TIndexXi* index = cas.Index(xi.Xi);
    const char* noms[] = {"e", "c", "a", "d", "b", "f"};
    const Integer ages[] = {3, 1, 3, 2, 1, 9};
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(xi->CreerArticle(Personne(QString::fromUtf8(noms[i]), ages[i], i % 2 == 0)), 0u);
    EXPECT_TRUE(xi->SupprimerArticles({6}));
    EXPECT_NE(xi->CreerArticle(Personne(u"f"_s, 9, false)), 0u); // 6 again

    EXPECT_EQ(index->Numeros(), cas.Ordre);
    EXPECT_EQ(Parcourir(index), cas.Ordre);
    for (int r = 1; r <= cas.Ordre.size(); ++r) {
        EXPECT_EQ(index->NumeroDeRang(r), cas.Ordre[r - 1]);
        EXPECT_EQ(index->RangDeNumero(cas.Ordre[r - 1]), r);
    }
    EXPECT_EQ(index->NumeroDeRang(0), 0u);
    EXPECT_EQ(index->NumeroDeRang(Integer(cas.Ordre.size()) + 1), 0u);

    // Backwards with the cursor.
    TGestionCourant_* g = xi->GestionCourant();
    TCardinalDynArray arriere;
    for (bool ok = g->AccederAuDernier(index); ok; ok = g->Reculer(index))
        arriere.append(g->NumeroCourant());
    std::reverse(arriere.begin(), arriere.end());
    EXPECT_EQ(arriere, cas.Ordre);
    TCardinalDynArray avant;
    for (bool ok = g->AccederAuPremier(index); ok; ok = g->Avancer(index))
        avant.append(g->NumeroCourant());
    EXPECT_EQ(avant, cas.Ordre);
}

INSTANTIATE_TEST_SUITE_P(
    Index, ParcoursIndex,
    ::testing::Values(
        CasParcours{"Creation", [](TXiPersonnes* x) -> TIndexXi* { return x->IndexCreation(); }, {1, 2, 3, 4, 5, 6}},
        CasParcours{"Unique", [](TXiPersonnes* x) -> TIndexXi* { return x->CreerIndex(true, {u"Nom"_s}); }, {3, 5, 2, 4, 1, 6}},
        CasParcours{"UniqueDescendant", [](TXiPersonnes* x) -> TIndexXi* { return x->CreerIndex(true, {u"!Nom"_s}); }, {6, 1, 4, 2, 5, 3}},
        CasParcours{"NonUnique", [](TXiPersonnes* x) -> TIndexXi* { return x->CreerIndex(false, {u"Age"_s}); }, {2, 5, 4, 1, 3, 6}},
        CasParcours{"Filtre", [](TXiPersonnes* x) -> TIndexXi* { return x->CreerIndex(false, {u"Age"_s}, u"Actif"_s); }, {5, 1, 3}},
        CasParcours{"FiltreInverse", [](TXiPersonnes* x) -> TIndexXi* { return x->CreerIndex(true, {u"Nom"_s}, u"!Actif"_s); }, {2, 4, 6}}),
    [](const ::testing::TestParamInfo<CasParcours>& info) { return info.param.Nom; });

TEST(IndexXi, ParcoursDepuisUneCle)
{
    TTableTest<TXiPersonnes> xi;
    TIndexPersonnes* parAge = xi->CreerIndex(false, {u"Age"_s});
    for (Integer age : {10, 30, 30, 50})
        EXPECT_NE(xi->CreerArticle(Personne(u"p"_s, age)), 0u);
    TypeParcoursTrie p;
    const TypePersonneTest cle20 = Personne(QString(), 20);
    EXPECT_FALSE(p.DebutRecherche(parAge, &cle20));
    TypePersonneTest lu;
    ASSERT_TRUE(p.SuivantAvecContenu(&lu));
    EXPECT_EQ(lu.Age, 30);
    EXPECT_EQ(p.FNumero, 2u);
    const TypePersonneTest cle30 = Personne(QString(), 30);
    EXPECT_TRUE(p.DebutRecherche(parAge, &cle30));
    const TypePersonneTest cle60 = Personne(QString(), 60);
    EXPECT_FALSE(p.DebutRecherche(parAge, &cle60));
    EXPECT_FALSE(p.Suivant());
}

TEST(IndexXi, ParcoursQuandLIndexChangeSousLui)
{
    TTableTest<TXiPersonnes> xi;
    TIndexPersonnes* parAge = xi->CreerIndex(true, {u"Age"_s});
    for (Integer age : {10, 20, 30, 40})
        EXPECT_NE(xi->CreerArticle(Personne(u"p"_s, age)), 0u);
    TypeParcoursTrie p;
    p.Debut(parAge);
    ASSERT_TRUE(p.Suivant());
    ASSERT_TRUE(p.Suivant());
    EXPECT_EQ(p.FNumero, 2u);
    // An article placed before the current one: the walk goes on after it.
    EXPECT_NE(xi->CreerArticle(Personne(u"p"_s, 5)), 0u);
    ASSERT_TRUE(p.Suivant());
    EXPECT_EQ(p.FNumero, 3u);
    // The current article deleted: the walk ends.
    EXPECT_TRUE(xi->SupprimerArticles({3}));
    EXPECT_FALSE(p.Suivant());
    EXPECT_FALSE(p.Suivant());

    p.Debut(parAge);
    p.Suivant();
    p.Suivant(); // article 1 (age 10), rank 2
    // The current article moves back before the walk's rank: the walk ends.
    EXPECT_TRUE(xi->ModifierArticle(1, Personne(u"p"_s, 1)));
    EXPECT_FALSE(p.Suivant());
}

// ---------------------------------------------------------------------------
// Changing the mode of an index

struct FixtureDoublons : ::testing::Test
{
    TTableTest<TXiPersonnes> xi;
    TIndexPersonnes* parNom = nullptr;
    void SetUp() override
    {
        parNom = xi->CreerIndex(false, {u"Nom"_s});
        for (const char* nom : {"a", "b", "a", "c", "b", "a"})
            EXPECT_NE(xi->CreerArticle(Personne(QString::fromUtf8(nom))), 0u);
    }
    void Renommer(const TypeTableauDoublons& ADoublons)
    {
        for (const TCardinalDynArray& groupe : ADoublons)
            for (int i = 1; i < groupe.size(); ++i)
                EXPECT_TRUE(xi->ModifierArticle(groupe[i], Personne(QStringLiteral("%1-%2").arg(xi->Lire(groupe[i]).Nom).arg(i))));
    }
};

TEST_F(FixtureDoublons, RendreUniqueSansResolveurEchoue)
{
    EXPECT_EQ(parNom->Doublons(), (TypeTableauDoublons{{1, 3, 6}, {2, 5}}));
    EXPECT_THROW(xi->RendreIndexUnique(parNom), EExceptionDetectionDoublon);
    EXPECT_FALSE(parNom->EstUnique());
    EXPECT_EQ(xi->CreerArticle(Personne(u"a"_s)), 7u);
}

TEST_F(FixtureDoublons, RendreUniqueAvecResolveur)
{
    xi->RendreIndexUnique(parNom, TResolveurDoublons::De<&FixtureDoublons::Renommer>(this));
    EXPECT_TRUE(parNom->EstUnique());
    EXPECT_TRUE(parNom->Doublons().isEmpty());
    EXPECT_EQ(xi->CreerArticle(Personne(u"a"_s)), 0u);
    EXPECT_EQ(xi->IndexesUniques(), (QList<TIndexComparaison_*>{parNom}));
    xi->RendreIndexNonUnique(parNom);
    EXPECT_EQ(xi->CreerArticle(Personne(u"a"_s)), 7u);
}

TEST_F(FixtureDoublons, IndexFiltreNePeutDevenirNonUnique)
{
    TIndexComparaison_* filtre = xi->CreerIndex(true, {u"Nom"_s}, u"Actif"_s);
    try {
        xi->RendreIndexNonUnique(filtre);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Ne gère pas encore les index non uniformes"_s);
    }
}

// Loading a stored base that already repeats a unique key keeps every
// article; the duplicates sit side by side in the index.
TEST(IndexXi, ChargementToleranceDesDoublons)
{
    TTableTest<TXiPersonnes> xi;
    TIndexPersonnes* parNom = xi->CreerIndex(true, {u"Nom"_s});
    xi->DebuterChargement();
    for (const char* nom : {"b", "a", "b", "c"})
        EXPECT_NE(xi->CreerArticle(Personne(QString::fromUtf8(nom))), 0u);
    EXPECT_TRUE(xi->ModifierArticle(4, Personne(u"a"_s)));
    xi->TerminerChargement();
    EXPECT_EQ(xi->NbArticles(), 4u);
    EXPECT_EQ(parNom->Numeros(), (TCardinalDynArray{2, 4, 1, 3}));
    EXPECT_EQ(parNom->Doublons(), (TypeTableauDoublons{{2, 4}, {1, 3}}));
    EXPECT_EQ(xi->CreerArticle(Personne(u"a"_s)), 0u) << "après le chargement l'unicité s'applique";
    EXPECT_TRUE(xi->ModifierArticle(3, Personne(u"z"_s)));
    EXPECT_EQ(parNom->Numeros(), (TCardinalDynArray{2, 4, 1, 3}));
    EXPECT_EQ(xi->Lire(parNom->NumeroDeRang(4)).Nom, u"z"_s);
}

// Index tests on for the scope (every change then checks the order).
struct TTestsIndexActifs
{
    TTestsIndexActifs() { TOptionsDebogageXi::TestsIndex = true; }
    ~TTestsIndexActifs() { TOptionsDebogageXi::TestsIndex = false; }
};

struct CasFinDeChargement
{
    std::string Nom;
    QStringList Champs;
    QString Filtre;
};

void PrintTo(const CasFinDeChargement& ACas, std::ostream* AFlux)
{
    *AFlux << ACas.Nom;
}

class FinDeChargement : public ::testing::TestWithParam<CasFinDeChargement>
{
};

// The end of a load places every loaded key: a creation or a modification
// straight after it, with no read in between, is checked against all of
// them, while the duplicates the load kept stay and pass the order test.
TEST_P(FinDeChargement, LesClesChargeesSontToutesVerifiees)
{
    const CasFinDeChargement& cas = GetParam();
    TTestsIndexActifs tests;
    TTableTest<TXiPersonnes> xi;
    TIndexPersonnes* index = xi->CreerIndex(true, cas.Champs, cas.Filtre);
    xi->DebuterChargement();
    EXPECT_EQ(xi->CreerArticle(Personne(u"a"_s, 7, true)), 1u);
    EXPECT_EQ(xi->CreerArticle(Personne(u"a"_s, 7, true)), 2u);
    EXPECT_EQ(xi->CreerArticle(Personne(u"b"_s, 8, true)), 3u);
    xi->TerminerChargement();

    EXPECT_EQ(xi->CreerArticle(Personne(u"a"_s, 7, true)), 0u);
    EXPECT_EQ(xi->DerniereErreur(), CXiCreationRefusee);
    EXPECT_EQ(xi->HookRefus(), index);
    EXPECT_FALSE(xi->ModifierArticle(3, Personne(u"a"_s, 7, true)));
    EXPECT_EQ(xi->DerniereErreur(), CXiModificationRefusee);

    EXPECT_EQ(xi->NbArticles(), 3u);
    EXPECT_EQ(index->Numeros(), (TCardinalDynArray{1, 2, 3}));
    EXPECT_EQ(index->Doublons(), (TypeTableauDoublons{{1, 2}}));
    EXPECT_NO_THROW(index->TesterCoherence());
    // A loaded duplicate changes like any article.
    EXPECT_TRUE(xi->ModifierArticle(2, Personne(u"a"_s, 7, true))) << "même clé";
    EXPECT_TRUE(xi->ModifierArticle(2, Personne(u"c"_s, 9, true)));
    EXPECT_EQ(xi->CreerArticle(Personne(u"a"_s, 7, true)), 0u) << "l'autre garde la clé";
    EXPECT_NO_THROW(index->TesterCoherence());
}

INSTANTIATE_TEST_SUITE_P(
    Index, FinDeChargement,
    ::testing::Values(CasFinDeChargement{"Texte", {u"Nom"_s}, QString()},
                      CasFinDeChargement{"EntierSeul", {u"Age"_s}, QString()},
                      CasFinDeChargement{"DeuxChamps", {u"Age"_s, u"Nom"_s}, QString()},
                      CasFinDeChargement{"Filtre", {u"Nom"_s}, u"Actif"_s}),
    [](const ::testing::TestParamInfo<CasFinDeChargement>& info) { return info.param.Nom; });

// The order test still reports a repeated unique key that nobody kept on
// purpose, beside one that was.
TEST(IndexXi, CoherenceDistingueLesDoublonsAdmis)
{
    TTableTest<TXiPersonnes> xi;
    TIndexPersonnes* parNom = xi->CreerIndex(true, {u"Nom"_s});
    xi->DebuterChargement();
    EXPECT_NE(xi->CreerArticle(Personne(u"a"_s)), 0u);
    EXPECT_NE(xi->CreerArticle(Personne(u"a"_s)), 0u);
    xi->TerminerChargement();
    EXPECT_EQ(xi->CreerArticle(Personne(u"b"_s)), 3u);
    EXPECT_NO_THROW(parNom->TesterCoherence());
    static_cast<TypePersonneTest*>(TCustomXi::ContenuArticle(xi.Xi, 3))->Nom = u"a"_s; // behind the table's back
    try {
        parNom->TesterCoherence();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Erreur de tri (doublon) !"_s);
    }
    static_cast<TypePersonneTest*>(TCustomXi::ContenuArticle(xi.Xi, 3))->Nom = u"b"_s;
    // A deleted duplicate leaves the admitted set: its number, reused, is
    // checked again.
    EXPECT_TRUE(xi->SupprimerArticles({1}));
    EXPECT_EQ(xi->CreerArticle(Personne(u"a"_s)), 0u);
    EXPECT_FALSE(parNom->DoublonsAdmis().Contains(1));
    EXPECT_EQ(xi->CreerArticle(Personne(u"c"_s)), 1u);
    EXPECT_NO_THROW(parNom->TesterCoherence());
}

// A load that repeats keys already placed, and its own: every repeat is
// kept and admitted, whether the load places a few articles one by one or
// many in one merge; a later creation of any of those keys is refused.
TEST(IndexXi, ChargementSurArticlesPlaces)
{
    for (const Integer nbCharges : {4, 30}) {
        SCOPED_TRACE(nbCharges);
        TTestsIndexActifs tests;
        TTableTest<TXiPersonnes> xi;
        TIndexPersonnes* parNom = xi->CreerIndex(true, {u"Nom"_s});
        EXPECT_EQ(xi->CreerArticle(Personne(u"k1"_s)), 1u);
        EXPECT_EQ(xi->CreerArticle(Personne(u"k3"_s)), 2u);
        xi->DebuterChargement();
        for (Integer i = 0; i < nbCharges; ++i)
            EXPECT_NE(xi->CreerArticle(Personne(QStringLiteral("k%1").arg(i % 4))), 0u);
        xi->TerminerChargement();
        EXPECT_NO_THROW(parNom->TesterCoherence());
        for (const TCardinalDynArray& groupe : parNom->Doublons())
            for (Cardinal n : groupe)
                EXPECT_TRUE(parNom->DoublonsAdmis().Contains(n)) << n;
        for (Integer cle = 0; cle < 4; ++cle)
            EXPECT_EQ(xi->CreerArticle(Personne(QStringLiteral("k%1").arg(cle))), 0u) << cle;
        EXPECT_EQ(xi->NbArticles(), Cardinal(nbCharges + 2));
    }
}

// A load nested in another ends with the outer one.
TEST(IndexXi, ChargementsImbriques)
{
    TTableTest<TXiPersonnes> xi;
    TIndexPersonnes* parNom = xi->CreerIndex(true, {u"Nom"_s});
    xi->DebuterChargement();
    xi->DebuterChargement();
    EXPECT_NE(xi->CreerArticle(Personne(u"a"_s)), 0u);
    xi->TerminerChargement();
    EXPECT_TRUE(xi->EnChargement());
    EXPECT_NE(xi->CreerArticle(Personne(u"a"_s)), 0u);
    xi->TerminerChargement();
    EXPECT_FALSE(xi->EnChargement());
    EXPECT_EQ(parNom->NumerosTries().Count(), 2) << "placés dès la fin du chargement";
    xi->TerminerChargement(); // one end too many changes nothing
    EXPECT_EQ(xi->CreerArticle(Personne(u"a"_s)), 0u);
}

// An index declared on a filled table keeps existing duplicates.
TEST(IndexXi, IndexDeclareSurTableRemplie)
{
    TTableTest<TXiPersonnes> xi;
    for (const char* nom : {"b", "a", "b"})
        EXPECT_NE(xi->CreerArticle(Personne(QString::fromUtf8(nom))), 0u);
    TIndexPersonnes* parNom = xi->CreerIndex(true, {u"Nom"_s});
    EXPECT_EQ(parNom->Numeros(), (TCardinalDynArray{2, 1, 3}));
    EXPECT_NO_THROW(parNom->TesterCoherence());
    EXPECT_EQ(xi->CreerArticle(Personne(u"b"_s)), 0u);
}

TEST(IndexXi, TestDeCoherence)
{
    TTableTest<TXiPersonnes> xi;
    TIndexPersonnes* parAge = xi->CreerIndex(true, {u"Age"_s});
    EXPECT_NE(xi->CreerArticle(Personne(u"a"_s, 1)), 0u);
    EXPECT_NE(xi->CreerArticle(Personne(u"b"_s, 2)), 0u);
    EXPECT_NO_THROW(parAge->TesterCoherence());
    auto* contenu = static_cast<TypePersonneTest*>(TCustomXi::ContenuArticle(xi.Xi, 1));
    contenu->Age = 3; // behind the table's back
    try {
        parAge->TesterCoherence();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Erreur de tri !"_s);
    }
    contenu->Age = 2;
    try {
        parAge->TesterCoherence();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Erreur de tri (doublon) !"_s);
    }
}

// ---------------------------------------------------------------------------

struct CasRangCreation
{
    std::string Nom;
    TCardinalDynArray Supprimes;
};

class RangsCreation : public ::testing::TestWithParam<CasRangCreation>
{
};

TEST_P(RangsCreation, RangsEtNumerosInverses)
{
    TTableTest<TXiPersonnes> xi;
    for (int i = 0; i < 40; ++i)
        EXPECT_NE(xi->CreerArticle(Personne(u"x"_s)), 0u);
    EXPECT_TRUE(xi->SupprimerArticles(GetParam().Supprimes));
    const TCardinalDynArray existants = xi->GetNumerosArticles();
    TIndexXi* index = xi->IndexCreation();
    for (int r = 0; r < existants.size(); ++r) {
        EXPECT_EQ(index->NumeroDeRang(r + 1), existants[r]) << r;
        EXPECT_EQ(index->RangDeNumero(existants[r]), r + 1);
    }
    for (Cardinal libre : xi->NumerosLibres())
        EXPECT_EQ(index->RangDeNumero(libre), 0);
    EXPECT_EQ(Parcourir(index), existants);
    const Cardinal hasard = xi->ArticleAuHasard();
    EXPECT_TRUE(xi->ArticleExiste(hasard));
}

INSTANTIATE_TEST_SUITE_P(Index, RangsCreation,
                         ::testing::Values(CasRangCreation{"SansTrou", {}}, CasRangCreation{"PeuDeTrous", {1, 5, 6, 20}},
                                           CasRangCreation{"BeaucoupDeTrous", {2, 3, 4, 9, 10, 11, 17, 25, 26, 31, 38}},
                                           CasRangCreation{"TrouAuDebut", {1, 2, 3, 4, 5, 6, 7, 8}}),
                         [](const ::testing::TestParamInfo<CasRangCreation>& info) { return info.param.Nom; });

TEST(IndexXi, RechercheDesIndexDUneTable)
{
    TTableTest<TXiPersonnes> xi;
    TIndexPersonnes* parAge = xi->CreerIndex(false, {u"Age"_s, u"Nom"_s});
    TIndexPersonnes* parNomAge = xi->CreerIndex(true, {u"Nom"_s, u"Age"_s});
    xi->CreerIndex(true, {u"Age"_s}, u"Actif"_s);
    TInfosChamps* infos = xi->GetInfosChamps();
    EXPECT_EQ(xi->ChercherIndexSurChamps({infos->GetInfoChamp(u"Age"_s)}), parAge);
    EXPECT_EQ(xi->ChercherIndexSurChamps({infos->GetInfoChamp(u"nom"_s), infos->GetInfoChamp(u"AGE"_s)}), parNomAge)
        << "l'unique l'emporte, champs dans n'importe quel ordre";
    EXPECT_EQ(xi->ChercherIndexSurChamps({infos->GetInfoChamp(u"Actif"_s)}), nullptr);
    EXPECT_EQ(xi->IndexesComparaison().size(), 3);
    EXPECT_EQ(TCustomXi::ChampsIndex(parAge).size(), 2);
    EXPECT_EQ(parAge->ToString(), u"TIndexComparaison_ [Age, Nom]"_s);
    TIndexComparaison_* interne = xi->CreerIndexInterne(xi->CreerComparateurChamps({u"Parent"_s}));
    EXPECT_EQ(interne->ToString(), u"IndexReferencement : TIndexComparaisonInterne_ [Parent]"_s);
}

TEST(IndexXi, IndexParMethodeDeComparaison)
{
    struct TOrdre
    {
        Integer ParLongueur(const TypePersonneTest& a, const TypePersonneTest& b) { return Integer(a.Nom.size() - b.Nom.size()); }
    } ordre;
    TTableTest<TXiPersonnes> xi;
    TIndexPersonnes* index = xi->CreerIndexParComparateur(true, TMethode<Integer(const TypePersonneTest&, const TypePersonneTest&)>::De<&TOrdre::ParLongueur>(&ordre));
    EXPECT_EQ(xi->CreerArticle(Personne(u"ccc"_s)), 1u);
    EXPECT_EQ(xi->CreerArticle(Personne(u"a"_s)), 2u);
    EXPECT_EQ(xi->CreerArticle(Personne(u"b"_s)), 0u);
    EXPECT_EQ(index->Numeros(), (TCardinalDynArray{2, 1}));
}

TEST(IndexXi, TriParPlages)
{
    std::vector<const TArticleXi_*> t(3, nullptr);
    struct TRien
    {
        Integer C(const TArticleXi_*, const TArticleXi_*) { return 0; }
    } rien;
    const auto c = TMergeSort::TComparaison::De<&TRien::C>(&rien);
    auto message = [&](Integer de, Integer a) {
        try {
            TMergeSort::SortRange(t, de, a, c);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(message(2, 1), u"fromIndex > toIndex"_s);
    EXPECT_EQ(message(-1, 1), u"fromIndex < 0"_s);
    EXPECT_EQ(message(0, 4), u"toIndex > arrayLen"_s);
    EXPECT_EQ(message(0, 3), QString());
}

} // namespace

namespace {

// The order kept through the entries' key images must be the comparer's
// own, for signed extremes, descending keys, narrow fields and keys of
// several fields; searches and changes go through the same images.
struct CasImages
{
    std::string Nom;
    QStringList Champs;
    bool Unique;
};

class ImagesDeCles : public ::testing::TestWithParam<CasImages>
{
};

TEST_P(ImagesDeCles, OrdreDuComparateur)
{
    const CasImages& cas = GetParam();
    TOptionsDebogageXi::TestsIndex = true;
    TTableTest<TXiPersonnes> xi;
    TIndexPersonnes* index = xi->CreerIndex(cas.Unique, cas.Champs);
    const Integer ages[] = {0, -1, 1, 2147483647, -2147483647 - 1, 65536, -65536, 255, 256, -7};
    for (int i = 0; i < 10; ++i) {
        TypePersonneTest p = Personne(QStringLiteral("n%1").arg(i), ages[i], i % 3 == 0, Cardinal(ages[i]));
        ASSERT_NE(xi->CreerArticle(p), 0u) << i;
    }
    EXPECT_TRUE(xi->ModifierArticle(3, Personne(u"n2-bis"_s, -3, true, 0xFFFFFFFEu)));
    EXPECT_TRUE(xi->SupprimerArticles({6}));
    TComparateurChamps* comparateur = xi->CreerComparateurChamps(cas.Champs);
    TCardinalDynArray attendu = xi->GetNumerosArticles();
    std::stable_sort(attendu.begin(), attendu.end(), [&](Cardinal a, Cardinal b) {
        const Integer c = comparateur->ComparerArticles(xi->Contenu(a), xi->Contenu(b));
        return c != 0 ? c < 0 : a < b;
    });
    EXPECT_EQ(index->Numeros(), attendu);
    for (Cardinal n : attendu) {
        const TypePersonneTest cle = xi->Lire(n);
        EXPECT_EQ(comparateur->ComparerArticles(xi->Contenu(index->ChercherNumero(cle)), &cle), 0) << n;
        EXPECT_EQ(index->RangDeNumero(n), attendu.indexOf(n) + 1);
    }
    Liberer(comparateur);
    TOptionsDebogageXi::TestsIndex = false;
}

INSTANTIATE_TEST_SUITE_P(Index, ImagesDeCles,
                         ::testing::Values(CasImages{"EntierSigne", {u"Age"_s}, true}, CasImages{"EntierDescendant", {u"!Age"_s}, false},
                                           CasImages{"Cardinal", {u"Parent"_s}, true}, CasImages{"CardinalDescendant", {u"!Parent"_s}, true},
                                           CasImages{"BooleenPuisEntier", {u"Actif"_s, u"Age"_s}, false},
                                           CasImages{"BooleenDescendantPuisNom", {u"!Actif"_s, u"Nom"_s}, true}),
                         [](const ::testing::TestParamInfo<CasImages>& info) { return info.param.Nom; });

} // namespace

namespace {

// Orders by age, descending, whatever comparer object the index owns.
struct TAgeDecroissant
{
    Integer Comparer(const void* a, const void* b, Integer)
    {
        const Integer x = static_cast<const TypePersonneTest*>(a)->Age;
        const Integer y = static_cast<const TypePersonneTest*>(b)->Age;
        return x < y ? 1 : x > y ? -1 : 0;
    }
};

} // namespace

TEST(IndexXi, LOrdreEstCeluiDuComparateurDonne)
{
    TTableTest<TXiPersonnes> t;
    for (Integer age : {30, 10, 20})
        EXPECT_NE(t->CreerArticle(Personne(u"p"_s, age)), 0u);
    TAgeDecroissant ordre;
    // The owned object is a field comparer on "Age" (ascending); the order
    // is the method's.
    auto* index = Nouveau<TIndexComparaison_>(t.Xi, TInfoChampDynArray(),
                                              TComparateurContenu_::De<&TAgeDecroissant::Comparer>(&ordre),
                                              t->CreerComparateurChamps({u"Age"_s}), TAuxDeclIndex::ModeNonUnique(), nullptr);
    EXPECT_EQ(index->Numeros(), (TCardinalDynArray{1, 3, 2}));
    EXPECT_NE(t->CreerArticle(Personne(u"q"_s, 25)), 0u);
    EXPECT_EQ(index->Numeros(), (TCardinalDynArray{1, 4, 3, 2}));
}

// A large load, room reserved from its announced count, in key order or
// not, into an empty index or beside articles already placed: every key is
// placed in order and a repeated one is admitted.
TEST(IndexXi, GrandChargementAvecReserve)
{
    struct Cas
    {
        const char* Nom;
        int AvantChargement;
        bool Desordre;
    };
    for (const Cas& cas : {Cas{"vide, dans l'ordre", 0, false}, Cas{"vide, en désordre", 0, true},
                           Cas{"déjà placés, dans l'ordre", 5, false}, Cas{"déjà placés, en désordre", 5, true}}) {
        SCOPED_TRACE(cas.Nom);
        TTestsIndexActifs tests;
        TTableTest<TXiPersonnes> xi;
        TIndexPersonnes* parNom = xi->CreerIndex(true, {u"Nom"_s});
        QStringList attendus;
        for (int i = 0; i < cas.AvantChargement; ++i) {
            const QString nom = u"a%1"_s.arg(i, 3, 10, QChar(u'0'));
            ASSERT_NE(xi->CreerArticle(Personne(nom)), 0u);
            attendus.append(nom);
        }
        xi->DebuterChargement();
        xi->ReserverChargement(40);
        for (int i = 0; i < 40; ++i) {
            const int k = cas.Desordre ? (i * 17) % 40 : i;
            const QString nom = u"n%1"_s.arg(k == 39 ? 38 : k, 3, 10, QChar(u'0'));
            ASSERT_NE(xi->CreerArticle(Personne(nom)), 0u);
            attendus.append(nom);
        }
        xi->TerminerChargement();
        std::sort(attendus.begin(), attendus.end());
        QStringList lus;
        for (Cardinal n : parNom->Numeros())
            lus.append(xi->Lire(n).Nom);
        EXPECT_EQ(lus, attendus);
        EXPECT_EQ(parNom->Doublons().size(), 1);
        EXPECT_EQ(xi->CreerArticle(Personne(u"n038"_s)), 0u);
    }
}
