#include "core/object/DictionnaireExtensions.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

struct IServiceA : virtual IInterface
{
    CV_INTERFACE(IServiceA, IInterface, "{B0000000-0000-0000-0000-00000000000A}")
    virtual int A() = 0;
};
struct IServiceB : virtual IInterface
{
    CV_INTERFACE(IServiceB, IInterface, "{B0000000-0000-0000-0000-00000000000B}")
};
struct IServiceC : virtual IInterface
{
    CV_INTERFACE(IServiceC, IInterface, "{B0000000-0000-0000-0000-00000000000C}")
};

class TService : public TObjetInterfacable, public virtual IServiceA, public virtual IServiceB
{
    CV_CLASSE(TService, TObjetInterfacable)
    CV_INTERFACES(TService, IServiceA, IServiceB)
    TService() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    int A() override { return 1; }
};

TEST(DictionnaireExtensions, EnregistrementEtSuppressionSousPlusieursGuid)
{
    TDictionnaireExtensions d;
    Ref<IInterface> s(static_cast<IServiceA*>(Nouveau<TService>()));
    d.AjouterExtensions({IServiceA::IID, IServiceB::IID, IServiceC::IID}, s);
    EXPECT_EQ(d.Nombre(), 3);
    d.SupprimerExtension(IServiceB::IID);
    EXPECT_EQ(d.Nombre(), 0) << "retiré de tous les GUID sous lesquels il est";
    d.SupprimerExtension(IServiceB::IID); // absent: nothing
}

TEST(DictionnaireExtensions, RechercheTypee)
{
    TDictionnaireExtensions d;
    Ref<IInterface> s(static_cast<IServiceA*>(Nouveau<TService>()));
    d.AjouterExtensions({IServiceA::IID, IServiceC::IID}, s);
    Ref<IServiceA> a;
    ASSERT_TRUE(d.TryGet(a));
    EXPECT_EQ(a->A(), 1);
    Ref<IServiceC> c;
    EXPECT_FALSE(d.TryGet(c)) << "enregistré sous un GUID que l'objet n'implémente pas";
    EXPECT_THROW(d.Get<IServiceC>(), EExtensionNonSupportee_GraveNePasIgnorer);
}

TEST(DictionnaireExtensions, NilIgnoreEtDoublonRefuse)
{
    TDictionnaireExtensions d;
    d.AjouterExtension(IServiceA::IID, nullptr);
    EXPECT_EQ(d.Nombre(), 0);
    Ref<IInterface> s(static_cast<IServiceA*>(Nouveau<TService>()));
    d.AjouterExtension(IServiceA::IID, s);
    try {
        d.AjouterExtension(IServiceA::IID, s);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Doublons non autorisés"));
    }
    EXPECT_EQ(d.Nombre(), 1);
}

TEST(DictionnaireExtensions, ExtensionManquanteCiteLeGuid)
{
    TDictionnaireExtensions d;
    try {
        d.GetNonType(IServiceB::IID);
        FAIL();
    } catch (const EExtensionNonSupportee_GraveNePasIgnorer& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Extension non recensée {B0000000-0000-0000-0000-00000000000B}"));
    }
}

TEST(DictionnaireExtensions, SingletonSurLeSeulThreadPrincipal)
{
    ASSERT_NE(TSingletonDictionnaireExtensions::GetDictionnaireExtensions(), nullptr);
    Ref<IInterface> s(static_cast<IServiceA*>(Nouveau<TService>()));
    TSingletonDictionnaireExtensions::AjouterExtension(IServiceA::IID, s);
    EXPECT_EQ(TSingletonDictionnaireExtensions::Get<IServiceA>()->A(), 1);
    bool trouveAilleurs = true;
    std::thread([&] {
        Ref<IServiceA> a;
        trouveAilleurs = TSingletonDictionnaireExtensions::TryGet(a);
    }).join();
    EXPECT_FALSE(trouveAilleurs);
    TSingletonDictionnaireExtensions::SupprimerExtension(IServiceA::IID);
}

TEST(Hexa, ConversionsDansLesDeuxSens)
{
    const quint8 octets[] = {0, 255};
    EXPECT_EQ(ConvertirOctetsEnHexa(octets, 2), QStringLiteral("00FF"));
    quint8 lus[2] = {};
    EXPECT_TRUE(ConvertirHexaEnOctets(QStringLiteral("A10F"), lus, 2));
    EXPECT_EQ(lus[0], 0xA1);
    EXPECT_EQ(lus[1], 0x0F);
    struct Cas { const char* texte; int n; } refus[] = {{"a10f", 2}, {"A10", 2}, {"", 0}, {"A1G0", 2}};
    for (const auto& c : refus) {
        quint8 tampon[4] = {};
        EXPECT_FALSE(ConvertirHexaEnOctets(QString::fromLatin1(c.texte), tampon, c.n)) << c.texte;
    }
    quint8 t[1];
    EXPECT_THROW(ConvertirHexaEnOctetsOuErreur(QStringLiteral("zz"), t, 1), EConvertError);
}

TEST(FactoryGUID, FormesTexte)
{
    const QString g = TCVFactoryGUID::CreateGUID();
    TGUID lu;
    EXPECT_TRUE(TGUID::TryParse(g, lu));
    EXPECT_EQ(g, g.toUpper());
    const QString h = TCVFactoryGUID::CreateGUIDHexa();
    EXPECT_EQ(h.size(), 32);
    const auto octets = GuidDe("{00112233-4455-6677-8899-AABBCCDDEEFF}").Octets();
    EXPECT_EQ(ConvertirOctetsEnHexa(octets.data(), 16), QStringLiteral("33221100554477668899AABBCCDDEEFF"));
}

} // namespace
