#include "core/text/Chaines.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString T(const char16_t* s)
{
    return QString::fromUtf16(s);
}

TStringDynArray Liste(std::initializer_list<const char16_t*> textes)
{
    TStringDynArray r;
    for (const char16_t* t : textes)
        r.append(T(t));
    return r;
}

TEST(Decoupage, DecouperChaine)
{
    const struct
    {
        const char16_t* Texte;
        const char16_t* Separateur;
        Integer Maximum;
        TStringDynArray Attendu;
    } cas[] = {
        {u"a;b;c", u";", 2, Liste({u"a", u"b;c"})},
        {u"a;b;c", u";", -1, Liste({u"a", u"b", u"c"})},
        {u"a;b;c", u";", -7, Liste({u"a", u"b", u"c"})},
        {u"a;b;c", u";", 0, Liste({})},
        {u"a;b;c", u";", 1, Liste({u"a;b;c"})},
        {u"a;b;c", u";", 3, Liste({u"a", u"b", u"c"})},
        {u"a;b;c", u";", 9, Liste({u"a", u"b", u"c"})},
        {u"", u";", -1, Liste({u""})},
        {u"a;", u";", -1, Liste({u"a", u""})},
        {u";a;;b", u";", -1, Liste({u"", u"a", u"", u"b"})},
        {u"a::b::c", u"::", 2, Liste({u"a", u"b::c"})},
        {u"a:b", u"::", -1, Liste({u"a:b"})},
        // No separator to cut at: the whole text is the one part.
        {u"abc", u"", -1, Liste({u"abc"})},
        {u"", u"", -1, Liste({u""})},
        {u"abc", u"", 0, Liste({})},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DecouperChaine(T(c.Texte), T(c.Separateur), c.Maximum), c.Attendu)
            << QString(T(c.Texte)).toStdString() << " max " << c.Maximum;
}

TEST(Decoupage, JoindreChaines)
{
    EXPECT_EQ(JoindreChaines(u", "_s, Liste({})), QString());
    EXPECT_EQ(JoindreChaines(u", "_s, Liste({u"a"})), u"a"_s);
    EXPECT_EQ(JoindreChaines(u", "_s, Liste({u"a", u"", u"b"})), u"a, , b"_s);
    EXPECT_EQ(DecouperChaine(JoindreChaines(u"|"_s, Liste({u"x", u"", u"y"})), u"|"_s), Liste({u"x", u"", u"y"}));
}

TEST(ListeEchappee, SerialiserPuisRelire)
{
    EXPECT_EQ(SerialiserListeEchappee(Liste({u"a;b", u"c"}), u';', u'\\'), u"a\\;b;c;"_s);
    EXPECT_EQ(DeserialiserListeEchappee(u"a\\;b;c;"_s, u';', u'\\'), Liste({u"a;b", u"c"}));
    EXPECT_EQ(SerialiserListeEchappee(Liste({}), u';', u'\\'), QString());
    EXPECT_EQ(DeserialiserListeEchappee(QString(), u';', u'\\'), Liste({}));

    const TStringDynArray difficiles[] = {
        Liste({u""}),
        Liste({u"", u""}),
        Liste({u"\\", u";;", u"\\;x\\"}),
        Liste({u"é", u"fin;"}),
    };
    for (const TStringDynArray& liste : difficiles) {
        const QString texte = SerialiserListeEchappee(liste, u';', u'\\');
        EXPECT_EQ(DeserialiserListeEchappee(texte, u';', u'\\'), liste) << texte.toStdString();
    }
    // The escape takes any next character literally.
    EXPECT_EQ(DeserialiserListeEchappee(u"\\a\\\\;"_s, u';', u'\\'), Liste({u"a\\"}));
}

TEST(ListeEchappee, TexteTronqueLeve)
{
    for (const QString& texte : {u"a\\;b;c"_s, u"a;b\\"_s, u"\\"_s, u"x"_s}) {
        try {
            DeserialiserListeEchappee(texte, u';', u'\\');
            ADD_FAILURE() << texte.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), T(u"Chaîne de caractères tronquée"));
        }
    }
}

TEST(FinsDeLigne, ToutesLesFormesDeviennentLeStyle)
{
    const struct
    {
        const char16_t* Texte;
        const char16_t* EnCRLF;
    } cas[] = {
        {u"a\rb\nc\r\nd\n\re", u"a\r\nb\r\nc\r\nd\r\ne"},
        {u"\n\r\n", u"\r\n\r\n"},   // LF CR, then LF
        {u"\r\r", u"\r\n\r\n"},
        {u"\r\n\r\n", u"\r\n\r\n"},
        {u"x\n", u"x\r\n"},
        {u"", u""},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(AjusterFinsDeLigne(T(c.Texte), TTextLineBreakStyle::tlbsCRLF), T(c.EnCRLF));
        EXPECT_EQ(AjusterFinsDeLigneParDefaut(T(c.Texte)), T(c.EnCRLF));
        EXPECT_EQ(AjusterFinsDeLigne(T(c.Texte), TTextLineBreakStyle::tlbsLF), T(c.EnCRLF).replace(u"\r\n"_s, u"\n"_s));
    }
}

TEST(CouperLignes, CoupeApresLeDernierEspaceOuDansLeMot)
{
    const struct
    {
        const char16_t* Texte;
        Integer Largeur;
        const char16_t* Attendu;
    } cas[] = {
        {u"un deux trois", 7, u"un \r\ndeux \r\ntrois"},
        {u"un deux trois", 13, u"un deux trois"},
        {u"abcdefgh", 3, u"abc\r\ndef\r\ngh"},
        {u"abc", 1, u"a\r\nb\r\nc"},
        // Existing breaks are kept and each line is wrapped on its own.
        {u"un deux\r\ntrois quatre", 5, u"un \r\ndeux\r\ntrois\r\n \r\nquatr\r\ne"},
        {u"ab\r\ncd", 3, u"ab\r\ncd"},
        {u"abcd\r\n", 2, u"ab\r\ncd\r\n"},
        {u"", 3, u""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CouperLignesParDefaut(T(c.Texte), c.Largeur), T(c.Attendu))
            << QString(T(c.Texte)).toStdString() << " / " << c.Largeur;
    EXPECT_EQ(CouperLignesStyle(u"un deux trois"_s, 7, TTextLineBreakStyle::tlbsLF), u"un \ndeux \ntrois"_s);
    EXPECT_EQ(CouperLignes(u"un deux trois"_s, u"<br>"_s, 7), u"un <br>deux <br>trois"_s);
}

TEST(CouperLignes, LargeurSousUnLaisseLeTexte)
{
    // No width is no wrapping (the cut would never shorten the rest).
    for (Integer largeur : {0, -1, -1000}) {
        EXPECT_EQ(CouperLignesParDefaut(u"un deux"_s, largeur), u"un deux"_s);
        EXPECT_EQ(CouperLignesParDefaut(u"a\r\nb"_s, largeur), u"a\r\nb"_s);
    }
    EXPECT_EQ(CouperLignes(u"abc"_s, QString(), 1), u"abc"_s);
}

TEST(CouperLignes, TexteLongSansEpuiserLaPile)
{
    const QString texte(300000, u'x');
    const QString r = CouperLignes(texte, u"\n"_s, 1);
    EXPECT_EQ(r.size(), 2 * texte.size() - 1);
    EXPECT_EQ(r.count(u'\n'), texte.size() - 1);
}

} // namespace
