// The net forms of grading modules and kinds of marks: the 16-bit codes and
// whole ECTS points of modules before 13, the default kind before 13, and
// the four kinds a table without kinds gets.

#include "model/nettables/NetTableOB_GenreNotation.h"
#include "model/nettables/NetTableOB_ModuleNotation.h"

#include "model/notation/TableOB_GenreNotation.h"
#include "model/notation/TableOB_ModuleNotation.h"

#include "tests/model/nettables/BaseNetProduitEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ModulesNotation : ::testing::Test
{
    essai_net::BaseProduit B;
    Cardinal Promo = B.NouvelleRessource(u"1A"_s, TypeGenreRessource::Classe);
};

TEST_F(ModulesNotation, AvantTreizeCoefficientEtSeuilSontDesCodes)
{
    TNetXi* table = B.Table<TInstanciateurModuleNotation>(VersionDe({12, 4, 0, 0}));
    auto* ancienne = dynamic_cast<TNetModuleNotationAvant13*>(table);
    ASSERT_NE(ancienne, nullptr);
    TypeNetModuleNotationAvant13 n;
    n.Ident = 8;
    n.Libelle = u"UE1"_s;
    n.IdentRessource = B.Ident<TXiRessource>(Promo);
    n.Coefficient = 0x0232;
    n.Ordre = 2;
    n.NombrePointsECTS = 6;
    n.MoyenneSeuilECTS = 0x0A32;
    const QByteArray octets = essai_net::Octets(n);
    EXPECT_EQ(octets.size(), 4 + 4 + 3 + 4 + 2 + 4 + 4 + 2);
    ancienne->Enregistrement() = essai_net::Relire<TypeNetModuleNotationAvant13>(octets);
    TypeModuleNotation m;
    m.LibelleInternational = u"reste"_s;
    Ref<IResultat> r;
    table->NetVersArticle(r, &m, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(m.Coefficient, 2.5);
    EXPECT_EQ(m.MoyenneSeuilECTS, 10.5);
    EXPECT_EQ(m.NombrePointsECTS, 6.0);
    EXPECT_EQ(m.NumeroRessource, Promo);
    EXPECT_TRUE(m.LibelleInternational.isEmpty());

    // From 13 the numbers are doubles; the international label comes at 14.
    EXPECT_NE(dynamic_cast<TNetModuleNotationAvant14*>(B.Table<TInstanciateurModuleNotation>(VersionDe({13, 0, 0, 0}))), nullptr);
    EXPECT_NE(dynamic_cast<TNetModuleNotation*>(B.Table<TInstanciateurModuleNotation>(VersionDe({14, 0, 0, 0}))), nullptr);
}

TEST(GenresNotation, AvantTreizeLeGenreDIdentUnEstLeGenreParDefaut)
{
    essai_net::BaseProduit b;
    TNetXi* table = b.Table<TInstanciateurGenreNotation>(VersionDe({12, 9, 0, 0}));
    auto* ancienne = dynamic_cast<TNetGenreNotationAvant13*>(table);
    ASSERT_NE(ancienne, nullptr);
    for (Cardinal ident : {1u, 2u, 7u}) {
        SCOPED_TRACE(ident);
        ancienne->Enregistrement().Ident = ident;
        ancienne->Enregistrement().Libelle = u"Examen"_s;
        TypeGenreNotation g;
        g.Defaut = ident != 1;
        Ref<IResultat> r;
        table->NetVersArticle(r, &g, false);
        EXPECT_EQ(g.Defaut, ident == 1);
        EXPECT_EQ(g.Libelle, u"Examen"_s);
    }
}

TEST(GenresNotation, UneTableSansGenreRecoitLesQuatreGenresUsuels)
{
    essai_net::BaseProduit b;
    b.Table<TInstanciateurGenreNotation>(VersionDe({2026, 1, 0, 7}));
    const Ref<IGestionnaireArticlesInitiaux> g = b.Xi->GestionnaireArticlesInitiaux(ClasseDe<TXiGenreNotation>());
    ASSERT_TRUE(g);
    g->InitialiserArticles(true);
    auto* genres = b.Objet<TXiGenreNotation>();
    ASSERT_EQ(genres->NbArticles(), 4);
    struct Attendu
    {
        QString Libelle;
        QString Abreviation;
        TypeCouleur Couleur;
        bool Defaut;
    };
    const Attendu attendus[] = {{u"Contrôle continu"_s, u"CC"_s, 0xFF8000, true},
                                {u"Partiel"_s, u"PT"_s, 0x80FF00, false},
                                {u"Projet"_s, u"PJ"_s, 0xFF0080, false},
                                {u"Stage"_s, u"ST"_s, 0x0000FF, false}};
    const TCardinalDynArray numeros = genres->GetNumerosArticles();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TypeGenreNotation* genre = genres->Contenu(numeros[i]);
        EXPECT_EQ(genre->Libelle, attendus[i].Libelle);
        EXPECT_EQ(genre->Abreviation, attendus[i].Abreviation);
        EXPECT_EQ(genre->Couleur, attendus[i].Couleur);
        EXPECT_EQ(genre->Defaut, attendus[i].Defaut);
    }
    // A table that holds kinds gets nothing.
    g->InitialiserArticles(false);
    EXPECT_EQ(genres->NbArticles(), 4);
}

} // namespace
