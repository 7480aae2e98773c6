#include "core/xi/ChampsCalcules.h"

#include "SupportXi.h"

namespace {

// Counts modifications and refuses those of one number when asked.
class THookModifications : public THookXi
{
    CV_CLASSE(THookModifications, THookXi)
    using THookXi::THookXi;

    bool AvantModification(Cardinal ANumero, const void*, const void*) override { return ANumero != Refuse; }
    void ApresModification(Cardinal ANumero) override { Modifies.append(ANumero); }
    TObject* DebutTransaction() override { return nullptr; }
    void AnnulationTransaction(TObject*, Integer) override {}
    void ValidationTransaction(TObject*, Integer) override {}

    TCardinalDynArray Modifies;
    Cardinal Refuse = 0;
};

struct Ordres
{
    Integer ParNom(const void* a, const void* b)
    {
        return static_cast<const TypePersonneTest*>(a)->Nom.compare(static_cast<const TypePersonneTest*>(b)->Nom);
    }
    Integer FreresParNom(const void* a, const void* b, Integer) { return ParNom(a, b); }
    bool Majeur(Cardinal, const void* e) { return static_cast<const TypePersonneTest*>(e)->Age >= 18; }
    // Active when its parent is (or it has none) and its age is not 0.
    bool ActifSelonParent(Cardinal, const void* e)
    {
        const auto* p = static_cast<const TypePersonneTest*>(e);
        if (p->Age == 0)
            return false;
        const TypePersonneTest* parent = Xi ? Xi->Contenu(p->Parent) : nullptr;
        return !parent || parent == p || parent->Actif;
    }
    TXiPersonnes* Xi = nullptr;
};

struct FixtureChamps : ::testing::Test
{
    TTableTest<TXiPersonnes> xi;
    THookModifications* hook = nullptr;
    Ordres ordres;

    void SetUp() override
    {
        ordres.Xi = xi.Xi;
        hook = new THookModifications(xi.Xi);
        xi->AjouterHook(hook);
    }
    Ref<IChampTri> RangParNom() { return CreerChampTri(xi.Xi, u"Rang"_s, TComparaisonEnregistrements::De<&Ordres::ParNom>(&ordres)); }
    Ref<IChampTri> RangEnArbre()
    {
        return CreerChampTriAvecParente(xi.Xi, u"Rang"_s, u"Parent"_s, TComparateurContenu_::De<&Ordres::FreresParNom>(&ordres));
    }
    Cardinal Creer(const QString& ANom, Cardinal AParent = 0, Integer ARang = 0)
    {
        TypePersonneTest p = Personne(ANom, 20, false, AParent);
        p.Rang = ARang;
        return xi->CreerArticle(p);
    }
    Integer Rang(Cardinal n) { return xi->Lire(n).Rang; }
};

TEST_F(FixtureChamps, UnSeulArticleRienNeChange)
{
    Creer(u"seul"_s);
    RangParNom()->MettreAJour();
    EXPECT_EQ(Rang(1), 0);
    EXPECT_TRUE(hook->Modifies.isEmpty());
}

TEST_F(FixtureChamps, RangsDejaJustesNeSontPasReecrits)
{
    Creer(u"a"_s, 0, 1);
    Creer(u"b"_s, 0, 2);
    Creer(u"c"_s, 0, 3);
    Ref<IChampTri> tri = RangParNom();
    tri->MettreAJour();
    EXPECT_TRUE(hook->Modifies.isEmpty());

    Creer(u"0"_s); // sorts first
    tri->MettreAJour();
    EXPECT_EQ(hook->Modifies.size(), 4) << "tous réécrits";
    EXPECT_EQ(Rang(4), 1);
    EXPECT_EQ(Rang(1), 2);
    EXPECT_EQ(Rang(2), 3);
    EXPECT_EQ(Rang(3), 4);
    hook->Modifies.clear();
    tri->MettreAJour();
    EXPECT_TRUE(hook->Modifies.isEmpty()) << "l'ordre retenu est réutilisé";
}

TEST_F(FixtureChamps, OrdreDeLaForet)
{
    const Cardinal a = Creer(u"A"_s);
    const Cardinal c = Creer(u"C"_s, a);
    const Cardinal b = Creer(u"B"_s, a);
    RangEnArbre()->MettreAJour();
    EXPECT_EQ(Rang(a), 1);
    EXPECT_EQ(Rang(b), 2);
    EXPECT_EQ(Rang(c), 3);
    const Cardinal d = Creer(u"D"_s, c);
    const Cardinal z = Creer(u"0-racine"_s);
    const Cardinal e = Creer(u"AA"_s, b);
    RangEnArbre()->MettreAJour();
    // 0-racine, A, B, AA (child of B), C, D (child of C)
    EXPECT_EQ(Rang(z), 1);
    EXPECT_EQ(Rang(a), 2);
    EXPECT_EQ(Rang(b), 3);
    EXPECT_EQ(Rang(e), 4);
    EXPECT_EQ(Rang(c), 5);
    EXPECT_EQ(Rang(d), 6);
}

// Parent links from stored data may loop: the update ends and still gives
// every article a distinct rank.
TEST_F(FixtureChamps, CycleDeParentsEtParentAbsent)
{
    Creer(u"x"_s, 2);
    Creer(u"y"_s, 3);
    Creer(u"z"_s, 1);
    Creer(u"w"_s, 99); // designates nothing
    Creer(u"v"_s, 4);
    Creer(u"soi"_s, 6);
    RangEnArbre()->MettreAJour();
    QList<Integer> rangs;
    for (Cardinal n = 1; n <= 6; ++n)
        rangs.append(Rang(n));
    std::sort(rangs.begin(), rangs.end());
    EXPECT_EQ(rangs, (QList<Integer>{1, 2, 3, 4, 5, 6}));
    EXPECT_LT(Rang(4), Rang(5)) << "un parent avant son enfant";
}

TEST_F(FixtureChamps, MiseAJourAnnulable)
{
    Creer(u"b"_s);
    Creer(u"a"_s);
    xi->DebuterTransaction();
    RangParNom()->MettreAJour();
    EXPECT_EQ(Rang(2), 1);
    xi->AnnulerTransaction();
    EXPECT_EQ(Rang(1), 0);
    EXPECT_EQ(Rang(2), 0);
}

TEST_F(FixtureChamps, UnRefusNArretePasLaMiseAJour)
{
    Creer(u"c"_s);
    Creer(u"b"_s);
    Creer(u"a"_s);
    hook->Refuse = 2;
    RangParNom()->MettreAJour();
    EXPECT_EQ(Rang(3), 1);
    EXPECT_EQ(Rang(2), 0) << "refusé : inchangé";
    EXPECT_EQ(Rang(1), 3);
}

TEST_F(FixtureChamps, BooleenCalcule)
{
    EXPECT_NE(xi->CreerArticle(Personne(u"a"_s, 10, false)), 0u);
    EXPECT_NE(xi->CreerArticle(Personne(u"b"_s, 30, true)), 0u);
    Ref<IMajChampBool> majeur = CreerCalculChampBool(xi.Xi, u"Actif"_s, TPredicatArticleXi::De<&Ordres::Majeur>(&ordres));
    majeur->MettreAJour();
    EXPECT_TRUE(hook->Modifies.isEmpty()) << "déjà juste";
    EXPECT_TRUE(xi->ModifierArticle(1, Personne(u"a"_s, 19, false)));
    hook->Modifies.clear();
    majeur->MettreAJour();
    EXPECT_EQ(hook->Modifies, (TCardinalDynArray{1}));
    EXPECT_TRUE(xi->Lire(1).Actif);
    EXPECT_EQ(xi->Lire(1).Nom, u"a"_s);
    EXPECT_THROW(CreerCalculChampBool(xi.Xi, u"Inconnu"_s, TPredicatArticleXi::De<&Ordres::Majeur>(&ordres)), EExceptionErreurCreationIndex);
}

TEST_F(FixtureChamps, BooleenParentsDAbord)
{
    // Children created before their parents: number order alone would
    // compute a child from a stale parent.
    EXPECT_NE(xi->CreerArticle(Personne(u"petit-enfant"_s, 5, false, 2)), 0u);
    EXPECT_NE(xi->CreerArticle(Personne(u"enfant"_s, 5, false, 3)), 0u);
    EXPECT_NE(xi->CreerArticle(Personne(u"racine"_s, 5, false, 0)), 0u);
    EXPECT_NE(xi->CreerArticle(Personne(u"enfant inactif"_s, 0, true, 3)), 0u);
    EXPECT_NE(xi->CreerArticle(Personne(u"sous inactif"_s, 5, true, 4)), 0u);
    auto maj = CreerCalculChampBoolAvecParente(xi.Xi, u"Actif"_s, u"Parent"_s, TPredicatArticleXi::De<&Ordres::ActifSelonParent>(&ordres));
    maj->MettreAJour();
    EXPECT_TRUE(xi->Lire(3).Actif);
    EXPECT_TRUE(xi->Lire(2).Actif);
    EXPECT_TRUE(xi->Lire(1).Actif);
    EXPECT_FALSE(xi->Lire(4).Actif);
    EXPECT_FALSE(xi->Lire(5).Actif);
}

TEST_F(FixtureChamps, BooleenLongueChaineEtCycle)
{
    const Cardinal n = 20000;
    for (Cardinal i = 1; i <= n; ++i)
        EXPECT_NE(xi->CreerArticle(Personne(u"m"_s, 5, false, i == n ? 0 : i + 1)), 0u); // the root is the last
    EXPECT_NE(xi->CreerArticle(Personne(u"cycle1"_s, 5, false, n + 2)), 0u);
    EXPECT_NE(xi->CreerArticle(Personne(u"cycle2"_s, 5, false, n + 1)), 0u);
    auto maj = CreerCalculChampBoolAvecParente(xi.Xi, u"Actif"_s, u"Parent"_s, TPredicatArticleXi::De<&Ordres::ActifSelonParent>(&ordres));
    maj->MettreAJour();
    EXPECT_TRUE(xi->Lire(1).Actif) << "la chaîne entière, sans récursion";
    EXPECT_EQ(xi->NbArticles(), n + 2);
}

} // namespace
