#include "compat/crypto/Hachage.h"

#include "compat/rtl/Classes.h"
#include "compat/rtl/Exceptions.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

TEST(Hachage, KnownDigestsInUpperCaseHexadecimal)
{
    struct Cas
    {
        QByteArray Octets;
        const char* MD5;
        const char* SHA256;
    };
    const Cas cas[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(EmpreinteMD5EnHexa(EmpreinteMD5Octets(c.Octets)), QString::fromLatin1(c.MD5));
        EXPECT_EQ(EmpreinteMD5EnHexa(EmpreinteMD5Texte(QString::fromLatin1(c.Octets))), QString::fromLatin1(c.MD5));
        EXPECT_EQ(EmpreinteSHA256EnHexa(EmpreinteSHA256Octets(c.Octets)), QString::fromLatin1(c.SHA256));
        EXPECT_EQ(EmpreinteSHA256EnHexa(EmpreinteSHA256Texte(QString::fromLatin1(c.Octets))), QString::fromLatin1(c.SHA256));
    }
    // The digest bytes in order in the GUID-shaped value.
    const TypeEmpreinteMD5 abc = EmpreinteMD5Texte(u"abc"_s);
    EXPECT_EQ(abc.Octets(), QByteArray::fromHex("900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_EQ(abc.Valeur.D1, 0x98500190u);
}

TEST(Hachage, TextsAreHashedAsUtf8)
{
    const QString texte = u"élève"_s;
    EXPECT_EQ(EmpreinteMD5Texte(texte), EmpreinteMD5Octets(texte.toUtf8()));
    EXPECT_NE(EmpreinteMD5Texte(texte), EmpreinteMD5Octets(texte.toLatin1()));
    EXPECT_EQ(EmpreinteSHA256Texte(texte), EmpreinteSHA256Octets(texte.toUtf8()));
}

TEST(Hachage, EqualityIsByTheSixteenBytes)
{
    const TypeEmpreinteMD5 a = EmpreinteMD5Texte(u"a"_s);
    TypeEmpreinteMD5 b = a;
    EXPECT_EQ(a, b);
    TBytes o = b.Octets();
    o[15] = char(o[15] ^ 1);
    b = TypeEmpreinteMD5::DepuisOctets(o.constData());
    EXPECT_NE(a, b);
}

// A file stream is read in 16 KiB pieces from its first byte and left where
// it was; a memory stream is hashed in place from its first byte too.
TEST(Hachage, StreamsAreHashedWholeAndKeepTheirPosition)
{
    QByteArray contenu(40000, '\0');
    for (int i = 0; i < contenu.size(); ++i)
        contenu[i] = char(i * 7 + i / 256);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(u"f.bin"_s);
    {
        TFileStream f(chemin, fmCreate);
        f.WriteBuffer(contenu.constData(), contenu.size());
    }
    TFileStream f(chemin, fmOpenRead);
    f.SetPosition(12345);
    EXPECT_EQ(EmpreinteMD5Flux(&f), EmpreinteMD5Octets(contenu));
    EXPECT_EQ(f.Position(), 12345);
    TBytes sha(32, '\0');
    HacherFlux(CALG_SHA_256, &f, sha.data(), 32);
    EXPECT_EQ(sha, EmpreinteSHA256Octets(contenu));
    EXPECT_EQ(f.Position(), 12345);

    TMemoryStream m;
    m.WriteBuffer(contenu.constData(), contenu.size());
    m.SetPosition(7);
    EXPECT_EQ(EmpreinteMD5Flux(&m), EmpreinteMD5Octets(contenu));
    EXPECT_EQ(m.Position(), 7);
}

TEST(Hachage, AnUnexpectedSizeIsRefused)
{
    unsigned char d[32];
    try {
        HacherOctets(CALG_MD5, "abc", d, 32);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"La valeur de hachage n'a pas la taille attendue"_s);
    }
    EXPECT_THROW(HacherOctets(0x1234, "abc", d, 16), Exception);
}

} // namespace
