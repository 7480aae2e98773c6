#pragma once
// The transaction side of a base kept wholly in memory: a transaction
// provider, its transactions and the persistence of the parameter objects.
// It stands in for the networked base client where no network base exists
// (tests, the stand-in server): transactions open one level on every table
// of the base, roll back with the tables and the parameter snapshots, and
// collect the modification commands of the parameter objects; the outermost
// commit hands them to the provider, which keeps them in order.
//
//   Ref<TBaseTransMemoire> trans = NouveauRef<TBaseTransMemoire>(base);
//   TBaseTransMemoire::Attacher(base, trans);      // provider and persistences
//   Ref<ITransactionBase> t = base->DebuterTransaction(true);
//   ... changes ...
//   t->Commit();
//   trans->Commandes();                             // what was recorded
//
// A modification command of a parameter object is written by the binary
// formatter as: the object's class name (string), the setter number
// (32-bit), the count of values (32-bit), then for each value its name
// (string) and the typed parameter as an object in TFSElements.

#include "core/xi/BaseXi.h"

#include <QByteArray>
#include <QList>

class TBaseTransMemoire;

namespace RS_BaseXiMemoire {
CV_RESOURCESTRING(BaseXiMemoire, SOubliFinTransaction, "GestionOubliFinTransaction")
}

using TypeCommandesSerialisees = QList<TypeCommandeSerialisee>;

class TTransactionBaseMemoire : public TObjetInterfacable, public virtual ITransactionNetBase
{
    CV_CLASSE(TTransactionBaseMemoire, TObjetInterfacable)
    CV_INTERFACES(TTransactionBaseMemoire, ITransactionBase, ITransactionNetBase)

    TTransactionBaseMemoire(TBaseTransMemoire* AFournisseur, const Ref<ITransactionBase>& AParent, TypeCasSimuRollback ACas);
    // Frees the attached objects.
    ~TTransactionBaseMemoire() override;

    Integer Niveau() override { return FNiveau; }
    // Ends the transaction; nothing once it has ended. Ending a transaction
    // while inner ones are open rolls them back with it and raises.
    void Rollback() override;
    void Commit() override;
    Ref<ITransactionBase> DemarrerTransaction(bool ASimulation) override;
    Integer AjouterInfosTransaction(const TInfosTransactionSupplementaires& AInfos) override;
    TInfosTransactionSupplementaire* InfosTransaction(const QString& ANom) override;
    Ref<ITransactionBase> TransactionParente() override { return FParent; }
    bool EstSimulation() override { return FCas != TypeCasSimuRollback::cRollbackHorsSimu; }

    // Commands recorded inside this transaction, or committed by an inner one.
    void AjouterCommandes(const TypeCommandesSerialisees& ACommandes) override { FCommandes.append(ACommandes); }
    const TypeCommandesSerialisees& Commandes() const { return FCommandes; }
    bool Terminee() const { return FTerminee; }

private:
    friend class TBaseTransMemoire;

    // Inner transactions still open are rolled back; true when there were.
    bool RollbackTransactionsInternes();
    void Terminer();

    Integer FNiveau = 0;
    TBaseTransMemoire* FFournisseur;
    Ref<ITransactionBase> FParent;
    TypeTransactionBaseXi FEtat;
    TInfosTransactionSupplementaires FInfos;
    TypeCasSimuRollback FCas;
    TypeCommandesSerialisees FCommandes;
    bool FTerminee = false;
};

class TBaseTransMemoire : public TObjetInterfacable, public virtual IBaseTrans
{
    CV_CLASSE(TBaseTransMemoire, TObjetInterfacable)
    CV_INTERFACES(TBaseTransMemoire, IBaseTrans)

    explicit TBaseTransMemoire(TBaseXi* ABase) : TObjetInterfacable(TLiberation::ALaDerniereReference), FBase(ABase) {}

    // Wires the provider into the base and a persistence into each of its
    // parameter objects; nil unwires them.
    static void Attacher(TBaseXi* ABase, const Ref<TBaseTransMemoire>& ATransactions);

    Ref<ITransactionBase> DemarrerTransaction(bool ASimulation) override;
    Ref<ITransactionBase> TransactionCourante() override { return FCourante; }
    // Kept only when it answers ITransactionNetBase.
    void SetTransactionCourante(const Ref<ITransactionBase>& ATransaction) override;
    bool EnTransaction() override { return bool(FCourante); }
    TGestionnaireInvocateursMultiples* GestionnaireEvenements() override { return nullptr; }

    // A command: into the current transaction, or committed at once.
    void EnregistrerCommande(const TypeCommandeSerialisee& ACommande);
    // The committed commands, in order.
    const TypeCommandesSerialisees& Commandes() const { return FCommandes; }
    void ViderCommandes() { FCommandes.clear(); }

    TBaseXi* Base() const { return FBase; }

private:
    friend class TTransactionBaseMemoire;

    TBaseXi* FBase;
    Ref<ITransactionBase> FCourante;
    TypeCommandesSerialisees FCommandes;
};

// The persistence of one parameter object: each change becomes a command.
class TPersistanceParametresBaseMemoire : public TObjetInterfacable, public virtual IPersistanceParametresBase
{
    CV_CLASSE(TPersistanceParametresBaseMemoire, TObjetInterfacable)
    CV_INTERFACES(TPersistanceParametresBaseMemoire, IPersistanceParametresBase)

    TPersistanceParametresBaseMemoire(TBaseTransMemoire* ATransactions, TParametresBase* AParametres)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FTransactions(ATransactions), FParametres(AParametres)
    {
    }

    void NotifierModification(Integer AIndice, const TParametresModification& AParametres, bool AOption) override;
    bool ModificationSansCommande() override { return false; }

private:
    TBaseTransMemoire* FTransactions;
    TParametresBase* FParametres;
};

// Modification commands of parameter objects.
class TCommandeParametresBase : public TClasseNonInstanciable
{
public:
    // Written to the base file and sent to the clients.
    static TypeCommandeSerialisee Commande(const QString& ANomClasse, Integer AIndice, const TParametresModification& AParametres);
    static QByteArray Ecrire(const QString& ANomClasse, Integer AIndice, const TParametresModification& AParametres);
    // Reads a command and replays it on the base's parameter object of that
    // class; false when the base has none.
    static bool Executer(TBaseXi* ABase, const QByteArray& ACommande);
    // Reads a command; the dictionary receives the values by name.
    static void Lire(const QByteArray& ACommande, QString& ANomClasse, Integer& AIndice, TDictionnaireParametres* AParametres);
};
