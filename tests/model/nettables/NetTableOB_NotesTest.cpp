// The net forms of grades, make-up grades, mention levels and weightings:
// grades there and back with their student and assignment, the 16-bit codes
// of bases before 13, references that cannot be translated, the default
// mention levels on both scales and each precision, and the weightings a
// new or an existing base gets.

#include "model/nettables/NetTableOB_Devoir.h"
#include "model/nettables/NetTableOB_DevoirDeRattrapage.h"
#include "model/nettables/NetTableOB_NiveauMention.h"
#include "model/nettables/NetTableOB_NoteDEleve.h"
#include "model/nettables/NetTableOB_NoteDeRattrapageDEleve.decl.h"
#include "model/nettables/NetTableOB_Ponderation.h"
#include "model/nettables/NetTableOB_RelationEleveRessourcePeriodeNotation.h"
#include "model/nettables/NetTableOB_RelationEleveServiceNotation.h"

#include "model/ParametresOB_Notation.h"
#include "model/TableOB_Eleve.h"
#include "model/notation/TableOB_Devoir.h"
#include "model/notation/TableOB_DevoirDeRattrapage.h"
#include "model/notation/TableOB_GenreNotation.h"
#include "model/notation/TableOB_NiveauMention.h"
#include "model/notation/TableOB_NoteDEleve.h"
#include "model/notation/TableOB_NoteDeRattrapageDEleve.h"
#include "model/notation/TableOB_ServiceNotation.h"

#include "tests/model/nettables/BaseNetProduitEssai.h"
#include "tests/support/InformationApplicationEssai.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const TypeVersion Courante = VersionDe({2026, 1, 0, 7});

struct Notes : ::testing::Test
{
    essai_net::BaseProduit B;
    Cardinal Eleve = 0;
    Cardinal Devoir = 0;

    void SetUp() override
    {
        TypeEleve e;
        B.Objet<TXiEleve>()->ViderEnregistrement(e);
        e.Nom = u"Martin"_s;
        Eleve = B.Creer<TXiEleve>(e);
        TypeServiceNotation s;
        B.Objet<TXiServiceNotation>()->ViderEnregistrement(s);
        s.NumeroMatiere = B.NouvelleMatiere(u"Maths"_s);
        const Cardinal service = B.Creer<TXiServiceNotation>(s);
        TypeGenreNotation g;
        B.Objet<TXiGenreNotation>()->ViderEnregistrement(g);
        g.Libelle = u"Contrôle"_s;
        const Cardinal genre = B.Creer<TXiGenreNotation>(g);
        TypeDevoir d;
        B.Objet<TXiDevoir>()->ViderEnregistrement(d);
        d.NumeroServiceNotation = service;
        d.NumeroGenreNotation = genre;
        Devoir = B.Creer<TXiDevoir>(d);
    }
};

TEST_F(Notes, UneNoteVaAuxOctetsEtRevientSansSonMasque)
{
    TNetXi* table = B.Table<TInstanciateurNoteDEleve>(VersionDe({13}));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(dynamic_cast<TNetNoteDEleve*>(table), nullptr);
    TypeNoteDEleve n;
    n.Ident = 7;
    n.Note = 12.25;
    n.NumeroEleve = Eleve;
    n.NumeroDevoir = Devoir;
    Ref<IResultat> r;
    table->ArticleVersNet(r, &n, 1);
    EXPECT_FALSE(r);
    auto& net = static_cast<TNetNoteDEleve*>(table)->Enregistrement();
    EXPECT_EQ(net.IdentEleve, B.Ident<TXiEleve>(Eleve));
    EXPECT_EQ(net.IdentDevoir, B.Ident<TXiDevoir>(Devoir));
    net.Masque = 3.0;
    bool toutLu = false;
    net = essai_net::Relire<TypeNetNoteDEleve>(essai_net::Octets(net), &toutLu);
    EXPECT_TRUE(toutLu);
    EXPECT_EQ(essai_net::Octets(net).size(), 4 + 8 + 8 + 4 + 4);
    TypeNoteDEleve relu;
    table->NetVersArticle(r, &relu, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(essai_net::Octets(relu), essai_net::Octets(n));
}

TEST_F(Notes, UneReferenceIntrouvableDonneZeroEtUneErreurMaisLaNoteEstLue)
{
    TNetXi* table = B.Table<TInstanciateurNoteDEleve>(Courante);
    auto& net = static_cast<TNetNoteDEleve*>(table)->Enregistrement();
    net.Ident = 3;
    net.Note = 9.5;
    net.IdentEleve = B.Ident<TXiEleve>(Eleve);
    net.IdentDevoir = 999;
    TypeNoteDEleve n;
    Ref<IResultat> r;
    table->NetVersArticle(r, &n, false);
    EXPECT_EQ(essai_net::NombreErreurs(r), 1);
    EXPECT_EQ(n.Note, 9.5);
    EXPECT_EQ(n.NumeroEleve, Eleve);
    EXPECT_EQ(n.NumeroDevoir, 0u);

    // Writing an article without its assignment is an error too.
    n.NumeroDevoir = 0;
    Ref<IResultat> e;
    table->ArticleVersNet(e, &n, 1);
    EXPECT_GE(essai_net::NombreErreurs(e), 1);
}

struct CodeNote
{
    Word Code;
    TypeNote Attendue;
};

TEST_F(Notes, AvantTreizeLesNotesSontDesCodesDeSeizeBits)
{
    const CodeNote cas[] = {
        {0xFFFF, NoteVide},           {0xFFFE, NoteVide},      {Word(-3), NoteAbsent},   {Word(-4), NoteDispense},
        {Word(-5), NoteNonNote},      {Word(-6), NoteInapte},  {Word(-7), NoteNonRendu}, {Word(-18), NoteAbsentZero},
        {Word(-19), NoteNonRenduZero}, {0x0A64, NoteVide},     {0x05FF, NoteVide},       {0x0F32, 15.5},
        {0x8F32, -15.5},              {0x8532, -5.5},          {0x0000, 0.0},            {0x1400, 20.0},
    };
    TNetXi* table = B.Table<TInstanciateurNoteDEleve>(VersionDe({12, 5, 0}));
    ASSERT_NE(dynamic_cast<TNetNoteDEleveAvant13*>(table), nullptr);
    for (const CodeNote& c : cas) {
        SCOPED_TRACE(c.Code);
        TypeNetNoteDEleveAvant13 ancien;
        ancien.Ident = 4;
        ancien.Note = c.Code;
        ancien.IdentEleve = B.Ident<TXiEleve>(Eleve);
        ancien.IdentDevoir = B.Ident<TXiDevoir>(Devoir);
        const QByteArray octets = essai_net::Octets(ancien);
        EXPECT_EQ(octets.size(), 4 + 2 + 4 + 4);
        static_cast<TNetNoteDEleveAvant13*>(table)->Enregistrement() = essai_net::Relire<TypeNetNoteDEleveAvant13>(octets);
        TypeNoteDEleve n;
        Ref<IResultat> r;
        table->NetVersArticle(r, &n, false);
        EXPECT_FALSE(r);
        EXPECT_EQ(n.Ident, 4u);
        EXPECT_EQ(n.NumeroEleve, Eleve);
        EXPECT_EQ(n.NumeroDevoir, Devoir);
        if (std::isnan(c.Attendue))
            EXPECT_TRUE(std::isnan(n.Note));
        else
            EXPECT_EQ(n.Note, c.Attendue);
    }
    // Before 11 there were no grades.
    EXPECT_EQ(B.Table<TInstanciateurNoteDEleve>(VersionDe({10, 9})), nullptr);
}

TEST_F(Notes, UneNoteDeRattrapageVaAuxOctetsEtRevient)
{
    TypeDevoirDeRattrapage d;
    B.Objet<TXiDevoirDeRattrapage>()->ViderEnregistrement(d);
    d.NumeroDevoirInitial = Devoir;
    const Cardinal rattrapage = B.Creer<TXiDevoirDeRattrapage>(d);
    EXPECT_EQ(B.Table<TInstanciateurNoteDeRattrapageDEleve>(VersionDe({12, 9})), nullptr);
    TNetXi* table = B.Table<TInstanciateurNoteDeRattrapageDEleve>(Courante);
    TypeNoteDeRattrapageDEleve n;
    n.Ident = 2;
    n.Note = 14.0;
    n.NumeroEleve = Eleve;
    n.NumeroDevoirDeRattrapage = rattrapage;
    Ref<IResultat> r;
    table->ArticleVersNet(r, &n, 1);
    EXPECT_FALSE(r);
    auto& net = static_cast<TNetNoteDeRattrapageDEleve*>(table)->Enregistrement();
    EXPECT_EQ(net.IdentDevoirDeRattrapage, B.Ident<TXiDevoirDeRattrapage>(rattrapage));
    net = essai_net::Relire<TypeNetNoteDeRattrapageDEleve>(essai_net::Octets(net));
    TypeNoteDeRattrapageDEleve relu;
    table->NetVersArticle(r, &relu, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(essai_net::Octets(relu), essai_net::Octets(n));
}

// --- Assignments -----------------------------------------------------------

struct CasDevoirAncien
{
    Word Coefficient;
    double CoefficientLu;   // NaN: undefined
    bool Facultatif;
    bool Bonus;
};

TEST_F(Notes, AvantTreizeUnDevoirLitSesCodesEtSesDeuxFacultatifs)
{
    const CasDevoirAncien cas[] = {
        {0x0132, 1.5, false, false},  {0x0150, 1.8, true, false},   {0x0164, std::nan(""), true, true},
        {0xFFFE, std::nan(""), false, true}, {0xFFFF, std::nan(""), false, false}, {0x0A00, 10.0, true, true},
    };
    TNetXi* table = B.Table<TInstanciateurDevoir>(VersionDe({12, 9, 0, 0}));
    auto* ancienne = dynamic_cast<TNetDevoirAvant13_0_0_0*>(table);
    ASSERT_NE(ancienne, nullptr);
    const TypeDevoir* devoir = B.Objet<TXiDevoir>()->Contenu(Devoir);
    for (const CasDevoirAncien& c : cas) {
        SCOPED_TRACE(c.Coefficient);
        TypeNetDevoirAvant13_0_0_0 n;
        n.Ident = 12;
        n.IdentServiceNotation = B.Ident<TXiServiceNotation>(devoir->NumeroServiceNotation);
        n.Coefficient = c.Coefficient;
        n.Facultatif = c.Facultatif;
        n.Bonus = c.Bonus;
        n.Commentaire = u"DS"_s;
        n.Bareme = 0x1400;
        n.IdentGenreNotation = B.Ident<TXiGenreNotation>(devoir->NumeroGenreNotation);
        ancienne->Enregistrement() = essai_net::Relire<TypeNetDevoirAvant13_0_0_0>(essai_net::Octets(n));
        TypeDevoir d;
        Ref<IResultat> r;
        table->NetVersArticle(r, &d, false);
        EXPECT_FALSE(r);
        if (std::isnan(c.CoefficientLu))
            EXPECT_TRUE(std::isnan(d.Coefficient));
        else
            EXPECT_DOUBLE_EQ(d.Coefficient, c.CoefficientLu);
        EXPECT_EQ(d.Bareme, 20.0);
        EXPECT_EQ(d.FacultatifNote, c.Facultatif && !c.Bonus);
        EXPECT_EQ(d.FacultatifBonus, c.Facultatif && c.Bonus);
        EXPECT_EQ(d.NumeroServiceNotation, devoir->NumeroServiceNotation);
        EXPECT_EQ(d.NumeroGenreNotation, devoir->NumeroGenreNotation);
        EXPECT_EQ(d.Commentaire, u"DS"_s);
    }
    EXPECT_NE(dynamic_cast<TNetDevoir*>(B.Table<TInstanciateurDevoir>(VersionDe({13, 0, 0, 0}))), nullptr);
}

TEST_F(Notes, AvantQuinzeUnRattrapageALaMoyenneLeResteApresLaConversion)
{
    const std::pair<Byte, TypeGenreRattrapage> cas[] = {
        {0, TypeGenreRattrapage::GR_Meilleure}, {1, TypeGenreRattrapage::GR_Moyenne}, {2, TypeGenreRattrapage::GR_Meilleure}};
    TNetXi* table = B.Table<TInstanciateurDevoirDeRattrapage>(VersionDe({14, 2, 0, 0}));
    auto* ancienne = dynamic_cast<TNetDevoirDeRattrapageAvant15_0_0_0*>(table);
    ASSERT_NE(ancienne, nullptr);
    for (const auto& [ancien, genre] : cas) {
        SCOPED_TRACE(int(ancien));
        auto& n = ancienne->Enregistrement();
        n.IdentDevoirInitial = B.Ident<TXiDevoir>(Devoir);
        n.GenreRattrapage = ancien;
        TypeDevoirDeRattrapage d;
        d.GenreRattrapage = TypeGenreRattrapage::GR_Rattrapage;
        Ref<IResultat> r;
        table->NetVersArticle(r, &d, false);
        EXPECT_FALSE(r);
        EXPECT_EQ(d.GenreRattrapage, genre);
        EXPECT_EQ(d.NumeroDevoirInitial, Devoir);
    }
}

// --- Corrections and bonuses of students ------------------------------------

TEST_F(Notes, UneCorrectionQuiNEstPasUnNombreFiniSeLitZero)
{
    const std::pair<TypeNote, TypeNote> cas[] = {
        {-1.5, -1.5}, {0.0, 0.0}, {2.25, 2.25}, {NoteAbsent, 0.0}, {NoteVide, 0.0}, {NoteDispense, 0.0},
        {std::numeric_limits<double>::infinity(), 0.0}, {-std::numeric_limits<double>::infinity(), 0.0},
    };
    TNetXi* table = B.Table<TInstanciateurRelationEleveRessourcePeriodeNotation>(VersionDe({14, 0, 0, 0}));
    auto* courante = dynamic_cast<TNetRelationEleveRessourcePeriodeNotation*>(table);
    ASSERT_NE(courante, nullptr);
    TNetXi* t13 = B.Table<TInstanciateurRelationEleveRessourcePeriodeNotation>(VersionDe({13, 2}));
    ASSERT_NE(dynamic_cast<TNetRelationEleveRessourcePeriodeNotationAvant14*>(t13), nullptr);
    for (const auto& [lue, attendue] : cas) {
        SCOPED_TRACE(lue);
        EXPECT_EQ(CorrectionLue(lue), attendue);
        auto& n = static_cast<TNetRelationEleveRessourcePeriodeNotationAvant14*>(t13)->Enregistrement();
        n.Correction = lue;
        TypeRelationEleveRessourcePeriodeNotation a;
        a.InfoCompl = u"reste"_s;
        Ref<IResultat> r;
        t13->NetVersArticle(r, &a, false);
        EXPECT_EQ(a.Correction, attendue);
        EXPECT_TRUE(a.InfoCompl.isEmpty());
    }
    // Written as it is.
    table = B.Table<TInstanciateurRelationEleveRessourcePeriodeNotation>(VersionDe({14, 0, 0, 0}));
    TypeRelationEleveRessourcePeriodeNotation a;
    a.Correction = NoteAbsent;
    Ref<IResultat> r;
    table->ArticleVersNet(r, &a, 1);
    EXPECT_EQ(essai_net::Octets(static_cast<TNetRelationEleveRessourcePeriodeNotation*>(table)->Enregistrement().Correction),
              essai_net::Octets(NoteAbsent));

    // Before 13: the 16-bit code, with no finiteness test.
    TNetXi* t12 = B.Table<TInstanciateurRelationEleveRessourcePeriodeNotation>(VersionDe({12, 5}));
    auto* ancienne = dynamic_cast<TNetRelationEleveRessourcePeriodeNotationAvant13*>(t12);
    ASSERT_NE(ancienne, nullptr);
    ancienne->Enregistrement().Correction = 0x8532;
    t12->NetVersArticle(r, &a, false);
    EXPECT_EQ(a.Correction, -5.5);
}

TEST_F(Notes, AvantTreizeLeBonusDUnEleveEstUnCode)
{
    TNetXi* table = B.Table<TInstanciateurRelationEleveServiceNotation>(VersionDe({12, 0, 0, 0}));
    auto* ancienne = dynamic_cast<TNetRelationEleveServiceNotationAvant13*>(table);
    ASSERT_NE(ancienne, nullptr);
    ancienne->Enregistrement().IdentEleve = B.Ident<TXiEleve>(Eleve);
    ancienne->Enregistrement().Bonus = 0x0132;
    TypeRelationEleveServiceNotation a;
    Ref<IResultat> r;
    table->NetVersArticle(r, &a, false);
    EXPECT_EQ(a.Bonus, 1.5);
    EXPECT_EQ(a.NumeroEleve, Eleve);
    EXPECT_NE(dynamic_cast<TNetRelationEleveServiceNotation*>(B.Table<TInstanciateurRelationEleveServiceNotation>(VersionDe({13}))), nullptr);
}

// --- Mention levels -------------------------------------------------------

// An application of the given grading-scale variant.
class TInformationVariante : public TInformationApplicationEssai
{
    CV_CLASSE(TInformationVariante, TInformationApplicationEssai)

public:
    explicit TInformationVariante(Byte AVariante)
        : TInformationApplicationEssai(VersionDe({2026}), TypePaysDistribution::FRANCE), FVariante(AVariante)
    {
    }
    Byte GetVarianteBareme() override { return FVariante; }

private:
    Byte FVariante;
};

struct CasMentions
{
    Byte Variante;
    double Bareme;
    Integer InvPrecision;
    std::array<double, 7> Minima;   // A, B, C, D, E, FX, F
};

TEST(NiveauxMention, UneBaseNeuveRecoitLesSeptNiveauxSelonLeBaremeEtLaPrecision)
{
    const CasMentions cas[] = {
        {0, 20.0, 100, {16, 14, 12, 10.01, 10, 8, 0}},   {0, 30.0, 100, {16, 14, 12, 10.01, 10, 8, 0}},
        {1, 20.0, 100, {16, 14, 12, 10.01, 10, 8, 0}},   {1, 30.0, 100, {27, 24, 20, 18.01, 18, 15, 0}},
        {0, 20.0, 1, {16, 14, 12, 11, 10, 8, 0}},        {1, 30.0, 1, {27, 24, 20, 19, 18, 15, 0}},
        {0, 20.0, 10, {16, 14, 12, 10.1, 10, 8, 0}},     {1, 30.0, 10, {27, 24, 20, 18.1, 18, 15, 0}},
        {0, 20.0, 1000, {16, 14, 12, 10.001, 10, 8, 0}}, {1, 30.0, 1000, {27, 24, 20, 18.001, 18, 15, 0}},
        {0, 20.0, 10000, {16, 14, 12, 10.0001, 10, 8, 0}}, {1, 30.0, 10000, {27, 24, 20, 18.0001, 18, 15, 0}},
    };
    const TypeMention niveaux[] = {TypeMention::MentionA, TypeMention::MentionB, TypeMention::MentionC, TypeMention::MentionD,
                                   TypeMention::MentionE, TypeMention::MentionFX, TypeMention::MentionF};
    const QString libelles[] = {u"Très Bien"_s, u"Bien"_s, u"Assez Bien"_s, u"Passable"_s, u"Passable"_s, u"Insuffisant"_s, u"Insuffisant"_s};
    const Integer pourcents[] = {100, 90, 65, 35, 10, 0, -50};
    for (const CasMentions& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.Variante) << " " << c.Bareme << " " << c.InvPrecision);
        essai_net::BaseProduit b;
        auto* parametres = b.Objet<TParametresNotation>();
        parametres->SetBaremeNotation(c.Bareme);
        parametres->SetInvPrecisionNotation(c.InvPrecision);
        b.Xi->Extensions()->AjouterExtension(IInformationApplication::IID,
                                             NouveauRef<IInformationApplication, TInformationVariante>(c.Variante));
        b.Table<TInstanciateurNiveauMention>(Courante);
        const Ref<IGestionnaireArticlesInitiaux> g = b.Xi->GestionnaireArticlesInitiaux(ClasseDe<TXiNiveauMention>());
        ASSERT_TRUE(g);
        g->CompleterArticles(0);
        auto* table = b.Objet<TXiNiveauMention>();
        ASSERT_EQ(table->NbArticles(), 7);
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            const TypeNiveauMention* n = table->Contenu(table->NumeroNiveau(niveaux[i]));
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->Mention, libelles[i]);
            EXPECT_EQ(n->NoteEquivMin, c.Minima[size_t(i)]);
            EXPECT_EQ(n->PourcentMin, pourcents[i]);
        }
        // A table that held levels gets nothing more.
        g->CompleterArticles(7);
        EXPECT_EQ(table->NbArticles(), 7);
    }
}

// --- Weightings -----------------------------------------------------------

struct Ponderations : ::testing::Test
{
    essai_net::BaseProduit B;
    TXiPonderation* Table = B.Objet<TXiPonderation>();
    Ref<IGestionnaireArticlesInitiaux> Gestionnaire;

    void SetUp() override
    {
        B.Table<TInstanciateurPonderation>(Courante);
        Gestionnaire = B.Xi->GestionnaireArticlesInitiaux(ClasseDe<TXiPonderation>());
        ASSERT_TRUE(Gestionnaire);
    }
    Cardinal Creer(Integer ANumerateur, Integer ADenominateur)
    {
        TypePonderation p;
        Table->ViderEnregistrement(p);
        p.Numerateur = ANumerateur;
        p.Denominateur = ADenominateur;
        return B.Creer<TXiPonderation>(p);
    }
};

TEST_F(Ponderations, UneBaseNeuveRecoitLUniteEtLesDouzeSoixantiemes)
{
    Gestionnaire->InitialiserArticles(false);
    const Cardinal unite = Table->NumeroPonderationParDefaut();
    ASSERT_NE(unite, 0u);
    EXPECT_EQ(Table->Valeur(unite), 1.0);
    Gestionnaire->CompleterArticles(0);
    EXPECT_EQ(Table->NbArticles(), 13);
    for (Integer numerateur : TGestionnaireArticlesInitiauxPonderation::NumerateursParDefaut())
        EXPECT_NE(NumeroPonderationDeValeur(Table, numerateur, 60), 0u) << numerateur;
    EXPECT_EQ(Table->NumeroPonderationParDefaut(), unite);
    EXPECT_FALSE(Table->EstSupprimable(unite));
}

TEST_F(Ponderations, UneBaseLueGardeSesPonderations)
{
    const Cardinal quart = Creer(1, 4);
    const Cardinal deuxDemis = Creer(2, 2);
    // 1/4 answers 15/60, 2/2 answers 60/60.
    EXPECT_EQ(NumeroPonderationDeValeur(Table, 15, 60), quart);
    Gestionnaire->InitialiserArticles(false);
    EXPECT_EQ(Table->NumeroPonderationParDefaut(), deuxDemis);
    Gestionnaire->CompleterArticles(2);
    EXPECT_EQ(Table->NbArticles(), 2);
}

TEST_F(Ponderations, EnLectureSeuleLUniteManquanteNEstPasCreee)
{
    Creer(1, 4);
    Gestionnaire->InitialiserArticles(true);
    EXPECT_EQ(Table->NumeroPonderationParDefaut(), 0u);
    EXPECT_EQ(Table->NbArticles(), 1);
    Gestionnaire->InitialiserArticles(false);
    EXPECT_NE(Table->NumeroPonderationParDefaut(), 0u);
    EXPECT_EQ(Table->NbArticles(), 2);
}

} // namespace
