// The net forms of the relations of courses and of cancelled courses: the
// current forms to bytes and back, the forms before 13.0.0 with their old
// week sets, the first versions, and the local relation never written.

#include "model/nettables/NetTableOB_RelationAnnulationCoursRessource.decl.h"
#include "model/nettables/NetTableOB_RelationAnnulationCoursSeanceRattrapage.decl.h"
#include "model/nettables/NetTableOB_RelationCours.h"

#include "model/TableOB_RelationAnnulationCoursRessource.h"
#include "model/TableOB_RelationAnnulationCoursSeanceRattrapage.h"
#include "model/TableOB_RelationCours.h"

#include "core/valeurs/NetException.h"

#include "tests/model/nettables/BaseNetProduitEssai.h"
#include "tests/support/Octets.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const TypeVersion Courante = VersionDe({2026, 1, 0, 7});

struct RelationsCours : ::testing::Test
{
    essai_net::BaseProduit B;
    Cardinal Matiere = B.NouvelleMatiere(u"Maths"_s);
    Cardinal Cours = B.NouveauCours(Matiere);
    Cardinal Rattrapage = B.NouveauCours(Matiere);
    Cardinal Professeur = B.NouvelleRessource(u"Martin"_s);
    Cardinal Annulation = B.NouvelleAnnulation(Cours, Matiere);
};

TEST_F(RelationsCours, UneRelationVaAuxOctetsEtRevient)
{
    TNetXi* table = B.Table<TInstanciateurRelationCours>(Courante);
    ASSERT_NE(table, nullptr);
    TypeRelationCours rel;
    rel.Ident = 0x15;
    rel.NumeroRessource = Professeur;
    rel.NumeroCours = Cours;
    rel.NumeroOrdre = -2;
    rel.DomaineRelation = TypeDomaine(0xC000000000000001ull);
    Ref<IResultat> r;
    table->ArticleVersNet(r, &rel, 1);
    EXPECT_FALSE(r);
    auto& net = static_cast<TNetRelationCours*>(table)->Enregistrement();
    const QByteArray octets = essai_net::Octets(net);
    EXPECT_EQ(essai::Hex(octets), essai::Hex(essai::Octets("15 00 00 00") + essai_net::Octets(B.Ident<TXiRessource>(Professeur)) +
                                             essai_net::Octets(B.Ident<TXiCours>(Cours)) +
                                             essai::Octets("FE FF FF FF  01 00 00 00 00 00 00 C0")));
    bool toutLu = false;
    net = essai_net::Relire<TypeNetRelationCours>(octets, &toutLu);
    EXPECT_TRUE(toutLu);
    TypeRelationCours relu;
    relu.Persistance = TypePersistance::epLocale;
    table->NetVersArticle(r, &relu, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(relu.Ident, rel.Ident);
    EXPECT_EQ(relu.NumeroRessource, Professeur);
    EXPECT_EQ(relu.NumeroCours, Cours);
    EXPECT_EQ(relu.NumeroOrdre, -2);
    EXPECT_EQ(relu.DomaineRelation, rel.DomaineRelation);
    EXPECT_EQ(relu.Persistance, TypePersistance::epBase);

    // Kept only in this session: never written.
    rel.Persistance = TypePersistance::epLocale;
    try {
        table->ArticleVersNet(r, &rel, 1);
        ADD_FAILURE() << "écrite";
    } catch (const EExceptionSerialisationArticle& e) {
        EXPECT_EQ(e.Message(), u"Relation cours locale"_s);
    }
}

TEST_F(RelationsCours, LesFormesDAvant13_0_0)
{
    struct Cas
    {
        UInt64 Ancien;
        UInt64 Attendu;
    };
    // Bit 0 and bits 53 to 63 go; a full year stays weeks 1 to 52.
    const Cas cas[] = {
        {0xFFE0000000000007ull, 0x6ull},
        {0x001FFFFFFFFFFFFEull, 0x001FFFFFFFFFFFFEull},
    };
    for (const Cas& c : cas) {
        TNetXi* table = B.Table<TInstanciateurRelationCours>(VersionDe({12, 9, 9, 9}));
        TypeNetRelationCoursAvant13_0_0 n;
        n.Ident = 3;
        n.IdentRessource = B.Ident<TXiRessource>(Professeur);
        n.IdentCours = B.Ident<TXiCours>(Cours);
        n.NumeroOrdre = 4;
        n.DomaineRelation = TypeOldDomaine(c.Ancien);
        static_cast<TNetRelationCoursAvant13_0_0*>(table)->Enregistrement() =
            essai_net::Relire<TypeNetRelationCoursAvant13_0_0>(essai_net::Octets(n));
        TypeRelationCours rel;
        rel.Persistance = TypePersistance::epLocale;
        Ref<IResultat> r;
        table->NetVersArticle(r, &rel, false);
        EXPECT_FALSE(r);
        EXPECT_EQ(rel.DomaineRelation.Valeur, c.Attendu);
        EXPECT_EQ(rel.NumeroCours, Cours);
        EXPECT_EQ(rel.Persistance, TypePersistance::epBase);

        table = B.Table<TInstanciateurRelationAnnulationCoursRessource>(VersionDe({12, 0}));
        TypeNetRelationAnnulationCoursRessourceAvant13_0_0 a;
        a.IdentAnnulationCours = B.Ident<TXiAnnulationCours>(Annulation);
        a.IdentRessource = B.Ident<TXiRessource>(Professeur);
        a.DomaineRelation = TypeOldDomaine(c.Ancien);
        static_cast<TNetRelationAnnulationCoursRessourceAvant13_0_0*>(table)->Enregistrement() = a;
        TypeRelationAnnulationCoursRessource ra;
        table->NetVersArticle(r, &ra, false);
        EXPECT_FALSE(r);
        EXPECT_EQ(ra.NumeroAnnulationCours, Annulation);
        EXPECT_EQ(ra.DomaineRelation.Valeur, c.Attendu);
    }
    // Below their first versions the tables do not exist.
    EXPECT_EQ(B.Table<TInstanciateurRelationAnnulationCoursRessource>(VersionDe({9, 9})), nullptr);
    EXPECT_EQ(B.Table<TInstanciateurRelationAnnulationCoursSeanceRattrapage>(VersionDe({14, 9})), nullptr);
    EXPECT_NE(B.Table<TInstanciateurRelationCours>(VersionDe({1})), nullptr);
}

TEST_F(RelationsCours, LesReferencesSontObligatoires)
{
    TNetXi* table = B.Table<TInstanciateurRelationAnnulationCoursSeanceRattrapage>(Courante);
    ASSERT_NE(table, nullptr);
    TypeRelationAnnulationCoursSeanceRattrapage rel;
    rel.Ident = 1;
    rel.NumeroAnnulationCours = Annulation;
    rel.NumeroCours = Rattrapage;
    rel.DomaineAnnulationRattraper = TypeDomaine(0x10ull);
    Ref<IResultat> r;
    table->ArticleVersNet(r, &rel, 1);
    EXPECT_FALSE(r);
    auto& net = static_cast<TNetRelationAnnulationCoursSeanceRattrapage*>(table)->Enregistrement();
    EXPECT_EQ(net.IdentCours, B.Ident<TXiCours>(Rattrapage));
    TypeRelationAnnulationCoursSeanceRattrapage relu;
    table->NetVersArticle(r, &relu, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(relu.NumeroAnnulationCours, Annulation);
    EXPECT_EQ(relu.NumeroCours, Rattrapage);
    EXPECT_EQ(relu.DomaineAnnulationRattraper, rel.DomaineAnnulationRattraper);
    // Zero and unknown idents are each reported; the fields become 0.
    net.IdentAnnulationCours = 0;
    net.IdentCours = 999;
    table->NetVersArticle(r, &relu, false);
    EXPECT_EQ(relu.NumeroAnnulationCours, 0u);
    EXPECT_EQ(relu.NumeroCours, 0u);
    EXPECT_EQ(essai_net::NombreErreurs(r), 2);
}

} // namespace
