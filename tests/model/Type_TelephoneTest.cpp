// Telephone numbers: cleaning, comparison, display, SMS form, corrections.

#include "model/Type_Telephone.h"

#include <gtest/gtest.h>

namespace {

QString S(const char16_t* ATexte)
{
    return QString::fromUtf16(ATexte);
}

const QString MessagePortable = S(u"L'indicatif du téléphone portable a été modifié.\r\nIl n'était pas compatible "
                                  u"avec le n° de téléphone.");

TEST(TypeTelephone, ChiffresEtLongueur)
{
    struct TCas
    {
        const char16_t* Ind;
        const char16_t* Num;
        const char16_t* IndAttendu;
        const char16_t* NumAttendu;
    };
    const TCas cas[] = {
        {u"+33", u"+33 (0)6-12.34 56 78", u"33", u"330612345678"},
        {u"", u"12345678901234", u"", u"345678901234"},
        {u"00 1 (268)", u"", u"001268", u""},
        {u"abc", u"t\u00e9l : 06", u"", u"06"},
        {u"\u0663\u0663", u"\uff10\uff16", u"", u""}, // digits of other scripts are not kept
    };
    for (const TCas& c : cas) {
        const TypeTelephone t(S(c.Ind), S(c.Num));
        EXPECT_EQ(t.GetIndicatif(), S(c.IndAttendu)) << QString::fromUtf16(c.Ind).toStdString();
        EXPECT_EQ(t.GetNumero(), S(c.NumAttendu)) << QString::fromUtf16(c.Num).toStdString();
    }
    EXPECT_EQ(TypeTelephone::ChiffresSeulement(QString()), QString());
}

TEST(TypeTelephone, Egalite)
{
    struct TCas
    {
        const char16_t *IndA, *NumA, *IndB, *NumB;
        bool Egaux;
    };
    const TCas cas[] = {
        {u"33", u"", u"44", u"", false},
        {u"33", u"", u"", u"", true},
        {u"33", u"0612", u"", u"0612", true},
        {u"33", u"0612", u"44", u"0612", false},
        {u"33", u"0612", u"33", u"0613", false},
        {u"", u"0612", u"", u"", false},
        {u"+33", u"06 12", u"33", u"0612", true},
    };
    for (const TCas& c : cas) {
        const TypeTelephone a(S(c.IndA), S(c.NumA));
        const TypeTelephone b(S(c.IndB), S(c.NumB));
        EXPECT_EQ(a == b, c.Egaux) << QString::fromUtf16(c.NumA).toStdString() << "/"
                                   << QString::fromUtf16(c.NumB).toStdString();
        EXPECT_EQ(b == a, c.Egaux);
        EXPECT_EQ(a != b, !c.Egaux);
    }
}

TEST(TypeTelephone, EstValide)
{
    EXPECT_FALSE(TypeTelephone(S(u"33"), S(u"0000")).EstValide());
    EXPECT_FALSE(TypeTelephone(S(u"33"), S(u"")).EstValide());
    EXPECT_TRUE(TypeTelephone(S(u""), S(u"06")).EstValide());
    EXPECT_TRUE(TypeTelephone(S(u""), S(u"999999999999")).EstValide());
}

TEST(TypeTelephone, Affichage)
{
    EXPECT_EQ(TypeTelephone(S(u"33"), S(u"0612345678")).NumeroFormate(), S(u"06 12 34 56 78"));
    EXPECT_EQ(TypeTelephone(S(u"33"), S(u"123456789012")).NumeroFormate(), S(u"12 34 56 78 90 12"));
    EXPECT_EQ(TypeTelephone(S(u"33"), S(u"123")).NumeroFormate(), S(u"1 23"));
    EXPECT_EQ(TypeTelephone(S(u"33"), S(u"")).NumeroFormate(), QString());
    EXPECT_EQ(TypeTelephone(S(u"33"), S(u"")).IndicatifFormate(), S(u"(+  33)"));
    EXPECT_EQ(TypeTelephone(S(u"262"), S(u"")).IndicatifFormate(), S(u"(+ 262)"));
    EXPECT_EQ(TypeTelephone(S(u""), S(u"")).IndicatifFormate(), S(u"(+    )"));
}

TEST(TypeTelephone, FormePourSMS)
{
    struct TCas
    {
        const char16_t *Ind, *Num, *Attendu;
    };
    const TCas cas[] = {
        {u"33", u"0612345678", u"+33612345678"},
        {u"241", u"0612345678", u"+2410612345678"},
        {u"225", u" 0612345678", u"+2250612345678"}, // starts with a blank, not a 0: trimmed
        {u"0033", u"0612345678", u"0033612345678"},
        {u"+33", u"612345678 ", u"+33612345678"},
        {u"", u"0612345678", u"0612345678"},
        {u"33", u"0000", u"0000"},
        {u"33", u"06 12", u"+336 12"}, // the texts are taken as they are
    };
    for (const TCas& c : cas)
        EXPECT_EQ(TypeTelephone::NumeroTelephoneFormatePourSMS(S(c.Ind), S(c.Num)), S(c.Attendu))
            << QString::fromUtf16(c.Ind).toStdString() << " " << QString::fromUtf16(c.Num).toStdString();
}

TEST(TypeTelephone, CorrectionDeLIndicatif)
{
    struct TCas
    {
        const char16_t *Ind, *Num, *ParDefaut, *IndAttendu;
        QString Message;
    };
    const TCas cas[] = {
        {u"33", u"0692123456", u"33", u"262", MessagePortable},
        {u"262", u"0692123456", u"33", u"262", QString()},
        {u"33", u"0694123456", u"+594", u"594", MessagePortable},
        {u"33", u"0692123456", u"44", u"33", QString()},
        {u"", u"0612345678", u"33", u"33",
         S(u"L'indicatif téléphonique ne peut pas être vide.\r\nL'indicatif par défaut (33) sera utilisé.")},
        // The message shows the default code as given; the code keeps its digits.
        {u"", u"0612345678", u"+44", u"44",
         S(u"L'indicatif téléphonique ne peut pas être vide.\r\nL'indicatif par défaut (+44) sera utilisé.")},
        {u"", u"", u"33", u"", QString()},
        {u"", u"069", u"33", u"33",
         S(u"L'indicatif téléphonique ne peut pas être vide.\r\nL'indicatif par défaut (33) sera utilisé.")},
    };
    for (const TCas& c : cas) {
        QString message = S(u"ancien");
        const TypeTelephone t(S(c.Ind), S(c.Num));
        const TypeTelephone corrige = TypeTelephone::CorrigerIndicatifAvecMessage(t, S(c.ParDefaut), message);
        EXPECT_EQ(corrige.GetIndicatif(), S(c.IndAttendu)) << QString::fromUtf16(c.Num).toStdString();
        EXPECT_EQ(corrige.GetNumero(), t.GetNumero());
        EXPECT_EQ(message, c.Message) << QString::fromUtf16(c.Num).toStdString();
        EXPECT_EQ(TypeTelephone::CorrigerIndicatif(t, S(c.ParDefaut)).GetIndicatif(), S(c.IndAttendu));
    }
}

} // namespace
