#pragma once
// The sorted storage shared by the associations and the mappings.
//
// Pairs live in slots that never move: a key keeps its slot from insertion
// to removal, and a freed slot is reused by the next insertion, the most
// recently freed first. Order is kept in arrays of slot numbers: one by key
// and, when asked, one by (value, then key) for reverse lookup. Inserting or
// removing therefore moves only 4-byte index entries.
//
// Every array is a QList: copies share it and a write through data() or
// resize() makes it private first. The mappings build their copy-on-write
// discipline on that; the iterations of both containers keep their own
// references to the arrays, so a walk sees the content of its start.
//
// Reads go through at()/constData() only, so that a search never makes a
// shared array private.

#include "core/containers/ConteneursValeurs.h"

#include <QList>

#include <algorithm>
#include <type_traits>
#include <utility>

// One slot: the key, then its value.
template <class K, class V>
struct TCoupleAssociation
{
    K Cle{};
    V Valeur{};
};

namespace cv_associations {

// `OrdreValeur` void: the values have no order, so the value index can't be
// kept; equality of values is then operator==.
template <class K, class V, class OrdreCle, class OrdreValeur, Integer Pas>
struct TTableAssociative
{
    using TCouple = TCoupleAssociation<K, V>;
    using TAB_ASSOCS = QList<TCouple>;
    static constexpr bool OrdreDesValeurs = !std::is_void_v<OrdreValeur>;

    TAB_ASSOCS Assocs;
    // Free slot numbers; the first NbAssocs - NbAssocsIndexees are meaningful.
    QList<Integer> Trous;
    // Slot numbers in key order; the first NbAssocsIndexees are meaningful.
    QList<Integer> IndexParCle;
    // Slot numbers in (value, key) order; kept only with AvecLookupInverse.
    QList<Integer> IndexParValeur;
    // Slots ever used, occupied or free: the number of the next new slot.
    Integer NbAssocs = 0;
    // Number of keys.
    Integer NbAssocsIndexees = 0;
    Boolean AvecLookupInverse = false;

    static int ComparerCles(const K& a, const K& b) { return OrdreCle::Comparer(a, b); }

    static int ComparerValeurs(const V& a, const V& b)
        requires OrdreDesValeurs
    {
        return OrdreValeur::Comparer(a, b);
    }

    static bool ValeursEgales(const V& a, const V& b)
    {
        if constexpr (OrdreDesValeurs)
            return OrdreValeur::Comparer(a, b) == 0;
        else
            return a == b;
    }

    // The value index is kept only when asked and possible.
    bool IndexValeurs() const { return OrdreDesValeurs && AvecLookupInverse; }

    const TCouple& Couple(Integer ASlot) const { return Assocs.at(ASlot); }
    Integer SlotParCle(Integer APos) const { return IndexParCle.at(APos); }
    Integer SlotParValeur(Integer APos) const { return IndexParValeur.at(APos); }

    // Binary search of a key: true with its position in the key order, or
    // false with the position where it goes.
    bool ChercherCle(const K& ACle, Integer& APos) const
    {
        const auto comparer = [&ACle](const TCouple& couple) { return ComparerCles(ACle, couple.Cle); };
        return Chercher(IndexParCle, NbAssocsIndexees, comparer, APos);
    }

    // Leftmost position of a value in the value order.
    bool ChercherValeur(const V& AValeur, Integer& APos) const
        requires OrdreDesValeurs
    {
        const Integer* index = IndexParValeur.constData();
        const TCouple* couples = Assocs.constData();
        Integer lo = 0;
        Integer hi = NbAssocsIndexees - 1;
        bool trouve = false;
        while (lo <= hi) {
            const Integer mid = (lo + hi) / 2;
            const int c = ComparerValeurs(AValeur, couples[index[mid]].Valeur);
            if (c > 0)
                lo = mid + 1;
            else {
                trouve = trouve || c == 0;
                hi = mid - 1;
            }
        }
        APos = lo;
        return trouve;
    }

    // Position of a (value, key) entry among the first ANombre entries of the
    // value order, or where it goes.
    bool ChercherValeurCle(const V& AValeur, const K& ACle, Integer ANombre, Integer& APos) const
        requires OrdreDesValeurs
    {
        const auto comparer = [&AValeur, &ACle](const TCouple& couple) {
            const int c = ComparerValeurs(AValeur, couple.Valeur);
            return c != 0 ? c : ComparerCles(ACle, couple.Cle);
        };
        return Chercher(IndexParValeur, ANombre, comparer, APos);
    }

    // A new key at its key position APos (from ChercherCle). The arguments
    // are values: they may come from the storage that is about to move.
    void Inserer(Integer APos, K ACle, V AValeur)
    {
        Integer slot;
        const Integer libres = NbAssocs - NbAssocsIndexees;
        if (libres > 0)
            slot = Trous.at(libres - 1);
        else {
            if (Assocs.size() == NbAssocs)
                Assocs.resize(NbAssocs + Pas);
            slot = NbAssocs++;
        }

        Integer posValeur = 0;
        if constexpr (OrdreDesValeurs)
            if (AvecLookupInverse)
                ChercherValeurCle(AValeur, ACle, NbAssocsIndexees, posValeur);

        TCouple& couple = Assocs.data()[slot];
        couple.Cle = std::move(ACle);
        couple.Valeur = std::move(AValeur);

        if (IndexParCle.size() < NbAssocsIndexees + 1)
            IndexParCle.resize(NbAssocsIndexees + Pas);
        InsererEntree(IndexParCle, NbAssocsIndexees, APos, slot);
        ++NbAssocsIndexees;

        if (IndexValeurs()) {
            if (IndexParValeur.size() <= NbAssocsIndexees)
                IndexParValeur.resize(NbAssocsIndexees + Pas);
            InsererEntree(IndexParValeur, NbAssocsIndexees - 1, posValeur, slot);
        }
    }

    // Removes the key at key position APos; its slot joins the free list and
    // takes AValeurLibre. Answers the value the key held.
    V Retirer(Integer APos, const V& AValeurLibre)
    {
        const Integer slot = IndexParCle.at(APos);
        Integer posValeur = -1;
        if constexpr (OrdreDesValeurs) {
            if (AvecLookupInverse) {
                const TCouple& couple = Assocs.at(slot);
                ChercherValeurCle(couple.Valeur, couple.Cle, NbAssocsIndexees, posValeur);
            }
        }

        RetirerEntree(IndexParCle, NbAssocsIndexees, APos);
        if (posValeur >= 0)
            RetirerEntree(IndexParValeur, NbAssocsIndexees, posValeur);
        --NbAssocsIndexees;

        TCouple& couple = Assocs.data()[slot];
        V ancienne = std::move(couple.Valeur);
        couple.Valeur = AValeurLibre;

        const Integer trou = NbAssocs - NbAssocsIndexees - 1;
        if (Trous.size() <= trou)
            Trous.resize(trou + Pas);
        Trous.data()[trou] = slot;
        return ancienne;
    }

    // A new value for the key at key position APos. The key keeps its slot
    // and its key position; with the value index, its entry moves to the
    // place of the new value.
    void Remplacer(Integer APos, V AValeur)
    {
        const Integer slot = IndexParCle.at(APos);
        if constexpr (OrdreDesValeurs) {
            if (AvecLookupInverse) {
                const TCouple& couple = Assocs.at(slot);
                Integer avant = 0;
                ChercherValeurCle(couple.Valeur, couple.Cle, NbAssocsIndexees, avant);
                RetirerEntree(IndexParValeur, NbAssocsIndexees, avant);
                Integer apres = 0;
                ChercherValeurCle(AValeur, couple.Cle, NbAssocsIndexees - 1, apres);
                InsererEntree(IndexParValeur, NbAssocsIndexees - 1, apres, slot);
            }
        }
        Assocs.data()[slot].Valeur = std::move(AValeur);
    }

    // No key left. The arrays keep their storage.
    void Vider()
    {
        NbAssocs = 0;
        NbAssocsIndexees = 0;
    }

private:
    // Binary search among the first ANombre entries of an index: true with
    // the position of the entry AComparer answers 0 for, or false with the
    // position where it goes. AComparer(couple) orders what is sought
    // against a slot's pair.
    template <class FComparer>
    bool Chercher(const QList<Integer>& AIndex, Integer ANombre, const FComparer& AComparer, Integer& APos) const
    {
        const Integer* index = AIndex.constData();
        const TCouple* couples = Assocs.constData();
        Integer lo = 0;
        Integer hi = ANombre - 1;
        while (lo <= hi) {
            const Integer mid = (lo + hi) / 2;
            const int c = AComparer(couples[index[mid]]);
            if (c > 0)
                lo = mid + 1;
            else if (c < 0)
                hi = mid - 1;
            else {
                APos = mid;
                return true;
            }
        }
        APos = lo;
        return false;
    }

    // Inserts AValeur at APos among the first ANombre entries; the array has
    // room for one more.
    static void InsererEntree(QList<Integer>& AIndex, Integer ANombre, Integer APos, Integer AValeur)
    {
        Integer* d = AIndex.data();
        std::move_backward(d + APos, d + ANombre, d + ANombre + 1);
        d[APos] = AValeur;
    }

    static void RetirerEntree(QList<Integer>& AIndex, Integer ANombre, Integer APos)
    {
        Integer* d = AIndex.data();
        std::move(d + APos + 1, d + ANombre, d + APos);
    }
};

} // namespace cv_associations
