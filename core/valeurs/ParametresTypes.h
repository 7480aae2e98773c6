#pragma once
// Typed parameters: small counted objects that carry one named value of a
// simple type and travel through any formatter. A change of a base setting
// travels as a setter number with named parameters and is replayed from a
// TDictionnaireParametres.
//
//   Ref<IParametreInteger> p = TParametreInteger::Creer(12, u"Duree"_s);
//   formateur->EcrireInterface(p.Get(), TFSTout::Format());
//
// The same family gives, per value type, the class-level operations that
// the record serializers and the serializable arrays use on single values:
// TMethodesBooleen, TMethodesString... (Vider, EstValeurNulle, Comparer,
// Serialiser, Deserialiser, DeclarerMetaInfo). Comparer answers -1, 0 or 1,
// reversed for mode 1.
//
// On the wire a parameter is its name (string), its LibererValeur flag
// (Boolean) and its value as its kind writes it.

#include "core/serialization/ObjetSerialisable.h"

#include "core/object/MetaInfo.h"

#include "compat/rtl/DateTime.h"
#include "compat/rtl/ResourceStrings.h"

#include <QHash>
#include <QString>

#include <utility>

namespace RS_ParametresTypes {
CV_RESOURCESTRING(ParametresTypes, SNomParametreInconnu, "Nom de paramètres inconnu")
}

// ---------------------------------------------------------------------------
// Class-level operations per value type.

class TCustomMethodes : public TClasseNonInstanciable
{
};

namespace cv_valeurs {
// The formatter's operations of each scalar type.
inline void EcrireScalaire(IFormatter* AFormateur, Boolean AValeur) { AFormateur->EcrireBooleen(TBooleenOctet(AValeur)); }
inline void LireScalaire(IFormatter* AFormateur, Boolean& AValeur) { AFormateur->LireBooleen(AValeur); }
inline void EcrireScalaire(IFormatter* AFormateur, Cardinal AValeur) { AFormateur->EcrireCardinal(AValeur); }
inline void LireScalaire(IFormatter* AFormateur, Cardinal& AValeur) { AFormateur->LireCardinal(AValeur); }
inline void EcrireScalaire(IFormatter* AFormateur, Integer AValeur) { AFormateur->EcrireEntier(AValeur); }
inline void LireScalaire(IFormatter* AFormateur, Integer& AValeur) { AFormateur->LireEntier(AValeur); }
inline void EcrireScalaire(IFormatter* AFormateur, Int64 AValeur) { AFormateur->EcrireInt64(AValeur); }
inline void LireScalaire(IFormatter* AFormateur, Int64& AValeur) { AFormateur->LireInt64(AValeur); }
inline void EcrireScalaire(IFormatter* AFormateur, double AValeur) { AFormateur->EcrireDouble(AValeur); }
inline void LireScalaire(IFormatter* AFormateur, double& AValeur) { AFormateur->LireDouble(AValeur); }
inline void EcrireScalaire(IFormatter* AFormateur, TDateTime AValeur) { AFormateur->EcrireDateTime(AValeur); }
inline void LireScalaire(IFormatter* AFormateur, TDateTime& AValeur) { AFormateur->LireDateTime(AValeur); }
inline void EcrireScalaire(IFormatter* AFormateur, const QString& AValeur) { AFormateur->EcrireString(AValeur); }
inline void LireScalaire(IFormatter* AFormateur, QString& AValeur) { AFormateur->LireString(AValeur); }
} // namespace cv_valeurs

// The class-level operations of a scalar type: its empty value is the
// type's default, it travels through the formatter's operation for the type
// (a value the stream cannot give reads as the empty value). An ordered type
// (AOrdonne) also compares in its order, reversed for mode 1, and has no
// null value. Each type adds its meta-information (DeclarerMetaInfo).
template <class T, bool AOrdonne>
class TMethodesScalaire : public TCustomMethodes
{
public:
    using TypeValeur = T;
    static void Vider(T& AValeur, Boolean) { AValeur = T(); }
    // Never: every value of an ordered type is one.
    static Boolean EstValeurNulle(const T&)
        requires AOrdonne
    {
        return false;
    }
    static Integer Comparer(const T& AValeur1, const T& AValeur2, Integer AMode, const Ref<IInterface>&)
        requires AOrdonne
    {
        const Integer resultat = AValeur1 < AValeur2 ? -1 : (AValeur2 < AValeur1 ? 1 : 0);
        return AMode == 1 ? -resultat : resultat;
    }
    static void Serialiser(const T& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation)
    {
        cv_valeurs::EcrireScalaire(AFormateur, AValeur);
    }
    static T Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
    {
        T valeur = T();
        cv_valeurs::LireScalaire(AFormateur, valeur);
        return valeur;
    }
};

// False before true.
class TMethodesBooleen : public TMethodesScalaire<Boolean, true>
{
public:
    // "BOOLEAN".
    static Ref<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesByteArray : public TCustomMethodes
{
public:
    using TypeValeur = TBytes;
    static void Vider(TBytes& AValeur, Boolean ALiberer);
    // The count, then each byte.
    static void Serialiser(const TBytes& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static TBytes Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    // "TBYTEDYNARRAY", also "TBYTES".
    static Ref<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesCardinal : public TMethodesScalaire<Cardinal, true>
{
public:
    // "CARDINAL", also "LONGWORD", "LONGCARD", "UINT32".
    static Ref<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesCardinalArray : public TCustomMethodes
{
public:
    using TypeValeur = TCardinalDynArray;
    static void Vider(TCardinalDynArray& AValeur, Boolean ALiberer);
    static void Serialiser(const TCardinalDynArray& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static TCardinalDynArray Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    // "TCARDINALDYNARRAY".
    static Ref<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesDateTime : public TMethodesScalaire<TDateTime, false>
{
public:
    // "TDateTime".
    static Ref<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesDouble : public TMethodesScalaire<double, false>
{
public:
    // "DOUBLE", also "REAL".
    static Ref<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesInt64 : public TMethodesScalaire<Int64, false>
{
public:
    // "INT64".
    static Ref<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesInteger : public TMethodesScalaire<Integer, true>
{
public:
    // "INTEGER", also "LONGINT".
    static Ref<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesIntegerArray : public TCustomMethodes
{
public:
    using TypeValeur = TIntegerDynArray;
    static void Vider(TIntegerDynArray& AValeur, Boolean ALiberer);
    static void Serialiser(const TIntegerDynArray& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static TIntegerDynArray Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    // "TINTEGERDYNARRAY".
    static Ref<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesString : public TMethodesScalaire<QString, false>
{
public:
    // The empty text.
    static Boolean EstValeurNulle(const QString& AValeur);
    // Under the user's locale, without regard to case.
    static Integer Comparer(const QString& AValeur1, const QString& AValeur2, Integer AMode, const Ref<IInterface>& AParam);
    // "STRING".
    static Ref<IMetaInfo> DeclarerMetaInfo();
};

// ---------------------------------------------------------------------------
// Links between a parameter class and its value type, kept in their
// meta-information.

// Extension of a parameter class's meta-information: the meta-information
// of its value type (counted).
struct IAvecMetaInfoTypeDonnee : virtual IInterface
{
    CV_INTERFACE(IAvecMetaInfoTypeDonnee, IInterface, "{562E19EB-E9DE-4043-8C4C-C79148289B61}")
    virtual Ref<IMetaInfo> GetMetaInfoTypeDonnee() = 0;
    virtual void SetMetaInfoTypeDonnee(IMetaInfo* AMetaInfo) = 0;
};

// Extension of a value type's meta-information: the meta-information of the
// first parameter class declared for it.
struct IAvecClasseParametre : virtual IInterface
{
    CV_INTERFACE(IAvecClasseParametre, IInterface, "{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}")
    virtual Ref<IMetaInfoClasse> GetMetaInfoClasseParametre() = 0;
    virtual void SetMetaInfoClasseParametre(IMetaInfoClasse* AMetaInfo) = 0;
    // Another parameter class declared for the type: the first one stays.
    virtual void DeclarerAutreClasseParametre(IMetaInfoClasse* AMetaInfo) = 0;
};

class TAvecMetaInfoTypeDonnee : public TObjetInterfacable, public virtual IAvecMetaInfoTypeDonnee
{
    CV_CLASSE(TAvecMetaInfoTypeDonnee, TObjetInterfacable)
    CV_INTERFACES(TAvecMetaInfoTypeDonnee, IAvecMetaInfoTypeDonnee)

    // AProprietaire: the class meta-information that will carry it.
    TAvecMetaInfoTypeDonnee(const Ref<IMetaInfo>& AMetaInfo, IMetaInfoClasse* AProprietaire);
    // Unlinks the value type from the class that goes, when it names it.
    ~TAvecMetaInfoTypeDonnee() override;

    Ref<IMetaInfo> GetMetaInfoTypeDonnee() override { return FMetaInfo; }
    void SetMetaInfoTypeDonnee(IMetaInfo* AMetaInfo) override { FMetaInfo = AMetaInfo; }

private:
    Ref<IMetaInfo> FMetaInfo;
    IInterface* FProprietaire; // identity only, not counted
};

class TAvecClasseParametre : public TObjetInterfacable, public virtual IAvecClasseParametre
{
    CV_CLASSE(TAvecClasseParametre, TObjetInterfacable)
    CV_INTERFACES(TAvecClasseParametre, IAvecClasseParametre)

    explicit TAvecClasseParametre(IMetaInfoClasse* AMetaInfo)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FMetaInfo(AMetaInfo)
    {
    }
    ~TAvecClasseParametre() override { FMetaInfo = nullptr; }

    Ref<IMetaInfoClasse> GetMetaInfoClasseParametre() override { return Ref<IMetaInfoClasse>(FMetaInfo); }
    void SetMetaInfoClasseParametre(IMetaInfoClasse* AMetaInfo) override { FMetaInfo = AMetaInfo; }
    void DeclarerAutreClasseParametre(IMetaInfoClasse*) override {}

    // Without counting: what the unlinking compares.
    IMetaInfoClasse* MetaInfoBrute() const { return FMetaInfo; }

private:
    IMetaInfoClasse* FMetaInfo; // not counted: the class's meta-information owns the link back
};

namespace cv_valeurs {

// A value type keeps the class linked to it (a parameter class, an array
// class) without counting it: when that class's side of the link goes, the
// value type must stop pointing at it, if it still names it. TLien is the
// value type's side: MetaInfoBrute, and ADelier to clear it.
template <class ILien, class TLien>
void DelierClasse(const Ref<IMetaInfo>& AType, IInterface* AProprietaire, void (TLien::*ADelier)(IMetaInfoClasse*))
{
    if (const Ref<ILien> lien = AType.Interroger<ILien>()) {
        if (auto* avecClasse = dynamic_cast<TLien*>(ObjetDe(lien))) {
            IMetaInfoClasse* classe = avecClasse->MetaInfoBrute();
            if (classe && static_cast<IInterface*>(classe) == AProprietaire)
                (avecClasse->*ADelier)(nullptr);
        }
    }
}

} // namespace cv_valeurs

// ---------------------------------------------------------------------------
// Parameters.

struct ICustomParametre : virtual IInterface
{
    CV_INTERFACE(ICustomParametre, IInterface, "{1E1B3732-7B06-4F59-AEFD-42FB1C176AE6}")
    virtual QString GetNom() = 0;
    virtual void SetNom(const QString& ANom) = 0;
    virtual Boolean GetLibererValeur() = 0;
    virtual void SetLibererValeur(Boolean AValeur) = 0;
    // Name, flag and value of a parameter of the same kind; another kind
    // raises EIntfCastError.
    virtual void Assigner(ICustomParametre* ASource) = 0;
};

#define CV_INTERFACE_PARAMETRE(Nom, TypeValeur, TexteGuid)                                           \
    struct Nom : virtual ICustomParametre                                                            \
    {                                                                                                \
        CV_INTERFACE(Nom, ICustomParametre, TexteGuid)                                               \
        virtual TypeValeur GetValeur() = 0;                                                          \
        virtual void SetValeur(const TypeValeur& AValeur) = 0;                                       \
    };

CV_INTERFACE_PARAMETRE(IParametreBooleen, Boolean, "{BB724B66-4DB2-412F-97E0-C83D40888493}")
CV_INTERFACE_PARAMETRE(IParametreByteArray, TBytes, "{60F1DA2A-91F1-40FF-AB3C-C28EB53E8267}")
CV_INTERFACE_PARAMETRE(IParametreCardinal, Cardinal, "{3876637E-0BD0-4A5F-89D1-E4C5525CB419}")
CV_INTERFACE_PARAMETRE(IParametreCardinalArray, TCardinalDynArray, "{AC546040-FD02-4794-A82B-1AB039531982}")
CV_INTERFACE_PARAMETRE(IParametreDateTime, TDateTime, "{4BE75FF8-C12C-42F6-83D8-71A45509477F}")
CV_INTERFACE_PARAMETRE(IParametreDouble, double, "{5D8B95CA-9F89-477D-84F2-416E4BBA9F0E}")
CV_INTERFACE_PARAMETRE(IParametreInt64, Int64, "{5B2A8738-BB69-4192-A5CF-2179D99F5F71}")
CV_INTERFACE_PARAMETRE(IParametreInteger, Integer, "{F90C7656-A512-40A2-928E-3ECD57D22DBF}")
CV_INTERFACE_PARAMETRE(IParametreIntegerArray, TIntegerDynArray, "{B932B854-AE5E-47B2-90A3-0EE48ED04DD3}")
CV_INTERFACE_PARAMETRE(IParametreString, QString, "{6D8697E6-0023-4FFE-B7F1-DEFE28B0A871}")

class TCustomParametre : public TObjetSerialisable,
                         public virtual ICustomParametre,
                         public virtual IFSElements,
                         public virtual IFSPourTrace
{
    CV_CLASSE(TCustomParametre, TObjetSerialisable)
    CV_INTERFACES(TCustomParametre, ICustomParametre, IFSElements, IFSPourTrace)

    // Parameters travel as interfaces: they free themselves with their last
    // reference, also when a reader made them.
    TCustomParametre() : TObjetSerialisable(TLiberation::ALaDerniereReference) {}

    QString GetNom() override { return FNom; }
    void SetNom(const QString& ANom) override { FNom = ANom; }
    Boolean GetLibererValeur() override { return FLibererValeur; }
    void SetLibererValeur(Boolean AValeur) override { FLibererValeur = AValeur; }
    void Assigner(ICustomParametre* ASource) override;

    // Name, flag, value.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The value alone.
    void SerialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Elements "Nom", "LibererValeur", "Valeur".
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // The kind's own write and read of the value, and its value type.
    virtual void EcrireValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void LireValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual Ref<IMetaInfo> GetMetaInfoTypeValeur() = 0;

    Ref<IMetaInfoClasse> GetMetaInfoClasse() override;

    // The class meta-information with its instanciators (as any serializable
    // class) and the links with its value type: the class gets the value
    // type's meta-information; the value type gets the class, unless another
    // parameter class was linked to it first.
    using TObjetSerialisable::DeclarerMetaInfoClasse;
    static Ref<IMetaInfoClasse> DeclarerMetaInfoClasse(TClass AClasse, Ref<IMetaInfo> (*AMetaInfoTypeValeur)());
    template <class C>
    static Ref<IMetaInfoClasse> DeclarerMetaInfoClasseParametre()
    {
        return DeclarerMetaInfoClasse(ClasseDe<C>(), &C::TMethodes::DeclarerMetaInfo);
    }

protected:
    QString FNom;
    Boolean FLibererValeur = false;
};

// The body shared by the ten kinds: the value, held in the kind's type.
template <class I, class M>
class TParametreModele : public TCustomParametre, public virtual I
{
public:
    using TMethodes = M;
    using TypeValeur = typename M::TypeValeur;

    TParametreModele() = default;
    ~TParametreModele() override { M::Vider(FValeur, FLibererValeur); }

    TypeValeur GetValeur() override { return FValeur; }
    // The former value is cleared first (freed when the parameter owns it).
    void SetValeur(const TypeValeur& AValeur) override
    {
        TypeValeur nouvelle = AValeur; // AValeur may be our own value
        M::Vider(FValeur, FLibererValeur);
        FValeur = std::move(nouvelle);
    }

    void Assigner(ICustomParametre* ASource) override
    {
        // The kind is checked before anything changes.
        const Ref<I> source = Ref<ICustomParametre>(ASource).template Comme<I>();
        TCustomParametre::Assigner(ASource);
        if (source)
            SetValeur(source->GetValeur());
    }

    void EcrireValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        M::Serialiser(FValeur, AFormateur, AFormat);
    }
    void LireValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        SetValeur(M::Deserialiser(AFormateur, AFormat));
    }
    Ref<IMetaInfo> GetMetaInfoTypeValeur() override { return M::DeclarerMetaInfo(); }

    Ref<IMetaInfoClasse> GetMetaInfoClasse() override { return DeclarerMetaInfoClasse(ClassType(), &M::DeclarerMetaInfo); }

protected:
    bool ChercherInterface(const TGUID& iid, void** obj) override
    {
        if (iid == I::IID)
            return cv_detail::Repondre<I>(static_cast<I*>(this), obj);
        return TCustomParametre::ChercherInterface(iid, obj);
    }

    TypeValeur FValeur{};
};

// One class per kind: TParametreBooleen over IParametreBooleen and
// TMethodesBooleen, and so on. Creer makes one with its value, then its name.
#define CV_PARAMETRE_TYPE(Nom, Interface, Methodes)                                                  \
    class Nom : public TParametreModele<Interface, Methodes>                                         \
    {                                                                                                \
        CV_CLASSE(Nom, TCustomParametre)                                                             \
        Nom() = default;                                                                             \
        static Ref<Interface> Creer(const typename Methodes::TypeValeur& AValeur, const QString& ANom) \
        {                                                                                            \
            Ref<Interface> p = NouveauRef<Interface, Nom>();                                         \
            p->SetValeur(AValeur);                                                                   \
            p->SetNom(ANom);                                                                         \
            return p;                                                                                \
        }                                                                                            \
    };

CV_PARAMETRE_TYPE(TParametreBooleen, IParametreBooleen, TMethodesBooleen)
CV_PARAMETRE_TYPE(TParametreCardinal, IParametreCardinal, TMethodesCardinal)
CV_PARAMETRE_TYPE(TParametreCardinalArray, IParametreCardinalArray, TMethodesCardinalArray)
CV_PARAMETRE_TYPE(TParametreDateTime, IParametreDateTime, TMethodesDateTime)
CV_PARAMETRE_TYPE(TParametreDouble, IParametreDouble, TMethodesDouble)
CV_PARAMETRE_TYPE(TParametreInt64, IParametreInt64, TMethodesInt64)
CV_PARAMETRE_TYPE(TParametreInteger, IParametreInteger, TMethodesInteger)
CV_PARAMETRE_TYPE(TParametreIntegerArray, IParametreIntegerArray, TMethodesIntegerArray)
CV_PARAMETRE_TYPE(TParametreString, IParametreString, TMethodesString)

// Byte arrays have no Creer.
class TParametreByteArray : public TParametreModele<IParametreByteArray, TMethodesByteArray>
{
    CV_CLASSE(TParametreByteArray, TCustomParametre)
    TParametreByteArray() = default;
};

// ---------------------------------------------------------------------------

// Parameters by name (compared exactly), as a modification command replays
// them.
class TDictionnaireParametres : public TObject
{
    CV_CLASSE(TDictionnaireParametres, TObject)

    TDictionnaireParametres() = default;

    // Under the parameter's name; a name already present raises EListError
    // "Doublons non autorisés". nil is ignored.
    void Ajouter(const Ref<ICustomParametre>& AParametre);
    Integer Count() const { return Integer(FParametres.size()); }
    void Vider() { FParametres.clear(); }

    // nil when absent.
    Ref<ICustomParametre> GetParametre(const QString& ANomParametre) const;

    // False when absent (the variable unchanged); a parameter of another
    // kind raises EIntfCastError.
    Boolean TryGetBooleen(const QString& ANomParametre, Boolean& AValeur) const { return TryGet<IParametreBooleen>(ANomParametre, AValeur); }
    Boolean TryGetInteger(const QString& ANomParametre, Integer& AValeur) const { return TryGet<IParametreInteger>(ANomParametre, AValeur); }
    Boolean TryGetCardinal(const QString& ANomParametre, Cardinal& AValeur) const { return TryGet<IParametreCardinal>(ANomParametre, AValeur); }
    Boolean TryGetString(const QString& ANomParametre, QString& AValeur) const { return TryGet<IParametreString>(ANomParametre, AValeur); }
    Boolean TryGetDouble(const QString& ANomParametre, double& AValeur) const { return TryGet<IParametreDouble>(ANomParametre, AValeur); }
    Boolean TryGetDateTime(const QString& ANomParametre, TDateTime& AValeur) const { return TryGet<IParametreDateTime>(ANomParametre, AValeur); }
    Boolean TryGetInt64(const QString& ANomParametre, Int64& AValeur) const { return TryGet<IParametreInt64>(ANomParametre, AValeur); }
    Boolean TryGetIntegerArray(const QString& ANomParametre, TIntegerDynArray& AValeur) const
    {
        return TryGet<IParametreIntegerArray>(ANomParametre, AValeur);
    }
    Boolean TryGetCardinalArray(const QString& ANomParametre, TCardinalDynArray& AValeur) const
    {
        return TryGet<IParametreCardinalArray>(ANomParametre, AValeur);
    }

    // An absent name raises EExceptionLectureFichier carrying a TErreur
    // "Nom de paramètres inconnu"; another kind raises EIntfCastError.
    Boolean GetBooleen(const QString& ANomParametre) const { return Get<IParametreBooleen>(ANomParametre); }
    Integer GetInteger(const QString& ANomParametre) const { return Get<IParametreInteger>(ANomParametre); }
    Cardinal GetCardinal(const QString& ANomParametre) const { return Get<IParametreCardinal>(ANomParametre); }
    QString GetString(const QString& ANomParametre) const { return Get<IParametreString>(ANomParametre); }
    double GetDouble(const QString& ANomParametre) const { return Get<IParametreDouble>(ANomParametre); }
    TDateTime GetDateTime(const QString& ANomParametre) const { return Get<IParametreDateTime>(ANomParametre); }
    Int64 GetInt64(const QString& ANomParametre) const { return Get<IParametreInt64>(ANomParametre); }
    TIntegerDynArray GetIntegerArray(const QString& ANomParametre) const { return Get<IParametreIntegerArray>(ANomParametre); }
    TCardinalDynArray GetCardinalArray(const QString& ANomParametre) const { return Get<IParametreCardinalArray>(ANomParametre); }

private:
    template <class I, class T>
    Boolean TryGet(const QString& ANom, T& AValeur) const
    {
        const Ref<ICustomParametre> p = GetParametre(ANom);
        if (!p)
            return false;
        AValeur = p.template Comme<I>()->GetValeur();
        return true;
    }
    template <class I>
    decltype(std::declval<I&>().GetValeur()) Get(const QString& ANom) const
    {
        const Ref<ICustomParametre> p = GetParametre(ANom);
        if (!p)
            LeverNomInconnu();
        return p.template Comme<I>()->GetValeur();
    }
    [[noreturn]] static void LeverNomInconnu();

    QHash<QString, Ref<ICustomParametre>> FParametres;
};

// Declares the interfaces, the value types and the ten parameter classes.
void InitialiserUnite_ParametresTypes();
