#include "compat/crypto/Aleatoire.h"
#include "compat/crypto/ChiffrementValeur.h"
#include "compat/crypto/Hachage.h"
#include "compat/crypto/LoginChiffre.h"
#include "compat/crypto/MotDePasseChiffre.h"

#include "compat/nls/Nls.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace Qt::StringLiterals;

Cardinal CleFixe()
{
    return 0x12345678;
}

// Enciphering draws its keys from a fixed source while a test runs, so
// that the bytes can be compared with the golden ones.
class CleInjectee : public ::testing::Test
{
protected:
    void SetUp() override { FAncienne = DefinirSourceCleAleatoire32(&CleFixe); }
    void TearDown() override { DefinirSourceCleAleatoire32(FAncienne); }

private:
    TSourceCleAleatoire32 FAncienne = nullptr;
};

QString Hexa(const TBytes& o)
{
    return OctetsEnHexa(o.constData(), o.size());
}

TEST_F(CleInjectee, GoldenBytesOfEncipheredTexts)
{
    struct Cas
    {
        QString Texte;
        const char* Hexa;
    };
    const Cas cas[] = {
        {u""_s, "78563412DE04C8312F7A7EE990D1CB12226448FC"},
        {u"a"_s, "78563412AF1BD72E306561F68FCED40D3D7B57E3"},
        {u"abcdefghijklmno"_s, "78563412AF76BB455A0C0991E9ABB06E5F1A37ED"},
        {u"abcdefghijklmnop"_s, "78563412AF76BB455A0C0991E9ABB06E5F1A379C1C4465D5AAE1189CF1721AD5AB64E7BB"},
        {u"Élève"_s, "785634120D9DB4E2971C0BF089C8D20B3B7D51E5"},
    };
    for (const Cas& c : cas) {
        const TBytes chiffre = ChiffrerValeurTexte(c.Texte);
        EXPECT_EQ(Hexa(chiffre), QString::fromLatin1(c.Hexa)) << c.Texte.toStdString();
        EXPECT_EQ(DechiffrerValeurTexte(chiffre), c.Texte);
        EXPECT_EQ(TypeLoginChiffre::Create(c.Texte).FValeurChiffree, chiffre);
    }
    // The empty text: sixteen padding bytes of value 16 behind the key.
    TBytes clair;
    const TBytes vide = ChiffrerValeurTexte(QString());
    ASSERT_EQ(vide.size(), 20);
    TBytes charge(16, '\0');
    AppliquerFluxChiffrant(vide.constData() + 4, charge.data(), 16, vide.constData(), 4);
    EXPECT_EQ(charge, TBytes(16, char(16)));
}

TEST_F(CleInjectee, HexadecimalFormCarriesTheModeLittleEndian)
{
    TypeLoginChiffre login = TypeLoginChiffre::Create(u"a"_s);
    const QString octets = u"78563412AF1BD72E306561F68FCED40D3D7B57E3"_s;
    struct Cas
    {
        Cardinal Mode;
        const char16_t* Suffixe;
    };
    for (const Cas& c : {Cas{0, u"00000000"}, Cas{1, u"01000000"}, Cas{3, u"03000000"}, Cas{0x01020304, u"04030201"}}) {
        login.FModeComparaison = c.Mode;
        const QString hexa = login.GetValeurHexa();
        EXPECT_EQ(hexa, octets + QString::fromUtf16(c.Suffixe));
        EXPECT_EQ(hexa.size(), 48);
        const TypeLoginChiffre relu = TypeLoginChiffre::CreateHexa(hexa);
        EXPECT_EQ(relu.FValeurChiffree, login.FValeurChiffree);
        EXPECT_EQ(relu.FModeComparaison, c.Mode);
    }
    const TypeMotDePasseChiffre mdp = TypeMotDePasseChiffre::Create(u"a"_s);
    EXPECT_EQ(mdp.GetValeurHexa(), octets + u"00000000"_s);
}

TEST(LoginChiffre, MalformedHexadecimalFormsAreRefused)
{
    const TypeLoginChiffre login = TypeLoginChiffre::Create(u"dupont"_s);
    const QString bon = login.GetValeurHexa();
    for (const QString& mauvais : {bon.toLower(), bon.left(7), bon.mid(1), bon.left(bon.size() - 9) + u"G"_s + bon.right(8),
                                   QString(), u"0100000"_s, u"0100000 "_s}) {
        try {
            TypeLoginChiffre::CreateHexa(mauvais);
            ADD_FAILURE() << mauvais.toStdString();
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), u"Valeur héxadécimale incorrecte"_s);
        }
    }
    // Eight digits alone: a value never assigned, with its mode.
    const TypeLoginChiffre vide = TypeLoginChiffre::CreateHexa(u"01000000"_s);
    EXPECT_TRUE(vide.FValeurChiffree.isEmpty());
    EXPECT_EQ(vide.FModeComparaison, 1u);
}

TEST(LoginChiffre, CreateTrimsAndDrawsANewKeyEachTime)
{
    const TypeLoginChiffre a = TypeLoginChiffre::Create(u" \t dupont \n"_s);
    const TypeLoginChiffre b = TypeLoginChiffre::Create(u"dupont"_s);
    EXPECT_EQ(a.GetValeur(), u"dupont"_s);
    EXPECT_EQ(a.FValeurChiffree.size(), 20);
    EXPECT_EQ(a.FModeComparaison, 1u);
    EXPECT_NE(a.FValeurChiffree, b.FValeurChiffree);
    EXPECT_FALSE(a.FValeurChiffree.contains("dupont"));
    // Only characters of code 32 or below are trimmed.
    EXPECT_EQ(TypeLoginChiffre::Create(u"\u00A0x\u00A0"_s).GetValeur(), u"\u00A0x\u00A0"_s);
    EXPECT_EQ(TypeLoginChiffre::Create(u"0123456789abcdef"_s).FValeurChiffree.size(), 36);
    EXPECT_EQ(TypeMotDePasseChiffre::Create(u" Secret "_s).FModeComparaison, 0u);
}

TEST(LoginChiffre, ValuesThatMustNotDecipher)
{
    const TBytes bon = ChiffrerValeurTexte(u"martin"_s);
    auto avecDernierOctet = [](quint8 dernier, bool melange) {
        // Built with a known clear payload, so that the deciphered last byte
        // and the padding are what the case says.
        TBytes charge(16, char(dernier));
        if (melange)
            charge[12] = char(dernier + 1);
        TBytes r = TBytes::fromHex("01020304") + charge;
        AppliquerFluxChiffrant(r.constData() + 4, r.data() + 4, 16, r.constData(), 4);
        return r;
    };
    struct Cas
    {
        const char* Nom;
        TBytes Octets;
    };
    const Cas cas[] = {
        {"vide", TBytes()},
        {"4 octets", bon.left(4)},
        {"3 octets", bon.left(3)},
        {"19 octets", bon.left(19)},
        {"21 octets", bon + TBytes(1, 'x')},
        {"36 - 1 octets", bon + TBytes(15, 'x')},
        {"dernier octet 0", avecDernierOctet(0, false)},
        {"dernier octet 17", avecDernierOctet(17, false)},
        {"remplissage mêlé", avecDernierOctet(4, true)},
    };
    for (const Cas& c : cas) {
        TBytes clair("x");
        EXPECT_FALSE(TryDechiffrerValeur(c.Octets, clair)) << c.Nom;
        EXPECT_TRUE(clair.isEmpty()) << c.Nom;
        QString texte = u"x"_s;
        EXPECT_FALSE(TryDechiffrerValeurTexte(c.Octets, texte)) << c.Nom;
        EXPECT_TRUE(texte.isEmpty()) << c.Nom;
        EXPECT_THROW(DechiffrerValeur(c.Octets), EErreurDechiffrement) << c.Nom;
        TypeLoginChiffre login;
        login.FValeurChiffree = c.Octets;
        try {
            login.GetValeur();
            ADD_FAILURE() << c.Nom;
        } catch (const EErreurDechiffrement& e) {
            EXPECT_EQ(e.Message(), u"Erreur de déchiffrement."_s);
        }
    }
    // The same construction with a sound padding deciphers.
    TBytes clair;
    EXPECT_TRUE(TryDechiffrerValeur(avecDernierOctet(4, false), clair));
    EXPECT_EQ(clair, TBytes(12, char(4)));
}

TEST(LoginChiffre, OddBufferIsARangeError)
{
    char tampon[3] = {};
    const char cle[4] = {1, 2, 3, 4};
    try {
        AppliquerFluxChiffrant(tampon, tampon, 3, cle, 4);
        FAIL();
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), u"La mémoire tampon de chiffrement doit être de taille paire"_s);
    }
    AppliquerFluxChiffrant(tampon, tampon, 0, cle, 4);
}

TEST(LoginChiffre, LegacyBlocks)
{
    auto bloc = [](const char* hexa, auto& v1) {
        const TBytes o = TBytes::fromHex(hexa);
        EXPECT_EQ(o.size(), qsizetype(sizeof v1.Mots));
        for (std::size_t i = 0; i < v1.Mots.size(); ++i)
            v1.Mots[i] = Cardinal(quint8(o[4 * i])) | Cardinal(quint8(o[4 * i + 1])) << 8 | Cardinal(quint8(o[4 * i + 2])) << 16 |
                         Cardinal(quint8(o[4 * i + 3])) << 24;
    };
    TypeLoginChiffreV1 plein;
    bloc("BEBAFECAD6977D02EEAC8F7E75F06A3654BEACFAFA68202897C12D23A8F26FE03D802C2CF962E865947885D8175D867679F061051AF47D0C4AEC3D7DA1"
         "95A584E18FF59D",
         plein);
    const TypeLoginChiffre login = TypeLoginChiffre::CreateV1(plein);
    EXPECT_EQ(login.GetValeur(), u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef"_s);
    EXPECT_EQ(login.FModeComparaison, 1u);

    TypeLoginChiffreV1 sixiemeNul;
    bloc("04030201D94A1F2C4B7243AFF11811C9C04CAF611029934C068B24BD3262C6FF32D70EA3BA7357FF20645AB7E996E37C76B2E77DDD71D66BB6E41ED9"
         "85CB82C40FC2FE4E",
         sixiemeNul);
    EXPECT_EQ(TypeLoginChiffre::CreateV1(sixiemeNul).GetValeur(), u"abcde"_s);

    TypeMotDePasseChiffreV1 mdpV1;
    bloc("0D0C0B0AFCF3B88AB28B5D025BF442019CF81C7A1F65A11B317918EF", mdpV1);
    const TypeMotDePasseChiffre ancien = TypeMotDePasseChiffre::CreateV1(mdpV1);
    EXPECT_EQ(ancien.GetValeur(), u"secret"_s);
    // Converted passwords compare without case, unlike those built by Create;
    // comparing the two uses the OR of the modes.
    EXPECT_EQ(ancien.FModeComparaison, 1u);
    const TypeMotDePasseChiffre nouveau = TypeMotDePasseChiffre::Create(u"SECRET"_s);
    EXPECT_TRUE(ancien.MemeValeurQue(nouveau));
    EXPECT_TRUE(nouveau.MemeValeurQue(ancien));
    EXPECT_FALSE(nouveau.MemeValeurQue(TypeMotDePasseChiffre::Create(u"secret"_s)));

    // Blocks too short for a key read as the empty text.
    EXPECT_EQ(LireValeurV1("abc", 3), QString());
}

TEST(LoginChiffre, ComparisonsFollowTheModes)
{
    struct Cas
    {
        const char16_t* Gauche;
        const char16_t* Droite;
        Cardinal Mode;
        Integer Attendu;
    };
    const Cas cas[] = {
        {u"abc", u"abd", 0, -1},
        {u"abd", u"abc", 0, 1},
        {u"abc", u"ABC", 0, -1},
        {u"abc", u"ABC", 1, 0},
        {u"Élodie", u"elodie", 3, 0},
        {u"Élodie", u"elodie", 1, 1},
        {u"Élodie", u"elodie", 0, 1},
        // The locale puts é between e and f, where the code units would not.
        {u"école", u"fort", 0, -1},
        // A mode the locale comparison refuses still orders.
        {u"b", u"a", 0x80000000, 1},
    };
    for (const Cas& c : cas) {
        const TypeLoginChiffre g = TypeLoginChiffre::Create(QString::fromUtf16(c.Gauche));
        const TypeLoginChiffre d = TypeLoginChiffre::Create(QString::fromUtf16(c.Droite));
        EXPECT_EQ(TypeLoginChiffre::ComparerPourIndex(g, d, c.Mode), c.Attendu)
            << QString::fromUtf16(c.Gauche).toStdString() << " / " << QString::fromUtf16(c.Droite).toStdString() << " mode " << c.Mode;
    }
    const TypeLoginChiffre martin = TypeLoginChiffre::Create(u"martin"_s);
    EXPECT_TRUE(martin.MemeValeurQue(TypeLoginChiffre::Create(u"MARTIN"_s)));
    EXPECT_EQ(ComparerLoginsPourTri(martin, TypeLoginChiffre::Create(u"Mártin"_s)), 0);
    EXPECT_FALSE(TypeMotDePasseChiffre::Create(u"abc"_s).MemeValeurQue(TypeMotDePasseChiffre::Create(u"ABC"_s)));
    EXPECT_TRUE(TypeMotDePasseChiffre::Create(u"abc"_s).MemeValeurQue(u"  abc "_s));
    EXPECT_FALSE(TypeMotDePasseChiffre::Create(u"abc"_s).MemeValeurQue(u"ABC"_s));
}

TEST(LoginChiffre, NeverAssignedIsNotTheEmptyText)
{
    const TypeLoginChiffre jamais;
    const TypeLoginChiffre autreJamais;
    const TypeLoginChiffre vide = TypeLoginChiffre::Create(QString());
    EXPECT_EQ(vide.FValeurChiffree.size(), 20);
    EXPECT_EQ(vide.GetValeur(), QString());
    EXPECT_EQ(TypeLoginChiffre::Comparer(jamais, autreJamais), 0);
    EXPECT_THROW(TypeLoginChiffre::Comparer(jamais, vide), EErreurDechiffrement);
    EXPECT_THROW(TypeLoginChiffre::Comparer(vide, jamais), EErreurDechiffrement);
    EXPECT_THROW(jamais.GetValeur(), EErreurDechiffrement);
    EXPECT_EQ(TypeLoginChiffre::Comparer(vide, TypeLoginChiffre::Create(u"  "_s)), 0);
    EXPECT_TRUE(OctetsEgaliteLogin(jamais.FValeurChiffree).isEmpty());
}

TEST(LoginChiffre, IdenticalBytesCompareWithoutDeciphering)
{
    TypeLoginChiffre abime;
    abime.FValeurChiffree = TBytes(20, 'x');
    TypeLoginChiffre copie;
    copie.FValeurChiffree = TBytes(abime.FValeurChiffree.constData(), abime.FValeurChiffree.size());
    EXPECT_EQ(TypeLoginChiffre::Comparer(abime, abime), 0);
    EXPECT_EQ(TypeLoginChiffre::Comparer(abime, copie), 0);
    EXPECT_THROW(TypeLoginChiffre::Comparer(abime, TypeLoginChiffre::Create(u"x"_s)), EErreurDechiffrement);
}

TEST(LoginChiffre, NormalisedValueFollowsTheOwnMode)
{
    TypeLoginChiffre login = TypeLoginChiffre::Create(u"Élodie.Dupré"_s);
    EXPECT_EQ(login.GetValeurNormalisee(), u"élodie.dupré"_s);
    login.FModeComparaison = 3;
    EXPECT_EQ(login.GetValeurNormalisee(), u"elodie.dupre"_s);
    login.FModeComparaison = 0;
    EXPECT_EQ(login.GetValeurNormalisee(), u"Élodie.Dupré"_s);
    login.FModeComparaison = 2;
    EXPECT_EQ(login.GetValeurNormalisee(), u"Élodie.Dupré"_s);
}

// Texts the comparison without flags finds equal share their equality
// bytes, although their clear bytes differ.
TEST(LoginChiffre, EqualityBytesFollowTheComparison)
{
    const TypeLoginChiffre compose = TypeLoginChiffre::Create(u"andr\u00e9"_s);
    const TypeLoginChiffre decompose = TypeLoginChiffre::Create(u"andre\u0301"_s);
    ASSERT_EQ(TypeLoginChiffre::ComparerPourIndex(compose, decompose, 0), 0);
    EXPECT_NE(DechiffrerValeur(compose.FValeurChiffree), DechiffrerValeur(decompose.FValeurChiffree));
    EXPECT_EQ(OctetsEgaliteLogin(compose.FValeurChiffree), OctetsEgaliteLogin(decompose.FValeurChiffree));

    const TypeLoginChiffre majuscules = TypeLoginChiffre::Create(u"ANDR\u00c9"_s);
    ASSERT_NE(TypeLoginChiffre::ComparerPourIndex(compose, majuscules, 0), 0);
    EXPECT_NE(OctetsEgaliteLogin(compose.FValeurChiffree), OctetsEgaliteLogin(majuscules.FValeurChiffree));
}

TEST(Aleatoire, PermutationsAreWholeAndVary)
{
    EXPECT_TRUE(PermutationAleatoire(0).isEmpty());
    EXPECT_TRUE(PermutationAleatoire(-3).isEmpty());
    std::set<QList<Integer>> vues;
    for (int essai = 0; essai < 50; ++essai) {
        const QList<Integer> p = PermutationAleatoire(8);
        ASSERT_EQ(p.size(), 8);
        EXPECT_EQ(std::set<Integer>(p.begin(), p.end()), (std::set<Integer>{0, 1, 2, 3, 4, 5, 6, 7}));
        vues.insert(p);
    }
    EXPECT_GT(vues.size(), 40u);
    EXPECT_NE(CleAleatoire32(), CleAleatoire32());
    EXPECT_EQ(OctetsAleatoires(24).size(), 24);
}

} // namespace
