#include "app/core/BoucleApplication.h"

#include "tests/app/core/ApplicationEssai.h"

#include "compat/vcl/Forms.h"
#include "compat/win/BoiteMessage.h"

#include <QEventLoop>
#include <QTimer>

#include <QWidget>

#include <atomic>
#include <functional>
#include <thread>

namespace essai_boucle {

class TServiceCompteur : public TServiceCalvernNonReentrant
{
    CV_CLASSE(TServiceCompteur, TServiceCalvernNonReentrant)

    explicit TServiceCompteur(std::function<bool()> AEtape = {}) : FEtape(std::move(AEtape)) {}
    bool ExecuterService() override
    {
        ++Executions;
        return FEtape ? FEtape() : true;
    }
    Integer Executions = 0;

private:
    std::function<bool()> FEtape;
};

class TCondition : public TObjetInterfacable, public virtual IConditionFinDAttente
{
    CV_CLASSE(TCondition, TObjetInterfacable)
    CV_INTERFACES(TCondition, IConditionFinDAttente)

    explicit TCondition(std::function<bool(bool)> ATest) : TObjetInterfacable(TLiberation::ALaDerniereReference), FTest(std::move(ATest)) {}
    bool EstTerminee(bool AArret) override { return FTest(AArret); }

private:
    std::function<bool(bool)> FTest;
};

Ref<IConditionFinDAttente> Condition(std::function<bool(bool)> ATest)
{
    return NouveauRef<IConditionFinDAttente, TCondition>(std::move(ATest));
}

class BoucleApplication : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TServicesApplication::Finaliser();
        Application()->Reprendre();
        // A wait that never ends fails the test instead of hanging it.
        FGarde = new QTimer;
        FGarde->setSingleShot(true);
        QObject::connect(FGarde, &QTimer::timeout, [this] { FGardeEchue = true; });
        FGarde->start(10000);
    }
    void TearDown() override
    {
        delete FGarde;
        TServicesApplication::Finaliser();
        Application()->Reprendre();
        QCoreApplication::processEvents();
        Application()->Reprendre();
    }

    QTimer* FGarde = nullptr;
    bool FGardeEchue = false;
};

using enum TypeDeclenchementServiceCalvern;
using enum TypePrioriteServiceCalvern;

TEST_F(BoucleApplication, LoopRunsBothTriggersUntilTerminatedThenStopsTheServices)
{
    auto* boucle = Nouveau<TServiceCompteur>();
    auto* repos = Nouveau<TServiceCompteur>();
    const Ref<IServiceCalvern> sBoucle(boucle), sRepos(repos);
    TServicesApplication::Ajouter(sBoucle, dsiBouclePrincApp, psiIndifferent, true);
    TServicesApplication::Ajouter(sRepos, dsiIdle, psiIndifferent, true);
    bool termine = false;
    TBoucleApplicationVcl::Executer([] { QTimer::singleShot(50, [] { Application()->Terminate(); }); },
                                    [&] { termine = true; });
    EXPECT_TRUE(termine);
    EXPECT_GT(boucle->Executions, 0);
    EXPECT_GT(repos->Executions, 0);
    EXPECT_FALSE(sBoucle->GetActif());
    EXPECT_FALSE(sRepos->GetActif());
    EXPECT_EQ(TServicesApplication::Nombre(dsiIdle, psiIndifferent), 1);
}

TEST_F(BoucleApplication, FailedLaunchSkipsTheLoopAndShowsOnlyAnOrdinaryMessage)
{
    struct TCas
    {
        std::function<void()> Lancer;
        QString Montre;
    };
    const TCas cas[] = {
        {[] { throw EAbort(QStringLiteral("silencieux")); }, {}},
        {[] { throw Exception(QStringLiteral("Lancement impossible")); }, QStringLiteral("Lancement impossible")},
        {[] { throw Exception(QString()); }, {}},
    };
    for (const TCas& c : cas) {
        TServicesApplication::Finaliser();
        Application()->Reprendre();
        QStringList montres;
        const TFournisseurBoiteMessage ancien = DefinirFournisseurBoiteMessage(
            [&](const QString&, const QString& ATexte, Cardinal, const QStringList&) {
                montres << ATexte;
                return IDOK;
            });
        auto* boucle = Nouveau<TServiceCompteur>();
        const Ref<IServiceCalvern> s(boucle);
        TServicesApplication::Ajouter(s, dsiBouclePrincApp, psiIndifferent, true);
        bool termine = false;
        TBoucleApplicationVcl::Executer(c.Lancer, [&] { termine = true; });
        DefinirFournisseurBoiteMessage(ancien);
        EXPECT_EQ(boucle->Executions, 0);
        EXPECT_TRUE(termine) << "the end of the run happens in every case";
        EXPECT_FALSE(s->GetActif());
        EXPECT_EQ(montres, c.Montre.isEmpty() ? QStringList() : QStringList{c.Montre});
    }
}

TEST_F(BoucleApplication, IdleServiceAskingForMoreIsCalledAgainInAnyEventLoop)
{
    // A loop of Qt's own (a modal dialog's) runs the idle services too.
    QEventLoop boucle;
    QObject::connect(FGarde, &QTimer::timeout, &boucle, &QEventLoop::quit);
    Integer appels = 0;
    auto* repos = Nouveau<TServiceCompteur>([&] {
        if (++appels < 6)
            return false;
        QTimer::singleShot(0, &boucle, &QEventLoop::quit);
        return true;
    });
    const Ref<IServiceCalvern> s(repos);
    TServicesApplication::Ajouter(s, dsiIdle, psiIndifferent, true);
    QTimer::singleShot(0, [] {});
    boucle.exec();
    EXPECT_FALSE(FGardeEchue);
    EXPECT_EQ(appels, 6);
    // Once it has nothing more to do, the thread sleeps: no pass follows by itself.
    const quint64 passages = TPassagesRepos::NombrePassages();
    QCoreApplication::processEvents();
    EXPECT_EQ(TPassagesRepos::NombrePassages(), passages);
}

TEST_F(BoucleApplication, WaitWhoseConditionHoldsReturnsAtOnce)
{
    TAttenteApplicationVcl attente;
    Integer tests = 0;
    attente.Attendre(Condition([&](bool) { ++tests; return true; }), 100);
    EXPECT_EQ(tests, 1);
    EXPECT_EQ(attente.IntervalleMinuterie(), 0);
    EXPECT_FALSE(attente.EnAttente());
}

TEST_F(BoucleApplication, NestedWaitsTickAtTheShortestDelayInProgress)
{
    struct TCas
    {
        Cardinal DelaiExterne;
        Integer AvantInterne;
        Integer PendantInterne;
        Integer ApresInterne;
    };
    const TCas cas[] = {{500, 500, 100, 500}, {INFINITE, 0, 100, 0}, {50, 50, 50, 50}};
    for (const TCas& c : cas) {
        TAttenteApplicationVcl attente;
        Integer avant = -1, pendant = -1, apres = -1;
        bool interneFaite = false;
        attente.Attendre(Condition([&](bool) {
                             if (FGardeEchue)
                                 return true;
                             if (interneFaite) {
                                 apres = attente.IntervalleMinuterie();
                                 return true;
                             }
                             avant = attente.IntervalleMinuterie();
                             const Integer tics = attente.NombreTics();
                             attente.Attendre(Condition([&](bool) {
                                                  pendant = attente.IntervalleMinuterie();
                                                  return attente.NombreTics() >= tics + 2 || FGardeEchue;
                                              }),
                                              100);
                             interneFaite = true;
                             // Something must happen for an unbounded wait to test again.
                             QTimer::singleShot(0, [] {});
                             return false;
                         }),
                         c.DelaiExterne);
        EXPECT_FALSE(FGardeEchue);
        EXPECT_EQ(avant, c.AvantInterne) << c.DelaiExterne;
        EXPECT_EQ(pendant, c.PendantInterne) << c.DelaiExterne;
        EXPECT_EQ(apres, c.ApresInterne) << c.DelaiExterne;
        EXPECT_EQ(attente.IntervalleMinuterie(), 0) << "off again after the outermost wait";
    }
}

TEST_F(BoucleApplication, WaitStateIsVisibleInsideAndRestoredAfterAnException)
{
    TAttenteApplicationVcl attente;
    bool dedans = false, dansEvenement = false;
    QTimer::singleShot(0, [&] { dansEvenement = attente.EnAttente(); });
    attente.Attendre(Condition([&](bool) {
                         dedans = attente.EnAttente();
                         return dansEvenement || FGardeEchue;
                     }),
                     20);
    EXPECT_TRUE(dedans);
    EXPECT_TRUE(dansEvenement);
    EXPECT_FALSE(attente.EnAttente());
    EXPECT_THROW(attente.Attendre(Condition([](bool) -> bool { throw Exception(QStringLiteral("x")); }), 30), Exception);
    EXPECT_FALSE(attente.EnAttente());
    EXPECT_EQ(attente.IntervalleMinuterie(), 0);
}

TEST_F(BoucleApplication, TerminationDuringAWaitSwitchesTheTimerOffAndTellsTheCondition)
{
    TAttenteApplicationVcl attente;
    QTimer::singleShot(20, [] { Application()->Terminate(); });
    Integer pendantArret = -1;
    attente.Attendre(Condition([&](bool AArret) {
                         if (AArret)
                             pendantArret = attente.IntervalleMinuterie();
                         return AArret || FGardeEchue;
                     }),
                     200);
    EXPECT_FALSE(FGardeEchue);
    EXPECT_EQ(pendantArret, 200) << "the timer is switched off when a wait starts or ends during termination";
    EXPECT_EQ(attente.IntervalleMinuterie(), 0);
}

TEST_F(BoucleApplication, WakingFromAnotherThreadMakesTheWaitTestAgain)
{
    TAttenteApplicationVcl attente;
    std::atomic<bool> fait{false};
    std::thread t([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        fait = true;
        attente.Reveiller();
    });
    attente.Attendre(Condition([&](bool) { return fait.load() || FGardeEchue; }), INFINITE);
    t.join();
    EXPECT_FALSE(FGardeEchue);
}

TEST_F(BoucleApplication, DisabledWindowsAreEnabledAgain)
{
    TAttenteApplicationVcl attente;
    QWidget fenetre;
    fenetre.show();
    void* liste = attente.DesactiverFenetres();
    EXPECT_FALSE(fenetre.isEnabled());
    attente.ReactiverFenetres(liste);
    EXPECT_TRUE(fenetre.isEnabled());
}

} // namespace essai_boucle
