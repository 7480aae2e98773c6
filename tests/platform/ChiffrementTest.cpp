#include "platform/Chiffrement.h"
#include "platform/ChiffrementClientServeur.h"

#include "compat/crypto/AES128.h"
#include "compat/crypto/Hachage.h"

#include <openssl/evp.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace Qt::StringLiterals;

const TBytes cCle = TBytes::fromHex("2b7e151628aed2a6abf7158809cf4f3c");

TEST(ChiffreurAES128, KeysVectorsAndSizes)
{
    const Ref<IChiffreur> c = TChiffreurAES128::CreateCle(cCle, CRYPT_MODE_CBC);
    EXPECT_EQ(c->GetCle(), cCle);
    EXPECT_EQ(c->GetMode(), 1u);
    EXPECT_EQ(c->GetTailleBloc(), 16);
    EXPECT_EQ(c->GetVecteurInitialisation(), TBytes(16, '\0'));
    const TBytes iv = TChiffreurAES128::GenererVecteurInitialisation();
    EXPECT_EQ(iv.size(), 16);
    EXPECT_NE(iv, TChiffreurAES128::GenererVecteurInitialisation());
    c->SetVecteurInitialisation(iv);
    EXPECT_EQ(c->GetVecteurInitialisation(), iv);
    EXPECT_THROW(c->SetVecteurInitialisation(TBytes(8, 'x')), EExceptionChiffrement);

    EXPECT_EQ(TChiffreurAES128::CreateTexteCle(u"clé"_s, 1)->GetCle(), EmpreinteMD5Texte(u"clé"_s).Octets());
    EXPECT_EQ(TChiffreurAES128::CreateCleAleatoire(1)->GetCle().size(), 16);
    EXPECT_NE(TChiffreurAES128::CreateCleAleatoire(1)->GetCle(), TChiffreurAES128::CreateCleAleatoire(1)->GetCle());
    EXPECT_THROW(TChiffreurAES128::CreateCle(TBytes(15, 'k'), 1), EExceptionChiffrement);
    EXPECT_THROW(TChiffreurAES128::CreateCle(cCle, 2), EExceptionChiffrement);

    for (auto [n, attendu] : {std::pair{0, 16}, {15, 16}, {16, 32}, {17, 32}})
        EXPECT_EQ(c->TailleChiffree(n), attendu);
}

TEST(ChiffreurAES128, RoundTripsAndRefusals)
{
    const Ref<IChiffreur> c = TChiffreurAES128::CreateTexteCle(u"clé de test"_s, CRYPT_MODE_CBC);
    for (const TBytes& clair : {TBytes(), TBytes("a"), TBytes(16, 'b'), TBytes(1000, 'c')}) {
        const TBytes chiffre = c->ChiffrerOctets(clair);
        EXPECT_EQ(chiffre.size(), (clair.size() | 15) + 1);
        EXPECT_EQ(c->DechiffrerOctets(chiffre), clair);
    }
    EXPECT_EQ(QString::fromUtf8(c->DechiffrerOctets(c->ChiffrerTexte(u"été"_s))), u"été"_s);

    // A wrong destination size raises; a bad cipher text is false, not raised.
    char tampon[32] = {};
    EXPECT_THROW(c->ChiffrerVers("abc", 3, tampon, 32), EExceptionChiffrement);
    Integer clair = -1;
    EXPECT_FALSE(c->TryDechiffrerVers(tampon, tampon, 20, clair));
    const TBytes autre = TChiffreurAES128::CreateTexteCle(u"autre"_s, 1)->ChiffrerOctets(TBytes(5, 'x'));
    bool refuse = !c->TryDechiffrerVers(autre.constData(), tampon, 16, clair);
    // A wrong key almost always breaks the padding; when it does not, the
    // clear bytes are not those enciphered.
    if (!refuse) {
        EXPECT_NE(TBytes(tampon, clair), TBytes(5, 'x'));
    }
    EXPECT_THROW(c->DechiffrerBuffer(tampon, 20), EExceptionChiffrement);

    // Whole blocks only, and the length stays.
    TBytes blocs(32, 'z');
    c->ChiffrerBlocs(blocs.data(), 32);
    EXPECT_EQ(blocs.size(), 32);
    EXPECT_NE(blocs, TBytes(32, 'z'));
    // One chain serves both directions: setting the vector restarts it.
    c->SetVecteurInitialisation(c->GetVecteurInitialisation());
    c->DechiffrerBlocs(blocs.data(), 32);
    EXPECT_EQ(blocs, TBytes(32, 'z'));
    TBytes vingt(20, 'z');
    try {
        c->ChiffrerBlocs(vingt.data(), 20);
        FAIL();
    } catch (const EExceptionChiffrement& e) {
        EXPECT_EQ(e.Message(), u"Échec de l'opération de chiffrement"_s);
        EXPECT_EQ(e.Code(), 0u);
    }
}

TEST(ChiffreurAES128, MessageOfALibraryFailureCarriesTheCode)
{
    const EExceptionChiffrement e(0x1C800064);
    EXPECT_TRUE(e.Message().startsWith(u"Échec de l'opération de chiffrement (0x1C800064) : "_s)) << e.Message().toStdString();
}

// ---------------------------------------------------------------------------

class CanalClientServeur : public ::testing::Test
{
protected:
    static TBytes Chiffrer(TChiffreurClientServeur& c, const TBytes& clair)
    {
        TBytes r(TChiffreurClientServeur::TailleApresChiffrement(Cardinal(clair.size())), '\0');
        c.Chiffrer(clair.constData(), Cardinal(clair.size()), r.data(), Cardinal(r.size()));
        return r;
    }
    // The output is pre-filled, so that a refusal can be seen leaving it untouched.
    static bool Dechiffrer(TChiffreurClientServeur& c, const TBytes& chiffre, TBytes& clair)
    {
        clair = TBytes(TChiffreurClientServeur::TailleApresDechiffrement(chiffre.constData(), Cardinal(chiffre.size())), '#');
        return c.TryDechiffrer(chiffre.constData(), Cardinal(chiffre.size()), clair.data(), Cardinal(clair.size()));
    }
};

TEST_F(CanalClientServeur, SizesOfTheBuffer)
{
    EXPECT_EQ(TChiffreurClientServeur::TailleApresChiffrement(0), 56u);
    EXPECT_EQ(TChiffreurClientServeur::TailleApresChiffrement(15), 56u);
    EXPECT_EQ(TChiffreurClientServeur::TailleApresChiffrement(16), 72u);
    EXPECT_EQ(TChiffreurClientServeur::TailleApresChiffrement(31), 72u);
    EXPECT_THROW(TChiffreurClientServeur::TailleApresChiffrement(0xFFFFFFFFu), EExceptionChiffrement);
}

TEST_F(CanalClientServeur, HeaderFaultsRaise)
{
    TChiffreurClientServeur c(u"clé"_s);
    const TBytes bon = Chiffrer(c, "bonjour");
    auto avecChamp = [&](int position, Cardinal valeur) {
        TBytes b = bon;
        for (int i = 0; i < 4; ++i)
            b[position + i] = char(valeur >> (8 * i));
        return b;
    };
    struct Cas
    {
        const char* Nom;
        TBytes Octets;
    };
    const Cas cas[] = {
        {"39 octets", bon.left(39)},
        {"taille totale fausse", avecChamp(32, 57)},
        {"taille claire d'un autre bloc", avecChamp(36, 16)},
        {"taille claire immense", avecChamp(36, 0xFFFFFFF0u)},
        {"tampon allongé", bon + TBytes(16, '\0')},
    };
    for (const Cas& k : cas) {
        try {
            TChiffreurClientServeur::TailleApresDechiffrement(k.Octets.constData(), Cardinal(k.Octets.size()));
            ADD_FAILURE() << k.Nom;
        } catch (const EExceptionChiffrement& e) {
            EXPECT_EQ(e.Message(), u"Échec de l'opération de chiffrement"_s) << k.Nom;
        }
    }
    // An output size other than the announced one raises too.
    char sortie[16];
    EXPECT_THROW(c.TryDechiffrer(bon.constData(), Cardinal(bon.size()), sortie, 6), EExceptionChiffrement);
    EXPECT_THROW(c.Chiffrer("abc", 3, sortie, 16), EExceptionChiffrement);
}

TEST_F(CanalClientServeur, RefusalsAreFalseAndLeaveTheOutputUntouched)
{
    const TypeLoginChiffre dupont = TypeLoginChiffre::Create(u"dupont"_s);
    TChiffreurClientServeur c(dupont);
    const TBytes clair = "données du canal";
    const TBytes bon = Chiffrer(c, clair);

    TBytes digestFaux = bon;
    digestFaux[20] = char(digestFaux[20] ^ 0x04);
    TBytes texteAbime = bon;
    texteAbime[45] = char(texteAbime[45] ^ 0x01);

    TChiffreurClientServeur autreLogin(TypeLoginChiffre::Create(u"durand"_s));
    TChiffreurClientServeur avecMotDePasse(dupont, TypeMotDePasseChiffre::Create(u"secret"_s));
    struct Cas
    {
        const char* Nom;
        TChiffreurClientServeur* Chiffreur;
        TBytes Octets;
    };
    const Cas cas[] = {
        {"un bit du digest", &c, digestFaux},
        {"texte chiffré abîmé", &c, texteAbime},
        {"clé d'un autre login", &autreLogin, bon},
        {"clé du login et du mot de passe", &avecMotDePasse, bon},
    };
    for (const Cas& k : cas) {
        TBytes sortie;
        EXPECT_FALSE(Dechiffrer(*k.Chiffreur, k.Octets, sortie)) << k.Nom;
        EXPECT_EQ(sortie, TBytes(clair.size(), '#')) << k.Nom;
    }
    TBytes sortie;
    EXPECT_TRUE(Dechiffrer(c, bon, sortie));
    EXPECT_EQ(sortie, clair);
}

TEST_F(CanalClientServeur, EachBufferHasItsOwnVectorAndOneObjectServesBothWays)
{
    TChiffreurClientServeur c(u"clé du canal"_s);
    for (const TBytes& clair : {TBytes(), TBytes("x"), TBytes(16, 'y'), TBytes(70000, 'z')}) {
        const TBytes a = Chiffrer(c, clair);
        const TBytes b = Chiffrer(c, clair);
        EXPECT_NE(a, b);
        EXPECT_EQ(a.size(), qsizetype(TChiffreurClientServeur::TailleApresChiffrement(Cardinal(clair.size()))));
        TBytes sortie;
        ASSERT_TRUE(Dechiffrer(c, b, sortie));
        EXPECT_EQ(sortie, clair);
        ASSERT_TRUE(Dechiffrer(c, a, sortie));
        EXPECT_EQ(sortie, clair);
    }
}

TEST_F(CanalClientServeur, LoginsDifferingInCaseOrAccentsGiveOneKey)
{
    TChiffreurClientServeur a(TypeLoginChiffre::Create(u"Hélène.Dupré"_s));
    TChiffreurClientServeur b(TypeLoginChiffre::Create(u"HELENE.dupre"_s));
    TBytes sortie;
    EXPECT_TRUE(Dechiffrer(b, Chiffrer(a, "abc"), sortie));
    EXPECT_EQ(sortie, TBytes("abc"));
    // The password is folded by its own mode: exact.
    TChiffreurClientServeur p1(TypeLoginChiffre::Create(u"dupont"_s), TypeMotDePasseChiffre::Create(u"Secret"_s));
    TChiffreurClientServeur p2(TypeLoginChiffre::Create(u"DUPONT"_s), TypeMotDePasseChiffre::Create(u"Secret"_s));
    TChiffreurClientServeur p3(TypeLoginChiffre::Create(u"dupont"_s), TypeMotDePasseChiffre::Create(u"secret"_s));
    EXPECT_TRUE(Dechiffrer(p2, Chiffrer(p1, "abc"), sortie));
    EXPECT_FALSE(Dechiffrer(p3, Chiffrer(p1, "abc"), sortie));
}

// The envelope, read back with the layer's own primitives (themselves
// checked against the library and the standard's vectors): the vector, the
// digest, both sizes, then AES-128-CBC with PKCS#7 under MD5(key text).
TEST_F(CanalClientServeur, EnvelopeDeciphersWithThePrimitives)
{
    const QString texteCle = u"clé partagée"_s;
    TChiffreurClientServeur c(texteCle);
    const TBytes clair = "Le contenu d'une trame chiffrée, sur plus d'un bloc.";
    const TBytes env = Chiffrer(c, clair);
    const auto* o = reinterpret_cast<const unsigned char*>(env.constData());
    auto lire = [&](int p) { return Cardinal(o[p]) | Cardinal(o[p + 1]) << 8 | Cardinal(o[p + 2]) << 16 | Cardinal(o[p + 3]) << 24; };
    EXPECT_EQ(lire(32), Cardinal(env.size()));
    EXPECT_EQ(lire(36), Cardinal(clair.size()));
    EXPECT_EQ(env.mid(16, 16), EmpreinteMD5Octets(clair).Octets());

    TAES128CBC aes(EmpreinteMD5Texte(texteCle).Octets());
    ASSERT_TRUE(aes.DefinirVecteur(env.left(16)));
    TBytes corps = env.mid(40);
    qsizetype n = 0;
    ASSERT_TRUE(aes.DechiffrerFinal(corps.data(), corps.size(), n));
    EXPECT_EQ(corps.left(n), clair);
}

// The same envelope deciphered with the library's own calls.
TEST_F(CanalClientServeur, EnvelopeDeciphersWithTheLibraryDirectly)
{
    const QString texteCle = u"clé partagée"_s;
    TChiffreurClientServeur c(texteCle);
    const TBytes clair = "Le contenu d'une trame chiffrée, sur plus d'un bloc.";
    const TBytes env = Chiffrer(c, clair);
    const auto* o = reinterpret_cast<const unsigned char*>(env.constData());

    unsigned char md5[16];
    unsigned int n = 0;
    ASSERT_EQ(EVP_Digest(clair.constData(), std::size_t(clair.size()), md5, &n, EVP_md5(), nullptr), 1);
    EXPECT_EQ(std::memcmp(o + 16, md5, 16), 0);

    const TBytes texteUtf8 = texteCle.toUtf8();
    unsigned char cle[16];
    ASSERT_EQ(EVP_Digest(texteUtf8.constData(), std::size_t(texteUtf8.size()), cle, &n, EVP_md5(), nullptr), 1);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ASSERT_EQ(EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, cle, o), 1);
    TBytes sortie(env.size(), '\0');
    int l1 = 0, l2 = 0;
    ASSERT_EQ(EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(sortie.data()), &l1, o + 40, int(env.size() - 40)), 1);
    ASSERT_EQ(EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(sortie.data()) + l1, &l2), 1);
    EVP_CIPHER_CTX_free(ctx);
    EXPECT_EQ(sortie.left(l1 + l2), clair);
}

} // namespace
