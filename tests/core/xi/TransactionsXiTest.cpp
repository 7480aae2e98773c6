#include "SupportXi.h"

#include <QRandomGenerator>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// A table with indexes of every kind, checked against a model.

struct TTablePersonnes
{
    TTableTest<TXiPersonnes> xi;
    TIndexComparaison<TypePersonneTest>* parNom = xi->CreerIndex(true, {u"Nom"_s});
    TIndexComparaison<TypePersonneTest>* parAge = xi->CreerIndex(false, {u"Age"_s});
    // Unique among the inactive ones only.
    TIndexComparaison<TypePersonneTest>* ageInactifs = xi->CreerIndex(true, {u"Age"_s}, u"!Actif"_s);
    TIndexComparaison<TypePersonneTest>* actifsParNom = xi->CreerIndex(false, {u"!Nom"_s}, u"Actif"_s);
};

// The expected order of an index over the model: its own key comparer,
// then the article number.
TCardinalDynArray OrdreAttendu(TXiPersonnes& AXi, const TModelePersonnes& AModele, const QStringList& AChamps,
                               int AFiltreActif /* -1 none, 0 inactive, 1 active */)
{
    TComparateurChamps* comparateur = AXi.CreerComparateurChamps(AChamps);
    std::vector<std::pair<Cardinal, TypePersonneTest>> articles;
    for (const auto& [n, p] : AModele)
        if (AFiltreActif < 0 || int(p.Actif) == AFiltreActif)
            articles.emplace_back(n, p);
    std::stable_sort(articles.begin(), articles.end(), [&](const auto& a, const auto& b) {
        const Integer c = comparateur->ComparerArticles(&a.second, &b.second);
        return c != 0 ? c < 0 : a.first < b.first;
    });
    Liberer(comparateur);
    TCardinalDynArray resultat;
    for (const auto& a : articles)
        resultat.append(a.first);
    return resultat;
}

void VerifierIndexes(TTablePersonnes& t, const TModelePersonnes& AModele)
{
    EXPECT_EQ(t.parNom->Numeros(), OrdreAttendu(*t.xi.Xi, AModele, {u"Nom"_s}, -1));
    EXPECT_EQ(t.parAge->Numeros(), OrdreAttendu(*t.xi.Xi, AModele, {u"Age"_s}, -1));
    EXPECT_EQ(t.ageInactifs->Numeros(), OrdreAttendu(*t.xi.Xi, AModele, {u"Age"_s}, 0));
    EXPECT_EQ(t.actifsParNom->Numeros(), OrdreAttendu(*t.xi.Xi, AModele, {u"!Nom"_s}, 1));
    EXPECT_EQ(t.xi->IndexCreation()->Numeros(), t.xi->GetNumerosArticles());
    EXPECT_EQ(t.xi->IndexCreation()->NbArticles(), Integer(AModele.size()));
}

// ---------------------------------------------------------------------------
// Scripted scenarios.

enum class Op { Ouvrir, Valider, Annuler, Creer, Modifier, Supprimer, Vider };

struct Etape
{
    Op Operation;
    TCardinalDynArray Numeros;
    QString Nom;
    Integer Age = 0;
    Cardinal Attendu = 0; // creation: the number expected
};

Etape O() { return {Op::Ouvrir, {}, {}}; }
Etape V() { return {Op::Valider, {}, {}}; }
Etape A() { return {Op::Annuler, {}, {}}; }
Etape C(const char* ANom, Integer AAge, Cardinal AAttendu) { return {Op::Creer, {}, QString::fromUtf8(ANom), AAge, AAttendu}; }
Etape M(Cardinal AN, const char* ANom, Integer AAge) { return {Op::Modifier, {AN}, QString::fromUtf8(ANom), AAge}; }
Etape S(TCardinalDynArray ANumeros) { return {Op::Supprimer, ANumeros, {}}; }
Etape VID() { return {Op::Vider, {}, {}}; }

struct CasTransaction
{
    std::string Nom;
    std::vector<Etape> Script;
    std::vector<std::pair<Cardinal, std::pair<const char*, Integer>>> Attendus;
    Cardinal ProchainAttendu;
};

TModelePersonnes Modele(const CasTransaction& c)
{
    TModelePersonnes m;
    for (const auto& [n, p] : c.Attendus)
        m[n] = Personne(QString::fromUtf8(p.first), p.second);
    return m;
}

class ScenariosTransactions : public ::testing::TestWithParam<CasTransaction>
{
protected:
    void SetUp() override { TOptionsDebogageXi::TestsIndex = true; }
    void TearDown() override { TOptionsDebogageXi::TestsIndex = false; }
};

TEST_P(ScenariosTransactions, EtatFinal)
{
    const CasTransaction& cas = GetParam();
    TTablePersonnes t;
    const char* noms[] = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(t.xi->CreerArticle(Personne(QString::fromUtf8(noms[i]), 10 * (i + 1))), Cardinal(i + 1));
    for (std::size_t i = 0; i < cas.Script.size(); ++i) {
        const Etape& e = cas.Script[i];
        SCOPED_TRACE(i);
        switch (e.Operation) {
        case Op::Ouvrir: t.xi->DebuterTransaction(); break;
        case Op::Valider: t.xi->ValiderTransaction(); break;
        case Op::Annuler: t.xi->AnnulerTransaction(); break;
        case Op::Creer: EXPECT_EQ(t.xi->CreerArticle(Personne(e.Nom, e.Age)), e.Attendu); break;
        case Op::Modifier: EXPECT_TRUE(t.xi->ModifierArticle(e.Numeros[0], Personne(e.Nom, e.Age))); break;
        case Op::Supprimer: EXPECT_TRUE(t.xi->SupprimerArticles(e.Numeros)); break;
        case Op::Vider: t.xi->Vider(); break;
        }
    }
    EXPECT_FALSE(t.xi->EstEnTransaction());
    const TModelePersonnes attendu = Modele(cas);
    VerifierContenu(*t.xi.Xi, attendu);
    VerifierIndexes(t, attendu);
    EXPECT_EQ(t.xi->ProchainNumero(), cas.ProchainAttendu);
    // With every level closed no article carries a level's stamp.
    for (Cardinal n : t.xi->GetNumerosArticles()) {
        const Integer tampon = t.xi->ArticleDe(n)->FTransaction;
        EXPECT_TRUE(tampon == 0 || tampon == -2) << n << " " << tampon;
    }
}

const std::vector<std::pair<Cardinal, std::pair<const char*, Integer>>> Initial = {
    {1, {"a", 10}}, {2, {"b", 20}}, {3, {"c", 30}}, {4, {"d", 40}}, {5, {"e", 50}}};

auto Avec(std::vector<std::pair<Cardinal, std::pair<const char*, Integer>>> AChangements, TCardinalDynArray ASupprimes = {})
{
    auto r = Initial;
    for (const auto& c : AChangements) {
        auto it = std::find_if(r.begin(), r.end(), [&](const auto& x) { return x.first == c.first; });
        if (it != r.end())
            it->second = c.second;
        else
            r.push_back(c);
    }
    for (Cardinal n : ASupprimes)
        r.erase(std::remove_if(r.begin(), r.end(), [&](const auto& x) { return x.first == n; }), r.end());
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScenariosTransactions,
    ::testing::Values(
        CasTransaction{"ModifieDansDeuxNiveauxValideInterneAnnule", {O(), O(), M(3, "x", 33), V(), A()}, Initial, 6},
        CasTransaction{"ModificationAvantNiveauInterneGardee", {O(), M(3, "x", 33), O(), A(), V()}, Avec({{3, {"x", 33}}}), 6},
        CasTransaction{"CreeSupprimeValideSansTrace", {O(), C("f", 60, 6), S({6}), V()}, Initial, 6},
        CasTransaction{"SuppressionAnnulee", {O(), S({2}), A()}, Initial, 6},
        CasTransaction{"DeuxModificationsAnnulees", {O(), M(3, "x", 33), M(3, "y", 34), A()}, Initial, 6},
        CasTransaction{"NiveauxImbriquesValidesPuisAnnules",
                       {O(), C("f", 60, 6), O(), M(1, "z", 11), S({2}), C("g", 70, 2), V(), A()}, Initial, 6},
        CasTransaction{"AnnulationInterneSeule",
                       {O(), C("f", 60, 6), O(), M(1, "z", 11), S({6}), C("g", 70, 6), A(), V()}, Avec({{6, {"f", 60}}}), 7},
        CasTransaction{"ViderAnnule", {O(), M(1, "z", 11), VID(), C("h", 5, 1), A()}, Initial, 6},
        CasTransaction{"ViderValide", {O(), VID(), C("h", 5, 1), V()}, {{1, {"h", 5}}}, 2},
        CasTransaction{"ViderDansNiveauInterneValidePuisAnnule", {O(), C("f", 60, 6), O(), VID(), C("h", 5, 1), V(), A()}, Initial, 6},
        CasTransaction{"TrousReprisDansLeNiveau", {O(), S({2, 4}), C("f", 60, 2), C("g", 70, 4), A()}, Initial, 6},
        CasTransaction{"CreationsRemontentDeNiveauEnNiveau", {O(), O(), C("f", 60, 6), V(), O(), S({6}), V(), V()}, Initial, 6},
        CasTransaction{"NiveauxPartagesAnnules", {O(), O(), O(), M(2, "y", 21), A(), A(), A()}, Initial, 6},
        CasTransaction{"NiveauxPartagesValideInterne", {O(), O(), M(2, "y", 21), V(), V()}, Avec({{2, {"y", 21}}}), 6},
        CasTransaction{"ToutValide",
                       {O(), C("f", 60, 6), M(1, "z", 10), S({3}), O(), M(2, "y", 20), V(), V()},
                       Avec({{1, {"z", 10}}, {2, {"y", 20}}, {6, {"f", 60}}}, {3}), 3},
        CasTransaction{"EchangeDeClesUniquesAnnule", {O(), M(1, "tmp", 10), M(2, "a", 20), M(1, "b", 10), A()}, Initial, 6},
        CasTransaction{"EchangeDeClesUniquesValide", {O(), M(1, "tmp", 10), M(2, "a", 20), M(1, "b", 10), V()},
                       Avec({{1, {"b", 10}}, {2, {"a", 20}}}), 6},
        CasTransaction{"SupprimeLePlusHautPuisAnnule", {O(), S({5}), S({4}), C("f", 1, 4), A()}, Initial, 6},
        CasTransaction{"NiveauSansChangementAnnuleApresNiveauModifie", {O(), M(4, "w", 44), O(), A(), A()}, Initial, 6}),
    [](const ::testing::TestParamInfo<CasTransaction>& info) { return info.param.Nom; });

// ---------------------------------------------------------------------------

TEST(TransactionsXi, SuppressionAnnuleeRendLeMemeArticle)
{
    TTableTest<TXiPersonnes> xi;
    EXPECT_NE(xi->CreerArticle(Personne(u"a"_s)), 0u);
    EXPECT_NE(xi->CreerArticle(Personne(u"b"_s, 2)), 0u);
    EXPECT_NE(xi->CreerArticle(Personne(u"c"_s)), 0u);
    TArticleXi_* avant = xi->ArticleDe(2);
    xi->DebuterTransaction();
    EXPECT_TRUE(xi->SupprimerArticles({2}));
    xi->AnnulerTransaction();
    EXPECT_EQ(xi->ArticleDe(2), avant);
    EXPECT_EQ(xi->Lire(2).Nom, u"b"_s);
    EXPECT_EQ(xi->NumerosLibres().Count(), 0);
}

TEST(TransactionsXi, UneValidationCompleteOublieLesNiveaux)
{
    TTableTest<TXiPersonnes> xi;
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(xi->CreerArticle(Personne(u"x"_s, i)), 0u);
    xi->DebuterTransaction();
    xi->DebuterTransaction();
    EXPECT_TRUE(xi->ModifierArticle(3, Personne(u"y"_s)));
    xi->ValiderTransaction();
    xi->ValiderTransaction();
    EXPECT_FALSE(xi->EstEnTransaction());
    EXPECT_LE(xi->ArticleDe(3)->FTransaction, 0);
    // A fresh level takes a fresh copy of the committed record.
    xi->DebuterTransaction();
    EXPECT_TRUE(xi->ModifierArticle(3, Personne(u"z"_s)));
    xi->AnnulerTransaction();
    EXPECT_EQ(xi->Lire(3).Nom, u"y"_s);
}

TEST(TransactionsXi, OuvrirNeCouteRienTantQueRienNeChange)
{
    TTableTest<TXiPersonnes> xi;
    xi->DebuterTransaction();
    xi->DebuterTransaction();
    EXPECT_TRUE(xi->EstEnTransaction());
    EXPECT_EQ(xi->TransactionCourante(), nullptr);
    EXPECT_EQ(xi->NbTransactionsEnAttente(), 2);
    EXPECT_NE(xi->CreerArticle(Personne(u"a"_s)), 0u);
    EXPECT_NE(xi->TransactionCourante(), nullptr);
    EXPECT_EQ(xi->NbTransactionsEnAttente(), 0);
    EXPECT_EQ(xi->ArticleDe(1)->FTransaction, 5) << "créé au niveau 4";
    xi->DebuterTransaction();
    EXPECT_TRUE(xi->ModifierArticle(1, Personne(u"b"_s)));
    EXPECT_EQ(xi->ArticleDe(1)->FTransaction, 10) << "sauvé au niveau 8";
    xi->ValiderTransaction();
    EXPECT_EQ(xi->ArticleDe(1)->FTransaction, 5) << "l'état du niveau englobant revient";
    xi->ValiderTransaction();
    xi->ValiderTransaction();
    EXPECT_EQ(xi->ArticleDe(1)->FTransaction, -2);
    EXPECT_FALSE(xi->EstEnTransaction());
}

TEST(TransactionsXi, LeRecordTransactionnelValideEtAnnule)
{
    TTableTest<TXiPersonnes> xi;
    TypeTransactionXi t{xi->DebuterTransaction()};
    EXPECT_NE(xi->CreerArticle(Personne(u"a"_s)), 0u);
    t.Annuler();
    EXPECT_EQ(t.FXi, nullptr);
    EXPECT_EQ(xi->NbArticles(), 0u);
    t.FXi = xi->DebuterTransaction();
    EXPECT_NE(xi->CreerArticle(Personne(u"a"_s)), 0u);
    t.Valider();
    EXPECT_EQ(xi->NbArticles(), 1u);
    EXPECT_FALSE(xi->EstEnTransaction());
}

TEST(TransactionsXi, DestructionAvecNiveauxOuverts)
{
    auto* xi = Nouveau<TXiPersonnes>();
    xi->CreerIndex(true, {u"Nom"_s});
    EXPECT_NE(xi->CreerArticle(Personne(u"a"_s)), 0u);
    xi->DebuterTransaction();
    EXPECT_NE(xi->CreerArticle(Personne(u"b"_s)), 0u);
    xi->DebuterTransaction();
    EXPECT_TRUE(xi->ModifierArticle(1, Personne(u"c"_s)));
    EXPECT_TRUE(xi->SupprimerArticles({2}));
    Liberer(xi); // both levels rolled back, nothing leaked or freed twice
    SUCCEED();
}

// The records of managed fields survive backups, rollback and commit.
TEST(TransactionsXi, ChainesDansLesCopies)
{
    TTableTest<TXiPersonnes> xi;
    QString nom = u"nom partagé"_s;
    EXPECT_NE(xi->CreerArticle(Personne(nom)), 0u);
    xi->DebuterTransaction();
    EXPECT_TRUE(xi->ModifierArticle(1, Personne(u"autre"_s)));
    nom.clear();
    xi->AnnulerTransaction();
    EXPECT_EQ(xi->Lire(1).Nom, u"nom partagé"_s);
}

// ---------------------------------------------------------------------------
// Random operations against a model, with every index checked and the
// index self-test on.

TEST(TransactionsXi, OperationsAleatoiresContreUnModele)
{
    TOptionsDebogageXi::TestsIndex = true;
    QRandomGenerator alea(20240611);
    TTablePersonnes t;
    TModelePersonnes modele;
    std::vector<TModelePersonnes> pile;

    auto prochain = [&] {
        Cardinal n = 1;
        while (modele.count(n))
            ++n;
        return n;
    };
    auto conflit = [&](const TypePersonneTest& p, Cardinal AExclu) {
        for (const auto& [n, q] : modele) {
            if (n == AExclu)
                continue;
            if (q.Nom == p.Nom)
                return true;
            if (!p.Actif && !q.Actif && q.Age == p.Age)
                return true;
        }
        return false;
    };
    auto aleatoire = [&] {
        return Personne(QStringLiteral("n%1").arg(alea.bounded(60)), Integer(alea.bounded(25)), alea.bounded(3) == 0);
    };
    auto existant = [&] {
        auto it = modele.begin();
        std::advance(it, alea.bounded(int(modele.size())));
        return it->first;
    };

    for (int pas = 0; pas < 2500; ++pas) {
        SCOPED_TRACE(pas);
        const int choix = alea.bounded(100);
        if (choix < 8 && pile.size() < 4) {
            t.xi->DebuterTransaction();
            pile.push_back(modele);
        } else if (choix < 14 && !pile.empty()) {
            t.xi->ValiderTransaction();
            pile.pop_back();
        } else if (choix < 20 && !pile.empty()) {
            t.xi->AnnulerTransaction();
            modele = pile.back();
            pile.pop_back();
        } else if (choix < 55) {
            const TypePersonneTest p = aleatoire();
            const Cardinal attendu = conflit(p, 0) ? 0 : prochain();
            ASSERT_EQ(t.xi->CreerArticle(p), attendu);
            if (attendu)
                modele[attendu] = p;
            else
                EXPECT_EQ(t.xi->DerniereErreur(), CXiCreationRefusee);
        } else if (choix < 80 && !modele.empty()) {
            const Cardinal n = existant();
            const TypePersonneTest p = aleatoire();
            const bool accepte = !conflit(p, n);
            ASSERT_EQ(t.xi->ModifierArticle(n, p), accepte);
            if (accepte)
                modele[n] = p;
            else
                EXPECT_EQ(t.xi->DerniereErreur(), CXiModificationRefusee);
        } else if (choix < 99 && !modele.empty()) {
            TCardinalDynArray numeros;
            for (int k = alea.bounded(1, 4); k > 0; --k)
                numeros.append(existant());
            ASSERT_TRUE(t.xi->SupprimerArticles(numeros));
            for (Cardinal n : numeros)
                modele.erase(n);
        } else if (choix == 99) {
            t.xi->Vider();
            modele.clear();
        }
        if (pas % 7 == 0 || pile.empty()) {
            VerifierContenu(*t.xi.Xi, modele);
            VerifierIndexes(t, modele);
            if (::testing::Test::HasFailure())
                break;
        }
    }
    while (!pile.empty()) {
        t.xi->AnnulerTransaction();
        modele = pile.back();
        pile.pop_back();
    }
    VerifierContenu(*t.xi.Xi, modele);
    VerifierIndexes(t, modele);
    TOptionsDebogageXi::TestsIndex = false;
}

} // namespace
