#include "app/client/GestionTraitementDiffere.h"
#include "app/client/TraitementDiffereApresSortieSaisieEtFermetureFiches.h"

#include "tests/app/client/ApplicationClientEssai.h"

#include "transport/client/FermetureFenetres.h"

#include "compat/vcl/Menus.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <functional>

using namespace essai_client;
using enum TypeDeclenchementServiceCalvern;
using enum TypePrioriteServiceCalvern;

namespace {

class TTraitementEssai : public TTraitementDiffere
{
    CV_CLASSE(TTraitementEssai, TTraitementDiffere)

    TTraitementEssai(QStringList* AJournal, QString ANom, std::function<void()> AAction = {})
        : FJournal(AJournal), FNom(std::move(ANom)), FAction(std::move(AAction))
    {
    }
    bool ExecuterTraitement() override
    {
        *FJournal << FNom;
        if (FAction)
            FAction();
        return true;
    }
    bool EstExecutable() override
    {
        if (PasEncore > 0) {
            --PasEncore;
            *FJournal << FNom + QStringLiteral(" pas encore");
            return false;
        }
        if (ExceptionExecutable)
            throw Exception(QStringLiteral("refus"));
        return true;
    }
    bool TraiterException(bool APendant, const Exception& AException) override
    {
        *FJournal << QStringLiteral("%1 exception %2 %3").arg(FNom).arg(APendant).arg(AException.Message());
        return Traitee;
    }

    Integer PasEncore = 0;
    bool ExceptionExecutable = false;
    bool Traitee = false;

private:
    QStringList* FJournal;
    QString FNom;
    std::function<void()> FAction;
};

Ref<ITraitementDiffere> Traitement(QStringList* AJournal, const QString& ANom, std::function<void()> AAction = {},
                                   TTraitementEssai** AObjet = nullptr)
{
    auto* t = Nouveau<TTraitementEssai>(AJournal, ANom, std::move(AAction));
    if (AObjet)
        *AObjet = t;
    return Ref<ITraitementDiffere>(t);
}

class TDetruit : public TObject
{
    CV_CLASSE(TDetruit, TObject)
    explicit TDetruit(int* ACompteur) : FCompteur(ACompteur) {}
    ~TDetruit() override { ++*FCompteur; }

private:
    int* FCompteur;
};

struct TCible
{
    QStringList Journal;
    bool Lever = false;
    void Clic(TObject* AEmetteur)
    {
        Journal << (AEmetteur ? AEmetteur->ClassName() : QStringLiteral("nil"));
        if (Lever)
            throw Exception(QStringLiteral("clic"));
    }
    void Rappel() { Journal << QStringLiteral("rappel"); }
};

class GestionTraitementDiffere : public AvecApplication
{
protected:
    void SetUp() override
    {
        AvecApplication::SetUp();
        Gestion = Nouveau<TGestionTraitementDiffere>();
        Ref = ::Ref<IGestionTraitementDiffere>(Gestion);
    }
    void TearDown() override
    {
        Ref = nullptr;
        AvecApplication::TearDown();
    }

    TGestionTraitementDiffere* Gestion = nullptr;
    ::Ref<IGestionTraitementDiffere> Ref;
    QStringList Journal;
};

} // namespace

TEST_F(GestionTraitementDiffere, BothServicesAreRegisteredFirstAndWithdrawnWithTheManager)
{
    EXPECT_EQ(TServicesApplication::Nombre(dsiIdle, psiEnPremier), 1);
    EXPECT_EQ(TServicesApplication::Nombre(dsiBouclePrincApp, psiEnPremier), 1);
    Ref->DiffererTraitement(Traitement(&Journal, QStringLiteral("jamais")), false);
    Ref = nullptr;
    EXPECT_EQ(TServicesApplication::Nombre(dsiIdle, psiEnPremier), 0);
    EXPECT_EQ(TServicesApplication::Nombre(dsiBouclePrincApp, psiEnPremier), 0);
    EXPECT_TRUE(Journal.isEmpty()) << "pending treatments are dropped without running";
}

TEST_F(GestionTraitementDiffere, AHeadThatIsNotReadyHoldsItsQueueAndIdleIsNotDone)
{
    TTraitementEssai* premier = nullptr;
    Ref->DiffererTraitement(Traitement(&Journal, QStringLiteral("1"), {}, &premier), false);
    Ref->DiffererTraitement(Traitement(&Journal, QStringLiteral("2")), false);
    premier->PasEncore = 3;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(TServicesApplication::Invoquer(dsiIdle)) << i;
        EXPECT_TRUE(Ref->TraitementsEnAttente());
    }
    EXPECT_FALSE(TServicesApplication::Invoquer(dsiIdle));
    EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
    EXPECT_EQ(Journal, (QStringList{"1 pas encore", "1 pas encore", "1 pas encore", "1", "2"}));
    EXPECT_FALSE(Ref->TraitementsEnAttente());
}

TEST_F(GestionTraitementDiffere, FailuresOfTreatments)
{
    // EAbort from the work: removed silently, the next one at the next invocation.
    Ref->DiffererTraitement(Traitement(&Journal, QStringLiteral("abandon"), [] { throw EAbort(); }), false);
    Ref->DiffererTraitement(Traitement(&Journal, QStringLiteral("suivant")), false);
    EXPECT_FALSE(Gestion->ExecuterPremier(false));
    EXPECT_EQ(Journal, QStringList{"abandon"});
    EXPECT_TRUE(Gestion->ExecuterPremier(false));
    EXPECT_EQ(Journal, (QStringList{"abandon", "suivant"}));

    // Refused by its handler: raised, and no longer queued.
    Journal.clear();
    Ref->DiffererTraitement(Traitement(&Journal, QStringLiteral("x"), [] { throw Exception(QStringLiteral("panne")); }), false);
    EXPECT_THROW(TServicesApplication::Invoquer(dsiIdle), Exception);
    EXPECT_FALSE(Ref->TraitementsEnAttente());
    EXPECT_EQ(Journal, (QStringList{"x", "x exception 1 panne"}));

    // Raised by the readiness question and handled: removed, nothing runs.
    Journal.clear();
    TTraitementEssai* t = nullptr;
    Ref->DiffererTraitement(Traitement(&Journal, QStringLiteral("y"), {}, &t), true);
    t->ExceptionExecutable = true;
    t->Traitee = true;
    EXPECT_TRUE(Gestion->ExecuterPremier(true));
    EXPECT_EQ(Journal, QStringList{"y exception 0 refus"});
    EXPECT_FALSE(Ref->TraitementsEnAttente());
}

TEST_F(GestionTraitementDiffere, AModalLoopInsideAnIdleTreatmentRunsMainLoopTreatmentsOnly)
{
    Ref->DiffererTraitement(Traitement(&Journal, QStringLiteral("modal"),
                                       [this] {
                                           // What a modal dialog's loop does while it is open.
                                           TServicesApplication::Invoquer(dsiIdle);
                                           TServicesApplication::Invoquer(dsiBouclePrincApp);
                                           Journal << QStringLiteral("fin modal");
                                       }),
                            false);
    Ref->DiffererTraitement(Traitement(&Journal, QStringLiteral("repos 2")), false);
    Ref->DiffererTraitement(Traitement(&Journal, QStringLiteral("boucle")), true);
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_EQ(Journal, (QStringList{"modal", "boucle", "fin modal"}));
    EXPECT_EQ(Gestion->NombreEnAttente(false), 1);
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_EQ(Journal.last(), QStringLiteral("repos 2"));
}

TEST_F(GestionTraitementDiffere, MenuCommandsByName)
{
    TCible cible;
    auto* menu = Nouveau<TMainMenu>();
    auto* fichier = Nouveau<TMenuItem>(menu);
    fichier->SetName(QStringLiteral("Fichier"));
    menu->Items()->Add(fichier);
    auto* ouvrir = Nouveau<TMenuItem>(menu);
    ouvrir->SetName(QStringLiteral("Ouvrir"));
    ouvrir->OnClick = TNotifyEvent::De<&TCible::Clic>(&cible);
    fichier->Add(ouvrir);
    auto* grise = Nouveau<TMenuItem>(menu);
    grise->SetName(QStringLiteral("Grise"));
    grise->OnClick = TNotifyEvent::De<&TCible::Clic>(&cible);
    grise->SetEnabled(false);
    fichier->Add(grise);
    Ref->EnregistrerMenu(menu);

    struct TCas
    {
        const char* Nom;
        bool Attendu;
    };
    for (const TCas& c : {TCas{"Inconnu", false}, TCas{"Grise", false}, TCas{"Fichier", false}}) {
        EXPECT_EQ(Ref->DeclencherElementMenu(QString::fromUtf8(c.Nom), nullptr, false, false), c.Attendu) << c.Nom;
        EXPECT_FALSE(Ref->TraitementsEnAttente()) << c.Nom;
    }
    // At once, the sender being the item when none is given.
    EXPECT_TRUE(Ref->DeclencherElementMenu(QStringLiteral("Ouvrir"), nullptr, true, false));
    EXPECT_EQ(cible.Journal, QStringList{"TMenuItem"});
    // Deferred: the handler current when it runs, without checking Enabled again.
    EXPECT_TRUE(Ref->DeclencherElementMenu(QStringLiteral("Ouvrir"), menu, false, true));
    ouvrir->SetEnabled(false);
    EXPECT_TRUE(Gestion->ExecuterPremier(true));
    EXPECT_EQ(cible.Journal, (QStringList{"TMenuItem", "TMainMenu"}));
    // A raising handler answers false at once.
    cible.Lever = true;
    ouvrir->SetEnabled(true);
    EXPECT_FALSE(Ref->DeclencherElementMenu(QStringLiteral("Ouvrir"), nullptr, true, false));

    // A second menu with a duplicate: its level stops there, the first item keeps the name.
    auto* autre = Nouveau<TPopupMenu>();
    auto* a = Nouveau<TMenuItem>(autre);
    a->SetName(QStringLiteral("Avant"));
    auto* doublon = Nouveau<TMenuItem>(autre);
    doublon->SetName(QStringLiteral("Ouvrir"));
    auto* apres = Nouveau<TMenuItem>(autre);
    apres->SetName(QStringLiteral("Apres"));
    for (TMenuItem* i : {a, doublon, apres}) {
        i->OnClick = TNotifyEvent::De<&TCible::Clic>(&cible);
        autre->Items()->Add(i);
    }
    Ref->EnregistrerMenu(autre);
    cible.Lever = false;
    cible.Journal.clear();
    EXPECT_TRUE(Ref->DeclencherElementMenu(QStringLiteral("Avant"), nullptr, true, false));
    EXPECT_FALSE(Ref->DeclencherElementMenu(QStringLiteral("Apres"), nullptr, true, false));
    EXPECT_TRUE(Ref->DeclencherElementMenu(QStringLiteral("Ouvrir"), nullptr, true, false));
    EXPECT_EQ(cible.Journal, (QStringList{"TMenuItem", "TMenuItem"}));
    Liberer(autre);
    // A freed item is found no more.
    Liberer(menu);
    EXPECT_FALSE(Ref->DeclencherElementMenu(QStringLiteral("Ouvrir"), nullptr, true, false));
}

TEST_F(GestionTraitementDiffere, NotifyEventFreesItsSenderEvenWhenItRaises)
{
    TCible cible;
    cible.Lever = true;
    int detruits = 0;
    Ref->DiffererNotifyEvent(TNotifyEvent::De<&TCible::Clic>(&cible), Nouveau<TDetruit>(&detruits), true, false);
    Ref->DiffererCallback(TMethodeSansParametre::De<&TCible::Rappel>(&cible), false);
    EXPECT_FALSE(Gestion->ExecuterPremier(false));
    EXPECT_EQ(detruits, 1);
    EXPECT_TRUE(Gestion->ExecuterPremier(false));
    EXPECT_EQ(cible.Journal, (QStringList{"TDetruit", "rappel"}));
}

namespace {

// A window that never accepts to close, as a wait window.
class TFenetreRefus : public QWidget
{
protected:
    void closeEvent(QCloseEvent* AEvenement) override
    {
        ++Demandes;
        AEvenement->ignore();
    }

public:
    int Demandes = 0;
};

class TTraitementApresFermeture : public TTraitementDiffereApresSortieSaisieEtFermetureFiches
{
    CV_CLASSE(TTraitementApresFermeture, TTraitementDiffereApresSortieSaisieEtFermetureFiches)
    TTraitementApresFermeture(QWidget* AGarder, int* AExecutions)
        : TTraitementDiffereApresSortieSaisieEtFermetureFiches(AGarder), FExecutions(AExecutions)
    {
    }
    bool ExecuterTraitement() override
    {
        ++*FExecutions;
        return true;
    }

private:
    int* FExecutions;
};

void Tourner(int AMs)
{
    QEventLoop boucle;
    QTimer::singleShot(AMs, &boucle, &QEventLoop::quit);
    boucle.exec();
}

} // namespace

TEST_F(GestionTraitementDiffere, AWindowThatRefusesToCloseKeepsTheTreatmentWaitingWithTheThreadAsleep)
{
    QWidget principale;
    principale.show();
    TFenetreRefus patience;
    patience.show();
    QWidget autre;
    autre.show();
    int executions = 0;
    Ref->DiffererTraitement(NouveauRef<ITraitementDiffere, TTraitementApresFermeture>(&principale, &executions), false);
    // The other window closed at once, the wait window asked once.
    EXPECT_FALSE(autre.isVisible());
    EXPECT_EQ(patience.Demandes, 1);

    const quint64 avant = TPassagesRepos::NombrePassages();
    Tourner(1000);
    const quint64 passages = TPassagesRepos::NombrePassages() - avant;
    EXPECT_EQ(executions, 0);
    EXPECT_LT(passages, 50u) << "the idle loop spun";
    EXPECT_EQ(patience.Demandes, 1) << "a window that refused is not asked at every pass";
    EXPECT_TRUE(Ref->TraitementsEnAttente());

    // Once the wait window goes, the treatment runs.
    patience.hide();
    Tourner(100);
    EXPECT_EQ(executions, 1);
    EXPECT_FALSE(Ref->TraitementsEnAttente());
}

TEST_F(GestionTraitementDiffere, WithoutWindowToKeepTheTreatmentRunsAtOnce)
{
    QWidget fenetre;
    fenetre.show();
    int executions = 0;
    Ref->DiffererTraitement(NouveauRef<ITraitementDiffere, TTraitementApresFermeture>(nullptr, &executions), false);
    EXPECT_TRUE(Gestion->ExecuterPremier(false));
    EXPECT_EQ(executions, 1);
    EXPECT_TRUE(fenetre.isVisible());
}
