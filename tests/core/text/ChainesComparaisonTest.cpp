#include "core/text/Chaines.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString T(const char16_t* s)
{
    return QString::fromUtf16(s);
}

TEST(ComparerTextes, AvecEtSansCasseNiAccents)
{
    const Cardinal sansCasse = NORM_IGNORECASE;
    const Cardinal sansCasseNiAccents = NORM_IGNORECASE | NORM_IGNORENONSPACE;
    const struct
    {
        const char16_t* A;
        const char16_t* B;
        Cardinal Drapeaux;
        Integer Attendu;
    } cas[] = {
        {u"élève", u"eleve", 0, 1},
        {u"Elève", u"élève", 0, -1},
        {u"élève", u"élève", 0, 0},
        {u"cote", u"côte", 0, -1},
        {u"Élève", u"élève", sansCasse, 0},
        {u"élève", u"eleve", sansCasse, 1},
        {u"Élève", u"eleve", sansCasseNiAccents, 0},
        {u"Élève", u"elevez", sansCasseNiAccents, -1},
        {u"b", u"A", sansCasseNiAccents, 1},
        // Letters first, whatever the case: no code-unit order.
        {u"b", u"A", 0, 1},
        {u"é", u"f", 0, -1},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ComparerTextes(T(c.A), T(c.B), c.Drapeaux), c.Attendu)
            << QString(T(c.A) + u" / "_s + T(c.B)).toStdString() << " drapeaux " << c.Drapeaux;

    EXPECT_EQ(ComparerTextesSansCasseNiAccents(T(u"CÔTÉ"), u"cote"_s), 0);
    EXPECT_EQ(ComparerTextesSansCasseNiAccents(u"a"_s, u"b"_s), -1);
    // The comparison itself failing.
    EXPECT_EQ(ComparerTextes(u"a"_s, u"a"_s, 0x40000000), -2);
}

TEST(ComparerTextes, TextesDifferents)
{
    EXPECT_FALSE(TextesDifferents(T(u" Élève\t"), u"eleve"_s));
    EXPECT_FALSE(TextesDifferents(u"eleve"_s, T(u"ÉLEVÉ \r\n")));
    EXPECT_FALSE(TextesDifferents(QString(), u"  "_s));
    EXPECT_TRUE(TextesDifferents(u"eleve"_s, u"eleves"_s));
    EXPECT_TRUE(TextesDifferents(u"a b"_s, u"ab"_s));
}

TEST(Pliage, SansAccentsLigaturesNormalisation)
{
    EXPECT_EQ(SansAccents(T(u"Élève à l'hôpital, ça")), u"Eleve a l'hopital, ca"_s);
    EXPECT_EQ(SansAccents(T(u"e\u0301")), u"e"_s);
    // Only the combining diacritical marks go: ligatures and other letters stay.
    EXPECT_EQ(SansAccents(T(u"œ ß ø")), T(u"œ ß ø"));
    EXPECT_EQ(SansAccents(QString()), QString());

    EXPECT_EQ(DevelopperLigatures(T(u"cœur Æsop")), u"coeur AEsop"_s);
    EXPECT_EQ(DevelopperLigatures(QString()), QString());

    EXPECT_EQ(NormaliserPourComparaison(T(u"ÉLÈVE Œ"), 1), T(u"élève œ"));
    EXPECT_EQ(NormaliserPourComparaison(T(u"ÉLÈVE Œ"), 3), T(u"eleve œ"));
    for (Integer mode : {0, 2, 4, -1})
        EXPECT_EQ(NormaliserPourComparaison(T(u"ÉLÈVE"), mode), T(u"ÉLÈVE"));

    // An empty text is never a failing fold, whatever the flags.
    EXPECT_EQ(PlierTexte(QString(), MAP_PRECOMPOSED | MAP_COMPOSITE), QString());
}

TEST(Encodages, DetecterEncodage)
{
    auto octets = [](std::initializer_list<int> v) {
        TBytes r;
        for (int x : v)
            r.append(char(x));
        return r;
    };
    TEncoding* defaut = TEncoding::ANSI();
    const struct
    {
        TBytes Octets;
        TEncoding* Attendu;
        Integer Longueur;
    } cas[] = {
        {octets({0xEF, 0xBB, 0xBF, 0x41}), TEncoding::UTF8(), 3},
        {octets({0xEF, 0xBB, 0xBF}), TEncoding::UTF8(), 3},
        {octets({0xFF, 0xFE, 0x41, 0x00}), TEncoding::Unicode(), 2},
        {octets({0xFE, 0xFF, 0x00, 0x41}), TEncoding::BigEndianUnicode(), 2},
        {octets({0xEF, 0xBB}), defaut, 0},
        {octets({0x41, 0x42}), defaut, 0},
        {TBytes(), defaut, 0},
    };
    for (const auto& c : cas) {
        TEncoding* trouve = nullptr;
        EXPECT_EQ(DetecterEncodage(c.Octets, trouve, defaut), c.Longueur);
        EXPECT_EQ(trouve, c.Attendu);
    }
}

TEST(Encodages, LibererEncodage)
{
    TEncoding* standard = TEncoding::UTF8();
    LibererEncodage(standard);
    EXPECT_EQ(standard, nullptr);
    EXPECT_EQ(TEncoding::UTF8()->GetBytes(u"a"_s), TBytes("a")); // still alive

    TEncoding* cree = TEncoding::GetEncoding(28605);
    LibererEncodage(cree);
    EXPECT_EQ(cree, nullptr);

    TEncoding* aucun = nullptr;
    LibererEncodage(aucun);
    EXPECT_EQ(aucun, nullptr);
}

TEST(Encodages, ConvertirParEncodage)
{
    EXPECT_EQ(ConvertirParEncodage(T(u"é€Ł"), TEncoding::ANSI()), T(u"é€L"));
    EXPECT_EQ(ConvertirParEncodage(T(u"é€Ł"), TEncoding::ASCII()), u"e?L"_s);
    EXPECT_EQ(ConvertirParEncodage(T(u"é€Ł"), TEncoding::UTF8()), T(u"é€Ł"));
}

TEST(NomFichierValide, CaracteresInterditsEspacesEtAccents)
{
    const struct
    {
        const char16_t* Texte;
        const char16_t* Attendu;
    } cas[] = {
        {u"Rapport: 2024/25 élève", u"Rapport_202425_eleve"},
        {u"cœur d'Œdipe", u"coeur_d'OEdipe"},
        {u"a?b*c,d\"e~f<g>h|i\\j:k/l", u"abcdefghijkl"},
        {u"中文.txt", u".txt"},
        {u"", u""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(NomFichierValide(T(c.Texte)), T(c.Attendu)) << QString(T(c.Texte)).toStdString();
}

} // namespace
