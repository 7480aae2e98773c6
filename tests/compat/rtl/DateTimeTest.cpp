#include "compat/rtl/DateTime.h"
#include "compat/rtl/Exceptions.h"
#include "compat/rtl/Format.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

struct CasDate
{
    Word Annee, Mois, Jour;
    double Valeur;
    int JourSemaine;   // 1 = dimanche
    int JourDeSemaine; // 1 = lundi
};

// 1900 is not a leap year for the run-time: day 60 is 28 February.
const std::vector<CasDate> DatesLimites = {
    {1899, 12, 30, 0, 7, 6},
    {1899, 12, 29, -1, 6, 5},
    {1900, 1, 1, 2, 2, 1},
    {1900, 2, 28, 60, 4, 3},
    {1900, 3, 1, 61, 5, 4},
    {2000, 2, 29, 36585, 3, 2},
    {2024, 2, 29, 45351, 5, 4},
    {2024, 3, 5, 45356, 3, 2},
    {1800, 1, 1, -36522, 4, 3},
    {1, 1, 1, -693593, 2, 1},
    {9999, 12, 31, 2958465, 6, 5},
};

TEST(DateTime, EncodeDecodeAuxLimites)
{
    for (const CasDate& c : DatesLimites) {
        SCOPED_TRACE(testing::Message() << c.Annee << "-" << c.Mois << "-" << c.Jour);
        const TDateTime d = EncodeDate(c.Annee, c.Mois, c.Jour);
        EXPECT_EQ(d.Valeur(), c.Valeur);
        Word a, m, j;
        DecodeDate(d, a, m, j);
        EXPECT_EQ(a, c.Annee);
        EXPECT_EQ(m, c.Mois);
        EXPECT_EQ(j, c.Jour);
        EXPECT_EQ(DayOfWeek(d), c.JourSemaine);
        EXPECT_EQ(DayOfTheWeek(d), c.JourDeSemaine);
        // The same day at any hour decodes to the same date.
        const TDateTime soir = d.Valeur() < 0 ? d - 0.75 : d + 0.75;
        DecodeDate(soir, a, m, j);
        EXPECT_EQ(j, c.Jour);
        EXPECT_EQ(DayOfWeek(soir), c.JourSemaine);
        EXPECT_EQ(TDateTime::FromQDate(QDate(c.Annee, c.Mois, c.Jour)), d);
        EXPECT_EQ(d.Date(), QDate(c.Annee, c.Mois, c.Jour));
    }
}

TEST(DateTime, EncodeDateRefuseLesDatesImpossibles)
{
    struct CasInvalide
    {
        Word Annee, Mois, Jour;
    };
    const std::vector<CasInvalide> cas = {
        {1900, 2, 29}, {2023, 2, 29}, {2100, 2, 29}, {0, 1, 1}, {10000, 1, 1},
        {2024, 0, 1}, {2024, 13, 1}, {2024, 4, 31}, {2024, 1, 0}, {2024, 1, 32},
    };
    for (const CasInvalide& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Annee << "-" << c.Mois << "-" << c.Jour);
        TDateTime resultat(123.0);
        EXPECT_FALSE(TryEncodeDate(c.Annee, c.Mois, c.Jour, resultat));
        EXPECT_EQ(resultat.Valeur(), 123.0);
        try {
            EncodeDate(c.Annee, c.Mois, c.Jour);
            ADD_FAILURE() << "EConvertError attendue";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), u"Argument incorrect pour le codage de date");
        }
    }
}

TEST(DateTime, EncodeDecodeTime)
{
    EXPECT_EQ(EncodeTime(12, 0, 0, 0).Valeur(), 0.5);
    EXPECT_EQ(EncodeTime(6, 0, 0, 0).Valeur(), 0.25);
    Word h, m, s, ms;
    DecodeTime(EncodeTime(23, 59, 59, 999), h, m, s, ms);
    EXPECT_EQ((std::vector<Word>{h, m, s, ms}), (std::vector<Word>{23, 59, 59, 999}));
    DecodeTime(EncodeTime(1, 2, 3, 4), h, m, s, ms);
    EXPECT_EQ((std::vector<Word>{h, m, s, ms}), (std::vector<Word>{1, 2, 3, 4}));

    for (const auto& [hh, mm, ss, mss] : std::vector<std::array<Word, 4>>{{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}}) {
        SCOPED_TRACE(testing::Message() << hh << ":" << mm << ":" << ss << "." << mss);
        TDateTime r;
        EXPECT_FALSE(TryEncodeTime(hh, mm, ss, mss, r));
        EXPECT_THROW(EncodeTime(hh, mm, ss, mss), EConvertError);
    }
    try {
        EncodeTime(24, 0, 0, 0);
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), u"Argument incorrect pour le codage de l'heure");
    }
}

TEST(DateTime, ValeursNegativesEtArrondiALaMilliseconde)
{
    // Before 1899-12-30 the date is the integral part and the time the
    // absolute value of the fraction.
    Word a, m, j, h, mi, s, ms;
    DecodeDate(TDateTime(-1.25), a, m, j);
    DecodeTime(TDateTime(-1.25), h, mi, s, ms);
    EXPECT_EQ((std::vector<Word>{a, m, j, h, mi}), (std::vector<Word>{1899, 12, 29, 6, 0}));
    DecodeDate(TDateTime(-0.25), a, m, j);
    DecodeTime(TDateTime(-0.25), h, mi, s, ms);
    EXPECT_EQ((std::vector<Word>{a, m, j, h}), (std::vector<Word>{1899, 12, 30, 6}));

    // The value is rounded to the millisecond first: half a millisecond
    // before midnight is the next day at 00:00:00.000, date and time agreeing.
    const TDateTime presqueMinuit(45356.0 + (86400000.0 - 0.4) / 86400000.0);
    DecodeDate(presqueMinuit, a, m, j);
    DecodeTime(presqueMinuit, h, mi, s, ms);
    EXPECT_EQ((std::vector<Word>{a, m, j, h, mi, s, ms}), (std::vector<Word>{2024, 3, 6, 0, 0, 0, 0}));

    // Before year 1, or not a number: no date.
    DecodeDate(TDateTime(-693594.0), a, m, j);
    EXPECT_EQ((std::vector<Word>{a, m, j}), (std::vector<Word>{0, 0, 0}));
    DecodeDate(TDateTime(std::nan("")), a, m, j);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(DayOfWeek(TDateTime(std::numeric_limits<double>::infinity())), 0);
    EXPECT_FALSE(TDateTime(-693594.0).Date().isValid());
}

TEST(DateTime, DateOfTimeOfEtCalendrier)
{
    EXPECT_EQ(DateOf(TDateTime(45356.75)).Valeur(), 45356.0);
    EXPECT_EQ(TimeOf(TDateTime(45356.75)).Valeur(), 0.75);
    EXPECT_EQ(DateOf(TDateTime(-1.25)).Valeur(), -1.0);

    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(2023));
    EXPECT_EQ(DaysInAMonth(2024, 2), 29);
    EXPECT_EQ(DaysInAMonth(2023, 2), 28);
    EXPECT_EQ(DaysInAMonth(2023, 12), 31);
    EXPECT_EQ(DaysInAMonth(2023, 13), 0);
    EXPECT_EQ(DaysInAMonth(2023, 0), 0);
}

TEST(DateTime, ConversionsQt)
{
    const QDateTime avant1900(QDate(1899, 12, 29), QTime(6, 0));
    EXPECT_EQ(TDateTime::FromQDateTime(avant1900).Valeur(), -1.25);
    const TDateTime d = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45).Valeur();
    EXPECT_EQ(d.Heure(), QTime(14, 7, 9, 45));
    EXPECT_EQ(d.ToQDateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 45)));
    EXPECT_EQ(TDateTime::FromQDateTime(d.ToQDateTime()), d);
    EXPECT_EQ(TDateTime(-1.25).ToQDateTime(), avant1900);
    EXPECT_EQ(TDateTime::FromQDate(QDate()).Valeur(), 0.0);

    const QDateTime avantAppel = QDateTime::currentDateTime();
    const TDateTime maintenant = Now();
    const QDateTime apresAppel = QDateTime::currentDateTime();
    EXPECT_GE(maintenant, TDateTime::FromQDateTime(avantAppel));
    EXPECT_LE(maintenant, TDateTime::FromQDateTime(apresAppel));
    EXPECT_EQ(Date().Valeur(), std::trunc(Date().Valeur()));
}

TEST(DateTime, InformationDeType)
{
    const PTypeInfo info = TypeInfo<TDateTime>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info, TypeInfo<TDateTime>());
    EXPECT_EQ(info->Kind, tkFloat);
    EXPECT_EQ(info->Nom, u"TDateTime");
    EXPECT_EQ(info->FloatType, ftDouble);
    EXPECT_EQ(info->TailleDelphi, 8);
    const TDateTime a(1.5), b(1.5), c(2.0);
    ASSERT_NE(info->Operations.Egal, nullptr);
    EXPECT_TRUE(info->Operations.Egal(&a, &b));
    EXPECT_FALSE(info->Operations.Egal(&a, &c));
}

// ---------------------------------------------------------------------------
// FormatDateTime

struct CasFormatDate
{
    const char16_t* Format;
    const char16_t* Attendu;
};

void VerifierFormats(TDateTime valeur, const std::vector<CasFormatDate>& cas, const TFormatSettings& reglages = FormatSettings())
{
    for (const CasFormatDate& c : cas) {
        const QString format = QString::fromUtf16(c.Format);
        SCOPED_TRACE(format.toStdString());
        EXPECT_EQ(FormatDateTime(format, valeur, reglages).toStdString(), QString::fromUtf16(c.Attendu).toStdString());
    }
}

// Tuesday 5 March 2024, 14:07:09.045.
const TDateTime Mardi = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45).Valeur();

TEST(FormatDateTime, JoursMoisAnnees)
{
    VerifierFormats(Mardi, {
        {u"d/m/yy", u"5/3/24"},
        {u"dd/mm/yyyy", u"05/03/2024"},
        {u"ddd", u"mar."},
        {u"dddd", u"mardi"},
        {u"ddddd", u"05/03/2024"},
        {u"dddddd", u"mardi 5 mars 2024"},
        {u"ddddddd", u"mardi 5 mars 2024"},
        {u"mmm", u"mars"},
        {u"mmmm", u"mars"},
        {u"y", u"24"},
        {u"yyy", u"2024"},
        {u"aaa aaaa", u"mar. mardi"},
        {u"D/M/YYYY", u"5/3/2024"},
    });
    VerifierFormats(EncodeDate(2005, 2, 9), {
        {u"d mmm yy", u"9 févr. 05"},
        {u"dddd d mmmm yyyy", u"mercredi 9 février 2005"},
    });
    VerifierFormats(EncodeDate(33, 8, 1), {{u"yyyy yy", u"0033 33"}});
}

TEST(FormatDateTime, HeuresMinutesSecondesEtMillisecondes)
{
    VerifierFormats(Mardi, {
        {u"h:n:s", u"14:7:9"},
        {u"hh:nn:ss", u"14:07:09"},
        {u"hh:nn:ss.zzz", u"14:07:09.045"},
        {u"z", u"45"},
        {u"hhh", u"14"},
        // m right after h (a separator between) is the minute...
        {u"h:m", u"14:7"},
        {u"hh:mm:ss", u"14:07:09"},
        {u"hh'h'mm", u"14h07"},
        // ...otherwise the month.
        {u"nn mm", u"07 03"},
        {u"dd/mm hh:mm", u"05/03 14:07"},
        {u"t", u"14:07"},
        {u"tt", u"14:07:09"},
        {u"c", u"05/03/2024 14:07:09"},
    });
}

TEST(FormatDateTime, DouzeHeures)
{
    VerifierFormats(Mardi, {
        {u"h:nn am/pm", u"2:07 pm"},
        {u"hh AM/PM", u"02 PM"},
        {u"h a/p", u"2 p"},
        {u"h A/P", u"2 P"},
        {u"h ampm", u"2 PM"},
        {u"'a' h", u"a 14"},
        {u"h 'am/pm'", u"14 am/pm"},
    });
    VerifierFormats(EncodeDate(2024, 3, 5), {{u"h am/pm", u"12 am"}, {u"hh:nn AMPM", u"12:00 AM"}});
    VerifierFormats(EncodeDate(2024, 3, 5) + EncodeTime(12, 30, 0, 0).Valeur(), {{u"h:nn a/p", u"12:30 p"}});
}

TEST(FormatDateTime, TexteCiteEtSeparateurs)
{
    VerifierFormats(Mardi, {
        {u"'le' d 'à' hh'h'nn", u"le 5 à 14h07"},
        {u"\"dd\" dd", u"dd 05"},
        {u"'non fermé", u"non fermé"},
        {u"yyyy-mm-dd", u"2024-03-05"},
        {u"[dd]", u"[05]"},
    });
    TFormatSettings r = TFormatSettings::Francais();
    r.DateSeparator = u'-';
    r.TimeSeparator = u'.';
    VerifierFormats(Mardi, {{u"dd/mm/yy hh:nn", u"05-03-24 14.07"}}, r);
}

TEST(FormatDateTime, AvantLOrigineEtArrondi)
{
    VerifierFormats(TDateTime(-1.25), {{u"dd/mm/yyyy hh:nn:ss", u"29/12/1899 06:00:00"}, {u"dddd", u"vendredi"}});
    VerifierFormats(EncodeDate(1800, 1, 1), {{u"ddddd", u"01/01/1800"}, {u"dddd", u"mercredi"}});
    const TDateTime presqueMinuit(45356.0 + (86400000.0 - 0.4) / 86400000.0);
    VerifierFormats(presqueMinuit, {{u"dd/mm/yyyy hh:nn:ss.zzz", u"06/03/2024 00:00:00.000"}});
}

TEST(FormatDateTime, FormatsImbriquesBornes)
{
    // A settings format that names itself must not recurse without end.
    TFormatSettings r = TFormatSettings::Francais();
    r.ShortDateFormat = QStringLiteral("c");
    const QString texte = FormatDateTime(QStringLiteral("c"), Mardi, r);
    EXPECT_TRUE(texte.endsWith(u"14:07:09"));
}

TEST(FormatDateTime, DateToStrTimeToStrDateTimeToStr)
{
    EXPECT_EQ(DateToStr(Mardi), u"05/03/2024");
    EXPECT_EQ(TimeToStr(Mardi), u"14:07:09");
    EXPECT_EQ(DateTimeToStr(Mardi), u"05/03/2024 14:07:09");
    // Midnight exactly: the time is left out.
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5)), u"05/03/2024");
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5) + EncodeTime(0, 0, 1, 0).Valeur()), u"05/03/2024 00:00:01");
    EXPECT_EQ(FormatDateTime(QString(), EncodeDate(2024, 3, 5)), u"05/03/2024");
}

} // namespace
