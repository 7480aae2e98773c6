#include "SupportXi.h"

#include <string>
#include <vector>

namespace {

// A hook that writes what it is told and refuses on demand.
class THookJournal : public THookXi
{
    CV_CLASSE(THookJournal, THookXi)

    explicit THookJournal(TCustomXi* ATable) : THookXi(ATable) {}

    bool AvantCreation(Cardinal ANumero, const void* AEnregistrement) override
    {
        Journal << QStringLiteral("AvantCreation %1 %2").arg(ANumero).arg(static_cast<const TypePersonneTest*>(AEnregistrement)->Nom);
        return !RefuserCreation;
    }
    void ApresCreation(Cardinal ANumero) override { Journal << QStringLiteral("ApresCreation %1").arg(ANumero); }
    bool AvantModification(Cardinal ANumero, const void*, const void*) override
    {
        Journal << QStringLiteral("AvantModification %1").arg(ANumero);
        return !RefuserModification;
    }
    void ApresModification(Cardinal ANumero) override { Journal << QStringLiteral("ApresModification %1").arg(ANumero); }
    bool AvantSuppression(const TCardinalDynArray& ANumeros, const TypeEnregistrementsXi& AEnregistrements) override
    {
        QStringList noms;
        for (const void* e : AEnregistrements)
            noms << static_cast<const TypePersonneTest*>(e)->Nom;
        Journal << QStringLiteral("AvantSuppression %1 %2").arg(Texte(ANumeros), noms.join(u','));
        return !RefuserSuppression;
    }
    void ApresSuppression(const TCardinalDynArray& ANumeros) override
    {
        Journal << QStringLiteral("ApresSuppression %1 N=%2").arg(Texte(ANumeros)).arg(Table()->NbArticles());
    }
    void AvantVidage() override { Journal << QStringLiteral("AvantVidage"); }
    TObject* DebutTransaction() override { return nullptr; }
    void AnnulationTransaction(TObject*, Integer) override {}
    void ValidationTransaction(TObject*, Integer) override {}

    static QString Texte(const TCardinalDynArray& ANumeros)
    {
        QStringList t;
        for (Cardinal n : ANumeros)
            t << QString::number(n);
        return t.join(u',');
    }

    QStringList Journal;
    bool RefuserCreation = false;
    bool RefuserModification = false;
    bool RefuserSuppression = false;
};

// ---------------------------------------------------------------------------
// Numbering: scripts of creations (+) and deletions (-) from an empty table.

struct CasNumerotation
{
    std::string Nom;
    Integer NbCrees;                          // articles 1..n created first
    std::vector<TCardinalDynArray> Suppressions; // then these deletion calls
    std::vector<bool> ResultatsSuppression;
    TCardinalDynArray NumerosAttendus;
    TCardinalDynArray LibresAttendus;
    Cardinal ProchainAttendu;
};

class NumerotationXi : public ::testing::TestWithParam<CasNumerotation>
{
};

TEST_P(NumerotationXi, NumerosEtLibres)
{
    const CasNumerotation& cas = GetParam();
    TTableTest<TXiPersonnes> xi;
    for (Integer i = 1; i <= cas.NbCrees; ++i)
        ASSERT_EQ(xi->CreerArticle(Personne(QStringLiteral("p%1").arg(i))), Cardinal(i));
    for (std::size_t i = 0; i < cas.Suppressions.size(); ++i)
        EXPECT_EQ(xi->SupprimerArticles(cas.Suppressions[i]), cas.ResultatsSuppression[i]) << i;
    EXPECT_EQ(xi->GetNumerosArticles(), cas.NumerosAttendus);
    EXPECT_EQ(xi->NumerosLibres().Items(), cas.LibresAttendus);
    EXPECT_EQ(xi->ProchainNumero(), cas.ProchainAttendu);
    VerifierNumerotation(*xi.Xi);
    EXPECT_EQ(xi->CreerArticle(Personne(QStringLiteral("nouveau"))), cas.ProchainAttendu);
    VerifierNumerotation(*xi.Xi);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumerotationXi,
    ::testing::Values(
        CasNumerotation{"TrouRepris", 3, {{2}}, {true}, {1, 3}, {2}, 2},
        CasNumerotation{"PlusHautSupprime", 3, {{3}}, {true}, {1, 2}, {}, 3},
        CasNumerotation{"LibresAuDessusAbandonnes", 5, {{4}, {5}}, {true, true}, {1, 2, 3}, {}, 4},
        CasNumerotation{"PlusieursEnUnAppel", 5, {{5, 3, 4}}, {true}, {1, 2}, {}, 3},
        CasNumerotation{"ToutSupprime", 3, {{2}, {1, 3}}, {true, true}, {}, {}, 1},
        CasNumerotation{"NumeroAbsentToutOuRien", 4, {{2, 9}}, {false}, {1, 2, 3, 4}, {}, 5},
        CasNumerotation{"ZeroRefuse", 2, {{0}}, {false}, {1, 2}, {}, 3},
        // A number given twice is deleted once: counted twice, it would
        // corrupt the count and free the article twice.
        CasNumerotation{"NumeroRepeteSupprimeUneFois", 4, {{2, 2}}, {true}, {1, 3, 4}, {2}, 2},
        CasNumerotation{"PlusHautRepete", 4, {{4, 4, 3}}, {true}, {1, 2}, {}, 3}),
    [](const ::testing::TestParamInfo<CasNumerotation>& info) { return info.param.Nom; });

TEST(TableXi, SuppressionRefuseeLaisseLeStatutEtRienNeChange)
{
    TTableTest<TXiPersonnes> xi;
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(xi->CreerArticle(Personne(u"x"_s)), 0u);
    EXPECT_FALSE(xi->SupprimerArticles({2, 9}));
    EXPECT_EQ(xi->DerniereErreur(), CXiSuppressionArticleInexistant);
    EXPECT_EQ(DerniereErreurXiThread, CXiSuppressionArticleInexistant);
    EXPECT_EQ(xi->NbArticles(), 4u);
}

// ---------------------------------------------------------------------------
// Reading

TEST(TableXi, LecturesParNumeroEtModes)
{
    TTableTest<TXiPersonnes> xi;
    EXPECT_NE(xi->CreerArticle(Personne(u"Alice"_s, 30)), 0u);
    EXPECT_NE(xi->CreerArticle(Personne(u"Bruno"_s, 40)), 0u);
    EXPECT_TRUE(xi->SupprimerArticles({1}));

    EXPECT_EQ(xi->GetArticle(0, 0), nullptr);
    EXPECT_THROW(xi->GetArticle(0, 1), EExceptionArticleInexistant);
    EXPECT_THROW(xi->GetArticle(1, 1), EExceptionArticleInexistant);
    for (Byte mode : {Byte(2), Byte(3)}) {
        TArticleXi_* vide = xi->GetArticle(0, mode);
        ASSERT_NE(vide, nullptr);
        EXPECT_EQ(vide->FNumero, 0u);
        EXPECT_TRUE(static_cast<TypePersonneTest*>(vide->Contenu())->Nom.isEmpty());
    }
    EXPECT_EQ(xi->GetArticle(7, 4), nullptr);
    EXPECT_EQ(xi->Article(2)->Enr().Nom, u"Bruno"_s);

    TypePersonneTest p = Personne(u"restes"_s, 99);
    EXPECT_FALSE(xi->LireArticle(0, &p));
    EXPECT_TRUE(p.Nom.isEmpty());
    EXPECT_EQ(p.Age, 0);
    EXPECT_TRUE(xi->TryLire(2, p));
    EXPECT_EQ(p.Age, 40);
    EXPECT_FALSE(xi->TryLire(1, p));
    EXPECT_EQ(xi->Lire(2).Nom, u"Bruno"_s);
    EXPECT_THROW(xi->Lire(1), EExceptionArticleInexistant);

    EXPECT_FALSE(xi->ArticleExiste(0));
    EXPECT_EQ(TCustomXi::ContenuArticle(nullptr, 2), nullptr);
    EXPECT_EQ(TCustomXi::NumeroDuContenu(TCustomXi::ContenuArticle(xi.Xi, 2)), 2u);
    EXPECT_EQ(xi->FiltrerNumerosExistants({2, 1, 2, 0, 5}), (TCardinalDynArray{2, 2}));
}

TEST(TableXi, TableNulle)
{
    EXPECT_EQ(TCustomXi::NbArticles(nullptr), 0u);
    EXPECT_THROW(TCustomXi::VerifierArticleExiste(nullptr, 0, true), EExceptionArticleInexistant);
    TTableTest<TXiPersonnes> xi;
    EXPECT_NO_THROW(xi->VerifierArticleExiste(0, true));
    EXPECT_THROW(xi->VerifierArticleExiste(0, false), EExceptionArticleInexistant);
}

TEST(TableXi, MessageArticleInexistant)
{
    TTableTest<TXiPersonnes> xi;
    try {
        xi->Lire(3);
        FAIL();
    } catch (const EExceptionArticleInexistant& e) {
        EXPECT_EQ(e.Message(), u"Article inexistant"_s);
        EXPECT_EQ(e.FNumero, 3u);
        EXPECT_EQ(e.FTable, xi.Xi);
    }
    TOptionsDebogageXi::MessagesDetailles = true;
    EXPECT_EQ(EExceptionArticleInexistant(xi.Xi, 3).Message(), u"TXi<TypePersonneTest> Article inexistant"_s);
    TOptionsDebogageXi::MessagesDetailles = false;
}

TEST(TableXi, ParcoursToleraleLesSuppressions)
{
    TTableTest<TXiPersonnes> xi;
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(xi->CreerArticle(Personne(u"x"_s)), 0u);
    EXPECT_TRUE(xi->SupprimerArticles({2}));
    TypeParcoursXi parcours;
    parcours.Debut(xi.Xi);
    TCardinalDynArray vus;
    while (parcours.Suivant()) {
        vus.append(parcours.FNumero);
        if (parcours.FNumero == 3) {
            EXPECT_TRUE(xi->SupprimerArticles({4, 6}));
        }
    }
    EXPECT_EQ(vus, (TCardinalDynArray{1, 3, 5}));
}

TEST(TableXi, TriDeNumeros)
{
    struct TParAge
    {
        Integer Comparer(const void* a, const void* b)
        {
            return static_cast<const TypePersonneTest*>(a)->Age - static_cast<const TypePersonneTest*>(b)->Age;
        }
        bool GarderActifs(Cardinal, const void* e) { return static_cast<const TypePersonneTest*>(e)->Actif; }
    } ordre;
    TTableTest<TXiPersonnes> xi;
    EXPECT_NE(xi->CreerArticle(Personne(u"a"_s, 30, true)), 0u);
    EXPECT_NE(xi->CreerArticle(Personne(u"b"_s, 10, true)), 0u);
    EXPECT_NE(xi->CreerArticle(Personne(u"c"_s, 30, false)), 0u);
    EXPECT_NE(xi->CreerArticle(Personne(u"d"_s, 30, true)), 0u);
    const auto comparaison = TComparaisonEnregistrements::De<&TParAge::Comparer>(&ordre);
    EXPECT_EQ(xi->TrierNumeros({4, 1, 9, 3, 2, 1}, comparaison), (TCardinalDynArray{2, 1, 1, 3, 4}));
    EXPECT_EQ(xi->TrierNumeros({4, 1, 9, 3, 2, 1}, comparaison, {}, true), (TCardinalDynArray{2, 1, 3, 4}));
    EXPECT_EQ(xi->TrierNumeros({4, 1, 3, 2}, comparaison, TFiltreArticleXi::De<&TParAge::GarderActifs>(&ordre)),
              (TCardinalDynArray{2, 1, 4}));
}

// ---------------------------------------------------------------------------
// Hooks

struct FixtureHook : ::testing::Test
{
    TTableTest<TXiPersonnes> xi;
    THookJournal* hook = nullptr;
    void SetUp() override
    {
        EXPECT_NE(xi->CreerArticle(Personne(u"a"_s)), 0u);
        EXPECT_NE(xi->CreerArticle(Personne(u"b"_s)), 0u);
        EXPECT_NE(xi->CreerArticle(Personne(u"c"_s)), 0u);
        hook = new THookJournal(xi.Xi);
        xi->AjouterHook(hook);
    }
};

TEST_F(FixtureHook, CreationRefuseeNeChangeRien)
{
    EXPECT_TRUE(xi->SupprimerArticles({2}));
    hook->Journal.clear();
    hook->RefuserCreation = true;
    EXPECT_EQ(xi->CreerArticle(Personne(u"z"_s)), 0u);
    EXPECT_EQ(xi->DerniereErreur(), CXiCreationRefusee);
    EXPECT_EQ(DerniereErreurXiThread, CXiCreationRefusee);
    EXPECT_EQ(xi->HookRefus(), hook);
    EXPECT_EQ(xi->NbArticles(), 2u);
    EXPECT_EQ(xi->NumerosLibres().Items(), (QList<Cardinal>{2}));
    const TypePersonneTest premier = xi->Lire(1);
    EXPECT_EQ(xi->HooksRefusantCreation(&premier), (QList<THookXi*>{hook}));
    EXPECT_EQ(hook->Journal, (QStringList{u"AvantCreation 2 z"_s, u"AvantCreation 2 a"_s}));

    hook->RefuserCreation = false;
    EXPECT_EQ(xi->CreerArticle(Personne(u"z"_s)), 2u);
    EXPECT_EQ(xi->HookRefus(), nullptr);
    EXPECT_EQ(xi->DerniereErreur(), CXiCree);
}

TEST_F(FixtureHook, ModificationEtSuppressionRefusees)
{
    hook->RefuserModification = true;
    EXPECT_FALSE(xi->ModifierArticle(2, Personne(u"B"_s)));
    EXPECT_EQ(xi->DerniereErreur(), CXiModificationRefusee);
    EXPECT_EQ(xi->Lire(2).Nom, u"b"_s);
    EXPECT_FALSE(xi->ModifierArticle(8, Personne(u"B"_s)));
    EXPECT_EQ(xi->DerniereErreur(), CXiModificationArticleInexistant);

    hook->RefuserSuppression = true;
    EXPECT_FALSE(xi->SupprimerArticles({1, 3}));
    EXPECT_EQ(xi->HookRefus(), hook);
    EXPECT_EQ(xi->NbArticles(), 3u);
}

TEST_F(FixtureHook, OrdreDesAppels)
{
    EXPECT_TRUE(xi->ModifierArticle(1, Personne(u"A"_s)));
    EXPECT_TRUE(xi->SupprimerArticles({3, 1}));
    xi->Vider();
    EXPECT_EQ(hook->Journal, (QStringList{u"AvantModification 1"_s, u"ApresModification 1"_s,
                                          u"AvantSuppression 3,1 c,A"_s, u"ApresSuppression 3,1 N=3"_s, u"AvantVidage"_s}));
    EXPECT_EQ(xi->NbArticles(), 0u);
    EXPECT_EQ(xi->ProchainNumero(), 1u);
}

// A hook that leaves the table while it is being told does not disturb the pass.
TEST_F(FixtureHook, HookQuiSeRetirePendantLAppel)
{
    class THookPartant : public THookJournal
    {
    public:
        using THookJournal::THookJournal;
        void ApresCreation(Cardinal ANumero) override
        {
            THookJournal::ApresCreation(ANumero);
            Table()->RetirerHook(this);
        }
    };
    auto* partant = new THookPartant(xi.Xi);
    xi->RetirerHook(hook);
    xi->AjouterHook(partant);
    xi->AjouterHook(hook);
    EXPECT_NE(xi->CreerArticle(Personne(u"d"_s)), 0u);
    EXPECT_EQ(hook->Journal, (QStringList{u"AvantCreation 4 d"_s, u"ApresCreation 4"_s}));
    EXPECT_EQ(xi->Hooks(), (QList<THookXi*>{hook}));
    Liberer(partant);
}

TEST(TableXi, EnsembleDeNumerosSuitLaTable)
{
    TTableTest<TXiPersonnes> xi;
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(xi->CreerArticle(Personne(u"x"_s)), 0u);
    auto* ensemble = new TEnsembleNumerosArticles(xi.Xi);
    ensemble->AssignSorted({1, 3, 5});
    EXPECT_TRUE(xi->SupprimerArticles({3}));
    EXPECT_EQ(ensemble->Items(), (QList<Cardinal>{1, 5}));

    xi->DebuterTransaction();
    EXPECT_TRUE(xi->SupprimerArticles({5}));
    ensemble->Add(2);
    EXPECT_EQ(ensemble->Items(), (QList<Cardinal>{1, 2}));
    xi->AnnulerTransaction();
    EXPECT_EQ(ensemble->Items(), (QList<Cardinal>{1, 5}));

    xi->Vider();
    EXPECT_EQ(ensemble->Count(), 0);
    Liberer(ensemble);
    EXPECT_TRUE(xi->Hooks().isEmpty()) << "le crochet quitte la table avec l'ensemble";
}

TEST(TableXi, LaTableLibereSesEnsembles)
{
    auto* xi = Nouveau<TXiPersonnes>();
    auto* ensemble = new TEnsembleNumerosArticles(xi);
    ensemble->Add(1);
    Liberer(xi); // frees the hook, which frees the set
    SUCCEED();
}

TEST(TableXi, EnregistrementsTemporaires)
{
    TTableTest<TXiPersonnes> xi;
    auto* tmp = static_cast<TypePersonneTest*>(xi->AllouerEnregistrementTemporaire(true));
    EXPECT_EQ(tmp->Age, 0);
    EXPECT_TRUE(tmp->Nom.isNull());
    tmp->Nom = u"temporaire"_s;
    xi->LibererEnregistrementTemporaire(tmp, true);
    xi->LibererEnregistrementTemporaire(nullptr, true);
}

TEST(TableXi, ChampsDecrits)
{
    TTableTest<TXiPersonnes> xi;
    EXPECT_EQ(xi->GetNomsChamps(), (QStringList{u"Ident"_s, u"Nom"_s, u"Age"_s, u"Actif"_s, u"Parent"_s, u"Rang"_s}));
    EXPECT_EQ(xi->GetInfosChamps(), xi->GetInfosChamps());
}

} // namespace

#include "core/serialization/ServiceInvocable.h"
#include "core/xi/DbgXi.h"

namespace {

TEST(TableXi, SerialiseurAutomatiqueGarde)
{
    TTableTest<TXiPersonnes> xi;
    Ref<ISerialisateurParametre> s = xi->GetSerialiseurAuto();
    ASSERT_TRUE(s);
    EXPECT_EQ(s.Get(), xi->GetSerialiseurAuto().Get()) << "fait une fois, gardé";
    EXPECT_TRUE(s->EstGere()) << "l'enregistrement contient une chaîne";
}

TEST(TableXi, TextesDuVisualiseur)
{
    TTableTest<TXiPersonnes> xi;
    EXPECT_NE(xi->CreerArticle(Personne(u"Alice"_s, 30, true)), 0u);
    const QStringList titres = TDbgXi::EntetesChamps(xi.Xi);
    ASSERT_EQ(titres.size(), 7);
    EXPECT_EQ(titres[0], u"Numero @0 : tkInteger"_s);
    EXPECT_TRUE(titres[2].startsWith(u"Nom @"_s)) << titres[2].toStdString();
    const QList<QStringList> lignes = TDbgXi::ContenusArticles(xi.Xi, {1, 5});
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_EQ(lignes[0].value(0), u"1"_s);
    EXPECT_EQ(lignes[0].value(2), u"Alice"_s);
    EXPECT_EQ(lignes[0].value(3), u"30"_s);
    EXPECT_EQ(lignes[1], (QStringList{u"5"_s, u"<>"_s, u"<>"_s, u"<>"_s, u"<>"_s, u"<>"_s, u"<>"_s}));
    EXPECT_TRUE(TDbgXi::EntetesChamps(nullptr).isEmpty());
}

} // namespace
