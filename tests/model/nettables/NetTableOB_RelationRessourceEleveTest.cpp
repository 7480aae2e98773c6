// The students' memberships of resources and the parent courses: the
// current forms to bytes and back, and a base before 14 whose second
// membership of a student in a resource completes the first.

#include "model/nettables/NetTableOB_RelationParenteCours.decl.h"
#include "model/nettables/NetTableOB_RelationRessourceEleve.h"

#include "model/TableOB_Eleve.h"
#include "model/TableOB_RelationParenteCours.h"
#include "model/TableOB_RelationRessourceEleve.h"

#include "tests/model/nettables/BaseNetProduitEssai.h"
#include "tests/support/Octets.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct MembresRessources : ::testing::Test
{
    essai_net::BaseProduit B;
    Cardinal Classe = B.NouvelleRessource(u"L1"_s, TypeGenreRessource::Classe);
    Cardinal Groupe = B.NouvelleRessource(u"G1"_s, TypeGenreRessource::Groupe);
    Cardinal Eleve = 0;

    MembresRessources()
    {
        TypeEleve e;
        B.Objet<TXiEleve>()->ViderEnregistrement(e);
        e.Nom = u"Petit"_s;
        Eleve = B.Creer<TXiEleve>(e);
    }
    // Reads one record of the form before 14 as a base being loaded does:
    // the article is created unless the conversion drops it.
    Ref<IResultat> LireAvant14(TNetXi* ATable, Cardinal AIdent, Cardinal ARessource, double AEntree, double ASortie)
    {
        TypeNetRelationRessourceEleveAvant14 n;
        n.Ident = AIdent;
        n.GenreRessource = TypeGenreRessource::Classe;
        n.IdentRessource = B.Ident<TXiRessource>(ARessource);
        n.IdentEleve = B.Ident<TXiEleve>(Eleve);
        n.DateEntree = TDateTime(AEntree);
        n.DateSortie = TDateTime(ASortie);
        static_cast<TNetRelationRessourceEleveAvant14*>(ATable)->Enregistrement() =
            essai_net::Relire<TypeNetRelationRessourceEleveAvant14>(essai_net::Octets(n));
        TypeRelationRessourceEleve rel;
        Ref<IResultat> r;
        ATable->NetVersArticle(r, &rel, false);
        if (!r || !Supports<IAbandonLectureArticle>(r.Get()))
            B.Creer<TXiRelationRessourceEleve>(rel);
        return r;
    }
};

TEST_F(MembresRessources, UneAppartenanceVaAuxOctetsEtRevient)
{
    TNetXi* table = B.Table<TInstanciateurRelationRessourceEleve>(VersionDe({2026, 1, 0, 7}));
    ASSERT_NE(table, nullptr);
    TypeRelationRessourceEleve rel;
    rel.Ident = 2;
    rel.GenreRessource = TypeGenreRessource::Groupe;
    rel.NumeroRessource = Groupe;
    rel.NumeroEleve = Eleve;
    rel.Dates = {{TDateTime(45000), TDateTime(45100)}, {TDateTime(45200), TXiRelationRessourceEleve::DateMax()}};
    Ref<IResultat> r;
    table->ArticleVersNet(r, &rel, 1);
    EXPECT_FALSE(r);
    auto& net = static_cast<TNetRelationRessourceEleve*>(table)->Enregistrement();
    const QByteArray octets = essai_net::Octets(net);
    // The dates: their count, then each interval's two doubles.
    EXPECT_EQ(essai::Hex(octets.left(5)), essai::Hex(essai::Octets("02 00 00 00  01")));
    EXPECT_EQ(octets.size(), 4 + 1 + 4 + 4 + 4 + 2 * 16);
    bool toutLu = false;
    net = essai_net::Relire<TypeNetRelationRessourceEleve>(octets, &toutLu);
    EXPECT_TRUE(toutLu);
    TypeRelationRessourceEleve relu;
    table->NetVersArticle(r, &relu, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(essai_net::Octets(relu), essai_net::Octets(rel));
}

TEST_F(MembresRessources, Avant14LaSecondeAppartenanceCompleteLaPremiere)
{
    TNetXi* table = B.Table<TInstanciateurRelationRessourceEleve>(VersionDe({13, 9}));
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(LireAvant14(table, 1, Classe, 45000, 45100));
    const Ref<IResultat> r = LireAvant14(table, 2, Classe, 45200, 0);
    ASSERT_TRUE(r);
    EXPECT_TRUE(Supports<IAbandonLectureArticle>(r.Get()));
    EXPECT_EQ(r->GetMessage(), u"On a complété un autre TRelationRessourceEleve"_s);
    // Another resource: an article of its own.
    EXPECT_FALSE(LireAvant14(table, 3, Groupe, 45300, 45400));

    auto* relations = B.Objet<TXiRelationRessourceEleve>();
    EXPECT_EQ(relations->NbArticles(), 2);
    TypeRelationRessourceEleve premiere;
    ASSERT_TRUE(relations->TryLire(relations->NumeroRelation(Eleve, Classe), premiere));
    ASSERT_EQ(premiere.Dates.size(), 2);
    EXPECT_EQ(premiere.Dates[0].DateDebut, TDateTime(45000));
    EXPECT_EQ(premiere.Dates[0].DateFin, TDateTime(45100));
    EXPECT_EQ(premiere.Dates[1].DateDebut, TDateTime(45200));
    EXPECT_EQ(premiere.Dates[1].DateFin, TDateTime(2147483647.0));
    TypeRelationRessourceEleve autre;
    ASSERT_TRUE(relations->TryLire(relations->NumeroRelation(Eleve, Groupe), autre));
    EXPECT_EQ(autre.Dates.size(), 1);
}

TEST_F(MembresRessources, LesCoursPeresEtFils)
{
    const Cardinal matiere = B.NouvelleMatiere(u"Maths"_s);
    const Cardinal pere = B.NouveauCours(matiere, TypeParenteCours::CoursPere);
    const Cardinal fils = B.NouveauCours(matiere, TypeParenteCours::CoursFils);
    TNetXi* table = B.Table<TInstanciateurRelationParenteCours>(VersionDe({1}));
    ASSERT_NE(table, nullptr);
    TypeRelationParenteCours rel;
    rel.Ident = 6;
    rel.NumeroCoursPere = pere;
    rel.NumeroCoursFils = fils;
    Ref<IResultat> r;
    table->ArticleVersNet(r, &rel, 1);
    EXPECT_FALSE(r);
    auto& net = static_cast<TNetRelationParenteCours*>(table)->Enregistrement();
    EXPECT_EQ(essai::Hex(essai_net::Octets(net)), essai::Hex(essai::Octets("06 00 00 00") + essai_net::Octets(B.Ident<TXiCours>(pere)) +
                                                              essai_net::Octets(B.Ident<TXiCours>(fils))));
    net.IdentCoursFils = 0;
    TypeRelationParenteCours relu;
    table->NetVersArticle(r, &relu, false);
    EXPECT_EQ(relu.NumeroCoursPere, pere);
    EXPECT_EQ(relu.NumeroCoursFils, 0u);
    EXPECT_EQ(essai_net::NombreErreurs(r), 1);
}

} // namespace
