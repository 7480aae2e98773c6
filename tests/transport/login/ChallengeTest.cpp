#include "tests/transport/login/AleatoireEssai.h"

#include "tests/support/Octets.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <set>

using namespace essai;
using namespace essai_login;

namespace {

Cardinal LireCardinal(const QByteArray& AOctets, qsizetype APosition)
{
    Cardinal v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint8(AOctets[APosition + i]);
    return v;
}

} // namespace

// With a fixed source the mask, the answer and the extra block are known
// bytes: draws pick the j-th free position, high bits come from the bytes.
TEST(Challenge, GoldenMaskAndAnswerFromAFixedSource)
{
    TAleatoireFixe aleatoire(0x20);
    // Always the first free position, except the 2nd draw (3rd free) and
    // the last (the 17th free: the last one left among 17).
    aleatoire.Tirages = {0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16};
    const TypeMasqueCryptage masque = Challenge::ConstruireMasque(aleatoire);
    // High bits: 0x20..0x2F & 0xE0 = 0x20.
    EXPECT_EQ(Hex(Challenge::EnOctets(masque)), Hex("20 23 21 22 24 25 26 27 28 29 2A 2B 2C 2D 2E 3F"));
    EXPECT_EQ(aleatoire.Bornes.first(), 32u);
    EXPECT_EQ(aleatoire.Bornes.last(), 17u);
    EXPECT_TRUE(Challenge::MasqueValide(masque));

    const TypeChallenge challenge = Challenge::GenererChallenge(aleatoire);   // 30..3F
    EXPECT_EQ(Hex(Challenge::EnOctets(challenge)), Hex("30 31 32 33 34 35 36 37 38 39 3A 3B 3C 3D 3E 3F"));
    const TypeReponseChallenge reponse = Challenge::ConstruireReponseChallenge(challenge, masque, aleatoire);   // filler 40..5F
    EXPECT_EQ(Hex(Challenge::EnOctets(reponse)), Hex("30 32 33 31 34 35 36 37 38 39 3A 3B 3C 3D 3E 4F "
                                                     "50 51 52 53 54 55 56 57 58 59 5A 5B 5C 5D 5E 3F"));
    EXPECT_EQ(Challenge::ExtraireChallenge(reponse, masque), challenge);

    // Their envelopes: after the random vector, the MD5 of the clear bytes
    // and both sizes are fixed.
    TChiffreurClientServeur chiffreur(QStringLiteral("clé"));
    const QByteArray enveloppeMasque = Challenge::Chiffrer(chiffreur, Challenge::EnOctets(masque));
    QByteArray bloc = Challenge::EnOctets(reponse) + Challenge::EnOctets(challenge);
    const QByteArray enveloppeReponse = Challenge::Chiffrer(chiffreur, bloc);
    EXPECT_EQ(Hex(enveloppeMasque.mid(16, 24)),
              Hex(QCryptographicHash::hash(Challenge::EnOctets(masque), QCryptographicHash::Md5) + Octets("48 00 00 00 10 00 00 00")));
    EXPECT_EQ(Hex(enveloppeReponse.mid(16, 24)),
              Hex(QCryptographicHash::hash(bloc, QCryptographicHash::Md5) + Octets("68 00 00 00 30 00 00 00")));
}

// Whatever the draws, the mask names 16 distinct positions, and the last
// draw is among the 17 positions still free.
TEST(Challenge, MaskAlwaysNamesSixteenDistinctPositions)
{
    const Ref<ISourceAleatoire> systeme = NouveauRef<ISourceAleatoire, TSourceAleatoireSysteme>();
    std::set<QByteArray> masques;
    for (int essai = 0; essai < 200; ++essai) {
        const TypeMasqueCryptage masque = Challenge::ConstruireMasque(*systeme);
        ASSERT_TRUE(Challenge::MasqueValide(masque)) << Hex(Challenge::EnOctets(masque));
        masques.insert(Challenge::EnOctets(masque));
    }
    EXPECT_GT(masques.size(), 190u);
    for (Cardinal dernier : {0u, 7u, 16u}) {
        TAleatoireFixe aleatoire;
        aleatoire.Tirages = QList<Cardinal>(15, 31) << dernier;
        EXPECT_TRUE(Challenge::MasqueValide(Challenge::ConstruireMasque(aleatoire))) << dernier;
        EXPECT_EQ(aleatoire.Bornes.size(), 16);
        EXPECT_EQ(aleatoire.Bornes.last(), 17u);
    }
    TypeMasqueCryptage double_{};
    for (std::size_t i = 0; i < double_.size(); ++i)
        double_[i] = Byte(i);
    double_[15] = 0x20;   // position 0 again
    EXPECT_FALSE(Challenge::MasqueValide(double_));
}

// The envelopes of 16 and 48 clear bytes: 72 and 104 bytes, both sizes
// at offsets 32 and 36, readable only under their key.
TEST(Challenge, EnvelopesOfMaskAndAnswer)
{
    TChiffreurClientServeur chiffreur(TypeLoginChiffre::Create(QStringLiteral("dupont")),
                                      TypeMotDePasseChiffre::Create(QStringLiteral("secret")));
    const QByteArray masque(16, '\x11');
    const QByteArray reponse(48, '\x22');
    const QByteArray e72 = Challenge::Chiffrer(chiffreur, masque);
    const QByteArray e104 = Challenge::Chiffrer(chiffreur, reponse);
    ASSERT_EQ(e72.size(), 72);
    ASSERT_EQ(e104.size(), 104);
    EXPECT_EQ(LireCardinal(e72, 32), 72u);
    EXPECT_EQ(LireCardinal(e72, 36), 16u);
    EXPECT_EQ(LireCardinal(e104, 32), 104u);
    EXPECT_EQ(LireCardinal(e104, 36), 48u);
    QByteArray clair;
    ASSERT_TRUE(Challenge::TryDechiffrer(chiffreur, e104, clair));
    EXPECT_EQ(clair, reponse);
    TChiffreurClientServeur autre(TypeLoginChiffre::Create(QStringLiteral("dupont")),
                                  TypeMotDePasseChiffre::Create(QStringLiteral("Secret")));
    EXPECT_FALSE(Challenge::TryDechiffrer(autre, e104, clair));
    // Bytes from a peer never raise: empty, cut short, or lying sizes.
    EXPECT_FALSE(Challenge::TryDechiffrer(chiffreur, QByteArray(), clair));
    EXPECT_FALSE(Challenge::TryDechiffrer(chiffreur, e104.left(39), clair));
    QByteArray menteur = e104;
    menteur[36] = char(200);
    EXPECT_FALSE(Challenge::TryDechiffrer(chiffreur, menteur, clair));
}

// The login key ignores case and accents; the login-and-password key
// follows the password's own mode.
TEST(Challenge, KeyTextsOfLoginsDifferingByCaseOrAccents)
{
    const QString cle = TChiffreurClientServeur::TexteCle(TypeLoginChiffre::Create(QStringLiteral("helene")));
    for (const char16_t* login : {u"Hélène", u"HELENE", u"hélène", u"HeLeNe"})
        EXPECT_EQ(TChiffreurClientServeur::TexteCle(TypeLoginChiffre::Create(QString::fromUtf16(login))), cle);
    EXPECT_NE(TChiffreurClientServeur::TexteCle(TypeLoginChiffre::Create(QStringLiteral("helen"))), cle);
    const TypeLoginChiffre login = TypeLoginChiffre::Create(QStringLiteral("Hélène"));
    TypeMotDePasseChiffre exact = TypeMotDePasseChiffre::Create(QStringLiteral("Pass"));
    TypeMotDePasseChiffre minuscules = TypeMotDePasseChiffre::Create(QStringLiteral("pass"));
    EXPECT_NE(TChiffreurClientServeur::TexteCle(login, exact), TChiffreurClientServeur::TexteCle(login, minuscules));
    exact.FModeComparaison = cModeComparaisonSansCasse;
    minuscules.FModeComparaison = cModeComparaisonSansCasse;
    EXPECT_EQ(TChiffreurClientServeur::TexteCle(login, exact), TChiffreurClientServeur::TexteCle(login, minuscules));
}
