#pragma once
// Growable arrays that can be changed inside nested journal levels and
// returned to their state at the opening of a level.
//
// Without an open level a collection is a plain array. Once a level is
// opened, every change writes its inverse into a rollback journal; a level is
// then committed (its inverses pass to the enclosing level, or are dropped at
// the outermost one) or rolled back (its inverses are applied newest first).
// Emptying a collection inside a level sets the whole storage aside once
// instead of journaling each element: whatever the level does after that
// needs no journal, since restoring the storage undoes it all.
//
// The elements are plain values (numbers, article pointers): storages are
// raw memory moved with memmove and freed without destructors.

#include "core/object/AllocateurParBloc.h"

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/TypInfo.h"

#include <QList>

#include <cstring>
#include <type_traits>

CV_ENUM(TypeGenreRollback, opInsert, opDel, opMove, opRestore, opSet)

// Memory of the tables' large arrays and blocks. From 2 MB on, it is
// aligned on 2 MB and offered to the system's huge pages: a table of a
// million articles is read at random, and small pages would cost a page
// walk per read.
namespace cv_xi {
inline constexpr std::size_t CTailleGrandePage = std::size_t(2) << 20;
// Every block carries its size in a header of this many bytes.
inline constexpr std::size_t CTailleEnTeteMemoire = 16;
void* AllouerMemoire(std::size_t ATaille);
void LibererMemoire(void* AMemoire); // nullptr ignored
// Bytes held now in blocks mapped apart from the heap (large ones).
std::size_t OctetsProjetes();
} // namespace cv_xi

// One journal entry: its kind, the older entry, then a payload of at most
// the size given when the journal is made.
struct TypeOpRollback
{
    TypeGenreRollback Genre;
    TypeOpRollback* Next;
    alignas(8) Byte Charge[16];
};
using TOpRollback = TypeOpRollback*;

inline constexpr Integer CTailleMaxChargeRollback = 16;

// One open journal level.
struct TTransaction
{
    TTransaction* Next = nullptr;     // the enclosing level
    TOpRollback PrevOp = nullptr;     // newest entry when the level was opened
    TOpRollback FullBackup = nullptr; // the level's saved storage, if any
};

// The journal of one collection; it allocates its own entries.
class TJournalRollback : public TAllocateurParBloc
{
    CV_CLASSE(TJournalRollback, TAllocateurParBloc)

    explicit TJournalRollback(Integer ATailleMaxCharge);
    // Frees the levels still open and the saved storages still held.
    ~TJournalRollback() override;

    void InitNewTrans();
    // A new entry, made the newest.
    TOpRollback NouvelleOp(TypeGenreRollback AGenre);
    void RelacherOp(TOpRollback AOp) { Relacher(AOp); }
    // Frees a saved storage and marks its entry consumed (count -1, nil).
    void LibererSauvegarde(TOpRollback AOp);

    Integer FNbBackups = 0;
    TOpRollback FOp = nullptr;
    TTransaction* FTransactionCourante = nullptr;
    Integer FNbTrans = 0;
};

// Payload of opRestore.
struct TypeChargeRestauration
{
    Integer Nombre;  // -1 once consumed or freed
    void* Stockage;
};

template <class T>
class TCollection_Transactionnelle : public TObject
{
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= 8, "plain values only");

public:
    CV_CLASSE(TCollection_Transactionnelle, TObject)

    TCollection_Transactionnelle() = default;
    ~TCollection_Transactionnelle() override;
    TCollection_Transactionnelle(const TCollection_Transactionnelle&) = delete;
    TCollection_Transactionnelle& operator=(const TCollection_Transactionnelle&) = delete;

    // Creates the journal when absent, then opens a level.
    void InitTrans();
    // Commit and roll back the innermost level; one must be open.
    void Commit();
    void Rollback();
    bool EnTransaction() const { return FJournal != nullptr; }
    Integer NbNiveaux() const { return FJournal ? FJournal->FNbTrans : 0; }

    Integer Count() const { return FCount; }
    Integer Capacity() const { return FCapacity; }
    // Positions from 0, not checked.
    T GetVal(Integer N) const { return FItems[N]; }
    const T* Donnees() const { return FItems; }

    void InsererA(Integer APos, T AValeur);
    void Ajouter(T AValeur) { InsererA(FCount, AValeur); }
    T Delete(Integer APos);
    void Deplacer(Integer ADe, Integer AVers);
    // Writes a slot; answers the previous value.
    T Affecter(Integer APos, T AValeur);
    void Clear();
    QList<T> Items() const { return QList<T>(FItems, FItems + FCount); }
    // Gives back the storage of an empty collection outside any level.
    void LibererStockage();
    // Room for at least ACapacite values without growing again.
    void Reserver(Integer ACapacite);

protected:
    // Applies one journaled inverse operation.
    virtual void AnnulerOperation(TypeGenreRollback AGenre, const Byte* ACharge);
    // Replaces the content by AValeurs, storage sized to their count plus 20.
    void RemplacerPar(const T* AValeurs, Integer ANombre);
    bool Journalise() const { return FJournal && !FJournal->FTransactionCourante->FullBackup; }

    Integer FCount = 0;
    Integer FCapacity = 0;
    T* FItems = nullptr;
    TJournalRollback* FJournal = nullptr;

private:
    struct TChargeValeur
    {
        Integer Position;
        T Valeur;
    };
    struct TChargeDeplacement
    {
        Integer De;
        Integer Vers;
    };
    void Journaliser(TypeGenreRollback AGenre, Integer APos, T AValeur);
    void Grandir();
    void LibererJournal();
};

// ---------------------------------------------------------------------------
// Numbers.

class TCollection_Transactionnelle_Cardinal : public TCollection_Transactionnelle<Cardinal>
{
    CV_CLASSE(TCollection_Transactionnelle_Cardinal, TCollection_Transactionnelle<Cardinal>)

    struct TypeEnumerateur_Collection_Cardinal
    {
        const TCollection_Transactionnelle_Cardinal* FColl;
        Integer FPos = -1;
        Cardinal FCurrent = 0;

        bool MoveNext()
        {
            ++FPos;
            if (FPos >= FColl->FCount)
                return false;
            FCurrent = FColl->FItems[FPos];
            return true;
        }
        Cardinal GetCurrent() const { return FCurrent; }
    };
    TypeEnumerateur_Collection_Cardinal GetEnumerator() const { return {this}; }
    const Cardinal* begin() const { return FItems; }
    const Cardinal* end() const { return FItems + FCount; }

    // Removes a value as the collection understands it (the set: the value;
    // the list: every occurrence); answers whether something was removed.
    virtual bool SupprimerValeur(Cardinal AValeur) = 0;
};

namespace RS_CollectionsTransactionnelles {
CV_RESOURCESTRING(CollectionsTransactionnelles, SListeNonTriee,
                  "Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted")
}

// Ascending numbers without duplicates.
class TEnsemble_Transactionnel : public TCollection_Transactionnelle_Cardinal
{
    CV_CLASSE(TEnsemble_Transactionnel, TCollection_Transactionnelle_Cardinal)

    TEnsemble_Transactionnel() = default;

    bool Add(Cardinal AValeur);
    bool Contains(Cardinal AValeur) const;
    // The position of the value, or -(Count + 1) when absent.
    Integer Find(Cardinal AValeur) const;
    bool Remove(Cardinal AValeur);
    // Removes every value of the other set; answers how many went.
    Integer RemoveEnsemble(const TEnsemble_Transactionnel& AAutre);
    // Clear, then the ascending values, equal neighbours kept once; a value
    // below the one before raises ERangeError (the set is then left empty).
    void AssignSorted(const Cardinal* AValeurs, Integer ANombre);
    void AssignSorted(const QList<Cardinal>& AValeurs) { AssignSorted(AValeurs.constData(), Integer(AValeurs.size())); }

    bool SupprimerValeur(Cardinal AValeur) override { return Remove(AValeur); }

    Cardinal Premier() const { return FItems[0]; }
    Cardinal Dernier() const { return FItems[FCount - 1]; }
    // Binary search: true when present; APos is its position, else where it
    // would be inserted.
    bool Chercher(Cardinal AValeur, Integer& APos) const;
};

// Numbers in the order given, duplicates allowed.
class TListe_Transactionnelle : public TCollection_Transactionnelle_Cardinal
{
    CV_CLASSE(TListe_Transactionnelle, TCollection_Transactionnelle_Cardinal)

    TListe_Transactionnelle() = default;

    void Assign(const Cardinal* AValeurs, Integer ANombre);
    void Assign(const QList<Cardinal>& AValeurs) { Assign(AValeurs.constData(), Integer(AValeurs.size())); }
    void Insert(Integer APos, Cardinal AValeur) { InsererA(APos, AValeur); }
    void Add(Cardinal AValeur) { InsererA(FCount, AValeur); }
    void MovePos(Integer ADe, Integer AVers) { Deplacer(ADe, AVers); }
    // The last occurrence (search from the end).
    bool RemoveOnce(Cardinal AValeur);
    Integer RemoveAll(Cardinal AValeur);
    // Every occurrence of every value of the set, whatever the set's size.
    Integer RemoveEnsemble(const TEnsemble_Transactionnel& AEnsemble);

    bool SupprimerValeur(Cardinal AValeur) override { return RemoveAll(AValeur) > 0; }
};

// ---------------------------------------------------------------------------
// The article list: position i holds the article numbered i + 1, or nil.

struct TArticleXi_;

class TListeArticlesXi : public TCollection_Transactionnelle<TArticleXi_*>
{
    CV_CLASSE(TListeArticlesXi, TCollection_Transactionnelle<TArticleXi_*>)

    TListeArticlesXi() = default;
};

extern template class TCollection_Transactionnelle<Cardinal>;
extern template class TCollection_Transactionnelle<quint64>;
extern template class TCollection_Transactionnelle<TArticleXi_*>;

// ---------------------------------------------------------------------------
// Small hash set of integers (open addressing, linear probing over a
// power-of-two array); a value type.

template <class T>
struct THashSet
{
    static_assert(std::is_integral_v<T> && sizeof(T) <= 4, "integers of at most 32 bits");

    struct TItem
    {
        Integer Hash; // -1: empty slot
        T Valeur;
    };
    QList<TItem> FItems;
    Integer FCount = 0;
    Integer FSeuilCroissance = 0;

    static THashSet Create(const QList<T>& AValeurs)
    {
        THashSet s;
        Integer taille = Integer(AValeurs.size()) * 3 / 2;
        Integer puissance = 4;
        while (puissance < taille)
            puissance *= 2;
        s.Redimensionner(puissance);
        for (T v : AValeurs)
            s.Add(v);
        return s;
    }

    bool Add(T AValeur)
    {
        if (FCount >= FSeuilCroissance)
            Redimensionner(FItems.isEmpty() ? 4 : Integer(FItems.size()) * 2);
        const Integer h = Hacher(AValeur);
        Integer i = Position(h, AValeur);
        if (i >= 0)
            return false;
        i = ~i;
        FItems[i] = TItem{h, AValeur};
        ++FCount;
        return true;
    }

    bool Contains(T AValeur) const
    {
        return !FItems.isEmpty() && Position(Hacher(AValeur), AValeur) >= 0;
    }

    bool Remove(T AValeur)
    {
        if (FItems.isEmpty())
            return false;
        Integer i = Position(Hacher(AValeur), AValeur);
        if (i < 0)
            return false;
        const Integer masque = Integer(FItems.size()) - 1;
        FItems[i].Hash = -1;
        --FCount;
        // Close the gap: later items of the cluster whose home lies at or
        // before the hole move back into it.
        Integer trou = i;
        Integer j = (i + 1) & masque;
        while (FItems[j].Hash != -1) {
            const Integer maison = FItems[j].Hash & masque;
            const bool deplacer = trou <= j ? (maison <= trou || maison > j) : (maison <= trou && maison > j);
            if (deplacer) {
                FItems[trou] = FItems[j];
                FItems[j].Hash = -1;
                trou = j;
            }
            j = (j + 1) & masque;
        }
        return true;
    }

    void Clear()
    {
        FItems.clear();
        FCount = 0;
        FSeuilCroissance = 0;
    }
    Integer Count() const { return FCount; }

private:
    static Integer Hacher(T AValeur)
    {
        quint32 x = quint32(AValeur);
        x ^= x >> 16;
        x *= 0x7FEB352Du;
        x ^= x >> 15;
        x *= 0x846CA68Bu;
        x ^= x >> 16;
        return Integer(x & 0x7FFFFFFFu);
    }
    // The slot holding the value, or ~(the empty slot where it would go).
    Integer Position(Integer AHash, T AValeur) const
    {
        const Integer masque = Integer(FItems.size()) - 1;
        Integer i = AHash & masque;
        for (;;) {
            const TItem& item = FItems[i];
            if (item.Hash == -1)
                return ~i;
            if (item.Hash == AHash && item.Valeur == AValeur)
                return i;
            i = (i + 1) & masque;
        }
    }
    void Redimensionner(Integer ATaille)
    {
        QList<TItem> anciens = std::move(FItems);
        FItems = QList<TItem>(ATaille, TItem{-1, T()});
        FSeuilCroissance = ATaille * 3 / 4;
        FCount = 0;
        for (const TItem& item : anciens)
            if (item.Hash != -1) {
                FItems[~Position(item.Hash, item.Valeur)] = item;
                ++FCount;
            }
    }
};
