// The converters of the grading history of older bases: each works once per
// read, on the call that completes the tables the base holds, even when its
// tables are read again; a TD group or option of a student's history gains
// its partition once; the ECTS points of a 2017.0.2 relation become one
// sub-service, a relation without recorded points none.

#include "model/nettables/ConvertisseursHistoriqueNet.h"
#include "model/nettables/NetTableOB_RelationHistoriquePeriodeNotationServiceNotation.decl.h"
#include "model/nettables/NetTableOB_RelationHistoriqueRessourcePartition.h"
#include "model/nettables/NetTableOB_RelationHistoriqueRessourceServiceNotation.h"
#include "model/nettables/NetTableOB_RelationHistoriqueServiceNotationModuleNotation.decl.h"
#include "model/nettables/NetTableOB_RelationHistoriqueServicesNotation.decl.h"

#include "model/ParametresOB_Notation.h"
#include "model/TableOB_Eleve.h"
#include "model/notation/TableOB_AnneeHistorique.h"
#include "model/notation/TableOB_EleveHistorique.decl.h"
#include "model/notation/TableOB_ModuleNotationHistorique.h"
#include "model/notation/TableOB_PartitionHistorique.h"
#include "model/notation/TableOB_RelationHistoriqueRessourceEleve.h"
#include "model/notation/TableOB_RelationHistoriqueRessourcePartition.h"
#include "model/notation/TableOB_RelationHistoriqueRessourceServiceNotation.h"
#include "model/notation/TableOB_RelationHistoriqueServiceNotationModuleNotation.h"
#include "model/notation/TableOB_RelationHistoriqueServicesNotation.h"
#include "model/notation/TableOB_RessourceHistorique.decl.h"
#include "model/notation/TableOB_ServiceNotationHistorique.decl.h"

#include "tests/model/nettables/BaseNetProduitEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Convertisseurs : ::testing::Test
{
    essai_net::BaseProduit B;
    Cardinal Annee = 0;

    void SetUp() override
    {
        B.Xi->Associations()->Ajouter(TypeInfo<TypeGenreTableHistorique>(),
                                      {B.Objet<TXiEleve>(), B.Objet<TXiEleveHistorique_Base>(), B.Objet<TXiRessource>(),
                                       B.Objet<TXiRessourceHistorique_Base>()});
        TypeAnneeHistorique a;
        B.Objet<TXiAnneeHistorique>()->ViderEnregistrement(a);
        a.DateDebut = EncodeDate(2016, 9, 1);
        a.DateFin = a.DateDebut + 364;
        Annee = B.Creer<TXiAnneeHistorique>(a);
    }
    Cardinal Eleve(const QString& ANom)
    {
        TypeEleve e;
        B.Objet<TXiEleve>()->ViderEnregistrement(e);
        e.Nom = ANom;
        return B.Creer<TXiEleve>(e);
    }
    Cardinal Appartenance(Cardinal APromo, Cardinal ARessource, Cardinal AEleve,
                          TypeGenreTableHistorique AGenre = TypeGenreTableHistorique::TH_Promo)
    {
        TypeRelationHistoriqueRessourceEleve r;
        B.Objet<TXiRelationHistoriqueRessourceEleve>()->ViderEnregistrement(r);
        r.NumeroAnnee = Annee;
        r.NumeroRessourceMere = APromo;
        r.GenreRessourceMereHistorique = TypeGenreTableHistorique::TH_Promo;
        r.NumeroRessource = ARessource;
        r.GenreRessourceHistorique = AGenre;
        r.NumeroEleve = AEleve;
        r.GenreEleveHistorique = TypeGenreTableHistorique::TH_Eleve;
        return B.Creer<TXiRelationHistoriqueRessourceEleve>(r);
    }
    Cardinal Service(const QString& ALibelle)
    {
        TypeServiceNotationHistorique s;
        B.Objet<TXiServiceNotationHistorique_Base>()->ViderEnregistrement(s);
        s.NumeroAnnee = Annee;
        s.LibelleMatiere = ALibelle;
        return B.Creer<TXiServiceNotationHistorique_Base>(s);
    }
};

// --- Partitions ----------------------------------------------------------------------

TEST_F(Convertisseurs, UnTDOuUneOptionGagneSaPartitionUneFois)
{
    const Cardinal promo = B.NouvelleRessource(u"1A"_s, TypeGenreRessource::Classe);
    const Cardinal td = B.NouvelleRessource(u"TD1"_s, TypeGenreRessource::TD);
    const Cardinal option = B.NouvelleRessource(u"Latin"_s, TypeGenreRessource::Option);
    const Cardinal salle = B.NouvelleRessource(u"S1"_s, TypeGenreRessource::Salle);
    TypeRessourceHistorique rh;
    B.Objet<TXiRessourceHistorique_Base>()->ViderEnregistrement(rh);
    rh.Genre = TypeGenreRessource::TD;
    rh.Nom = u"TD ancien"_s;
    const Cardinal tdHistorique = B.Creer<TXiRessourceHistorique_Base>(rh);
    const Cardinal e1 = Eleve(u"A"_s);
    const Cardinal e2 = Eleve(u"B"_s);
    Appartenance(promo, td, e1);
    Appartenance(promo, td, e2);   // the same TD: nothing more
    Appartenance(promo, option, e1);
    Appartenance(promo, promo, e1);   // a class changes nothing
    Appartenance(promo, salle, e1);
    Appartenance(promo, tdHistorique, e2, TypeGenreTableHistorique::TH_PromoHistorique);

    B.Table<TInstanciateurRelationHistoriqueRessourcePartition>(VersionDe({2017, 0, 1, 0}), true);
    TConvertisseurAjoutPartitionHistoriqueAvant2017_0_2 c(B.Net);
    auto* partitions = B.Objet<TXiPartitionHistorique>();
    auto* rattachements = B.Objet<TXiRelationHistoriqueRessourcePartition>();
    // The same table read again in the conversion's second pass: once per read.
    for (int lecture = 1; lecture <= 2; ++lecture) {
        SCOPED_TRACE(lecture);
        c.Executer(ClasseDe<TXiRelationHistoriqueRessourceEleve>());
        EXPECT_EQ(c.NombreTravaux(), lecture);
        EXPECT_EQ(partitions->NbArticles(), 2);
        const Cardinal partitionTD = partitions->NumeroPartition(Annee, promo, TypeGenreTableHistorique::TH_Promo, u"TD"_s);
        const Cardinal partitionOption = partitions->NumeroPartition(Annee, promo, TypeGenreTableHistorique::TH_Promo, u"Option"_s);
        ASSERT_NE(partitionTD, 0u);
        ASSERT_NE(partitionOption, 0u);
        EXPECT_EQ(rattachements->NbArticles(), 3);
        const Cardinal r = rattachements->RelationDeTDOption(td, TypeGenreTableHistorique::TH_Promo);
        ASSERT_NE(r, 0u);
        EXPECT_EQ(rattachements->Contenu(r)->NumeroPartitionHistorique, partitionTD);
        const Cardinal ro = rattachements->RelationDeTDOption(option, TypeGenreTableHistorique::TH_Promo);
        ASSERT_NE(ro, 0u);
        EXPECT_EQ(rattachements->Contenu(ro)->NumeroPartitionHistorique, partitionOption);
        const Cardinal rh2 = rattachements->RelationDeTDOption(tdHistorique, TypeGenreTableHistorique::TH_PromoHistorique);
        ASSERT_NE(rh2, 0u);
        EXPECT_EQ(rattachements->Contenu(rh2)->NumeroPartitionHistorique, partitionTD);
    }
}

TEST_F(Convertisseurs, UnTDDejaRattacheGardeSaRelation)
{
    const Cardinal promo = B.NouvelleRessource(u"1A"_s, TypeGenreRessource::Classe);
    const Cardinal td = B.NouvelleRessource(u"TD1"_s, TypeGenreRessource::TD);
    TypePartitionHistorique p;
    B.Objet<TXiPartitionHistorique>()->ViderEnregistrement(p);
    p.NumeroAnnee = Annee;
    p.Nom = u"Groupes"_s;
    p.NumeroPromotion = promo;
    p.GenrePromotionHistorique = TypeGenreTableHistorique::TH_Promo;
    const Cardinal groupes = B.Creer<TXiPartitionHistorique>(p);
    TypeRelationHistoriqueRessourcePartition r;
    B.Objet<TXiRelationHistoriqueRessourcePartition>()->ViderEnregistrement(r);
    r.NumeroTDOption = td;
    r.GenreTDOptionHistorique = TypeGenreTableHistorique::TH_Promo;
    r.NumeroPartitionHistorique = groupes;
    const Cardinal relation = B.Creer<TXiRelationHistoriqueRessourcePartition>(r);
    Appartenance(promo, td, Eleve(u"A"_s));

    B.Table<TInstanciateurRelationHistoriqueRessourcePartition>(VersionDe({2017, 0, 1, 0}), true);
    TConvertisseurAjoutPartitionHistoriqueAvant2017_0_2 c(B.Net);
    c.Executer(ClasseDe<TXiRelationHistoriqueRessourceEleve>());
    auto* rattachements = B.Objet<TXiRelationHistoriqueRessourcePartition>();
    EXPECT_EQ(rattachements->NbArticles(), 1);
    EXPECT_EQ(rattachements->Contenu(relation)->NumeroPartitionHistorique, groupes);
    // The "TD" partition is made all the same, as the cohort has none of that name.
    EXPECT_EQ(B.Objet<TXiPartitionHistorique>()->NbArticles(), 2);
}

// --- Sub-services -------------------------------------------------------------------

struct SousServices : Convertisseurs
{
    Cardinal Promo = 0;
    Cardinal Maths = 0;
    Cardinal Relation = 0;
    Cardinal ModuleRelation = 0;

    void SetUp() override
    {
        Convertisseurs::SetUp();
        B.Objet<TParametresNotation>()->SetSeuilNotation(12.0);
        Promo = B.NouvelleRessource(u"1A"_s, TypeGenreRessource::Classe);
        Maths = Service(u"Maths"_s);
        TypeRelationHistoriqueRessourceServiceNotation r;
        B.Objet<TXiRelationHistoriqueRessourceServiceNotation>()->ViderEnregistrement(r);
        r.NumeroRessource = Promo;
        r.GenreRessourceHistorique = TypeGenreTableHistorique::TH_Promo;
        r.NumeroServiceNotationHistorique = Maths;
        Relation = B.Creer<TXiRelationHistoriqueRessourceServiceNotation>(r);
        TypeModuleNotationHistorique m;
        B.Objet<TXiModuleNotationHistorique>()->ViderEnregistrement(m);
        m.NumeroAnnee = Annee;
        m.Libelle = u"UE1"_s;
        m.NumeroRessource = Promo;
        m.GenreRessourceHistorique = TypeGenreTableHistorique::TH_Promo;
        const Cardinal module = B.Creer<TXiModuleNotationHistorique>(m);
        TypeRelationHistoriqueServiceNotationModuleNotation sm;
        B.Objet<TXiRelationHistoriqueServiceNotationModuleNotation>()->ViderEnregistrement(sm);
        sm.NumeroServiceNotationHistorique = Maths;
        sm.NumeroModuleNotationHistorique = module;
        sm.Ordre = 3;
        ModuleRelation = B.Creer<TXiRelationHistoriqueServiceNotationModuleNotation>(sm);
    }

    // The base of that version being converted, with the net tables the
    // sub-service converter waits for; the converter its instanciator gave.
    TConvertisseurAjoutSousServiceHistoriqueAvant2017_0_3* Lire(const TypeVersion& AVersion)
    {
        TNetXi* t = B.Table<TInstanciateurRelationHistoriqueRessourceServiceNotation>(AVersion, true);
        EXPECT_NE(t, nullptr);
        TInstanciateurRelationHistoriqueServicesNotation::Instancier(B.Net, 12, 0);
        TInstanciateurRelationHistoriqueServiceNotationModuleNotation::Instancier(B.Net, 16, 0);
        TInstanciateurRelationHistoriquePeriodeNotationServiceNotation::Instancier(B.Net, 16, 0);
        return dynamic_cast<TConvertisseurAjoutSousServiceHistoriqueAvant2017_0_3*>(
            B.Net->Convertisseurs()->Get(u"AjoutSousServiceHistoriqueAvant2017_0_3"_s));
    }
    // Each table of the converter read once, in the base's order.
    void LireTables(TConvertisseurAjoutSousServiceHistoriqueAvant2017_0_3* AConvertisseur, Integer ATravauxAvant)
    {
        const QList<TClass> tables = AConvertisseur->Tables();
        for (qsizetype i = 0; i < tables.size(); ++i) {
            EXPECT_EQ(AConvertisseur->NombreTravaux(), ATravauxAvant) << i;
            AConvertisseur->Executer(tables[i]);
        }
    }
};

TEST_F(SousServices, SixPointsECTSDonnentUnSousServiceUneFoisParLecture)
{
    TConvertisseurAjoutSousServiceHistoriqueAvant2017_0_3* c = Lire(VersionDe({2017, 0, 2, 5}));
    ASSERT_NE(c, nullptr);
    // The 2017.0.2 form hands its points to the converter.
    auto* net = dynamic_cast<TNetRelationHistoriqueRessourceServiceNotationAvant2017_0_3*>(B.Net->NetTables().first());
    ASSERT_NE(net, nullptr);
    auto& n = net->Enregistrement();
    n.Ident = B.Ident<TXiRelationHistoriqueRessourceServiceNotation>(Relation);
    n.IdentRessource = B.Ident<TXiRessource>(Promo);
    n.GenreRessourceHistorique = TypeGenreTableHistorique::TH_Promo;
    n.IdentServiceNotationHistorique = B.Ident<TXiServiceNotationHistorique_Base>(Maths);
    n.ECTSSousServices = 6.0;
    n = essai_net::Relire<TypeNetRelationHistoriqueRessourceServiceNotationAvant2017_0_3>(essai_net::Octets(n));
    TypeRelationHistoriqueRessourceServiceNotation lu;
    Ref<IResultat> r;
    net->NetVersArticle(r, &lu, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(lu.NumeroRessource, Promo);
    EXPECT_EQ(c->Points().value(n.Ident), 6.0);

    // The sub-service table is newer than the base: three tables complete the read.
    LireTables(c, 0);
    EXPECT_EQ(c->NombreTravaux(), 1);
    auto* services = B.Objet<TXiServiceNotationHistorique_Base>();
    ASSERT_EQ(services->NbArticles(), 2);
    const Cardinal sous = services->GetNumerosArticles().last();
    const TypeServiceNotationHistorique* s = services->Contenu(sous);
    EXPECT_EQ(s->NumeroAnnee, Annee);
    EXPECT_EQ(s->LibelleMatiere, u"Maths"_s);
    EXPECT_FALSE(s->Facultatif);
    EXPECT_EQ(s->Coefficient, 1.0);
    EXPECT_EQ(s->MoyenneEliminatoireECTS, 10.0);
    EXPECT_EQ(s->NombrePointsECTS, 6.0);
    EXPECT_EQ(s->MoyenneSeuilECTS, 12.0);
    EXPECT_NE(B.Objet<TXiRelationHistoriqueServicesNotation>()->ChercherRelation(Maths, sous), 0u);
    EXPECT_EQ(B.Objet<TXiRelationHistoriqueRessourceServiceNotation>()->Contenu(Relation)->NumeroServiceNotationHistorique, sous);
    const TypeRelationHistoriqueServiceNotationModuleNotation* sm =
        B.Objet<TXiRelationHistoriqueServiceNotationModuleNotation>()->Contenu(ModuleRelation);
    EXPECT_EQ(sm->NumeroServiceNotationHistorique, sous);
    EXPECT_EQ(sm->Ordre, 0u);

    // Called again for one table only: nothing is repeated.
    c->Executer(c->Tables().first());
    c->Executer(c->Tables().first());
    EXPECT_EQ(c->NombreTravaux(), 1);
    EXPECT_EQ(services->NbArticles(), 2);
}

TEST_F(SousServices, UneRelationSansPointsNeDonneAucunSousService)
{
    TConvertisseurAjoutSousServiceHistoriqueAvant2017_0_3* c = Lire(VersionDe({2017, 0, 1, 0}));
    ASSERT_NE(c, nullptr);
    EXPECT_NE(dynamic_cast<TNetRelationHistoriqueRessourceServiceNotationAvant2017_0_2*>(B.Net->NetTables().first()), nullptr);
    LireTables(c, 0);
    EXPECT_EQ(c->NombreTravaux(), 1);
    EXPECT_EQ(B.Objet<TXiServiceNotationHistorique_Base>()->NbArticles(), 1);
    EXPECT_EQ(B.Objet<TXiRelationHistoriqueServicesNotation>()->NbArticles(), 0);
    EXPECT_EQ(B.Objet<TXiRelationHistoriqueRessourceServiceNotation>()->Contenu(Relation)->NumeroServiceNotationHistorique, Maths);
}

TEST_F(SousServices, UneBaseRecenteNeRecoitPasDeConvertisseur)
{
    B.Table<TInstanciateurRelationHistoriqueRessourceServiceNotation>(VersionDe({2017, 0, 3, 0}), true);
    EXPECT_EQ(B.Net->Convertisseurs()->Get(u"AjoutSousServiceHistoriqueAvant2017_0_3"_s), nullptr);
    EXPECT_NE(dynamic_cast<TNetRelationHistoriqueRessourceServiceNotation*>(B.Net->NetTables().first()), nullptr);
}

} // namespace
