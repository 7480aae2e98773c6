#include "app/core/StockageParThread.h"

#include <gtest/gtest.h>

#include <thread>

namespace essai_stockage {

// Counts the objects alive, to see which ones are freed.
class TObjetCompte : public TObject
{
    CV_CLASSE(TObjetCompte, TObject)
    TObjetCompte() { ++Vivants; }
    ~TObjetCompte() override { --Vivants; }
    static inline int Vivants = 0;
};

class TServiceEssai : public TServiceObjets
{
    CV_CLASSE(TServiceEssai, TServiceObjets)

    TServiceEssai() : TServiceObjets(Nouveau<TStockageObjetsParThread>(this, true)) {}
    static constexpr TypeDeclenchementServiceCalvern Declenchement = TypeDeclenchementServiceCalvern::dsiBouclePrincApp;
    static constexpr TypePrioriteServiceCalvern Priorite = TypePrioriteServiceCalvern::psiIndifferent;

    bool Echouer = false;
    QList<TObject*> Vus;

protected:
    Ref<IErreur> TraiterDonnees() override
    {
        Vus = Liste()->Objets;
        return Echouer ? Ref<IErreur>(Nouveau<TErreur>(QStringLiteral("tâche en échec"))) : Ref<IErreur>();
    }
};

class TAbonne
{
public:
    void Recevoir(const Ref<IErreur>& AErreur) { Messages << AErreur->GetMessage(); }
    QStringList Messages;
};

TEST(StockageParThread, EachThreadHasItsOwnData)
{
    auto* s = Nouveau<TStockageObjetsParThread>(nullptr, false);
    TObject* principal = s->GetDonnees();
    EXPECT_EQ(s->GetDonnees(), principal);
    TObject* autre = nullptr;
    std::thread([&] { autre = s->GetDonnees(); }).join();
    EXPECT_NE(autre, principal);
    EXPECT_EQ(s->GetNombreThreads(), 2);
    s->Nettoyer();
    EXPECT_EQ(s->GetNombreThreads(), 1) << "the ended thread's entry is gone";
    Liberer(s);
}

TEST(StockageParThread, ObjectsOfAnEndedThreadAreAdoptedOnceByTheServiceStep)
{
    TServicesApplication::Finaliser();
    TObjetCompte::Vivants = 0;
    auto* service = Nouveau<TServiceEssai>();
    const Ref<IServiceObjets> s(service);
    auto* a = Nouveau<TObjetCompte>();
    auto* b = Nouveau<TObjetCompte>();
    EXPECT_TRUE(s->AjouterObjet(a));
    EXPECT_FALSE(s->AjouterObjet(a)) << "already held";
    std::thread([&] {
        s->AjouterObjet(a);
        s->AjouterObjet(b);
    }).join();
    s->ExecuterService();
    EXPECT_EQ(service->Vus, (QList<TObject*>{a, b}));
    EXPECT_EQ(s->IndiceObjet(b), 1);
    EXPECT_TRUE(s->EnleverObjet(b));
    EXPECT_FALSE(s->EnleverObjet(b));
    Liberer(b);
    EXPECT_EQ(TObjetCompte::Vivants, 1);
}

TEST(StockageParThread, StorageGoingAwayLeavesARunningThreadsObjects)
{
    TObjetCompte::Vivants = 0;
    auto* s = Nouveau<TStockageObjetsParThread>(nullptr, true);
    std::atomic<bool> pret{false}, fin{false};
    TObjetCompte* objet = nullptr;
    std::thread t([&] {
        objet = Nouveau<TObjetCompte>();
        static_cast<TListeObjetsThread*>(s->GetDonnees())->Objets.append(objet);
        pret = true;
        while (!fin)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    while (!pret)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Liberer(s);
    EXPECT_EQ(TObjetCompte::Vivants, 1) << "the running thread may still use it";
    fin = true;
    t.join();
    Liberer(objet);
}

TEST(StockageParThread, ErrorsOfAStepReachEverySubscriber)
{
    auto* service = Nouveau<TServiceEssai>();
    const Ref<IServiceObjets> s(service);
    TAbonne abonne;
    const TypeProcSurErreurService proc = TypeProcSurErreurService::De<&TAbonne::Recevoir>(&abonne);
    EXPECT_TRUE(service->SurErreur()->Abonner(proc));
    service->Echouer = true;
    EXPECT_TRUE(s->ExecuterService()) << "never asks to be called again at once";
    EXPECT_EQ(abonne.Messages, QStringList{QStringLiteral("tâche en échec")});
    service->SurErreur()->Desabonner(proc);
    s->ExecuterService();
    EXPECT_EQ(abonne.Messages.size(), 1);
}

TEST(StockageParThread, SingletonServiceIsMadeByTheFirstAddition)
{
    TServicesApplication::Finaliser();
    using TSingleton = TSingletonServiceObjets<TServiceEssai>;
    TObject* o = Nouveau<TObjetCompte>();
    EXPECT_FALSE(TSingleton::Enlever(o));
    EXPECT_FALSE(TSingleton::ObtenirService(false)) << "nothing created";
    EXPECT_TRUE(TSingleton::Ajouter(o));
    EXPECT_TRUE(TSingleton::ObtenirService(false)->GetActif());
    EXPECT_EQ(TServicesApplication::Nombre(TypeDeclenchementServiceCalvern::dsiBouclePrincApp, TypePrioriteServiceCalvern::psiIndifferent), 1);
    EXPECT_TRUE(TSingleton::Enlever(o));
    TSingleton::Finaliser();
    Liberer(o);
    EXPECT_FALSE(TSingleton::ObtenirService(false));
}

} // namespace essai_stockage
