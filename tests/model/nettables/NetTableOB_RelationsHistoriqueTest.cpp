// The net forms of the grading-history relations: a reference by its
// history kind (admitted or not), the roundings and 16-bit coefficients of
// older forms, the calendar taken from the period, and the parent of a
// sub-service written first.

#include "model/nettables/NetTableOB_PartitionHistorique.h"
#include "model/nettables/NetTableOB_RelationHistoriquePeriodeNotationServiceNotation.decl.h"
#include "model/nettables/NetTableOB_RelationHistoriqueRessourcePartition.h"
#include "model/nettables/NetTableOB_RelationHistoriqueRessourcePeriodeNotation.h"
#include "model/nettables/NetTableOB_RelationHistoriqueServicesNotation.decl.h"
#include "model/nettables/ReferencesHistoriqueNet.h"

#include "model/TableOB_Eleve.h"
#include "model/notation/TableOB_AnneeHistorique.h"
#include "model/notation/TableOB_CalendrierNotationHistorique.decl.h"
#include "model/notation/TableOB_EleveHistorique.decl.h"
#include "model/notation/TableOB_PartitionHistorique.h"
#include "model/notation/TableOB_PeriodeNotationHistorique.decl.h"
#include "model/notation/TableOB_RelationHistoriquePeriodeNotationServiceNotation.h"
#include "model/notation/TableOB_RelationHistoriqueRessourcePartition.h"
#include "model/notation/TableOB_RelationHistoriqueRessourcePeriodeNotation.h"
#include "model/notation/TableOB_RelationHistoriqueServicesNotation.h"
#include "model/notation/TableOB_RessourceHistorique.decl.h"
#include "model/notation/TableOB_ServiceNotationHistorique.decl.h"

#include "tests/model/nettables/BaseNetProduitEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const TypeVersion Courante = VersionDe({2026, 1, 0, 7});

// Every message of a result, headings included.
QStringList Messages(const Ref<IResultat>& AResultat)
{
    QStringList m;
    if (!AResultat)
        return m;
    m.append(AResultat->GetMessage());
    for (const Ref<IResultat>& r : AResultat->GetResultats())
        m += Messages(r);
    return m;
}

struct Historique : ::testing::Test
{
    essai_net::BaseProduit B;
    Cardinal Annee = 0;
    Cardinal Promo = 0;
    Cardinal TD = 0;
    Cardinal TDHistorique = 0;
    Cardinal Partition = 0;
    Cardinal Calendrier = 0;
    Cardinal Periode = 0;

    void SetUp() override
    {
        B.Xi->Associations()->Ajouter(TypeInfo<TypeGenreTableHistorique>(),
                                      {B.Objet<TXiEleve>(), B.Objet<TXiEleveHistorique_Base>(), B.Objet<TXiRessource>(),
                                       B.Objet<TXiRessourceHistorique_Base>()});
        TypeAnneeHistorique a;
        B.Objet<TXiAnneeHistorique>()->ViderEnregistrement(a);
        a.DateDebut = EncodeDate(2015, 9, 1);
        a.DateFin = a.DateDebut + 364;
        Annee = B.Creer<TXiAnneeHistorique>(a);
        Promo = B.NouvelleRessource(u"1A"_s, TypeGenreRessource::Classe);
        TD = B.NouvelleRessource(u"TD1"_s, TypeGenreRessource::TD);
        TypeRessourceHistorique rh;
        B.Objet<TXiRessourceHistorique_Base>()->ViderEnregistrement(rh);
        rh.Genre = TypeGenreRessource::TD;
        rh.Nom = u"TD ancien"_s;
        TDHistorique = B.Creer<TXiRessourceHistorique_Base>(rh);
        TypePartitionHistorique p;
        B.Objet<TXiPartitionHistorique>()->ViderEnregistrement(p);
        p.NumeroAnnee = Annee;
        p.Nom = u"TD"_s;
        p.NumeroPromotion = Promo;
        p.GenrePromotionHistorique = TypeGenreTableHistorique::TH_Promo;
        Partition = B.Creer<TXiPartitionHistorique>(p);
        TypeCalendrierNotationHistorique c;
        B.Objet<TXiCalendrierNotationHistorique_Base>()->ViderEnregistrement(c);
        c.NumeroAnnee = Annee;
        c.Libelle = u"Semestres"_s;
        Calendrier = B.Creer<TXiCalendrierNotationHistorique_Base>(c);
        TypePeriodeNotationHistorique pe;
        B.Objet<TXiPeriodeNotationHistorique_Base>()->ViderEnregistrement(pe);
        pe.NumeroAnnee = Annee;
        pe.Libelle = u"S1"_s;
        pe.NumeroCalendrierNotationHistorique = Calendrier;
        Periode = B.Creer<TXiPeriodeNotationHistorique_Base>(pe);
    }
};

struct CasGenre
{
    TypeGenreTableHistorique Genre;
    bool Admis;
};

TEST_F(Historique, UnTDDePartitionSeLitParSonGenre)
{
    const CasGenre cas[] = {
        {TypeGenreTableHistorique::TH_Promo, true},
        {TypeGenreTableHistorique::TH_PromoHistorique, true},
        {TypeGenreTableHistorique::TH_Eleve, false},
        {TypeGenreTableHistorique::TH_EleveHistorique, false},
    };
    for (const CasGenre& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        TNetXi* table = B.Table<TInstanciateurRelationHistoriqueRessourcePartition>(Courante);
        ASSERT_NE(table, nullptr);
        const bool historique = c.Genre == TypeGenreTableHistorique::TH_PromoHistorique;
        TypeRelationHistoriqueRessourcePartition a;
        a.Ident = 9;
        a.GenreTDOptionHistorique = c.Genre;
        a.NumeroTDOption = historique ? TDHistorique : TD;
        a.NumeroPartitionHistorique = Partition;
        Ref<IResultat> e;
        table->ArticleVersNet(e, &a, 1);
        auto& net = static_cast<TNetRelationHistoriqueRessourcePartition*>(table)->Enregistrement();
        EXPECT_EQ(net.GenreTDOptionHistorique, c.Genre);
        net.IdentTDOption = historique ? B.Ident<TXiRessourceHistorique_Base>(TDHistorique) : B.Ident<TXiRessource>(TD);
        net = essai_net::Relire<TypeNetRelationHistoriqueRessourcePartition>(essai_net::Octets(net));
        TypeRelationHistoriqueRessourcePartition relu;
        Ref<IResultat> r;
        table->NetVersArticle(r, &relu, false);
        EXPECT_EQ(relu.GenreTDOptionHistorique, c.Genre);
        EXPECT_EQ(relu.NumeroPartitionHistorique, Partition);
        if (c.Admis) {
            EXPECT_FALSE(e);
            EXPECT_FALSE(r);
            EXPECT_EQ(relu.NumeroTDOption, a.NumeroTDOption);
        } else {
            EXPECT_EQ(relu.NumeroTDOption, 0u);
            EXPECT_TRUE(Messages(r).contains(u"Table historique non prise en charge"_s)) << Messages(r).join(u" | "_s).toStdString();
            EXPECT_TRUE(Messages(e).contains(u"Table historique non prise en charge"_s));
        }
    }
}

TEST_F(Historique, UnePartitionDOptionDeGenreEleveSeLitSansPromotion)
{
    EXPECT_EQ(B.Table<TInstanciateurPartitionHistorique>(VersionDe({15, 0, 0, 0})), nullptr);
    TNetXi* table = B.Table<TInstanciateurPartitionHistorique>(VersionDe({2017, 0, 2, 0}));
    ASSERT_NE(table, nullptr);
    TypePartitionHistorique a = *B.Objet<TXiPartitionHistorique>()->Contenu(Partition);
    Ref<IResultat> r;
    table->ArticleVersNet(r, &a, Partition);
    EXPECT_FALSE(r);
    auto& n = static_cast<TNetPartitionHistorique*>(table)->Enregistrement();
    EXPECT_EQ(n.IdentAnnee, B.Ident<TXiAnneeHistorique>(Annee));
    EXPECT_EQ(n.IdentPromotion, B.Ident<TXiRessource>(Promo));
    n = essai_net::Relire<TypeNetPartitionHistorique>(essai_net::Octets(n));
    TypePartitionHistorique relu;
    table->NetVersArticle(r, &relu, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(essai_net::Octets(relu), essai_net::Octets(a));

    n.GenrePromotionHistorique = TypeGenreTableHistorique::TH_Eleve;
    table->NetVersArticle(r, &relu, false);
    EXPECT_EQ(relu.NumeroPromotion, 0u);
    EXPECT_EQ(relu.NumeroAnnee, Annee);
    EXPECT_EQ(Messages(r).count(u"Table historique non prise en charge"_s), 1);
}

struct CasArrondi
{
    Byte Ancien;
    TypeArrondi Attendu;
};

TEST_F(Historique, LesFormesAnciennesDesRessourcesEnPeriodeLisentArrondisEtCoefficients)
{
    const CasArrondi cas[] = {
        {0, TypeArrondi::PasDArrondi},          {1, TypeArrondi::DemiPointSuperieur},
        {2, TypeArrondi::PointSuperieur},       {3, TypeArrondi::DixiemePointSuperieur},
        {4, TypeArrondi::DemiPointLePlusProche}, {5, TypeArrondi::PointLePlusProche},
        {6, TypeArrondi::DixiemePointLePlusProche}, {7, TypeArrondi::QuartPointSuperieur},   // above 6: left as it was
    };
    for (const CasArrondi& c : cas) {
        SCOPED_TRACE(int(c.Ancien));
        TNetXi* table = B.Table<TInstanciateurRelationHistoriqueRessourcePeriodeNotation>(VersionDe({13, 0, 0, 5}));
        ASSERT_NE(dynamic_cast<TNetRelationHistoriqueRessourcePeriodeNotationAvant13_0_1_0*>(table), nullptr);
        TypeNetRelationHistoriqueRessourcePeriodeNotationAvant13_0_1_0 n;
        n.Ident = 2;
        n.GenreRessourceHistorique = TypeGenreTableHistorique::TH_Promo;
        n.IdentRessource = B.Ident<TXiRessource>(Promo);
        n.IdentPeriodeNotationHistorique = B.Ident<TXiPeriodeNotationHistorique_Base>(Periode);
        n.IdentCalendrierNotationHistorique = 4242;   // never read: the period's calendar holds
        n.Coefficient = 2.5;
        n.Arrondi = c.Ancien;
        static_cast<TNetRelationHistoriqueRessourcePeriodeNotationAvant13_0_1_0*>(table)->Enregistrement() =
            essai_net::Relire<TypeNetRelationHistoriqueRessourcePeriodeNotationAvant13_0_1_0>(essai_net::Octets(n));
        TypeRelationHistoriqueRessourcePeriodeNotation a;
        a.Arrondi = TypeArrondi::QuartPointSuperieur;
        Ref<IResultat> r;
        table->NetVersArticle(r, &a, false);
        EXPECT_FALSE(r);
        EXPECT_EQ(a.Arrondi, c.Attendu);
        EXPECT_EQ(a.NumeroRessource, Promo);
        EXPECT_EQ(a.NumeroCalendrierNotationHistorique, Calendrier);
        EXPECT_EQ(a.Coefficient, 2.5);
    }

    // Before 13 the coefficient is a 16-bit code.
    TNetXi* table = B.Table<TInstanciateurRelationHistoriqueRessourcePeriodeNotation>(VersionDe({12, 5, 0, 0}));
    auto* ancienne = dynamic_cast<TNetRelationHistoriqueRessourcePeriodeNotationAvant13*>(table);
    ASSERT_NE(ancienne, nullptr);
    auto& n = ancienne->Enregistrement();
    n.GenreRessourceHistorique = TypeGenreTableHistorique::TH_Promo;
    n.IdentRessource = B.Ident<TXiRessource>(Promo);
    n.IdentPeriodeNotationHistorique = B.Ident<TXiPeriodeNotationHistorique_Base>(Periode);
    n.Coefficient = 0x0132;
    n.Arrondi = 3;
    TypeRelationHistoriqueRessourcePeriodeNotation a;
    Ref<IResultat> r;
    table->NetVersArticle(r, &a, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(a.Coefficient, CoefficientDepuisV1(0x0132));
    EXPECT_EQ(a.Coefficient, 1.5);
    EXPECT_EQ(a.Arrondi, TypeArrondi::DixiemePointSuperieur);
}

TEST_F(Historique, UneRessourceEnPeriodeEcriteNeDonnePasSonCalendrier)
{
    TNetXi* table = B.Table<TInstanciateurRelationHistoriqueRessourcePeriodeNotation>(Courante);
    TypeRelationHistoriqueRessourcePeriodeNotation a;
    a.Ident = 5;
    a.GenreRessourceHistorique = TypeGenreTableHistorique::TH_Promo;
    a.NumeroRessource = Promo;
    a.NumeroPeriodeNotationHistorique = Periode;
    a.NumeroCalendrierNotationHistorique = Calendrier;
    a.Coefficient = 3.0;
    a.Arrondi = TypeArrondi::QuartPointLePlusProche;
    Ref<IResultat> r;
    table->ArticleVersNet(r, &a, 1);
    EXPECT_FALSE(r);
    auto& net = static_cast<TNetRelationHistoriqueRessourcePeriodeNotation*>(table)->Enregistrement();
    EXPECT_EQ(net.IdentCalendrierNotationHistorique, 0u);
    net = essai_net::Relire<TypeNetRelationHistoriqueRessourcePeriodeNotation>(essai_net::Octets(net));
    TypeRelationHistoriqueRessourcePeriodeNotation relu;
    table->NetVersArticle(r, &relu, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(essai_net::Octets(relu), essai_net::Octets(a));
}

TEST_F(Historique, UnSousServiceEcritSonPereDAbord)
{
    TypeServiceNotationHistorique s;
    B.Objet<TXiServiceNotationHistorique_Base>()->ViderEnregistrement(s);
    s.NumeroAnnee = Annee;
    s.LibelleMatiere = u"Maths"_s;
    const Cardinal pere = B.Creer<TXiServiceNotationHistorique_Base>(s);
    s.LibelleMatiere = u"Algèbre"_s;
    const Cardinal fils = B.Creer<TXiServiceNotationHistorique_Base>(s);
    EXPECT_EQ(B.Table<TInstanciateurRelationHistoriqueServicesNotation>(VersionDe({2017, 0, 2, 9})), nullptr);
    TNetXi* table = B.Table<TInstanciateurRelationHistoriqueServicesNotation>(Courante);
    TypeRelationHistoriqueServicesNotation a;
    a.Ident = 1;
    a.NumeroFils = fils;
    a.NumeroPere = pere;
    Ref<IResultat> r;
    table->ArticleVersNet(r, &a, 1);
    EXPECT_FALSE(r);
    const QByteArray octets = essai_net::Octets(static_cast<TNetRelationHistoriqueServicesNotation*>(table)->Enregistrement());
    EXPECT_EQ(octets.mid(4, 4), essai_net::Octets(B.Ident<TXiServiceNotationHistorique_Base>(pere)));
    EXPECT_EQ(octets.mid(8, 4), essai_net::Octets(B.Ident<TXiServiceNotationHistorique_Base>(fils)));
}

} // namespace
