#include "transport/connection/GestionReponseLogin.h"

#include "compat/win/Temps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using E = TypeEtatConnexionClients;

class TAbonneEssai : public TObjetInterfacable, public virtual IAbonneChangementEtatMachineAEtatsSimpleClients
{
    CV_CLASSE(TAbonneEssai, TObjetInterfacable)
    CV_INTERFACES(TAbonneEssai, IAbonneChangementEtatMachineAEtatsSimpleClients)

    TAbonneEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    void SurStopperMachineAEtat() override { ++Arrets; }
    void SurChangementEtat(TypeEtatConnexionClients AAncien, TypeEtatConnexionClients ANouvel) override
    {
        Changements.append({AAncien, ANouvel});
    }
    void SurQueryConfirmationNomPosteOuAdresseIPLocales(bool, const QString&, const QString&, bool, const QString&, const QString&,
                                                        bool&) override
    {
    }
    void SurQueryConfirmationReInitialisationAdresseIPEcoute(const QString&, bool, bool&) override {}

    QList<std::pair<E, E>> Changements;
    Integer Arrets = 0;
};

struct TMachineEssai
{
    explicit TMachineEssai(const QString& ADossier = QString())
    {
        TypeCollaborateursMachine collab;
        collab.Informations = NouveauRef<IInformationsMachineAEtats, TInformationsMachineAEtats>();
        collab.DossierApplication = ADossier;
        Objet = Nouveau<TMachineEtatsSimpleClientsDonnees>(collab);
        Machine = Ref<IMachineEtatsSimpleClientsDonnees>(Objet);
        Abonne = Nouveau<TAbonneEssai>();
        Machine->GetAbonnes()->Abonner(Ref<IAbonneChangementEtatMachineAEtatsSimpleClients>(Abonne));
    }
    TMachineEtatsSimpleClientsDonnees* Objet;
    Ref<IMachineEtatsSimpleClientsDonnees> Machine;
    TAbonneEssai* Abonne;
};

void Demander(IMachineEtatsSimpleClientsDonnees* AMachine, E AEtat)
{
    switch (AEtat) {
    case E::ECC_SuspendreConnexion: AMachine->SuspendreConnexion(); break;
    case E::ECC_Deconnecte: AMachine->Deconnecter(); break;
    case E::ECC_EnRecherche: AMachine->Rechercher(); break;
    case E::ECC_EnCoursDeConnexion: AMachine->PasserEnCoursDeConnexion(); break;
    case E::ECC_Connecte: AMachine->PasserConnecte(); break;
    case E::ECC_ConnexionPrete: AMachine->PasserConnexionPrete(); break;
    case E::ECC_Delogue: AMachine->PasserDelogue(); break;
    case E::ECC_LoginSaisi: AMachine->PasserLoginSaisi(); break;
    case E::ECC_ALoguer: AMachine->PasserALoguer(); break;
    case E::ECC_LoginAccepte: AMachine->PasserLoginAccepte(); break;
    case E::ECC_Logue: AMachine->PasserLogue(0); break;
    case E::ECC_ADeloguer: AMachine->PasserADeloguer(); break;
    case E::ECC_BaseChargee: AMachine->PasserBaseChargee(); break;
    default: FAIL() << "no request for " << NomValeur(AEtat).toStdString();
    }
}

} // namespace

// The queue rules as a table: the current state, the queue before, the
// state asked, the queue after and whether subscribers heard of it.
TEST(MachineEtats, QueueRules)
{
    struct Cas
    {
        E Courant;
        QList<E> Avant;
        E Demande;
        QList<E> Apres;
        bool Notifie;
    };
    const Cas cas[] = {
        // The current state with an empty queue, or the queue's last: nothing.
        {E::ECC_ConnexionSuspendue, {}, E::ECC_Connecte, {E::ECC_Connecte}, true},
        {E::ECC_Connecte, {}, E::ECC_Connecte, {}, false},
        {E::ECC_ConnexionSuspendue, {E::ECC_Connecte}, E::ECC_Connecte, {E::ECC_Connecte}, false},
        // Appended after an ordinary state.
        {E::ECC_ConnexionSuspendue, {E::ECC_Connecte}, E::ECC_ConnexionPrete, {E::ECC_Connecte, E::ECC_ConnexionPrete}, true},
        // A replacing state empties the queue.
        {E::ECC_ConnexionSuspendue, {E::ECC_Connecte, E::ECC_ConnexionPrete}, E::ECC_ADeloguer, {E::ECC_ADeloguer}, true},
        // Behind a replacing state only a suspension is accepted, yet a
        // refusal is notified.
        {E::ECC_Connecte, {E::ECC_Deconnecte}, E::ECC_EnRecherche, {E::ECC_Deconnecte}, true},
        {E::ECC_Connecte, {E::ECC_Deconnecte}, E::ECC_SuspendreConnexion, {E::ECC_SuspendreConnexion}, true},
        {E::ECC_Connecte, {E::ECC_ADeloguer}, E::ECC_Deconnecte, {E::ECC_ADeloguer}, true},
        // Guarded requests.
        {E::ECC_ConnexionSuspendue, {}, E::ECC_SuspendreConnexion, {}, false},
        {E::ECC_Deconnecte, {E::ECC_Connecte}, E::ECC_Deconnecte, {E::ECC_Connecte}, false},
    };
    for (const Cas& c : cas) {
        TMachineEssai m;
        // Reach the current state through the queue, then lay the queue.
        if (c.Courant != E::ECC_ConnexionSuspendue) {
            Demander(m.Machine.Get(), c.Courant);
            m.Objet->Executer();
        }
        for (E etat : c.Avant)
            Demander(m.Machine.Get(), etat);
        ASSERT_EQ(m.Machine->GetEtat(), c.Courant);
        ASSERT_EQ(m.Objet->Suite(), c.Avant);
        m.Abonne->Changements.clear();
        Demander(m.Machine.Get(), c.Demande);
        EXPECT_EQ(m.Objet->Suite(), c.Apres) << NomTraceEtats(c.Avant).toStdString() << " + " << NomValeur(c.Demande).toStdString();
        EXPECT_EQ(m.Abonne->Changements.size(), c.Notifie ? 1 : 0) << NomValeur(c.Demande).toStdString();
        if (c.Notifie) {
            EXPECT_EQ(m.Abonne->Changements.first(), std::make_pair(c.Courant, c.Demande));
        }
    }
}

// One transition per step, however long the queue; the flags follow the
// states entered; the destruction is announced.
TEST(MachineEtats, OneTransitionPerStep)
{
    TAbonneEssai* abonne = nullptr;
    Ref<IAbonneChangementEtatMachineAEtatsSimpleClients> tenu;
    {
        TMachineEssai m;
        abonne = m.Abonne;
        tenu = Ref<IAbonneChangementEtatMachineAEtatsSimpleClients>(abonne);
        EXPECT_EQ(m.Machine->GetEtat(), E::ECC_ConnexionSuspendue);
        EXPECT_EQ(m.Machine->GetGenreMachine(), 1);
        m.Machine->Reconnecter();
        EXPECT_TRUE(m.Machine->GetLoginAutomatique());
        EXPECT_TRUE(m.Machine->EstEnReconnexion());
        m.Machine->PasserConnexionPrete();
        m.Machine->SetConnexionDirecteServeur(true);
        m.Machine->PasserDelogue();
        EXPECT_TRUE(m.Machine->Executer());
        EXPECT_EQ(m.Machine->GetEtat(), E::ECC_Connecte);
        EXPECT_EQ(m.Objet->Suite().size(), 2);
        EXPECT_TRUE(m.Machine->Executer());
        EXPECT_EQ(m.Machine->GetEtat(), E::ECC_ConnexionPrete);
        EXPECT_FALSE(m.Machine->GetConnexionDirecteServeur());
        EXPECT_TRUE(m.Machine->EstEnReconnexion());
        EXPECT_TRUE(m.Machine->Executer());
        EXPECT_FALSE(m.Machine->EstEnReconnexion());
        EXPECT_FALSE(m.Machine->Executer());
        m.Machine->PasserLogue(1);
        EXPECT_EQ(m.Objet->ValeurLogue(), 1);
    }
    EXPECT_EQ(abonne->Arrets, 1);
}

TEST(MachineEtats, LoggedStatesAndTraceNames)
{
    for (E etat : {E::ECC_LoginAccepte, E::ECC_Logue, E::ECC_ADeloguer, E::ECC_EnCoursDeChargementBase, E::ECC_BaseChargee, E::ECC_EnEdition})
        EXPECT_TRUE(EstEtatLogue(etat)) << NomValeur(etat).toStdString();
    for (E etat : {E::ECC_EnCoursDeLogin, E::ECC_EnCoursDeDelogin, E::ECC_ALoguer, E::ECC_Delogue})
        EXPECT_FALSE(EstEtatLogue(etat)) << NomValeur(etat).toStdString();
    EXPECT_EQ(NomTraceEtat(E::ECC_ConnexionSuspendue), QStringLiteral("RechercheSuspendue"));
    EXPECT_EQ(NomTraceEtat(E(19)), QStringLiteral("? ? ? ? ? ? ?"));
    EXPECT_EQ(NomTraceEtats({E::ECC_Deconnecte, E::ECC_EnEdition}), QStringLiteral("Deconnecte - EnEdition"));
    EXPECT_EQ(NomTraceEtats({}), QString());
}

// SaisirLogin stores what the login is for and the status asked in the
// login information; the analyser answers the current state.
TEST(MachineEtats, SaisirLoginAndTheAnalyser)
{
    TMachineEssai m;
    const Ref<IInformationsMachineAEtats> informations = NouveauRef<IInformationsMachineAEtats, TInformationsMachineAEtats>();
    TypeCollaborateursMachine collab;
    collab.Informations = informations;
    const auto machine = NouveauRef<IMachineEtatsSimpleClientsDonnees, TMachineEtatsSimpleClientsDonnees>(collab);
    informations->SetInfosLogin(NouveauRef<IInfosLogin, TInfosLoginCalvern>(
        QString(), TypeLoginChiffre::Create(QStringLiteral("a")), TypeMotDePasseChiffre::Create(QStringLiteral("b")),
        TypeModeDeLogin::ML_ModeAdministratif, TypeMethodeDeLogin::ML_Standard, TypeStatutConnexion::DemandeAutomatique,
        TypeDemandeJeton::DJ_Oui, nullptr));
    const auto analyseur = CreerAnalyseurEtat(machine, E::ECC_LoginSaisi);
    EXPECT_FALSE(analyseur->ExecutionPossible());
    machine->SaisirLogin(TypeGenreBaseDemandee::GBD_BaseArchive, QStringLiteral("archive.zip"), TypeStatutConnexion::DemandeConsult);
    EXPECT_EQ(informations->GetGenreBaseDemandee(), Byte(TypeGenreBaseDemandee::GBD_BaseArchive));
    EXPECT_EQ(informations->GetNomBase(), QStringLiteral("archive.zip"));
    EXPECT_EQ(informations->GetInfosLogin()->GetStatutDemande(), TypeStatutConnexion::DemandeConsult);
    machine->Executer();
    EXPECT_TRUE(analyseur->ExecutionPossible());
}

// The state trace: nothing written while the administrator left it off;
// switched on, it follows requests and transitions.
TEST(MachineEtats, StateTrace)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("Debug")));
    const QString fichier = dossier.path() + QStringLiteral("/Debug/Etats.traces");
    {
        TMachineEssai m(dossier.path());
        m.Machine->PasserConnecte();
        m.Machine->Executer();
    }
    EXPECT_FALSE(QFile::exists(fichier));
    {
        TMachineEssai m(dossier.path());
        m.Objet->Trace()->Activer(1);
        m.Machine->PasserConnecte();
        m.Machine->Deconnecter();
        m.Machine->Executer();
    }
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texte = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(texte.contains(QStringLiteral("Demande de passage à Connecte")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Liste des états transitoires : Deconnecte")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Passage de RechercheSuspendue à Deconnecte")));
}

// Reconnection pacing as a table of moments (seconds after the start).
TEST(InformationsMachineAEtats, Pacing)
{
    double maintenant = 0;
    const TSourceMaintenant ancienne =
        DefinirSourceMaintenant([&maintenant] { return TDateTime(45000.0 + maintenant / 86400.0); });
    struct Pas
    {
        double A;          // moment
        char Action;       // 'd' start, 'n' note an attempt, '?' ask
        double DelaiMin;
        double DureeMax;
        bool Progressif;
        bool Attendu;
    };
    const Pas plan[] = {
        {0, '?', 0.25, 0, false, false},   // not waiting
        {0, 'd', 0, 0, false, false},
        {0, '?', 0.25, 0, false, true},    // first attempt at once
        {0.1, 'n', 0, 0, false, false},
        {0.2, '?', 0.25, 0, false, false}, // 0.1 s since the last
        {0.36, '?', 0.25, 0, false, true},
        // Progressive: each wait as long as all the waiting before.
        {0.15, '?', 0, 0, true, false},    // 0.05 < 0.1
        {0.21, '?', 0, 0, true, true},
        {4, 'n', 0, 0, false, false},
        {7.9, '?', 0, 0, true, false},     // 3.9 < 4
        {8.1, '?', 0, 0, true, true},
        {9, '?', 0.25, 10, false, true},
        {10.5, '?', 0.25, 10, false, false}, // beyond 10 s: the waiting ends
        {10.6, '?', 0.25, 0, false, false},
    };
    const auto informations = NouveauRef<IInformationsMachineAEtats, TInformationsMachineAEtats>();
    for (const Pas& p : plan) {
        maintenant = p.A;
        if (p.Action == 'd')
            informations->SetEnAttenteReconnexion(true);
        else if (p.Action == 'n')
            informations->NoterTentative();
        else
            EXPECT_EQ(informations->TentativeAutorisee(p.DelaiMin, p.DureeMax, p.Progressif), p.Attendu) << p.A << ' ' << p.Progressif;
    }
    EXPECT_FALSE(informations->GetEnAttenteReconnexion());
    DefinirSourceMaintenant(ancienne);
    EXPECT_TRUE(informations->GetLoginChiffre().FValeurChiffree.isEmpty());
    EXPECT_TRUE(informations->GetMotDePasseChiffre().FValeurChiffree.isEmpty());
}
