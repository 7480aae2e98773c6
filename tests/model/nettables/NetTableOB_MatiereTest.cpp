// The net forms of subjects and course models: the current forms to bytes
// and back, the older ones read with their publication and protection kind,
// owners that have left, and the subjects' initial-articles manager.

#include "model/nettables/NetTableOB_Matiere.h"
#include "model/nettables/NetTableOB_ModeleCours.h"

#include "model/TableOB_CopieUtilisateur.h"
#include "model/TableOB_ModeleCours.h"
#include "model/TableOB_Site.h"

#include "tests/model/nettables/BaseNetProduitEssai.h"
#include "tests/support/Octets.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const TypeVersion Courante = VersionDe({2026, 1, 0, 7});

struct Matieres : ::testing::Test
{
    essai_net::BaseProduit B;
    Cardinal Proprietaire = B.NouvelUtilisateur(u"Durand"_s);
};

TEST_F(Matieres, UneMatiereVaAuxOctetsEtRevient)
{
    TNetXi* table = B.Table<TInstanciateurMatiere>(Courante);
    ASSERT_NE(table, nullptr);
    TypeMatiere m;
    m.Ident = 0x21;
    m.CodeMatiere = u"MA"_s;
    m.Identifiant = u"I"_s;
    m.Libelle = u"Maths"_s;
    m.Name = u"N"_s;
    m.NomComplet = u"C"_s;
    m.CouleurMatiere = 0x00FF8000;
    m.CoeffCCCA = 3;
    m.MaxHeuresJour = 4;
    m.MaxHeuresHebdo = -1;
    m.EspacePublie = TypeEnsembleEspacePublie{TypeEspacePublie::EP_Invite};
    m.NonImprimable = true;
    m.Proprietaire = Proprietaire;
    Ref<IResultat> r;
    table->ArticleVersNet(r, &m, 1);
    EXPECT_FALSE(r);
    auto& net = static_cast<TNetMatiere*>(table)->Enregistrement();
    const QByteArray octets = essai_net::Octets(net);
    EXPECT_EQ(essai::Hex(octets),
              essai::Hex(essai::Octets("21 00 00 00  02 00 00 00 4D 41  01 00 00 00 49  05 00 00 00 4D 61 74 68 73"
                                       "  01 00 00 00 4E  01 00 00 00 43  00 80 FF 00  03 00 00 00  04 00 00 00  FF FF FF FF"
                                       "  02  01") +
                         essai_net::Octets(B.Ident<TXiCopieUtilisateur>(Proprietaire))));
    bool toutLu = false;
    net = essai_net::Relire<TypeNetMatiere>(octets, &toutLu);
    EXPECT_TRUE(toutLu);
    TypeMatiere relu;
    table->NetVersArticle(r, &relu, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(essai_net::Octets(relu), essai_net::Octets(m));

    // An owner that has left: 0, silently.
    net.IdentProprietaire = 999;
    table->NetVersArticle(r, &relu, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(relu.Proprietaire, 0u);
}

TEST_F(Matieres, LesFormesAnciennesLisentLaPublication)
{
    const TypeEnsembleEspacePublie tous{TypeEspacePublie::EP_TousSaufInvite, TypeEspacePublie::EP_Invite};
    for (bool publie : {true, false}) {
        SCOPED_TRACE(publie);
        TNetXi* table = B.Table<TInstanciateurMatiere>(VersionDe({13, 2}));
        TypeNetMatiereAvant14_0_0 n13;
        n13.Ident = 5;
        n13.Libelle = u"Histoire"_s;
        n13.EstPublie = publie;
        n13.IdentProprietaire = B.Ident<TXiCopieUtilisateur>(Proprietaire);
        static_cast<TNetMatiereAvant14_0_0*>(table)->Enregistrement() = essai_net::Relire<TypeNetMatiereAvant14_0_0>(essai_net::Octets(n13));
        TypeMatiere m;
        m.Name = u"reste"_s;
        Ref<IResultat> r;
        table->NetVersArticle(r, &m, false);
        EXPECT_FALSE(r);
        EXPECT_EQ(m.Libelle, u"Histoire"_s);
        EXPECT_TRUE(m.Name.isEmpty());
        EXPECT_EQ(m.EspacePublie, publie ? tous : TypeEnsembleEspacePublie{});
        EXPECT_EQ(m.Proprietaire, Proprietaire);

        table = B.Table<TInstanciateurMatiere>(VersionDe({14, 0, 0}));
        auto& n14 = static_cast<TNetMatiereAvant15_0_0*>(table)->Enregistrement();
        n14.Name = u"History"_s;
        n14.EstPublie = publie;
        table->NetVersArticle(r, &m, false);
        EXPECT_EQ(m.Name, u"History"_s);
        EXPECT_EQ(m.EspacePublie, publie ? tous : TypeEnsembleEspacePublie{});
    }
}

TEST_F(Matieres, LeGestionnaireDArticlesInitiauxNeCreeRien)
{
    EXPECT_FALSE(B.Xi->GestionnaireArticlesInitiaux(ClasseDe<TXiMatiere>()));
    B.Table<TInstanciateurMatiere>(Courante);
    const Ref<IGestionnaireArticlesInitiaux> g = B.Xi->GestionnaireArticlesInitiaux(ClasseDe<TXiMatiere>());
    ASSERT_TRUE(g);
    g->PreparerArticlesInitiaux(true);
    g->InitialiserArticles(true);
    g->CompleterArticles(0);
    EXPECT_EQ(B.Objet<TXiMatiere>()->NbArticles(), 0);
}

struct ModelesCours : ::testing::Test
{
    essai_net::BaseProduit B;
    Cardinal Proprietaire = B.NouvelUtilisateur(u"Durand"_s);
};

TEST_F(ModelesCours, UnModeleVaAuxOctetsEtRevient)
{
    TNetXi* table = B.Table<TInstanciateurModeleCours>(Courante);
    ASSERT_NE(table, nullptr);
    TypeModeleCours m;
    m.Ident = 4;
    m.Nom = u"TP"_s;
    m.ProprietaireModele = Proprietaire;
    m.CoursMobile = true;
    m.Fractionnement = TypeGenreFractionnement::Superposable;
    m.Duree = 6;
    m.NumeroTypologie = B.Typologie();
    m.NumeroPonderationAvantApport = m.NumeroPonderationApresApport = B.Ponderation();
    m.Effectif = 12;
    m.Memo = u"m"_s;
    m.ProtectionAcces = TypeProtectionAcces::AccesProtege;
    m.GenreProtectionAcces = TypeGenreProtectionAcces::GPA_Personnalise;
    m.RespectDesPauses = true;
    m.PresenceObligatoire = true;
    m.StatutExportationNotavia = TypeStatusExportationNotaVia::SNV_NonExporte;
    m.IndispoParDefaut = {3, -4};
    m.VoeuParDefaut = {};
    Ref<IResultat> r;
    table->ArticleVersNet(r, &m, 1);
    EXPECT_FALSE(r);
    auto& net = static_cast<TNetModeleCours*>(table)->Enregistrement();
    const QByteArray octets = essai_net::Octets(net);
    // ... the protection, its kind, the pauses, the presence, the export,
    // then each array by its count and its Integers.
    EXPECT_TRUE(octets.endsWith(essai::Octets("01 00 00 00 6D  01  01  01  01  02  02 00 00 00 03 00 00 00 FC FF FF FF  00 00 00 00")))
        << essai::Hex(octets);
    bool toutLu = false;
    net = essai_net::Relire<TypeNetModeleCours>(octets, &toutLu);
    EXPECT_TRUE(toutLu);
    TypeModeleCours relu;
    table->NetVersArticle(r, &relu, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(essai_net::Octets(relu), essai_net::Octets(m));
    // The typology and the weightings are mandatory, the site and the owner not.
    net.IdentTypologie = 0;
    net.IdentProprietaireModele = 0;
    table->NetVersArticle(r, &relu, false);
    EXPECT_EQ(essai_net::NombreErreurs(r), 1);
}

TEST_F(ModelesCours, Avant14_0_0LAccesLimiteDitLeGenreDeProtection)
{
    EXPECT_EQ(B.Table<TInstanciateurModeleCours>(VersionDe({8, 0, 4, 9})), nullptr);
    for (bool limite : {true, false}) {
        TNetXi* table = B.Table<TInstanciateurModeleCours>(VersionDe({13, 5}));
        ASSERT_NE(table, nullptr);
        TypeNetModeleCoursAvant14_0_0 n;
        n.Nom = u"TD"_s;
        n.IdentTypologie = B.Ident<TXiTypologieCours>(B.Typologie());
        n.IdentPonderationAvantApport = n.IdentPonderationApresApport = B.Ident<TXiPonderation>(B.Ponderation());
        n.AccesLimiteUtilProfil = limite;
        n.VoeuParDefaut = {7};
        static_cast<TNetModeleCoursAvant14_0_0*>(table)->Enregistrement() =
            essai_net::Relire<TypeNetModeleCoursAvant14_0_0>(essai_net::Octets(n));
        TypeModeleCours m;
        Ref<IResultat> r;
        table->NetVersArticle(r, &m, false);
        EXPECT_FALSE(r);
        EXPECT_EQ(m.GenreProtectionAcces,
                  limite ? TypeGenreProtectionAcces::GPA_GroupeDuProprietaire : TypeGenreProtectionAcces::GPA_Personnalise);
        EXPECT_EQ(m.VoeuParDefaut, TIntegerDynArray({7}));
        EXPECT_EQ(m.NumeroTypologie, B.Typologie());
    }
}

} // namespace
