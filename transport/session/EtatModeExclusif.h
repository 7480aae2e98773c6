#pragma once
// Exclusive-use mode: one connected client takes the base for itself while
// the others stay in consultation. The data server announces every change
// with two orders; the state object keeps what it announced at two levels
// (the base as a whole, this client), publishes every change as events and
// answers who holds the mode. A lock set at base level freezes the
// base-level mode. Until a base has been read, the filtered events are
// held back (the notifications are locked); the unfiltered ones always go.

#include "transport/login/EvenementsLogin.h"
#include "transport/orders/OrdreReseau.h"
#include "transport/invocation/InvocateursMultiples.h"

#include "core/serialization/TypesApplication.h"

#include "compat/rtl/Methode.h"

#include <QList>

CV_ENUM(TypeActionExclusive, AE_ChangementManuelMode, AE_ChangementConnexion)
CV_ENUM(TypeAbonnementChangementModeExclusif, ACME_ModeExclusif, ACME_ModeExclusifNonFiltre, ACME_Verrou, ACME_VerrouNonFiltre)
using TypeAbonnementsChangementModeExclusif = Byte; // bit n: value n

using TEvenementChangementModeExclusif =
    TMethode<void(bool aModeExclusif, TypeGenreApplicationCalvern aGenreApplication, Integer aIdentConnexion,
                  bool aModificationsValidees, TypeActionExclusive aAction, Integer aIdentClientDemandeur,
                  Cardinal aIdentUtilisateurDemandeur)>;
using TEvenementChangementModeExclusifNonFiltre =
    TMethode<void(bool aModeExclusif, TypeGenreApplicationCalvern aGenreApplication, Integer aIdentConnexion,
                  bool aModificationsValidees, TypeActionExclusive aAction, Integer aIdentClientDemandeur,
                  Cardinal aIdentUtilisateurDemandeur, bool aVerrouNotificationsME, bool aPassageBaseChargeePossible)>;
using TEvenementChangementVerrouModeExclusif =
    TMethode<void(bool aVerrouModeExclusif, TypeGenreApplicationCalvern aGenreApplication, Integer aIdentConnexion)>;
using TEvenementChangementVerrouModeExclusifNonFiltre =
    TMethode<void(bool aVerrouModeExclusif, TypeGenreApplicationCalvern aGenreApplication, Integer aIdentConnexion,
                  bool aVerrouNotificationsME)>;

struct IManipulationEtatModeExclusif : virtual IInterface
{
    CV_INTERFACE(IManipulationEtatModeExclusif, IInterface, "{FE9833B7-E6DB-4998-92D9-3CCF50C0B12D}")
    virtual bool ChangerModeExclusif(bool aModeExclusif, TypeGenreApplicationCalvern aGenreApplication, Integer aIdentConnexion) = 0;
    virtual bool ChangerVerrouModeExclusif(bool aVerrouModeExclusif, TypeGenreApplicationCalvern aGenreApplication,
                                           Integer aIdentConnexion) = 0;
    virtual void SetAction(TypeActionExclusive aAction) = 0;
    virtual void SetModificationsValidees(bool AValeur) = 0;
    virtual void SetIdentClientDemandeur(Integer AValeur) = 0;
    virtual void SetIdentUtilisateurDemandeur(Cardinal AValeur) = 0;
    virtual void Reserve1() = 0;
    virtual void Reserve2() = 0;
};

struct IConsultationEtatModeExclusif : virtual IInterface
{
    CV_INTERFACE(IConsultationEtatModeExclusif, IInterface, "{19A0488E-871A-4A51-95C1-8135CB9E4BCD}")
    virtual bool BaseEnModeExclusif() = 0;
    virtual bool AutreEnModeExclusif() = 0;
    virtual bool ClientEnModeExclusif() = 0;
    virtual bool BaseVerrouModeExclusif() = 0;
    virtual bool AutreVerrouModeExclusif() = 0;
    virtual bool ClientVerrouModeExclusif() = 0;
    virtual TypeActionExclusive GetAction() = 0;
    virtual bool GetModificationsValidees() = 0;
    virtual Integer GetIdentClientDemandeur() = 0;
    virtual Cardinal GetIdentUtilisateurDemandeur() = 0;
    virtual void LibererAbonnes() = 0;
    // Answers true and replays the state when the base read is up to date;
    // false (notifications still locked) when it must be read again.
    virtual bool DeverrouillerNotifications() = 0;
};

// The base of the subscribers: subscribes the handlers of the set given.
class TAbonneChangementModeExclusif : public TObject
{
    CV_CLASSE(TAbonneChangementModeExclusif, TObject)

    TAbonneChangementModeExclusif(TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
                                  TypeAbonnementsChangementModeExclusif ATypeAbonnements);
    ~TAbonneChangementModeExclusif() override;

    Ref<IConsultationEtatModeExclusif> ConsultationEtatModeExclusif;

    virtual void SurChangementModeExclusif(bool, TypeGenreApplicationCalvern, Integer, bool, TypeActionExclusive, Integer, Cardinal) {}
    virtual void SurChangementModeExclusifNonFiltre(bool, TypeGenreApplicationCalvern, Integer, bool, TypeActionExclusive, Integer,
                                                    Cardinal, bool, bool)
    {
    }
    virtual void SurChangementVerrouModeExclusif(bool, TypeGenreApplicationCalvern, Integer) {}
    virtual void SurChangementVerrouModeExclusifNonFiltre(bool, TypeGenreApplicationCalvern, Integer, bool) {}

private:
    void Abonner(bool AAbonner);

    TGestionnaireInvocateursMultiples* FGestionnaireEvenements;
    TypeAbonnementsChangementModeExclusif FTypeAbonnements;
};

class TGestionEtatModeExclusif : public TObjetInterfacable,
                                 public virtual IManipulationEtatModeExclusif,
                                 public virtual IConsultationEtatModeExclusif
{
    CV_CLASSE(TGestionEtatModeExclusif, TObjetInterfacable)
    CV_INTERFACES(TGestionEtatModeExclusif, IManipulationEtatModeExclusif, IConsultationEtatModeExclusif)

    // The subscribers are owned from now on.
    TGestionEtatModeExclusif(TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
                             const QList<TAbonneChangementModeExclusif*>& AAbonnes, bool AVerrouNotifications);
    ~TGestionEtatModeExclusif() override;

    bool ChangerModeExclusif(bool aModeExclusif, TypeGenreApplicationCalvern aGenreApplication, Integer aIdentConnexion) override;
    bool ChangerVerrouModeExclusif(bool aVerrou, TypeGenreApplicationCalvern aGenreApplication, Integer aIdentConnexion) override;
    void SetAction(TypeActionExclusive aAction) override { FAction = aAction; }
    void SetModificationsValidees(bool AValeur) override { FModificationsValidees = AValeur; }
    void SetIdentClientDemandeur(Integer AValeur) override { FIdentClientDemandeur = AValeur; }
    void SetIdentUtilisateurDemandeur(Cardinal AValeur) override { FIdentUtilisateurDemandeur = AValeur; }
    void Reserve1() override {}
    void Reserve2() override {}

    bool BaseEnModeExclusif() override { return FBaseEnModeExclusif; }
    bool AutreEnModeExclusif() override { return false; }
    bool ClientEnModeExclusif() override { return false; }
    bool BaseVerrouModeExclusif() override { return FBaseVerrouModeExclusif; }
    bool AutreVerrouModeExclusif() override { return false; }
    bool ClientVerrouModeExclusif() override { return false; }
    TypeActionExclusive GetAction() override { return FAction; }
    bool GetModificationsValidees() override { return FModificationsValidees; }
    Integer GetIdentClientDemandeur() override { return FIdentClientDemandeur; }
    Cardinal GetIdentUtilisateurDemandeur() override { return FIdentUtilisateurDemandeur; }
    void LibererAbonnes() override;
    bool DeverrouillerNotifications() override;

    void VerrouillerNotifications();
    bool NotificationsVerrouillees() const { return FVerrouNotifications; }

protected:
    virtual bool ChangerModeExclusifClient(bool AMode, Integer AIdentConnexion) = 0;
    virtual bool ChangerVerrouClient(bool AVerrou, Integer AIdentConnexion) = 0;
    virtual void RejouerEtat() {}
    void NotifierModeExclusifModifie(bool AMode, TypeGenreApplicationCalvern AGenre, Integer AIdentConnexion);
    void NotifierVerrouModeExclusifModifie(bool AVerrou, TypeGenreApplicationCalvern AGenre, Integer AIdentConnexion);
    void EffacerBase()
    {
        FBaseEnModeExclusif = false;
        FBaseVerrouModeExclusif = false;
    }

private:
    TGestionnaireInvocateursMultiples* FGestionnaireEvenements;
    QList<TAbonneChangementModeExclusif*> FAbonnes;
    bool FVerrouNotifications;
    bool FPassageBaseChargeePossible = true;
    bool FBaseEnModeExclusif = false;
    bool FBaseVerrouModeExclusif = false;
    TypeActionExclusive FAction = TypeActionExclusive::AE_ChangementManuelMode;
    bool FModificationsValidees = false;
    Integer FIdentClientDemandeur = 0;
    Cardinal FIdentUtilisateurDemandeur = 0;
};

// This client's connection number, as its data client gives it.
using TFournisseurIdentConnexion = std::function<Integer()>;

// The client's state. It resets (the four flags false, the notifications
// locked, nothing published) when the data client's TCP activation
// changes, when a login of the client fails or is cancelled; the data
// client module locks the notifications before a base closes.
class TGestionEtatModeExclusifClient : public TGestionEtatModeExclusif
{
    CV_CLASSE(TGestionEtatModeExclusifClient, TGestionEtatModeExclusif)

    TGestionEtatModeExclusifClient(TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
                                   TGestionnaireInvocateursMultiples* AEvenementsClient,
                                   TGestionnaireInvocateursMultiples* AEvenementsLogin, TFournisseurIdentConnexion AIdentConnexion,
                                   const QList<TAbonneChangementModeExclusif*>& AAbonnes);
    ~TGestionEtatModeExclusifClient() override;

    bool ClientEnModeExclusif() override { return FClientEnModeExclusif; }
    bool ClientVerrouModeExclusif() override { return FClientVerrouModeExclusif; }
    void ReinitialiserEtat();

protected:
    bool ChangerModeExclusifClient(bool AMode, Integer AIdentConnexion) override;
    bool ChangerVerrouClient(bool AVerrou, Integer AIdentConnexion) override;
    void RejouerEtat() override;

private:
    void SurChangementActivationTcp(bool) { ReinitialiserEtat(); }
    void SurReponseLogin(bool AClient, Integer, Byte, Cardinal, Cardinal, bool, TypeStatutConnexion, TypeStatutConnexion AStatutObtenu,
                         TypeResultatReponseLogin, const QString&);
    void SurAnnulationLogin(bool AClient, Integer)
    {
        if (AClient)
            ReinitialiserEtat();
    }

    TGestionnaireInvocateursMultiples* FEvenementsClient;
    TGestionnaireInvocateursMultiples* FEvenementsLogin;
    TFournisseurIdentConnexion FIdentConnexion;
    bool FClientEnModeExclusif = false;
    bool FClientVerrouModeExclusif = false;
};

// From the server: the mode of a level changed. 22 bytes.
class TNotifierChangementModeExclusif : public TOrdreReseau
{
    CV_CLASSE(TNotifierChangementModeExclusif, TOrdreReseau)

    TNotifierChangementModeExclusif() = default;

    void Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TypeGenreApplicationCalvern GenreApplication = TypeGenreApplicationCalvern::GAC_Monoposte;
    Integer IdentConnexion = 0;
    bool ModeExclusif = false;
    bool ModificationsValidees = false;
    TypeActionExclusive Action = TypeActionExclusive::AE_ChangementManuelMode;
    Integer IdentClientDemandeur = 0;
    Cardinal IdentUtilisateurDemandeur = 0;
};

// From the server: the lock of a level changed. 9 bytes.
class TNotifierChangementVerrouModeExclusif : public TOrdreReseau
{
    CV_CLASSE(TNotifierChangementVerrouModeExclusif, TOrdreReseau)

    TNotifierChangementVerrouModeExclusif() = default;

    void Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TypeGenreApplicationCalvern GenreApplication = TypeGenreApplicationCalvern::GAC_Monoposte;
    Integer IdentConnexion = 0;
    bool Verrou = false;
};

void InitialiserUnite_EtatModeExclusif();
