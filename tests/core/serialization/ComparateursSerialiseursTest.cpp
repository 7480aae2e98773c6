// The basic serializers through the binary formatter: the bytes they write
// and what they read back.

#include "core/serialization/Comparateurs.h"

#include "FormateurOutilsTest.h"

#include "core/serialization/FormateurBinaire.h"

#include "compat/nls/Encodages.h"
#include "compat/rtl/Classes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using essai_formateur::Contenu;
using essai_formateur::Hex;
using essai_formateur::Octets;
using essai_formateur::Remplir;

namespace {

using TImageCourte = std::array<Byte, 256>;

TImageCourte ImageCourte(const QByteArray& ansi)
{
    TImageCourte image{};
    image[0] = Byte(ansi.size());
    std::memcpy(image.data() + 1, ansi.constData(), std::size_t(ansi.size()));
    return image;
}

class TSerialiseursBinaires : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FFlux = Nouveau<TMemoryStream>();
        FFormateur = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), FFlux, false);
    }
    void TearDown() override
    {
        FFormateur = nullptr;
        Liberer(FFlux);
    }

    // Writes the value, checks the bytes and the count, reads the bytes
    // back into `relu` (which starts as given) and checks the count.
    template <class T>
    void AllerRetour(const char* nom, TSerialiseur_ serialiseur, T valeur, const char* hex, T& relu)
    {
        FFlux->Clear();
        const Integer ecrit = serialiseur(TypeModeSerialisation::mSerialise, &valeur, FFormateur.Get());
        EXPECT_EQ(Hex(Contenu(*FFlux)), Hex(hex)) << nom;
        EXPECT_EQ(ecrit, Integer(FFlux->Size())) << nom;
        FFlux->SetPosition(0);
        EXPECT_EQ(serialiseur(TypeModeSerialisation::mDeserialise, &relu, FFormateur.Get()), ecrit) << nom;
        EXPECT_EQ(FFlux->Position(), FFlux->Size()) << nom;
    }

    template <class T>
    std::function<void()> Cas(const char* nom, TSerialiseur_ serialiseur, T valeur, const char* hex, T depart = T())
    {
        return [=, this] {
            T relu = depart;
            AllerRetour(nom, serialiseur, valeur, hex, relu);
            EXPECT_TRUE(relu == valeur) << nom;
        };
    }

    TMemoryStream* FFlux = nullptr;
    Ref<IFormatter> FFormateur;
};

TEST_F(TSerialiseursBinaires, OctetsEtAllerRetour)
{
    using S = TBaseSerialiseur;
    const std::vector<std::function<void()>> cas = {
        Cas<bool>("Boolean", &S::SerialiserBool, true, "01"),
        Cas<WideChar>("Char", &S::SerialiserChar, u'\u00E9', "E9 00"),
        Cas<Integer>("Integer", &S::SerialiserInteger, -2, "FE FF FF FF"),
        Cas<Word>("Word", &S::SerialiserWord, 0x1234, "34 12"),
        Cas<Cardinal>("Cardinal", &S::SerialiserCardinal, 0xFFFFFFFFu, "FF FF FF FF"),
        Cas<double>("Double", &S::SerialiserDouble, 1.0, "00 00 00 00 00 00 F0 3F"),
        Cas<TDateTime>("TDateTime", &S::SerialiserTDateTime, TDateTime(2.5), "00 00 00 00 00 00 04 40"),
        Cas<QString>("string accentuée", &S::SerialiserString, u"\u00E9"_s, "02 00 00 00 C3 A9", u"à remplacer"_s),
        Cas<QString>("string vide", &S::SerialiserString, QString(), "00 00 00 00", u"à vider"_s),
        Cas<ShortInt>("ShortInt", &S::SerialiserShortInt, -1, "FF"),
        Cas<Byte>("Byte", &S::SerialiserByte, 200, "C8"),
        Cas<SmallInt>("SmallInt", &S::SerialiserSmallInt, -2, "FE FF"),
        Cas<float>("Single", &S::SerialiserSingle, 1.0f, "00 00 80 3F"),
        // A short string travels as a string: é is E9 in the image, C3 A9 on the wire.
        Cas<TImageCourte>("chaîne courte", &S::SerialiserShortString, ImageCourte("ab\xE9"), "04 00 00 00 61 62 C3 A9"),
    };
    for (const auto& c : cas)
        c();
}

TEST_F(TSerialiseursBinaires, BooleenLuCommeOctet)
{
    // A stream may hold 2 for true; a bool variable still reads true.
    Remplir(*FFlux, Octets("02 00"));
    bool b = false;
    EXPECT_EQ(TBaseSerialiseur::SerialiserBool(TypeModeSerialisation::mDeserialise, &b, FFormateur.Get()), 1);
    EXPECT_TRUE(b);
    EXPECT_EQ(TBaseSerialiseur::SerialiserBool(TypeModeSerialisation::mDeserialise, &b, FFormateur.Get()), 1);
    EXPECT_FALSE(b);
}

TEST_F(TSerialiseursBinaires, ChaineCourteCoupeeA255)
{
    const QString longue(300, u'x');
    FFormateur->EcrireString(longue);
    FFlux->SetPosition(0);
    TImageCourte image{};
    image.fill(0xAA);
    EXPECT_EQ(TBaseSerialiseur::SerialiserShortString(TypeModeSerialisation::mDeserialise, image.data(), FFormateur.Get()), 304);
    EXPECT_EQ(image[0], 255);
    EXPECT_EQ(image[255], Byte('x'));

    FFlux->Clear();
    FFormateur->EcrireString(u"\u00E9t\u00E9"_s);
    FFlux->SetPosition(0);
    TBaseSerialiseur::SerialiserShortString(TypeModeSerialisation::mDeserialise, image.data(), FFormateur.Get());
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(image.data()), 4), QByteArray("\x03\xE9t\xE9", 4));
}

TEST_F(TSerialiseursBinaires, LectureCourteSansExceptions)
{
    FFormateur->SetLeverExceptions(false);
    Remplir(*FFlux, Octets("01 02"));
    Integer entier = 77;
    EXPECT_EQ(TBaseSerialiseur::SerialiserInteger(TypeModeSerialisation::mDeserialise, &entier, FFormateur.Get()), -1);
    EXPECT_EQ(entier, 77) << "la variable reste telle quelle";

    Remplir(*FFlux, QByteArray());
    QString texte = u"avant"_s;
    EXPECT_EQ(TBaseSerialiseur::SerialiserString(TypeModeSerialisation::mDeserialise, &texte, FFormateur.Get()), -1);
    EXPECT_TRUE(texte.isEmpty()) << "la cible est vidée avant la lecture";

    FFormateur->SetLeverExceptions(true);
    Remplir(*FFlux, Octets("01 02"));
    EXPECT_THROW(TBaseSerialiseur::SerialiserInteger(TypeModeSerialisation::mDeserialise, &entier, FFormateur.Get()), EReadError);
}

TEST_F(TSerialiseursBinaires, SerialiseurDuRegistre)
{
    // What a field descriptor stores is what moves the value.
    TSerialiseur_ s = TInfosGlobalesSerialiseurs::GetInfo(TypeInfo<qint16>(), 2);
    SmallInt v = -3, relu = 0;
    AllerRetour("SmallInt du registre", s, v, "FD FF", relu);
    EXPECT_EQ(relu, -3);
}

} // namespace
