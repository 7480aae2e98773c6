#include "model/notes/Moyennes.h"

#include "core/object/Instanciateurs.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Averages on 20, one per student, as the grade queries store them.
TypeTableauDeNotes Moyennes(const std::vector<std::pair<Cardinal, TypeNote>>& ANotes, TypeCoefficient ACoef = 1)
{
    TypeTableauDeNotes t;
    for (const auto& [numero, note] : ANotes) {
        TypeNoteEx e;
        e.Note = note;
        e.Bareme = 20;
        e.BaremeReferent = 20;
        e.NoteSurUn = DiviserNote(note, 20);
        e.Coefficient = ACoef;
        e.Numero = numero;
        t.AjouterNoteEx(e);
    }
    return t;
}

TypeEnsembleCardinal Ensemble(std::initializer_list<Cardinal> AValeurs)
{
    TypeEnsembleCardinal e;
    for (const Cardinal v : AValeurs)
        e.Add(v);
    return e;
}

void AttendreNote(TypeNote AAttendue, TypeNote AObtenue)
{
    if (NoteEstUneValeur(AAttendue)) {
        ASSERT_TRUE(NoteEstUneValeur(AObtenue));
        EXPECT_NEAR(AAttendue, AObtenue, 1e-9);
    } else
        EXPECT_EQ(BitsDeNote(AAttendue), BitsDeNote(AObtenue));
}

TEST(ParametresMoyennes, CoefficientsOverPeriodsAndBaseLookups)
{
    TypeParametresMoyennes p = TypeParametresMoyennes::Create();
    EXPECT_TRUE(NotesEgales(0.0, p.BaremeGeneral));
    EXPECT_EQ(TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesModules, p.MethodeCalculMoyenneGenerale);
    for (Cardinal periode : {1u, 2u, 3u}) {
        TypeParametresMoyennesDePeriode d;
        d.CoefficientDeModule.SetValue(7, periode == 3 ? 3.0 : 2.0);
        d.CoefficientDeModule.SetValue(8, 2.0);
        d.CoefficientDeService.SetValue(9, periode == 2 ? CoefficientInvalide : 4.0);
        p.DePeriode.SetValue(periode, d);
    }
    EXPECT_DOUBLE_EQ(2.0, p.CoefficientDeModule(8, {1, 2, 3}));
    EXPECT_DOUBLE_EQ(2.0, p.CoefficientDeModule(7, {1, 2}));
    EXPECT_DOUBLE_EQ(1.0, p.CoefficientDeModule(7, {1, 3}));
    EXPECT_DOUBLE_EQ(1.0, p.CoefficientDeModule(7, {}));
    // An absent period gives 1, which differs from 2.
    EXPECT_DOUBLE_EQ(1.0, p.CoefficientDeModule(8, {1, 4}));
    // The empty coefficient is passed over.
    EXPECT_DOUBLE_EQ(4.0, p.CoefficientDeService(9, {1, 2, 3}));
    // Setting a period to its default leaves the map as it was.
    p.DePeriode.SetValue(5, TypeParametresMoyennesDePeriode());
    EXPECT_EQ(3, p.DePeriode.Count());

    TypeDescriptionBaseNotation b = TypeDescriptionBaseNotation::Create();
    b.NumerosSousServicesParService.SetValue(10, Ensemble({11, 12}));
    b.NumerosServicesParModule.SetValue(0, Ensemble({10, 20}));
    b.NumerosDevoirsParService.SetValue(10, Ensemble({100}));
    b.NumerosDevoirsParService.SetValue(11, Ensemble({110, 111}));
    b.NumerosDevoirsParService.SetValue(12, Ensemble({120}));
    b.NumerosDevoirsParPeriode.SetValue(1, Ensemble({100, 110, 120}));
    b.NumerosDevoirsParPeriode.SetValue(2, Ensemble({111}));
    EXPECT_TRUE(b.NumerosDevoirsDeService(10, 1) == Ensemble({100, 110, 120}));
    EXPECT_TRUE(b.NumerosDevoirsDeService(10, 2) == Ensemble({111}));
    EXPECT_TRUE(b.NumerosServices() == Ensemble({10, 11, 12, 20}));
    EXPECT_TRUE(b.NumerosServicesPeres() == Ensemble({10}));
    b.NotesParDevoir.SetValue(120, Moyennes({{1, 12}}));
    b.NotesParDevoir.SetValue(100, Moyennes({{1, 10}}));
    const TypeTableauxDeNotes notes = b.NotesDeDevoirs(Ensemble({100, 110, 120}));
    ASSERT_EQ(2, notes.size());
    AttendreNote(10, notes.at(0).NoteDeNumero(1));
}

// Two calendar periods 1 and 2 of three students, general averages by
// services, annual average as the average of the periods.
class Corrections : public ::testing::Test
{
protected:
    void Preparer(TypeCoefficient ACoef1, TypeCoefficient ACoef2)
    {
        TypeDescriptionBaseNotation base;
        base.NumerosPeriodesDeCalendrier = Ensemble({1, 2});
        TypeParametresMoyennes parametres;
        parametres.BaremeGeneral = 20;
        parametres.MethodeCalculMoyenneGenerale = TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesServices;
        parametres.MethodeCalculMoyenneAnnuelle = TypeMethodeCalculMoyenneAnnuelle::MCMA_MoyenneDesPeriodes;
        TypeParametresMoyennesDePeriode p1, p2;
        p1.CoefficientDePeriode = ACoef1;
        p1.ArrondiEleveGeneral = TypeArrondi::DemiPointSuperieur;
        p2.CoefficientDePeriode = ACoef2;
        parametres.DePeriode.SetValue(1, p1);
        parametres.DePeriode.SetValue(2, p2);
        M = TypeMoyennes::Create(base, parametres);
        M.Moyennes.DesServices.SetValue(1, Moyennes({{1, 11.92}, {2, 15}, {3, 19.9}}));
        M.Moyennes.DesServices.SetValue(2, Moyennes({{1, 10}, {2, 14}, {3, 19}}));
        M.Moyennes.Corrections.SetValue(1, Moyennes({{1, 0}, {2, 0}, {3, 0}}));
        M.Moyennes.Corrections.SetValue(2, Moyennes({{1, 0}, {2, 0}, {3, 0}}));
        M.Moyennes.DesServicesDeCalendrier = Moyennes({{1, 11}, {2, 14.5}, {3, 19.5}});
        M.Moyennes.GeneralesDeCalendrier = M.Moyennes.DesServicesDeCalendrier;
    }

    TypeMoyennes M;
};

TEST_F(Corrections, RoundedGeneralAveragesThenCorrections)
{
    Preparer(1, 3);
    AttendreNote(11.92, M.MoyennesGeneralesNonArrondies(1).NoteDeNumero(1));
    AttendreNote(12.0, M.MoyennesGeneralesNonCorrigees(1).NoteDeNumero(1));
    struct TCas
    {
        Cardinal Eleve;
        TypeNote Correction;
        TypeNote Attendue;
    } cas[] = {{1, 0.5, 12.5}, {2, -20, 0.0}, {3, 1.5, 20.0}, {1, NoteVide, 12.0}};
    for (const TCas& c : cas) {
        M.ModifierCorrection(1, c.Eleve, c.Correction);
        AttendreNote(c.Attendue, M.MoyennesGenerales(1).NoteDeNumero(c.Eleve));
    }
    AttendreNote(0.0, M.Corrections(1).NoteDeNumero(1));
    // Another method gives no general average at all.
    M.Parametres.MethodeCalculMoyenneGenerale = TypeMethodeCalculMoyenneGenerale(2);
    EXPECT_EQ(0, M.MoyennesGeneralesNonArrondies(1).Count());
    EXPECT_TRUE(M.NotesCalculMoyenneCalendrierGeneraleNonCorrigees().isEmpty());
}

TEST_F(Corrections, CalendarAverageTakesItsShareOfACorrection)
{
    struct TCas
    {
        TypeCoefficient Coef1, Coef2;
        TypeNote Attendue;
    } cas[] = {{1, 3, 11.75}, {1, 2, 11.66}, {0, 0, 11.0}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Coef2);
        Preparer(c.Coef1, c.Coef2);
        M.ModifierCorrection(2, 1, 1.0);
        AttendreNote(c.Attendue, M.MoyennesCalendrierGenerales().NoteDeNumero(1));
        AttendreNote(14.5, M.MoyennesCalendrierGenerales().NoteDeNumero(2));
    }
    // A student outside the corrections changes nothing.
    Preparer(1, 3);
    M.ModifierCorrection(2, 9, 1.0);
    AttendreNote(11.0, M.MoyennesCalendrierGenerales().NoteDeNumero(1));
    EXPECT_EQ(3, M.Corrections(2).Count());

    // The corrected input tables of the calendar average, period by period.
    M.ModifierCorrection(2, 2, 2.0);
    const TypeTableauxDeNotes entrees = M.NotesCalculMoyenneCalendrierGenerale();
    ASSERT_EQ(2, entrees.size());
    AttendreNote(16.0, entrees.at(1).NoteDeNumero(2));
    EXPECT_DOUBLE_EQ(3.0, entrees.at(1).NoteExDeNumero(2).Coefficient);
}

TEST_F(Corrections, TablesOutOfStepAreNotPaired)
{
    Preparer(1, 3);
    // The second period's averages list the students in another order: the
    // student's entry at that position is someone else's.
    M.Moyennes.DesServices.SetValue(2, Moyennes({{2, 14}, {1, 10}, {3, 19}}));
    M.ModifierCorrection(2, 1, 1.0);
    // The period no longer pairs: only period 1 weighs, and it carries no
    // correction for the student.
    AttendreNote(11.0, M.MoyennesCalendrierGenerales().NoteDeNumero(1));
    const TypeTableauxDeNotes entrees = M.NotesCalculMoyenneCalendrierGenerale();
    AttendreNote(14.0, entrees.at(1).NoteDeNumero(2));
}

// One module 1 of services 10 and 20; service 30 has sub-services 31 and 32.
class ECTS : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TypeDescriptionBaseNotation& b = M.Base;
        b.NumerosModules = Ensemble({1, 2});
        b.NumerosElevesDePublic = Ensemble({5, 6});
        b.NumerosServicesParModule.SetValue(1, Ensemble({10, 20}));
        b.NumerosServicesParModule.SetValue(2, Ensemble({30}));
        b.NumerosSousServicesParService.SetValue(30, Ensemble({31, 32}));
        for (Cardinal s : {10u, 20u, 30u, 31u, 32u}) {
            b.NumerosPeriodesActivesDeService.SetValue(s, Ensemble({1}));
            b.NumerosElevesDeService.SetValue(s, Ensemble({5, 6}));
        }
        b.NumerosServicesDePeriode.SetValue(1, Ensemble({10, 20, 30, 31, 32}));
        b.ECTSMaximumParService.SetValue(10, 6);
        b.ECTSMaximumParService.SetValue(20, 4);
        b.ECTSMaximumParService.SetValue(31, 3);
        b.ECTSMaximumParService.SetValue(32, 3);
        b.ECTSMaximumParModule.SetValue(1, 12);
        TypeParametresECTS& e = M.Parametres.ECTS;
        e.MoyenneSeuilDeService.SetValue(10, 10);
        e.MoyenneSeuilDeService.SetValue(31, 10);
        e.MoyenneSeuilDeService.SetValue(32, 10);
        e.MoyenneSeuilDeModule.SetValue(1, 10);
        M.Parametres.BaremeGeneral = 20;
        M.Moyennes.ServiceDePeriode.SetValue({10, 1}, Moyennes({{5, 10.0}, {6, 9.99}}));
        M.Moyennes.ServiceDePeriode.SetValue({20, 1}, Moyennes({{5, 4}, {6, 15}}));
        M.Moyennes.ServiceDePeriode.SetValue({31, 1}, Moyennes({{5, 12}, {6, 8}}));
        M.Moyennes.ServiceDePeriode.SetValue({32, 1}, Moyennes({{5, 8}, {6, 8}}));
        M.Moyennes.ModuleDePeriode.SetValue({1, 1}, Moyennes({{5, 11}, {6, 11}}));
    }

    TypeMoyennes M;
};

TEST_F(ECTS, ByService)
{
    EXPECT_DOUBLE_EQ(6, M.PointsECTSObtenusDeService(10, 1, 5));
    EXPECT_DOUBLE_EQ(0, M.PointsECTSObtenusDeService(10, 1, 6));
    // No threshold, no credits.
    EXPECT_DOUBLE_EQ(0, M.PointsECTSObtenusDeService(20, 1, 6));
    EXPECT_DOUBLE_EQ(4, M.PointsECTSMaximumDeService(20, 1, 6));
    // Credits of the sub-services.
    EXPECT_TRUE(M._ECTSParSousService(30));
    EXPECT_DOUBLE_EQ(6, M.PointsECTSMaximumDeService(30, 1, 5));
    EXPECT_DOUBLE_EQ(3, M.PointsECTSObtenusDeService(30, 1, 5));
    EXPECT_DOUBLE_EQ(0, M.PointsECTSMaximumDeService(30, 2, 5));
    EXPECT_DOUBLE_EQ(0, M.PointsECTSMaximumDeService(30, 1, 7));
    EXPECT_DOUBLE_EQ(16, M.PointsECTSMaximumGeneral(1, 5));
    EXPECT_DOUBLE_EQ(9, M.PointsECTSObtenusGeneral(1, 5));
}

TEST_F(ECTS, SubServicesInACycleEnd)
{
    // 31 takes its credits from 30, its own parent; 32 from itself.
    M.Base.NumerosSousServicesParService.SetValue(31, Ensemble({30}));
    M.Base.NumerosSousServicesParService.SetValue(32, Ensemble({32}));
    M.Base.ECTSMaximumParService = TPairArrayDouble();
    M.Base.ECTSMaximumParService.SetValue(10, 6);
    M.Base.ECTSMaximumParService.SetValue(20, 4);
    EXPECT_DOUBLE_EQ(0, M.PointsECTSMaximumDeService(30, 1, 5));
    EXPECT_DOUBLE_EQ(0, M.PointsECTSObtenusDeService(30, 1, 5));
    EXPECT_DOUBLE_EQ(10, M.PointsECTSMaximumGeneral(1, 5));
    EXPECT_DOUBLE_EQ(6, M.PointsECTSObtenusGeneral(1, 5));
}

TEST_F(ECTS, ByModuleAndCompensation)
{
    M.Parametres.ECTS.ParModule = true;
    M.Parametres.ECTS.MoyenneEliminatoireDeService.SetValue(20, 5);
    EXPECT_FALSE(M.ModuleAcquis(1, 1, 5));
    EXPECT_DOUBLE_EQ(0, M.PointsECTSObtenusDeModule(1, 1, 5));
    EXPECT_TRUE(M.ModuleAcquis(1, 1, 6));
    EXPECT_DOUBLE_EQ(12, M.PointsECTSObtenusDeModule(1, 1, 6));
    EXPECT_DOUBLE_EQ(12, M.PointsECTSMaximumDeModule(1, 1, 5));
    EXPECT_DOUBLE_EQ(0, M.PointsECTSMaximumDeModule(1, 1, 7));
    EXPECT_DOUBLE_EQ(0, M.PointsECTSMaximumDeModule(1, 2, 5));
    EXPECT_DOUBLE_EQ(0, M.PointsECTSMaximumDeService(10, 1, 5));
    M.Parametres.ECTS.MoyenneEliminatoireDeService = TPairArrayNote();
    EXPECT_TRUE(M.ModuleAcquis(1, 1, 5));

    // Compensation on the corrected general average.
    M.Parametres.ECTS.MoyenneEliminatoireDeService.SetValue(20, 5);
    M.Parametres.ECTS.AvecRattrapage = true;
    M.Parametres.ECTS.MoyenneSeuilGenerale = 10;
    M.Parametres.MethodeCalculMoyenneGenerale = TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesModules;
    M.Moyennes.DesModules.SetValue(1, Moyennes({{5, 9.7}, {6, 10.2}}));
    M.Moyennes.Corrections.SetValue(1, Moyennes({{5, 0.5}, {6, 0}}));
    EXPECT_TRUE(M.ECTSRattrapes(1, 5));
    EXPECT_DOUBLE_EQ(12, M.PointsECTSObtenusGeneral(1, 5));
    // Nothing left to obtain.
    EXPECT_FALSE(M.ECTSRattrapes(1, 6));
    EXPECT_DOUBLE_EQ(12, M.PointsECTSObtenusGeneral(1, 6));
    M.Parametres.ECTS.AvecRattrapage = false;
    EXPECT_DOUBLE_EQ(0, M.PointsECTSObtenusGeneral(1, 5));
}

} // namespace

namespace {

// Periods 1 and 2 in the calendar, 3 outside. Module 1: services 10 (one
// grading kind, 100) and 20 (kinds 100 and 200); outside modules: service
// 30 with sub-services 31 and 32. Each table holds one entry whose grade
// names it: an assessment's its number, a stored average a number of its
// own.
class EntreesDesMoyennes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TypeDescriptionBaseNotation& b = M.Base;
        b.NumerosPeriodesDeCalendrier = Ensemble({1, 2});
        b.NumerosPeriodesHorsCalendrier = Ensemble({3});
        b.NumerosModules = Ensemble({1});
        b.NumerosServicesParModule.SetValue(0, Ensemble({30}));
        b.NumerosServicesParModule.SetValue(1, Ensemble({10, 20}));
        b.NumerosSousServicesParService.SetValue(30, Ensemble({31, 32}));
        b.NumerosGenresParService.SetValue(10, Ensemble({100}));
        b.NumerosGenresParService.SetValue(20, Ensemble({100, 200}));
        b.NumerosGenresParService.SetValue(30, Ensemble({100}));
        b.NumerosServicesDePeriode.SetValue(1, Ensemble({10, 20, 30}));
        b.NumerosServicesDePeriode.SetValue(2, Ensemble({10}));
        b.NombreArticlesGenres = 1000;
        struct TDevoir
        {
            Cardinal Numero, Service, Genre, Periode;
        };
        const TDevoir devoirs[] = {{1, 10, 100, 1}, {2, 10, 100, 2}, {3, 20, 100, 1}, {4, 20, 200, 1},
                                   {5, 31, 100, 1}, {6, 32, 100, 1}, {7, 32, 200, 1}};
        for (const TDevoir& d : devoirs) {
            Ajouter(b.NumerosDevoirsParService, d.Service, d.Numero);
            Ajouter(b.NumerosDevoirsParGenre, d.Genre, d.Numero);
            Ajouter(b.NumerosDevoirsParPeriode, d.Periode, d.Numero);
            b.NotesParDevoir.SetValue(d.Numero, Moyennes({{5, TypeNote(d.Numero)}}));
        }
        for (Cardinal p : {1u, 2u, 3u}) {
            TypeParametresMoyennesDePeriode d;
            d.CoefficientDePeriode = p + 1;
            d.CoefficientDeService.SetValue(10, 4);
            d.CoefficientDeService.SetValue(20, p == 3 ? 6 : 5);
            M.Parametres.DePeriode.SetValue(p, d);
            for (Cardinal s : {10u, 20u, 30u, 31u, 32u})
                M.Moyennes.ServiceDePeriode.SetValue({s, p}, Moyennes({{5, TypeNote(s * 10 + p)}}));
            M.Moyennes.ModuleDePeriode.SetValue({0, p}, Moyennes({{5, TypeNote(900 + p)}}));
            M.Moyennes.ModuleDePeriode.SetValue({1, p}, Moyennes({{5, TypeNote(910 + p)}}));
            M.Moyennes.DesModules.SetValue(p, Moyennes({{5, TypeNote(p)}}));
        }
        M.Moyennes.GenreDePeriode.SetValue({20 * 1000 + 100, 1}, Moyennes({{5, 2100}}));
        M.Moyennes.GenreDePeriode.SetValue({20 * 1000 + 200, 1}, Moyennes({{5, 2200}}));
        for (Cardinal s : {10u, 20u, 30u}) {
            M.Moyennes.ServiceDeCalendrierPromo.SetValue(s, Moyennes({{5, TypeNote(s * 100)}}));
            M.Moyennes.ServiceToutesPeriodes.SetValue(s, Moyennes({{5, TypeNote(s * 1000)}}));
        }
        M.Moyennes.ModuleDeCalendrier.SetValue(1, Moyennes({{5, 7000}}));
        M.Parametres.BaremeGeneral = 20;
    }
    static void Ajouter(TPairArrayEnsemble& AMap, Cardinal ACle, Cardinal AValeur)
    {
        TypeEnsembleCardinal e = AMap.GetValue(ACle);
        e.Add(AValeur);
        AMap.SetValue(ACle, e);
    }

    TypeMoyennes M;
};

struct TTableDEntree
{
    TypeNote Note; // NoteVide for an empty table
    TypeCoefficient Coefficient;
};

void AttendreEntrees(const std::vector<TTableDEntree>& AAttendues, const TypeTableauxDeNotes& AObtenues)
{
    ASSERT_EQ(qsizetype(AAttendues.size()), AObtenues.size());
    for (qsizetype i = 0; i < AObtenues.size(); ++i) {
        SCOPED_TRACE(i);
        const TypeTableauDeNotes& t = AObtenues.at(i);
        if (!NoteEstUneValeur(AAttendues[size_t(i)].Note)) {
            EXPECT_EQ(0, t.Count());
            continue;
        }
        ASSERT_EQ(1, t.Count());
        AttendreNote(AAttendues[size_t(i)].Note, t.NoteDeNumero(5));
        EXPECT_DOUBLE_EQ(AAttendues[size_t(i)].Coefficient, t.NoteExDeNumero(5).Coefficient);
    }
}

TEST_F(EntreesDesMoyennes, PeriodAverages)
{
    auto avecPeres = [this](bool AEnMoyenneDesDevoirs) {
        TypeParametresMoyennesDePeriode d = M.Parametres.DePeriode.GetValue(1);
        d.ServicesPeresEnMoyenneDesDevoirs = AEnMoyenneDesDevoirs ? Ensemble({30}) : TypeEnsembleCardinal();
        M.Parametres.DePeriode.SetValue(1, d);
    };
    struct TCas
    {
        const char* Libelle;
        bool PeresEnMoyenneDesDevoirs;
        std::function<TypeTableauxDeNotes()> Entrees;
        std::vector<TTableDEntree> Attendues;
    };
    const std::vector<TCas> cas = {
        {"one kind: its assessments", false, [this] { return M.NotesCalculMoyenneDeService(10, 1); }, {{1, 1}}},
        {"two kinds: one average per kind", false, [this] { return M.NotesCalculMoyenneDeService(20, 1); }, {{2100, 1}, {2200, 1}}},
        {"sub-services: their averages", false, [this] { return M.NotesCalculMoyenneDeService(30, 1); }, {{311, 1}, {321, 1}}},
        {"sub-services' assessments of the one kind", true, [this] { return M.NotesCalculMoyenneDeService(30, 1); }, {{5, 1}, {6, 1}}},
        {"a kind of sub-services averaged directly", true, [this] { return M.NotesCalculMoyenneDeGenre(30, 100, 1); }, {{5, 1}, {6, 1}}},
        {"a kind of sub-services otherwise: nothing", false, [this] { return M.NotesCalculMoyenneDeGenre(30, 100, 1); }, {}},
        {"raw: assessments of several periods", false,
         [this] { return M.NotesCalculMoyenneBruteDeService(10, {1, 2}); }, {{1, 1}, {2, 1}}},
        {"module: its services of the period", false, [this] { return M.NotesCalculMoyenneDeModule(1, 2); }, {{102, 1}}},
        {"general from the modules, key 0 first", false, [this] { return M.NotesCalculMoyenneDesModules(1); }, {{901, 1}, {911, 1}}},
        {"general from the services", false, [this] { return M.NotesCalculMoyenneDesServices(1); }, {{101, 1}, {201, 1}, {301, 1}}},
        {"services outside modules", false, [this] { return M.NotesCalculMoyenneListeServices(1); }, {{301, 1}}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        avecPeres(c.PeresEnMoyenneDesDevoirs);
        AttendreEntrees(c.Attendues, c.Entrees());
    }
    // A kind the service does not use has no average.
    EXPECT_EQ(0, M.MoyennesDeGenre(10, 200, 1).Count());
    AttendreNote(2200, M.MoyennesDeGenre(20, 200, 1).NoteDeNumero(5));
    M.Parametres.MethodeCalculMoyenneGenerale = TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesServices;
    EXPECT_EQ(3, M.NotesCalculMoyenneGenerale(1).size());
    M.Parametres.MethodeCalculMoyenneGenerale = TypeMethodeCalculMoyenneGenerale(2);
    EXPECT_TRUE(M.NotesCalculMoyenneGenerale(1).isEmpty());
}

TEST_F(EntreesDesMoyennes, CalendarAndAllPeriodsAveragesByMethod)
{
    using MCMA = TypeMethodeCalculMoyenneAnnuelle;
    struct TCas
    {
        const char* Libelle;
        MCMA Methode;
        std::function<TypeTableauxDeNotes()> Entrees;
        std::vector<TTableDEntree> Attendues;
    };
    const std::vector<TCas> cas = {
        {"service over the calendar, period weights", MCMA::MCMA_CommeMoyenneGenerale,
         [this] { return M.NotesCalculMoyenneCalendrierPromoDeService(10); }, {{101, 2}, {102, 3}}},
        {"service over the calendar, own weights", MCMA::MCMA_MoyenneDesPeriodes,
         [this] { return M.NotesCalculMoyenneCalendrierPromoDeService(10); }, {{101, 1}, {102, 1}}},
        {"module over the calendar from its services", MCMA::MCMA_CommeMoyenneGenerale,
         [this] { return M.NotesCalculMoyenneCalendrierDeModule(1); }, {{1000, 4}, {2000, 5}}},
        {"module over the calendar from its periods", MCMA::MCMA_MoyenneDesPeriodes,
         [this] { return M.NotesCalculMoyenneCalendrierDeModule(1); }, {{911, 2}, {912, 3}}},
        {"module, another method: nothing", MCMA(2), [this] { return M.NotesCalculMoyenneCalendrierDeModule(1); }, {}},
        {"service over all periods", MCMA::MCMA_CommeMoyenneGenerale,
         [this] { return M.NotesCalculMoyenneToutesPeriodesDeService(10); }, {{101, 2}, {102, 3}, {103, 4}}},
        // Over all periods, service 20 weighs 5, 5 then 6: no common weight.
        {"module over all periods from its services", MCMA::MCMA_CommeMoyenneGenerale,
         [this] { return M.NotesCalculMoyenneToutesPeriodesDeModule(1); }, {{10000, 4}, {20000, 1}}},
        {"module over all periods from its periods", MCMA::MCMA_MoyenneDesPeriodes,
         [this] { return M.NotesCalculMoyenneToutesPeriodesDeModule(1); }, {{911, 2}, {912, 3}, {913, 4}}},
        {"general of the modules over all periods, like a period's", MCMA::MCMA_CommeMoyenneGenerale,
         [this] { return M.NotesCalculMoyenneToutesPeriodesDesModules(); }, {{7000, 1}}},
        {"general of the modules: every period, corrected", MCMA::MCMA_MoyenneDesPeriodes,
         [this] { return M.NotesCalculMoyenneToutesPeriodesDesModules(); }, {{1.5, 2}, {2, 3}, {3, 4}}},
        {"general of the services: calendar periods, uncorrected", MCMA::MCMA_MoyenneDesPeriodes,
         [this] { return M.NotesCalculMoyenneToutesPeriodesDesServices(); }, {{1, 2}, {2, 3}}},
        {"general of the services: their all-periods averages", MCMA::MCMA_CommeMoyenneGenerale,
         [this] { return M.NotesCalculMoyenneToutesPeriodesDesServices(); }, {{10000, 4}, {20000, 5}, {30000, 1}}},
        {"services outside modules over all periods", MCMA::MCMA_CommeMoyenneGenerale,
         [this] { return M.NotesCalculMoyenneToutesPeriodesListeServices(); }, {{30000, 1}}},
    };
    M.Moyennes.Corrections.SetValue(1, Moyennes({{5, 0.5}}));
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        M.Parametres.MethodeCalculMoyenneAnnuelle = c.Methode;
        AttendreEntrees(c.Attendues, c.Entrees());
    }

    // A calendar of its own: its periods with their weights.
    M.Base.NumerosPeriodesParCalendrier.SetValue(8, Ensemble({2, 3}));
    AttendreEntrees({{202, 3}, {203, 4}}, M.NotesCalculMoyenneCalendrierServiceDeService(20, 8));
    M.Moyennes.ServiceDeCalendrier.SetValue({30, 8}, Moyennes({{5, 3008}}));
    AttendreEntrees({{3008, 1}}, M.NotesCalculMoyenneCalendrierListeServices(8));
    AttendreEntrees({{NoteVide, 0}}, M.NotesCalculMoyenneCalendrierListeServices(9));

    // The general averages over all periods follow the method of a period's.
    M.Moyennes.DesModulesToutesPeriodes = Moyennes({{5, 11}});
    M.Moyennes.DesServicesToutesPeriodes = Moyennes({{5, 12}});
    M.Parametres.MethodeCalculMoyenneGenerale = TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesServices;
    AttendreNote(12, M.MoyennesToutesPeriodesGenerales().NoteDeNumero(5));
    M.Parametres.MethodeCalculMoyenneGenerale = TypeMethodeCalculMoyenneGenerale(2);
    EXPECT_EQ(0, M.MoyennesToutesPeriodesGenerales().Count());
    EXPECT_TRUE(M.NotesCalculMoyenneToutesPeriodesGenerale().isEmpty());
}

} // namespace
