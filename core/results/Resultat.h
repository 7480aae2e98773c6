#pragma once
// Results: what an operation that can succeed in part, be refused or be
// cancelled answers instead of (or before) raising. A result is a tree of
// results, each with a message, that tells whether it is an error and whether
// it is a cancellation, and that turns into an exception (EResultat) and back
// out of one. Results are serializable objects: a result built by a service
// on the server travels back inside the answer and is rebuilt on the client
// with its exact class.
//
//   Ref<IErreur> erreurs;
//   for (...) if (echec) Nouveau<TErreur>(texte)->AjouterAErreur(erreurs, u"Echecs"_s);
//   if (erreurs) LeverException(erreurs->CreerException());
//
// Results always free themselves with their last reference.

#include "core/results/ExceptionSerialisable.h"

#include "core/containers/ConteneursValeurs.h"
#include "core/containers/Listes.h"
#include "core/serialization/ObjetSerialisable.h"

#include <QList>
#include <QString>

struct IResultat;
class EResultat;

using TTableauResultats = QList<Ref<IResultat>>;

struct IResultat : virtual IInterface
{
    CV_INTERFACE(IResultat, IInterface, "{AC15BF1D-9D54-4066-8558-52E28EF62EC8}")
    virtual QString GetMessage() = 0;
    virtual Boolean EstErreur() = 0;
    virtual Boolean EstAnnulation() = 0;
    virtual Integer GetNombreResultats() = 0;
    // The direct children, in order of addition.
    virtual TTableauResultats GetResultats() = 0;
    // Every descendant, depth first: each child, then its own descendants.
    virtual TTableauResultats GetTousLesResultats() = 0;
    // A new exception carrying this result (EResultatAnnulation for a
    // cancellation), owned by the caller, who raises it.
    virtual EResultat* CreerException() = 0;
    // nil is ignored.
    virtual void AjouterResultat(IResultat* AResultat) = 0;
    virtual void AjouterAuResultat(IResultat* AParent) = 0;
};

struct IResultatAvecTitre : virtual IInterface
{
    CV_INTERFACE(IResultatAvecTitre, IInterface, "{1EAFF3FC-B25F-42B0-81AA-AFA9D7773B01}")
    virtual QString GetTitre() = 0;
};

struct IErreur : virtual IResultat
{
    CV_INTERFACE(IErreur, IResultat, "{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}")
    // Adds this error under AErreur, first creating there a TErreur with
    // AMessage when it is nil.
    virtual void AjouterAErreur(Ref<IErreur>& AErreur, const QString& AMessage) = 0;
};

struct IErreurStatut : virtual IErreur
{
    CV_INTERFACE(IErreurStatut, IErreur, "{EDED4606-67B7-4C97-AA7C-A96194223A5A}")
    virtual Boolean TestStatut04() = 0;
    virtual Boolean TestStatut08() = 0;
    virtual Boolean TestStatutC0() = 0;
    virtual Boolean TestStatut80() = 0;
    virtual Boolean TestStatut20() = 0;
    virtual Boolean TestSansStatut34() = 0;
};

struct IExceptionAvecResultat : virtual IInterface
{
    CV_INTERFACE(IExceptionAvecResultat, IInterface, "{C275F90D-68F5-418E-82DF-A3280560C496}")
    virtual Ref<IResultat> GetResultat() = 0;
};

struct IResultatOperationTableau : virtual IResultat
{
    CV_INTERFACE(IResultatOperationTableau, IResultat, "{936599E3-72BD-4AD9-BECD-C4E00036497F}")
    virtual Integer GetNombreSucces() = 0;
    virtual TypeListeCardinal GetElementsEnEchec() = 0;
    virtual TypeListeCardinal GetElementsAnnules() = 0;
    virtual Integer GetNombreEchecs() = 0;
};

// What a result of an operation on many articles needs of their typed table:
// the name the table is known by on the link, and the translation between
// article numbers (local to one copy of the base) and identifiers (the same
// on both sides). The client-server tables provide it.
class ITableElementsResultat
{
public:
    // The name of the table's persistence.
    virtual QString GetNomPersistanceTable() = 0;
    // The article's identifier; 0 when it has none.
    virtual Cardinal GetIdent(Cardinal ANumero) = 0;
    // 0 for 0; the table's missing-article exception when the article has no identifier.
    virtual Cardinal GetIdentAvecException(Cardinal ANumero) = 0;
    // 0 for 0; the table's missing-article exception when no article has it.
    virtual Cardinal ChercherParIdentAvecException(Cardinal AIdent) = 0;

protected:
    ~ITableElementsResultat() = default;
};

// The object that a serialization context holds under a table's persistence
// name (the network table) gives the typed table through this.
class IFournisseurTableElementsResultat
{
public:
    virtual ITableElementsResultat* GetTableElementsResultat() = 0;

protected:
    ~IFournisseurTableElementsResultat() = default;
};

struct IEditionResultatOperationTableau : virtual IInterface
{
    CV_INTERFACE(IEditionResultatOperationTableau, IInterface, "{FB5F824E-473C-45BC-8232-07B779DB1D13}")
    // The result carried by E, or a TErreur with its message, reported for AElement.
    virtual void AjouterException(const Exception& E, Cardinal AElement, Boolean ASansLever) = 0;
    // Reports AElement's result; false for an error or a cancellation. An
    // error raises this result's exception at once unless ASansLever.
    virtual Boolean AjouterResultatElement(IResultat* AResultat, Cardinal AElement, Boolean ASansLever) = 0;
    // This result when AMode is 2 or it has children; otherwise false and nil.
    virtual Boolean GetResultatSiNecessaire(Ref<IResultat>& AResultat, Byte AMode) = 0;
    // Counts the elements as successes (the numbers are not kept).
    virtual void AjouterSucces(TTableauOuvert<Cardinal> AElements) = 0;
    virtual void AjouterEchec(Cardinal AElement) = 0;
    virtual void AjouterAnnulation(Cardinal AElement) = 0;
    virtual void AjouterResultat(IResultat* AResultat) = 0;
    virtual void SetIdentTolerant(Boolean AValeur) = 0;
    // Not owned.
    virtual void SetTable(ITableElementsResultat* ATable) = 0;
};

// ---------------------------------------------------------------------------

class TResultat : public TObjetSerialisable, public virtual IResultat
{
    CV_CLASSE(TResultat, TObjetSerialisable)
    CV_INTERFACES(TResultat, IResultat)

    // Self-freeing, whatever flag an instanciator asks for.
    TResultat() : TObjetSerialisable(TLiberation::ALaDerniereReference) {}

    QString GetMessage() override { return {}; }
    Boolean EstErreur() override { return false; }
    Boolean EstAnnulation() override { return false; }
    Integer GetNombreResultats() override { return Integer(FResultats.size()); }
    TTableauResultats GetResultats() override { return FResultats; }
    TTableauResultats GetTousLesResultats() override;
    EResultat* CreerException() override;
    void AjouterResultat(IResultat* AResultat) override;
    void AjouterAuResultat(IResultat* AParent) override;

    // The number of children, then each child as an object.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Children read that are not results are dropped.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
    TTableauResultats FResultats;
};

class TResultatAvecTitre : public TResultat, public virtual IResultatAvecTitre
{
    CV_CLASSE(TResultatAvecTitre, TResultat)
    CV_INTERFACES(TResultatAvecTitre, IResultatAvecTitre)

    TResultatAvecTitre() = default;

    QString GetTitre() override { return {}; }
};

class TErreur_ : public TResultat, public virtual IErreur
{
    CV_CLASSE(TErreur_, TResultat)
    CV_INTERFACES(TErreur_, IErreur)

    TErreur_() = default;

    Boolean EstErreur() override { return true; }
    void AjouterAErreur(Ref<IErreur>& AErreur, const QString& AMessage) override;
};

class TErreur : public TErreur_
{
    CV_CLASSE(TErreur, TErreur_)

    TErreur() = default;
    explicit TErreur(const QString& AMessage) : FMessage(AMessage) {}

    QString GetMessage() override { return FMessage; }

    // The children, then the message.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
    QString FMessage;
};

class TErreurAnnulation : public TErreur
{
    CV_CLASSE(TErreurAnnulation, TErreur)

    TErreurAnnulation() = default;
    explicit TErreurAnnulation(const QString& AMessage) : TErreur(AMessage) {}

    Boolean EstAnnulation() override { return true; }
};

// An error with a status byte: bit n set for element n. The reporters use
// bits 2 and 7 (132) for a document that cannot be loaded and bit 3 (8) for
// colour sets that are not recognised; bit 4 makes it a cancellation.
class TErreurStatut : public TErreur, public virtual IErreurStatut
{
    CV_CLASSE(TErreurStatut, TErreur)
    CV_INTERFACES(TErreurStatut, IErreurStatut)

    TErreurStatut() = default;
    TErreurStatut(const QString& AMessage, Byte AStatut) : TErreur(AMessage), FStatut(AStatut) {}

    Byte GetStatut() const { return FStatut; }
    Boolean EstAnnulation() override { return Bit(4); }

    Boolean TestStatut04() override { return Bit(2); }
    Boolean TestStatut08() override { return Bit(3); }
    Boolean TestStatutC0() override { return Bit(6) || Bit(7); }
    Boolean TestStatut80() override { return Bit(7); }
    Boolean TestStatut20() override { return Bit(5); }
    Boolean TestSansStatut34() override { return !Bit(2) && !Bit(4) && !Bit(5); }

    // As TErreur, then the status byte: the reader must know a cancellation
    // as the writer did.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    bool Bit(int n) const { return (FStatut >> n) & 1; }

    Byte FStatut = 0;
};

// The result of one operation applied to many articles of one typed table.
// Elements are article numbers here and identifiers on the link.
class TResultatOperationTableau : public TResultat,
                                  public virtual IEditionResultatOperationTableau,
                                  public virtual IResultatOperationTableau
{
    CV_CLASSE(TResultatOperationTableau, TResultat)
    CV_INTERFACES(TResultatOperationTableau, IEditionResultatOperationTableau, IResultatOperationTableau)

    TResultatOperationTableau() = default;

    // At least one failed element.
    Boolean EstErreur() override;
    // No success, at least one cancelled element, and every failed element
    // also cancelled.
    Boolean EstAnnulation() override;

    void AjouterResultat(IResultat* AResultat) override { TResultat::AjouterResultat(AResultat); }

    // IEditionResultatOperationTableau.
    void AjouterException(const Exception& E, Cardinal AElement, Boolean ASansLever) override;
    Boolean AjouterResultatElement(IResultat* AResultat, Cardinal AElement, Boolean ASansLever) override;
    Boolean GetResultatSiNecessaire(Ref<IResultat>& AResultat, Byte AMode) override;
    void AjouterSucces(TTableauOuvert<Cardinal> AElements) override;
    void AjouterEchec(Cardinal AElement) override { FElementsEnEchec.Append(AElement); }
    void AjouterAnnulation(Cardinal AElement) override { FElementsAnnules.Append(AElement); }
    void SetIdentTolerant(Boolean AValeur) override { FIdentTolerant = AValeur; }
    void SetTable(ITableElementsResultat* ATable) override { FTable = ATable; }

    // IResultatOperationTableau.
    Integer GetNombreSucces() override { return FNombreSucces; }
    TypeListeCardinal GetElementsEnEchec() override { return FElementsEnEchec; }
    TypeListeCardinal GetElementsAnnules() override { return FElementsAnnules; }
    Integer GetNombreEchecs() override { return FElementsEnEchec.Count(); }

    ITableElementsResultat* GetTable() const { return FTable; }
    Boolean GetIdentTolerant() const { return FIdentTolerant; }

    // The children; the table's persistence name; the success count; the
    // failed, then the cancelled elements, each list as its count and the
    // articles' identifiers. Without a table (a result raised before one was
    // set) the name is empty and the numbers travel as they are.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The table is the one that the formatter's context holds under the
    // name read; identifiers become article numbers again through it.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    void EcrireElements(IFormatter* AFormateur, const TypeListeCardinal& AElements);
    void LireElements(IFormatter* AFormateur, TypeListeCardinal& AElements);

    Integer FNombreSucces = 0;
    TypeListeCardinal FElementsEnEchec;
    TypeListeCardinal FElementsAnnules;
    ITableElementsResultat* FTable = nullptr;
    Boolean FIdentTolerant = false;
};

// ---------------------------------------------------------------------------

// An exception that carries a result.
class EResultat : public EExceptionSerialisable, public virtual IExceptionAvecResultat
{
    CV_EXCEPTION(EResultat, EExceptionSerialisable)

    // The message is the result's (empty for nil).
    explicit EResultat(IResultat* AResultat = nullptr);

    Ref<IResultat> GetResultat() override { return FResultat; }
    // AResultat takes the carried result as its last child and becomes the
    // carried result; its message becomes the exception's.
    void AjouterResultatParent(IResultat* AResultat);

    // The message, then the carried result as an object.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The result read, when there is one, gives its message to the exception.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    Ref<IResultat> FResultat;

protected:
    bool ChercherInterface(const TGUID& iid, void** obj) override;
};

// The exception of a result that is a cancellation.
class EResultatAnnulation : public EResultat
{
    CV_EXCEPTION(EResultatAnnulation, EResultat)
};

// Makes an EResultat (or descendant) carrying no result.
class TInstanciateurEResultat : public TCustomInstanciateur
{
    CV_CLASSE(TInstanciateurEResultat, TCustomInstanciateur)

    explicit TInstanciateurEResultat(TClass AClasse) : TCustomInstanciateur(AClasse) {}

    TObject* CreerInstance() override;
};

// The result an exception carries, or a new TErreur with its message.
Ref<IResultat> ResultatDeException(const Exception& E);

// The result's message, then for each descendant (depth first) ASeparateur,
// its title and a line break when asked and it has one, and its message.
QString TexteDuResultat(IResultat* AResultat, Boolean AAvecTitres, const QString& ASeparateur);

// Declares the meta-information (with instanciators) of the result classes
// and of EResultat and EResultatAnnulation.
void InitialiserUnite_Resultat();
