#pragma once
// Transactions on a net base. Each net base has at most one current
// transaction, the innermost open one; a new one is the child of the
// current one. On a client whose service calls go to the server only
// simulations may be opened: real changes arrive from the server as
// commands. A simulation runs the base's service calls locally for its
// whole life.
//
// The server mode is a switch of the net base: under it, the changes made
// through the net tables and the parameter sets become commands, gathered
// by the current transaction; the outermost commit appends those marked for
// the file to the base file, flushes it, and hands those marked for
// broadcast to the notifier. Control byte 2 keeps its two client meanings
// (the command-writing switch, parameters not modifiable) apart from it.

#include "netbase/commandes/LectureCommandes.h"

#include "netbase/fichier/ParametresFichier.h"

#include "core/xi/BaseXi.h"
#include "core/xi/ParametresBase.h"

#include "transport/invocation/Interlocuteurs.h"

namespace RS_NetBaseTrans {
CV_RESOURCESTRING(NetBaseTrans, STransactionDistante, "Il est impossible de démarrer une transaction sur une base distante.")
CV_RESOURCESTRING(NetBaseTrans, SOubliFinTransaction, "GestionOubliFinTransaction")
CV_RESOURCESTRING(NetBaseTrans, STraceOubli, "oubli de fermeture de commit ou rollback transaction %p")
CV_RESOURCESTRING(NetBaseTrans, SModificationPendantTransaction, "Tentative de modification de la base pendant une transaction.")
CV_RESOURCESTRING(NetBaseTrans, SEcritureCommande, "EExceptionEcritureCommande")
CV_RESOURCESTRING(NetBaseTrans, SErreurEcritureArticle, "Erreur écriture article mode client/serveur")
CV_RESOURCESTRING(NetBaseTrans, STentativeReconnexion, "TentativeReconnexion en échec")
CV_RESOURCESTRING(NetBaseTrans, SExceptionInattendue, "Exception inattendue sur CommitCommandes")
} // namespace RS_NetBaseTrans

class TNetBaseTrans;

// The hook through which a parameter set reports a change: its name and the
// arguments of the change.
struct IGestionNetModifParametreBase : virtual IInterface
{
    CV_INTERFACE(IGestionNetModifParametreBase, IInterface, "{F3CFB414-BA89-4C0E-84D2-4A1BF1FAA7A9}")
    virtual void NotifierModificationParametre(const QString& ANom, Integer AIndice, const TParametresModification& AParametres,
                                               bool AOption) = 0;
};

// Receives the committed commands with the emitter's GUID.
struct INotifiantCommandesModifications : virtual IInterface
{
    CV_INTERFACE(INotifiantCommandesModifications, IInterface, "{FED4F31E-5F9A-4CA7-BDE9-6B8236477824}")
    virtual void NotifierCommandes(const QList<TypeCommandeSerialisee>& ACommandes, const TGUID& AEmetteur) = 0;
};

// Whether the user is changing the base: opened at the first change, closed
// after each successful write of the base; each switch is multicast once.
struct ISessionDeTravail : virtual IInterface
{
    CV_INTERFACE(ISessionDeTravail, IInterface, "{ABDCEADC-0EEF-4706-AD17-CE837023DE36}")
    virtual void Fermer() = 0;
    virtual void Ouvrir() = 0;
    virtual bool EstOuverte() = 0;
};

using TSessionDeTravailChangeEvent = TMethode<void(const Ref<ISessionDeTravail>&)>;

class TNetSessionDeTravail : public TObjetInterfacable, public virtual ISessionDeTravail
{
    CV_CLASSE(TNetSessionDeTravail, TObjetInterfacable)
    CV_INTERFACES(TNetSessionDeTravail, ISessionDeTravail)

    // Owned by its net base.
    explicit TNetSessionDeTravail(TNetBaseTrans* ANetBase);

    // Not while the base is in simulation.
    virtual bool PeutOuvrir();

    void Fermer() override;
    void Ouvrir() override;
    bool EstOuverte() override { return FOuverte; }

private:
    void Annoncer();

    TNetBaseTrans* FNetBase;
    bool FOuverte = false;
};

class TNetTransaction : public TObjetInterfacable, public virtual ITransactionNetBase
{
    CV_CLASSE(TNetTransaction, TObjetInterfacable)
    CV_INTERFACES(TNetTransaction, ITransactionBase, ITransactionNetBase)

    TNetTransaction(TNetBaseTrans* ANetBase, const Ref<ITransactionBase>& AParent, TypeCasSimuRollback ACas);
    ~TNetTransaction() override;

    Integer Niveau() override { return FNiveau; }
    void Rollback() override;
    void Commit() override;
    Ref<ITransactionBase> DemarrerTransaction(bool ASimulation) override;
    Integer AjouterInfosTransaction(const TInfosTransactionSupplementaires& AInfos) override;
    TInfosTransactionSupplementaire* InfosTransaction(const QString& ANom) override;
    Ref<ITransactionBase> TransactionParente() override { return FParent; }
    bool EstSimulation() override { return FCas != TypeCasSimuRollback::cRollbackHorsSimu; }
    void AjouterCommandes(const QList<TypeCommandeSerialisee>& ACommandes) override { FCommandes.append(ACommandes); }

    TypeCasSimuRollback Cas() const { return FCas; }
    const QList<TypeCommandeSerialisee>& Commandes() const { return FCommandes; }

private:
    friend class TNetBaseTrans;

    // Raises GestionOubliFinTransaction after rolling back what must be.
    void VerifierOubliFin();
    void RollbackMemoire();
    void Terminer();

    Integer FNiveau = 0;
    TNetBaseTrans* FNetBase;
    Ref<ITransactionBase> FParent;
    TypeTransactionBaseXi FEtat;
    TInfosTransactionSupplementaires FInfos;
    TypeCasSimuRollback FCas;
    QList<TypeCommandeSerialisee> FCommandes;
    bool FTerminee = false;
};

// The service channel handed to the in-memory base: the proxy list of one
// interlocutor, which it keeps alive.
class TCanalServicesInterlocuteur : public TObjetInterfacable, public virtual ICanalServices
{
    CV_CLASSE(TCanalServicesInterlocuteur, TObjetInterfacable)
    CV_INTERFACES(TCanalServicesInterlocuteur, ICanalServices)

    explicit TCanalServicesInterlocuteur(const Ref<IInterlocuteur>& AInterlocuteur)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FInterlocuteur(AInterlocuteur)
    {
    }
    TListeProxiesServicesInvocables* GetListeProxies() override { return FInterlocuteur->GetListeProxies(); }
    const Ref<IInterlocuteur>& Interlocuteur() const { return FInterlocuteur; }

private:
    Ref<IInterlocuteur> FInterlocuteur;
};

class TNetBaseTrans : public TNetBase,
                      public virtual INetBaseTrans,
                      public virtual IGestionNetModifParametreBase,
                      public virtual IRejeuCommandesFichier
{
    CV_CLASSE(TNetBaseTrans, TNetBase)
    CV_INTERFACES(TNetBaseTrans, IBaseTrans, INetBaseTrans, IGestionNetModifParametreBase, IRejeuCommandesFichier)

    TNetBaseTrans(Integer ARang, TBaseXi* ABaseXi, Byte AOptions, const Ref<IPersonnalisationNetBase>& AInstanciateur,
                  const Ref<IInfosProduitNetBase>& AInfosProduit);
    ~TNetBaseTrans() override;

    // --- IBaseTrans ---
    Ref<ITransactionBase> DemarrerTransaction(bool ASimulation) override;
    Ref<ITransactionBase> TransactionCourante() override { return FTransactionCourante; }
    void SetTransactionCourante(const Ref<ITransactionBase>& ATransaction) override;
    bool EnTransaction() override { return bool(FTransactionCourante); }
    TGestionnaireInvocateursMultiples* GestionnaireEvenements() override;

    // --- INetBaseTrans ---
    void DebuterExecutionLocale() override;
    void TerminerExecutionLocale() override;
    void CommitCommandes(const QList<TypeCommandeSerialisee>& ACommandes, bool ARetenter, bool AForcer) override;
    void EcrireBaseDansFichiers() override;

    // --- IGestionNetModifParametreBase: an "MP" in server mode ---
    void NotifierModificationParametre(const QString& ANom, Integer AIndice, const TParametresModification& AParametres,
                                       bool AOption) override;

    // --- IRejeuCommandesFichier: a command appended to the base file ---
    void RejouerCommande(const QByteArray& ACommande) override;

    // A secondary base, or a simulation open on this one.
    bool EnSimulation();
    void TerminerEcritureFichier() override;

    // --- Server mode ---
    bool ModeServeur() const { return FModeServeur; }
    void SetModeServeur(bool AValeur) { FModeServeur = AValeur; }
    void SetNotifiant(const Ref<INotifiantCommandesModifications>& ANotifiant) { FNotifiant = ANotifiant; }
    // Into the current transaction, or committed at once without one.
    void AjouterCommande(TCommandeModification* ACommande);
    // A "NO" for the net data "NOTIFICATIONS".
    void AjouterNotification(const TGUID& AGuidService, Integer AIndiceMethode, const QByteArray& AParametres, Integer AAutorisations);
    static TypeActionsCommandeSerialisee ActionsServeur();

    // --- Service calls ---
    // The base's own interlocutor, and the server's one (nil on the server).
    // After each change of these or of the suspension count, the in-memory
    // base is given the current one with the own one's invoker manager
    // (nothing for a detached copy).
    void SetInterlocuteurs(const Ref<IInterlocuteur>& APropre, const Ref<IInterlocuteur>& AServeur);
    // Where the service calls of the base go now.
    Ref<IInterlocuteur> InterlocuteurCourant() const;
    bool AppelsDistants() const { return FInterlocuteurServeur && FSuspensions == 0; }
    Integer Suspensions() const { return FSuspensions; }

    // The reader of received command fluxes.
    TLectureEcritureCommandesModifications* LecteurCommandes();
    void LireCommandes(const QByteArray& AFlux, bool AEstEmetteur);

    // Made on first use; closed after each successful write of the base.
    TNetSessionDeTravail* SessionDeTravail();
    // The kind of work session of this base, made at the first request.
    virtual TNetSessionDeTravail* CreerSessionDeTravail() { return Nouveau<TNetSessionDeTravail>(this); }

protected:
    // Whether a transaction is refused while the service calls go to the
    // server; a base whose changes are the server's own answers false.
    virtual bool RefuserTransactionDistante() const { return true; }
    // After the outermost transaction committed; nothing here.
    virtual void ApresCommitExterieur() {}

private:
    friend class TNetTransaction;

    void CommitCommandesInterne(const QList<TypeCommandeSerialisee>& ACommandes, bool ARetenter, bool AForcer);
    void SurEvenement(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
    void RouterServices();

    Ref<ITransactionBase> FTransactionCourante;
    Integer FSuspensions = 0;
    bool FModeServeur = false;
    Ref<INotifiantCommandesModifications> FNotifiant;
    Ref<IInterlocuteur> FInterlocuteurPropre;
    Ref<IInterlocuteur> FInterlocuteurServeur;
    TLectureEcritureCommandesModifications* FLecteur = nullptr;
    TGestionnaireInvocateursMultiples* FGestionnaireLocal = nullptr;
    TNetSessionDeTravail* FSession = nullptr;
};

// The net table of a transactional table: refuses received commands while
// a transaction is open, publishes the article events, and in server mode
// turns each change into a command.
class TNetXiTrans : public TNetXi, public virtual IExecutionCommandes
{
    CV_CLASSE(TNetXiTrans, TNetXi)
    CV_INTERFACES(TNetXiTrans, IExecutionCommandes)

    using TNetXi::TNetXi;

    Ref<IResultat> ExecuterCommande(TCommandeModification* ACommande) override;

    void AvantCreation(void* AArticle, Cardinal AIdent) override;
    void ApresCreation(Cardinal ANumero) override;
    void AvantModification(Cardinal ANumero, const void* AArticle) override;
    void ApresModification(Cardinal ANumero) override;
    void AvantSuppression(const TCardinalDynArray& AIdents) override;
    void ApresSuppression(const TCardinalDynArray& AIdents) override;
    void CommandeCreation(Cardinal ANumero) override;
    void CommandeModification(Cardinal ANumero) override;
    void CommandeSuppression(const TCardinalDynArray& AIdents) override;

private:
    TNetBaseTrans* BaseTrans() const { return dynamic_cast<TNetBaseTrans*>(NetBase()); }
    void Publier(TypeOperation AOperation, const TCardinalDynArray& ANumeros, const void* AArticle);
};

// The generic transactional net table: TNet the net record, T the table's record.
template <class TNet, class T>
class TNetXiTransTypee : public TNetDonneesTypees<TNetXiTrans, TNet, T>
{
    CV_CLASSE_NOMMEE(TNetXiTransTypee, NomClasseGenerique<T>(u"TNetXiTransTypee"), TNetXiTrans)

    using TDonnees = TNetDonneesTypees<TNetXiTrans, TNet, T>;

    TNetXiTransTypee(TNetBase* ANetBase, TXiClientServeur_* AXi, const QString& ANom, const TypeVersion& AVersion,
                     typename TDonnees::TEcriture AEcriture, typename TDonnees::TLecture ALecture,
                     typename TDonnees::TNetVersArticle ANetVersArticle, typename TDonnees::TArticleVersNet AArticleVersNet)
        : TDonnees({std::move(AEcriture), std::move(ALecture), std::move(ANetVersArticle), std::move(AArticleVersNet)}, ANetBase,
                   AXi, ANom, AVersion, 32, 0)
    {
    }
};

void InitialiserUnite_NetBaseTrans();
