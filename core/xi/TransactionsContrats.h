#pragma once
// The contracts through which the in-memory base and its parameter objects
// take part in the transactions of the networked base client, which
// implements them: the transaction interfaces, the additional information a
// transaction carries and rolls back, the serialized modification command,
// and the initial-article managers. Also the transactional object, a value
// holder with nested transactions and a copy taken only when it changes,
// and the list through which the base drives such objects.
//
// Inside a base transaction the tables go first, then the transactional
// objects.

#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/Methode.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Sets.h"
#include "compat/rtl/System.h"
#include "compat/rtl/TypInfo.h"

#include <QList>
#include <QString>

namespace RS_TransactionsContrats {
CV_RESOURCESTRING(TransactionsContrats, SCopieImpossible, "La classe %s ne peut pas être copiée")
}

CV_ENUM(TypeEvenementTransaction, evtTransactionDebut, evtTransactionCommit, evtTransactionRollback)

// How a rollback stands to a simulation: outside any, inside one that goes
// on (the parent is a simulation), or leaving the one it started.
CV_ENUM(TypeCasSimuRollback, cRollbackHorsSimu, cRollbackRestantSimu, cRollBackSortieSimu)

// What is done with a serialized command: written to the base file, sent
// to the clients.
CV_ENUM(TypeActionCommandeSerialisee, ACS_EcritureDansFichier, ACS_DiffusionClient)
using TypeActionsCommandeSerialisee = TEnsemble<TypeActionCommandeSerialisee>;

struct TypeCommandeSerialisee
{
    TBytes Flux; // the command as the binary formatter wrote it
    TypeActionsCommandeSerialisee Actions;
};

// ---------------------------------------------------------------------------

// An object attached to a transaction by another part of the client so that
// its own state follows the transaction; the transaction owns it and finds
// it by name.
class TInfosTransactionSupplementaire : public TObject
{
    CV_CLASSE(TInfosTransactionSupplementaire, TObject)

    TInfosTransactionSupplementaire() = default;

    const QString& Nom() const { return FNom; }

    virtual void Rollback(TypeCasSimuRollback AEtaitSimulation) = 0;
    virtual void Commit() {}

    QString FNom;
};

using TInfosTransactionSupplementaires = QList<TInfosTransactionSupplementaire*>;

struct ITransactionBase : virtual IInterface
{
    CV_INTERFACE(ITransactionBase, IInterface, "{74971933-46B2-426F-8A67-2ADF27A9B759}")
    // 0 for an outermost transaction.
    virtual Integer Niveau() = 0;
    virtual void Rollback() = 0;
    virtual void Commit() = 0;
    // A child transaction.
    virtual Ref<ITransactionBase> DemarrerTransaction(Boolean ASimulation) = 0;
    // The transaction owns them from then on; answers how many.
    virtual Integer AjouterInfosTransaction(const TInfosTransactionSupplementaires& AInfos) = 0;
    // The first attached object of that name; nil when none.
    virtual TInfosTransactionSupplementaire* InfosTransaction(const QString& ANom) = 0;
    // nil for an outermost transaction.
    virtual Ref<ITransactionBase> TransactionParente() = 0;
    virtual Boolean EstSimulation() = 0;
};

struct ITransactionNetBase : virtual ITransactionBase
{
    CV_INTERFACE(ITransactionNetBase, ITransactionBase, "{4EFC033F-B288-4A2A-9452-AB8150493605}")
    // After those already collected, in order.
    virtual void AjouterCommandes(const QList<TypeCommandeSerialisee>& ACommandes) = 0;
};

// The event of a transaction, multicast by the provider's event dispatcher.
using TEvenementTransaction = TMethode<void(const Ref<ITransactionBase>&, TypeEvenementTransaction)>;

class TGestionnaireInvocateursMultiples;

// The transaction provider of a base.
struct IBaseTrans : virtual IInterface
{
    CV_INTERFACE(IBaseTrans, IInterface, "{12C7EE41-6AF1-4B83-9EF8-69E560D0F7FF}")
    // With false, a remote base refuses: "Il est impossible de démarrer une
    // transaction sur une base distante."
    virtual Ref<ITransactionBase> DemarrerTransaction(Boolean AOption) = 0;
    // nil when none.
    virtual Ref<ITransactionBase> TransactionCourante() = 0;
    // The transaction must answer ITransactionNetBase (else kept as nil).
    virtual void SetTransactionCourante(const Ref<ITransactionBase>& ATransaction) = 0;
    virtual Boolean EnTransaction() = 0;
    virtual TGestionnaireInvocateursMultiples* GestionnaireEvenements() = 0;
};

struct INetBaseTrans : virtual IBaseTrans
{
    CV_INTERFACE(INetBaseTrans, IBaseTrans, "{4BED4A90-2294-434F-B03A-3D1026A57E8B}")
    virtual void DebuterExecutionLocale() = 0;
    virtual void TerminerExecutionLocale() = 0;
    virtual void CommitCommandes(const QList<TypeCommandeSerialisee>& ACommandes, Boolean ARetenter, Boolean AForcer) = 0;
    virtual void EcrireBaseDansFichiers() = 0;
};

// ---------------------------------------------------------------------------

// A value holder that follows the base's nested transactions. Opening a
// level costs nothing: the state is copied only when it is about to change
// (SauvegarderAvantModification), and a copy stands for every level opened
// since the previous one. Commit forgets copies, rollback restores them.
//
// A descendant keeps its state in fields of its own, copies them in
// CopierEtat (calling the inherited one first) and calls
// SauvegarderAvantModification before each change. It needs a
// parameterless constructor: the copies are made through its class.
class TObjetTransactionnel : public TObjetInterfacable
{
    CV_CLASSE(TObjetTransactionnel, TObjetInterfacable)

    explicit TObjetTransactionnel(TLiberation ALiberation = TLiberation::ParLeProprietaire) : TObjetInterfacable(ALiberation) {}

    // A rollback with no copy: the state is the one from before the levels.
    virtual void RestaurerSansCopie() {}
    // Called on a copy that is about to go.
    virtual void LibererCopie() {}
    // The state of another object of the same class (the fields of the
    // classes below TObjetTransactionnel).
    virtual void CopierEtat(const TObjetTransactionnel* ASource) {}
    // Back to the state of an emptied base; also runs once after construction.
    void Initialiser() override {}

    virtual void InitTransaction();
    virtual void Commit();
    virtual void Rollback();

    // The levels since the last copy in which nothing changed, and the copy.
    Integer NiveauxEnAttente() const { return FNiveauxEnAttente; }
    const TObjetTransactionnel* Copie() const { return FCopie; }

    // Every open level rolled back, one at a time.
    void BeforeDestruction() override;

protected:
    // Before a change inside a transaction level that has no copy yet: the
    // present state is kept for that level and the levels it stands for.
    void SauvegarderAvantModification();

private:
    void LibererCopieSauvegardee(TObjetTransactionnel* ACopie);

    Integer FNiveauxEnAttente = 0;
    TObjetTransactionnel* FCopie = nullptr;
};

// The base's transactional objects, not owned, driven together.
class TListeObjetsTransactionnels : public TObject
{
    CV_CLASSE(TListeObjetsTransactionnels, TObject)

    TListeObjetsTransactionnels() = default;

    void Add(TObjetTransactionnel* AObjet) { FObjets.append(AObjet); }
    void Remove(TObjetTransactionnel* AObjet) { FObjets.removeAll(AObjet); }
    Integer Count() const { return Integer(FObjets.size()); }
    TObjetTransactionnel* Items(Integer AIndex) const { return FObjets.at(AIndex); }

    // Each calls the object's operation of the same name, in list order,
    // skipping nil items. (The list's own Initialiser is the construction
    // step of every object, hence the name of the first.)
    void InitialiserObjets();
    void InitTransaction();
    void Commit();
    void Rollback();

private:
    QList<TObjetTransactionnel*> FObjets;
};

// ---------------------------------------------------------------------------
// Initial articles.

// Given to the managers while the networked base reads a base from a
// stream: whether that stream comes with its external files.
struct IContexteArticlesInitiaux : virtual IInterface
{
    CV_INTERFACE(IContexteArticlesInitiaux, IInterface, "{3DADBE41-BB92-42A7-829A-663DCD88860A}")
    virtual Boolean AvecFichiersExternes() = 0;
};

class TContexteArticlesInitiaux : public TObjetInterfacable, public virtual IContexteArticlesInitiaux
{
    CV_CLASSE(TContexteArticlesInitiaux, TObjetInterfacable)
    CV_INTERFACES(TContexteArticlesInitiaux, IContexteArticlesInitiaux)

    explicit TContexteArticlesInitiaux(Boolean AValeur = false) : TObjetInterfacable(TLiberation::ALaDerniereReference), FValeur(AValeur) {}

    Boolean AvecFichiersExternes() override { return FValeur; }

private:
    Boolean FValeur;
};

// The manager of a table's initial articles.
struct IGestionnaireArticlesInitiaux : virtual IInterface
{
    CV_INTERFACE(IGestionnaireArticlesInitiaux, IInterface, "{33E56BCF-ECEB-4121-A218-BF88F4489639}")
    virtual void PreparerArticlesInitiaux(Boolean ALectureSeule) = 0;
    // The articles that must always exist.
    virtual void InitialiserArticles(Boolean ALectureSeule) = 0;
    // The default articles of a new table, given its article count from
    // before the managers ran.
    virtual void CompleterArticles(Cardinal ANombreArticlesAvant) = 0;
    // nil removes it.
    virtual void SetContexte(const Ref<IContexteArticlesInitiaux>& AContexte) = 0;
};

// The base of the per-table managers: the three steps do nothing.
class TGestionnaireArticlesInitiaux : public TObjetInterfacable, public virtual IGestionnaireArticlesInitiaux
{
    CV_CLASSE(TGestionnaireArticlesInitiaux, TObjetInterfacable)
    CV_INTERFACES(TGestionnaireArticlesInitiaux, IGestionnaireArticlesInitiaux)

    TGestionnaireArticlesInitiaux() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    void PreparerArticlesInitiaux(Boolean) override {}
    void InitialiserArticles(Boolean) override {}
    void CompleterArticles(Cardinal) override {}
    void SetContexte(const Ref<IContexteArticlesInitiaux>& AContexte) override { FContexte = AContexte; }

    const Ref<IContexteArticlesInitiaux>& Contexte() const { return FContexte; }

protected:
    Ref<IContexteArticlesInitiaux> FContexte;
};
