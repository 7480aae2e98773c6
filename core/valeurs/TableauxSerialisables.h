#pragma once
// Growable arrays that are objects: they travel through a formatter, can
// keep themselves sorted under a chosen comparison, can refuse duplicates,
// and give element access through typed parameters.
//
//   TArrayOfString* noms = Nouveau<TArrayOfString>();   // capacity 0, growth 100
//   noms->SetToujoursTrie(true);
//   noms->Ajouter(u"b"_s); noms->Ajouter(u"a"_s);       // kept in order
//   Liberer(noms);                                       // the creator frees it
//
// Reads outside the array answer the element type's empty value; writes,
// insertions and removals outside it are ignored. An always-sorted array
// refuses every positional change.
//
// What an element is (clearing, null test, comparison, serialization,
// meta-information) is its value method class's (TMethodesString...). Each
// member names it through an element description:
//   struct TElementsX { using Type; using Methodes; using IParametre; static constexpr Int64 OctetsMin; };
// IParametre is the typed parameter of the element type (void when there
// is none), OctetsMin the fewest bytes an element takes on a stream.

#include "core/valeurs/ParametresTypes.h"

#include "core/serialization/ObjetSerialisable.h"

#include "core/object/Instanciateurs.h"
#include "core/object/MetaInfo.h"

#include "compat/rtl/Exceptions.h"

#include <QList>

#include <type_traits>
#include <utility>

// ---------------------------------------------------------------------------
// Meta-information links between an array class and its element type.

struct IInstanciateurArray : virtual IInterface
{
    CV_INTERFACE(IInstanciateurArray, IInterface, "{B9AD983F-083C-4B52-9A4A-45B3A69D1595}")
    // A new array of the class with the given capacity and growth.
    virtual TObject* CreerArray(Integer ATaille, Integer AIncrementTaille) = 0;
};

// Extension of an array class's meta-information: its element type's.
struct IAvecMetaInfoTypeElements : virtual IInterface
{
    CV_INTERFACE(IAvecMetaInfoTypeElements, IInterface, "{34FF173C-9476-45CB-9B80-4FC4BFC1BC8F}")
    virtual Ref<IMetaInfo> GetMetaInfoTypeElements() = 0;
    virtual void SetMetaInfoTypeElements(IMetaInfo* AMetaInfo) = 0;
};

// Extension of an element type's meta-information: the first array class
// linked to it.
struct IAvecClasseArray : virtual IInterface
{
    CV_INTERFACE(IAvecClasseArray, IInterface, "{E00FA0F8-A1A0-4D1A-BE95-3F803C92F015}")
    virtual Ref<IMetaInfoClasse> GetMetaInfoClasseArray() = 0;
    virtual void SetMetaInfoClasseArray(IMetaInfoClasse* AMetaInfo) = 0;
    // Another array class of the same elements: the first one stays.
    virtual void DeclarerAutreClasseArray(IMetaInfoClasse* AMetaInfo) = 0;
};

class TAvecMetaInfoTypeElements : public TObjetInterfacable, public virtual IAvecMetaInfoTypeElements
{
    CV_CLASSE(TAvecMetaInfoTypeElements, TObjetInterfacable)
    CV_INTERFACES(TAvecMetaInfoTypeElements, IAvecMetaInfoTypeElements)

    // AProprietaire: the array class's meta-information that will carry it.
    TAvecMetaInfoTypeElements(const Ref<IMetaInfo>& AMetaInfo, IMetaInfoClasse* AProprietaire);
    // Unlinks the element type from the array class that goes, when it names it.
    ~TAvecMetaInfoTypeElements() override;

    Ref<IMetaInfo> GetMetaInfoTypeElements() override { return FMetaInfo; }
    void SetMetaInfoTypeElements(IMetaInfo* AMetaInfo) override { FMetaInfo = AMetaInfo; }

private:
    Ref<IMetaInfo> FMetaInfo;
    IInterface* FProprietaire; // identity only
};

class TAvecClasseArray : public TObjetInterfacable, public virtual IAvecClasseArray
{
    CV_CLASSE(TAvecClasseArray, TObjetInterfacable)
    CV_INTERFACES(TAvecClasseArray, IAvecClasseArray)

    explicit TAvecClasseArray(IMetaInfoClasse* AMetaInfo) : TObjetInterfacable(TLiberation::ALaDerniereReference), FMetaInfo(AMetaInfo) {}
    ~TAvecClasseArray() override { FMetaInfo = nullptr; }

    Ref<IMetaInfoClasse> GetMetaInfoClasseArray() override { return Ref<IMetaInfoClasse>(FMetaInfo); }
    void SetMetaInfoClasseArray(IMetaInfoClasse* AMetaInfo) override { FMetaInfo = AMetaInfo; }
    void DeclarerAutreClasseArray(IMetaInfoClasse*) override {}

    IMetaInfoClasse* MetaInfoBrute() const { return FMetaInfo; }

private:
    IMetaInfoClasse* FMetaInfo; // not counted
};

// ---------------------------------------------------------------------------

class TCustomArray : public TObjetSerialisable, public virtual IFSPourTrace
{
    CV_CLASSE(TCustomArray, TObjetSerialisable)
    CV_INTERFACES(TCustomArray, IFSPourTrace)

    // Not self-freeing: the creator owns the array. Every creator of the
    // system, the instanciators and Cloner use 0 and 100.
    explicit TCustomArray(Integer ATaille = 0, Integer AIncrementTaille = 100);

    // Settings.
    Integer IncrementTaille() const { return FIncrementTaille; }
    void SetIncrementTaille(Integer AValeur) { FIncrementTaille = AValeur; }
    Boolean LibererElements() const { return FLibererElements; }
    void SetLibererElements(Boolean AValeur) { FLibererElements = AValeur; }
    Boolean Trie() const { return FTrie; }
    Integer ModeComparaison() const { return FModeComparaison; }
    const Ref<IInterface>& ParamComparaison() const { return FParamComparaison; }
    Boolean ToujoursTrie() const { return FToujoursTrie; }
    Boolean DoublonsAutorises() const { return FDoublonsAutorises; }

    // The element count and the capacity. The capacity is a number the
    // array keeps by its growth rule; only the elements take room.
    virtual Integer GetNombreElements() const = 0;
    // The count only; new elements are empty, the capacity follows when
    // the count passes it.
    virtual void SetNombreElements(Integer N) = 0;
    virtual Integer GetTaille() const { return FTaille; }
    // Taken when N exceeds the count; otherwise nothing.
    virtual void SetTaille(Integer N);

    virtual void ViderElement(Integer APosition) = 0;
    virtual Integer ComparerElements(Integer I, Integer J, Integer AMode, const Ref<IInterface>& AParam) = 0;
    virtual void SerialiserElement(Integer APosition, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserElement(Integer APosition, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    // Nothing outside the array.
    virtual void Supprimer(Integer APosition) = 0;
    // True outside the array.
    virtual Boolean EstValeurNulle(Integer APosition) = 0;
    // Settings and content of an array of the same member class (else
    // EInvalidCast, nothing changed).
    virtual void Assign(TCustomArray* ATableau);
    // A new array of the same class, settings and elements; capacity the count.
    virtual TCustomArray* Cloner();
    virtual void AjouterTableau(TCustomArray* ATableau) = 0;
    virtual void RetirerTableau(TCustomArray* ATableau) = 0;
    // Nothing for equal positions, a position outside the array, or an
    // always-sorted array.
    virtual void Echanger(Integer I, Integer J) = 0;
    // Element I taken out and put back at J (a position of the array as it
    // is now). Nothing when either position is outside the array or the
    // array is always sorted: a move must not lose its element.
    virtual void Deplacer(Integer I, Integer J) = 0;
    // The typed parameter must be that of the element type (else EIntfCastError).
    virtual void LireDansParametre(Integer APosition, ICustomParametre* AParametre) = 0;
    virtual void EcrireDepuisParametre(Integer APosition, ICustomParametre* AParametre) = 0;
    virtual void InsererParametre(ICustomParametre* AParametre, Integer APosition) = 0;
    virtual Integer AjouterParametre(ICustomParametre* AParametre) = 0;
    virtual Integer RetirerParametre(ICustomParametre* AParametre, Integer N) = 0;
    virtual Boolean ChercherParametre(ICustomParametre* AParametre, Integer AMode, const Ref<IInterface>& AParam, Integer& APosition,
                                      Integer ADebut, Boolean AAvant) = 0;
    virtual Ref<IMetaInfo> DeclarerMetaInfoTypeElements() = 0;

    // Every element cleared, count 0; the capacity and the order flag stay.
    void Vider();
    // Nothing when already sorted under this mode and parameter.
    void Trier(Integer AMode, const Ref<IInterface>& AParam);
    Boolean ContientDoublons(Integer AMode, const Ref<IInterface>& AParam);
    void SetToujoursTrie(Boolean AValeur);
    void SetDoublonsAutorises(Boolean AValeur);
    void MarquerNonTrie() { FTrie = false; }
    // Sorted under this mode and this parameter (the same object).
    Boolean EstTriePour(Integer AMode, const Ref<IInterface>& AParam) const
    {
        return FTrie && AMode == FModeComparaison && AParam.Identite() == FParamComparaison.Identite();
    }

    // Capacity, growth, flags, mode, comparison parameter (as an object),
    // flags, count, then each element.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    void BeforeDestruction() override;

    // The instanciators of an array class: TInstanciateurArray under
    // IInstanciateur and under IInstanciateurArray.
    static void DeclarerInstanciateurs(TClass AClasse, const Ref<IMetaInfoClasse>& AMetaInfoClasse);
    // The class meta-information with its instanciators and the links
    // with its element type (the element type keeps the first array class
    // linked to it).
    using TObjetSerialisable::DeclarerMetaInfoClasse;
    static Ref<IMetaInfoClasse> DeclarerMetaInfoClasse(TClass AClasse, Ref<IMetaInfo> (*AMetaInfoTypeElements)());
    template <class C>
    static Ref<IMetaInfoClasse> DeclarerMetaInfoClasseArray()
    {
        return DeclarerMetaInfoClasse(ClasseDe<C>(), &C::TMethodesElement::DeclarerMetaInfo);
    }

protected:
    // The capacity for one more element: the growth step counts as at
    // least 1, so that a full array always makes room.
    void PreparerInsertion();
    // The raw exchange of the sort.
    virtual void EchangerElements(Integer I, Integer J) = 0;
    // The fewest bytes an element takes on a stream: what a count read is
    // checked against.
    virtual Int64 TailleMinimaleElement() const { return 1; }

    Integer FTaille = 0;

private:
    void TriRapide(Integer L, Integer R, bool& AAbandon);

    Integer FIncrementTaille;
    Boolean FLibererElements = false;
    Boolean FTrie = true;
    Integer FModeComparaison = 0;
    Ref<IInterface> FParamComparaison;
    Boolean FToujoursTrie = false;
    Boolean FDoublonsAutorises = true;
};

// Makes arrays of one class: empty with growth 100, or with the given
// capacity and growth.
class TInstanciateurArray : public TCustomInstanciateur, public virtual IInstanciateurArray
{
    CV_CLASSE(TInstanciateurArray, TCustomInstanciateur)
    CV_INTERFACES(TInstanciateurArray, IInstanciateurArray)

    explicit TInstanciateurArray(TClass AClasse) : TCustomInstanciateur(AClasse) {}

    TObject* CreerInstance() override;
    TObject* CreerArray(Integer ATaille, Integer AIncrementTaille) override;
};

// ---------------------------------------------------------------------------
// The members: one element type each.

template <class E>
class TArrayOfModele : public TCustomArray
{
public:
    using TypeElement = typename E::Type;
    using TMethodesElement = typename E::Methodes;
    using IParametreElement = typename E::IParametre;

    explicit TArrayOfModele(Integer ATaille = 0, Integer AIncrementTaille = 100) : TCustomArray(ATaille, AIncrementTaille) {}

    Integer GetNombreElements() const override { return Integer(FElements.size()); }
    void SetNombreElements(Integer N) override
    {
        if (N < 0)
            N = 0;
        FElements.resize(N);
        if (N > FTaille)
            FTaille = N;
    }

    void ViderElement(Integer APosition) override
    {
        if (Dedans(APosition))
            TMethodesElement::Vider(FElements[APosition], LibererElements());
    }
    Integer ComparerElements(Integer I, Integer J, Integer AMode, const Ref<IInterface>& AParam) override
    {
        return TMethodesElement::Comparer(FElements.at(I), FElements.at(J), AMode, AParam);
    }
    void SerialiserElement(Integer APosition, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        TMethodesElement::Serialiser(FElements.at(APosition), AFormateur, AFormat);
    }
    void DeserialiserElement(Integer APosition, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        if (Dedans(APosition))
            FElements[APosition] = TMethodesElement::Deserialiser(AFormateur, AFormat);
    }
    void Supprimer(Integer APosition) override
    {
        if (!Dedans(APosition))
            return;
        ViderElement(APosition);
        FElements.removeAt(APosition);
    }
    Boolean EstValeurNulle(Integer APosition) override
    {
        return !Dedans(APosition) || TMethodesElement::EstValeurNulle(FElements.at(APosition));
    }

    void Assign(TCustomArray* ATableau) override
    {
        if (ATableau == this)
            return;
        const TArrayOfModele* autre = MemeMembre(ATableau);
        const QList<TypeElement> elements = autre->FElements;
        TCustomArray::Assign(ATableau);
        FElements = elements;
        FTaille = Integer(elements.size());
    }
    void AjouterTableau(TCustomArray* ATableau) override
    {
        const QList<TypeElement> elements = MemeMembre(ATableau)->FElements;
        for (const TypeElement& v : elements)
            Ajouter(v);
    }
    void RetirerTableau(TCustomArray* ATableau) override
    {
        const QList<TypeElement> elements = MemeMembre(ATableau)->FElements;
        for (const TypeElement& v : elements)
            Retirer(v);
    }
    void Echanger(Integer I, Integer J) override
    {
        if (I == J || ToujoursTrie() || !Dedans(I) || !Dedans(J))
            return;
        EchangerElements(I, J);
        MarquerNonTrie();
    }
    void Deplacer(Integer I, Integer J) override
    {
        if (ToujoursTrie() || !Dedans(I) || !Dedans(J))
            return;
        const TypeElement v = FElements.at(I);
        FElements.removeAt(I);
        FElements.insert(J, v);
        MarquerNonTrie();
    }

    // An element type without typed parameter refuses every parameter.
    void LireDansParametre(Integer APosition, ICustomParametre* AParametre) override
    {
        if constexpr (SansParametre)
            throw EIntfCastError();
        else
            ParametreElement(AParametre)->SetValeur(GetValeur(APosition));
    }
    void EcrireDepuisParametre(Integer APosition, ICustomParametre* AParametre) override
    {
        if constexpr (SansParametre)
            throw EIntfCastError();
        else
            SetValeur(APosition, ParametreElement(AParametre)->GetValeur());
    }
    void InsererParametre(ICustomParametre* AParametre, Integer APosition) override
    {
        if constexpr (SansParametre)
            throw EIntfCastError();
        else
            Inserer(ParametreElement(AParametre)->GetValeur(), APosition);
    }
    Integer AjouterParametre(ICustomParametre* AParametre) override
    {
        if constexpr (SansParametre)
            throw EIntfCastError();
        else
            return Ajouter(ParametreElement(AParametre)->GetValeur());
    }
    Integer RetirerParametre(ICustomParametre* AParametre, Integer N) override
    {
        if constexpr (SansParametre)
            throw EIntfCastError();
        else
            return RetirerN(ParametreElement(AParametre)->GetValeur(), N);
    }
    Boolean ChercherParametre(ICustomParametre* AParametre, Integer AMode, const Ref<IInterface>& AParam, Integer& APosition, Integer ADebut,
                              Boolean AAvant) override
    {
        if constexpr (SansParametre)
            throw EIntfCastError();
        else
            return Chercher(ParametreElement(AParametre)->GetValeur(), AMode, AParam, APosition, ADebut, AAvant);
    }
    Ref<IMetaInfo> DeclarerMetaInfoTypeElements() override { return TMethodesElement::DeclarerMetaInfo(); }
    Ref<IMetaInfoClasse> GetMetaInfoClasse() override { return DeclarerMetaInfoClasse(ClassType(), &TMethodesElement::DeclarerMetaInfo); }

    // Typed operations.

    // The element; the element type's empty value outside the array.
    TypeElement GetValeur(Integer APosition) const
    {
        if (!Dedans(APosition)) {
            TypeElement vide{};
            TMethodesElement::Vider(vide, false);
            return vide;
        }
        return FElements.at(APosition);
    }
    // Ignored when always sorted or outside the array.
    void SetValeur(Integer APosition, const TypeElement& AValeur)
    {
        if (ToujoursTrie() || !Dedans(APosition))
            return;
        const TypeElement valeur = AValeur; // may be an element of this array
        ViderElement(APosition);
        FElements[APosition] = valeur;
        MarquerNonTrie();
    }
    // Ignored when always sorted or when the position is outside 0..count.
    void Inserer(const TypeElement& AValeur, Integer APosition)
    {
        if (ToujoursTrie() || APosition < 0 || APosition > GetNombreElements())
            return;
        InsererA(AValeur, APosition);
        MarquerNonTrie();
    }
    // Appended, or put at its sorted place (before equal elements) when
    // always sorted; then a value already present is not added again unless
    // duplicates are allowed. Answers the position.
    Integer Ajouter(const TypeElement& AValeur)
    {
        if (!ToujoursTrie()) {
            const Integer position = GetNombreElements();
            InsererA(AValeur, position);
            MarquerNonTrie();
            return position;
        }
        Integer position = 0;
        const Boolean present = Chercher(AValeur, ModeComparaison(), ParamComparaison(), position, 0, true);
        if (!present || DoublonsAutorises())
            InsererA(AValeur, position);
        return position;
    }
    // At most N occurrences (every one for a negative N); answers how many.
    Integer RetirerN(const TypeElement& AValeur, Integer N)
    {
        const TypeElement valeur = AValeur;
        Integer retires = 0;
        Integer position = 0;
        while (N != 0 && Chercher(valeur, ModeComparaison(), ParamComparaison(), position, 0, true)) {
            Supprimer(position);
            ++retires;
            --N;
        }
        return retires;
    }
    Boolean Retirer(const TypeElement& AValeur) { return RetirerN(AValeur, -1) > 0; }

    // From ADebut, forward or backward. Sorted for this mode and parameter:
    // a binary search; APosition is then, forward, the first element from
    // ADebut that does not sort before the value, backward the last one up
    // to ADebut that does not sort after it. Otherwise a walk: APosition is
    // the element found, else the count (forward) or -1 (backward).
    Boolean Chercher(const TypeElement& AValeur, Integer AMode, const Ref<IInterface>& AParam, Integer& APosition, Integer ADebut,
                     Boolean AAvant) const
    {
        const Integer n = GetNombreElements();
        APosition = ADebut;
        if (ADebut < 0 || ADebut >= n)
            return false;
        auto comparer = [&](Integer i) { return TMethodesElement::Comparer(AValeur, FElements.at(i), AMode, AParam); };
        if (!EstTriePour(AMode, AParam)) {
            APosition = AAvant ? n : -1;
            for (Integer i = ADebut; AAvant ? i < n : i >= 0; AAvant ? ++i : --i) {
                const Integer c = comparer(i);
                if (c == 0) {
                    APosition = i;
                    return true;
                }
                if (c != -1 && c != 1)
                    return false;
            }
            return false;
        }
        Boolean trouve = false;
        Integer lo = AAvant ? ADebut - 1 : -1;
        Integer hi = AAvant ? n : ADebut + 1;
        while (lo + 1 < hi) {
            const Integer mid = (lo + hi) >> 1;
            const Integer c = comparer(mid);
            if (c == -1)
                hi = mid;
            else if (c == 0) {
                trouve = true;
                if (AAvant)
                    hi = mid;
                else
                    lo = mid;
            } else if (c == 1)
                lo = mid;
            else
                break;
        }
        APosition = AAvant ? hi : lo;
        return trouve;
    }
    // With the array's own mode and parameter.
    Boolean Chercher(const TypeElement& AValeur, Integer& APosition, Integer ADebut = 0, Boolean AAvant = true) const
    {
        return Chercher(AValeur, ModeComparaison(), ParamComparaison(), APosition, ADebut, AAvant);
    }

    const QList<TypeElement>& Elements() const { return FElements; }

protected:
    void EchangerElements(Integer I, Integer J) override { FElements.swapItemsAt(I, J); }
    Int64 TailleMinimaleElement() const override { return E::OctetsMin; }

    bool Dedans(Integer APosition) const { return APosition >= 0 && APosition < GetNombreElements(); }

    void InsererA(const TypeElement& AValeur, Integer APosition)
    {
        const TypeElement valeur = AValeur; // may be an element of this array
        PreparerInsertion();
        FElements.insert(APosition, valeur);
    }

    const TArrayOfModele* MemeMembre(TCustomArray* ATableau) const
    {
        auto* autre = dynamic_cast<const TArrayOfModele*>(ATableau);
        if (!autre)
            throw EInvalidCast();
        return autre;
    }

    static constexpr bool SansParametre = std::is_void_v<IParametreElement>;
    template <class I = IParametreElement>
    static Ref<I> ParametreElement(ICustomParametre* AParametre)
    {
        Ref<I> p = Ref<ICustomParametre>(AParametre).template Comme<I>();
        if (!p)
            throw EIntfCastError();
        return p;
    }

    QList<TypeElement> FElements; // the count is its length
};

struct TElementsString
{
    using Type = QString;
    using Methodes = TMethodesString;
    using IParametre = IParametreString;
    static constexpr Int64 OctetsMin = 4;
};
struct TElementsInteger
{
    using Type = Integer;
    using Methodes = TMethodesInteger;
    using IParametre = IParametreInteger;
    static constexpr Int64 OctetsMin = 4;
};
struct TElementsCardinal
{
    using Type = Cardinal;
    using Methodes = TMethodesCardinal;
    using IParametre = IParametreCardinal;
    static constexpr Int64 OctetsMin = 4;
};
struct TElementsBooleen
{
    using Type = Boolean;
    using Methodes = TMethodesBooleen;
    using IParametre = IParametreBooleen;
    static constexpr Int64 OctetsMin = 1;
};

class TArrayOfString;

// Walks a string array: MoveNext, then the current value.
class TIterateurArrayOfString
{
public:
    explicit TIterateurArrayOfString(const TArrayOfString* ATableau) : FTableau(ATableau) {}

    Boolean MoveNext();
    QString GetCurrent() const;

    // The range-for protocol.
    struct TFin
    {
    };
    QString operator*() const { return GetCurrent(); }
    TIterateurArrayOfString& operator++()
    {
        FPret = MoveNext();
        return *this;
    }
    friend bool operator!=(const TIterateurArrayOfString& i, TFin) { return i.FPret; }

private:
    friend class TArrayOfString;
    const TArrayOfString* FTableau;
    Integer FIndiceCourant = -1;
    bool FPret = false;
};

class TArrayOfString : public TArrayOfModele<TElementsString>
{
    CV_CLASSE(TArrayOfString, TCustomArray)
    explicit TArrayOfString(Integer ATaille = 0, Integer AIncrementTaille = 100) : TArrayOfModele(ATaille, AIncrementTaille) {}

    TIterateurArrayOfString GetEnumerator() const { return TIterateurArrayOfString(this); }
    TIterateurArrayOfString begin() const
    {
        TIterateurArrayOfString i(this);
        ++i;
        return i;
    }
    TIterateurArrayOfString::TFin end() const { return {}; }
};

class TArrayOfInteger : public TArrayOfModele<TElementsInteger>
{
    CV_CLASSE(TArrayOfInteger, TCustomArray)
    explicit TArrayOfInteger(Integer ATaille = 0, Integer AIncrementTaille = 100) : TArrayOfModele(ATaille, AIncrementTaille) {}
};

class TArrayOfCardinal_ : public TArrayOfModele<TElementsCardinal>
{
    CV_CLASSE(TArrayOfCardinal_, TCustomArray)
    explicit TArrayOfCardinal_(Integer ATaille = 0, Integer AIncrementTaille = 100) : TArrayOfModele(ATaille, AIncrementTaille) {}
};

class TArrayOfCardinal : public TArrayOfCardinal_
{
    CV_CLASSE(TArrayOfCardinal, TArrayOfCardinal_)
    explicit TArrayOfCardinal(Integer ATaille = 0, Integer AIncrementTaille = 100) : TArrayOfCardinal_(ATaille, AIncrementTaille) {}

    // Chercher forward from 0 with the array's own mode and parameter.
    Boolean Contient(Cardinal AValeur) const
    {
        Integer position = 0;
        return Chercher(AValeur, position, 0, true);
    }
};

class TArrayOfBooleen : public TArrayOfModele<TElementsBooleen>
{
    CV_CLASSE(TArrayOfBooleen, TCustomArray)
    explicit TArrayOfBooleen(Integer ATaille = 0, Integer AIncrementTaille = 100) : TArrayOfModele(ATaille, AIncrementTaille) {}
};

// Declares the link interfaces and the array classes of this unit.
void InitialiserUnite_TableauxSerialisables();
