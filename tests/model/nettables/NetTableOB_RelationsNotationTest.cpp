// The net forms of the grading relations: the period's calendar taken on
// reading, the older roundings and 16-bit coefficients, the module's
// coefficient of forms before 14.0.0.0 and the form chosen at each bound.

#include "model/nettables/NetTableOB_PeriodeNotation.h"
#include "model/nettables/NetTableOB_RelationPeriodeNotationModuleNotation.h"
#include "model/nettables/NetTableOB_RelationPeriodeNotationServiceNotation.h"
#include "model/nettables/NetTableOB_RelationRessourcePeriodeNotation.h"
#include "model/nettables/NetTableOB_RelationServiceNotationGenreNotation.h"
#include "model/nettables/NetTableOB_RelationServiceNotationModuleNotation.decl.h"
#include "model/nettables/NetTableOB_RelationServicesNotation.decl.h"
#include "model/nettables/NetTableOB_ServiceNotation.h"

#include "model/TableOB_CopieUtilisateur.h"
#include "model/notation/TableOB_CalendrierNotation.h"
#include "model/notation/TableOB_ModuleNotation.h"
#include "model/notation/TableOB_PeriodeNotation.h"
#include "model/notation/TableOB_RelationPeriodeNotationModuleNotation.h"
#include "model/notation/TableOB_RelationPeriodeNotationServiceNotation.h"
#include "model/notation/TableOB_RelationRessourcePeriodeNotation.h"
#include "model/notation/TableOB_RelationServiceNotationGenreNotation.h"
#include "model/notation/TableOB_RelationServiceNotationModuleNotation.h"
#include "model/notation/TableOB_RelationServicesNotation.h"
#include "model/notation/TableOB_ServiceNotation.h"

#include "tests/model/nettables/BaseNetProduitEssai.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct RelationsNotation : ::testing::Test
{
    essai_net::BaseProduit B;
    Cardinal Promo = B.NouvelleRessource(u"1A"_s, TypeGenreRessource::Classe);
    Cardinal Calendrier = 0;
    Cardinal Periode = 0;
    Cardinal Module = 0;

    void SetUp() override
    {
        TypeCalendrierNotation c;
        B.Objet<TXiCalendrierNotation>()->ViderEnregistrement(c);
        c.Libelle = u"Semestres"_s;
        Calendrier = B.Creer<TXiCalendrierNotation>(c);
        TypePeriodeNotation p;
        B.Objet<TXiPeriodeNotation>()->ViderEnregistrement(p);
        p.Libelle = u"S1"_s;
        p.NumeroCalendrierNotation = Calendrier;
        Periode = B.Creer<TXiPeriodeNotation>(p);
        TypeModuleNotation m;
        B.Objet<TXiModuleNotation>()->ViderEnregistrement(m);
        m.Libelle = u"UE1"_s;
        m.NumeroRessource = Promo;
        m.Coefficient = 3.0;
        Module = B.Creer<TXiModuleNotation>(m);
    }
};

TEST_F(RelationsNotation, UneRessourceAvantTreizeLitSonCoefficientEtSonArrondi)
{
    TNetXi* table = B.Table<TInstanciateurRelationRessourcePeriodeNotation>(VersionDe({12, 9, 9, 9}));
    auto* ancienne = dynamic_cast<TNetRelationRessourcePeriodeNotationAvant13_0_0_0*>(table);
    ASSERT_NE(ancienne, nullptr);
    auto& n = ancienne->Enregistrement();
    n.IdentRessource = B.Ident<TXiRessource>(Promo);
    n.IdentPeriodeNotation = B.Ident<TXiPeriodeNotation>(Periode);
    n.Coefficient = 0x0100;
    n.Arrondi = 2;   // PointSuperieur
    TypeRelationRessourcePeriodeNotation a;
    a.DatePublicationRecapECTS = EncodeDate(2023, 2, 1);
    Ref<IResultat> r;
    table->NetVersArticle(r, &a, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(a.Coefficient, 1.0);
    EXPECT_EQ(a.Arrondi, TypeArrondi::PointSuperieur);
    EXPECT_EQ(a.DatePublicationRecapECTS, TDateTime());
    EXPECT_EQ(a.NumeroCalendrierNotation, Calendrier);
    for (Word code : {Word(0xFFFF), Word(0xFFFE), Word(0x0164)}) {
        n.Coefficient = code;
        table->NetVersArticle(r, &a, false);
        EXPECT_TRUE(std::isnan(a.Coefficient)) << code;
    }

    // No period: no calendar, and no error.
    table = B.Table<TInstanciateurRelationRessourcePeriodeNotation>(VersionDe({2026, 1, 0, 7}));
    auto& c = static_cast<TNetRelationRessourcePeriodeNotation*>(table)->Enregistrement();
    c.IdentRessource = B.Ident<TXiRessource>(Promo);
    c.IdentPeriodeNotation = 0;
    a.NumeroCalendrierNotation = 99;
    Ref<IResultat> r2;
    table->NetVersArticle(r2, &a, false);
    EXPECT_FALSE(r2);
    EXPECT_EQ(a.NumeroPeriodeNotation, 0u);
    EXPECT_EQ(a.NumeroCalendrierNotation, 0u);
}

TEST_F(RelationsNotation, UnModuleEnPeriodeAvantQuatorzePrendLeCoefficientDuModule)
{
    TNetXi* table = B.Table<TInstanciateurRelationPeriodeNotationModuleNotation>(VersionDe({13, 5, 0, 0}));
    auto* ancienne = dynamic_cast<TNetRelationPeriodeNotationModuleNotationAvant14_0_0_0*>(table);
    ASSERT_NE(ancienne, nullptr);
    auto& n = ancienne->Enregistrement();
    n.IdentModuleNotation = B.Ident<TXiModuleNotation>(Module);
    n.IdentPeriodeNotation = B.Ident<TXiPeriodeNotation>(Periode);
    n.ArrondiEleve = TypeArrondi::QuartPointSuperieur;
    TypeRelationPeriodeNotationModuleNotation a;
    Ref<IResultat> r;
    table->NetVersArticle(r, &a, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(a.Coefficient, 3.0);
    EXPECT_EQ(a.ArrondiEleve, TypeArrondi::QuartPointSuperieur);
    EXPECT_EQ(a.NumeroCalendrierNotation, Calendrier);

    // A module that is no longer there: 0, an error, and the coefficient 1.0.
    n.IdentModuleNotation = 9999;
    table->NetVersArticle(r, &a, false);
    EXPECT_EQ(essai_net::NombreErreurs(r), 1);
    EXPECT_EQ(a.NumeroModuleNotation, 0u);
    EXPECT_EQ(a.Coefficient, 1.0);

    // Before 13.0.1.0 the roundings come in their older order.
    table = B.Table<TInstanciateurRelationPeriodeNotationModuleNotation>(VersionDe({13, 0, 0, 9}));
    auto* plusAncienne = dynamic_cast<TNetRelationPeriodeNotationModuleNotationAvant13_0_1_0*>(table);
    ASSERT_NE(plusAncienne, nullptr);
    plusAncienne->Enregistrement().IdentModuleNotation = B.Ident<TXiModuleNotation>(Module);
    plusAncienne->Enregistrement().ArrondiEleve = 3;
    plusAncienne->Enregistrement().ArrondiGeneral = 5;
    Ref<IResultat> r3;
    table->NetVersArticle(r3, &a, false);
    EXPECT_EQ(a.ArrondiEleve, TypeArrondi::DixiemePointSuperieur);
    EXPECT_EQ(a.ArrondiGeneral, TypeArrondi::PointLePlusProche);
    EXPECT_EQ(a.Coefficient, 3.0);
}

TEST_F(RelationsNotation, LesServicesEnPeriodeChoisissentLeurFormeAChaqueBorne)
{
    struct Cas
    {
        TypeVersion Version;
        TClass Classe;
    };
    const Cas cas[] = {
        {VersionDe({12, 9}), ClasseDe<TNetRelationPeriodeNotationServiceNotationAvant13_0_0>()},
        {VersionDe({13, 0, 0}), ClasseDe<TNetRelationPeriodeNotationServiceNotationAvant13_0_1_0>()},
        {VersionDe({13, 0, 1}), ClasseDe<TNetRelationPeriodeNotationServiceNotationAvant13_0_1_0>()},
        {VersionDe({13, 0, 1, 0}), ClasseDe<TNetRelationPeriodeNotationServiceNotationAvant14_0_0_0>()},
        {VersionDe({14, 0, 0, 0}), ClasseDe<TNetRelationPeriodeNotationServiceNotation>()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(TexteVersion(c.Version).toStdString());
        TNetXi* t = B.Table<TInstanciateurRelationPeriodeNotationServiceNotation>(c.Version);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->ClassType(), c.Classe);
    }

    TNetXi* table = B.Table<TInstanciateurRelationPeriodeNotationServiceNotation>(VersionDe({12, 9}));
    auto& n = static_cast<TNetRelationPeriodeNotationServiceNotationAvant13_0_0*>(table)->Enregistrement();
    n.IdentPeriodeNotation = B.Ident<TXiPeriodeNotation>(Periode);
    n.CoefficientService = 0x0219;
    n.CoefficientNoteBasse = 0xFFFF;
    n.CoefficientNoteHaute = 0x0100;
    n.Arrondi = 6;
    n.ArrondiMoyClasseGroupe = 9;   // unknown: left as it was
    TypeRelationPeriodeNotationServiceNotation a;
    a.ArrondiMoyClasseGroupe = TypeArrondi::QuartPointLePlusProche;
    Ref<IResultat> r;
    table->NetVersArticle(r, &a, false);
    EXPECT_DOUBLE_EQ(a.CoefficientService, 2.25);
    EXPECT_TRUE(std::isnan(a.CoefficientNoteBasse));
    EXPECT_EQ(a.CoefficientNoteHaute, 1.0);
    EXPECT_EQ(a.Arrondi, TypeArrondi::DixiemePointLePlusProche);
    EXPECT_EQ(a.ArrondiMoyClasseGroupe, TypeArrondi::QuartPointLePlusProche);
    EXPECT_EQ(a.NumeroCalendrierNotation, Calendrier);
}

TEST_F(RelationsNotation, UnServiceEnTeteDeModuleNAPasDePere)
{
    TypeServiceNotation s;
    B.Objet<TXiServiceNotation>()->ViderEnregistrement(s);
    s.NumeroMatiere = B.NouvelleMatiere(u"Maths"_s);
    const Cardinal service = B.Creer<TXiServiceNotation>(s);
    TNetXi* table = B.Table<TInstanciateurRelationServiceNotationModuleNotation>(VersionDe({2026, 1, 0, 7}));
    TypeRelationServiceNotationModuleNotation a;
    a.Ident = 4;
    a.NumeroServiceNotation = service;
    a.NumeroModuleNotation = Module;
    a.NumeroServicePere = 0;
    a.Ordre = 2;
    Ref<IResultat> r;
    table->ArticleVersNet(r, &a, 1);
    EXPECT_FALSE(r);
    auto& n = static_cast<TNetRelationServiceNotationModuleNotation*>(table)->Enregistrement();
    EXPECT_EQ(n.IdentServicePere, 0u);
    n = essai_net::Relire<TypeNetRelationServiceNotationModuleNotation>(essai_net::Octets(n));
    TypeRelationServiceNotationModuleNotation relu;
    table->NetVersArticle(r, &relu, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(essai_net::Octets(relu), essai_net::Octets(a));
}

} // namespace

namespace {

TEST_F(RelationsNotation, UnePeriodeDUnCalendrierPrendLeProprietaireDuCalendrier)
{
    const Cardinal durand = B.NouvelUtilisateur(u"Durand"_s);
    const Cardinal martin = B.NouvelUtilisateur(u"Martin"_s);
    TypeCalendrierNotation c = *B.Objet<TXiCalendrierNotation>()->Contenu(Calendrier);
    c.Proprietaire = durand;
    ASSERT_TRUE(B.Objet<TXiCalendrierNotation>()->Modifier(Calendrier, &c));
    TNetXi* table = B.Table<TInstanciateurPeriodeNotation>(VersionDe({2026, 1, 0, 7}));
    auto& n = static_cast<TNetPeriodeNotation*>(table)->Enregistrement();
    n.Libelle = u"T1"_s;
    n.IdentCalendrierNotation = B.Ident<TXiCalendrierNotation>(Calendrier);
    n.IdentProprietaire = B.Ident<TXiCopieUtilisateur>(martin);
    TypePeriodeNotation p;
    Ref<IResultat> r;
    table->NetVersArticle(r, &p, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(p.NumeroCalendrierNotation, Calendrier);
    EXPECT_EQ(p.Proprietaire, durand);

    // Without calendar, the record's owner.
    n.IdentCalendrierNotation = 0;
    table->NetVersArticle(r, &p, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(p.NumeroCalendrierNotation, 0u);
    EXPECT_EQ(p.Proprietaire, martin);

    // Written, its own owner.
    p.NumeroCalendrierNotation = Calendrier;
    p.Proprietaire = martin;
    table->ArticleVersNet(r, &p, 1);
    EXPECT_FALSE(r);
    EXPECT_EQ(n.IdentProprietaire, B.Ident<TXiCopieUtilisateur>(martin));
    EXPECT_EQ(n.IdentCalendrierNotation, B.Ident<TXiCalendrierNotation>(Calendrier));
}

} // namespace

namespace {

struct ServicesNotation : RelationsNotation
{
    Cardinal Service(const QString& AMatiere)
    {
        TypeServiceNotation s;
        B.Objet<TXiServiceNotation>()->ViderEnregistrement(s);
        s.NumeroMatiere = B.NouvelleMatiere(AMatiere);
        return B.Creer<TXiServiceNotation>(s);
    }
    Cardinal Periode(const QString& ALibelle)
    {
        TypePeriodeNotation p;
        B.Objet<TXiPeriodeNotation>()->ViderEnregistrement(p);
        p.Libelle = ALibelle;
        return B.Creer<TXiPeriodeNotation>(p);
    }
    void EnPeriode(Cardinal AService, Cardinal APeriode, double ACoefficient)
    {
        TypeRelationPeriodeNotationServiceNotation r;
        B.Objet<TXiRelationPeriodeNotationServiceNotation>()->ViderEnregistrement(r);
        r.NumeroServiceNotation = AService;
        r.NumeroPeriodeNotation = APeriode;
        r.CoefficientService = ACoefficient;
        B.Creer<TXiRelationPeriodeNotationServiceNotation>(r);
    }
};

TEST_F(ServicesNotation, AvantTreizeUnServiceLitSesCodesEtLesMalusDUnNouveau)
{
    TNetXi* table = B.Table<TInstanciateurServiceNotation>(VersionDe({12, 5}));
    auto* ancienne = dynamic_cast<TNetServiceNotationAvant13_0_0_0*>(table);
    ASSERT_NE(ancienne, nullptr);
    auto& n = ancienne->Enregistrement();
    n.IdentMatiere = B.Ident<TXiMatiere>(B.NouvelleMatiere(u"Chimie"_s));
    n.MoyenneEliminatoireECTS = 0x0800;
    n.NombrePointsECTS = 4;
    n.MoyenneSeuilECTS = 0x0A32;
    TypeServiceNotation s;
    s.Coefficient = 7.0;
    Ref<IResultat> r;
    table->NetVersArticle(r, &s, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(s.Coefficient, 1.0);
    EXPECT_EQ(s.MoyenneEliminatoireECTS, 8.0);
    EXPECT_EQ(s.NombrePointsECTS, 4.0);
    EXPECT_EQ(s.MoyenneSeuilECTS, 10.5);
    EXPECT_EQ(s.ParametresMalusDAbsences.MalusUnitaire, 1.0);
    EXPECT_EQ(s.ParametresMalusDAbsences.RatioAbsences, 10);
    EXPECT_TRUE(s.ParametresMalusDAbsences.AvecAbsencesInjustifiees);
}

TEST_F(ServicesNotation, AvantQuatorzeLeCoefficientVientDeLaPremierePeriodeUneFoisParLecture)
{
    const Cardinal p3 = Periode(u"P3"_s);
    const Cardinal p5 = Periode(u"P5"_s);
    ASSERT_LT(p3, p5);
    const Cardinal haut = Service(u"Maths"_s);
    const Cardinal sous = Service(u"Algèbre"_s);
    const Cardinal seul = Service(u"Latin"_s);
    EnPeriode(haut, p5, 4.0);
    EnPeriode(haut, p3, 2.0);
    EnPeriode(sous, p3, 3.0);
    TypeRelationServicesNotation lien;
    B.Objet<TXiRelationServicesNotation>()->ViderEnregistrement(lien);
    lien.NumeroPere = haut;
    lien.NumeroFils = sous;
    B.Creer<TXiRelationServicesNotation>(lien);

    B.Table<TInstanciateurServiceNotation>(VersionDe({12, 5}), true);
    TInstanciateurRelationServicesNotation::Instancier(B.Net, 12, 0);
    TInstanciateurRelationPeriodeNotationServiceNotation::Instancier(B.Net, 23, 0);
    auto* c = dynamic_cast<TConvertisseurCoefficientServiceNotationParPeriodeAvant14_0_0*>(
        B.Net->Convertisseurs()->Get(u"CoefficientServiceNotationParPeriodeAvant14_0_0"_s));
    ASSERT_NE(c, nullptr);
    auto* services = B.Objet<TXiServiceNotation>();
    for (int lecture = 1; lecture <= 2; ++lecture) {
        SCOPED_TRACE(lecture);
        for (const TClass t : c->Tables()) {
            EXPECT_EQ(c->NombreTravaux(), lecture - 1);
            c->Executer(t);
        }
        EXPECT_EQ(c->NombreTravaux(), lecture);
        EXPECT_EQ(services->Contenu(haut)->Coefficient, 2.0);
        EXPECT_EQ(services->Contenu(sous)->Coefficient, 1.0);
        EXPECT_EQ(services->Contenu(seul)->Coefficient, 1.0);
    }
    // A base of 14 gets no such converter.
    B.Table<TInstanciateurServiceNotation>(VersionDe({14, 0, 0, 0}), true);
    EXPECT_EQ(B.Net->Convertisseurs()->Get(u"CoefficientServiceNotationParPeriodeAvant14_0_0"_s), nullptr);
}

} // namespace
