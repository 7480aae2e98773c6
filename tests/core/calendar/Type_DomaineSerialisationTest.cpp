#include "core/calendar/Type_Domaine.h"
#include "core/serialization/Comparateurs.h"
#include "core/serialization/FormateurBinaire.h"

#include "compat/rtl/Classes.h"

#include <gtest/gtest.h>

namespace {

TEST(TypeDomaineSerialisation, MotDeSoixanteQuatreBitsEnPetitBoutiste)
{
    TMemoryStream flux;
    Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(nullptr, &flux, false, TLiberation::ALaDerniereReference);
    TypeDomaine d;
    d.AjouterCycle(1);
    d.AjouterCycle(62);
    EXPECT_EQ(TMethodesDomaine_::Serialiser(d, f.Get(), TFSTout::Format()), 8);
    const QByteArray attendu = QByteArray::fromHex("0200000000000040");
    EXPECT_EQ(QByteArray(static_cast<const char*>(flux.Memory()), int(flux.Size())), attendu);
    flux.SetPosition(0);
    EXPECT_EQ(TMethodesDomaine_::Deserialiser(f.Get(), TFSTout::Format()), d);
}

TEST(TypeDomaineSerialisation, CompagnonsDuType)
{
    PTypeInfo info = TypeInfo<TypeDomaine>();
    TComparateur_ comparer = TInfosGlobalesComparateurs::GetInfo(info, 8);
    ASSERT_NE(comparer, nullptr);
    TypeDomaine un, deux;
    un.AjouterCycle(1);
    deux.AjouterCycle(62);
    EXPECT_EQ(comparer(&un, &deux), -1);
    EXPECT_EQ(comparer(&deux, &un), 1);

    TClassStringReprDecl texte = TInfosGlobalesStringRepr::GetInfo(info, 8);
    ASSERT_NE(texte, nullptr);
    EXPECT_EQ(texte->ToStringRepr(&deux), QStringLiteral("[62]"));

    TSerialiseur_ serialiser = TInfosGlobalesSerialiseurs::GetInfo(info, 8);
    ASSERT_NE(serialiser, nullptr);
    TMemoryStream flux;
    Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(nullptr, &flux, false, TLiberation::ALaDerniereReference);
    EXPECT_EQ(serialiser(TypeModeSerialisation::mSerialise, &deux, f.Get()), 8);
    flux.SetPosition(0);
    TypeDomaine lu;
    EXPECT_EQ(serialiser(TypeModeSerialisation::mDeserialise, &lu, f.Get()), 8);
    EXPECT_EQ(lu, deux);
}

} // namespace
