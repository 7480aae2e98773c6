#pragma once
// The test bench of the interlocutor tests: an event loop with the nested
// wait registered, and channels whose two ends carry messages between two
// interlocutors as a network link would, at once or on the next turn of the
// event loop, recording what they carry.

#include "ServicesEssai.h"

#include "transport/invocation/InvocateurInterlocuteur.h"

#include "core/object/DictionnaireExtensions.h"

#include <QCoreApplication>
#include <QTimer>

namespace essai_invocation {

// Makes the application object once and registers the nested wait.
inline void PreparerBoucle()
{
    static int argc = 1;
    static char nom[] = "tests_transport_invocation";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    Ref<IAttente> attente;
    if (!TSingletonDictionnaireExtensions::TryGet(attente))
        TSingletonDictionnaireExtensions::AjouterExtension(IAttente::IID, NouveauRef<IInterface, TAttenteApplicationConsole>());
}

// Runs AAction on the next turns of the event loop; an exception it raises
// is kept, never let through the loop.
inline void Plus_tard(int ADelaiMs, std::function<void()> AAction, QStringList* AErreurs = nullptr)
{
    QTimer::singleShot(ADelaiMs, QCoreApplication::instance(), [AAction, AErreurs] {
        try {
            AAction();
        } catch (const Exception& e) {
            if (AErreurs)
                AErreurs->append(e.ClassName() + u' ' + e.Message());
        }
    });
}

struct TMessageEssai
{
    TGUID Source;
    TGUID Destination;
    Cardinal Numero;
    Integer Genre;
    QByteArray Donnees;
};

class TCanalEssai : public TObjetInterfacable, public virtual IIntermediaire
{
    CV_CLASSE(TCanalEssai, TObjetInterfacable)
    CV_INTERFACES(TCanalEssai, IIntermediaire)

    TCanalEssai() : TObjetInterfacable(TLiberation::ParLeProprietaire) {}

    // What this end sends; a reflected answer goes back to the local side.
    void Transmettre(const Ref<IIntermediaire>&, const TGUID& ASource, const TGUID& ADestination, Cardinal ANumero, Integer AGenre,
                     const QByteArray& ADonnees) override
    {
        Envoyes.append({ASource, ADestination, ANumero, AGenre, ADonnees});
        if (AGenre & GenreMessage::Reflechie) {
            Livrer(Local, Ref<IIntermediaire>(this), ADestination, ASource, ANumero, AGenre & ~GenreMessage::Reflechie, ADonnees);
            return;
        }
        if (Muet || !Autre)
            return;
        Livrer(Autre->Local, Ref<IIntermediaire>(Autre), ASource, ADestination, ANumero, AGenre, ADonnees);
    }

    void Livrer(const Ref<IInterlocuteur>& ALocal, const Ref<IIntermediaire>& AEmetteur, const TGUID& S, const TGUID& D,
                Cardinal N, Integer K, const QByteArray& ADonnees)
    {
        if (!ALocal)
            return;
        if (!Differe) {
            ALocal->Transmettre(AEmetteur, S, D, N, K, ADonnees);
            return;
        }
        Ref<IInterlocuteur> local = ALocal;
        Ref<IIntermediaire> emetteur = AEmetteur;
        Plus_tard(0, [=] { local->Transmettre(emetteur, S, D, N, K, ADonnees); }, &Erreurs);
    }

    TCanalEssai* Autre = nullptr;
    Ref<IInterlocuteur> Local;
    bool Differe = false;
    bool Muet = false;
    QList<TMessageEssai> Envoyes;
    QStringList Erreurs;
};

// The connector of the client side: gives the invoker factory.
class TConnecteurEssai : public TObjetInterfacable, public virtual IConnecteurInterlocuteur
{
    CV_CLASSE(TConnecteurEssai, TObjetInterfacable)
    CV_INTERFACES(TConnecteurEssai, IConnecteurInterlocuteur)

    explicit TConnecteurEssai(const Ref<IFabriqueInvocateursInterlocuteurs>& AFabrique)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), Fabrique(AFabrique)
    {
    }

    bool EstConnecte() override { return Connecte; }
    void Connecter(bool AValeur) override { Connecte = AValeur; }
    Ref<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override { return Fabrique; }

    Ref<IFabriqueInvocateursInterlocuteurs> Fabrique;
    bool Connecte = true;
};

} // namespace essai_invocation
