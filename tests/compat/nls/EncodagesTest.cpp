#include "compat/nls/Encodages.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString T(const char16_t* s)
{
    return QString::fromUtf16(s);
}

TBytes Octets(std::initializer_list<int> valeurs)
{
    TBytes r;
    for (int v : valeurs)
        r.append(char(v));
    return r;
}

TEST(TEncoding, MarquesEtOctetsDesEncodagesUnicode)
{
    struct Cas
    {
        TEncoding* Encodage;
        TBytes Marque;
        TBytes OctetsDeE; // "é€"
    };
    const Cas cas[] = {
        {TEncoding::UTF8(), Octets({0xEF, 0xBB, 0xBF}), Octets({0xC3, 0xA9, 0xE2, 0x82, 0xAC})},
        {TEncoding::Unicode(), Octets({0xFF, 0xFE}), Octets({0xE9, 0x00, 0xAC, 0x20})},
        {TEncoding::BigEndianUnicode(), Octets({0xFE, 0xFF}), Octets({0x00, 0xE9, 0x20, 0xAC})},
        {TEncoding::ANSI(), TBytes(), Octets({0xE9, 0x80})},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(c.Encodage->GetPreamble(), c.Marque) << c.Encodage->CodePage();
        EXPECT_EQ(c.Encodage->GetBytes(T(u"é€")), c.OctetsDeE) << c.Encodage->CodePage();
        EXPECT_EQ(c.Encodage->GetString(c.OctetsDeE), T(u"é€")) << c.Encodage->CodePage();
    }
    EXPECT_EQ(TEncoding::Default(), TEncoding::ANSI());
}

TEST(TEncoding, Utf16ImpairMarqueLeDernierOctet)
{
    // A stray last byte is not a character, but dropping it would hide that
    // the text was cut.
    EXPECT_EQ(TEncoding::Unicode()->GetString(Octets({0x41, 0x00, 0x42})), T(u"A\uFFFD"));
    EXPECT_EQ(TEncoding::BigEndianUnicode()->GetString(Octets({0x00, 0x41, 0x42})), T(u"A\uFFFD"));
    EXPECT_EQ(TEncoding::Unicode()->GetString(Octets({0x42})), T(u"\uFFFD"));
}

// U+FEFF inside a text is a character like any other: only the detection of
// the byte-order mark, asked for separately, takes it off.
TEST(TEncoding, GetStringGardeLeCaractereFEFF)
{
    struct Cas
    {
        Integer CodePage;
        TBytes Octets;
    };
    const QString feff(QChar(0xFEFF)); // not through T: reading UTF-16 text takes a leading mark off
    const QString texte = feff + u"A"_s + feff;
    const Cas cas[] = {
        {CP_UTF8, Octets({0xEF, 0xBB, 0xBF, 0x41, 0xEF, 0xBB, 0xBF})},
        {CP_UTF16LE, Octets({0xFF, 0xFE, 0x41, 0x00, 0xFF, 0xFE})},
        {CP_UTF16BE, Octets({0xFE, 0xFF, 0x00, 0x41, 0xFE, 0xFF})},
        {12000, Octets({0xFF, 0xFE, 0, 0, 0x41, 0, 0, 0, 0xFF, 0xFE, 0, 0})},
        {12001, Octets({0, 0, 0xFE, 0xFF, 0, 0, 0, 0x41, 0, 0, 0xFE, 0xFF})},
    };
    for (const Cas& c : cas) {
        TEncoding* e = TEncoding::GetEncoding(c.CodePage);
        EXPECT_EQ(e->GetBytes(texte), c.Octets) << c.CodePage;
        EXPECT_EQ(e->GetString(c.Octets), texte) << c.CodePage;
        EXPECT_EQ(e->GetString(c.Octets, 0, Integer(c.Octets.size())), texte) << c.CodePage;
        Liberer(e);
    }
    // The standard UTF-8 encoding as the text streams use it, and a portion
    // that starts on the character.
    EXPECT_EQ(TEncoding::UTF8()->GetString(Octets({0xEF, 0xBB, 0xBF, 0x42})), feff + u"B"_s);
    EXPECT_EQ(TEncoding::UTF8()->GetString(Octets({0x41, 0xEF, 0xBB, 0xBF}), 1, 3), feff);
    // The mark is still the preamble, kept apart from the text.
    EXPECT_EQ(TEncoding::UTF8()->GetPreamble() + TEncoding::UTF8()->GetBytes(u"x"_s), Octets({0xEF, 0xBB, 0xBF, 0x78}));
}

// A lone surrogate half is no character: encoders that can hold U+FFFD write
// it, the others their default character; UTF-16 keeps the unit as it is.
TEST(TEncoding, GetBytesDUnDemiSubstitut)
{
    struct Cas
    {
        Integer CodePage;
        QString Texte;
        TBytes Attendu;
    };
    const QString haut(QChar(0xD800));
    const QString bas(QChar(0xDC00));
    const Cas cas[] = {
        {CP_UTF8, haut + u"A"_s, Octets({0xEF, 0xBF, 0xBD, 0x41})},
        {CP_UTF8, u"A"_s + bas, Octets({0x41, 0xEF, 0xBF, 0xBD})},
        {CP_UTF8, bas + haut, Octets({0xEF, 0xBF, 0xBD, 0xEF, 0xBF, 0xBD})},
        {CP_UTF8, haut + haut + bas, Octets({0xEF, 0xBF, 0xBD, 0xF0, 0x90, 0x80, 0x80})},
        {CP_UTF8, T(u"\U0001F600"), Octets({0xF0, 0x9F, 0x98, 0x80})},
        {CP_UTF16LE, haut + u"A"_s, Octets({0x00, 0xD8, 0x41, 0x00})},
        {CP_UTF16BE, u"A"_s + bas, Octets({0x00, 0x41, 0xDC, 0x00})},
        {12000, haut + u"A"_s, Octets({0xFD, 0xFF, 0, 0, 0x41, 0, 0, 0})},
        {CP_ANSI_PAR_DEFAUT, haut + u"A"_s + bas, TBytes("?A?")},
        {CP_ASCII, u"A"_s + haut, TBytes("A?")},
        {850, haut + u"A"_s, TBytes("?A")},
    };
    for (const Cas& c : cas) {
        TEncoding* e = TEncoding::GetEncoding(c.CodePage);
        EXPECT_EQ(e->GetBytes(c.Texte), c.Attendu) << c.CodePage << " " << c.Texte.size();
        Liberer(e);
    }
    EXPECT_EQ(TEncoding::UTF8()->GetString(TEncoding::UTF8()->GetBytes(haut + u"A"_s)), T(u"\uFFFDA"));
    // The unit survives a UTF-16 round trip.
    EXPECT_EQ(TEncoding::Unicode()->GetString(TEncoding::Unicode()->GetBytes(bas + haut)), bas + haut);
}

// Bytes that are no character in the encoding come back as U+FFFD, never
// dropped; bytes the code page defines all come back.
TEST(TEncoding, GetStringRemplaceLesOctetsInvalides)
{
    struct Cas
    {
        Integer CodePage;
        TBytes Octets;
        QString Attendu;
    };
    const Cas cas[] = {
        {CP_UTF8, Octets({0x41, 0xFF, 0x42}), T(u"A\uFFFDB")},
        {CP_UTF8, Octets({0x41, 0xC3}), T(u"A\uFFFD")},
        {CP_UTF8, Octets({0xED, 0xA0, 0x80}), T(u"\uFFFD\uFFFD\uFFFD")},
        {CP_ANSI_PAR_DEFAUT, Octets({0x80, 0x81, 0x8D, 0x8F, 0x90, 0x9D}), T(u"\u20AC\u0081\u008D\u008F\u0090\u009D")},
        {850, Octets({0x82, 0xFF}), T(u"\u00E9\u00A0")},
        {CP_ASCII, Octets({0x41, 0xE9}), T(u"A\uFFFD")},
        {12000, Octets({0x41, 0, 0, 0, 0x42}), T(u"A\uFFFD")},
    };
    for (const Cas& c : cas) {
        TEncoding* e = TEncoding::GetEncoding(c.CodePage);
        EXPECT_EQ(e->GetString(c.Octets), c.Attendu) << c.CodePage;
        Liberer(e);
    }
}

TEST(TEncoding, GetStringPortion)
{
    const TBytes octets("xABy");
    EXPECT_EQ(TEncoding::UTF8()->GetString(octets, 1, 2), u"AB"_s);
    EXPECT_THROW(TEncoding::UTF8()->GetString(octets, 3, 2), EArgumentOutOfRangeException);
    EXPECT_THROW(TEncoding::UTF8()->GetString(octets, -1, 1), EArgumentOutOfRangeException);
}

TEST(TEncoding, AsciiEcritLeCaractereLePlusProche)
{
    const struct
    {
        const char16_t* Texte;
        const char* Attendu;
    } cas[] = {
        {u"élève", "eleve"},
        {u"Łódź", "Lodz"},
        {u"“oui” – non", "\"oui\" - non"},
        {u"œ", "o"},
        {u"中", "?"},
        {u"a\U0001F600b", "a?b"},
        {u"", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TEncoding::ASCII()->GetBytes(T(c.Texte)), TBytes(c.Attendu)) << QString(T(c.Texte)).toStdString();
}

TEST(TEncoding, AnsiGardeCeQuIlPossede)
{
    // 1252 has é, œ and €, not Ł nor ź.
    const QString texte = T(u"é œ € Łódź 中");
    EXPECT_EQ(TEncoding::ANSI()->GetString(TEncoding::ANSI()->GetBytes(texte)), T(u"é œ € Lódz ?"));
}

TEST(TEncoding, EncodagesCreesEtStandard)
{
    TEncoding* latin9 = TEncoding::GetEncoding(28605);
    EXPECT_FALSE(TEncoding::IsStandardEncoding(latin9));
    EXPECT_EQ(latin9->GetBytes(u"€"_s), Octets({0xA4}));
    Liberer(latin9);

    TEncoding* oem = TEncoding::GetEncoding(850);
    EXPECT_EQ(oem->GetString(Octets({0x82})), T(u"é"));
    Liberer(oem);

    for (TEncoding* e : {TEncoding::UTF8(), TEncoding::Unicode(), TEncoding::BigEndianUnicode(), TEncoding::ASCII(), TEncoding::ANSI()})
        EXPECT_TRUE(TEncoding::IsStandardEncoding(e));
    EXPECT_FALSE(TEncoding::IsStandardEncoding(nullptr));

    EXPECT_THROW(TEncoding::GetEncoding(123456), EEncodingError);
    EXPECT_THROW(TEncoding::GetEncoding(0), EEncodingError);
}

} // namespace
