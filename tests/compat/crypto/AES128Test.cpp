#include "compat/crypto/AES128.h"

#include <openssl/evp.h>

#include <gtest/gtest.h>

#include <random>

namespace {

// The CBC example of the standard's recommendation (AES-128).
const QByteArray cCle = QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c");
const QByteArray cVecteur = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
const QByteArray cClair = QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
const QByteArray cChiffre = QByteArray::fromHex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2");

TEST(AES128, BlocksMatchTheStandardAndCarryTheChain)
{
    TAES128CBC aes(cCle);
    ASSERT_TRUE(aes.DefinirVecteur(cVecteur));
    QByteArray t = cClair;
    // Two runs of one block are one run of two: the chain goes on.
    ASSERT_TRUE(aes.ChiffrerBlocs(t.data(), 16));
    ASSERT_TRUE(aes.ChiffrerBlocs(t.data() + 16, 16));
    EXPECT_EQ(t, cChiffre);
    EXPECT_EQ(aes.Vecteur(), cVecteur);

    TAES128CBC inverse(cCle);
    ASSERT_TRUE(inverse.DefinirVecteur(cVecteur));
    ASSERT_TRUE(inverse.DechiffrerBlocs(t.data(), 16));
    ASSERT_TRUE(inverse.DechiffrerBlocs(t.data() + 16, 16));
    EXPECT_EQ(t, cClair);

    EXPECT_FALSE(aes.ChiffrerBlocs(t.data(), 20));
    EXPECT_FALSE(aes.DefinirVecteur(QByteArray(15, '\0')));
}

TEST(AES128, FinalRunsPadAndRestartFromTheVector)
{
    TAES128CBC aes(cCle);
    ASSERT_TRUE(aes.DefinirVecteur(cVecteur));
    for (int n : {0, 1, 15, 16, 17, 32}) {
        QByteArray t = cClair.left(std::min(n, 32)) + QByteArray(std::max(0, n - 32), 'z');
        const QByteArray clair = t;
        const qsizetype capacite = (n | 15) + 1;
        t.resize(capacite);
        qsizetype m = 0;
        ASSERT_TRUE(aes.ChiffrerFinal(t.data(), n, capacite, m));
        EXPECT_EQ(m, capacite);
        // The chain ended: a second run gives the same bytes.
        QByteArray u = clair;
        u.resize(capacite);
        ASSERT_TRUE(aes.ChiffrerFinal(u.data(), n, capacite, m));
        EXPECT_EQ(u, t);
        qsizetype c = 0;
        ASSERT_TRUE(aes.DechiffrerFinal(t.data(), capacite, c));
        EXPECT_EQ(t.left(c), clair);
    }
    // A run of blocks leaves the chain open: the next final run goes on
    // from it and ends it, so the one after starts from the vector again.
    QByteArray b(32, 'b');
    ASSERT_TRUE(aes.ChiffrerBlocs(b.data(), 32));
    for (bool suite : {true, false}) {
        QByteArray t = cClair;
        t.resize(48);
        qsizetype m = 0;
        ASSERT_TRUE(aes.ChiffrerFinal(t.data(), 32, 48, m));
        EXPECT_EQ(t.left(32) == cChiffre, !suite);
    }
}

TEST(AES128, BadLengthsAndPaddingAreRefused)
{
    TAES128CBC aes(cCle);
    qsizetype n = 0;
    QByteArray t(20, 'a');
    EXPECT_FALSE(aes.ChiffrerFinal(t.data(), 20, 20, n));
    EXPECT_FALSE(aes.DechiffrerFinal(t.data(), 20, n));
    EXPECT_FALSE(aes.DechiffrerFinal(t.data(), 0, n));
    // A block whose padding is wrong under this key.
    QByteArray c(16, '\0');
    qsizetype m = 0;
    ASSERT_TRUE(aes.ChiffrerFinal(c.data(), 16, 16, m, false));
    EXPECT_FALSE(aes.DechiffrerFinal(c.data(), 16, n));
    // Without padding, whole blocks only.
    QByteArray d(32, 'x');
    ASSERT_TRUE(aes.ChiffrerFinal(d.data(), 32, 32, m, false));
    EXPECT_EQ(m, 32);
    ASSERT_TRUE(aes.DechiffrerFinal(d.data(), 32, n, false));
    EXPECT_EQ(d, QByteArray(32, 'x'));
    EXPECT_THROW(TAES128CBC(QByteArray(15, 'k')), std::exception);
}

// Against the library's own AES-128-CBC with PKCS#7, for every length up to
// three blocks and random keys and vectors.
TEST(AES128, DifferentialAgainstTheLibrary)
{
    std::mt19937 gen(5);
    auto hasard = [&](int n) {
        QByteArray o(n, '\0');
        for (char& c : o)
            c = char(gen());
        return o;
    };
    for (int n = 0; n <= 48; ++n) {
        const QByteArray cle = hasard(16), iv = hasard(16), clair = hasard(n);
        TAES128CBC aes(cle);
        ASSERT_TRUE(aes.DefinirVecteur(iv));
        QByteArray t = clair;
        t.resize((n | 15) + 1);
        qsizetype m = 0;
        ASSERT_TRUE(aes.ChiffrerFinal(t.data(), n, t.size(), m));

        QByteArray attendu(n + 16, '\0');
        int l1 = 0, l2 = 0;
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        ASSERT_EQ(EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(cle.constData()),
                                     reinterpret_cast<const unsigned char*>(iv.constData())),
                  1);
        ASSERT_EQ(EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(attendu.data()), &l1,
                                    reinterpret_cast<const unsigned char*>(clair.constData()), n),
                  1);
        ASSERT_EQ(EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(attendu.data()) + l1, &l2), 1);
        EVP_CIPHER_CTX_free(ctx);
        EXPECT_EQ(t, attendu.left(l1 + l2)) << n;
    }
}

} // namespace
