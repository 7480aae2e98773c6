#pragma once
// Field descriptors of a record type and comparers over several fields.
//
// A record type's type information becomes one descriptor per field (name,
// place, size, type, and the comparer, serializer and text form that the
// registries give for the type), including the fields of nested records
// ("Periode.Debut") and the elements of one-dimension static arrays
// ("Heures[Lundi]", "Notes[0]"). Tables describe their record type once and
// build, for each index, a comparer from a list of field names, each
// optionally marked "!" (descending) or "^" (without regard to accents).
//
// Places are where the field lies in the C++ record in memory (the comparers
// read the values there); sizes are the types' stored sizes, which choose
// the comparers.

#include "core/serialization/Comparateurs.h"

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/ResourceStrings.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace RS_DescripteursChamps {
CV_RESOURCESTRING(DescripteursChamps, SChampInexistant,
                  "Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI non renseignées ! : ")
CV_RESOURCESTRING(DescripteursChamps, SPasDeComparateur,
                  "Erreur lors de la création de l'index : par de comparateur pour le champ \"%s\"")
CV_RESOURCESTRING(DescripteursChamps, SContenuInvalide, "<Invalide, exception dans TInfoChamp.StrContenuChamp>")
} // namespace RS_DescripteursChamps

class EExceptionErreurCreationIndex : public Exception
{
    CV_EXCEPTION(EExceptionErreurCreationIndex, Exception)
};

// Which descriptors the listing operations take: mfRaw every one; mfStd the
// values a reader wants to see (see TInfoChamp::EstRetenu).
CV_ENUM(TypeModeFiltreChamps, mfRaw, mfStd)

// One field.
class TInfoChamp : public TObject
{
    CV_CLASSE(TInfoChamp, TObject)

    TInfoChamp(TInfoChamp* AParent, const QString& ANom, Integer AOffset, Integer ASize, PTypeInfo ATypeInfo);

    // Some enclosing descriptor has a text form of its own.
    bool Parent_Has_Repr() const;
    // The field's value in the record at AData, as text; never raises.
    QString StrContenuChamp(const void* AData) const;
    // "Nom @8 : tkUString".
    QString ToString() const;
    bool EstRetenu(TypeModeFiltreChamps AFiltre) const;

    // Full name: "Champ", "Enr.Champ", "Tableau[Valeur]".
    QString FNomChamp;
    // The enclosing record or array field; nullptr at top level.
    TInfoChamp* FParent = nullptr;
    // From the start of the outermost record.
    Integer FOffset = 0;
    // Stored size of the type; -1 when the type is not described.
    Integer FSize = -1;
    PTypeInfo FTypeInfo = nullptr;
    TTypeKind FTypeKind = tkUnknown;
    TComparateur_ FComparateur = nullptr;
    TSerialiseur_ FSerialiseur = nullptr;
    TClassStringReprDecl FStringRepr = nullptr;
    // One-dimension static array fields: the names of the index values.
    QStringList FValeursEnum;
};

using TInfoChampDynArray = QList<TInfoChamp*>;

// The descriptors of one record type, owned.
class TInfosChamps : public TObject
{
    CV_CLASSE(TInfosChamps, TObject)

    TInfosChamps() = default;
    // The descriptors of a record type; none for any other type. Two field
    // names that differ only by case raise EListError "Doublons non autorisés".
    explicit TInfosChamps(PTypeInfo ATypeInfo);
    ~TInfosChamps() override;
    TInfosChamps(const TInfosChamps&) = delete;
    TInfosChamps& operator=(const TInfosChamps&) = delete;

    static TInfosChamps* CreerDepuisType(PTypeInfo ATypeInfo) { return Nouveau<TInfosChamps>(ATypeInfo); }
    template <class T>
    static TInfosChamps* CreerDepuisType()
    {
        return CreerDepuisType(TypeInfo<T>());
    }

    // The descriptor of that name, without regard to case; nullptr when none.
    TInfoChamp* GetInfoChamp(const QString& ANomChamp) const;
    // The same, answering nullptr for no descriptors at all.
    static TInfoChamp* GetInfoChamp(const TInfosChamps* AInfos, const QString& ANomChamp);
    // "Tableau[*]" stands for every element of the array field, in index
    // order (nullptr for a name that does not exist); empty when the array
    // field is missing or has no index values. A name without "[*]" gives
    // one element, possibly nullptr.
    TInfoChampDynArray GetChamps(const QString& ANomChamp) const;
    TInfoChampDynArray GetListeChamps() const { return FChamps; }
    QStringList GetNomChamps() const;

    QStringList NomsChamps(TypeModeFiltreChamps AFiltre) const;
    QStringList StrContenuSimple(const void* AData, TypeModeFiltreChamps AFiltre) const;
    // "<>" per retained descriptor: the contents shown for a missing record.
    QStringList ContenuInexistant(TypeModeFiltreChamps AFiltre) const;
    QString ToString() const;

    static bool ChampDansTableau(const TInfoChamp* AChamp, const TInfoChampDynArray& ATableau);
    static bool UnChampDansTableau(const TInfoChampDynArray& ATableauA, const TInfoChampDynArray& ATableauB);

    // Takes the descriptor over; a name already present (case ignored)
    // frees it and raises EListError "Doublons non autorisés".
    void Ajouter(TInfoChamp* AChamp);

private:
    void Decrire(PTypeInfo ATypeInfo, const QString& APrefixe, TInfoChamp* AParent, Integer ABase);
    void DecrireTableau(TInfoChamp* ATableau);
    void LibererChamps();

    QHash<QString, TInfoChamp*> FChampsParNom;
    TInfoChampDynArray FChamps;
};

// One key of a multi-field comparer.
struct TypeComparateur
{
    TInfoChamp* FField = nullptr;
    Integer FOffset = 0;
    TComparateur_ FComparateur = nullptr;
    bool FInverse = false;

    // The comparer on both records at FOffset, negated when FInverse. A key
    // without comparer compares equal.
    Integer AppliquerComparateur(const void* ARecord1, const void* ARecord2) const;
    // "(nil)" without field, else the name, after "!" when inverted.
    QString ToString() const;
};

class TComparateurChamps : public TObject
{
    CV_CLASSE(TComparateurChamps, TObject)

    TComparateurChamps() = default;

    // One key per name, in order: "!Nom" descending, "Nom^" without regard
    // to accents (string fields). A name without descriptor or a field
    // without comparer raises EExceptionErreurCreationIndex.
    static TComparateurChamps* CreerDepuisChamps(const QStringList& AChamps, const TInfosChamps* AInfosChamps);
    // One ascending key per descriptor (nullptr gives a key that compares nothing).
    static TComparateurChamps* CreerDepuisInfosChamps(const TInfoChampDynArray& ATableauChamps);

    // Fills this comparer; on failure it is left comparing nothing.
    void RemplirDepuisChamps(const QStringList& AChamps, const TInfosChamps* AInfosChamps);
    void RemplirDepuisInfosChamps(const TInfoChampDynArray& ATableauChamps);

    // The first key that differs decides; ALevel > 0 limits the keys used
    // to the first ALevel.
    Integer ComparerArticles(const void* ARecord1, const void* ARecord2, Integer ALevel = 0) const;
    // The fields of the keys on which the records differ, in key order.
    TInfoChampDynArray CompareContenus_(const void* ARecord1, const void* ARecord2) const;
    // The same, keys without comparer left out.
    TInfoChampDynArray CompareContenusGaranti_(const void* ARecord1, const void* ARecord2) const;
    TInfoChampDynArray GetChamps() const;
    // "[!Nom, Prenom]".
    QString ToString() const;

    Integer NbChamps() const { return FNbChamps; }
    const QList<TypeComparateur>& Comparateurs() const { return FComparateurs; }

private:
    QList<TypeComparateur> FComparateurs;
    Integer FNbChamps = 0;
};
