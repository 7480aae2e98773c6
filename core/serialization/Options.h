#pragma once
// Options files: a set of program variables (as a rule the fields of one
// global options record) bound to a property tree, saved to and loaded from
// one XML file per set (root element "Options"), listed with descriptions,
// types and defaults, reset and edited one by one.
//
// A set is a subclass saying which variables it binds (BindOptions), by
// hand or, through TOptionsWrapperRTTI<T>, from the fields of the record
// type T that the record's option declarations name.
//
// Loading happens while the program starts, before any window can exist:
// nothing here shows anything by itself. The graphical shell installs the
// question asked before reading a file (DefinirConfirmationLecture) once it
// can show one. A file that cannot be read is never deleted: it is kept
// aside (".illisible") and the set starts from its defaults.

#include "core/serialization/Proprietes.h"

#include "core/containers/ListeString.h"
#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/Sets.h"
#include "compat/rtl/TypInfo.h"

#include <QList>
#include <QString>

#include <cstring>
#include <functional>
#include <vector>

class QObject;

namespace RS_Options {
CV_RESOURCESTRING(Options, SQuestionLecture,
                  "Voulez-vous lire le fichier xml (%s) d'options alors que le logiciel a été compilé en mode release\r\n"
                  "et que le fichier xml ne contient pas forcément les options de production ?")
CV_RESOURCESTRING(Options, SModification, "Modification de %s (%s)")
} // namespace RS_Options

enum TypeModeLiaison : quint8 {
    mlInitWrapper,  // the trees are built from the variables
    mlValidWrapper, // the current values go back into the variables
};

// What the program knows of an option besides its value.
class TAutreInfo : public TObject
{
    CV_CLASSE(TAutreInfo, TObject)

    QString Description;
    QString StrDuType;       // the enumeration or set type's name; empty otherwise
    TypeListeString ListeEnum; // the names of the type's values, minimum first
    Integer MinEnum = 0;
};

// The editor a settings screen attaches to edit a value that is not a Boolean.
struct IOptionSaisiesDiverses : virtual IInterface
{
    CV_INTERFACE(IOptionSaisiesDiverses, IInterface, "{32DF87D5-B3FE-4235-A270-3162E2EDA608}")
    // True when the user confirmed the value.
    virtual bool EditerValeur(TProprietes::TypeValeurProp& AValeur, const QString& ACaption, QObject* AParent,
                              const TypeListeString& AListeEnum, Integer AMinEnum) = 0;
};

class TOptionsWrapper : public TObject
{
    CV_CLASSE(TOptionsWrapper, TObject)

    TOptionsWrapper();
    ~TOptionsWrapper() override;
    TOptionsWrapper(const TOptionsWrapper&) = delete;
    TOptionsWrapper& operator=(const TOptionsWrapper&) = delete;

    virtual void BindOptions(TypeModeLiaison AMode) = 0;

    // Called from BindOptions. mlInitWrapper adds the variable's value and
    // the default to the two trees and records the description;
    // mlValidWrapper copies the current value, when there is one, into the
    // variable (a value of another kind raises the type mismatch).
    void Bind(const QString& APath, Integer& AVariable, Integer ADefaut, const QString& ADescription, TypeModeLiaison AMode);
    void Bind(const QString& APath, Cardinal& AVariable, Cardinal ADefaut, const QString& ADescription, TypeModeLiaison AMode);
    void Bind(const QString& APath, Int64& AVariable, Int64 ADefaut, const QString& ADescription, TypeModeLiaison AMode);
    void Bind(const QString& APath, double& AVariable, double ADefaut, const QString& ADescription, TypeModeLiaison AMode);
    void Bind(const QString& APath, TDateTime& AVariable, TDateTime ADefaut, const QString& ADescription, TypeModeLiaison AMode);
    void Bind(const QString& APath, QString& AVariable, const QString& ADefaut, const QString& ADescription, TypeModeLiaison AMode);
    void Bind(const QString& APath, bool& AVariable, bool ADefaut, const QString& ADescription, TypeModeLiaison AMode);
    // A one-byte enumeration; with its type information, the option shows
    // the type's name and value names.
    void BindEnum(const QString& APath, Byte& AVariable, Byte ADefaut, const QString& ADescription, PTypeInfo AInfo,
                  TypeModeLiaison AMode);
    template <class E>
        requires std::is_enum_v<E>
    void BindEnum(const QString& APath, E& AVariable, E ADefaut, const QString& ADescription, TypeModeLiaison AMode)
    {
        static_assert(sizeof(E) == 1, "a one-byte enumeration");
        BindEnum(APath, reinterpret_cast<Byte&>(AVariable), Byte(ADefaut), ADescription, TypeInfo<E>(), AMode);
    }
    // A set of ATaille bytes; with the set type's information, the option
    // shows its base type's value names.
    void BindSet(const QString& APath, void* AVariable, const void* ADefaut, const QString& ADescription, Integer ATaille,
                 PTypeInfo AInfo, TypeModeLiaison AMode);
    void BindSet(const QString& APath, void* AVariable, const void* ADefaut, const QString& ADescription, Integer ATaille,
                 TypeModeLiaison AMode);
    template <class E, int Min, int Max>
    void BindSet(const QString& APath, TSetOf<E, Min, Max>& AVariable, const TSetOf<E, Min, Max>& ADefaut,
                 const QString& ADescription, TypeModeLiaison AMode)
    {
        BindSet(APath, AVariable.Octets(), ADefaut.Octets(), ADescription, TSetOf<E, Min, Max>::TailleOctets,
                TypeInfo<TSetOf<E, Min, Max>>(), AMode);
    }

    // An empty sub-list under the key in both trees, unless there is one.
    void AddSubTree(const QString& AKey);
    void Vider();
    // Vider, then the trees from the variables. (The set's Initialiser: the
    // name Initialiser is the construction step of every object here.)
    void InitialiserOptions();
    // The current values into the variables.
    void Valider();

    // Options are the leaves of the current values, numbered from 0 in
    // their enumeration order. A number out of range raises EListError.
    Integer GetNbOptions() const;
    QString GetStrIdentifiant(Integer ANumero) const;
    QString GetStrDescription(Integer ANumero) const;
    bool GetEstValeurParDefaut(Integer ANumero) const;
    QString GetStrType(Integer ANumero) const;
    QString GetStrValeur(Integer ANumero) const;
    // A Boolean is flipped at once; another value goes to the editor.
    bool EditerOptionNumero(Integer ANumero, QObject* AParent);
    bool AffecterValeurParDefautAOptionNumero(Integer ANumero);

    // The application's internal data folder, the set's name, ".xml".
    QString FichierSauvegarde() const;
    // Reads the file (FichierSauvegarde when none is given) into the
    // current values and the variables. False when it does not exist, when
    // the user declines, or when it cannot be read: it is then kept aside
    // and the variables take their defaults.
    bool FromFile(const QString& ANomFichier = QString());
    // Saves the current values to FichierSauvegarde; never reports failure.
    void ToFile();
    void DeleteFile();
    // A temporary set of the class, loaded from its file; only the bound
    // variables keep the result.
    static bool ChargerDepuisFichier(TClass AClasse, const QString& ANomFichier = QString());
    template <class T>
    static bool ChargerDepuisFichier(const QString& ANomFichier = QString())
    {
        return ChargerDepuisFichier(ClasseDe<T>(), ANomFichier);
    }

    // The question asked before reading a file when the program was started
    // without command-line parameters; none (the default) asks nothing.
    using TConfirmationLecture = std::function<bool(const QString& AQuestion)>;
    static void DefinirConfirmationLecture(TConfirmationLecture AConfirmation);

    const QString& NomOptions() const { return FNomOptions; }
    TProprietes* ValeurOptions() const { return FValeurOptions; }
    TProprietes* ValeursParDefaut() const { return FValeursParDefaut; }
    void SetOptionSaisiesDiverses(const Ref<IOptionSaisiesDiverses>& AEditeur) { FOptionSaisiesDiverses = AEditeur; }

protected:
    // Whether the program was started without command-line parameters.
    virtual bool LanceSansParametres() const;

    QString FNomOptions;
    TProprietes* FValeurOptions;
    TProprietes* FValeursParDefaut;
    QList<QPair<QString, TAutreInfo*>> FAutresInfos;
    Ref<IOptionSaisiesDiverses> FOptionSaisiesDiverses;

private:
    template <class V>
    void BindValeur(const QString& APath, V& AVariable, V ADefaut, const QString& ADescription, TypeModeLiaison AMode);
    void EnregistrerInfo(const QString& APath, const QString& ADescription, PTypeInfo AInfo);
    TAutreInfo* Info(const QString& APath) const;
    TProprietes::TypeCoupleEnumere Option(Integer ANumero) const;
    void RetablirValeursParDefaut();
};

// ---------------------------------------------------------------------------
// Options declared on a record type.

// The attribute that makes a field an option; it keeps its description.
class DeclOption
{
public:
    explicit DeclOption(const QString& ADescription) : FDescription(ADescription) {}
    const QString& Description() const { return FDescription; }

private:
    QString FDescription;
};

// On the record type: its text is the set's name.
class DeclNomOptions : public DeclOption
{
public:
    using DeclOption::DeclOption;
};

// The attributes of a record type: DeclNomOptions on the type, DeclOption
// on fields named by their dotted path through nested records. A record
// type T declares them with a function found by its argument:
//   TypeDeclarationsOptions DeclarationsOptions(T*);
struct TypeDeclarationOption
{
    QString Champ;
    DeclOption Attribut;
};
struct TypeDeclarationsOptions
{
    DeclNomOptions Nom;
    std::vector<TypeDeclarationOption> Options;
};

struct TypeInfoOpt
{
    QString Name;          // the option's dotted path
    QString Descr;
    std::size_t Offset = 0; // place of the field in the record
    Integer Taille = 0;
    PTypeInfo TypeInf = nullptr;
};

namespace cv_options {
// The options of a record's fields, in declaration order, nested records
// walked with their field's name as prefix.
void EnregistrerOptions(PTypeInfo AType, const QString& APrefixe, std::size_t APlace,
                        const TypeDeclarationsOptions& ADeclarations, std::vector<TypeInfoOpt>& AOptions);
// Binds one field by its type; fields of other types are skipped.
void LierOption(TOptionsWrapper* AWrapper, const TypeInfoOpt& AOption, void* AVariable, const void* ADefaut,
                TypeModeLiaison AMode);
} // namespace cv_options

template <class T>
class TOptionsWrapperRTTI : public TOptionsWrapper
{
    CV_CLASSE_NOMMEE(TOptionsWrapperRTTI, NomClasseGenerique<T>(u"TOptionsWrapperRTTI"), TOptionsWrapper)
    TOptionsWrapperRTTI(T* AAddrGlobale, const T& AOptionsDef) : FAddrGlobale(AAddrGlobale), FOptionsDef(AOptionsDef)
    {
        const TypeDeclarationsOptions declarations = DeclarationsOptions(static_cast<T*>(nullptr));
        FNomOptions = declarations.Nom.Description();
        cv_options::EnregistrerOptions(TypeInfo<T>(), QString(), 0, declarations, FOpts);
    }

    void BindOptions(TypeModeLiaison AMode) override
    {
        auto* variables = reinterpret_cast<Byte*>(FAddrGlobale);
        const auto* defauts = reinterpret_cast<const Byte*>(&FOptionsDef);
        for (const TypeInfoOpt& option : FOpts)
            cv_options::LierOption(this, option, variables + option.Offset, defauts + option.Offset, AMode);
    }

    const std::vector<TypeInfoOpt>& Opts() const { return FOpts; }

protected:
    T* FAddrGlobale;
    T FOptionsDef;
    std::vector<TypeInfoOpt> FOpts;
};
