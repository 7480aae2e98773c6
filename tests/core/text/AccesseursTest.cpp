#include "core/text/Accesseurs.h"
#include "core/text/PileEntiers.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// One object answering the three services, as the shell's components do.
class TServicesEssai : public TObjetInterfacable,
                       public virtual IPileGestionMessageSimple,
                       public virtual IListeNetBases,
                       public virtual IDefinitionImpression
{
    CV_CLASSE(TServicesEssai, TObjetInterfacable)
    CV_INTERFACES(TServicesEssai, IGestionMessageSimple, IPileGestionMessageSimple, IListeNetBases, IDefinitionImpression)

    TServicesEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
};

// The dictionary is left as it was found.
class AccesseursTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IDefinitionImpression::IID);
    }
};

TEST_F(AccesseursTest, SansServiceEnregistre)
{
    Ref<IPileGestionMessageSimple> pile;
    EXPECT_FALSE(TryGetPileGestionMessageSimple(pile));
    EXPECT_FALSE(pile);
    Ref<IListeNetBases> liste;
    EXPECT_FALSE(TryGetListeNetBases(liste));
    EXPECT_FALSE(liste);
    try {
        GetListeNetBases();
        ADD_FAILURE() << "une liste absente doit lever";
    } catch (const EExtensionNonSupportee_GraveNePasIgnorer& e) {
        EXPECT_EQ(e.Message(), u"Extension non recensée {10483759-89F9-4461-B50E-E14FAD1AE106}"_s);
    }
    EXPECT_THROW(GetDefinitionImpression(), EExtensionNonSupportee_GraveNePasIgnorer);
}

TEST_F(AccesseursTest, ServicesEnregistres)
{
    Ref<IInterface> services(static_cast<IListeNetBases*>(Nouveau<TServicesEssai>()));
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IPileGestionMessageSimple::IID, IListeNetBases::IID, IDefinitionImpression::IID}, services);

    Ref<IPileGestionMessageSimple> pile;
    ASSERT_TRUE(TryGetPileGestionMessageSimple(pile));
    Ref<IListeNetBases> liste;
    ASSERT_TRUE(TryGetListeNetBases(liste));
    const Ref<IListeNetBases> listeGet = GetListeNetBases();
    const Ref<IDefinitionImpression> definition = GetDefinitionImpression();
    // Each accessor hands out the registered object's own interface.
    const auto* objet = dynamic_cast<TServicesEssai*>(services.Get());
    ASSERT_NE(objet, nullptr);
    EXPECT_EQ(dynamic_cast<TServicesEssai*>(pile.Get()), objet);
    EXPECT_EQ(dynamic_cast<TServicesEssai*>(liste.Get()), objet);
    EXPECT_EQ(dynamic_cast<TServicesEssai*>(listeGet.Get()), objet);
    EXPECT_EQ(dynamic_cast<TServicesEssai*>(definition.Get()), objet);
}

// The base-parameters utility pushes the rank the base loader set last;
// the stack gives the ranks back last first.
TEST(PileRangsBases, EmpileLeRangCourant)
{
    TPile* pile = PileRangsBases();
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile, PileRangsBases());
    EXPECT_TRUE(pile->StockageFILO);
    const Integer avant = pile->Len();
    const Integer rangAvant = RangBaseCourant();

    SetRangBaseCourant(0);
    EmpilerRangBaseCourant();
    SetRangBaseCourant(2);
    EmpilerRangBaseCourant();
    SetRangBaseCourant(1);
    EXPECT_EQ(pile->Len(), avant + 2);
    EXPECT_EQ(pile->Extraire(), 2);
    EXPECT_EQ(pile->Extraire(), 0);
    EXPECT_EQ(RangBaseCourant(), 1) << "empiler ne change pas le rang courant";
    SetRangBaseCourant(rangAvant);
}

} // namespace
