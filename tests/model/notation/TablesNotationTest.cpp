// The grading tables in a grading fixture: a cohort with two calendars of
// three periods, six services of which two with sub-services, two grading
// kinds, twelve assignments, thirty students, retakes, bonuses and
// coordinators; each table's lookups checked against tables of cases.

#include "model/notation/SupportNotation.h"
#include "model/notation/TableOB_Appreciation.h"
#include "model/notation/TableOB_NiveauMention.h"
#include "model/notation/TableOB_NoteDEleve.h"
#include "model/notation/TableOB_NoteDeRattrapageDEleve.h"
#include "model/notation/TableOB_RelationCoordinateurPromotion.h"
#include "model/notation/TableOB_RelationDevoirRessourcePeriodeNotation.h"
#include "model/notation/TableOB_RelationEleveRessourcePeriodeNotation.h"
#include "model/notation/TableOB_RelationEleveServiceNotation.h"
#include "model/notation/TableOB_RelationPeriodeNotationModuleNotation.h"
#include "model/notation/TableOB_RelationRessourcePeriodeNotation.h"
#include "model/notation/TableOB_RelationRessourceServiceNotation.h"
#include "model/notation/TableOB_RelationServiceNotationGenreNotation.h"
#include "model/notation/TableOB_RelationServiceNotationModuleNotation.h"
#include "model/notation/TableOB_RelationServicesNotation.h"

#include <limits>

namespace {

using namespace Qt::StringLiterals;
using TListe = TCardinalDynArray;

struct Notation : BaseNotation
{
    // Publication day of the published assignments; today is set around it.
    static constexpr double JourPublication = 46000.0;
    double Aujourdhui = JourPublication + 0.5;

    Cardinal Semestres = 0, Trimestres = 0;
    Cardinal S1 = 0, S2 = 0, S3 = 0, T1 = 0, T2 = 0, T3 = 0, HorsCalendrier = 0;
    Cardinal Promo = 0, Groupe = 0, TD = 0, Prof = 0, Prof2 = 0;
    Cardinal CC = 0, PT = 0, Matiere = 0;
    TListe Services, Devoirs, Eleves;

    Notation()
    {
        Semestres = Ajouter<TXiCalendrierNotation>([](auto& c) { c.Libelle = u"Semestres"_s; });
        Trimestres = Ajouter<TXiCalendrierNotation>([](auto& c) { c.Libelle = u"Trimestres"_s; });
        const auto periode = [this](const QString& ALibelle, Cardinal ACalendrier, double ADebut) {
            return Ajouter<TXiPeriodeNotation>([&](TypePeriodeNotation& p) {
                p.Libelle = ALibelle;
                p.NumeroCalendrierNotation = ACalendrier;
                p.DateDebut = TDateTime(ADebut);
                p.DateFin = TDateTime(ADebut + 50);
            });
        };
        S3 = periode(u"Semestre 3"_s, Semestres, 300);
        S1 = periode(u"Semestre 1"_s, Semestres, 100);
        S2 = periode(u"Semestre 2"_s, Semestres, 200);
        T1 = periode(u"Trimestre 1"_s, Trimestres, 100);
        // Two periods starting on one day come by label.
        T3 = periode(u"Trimestre 3"_s, Trimestres, 150);
        T2 = periode(u"Trimestre 2"_s, Trimestres, 150);
        HorsCalendrier = periode(u"Stage"_s, 0, 400);

        Promo = Ressource(TypeGenreRessource::Classe, u"L1"_s);
        Groupe = Ressource(TypeGenreRessource::Groupe, u"G1"_s);
        TD = Ressource(TypeGenreRessource::TD, u"TD1"_s);
        Prof = Ressource(TypeGenreRessource::Professeur, u"Martin"_s);
        Prof2 = Ressource(TypeGenreRessource::Professeur, u"Durand"_s);

        CC = Ajouter<TXiGenreNotation>([](auto& g) {
            g.Libelle = u"Contrôle continu"_s;
            g.Abreviation = u"CC"_s;
            g.Defaut = true;
        });
        PT = Ajouter<TXiGenreNotation>([](auto& g) {
            g.Libelle = u"Partiel"_s;
            g.Abreviation = u"PT"_s;
        });

        Matiere = Ajouter<TXiMatiere>([](TypeMatiere& m) { m.Libelle = u"Mathématiques"_s; });
        for (int i = 0; i < 6; ++i)
            Services.append(Ajouter<TXiServiceNotation>([this](TypeServiceNotation& s) { s.NumeroMatiere = Matiere; }));
        // Services 0 and 2 have sub-services: 1 under 0, 3 and 4 under 2.
        for (const auto& c : {std::pair{0, 1}, {2, 3}, {2, 4}})
            Ajouter<TXiRelationServicesNotation>([&](TypeRelationServicesNotation& r) {
                r.NumeroPere = Services[c.first];
                r.NumeroFils = Services[c.second];
            });

        // Two assignments per service, one of each kind; the second of each
        // service is published only from the publication day.
        Table<TXiDevoir>()->SetHorloge([this] { return TDateTime(Aujourdhui); });
        Table<TXiDevoirDeRattrapage>()->SetHorloge([this] { return TDateTime(Aujourdhui); });
        for (int s = 0; s < 6; ++s)
            for (int d = 0; d < 2; ++d)
                Devoirs.append(Ajouter<TXiDevoir>([&](TypeDevoir& x) {
                    x.NumeroServiceNotation = Services[s];
                    x.NumeroGenreNotation = d == 0 ? CC : PT;
                    x.DateDevoir = TDateTime(110.0 + 10 * (1 - d));
                    x.Bareme = 20.0;
                    x.DatePublication = TDateTime(d == 0 ? 0.0 : JourPublication + 0.75);
                }));

        for (int e = 0; e < 30; ++e)
            Eleves.append(Eleve(u"Eleve %1"_s.arg(e)));
    }

    Cardinal RelationPeriodeService(Cardinal APeriode, Cardinal AService, bool AActive, Cardinal ACalendrier = 0)
    {
        return Ajouter<TXiRelationPeriodeNotationServiceNotation>([&](TypeRelationPeriodeNotationServiceNotation& r) {
            r.NumeroPeriodeNotation = APeriode;
            r.NumeroServiceNotation = AService;
            r.PeriodeActive = AActive;
            r.NumeroCalendrierNotation = ACalendrier;
        });
    }
    Cardinal Placer(Cardinal ADevoir, Cardinal ARessource, Cardinal APeriode)
    {
        return Ajouter<TXiRelationDevoirRessourcePeriodeNotation>([&](TypeRelationDevoirRessourcePeriodeNotation& r) {
            r.NumeroDevoir = ADevoir;
            r.NumeroRessource = ARessource;
            r.NumeroPeriodeNotation = APeriode;
        });
    }
};

TEST_F(Notation, PeriodesDansLOrdreDuCalendrier)
{
    auto* periodes = Table<TXiPeriodeNotation>();
    EXPECT_EQ(periodes->ListeParCle(Semestres), (TListe{S1, S2, S3}));
    EXPECT_EQ(periodes->ListeParCle(Trimestres), (TListe{T1, T2, T3}));
    EXPECT_EQ(periodes->ListeParCleInverse(Trimestres), (TListe{T3, T2, T1}));
    EXPECT_EQ(periodes->ListeParCle(0), (TListe{HorsCalendrier}));
    EXPECT_EQ(periodes->NombreParCle(Semestres), 3);

    struct Cas
    {
        Cardinal Periode;
        TListe Precedentes, EtSuivantes;
    };
    const Cas cas[] = {
        {S1, {}, {S1, S2, S3}},     {S2, {S1}, {S2, S3}},   {S3, {S1, S2}, {S3}}, {T2, {T1}, {T2, T3}},
        {HorsCalendrier, {}, {HorsCalendrier}}, {0, {}, {0}}, {999, {}, {999}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(periodes->ListePeriodesPrecedentes(c.Periode), c.Precedentes) << c.Periode;
        EXPECT_EQ(periodes->ListePeriodeEtSuivantes(c.Periode), c.EtSuivantes) << c.Periode;
    }
}

TEST_F(Notation, PeriodesNouvellesLibellesEtAbreviations)
{
    auto* periodes = Table<TXiPeriodeNotation>();
    TypePeriodeNotation p;
    periodes->ViderEnregistrement(p);
    EXPECT_EQ(p.Couleur, 0x808080);
    EXPECT_EQ(p.Proprietaire, 0u);
    EXPECT_EQ(periodes->GetCouleur(999), 0x1FFFFFFF);

    // A period label is unique over every calendar.
    TypePeriodeNotation double_ = p;
    double_.Libelle = u"Semestre 1"_s;
    double_.NumeroCalendrierNotation = Trimestres;
    EXPECT_EQ(periodes->CreerArticle(double_), 0u);

    EXPECT_EQ(periodes->GetLibelles({}), QString());
    EXPECT_EQ(periodes->GetLibelles({999, S1, S2}), u"Semestre 1, Semestre 2"_s);
    EXPECT_EQ(periodes->GetLibelles({S1, 999, S2}), u"Semestre 1, , Semestre 2"_s);
    EXPECT_EQ(Table<TXiCalendrierNotation>()->GetLibelles({Semestres, 0, Trimestres}), u"Semestres, , Trimestres"_s);

    const std::pair<QString, QString> abreviations[] = {
        {u"Semestre 1"_s, u"S1"_s}, {u"Semestre 8"_s, u"S8"_s}, {u"Trimestre 3"_s, u"T3"_s},
        {u"Trimestre 4"_s, QString()}, {u"semestre 1"_s, QString()}, {u"Semestre 1 "_s, QString()},
    };
    for (const auto& [libelle, abreviation] : abreviations)
        EXPECT_EQ(TXiPeriodeNotation::AbreviationParDefaut(libelle), abreviation) << libelle.toStdString();
}

TEST_F(Notation, AbreviationsDesGenres)
{
    auto* genres = Table<TXiGenreNotation>();
    const Cardinal espace = Ajouter<TXiGenreNotation>([](auto& g) {
        g.Libelle = u"Projet"_s;
        g.Abreviation = u"P J"_s;
    });
    const Cardinal guillemet = Ajouter<TXiGenreNotation>([](auto& g) {
        g.Libelle = u"Stage"_s;
        g.Abreviation = u"S\"T"_s;
    });
    const std::pair<TListe, QString> cas[] = {
        {{CC, PT}, u"CC-PT"_s},          {{CC, espace}, u"CC-\"P J\""_s}, {{guillemet}, u"\"S\"\"T\""_s},
        {{999}, u"\"\""_s},              {{}, QString()},                 {{CC, 999, PT}, u"CC--PT"_s},
    };
    for (const auto& [numeros, texte] : cas)
        EXPECT_EQ(genres->GetAbreviations(numeros), texte) << texte.toStdString();
    EXPECT_EQ(genres->ListeParDefaut(), (TListe{CC}));
    EXPECT_EQ(genres->GetCouleur(999), 0x1FFFFFFF);
    EXPECT_EQ(Table<TXiDevoir>()->GetCouleurGenreNotation(999), 0xFFFFFF);
}

TEST_F(Notation, ValeursDesNouveauxArticlesEtDesAbsents)
{
    Table<TParametresNotation>()->SetSeuilNotation(10.5);
    TypeServiceNotation s;
    Table<TXiServiceNotation>()->ViderEnregistrement(s);
    EXPECT_EQ(Bits(s.Coefficient), Bits(1.0));
    EXPECT_EQ(Bits(s.MoyenneEliminatoireECTS), Bits(NoteVide));
    EXPECT_EQ(Bits(s.MoyenneSeuilECTS), Bits(10.5));
    EXPECT_TRUE(s.AvecParamParDefaut);
    EXPECT_TRUE(s.OptionsBulletin.AfficherSousServices);
    EXPECT_FALSE(s.OptionsBulletin.AppreciationParSousService);
    EXPECT_EQ(Bits(s.ParametresMalusDAbsences.MalusUnitaire), Bits(1.0));
    EXPECT_EQ(s.ParametresMalusDAbsences.RatioAbsences, 10);
    EXPECT_TRUE(s.ParametresMalusDAbsences.AvecAbsencesInjustifiees);
    EXPECT_FALSE(s.ParametresMalusDAbsences.AvecAbsencesJustifiees);

    auto* services = Table<TXiServiceNotation>();
    EXPECT_EQ(services->LibelleMatiere(Services[0]), u"Mathématiques"_s);
    EXPECT_EQ(services->LibelleMatiere(999), QString());
    EXPECT_EQ(services->ListeParMatiere(Matiere).size(), 6);
    // A service names an existing subject.
    s.NumeroMatiere = 0;
    EXPECT_ANY_THROW(services->Creer(s));
    EXPECT_EQ(Bits(services->GetMoyenneEliminatoireECTS(999)), Bits(NoteVide));
    EXPECT_EQ(Bits(services->GetMoyenneSeuilECTS(999)), Bits(0.0));
    EXPECT_FALSE(services->GetOptionsBulletin(999).AfficherSousServices);

    TypeDevoir d;
    Table<TXiDevoir>()->ViderEnregistrement(d);
    EXPECT_EQ(Bits(d.Coefficient), Bits(0.0));
    EXPECT_EQ(Bits(d.Bareme), Bits(0.0));
    EXPECT_EQ(Bits(Table<TXiDevoir>()->GetBareme(999)), Bits(NoteVide));

    TypeNoteDEleve n;
    Table<TXiNoteDEleve>()->ViderEnregistrement(n);
    EXPECT_EQ(Bits(n.Note), Bits(0.0));
    TypeDevoirDeRattrapage r;
    Table<TXiDevoirDeRattrapage>()->ViderEnregistrement(r);
    EXPECT_EQ(Bits(r.NoteSeuil), Bits(0.0));
    EXPECT_EQ(r.GenreRattrapage, TypeGenreRattrapage::GR_Meilleure);
    EXPECT_EQ(GenreRattrapageToStr(TypeGenreRattrapage::GR_Moyenne), u"Moyenne"_s);

    TypeRelationPeriodeNotationServiceNotation ps;
    Table<TXiRelationPeriodeNotationServiceNotation>()->ViderEnregistrement(ps);
    EXPECT_TRUE(ps.MoyenneParSousMatiere);
    EXPECT_FALSE(ps.PeriodeActive);
    EXPECT_EQ(Bits(ps.CoefficientNoteBasse), Bits(1.0));

    TypeModuleNotation m;
    Table<TXiModuleNotation>()->ViderEnregistrement(m);
    EXPECT_EQ(Bits(m.Coefficient), Bits(1.0));
    EXPECT_EQ(Bits(m.MoyenneSeuilECTS), Bits(10.5));
    EXPECT_EQ(Bits(Table<TXiModuleNotation>()->GetCoefficient(999)), Bits(1.0));
    EXPECT_EQ(Bits(Table<TXiModuleNotation>()->GetMoyenneSeuilECTS(999)), Bits(0.0));

    TypeRelationRessourcePeriodeNotation rp;
    Table<TXiRelationRessourcePeriodeNotation>()->ViderEnregistrement(rp);
    EXPECT_TRUE(rp.EstClotureAuto);
    EXPECT_EQ(Bits(rp.Coefficient), Bits(1.0));
    TypeRelationEleveRessourcePeriodeNotation erp;
    Table<TXiRelationEleveRessourcePeriodeNotation>()->ViderEnregistrement(erp);
    EXPECT_EQ(Bits(erp.Correction), Bits(0.0));
}

TEST_F(Notation, RelationsPeriodeServicePeriodeDAbord)
{
    auto* relations = Table<TXiRelationPeriodeNotationServiceNotation>();
    const Cardinal s = Services[5];
    RelationPeriodeService(S3, s, false);
    RelationPeriodeService(S1, s, true);
    RelationPeriodeService(HorsCalendrier, s, true, Trimestres);
    const Cardinal zero = RelationPeriodeService(0, s, true, Semestres);

    EXPECT_EQ(relations->PeriodesDuService(s), EnsembleTrie({0, S1, S3, HorsCalendrier}));
    EXPECT_EQ(relations->PeriodesActivesDuService(s), (TListe{S1, HorsCalendrier}));
    EXPECT_EQ(relations->PeriodesInactivesDuService(s), (TListe{0, S3}));
    EXPECT_EQ(relations->PeriodesActivesAvecCalendrierDuService(s), (TListe{S1}));
    EXPECT_EQ(relations->PeriodesActivesSansCalendrierDuService(s), (TListe{HorsCalendrier}));
    EXPECT_EQ(relations->CalendriersDuService(s), (TListe{0, Semestres, Trimestres}));
    EXPECT_TRUE(relations->ListeRelationsDuService(s).contains(zero));
    EXPECT_FALSE(relations->EstPeriodeActive(0, s));
    EXPECT_TRUE(relations->EstPeriodeActive(S1, s));
    EXPECT_FALSE(relations->EstPeriodeActive(s, S1));
    EXPECT_EQ(relations->NumeroRelation(s, S1), 0u);
    EXPECT_EQ(relations->ServicesActifsDePeriode(S1), (TListe{s}));

    // The pair without relation reads the defaults.
    EXPECT_EQ(Bits(relations->GetCoefficientService(S2, s)), Bits(1.0));
    EXPECT_EQ(Bits(relations->GetCoefficientNoteHaute(S2, s)), Bits(1.0));
    EXPECT_EQ(relations->GetArrondi(S2, s), TypeArrondi::PasDArrondi);
    EXPECT_FALSE(relations->SansMoyenneParSousMatiere(S2, s));
    EXPECT_FALSE(relations->AvecBonus(S2, s));

    // A second relation of a pair is refused.
    TypeRelationPeriodeNotationServiceNotation r;
    relations->ViderEnregistrement(r);
    r.NumeroPeriodeNotation = S1;
    r.NumeroServiceNotation = s;
    EXPECT_EQ(relations->CreerArticle(r), 0u);
}

TEST_F(Notation, DevoirsPubliesAutourDuJourDePublication)
{
    for (Cardinal d : Devoirs)
        Placer(d, Promo, S1);
    Placer(Devoirs[0], Groupe, S1);
    Placer(Devoirs[1], TD, S2);
    auto* placements = Table<TXiRelationDevoirRessourcePeriodeNotation>();
    auto* devoirs = Table<TXiDevoir>();

    TListe premiers, tous = EnsembleTrie(Devoirs);
    for (int i = 0; i < 12; i += 2)
        premiers.append(Devoirs[i]);

    struct Cas
    {
        double Jour;
        bool SecondsPublies;
    };
    // The second assignments are published at 18:00 on the publication
    // day: from that day's midnight, not before.
    const Cas cas[] = {{JourPublication - 0.01, false}, {JourPublication, true}, {JourPublication + 0.5, true}, {JourPublication + 3, true}};
    const TListe premierDuService{Devoirs[0]}, deuxDuService{Devoirs[0], Devoirs[1]};
    for (const Cas& c : cas) {
        Aujourdhui = c.Jour;
        EXPECT_EQ(devoirs->EstPublie(Devoirs[1]), c.SecondsPublies) << c.Jour;
        EXPECT_TRUE(devoirs->EstPublie(Devoirs[0]));
        EXPECT_EQ(placements->DevoirsDePeriode(S1, true), c.SecondsPublies ? tous : premiers) << c.Jour;
        EXPECT_EQ(placements->DevoirsDuServiceSurPeriode(Services[0], S1, true),
                  c.SecondsPublies ? deuxDuService : premierDuService);
        EXPECT_EQ(placements->DevoirsDesRessourcesSurPeriodes({TD, Groupe}, {S1, S2}, true),
                  c.SecondsPublies ? deuxDuService : premierDuService);
    }
    EXPECT_FALSE(devoirs->EstPublie(999));
    EXPECT_EQ(placements->DevoirsDePeriode(S1, false), tous);
    EXPECT_EQ(placements->RessourcesDuDevoir(Devoirs[0]), (TListe{Promo, Groupe}));
    EXPECT_EQ(placements->PeriodesDuDevoirPourRessource(TD, Devoirs[1]), (TListe{S2}));
    EXPECT_EQ(placements->PeriodesDuDevoirPourRessource(Devoirs[1], TD), TListe{});
    EXPECT_EQ(placements->RessourcesDuDevoirSurPeriode(S2, Devoirs[1]), (TListe{TD}));
    EXPECT_EQ(placements->DevoirsDeRessourceSurPeriode(Groupe, S1, false), (TListe{Devoirs[0]}));
    EXPECT_EQ(placements->DevoirsDesRessourcesSurPeriodes({}, {S1}, false), TListe{});
    EXPECT_EQ(devoirs->ListeDevoirsDuService(Services[0]), (TListe{Devoirs[1], Devoirs[0]}));
    EXPECT_EQ(devoirs->ListeParServiceEtGenreNotation(Services[0], PT), (TListe{Devoirs[1]}));
    EXPECT_EQ(devoirs->ListeParServiceEtGenreNotation(Services[0], 999), TListe{});
}

TEST_F(Notation, RattrapagesPubliesSansTroncature)
{
    auto* rattrapages = Table<TXiDevoirDeRattrapage>();
    const Cardinal r = Ajouter<TXiDevoirDeRattrapage>([&](TypeDevoirDeRattrapage& x) {
        x.NumeroDevoirInitial = Devoirs[0];
        x.DatePublication = TDateTime(JourPublication + 14.0 / 24);
    });
    const Cardinal sansDate = Ajouter<TXiDevoirDeRattrapage>([&](TypeDevoirDeRattrapage& x) { x.NumeroDevoirInitial = Devoirs[2]; });
    const std::pair<double, bool> cas[] = {{JourPublication + 0.9, false}, {JourPublication + 1, true}};
    for (const auto& [jour, publie] : cas) {
        Aujourdhui = jour;
        EXPECT_EQ(rattrapages->EstPublie(r), publie) << jour;
        EXPECT_TRUE(rattrapages->EstPublie(sansDate));
    }
    EXPECT_FALSE(rattrapages->EstPublie(999));
    EXPECT_EQ(Bits(rattrapages->GetBaremeDevoirInitial(r)), Bits(20.0));
    EXPECT_EQ(Bits(rattrapages->GetBaremeDevoirInitial(999)), Bits(NoteVide));
    EXPECT_EQ(rattrapages->GetGenreRattrapage(999), TypeGenreRattrapage::GR_Meilleure);

    auto* notes = Table<TXiNoteDeRattrapageDEleve>();
    Ajouter<TXiNoteDeRattrapageDEleve>([&](TypeNoteDeRattrapageDEleve& n) {
        n.NumeroDevoirDeRattrapage = r;
        n.NumeroEleve = Eleves[3];
        n.Note = 12.5;
    });
    EXPECT_EQ(Bits(notes->GetNoteDuDevoirInitial(Devoirs[0], Eleves[3])), Bits(12.5));
    EXPECT_EQ(Bits(notes->GetNoteDuDevoirInitial(Devoirs[0], Eleves[4])), Bits(NoteVide));
    EXPECT_EQ(Bits(notes->GetNoteDuDevoirInitial(Devoirs[5], Eleves[3])), Bits(NoteVide));
    EXPECT_EQ(notes->ElevesDuDevoir(r), (TListe{Eleves[3]}));
}

TEST_F(Notation, NotesDesEleves)
{
    auto* notes = Table<TXiNoteDEleve>();
    const TypeNote absent = NoteAbsent;
    for (int e : {7, 2, 5})
        Ajouter<TXiNoteDEleve>([&](TypeNoteDEleve& n) {
            n.NumeroDevoir = Devoirs[4];
            n.NumeroEleve = Eleves[e];
            n.Note = e == 5 ? absent : 10.0 + e;
        });
    EXPECT_EQ(notes->ElevesDuDevoir(Devoirs[4]), (TListe{Eleves[2], Eleves[5], Eleves[7]}));
    EXPECT_EQ(notes->DevoirsDeEleve(Eleves[2]), (TListe{Devoirs[4]}));
    EXPECT_EQ(Bits(notes->GetNote(Devoirs[4], Eleves[5])), Bits(absent));
    EXPECT_EQ(Bits(notes->GetNote(Devoirs[4], Eleves[7])), Bits(17.0));
    EXPECT_EQ(Bits(notes->GetNote(Devoirs[4], Eleves[8])), Bits(NoteVide));
    EXPECT_EQ(notes->NumeroNote(Devoirs[4], Eleves[8]), 0u);
    // One grade per student and assessment.
    TypeNoteDEleve n;
    notes->ViderEnregistrement(n);
    n.NumeroDevoir = Devoirs[4];
    n.NumeroEleve = Eleves[7];
    EXPECT_EQ(notes->CreerArticle(n), 0u);
}

TEST_F(Notation, HierarchieEtModules)
{
    auto* hierarchie = Table<TXiRelationServicesNotation>();
    EXPECT_EQ(hierarchie->SousServices(Services[2]), (TListe{Services[3], Services[4]}));
    EXPECT_TRUE(hierarchie->PossedeSousServices(Services[2]));
    EXPECT_EQ(hierarchie->ServicePere(Services[1]), Services[0]);
    EXPECT_EQ(hierarchie->ServicePere(Services[5]), 0u);
    EXPECT_FALSE(hierarchie->EstSousService(Services[0]));
    EXPECT_NE(hierarchie->NumeroRelation(Services[2], Services[4]), 0u);
    EXPECT_EQ(hierarchie->NumeroRelation(Services[0], Services[4]), 0u);
    TypeRelationServicesNotation deuxiemePere;
    hierarchie->ViderEnregistrement(deuxiemePere);
    deuxiemePere.NumeroPere = Services[5];
    deuxiemePere.NumeroFils = Services[1];
    EXPECT_EQ(hierarchie->CreerArticle(deuxiemePere), 0u);

    const Cardinal module = Ajouter<TXiModuleNotation>([&](TypeModuleNotation& m) {
        m.NumeroRessource = Promo;
        m.Libelle = u"UE1"_s;
    });
    // Top-level B (rank 0, lower number) and A (rank 1); D under B, C under A.
    const Cardinal A = Services[2], B = Services[0], C = Services[3], D = Services[1];
    for (const auto& c : {std::tuple{A, 0u, 1u}, {B, 0u, 0u}, {C, A, 0u}, {D, B, 0u}})
        Ajouter<TXiRelationServiceNotationModuleNotation>([&](TypeRelationServiceNotationModuleNotation& r) {
            r.NumeroModuleNotation = module;
            r.NumeroServiceNotation = std::get<0>(c);
            r.NumeroServicePere = std::get<1>(c);
            r.Ordre = std::get<2>(c);
        });
    auto* placements = Table<TXiRelationServiceNotationModuleNotation>();
    EXPECT_EQ(placements->ServicesDuModule(module), (TListe{B, A, D, C}));
    EXPECT_EQ(placements->ServicesDuModuleEtDuPere(module, 0), (TListe{B, A}));
    EXPECT_EQ(placements->OrdreDuService(module, A), 1u);
    EXPECT_EQ(placements->OrdreDuService(A, module), 0u);
    EXPECT_EQ(placements->ModulesDuService(Services[5]), TListe{});

    // Modules of a cohort come by label; no two share a rank or a label.
    const Cardinal anglais = Ajouter<TXiModuleNotation>([&](TypeModuleNotation& m) {
        m.NumeroRessource = Promo;
        m.Libelle = u"Anglais"_s;
        m.Ordre = 2;
    });
    auto* modules = Table<TXiModuleNotation>();
    EXPECT_EQ(modules->ModulesDeLaRessource(Promo), (TListe{anglais, module}));
    TypeModuleNotation memeOrdre;
    modules->ViderEnregistrement(memeOrdre);
    memeOrdre.NumeroRessource = Promo;
    memeOrdre.Libelle = u"Autre"_s;
    memeOrdre.Ordre = 2;
    EXPECT_EQ(modules->CreerArticle(memeOrdre), 0u);
}

TEST_F(Notation, GenresParDefautDesServices)
{
    auto* relations = Table<TXiRelationServiceNotationGenreNotation>();
    // Kinds numbered 4, 9 and 11 among others.
    TListe genres{CC, PT};
    while (genres.size() < 11)
        genres.append(Ajouter<TXiGenreNotation>([&](auto& g) { g.Libelle = u"Genre %1"_s.arg(genres.size()); }));
    const Cardinal k4 = genres[3], k9 = genres[8], k11 = genres[10];
    ASSERT_EQ(k4, 4u);
    const auto lier = [&](Cardinal AService, Cardinal AGenre, bool ADefaut) {
        return Ajouter<TXiRelationServiceNotationGenreNotation>([&](TypeRelationServiceNotationGenreNotation& r) {
            r.NumeroServiceNotation = AService;
            r.NumeroGenreNotation = AGenre;
            r.Defaut = ADefaut;
        });
    };
    struct Cas
    {
        bool Defaut4, Defaut9, Defaut11;
        Cardinal Attendu;
    };
    const Cas cas[] = {{false, false, false, 4}, {false, true, false, 9}, {true, false, true, 11}};
    for (int i = 0; i < 3; ++i) {
        lier(Services[i], k11, cas[i].Defaut11);
        lier(Services[i], k4, cas[i].Defaut4);
        lier(Services[i], k9, cas[i].Defaut9);
        EXPECT_EQ(relations->GenreParDefaut(Services[i]), cas[i].Attendu) << i;
    }
    EXPECT_EQ(relations->GenreParDefaut(Services[5]), 0u);
    lier(Services[3], k9, true);
    EXPECT_EQ(relations->GenreParDefautCommun({Services[1], Services[3]}), k9);
    EXPECT_EQ(relations->GenreParDefautCommun({Services[1], Services[0]}), 0u);
    EXPECT_EQ(relations->GenreParDefautCommun({}), 0u);

    lier(Services[4], k9, false);
    lier(Services[4], genres[9], false);
    EXPECT_EQ(relations->LibellesGenresCommuns({Services[0], Services[4]}), QStringList{u"Genre 8"_s});
    EXPECT_EQ(relations->LibellesGenresCommuns({Services[5]}), QStringList());
    EXPECT_EQ(relations->LibellesGenresCommuns({}).size(), 11);
    EXPECT_EQ(Bits(relations->CoefficientDuGenre(Services[5], k4)), Bits(1.0));
    EXPECT_EQ(Bits(relations->CoefficientDuGenre(Services[0], k4)), Bits(0.0));
    EXPECT_EQ(relations->NumeroRelation(k4, Services[0]), 0u);
}

TEST_F(Notation, RessourcesDuServiceParGenres)
{
    auto* relations = Table<TXiRelationRessourceServiceNotation>();
    for (Cardinal r : {TD, Prof, Promo})
        Ajouter<TXiRelationRessourceServiceNotation>([&](TypeRelationRessourceServiceNotation& x) {
            x.NumeroServiceNotation = Services[0];
            x.NumeroRessource = r;
        });
    EXPECT_EQ(relations->RessourcesDuService(Services[0]), (TListe{TD, Prof, Promo}));
    const std::pair<TypeMasqueGenresRessource, TListe> cas[] = {
        {MasqueGenresRessource({TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option}), {Promo, TD}},
        {MasqueGenresRessource({TypeGenreRessource::Professeur}), {Prof}},
        {0, {}},
    };
    for (const auto& [genres, attendu] : cas)
        EXPECT_EQ(relations->RessourcesDuServiceDeGenres(Services[0], genres), attendu);
    EXPECT_NE(relations->NumeroRelation(Prof, Services[0]), 0u);
    EXPECT_EQ(relations->NumeroRelation(Services[0], Prof), 0u);
}

TEST_F(Notation, Coordinateurs)
{
    auto* coordinateurs = Table<TXiRelationCoordinateurPromotion>();
    const Cardinal autrePromo = Ressource(TypeGenreRessource::Classe, u"L2"_s);
    for (Cardinal p : {autrePromo, Promo})
        Ajouter<TXiRelationCoordinateurPromotion>([&](TypeRelationCoordinateurPromotion& r) {
            r.NumeroCoordinateur = Prof;
            r.NumeroPromotion = p;
        });
    EXPECT_EQ(coordinateurs->PromotionsDuCoordinateur(Prof), (TListe{Promo, autrePromo}));
    EXPECT_EQ(coordinateurs->PromotionsDuCoordinateur(Prof2), TListe{});
    EXPECT_TRUE(coordinateurs->EstCoordinateurDePromotion(Prof, Promo));
    EXPECT_FALSE(coordinateurs->EstCoordinateurDePromotion(Prof2, Promo));
    // Nobody coordinates a cohort without coordinator, not even "no one".
    EXPECT_EQ(coordinateurs->CoordinateurDePromotion(TD), 0u);
    EXPECT_FALSE(coordinateurs->EstCoordinateurDePromotion(0, TD));
    EXPECT_FALSE(coordinateurs->EstCoordinateurDePromotion(0, 0));
}

TEST_F(Notation, PeriodesDUnePromoEtDUnGroupe)
{
    auto* relations = Table<TXiRelationRessourcePeriodeNotation>();
    const auto rattacher = [&](Cardinal ARessource, Cardinal APeriode, Cardinal ACalendrier, bool AClos) {
        return Ajouter<TXiRelationRessourcePeriodeNotation>([&](TypeRelationRessourcePeriodeNotation& r) {
            r.NumeroRessource = ARessource;
            r.NumeroPeriodeNotation = APeriode;
            r.NumeroCalendrierNotation = ACalendrier;
            r.EstCloture = AClos;
        });
    };
    for (Cardinal ressource : {Promo, Groupe}) {
        rattacher(ressource, S1, Semestres, false);
        rattacher(ressource, S2, Semestres, true);
        rattacher(ressource, HorsCalendrier, 0, false);
    }
    struct Cas
    {
        Cardinal Ressource;
        Cardinal Calendrier;
        TListe AvecCalendrier, SansCalendrier, Cloturees;
    };
    const Cas cas[] = {
        {Promo, Semestres, {S1, S2}, {HorsCalendrier}, {S2}},
        {Groupe, 0, {}, {}, {}},
        {999, 0, {}, {}, {}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(relations->CalendrierDeClasse(c.Ressource), c.Calendrier) << c.Ressource;
        EXPECT_EQ(relations->PeriodesAvecCalendrierDeClasse(c.Ressource), c.AvecCalendrier) << c.Ressource;
        EXPECT_EQ(relations->PeriodesSansCalendrierDeClasse(c.Ressource), c.SansCalendrier) << c.Ressource;
        EXPECT_EQ(relations->PeriodesClotureesDeClasse(c.Ressource), c.Cloturees) << c.Ressource;
    }
    for (Cardinal ressource : {Promo, Groupe}) {
        EXPECT_EQ(relations->PeriodesDeRessource(ressource), (TListe{S1, S2, HorsCalendrier}));
        EXPECT_TRUE(relations->AUnePeriodeNonCloturee(ressource));
    }
    EXPECT_FALSE(relations->AUnePeriodeNonCloturee(TD));
    EXPECT_TRUE(relations->EstCloturee(S2, Promo));
    EXPECT_FALSE(relations->EstCloturee(Promo, S2));
    EXPECT_EQ(relations->RessourcesAvecPeriodes(), EnsembleTrie({Promo, Groupe}));

    // A cohort whose articles carry calendars 8 and 5 follows the highest.
    const Cardinal autre = Ressource(TypeGenreRessource::Classe, u"L3"_s);
    rattacher(autre, T1, Trimestres, false);
    rattacher(autre, S3, Semestres, false);
    EXPECT_EQ(relations->CalendrierDeClasse(autre), std::max(Semestres, Trimestres));
}

TEST_F(Notation, DatePublicationDuBulletin)
{
    auto* relations = Table<TXiRelationRessourcePeriodeNotation>();
    const auto rattacher = [&](Cardinal APeriode, double ADate) {
        Ajouter<TXiRelationRessourcePeriodeNotation>([&](TypeRelationRessourcePeriodeNotation& r) {
            r.NumeroRessource = Promo;
            r.NumeroPeriodeNotation = APeriode;
            r.DatePublicationBulletin = TDateTime(ADate);
        });
    };
    rattacher(S1, 123.25);
    rattacher(S2, 0);
    rattacher(S3, std::numeric_limits<double>::quiet_NaN());
    rattacher(T1, std::numeric_limits<double>::infinity());
    const double finS2 = Table<TXiPeriodeNotation>()->GetDateFin(S2).Valeur();
    const double finS3 = Table<TXiPeriodeNotation>()->GetDateFin(S3).Valeur();
    const double finT1 = Table<TXiPeriodeNotation>()->GetDateFin(T1).Valeur();
    const std::pair<Cardinal, double> cas[] = {{S1, 123.25}, {S2, finS2}, {S3, finS3}, {T1, finT1}, {T2, 0.0}};
    for (const auto& [periode, attendu] : cas)
        EXPECT_EQ(Bits(relations->DatePublicationBulletin(Promo, periode).Valeur()), Bits(attendu)) << periode;
}

TEST_F(Notation, DecisionsEtBonusDesEleves)
{
    auto* decisions = Table<TXiRelationEleveRessourcePeriodeNotation>();
    TypeRelationEleveRessourcePeriodeNotation r;
    decisions->ViderEnregistrement(r);
    r.NumeroEleve = Eleves[0];
    r.NumeroRessource = Promo;
    r.NumeroPeriodeNotation = S1;
    EXPECT_TRUE(decisions->EstVide(r));
    r.ObservationGenerale = u" "_s;
    EXPECT_FALSE(decisions->EstVide(r));
    r.ObservationGenerale.clear();
    r.Correction = NoteAbsent;
    EXPECT_FALSE(decisions->EstVide(r));
    r.Correction = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(decisions->EstVide(r));
    r.Correction = -0.0;
    EXPECT_TRUE(decisions->EstVide(r));
    r.Correction = 1.5;
    const Cardinal n = decisions->Creer(r);
    EXPECT_EQ(Bits(decisions->GetCorrection(Eleves[0], Promo, S1)), Bits(1.5));
    EXPECT_EQ(Bits(decisions->GetCorrection(Eleves[1], Promo, S1)), Bits(0.0));
    EXPECT_EQ(decisions->ListeRelationsDeRessourceEtPeriode(Promo, S1), (TListe{n}));
    EXPECT_EQ(decisions->ListeRelationsDeRessourceEtPeriode(Promo, S2), TListe{});

    const Cardinal ps = RelationPeriodeService(S1, Services[0], true);
    for (int e : {4, 1})
        Ajouter<TXiRelationEleveServiceNotation>([&](TypeRelationEleveServiceNotation& b) {
            b.NumeroEleve = Eleves[e];
            b.NumeroRelationPeriodeService = ps;
            b.Bonus = 0.5 * e;
        });
    auto* bonus = Table<TXiRelationEleveServiceNotation>();
    EXPECT_EQ(Bits(bonus->GetBonus(Eleves[4], S1, Services[0])), Bits(2.0));
    EXPECT_EQ(Bits(bonus->GetBonus(Eleves[4], Services[0], S1)), Bits(0.0));
    EXPECT_EQ(Bits(bonus->GetBonus(Eleves[2], S1, Services[0])), Bits(0.0));
    EXPECT_EQ(Bits(bonus->GetBonus(Eleves[4], S2, Services[0])), Bits(0.0));
    EXPECT_EQ(bonus->ElevesDeRelationPeriodeService(ps), (TListe{Eleves[1], Eleves[4]}));

    auto* appreciations = Table<TXiAppreciation>();
    const Cardinal ps2 = RelationPeriodeService(S1, Services[1], true);
    const Cardinal a1 = Ajouter<TXiAppreciation>([&](TypeAppreciation& a) {
        a.NumeroEleve = Eleves[0];
        a.NumeroRelationPeriodeNotationServiceNotation = ps2;
        a.Intitule = u"Bien"_s;
    });
    const Cardinal a0 = Ajouter<TXiAppreciation>([&](TypeAppreciation& a) {
        a.NumeroEleve = Eleves[0];
        a.NumeroRelationPeriodeNotationServiceNotation = ps;
    });
    EXPECT_EQ(appreciations->ListeAppreciationsDeServices({Services[1], Services[5], Services[0]}, S1), (TListe{a1, a0}));
    EXPECT_EQ(appreciations->GetIntitule(Eleves[0], Services[1], S1), u"Bien"_s);
    EXPECT_EQ(appreciations->NumeroAppreciation(Eleves[0], Services[5], S1), 0u);
}

TEST_F(Notation, ListeDesDecisions)
{
    auto* decisions = Table<TXiDecision_Base>();
    TListeTextesNumeros liste;
    EXPECT_EQ(decisions->RemplirListe(&liste, 0), 0);
    EXPECT_EQ(liste.Textes(), QStringList{QString()});

    const Cardinal b = Ajouter<TXiDecision_Base>([](TypeDecision& d) { d.Libelle = u"B"_s; });
    const Cardinal a = Ajouter<TXiDecision_Base>([](TypeDecision& d) { d.Libelle = u"A"_s; });
    const std::pair<Cardinal, Integer> cas[] = {{b, 2}, {a, 1}, {0, 0}, {99, 0}};
    for (const auto& [selection, position] : cas) {
        EXPECT_EQ(decisions->RemplirListe(&liste, selection), position) << selection;
        EXPECT_EQ(liste.Textes(), (QStringList{QString(), u"A"_s, u"B"_s}));
        EXPECT_EQ(liste.Numeros(), (TListe{0, a, b}));
        EXPECT_EQ(liste.MisesAJourEnCours(), 0);
    }
    // A decision labelled with the empty text is found at the empty entry.
    const Cardinal vide = Ajouter<TXiDecision_Base>([](TypeDecision&) {});
    EXPECT_EQ(decisions->RemplirListe(&liste, vide), 0);
    EXPECT_EQ(decisions->NumeroDecision(u"A"_s), a);
    EXPECT_EQ(decisions->GetLibelle(999), QString());
}

// The default levels over every letter, both scales and the inverse
// precisions, the odd one (7) included.
TEST(NiveauxMention, ValeursParDefaut)
{
    struct Cas
    {
        TypeMention Niveau;
        const char* Mention;
        Integer Pourcent;
        double Sur20, Sur30;
    };
    const Cas lettres[] = {
        {TypeMention::MentionA, "Très Bien", 100, 16, 27}, {TypeMention::MentionB, "Bien", 90, 14, 24},
        {TypeMention::MentionC, "Assez Bien", 65, 12, 20}, {TypeMention::MentionE, "Passable", 10, 10, 18},
        {TypeMention::MentionFX, "Insuffisant", 0, 8, 15}, {TypeMention::MentionF, "Insuffisant", -50, 0, 0},
    };
    const Integer precisions[] = {1, 10, 100, 1000, 10000, 7};
    for (const Cas& c : lettres) {
        EXPECT_EQ(TXiNiveauMention::MentionParDefaut(c.Niveau), QString::fromUtf8(c.Mention));
        EXPECT_EQ(TXiNiveauMention::PourcentMinParDefaut(c.Niveau), c.Pourcent);
        for (Integer p : precisions) {
            EXPECT_EQ(Bits(TXiNiveauMention::NoteEquivMinParDefaut(c.Niveau, false, p)), Bits(c.Sur20));
            EXPECT_EQ(Bits(TXiNiveauMention::NoteEquivMinParDefaut(c.Niveau, true, p)), Bits(c.Sur30));
        }
    }
    const std::tuple<Integer, double, double> mentionD[] = {
        {1, 11, 19}, {10, 10.1, 18.1}, {100, 10.01, 18.01}, {1000, 10.001, 18.001}, {10000, 10.0001, 18.0001}, {7, 10.01, 18.01},
    };
    EXPECT_EQ(TXiNiveauMention::MentionParDefaut(TypeMention::MentionD), u"Passable"_s);
    EXPECT_EQ(TXiNiveauMention::PourcentMinParDefaut(TypeMention::MentionD), 35);
    for (const auto& [p, sur20, sur30] : mentionD) {
        EXPECT_EQ(Bits(TXiNiveauMention::NoteEquivMinParDefaut(TypeMention::MentionD, false, p)), Bits(sur20)) << p;
        EXPECT_EQ(Bits(TXiNiveauMention::NoteEquivMinParDefaut(TypeMention::MentionD, true, p)), Bits(sur30)) << p;
    }
    EXPECT_EQ(TXiNiveauMention::MentionParDefaut(TypeMention::PasDeMention), QString());
    EXPECT_EQ(TXiNiveauMention::PourcentMinParDefaut(TypeMention::PasDeMention), 0);
    EXPECT_EQ(Bits(TXiNiveauMention::NoteEquivMinParDefaut(TypeMention::PasDeMention, false, 100)), Bits(NoteVide));
}

TEST_F(Notation, PourcentMinSansFX)
{
    auto* niveaux = Table<TXiNiveauMention>();
    const auto niveau = [&](TypeMention ALettre, Integer APourcent) {
        return Ajouter<TXiNiveauMention>([&](TypeNiveauMention& n) {
            n.Niveau = ALettre;
            n.PourcentMin = APourcent;
        });
    };
    niveau(TypeMention::MentionF, -50);
    EXPECT_EQ(niveaux->GetPourcentMin(TypeMention::MentionF, false), -50);
    const Cardinal fx = niveau(TypeMention::MentionFX, 0);
    EXPECT_EQ(niveaux->GetPourcentMin(TypeMention::MentionF, false), 0);
    EXPECT_EQ(niveaux->GetPourcentMin(TypeMention::MentionF, true), -50);
    EXPECT_EQ(Bits(niveaux->GetNoteEquivMin(TypeMention::MentionA)), Bits(NoteVide));
    EXPECT_NE(fx, 0u);
}

} // namespace
