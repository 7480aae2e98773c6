#include "core/object/ObjetInterfacable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ITest : virtual IInterface
{
    CV_INTERFACE(ITest, IInterface, "{A1B2C3D4-0001-0002-0003-000000000001}")
    virtual int Valeur() = 0;
};

struct IAutre : virtual IInterface
{
    CV_INTERFACE(IAutre, IInterface, "{A1B2C3D4-0001-0002-0003-000000000002}")
    virtual int Autre() = 0;
};

// Counts destructions so that tests see when an object is freed.
int gDetruits = 0;

class TObjetTest : public TObjetInterfacable, public virtual ITest
{
    CV_CLASSE(TObjetTest, TObjetInterfacable)
    CV_INTERFACES(TObjetTest, ITest)

    explicit TObjetTest(TLiberation liberation, bool refDansConstructeur = false) : TObjetInterfacable(liberation)
    {
        if (refDansConstructeur) {
            // A reference taken and dropped while under construction frees nothing.
            Ref<ITest> r(this);
        }
    }
    ~TObjetTest() override { ++gDetruits; }
    int Valeur() override { return 42; }
};

class TAutreTest : public TObjetInterfacable, public virtual IAutre
{
    CV_CLASSE(TAutreTest, TObjetInterfacable)
    CV_INTERFACES(TAutreTest, IAutre)

    explicit TAutreTest(TLiberation liberation) : TObjetInterfacable(liberation) {}
    ~TAutreTest() override { ++gDetruits; }
    int Autre() override { return 7; }
};

class TDestructeurQuiReference : public TObjetInterfacable
{
    CV_CLASSE(TDestructeurQuiReference, TObjetInterfacable)
    TDestructeurQuiReference() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    ~TDestructeurQuiReference() override
    {
        Ref<IInterface> r(static_cast<IInterface*>(this));
        ++gDetruits;
    }
};

class ObjetInterfacable : public ::testing::Test
{
protected:
    void SetUp() override { gDetruits = 0; }
};

TEST_F(ObjetInterfacable, AutoLiberationChoisieALaConstruction)
{
    {
        auto* o = Nouveau<TObjetTest>(TLiberation::ALaDerniereReference);
        Ref<ITest> r(o);
        EXPECT_EQ(o->CompteReferences(), 1);
    }
    EXPECT_EQ(gDetruits, 1) << "un objet auto-libéré part à sa dernière référence";

    auto* o = Nouveau<TObjetTest>(TLiberation::ParLeProprietaire);
    {
        Ref<ITest> r(o);
    }
    EXPECT_EQ(gDetruits, 1) << "un objet libéré par son propriétaire reste vivant à 0";
    EXPECT_EQ(o->CompteReferences(), 0);
    Liberer(o);
    EXPECT_EQ(gDetruits, 2);
}

TEST_F(ObjetInterfacable, NouveauRefDonneLaSeuleReference)
{
    {
        Ref<ITest> r = NouveauRef<ITest, TObjetTest>(TLiberation::ALaDerniereReference);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Valeur(), 42);
        Ref<ITest> copie = r;
        copie = nullptr;
        EXPECT_EQ(gDetruits, 0);
    }
    EXPECT_EQ(gDetruits, 1) << "la seule référence rendue libère l'objet";
}

TEST_F(ObjetInterfacable, ReferencesPriseDansConstructeurEtDestructeur)
{
    auto* o = Nouveau<TObjetTest>(TLiberation::ALaDerniereReference, true);
    EXPECT_EQ(gDetruits, 0);
    EXPECT_TRUE(o->EstConstruit());
    {
        Ref<ITest> r(o);
    }
    EXPECT_EQ(gDetruits, 1);

    {
        Ref<IInterface> r(static_cast<IInterface*>(Nouveau<TDestructeurQuiReference>()));
    }
    EXPECT_EQ(gDetruits, 2) << "une référence prise par le destructeur ne détruit pas deux fois";
}

TEST_F(ObjetInterfacable, ObjetLibereParSonProprietaireAvecReferencesRestantes)
{
    auto* o = Nouveau<TObjetTest>(TLiberation::ParLeProprietaire);
    Ref<ITest> a(o);
    Ref<ITest> b(o);
    TCompteurObjet* compteur = a.Compteur();
    Liberer(o);
    EXPECT_EQ(gDetruits, 1);
    // The references stay sound: releasing them only lowers the count.
    EXPECT_EQ(compteur->LibererReference(), 1);
    EXPECT_EQ(compteur->AjouterReference(), 2);
    a.Reset();
    b.Reset();
    EXPECT_EQ(gDetruits, 1);
}

TEST_F(ObjetInterfacable, QueryInterfaceSeulementCeQueLaClasseDeclare)
{
    Ref<ITest> r = NouveauRef<ITest, TObjetTest>(TLiberation::ALaDerniereReference);
    EXPECT_TRUE(Supports<IInterface>(r));
    EXPECT_TRUE(Supports<IAvecConteneur>(r));
    EXPECT_FALSE(Supports<IAutre>(r));
    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(r->QueryInterface(IAutre::IID, &p), E_NOINTERFACE);
    EXPECT_EQ(p, nullptr);
    EXPECT_THROW(r.Comme<IAutre>(), EIntfCastError);
    EXPECT_EQ(r.Comme<ITest>()->Valeur(), 42);
}

TEST_F(ObjetInterfacable, AgregationSousUnConteneur)
{
    for (bool deleguer : {true, false}) {
        SCOPED_TRACE(deleguer);
        auto* conteneur = Nouveau<TAutreTest>(TLiberation::ParLeProprietaire);
        auto* objet = Nouveau<TObjetTest>(TLiberation::ParLeProprietaire);
        Ref<ITest> avant(objet);
        ASSERT_TRUE(objet->SetConteneur(static_cast<IInterface*>(conteneur), deleguer));
        EXPECT_EQ(objet->CompteReferences(), 0) << "le compte passe au conteneur";
        EXPECT_EQ(conteneur->CompteReferences(), 1);
        EXPECT_EQ(objet->_AddRef(), 2);
        EXPECT_EQ(objet->_Release(), 1);
        EXPECT_EQ(bool(Supports<IAutre>(objet)), deleguer);
        EXPECT_EQ(bool(Supports<ITest>(objet)), !deleguer);

        auto* second = Nouveau<TAutreTest>(TLiberation::ParLeProprietaire);
        EXPECT_FALSE(objet->SetConteneur(static_cast<IInterface*>(second), true));
        EXPECT_EQ(objet->GetConteneur().Get(), static_cast<IInterface*>(conteneur));
        avant.Reset();
        Liberer(objet);
        Liberer(second);
        Liberer(conteneur);
    }
}

TEST_F(ObjetInterfacable, LibererSiPossible)
{
    auto* libre = Nouveau<TObjetTest>(TLiberation::ParLeProprietaire);
    libre->LibererSiPossible();
    EXPECT_EQ(gDetruits, 1) << "construit, sans conteneur, compte nul : libéré tout de suite";

    auto* tenu = Nouveau<TObjetTest>(TLiberation::ParLeProprietaire);
    Ref<ITest> r(tenu);
    tenu->LibererSiPossible();
    EXPECT_EQ(gDetruits, 1);
    EXPECT_TRUE(tenu->AutoLiberation());
    r.Reset();
    EXPECT_EQ(gDetruits, 2) << "libéré à la dernière référence";
}

// --- Extensions ------------------------------------------------------------

class TExtensible : public TObjetInterfacableExtensible
{
    CV_CLASSE(TExtensible, TObjetInterfacableExtensible)
    TExtensible() : TObjetInterfacableExtensible(TLiberation::ALaDerniereReference) {}
    ~TExtensible() override { ++gDetruits; }
};

TEST_F(ObjetInterfacable, ExtensionsRepondentCommeUnSeulObjet)
{
    auto* conteneur = Nouveau<TExtensible>();
    Ref<IInterfaceExtensible> c(conteneur);
    auto* ext = Nouveau<TObjetTest>(TLiberation::ALaDerniereReference);
    auto* doublon = Nouveau<TObjetTest>(TLiberation::ParLeProprietaire);

    EXPECT_TRUE(c->AjouterExtension(ITest::IID, ext));
    EXPECT_FALSE(c->AjouterExtension(ITest::IID, doublon)) << "GUID déjà pris";
    EXPECT_FALSE(doublon->GetConteneur()) << "le refusé n'est pas attaché";

    Ref<ITest> viaConteneur = Supports<ITest>(c);
    ASSERT_TRUE(viaConteneur);
    EXPECT_EQ(viaConteneur.Get(), static_cast<ITest*>(ext));
    EXPECT_TRUE(Supports<IInterfaceExtensible>(ext)) << "l'extension délègue au conteneur";
    viaConteneur.Reset();

    const int avant = gDetruits;
    c.Reset();
    EXPECT_EQ(gDetruits, avant + 2) << "le conteneur emporte son extension auto-libérée";
    Liberer(doublon);
}

TEST_F(ObjetInterfacable, ExtensionSansLInterfaceRefusee)
{
    Ref<IInterfaceExtensible> c = NouveauRef<IInterfaceExtensible, TExtensible>();
    auto* autre = Nouveau<TAutreTest>(TLiberation::ParLeProprietaire);
    EXPECT_FALSE(c->AjouterExtension(ITest::IID, autre));
    EXPECT_FALSE(autre->GetConteneur());
    Liberer(autre);
}

// --- Finalisation ----------------------------------------------------------

std::vector<int> gOrdre;
struct TFinA : TClasseFinalisable { static void Finaliser() { gOrdre.push_back(1); } };
struct TFinB : TClasseFinalisable { static void Finaliser() { gOrdre.push_back(2); throw Exception(QStringLiteral("échec")); } };
struct TFinC : TClasseFinalisable { static void Finaliser() { gOrdre.push_back(3); } };
int gRelances = 0;
struct TFinEnBoucle : TClasseFinalisable
{
    static void Finaliser()
    {
        ++gRelances;
        Enregistrer<TFinEnBoucle>();
    }
};

TEST(ClasseFinalisable, DernierEnregistrePremierFinaliseEtErreursIgnorees)
{
    FinaliserClasses();
    gOrdre.clear();
    TClasseFinalisable::Enregistrer<TFinA>();
    TClasseFinalisable::Enregistrer<TFinB>();
    TClasseFinalisable::Enregistrer<TFinC>();
    FinaliserClasses();
    EXPECT_EQ(gOrdre, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(TClasseFinalisable::NombreEnregistres(), 0);
}

TEST(ClasseFinalisable, EnregistrementsSansFinArretesApresCent)
{
    FinaliserClasses();
    gRelances = 0;
    TClasseFinalisable::Enregistrer<TFinEnBoucle>();
    FinaliserClasses();
    EXPECT_EQ(gRelances, 101);
    EXPECT_EQ(TClasseFinalisable::NombreEnregistres(), 0);
}

} // namespace
