#pragma once
// Property trees: named, typed values addressed by dotted paths
// ("RenduPlanche.Gouttieres.Vertical"). A level maps names (compared without
// regard to case, in the user's collation) to values; a value may itself be
// a level. Screens keep their state in them, options files are built on
// them, and the savers write them as XML or as tag-length-value blocks.
//
// Ownership follows one rule: a tree owns its values, their sub-lists and
// blobs. A value made by a conversion (TypeValeurProp(x), SeraFinalise
// false) carries its payload, and whoever consumes it (a tree storing it,
// the comparison) takes the payload over or releases it. A value read out
// of a tree (SeraFinalise true) is a view of the tree's payload.

#include "compat/rtl/DateTime.h"
#include "compat/rtl/Exceptions.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/Sets.h"
#include "compat/rtl/System.h"
#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstring>
#include <memory>

namespace RS_Proprietes {
CV_RESOURCESTRING(Proprietes, SSeparateurMalPlace, "Séparateur \"%s\" mal placé dans \"%s\"")
CV_RESOURCESTRING(Proprietes, SPathInvalideStockage, "Path invalide : sous-propriete de type %d et non %d (tvProprietes)")
CV_RESOURCESTRING(Proprietes, SPathInvalideLecture, "Path invalide : sous-propriété de type %d et non %d (tvProprietes)")
CV_RESOURCESTRING(Proprietes, STypeMismatch, "Type mismatch : %d attendu %d trouvé")
CV_RESOURCESTRING(Proprietes, SProprieteNonTrouvee, "Propriété non trouvée : %s")
CV_RESOURCESTRING(Proprietes, SIndexHorsLimites, "Index propriété hors limites (%d)")
// The sorted string list's own refusal of a duplicate name.
CV_RESOURCESTRING(Classes, SDuplicateString, "La liste de chaînes n'autorise pas les doublons")
} // namespace RS_Proprietes

class EExceptionPropriete : public Exception { CV_EXCEPTION(EExceptionPropriete, Exception) };
class EExceptionProprieteTypeMismatch : public EExceptionPropriete { CV_EXCEPTION(EExceptionProprieteTypeMismatch, EExceptionPropriete) };
class EExceptionProprieteInexistante : public EExceptionPropriete { CV_EXCEPTION(EExceptionProprieteInexistante, EExceptionPropriete) };
class EExceptionProprietePathInvalide : public EExceptionPropriete { CV_EXCEPTION(EExceptionProprietePathInvalide, EExceptionPropriete) };
class EExceptionSauvegardeur : public EExceptionPropriete { CV_EXCEPTION(EExceptionSauvegardeur, EExceptionPropriete) };

class TProprietes : public TObject
{
    CV_CLASSE(TProprietes, TObject)

    // The kind of a value; the numbers appear in messages and in the
    // tag-length-value form.
    enum TypeTypeProp : quint8 {
        tvInteger = 0,
        tvCardinal = 1,
        tvInt64 = 2,
        tvDouble = 3,
        tvString = 4,
        tvBoolean = 5,
        tvProprietes = 6,
        tvSet = 7,
        tvBlob = 8,
        tvTDateTime = 9,
    };
    // A set of 0..255: bit i of byte j is element 8j + i.
    using TypeByteSet = TEnsembleIntervalle<0, 255>;
    enum TypeSensLiaison : quint8 { sLire, sEcrire };

    struct TypeValeurProp
    {
        QByteArray VString;          // tvString, in UTF-8
        bool SeraFinalise = false;   // the payload belongs to someone else
        TypeTypeProp TypeProp = tvInteger;
        union {
            Integer VInteger;
            Cardinal VCardinal;
            Int64 VInt64;
            double VDouble;
            double VTDateTime;
            Byte VBoolean;           // a byte: streams may hold 2
            Byte VSet[32];
            TProprietes* VProprietes;
        };
        QByteArray VBlob;            // tvBlob

        TypeValeurProp() { std::memset(VSet, 0, sizeof VSet); }
        // Fresh values (SeraFinalise false).
        TypeValeurProp(Integer AValeur);
        TypeValeurProp(Cardinal AValeur);
        TypeValeurProp(Int64 AValeur);
        TypeValeurProp(double AValeur);
        TypeValeurProp(TDateTime AValeur);
        TypeValeurProp(const QString& AValeur);
        TypeValeurProp(const char* AValeur) : TypeValeurProp(QString::fromUtf8(AValeur)) {}
        TypeValeurProp(const char16_t* AValeur) : TypeValeurProp(QString::fromUtf16(AValeur)) {}
        TypeValeurProp(bool AValeur);
        // Takes the sub-list over.
        TypeValeurProp(TProprietes* AValeur);
        static TypeValeurProp DeSet(const TypeByteSet& AValeur);
        static TypeValeurProp DeBlob(const QByteArray& AOctets);

        // Conversions; any other stored kind raises
        // EExceptionProprieteTypeMismatch "Type mismatch : %d attendu %d trouvé".
        Integer AsInteger() const;
        Cardinal AsCardinal() const;
        Int64 AsInt64() const;
        double AsDouble() const;
        TDateTime AsDateTime() const;
        QString AsString() const;
        bool AsBoolean() const;
        TProprietes* AsProprietes() const;    // stays its owner's
        TIntegerDynArray AsIntegers() const;  // the sub-list's integer payloads, in name order
        TStringDynArray AsStrings() const;
        TypeByteSet AsSet() const;
        QByteArray AsBlob() const;

        operator Integer() const { return AsInteger(); }
        operator Cardinal() const { return AsCardinal(); }
        operator Int64() const { return AsInt64(); }
        operator double() const { return AsDouble(); }
        operator TDateTime() const { return AsDateTime(); }
        operator QString() const { return AsString(); }
        operator bool() const { return AsBoolean(); }
        operator TProprietes*() const { return AsProprietes(); }
        operator TIntegerDynArray() const { return AsIntegers(); }
        operator TStringDynArray() const { return AsStrings(); }
        operator TypeByteSet() const { return AsSet(); }

        // Releases the payload: a sub-list is freed, a blob emptied.
        void Finaliser();
        // Finaliser when the value carries its payload.
        void LibererSiFrais()
        {
            if (!SeraFinalise)
                Finaliser();
        }

        // Equal kinds and payloads (doubles within 1e-12, relative above 1;
        // texts by the user's collation, case-sensitive; sub-lists by
        // identity). Neither operand is released.
        static bool Egales(const TypeValeurProp& A, const TypeValeurProp& B);
        // Egales, then each operand that carries its payload is released.
        friend bool operator==(TypeValeurProp A, TypeValeurProp B);
    };

    // One value and its payload.
    class TValeurProp : public TObject
    {
        CV_CLASSE(TValeurProp, TObject)

        // A view of a blob or of a sub-list is copied (deeply for a
        // sub-list, which never ends up shared by two trees); a fresh value
        // is taken over.
        explicit TValeurProp(const TypeValeurProp& AValeur);
        ~TValeurProp() override;
        TValeurProp(const TValeurProp&) = delete;
        TValeurProp& operator=(const TValeurProp&) = delete;

        static TValeurProp* CreateIntegers(const TIntegerDynArray& AValeurs);
        static TValeurProp* CreateStrings(const TStringDynArray& AValeurs);
        static TValeurProp* CreateSet(Integer ATaille, const void* ASet);
        static TValeurProp* CreateBlob(const void* ABuffer, Integer ATaille);
        static TValeurProp* CreateBlobVide();

        TypeValeurProp FValeur;
    };

    struct TypeCoupleEnumere
    {
        QString PathProp;
        TypeValeurProp ValeurProp; // a view
    };

    // Leaves of a whole tree, depth-first in name order, with their full
    // dotted paths. The tree must not change during the walk.
    class TEnumerateurProprietes
    {
    public:
        TEnumerateurProprietes(const TProprietes* AProps, const QString& APrefixe);
        bool MoveNext();
        TypeCoupleEnumere GetCurrent() const;

        const TProprietes* Props;
        Integer Indice = -1;
        QString Prefixe;
        std::unique_ptr<TEnumerateurProprietes> Fils;

        struct TCurseur
        {
            TEnumerateurProprietes* FEnumerateur;
            bool FFin;
            TypeCoupleEnumere operator*() const { return FEnumerateur->GetCurrent(); }
            TCurseur& operator++()
            {
                FFin = !FEnumerateur->MoveNext();
                return *this;
            }
            friend bool operator==(const TCurseur& a, const TCurseur& b) { return a.FFin == b.FFin; }
        };
        TCurseur begin() { return TCurseur{this, !MoveNext()}; }
        TCurseur end() { return TCurseur{this, true}; }
    };

    TProprietes() = default;
    ~TProprietes() override;
    TProprietes(const TProprietes&) = delete;
    TProprietes& operator=(const TProprietes&) = delete;

    // Storing. Missing intermediate levels are created as empty sub-lists;
    // an intermediate entry that is not a sub-list raises
    // EExceptionProprietePathInvalide. Ajouter refuses a name that exists
    // (EStringListError); Affecter replaces its value. A fresh value is
    // released when it cannot be stored.
    void Ajouter(const QString& APath, TypeValeurProp AValeur);
    void AjouterIntegers(const QString& APath, const TIntegerDynArray& AValeurs);
    void AjouterStrings(const QString& APath, const TStringDynArray& AValeurs);
    void AjouterSet(const QString& APath, const void* ASet, Integer ATaille);
    template <class E, int Min, int Max>
    void AjouterSet(const QString& APath, const TSetOf<E, Min, Max>& ASet)
    {
        AjouterSet(APath, ASet.Octets(), TSetOf<E, Min, Max>::TailleOctets);
    }
    void Affecter(const QString& APath, TypeValeurProp AValeur);
    void AffecterIntegers(const QString& APath, const TIntegerDynArray& AValeurs);
    void AffecterStrings(const QString& APath, const TStringDynArray& AValeurs);
    void AffecterSet(const QString& APath, const void* ASet, Integer ATaille);
    template <class E, int Min, int Max>
    void AffecterSet(const QString& APath, const TSetOf<E, Min, Max>& ASet)
    {
        AffecterSet(APath, ASet.Octets(), TSetOf<E, Min, Max>::TailleOctets);
    }

    // Reading: the default when the path is absent, else the value converted
    // (EExceptionProprieteTypeMismatch for another kind). An intermediate
    // entry that is not a sub-list raises EExceptionProprietePathInvalide.
    Integer Get(const QString& APath, Integer ADefaut) const;
    Cardinal Get(const QString& APath, Cardinal ADefaut) const;
    TDateTime Get(const QString& APath, TDateTime ADefaut) const;
    QString Get(const QString& APath, const QString& ADefaut) const;
    template <std::size_t N>
    QString Get(const QString& APath, const char (&ADefaut)[N]) const
    {
        return Get(APath, QString::fromUtf8(ADefaut));
    }
    bool Get(const QString& APath, bool ADefaut) const;
    // The sub-list itself, still the tree's.
    TProprietes* Get(const QString& APath, TProprietes* ADefaut) const;
    TIntegerDynArray GetIntegers(const QString& APath, const TIntegerDynArray& ADefaut) const;
    TStringDynArray GetStrings(const QString& APath, const TStringDynArray& ADefaut) const;
    // Copies the first ATaille bytes of the stored set; false (set left
    // alone) when the path is absent.
    bool GetSet(const QString& APath, void* ASet, Integer ATaille) const;
    template <class E, int Min, int Max>
    bool GetSet(const QString& APath, TSetOf<E, Min, Max>& ASet) const
    {
        return GetSet(APath, ASet.Octets(), TSetOf<E, Min, Max>::TailleOctets);
    }
    // Empty when absent or empty.
    QByteArray GetBlob(const QString& APath) const;
    // A view; EExceptionProprieteInexistante when absent.
    TypeValeurProp GetAvecException(const QString& APath) const;
    // False too when an intermediate entry is not a sub-list.
    bool ProprieteExiste(const QString& APath) const;

    Integer NbProprietes() const { return Integer(FProps.size()); }
    // The entry at that position in name order (a view);
    // EExceptionProprieteInexistante past the end.
    void GetPropNumero(Integer ANumero, QString& ANom, TypeValeurProp& AValeur) const;
    TEnumerateurProprietes GetEnumerator() const { return TEnumerateurProprietes(this, QString()); }

    // Binding: sEcrire adds the variable's value (Ajouter), sLire converts
    // the stored value into the variable when the path exists.
    void Lier(const QString& APath, Integer& AVariable, TypeSensLiaison ASens);
    void Lier(const QString& APath, Cardinal& AVariable, TypeSensLiaison ASens);
    void Lier(const QString& APath, Int64& AVariable, TypeSensLiaison ASens);
    void Lier(const QString& APath, double& AVariable, TypeSensLiaison ASens);
    void Lier(const QString& APath, TDateTime& AVariable, TypeSensLiaison ASens);
    void Lier(const QString& APath, QString& AVariable, TypeSensLiaison ASens);
    void Lier(const QString& APath, bool& AVariable, TypeSensLiaison ASens);
    // An enumeration stored as its ordinal; read back as the lowest byte of
    // the payload, whatever its kind.
    void LierEnum(const QString& APath, Byte& AVariable, TypeSensLiaison ASens);
    template <class E>
        requires std::is_enum_v<E>
    void LierEnum(const QString& APath, E& AVariable, TypeSensLiaison ASens)
    {
        static_assert(sizeof(E) == 1, "a one-byte enumeration");
        LierEnum(APath, reinterpret_cast<Byte&>(AVariable), ASens);
    }
    void LierSet(const QString& APath, void* ASet, Integer ATaille, TypeSensLiaison ASens);

    // Frees every value of this level.
    void Vider();
    // Deletes the entry at the path; with ASupprimerVides, every sub-list
    // the deletion leaves empty goes too. False when nothing was deleted.
    bool Supprimer(const QString& APath, bool ASupprimerVides);
    // Removes the sub-list at the path and hands it to the caller; nullptr
    // when absent; EExceptionProprieteTypeMismatch when not a sub-list.
    TProprietes* DetacherSousPropriete(const QString& APath);
    // A deep copy, empty sub-lists included.
    TProprietes* CreerCopie() const;
    // Empties this tree, then stores every leaf of the source.
    void Copy(const TProprietes* ASource);
    // Every leaf path of this tree that the source also has takes the
    // source's value; with purge, it then leaves the source.
    void Update(TProprietes* ASource, bool APurgerSource);

private:
    struct TEntree
    {
        QString Nom;
        TValeurProp* Valeur;
    };

    bool Chercher(const QString& ANom, Integer& AIndex) const;
    // Get of one kind: the default when absent, else the stored value
    // through its conversion.
    template <class T>
    T Lire(const QString& APath, const T& ADefaut, T (TypeValeurProp::*AConversion)() const) const;
    // Lier of one kind.
    template <class T>
    void LierValeur(const QString& APath, T& AVariable, TypeSensLiaison ASens, T (TypeValeurProp::*AConversion)() const);
    void Stocker(const QString& APath, TypeValeurProp AValeur, bool ARemplacer);
    // The value at the path, nullptr when absent. With AStricte an
    // intermediate entry that is not a sub-list raises, else answers nullptr.
    TValeurProp* Trouver(const QString& APath, bool AStricte) const;

    QList<TEntree> FProps;

    friend class TEnumerateurProprietes;
};

// The savers of property trees.
class TSauvegardeur : public TObject
{
    CV_CLASSE(TSauvegardeur, TObject)

    // Empties the tree, reads it; answers the number of entries skipped.
    virtual Integer Lire(TProprietes* AProps) = 0;
    virtual void Ecrire(TProprietes* AProps) = 0;
    virtual void Rewind() = 0;

protected:
    // A saver made for one call reads or writes the tree, then is freed,
    // whatever happens.
    static Integer LireAvec(TSauvegardeur* ASauvegardeur, TProprietes* AProps);
    static void EcrireAvec(TSauvegardeur* ASauvegardeur, TProprietes* AProps);
};
