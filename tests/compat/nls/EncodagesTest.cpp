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

TEST(TEncoding, Utf16ImpairIgnoreLeDernierOctet)
{
    EXPECT_EQ(TEncoding::Unicode()->GetString(Octets({0x41, 0x00, 0x42})), u"A"_s);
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
