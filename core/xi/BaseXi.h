#pragma once
// The in-memory base: the one object that owns every table, parameter object
// and request object of one loaded base, and through which the rest of the
// program reaches them. It also carries the base's own extension dictionary,
// auxiliary objects by class, the publisher of its events, the objects that
// take part in its transactions, the initial-article managers of its tables,
// and the links, wired from outside by the networked base client (through
// TSetupBaseXi), to its transaction provider and to its service proxies.
//
// A concrete base fills itself through hooks run right after construction,
// in this order: CreerParametres, CreerTables, DeclarerAssociations, then
// every table gets the associations and declares its referencings, then
// CreerRequetes and CreerRequetesVisu.
//
//   class TBaseCours : public TBaseXi
//   {
//       CV_CLASSE(TBaseCours, TBaseXi)
//       using TBaseXi::TBaseXi;
//   protected:
//       void CreerTables() override { AjouterTable(Salles = Nouveau<TXiSalles>()); ... }
//   };
//   TBaseCours* base = Nouveau<TBaseCours>(1);
//
// Main thread only.

#include "core/xi/BaseXiServices.h"
#include "core/xi/ParametresBase.h"
#include "core/xi/Publisher.h"
#include "core/xi/TransactionsContrats.h"
#include "core/xi/XiClientServeur.h"

#include "core/containers/Ensembles.h"
#include "core/object/DictionnaireExtensions.h"
#include "core/object/Instanciateurs.h"

#include <QHash>
#include <QList>

class TBaseXi;
class TGestionnaireInvocateursMultiples;

namespace RS_BaseXi {
CV_RESOURCESTRING(BaseXi, SSansGestionnaireTransactions, "Aucun gestionnaire de transactions n'est relié à la base.")
}

// Base of the request objects of a base.
class TRequetesXi : public TObjetInterfacable
{
    CV_CLASSE(TRequetesXi, TObjetInterfacable)

    // The base's list owns its request objects.
    TRequetesXi() : TObjetInterfacable(TLiberation::ParLeProprietaire) {}

    virtual void SetExtensions(TDictionnaireExtensions* ADictionnaire) { FExtensions = ADictionnaire; }
    // The objects of this request object that take part in the base's
    // transactions; none by default.
    virtual void ObjetsTransactionnels(QList<TObjetTransactionnel*>& AObjets) { AObjets.clear(); }

    TDictionnaireExtensions* Extensions() const { return FExtensions; }

private:
    TDictionnaireExtensions* FExtensions = nullptr;
};

// The base-wide state of one transaction: one level opened on every table,
// and the base's transactional objects.
struct TypeTransactionBaseXi
{
    TListeObjetsTransactionnels* ObjetsTransactionnels = nullptr;
    QList<TypeTransactionXi> Tables;

    // Tables first, then the transactional objects; the record is empty
    // afterwards.
    void Commit();
    void Rollback();
    // Forgets everything without committing nor rolling back.
    void Abandonner();
};

// Which tables received initial articles while a base was being loaded.
class TGestionArticlesInitiauxEtCommandes : public TObject
{
    CV_CLASSE(TGestionArticlesInitiauxEtCommandes, TObject)

    explicit TGestionArticlesInitiauxEtCommandes(TBaseXi* ABase) : FBase(ABase) {}

    // The article count of every table, in table order.
    void Compter(TIntegerDynArray& ACompteurs) const;
    // Every table whose count grew since ACompteurs joins the set.
    void Comparer(const TIntegerDynArray& ACompteurs);
    bool SansArticlesInitiaux(TClass AClasse) const { return !FClasses.Contains(AClasse); }
    const TypeEnsembleClasse& Classes() const { return FClasses; }

private:
    TBaseXi* FBase;
    TypeEnsembleClasse FClasses;
};

class TBaseXi : public TObject
{
    CV_CLASSE(TBaseXi, TObject)

    explicit TBaseXi(Integer ANumero);
    ~TBaseXi() override;
    TBaseXi(const TBaseXi&) = delete;
    TBaseXi& operator=(const TBaseXi&) = delete;

    // Runs the construction hooks.
    void Initialiser() override;

    // --- Hooks and whole-base operations of concrete bases ---

    // Default values of a freshly emptied base.
    virtual void InitialiserBaseVide() {}
    // After the networked base client has read the base.
    virtual void ApresLecture() {}
    virtual QString GetDescription() { return QString(); }
    // Table classes whose unreferenced articles may be purged.
    virtual QList<TClass> TablesAPurger() { return {}; }
    // Deletes the articles of those tables that no other article refers to.
    virtual void PurgerArticlesNonReferences();

    // --- Registration (inside the hooks) ---

    void AjouterParametres(TParametresBase* AParametres);
    void AjouterTable(TXiClientServeur_* ATable);
    void AjouterRequetes(TRequetesXi* ARequetes);

    // --- Lookups ---

    Integer NbTables() const { return Integer(FTables.size()); }
    TXiClientServeur_* GetTableParRang(Integer ARang) const { return FTables.value(ARang); }
    const QList<TXiClientServeur_*>& Tables() const { return FTables; }
    const QList<TParametresBase*>& Parametres() const { return FParametres; }
    const QList<TRequetesXi*>& Requetes() const { return FRequetes; }
    // The table registered under exactly that class; nil when none.
    TXiClientServeur_* GetTable(TClass AClasse) const { return FTablesParClasse.value(AClasse); }
    template <class T>
    T* GetTable() const
    {
        return static_cast<T*>(GetTable(ClasseDe<T>()));
    }
    // The first table, in table order, of that class or of a descendant;
    // the answer is remembered. Nil when none (and nothing is remembered).
    TXiClientServeur_* ChercherTable(TClass AClasse);
    template <class T>
    T* ChercherTable()
    {
        return static_cast<T*>(ChercherTable(ClasseDe<T>()));
    }

    // Auxiliary objects by class; ATenirObjet gives the object to the base.
    void EnregistrerObjet(TClass AClasse, TObject* AObjet, bool ATenirObjet);
    void DeEnregistrerObjet(TClass AClasse, bool ALibererSiProprietaire);
    template <class T>
    void EnregistrerObjet(T* AObjet, bool ATenirObjet)
    {
        EnregistrerObjet(ClasseDe<T>(), AObjet, ATenirObjet);
    }
    template <class T>
    void DeEnregistrerObjet(bool ALibererSiProprietaire)
    {
        DeEnregistrerObjet(ClasseDe<T>(), ALibererSiProprietaire);
    }
    // The object registered under T; nil when none.
    template <class T>
    T* GetObjetParClasse() const
    {
        return static_cast<T*>(FObjetsParClasse->PrmGet(ClasseDe<T>(), false));
    }

    // The service of a GUID among the proxies of the service channel.
    bool TryGetServiceDeGuid(const TGUID& AGuidService, Ref<IInterface>& AService, void** AInterface = nullptr) const;
    template <class I>
    bool TryGetServiceDeGuid(Ref<I>& AService) const
    {
        return cv_detail::ServiceTypeDeGuid(*this, AService);
    }
    // Raises EProxyNonRecense_GraveNePasIgnorer when no proxy answers.
    template <class I>
    Ref<I> GetInterface() const
    {
        Ref<I> r;
        if (!TryGetServiceDeGuid(r))
            throw EProxyNonRecense_GraveNePasIgnorer(I::IID);
        return r;
    }
    Ref<IInterface> GetInterface(const TGUID& AGuidService) const;

    void SetGestionnaireArticlesInitiaux(TClass AClasse, const Ref<IGestionnaireArticlesInitiaux>& AGestionnaire);
    Ref<IGestionnaireArticlesInitiaux> GestionnaireArticlesInitiaux(TClass AClasse) const
    {
        return FGestionnairesArticlesInitiaux.value(AClasse);
    }

    // --- Transactions (forwarded to the provider) ---

    // Raises when no provider is wired.
    Ref<ITransactionBase> DebuterTransaction(bool AOption);
    bool EnTransaction() const;
    TGestionnaireInvocateursMultiples* GestionnaireEvenementsTransaction() const;

    // --- Whole-base operations (networked base client) ---

    void Vider();
    void ReconstruireReferences();
    // A nil class stands for every table class.
    void CreerArticlesInitiaux(TClass AClasse, bool AIndicateur);
    void NotifierTousGestionnaires(const Ref<IContexteArticlesInitiaux>& AContexte);

    // --- State ---

    Integer Numero() const { return FNumero; }
    const QString& Identifiant() const { return FIdentifiant; }
    TDictionnaireExtensions* Extensions() const { return FExtensions; }
    TPublisherBaseXi* Publisher() const { return FPublisher; }
    TListeObjetsTransactionnels* ObjetsTransactionnels() const { return FObjetsTransactionnels; }
    TAssocParGenreValeurEtTable* Associations() const { return FAssociations; }
    const Ref<IBaseTrans>& Transactions() const { return FTransactions; }
    const Ref<ICanalServices>& Services() const { return FServices; }
    TGestionnaireInvocateursMultiples* GestionnaireEvenements() const { return FGestionnaireEvenements; }

protected:
    virtual void CreerParametres() {}
    virtual void CreerTables() = 0;
    virtual void DeclarerAssociations() {}
    virtual void CreerRequetes() {}
    virtual void CreerRequetesVisu() {}

private:
    friend class TSetupBaseXi;

    Ref<ICanalServices> FServices;
    TDictionnaireExtensions* FExtensions;
    TDictionnaireObjetParClasse* FObjetsParClasse;
    QHash<TClass, Ref<IGestionnaireArticlesInitiaux>> FGestionnairesArticlesInitiaux;
    QHash<TClass, TXiClientServeur_*> FTablesParClasse;
    QHash<TClass, TXiClientServeur_*> FTablesParClasseDemandee;
    Integer FNumero;
    QString FIdentifiant;
    Ref<IBaseTrans> FTransactions;
    TListeObjetsTransactionnels* FObjetsTransactionnels;
    QList<TParametresBase*> FParametres;
    QList<TXiClientServeur_*> FTables;
    QList<TRequetesXi*> FRequetes;
    TAssocParGenreValeurEtTable* FAssociations;
    TPublisherBaseXi* FPublisher;
    TGestionnaireInvocateursMultiples* FGestionnaireEvenements = nullptr;
};

// How the networked base client wires a base.
class TSetupBaseXi : public TClasseNonInstanciable
{
public:
    static void SetServices(TBaseXi* ABase, const Ref<ICanalServices>& AServices,
                            TGestionnaireInvocateursMultiples* AGestionnaireEvenements);
    static void SetIdentifiant(TBaseXi* ABase, const QString& AIdentifiant);
    static void SetTransactions(TBaseXi* ABase, const Ref<IBaseTrans>& ATransactions);
    // The provider's current transaction is not nil; false when none is wired.
    static bool TransactionEnCours(TBaseXi* ABase);
    // One level opened on every table, and the transactional objects told.
    static TypeTransactionBaseXi NouvelleTransaction(TBaseXi* ABase);
};
