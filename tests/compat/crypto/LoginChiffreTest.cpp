#include "compat/crypto/LoginChiffre.h"

#include "compat/nls/Nls.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

TEST(LoginChiffre, TrimmedTextComesBackAndModeIsOne)
{
    const TypeLoginChiffre login = TypeLoginChiffre::Create(u"  dupont.m \t"_s);
    EXPECT_EQ(login.GetValeur(), u"dupont.m"_s);
    EXPECT_EQ(login.FModeComparaison, 1u);
    // Nonce, one enciphered byte per UTF-8 byte, tag: the clear text is not there.
    EXPECT_EQ(login.FValeurChiffree.size(), 12 + 8 + 16);
    EXPECT_FALSE(login.FValeurChiffree.contains("dupont"));
    EXPECT_EQ(DechiffrerOctetsLogin(login.FValeurChiffree), QByteArray("dupont.m"));
}

TEST(LoginChiffre, EmptyLoginIsTheEmptyArray)
{
    const TypeLoginChiffre login = TypeLoginChiffre::Create(u"   "_s);
    EXPECT_TRUE(login.FValeurChiffree.isEmpty());
    EXPECT_EQ(login.GetValeur(), QString());
    EXPECT_TRUE(DechiffrerOctetsLogin({}).isEmpty());
}

TEST(LoginChiffre, TwoEnciphermentsDifferButCompareEqual)
{
    const TypeLoginChiffre a = TypeLoginChiffre::Create(u"élève"_s);
    const TypeLoginChiffre b = TypeLoginChiffre::Create(u"élève"_s);
    EXPECT_NE(a.FValeurChiffree, b.FValeurChiffree);
    EXPECT_EQ(TypeLoginChiffre::ComparerPourIndex(a, b, 0), 0);
    EXPECT_EQ(DechiffrerOctetsLogin(a.FValeurChiffree), DechiffrerOctetsLogin(b.FValeurChiffree));
}

TEST(LoginChiffre, ComparisonFollowsTheLocaleAndItsFlags)
{
    struct Cas
    {
        const char16_t* Gauche;
        const char16_t* Droite;
        Cardinal Drapeaux;
        Integer Attendu;
    };
    const std::vector<Cas> cas = {
        {u"abc", u"abd", 0, -1},
        {u"abd", u"abc", 0, 1},
        {u"abc", u"ABC", NORM_IGNORECASE, 0},
        {u"eleve", u"Élève", NORM_IGNORECASE | NORM_IGNORENONSPACE, 0},
        {u"eleve", u"élève", 0, -1},
        // The locale puts é between e and f, where the code units would not.
        {u"école", u"fort", 0, -1},
    };
    for (const Cas& c : cas) {
        const TypeLoginChiffre g = TypeLoginChiffre::Create(QString::fromUtf16(c.Gauche));
        const TypeLoginChiffre d = TypeLoginChiffre::Create(QString::fromUtf16(c.Droite));
        EXPECT_EQ(TypeLoginChiffre::ComparerPourIndex(g, d, c.Drapeaux), c.Attendu)
            << QString::fromUtf16(c.Gauche).toStdString() << " / " << QString::fromUtf16(c.Droite).toStdString();
    }
}

TEST(LoginChiffre, AlteredOrForeignValuesDoNotDecipher)
{
    TypeLoginChiffre login = TypeLoginChiffre::Create(u"martin"_s);
    TypeLoginChiffre altere = login;
    altere.FValeurChiffree[14] = char(altere.FValeurChiffree[14] ^ 1);
    TypeLoginChiffre court;
    court.FValeurChiffree = QByteArray(20, 'x');

    for (const TypeLoginChiffre* mauvais : {&altere, &court}) {
        try {
            mauvais->GetValeur();
            FAIL() << "no exception";
        } catch (const EErreurDechiffrement& e) {
            EXPECT_EQ(e.Message(), u"Erreur de déchiffrement."_s);
        }
        EXPECT_THROW(TypeLoginChiffre::ComparerPourIndex(login, *mauvais, 0), EErreurDechiffrement);
        EXPECT_THROW(DechiffrerOctetsLogin(mauvais->FValeurChiffree), EErreurDechiffrement);
    }
    // The same bytes are equal without being deciphered.
    EXPECT_EQ(TypeLoginChiffre::ComparerPourIndex(altere, altere, 0), 0);
    TypeLoginChiffre copie;
    copie.FValeurChiffree = QByteArray(altere.FValeurChiffree.constData(), altere.FValeurChiffree.size());
    EXPECT_EQ(TypeLoginChiffre::ComparerPourIndex(altere, copie, 0), 0);
}

// Texts the comparison without flags finds equal share their equality
// bytes, although their clear bytes differ.
TEST(LoginChiffre, EqualityBytesFollowTheComparison)
{
    const TypeLoginChiffre compose = TypeLoginChiffre::Create(u"andr\u00e9"_s);
    const TypeLoginChiffre decompose = TypeLoginChiffre::Create(u"andre\u0301"_s);
    ASSERT_EQ(TypeLoginChiffre::ComparerPourIndex(compose, decompose, 0), 0);
    EXPECT_NE(DechiffrerOctetsLogin(compose.FValeurChiffree), DechiffrerOctetsLogin(decompose.FValeurChiffree));
    EXPECT_EQ(OctetsEgaliteLogin(compose.FValeurChiffree), OctetsEgaliteLogin(decompose.FValeurChiffree));

    const TypeLoginChiffre majuscules = TypeLoginChiffre::Create(u"ANDR\u00c9"_s);
    ASSERT_NE(TypeLoginChiffre::ComparerPourIndex(compose, majuscules, 0), 0);
    EXPECT_NE(OctetsEgaliteLogin(compose.FValeurChiffree), OctetsEgaliteLogin(majuscules.FValeurChiffree));
}

} // namespace
