#pragma once
// The settings of a base live in parameter objects, one per group of
// settings, each a descendant of TParametresBase created by the concrete base
// and registered with TBaseXi::AjouterParametres.
//
// Every setter follows one protocol (ModifierParametre does it for a setter
// with one argument):
//   1. the same value again: nothing at all;
//   2. InitialiserRollback: every open transaction, innermost first, up to
//      the first one that already has one, keeps a snapshot of the whole
//      object as it was before its first change inside it;
//   3. the field changes;
//   4. unless no command is to be recorded, the change is handed to the
//      persistence as a modification command: the setter's number and its
//      arguments as named typed parameters;
//   5. the change is published as "PARAMBASE" / class / "ApresModification"
//      / the setting's published name, with the field's address.
// A recorded change is replayed by AppliquerModification, which calls the
// setter of that number with the arguments read by name.
//
//   void TParametresTemps::SetPremiereDate(TDateTime AValeur)
//   {
//       ModifierParametre<TParametreDateTime>(FPremiereDate, AValeur, 0, u"APremiereDate"_s, u"PREMDATE"_s);
//   }

#include "core/xi/Publisher.h"
#include "core/xi/TransactionsContrats.h"

#include "core/valeurs/ParametresTypes.h"
#include "core/serialization/FormateurBinaire.h"
#include "core/object/DictionnaireExtensions.h"
#include "core/object/Instanciateurs.h"

#include <QList>

using TParametresModification = QList<Ref<ICustomParametre>>;

// Where a parameter object hands its changes (the networked base client
// records them as modification commands).
struct IPersistanceParametresBase : virtual IInterface
{
    CV_INTERFACE(IPersistanceParametresBase, IInterface, "{3687E391-72A0-466A-B749-50A70439AAAD}")
    // The setter's number and its arguments; every setter passes false.
    virtual void NotifierModification(Integer AIndice, const TParametresModification& AParametres, bool AOption) = 0;
    // No command is to be recorded.
    virtual bool ModificationSansCommande() = 0;
};

// Saving and restoring for a transaction rollback.
struct IFSRollbackTransaction : virtual IFSElements
{
    CV_INTERFACE(IFSRollbackTransaction, IFSElements, "{950F3C2A-D23D-4E2A-8E52-F6DE9C56AF95}")
    virtual void SerialiserRollback(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserRollback(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

// Reading from a base file.
struct IFSPersistanceParametresBase : virtual IFSElements
{
    CV_INTERFACE(IFSPersistanceParametresBase, IFSElements, "{E211CD26-B586-4000-8FB5-59DD884B73DD}")
    virtual void DeserialiserPersistance(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

// Rollback snapshots: IFSRollbackTransaction, else as TFSElements.
class TFSRollbackTransaction : public TFSElements
{
    CV_FORMAT_SERIALISATION(TFSRollbackTransaction, TFSElements)

    void SerialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const override;
    void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const override;
};

// Reading a base file: IFSPersistanceParametresBase, else as TFSElements;
// writing always as TFSElements.
class TFSPersistanceParametresBase : public TFSElements
{
    CV_FORMAT_SERIALISATION(TFSPersistanceParametresBase, TFSElements)

    void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormateur) const override;
};

class TParametresBase : public TObjetInterfacable,
                        public virtual IFSRollbackTransaction,
                        public virtual IFSPersistanceParametresBase
{
    CV_CLASSE(TParametresBase, TObjetInterfacable)
    CV_INTERFACES(TParametresBase, IFSElements, IFSRollbackTransaction, IFSPersistanceParametresBase)

    // The base's list owns its parameter objects.
    TParametresBase() : TObjetInterfacable(TLiberation::ParLeProprietaire) {}

    // --- What descendants write and replay ---

    // Every setting, in a fixed order, with the TMethodesX operations.
    virtual void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    void DeserialiserPersistance(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        Deserialiser(AFormateur, AFormat);
    }
    void SerialiserRollback(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        Serialiser(AFormateur, AFormat);
    }
    void DeserialiserRollback(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        Deserialiser(AFormateur, AFormat);
    }
    // Calls the setter numbered AIndice with its arguments read by name.
    virtual void AppliquerModification(Integer AIndice, TDictionnaireParametres* AParametres) = 0;

    void SerialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        Serialiser(AFormateur, AFormat);
    }
    void DeserialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        Deserialiser(AFormateur, AFormat);
    }

    // --- The setter protocol ---

    // "InfoRollback_" and the class name.
    QString NomInfoRollback() const;
    // Before a field changes: the snapshots of the open transactions.
    void InitialiserRollback();
    // True without persistence.
    bool ModificationSansCommande();
    // Hands the change to the persistence; nothing without one.
    void NotifierModification(Integer AIndice, const TParametresModification& AParametres, bool AOption = false);
    // Publishes the change of a setting; nothing before the base gave its
    // publisher.
    void NotifierApresModification(const QString& ANomPublie, void* AChamp);

    // --- Links ---

    void SetTransactions(const Ref<IBaseTrans>& ATransactions) { FTransactions = ATransactions; }
    const Ref<IBaseTrans>& Transactions() const { return FTransactions; }
    void SetDictionnaireExtensions(TDictionnaireExtensions* AExtensions) { FExtensions = AExtensions; }
    TDictionnaireExtensions* DictionnaireExtensions() const { return FExtensions; }
    void SetPersistance(const Ref<IPersistanceParametresBase>& APersistance) { FPersistance = APersistance; }
    const Ref<IPersistanceParametresBase>& Persistance() const { return FPersistance; }
    void SetPublisher(TPublisherBaseXi* APublisher) { FPublisher = APublisher; }
    TPublisherBaseXi* Publisher() const { return FPublisher; }

protected:
    // The whole protocol for a setter of one argument: P is the typed
    // parameter class of the value (TParametreInteger...).
    template <class P, class T>
    void ModifierParametre(T& AChamp, const T& AValeur, Integer AIndice, const QString& ANomArgument, const QString& ANomPublie)
    {
        if (ValeursEgales(AChamp, AValeur))
            return;
        InitialiserRollback();
        AChamp = AValeur;
        if (!ModificationSansCommande())
            NotifierModification(AIndice, {Ref<ICustomParametre>(P::Creer(AChamp, ANomArgument))}, false);
        NotifierApresModification(ANomPublie, &AChamp);
    }

    template <class T>
    static bool ValeursEgales(const T& A, const T& B)
    {
        return A == B;
    }
    static bool ValeursEgales(const double& A, const double& B) { return DoublesEgaux(A, B); }
    static bool ValeursEgales(const TDateTime& A, const TDateTime& B) { return DoublesEgaux(A.Valeur(), B.Valeur()); }

private:
    Ref<IBaseTrans> FTransactions;
    TDictionnaireExtensions* FExtensions = nullptr;
    Ref<IPersistanceParametresBase> FPersistance;
    TPublisherBaseXi* FPublisher = nullptr;
};

// The snapshot of one parameter object kept by one transaction.
class TInfosRollbackParametresBase : public TInfosTransactionSupplementaire
{
    CV_CLASSE(TInfosRollbackParametresBase, TInfosTransactionSupplementaire)

    TInfosRollbackParametresBase(const QString& ANom, TParametresBase* AParametres);

    // Writes the object's present state.
    void SerialiserParametres();
    // Reads the state back, from the start of the snapshot each time.
    void Rollback(TypeCasSimuRollback AEtaitSimulation) override;

    TParametresBase* Parametres() const { return FParametres; }
    TMemoryStream* Flux() const { return FFlux; }

private:
    TParametresBase* FParametres;
    TMemoryStream* FFlux;
    Ref<IBinaryFormatter> FFormateur; // owns the stream
};
