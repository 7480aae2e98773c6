#pragma once
// The intermediary of a local service channel: every message an
// interlocutor hands it becomes one channel message (format 7, or the
// simpler format 3 of the local update service), and every channel message
// becomes a call of the interlocutor. In format 3 the other process takes no
// part in routing: the intermediary answers announcements for it under an
// identifier of its own making.
//
// TInterlocuteurServiceCommunication creates one intermediary per channel
// its connector's service opens.

#include "transport/localchannel/ConnecteurServiceCommunication.h"

namespace RS_IntermediaireServiceCommunication {
CV_RESOURCESTRING(IntermediaireServiceCommunication, SProcessusDistantARejete,
                  "Le processus distant a rejeté la connexion (le canal de communication a été ouvert et fermé aussitôt).")
CV_RESOURCESTRING(IntermediaireServiceCommunication, SFermetureNegociee, "Fermeture négociée du canal de communication.")
CV_RESOURCESTRING(IntermediaireServiceCommunication, SErreurInterne, "Erreur interne")
} // namespace RS_IntermediaireServiceCommunication

// A message turned back locally; it travels through the channel's queue so
// that it comes back in order with the events before it.
struct IPrmDiffusionServiceCommunication : virtual IInterface
{
    CV_INTERFACE(IPrmDiffusionServiceCommunication, IInterface, "{D0B37AA6-E3C4-42A6-82A2-0B6F8BD3B6AB}")
    virtual TGUID GetIdSource() = 0;
    virtual TGUID GetIdCible() = 0;
    virtual Cardinal GetIdEchange() = 0;
    virtual Cardinal GetAutorisations() = 0;
    virtual QByteArray GetDonnees() = 0;
    virtual void SetDonnees(const QByteArray& ADonnees) = 0;
};

class TAbonnePourIntermediaire;

class TIntermediaireServiceCommunication : public TObjetInterfacable, public virtual IIntermediaire
{
    CV_CLASSE(TIntermediaireServiceCommunication, TObjetInterfacable)
    CV_INTERFACES(TIntermediaireServiceCommunication, IIntermediaire)

    TIntermediaireServiceCommunication(const Ref<IInterlocuteur>& AInterlocuteur,
                                       const Ref<IConnecteurServiceCommunication>& AConnecteur, TypeCanal ACanal);
    ~TIntermediaireServiceCommunication() override;
    void AfterConstruction() override;

    void Transmettre(const Ref<IIntermediaire>& AEmetteur, const TGUID& ASource, const TGUID& ADestination,
                     Cardinal ANumero, Integer AGenre, const QByteArray& ADonnees) override;

    TypeCanal Canal() const { return FCanal; }
    bool NonConfirme() const { return FNonConfirme; }
    // Format 3: the identifier that stands for the other process.
    TGUID IdDistant() const { return FIdDistant; }

    // From its subscriber, for its channel only.
    void RecevoirDonnees(QByteArray& ADonnees);
    void RecevoirParametre(const Ref<IInterface>& AParametre);
    void RecevoirEnvoi(Cardinal AIdEchange);
    void RecevoirErreur(const QString& AErreur);
    // Withdraws the routes through it and forgets the interlocutor; once.
    void Nettoyer();

private:
    Ref<IIntermediaire> Moi();
    void Fermer(const QString& ARaison);

    bool FNonConfirme = true;
    Ref<IInterlocuteur> FInterlocuteur;
    Ref<IConnecteurServiceCommunication> FConnecteur;
    TypeCanal FCanal;
    Cardinal FVersion;
    Ref<IAbonneServiceCommunication> FAbonne;
    TAbonnePourIntermediaire* FAbonneObjet = nullptr;
    TGUID FIdPropre;
    TGUID FIdDistant;
    TGUID FSourceDerniereRequete;
};

class TAbonnePourInterlocuteur;

// An interlocutor whose connector is a local service channel's.
class TInterlocuteurServiceCommunication : public TInterlocuteur
{
    CV_CLASSE(TInterlocuteurServiceCommunication, TInterlocuteur)

    TInterlocuteurServiceCommunication(Integer AFonctions, const Ref<IConnecteurServiceCommunication>& AConnecteur,
                                       bool AIsolation, const TGUID& AIdIsolation = TGUID());
    ~TInterlocuteurServiceCommunication() override;
    void AfterConstruction() override;

    Ref<IConnecteurServiceCommunication> ConnecteurService() const { return FConnecteurService; }
    // The intermediaries of the channels still open.
    QList<Ref<IIntermediaire>> Intermediaires() const;

private:
    friend class TAbonnePourInterlocuteur;
    friend class TIntermediaireServiceCommunication;
    Ref<IConnecteurServiceCommunication> FConnecteurService;
    Ref<IAbonneServiceCommunication> FAbonne;
    TAbonnePourInterlocuteur* FAbonneObjet = nullptr;
    QList<Ref<IIntermediaire>> FIntermediaires;
};
