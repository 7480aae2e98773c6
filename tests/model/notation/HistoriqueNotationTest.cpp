// The grade history on a fixture mixing current and frozen students and
// cohorts: the cohort a resource is recorded under, the calendar a cohort
// followed in a year of two calendars, averages and corrections found
// through memberships, and the unique keys of modules under both kinds.

#include "model/notation/SupportNotation.h"
#include "model/notation/TableOB_MoyenneHistorique.h"
#include "model/notation/TableOB_ParametreHistoriqueDeRessource.h"
#include "model/notation/TableOB_PartitionHistorique.h"
#include "model/notation/TableOB_RelationHistoriqueEleveRessourcePeriodeNotation.h"
#include "model/notation/TableOB_RelationHistoriqueRessourceEleve.h"
#include "model/notation/TableOB_RelationHistoriqueRessourcePartition.h"
#include "model/notation/TableOB_RelationHistoriqueRessourcePeriodeNotation.h"
#include "model/notation/TableOB_RelationHistoriqueServiceNotationModuleNotation.h"

namespace {

using namespace Qt::StringLiterals;
using TListe = TCardinalDynArray;
using TGenre = TypeGenreTableHistorique;

constexpr TGenre Eleve_ = TGenre::TH_Eleve;
constexpr TGenre EleveFige = TGenre::TH_EleveHistorique;
constexpr TGenre Promo_ = TGenre::TH_Promo;
constexpr TGenre PromoFigee = TGenre::TH_PromoHistorique;

// The article made as a service makes it (with an Ident), or 0 when the
// table refuses it.
template <class TTable, class T>
Cardinal CreerOuZero(TTable* ATable, T AEnregistrement)
{
    try {
        return ATable->Creer(AEnregistrement);
    } catch (const Exception&) {
        return 0;
    }
}

struct Historique : BaseNotation
{
    Cardinal Annee = 0, AnneeSuivante = 0;
    // Current cohorts, a current TD group, frozen cohorts and a frozen TD.
    Cardinal Promo4 = 0, Promo5 = 0, Promo7 = 0, TDCourant = 0;
    Cardinal PromoFigee2 = 0, TDFige = 0;
    Cardinal EleveCourant = 0, EleveCourant2 = 0, EleveFige1 = 0;
    Cardinal Semestres = 0, Trimestres = 0;
    TListe Periodes;

    Historique()
    {
        const auto annee = [this](double ADebut, double AFin) {
            return Ajouter<TXiAnneeHistorique>([&](TypeAnneeHistorique& a) {
                a.DateDebut = TDateTime(ADebut);
                a.DateFin = TDateTime(AFin);
            });
        };
        Annee = annee(45000, 45300);
        AnneeSuivante = annee(45365, 45665);
        Promo4 = Ressource(TypeGenreRessource::Classe, u"P4"_s);
        Promo5 = Ressource(TypeGenreRessource::Classe, u"P5"_s);
        Promo7 = Ressource(TypeGenreRessource::Classe, u"P7"_s);
        TDCourant = Ressource(TypeGenreRessource::TD, u"TD"_s);
        const auto figee = [this](TypeGenreRessource AGenre, const QString& ANom) {
            return Ajouter<TXiRessourceHistorique_Base>([&](TypeRessourceHistorique& r) {
                r.Genre = AGenre;
                r.Nom = ANom;
            });
        };
        figee(TypeGenreRessource::Classe, u"Ancienne 1"_s);
        PromoFigee2 = figee(TypeGenreRessource::Classe, u"Ancienne 2"_s);
        TDFige = figee(TypeGenreRessource::TD, u"Ancien TD"_s);
        EleveCourant = Eleve(u"Courant"_s);
        EleveCourant2 = Eleve(u"Courant 2"_s);
        EleveFige1 = Ajouter<TXiEleveHistorique_Base>([](TypeEleveHistorique& e) { e.Nom = u"Parti"_s; });

        const auto calendrier = [this](const QString& ALibelle) {
            return Ajouter<TXiCalendrierNotationHistorique_Base>([&](TypeCalendrierNotationHistorique& c) {
                c.NumeroAnnee = Annee;
                c.Libelle = ALibelle;
            });
        };
        Semestres = calendrier(u"Semestres"_s);
        Trimestres = calendrier(u"Trimestres"_s);
        for (const auto& c : {std::pair{u"S1"_s, Semestres}, {u"T1"_s, Trimestres}, {u"S2"_s, Semestres}})
            Periodes.append(Ajouter<TXiPeriodeNotationHistorique_Base>([&](TypePeriodeNotationHistorique& p) {
                p.NumeroAnnee = Annee;
                p.Libelle = c.first;
                p.NumeroCalendrierNotationHistorique = c.second;
            }));
    }

    Cardinal Appartenance(Cardinal AAnnee, Cardinal AMere, TGenre AGenreMere, Cardinal ARessource, TGenre AGenreRessource,
                          Cardinal AEleve, TGenre AGenreEleve)
    {
        return CreerOuZero(Table<TXiRelationHistoriqueRessourceEleve>(), [&] {
            TypeRelationHistoriqueRessourceEleve r;
            Table<TXiRelationHistoriqueRessourceEleve>()->ViderEnregistrement(r);
            r.NumeroAnnee = AAnnee;
            r.NumeroRessourceMere = AMere;
            r.GenreRessourceMereHistorique = AGenreMere;
            r.NumeroRessource = ARessource;
            r.GenreRessourceHistorique = AGenreRessource;
            r.NumeroEleve = AEleve;
            r.GenreEleveHistorique = AGenreEleve;
            return r;
        }());
    }
};

TEST_F(Historique, PromoMerePrefereUnePromoFigee)
{
    auto* appartenances = Table<TXiRelationHistoriqueRessourceEleve>();
    // The current TD group recorded under current cohort 5 and frozen 2.
    ASSERT_NE(Appartenance(Annee, Promo5, Promo_, TDCourant, Promo_, EleveCourant, Eleve_), 0u);
    ASSERT_NE(Appartenance(Annee, PromoFigee2, PromoFigee, TDCourant, Promo_, EleveFige1, EleveFige), 0u);
    // The frozen TD group only under current cohorts 7 and 4.
    ASSERT_NE(Appartenance(Annee, Promo7, Promo_, TDFige, PromoFigee, EleveCourant, Eleve_), 0u);
    ASSERT_NE(Appartenance(Annee, Promo4, Promo_, TDFige, PromoFigee, EleveCourant2, Eleve_), 0u);

    struct Cas
    {
        Cardinal Annee, Ressource;
        TGenre Genre;
        bool Trouve;
        Cardinal Promo;
        TGenre GenrePromo;
    };
    const Cas cas[] = {
        {Annee, TDCourant, Promo_, true, PromoFigee2, PromoFigee},
        {Annee, TDFige, PromoFigee, true, Promo4, Promo_},
        {AnneeSuivante, TDCourant, Promo_, false, 0, TGenre::TH_Eleve},
        // The same number under the other kind is another resource.
        {Annee, TDCourant, PromoFigee, false, 0, TGenre::TH_Eleve},
    };
    for (const Cas& c : cas) {
        Cardinal promo = 99;
        TGenre genre = TGenre::TH_PromoHistorique;
        EXPECT_EQ(appartenances->ChercherPromoMere(c.Annee, c.Ressource, c.Genre, promo, genre), c.Trouve);
        EXPECT_EQ(promo, c.Promo);
        EXPECT_EQ(genre, c.GenrePromo);
    }
    // Cohorts 5, 7, 4 and frozen 2: a current and a frozen cohort of the
    // same number count once.
    ASSERT_EQ(Promo5, PromoFigee2);
    EXPECT_EQ(appartenances->NombrePromos(Annee), 3);
    ASSERT_NE(Appartenance(Annee, Promo4, PromoFigee, Promo4, PromoFigee, EleveFige1, EleveFige), 0u);
    EXPECT_EQ(appartenances->NombrePromos(Annee), 3);
    EXPECT_EQ(appartenances->NombrePromos(AnneeSuivante), 0);

    EXPECT_EQ(appartenances->RessourcesDeLEleve(Annee, EleveCourant, Eleve_, Promo_), (TListe{TDCourant}));
    EXPECT_EQ(appartenances->RessourcesDeLEleve(Annee, EleveCourant, Eleve_, PromoFigee), (TListe{TDFige}));
    EXPECT_EQ(appartenances->ElevesDeLaPromo(Annee, Promo5, Promo_, Eleve_), (TListe{EleveCourant}));
    EXPECT_EQ(appartenances->ListeParAnneeEtPromo(AnneeSuivante, Promo5, Promo_), TListe{});
    // One membership per year, resource and student, whatever the cohort.
    EXPECT_EQ(Appartenance(Annee, Promo7, Promo_, TDCourant, Promo_, EleveCourant, Eleve_), 0u);
}

TEST_F(Historique, CalendrierDeLaPromoSurDeuxCalendriers)
{
    auto* relations = Table<TXiRelationHistoriqueRessourcePeriodeNotation>();
    const auto affecter = [&](Cardinal ARessource, TGenre AGenre, Cardinal APeriode, Cardinal ACalendrier) {
        TypeRelationHistoriqueRessourcePeriodeNotation r;
        relations->ViderEnregistrement(r);
        r.NumeroRessource = ARessource;
        r.GenreRessourceHistorique = AGenre;
        r.NumeroPeriodeNotationHistorique = APeriode;
        r.NumeroCalendrierNotationHistorique = ACalendrier;
        return relations->Creer(r);
    };
    // Periods S1 (number 1, semesters), T1 (2, trimesters), S2 (3, semesters)
    // assigned in another order: the last by period number decides.
    affecter(Promo5, Promo_, Periodes[2], Semestres);
    affecter(Promo5, Promo_, Periodes[1], Trimestres);
    affecter(Promo5, Promo_, Periodes[0], Semestres);
    affecter(PromoFigee2, PromoFigee, Periodes[1], Trimestres);
    affecter(TDCourant, Promo_, Periodes[0], Semestres);
    affecter(TDFige, PromoFigee, Periodes[0], Semestres);

    struct Cas
    {
        Cardinal Ressource;
        TGenre Genre;
        Cardinal Annee, Calendrier;
        TListe Periodes;
    };
    const Cas cas[] = {
        {Promo5, Promo_, Annee, Semestres, {Periodes[0], Periodes[1], Periodes[2]}},
        {Promo5, Promo_, AnneeSuivante, 0, {Periodes[0], Periodes[1], Periodes[2]}},
        {PromoFigee2, PromoFigee, Annee, Trimestres, {Periodes[1]}},
        // Groups are no cohorts, current or frozen.
        {TDCourant, Promo_, Annee, 0, {}},
        {TDFige, PromoFigee, Annee, 0, {}},
        // An absent current resource is no cohort; an absent frozen one is.
        {999, Promo_, Annee, 0, {}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(relations->CalendrierDeLaPromo(c.Ressource, c.Genre, c.Annee), c.Calendrier) << c.Ressource;
        EXPECT_EQ(relations->PeriodesDeLaPromo(c.Ressource, c.Genre), c.Periodes) << c.Ressource;
    }
    EXPECT_TRUE(relations->EstPromo(999, PromoFigee));
    EXPECT_EQ(relations->PeriodesDeLaPromoDansLAnnee(Promo5, Promo_, AnneeSuivante), TListe{});
    EXPECT_EQ(relations->ListeParAnneeEtRessource(Annee, PromoFigee2, PromoFigee).size(), 1);

    // Defaults of a new assignment and of an unassigned period.
    TypeRelationHistoriqueRessourcePeriodeNotation r;
    relations->ViderEnregistrement(r);
    EXPECT_EQ(r.GenreRessourceHistorique, Promo_);
    EXPECT_EQ(Bits(r.Coefficient), Bits(1.0));
    EXPECT_EQ(Bits(relations->GetCoefficient(Promo7, Promo_, Periodes[0])), Bits(1.0));
    EXPECT_EQ(relations->GetArrondi(Promo7, Promo_, Periodes[0]), TypeArrondi::PasDArrondi);
}

TEST_F(Historique, MoyennesEtCorrectionsParLesAppartenances)
{
    const Cardinal service = Ajouter<TXiServiceNotationHistorique_Base>([&](TypeServiceNotationHistorique& s) {
        s.NumeroAnnee = Annee;
        s.LibelleMatiere = u"Maths"_s;
    });
    // Membership 1 is the cohort itself, 2 a TD group under the same cohort.
    const Cardinal promo = Appartenance(Annee, Promo5, Promo_, Promo5, Promo_, EleveCourant, Eleve_);
    const Cardinal td = Appartenance(Annee, Promo5, Promo_, TDCourant, Promo_, EleveCourant, Eleve_);
    ASSERT_LT(promo, td);
    const auto moyenne = [&](Cardinal AAppartenance, TypeNote ANote) {
        return Ajouter<TXiMoyenneHistorique>([&](TypeMoyenneHistorique& m) {
            m.NumeroAnnee = Annee;
            m.NumeroServiceNotationHistorique = service;
            m.NumeroPeriodeNotationHistorique = Periodes[0];
            m.NumeroRelationHistoriqueRessourceEleve = AAppartenance;
            m.Moyenne = ANote;
        });
    };
    moyenne(td, 14.5);
    auto* moyennes = Table<TXiMoyenneHistorique>();
    // The first membership under the cohort has no stored average.
    EXPECT_EQ(Bits(moyennes->GetMoyenneEleve(Annee, service, Periodes[0], EleveCourant, Eleve_, Promo5, Promo_)), Bits(NoteVide));
    moyenne(promo, NoteAbsent);
    EXPECT_EQ(Bits(moyennes->GetMoyenneEleve(Annee, service, Periodes[0], EleveCourant, Eleve_, Promo5, Promo_)), Bits(NoteAbsent));
    EXPECT_EQ(Bits(moyennes->GetMoyenne(Annee, service, Periodes[0], td)), Bits(14.5));
    EXPECT_EQ(Bits(moyennes->GetMoyenne(Annee, service, Periodes[1], td)), Bits(NoteVide));
    EXPECT_EQ(Bits(moyennes->GetMoyenneEleve(Annee, service, Periodes[0], EleveCourant, EleveFige, Promo5, Promo_)), Bits(NoteVide));

    auto* corrections = Table<TXiRelationHistoriqueEleveRessourcePeriodeNotation>();
    const auto correction = [&](Cardinal AEleve, TGenre AGenre, TypeNote ANote) {
        TypeRelationHistoriqueEleveRessourcePeriodeNotation c;
        corrections->ViderEnregistrement(c);
        c.NumeroAnnee = Annee;
        c.NumeroEleve = AEleve;
        c.GenreEleveHistorique = AGenre;
        c.NumeroRessource = Promo5;
        c.GenreRessourceHistorique = Promo_;
        c.NumeroPeriodeNotationHistorique = Periodes[0];
        c.Correction = ANote;
        return CreerOuZero(corrections, c);
    };
    // A current and a frozen student of one number are two keys.
    ASSERT_EQ(EleveCourant, EleveFige1);
    EXPECT_NE(correction(EleveCourant, Eleve_, 0.5), 0u);
    EXPECT_NE(correction(EleveFige1, EleveFige, -1.0), 0u);
    EXPECT_EQ(correction(EleveCourant, Eleve_, 2.0), 0u);
    EXPECT_EQ(Bits(corrections->GetCorrection(Annee, EleveFige, EleveFige1, Promo_, Promo5, Periodes[0])), Bits(-1.0));
    EXPECT_EQ(Bits(corrections->GetCorrection(Annee, Eleve_, EleveCourant2, Promo_, Promo5, Periodes[0])), Bits(NoteVide));
}

TEST_F(Historique, ModulesUniquesParRessourceEtGenre)
{
    auto* modules = Table<TXiModuleNotationHistorique>();
    const auto module = [&](Cardinal ARessource, TGenre AGenre, const QString& ALibelle, Cardinal AOrdre) {
        TypeModuleNotationHistorique m;
        modules->ViderEnregistrement(m);
        m.NumeroAnnee = Annee;
        m.NumeroRessource = ARessource;
        m.GenreRessourceHistorique = AGenre;
        m.Libelle = ALibelle;
        m.Ordre = AOrdre;
        return CreerOuZero(modules, m);
    };
    // Number 2 is both a current cohort and a frozen one.
    ASSERT_EQ(Promo5, PromoFigee2);
    struct Cas
    {
        Cardinal Ressource;
        TGenre Genre;
        const char16_t* Libelle;
        Cardinal Ordre;
        bool Accepte;
    };
    const Cas cas[] = {
        {Promo5, Promo_, u"UE1", 0, true},
        {Promo5, Promo_, u"UE2", 0, false},     // a second module at rank 0
        {Promo5, Promo_, u"UE1", 1, false},     // a second module labelled UE1
        {PromoFigee2, PromoFigee, u"UE1", 0, true}, // the same under the other kind
        {Promo7, Promo_, u"UE1", 0, true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(module(c.Ressource, c.Genre, QString::fromUtf16(c.Libelle), c.Ordre) != 0, c.Accepte)
            << QString::fromUtf16(c.Libelle).toStdString() << " " << c.Ordre;
    EXPECT_EQ(modules->ListeParRessource(Promo5, PromoFigee).size(), 1);
    EXPECT_EQ(modules->ListeParAnneeEtRessource(Annee, Promo5, Promo_).size(), 1);
    EXPECT_EQ(Bits(modules->GetMoyenneSeuilECTS(999)), Bits(0.0));
    EXPECT_EQ(Bits(modules->GetCoefficient(999)), Bits(1.0));
    EXPECT_EQ(Bits(Table<TXiServiceNotationHistorique_Base>()->GetMoyenneSeuilECTS(999)), Bits(NoteVide));
    EXPECT_EQ(Bits(Table<TXiServiceNotationHistorique_Base>()->GetCoefficient(999)), Bits(1.0));

    auto* services = Table<TXiRelationHistoriqueServiceNotationModuleNotation>();
    EXPECT_EQ(services->GetOrdre(1, 1), 0xFFFFFFFFu);
}

TEST_F(Historique, AnneesParametresEtPartitions)
{
    auto* annees = Table<TXiAnneeHistorique>();
    EXPECT_EQ(annees->DerniereAnnee(), AnneeSuivante);
    const Cardinal memeDebut = Ajouter<TXiAnneeHistorique>([](TypeAnneeHistorique& a) {
        a.DateDebut = TDateTime(45365);
        a.DateFin = TDateTime(45700);
    });
    EXPECT_EQ(annees->DerniereAnnee(), memeDebut);
    EXPECT_EQ(annees->ChercherParDates(TDateTime(45000), TDateTime(45300)), Annee);
    EXPECT_EQ(annees->ChercherParDates(TDateTime(45000.5), TDateTime(45300)), 0u);

    auto* parametres = Table<TXiParametreHistoriqueDeRessource>();
    EXPECT_TRUE(parametres->EstMoyenneGeneraleDesModules(Annee, Promo5, Promo_));
    EXPECT_TRUE(parametres->GetECTSAttributionParModule(Annee, Promo5, Promo_));
    EXPECT_FALSE(parametres->GetECTSAvecRattrapage(Annee, Promo5, Promo_));
    EXPECT_EQ(Bits(parametres->GetECTSNoteSeuilRattrapage(Annee, Promo5, Promo_)), Bits(NoteVide));
    EXPECT_EQ(parametres->GetFormation(Annee, Promo5, Promo_), QString());

    auto* partitions = Table<TXiPartitionHistorique>();
    const Cardinal partition = Ajouter<TXiPartitionHistorique>([&](TypePartitionHistorique& p) {
        p.NumeroAnnee = Annee;
        p.NumeroPromotion = Promo5;
        p.GenrePromotionHistorique = Promo_;
        p.Nom = u"Groupes"_s;
    });
    EXPECT_EQ(partitions->NumeroPartition(Annee, Promo5, Promo_, u"Groupes"_s), partition);
    EXPECT_EQ(partitions->NumeroPartition(Annee, Promo5, PromoFigee, u"Groupes"_s), 0u);
    for (const auto& c : {std::pair{TDCourant, Promo_}, {TDFige, PromoFigee}})
        Ajouter<TXiRelationHistoriqueRessourcePartition>([&](TypeRelationHistoriqueRessourcePartition& r) {
            r.NumeroPartitionHistorique = partition;
            r.NumeroTDOption = c.first;
            r.GenreTDOptionHistorique = c.second;
        });
    EXPECT_EQ(Table<TXiRelationHistoriqueRessourcePartition>()->TDOptionsDeLaPartition(partition, Promo_), (TListe{TDCourant}));
}

} // namespace
