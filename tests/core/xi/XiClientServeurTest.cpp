#include "SupportXi.h"

#include <array>

namespace {

struct TypeSalleTest
{
    Cardinal Ident = 0;
    QString Nom;
};
CV_ENREGISTREMENT(TypeSalleTest, Ident, Nom)

CV_ENUM(TypeGenreRessourceTest, grAucun, grSalle, grMateriel, grInconnu)

struct TypeCoursTest
{
    Cardinal Ident = 0;
    QString Libelle;
    Cardinal Salle = 0;
    Cardinal SalleIdent = 0;
    Cardinal Parent = 0;
    TypeGenreRessourceTest Genre = TypeGenreRessourceTest::grAucun;
    Cardinal Ressource = 0;
    std::array<Cardinal, 2> Suppleants{};
};
CV_ENREGISTREMENT(TypeCoursTest, Ident, Libelle, Salle, SalleIdent, Parent, Genre, Ressource, Suppleants)

struct TypeSansIdentTest
{
    Integer Ident = 0; // not a Cardinal: no identifier
    QString Nom;
};
CV_ENREGISTREMENT(TypeSansIdentTest, Ident, Nom)

class TXiSallesTest : public TXiClientServeur<TypeSalleTest>
{
    CV_CLASSE(TXiSallesTest, TXiClientServeur<TypeSalleTest>)
};

class TXiMaterielsTest : public TXiClientServeur<TypeSalleTest>
{
    CV_CLASSE(TXiMaterielsTest, TXiClientServeur<TypeSalleTest>)
};

class TXiCoursTest : public TXiClientServeur<TypeCoursTest>
{
    CV_CLASSE(TXiCoursTest, TXiClientServeur<TypeCoursTest>)

    TXiSallesTest* Salles = nullptr;

    void DeclarerReferencements() override
    {
        DeclarerReferencement(u"Salle"_s, Salles, false);
        DeclarerReferencementParIdent(u"SalleIdent"_s, Salles, true);
        DeclarerReferencement(u"Parent"_s, this, true);
        DeclarerReferencementParGenre(TypeInfo<TypeGenreRessourceTest>(), false, u"Ressource"_s, u"Genre"_s, true);
        DeclarerReferencement(u"Suppleants[*]"_s, Salles, true);
        DeclarerReferencement(u"ChampAbsent"_s, Salles, true); // declares nothing
    }
};

TypeSalleTest Salle(const QString& ANom)
{
    TypeSalleTest s;
    s.Nom = ANom;
    return s;
}

TypeSalleTest Renommee(const TypeSalleTest& ASalle, const QString& ANom)
{
    TypeSalleTest s = ASalle;
    s.Nom = ANom;
    return s;
}

TypeCoursTest Cours(const QString& ALibelle, Cardinal ASalle, Cardinal AParent = 0)
{
    TypeCoursTest c;
    c.Libelle = ALibelle;
    c.Salle = ASalle;
    c.Parent = AParent;
    return c;
}

// Creates, from its own record, one more room when the first moved one is
// placed; may refuse every creation.
class THookSalleEnPlus : public THookXi
{
    CV_CLASSE(THookSalleEnPlus, THookXi)

public:
    explicit THookSalleEnPlus(TCustomXi* ATable) : THookXi(ATable) {}
    bool AvantCreation(Cardinal, const void*) override { return !Refuser; }
    void ApresCreation(Cardinal) override
    {
        if (!EnPlus.Nom.isEmpty() && Table()->NbArticles() == 4)
            Numero = static_cast<TXiSallesTest*>(Table())->AppliquerCreation(EnPlus);
    }
    TObject* DebutTransaction() override { return nullptr; }
    void AnnulationTransaction(TObject*, Integer) override {}
    void ValidationTransaction(TObject*, Integer) override {}
    bool Refuser = false;
    TypeSalleTest EnPlus;
    Cardinal Numero = 0;
};

// A small base: rooms, equipment, courses that refer to both.
struct FixtureBase : ::testing::Test
{
    TTableTest<TXiSallesTest> salles;
    TTableTest<TXiMaterielsTest> materiels;
    TTableTest<TXiCoursTest> cours;
    TAssocParGenreValeurEtTable assoc;

    void SetUp() override
    {
        salles->CreerIndex(true, {u"Nom"_s});
        assoc.Ajouter(TypeInfo<TypeGenreRessourceTest>(), {nullptr, salles.Xi, materiels.Xi});
        cours->SetAssocGenre(&assoc);
        cours->Salles = salles.Xi;
        cours->DeclarerReferencements();
        for (const char* nom : {"A101", "B202", "C303"}) {
            TypeSalleTest s = Salle(QString::fromUtf8(nom));
            salles->Creer(s);
        }
        TypeSalleTest m = Salle(u"Projecteur"_s);
        materiels->Creer(m);
    }
    void TearDown() override
    {
        TOptionsDebogageXi::MessagesDetailles = false;
        TOptionsDebogageXi::TestsIndex = false;
    }

    Cardinal CreerCours(TypeCoursTest c) { return cours->Creer(c); }
};

TEST_F(FixtureBase, IdentsEmisRendusEtAnnules)
{
    EXPECT_EQ(salles->GetIdent(1), 1u);
    EXPECT_EQ(salles->GetIdent(3), 3u);
    EXPECT_EQ(salles->DernierIdent(), 3u);
    TypeSalleTest doublon = Salle(u"A101"_s);
    EXPECT_THROW(salles->Creer(doublon), EExceptionCreationImpossible);
    EXPECT_EQ(salles->DernierIdent(), 3u) << "l'Ident émis est rendu";
    TypeSalleTest d = Salle(u"D404"_s);
    EXPECT_EQ(salles->Creer(d), 4u);
    EXPECT_EQ(d.Ident, 4u) << "écrit dans l'enregistrement de l'appelant";

    salles->DebuterTransaction();
    TypeSalleTest e = Salle(u"E505"_s);
    salles->Creer(e);
    EXPECT_EQ(salles->DernierIdent(), 5u);
    salles->AnnulerTransaction();
    EXPECT_EQ(salles->DernierIdent(), 4u);
    TypeSalleTest f = Salle(u"F606"_s);
    salles->Creer(f);
    EXPECT_EQ(f.Ident, 5u);

    EXPECT_EQ(salles->ChercherParIdent(5), 5u);
    EXPECT_EQ(salles->ChercherParIdent(77), 0u);
    EXPECT_EQ(salles->ChercherParIdentAvecException(0), 0u);
    EXPECT_THROW(salles->ChercherParIdentAvecException(77), EExceptionArticleInexistant);
    EXPECT_EQ(salles->GetIdentAvecException(0), 0u);
    EXPECT_THROW(salles->GetIdentAvecException(42), EExceptionArticleInexistant);
    EXPECT_NE(salles->IndexIdent(), nullptr);
    EXPECT_EQ(salles->IndexUniqueSecondaire(), salles->IndexesUniques().value(1));
}

TEST(XiClientServeur, SansIdentCardinal)
{
    TTableTest<TXiClientServeur<TypeSansIdentTest>> xi;
    EXPECT_EQ(xi->IndexIdent(), nullptr);
    EXPECT_EQ(xi->OffsetIdent(), -1);
    TypeSansIdentTest r;
    r.Ident = 7;
    r.Nom = u"x"_s;
    EXPECT_EQ(xi->Creer(r), 1u);
    EXPECT_EQ(r.Ident, 7) << "aucun Ident émis";
    EXPECT_EQ(xi->GetIdent(1), 0u);
    EXPECT_EQ(xi->LireIdentEnregistrement(&r), 0u);
    r.Ident = 8;
    EXPECT_TRUE(xi->Modifier(1, r)) << "0 = 0 sans index d'Ident";
}

TEST_F(FixtureBase, ModificationDeLIdentRefusee)
{
    TypeSalleTest s = salles->Lire(2);
    s.Nom = u"B-bis"_s;
    EXPECT_TRUE(salles->Modifier(2, s));
    s.Ident = 9;
    try {
        salles->Modifier(2, s);
        FAIL();
    } catch (const EExceptionModificationIdent& e) {
        EXPECT_EQ(e.Message(), u"Tentative de modification d'un champ protégé (ident)"_s);
    }
    EXPECT_THROW(salles->Modifier(8, s), EExceptionArticleInexistant);
    s = salles->Lire(2);
    s.Nom = u"A101"_s;
    try {
        salles->Modifier(2, s);
        FAIL();
    } catch (const EExceptionModificationImpossible& e) {
        EXPECT_EQ(e.Message(), u"Erreur : modification de l'article impossible"_s);
    }
    EXPECT_EQ(salles->Lire(2).Nom, u"B-bis"_s);
}

TEST_F(FixtureBase, MessagesDeCreationImpossible)
{
    TypeSalleTest doublon = Salle(u"A101"_s);
    try {
        salles->Creer(doublon);
        FAIL();
    } catch (const EOperationImpossibleCS& e) {
        EXPECT_EQ(e.Message(), u"Erreur : création de l'article impossible"_s);
    }
    TOptionsDebogageXi::MessagesDetailles = true;
    try {
        salles->Creer(doublon);
        FAIL();
    } catch (const EExceptionCreationImpossible& e) {
        EXPECT_EQ(e.Message(), u"Erreur : création de l'article impossible\n\rTXiSallesTest"_s);
    }
}

TEST_F(FixtureBase, ReferencesALaCreation)
{
    EXPECT_EQ(cours->ReferencementsSortants().size(), 6) << "Salle, SalleIdent, Parent, Ressource, deux suppléants";
    EXPECT_EQ(CreerCours(Cours(u"maths"_s, 1)), 1u);
    try {
        CreerCours(Cours(u"sans salle"_s, 0));
        FAIL();
    } catch (const EExceptionReferencementInvalide& e) {
        EXPECT_EQ(e.Message(), u"Erreur de référencement"_s);
        ASSERT_EQ(e.FReferencements.size(), 1);
        EXPECT_EQ(e.FReferencements[0]->FChamp->FNomChamp, u"Salle"_s);
    }
    EXPECT_EQ(cours->DernierIdent(), 1u) << "rien n'est émis quand les références sont refusées";
    cours->SetNullAutorise(true);
    EXPECT_EQ(CreerCours(Cours(u"sans salle"_s, 0)), 2u);
    cours->SetNullAutorise(false);

    TypeCoursTest c = Cours(u"mauvais"_s, 9);
    c.SalleIdent = 99;
    c.Suppleants[1] = 8;
    TOptionsDebogageXi::MessagesDetailles = true;
    try {
        CreerCours(c);
        FAIL();
    } catch (const EExceptionReferencementInvalide& e) {
        EXPECT_EQ(e.Message(), u"Erreur de référencement : TXiCoursTest : Salle -> TXiSallesTest, "
                               "TXiCoursTest : (par_ident, null_ok) SalleIdent -> TXiSallesTest, "
                               "TXiCoursTest : (null_ok) Suppleants[1] -> TXiSallesTest"_s);
    }
    c = Cours(u"par ident"_s, 2);
    c.SalleIdent = salles->GetIdent(3);
    c.Genre = TypeGenreRessourceTest::grMateriel;
    c.Ressource = 1;
    EXPECT_EQ(CreerCours(c), 3u);
    c.Ressource = 2;
    EXPECT_THROW(CreerCours(c), EExceptionReferencementInvalide) << "pas de matériel 2";
    c.Genre = TypeGenreRessourceTest::grInconnu;
    c.Ressource = 1234;
    EXPECT_EQ(CreerCours(c), 4u) << "un genre sans table est toujours valide";
}

TEST_F(FixtureBase, ReferencesALaModification)
{
    cours->SetNullAutorise(true);
    const Cardinal n = CreerCours(Cours(u"sans salle"_s, 0));
    cours->SetNullAutorise(false);
    TypeCoursTest c = cours->Lire(n);
    c.Libelle = u"renommé"_s;
    EXPECT_TRUE(cours->Modifier(n, c)) << "seules les références changées sont contrôlées";
    c.SalleIdent = 42;
    EXPECT_THROW(cours->Modifier(n, c), EExceptionReferencementInvalide);
    c.SalleIdent = 0;
    c.Salle = 3;
    EXPECT_TRUE(cours->Modifier(n, c));
    EXPECT_EQ(cours->Lire(n).Salle, 3u);
}

TEST_F(FixtureBase, SuppressionDArticlesReferences)
{
    const Cardinal c1 = CreerCours(Cours(u"maths"_s, 1));
    TypeCoursTest c = Cours(u"physique"_s, 2);
    c.Suppleants[0] = 3;
    c.Genre = TypeGenreRessourceTest::grMateriel;
    c.Ressource = 1;
    const Cardinal c2 = CreerCours(c);

    try {
        salles->Supprimer({1});
        FAIL();
    } catch (const EExceptionReferencementArticleSurSuppression& e) {
        EXPECT_EQ(e.Message(), u"Tentative de suppression d'un article référencé"_s);
        EXPECT_EQ(e.FNumeroArticle, 1u);
        EXPECT_EQ(e.FTable, salles.Xi);
        EXPECT_TRUE(e.FReferencements.isEmpty());
    }
    TOptionsDebogageXi::MessagesDetailles = true;
    try {
        salles->Supprimer({3});
        FAIL();
    } catch (const EExceptionReferencementArticleSurSuppression& e) {
        EXPECT_EQ(e.Message(), u"Tentative de suppression d'un article référencé : TXiCoursTest : (null_ok) Suppleants[0] -> TXiSallesTest[2]"_s);
        EXPECT_EQ(e.FReferencements.size(), 1);
    }
    EXPECT_THROW(materiels->Supprimer({1}), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(salles->Supprimer({2, 1}), EExceptionReferencementArticleSurSuppression);
    EXPECT_EQ(salles->NbArticles(), 3u);

    EXPECT_TRUE(salles->EstReference(1));
    EXPECT_TRUE(salles->EstReferencePar(cours.Xi, 2));
    EXPECT_FALSE(salles->EstReferencePar(salles.Xi, 2));
    EXPECT_EQ(salles->NbReferences(2), 1);
    EXPECT_EQ(salles->ListeNumerosReferencantsPar(1, cours.Xi), (TCardinalDynArray{c1}));
    EXPECT_EQ(salles->TablesReferencantes().size(), 5) << "Salle, SalleIdent, Ressource et les deux suppléants";
    EXPECT_EQ(materiels->TablesReferencantes(), (QList<TXiClientServeur_*>{cours.Xi}));

    cours->Supprimer({c1, c2});
    salles->Supprimer({1, 3});
    materiels->Supprimer({1});
    EXPECT_EQ(salles->NbArticles(), 1u);
    EXPECT_EQ(materiels->NbArticles(), 0u);
}

// A hook that vetoes every change.
class THookVeto : public THookXi
{
    CV_CLASSE(THookVeto, THookXi)
    using THookXi::THookXi;

    bool AvantCreation(Cardinal, const void*) override { return false; }
    bool AvantModification(Cardinal, const void*, const void*) override { return false; }
    bool AvantSuppression(const TCardinalDynArray&, const TypeEnregistrementsXi&) override { return false; }
    TObject* DebutTransaction() override { return nullptr; }
    void AnnulationTransaction(TObject*, Integer) override {}
    void ValidationTransaction(TObject*, Integer) override {}
};

// A deletion that a hook vetoes is not reported as done.
TEST_F(FixtureBase, SuppressionRefuseeParUnHook)
{
    salles->AjouterHook(Nouveau<THookVeto>(salles.Xi));
    try {
        salles->Supprimer({2});
        FAIL();
    } catch (const EOperationImpossibleCS& e) {
        EXPECT_EQ(e.Message(), u"Erreur : suppression de l'article impossible"_s);
    }
    EXPECT_TRUE(salles->ArticleExiste(2));
}

// Only the repeated key is accepted on the received path: another hook's
// veto is reported by the result and the status, for the command reader.
TEST_F(FixtureBase, ChangementRecuRefuseParUnHook)
{
    auto* veto = Nouveau<THookVeto>(salles.Xi);
    salles->AjouterHook(veto);
    TypeSalleTest recue = Salle(u"E505"_s);
    recue.Ident = 20;
    EXPECT_EQ(salles->AppliquerCreation(recue), 0u);
    EXPECT_EQ(salles->DerniereErreur(), CXiCreationRefusee);
    EXPECT_EQ(salles->HookRefus(), veto);
    EXPECT_FALSE(salles->AppliquerModification(1, Renommee(salles->Lire(1), u"Z"_s)));
    EXPECT_EQ(salles->DerniereErreur(), CXiModificationRefusee);
    EXPECT_FALSE(salles->AppliquerSuppression({1}));
    EXPECT_EQ(salles->NbArticles(), 3u);
    EXPECT_EQ(salles->Lire(1).Nom, u"A101"_s);
    EXPECT_TRUE(salles->UniciteVerifiee()) << "le chemin reçu rend la main à l'unicité";
}

TEST_F(FixtureBase, AutoReferences)
{
    const Cardinal a = CreerCours(Cours(u"a"_s, 1));
    const Cardinal b = CreerCours(Cours(u"b"_s, 1, a));
    TypeCoursTest ca = cours->Lire(a);
    ca.Parent = b;
    cours->Modifier(a, ca); // a and b refer to each other
    const Cardinal soi = CreerCours(Cours(u"soi"_s, 1));
    TypeCoursTest cs = cours->Lire(soi);
    cs.Parent = soi;
    cours->Modifier(soi, cs);

    EXPECT_THROW(cours->Supprimer({a}), EExceptionReferencementArticleSurSuppression);
    EXPECT_FALSE(cours->EstReference(soi)) << "un article qui se désigne lui-même ne se bloque pas";
    cours->Supprimer({soi});
    cours->Supprimer({a, b});
    EXPECT_EQ(cours->NbArticles(), 0u);
    EXPECT_EQ(cours->ChampsAutoReferences(), (TInfoChampDynArray{cours->GetInfosChamps()->GetInfoChamp(u"Parent"_s)}));
}

TEST_F(FixtureBase, QuestionsSurLesReferences)
{
    TypeCoursTest c = Cours(u"maths"_s, 2);
    c.SalleIdent = 3;
    c.Genre = TypeGenreRessourceTest::grMateriel;
    c.Ressource = 1;
    const Cardinal n = CreerCours(c);
    const QList<TypeArticleReference> refs = cours->ArticlesReferences(n);
    ASSERT_EQ(refs.size(), 3);
    EXPECT_EQ(refs[0].Table, salles.Xi);
    EXPECT_EQ(refs[0].Numero, 2u);
    EXPECT_EQ(refs[1].Numero, 3u);
    EXPECT_EQ(refs[2].Table, materiels.Xi);

    TInfosChamps* infos = cours->GetInfosChamps();
    TXiClientServeur_* table = nullptr;
    Cardinal numero = 0;
    EXPECT_TRUE(cours->ReferenceChamp(infos->GetInfoChamp(u"Ressource"_s), &c, table, numero));
    EXPECT_EQ(table, materiels.Xi);
    EXPECT_EQ(numero, 1u);
    EXPECT_FALSE(cours->ReferenceChamp(infos->GetInfoChamp(u"Libelle"_s), &c, table, numero));
    EXPECT_EQ(cours->TablesDestinationChamp(infos->GetInfoChamp(u"Ressource"_s)),
              (QList<TXiClientServeur_*>{salles.Xi, materiels.Xi}));
    EXPECT_EQ(cours->TableDestinationDeClasse(TXiMaterielsTest::Classe()), materiels.Xi);
    EXPECT_EQ(cours->TableDestinationDeClasse(TXiCourant::Classe()), salles.Xi);
    EXPECT_EQ(cours->IndexUniqueSecondaire(), nullptr);
    EXPECT_EQ(salles->IndexUniqueSansAutoReference(), salles->IndexUniqueSecondaire());

    struct TConversion
    {
        Cardinal Convertir(TXiClientServeur_* t, Cardinal n, bool parIdent, bool) { return t && n ? n * 10 + (parIdent ? 1 : 0) : 0; }
    } conversion;
    cours->ConvertirReferences(&c, TConversionReference::De<&TConversion::Convertir>(&conversion), true);
    EXPECT_EQ(c.Salle, 20u);
    EXPECT_EQ(c.SalleIdent, 31u);
    EXPECT_EQ(c.Ressource, 10u);
    EXPECT_THROW(cours->ConvertirReferences(&c, TConversionReference::De<&TConversion::Convertir>(&conversion), true),
                 EExceptionReferencementInvalide);
}

// A number with no Ident (absent, or an article made without one) is
// designated by no by-Ident field: a null field is no reference.
TEST_F(FixtureBase, UnNumeroSansIdentNEstDesignePasParLesChampsNuls)
{
    CreerCours(Cours(u"maths"_s, 1)); // SalleIdent left null
    const Cardinal sansIdent = salles->CreerArticle(Salle(u"D404"_s));
    ASSERT_EQ(salles->GetIdent(sansIdent), 0u);
    for (Cardinal n : {sansIdent, 99u}) {
        EXPECT_FALSE(salles->EstReference(n)) << n;
        EXPECT_EQ(salles->NbReferences(n), 0) << n;
        EXPECT_TRUE(salles->ListeNumerosReferencantsPar(n, cours.Xi).isEmpty()) << n;
    }
    EXPECT_NO_THROW(salles->Supprimer({99}));
    EXPECT_EQ(salles->DerniereErreur(), CXiSuppressionArticleInexistant);
    EXPECT_NO_THROW(salles->Supprimer({sansIdent}));
    EXPECT_FALSE(salles->ArticleExiste(sansIdent));
}

TEST_F(FixtureBase, ValeursInterdites)
{
    auto* r = static_cast<TReferencementSimple*>(cours->ReferencementsSortants()[0]);
    r->FValsInterdites = new TListeValInterdites(1, new TListeValInterdites(3, nullptr));
    EXPECT_THROW(CreerCours(Cours(u"x"_s, 3)), EExceptionReferencementInvalide);
    EXPECT_EQ(CreerCours(Cours(u"x"_s, 2)), 1u);
    cours->LibererValeursInterdites();
    EXPECT_EQ(r->FValsInterdites, nullptr);
    EXPECT_EQ(CreerCours(Cours(u"y"_s, 3)), 2u);
}

// Changes handed to the persistence instead of being applied.
class TPersistanceTest : public TObjetInterfacable, public virtual IPersistanceXi
{
    CV_CLASSE(TPersistanceTest, TObjetInterfacable)
    CV_INTERFACES(TPersistanceTest, IPersistanceXi)

    TPersistanceTest() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    Cardinal Creer(const void* e) override
    {
        Journal << u"Creer "_s + static_cast<const TypeSalleTest*>(e)->Nom;
        return 77;
    }
    bool Modifier(Cardinal n, const void*) override
    {
        Journal << QStringLiteral("Modifier %1").arg(n);
        return true;
    }
    void Supprimer(const TCardinalDynArray& n) override { Journal << QStringLiteral("Supprimer %1").arg(n.size()); }
    QString GetNomPersistance() override { return u"test"_s; }
    QStringList Journal;
};

TEST_F(FixtureBase, ChangementsConfiesALaPersistance)
{
    auto* persistance = Nouveau<TPersistanceTest>();
    Ref<IXiClientServeur> interface_ = Ref<IInterface>(static_cast<IXiClientServeur*>(salles.Xi)).Interroger<IXiClientServeur>();
    ASSERT_TRUE(interface_);
    interface_->SetPersistance(Ref<IPersistanceXi>(persistance));
    TypeSalleTest s = Salle(u"nouvelle"_s);
    EXPECT_EQ(salles->Creer(s), 77u);
    EXPECT_EQ(s.Ident, 0u) << "aucun Ident émis";
    s = salles->Lire(3);
    EXPECT_TRUE(salles->Modifier(3, s));
    salles->Supprimer({3});
    EXPECT_EQ(persistance->Journal, (QStringList{u"Creer nouvelle"_s, u"Modifier 3"_s, u"Supprimer 1"_s}));
    EXPECT_EQ(salles->NbArticles(), 3u);
    EXPECT_EQ(interface_->GetPersistance()->GetNomPersistance(), u"test"_s);
    interface_->SetPersistance(nullptr);
}

// What the server broadcasts is applied as a fact: names swapped one
// command at a time repeat a unique key in between, references are not
// checked, the persistence is not asked. The table's own changes stay
// checked against every key.
TEST_F(FixtureBase, ChangementsRecusAppliquesCommeDesFaits)
{
    TOptionsDebogageXi::TestsIndex = true;
    TIndexComparaison_* parNom = salles->IndexUniqueSecondaire();
    ASSERT_NE(parNom, nullptr);
    auto* persistance = Nouveau<TPersistanceTest>();
    salles->SetPersistance(Ref<IPersistanceXi>(persistance));

    EXPECT_TRUE(salles->AppliquerModification(1, Renommee(salles->Lire(1), u"B202"_s)));
    EXPECT_EQ(parNom->Doublons(), (TypeTableauDoublons{{1, 2}}));
    EXPECT_TRUE(salles->AppliquerModification(2, Renommee(salles->Lire(2), u"A101"_s)));
    EXPECT_TRUE(parNom->Doublons().isEmpty());
    EXPECT_EQ(parNom->Numeros(), (TCardinalDynArray{2, 1, 3}));

    TypeSalleTest recue = Salle(u"C303"_s);
    recue.Ident = 10;
    EXPECT_EQ(salles->AppliquerCreation(recue), 4u);
    EXPECT_EQ(salles->GetIdent(4), 10u) << "l'Ident du serveur";
    EXPECT_EQ(salles->DernierIdent(), 10u);
    EXPECT_EQ(parNom->Doublons(), (TypeTableauDoublons{{3, 4}}));
    EXPECT_TRUE(persistance->Journal.isEmpty());
    salles->SetPersistance(nullptr);

    TypeSalleTest doublon = Salle(u"c303"_s);
    EXPECT_THROW(salles->Creer(doublon), EExceptionCreationImpossible);
    TypeSalleTest d = Salle(u"D404"_s);
    EXPECT_EQ(salles->Creer(d), 5u);
    EXPECT_EQ(d.Ident, 11u);
    EXPECT_THROW(salles->Modifier(5, Renommee(d, u"C303"_s)), EExceptionModificationImpossible);
    EXPECT_FALSE(salles->ModifierArticle(5, Renommee(d, u"C303"_s)));
    EXPECT_NO_THROW(parNom->TesterCoherence());

    // The server holds the room this course refers to, and removed one that
    // a course still names: both stand.
    EXPECT_EQ(cours->AppliquerCreation(Cours(u"orphelin"_s, 99)), 1u);
    EXPECT_EQ(CreerCours(Cours(u"en A101"_s, 2)), 2u);
    EXPECT_TRUE(salles->AppliquerSuppression({2}));
    EXPECT_FALSE(salles->ArticleExiste(2));
    EXPECT_EQ(cours->Lire(2).Salle, 2u);
}

// A received change rolled back with its transaction leaves the index as it
// was, the repeated key it admitted included.
TEST_F(FixtureBase, ChangementRecuAnnule)
{
    TOptionsDebogageXi::TestsIndex = true;
    TIndexComparaison_* parNom = salles->IndexUniqueSecondaire();
    salles->DebuterTransaction();
    EXPECT_TRUE(salles->AppliquerModification(3, Renommee(salles->Lire(3), u"A101"_s)));
    EXPECT_TRUE(parNom->DoublonsAdmis().Contains(3));
    salles->AnnulerTransaction();
    EXPECT_EQ(salles->Lire(3).Nom, u"C303"_s);
    EXPECT_TRUE(parNom->Doublons().isEmpty());
    EXPECT_FALSE(parNom->DoublonsAdmis().Contains(3));
    EXPECT_NO_THROW(parNom->TesterCoherence());
    TypeSalleTest doublon = Salle(u"A101"_s);
    EXPECT_THROW(salles->Creer(doublon), EExceptionCreationImpossible);
}

// The typed face of a table: whoever holds it knows the record type.
TEST_F(FixtureBase, InterfaceTypee)
{
    auto tableDe = [](const Ref<IXiType<TypeSalleTest>>& ATable) { return ATable->GetXi(); };
    EXPECT_EQ(tableDe(salles.Xi), salles.Xi);
    EXPECT_EQ(tableDe(materiels.Xi), materiels.Xi);
    Ref<IXiType<TypeCoursTest>> typeCours(cours.Xi);
    EXPECT_EQ(typeCours->GetXi(), cours.Xi);
    EXPECT_EQ(typeCours.Identite(), Ref<IXiClientServeur>(cours.Xi).Identite()) << "un seul objet";
    TTableTest<TXiPersonnes> personnes;
    EXPECT_EQ(Ref<IXiType<TypePersonneTest>>(personnes.Xi)->GetXi(), personnes.Xi);
}

} // namespace

// A load moves each record into the table; only that creation moves: one a
// hook makes meanwhile copies its own record, and a refused one leaves the
// record as it was.
TEST_F(FixtureBase, CreationParDeplacementSeulementPourLaCreationDemandee)
{
    auto* hook = new THookSalleEnPlus(salles.Xi);
    salles->AjouterHook(hook);
    hook->Refuser = true;
    TypeSalleTest refusee = Salle(u"Z999"_s);
    refusee.Ident = 20;
    EXPECT_EQ(salles->AppliquerCreationParDeplacement(&refusee), 0u);
    EXPECT_EQ(refusee.Nom, u"Z999"_s);

    hook->Refuser = false;
    hook->EnPlus = Salle(u"E505"_s);
    hook->EnPlus.Ident = 21;
    TypeSalleTest recue = Salle(u"D404"_s);
    recue.Ident = 22;
    EXPECT_EQ(salles->AppliquerCreationParDeplacement(&recue), 4u);
    EXPECT_TRUE(recue.Nom.isEmpty()) << "déplacée dans la table";
    EXPECT_EQ(salles->Lire(4).Nom, u"D404"_s);
    EXPECT_EQ(hook->Numero, 5u);
    EXPECT_EQ(hook->EnPlus.Nom, u"E505"_s) << "copiée";
    EXPECT_EQ(salles->Lire(5).Nom, u"E505"_s);
    EXPECT_EQ(salles->IndexUniqueSecondaire()->ChercherNumero(&recue), 0u);
    TypeSalleTest cle = Salle(u"D404"_s);
    EXPECT_EQ(salles->IndexUniqueSecondaire()->ChercherNumero(&cle), 4u);

    // The next creation copies again.
    TypeSalleTest copiee = Salle(u"F606"_s);
    copiee.Ident = 23;
    EXPECT_EQ(salles->AppliquerCreation(copiee), 6u);
    EXPECT_EQ(copiee.Nom, u"F606"_s);
    salles->RetirerHook(hook);
    Liberer(hook);
}
