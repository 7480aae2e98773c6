#include "model/MethodesCalendrier.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Monday of ISO week 36.
const TDateTime P = EncodeDate(2024, 9, 2);

TEST(MethodesCalendrier, NumeroSemaineCompteLesJoursEntiersSansBorne)
{
    struct TCas
    {
        double Decalage;
        Integer Semaine;
    };
    const std::vector<TCas> cas = {
        {0, 1}, {6, 1}, {6.99, 1}, {7, 2}, {-1, 0}, {-0.5, 0}, {-7, 0}, {-8, -1}, {433, 62}, {434, 63},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(P + c.Decalage, P), c.Semaine) << c.Decalage;
    // A first date with a time of day counts from its whole day.
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(P + 7.0, P + 0.75), 2);
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(TDateTime(std::nan("")), P), TMethodesCalendrier::NumeroSemaine(TDateTime(), P));
}

TEST(MethodesCalendrier, LundiLePlusProche)
{
    struct TCas
    {
        Word Jour;
        Word JourLundi;
        Word MoisLundi;
    };
    // 2 September 2024 is a Monday.
    const std::vector<TCas> cas = {
        {2, 2, 9}, {3, 2, 9}, {4, 2, 9}, {5, 2, 9}, {6, 9, 9}, {7, 9, 9}, {8, 9, 9},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(TMethodesCalendrier::LundiLePlusProche(EncodeDate(2024, 9, c.Jour) + 0.7), EncodeDate(2024, c.MoisLundi, c.JourLundi))
            << c.Jour;
}

TEST(MethodesCalendrier, MoisRelatifsEtCalendaires)
{
    struct TCas
    {
        TDateTime Date;
        Byte MoisRelatif;
    };
    const std::vector<TCas> cas = {
        {EncodeDate(2024, 9, 30), 1},  {EncodeDate(2024, 10, 1), 2},  {EncodeDate(2025, 8, 31), 12},
        {EncodeDate(2024, 8, 31), 0},  {EncodeDate(2024, 1, 1), 249}, {EncodeDate(2026, 1, 1), 17},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(TMethodesCalendrier::MoisRelatifDuDateTime(P, c.Date), c.MoisRelatif) << c.Date.Valeur();

    struct TCasMois
    {
        Integer MoisRelatif;
        Integer Annee;
        Integer Mois;
    };
    const std::vector<TCasMois> casMois = {
        {1, 2024, 9}, {4, 2024, 12}, {5, 2025, 1}, {0, 2024, 8}, {-7, 2024, 1}, {-8, 2023, 12}, {17, 2026, 1},
    };
    for (const TCasMois& c : casMois) {
        Integer annee = 0, mois = 0;
        TMethodesCalendrier::AnalyserMois(c.MoisRelatif, P, annee, mois);
        EXPECT_EQ(annee, c.Annee) << c.MoisRelatif;
        EXPECT_EQ(mois, c.Mois) << c.MoisRelatif;
        EXPECT_EQ(TMethodesCalendrier::GetNumeroMoisAbsolu(c.MoisRelatif, P), c.Mois) << c.MoisRelatif;
    }
}

TEST(MethodesCalendrier, SemainesDUnMois)
{
    struct TCas
    {
        Integer Mois;
        Boolean Corriger;
        Integer Debut;
        Integer Fin;
    };
    const std::vector<TCas> cas = {
        // September starts the day before the first Monday: raised to 1.
        {1, false, 1, 5},
        // October shares week 5 with September.
        {2, false, 5, 9},
        {4, false, 13, 18},
        // August 2024 ends before week 1: no week.
        {0, false, 1, 0},
        {14, false, 57, 61},
        {14, true, 57, 52},
    };
    for (const TCas& c : cas) {
        Integer debut = -99, fin = -99;
        TMethodesCalendrier::CalculerSemainesDuMoisNumero(c.Mois, P, debut, fin, c.Corriger);
        EXPECT_EQ(debut, c.Debut) << c.Mois;
        EXPECT_EQ(fin, c.Fin) << c.Mois;
    }

    struct TCasSemaine
    {
        Integer Semaine;
        Integer Debut, Fin, Mois, NumeroMois;
    };
    const std::vector<TCasSemaine> casSemaines = {
        {1, 1, 5, 1, 9},
        // The Monday of week 5 is 30 September.
        {5, 1, 5, 1, 9},
        {6, 5, 9, 2, 10},
        // A month reaching past week 62 is cut to it.
        {62, 61, 62, 15, 11},
    };
    for (const TCasSemaine& c : casSemaines) {
        Integer debut = 0, fin = 0, mois = 0, numeroMois = 0;
        TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(c.Semaine, P, debut, fin, mois, numeroMois);
        EXPECT_EQ(debut, c.Debut) << c.Semaine;
        EXPECT_EQ(fin, c.Fin) << c.Semaine;
        EXPECT_EQ(mois, c.Mois) << c.Semaine;
        EXPECT_EQ(numeroMois, c.NumeroMois) << c.Semaine;
    }
}

TEST(MethodesCalendrier, TextesDesSemainesDesMoisEtDesJours)
{
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(5, P, false), u"5"_s);
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(1, P, true), u"36"_s);
    // 30 December 2024 is in ISO week 1 of 2025.
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(18, P, true), u"1"_s);

    EXPECT_EQ(TMethodesCalendrier::NombreJours(2024, 2), 29);
    EXPECT_EQ(TMethodesCalendrier::NombreJours(2023, 2), 28);
    EXPECT_EQ(TMethodesCalendrier::NombreJours(2024, 13), 0);

    EXPECT_EQ(TMethodesCalendrier::StrNumeroMoisEnFrancais(2, false, false), u"février"_s);
    EXPECT_EQ(TMethodesCalendrier::StrNumeroMoisEnFrancais(2, true, true), u"Févr."_s);
    EXPECT_EQ(TMethodesCalendrier::StrNumeroMoisEnFrancais(8, true, false), u"août"_s);
    EXPECT_TRUE(TMethodesCalendrier::StrNumeroMoisEnFrancais(13, false, false).isEmpty());

    EXPECT_EQ(TMethodesCalendrier::NomDuJour(1, true), u"dimanche"_s);
    EXPECT_EQ(TMethodesCalendrier::NomDuJour(2, false), u"lun."_s);
    EXPECT_TRUE(TMethodesCalendrier::NomDuJour(8, true).isEmpty());

    // Sunday of the first week, then Wednesday of the same week.
    EXPECT_EQ(TMethodesCalendrier::DateDuJourDeLaMemeSemaineQueDate(7, P + 2.25), P + 6.25);
    EXPECT_EQ(TMethodesCalendrier::DateDuJourDeLaMemeSemaineQueDate(3, P + 6.0), P + 2.0);
}

TEST(CustomTime, DureesEnHeuresEtCentiemesOuMinutes)
{
    struct TCas
    {
        Int64 Secondes;
        TypeFormatHeure Format;
        QString Separateur, FormatHeures;
        QString Attendu;
    };
    const auto C = TypeFormatHeure::FH_CentiemesHeures;
    const auto M = TypeFormatHeure::FH_HeuresMinutes;
    const std::vector<TCas> cas = {
        {5400, C, u","_s, u"0"_s, u"1,50"_s},
        {1800, C, u","_s, u"#0"_s, u"0,50"_s},
        {5400, M, u"h"_s, u"0"_s, u"1h30"_s},
        {0, M, u"h"_s, u"0"_s, u"0h00"_s},
        // The nearest minute; a full hour is carried.
        {30, M, u"h"_s, u"0"_s, u"0h01"_s},
        {3599, M, u"h"_s, u"0"_s, u"1h00"_s},
        {-5400, M, u"h"_s, u"0"_s, u"-1h30"_s},
        {36000, M, u":"_s, u"00"_s, u"10:00"_s},
        {3600 * 125, M, u"h"_s, u"00"_s, u"125h00"_s},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(TCustomTime::FormaterHeure(c.Secondes, c.Format, c.Separateur, c.FormatHeures, u"00"_s), c.Attendu) << c.Secondes;

    EXPECT_EQ(TCustomTime::TempsEnChaine(2700), u"45mn"_s);
    EXPECT_EQ(TCustomTime::TempsEnChaine(5400), u"1h30"_s);
    EXPECT_EQ(TCustomTime::TempsEnChaine(7259), u"2h00"_s);
    EXPECT_EQ(TCustomTime::TempsEnChaine(5400, true), u"1,50h"_s);
    EXPECT_DOUBLE_EQ(TCustomTime::EncoderHeures(8, 30).Valeur(), 8.5 / 24.0);
}

} // namespace
