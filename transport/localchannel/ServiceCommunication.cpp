#include "transport/localchannel/ServiceCommunication.h"

#include "transport/localchannel/Encapsulation.h"

#include "core/object/DictionnaireExtensions.h"

#include "compat/rtl/Format.h"
#include "compat/win/Temps.h"

#include <QDir>
#include <QLocalSocket>
#include <QObject>

QString CheminServiceMiseAJourParDefaut()
{
    QString racine = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (racine.isEmpty())
        racine = QDir::tempPath();
    return QDir(racine).filePath(QStringLiteral("CalvernSystems/ServiceMiseAJour/v1.0"));
}

// ---------------------------------------------------------------------------
// The condition of a start or a stop.

void TConditionAttenteActivationServiceCommunication::Terminer()
{
    FTerminee = true;
    if (FAttente)
        FAttente->Reveiller();
}

void TConditionAttenteActivationServiceCommunication::AjouterErreur(const QString& AErreur)
{
    if (!FTexteErreur.isEmpty())
        FTexteErreur += QStringLiteral("\r\n");
    FTexteErreur += AErreur;
    FErreur = true;
}

void TConditionAttenteActivationServiceCommunication::TraiterFinInitialisation()
{
    if (FActivation)
        Terminer();
}

void TConditionAttenteActivationServiceCommunication::TraiterErreur(TypeCanal, const QString& AErreur)
{
    if (FActivation && !FTerminee)
        AjouterErreur(AErreur);
}

void TConditionAttenteActivationServiceCommunication::TraiterArret(Integer ANiveau)
{
    if (FTerminee)
        return;
    if (FActivation && !FErreur && ANiveau == 1)
        AjouterErreur(RS_ServiceCommunication::SEchecOuverture);
    Terminer();
}

bool TConditionAttenteActivationServiceCommunication::EstTerminee(bool AInterrompre)
{
    if (!FTerminee) {
        if (FActivation && AInterrompre) {
            AjouterErreur(RS_Attente::SArretApplication);
            FTerminee = true;
        } else if (FDelai != 0 && Cardinal(GetTickCount() - FDebut) > FDelai) {
            AjouterErreur(RS_ServiceCommunication::SDelaiOuvertureDepasse);
            FTerminee = true;
        }
    }
    return FTerminee;
}

void TConditionAttenteActivationServiceCommunication::Armer(Cardinal ADelai)
{
    FDebut = GetTickCount();
    FTerminee = false;
    FDelai = ADelai;
}

void TConditionAttenteActivationServiceCommunication::VerifierErreur()
{
    if (FErreur)
        throw Exception(FTexteErreur);
}

// ---------------------------------------------------------------------------

TServiceCommunication::TServiceCommunication()
    : TObjetInterfacable(TLiberation::ParLeProprietaire), FContexte(std::make_unique<QObject>())
{
}

TServiceCommunication::~TServiceCommunication()
{
    if (FSocket) {
        FSocket->disconnect(FContexte.get());
        FSocket->abort();
        delete FSocket;
    }
}

void TServiceCommunication::SetPointDAttache(const QString& AChemin)
{
    if (FEnCours)
        throw Exception(QString(RS_ServiceCommunication::SParametresInaccessibles));
    FPointDAttache = AChemin;
}

bool TServiceCommunication::Abonner(const Ref<IAbonneServiceCommunication>& AAbonne)
{
    for (const auto& a : std::as_const(FAbonnes))
        if (a.Identite() == AAbonne.Identite())
            return false;
    FAbonnes.append(AAbonne);
    return true;
}

bool TServiceCommunication::Desabonner(const Ref<IAbonneServiceCommunication>& AAbonne)
{
    for (qsizetype i = 0; i < FAbonnes.size(); ++i)
        if (FAbonnes.at(i).Identite() == AAbonne.Identite()) {
            FAbonnes.removeAt(i);
            return true;
        }
    return false;
}

void TServiceCommunication::Demarrer()
{
    if (FEnCours)
        return;
    if (FPointDAttache.isEmpty())
        throw Exception(QString(RS_ServiceCommunication::SParametresInaccessibles));
    FEnCours = true;
    FTermine = false;
    FCanalOuvert = false;
    FArretDemande = false;
    FAccumules.clear();
    FEnvoyes = FEcrits = 0;
    FEcritures.clear();
    FSocket = new QLocalSocket();
    QObject* contexte = FContexte.get();
    QObject::connect(FSocket, &QLocalSocket::connected, contexte, [this] { SurConnexion(); });
    QObject::connect(FSocket, &QLocalSocket::disconnected, contexte, [this] { SurDeconnexion(); });
    QObject::connect(FSocket, &QLocalSocket::errorOccurred, contexte,
                     [this](QLocalSocket::LocalSocketError e) { SurErreur(int(e)); });
    QObject::connect(FSocket, &QLocalSocket::readyRead, contexte, [this] { SurLecture(); });
    QObject::connect(FSocket, &QLocalSocket::bytesWritten, contexte, [this](qint64 n) { SurEcriture(n); });
    FSocket->connectToServer(FPointDAttache);
}

void TServiceCommunication::Ajouter(TEvenement AEvenement)
{
    FEvenements.append(std::move(AEvenement));
    PlanifierVidage();
}

void TServiceCommunication::PlanifierVidage()
{
    if (FVidagePrevu)
        return;
    FVidagePrevu = true;
    QMetaObject::invokeMethod(FContexte.get(), [this] { Executer(); }, Qt::QueuedConnection);
}

void TServiceCommunication::SurConnexion()
{
    FCanalOuvert = true;
    Ajouter({TEvenement::Genre::FinInitialisation});
    Ajouter({TEvenement::Genre::Ouverture, cCanal});
}

void TServiceCommunication::SurDeconnexion()
{
    if (!FSocket)
        return;
    Fermer(true);
}

void TServiceCommunication::SurErreur(int ACode)
{
    if (!FSocket)
        return;
    if (!FCanalOuvert) {
        TEvenement e{TEvenement::Genre::Erreur, cAucunCanal};
        e.Texte = Format(QString(RS_ServiceCommunication::SErreurConnexion), {Cardinal(ACode), FSocket->errorString()});
        Ajouter(std::move(e));
        Fermer(true);
        return;
    }
    // A peer that closes is the disconnection that follows, without report.
    if (ACode == QLocalSocket::PeerClosedError)
        return;
    TEvenement e{TEvenement::Genre::Erreur, cCanal};
    e.Texte = Format(QString(RS_ServiceCommunication::SErreurLecture), {Cardinal(ACode), FSocket->errorString()});
    Ajouter(std::move(e));
    Fermer(true);
}

void TServiceCommunication::SurLecture()
{
    if (!FSocket)
        return;
    FAccumules.append(FSocket->readAll());
    QList<QByteArray> messages;
    const auto resultat = Encapsulation::Extraire(FAccumules, messages);
    for (QByteArray& m : messages) {
        TEvenement e{TEvenement::Genre::Reception, cCanal};
        e.Donnees = std::move(m);
        Ajouter(std::move(e));
    }
    if (resultat == Encapsulation::TypeResultat::EnteteIncorrecte) {
        TEvenement e{TEvenement::Genre::Erreur, cCanal};
        e.Texte = RS_ServiceCommunication::SEnteteIncorrecte;
        Ajouter(std::move(e));
        Fermer(true);
    }
}

void TServiceCommunication::SurEcriture(qint64 AOctets)
{
    FEcrits += AOctets;
    while (!FEcritures.isEmpty() && FEcritures.first().first <= FEcrits) {
        TEvenement e{TEvenement::Genre::Envoi, cCanal};
        e.IdEchange = FEcritures.takeFirst().second;
        Ajouter(std::move(e));
    }
    if (FArretDemande && FSocket && FSocket->bytesToWrite() == 0)
        Fermer(true);
}

void TServiceCommunication::Fermer(bool AForce)
{
    if (!FSocket)
        return;
    if (!AForce && FSocket->bytesToWrite() > 0) {
        FArretDemande = true;
        return;
    }
    if (FCanalOuvert) {
        FCanalOuvert = false;
        Ajouter({TEvenement::Genre::Fermeture, cCanal});
    }
    FinDuRun();
}

void TServiceCommunication::FinDuRun()
{
    QLocalSocket* socket = std::exchange(FSocket, nullptr);
    socket->disconnect(FContexte.get());
    socket->abort();
    socket->deleteLater();
    FTermine = true;
    // The end is reported by the drain, after every event before it.
    PlanifierVidage();
}

void TServiceCommunication::DemanderArret(bool AForcerFermeture)
{
    if (FSocket)
        Fermer(AForcerFermeture);
}

void TServiceCommunication::EnvoyerDonnees(TypeCanal ACanal, QByteArray& ADonnees, Cardinal AIdEchange)
{
    const QByteArray donnees = std::exchange(ADonnees, QByteArray());
    if (!FEnCours)
        return;
    if (ACanal != cCanal || !FCanalOuvert || !FSocket) {
        TEvenement e{TEvenement::Genre::Erreur, ACanal};
        e.Texte = RS_ServiceCommunication::SCanalFerme;
        Ajouter(std::move(e));
        return;
    }
    const QByteArray trame = Encapsulation::Encapsuler(donnees);
    FEnvoyes += trame.size();
    if (AIdEchange != 0)
        FEcritures.append({FEnvoyes, AIdEchange});
    if (FSocket->write(trame) != trame.size()) {
        TEvenement e{TEvenement::Genre::Erreur, ACanal};
        e.Texte = Format(QString(RS_ServiceCommunication::SErreurEcriture), {Cardinal(FSocket->error()), FSocket->errorString()});
        Ajouter(std::move(e));
        Fermer(true);
    }
}

void TServiceCommunication::DiffuserParametre(TypeCanal ACanal, const Ref<IInterface>& AParametre)
{
    TEvenement e{TEvenement::Genre::Parametre, ACanal};
    e.Parametre = AParametre;
    if (FEnCours)
        Ajouter(std::move(e));
    else
        Diffuser(e);
}

void TServiceCommunication::FermerCanal(TypeCanal ACanal, const QString& ARaison)
{
    if (!FEnCours)
        return;
    TEvenement e{TEvenement::Genre::Erreur, ACanal};
    if (ACanal != cCanal || !FCanalOuvert) {
        e.Texte = RS_ServiceCommunication::SCanalFerme;
        Ajouter(std::move(e));
        return;
    }
    e.Texte = ARaison;
    Ajouter(std::move(e));
    Fermer(true);
}

void TServiceCommunication::Diffuser(const TEvenement& AEvenement)
{
    // The subscribers of the broadcast are those of its start.
    const QList<Ref<IAbonneServiceCommunication>> abonnes = FAbonnes;
    for (const auto& a : abonnes) {
        switch (AEvenement.Quoi) {
        case TEvenement::Genre::FinInitialisation: a->TraiterFinInitialisation(); break;
        case TEvenement::Genre::Ouverture: a->TraiterOuvertureCanal(AEvenement.Canal); break;
        case TEvenement::Genre::Fermeture: a->TraiterFermetureCanal(AEvenement.Canal); break;
        case TEvenement::Genre::Reception: {
            QByteArray donnees = AEvenement.Donnees;
            a->TraiterReceptionDonnees(AEvenement.Canal, donnees);
            break;
        }
        case TEvenement::Genre::Envoi: a->TraiterEnvoiDonnees(AEvenement.Canal, AEvenement.IdEchange); break;
        case TEvenement::Genre::Parametre: a->TraiterDiffusionParametre(AEvenement.Canal, AEvenement.Parametre); break;
        case TEvenement::Genre::Trace: a->TraiterTrace(AEvenement.Texte); break;
        case TEvenement::Genre::Erreur: a->TraiterErreur(AEvenement.Canal, AEvenement.Texte); break;
        }
    }
}

void TServiceCommunication::Executer()
{
    FVidagePrevu = false;
    ++FImbrication;
    try {
        while (!FEvenements.isEmpty()) {
            const TEvenement e = FEvenements.takeFirst();
            Diffuser(e);
        }
        if (FTermine && FEvenements.isEmpty()) {
            FTermine = false;
            FEnCours = false;
            const QList<Ref<IAbonneServiceCommunication>> abonnes = FAbonnes;
            for (const auto& a : abonnes)
                a->TraiterArret(FImbrication);
        }
    } catch (const std::exception&) {
        // The events still waiting go with the next drain.
        if (!FEvenements.isEmpty() || FTermine)
            PlanifierVidage();
    }
    --FImbrication;
}

void TServiceCommunication::Activer(bool AActif)
{
    if (AActif == EstActif())
        return;
    Ref<IAttente> attente;
    if (!TSingletonDictionnaireExtensions::TryGet(attente))
        attente = NouveauRef<IAttente, TAttenteApplicationConsole>();
    auto* objet = Nouveau<TConditionAttenteActivationServiceCommunication>(AActif, attente);
    const Ref<IConditionFinDAttente> condition(objet);
    const Ref<IAbonneServiceCommunication> abonne(objet);
    Abonner(abonne);
    try {
        if (AActif) {
            Demarrer();
            attente->Attendre(condition, INFINITE);
            objet->VerifierErreur();
        } else {
            DemanderArret(false);
            // A stop asked from inside a drain (a subscriber) needs a drain of
            // its own to hear of the end.
            if (FTermine || !FEvenements.isEmpty())
                PlanifierVidage();
            objet->Armer(FDelaiArret);
            attente->Attendre(condition, FDelaiArret);
            if (EstActif()) {
                DemanderArret(true);
                PlanifierVidage();
                objet->Armer(0);
                attente->Attendre(condition, INFINITE);
            }
        }
    } catch (...) {
        Desabonner(abonne);
        throw;
    }
    Desabonner(abonne);
}
