#pragma once
// Associations: the small heap dictionaries of the system (a text, a number
// or an object as key), keys kept sorted and found by binary search.
//
// Each instance is a pair of classes: the `_BASE` class holds the whole
// behaviour; the class without the suffix is the one created, and for object
// values it frees the values the association drops. Associations are plain
// objects: made with Nouveau, never freed by their reference count, freed by
// their owner with Liberer.
//
//   auto* tables = Nouveau<TAssociationStringObject>(true, false); // owns its objects
//   tables->SetValeur(u"COURS"_s, table);
//   ...
//   Liberer(tables); // frees the tables still held
//
// Every association has a null value (no object, or the one given at
// creation): a missing key reads as it, and storing it removes the key, so
// it is never stored. Nothing raises.
//
// An association made with the value order also keeps its slots by (value,
// key): reverse lookup, walks over the distinct values, and an owning
// association frees an object only when no key holds it any longer.
//
// Walks (PremiereCle / CleSuivante and the others) visit the content of the
// moment their first step was taken: a change to the association during the
// walk is not seen by it. One key-or-pair walk and one value walk can run at
// a time; Vider ends both.

#include "core/containers/AssociationsStockage.h"
#include "core/containers/ListeString.h"

#include "core/object/ObjetInterfacable.h"

#include <QString>

#include <unordered_set>
#include <vector>

template <class K, class V, class OrdreCle, class OrdreValeur>
class TAssociationModele : public TObjetInterfacable
{
public:
    using TypeCle = K;
    using TypeValeur = V;

    // Stores, replaces or, with the null value, removes the key's value. A
    // replaced value is not freed, even by an owning association: its caller
    // keeps it.
    void SetValeur(const K& ACle, const V& AValeur)
    {
        Integer position;
        const bool present = FTable.ChercherCle(ACle, position);
        if (TTable::ValeursEgales(AValeur, FValeurNulle)) {
            if (present)
                Supprimer(position);
            return;
        }
        if (!present)
            FTable.Inserer(position, ACle, AValeur);
        else if (!TTable::ValeursEgales(ValeurDuSlot(FTable.SlotParCle(position)), AValeur))
            FTable.Remplacer(position, AValeur);
    }

    // The key's value, or the null value.
    V GetValeur(const K& ACle) const
    {
        Integer position;
        if (!FTable.ChercherCle(ACle, position))
            return FValeurNulle;
        return ValeurDuSlot(FTable.SlotParCle(position));
    }

    Boolean CleEstPresente(const K& ACle) const
    {
        Integer position;
        return FTable.ChercherCle(ACle, position);
    }

    // Reverse lookup, with the value order only: the smallest key holding
    // the value.
    Boolean GetCleDeValeur(const V& AValeur, K& ACle) const
    {
        if constexpr (TTable::OrdreDesValeurs) {
            Integer position;
            if (!FTable.IndexValeurs() || !FTable.ChercherValeur(AValeur, position))
                return false;
            ACle = FTable.Couple(FTable.SlotParValeur(position)).Cle;
            return true;
        } else {
            return false;
        }
    }

    Integer NbCles() const { return FTable.NbAssocsIndexees; }

    // Removes every key; an owning association frees each object it held,
    // once.
    void Vider()
    {
        std::vector<V> aLiberer;
        if (FProprietaire)
            aLiberer = ValeursALiberer();
        FTable.Vider();
        FParcoursCles.Terminer();
        FParcoursValeurs.Terminer();
        // Freed once the association is consistent: a destructor may read it.
        for (V& valeur : aLiberer)
            LibererValeur(valeur);
    }

    // Walks in key order: true with the element while there is one.
    Boolean PremiereCle(K& ACle)
    {
        DebuterParCle();
        return LireCle(ACle);
    }
    Boolean CleSuivante(K& ACle)
    {
        FParcoursCles.Avancer();
        return LireCle(ACle);
    }
    Boolean PremierCouple(K& ACle, V& AValeur)
    {
        DebuterParCle();
        return LireCouple(FParcoursCles, ACle, AValeur);
    }
    Boolean CoupleSuivant(K& ACle, V& AValeur)
    {
        FParcoursCles.Avancer();
        return LireCouple(FParcoursCles, ACle, AValeur);
    }
    // Ends a key or pair walk early.
    void FinParcours() { FParcoursCles.Terminer(); }

    // Walks in value order, with the value order only: every distinct value
    // once, or every pair by (value, key).
    Boolean PremiereValeur(V& AValeur)
    {
        DebuterParValeur();
        if (!FParcoursValeurs.EnCours())
            return false;
        AValeur = FParcoursValeurs.Courant().Valeur;
        return true;
    }
    Boolean ValeurSuivante(V& AValeur)
    {
        if (!FParcoursValeurs.EnCours())
            return FParcoursValeurs.Terminer();
        const V precedente = FParcoursValeurs.Courant().Valeur;
        do
            FParcoursValeurs.Avancer();
        while (FParcoursValeurs.EnCours() && TTable::ValeursEgales(FParcoursValeurs.Courant().Valeur, precedente));
        if (!FParcoursValeurs.EnCours())
            return FParcoursValeurs.Terminer();
        AValeur = FParcoursValeurs.Courant().Valeur;
        return true;
    }
    Boolean PremierCoupleParValeur(K& ACle, V& AValeur)
    {
        DebuterParValeur();
        return LireCouple(FParcoursValeurs, ACle, AValeur);
    }
    Boolean CoupleSuivantParValeur(K& ACle, V& AValeur)
    {
        FParcoursValeurs.Avancer();
        return LireCouple(FParcoursValeurs, ACle, AValeur);
    }

    // State, for diagnostics and tests.
    Boolean Proprietaire() const { return FProprietaire; }
    Boolean AvecIndexParValeur() const { return FTable.IndexValeurs(); }
    const V& ValeurNulle() const { return FValeurNulle; }
    // Slots ever used, occupied or free.
    Integer NbCouples() const { return FTable.NbAssocs; }
    // Positions of the walks; -1 when none runs.
    Integer CurseurCles() const { return FParcoursCles.Curseur; }
    Integer CurseurValeurs() const { return FParcoursValeurs.Curseur; }

protected:
    TAssociationModele(Boolean AProprietaire, const V& AValeurNulle, Boolean AAvecIndexParValeur)
        : TObjetInterfacable(TLiberation::ParLeProprietaire), FProprietaire(AProprietaire), FValeurNulle(AValeurNulle)
    {
        FTable.AvecLookupInverse = AAvecIndexParValeur && TTable::OrdreDesValeurs;
    }

    // Frees a value the association drops; called only on values other than
    // the null value, and only by an owning association.
    virtual void LibererValeur(V& AValeur) {}

    // The values are freed here rather than in the destructor, where the
    // overrides of LibererValeur no longer run.
    void BeforeDestruction() override
    {
        TObjetInterfacable::BeforeDestruction();
        Vider();
    }

private:
    using TTable = cv_associations::TTableAssociative<K, V, OrdreCle, OrdreValeur, 20>;
    using TCouple = typename TTable::TCouple;

    // A walk over one order, on its own references to the slots and to the
    // index: the association's next write makes its arrays private.
    struct TParcours
    {
        typename TTable::TAB_ASSOCS Couples;
        QList<Integer> Index;
        Integer Nombre = 0;
        Integer Curseur = -1;

        void Debuter(const typename TTable::TAB_ASSOCS& ACouples, const QList<Integer>& AIndex, Integer ANombre)
        {
            Couples = ACouples;
            Index = AIndex;
            Nombre = ANombre;
            Curseur = 0;
            if (Nombre == 0)
                Terminer();
        }
        void Avancer()
        {
            if (Curseur >= 0)
                ++Curseur;
        }
        bool EnCours() const { return Curseur >= 0 && Curseur < Nombre; }
        const TCouple& Courant() const { return Couples.at(Index.at(Curseur)); }
        // Always false: the answer of a walk that ends.
        bool Terminer()
        {
            Couples = {};
            Index = {};
            Nombre = 0;
            Curseur = -1;
            return false;
        }
    };

    const V& ValeurDuSlot(Integer ASlot) const { return FTable.Couple(ASlot).Valeur; }

    void DebuterParCle() { FParcoursCles.Debuter(FTable.Assocs, FTable.IndexParCle, FTable.NbAssocsIndexees); }

    void DebuterParValeur()
    {
        if (FTable.IndexValeurs())
            FParcoursValeurs.Debuter(FTable.Assocs, FTable.IndexParValeur, FTable.NbAssocsIndexees);
        else
            FParcoursValeurs.Terminer();
    }

    Boolean LireCle(K& ACle)
    {
        if (!FParcoursCles.EnCours())
            return FParcoursCles.Terminer();
        ACle = FParcoursCles.Courant().Cle;
        return true;
    }

    static Boolean LireCouple(TParcours& AParcours, K& ACle, V& AValeur)
    {
        if (!AParcours.EnCours())
            return AParcours.Terminer();
        const TCouple& couple = AParcours.Courant();
        ACle = couple.Cle;
        AValeur = couple.Valeur;
        return true;
    }

    void Supprimer(Integer APosition)
    {
        V ancienne = FTable.Retirer(APosition, FValeurNulle);
        if (!FProprietaire)
            return;
        if constexpr (TTable::OrdreDesValeurs) {
            // Another key may still hold the object.
            Integer position;
            if (FTable.IndexValeurs() && FTable.ChercherValeur(ancienne, position))
                return;
        }
        LibererValeur(ancienne);
    }

    // The values held, each once: in value order with the value index,
    // otherwise in slot order. An object stored under two keys of an
    // association without the value order is thus freed once, not twice.
    std::vector<V> ValeursALiberer() const
    {
        std::vector<V> valeurs;
        valeurs.reserve(std::size_t(FTable.NbAssocsIndexees));
        if constexpr (TTable::OrdreDesValeurs) {
            if (FTable.IndexValeurs()) {
                for (Integer i = 0; i < FTable.NbAssocsIndexees; ++i) {
                    const V& valeur = ValeurDuSlot(FTable.SlotParValeur(i));
                    if (valeurs.empty() || !TTable::ValeursEgales(valeurs.back(), valeur))
                        valeurs.push_back(valeur);
                }
                return valeurs;
            }
        }
        [[maybe_unused]] std::unordered_set<const void*> vus;
        for (Integer slot = 0; slot < FTable.NbAssocs; ++slot) {
            const V& valeur = ValeurDuSlot(slot);
            if (TTable::ValeursEgales(valeur, FValeurNulle))
                continue;
            if constexpr (std::is_pointer_v<V>) {
                if (!vus.insert(valeur).second)
                    continue;
            }
            valeurs.push_back(valeur);
        }
        return valeurs;
    }

    TTable FTable;
    TParcours FParcoursCles;
    TParcours FParcoursValeurs;
    Boolean FProprietaire;
    V FValeurNulle;
};

// Keys ordered code unit by code unit, case-sensitive, whatever the locale.
using TOrdreCleTexte = TOrdreTexteOrdinal;

// ---------------------------------------------------------------------------
// The instances.

// Object values: owning or not, no object as the null value.
template <class K, class OrdreCle>
class TAssociationObjetsModele : public TAssociationModele<K, TObject*, OrdreCle, TOrdreAdresse<TObject*>>
{
public:
    TAssociationObjetsModele(Boolean AProprietaire, Boolean AAvecIndexParValeur)
        : TAssociationObjetsModele::TAssociationModele(AProprietaire, nullptr, AAvecIndexParValeur)
    {
    }
};

// Plain values: never owned, the null value given at creation.
template <class K, class V, class OrdreCle, class OrdreValeur>
class TAssociationValeursModele : public TAssociationModele<K, V, OrdreCle, OrdreValeur>
{
public:
    TAssociationValeursModele(V AValeurNulle, Boolean AAvecIndexParValeur)
        : TAssociationValeursModele::TAssociationModele(false, AValeurNulle, AAvecIndexParValeur)
    {
    }
};

// The created class of an object-valued instance: frees the objects its
// owning association drops.
template <class Base>
class TAssociationLiberantObjets : public Base
{
public:
    using Base::Base;

protected:
    void LibererValeur(TObject*& AValeur) override { FreeAndNil(AValeur); }
};

class TAssociationStringObject_BASE : public TAssociationObjetsModele<QString, TOrdreCleTexte>
{
    CV_CLASSE(TAssociationStringObject_BASE, TObjetInterfacable)
    using TAssociationObjetsModele::TAssociationObjetsModele;
};

class TAssociationStringObject : public TAssociationLiberantObjets<TAssociationStringObject_BASE>
{
    CV_CLASSE(TAssociationStringObject, TAssociationStringObject_BASE)
    using TAssociationLiberantObjets::TAssociationLiberantObjets;
};

// Never owns its values. The null value is given at creation (0 or
// 4294967295 in the system): storing it removes the key.
class TAssociationStringCardinal_BASE
    : public TAssociationValeursModele<QString, Cardinal, TOrdreCleTexte, TOrdreNaturel<Cardinal>>
{
    CV_CLASSE(TAssociationStringCardinal_BASE, TObjetInterfacable)
    using TAssociationValeursModele::TAssociationValeursModele;
};

class TAssociationStringCardinal : public TAssociationStringCardinal_BASE
{
    CV_CLASSE(TAssociationStringCardinal, TAssociationStringCardinal_BASE)
    using TAssociationStringCardinal_BASE::TAssociationStringCardinal_BASE;
};

// Compares only its keys: it has no value order, whatever its creation asks.
class TAssociationStringDouble_BASE : public TAssociationValeursModele<QString, double, TOrdreCleTexte, void>
{
    CV_CLASSE(TAssociationStringDouble_BASE, TObjetInterfacable)
    using TAssociationValeursModele::TAssociationValeursModele;
};

class TAssociationStringDouble : public TAssociationStringDouble_BASE
{
    CV_CLASSE(TAssociationStringDouble, TAssociationStringDouble_BASE)
    using TAssociationStringDouble_BASE::TAssociationStringDouble_BASE;
};

class TAssociationCardinalCardinal_BASE
    : public TAssociationValeursModele<Cardinal, Cardinal, TOrdreNaturel<Cardinal>, TOrdreNaturel<Cardinal>>
{
    CV_CLASSE(TAssociationCardinalCardinal_BASE, TObjetInterfacable)
    using TAssociationValeursModele::TAssociationValeursModele;
};

class TAssociationCardinalCardinal : public TAssociationCardinalCardinal_BASE
{
    CV_CLASSE(TAssociationCardinalCardinal, TAssociationCardinalCardinal_BASE)
    using TAssociationCardinalCardinal_BASE::TAssociationCardinalCardinal_BASE;
};

class TAssociationCardinalObjet_BASE : public TAssociationObjetsModele<Cardinal, TOrdreNaturel<Cardinal>>
{
    CV_CLASSE(TAssociationCardinalObjet_BASE, TObjetInterfacable)
    using TAssociationObjetsModele::TAssociationObjetsModele;
};

class TAssociationCardinalObjet : public TAssociationLiberantObjets<TAssociationCardinalObjet_BASE>
{
    CV_CLASSE(TAssociationCardinalObjet, TAssociationCardinalObjet_BASE)
    using TAssociationLiberantObjets::TAssociationLiberantObjets;
};

class TAssociationObjetObjet_BASE : public TAssociationObjetsModele<TObject*, TOrdreAdresse<TObject*>>
{
    CV_CLASSE(TAssociationObjetObjet_BASE, TObjetInterfacable)
    using TAssociationObjetsModele::TAssociationObjetsModele;
};

class TAssociationObjetObjet : public TAssociationLiberantObjets<TAssociationObjetObjet_BASE>
{
    CV_CLASSE(TAssociationObjetObjet, TAssociationObjetObjet_BASE)
    using TAssociationLiberantObjets::TAssociationLiberantObjets;
};

extern template class TAssociationModele<QString, TObject*, TOrdreCleTexte, TOrdreAdresse<TObject*>>;
extern template class TAssociationModele<QString, Cardinal, TOrdreCleTexte, TOrdreNaturel<Cardinal>>;
extern template class TAssociationModele<QString, double, TOrdreCleTexte, void>;
extern template class TAssociationModele<Cardinal, Cardinal, TOrdreNaturel<Cardinal>, TOrdreNaturel<Cardinal>>;
extern template class TAssociationModele<Cardinal, TObject*, TOrdreNaturel<Cardinal>, TOrdreAdresse<TObject*>>;
extern template class TAssociationModele<TObject*, TObject*, TOrdreAdresse<TObject*>, TOrdreAdresse<TObject*>>;
