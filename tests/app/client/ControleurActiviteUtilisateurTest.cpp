#include "app/client/ControleurActiviteUtilisateur.h"

#include "tests/app/client/ApplicationClientEssai.h"

#include "transport/invocation/InvocateursMultiples.h"

#include "compat/win/Temps.h"

#include <QFile>
#include <QKeyEvent>
#include <QWidget>
#include <QTemporaryDir>

using namespace essai_client;

namespace {

// A timer that ticks only when the test says so.
class TMinuterieEssai : public TMinuterieActivite
{
public:
    void SetActive(bool AActive) override
    {
        if (AActive && !FActive)
            ++Demarrages;
        FActive = AActive;
    }
    bool Active() const override { return FActive; }
    void SetIntervalle(Cardinal AMs) override { FIntervalle = AMs; }
    Cardinal Intervalle() const override { return FIntervalle; }
    void Tic()
    {
        if (FActive && OnTic)
            OnTic();
    }
    int Demarrages = 0;

private:
    bool FActive = false;
    Cardinal FIntervalle = 0;
};

class TControleurEssai : public TControleurActiviteUtilisateur
{
    CV_CLASSE(TControleurEssai, TControleurActiviteUtilisateur)

    TControleurEssai(const Ref<IPersistanceParametresApplicatif>& AParametres, Cardinal ADelai, TMinuterieEssai*& AMinuterie)
        : TControleurActiviteUtilisateur(AParametres, ADelai, Creer(AMinuterie))
    {
    }
    Cardinal DelaiPolitique = 0;
    bool AvecPolitique = false;
    int Inactivites = 0;
    Cardinal GetDelai() override { return AvecPolitique ? DelaiPolitique : TControleurActiviteUtilisateur::GetDelai(); }

protected:
    void SurInactivite() override { ++Inactivites; }

private:
    static std::unique_ptr<TMinuterieActivite> Creer(TMinuterieEssai*& AMinuterie)
    {
        auto m = std::make_unique<TMinuterieEssai>();
        AMinuterie = m.get();
        return m;
    }
};

constexpr Integer Position(int x, int y) { return Integer(Cardinal(Word(x)) | (Cardinal(Word(y)) << 16)); }

class ControleurActivite : public AvecApplication
{
protected:
    void SetUp() override
    {
        AvecApplication::SetUp();
        FSource = DefinirSourceMaintenant([this] { return Horloge; });
    }
    void TearDown() override
    {
        Controleur = nullptr;
        DefinirSourceMaintenant(FSource);
        AvecApplication::TearDown();
    }
    QString Fichier() const { return FTemp.filePath(QStringLiteral("Client.xcfg")); }
    Ref<IPersistanceParametresApplicatif> Parametres()
    {
        return NouveauRef<IPersistanceParametresApplicatif, TPersistanceParametresApplicatif>(Fichier(), nullptr);
    }
    TControleurEssai* Creer(const Ref<IPersistanceParametresApplicatif>& AParametres, Cardinal ADelai)
    {
        Controleur = nullptr;
        auto* c = Nouveau<TControleurEssai>(AParametres, ADelai, Minuterie);
        Controleur = Ref<IControleurActiviteUtilisateur>(c);
        return c;
    }

    TDateTime Horloge{46000.5};
    QTemporaryDir FTemp;
    TMinuterieEssai* Minuterie = nullptr;
    Ref<IControleurActiviteUtilisateur> Controleur;

private:
    TSourceMaintenant FSource;
};

} // namespace

TEST_F(ControleurActivite, DelayFromTheInitialValueTheDefaultAndTheSettings)
{
    EXPECT_EQ(Creer(nullptr, 0)->GetDelai(), 180u) << "0 takes the default";
    EXPECT_EQ(Creer(nullptr, 60)->GetDelai(), 60u);
    EXPECT_FALSE(Controleur->ControleActif()) << "the timer is off at creation";
    EXPECT_EQ(Controleur->GetHeureExpiration().Valeur(), Horloge.Valeur());

    struct Cas
    {
        const char* Contenu;
        Cardinal Attendu;
    };
    const Cas cas[] = {
        {"<ROOT VERSION=\"1\"><ControleurActiviteUtilisateur VERSION=\"1\"><Delai>900</Delai></ControleurActiviteUtilisateur></ROOT>", 900},
        {"<ROOT VERSION=\"1\"><ControleurActiviteUtilisateur VERSION=\"1\"><Delai>dix</Delai></ControleurActiviteUtilisateur></ROOT>", 60},
        {"<ROOT VERSION=\"1\"><ControleurActiviteUtilisateur VERSION=\"1\"/></ROOT>", 60},
        {"<ROOT VERSION=\"1\"/>", 60},
    };
    for (const Cas& c : cas) {
        QFile f(Fichier());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.Contenu);
        f.close();
        EXPECT_EQ(Creer(Parametres(), 60)->GetDelai(), c.Attendu) << c.Contenu;
    }
}

TEST_F(ControleurActivite, SetDelaiReplacesTheStoredDelay)
{
    Creer(Parametres(), 60);
    Controleur->SetDelai(300);
    Controleur->SetDelai(450);
    EXPECT_EQ(Controleur->GetDelai(), 450u);
    const Ref<IPersistanceParametresApplicatif> relu = Parametres();
    EXPECT_EQ(relu->Racine().SelectNodes(QStringLiteral("ControleurActiviteUtilisateur/Delai")).Length(), 1);
    EXPECT_EQ(Creer(relu, 60)->GetDelai(), 450u);
    // Without settings the delay is only kept.
    Creer(nullptr, 60)->SetDelai(20);
    EXPECT_EQ(Controleur->GetDelai(), 20u);
}

TEST_F(ControleurActivite, StartRestartAndStop)
{
    TControleurEssai* c = Creer(nullptr, 120);
    Controleur->DemarrerControle(nullptr);
    EXPECT_TRUE(Controleur->ControleActif());
    EXPECT_EQ(Minuterie->Intervalle(), 120000u);
    EXPECT_DOUBLE_EQ(Controleur->GetHeureExpiration().Valeur(), Horloge.Valeur() + 120.0 / 86400.0);

    // A new delay while running changes the interval only.
    c->AvecPolitique = true;
    c->DelaiPolitique = 30;
    Horloge = Horloge + 1.0;
    Controleur->DemarrerControle(nullptr);
    EXPECT_EQ(Minuterie->Intervalle(), 30000u);
    EXPECT_EQ(Minuterie->Demarrages, 1);
    EXPECT_DOUBLE_EQ(Controleur->GetHeureExpiration().Valeur(), Horloge.Valeur() - 1.0 + 120.0 / 86400.0);

    // A policy delay of 0 stops the control.
    c->DelaiPolitique = 0;
    Controleur->DemarrerControle(nullptr);
    EXPECT_FALSE(Controleur->ControleActif());

    c->DelaiPolitique = 10;
    Controleur->DemarrerControle(nullptr);
    EXPECT_TRUE(Controleur->ControleActif());
    Controleur->ArreterControle();
    EXPECT_FALSE(Controleur->ControleActif());
    Minuterie->Tic();
    EXPECT_EQ(c->Inactivites, 0);
}

TEST_F(ControleurActivite, WhatCountsAsActivity)
{
    TControleurEssai* c = Creer(nullptr, 60);
    Controleur->DemarrerControle(nullptr);
    c->TraiterMessage(0x200, Position(10, 20), true);
    const int base = Minuterie->Demarrages;
    struct Cas
    {
        const char* Nom;
        Cardinal Message;
        Integer Position;
        bool Active;
        bool Redemarre;
    };
    const Cas cas[] = {
        {"mouse at rest", 0x200, Position(10, 20), true, false},
        {"mouse moved, application inactive", 0x200, Position(11, 20), false, false},
        {"mouse moved", 0x200, Position(11, 20), true, true},
        {"mouse moved vertically", 0x200, Position(11, 21), true, true},
        {"key down, application inactive", 0x100, 0, false, true},
        {"last keyboard message", 0x109, 0, true, true},
        {"past the keyboard messages", 0x10A, 0, true, false},
        {"button down", 0x201, 0, false, true},
        {"last mouse message", 0x20E, 0, true, true},
        {"past the mouse messages", 0x20F, 0, true, false},
        {"paint", 0x000F, 0, true, false},
    };
    int attendus = base;
    for (const Cas& k : cas) {
        Horloge = Horloge + 0.001;
        c->TraiterMessage(k.Message, k.Position, k.Active);
        if (k.Redemarre)
            ++attendus;
        EXPECT_EQ(Minuterie->Demarrages, attendus) << k.Nom;
        if (k.Redemarre) {
            EXPECT_DOUBLE_EQ(Controleur->GetHeureExpiration().Valeur(), Horloge.Valeur() + 60.0 / 86400.0) << k.Nom;
        }
    }
}

TEST_F(ControleurActivite, ExpiryActsOnceAndStopsTheControl)
{
    TControleurEssai* c = Creer(nullptr, 60);
    Controleur->DemarrerControle(nullptr);
    Minuterie->Tic();
    EXPECT_EQ(c->Inactivites, 1);
    EXPECT_FALSE(Controleur->ControleActif());
    const int demarrages = Minuterie->Demarrages;
    c->TraiterMessage(0x100, 0, true);
    Minuterie->Tic();
    EXPECT_EQ(Minuterie->Demarrages, demarrages) << "activity restarts nothing until the next start";
    EXPECT_EQ(c->Inactivites, 1);
    Controleur->DemarrerControle(nullptr);
    EXPECT_TRUE(Controleur->ControleActif());
}

TEST_F(ControleurActivite, TheApplicationsInputEventsReachTheController)
{
    Creer(nullptr, 60);
    EXPECT_EQ(TControleurActiviteUtilisateur::Instance(), dynamic_cast<TControleurActiviteUtilisateur*>(ObjetDe(Controleur.Get())));
    Controleur->DemarrerControle(nullptr);
    const int avant = Minuterie->Demarrages;
    QWidget w;
    QKeyEvent touche(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&w, &touche);
    EXPECT_EQ(Minuterie->Demarrages, avant + 1);
    Controleur = nullptr;
    EXPECT_EQ(TControleurActiviteUtilisateur::Instance(), nullptr);
    QCoreApplication::sendEvent(&w, &touche);
}

// ---------------------------------------------------------------------------
// Disconnection notifications

namespace {

class TNotifEssai : public TObjetInterfacable, public virtual INotifCSDeconnexion
{
    CV_CLASSE(TNotifEssai, TObjetInterfacable)
    CV_INTERFACES(TNotifEssai, INotifCSDeconnexion)

    TNotifEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void SurDeconnexionImminente(Byte aMode) override { Modes.append(aMode); }
    void SurDeconnecteClient(Integer, Integer, Byte aMode, TDateTime) override { Modes.append(aMode); }
    QList<Byte> Modes;
};

Cardinal Abonnes(const Ref<IInterlocuteur>& APartie)
{
    return APartie->GetGestionnaireInvocateursMultiples()->GetInvocateur<Ref<INotifCSDeconnexion>>()->NombreAbonnes();
}

} // namespace

TEST_F(ControleurActivite, DisconnectionNoticesFollowTheDataServerParty)
{
    struct Cas
    {
        const char* Nom;
        Integer Fonctions;
        Cardinal Attendus;
    };
    const Cas cas[] = {{"data server", 2, 1}, {"data server and more", 6, 1}, {"another function", 1, 0}};
    for (const Cas& k : cas) {
        const Ref<IInterlocuteur> local = NouveauRef<IInterlocuteur, TInterlocuteur>(1, nullptr, false);
        const Ref<IInterlocuteur> serveur = NouveauRef<IInterlocuteur, TInterlocuteur>(k.Fonctions, nullptr, false);
        auto* notif = Nouveau<TNotifEssai>();
        const Ref<INotifCSDeconnexion> gestionnaire(notif);
        {
            TGestionNotificationsDeconnexion notifications(local, gestionnaire, 2);
            EXPECT_EQ(Abonnes(serveur), 0u) << k.Nom << ": nothing before the party connects";
            ConnecterInterlocuteurs(local, serveur);
            EXPECT_EQ(Abonnes(serveur), k.Attendus) << k.Nom;
            serveur->GetGestionnaireInvocateursMultiples()->GetInvocateur<Ref<INotifCSDeconnexion>>()->Invocateur()->SurDeconnexionImminente(2);
            EXPECT_EQ(notif->Modes.size(), qsizetype(k.Attendus)) << k.Nom;
        }
        EXPECT_EQ(Abonnes(serveur), 0u) << k.Nom << ": the end detaches the handler from the connected party";
        DeconnecterInterlocuteurs(local, serveur);
        local->SetConnecte(false);
        serveur->SetConnecte(false);
    }
}

TEST_F(ControleurActivite, DisconnectionNoticesLeaveADisconnectedParty)
{
    const Ref<IInterlocuteur> local = NouveauRef<IInterlocuteur, TInterlocuteur>(1, nullptr, false);
    const Ref<IInterlocuteur> serveur = NouveauRef<IInterlocuteur, TInterlocuteur>(2, nullptr, false);
    const Ref<INotifCSDeconnexion> gestionnaire(Nouveau<TNotifEssai>());
    TGestionNotificationsDeconnexion notifications(local, gestionnaire, 2);
    ConnecterInterlocuteurs(local, serveur);
    EXPECT_EQ(Abonnes(serveur), 1u);
    DeconnecterInterlocuteurs(local, serveur);
    EXPECT_EQ(Abonnes(serveur), 0u);
    local->SetConnecte(false);
    serveur->SetConnecte(false);
}
