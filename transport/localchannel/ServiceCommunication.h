#pragma once
// The local service channel: a Unix domain socket to another process of the
// station (the local update service), on the main loop. What happens on the
// channel becomes events in a queue; the queue is drained by a queued call,
// so that subscribers always get the events in order and never inside a
// socket signal. A start and a stop are nested waits; a stop waits at most
// DelaiArret milliseconds (3000) for the writes in progress, then closes the
// channel by force.
//
// Messages are framed (Encapsulation.h): a stream socket has no message
// boundaries.

#include "core/object/ObjetInterfacable.h"
#include "core/trace/Attente.h"

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class QLocalSocket;
class QObject;

// The channel of a run; cAucunCanal for none or the whole communication.
using TypeCanal = Integer;
inline constexpr TypeCanal cAucunCanal = -1;

namespace RS_ServiceCommunication {
CV_RESOURCESTRING(ServiceCommunication, SParametresInaccessibles, "Les paramètres de communication sont inaccessibles.")
CV_RESOURCESTRING(ServiceCommunication, SEchecOuverture, "Échec de l'ouverture du canal de communication.")
CV_RESOURCESTRING(ServiceCommunication, SDelaiOuvertureDepasse,
                  "Le délai maximal pour l'ouverture du canal de communication est dépassé.")
CV_RESOURCESTRING(ServiceCommunication, SErreurConnexion, "Erreur de connexion (0x%0:.8x) : %1:s")
CV_RESOURCESTRING(ServiceCommunication, SErreurLecture, "Erreur de lecture (ReadFile, 0x%0:.8x) : %1:s")
CV_RESOURCESTRING(ServiceCommunication, SErreurEcriture, "Erreur d'écriture (WriteFile, 0x%0:.8x) : %1:s")
CV_RESOURCESTRING(ServiceCommunication, SCanalFerme, "Impossible d'accéder à un canal de communication fermé.")
CV_RESOURCESTRING(ServiceCommunication, SEnteteIncorrecte, "Entête de message incorrect.")
} // namespace RS_ServiceCommunication

// Where the local update service listens unless a setting says otherwise:
// "CalvernSystems/ServiceMiseAJour/v1.0" under $XDG_RUNTIME_DIR (the
// temporary folder when it is not set).
QString CheminServiceMiseAJourParDefaut();

struct IAbonneServiceCommunication : virtual IInterface
{
    CV_INTERFACE(IAbonneServiceCommunication, IInterface, "{581B698A-882A-4299-B450-C270CD3C26DA}")
    virtual void TraiterFinInitialisation() = 0;
    virtual void TraiterOuvertureCanal(TypeCanal ACanal) = 0;
    virtual void TraiterFermetureCanal(TypeCanal ACanal) = 0;
    // The subscriber may take the bytes.
    virtual void TraiterReceptionDonnees(TypeCanal ACanal, QByteArray& ADonnees) = 0;
    virtual void TraiterEnvoiDonnees(TypeCanal ACanal, Cardinal AIdEchange) = 0;
    virtual void TraiterDiffusionParametre(TypeCanal ACanal, const Ref<IInterface>& AParametre) = 0;
    virtual void TraiterTrace(const QString& ATrace) = 0;
    virtual void TraiterErreur(TypeCanal ACanal, const QString& AErreur) = 0;
    // The run has ended; ANiveau counts the drains of the queue in progress.
    virtual void TraiterArret(Integer ANiveau) = 0;
};

// Every operation does nothing: subscribers override what they need.
class TAbonneServiceCommunication : public TObjetInterfacable, public virtual IAbonneServiceCommunication
{
    CV_CLASSE(TAbonneServiceCommunication, TObjetInterfacable)
    CV_INTERFACES(TAbonneServiceCommunication, IAbonneServiceCommunication)

    TAbonneServiceCommunication() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    void TraiterFinInitialisation() override {}
    void TraiterOuvertureCanal(TypeCanal) override {}
    void TraiterFermetureCanal(TypeCanal) override {}
    void TraiterReceptionDonnees(TypeCanal, QByteArray&) override {}
    void TraiterEnvoiDonnees(TypeCanal, Cardinal) override {}
    void TraiterDiffusionParametre(TypeCanal, const Ref<IInterface>&) override {}
    void TraiterTrace(const QString&) override {}
    void TraiterErreur(TypeCanal, const QString&) override {}
    void TraiterArret(Integer) override {}
};

// The end of a start's or a stop's wait.
class TConditionAttenteActivationServiceCommunication : public TAbonneServiceCommunication,
                                                        public virtual IConditionFinDAttente
{
    CV_CLASSE(TConditionAttenteActivationServiceCommunication, TAbonneServiceCommunication)
    CV_INTERFACES(TConditionAttenteActivationServiceCommunication, IConditionFinDAttente)

    TConditionAttenteActivationServiceCommunication(bool AActivation, const Ref<IAttente>& AAttente)
        : FActivation(AActivation), FAttente(AAttente)
    {
    }

    void TraiterFinInitialisation() override;
    void TraiterErreur(TypeCanal ACanal, const QString& AErreur) override;
    void TraiterArret(Integer ANiveau) override;
    bool EstTerminee(bool AInterrompre) override;

    // Restarts the delay (0: none).
    void Armer(Cardinal ADelai);
    // Raises the errors recorded, one per line.
    void VerifierErreur();
    bool Terminee() const { return FTerminee; }

private:
    void Terminer();
    void AjouterErreur(const QString& AErreur);

    bool FActivation;
    Ref<IAttente> FAttente;
    bool FTerminee = false;
    Cardinal FDebut = 0;
    Cardinal FDelai = 0;
    bool FErreur = false;
    QString FTexteErreur;
};

class TServiceCommunication : public TObjetInterfacable
{
    CV_CLASSE(TServiceCommunication, TObjetInterfacable)

    static constexpr Cardinal cDelaiArret = 3000;
    // The one channel of a run.
    static constexpr TypeCanal cCanal = 1;

    TServiceCommunication();
    ~TServiceCommunication() override;

    // The socket's path; refused while active.
    void SetPointDAttache(const QString& AChemin);
    const QString& PointDAttache() const { return FPointDAttache; }
    void SetDelaiArret(Cardinal AMillisecondes) { FDelaiArret = AMillisecondes; }

    bool Abonner(const Ref<IAbonneServiceCommunication>& AAbonne);
    bool Desabonner(const Ref<IAbonneServiceCommunication>& AAbonne);

    bool EstActif() const { return FEnCours; }
    // Starts and waits for the channel (raising what kept it from opening),
    // or stops and waits for the end.
    void Activer(bool AActif);
    // Starts without waiting.
    void Demarrer();
    // Non-forced: a channel with a write in progress stays open until it is
    // written.
    void DemanderArret(bool AForcerFermeture);
    // Without a run, the bytes are dropped. The bytes are taken.
    void EnvoyerDonnees(TypeCanal ACanal, QByteArray& ADonnees, Cardinal AIdEchange);
    // Comes back after the events produced before it; at once without a run.
    void DiffuserParametre(TypeCanal ACanal, const Ref<IInterface>& AParametre);
    // Reports the reason as an error of the channel, then closes it.
    void FermerCanal(TypeCanal ACanal, const QString& ARaison);

    // Delivers the events waiting; after the end of the run, releases it
    // and reports TraiterArret last.
    void Executer();

private:
    struct TEvenement
    {
        enum class Genre { FinInitialisation, Ouverture, Fermeture, Reception, Envoi, Parametre, Trace, Erreur };
        TEvenement(Genre AQuoi, TypeCanal ACanal = cAucunCanal) : Quoi(AQuoi), Canal(ACanal) {}
        Genre Quoi;
        TypeCanal Canal = cAucunCanal;
        QByteArray Donnees;
        Cardinal IdEchange = 0;
        Ref<IInterface> Parametre;
        QString Texte;
    };
    void Ajouter(TEvenement AEvenement);
    void PlanifierVidage();
    void Diffuser(const TEvenement& AEvenement);
    void SurConnexion();
    void SurDeconnexion();
    void SurErreur(int ACode);
    void SurLecture();
    void SurEcriture(qint64 AOctets);
    void Fermer(bool AForce);
    void FinDuRun();

    QString FPointDAttache;
    Cardinal FDelaiArret = cDelaiArret;
    std::unique_ptr<QObject> FContexte;
    QLocalSocket* FSocket = nullptr;
    bool FEnCours = false;
    bool FTermine = false;
    bool FCanalOuvert = false;
    bool FArretDemande = false;
    bool FVidagePrevu = false;
    Integer FImbrication = 0;
    QByteArray FAccumules;
    qint64 FEnvoyes = 0;
    qint64 FEcrits = 0;
    QList<QPair<qint64, Cardinal>> FEcritures;
    QList<TEvenement> FEvenements;
    QList<Ref<IAbonneServiceCommunication>> FAbonnes;
};
