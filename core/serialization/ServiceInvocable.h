#pragma once
// Descriptions of the services that may be called remotely.
//
// A service is an interface; its description gives, for every operation,
// the parameters in declaration order (the result first, named "Result"),
// the direction each one travels in, its place in the call frame and the
// serializer that writes and reads it. A generic proxy writes the incoming
// parameters with a binary formatter and sends them with the operation's
// index; the executing side rebuilds a call frame from the same description
// and calls the implementation by that index. Requests carry no names and no
// counts: both sides hold the same description.
//
// The call frame in this program is an array of pointers: slot 0 the
// result's variable, slot i the variable of argument i. The numbers that the
// description keeps (Offset, TaillePile, OffsetInterface, MasqueSse) are
// those of the 64-bit Windows frame of the other side's services, computed
// from the stored (Delphi) sizes of the values; they travel in the exchanged
// descriptions and in traces, and nothing here reads memory with them.
//
// Descriptions are built from an interface's operation list (Concentrateur.h,
// CV_OPERATIONS) by TInfoServiceInvocableAuto, then adjusted by the service's
// declaration code (DefinirSerialisateurParametre, CouplerParametres).

#include "core/serialization/Formateur.h"

#include "compat/rtl/Sets.h"

#include <QList>
#include <QString>

CV_ENUM(TypeModeParametre, mpEntrant, mpSortant, mpParReference)
// One byte: bit 0 in, bit 1 out, bit 2 by reference.
using TypeModesParametre = TEnsemble<TypeModeParametre>;

// The call frame: slot 0 the address of the result, slot i the address of
// argument i (nullptr in slot 0 for a procedure).
using TypeCadreAppel = void**;

class TInfoParametreServiceInvocable;
struct TypeListeInfoParametresServiceInvocable;

namespace RS_ServiceInvocable {
CV_RESOURCESTRING(ServiceInvocable, SParametreInconnu, "Paramètre inconnu : %s")
} // namespace RS_ServiceInvocable

// ---------------------------------------------------------------------------
// Holder of one parameter value while a call is written or read. The derived
// containers (ParametresSerialisation.h) own the value FAdresseValeur points at.

class TConteneurParametre : public TObject
{
    CV_CLASSE(TConteneurParametre, TObject)

    TConteneurParametre(const QString& ANom, void* AAdresseValeur) : FNom(ANom), FAdresseValeur(AAdresseValeur) {}

    QString FNom;
    void* FAdresseValeur = nullptr;
};

// ---------------------------------------------------------------------------
// Parameter serializers (the kinds are in ParametresSerialisation.h).
//
// A value is passed as the address where it sits. ALiberer says whether a
// previous value that the kind owns (an object) is freed; AContenuSeulement
// that the value already exists on both sides and only its content travels.

struct ISerialisateurParametre : virtual IInterface
{
    CV_INTERFACE(ISerialisateurParametre, IInterface, "{BAC53061-D6D5-4963-857D-48129418906F}")

    virtual TConteneurParametre* CreerConteneur(const QString& ANom) = 0;
    // Clears the value held and frees the container and those it holds.
    virtual void LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer) = 0;
    virtual void AvantEcriture(TypeCadreAppel ACadre, Integer ATailleCadre, TConteneurParametre* AConteneur) = 0;
    virtual void ApresLecture(TypeCadreAppel ACadre, Integer ATailleCadre, TConteneurParametre* AConteneur) = 0;
    virtual void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) = 0;
    virtual void ViderValeur(void* AValeur, bool ALiberer) = 0;
    virtual void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                  TypeClasseFormatSerialisation AFormat, bool AContenuSeulement) = 0;
    virtual void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                    TypeClasseFormatSerialisation AFormat, bool AContenuSeulement) = 0;
    // Stored size and alignment in a frame or a record (the other side's numbers).
    virtual Integer GetTaille() = 0;
    virtual Integer GetAlignement() = 0;
    // Reference-counted by the run time (string, interface, dynamic array,
    // or a record holding one).
    virtual bool EstGere() = 0;
    virtual bool EstFlottant() = 0;
    virtual Integer GetNombreEmplacements() = 0;

    // How one value sits in this program's memory, never exchanged: its size
    // and alignment, and its construction and destruction in place.
    virtual std::size_t GetTailleMemoire() = 0;
    virtual std::size_t GetAlignementMemoire() = 0;
    virtual void ConstruireValeur(void* AValeur) = 0;
    virtual void DetruireValeur(void* AValeur) = 0;
};

// Serializers with sub-parameters (record fields, array elements) resolve
// the rest of a path into AResultat: the target entry first, its enclosing
// entries after it.
struct ISerialisateurAvecSousParametres : virtual IInterface
{
    CV_INTERFACE(ISerialisateurAvecSousParametres, IInterface, "{1813DCA9-0DCF-4B26-9565-28A6EE57BDB8}")
    virtual void GetListeInfoParametreDeNom(const QString& AChemin, TypeListeInfoParametresServiceInvocable& AResultat) = 0;
};

// Serializers that need a second parameter to write their value.
struct ISerialisateurAvecCouplage : virtual IInterface
{
    CV_INTERFACE(ISerialisateurAvecCouplage, IInterface, "{06AC2CF6-185F-44F1-9684-6DB1AB0EE729}")
    virtual void Coupler(const TypeListeInfoParametresServiceInvocable& AListeUtilise) = 0;
};

// ---------------------------------------------------------------------------
// One parameter of an operation (or one field of a record, or the elements
// of an array).

class TInfoParametreServiceInvocable : public TObjetInterfacable,
                                       public virtual IFSTout,
                                       public virtual IFSSerialisationGeneriqueV1,
                                       public virtual IFSSerialisationGeneriqueV1SousParametre,
                                       public virtual IFSPourTrace
{
    CV_CLASSE(TInfoParametreServiceInvocable, TObjetInterfacable)
    CV_INTERFACES(TInfoParametreServiceInvocable, IFSTout, IFSSerialisationGeneriqueV1,
                  IFSSerialisationGeneriqueV1SousParametre, IFSPourTrace)

    TInfoParametreServiceInvocable() : TObjetInterfacable(TLiberation::ParLeProprietaire) {}

    QString Nom;
    // Position in the other side's frame; a field's position in its record;
    // 0 for a result returned in a register.
    Integer Offset = 0;
    TypeModesParametre ModesAPriori;
    // Computed from ModesAPriori by CalculerDisposition.
    TypeModesParametre Modes;
    Ref<ISerialisateurParametre> Serialisateur;
    // Never free a previous value when copying or clearing.
    TBooleenOctet NePasLibererLaValeur;
    // The entry stands for several values (the elements of an array).
    TBooleenOctet PlusieursParametres;

    // Places in this program, never exchanged: the slot of the call frame
    // (set by CalculerDisposition), and for a record field its offset in the
    // record's memory.
    Integer IndiceCadre = 0;
    std::size_t OffsetMemoire = 0;

    void SetSerialisateur(const Ref<ISerialisateurParametre>& ASerialisateur) { Serialisateur = ASerialisateur; }
    void* GetAdresseValeur(TypeCadreAppel ACadre) const { return ACadre[IndiceCadre]; }
    void SetAdresseValeur(TypeCadreAppel ACadre, void* AAdresse) const { ACadre[IndiceCadre] = AAdresse; }
    bool EstEntrantSortant() const;

    TConteneurParametre* CreerConteneur();
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer);
    void ViderValeur(void* AValeur, bool ALiberer);
    void LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer);
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                          bool AContenuSeulement);
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                            bool AContenuSeulement);
    Integer GetTaille() const;
    Integer GetAlignement() const;
    bool EstGere() const;
    Integer GetNombreEmplacements() const;
    bool EstFlottant() const;
    // The size rounded up to a multiple of 8.
    Integer GetTailleEmplacement() const;
    // The size is 1, 2, 4 or 8.
    bool TailleRegistre() const;
    bool PasseDansRegistre() const;

    // IFSTout
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // IFSSerialisationGeneriqueV1
    void SerialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // IFSSerialisationGeneriqueV1SousParametre: the V1 form with the raw offset.
    void SerialiserSousParametre(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserSousParametre(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // IFSPourTrace
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    ISerialisateurParametre* SerialisateurRequis() const;
    void EcrireV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, Integer AOffset);
    void LireV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    void EcrireSuiteTout(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    void LireSuiteTout(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
};

// A list of parameter entries. A plain value: copies share the entries, and
// the owner (FProprietaireInfoParametres) frees them with Vider.
struct TypeListeInfoParametresServiceInvocable
{
    QList<TInfoParametreServiceInvocable*> FInfoParametres;
    bool FProprietaireInfoParametres = false;

    Integer Nombre() const { return Integer(FInfoParametres.size()); }
    TInfoParametreServiceInvocable* operator[](Integer AIndice) const { return FInfoParametres.at(AIndice); }

    // Appends ANombre new entries; answers the previous count.
    Integer CreerInfoParametres(Integer ANombre);
    // Appends without changing ownership.
    void AjouterInfoParametre(TInfoParametreServiceInvocable* AInfo) { FInfoParametres.append(AInfo); }
    // Frees the entries when owner; empties the list.
    void Vider();
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const;
    // Empties the list, becomes owner and reads the entries.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    // An element "Parametre" per entry, no count.
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const;
    // A path is a name, or a name, a dot and a path inside that parameter's
    // serializer. The result (not owner) lists the target entry first, then
    // its enclosing entries; it is empty when the head names no parameter.
    TypeListeInfoParametresServiceInvocable GetListeInfoParametreDeNom(const QString& AChemin) const;
    void GetListeInfoParametreDeNom(const QString& AChemin, TypeListeInfoParametresServiceInvocable& AResultat) const;
};

struct TypeInfoCouplageParametresServiceInvocable
{
    QString CheminParamUtilisateur;
    QString CheminParamUtilise;

    static TypeInfoCouplageParametresServiceInvocable Create(const QString& AUtilisateur, const QString& AUtilise)
    {
        return {AUtilisateur, AUtilise};
    }
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const;
};
using TypeInfoCouplagesParametresServiceInvocable = QList<TypeInfoCouplageParametresServiceInvocable>;

// ---------------------------------------------------------------------------
// One operation of a service.

class TInfoMethodeServiceInvocable : public TObjetInterfacable,
                                     public virtual IFSTout,
                                     public virtual IFSSerialisationGeneriqueV1,
                                     public virtual IFSPourTrace
{
    CV_CLASSE(TInfoMethodeServiceInvocable, TObjetInterfacable)
    CV_INTERFACES(TInfoMethodeServiceInvocable, IFSTout, IFSSerialisationGeneriqueV1, IFSPourTrace)

    TInfoMethodeServiceInvocable() : TObjetInterfacable(TLiberation::ParLeProprietaire) { Parametres.FProprietaireInfoParametres = true; }
    ~TInfoMethodeServiceInvocable() override;

    QString Nom;
    Integer TaillePile = 0;
    // A function: its result is parameter 0, named "Result".
    TBooleenOctet AvecValeurRetour;
    Integer AutorisationsSpeciales = 0;
    Integer OffsetInterface = 0;
    // Bit k (1 to 3): register argument k after the interface is a float.
    Byte MasqueSse = 0;
    TypeListeInfoParametresServiceInvocable Parametres;
    TypeInfoCouplagesParametresServiceInvocable InfoCouplages;

    TypeListeInfoParametresServiceInvocable GetListeInfoParametreDeNom(const QString& AChemin) const
    {
        return Parametres.GetListeInfoParametreDeNom(AChemin);
    }
    // The target entry of the path; nullptr when the head names no parameter.
    TInfoParametreServiceInvocable* GetInfoParametreDeNom(const QString& AChemin) const;
    // A path that names no parameter raises EListError "Paramètre inconnu : %s".
    void DefinirSerialisateurParametre(const QString& AChemin, const Ref<ISerialisateurParametre>& ASerialisateur);
    Integer GetNombreParametres() const { return Parametres.Nombre(); }
    TInfoParametreServiceInvocable* GetInfoParametre(Integer AIndice) const { return Parametres[AIndice]; }
    bool ResultatDansRegistre() const;
    Integer CreerInfoParametres(Integer ANombre) { return Parametres.CreerInfoParametres(ANombre); }
    // The layout of the call frame: modes in effect, offsets, stack size,
    // floating-point mask, and this program's frame slots.
    void CalculerDisposition();
    // The serializer of the using parameter's target gets the used
    // parameter's entries; the coupling is recorded.
    void CouplerParametres(const QString& ACheminUtilisateur, const QString& ACheminUtilise);
    // Number of slots of this program's call frame (the result slot included).
    Integer NombreEmplacementsCadre() const;

    // IFSTout
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // IFSSerialisationGeneriqueV1
    void SerialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // IFSPourTrace
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
};

// ---------------------------------------------------------------------------
// A service.

struct IInfoServiceInvocable : virtual IInterface
{
    CV_INTERFACE(IInfoServiceInvocable, IInterface, "{9CD0A60C-5742-45A3-9147-B151E1CAF5DB}")
    virtual TGUID GetGuid() = 0;
    // Operations 0 to 2 are those of IInterface; an index out of range raises
    // EListError.
    virtual TInfoMethodeServiceInvocable* GetMethode(Integer AIndice) = 0;
    // The first operation of that name (case ignored, user's locale); nullptr when none.
    virtual TInfoMethodeServiceInvocable* GetMethodeDeNom(const QString& ANom) = 0;
    virtual Integer GetNombreMethodes() = 0;
    virtual QString GetNom() = 0;
    // False when some parameter has mpSortant in Modes and either
    // AInclureEntreesSorties or it lacks mpEntrant.
    virtual bool SansParametreSortant(bool AInclureEntreesSorties) = 0;
};

// Answered by the generic proxies and the multicast invokers.
struct IAvecInfoServiceInvocable : virtual IInterface
{
    CV_INTERFACE(IAvecInfoServiceInvocable, IInterface, "{AFF270EC-4244-46DB-965F-6E11AC8CDDD3}")
    virtual Ref<IInfoServiceInvocable> GetInfoServiceInvocable() = 0;
};

class TInfoServiceInvocable : public TObjetInterfacable,
                              public virtual IFSPourTrace,
                              public virtual IFSTout,
                              public virtual IInfoServiceInvocable
{
    CV_CLASSE(TInfoServiceInvocable, TObjetInterfacable)
    CV_INTERFACES(TInfoServiceInvocable, IFSPourTrace, IFSTout, IInfoServiceInvocable)

    TInfoServiceInvocable() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    ~TInfoServiceInvocable() override;

    // Frees the operations from ANombre on and creates empty ones up to ANombre.
    void DefinirNombreMethodes(Integer ANombre);
    void SetGuid(const TGUID& AGuid) { FGuid = AGuid; }
    void SetNom(const QString& ANom) { FNom = ANom; }

    // IInfoServiceInvocable
    TGUID GetGuid() override { return FGuid; }
    TInfoMethodeServiceInvocable* GetMethode(Integer AIndice) override;
    TInfoMethodeServiceInvocable* GetMethodeDeNom(const QString& ANom) override;
    Integer GetNombreMethodes() override { return Integer(FMethodes.size()); }
    QString GetNom() override { return FNom; }
    bool SansParametreSortant(bool AInclureEntreesSorties) override;

    // IFSTout
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // IFSPourTrace
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    TGUID FGuid;
    QList<TInfoMethodeServiceInvocable*> FMethodes;
    QString FNom;
};

// ---------------------------------------------------------------------------
// What the description of an interface is built from: its methods in slot
// order after the three of IInterface (inherited methods first), each
// parameter with its name, its flags as the platform's method metadata gives
// them, its type, and the factory of its serializer when the type alone does
// not tell (Concentrateur.h fills it from CV_OPERATIONS).

CV_ENUM(TypeDrapeauParametre, pfVar, pfConst, pfArray, pfAddress, pfReference, pfOut, pfResult)
using TypeDrapeauxParametre = TEnsemble<TypeDrapeauParametre>;

using TFabriqueSerialisateurParametre = Ref<ISerialisateurParametre> (*)();

struct TDescriptionParametre
{
    QString Nom;
    TypeDrapeauxParametre Drapeaux;
    PTypeInfo Type = nullptr;
    TFabriqueSerialisateurParametre Fabrique = nullptr;
};

struct TDescriptionMethode
{
    QString Nom;
    bool AvecResultat = false;
    TDescriptionParametre Resultat;
    QList<TDescriptionParametre> Parametres;
};

struct TDescriptionInterface
{
    QString Nom;
    TGUID Guid;
    QList<TDescriptionMethode> Methodes;
};

// The modes declared for a parameter with these flags.
TypeModesParametre ModesDeDrapeaux(const TypeDrapeauxParametre& ADrapeaux, bool AEstFlottant);

class TInfoServiceInvocableAuto : public TInfoServiceInvocable
{
    CV_CLASSE(TInfoServiceInvocableAuto, TInfoServiceInvocable)

    TInfoServiceInvocableAuto() = default;
    explicit TInfoServiceInvocableAuto(const TDescriptionInterface& ADescription) { CreerDepuisInterface(ADescription); }

    void CreerDepuisInterface(const TDescriptionInterface& ADescription);
};
