#include "model/notes/CalculMoyenne.h"
#include "model/notes/PairArray.h"

#include "compat/rtl/Exceptions.h"
#include "core/object/Instanciateurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TDefautCoefficient
{
    static TypeCoefficient Valeur() { return 1.0; }
    static bool EstDefaut(TypeCoefficient AValeur) { return DoublesEgaux(AValeur, 1.0); }
};
struct TDefautNote
{
    static TypeNote Valeur() { return NoteVide; }
    static bool EstDefaut(TypeNote AValeur) { return NotesEgales(AValeur, NoteVide); }
};

// One entry as the grading code builds it; the flags by letter: B bonus,
// F optional grade, S above half only, R brought back, Z counted as zero.
struct TNote
{
    TypeNote Note;
    TypeNote Bareme = 20;
    TypeCoefficient Coefficient = 1;
    const char* Drapeaux = "";
    TypeNote BaremeReferent = 20;
    Cardinal Numero = 0;
};

bool A(const char* ADrapeaux, char ALettre)
{
    for (const char* p = ADrapeaux; *p; ++p)
        if (*p == ALettre)
            return true;
    return false;
}

class CalculMoyenne : public ::testing::Test
{
protected:
    // Grading on 20 to the hundredth, as a new base in France.
    void SetUp() override
    {
        Notation = Nouveau<TParametresNotation>();
        Notation->InitialiserParDefaut();
        Requetes = Nouveau<TRequetesCalculMoyenne>(Notation);
    }
    void TearDown() override
    {
        Liberer(Requetes);
        Liberer(Notation);
    }

    TypeTableauDeNotes Tableau(const std::vector<TNote>& ANotes) const
    {
        TypeTableauDeNotes t;
        Cardinal numero = 1;
        for (const TNote& n : ANotes) {
            Requetes->AjouterNote(n.Note, n.Coefficient, A(n.Drapeaux, 'F'), A(n.Drapeaux, 'B'), A(n.Drapeaux, 'S'),
                                  A(n.Drapeaux, 'Z'), n.Bareme, A(n.Drapeaux, 'R'), n.BaremeReferent,
                                  n.Numero ? n.Numero : numero, t);
            ++numero;
        }
        return t;
    }

    TParametresNotation* Notation = nullptr;
    TRequetesCalculMoyenne* Requetes = nullptr;
};

void AttendreNote(TypeNote AAttendue, TypeNote AObtenue, double ATolerance = 1e-4)
{
    if (NoteEstUneValeur(AAttendue)) {
        ASSERT_TRUE(NoteEstUneValeur(AObtenue)) << std::hex << BitsDeNote(AObtenue);
        EXPECT_NEAR(AAttendue, AObtenue, ATolerance);
    } else
        EXPECT_EQ(BitsDeNote(AAttendue), BitsDeNote(AObtenue)) << std::hex << BitsDeNote(AObtenue);
}

TEST(PairArray, SortedDefaultsNeverStoredAndSharedUntilWritten)
{
    TPairArray<Cardinal, TypeCoefficient, TDefautCoefficient> coefficients;
    EXPECT_DOUBLE_EQ(1.0, coefficients.GetValue(7));
    coefficients.SetValue(7, 1.0);
    EXPECT_EQ(0, coefficients.Count());
    coefficients.SetValue(5, 2.0);
    coefficients.SetValue(2, 3.0);
    coefficients.SetValue(9, 4.0);
    EXPECT_EQ((QList<Cardinal>{2, 5, 9}), coefficients.Keys());
    EXPECT_EQ((QList<double>{3.0, 2.0, 4.0}), coefficients.Values());
    coefficients.SetValue(5, 6.0);
    EXPECT_EQ(3, coefficients.Count());
    EXPECT_DOUBLE_EQ(6.0, coefficients.GetValue(5));
    // A key set back to the default keeps its former value.
    coefficients.SetValue(5, 1.0);
    EXPECT_DOUBLE_EQ(6.0, coefficients.GetValue(5));
    coefficients.SetValue(0xFFFFFFFFu, 8.0);
    EXPECT_EQ(0xFFFFFFFFu, coefficients.Keys().last());

    auto copie = coefficients;
    copie.SetValue(2, 10.0);
    EXPECT_DOUBLE_EQ(3.0, coefficients.GetValue(2));
    EXPECT_DOUBLE_EQ(10.0, copie.GetValue(2));

    EXPECT_EQ(0, coefficients.Extract({1, 3, 4}).Count());
    const auto extrait = coefficients.Extract({9, 1, 2});
    EXPECT_EQ((QList<Cardinal>{2, 9}), extrait.Keys());

    TPairArray<Cardinal, TypeNote, TDefautNote> notes;
    AttendreNote(NoteVide, notes.GetValue(3));
    TPairArray<TypeCleDouble, TypeTableauDeNotes, TDefautPaireVide<TypeTableauDeNotes>> tables;
    EXPECT_EQ(0, tables.GetValue({1, 2}).Count());
    tables.SetValue({1, 2}, TypeTableauDeNotes());
    EXPECT_EQ(0, tables.Count());
}

TEST(TableauDeNotes, CountsLookupsAndListGrowth)
{
    TypeTableauDeNotes t;
    EXPECT_EQ(0, t.NombreNotesComptees());
    EXPECT_TRUE(t.SansNoteNiFacultativeNote());
    struct TCas
    {
        TypeNote Note;
        bool Bonus, Facultative, Ignoree;
    } cas[] = {
        {12, false, false, false},
        {NoteAbsent, false, false, false},
        {14, true, true, false},
        {9, false, true, false},
        {18, false, false, true},
        {NoteVide, true, false, false},
    };
    Cardinal numero = 10;
    for (const TCas& c : cas) {
        TypeNoteEx e;
        e.Note = c.Note;
        e.FacultatifBonus = c.Bonus;
        e.FacultatifNote = c.Facultative;
        e.AIgnorer = c.Ignoree;
        e.Numero = numero++;
        t.AjouterNoteEx(e);
    }
    EXPECT_EQ(1, t.NombreNotes());
    EXPECT_EQ(1, t.NombreNotesFacultativesBonus());
    EXPECT_EQ(1, t.NombreNotesFacultativesNotes());
    EXPECT_EQ(3, t.NombreNotesComptees());
    EXPECT_FALSE(t.SansNoteNiFacultativeNote());

    EXPECT_EQ(3, t.IndiceDeNumero(13));
    AttendreNote(NoteVide, t.NoteDeNumero(99));
    EXPECT_DOUBLE_EQ(0.0, t.BonusDeNumero(99));
    const TypeNoteEx absente = t.NoteExDeNumero(99);
    AttendreNote(NoteVide, absente.NoteSurUn);
    EXPECT_DOUBLE_EQ(0.0, absente.Coefficient);

    EXPECT_EQ(15u, t.Liste.Items(-1).Numero);
    EXPECT_THROW(t.Liste.Items(t.Count()), ERangeError);
    EXPECT_THROW(t.Liste.Items(-7), ERangeError);

    // Annotations alone count nothing.
    TypeTableauDeNotes annotations;
    for (TypeNote n : {NoteAbsent, NoteDispense}) {
        TypeNoteEx e;
        e.Note = n;
        annotations.AjouterNoteEx(e);
    }
    EXPECT_EQ(0, annotations.NombreNotesComptees());
    EXPECT_TRUE(annotations.SansNoteNiFacultativeNote());

    TypeListeNoteEx liste;
    std::vector<Integer> capacites;
    for (int i = 0; i < 13; ++i) {
        liste.Append(TypeNoteEx());
        capacites.push_back(liste.Capacite());
    }
    EXPECT_EQ(8, capacites[7]);
    EXPECT_EQ(12, capacites[8]);
    EXPECT_EQ(18, capacites[12]);

    // A copy shares its items until one side writes.
    TypeListeNoteEx copie = liste;
    TypeNoteEx e;
    e.Numero = 42;
    copie.SetItems(0, e);
    EXPECT_EQ(0u, liste.Items(0).Numero);
    EXPECT_EQ(42u, copie.Items(0).Numero);
    copie.Append(e);
    EXPECT_EQ(13, liste.Count());
}

struct TCasMoyenne
{
    const char* Nom;
    std::vector<TNote> Notes;
    double Haute;
    double Basse;
    TypeNote Attendue;
};

TEST_F(CalculMoyenne, WeightedAveragesAsFractions)
{
    const TCasMoyenne cas[] = {
        {"coefficients", {{12}, {8, 20, 3}}, 1, 1, 0.45},
        {"brought back to the reference scale", {{15, 20, 2, "R", 10}, {5, 10, 1, "", 10}}, 1, 1, 20.0 / 30.0},
        {"bonus above half", {{10}, {14, 20, 1, "B"}}, 1, 1, 0.7},
        {"bonus below half adds nothing", {{10}, {9, 20, 1, "B"}}, 1, 1, 0.5},
        {"only bonus grades count as grades", {{14, 20, 1, "B"}, {6, 20, 1, "B"}}, 1, 1, 0.5},
        {"optional grade that raises", {{10}, {12}, {18, 20, 1, "F"}}, 1, 1, 40.0 / 60.0},
        {"optional grade that lowers", {{10}, {12}, {8, 20, 1, "F"}}, 1, 1, 0.55},
        {"each optional grade against the average without them",
         {{10}, {12}, {12, 20, 1, "F"}, {18, 20, 1, "F"}},
         1,
         1,
         52.0 / 80.0},
        {"exactly half is ignored above half", {{10, 20, 1, "S"}, {14}}, 1, 1, 0.7},
        {"above half counts", {{10.5, 20, 1, "S"}, {14}}, 1, 1, 24.5 / 40.0},
        {"highest weighs 2", {{8}, {12}, {16}}, 2, 1, 0.65},
        {"lowest weighs 0", {{8}, {12}, {16}}, 1, 0, 0.7},
        {"single grade keeps its weight", {{16}, {NoteAbsent}}, 2, 1, 0.8},
        {"two zeros are zero", {{0}, {0}}, 1, 1, 0.0},
        {"all absent", {{NoteAbsent}, {NoteAbsent}}, 1, 1, NoteAbsent},
        {"mixed annotations", {{NoteAbsent}, {NoteDispense}}, 1, 1, NoteVide},
        {"annotation counted as zero", {{NoteAbsentZero, 20, 1, "Z"}, {10}}, 1, 1, 0.25},
        {"no entry", {}, 1, 1, NoteVide},
        {"optional grades only", {{16, 20, 1, "F"}, {12, 20, 1, "F"}}, 1, 1, 0.7},
        // An impossible scale leaves an empty average, not an infinity.
        {"zero reference scale", {{10, 0, 1, "R", 20}, {12}}, 1, 1, NoteVide},
    };
    for (const TCasMoyenne& c : cas) {
        SCOPED_TRACE(c.Nom);
        AttendreNote(c.Attendue, TRequetesCPCalculMoyenne::MoyenneSurUnDeTableau(Tableau(c.Notes), true, c.Haute, c.Basse));
    }
}

TEST_F(CalculMoyenne, ScalesRoundingAndCaps)
{
    // 19.996 on 20: the point above gives 20.
    const auto t = Tableau({{19.996}, {19.996}});
    AttendreNote(20.0, Requetes->MoyenneArrondie(t, true, 1, 1, TypeArrondi::PointSuperieur, 20));
    AttendreNote(9.0, Requetes->MoyenneArrondie(Tableau({{12}, {8, 20, 3}}), true, 1, 1, TypeArrondi::PasDArrondi, 20));
    // A bonus lifts above the scale: capped only when asked.
    const auto bonus = Tableau({{19, 20, 1, "R", 20}, {20, 10, 1, "R", 20}});
    AttendreNote(20.0, Requetes->MoyenneArrondie(bonus, true, 1, 1, TypeArrondi::PasDArrondi, 20));
    const auto auDela = Tableau({{36, 20, 1}, {24, 20, 1}});
    AttendreNote(30.0, Requetes->MoyenneSurBareme(auDela, true, 1, 1, TypeArrondi::PasDArrondi, 20, false));
    AttendreNote(20.0, Requetes->MoyenneSurBareme(auDela, true, 1, 1, TypeArrondi::PasDArrondi, 20, true));

    TypeNote n = 12.3456;
    Requetes->Arrondir(n, TypeArrondi::PasDArrondi, NoteVide);
    AttendreNote(12.35, n, 1e-9);
    n = 11.92;
    Requetes->Arrondir(n, TypeArrondi::DemiPointSuperieur, NoteVide);
    AttendreNote(12.0, n, 1e-9);
    AttendreNote(10.0, Requetes->DemiBaremeArrondi(20));

    AttendreNote(12.5, TRequetesCPCalculMoyenne::AjouterBonus(12.0, 0.5, 20));
    AttendreNote(0.0, TRequetesCPCalculMoyenne::AjouterBonus(12.0, -20, 20));
    AttendreNote(20.0, TRequetesCPCalculMoyenne::AjouterBonus(19.0, 3, 20));
    AttendreNote(NoteAbsent, TRequetesCPCalculMoyenne::AjouterBonus(NoteAbsent, 3, 20));

    AttendreNote(10.5, Requetes->MoyenneSimple(Tableau({{10}, {11}}), TypeArrondi::PasDArrondi));
    AttendreNote(11.0, Requetes->MoyenneSimple(Tableau({{10}, {11}}), TypeArrondi::PointLePlusProche));
}

TEST_F(CalculMoyenne, RanksExtremesStatisticsAndPenalties)
{
    EXPECT_EQ(2, TRequetesCPCalculMoyenne::Rang(14, 20, Tableau({{16}, {14}, {12}})));
    EXPECT_EQ(1, TRequetesCPCalculMoyenne::Rang(14, 20, Tableau({{14}, {14}})));
    EXPECT_EQ(0, TRequetesCPCalculMoyenne::Rang(NoteAbsent, 20, Tableau({{14}})));
    EXPECT_EQ(0, TRequetesCPCalculMoyenne::Rang(14, 0, Tableau({{14}})));

    const auto t = Tableau({{8}, {12}, {10}, {15}, {NoteAbsent}, {19, 20, 0}});
    const TypeStatistiquesNotes s = Requetes->Statistiques(t);
    AttendreNote(11, s.Mediane);
    AttendreNote(8, s.PlusBasse);
    AttendreNote(15, s.PlusHaute);
    AttendreNote(NoteVide, Requetes->Statistiques(Tableau({{NoteAbsent}})).Mediane);
    AttendreNote(12, Requetes->Statistiques(Tableau({{8}, {12}, {15}})).Mediane);

    AttendreNote(15, TRequetesCPCalculMoyenne::NoteLaPlusHaute(t));
    AttendreNote(8, TRequetesCPCalculMoyenne::NoteLaPlusBasse(t));
    // The bonus grade stands aside beside ordinary grades.
    AttendreNote(12, TRequetesCPCalculMoyenne::NoteLaPlusHaute(Tableau({{12}, {18, 20, 1, "B"}})));
    EXPECT_EQ(AucunIndiceNote, TRequetesCPCalculMoyenne::IndiceNoteLaPlusHaute(Tableau({{NoteAbsent}})));
    // Equal grades: the heavier one is chosen.
    EXPECT_EQ(2, TRequetesCPCalculMoyenne::IndiceNoteLaPlusHaute(Tableau({{12}, {12, 20, 2}})));

    EXPECT_EQ(2, TRequetesCPCalculMoyenne::NombreNotesDansIntervalle(t, 0.5, 0.75));
    EXPECT_EQ(0, TRequetesCPCalculMoyenne::NombreNotesDansIntervalle(t, 0.5, 1.5));
    EXPECT_EQ(0, TRequetesCPCalculMoyenne::NombreNotesDansIntervalle(t, NoteVide, 1.0));

    EXPECT_DOUBLE_EQ(-0.5, TRequetesCalculMoyenne::PenaliteAbsences(3, 20, 10, 0.5));
    EXPECT_DOUBLE_EQ(0.0, TRequetesCalculMoyenne::PenaliteAbsences(3, 0, 10, 0.5));
    EXPECT_DOUBLE_EQ(0.0, TRequetesCalculMoyenne::PenaliteAbsences(3, 20, 0, 0.5));

    EXPECT_EQ(TypeEvolutionMoyenne::EM_Stable, TRequetesCalculMoyenne::EvolutionMoyenne(12, 12.4, 0.5));
    EXPECT_EQ(TypeEvolutionMoyenne::EM_EnHausse, TRequetesCalculMoyenne::EvolutionMoyenne(12, 12.6, 0.5));
    EXPECT_EQ(TypeEvolutionMoyenne::EM_EnBaisse, TRequetesCalculMoyenne::EvolutionMoyenne(12, 11.4, 0.5));
    EXPECT_EQ(TypeEvolutionMoyenne::EM_NonRenseigne, TRequetesCalculMoyenne::EvolutionMoyenne(NoteVide, 11, 0.5));
}

TEST_F(CalculMoyenne, FilterAndCoefficientSums)
{
    const auto t = Tableau({{12}, {16, 20, 1, "B"}, {8, 20, 1, "B"}, {14, 20, 2, "F"}, {9, 20, 1, "FS"}});
    // The bonus grades stand aside in bonus mode.
    EXPECT_DOUBLE_EQ(3.0, TRequetesCPCalculMoyenne::SommeCoefficients(t));
    EXPECT_DOUBLE_EQ(2.0, TRequetesCPCalculMoyenne::SommeCoefficients(Tableau({{12, 20, 1, "B"}, {8, 20, 1, "B"}})));

    TypeTableauDeNotes bonus;
    TRequetesCPCalculMoyenne::Filtrer(t, bonus, false, false, false, true, true);
    ASSERT_EQ(1, bonus.Count());
    AttendreNote(16, bonus.Liste.Items(0).Note);
    TypeTableauDeNotes tous;
    TRequetesCPCalculMoyenne::Filtrer(t, tous, true, false, false, false, false);
    EXPECT_EQ(t.Count(), tous.Count());
}

TEST_F(CalculMoyenne, PerStudentAverages)
{
    // Student 3 has no grade in the second table; student 5 is ignored in
    // the first one and absent from the second.
    const auto t1 = Tableau({{12, 20, 1, "", 20, 1}, {8, 20, 1, "", 20, 3}, {NoteAbsent, 20, 1, "", 20, 2}, {15, 20, 0, "", 20, 5}});
    const auto t2 = Tableau({{16, 10, 1, "", 10, 1}, {NoteAbsentZero, 20, 2, "Z", 20, 2}});
    const auto moyennes = Requetes->MoyennesParNumero({t1, t2}, TypeArrondi::PasDArrondi, 3, false, 1, 1);
    ASSERT_EQ(3, moyennes.Count());
    EXPECT_EQ((QList<Cardinal>{1, 2, 3}), TRequetesCalculMoyenne::NumerosDuTableau(moyennes));
    // (12 + 16) / (20 + 10) on 20.
    AttendreNote(18.67, moyennes.NoteDeNumero(1), 1e-9);
    // The absent-as-zero weighs twice; the annotation of table one counts nothing.
    AttendreNote(0.0, moyennes.NoteDeNumero(2));
    AttendreNote(8.0, moyennes.NoteDeNumero(3));
    EXPECT_DOUBLE_EQ(3.0, moyennes.NoteExDeNumero(1).Coefficient);

    const auto simples = Requetes->MoyennesSimplesParNumero({t1, t2}, TypeArrondi::PasDArrondi);
    ASSERT_EQ(4, simples.Count());
    // Unweighted: (12 + 16) / (20 + 10) on 20, like above, but coefficient 0.
    AttendreNote(18.67, simples.NoteDeNumero(1), 1e-9);
    EXPECT_DOUBLE_EQ(0.0, simples.NoteExDeNumero(1).Coefficient);

    const auto extrait = TRequetesCalculMoyenne::ExtraireNumeros(t1, {5, 1, 99});
    ASSERT_EQ(2, extrait.Count());
    EXPECT_EQ(5u, extrait.Liste.Items(0).Numero);
    EXPECT_EQ(2, TRequetesCalculMoyenne::TableauDuNumero({t1, t2}, 2).Count());
}

} // namespace

#include "model/notes/Type_Mention.h"

namespace {

TEST(Mention, LettersTextsAndColours)
{
    EXPECT_EQ(TypeMention::MentionFX, MentionSuivante(TypeMention::MentionE));
    EXPECT_EQ(TypeMention::MentionF, MentionSuivante(TypeMention::MentionFX));
    EXPECT_EQ(TypeMention::MentionF, MentionSuivante(TypeMention::MentionF));
    EXPECT_EQ(TypeMention::PasDeMention, MentionSuivante(TypeMention::PasDeMention));
    EXPECT_EQ(TypeMention::MentionA, MentionPrecedente(TypeMention::MentionA));
    EXPECT_EQ(TypeMention::MentionE, MentionPrecedente(TypeMention::MentionFX));
    EXPECT_EQ(TypeMention::MentionFX, TexteEnMention(QStringLiteral("FX")));
    EXPECT_EQ(TypeMention::PasDeMention, TexteEnMention(QStringLiteral("fx")));
    EXPECT_EQ(TypeMention::PasDeMention, TexteEnMention(QString()));
    EXPECT_EQ(QStringLiteral("FX"), MentionEnTexte(TypeMention::MentionFX));
    EXPECT_TRUE(MentionEnTexte(TypeMention(8)).isEmpty());
    EXPECT_EQ(0x3C4CE7u, CouleurMention(TypeMention::MentionF));
    EXPECT_EQ(0x808080u, CouleurMention(TypeMention(200)));
}

} // namespace
