// Versions: order, text, compact bytes, binary and XML forms.

#include "FormateurOutilsTest.h"
#include "core/serialization/FormateurBinaire.h"
#include "core/serialization/TypesApplication.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

using namespace essai_formateur;

namespace {

TEST(TypesApplication, VersionsCompareNumberByNumberShorterFirst)
{
    struct TCas
    {
        TypeVersion A, B;
        Integer Attendu;
    };
    const TCas cas[] = {
        {VersionDe({2, 0}), VersionDe({2}), 1},
        {VersionDe({1, 2}), VersionDe({1, 2, 0}), -1},
        {VersionDe({1, 2, 0}), VersionDe({1, 2, 1}), -1},
        {VersionDe({1, 2, 1}), VersionDe({1, 10}), -1},
        {VersionDe({0xFFFFFFFFu}), VersionDe({1}), 1},
        {VersionDe({}), VersionDe({}), 0},
        {VersionDe({}), VersionDe({0}), -1},
    };
    for (const TCas& c : cas) {
        EXPECT_EQ(ComparerVersions(c.A, c.B), c.Attendu) << TexteVersion(c.A).toStdString() << " / " << TexteVersion(c.B).toStdString();
        EXPECT_EQ(ComparerVersions(c.B, c.A), -c.Attendu);
        EXPECT_EQ(c.A == c.B, c.Attendu == 0);
    }
}

TEST(TypesApplication, TextFromAPositionAndHighFourthNumber)
{
    const TypeVersion v = VersionDe({2018, 0, 2, 5});
    EXPECT_EQ(VersionEnChaine(v, QStringLiteral(".")), QStringLiteral("2018.0.2.5"));
    EXPECT_EQ(VersionEnChaine(v, QStringLiteral("."), 4), QString());
    EXPECT_EQ(VersionEnChaine(v, QStringLiteral("-"), 2), QStringLiteral("2-5"));
    EXPECT_EQ(VersionMajeure(v), 2018u);
    EXPECT_EQ(VersionMajeure(TypeVersion{}), 0u);
    EXPECT_FALSE(EstVersionQuatriemeNumeroHaut(v));
    EXPECT_TRUE(EstVersionQuatriemeNumeroHaut(VersionDe({1, 2, 3, 128})));
    EXPECT_FALSE(EstVersionQuatriemeNumeroHaut(VersionDe({1, 2, 3, 127})));
    EXPECT_FALSE(EstVersionQuatriemeNumeroHaut(VersionDe({1, 2, 3, 200, 0})));
    EXPECT_EQ(VersionTronquee(VersionDe({9}), 3), VersionDe({9, 0, 0}));
}

TEST(TypesApplication, CompactBytesBothWays)
{
    struct TCas
    {
        TypeVersion Version;
        const char* Octets;
    };
    const TCas cas[] = {
        {VersionDe({}), ""},
        {VersionDe({255}), "FF 00 00 00 FF"},
        {VersionDe({254, 255}), "FE FF"},
        {VersionDe({2018, 1}), "FF 00 00 07 E2 00 00 00 01"},
        {VersionDe({1, 256}), "FF 00 00 00 01 00 00 01 00"},
        {VersionDe({0, 0}), "00 00"},
    };
    for (const TCas& c : cas) {
        EXPECT_EQ(Hex(VersionEnOctets(c.Version)), Hex(c.Octets)) << TexteVersion(c.Version).toStdString();
        EXPECT_EQ(VersionDepuisOctets(Octets(c.Octets)), c.Version);
    }
}

TEST(TypesApplication, LongCompactFormWithAPartialNumberIsRefused)
{
    for (const char* octets : {"FF 01 02", "FF 00 00 00 01 02", "FF 00"}) {
        try {
            VersionDepuisOctets(Octets(octets));
            ADD_FAILURE() << octets;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Numéros de version invalides."));
        }
    }
    EXPECT_EQ(VersionDepuisOctets(Octets("FF")), TypeVersion{}) << "255 alone: no number";
}

TEST(TypesApplication, BinaryFormIsTheCountThenEachNumber)
{
    TMemoryStream sortie;
    {
        Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &sortie));
        SerialiserVersion(VersionDe({2018, 0, 7}), f.Get());
    }
    EXPECT_EQ(Hex(Contenu(sortie)), Hex("03 00 00 00 E2 07 00 00 00 00 00 00 07 00 00 00"));
    TMemoryStream entree;
    Remplir(entree, Contenu(sortie));
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &entree));
    EXPECT_EQ(DeserialiserVersion(f.Get()), VersionDe({2018, 0, 7}));
}

TEST(TypesApplication, BinaryCountBeyondTheBytesLeftIsRefusedBeforeReserving)
{
    for (const char* octets : {"FF FF FF 7F 01 00 00 00", "02 00 00 00 01 00 00 00", "FF FF FF FF"}) {
        TMemoryStream entree;
        Remplir(entree, Octets(octets));
        Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &entree));
        EXPECT_THROW(DeserialiserVersion(f.Get()), EReadError) << octets;
    }
}

TEST(TypesApplication, XmlFormReplacesThePreviousElement)
{
    TDocumentXml doc = TDocumentXml::Creer();
    doc.LoadXML(QStringLiteral("<Produit><TypeVersion><Numero>1</Numero></TypeVersion><Autre/></Produit>"));
    const TNoeudXml racine = doc.DocumentElement();
    SerialiserVersionDansXml(VersionDe({2018, 0, 2}), racine);
    EXPECT_EQ(racine.Xml(), QStringLiteral("<Produit><Autre/><TypeVersion><Numero>2018</Numero><Numero>0</Numero>"
                                           "<Numero>2</Numero></TypeVersion></Produit>"));
    EXPECT_EQ(DeserialiserVersionDepuisXml(racine), VersionDe({2018, 0, 2}));
    EXPECT_EQ(DeserialiserVersionDepuisXml(racine.FirstChild()), TypeVersion{}) << "no TypeVersion child: empty";
    doc.LoadXML(QStringLiteral("<P><TypeVersion><Numero>x</Numero></TypeVersion></P>"));
    EXPECT_THROW(DeserialiserVersionDepuisXml(doc.DocumentElement()), EConvertError);
    doc.LoadXML(QStringLiteral("<P><TypeVersion><Numero>4294967296</Numero></TypeVersion></P>"));
    EXPECT_THROW(DeserialiserVersionDepuisXml(doc.DocumentElement()), EConvertError);
}

} // namespace
