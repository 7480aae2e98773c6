#include "core/calendar/IntervallesDateTime.h"

#include "compat/rtl/Format.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double FIN = 2147483647.0; // open end

TypeIntervalDateTime I(TDateTime debut, TDateTime fin)
{
    return TypeIntervalDateTime::Create(debut, fin);
}

// The date separator is the locale's: each test puts back the one it found.
class IntervallesDateTimeTexteTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        FormatSettings().DateSeparator = FSeparateur;
        InstallerTraducteurRessources(nullptr);
    }

    const TDateTime D2 = EncodeDate(2024, 5, 2);
    const TDateTime D9 = EncodeDate(2024, 5, 9);

private:
    QChar FSeparateur = FormatSettings().DateSeparator;
};

TEST_F(IntervallesDateTimeTexteTest, BornesFermeesEtOuvertes)
{
    struct Cas
    {
        const char* nom;
        TypeIntervalDateTime intervalle;
        Boolean avecAnnee;
        QString attendu;
    };
    const Cas cas[] = {
        {"deux dates", I(D2, D9), false, u"du 02/05 au 09/05"_s},
        {"deux dates avec l'année", I(D2, D9), true, u"du 02/05/24 au 09/05/24"_s},
        {"un seul jour", I(D2, D2), false, u"le 02/05"_s},
        {"heure ignorée à l'écrit", I(D2 + 0.5, D9 + 0.25), true, u"du 02/05/24 au 09/05/24"_s},
        {"même jour, heures différentes", I(D2, D2 + 0.5), false, u"du 02/05 au 02/05"_s},
        // The markers are never written as the dates 30/12/1899 or year
        // 5 881 610.
        {"fin ouverte", I(D2, TDateTime(FIN)), true, u"à partir du 02/05/24"_s},
        {"début ouvert", I(TDateTime(0), D9), true, u"jusqu'au 09/05/24"_s},
        {"les deux ouverts", I(TDateTime(0), TDateTime(FIN)), true, u"sans limite"_s},
        {"au-delà de la fin ouverte", I(D2, TDateTime(9223372036854775808.0)), false, u"à partir du 02/05"_s},
        {"vide", TypeIntervalDateTime(), true, QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(IntervalleEnTexte(c.intervalle, c.avecAnnee), c.attendu);
    }
}

TEST_F(IntervallesDateTimeTexteTest, TableauEtSeparateurDeDate)
{
    const TIntervalDatetimeDynArray tableau{I(D2, D2), I(D9, TDateTime(FIN)), I(D2, D9)};
    EXPECT_EQ(IntervallesEnTexte(tableau, false, u", "_s), u"le 02/05, à partir du 09/05, du 02/05 au 09/05"_s);
    EXPECT_EQ(IntervallesEnTexte({}, false, u", "_s), QString());

    // The separator is written as itself, even when it is a format letter or
    // a quote.
    for (QChar separateur : {QChar(u'.'), QChar(u'd'), QChar(u'\'')}) {
        FormatSettings().DateSeparator = separateur;
        const QString s(separateur);
        EXPECT_EQ(IntervalleEnTexte(I(D2, D9), true), u"du 02"_s + s + u"05"_s + s + u"24 au 09"_s + s + u"05"_s + s + u"24"_s);
    }
}

TEST_F(IntervallesDateTimeTexteTest, MotsTraduisibles)
{
    InstallerTraducteurRessources([](const TChaineRessource& r) { return QString::fromUtf8(r.Nom); });
    EXPECT_EQ(IntervalleEnTexte(I(D2, D9), false), u"SDu 02/05 SAu 09/05"_s);
    EXPECT_EQ(IntervalleEnTexte(I(D2, D2), false), u"SLe 02/05"_s);
    EXPECT_EQ(IntervalleEnTexte(I(TDateTime(0), D9), false), u"SJusquAu 09/05"_s);
}

} // namespace
