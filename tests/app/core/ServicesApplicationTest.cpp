#include "app/core/ServicesApplication.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace essai_services {

// A service whose step is given by the test; it counts its runs.
class TServiceEssai : public TServiceCalvernNonReentrant
{
    CV_CLASSE(TServiceEssai, TServiceCalvernNonReentrant)

    explicit TServiceEssai(std::function<bool()> AEtape = {}) : FEtape(std::move(AEtape)) {}

    bool ExecuterService() override
    {
        ++Executions;
        return FEtape ? FEtape() : true;
    }

    Integer Executions = 0;

private:
    std::function<bool()> FEtape;
};

class ServicesApplication : public ::testing::Test
{
protected:
    void SetUp() override { TServicesApplication::Finaliser(); }
    void TearDown() override { TServicesApplication::Finaliser(); }

    static Ref<IServiceCalvern> Service(TServiceEssai*& AObjet, std::function<bool()> AEtape = {})
    {
        AObjet = Nouveau<TServiceEssai>(std::move(AEtape));
        return Ref<IServiceCalvern>(AObjet);
    }
};

using enum TypeDeclenchementServiceCalvern;
using enum TypePrioriteServiceCalvern;

TEST_F(ServicesApplication, EmptyRegistryAnswersTrueAndRemovesNothing)
{
    TServiceEssai* o;
    const Ref<IServiceCalvern> s = Service(o);
    EXPECT_FALSE(TServicesApplication::Enlever(s));
    EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
    EXPECT_TRUE(TServicesApplication::Invoquer(dsiBouclePrincApp));
}

TEST_F(ServicesApplication, MovedServiceRunsOnlyUnderItsNewTrigger)
{
    TServiceEssai* o;
    const Ref<IServiceCalvern> s = Service(o);
    EXPECT_TRUE(TServicesApplication::Ajouter(s, dsiIdle, psiIndifferent, true));
    EXPECT_FALSE(TServicesApplication::Ajouter(s, dsiBouclePrincApp, psiEnDernier, false));
    EXPECT_EQ(TServicesApplication::Nombre(dsiIdle, psiIndifferent), 0);
    EXPECT_EQ(TServicesApplication::Nombre(dsiBouclePrincApp, psiEnDernier), 1);
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_EQ(o->Executions, 0);
    TServicesApplication::Invoquer(dsiBouclePrincApp);
    EXPECT_EQ(o->Executions, 1);
    EXPECT_TRUE(TServicesApplication::Enlever(s));
    EXPECT_TRUE(s->GetActif()) << "removing leaves the active flag alone";
    EXPECT_FALSE(TServicesApplication::Enlever(s));
}

TEST_F(ServicesApplication, PrioritiesRunInOrderAndInactiveServicesAreSkipped)
{
    QList<int> ordre;
    TServiceEssai *a, *b, *c, *inactif;
    const Ref<IServiceCalvern> dernier = Service(a, [&] { ordre << 3; return true; });
    const Ref<IServiceCalvern> premier = Service(b, [&] { ordre << 1; return true; });
    const Ref<IServiceCalvern> milieu = Service(c, [&] { ordre << 2; return true; });
    const Ref<IServiceCalvern> dort = Service(inactif, [&] { ordre << 9; return false; });
    TServicesApplication::Ajouter(dernier, dsiIdle, psiEnDernier, true);
    TServicesApplication::Ajouter(milieu, dsiIdle, psiIndifferent, true);
    TServicesApplication::Ajouter(dort, dsiIdle, psiIndifferent, false);
    TServicesApplication::Ajouter(premier, dsiIdle, psiEnPremier, true);
    EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle)) << "an inactive service does not change the result";
    EXPECT_EQ(ordre, (QList<int>{1, 2, 3}));
}

TEST_F(ServicesApplication, ServiceAskingForMoreMakesThePassUnfinished)
{
    Integer restant = 2;
    TServiceEssai *a, *b;
    const Ref<IServiceCalvern> occupe = Service(a, [&] { return --restant <= 0; });
    const Ref<IServiceCalvern> tranquille = Service(b);
    TServicesApplication::Ajouter(occupe, dsiIdle, psiEnPremier, true);
    TServicesApplication::Ajouter(tranquille, dsiIdle, psiIndifferent, true);
    EXPECT_FALSE(TServicesApplication::Invoquer(dsiIdle));
    EXPECT_EQ(b->Executions, 1) << "the others still run in an unfinished pass";
    EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
}

TEST_F(ServicesApplication, ServiceIsSkippedInsideItselfButOthersRunInTheNestedPass)
{
    TServiceEssai *externe, *autre;
    bool imbrique = false;
    const Ref<IServiceCalvern> s = Service(externe, [&] {
        if (!imbrique) {
            imbrique = true;
            // What a nested wait's idle processing does.
            TServicesApplication::Invoquer(dsiIdle);
        }
        return true;
    });
    const Ref<IServiceCalvern> t = Service(autre);
    TServicesApplication::Ajouter(s, dsiIdle, psiIndifferent, true);
    TServicesApplication::Ajouter(t, dsiIdle, psiIndifferent, true);
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_EQ(externe->Executions, 1);
    EXPECT_EQ(autre->Executions, 2);
}

TEST_F(ServicesApplication, ServiceThatRaisesLeavesItsGuardAndEndsThePass)
{
    bool lever = true;
    TServiceEssai *a, *b;
    const Ref<IServiceCalvern> fautif = Service(a, [&]() -> bool {
        if (lever)
            throw Exception(QStringLiteral("échec"));
        return true;
    });
    const Ref<IServiceCalvern> suivant = Service(b);
    TServicesApplication::Ajouter(fautif, dsiIdle, psiIndifferent, true);
    TServicesApplication::Ajouter(suivant, dsiIdle, psiIndifferent, true);
    EXPECT_THROW(TServicesApplication::Invoquer(dsiIdle), Exception);
    EXPECT_EQ(b->Executions, 0);
    lever = false;
    EXPECT_TRUE(fautif->EntrerService()) << "not left marked as running";
    fautif->SortirService();
    EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
    EXPECT_EQ(a->Executions, 2);
    EXPECT_EQ(b->Executions, 1);
}

TEST_F(ServicesApplication, ServiceAddedDuringAPassRunsFromTheNextOne)
{
    TServiceEssai *a, *nouveau;
    const Ref<IServiceCalvern> ajoute = Service(nouveau);
    const Ref<IServiceCalvern> s = Service(a, [&] {
        TServicesApplication::Ajouter(ajoute, dsiIdle, psiIndifferent, true);
        return true;
    });
    TServicesApplication::Ajouter(s, dsiIdle, psiIndifferent, true);
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_EQ(nouveau->Executions, 0);
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_EQ(nouveau->Executions, 1);
}

TEST_F(ServicesApplication, StopDeactivatesEveryServiceAndKeepsThemRegistered)
{
    TServiceEssai *a, *b;
    const Ref<IServiceCalvern> s = Service(a);
    const Ref<IServiceCalvern> t = Service(b);
    TServicesApplication::Ajouter(s, dsiIdle, psiEnPremier, true);
    TServicesApplication::Ajouter(t, dsiBouclePrincApp, psiEnDernier, true);
    TServicesApplication::Arreter();
    TServicesApplication::Invoquer(dsiIdle);
    TServicesApplication::Invoquer(dsiBouclePrincApp);
    EXPECT_EQ(a->Executions + b->Executions, 0);
    EXPECT_EQ(TServicesApplication::Nombre(dsiIdle, psiEnPremier), 1);
    s->SetActif(true);
    TServicesApplication::Ajouter(t, dsiBouclePrincApp, psiEnDernier, true);
    TServicesApplication::Invoquer(dsiIdle);
    TServicesApplication::Invoquer(dsiBouclePrincApp);
    EXPECT_EQ(a->Executions, 1);
    EXPECT_EQ(b->Executions, 1);
}

TEST_F(ServicesApplication, RegistryHoldsItsServicesAlive)
{
    TServiceEssai* o;
    {
        const Ref<IServiceCalvern> s = Service(o);
        TServicesApplication::Ajouter(s, dsiIdle, psiIndifferent, true);
    }
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_EQ(o->Executions, 1);
}

} // namespace essai_services
