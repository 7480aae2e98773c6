#pragma once
// Mappings: sorted maps held by value (a local variable or a field), copied
// by assignment in constant time, with nothing to create or free.
//
//   MappingCardinalInteger urgences = MappingCardinalInteger::Create(true);
//   urgences.SetValue(ACours, 12);
//   for (Cardinal cours : urgences.Keys(true, true)) // by urgency, highest first
//       ...
//
// The storage is the slot-and-index scheme of the associations. A copy of a
// mapping shares its arrays; the first write to a shared array makes it
// private, so copies are independent. There is no null value: any value can
// be stored, a missing key reads as the value-initialised one (0, the empty
// domain, no object, the empty collection), and nothing is ever freed by the
// mapping (objects stay with whoever stored them). Nothing raises.
//
// An iterator made by Keys or Values holds its own references to the slots
// and to the index it walks, so it visits the mapping as it was when it was
// made, whatever is written to the mapping meanwhile. It is a value: it ends
// with its scope, and a range-for takes it directly.
//
// With the value order (AAvecLookupInverse), the mapping also keeps its slots
// by (value, key): reverse lookup with HasValue and walks by value. Mappings
// whose values have no order never keep it.

#include "core/containers/AssociationsStockage.h"
#include "core/containers/Ensembles.h"
#include "core/containers/ListeString.h"
#include "core/containers/Listes.h"

#include "compat/rtl/System.h"

#include <QString>

#include <type_traits>
#include <utility>

// Order of sets and lists as values: fewer elements first; at equal counts
// the first differing element decides, in the element type's order.
template <class C, class OrdreElement = TOrdreNaturel<typename C::TypeElement>>
struct TOrdreCollection
{
    static int Comparer(const C& a, const C& b)
    {
        if (a.Count() != b.Count())
            return a.Count() < b.Count() ? -1 : 1;
        auto j = b.begin();
        for (auto i = a.begin(); !(i == TFinIteration{}); ++i, ++j) {
            const int c = OrdreElement::Comparer(*i, *j);
            if (c != 0)
                return c < 0 ? -1 : 1;
        }
        return 0;
    }
};

// A pair of integers, ordered by X, then by Y.
struct TypeDeuxIntegers
{
    Integer X = 0;
    Integer Y = 0;

    friend bool operator==(const TypeDeuxIntegers& a, const TypeDeuxIntegers& b) { return a.X == b.X && a.Y == b.Y; }
    friend bool operator<(const TypeDeuxIntegers& a, const TypeDeuxIntegers& b)
    {
        return a.X < b.X || (a.X == b.X && a.Y < b.Y);
    }
    // -1 when less, 0 when equal, +1 otherwise.
    static Integer Comparer(const TypeDeuxIntegers& a, const TypeDeuxIntegers& b)
    {
        return a < b ? -1 : (a == b ? 0 : 1);
    }
};

// `OrdreValeur` void: values without an order (domains, objects).
template <class K, class V, class OrdreCle, class OrdreValeur>
struct TEMPLATE_MAPPING : private cv_associations::TTableAssociative<K, V, OrdreCle, OrdreValeur, 10>
{
private:
    using TTable = cv_associations::TTableAssociative<K, V, OrdreCle, OrdreValeur, 10>;
    using TCouple = typename TTable::TCouple;

    static constexpr bool EstListe = requires(V& v, const V& c) {
        v.Append(*c.begin());
        c.Items();
    };
    static constexpr bool EstEnsemble = !EstListe && requires(V& v, const V& c) { v.Add(*c.begin()); };

public:
    using TAB_ASSOCS = typename TTable::TAB_ASSOCS;
    using TypeCle = K;
    using TypeValeur = V;

    // The record's fields (see AssociationsStockage.h).
    using TTable::Assocs;
    using TTable::Trous;
    using TTable::IndexParCle;
    using TTable::IndexParValeur;
    using TTable::NbAssocs;
    using TTable::NbAssocsIndexees;
    using TTable::AvecLookupInverse;

    class TIterateurMapping;
    template <bool ParCle>
    class TIterateurMappingElement;
    // Iterators over the keys and over the values.
    using TIterateurMappingClef = TIterateurMappingElement<true>;
    using TITerateurMappingValeur = TIterateurMappingElement<false>;

    static TEMPLATE_MAPPING Create(Boolean AAvecLookupInverse)
    {
        TEMPLATE_MAPPING resultat;
        resultat.Init(AAvecLookupInverse);
        return resultat;
    }

    // Chooses the value order (kept only when the values have one) and
    // empties the mapping.
    void Init(Boolean AAvecLookupInverse)
    {
        AvecLookupInverse = AAvecLookupInverse && TTable::OrdreDesValeurs;
        Clear();
    }

    // Keeps the choice of the value order, and the storage of the slots and
    // indexes.
    void Clear()
    {
        Trous = {};
        TTable::Vider();
    }

    Integer Count() const { return NbAssocsIndexees; }

    Boolean HasKey(const K& ACle) const
    {
        Integer position;
        return TTable::ChercherCle(ACle, position);
    }

    // A copy of the key's value, or the value-initialised one.
    V GetValue(const K& ACle) const
    {
        Integer position;
        if (!TTable::ChercherCle(ACle, position))
            return V{};
        return ValeurA(position);
    }

    // False leaves AValeur unchanged.
    Boolean TryGetValue(const K& ACle, V& AValeur) const
    {
        Integer position;
        if (!TTable::ChercherCle(ACle, position))
            return false;
        AValeur = ValeurA(position);
        return true;
    }

    void SetValue(const K& ACle, const V& AValeur)
    {
        Integer position;
        if (TTable::ChercherCle(ACle, position))
            TTable::Remplacer(position, AValeur);
        else
            TTable::Inserer(position, ACle, AValeur);
    }

    // Removes the key, when present; its slot goes to the next new key.
    void DelKey(const K& ACle)
    {
        Integer position;
        if (TTable::ChercherCle(ACle, position))
            TTable::Retirer(position, V{});
    }

    // Reverse lookup, with the value order: true with the smallest key that
    // holds the value. Always false on a mapping without it.
    //
    // The members that exist only for some value types are templates: an
    // explicit instantiation of the mapping then leaves them out, where a
    // plain member under a false `requires` would still be instantiated by
    // some compilers (clang 14).
    template <bool AvecOrdre = TTable::OrdreDesValeurs>
        requires(AvecOrdre && TTable::OrdreDesValeurs)
    Boolean HasValue(const V& AValeur, K& ACle) const
    {
        Integer position;
        if (!AvecLookupInverse || !TTable::ChercherValeur(AValeur, position))
            return false;
        ACle = TTable::Couple(TTable::SlotParValeur(position)).Cle;
        return true;
    }

    template <bool AvecOrdre = TTable::OrdreDesValeurs>
        requires(AvecOrdre && TTable::OrdreDesValeurs)
    Boolean HasValue(const V& AValeur) const
    {
        Integer position;
        return AvecLookupInverse && TTable::ChercherValeur(AValeur, position);
    }

    // Collection values: one element into the key's collection (a new one
    // for a new key). A set takes it at its sorted place unless it holds it
    // already; a list appends it.
    template <class E>
        requires(EstListe || EstEnsemble)
    void AddTo(const K& ACle, const E& AValeur)
    {
        Integer position;
        if (!TTable::ChercherCle(ACle, position)) {
            V collection;
            AjouterElement(collection, AValeur);
            TTable::Inserer(position, ACle, std::move(collection));
            return;
        }
        if (TTable::IndexValeurs()) {
            // The entry must move in the value order.
            V collection = ValeurA(position);
            AjouterElement(collection, AValeur);
            TTable::Remplacer(position, std::move(collection));
            return;
        }
        // In place: the slots are made private first, and the collection
        // itself makes its own storage private when a copy shares it.
        AjouterElement(Assocs.data()[TTable::SlotParCle(position)].Valeur, AValeur);
    }

    // List values: the key's elements as a new array; empty for a missing
    // key.
    template <bool Liste = EstListe>
        requires(Liste && EstListe)
    auto GetItems(const K& ACle) const
    {
        Integer position;
        if (!TTable::ChercherCle(ACle, position))
            return decltype(V{}.Items()){};
        return ValeurA(position).Items();
    }

    // Walks over the keys or the values, in key order or (ATriParValeur, on a
    // mapping with the value order) in (value, key) order; AReverse walks
    // backwards.
    TIterateurMappingClef Keys(Boolean ATriParValeur, Boolean AReverse) const
    {
        return TIterateurMappingClef(*this, ATriParValeur, AReverse);
    }
    TITerateurMappingValeur Values(Boolean ATriParValeur, Boolean AReverse) const
    {
        return TITerateurMappingValeur(*this, ATriParValeur, AReverse);
    }

    // The walk: its own references to the index it walks and to the slots,
    // and the bounds of the mapping's count when it was made.
    class TIterateurMapping
    {
    public:
        TIterateurMapping(const TEMPLATE_MAPPING& AMapping, Boolean ATriParValeur, Boolean AReverse)
            : FIndex(ATriParValeur && AMapping.IndexValeurs() ? AMapping.IndexParValeur : AMapping.IndexParCle),
              FLimIndex(AReverse ? 0 : AMapping.Count() - 1),
              FIndexCourant(AReverse ? AMapping.Count() : -1),
              FReverse(AReverse),
              FAssocs(AMapping.Assocs)
        {
        }

        Boolean MoveNext()
        {
            if (FIndexCourant == FLimIndex)
                return false;
            FIndexCourant += FReverse ? -1 : 1;
            return true;
        }

    protected:
        const TCouple& Courant() const { return FAssocs.at(FIndex.at(FIndexCourant)); }

        QList<Integer> FIndex;
        Integer FLimIndex;
        Integer FIndexCourant;
        Boolean FReverse;
        TAB_ASSOCS FAssocs;
    };

    template <bool ParCle>
    class TIterateurMappingElement : public TIterateurMapping
    {
    public:
        using TypeElement = std::conditional_t<ParCle, K, V>;
        using TIterateurMapping::TIterateurMapping;

        // The current key or value (a copy), after MoveNext answered true.
        TypeElement GetCurrent() const
        {
            if constexpr (ParCle)
                return this->Courant().Cle;
            else
                return this->Courant().Valeur;
        }

        TIterateurMappingElement& GetEnumerator() { return *this; }

        // Range-for over the iterator itself.
        struct TPas
        {
            TIterateurMappingElement* FIterateur;
            bool FEnCours;

            TypeElement operator*() const { return FIterateur->GetCurrent(); }
            TPas& operator++()
            {
                FEnCours = FIterateur->MoveNext();
                return *this;
            }
            friend bool operator==(const TPas& p, TFinIteration) { return !p.FEnCours; }
        };
        TPas begin() { return TPas{this, this->MoveNext()}; }
        TFinIteration end() const { return {}; }
    };

private:
    const V& ValeurA(Integer APosition) const { return TTable::Couple(TTable::SlotParCle(APosition)).Valeur; }

    template <class E>
    static void AjouterElement(V& ACollection, const E& AElement)
    {
        if constexpr (EstListe)
            ACollection.Append(AElement);
        else
            ACollection.Add(AElement);
    }
};

// The instances of the core.
using MappingIntegerInteger = TEMPLATE_MAPPING<Integer, Integer, TOrdreNaturel<Integer>, TOrdreNaturel<Integer>>;
using MappingCardinalInteger = TEMPLATE_MAPPING<Cardinal, Integer, TOrdreNaturel<Cardinal>, TOrdreNaturel<Integer>>;
using MappingCardinalCardinal = TEMPLATE_MAPPING<Cardinal, Cardinal, TOrdreNaturel<Cardinal>, TOrdreNaturel<Cardinal>>;
using MappingStringObject = TEMPLATE_MAPPING<QString, TObject*, TOrdreTexteOrdinal, void>;
using MappingIntegerEnsembleInteger =
    TEMPLATE_MAPPING<Integer, TypeEnsembleInteger, TOrdreNaturel<Integer>, TOrdreCollection<TypeEnsembleInteger>>;
using MappingCardinalListeCardinal =
    TEMPLATE_MAPPING<Cardinal, TypeListeCardinal, TOrdreNaturel<Cardinal>, TOrdreCollection<TypeListeCardinal>>;
using MappingDeuxIntegersListeInteger =
    TEMPLATE_MAPPING<TypeDeuxIntegers, TypeListeInteger, TOrdreNaturel<TypeDeuxIntegers>, TOrdreCollection<TypeListeInteger>>;

extern template struct TEMPLATE_MAPPING<Integer, Integer, TOrdreNaturel<Integer>, TOrdreNaturel<Integer>>;
extern template struct TEMPLATE_MAPPING<Cardinal, Integer, TOrdreNaturel<Cardinal>, TOrdreNaturel<Integer>>;
extern template struct TEMPLATE_MAPPING<Cardinal, Cardinal, TOrdreNaturel<Cardinal>, TOrdreNaturel<Cardinal>>;
extern template struct TEMPLATE_MAPPING<QString, TObject*, TOrdreTexteOrdinal, void>;
extern template struct TEMPLATE_MAPPING<Integer, TypeEnsembleInteger, TOrdreNaturel<Integer>,
                                        TOrdreCollection<TypeEnsembleInteger>>;
extern template struct TEMPLATE_MAPPING<Cardinal, TypeListeCardinal, TOrdreNaturel<Cardinal>,
                                        TOrdreCollection<TypeListeCardinal>>;
extern template struct TEMPLATE_MAPPING<TypeDeuxIntegers, TypeListeInteger, TOrdreNaturel<TypeDeuxIntegers>,
                                        TOrdreCollection<TypeListeInteger>>;
