#include "compat/rtl/Exceptions.h"
#include "compat/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

QString Q(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// ---------------------------------------------------------------------------
// Positions

TEST(SysUtils, CopyAuxPositionsLimites)
{
    struct Cas
    {
        int Index, Nombre;
        const char16_t* Attendu;
    };
    const std::vector<Cas> cas = {
        {1, 3, u"abc"},
        {4, 100, u"def"},
        {6, 1, u"f"},
        {1, MaxInt, u"abcdef"},
        // An index below 1 counts as 1 and the count is kept.
        {0, 2, u"ab"},
        {-5, 3, u"abc"},
        {7, 1, u""},
        {100, 1, u""},
        {3, 0, u""},
        {3, -1, u""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Index << "," << c.Nombre);
        EXPECT_EQ(Copy(QStringLiteral("abcdef"), c.Index, c.Nombre), Q(c.Attendu));
    }
}

TEST(SysUtils, PosAuxPositionsLimites)
{
    struct Cas
    {
        const char16_t* Sous;
        const char16_t* Texte;
        int Depart;
        int Attendu;
    };
    const std::vector<Cas> cas = {
        {u"c", u"abcabc", 1, 3},
        {u"c", u"abcabc", 3, 3},
        {u"c", u"abcabc", 4, 6},
        {u"c", u"abcabc", 6, 6},
        {u"abc", u"abcabc", 2, 4},
        {u"c", u"abcabc", 7, 0},
        {u"c", u"abcabc", 0, 0},
        {u"c", u"abcabc", -1, 0},
        {u"", u"abc", 1, 0},
        {u"x", u"abc", 1, 0},
        {u"abcd", u"abc", 1, 0},
        {u"C", u"abc", 1, 0},
        {u"a", u"", 1, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << Q(c.Sous).toStdString() << " dans " << Q(c.Texte).toStdString() << " depuis " << c.Depart);
        EXPECT_EQ(Pos(Q(c.Sous), Q(c.Texte), c.Depart), c.Attendu);
    }
    EXPECT_EQ(Pos(QStringLiteral("b"), QStringLiteral("abcb")), 2);
}

TEST(SysUtils, DeleteEtInsert)
{
    struct CasDelete
    {
        int Index, Nombre;
        const char16_t* Attendu;
    };
    const std::vector<CasDelete> suppressions = {
        {2, 2, u"adef"}, {6, 5, u"abcde"}, {1, MaxInt, u""}, {0, 2, u"abcdef"}, {-1, 2, u"abcdef"},
        {7, 1, u"abcdef"}, {2, 0, u"abcdef"}, {2, -3, u"abcdef"},
    };
    for (const CasDelete& c : suppressions) {
        SCOPED_TRACE(testing::Message() << "Delete " << c.Index << "," << c.Nombre);
        QString s = QStringLiteral("abcdef");
        Delete(s, c.Index, c.Nombre);
        EXPECT_EQ(s, Q(c.Attendu));
    }
    struct CasInsert
    {
        int Index;
        const char16_t* Attendu;
    };
    const std::vector<CasInsert> insertions = {{2, u"aXYbc"}, {1, u"XYabc"}, {0, u"XYabc"}, {-4, u"XYabc"}, {4, u"abcXY"}, {10, u"abcXY"}};
    for (const CasInsert& c : insertions) {
        SCOPED_TRACE(testing::Message() << "Insert " << c.Index);
        QString s = QStringLiteral("abc");
        Insert(QStringLiteral("XY"), s, c.Index);
        EXPECT_EQ(s, Q(c.Attendu));
    }
}

TEST(SysUtils, TrimEtStringOfChar)
{
    const QString s = Q(u" \t a b \r\n\x01");
    EXPECT_EQ(Trim(s), u"a b");
    EXPECT_EQ(TrimLeft(s), Q(u"a b \r\n\x01"));
    EXPECT_EQ(TrimRight(s), Q(u" \t a b"));
    // Only characters up to the space are blanks.
    const QString insecable = Q(u"\u00A0x\u00A0");
    EXPECT_EQ(Trim(insecable), insecable);
    EXPECT_EQ(Trim(Q(u"   ")), u"");
    EXPECT_EQ(StringOfChar(u'x', 3), u"xxx");
    EXPECT_EQ(StringOfChar(u'x', 0), u"");
    EXPECT_EQ(StringOfChar(u'x', -2), u"");
}

// ---------------------------------------------------------------------------
// Integers

TEST(SysUtils, IntToStrEtIntToHex)
{
    EXPECT_EQ(IntToStr(-5), u"-5");
    EXPECT_EQ(IntToStr(std::numeric_limits<Int64>::min()), u"-9223372036854775808");
    EXPECT_EQ(IntToStr(std::numeric_limits<quint64>::max()), u"18446744073709551615");
    EXPECT_EQ(IntToStr(Cardinal(4000000000u)), u"4000000000");
    EXPECT_EQ(IntToHex(255, 4), u"00FF");
    EXPECT_EQ(IntToHex(0xABCDE, 2), u"ABCDE");
    EXPECT_EQ(IntToHex(0, 0), u"0");
    EXPECT_EQ(IntToHex(-1, 2), u"FFFFFFFF");
    EXPECT_EQ(IntToHex(qint16(-1), 0), u"FFFFFFFF");
    EXPECT_EQ(IntToHex(Int64(-1), 2), u"FFFFFFFFFFFFFFFF");
    EXPECT_EQ(IntToHex(Cardinal(0x80000000u), 10), u"0080000000");
}

struct CasEntier
{
    const char16_t* Texte;
    std::optional<Int64> Attendu; // none: conversion error
};

TEST(SysUtils, StrToInt)
{
    const std::vector<CasEntier> cas = {
        {u"0", 0},
        {u"42", 42},
        {u"  42", 42},
        {u"+7", 7},
        {u"-7", -7},
        {u"-0", 0},
        {u"007", 7},
        {u"$1F", 31},
        {u"$1f", 31},
        {u"0x1F", 31},
        {u"0X1f", 31},
        {u"x1F", 31},
        {u"-$10", -16},
        {u" -0x10", -16},
        {u"$7FFFFFFF", 2147483647},
        {u"$FFFFFFFF", -1},
        {u"$80000000", -2147483647LL - 1},
        {u"$000000001", 1},
        {u"2147483647", 2147483647},
        {u"-2147483648", -2147483647LL - 1},
        // Errors: trailing blanks, garbage, empty, overflow.
        {u"", std::nullopt},
        {u" ", std::nullopt},
        {u"42 ", std::nullopt},
        {u"\t42", std::nullopt},
        {u"4 2", std::nullopt},
        {u"1.5", std::nullopt},
        {u"1,5", std::nullopt},
        {u"abc", std::nullopt},
        {u"12abc", std::nullopt},
        {u"-", std::nullopt},
        {u"+-1", std::nullopt},
        {u"$", std::nullopt},
        {u"0x", std::nullopt},
        {u"$G", std::nullopt},
        {u"2147483648", std::nullopt},
        {u"-2147483649", std::nullopt},
        {u"99999999999", std::nullopt},
        {u"$100000000", std::nullopt},
        {u"\uFF11\uFF12", std::nullopt},
    };
    for (const CasEntier& c : cas) {
        const QString texte = Q(c.Texte);
        SCOPED_TRACE(texte.toStdString());
        Integer valeur = 1234;
        EXPECT_EQ(TryStrToInt(texte, valeur), c.Attendu.has_value());
        EXPECT_EQ(StrToIntDef(texte, -99), c.Attendu ? Integer(*c.Attendu) : -99);
        if (c.Attendu) {
            EXPECT_EQ(valeur, *c.Attendu);
            EXPECT_EQ(StrToInt(texte), *c.Attendu);
        } else {
            EXPECT_EQ(valeur, 1234); // left as it was
            try {
                StrToInt(texte);
                ADD_FAILURE() << "EConvertError attendue";
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message(), Q(u"'") + texte + Q(u"' n'est pas une valeur entière correcte"));
            }
        }
    }
}

TEST(SysUtils, StrToInt64)
{
    const std::vector<CasEntier> cas = {
        {u"9223372036854775807", std::numeric_limits<Int64>::max()},
        {u"-9223372036854775808", std::numeric_limits<Int64>::min()},
        {u" 2147483648", 2147483648LL},
        {u"$FFFFFFFF", 4294967295LL},
        {u"$FFFFFFFFFFFFFFFF", -1},
        {u"-$1", -1},
        {u"9223372036854775808", std::nullopt},
        {u"-9223372036854775809", std::nullopt},
        {u"$10000000000000000", std::nullopt},
        {u"1e3", std::nullopt},
    };
    for (const CasEntier& c : cas) {
        const QString texte = Q(c.Texte);
        SCOPED_TRACE(texte.toStdString());
        Int64 valeur = 77;
        EXPECT_EQ(TryStrToInt64(texte, valeur), c.Attendu.has_value());
        EXPECT_EQ(valeur, c.Attendu.value_or(77));
        EXPECT_EQ(StrToInt64Def(texte, 77), c.Attendu.value_or(77));
        if (c.Attendu)
            EXPECT_EQ(StrToInt64(texte), *c.Attendu);
        else
            EXPECT_THROW(StrToInt64(texte), EConvertError);
    }
}

// ---------------------------------------------------------------------------
// Booleans and floats

TEST(SysUtils, Booleens)
{
    struct Cas
    {
        const char16_t* Texte;
        std::optional<bool> Attendu;
    };
    const std::vector<Cas> cas = {
        {u"True", true}, {u"true", true}, {u"TRUE", true}, {u"False", false}, {u"fAlSe", false},
        {u"0", false}, {u"-1", true}, {u"1", true}, {u"2", true}, {u"1,5", true}, {u"0,0", false},
        {u" 0 ", false}, {u"1E3", true},
        {u"yes", std::nullopt}, {u"", std::nullopt}, {u"1.5", std::nullopt}, {u" True", std::nullopt},
    };
    for (const Cas& c : cas) {
        const QString texte = Q(c.Texte);
        SCOPED_TRACE(texte.toStdString());
        bool valeur = false;
        EXPECT_EQ(TryStrToBool(texte, valeur), c.Attendu.has_value());
        if (c.Attendu) {
            EXPECT_EQ(valeur, *c.Attendu);
            EXPECT_EQ(StrToBool(texte), *c.Attendu);
        } else {
            try {
                StrToBool(texte);
                ADD_FAILURE() << "EConvertError attendue";
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message(), Q(u"'") + texte + Q(u"' n'est pas une valeur booléenne correcte"));
            }
        }
    }
    EXPECT_EQ(BoolToStr(true), u"-1");
    EXPECT_EQ(BoolToStr(false), u"0");
    EXPECT_EQ(BoolToStr(true, true), u"True");
    EXPECT_EQ(BoolToStr(false, true), u"False");
    EXPECT_TRUE(StrToBool(BoolToStr(true)));
}

TEST(SysUtils, FloatToStr)
{
    struct Cas
    {
        double Valeur;
        const char16_t* Attendu;
    };
    const std::vector<Cas> cas = {
        {1.5, u"1,5"},
        {-1.5, u"-1,5"},
        {100.0, u"100"},
        {0.1 + 0.2, u"0,3"},
        {1.0 / 3.0, u"0,333333333333333"},
        {2.0 / 3.0, u"0,666666666666667"},
        {123456789012345.6, u"123456789012346"},
        {1e20, u"1E20"},
        {1.5e-5, u"1,5E-5"},
        {-2.5e-10, u"-2,5E-10"},
        {0.0001, u"0,0001"},
        {-0.0, u"0"},
        {std::numeric_limits<double>::max(), u"1,79769313486232E308"},
        {std::nan(""), u"NAN"},
        {std::numeric_limits<double>::infinity(), u"INF"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Valeur);
        EXPECT_EQ(FloatToStr(c.Valeur), Q(c.Attendu));
    }
    TFormatSettings point = TFormatSettings::Francais();
    point.DecimalSeparator = u'.';
    EXPECT_EQ(FloatToStr(0.016, point), u"0.016");
}

TEST(SysUtils, StrToFloat)
{
    struct Cas
    {
        const char16_t* Texte;
        std::optional<double> Attendu;
    };
    const std::vector<Cas> cas = {
        {u"1,5", 1.5}, {u"-2,5E3", -2500.0}, {u"  +4  ", 4.0}, {u",5", 0.5}, {u"5,", 5.0}, {u"1e-2", 0.01},
        {u"0,1", 0.1}, {u"1E-400", 0.0},
        {u"1.5", std::nullopt}, {u"1 000", std::nullopt}, {u"", std::nullopt}, {u",", std::nullopt},
        {u"E5", std::nullopt}, {u"1E", std::nullopt}, {u"abc", std::nullopt}, {u"1,5,2", std::nullopt},
        {u"1E400", std::nullopt}, {u"NAN", std::nullopt},
    };
    for (const Cas& c : cas) {
        const QString texte = Q(c.Texte);
        SCOPED_TRACE(texte.toStdString());
        double valeur = -7.0;
        EXPECT_EQ(TryStrToFloat(texte, valeur), c.Attendu.has_value());
        if (c.Attendu) {
            EXPECT_EQ(valeur, *c.Attendu);
            EXPECT_EQ(StrToFloat(texte), *c.Attendu);
        } else {
            EXPECT_EQ(valeur, -7.0);
            try {
                StrToFloat(texte);
                ADD_FAILURE() << "EConvertError attendue";
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message(), Q(u"'") + texte + Q(u"' n'est pas une valeur en virgule flottante correcte"));
            }
        }
    }
    TFormatSettings point = TFormatSettings::Francais();
    point.DecimalSeparator = u'.';
    EXPECT_EQ(StrToFloat(QStringLiteral("1.25"), point), 1.25);
    // The text written is read back to the same value.
    for (double v : {0.1, 123.456, -9.5e-7, 1e300, 999999999999999.0})
        EXPECT_EQ(StrToFloat(FloatToStr(v)), v);
}

// ---------------------------------------------------------------------------
// Case, comparison, quoting, replacing

TEST(SysUtils, CasseEtComparaisons)
{
    EXPECT_EQ(UpperCase(Q(u"abcé-z")), Q(u"ABCé-Z"));
    EXPECT_EQ(LowerCase(Q(u"ÀBC-Z")), Q(u"Àbc-z"));

    struct Cas
    {
        const char16_t* A;
        const char16_t* B;
        int Str;
        int Text;
    };
    const std::vector<Cas> cas = {
        {u"abc", u"abc", 0, 0},
        {u"abc", u"abd", -1, -1},
        {u"b", u"a", 1, 1},
        {u"ab", u"abc", -1, -1},
        {u"abcd", u"ab", 2, 2},
        {u"a", u"A", 32, 0},
        {u"abc", u"ABD", 32, -1},
        {u"é", u"É", 32, 32},
        {u"", u"", 0, 0},
        {u"[", u"a", -6, 26},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Q(c.A).toStdString() + " / " + Q(c.B).toStdString());
        EXPECT_EQ(CompareStr(Q(c.A), Q(c.B)), c.Str);
        EXPECT_EQ(CompareText(Q(c.A), Q(c.B)), c.Text);
        EXPECT_EQ(SameText(Q(c.A), Q(c.B)), c.Text == 0);
    }
}

TEST(SysUtils, Guillemets)
{
    EXPECT_EQ(QuotedStr(Q(u"l'école")), Q(u"'l''école'"));
    EXPECT_EQ(QuotedStr(QString()), u"''");
    EXPECT_EQ(AnsiQuotedStr(Q(u"a\"b"), u'"'), Q(u"\"a\"\"b\""));
}

TEST(SysUtils, StringReplace)
{
    struct Cas
    {
        const char16_t* Texte;
        const char16_t* Ancien;
        const char16_t* Nouveau;
        TReplaceFlags Options;
        const char16_t* Attendu;
    };
    const std::vector<Cas> cas = {
        {u"aXbXc", u"X", u"-", {}, u"a-bXc"},
        {u"aXbXc", u"X", u"-", {rfReplaceAll}, u"a-b-c"},
        {u"aXbxc", u"x", u"-", {rfReplaceAll}, u"aXb-c"},
        {u"aXbxc", u"x", u"-", {rfReplaceAll, rfIgnoreCase}, u"a-b-c"},
        {u"aXbxc", u"x", u"-", {rfIgnoreCase}, u"a-bxc"},
        {u"aaa", u"aa", u"b", {rfReplaceAll}, u"ba"},
        {u"abc", u"b", u"", {rfReplaceAll}, u"ac"},
        {u"abc", u"", u"x", {rfReplaceAll}, u"abc"},
        {u"abc", u"z", u"x", {rfReplaceAll}, u"abc"},
        {u"aa", u"a", u"aa", {rfReplaceAll}, u"aaaa"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Q(c.Texte).toStdString() + " " + Q(c.Ancien).toStdString());
        EXPECT_EQ(StringReplace(Q(c.Texte), Q(c.Ancien), Q(c.Nouveau), c.Options), Q(c.Attendu));
    }
}

// ---------------------------------------------------------------------------
// File names

TEST(SysUtils, NomsDeFichiers)
{
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("/tmp")), u"/tmp/");
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("/tmp/")), u"/tmp/");
    EXPECT_EQ(IncludeTrailingPathDelimiter(QString()), u"/");
    EXPECT_EQ(ExcludeTrailingPathDelimiter(QStringLiteral("/tmp/")), u"/tmp");
    EXPECT_EQ(ExcludeTrailingPathDelimiter(QStringLiteral("/tmp")), u"/tmp");
    EXPECT_EQ(ExcludeTrailingPathDelimiter(QStringLiteral("/")), u"");

    struct Cas
    {
        const char16_t* Nom;
        const char16_t* Fichier;
        const char16_t* Chemin;
        const char16_t* Extension;
        const char16_t* EnXml;
    };
    const std::vector<Cas> cas = {
        {u"/a/b.txt", u"b.txt", u"/a/", u".txt", u"/a/b.xml"},
        {u"/a/b.tar.gz", u"b.tar.gz", u"/a/", u".gz", u"/a/b.tar.xml"},
        {u"b.txt", u"b.txt", u"", u".txt", u"b.xml"},
        {u"/a.b/c", u"c", u"/a.b/", u"", u"/a.b/c.xml"},
        {u"/a/", u"", u"/a/", u"", u"/a/.xml"},
        {u"c.", u"c.", u"", u".", u"c.xml"},
        {u".profil", u".profil", u"", u".profil", u".xml"},
        {u"", u"", u"", u"", u".xml"},
    };
    for (const Cas& c : cas) {
        const QString nom = Q(c.Nom);
        SCOPED_TRACE(nom.toStdString());
        EXPECT_EQ(ExtractFileName(nom), Q(c.Fichier));
        EXPECT_EQ(ExtractFilePath(nom), Q(c.Chemin));
        EXPECT_EQ(ExtractFileExt(nom), Q(c.Extension));
        EXPECT_EQ(ChangeFileExt(nom, QStringLiteral(".xml")), Q(c.EnXml));
    }
    EXPECT_EQ(ChangeFileExt(QStringLiteral("b.txt"), QString()), u"b");
}

} // namespace
