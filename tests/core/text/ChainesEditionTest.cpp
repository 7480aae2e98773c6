#include "core/text/Chaines.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString T(const char16_t* s)
{
    return QString::fromUtf16(s);
}

TEST(Recherche, DernierePositionCaractere)
{
    const struct
    {
        char16_t C;
        const char16_t* S;
        Integer Limite;
        Integer Attendu;
    } cas[] = {
        {u'a', u"abca", 0, 4},  {u'a', u"abca", 3, 1}, {u'a', u"abca", 4, 4}, {u'a', u"abca", 10, 4},
        {u'a', u"abca", -1, 4}, {u'z', u"abca", 0, 0}, {u'a', u"", 0, 0},     {u'b', u"abca", 1, 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DernierePositionCaractere(QChar(c.C), T(c.S), c.Limite), c.Attendu) << c.Limite;
}

TEST(Recherche, DernierePositionChaine)
{
    const struct
    {
        const char16_t* P;
        const char16_t* S;
        Integer Limite;
        Integer Attendu;
    } cas[] = {
        {u"ab", u"abxab", 0, 4},
        {u"ab", u"abxab", 3, 1},  // the occurrence at 4 starts after the limit
        {u"ab", u"abxab", 4, 4},
        {u"ab", u"abxab", 99, 4},
        {u"aa", u"aaa", 0, 2},    // overlapping occurrences: the last start
        {u"abc", u"ab", 0, 0},    // longer than the text
        {u"zz", u"abxab", 0, 0},
        {u"", u"abc", 0, 4},      // an empty pattern gives the start bound
        {u"", u"abc", 2, 2},
        {u"", u"", 0, 1},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DernierePositionChaine(T(c.P), T(c.S), c.Limite), c.Attendu)
            << QString(T(c.P) + u" in "_s + T(c.S)).toStdString() << " limite " << c.Limite;
}

TEST(Recherche, CasseDesSeulesLettresAsciiEtChiffres)
{
    EXPECT_TRUE(CaracteresEgauxSansCasse(u'a', u'A'));
    EXPECT_TRUE(CaracteresEgauxSansCasse(u'Z', u'z'));
    EXPECT_FALSE(CaracteresEgauxSansCasse(u'é', u'É'));
    // Same distance as a and A, but not letters.
    EXPECT_FALSE(CaracteresEgauxSansCasse(u'[', u'{'));
    EXPECT_FALSE(CaracteresEgauxSansCasse(u'@', u'`'));
    EXPECT_TRUE(CaractereDansChaineSansCasse(u'Q', u"abq"_s));
    EXPECT_FALSE(CaractereDansChaine(u'Q', u"abq"_s));
    EXPECT_FALSE(CaractereDansChaineSansCasse(u'{', u"[x"_s));

    EXPECT_TRUE(EstChiffre(u'0'));
    EXPECT_TRUE(EstChiffre(u'9'));
    EXPECT_FALSE(EstChiffre(QChar(0x0663))); // Arabic-Indic three
    EXPECT_FALSE(EstChiffre(u'a'));

    EXPECT_FALSE(ContientNonAscii(u"abc~\x7F"_s));
    EXPECT_TRUE(ContientNonAscii(T(u"abé")));
}

TEST(Edition, SupprimerRemplacerGarder)
{
    QString s = u"a,b;c,"_s;
    SupprimerCaracteres(s, u",;"_s);
    EXPECT_EQ(s, u"abc"_s);

    // The list is taken in order: the "b" brought by the first replacement
    // is replaced again by the second.
    s = u"a-b"_s;
    RemplacerCaracteres(s, u"-b"_s, u"bb"_s);
    EXPECT_EQ(s, u"abbbbbb"_s);

    s = u"tél. 01 23-45"_s;
    GarderChiffres(s);
    EXPECT_EQ(s, u"012345"_s);
}

TEST(Edition, EspacesEtTabulations)
{
    QString s = u" \t x \t"_s;
    EXPECT_EQ(SupprimerEspacesDebut(s), 3);
    EXPECT_EQ(s, u"x \t"_s);
    s = u" \t x \t"_s;
    EXPECT_EQ(SupprimerEspacesFin(s), 2);
    EXPECT_EQ(s, u" \t x"_s);
    s = u" \t x \t"_s;
    EXPECT_EQ(SupprimerEspacesDebutEtFin(s), 5);
    EXPECT_EQ(s, u"x"_s);
    // Only spaces and tabs: a line break or a non-breaking space stays.
    s = u"\n\u00A0x "_s;
    EXPECT_EQ(SupprimerEspacesDebutEtFin(s), 1);
    EXPECT_EQ(s, u"\n\u00A0x"_s);
    s = u"  "_s;
    EXPECT_EQ(SupprimerEspacesDebutEtFin(s), 2);
    EXPECT_TRUE(s.isEmpty());
}

TEST(Edition, CompleterEtConcatener)
{
    QString r;
    CompleterADroite(u"ab"_s, r, 4);
    EXPECT_EQ(r, u"ab  "_s);
    CompleterADroite(u"abcde"_s, r, 3);
    EXPECT_EQ(r, u"abcde"_s);

    const struct
    {
        const char16_t* Avant;
        const char16_t* Ajout;
        const char16_t* Concatene;
        const char16_t* Ajoute;
    } cas[] = {
        {u"x", u"", u"x,", u"x"},
        {u"x", u"y", u"x,y", u"x,y"},
        {u"", u"y", u"y", u"y"},
        {u"", u"", u"", u""},
    };
    for (const auto& c : cas) {
        QString concatene = T(c.Avant);
        ConcatenerAvecSeparateur(concatene, T(c.Ajout), u","_s);
        EXPECT_EQ(concatene, T(c.Concatene));
        QString ajoute = T(c.Avant);
        AjouterAvecSeparateur(ajoute, T(c.Ajout), u","_s);
        EXPECT_EQ(ajoute, T(c.Ajoute));
    }
}

TEST(Edition, PremiereLettreMajuscule)
{
    EXPECT_EQ(PremiereLettreMajuscule(T(u"élève")), T(u"Élève"));
    EXPECT_EQ(PremiereLettreMajuscule(u"deux mots"_s), u"Deux mots"_s);
    EXPECT_EQ(PremiereLettreMajuscule(QString()), QString());
}

TEST(Edition, ReduireSuites)
{
    const TSysCharSet blancs{' ', '_'};
    EXPECT_EQ(ReduireSuites(u"a  b  "_s, blancs, u'_'), u"a_b_"_s);
    EXPECT_EQ(ReduireSuites(u" _a"_s, blancs, u'-'), u"-a"_s);
    EXPECT_EQ(ReduireSuites(QString(), blancs, u'_'), QString());
    // U+0141 shares its low byte with 'A' but is above 255: never in a set.
    const TSysCharSet lettreA{'A'};
    EXPECT_EQ(ReduireSuites(T(u"\u0141AA\u0141"), lettreA, u'*'), T(u"\u0141*\u0141"));
}

TEST(Edition, ExtraireJusquASeparateur)
{
    const struct
    {
        const char16_t* Texte;
        const char16_t* Separateur;
        const char16_t* Resultat;
        const char16_t* Reste;
    } cas[] = {
        {u"cle=valeur", u"=", u"cle", u"valeur"},
        {u"cle", u"=", u"cle", u""},
        {u"", u"=", u"", u""},
        {u"a=b=c", u"=", u"a", u"b=c"},
        {u"=b", u"=", u"", u"b"},
        {u"a::b", u"::", u"a", u"b"},
        {u"a:b", u"", u"a:b", u""}, // an empty separator is found nowhere
    };
    for (const auto& c : cas) {
        QString texte = T(c.Texte);
        EXPECT_EQ(ExtraireJusquASeparateur(texte, T(c.Separateur)), T(c.Resultat));
        EXPECT_EQ(texte, T(c.Reste));
        if (QString(T(c.Separateur)).size() == 1) {
            QString texte2 = T(c.Texte);
            EXPECT_EQ(ExtraireJusquACaractere(texte2, QString(T(c.Separateur))[0]), T(c.Resultat));
            EXPECT_EQ(texte2, T(c.Reste));
        }
    }
}

TEST(Tags, ConversionsDeBits)
{
    EXPECT_EQ(EntierEnTag(-1), TTag(-1)); // sign-extended
    EXPECT_EQ(CardinalEnTag(0xFFFFFFFFu), TTag(0xFFFFFFFFll)); // zero-extended
    EXPECT_EQ(TagEnCardinal(TTag(0x1234567887654321ll)), 0x87654321u);
    EXPECT_EQ(TagEnCardinal(EntierEnTag(-2)), 0xFFFFFFFEu);
    EXPECT_EQ(OctetEnTag(0xFF), TTag(255));
    EXPECT_TRUE(TagEnBooleen(TTag(0x100000000ll)));
    EXPECT_FALSE(TagEnBooleen(BooleenEnTag(false)));
    int valeur = 0;
    EXPECT_EQ(TagEnObjet<int>(ObjetEnTag(&valeur)), &valeur);
    EXPECT_EQ(TagEnPointeur(PointeurEnTag(nullptr)), nullptr);
}

} // namespace
