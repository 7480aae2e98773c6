#include "compat/nls/Nls.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

QString T(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// Restores the French locale whatever a test set.
class LocaleFrancaise : public ::testing::Test
{
protected:
    void TearDown() override { DefinirLocaleUtilisateur(QString::fromLatin1(LocaleUtilisateurParDefaut)); }
};

struct CasComparaison
{
    const char16_t* A;
    const char16_t* B;
    Cardinal Drapeaux;
    Integer Attendu; // CSTR_*
};

TEST(CompareStringLocale, OrdreFrancaisSelonLesDrapeaux)
{
    const Cardinal sansCasse = NORM_IGNORECASE;
    const Cardinal sansAccents = NORM_IGNORENONSPACE;
    const Cardinal niCasseNiAccents = NORM_IGNORECASE | NORM_IGNORENONSPACE;
    const CasComparaison cas[] = {
        // Tertiary: accents and case both count; accents weigh more than case.
        {u"élève", u"eleve", 0, CSTR_GREATER_THAN},
        {u"élève", u"Elève", 0, CSTR_GREATER_THAN},
        {u"eleve", u"Elève", 0, CSTR_LESS_THAN},
        {u"cote", u"Cote", 0, CSTR_LESS_THAN}, // lower case first
        // ICU's French orders accents from the start of the word.
        {u"cote", u"coté", 0, CSTR_LESS_THAN},
        {u"coté", u"côte", 0, CSTR_LESS_THAN},
        {u"côte", u"côté", 0, CSTR_LESS_THAN},
        // Letters before accents: the accent only decides between equal letters.
        {u"élève", u"elevz", 0, CSTR_LESS_THAN},
        {u"Zoé", u"zoe", 0, CSTR_GREATER_THAN},
        // The same text composed or decomposed is the same text.
        {u"\u00E9l\u00E8ve", u"e\u0301le\u0300ve", 0, CSTR_EQUAL},
        // Ignoring case keeps accents.
        {u"ELEVE", u"eleve", sansCasse, CSTR_EQUAL},
        {u"Élève", u"élève", sansCasse, CSTR_EQUAL},
        {u"élève", u"eleve", sansCasse, CSTR_GREATER_THAN},
        {u"cote", u"côte", sansCasse, CSTR_LESS_THAN},
        {u"cote", u"côte", LINGUISTIC_IGNORECASE, CSTR_LESS_THAN},
        // Ignoring accents keeps case.
        {u"élève", u"eleve", sansAccents, CSTR_EQUAL},
        {u"élève", u"Eleve", sansAccents, CSTR_LESS_THAN},
        {u"côté", u"cote", LINGUISTIC_IGNOREDIACRITIC, CSTR_EQUAL},
        // Ignoring both.
        {u"Élève", u"eleve", niCasseNiAccents, CSTR_EQUAL},
        {u"CÔTÉ", u"cote", niCasseNiAccents, CSTR_EQUAL},
        {u"élève", u"elevf", niCasseNiAccents, CSTR_LESS_THAN},
        {u"", u"", niCasseNiAccents, CSTR_EQUAL},
        {u"", u"a", 0, CSTR_LESS_THAN},
    };
    for (const CasComparaison& c : cas)
        EXPECT_EQ(CompareStringLocale(T(c.A), T(c.B), c.Drapeaux), c.Attendu)
            << QString(T(c.A) + u" / "_s + T(c.B)).toStdString() << " drapeaux " << std::hex << c.Drapeaux;
}

TEST(CompareStringLocale, TraitsEtApostrophesSelonLeTri)
{
    // Word sort: hyphens and apostrophes only break ties, so "co-op" sits
    // next to "coop" and before "cote"...
    EXPECT_EQ(CompareStringLocale(u"co-op"_s, u"cote"_s, 0), CSTR_LESS_THAN);
    EXPECT_EQ(CompareStringLocale(T(u"l\u2019école"), u"lecture"_s, 0), CSTR_LESS_THAN);
    // ...but never equals it.
    EXPECT_NE(CompareStringLocale(u"co-op"_s, u"coop"_s, 0), CSTR_EQUAL);
    EXPECT_NE(CompareStringLocale(u"co-op"_s, u"COOP"_s, NORM_IGNORECASE), CSTR_EQUAL);
    // String sort: the hyphen is punctuation, before every letter.
    EXPECT_EQ(CompareStringLocale(u"co-op"_s, u"coa"_s, SORT_STRINGSORT), CSTR_LESS_THAN);
    EXPECT_EQ(CompareStringLocale(u"co-op"_s, u"coa"_s, 0), CSTR_GREATER_THAN);
    // Ignoring symbols drops them altogether.
    EXPECT_EQ(CompareStringLocale(u"co-op !"_s, u"coop"_s, NORM_IGNORESYMBOLS), CSTR_EQUAL);
}

TEST(CompareStringLocale, AutresDrapeaux)
{
    EXPECT_EQ(CompareStringLocale(u"a10"_s, u"a9"_s, 0), CSTR_LESS_THAN);
    EXPECT_EQ(CompareStringLocale(u"a10"_s, u"a9"_s, SORT_DIGITSASNUMBERS), CSTR_GREATER_THAN);
    EXPECT_EQ(CompareStringLocale(T(u"\uFF21\uFF22"), u"AB"_s, NORM_IGNOREWIDTH), CSTR_EQUAL);
    EXPECT_NE(CompareStringLocale(T(u"\uFF21\uFF22"), u"AB"_s, 0), CSTR_EQUAL);
    EXPECT_EQ(CompareStringLocale(T(u"\u30AB"), T(u"\u304B"), NORM_IGNOREKANATYPE), CSTR_EQUAL);
}

TEST(CompareStringLocale, DrapeauInconnuEchoueAvecEINVAL)
{
    errno = 0;
    EXPECT_EQ(CompareStringLocale(u"a"_s, u"a"_s, 0x40000000), 0);
    EXPECT_EQ(DerniereErreurNls(), Cardinal(EINVAL));
}

TEST_F(LocaleFrancaise, LaLocaleEstUnReglage)
{
    EXPECT_EQ(LocaleUtilisateur(), u"fr_FR"_s);
    // ä sorts with a in French, after z in Swedish.
    EXPECT_EQ(CompareStringLocale(T(u"ä"), u"z"_s, 0), CSTR_LESS_THAN);
    DefinirLocaleUtilisateur(u"sv_SE"_s);
    EXPECT_EQ(LocaleUtilisateur(), u"sv_SE"_s);
    EXPECT_EQ(CompareStringLocale(T(u"ä"), u"z"_s, 0), CSTR_GREATER_THAN);
    DefinirLocaleUtilisateur(u"fr_FR"_s);
    EXPECT_EQ(CompareStringLocale(T(u"ä"), u"z"_s, 0), CSTR_LESS_THAN);
}

TEST_F(LocaleFrancaise, UnChangementDeLocaleAtteintTousLesThreads)
{
    // Both threads compare in French first, so that each holds its collator.
    Integer autreAvant = 0;
    Integer autreApres = 0;
    std::thread autre([&] { autreAvant = CompareStringLocale(T(u"ä"), u"z"_s, 0); });
    autre.join();
    EXPECT_EQ(autreAvant, CSTR_LESS_THAN);
    EXPECT_EQ(CompareStringLocale(T(u"ä"), u"z"_s, 0), CSTR_LESS_THAN);

    DefinirLocaleUtilisateur(u"sv_SE"_s);
    EXPECT_EQ(CompareStringLocale(T(u"ä"), u"z"_s, 0), CSTR_GREATER_THAN);
    std::thread encore([&] { autreApres = CompareStringLocale(T(u"ä"), u"z"_s, 0); });
    encore.join();
    EXPECT_EQ(autreApres, CSTR_GREATER_THAN);
}

struct CasPliage
{
    Cardinal Drapeaux;
    const char16_t* Source;
    const char16_t* Attendu;
};

TEST(FoldString, Pliages)
{
    const CasPliage cas[] = {
        {MAP_COMPOSITE, u"é", u"e\u0301"},
        {MAP_COMPOSITE, u"Ǖ", u"U\u0308\u0304"},
        {MAP_PRECOMPOSED, u"e\u0301", u"é"},
        {MAP_PRECOMPOSED, u"abc", u"abc"},
        {MAP_EXPAND_LIGATURES, u"cœur Œuvre æ ß ﬁn", u"coeur OEuvre ae ss fin"},
        {MAP_FOLDDIGITS, u"\u0663\u0969x9", u"33x9"},
        {MAP_FOLDCZONE, u"\uFF21\uFB01", u"Afi"},
        {MAP_FOLDCZONE | MAP_PRECOMPOSED, u"\uFF21e\u0301", u"Aé"},
        // A supplementary character goes through untouched.
        {MAP_EXPAND_LIGATURES, u"a\U0001F600b", u"a\U0001F600b"},
    };
    for (const CasPliage& c : cas) {
        QString r;
        ASSERT_TRUE(FoldString(c.Drapeaux, T(c.Source), r)) << QString(T(c.Source)).toStdString();
        EXPECT_EQ(r, T(c.Attendu)) << std::hex << c.Drapeaux;
    }
}

TEST(FoldString, DrapeauxRefusesEtTexteVide)
{
    const Cardinal refuses[] = {0, 0x1, MAP_PRECOMPOSED | MAP_COMPOSITE, MAP_EXPAND_LIGATURES | MAP_COMPOSITE,
                                MAP_EXPAND_LIGATURES | MAP_PRECOMPOSED};
    for (Cardinal d : refuses) {
        QString r = u"inchangé"_s;
        errno = 0;
        EXPECT_FALSE(FoldString(d, u"x"_s, r)) << std::hex << d;
        EXPECT_EQ(DerniereErreurNls(), Cardinal(EINVAL));
        EXPECT_EQ(r, u"inchangé"_s);
    }
    QString r;
    errno = 0;
    EXPECT_FALSE(FoldString(MAP_COMPOSITE, QString(), r));
    EXPECT_EQ(DerniereErreurNls(), Cardinal(EINVAL));
}

TEST_F(LocaleFrancaise, CasseLinguistiqueGardeLaLongueur)
{
    EXPECT_EQ(MajusculesLocale(T(u"élève ß œ")), T(u"ÉLÈVE ß Œ"));
    EXPECT_EQ(MinusculesLocale(T(u"ÉLÈVE İ I")), T(u"élève i i"));
    EXPECT_EQ(MajusculesLocale(T(u"i\U00010428")), T(u"I\U00010400"));
    EXPECT_EQ(MajusculeLocale(u'é'), QChar(u'É'));

    DefinirLocaleUtilisateur(u"tr_TR"_s);
    EXPECT_EQ(MajusculesLocale(u"istanbul"_s), T(u"İSTANBUL"));
    EXPECT_EQ(MinusculesLocale(u"ISPARTA"_s), T(u"ısparta"));
}

TEST(LCMapStringLocale, Drapeaux)
{
    QString r;
    ASSERT_TRUE(LCMapStringLocale(LCMAP_UPPERCASE | LCMAP_LINGUISTIC_CASING, T(u"côté"), r));
    EXPECT_EQ(r, T(u"CÔTÉ"));
    ASSERT_TRUE(LCMapStringLocale(LCMAP_LOWERCASE, T(u"CÔTÉ"), r));
    EXPECT_EQ(r, T(u"côté"));
    for (Cardinal d : {Cardinal(0), LCMAP_LINGUISTIC_CASING, LCMAP_LOWERCASE | LCMAP_UPPERCASE, LCMAP_LOWERCASE | 0x4}) {
        errno = 0;
        EXPECT_FALSE(LCMapStringLocale(d, u"x"_s, r)) << std::hex << d;
        EXPECT_EQ(DerniereErreurNls(), Cardinal(EINVAL));
    }
}

TEST(ErreursSysteme, MessageEtDerniereErreur)
{
    const QString message = MessageErreurSysteme(ENOENT);
    EXPECT_FALSE(message.isEmpty());
    EXPECT_TRUE(QString::fromLocal8Bit(std::strerror(ENOENT)).startsWith(message));
    EXPECT_FALSE(message.endsWith(u'.'));
    DefinirDerniereErreurNls(EACCES);
    EXPECT_EQ(DerniereErreurNls(), Cardinal(EACCES));
}

} // namespace
