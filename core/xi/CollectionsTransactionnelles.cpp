#include "core/xi/CollectionsTransactionnelles.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

// Before every block: its size, and whether it was mapped apart.
struct TEnteteMemoire
{
    std::size_t Taille;
    std::size_t Projete;
};
static_assert(sizeof(TEnteteMemoire) == cv_xi::CTailleEnTeteMemoire, "a 16-byte header");

std::atomic<std::size_t> GOctetsProjetes{0};

} // namespace

void* cv_xi::AllouerMemoire(std::size_t ATaille)
{
    const std::size_t total = ATaille + sizeof(TEnteteMemoire);
    TEnteteMemoire* entete = nullptr;
#ifdef __linux__
    if (total >= CTailleGrandePage) {
        // Mapped apart, on a 2 MB boundary and to the page: the heap would
        // keep the alignment slack.
        const std::size_t page = 4096;
        const std::size_t taille = (total + page - 1) / page * page;
        void* zone = mmap(nullptr, taille + CTailleGrandePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (zone == MAP_FAILED)
            throw std::bad_alloc();
        const auto debut = reinterpret_cast<std::uintptr_t>(zone);
        const std::uintptr_t aligne = (debut + CTailleGrandePage - 1) / CTailleGrandePage * CTailleGrandePage;
        if (aligne > debut)
            munmap(zone, aligne - debut);
        const std::uintptr_t fin = debut + taille + CTailleGrandePage;
        if (fin > aligne + taille)
            munmap(reinterpret_cast<void*>(aligne + taille), fin - (aligne + taille));
#ifdef MADV_HUGEPAGE
        madvise(reinterpret_cast<void*>(aligne), taille / CTailleGrandePage * CTailleGrandePage, MADV_HUGEPAGE);
#endif
        entete = reinterpret_cast<TEnteteMemoire*>(aligne);
        *entete = {taille, 1};
        GOctetsProjetes += taille;
        return entete + 1;
    }
#endif
    entete = static_cast<TEnteteMemoire*>(std::malloc(total));
    if (!entete)
        throw std::bad_alloc();
    *entete = {total, 0};
    return entete + 1;
}

void cv_xi::LibererMemoire(void* AMemoire)
{
    if (!AMemoire)
        return;
    TEnteteMemoire* entete = static_cast<TEnteteMemoire*>(AMemoire) - 1;
#ifdef __linux__
    if (entete->Projete) {
        GOctetsProjetes -= entete->Taille;
        munmap(entete, entete->Taille);
        return;
    }
#endif
    std::free(entete);
}

std::size_t cv_xi::OctetsProjetes()
{
    return GOctetsProjetes;
}

namespace {

void* AllouerStockage(std::size_t ATaille)
{
    return cv_xi::AllouerMemoire(ATaille);
}

} // namespace

// ---------------------------------------------------------------------------
// TJournalRollback

TJournalRollback::TJournalRollback(Integer ATailleMaxCharge)
    : TAllocateurParBloc(Integer(offsetof(TypeOpRollback, Charge)) + qMin(ATailleMaxCharge, CTailleMaxChargeRollback), 3)
{
}

TJournalRollback::~TJournalRollback()
{
    for (TOpRollback op = FOp; op; op = op->Next)
        if (op->Genre == TypeGenreRollback::opRestore)
            LibererSauvegarde(op);
    while (FTransactionCourante) {
        TTransaction* t = FTransactionCourante;
        FTransactionCourante = t->Next;
        delete t;
    }
}

void TJournalRollback::InitNewTrans()
{
    auto* t = new TTransaction;
    t->Next = FTransactionCourante;
    t->PrevOp = FOp;
    FTransactionCourante = t;
    ++FNbTrans;
}

TOpRollback TJournalRollback::NouvelleOp(TypeGenreRollback AGenre)
{
    auto* op = static_cast<TOpRollback>(Allouer());
    op->Genre = AGenre;
    op->Next = FOp;
    FOp = op;
    return op;
}

void TJournalRollback::LibererSauvegarde(TOpRollback AOp)
{
    TypeChargeRestauration charge;
    std::memcpy(&charge, AOp->Charge, sizeof charge);
    if (charge.Nombre == -1)
        return;
    cv_xi::LibererMemoire(charge.Stockage);
    charge.Nombre = -1;
    charge.Stockage = nullptr;
    std::memcpy(AOp->Charge, &charge, sizeof charge);
    --FNbBackups;
}

// ---------------------------------------------------------------------------
// TCollection_Transactionnelle<T>

template <class T>
TCollection_Transactionnelle<T>::~TCollection_Transactionnelle()
{
    LibererJournal();
    cv_xi::LibererMemoire(FItems);
}

template <class T>
void TCollection_Transactionnelle<T>::LibererJournal()
{
    TJournalRollback* j = FJournal;
    FJournal = nullptr;
    Liberer(j);
}

template <class T>
void TCollection_Transactionnelle<T>::InitTrans()
{
    if (!FJournal)
        FJournal = new TJournalRollback(CTailleMaxChargeRollback);
    FJournal->InitNewTrans();
}

template <class T>
void TCollection_Transactionnelle<T>::Commit()
{
    TJournalRollback* j = FJournal;
    if (j->FNbTrans == 1) {
        LibererJournal();
        return;
    }
    TTransaction* t = j->FTransactionCourante;
    TTransaction* englobante = t->Next;
    if (t->FullBackup) {
        if (!englobante->FullBackup)
            englobante->FullBackup = t->FullBackup;
        else
            j->LibererSauvegarde(t->FullBackup);
    }
    j->FTransactionCourante = englobante;
    delete t;
    --j->FNbTrans;
}

template <class T>
void TCollection_Transactionnelle<T>::Rollback()
{
    // Undoing goes through the ordinary operations: detached, they journal nothing.
    TJournalRollback* j = FJournal;
    FJournal = nullptr;
    TTransaction* t = j->FTransactionCourante;
    if (t->FullBackup) {
        // Everything done after the storage was set aside is superseded by it.
        while (j->FOp != t->FullBackup) {
            TOpRollback op = j->FOp;
            j->FOp = op->Next;
            if (op->Genre == TypeGenreRollback::opRestore)
                j->LibererSauvegarde(op);
            j->RelacherOp(op);
        }
    }
    while (j->FOp != t->PrevOp) {
        TOpRollback op = j->FOp;
        j->FOp = op->Next;
        if (op->Genre == TypeGenreRollback::opRestore) {
            TypeChargeRestauration charge;
            std::memcpy(&charge, op->Charge, sizeof charge);
            if (charge.Nombre != -1) {
                cv_xi::LibererMemoire(FItems);
                FItems = static_cast<T*>(charge.Stockage);
                FCount = charge.Nombre;
                FCapacity = charge.Nombre;
                charge.Nombre = -1;
                charge.Stockage = nullptr;
                std::memcpy(op->Charge, &charge, sizeof charge);
                --j->FNbBackups;
                t->FullBackup = nullptr;
            }
        } else {
            AnnulerOperation(op->Genre, op->Charge);
        }
        j->RelacherOp(op);
    }
    if (j->FNbTrans == 1) {
        Liberer(j);
        return;
    }
    j->FTransactionCourante = t->Next;
    delete t;
    --j->FNbTrans;
    FJournal = j;
}

template <class T>
void TCollection_Transactionnelle<T>::Journaliser(TypeGenreRollback AGenre, Integer APos, T AValeur)
{
    TOpRollback op = FJournal->NouvelleOp(AGenre);
    TChargeValeur charge{APos, AValeur};
    std::memcpy(op->Charge, &charge, sizeof charge);
}

template <class T>
void TCollection_Transactionnelle<T>::Grandir()
{
    const Integer capacite = FItems ? FCount + FCount / 2 + 1 : qMax(20, FCount + 1);
    T* nouveau = static_cast<T*>(AllouerStockage(sizeof(T) * std::size_t(capacite)));
    if (FCount > 0)
        std::memcpy(nouveau, FItems, sizeof(T) * std::size_t(FCount));
    cv_xi::LibererMemoire(FItems);
    FItems = nouveau;
    FCapacity = capacite;
}

template <class T>
void TCollection_Transactionnelle<T>::Reserver(Integer ACapacite)
{
    if (ACapacite <= FCapacity)
        return;
    T* nouveau = static_cast<T*>(AllouerStockage(sizeof(T) * std::size_t(ACapacite)));
    if (FCount > 0)
        std::memcpy(nouveau, FItems, sizeof(T) * std::size_t(FCount));
    cv_xi::LibererMemoire(FItems);
    FItems = nouveau;
    FCapacity = ACapacite;
}

template <class T>
void TCollection_Transactionnelle<T>::InsererA(Integer APos, T AValeur)
{
    if (FCount == FCapacity)
        Grandir();
    if (APos < FCount)
        std::memmove(FItems + APos + 1, FItems + APos, sizeof(T) * std::size_t(FCount - APos));
    FItems[APos] = AValeur;
    ++FCount;
    if (Journalise())
        Journaliser(TypeGenreRollback::opDel, APos, AValeur);
}

template <class T>
T TCollection_Transactionnelle<T>::Delete(Integer APos)
{
    const T valeur = FItems[APos];
    --FCount;
    if (APos < FCount)
        std::memmove(FItems + APos, FItems + APos + 1, sizeof(T) * std::size_t(FCount - APos));
    FItems[FCount] = T();
    if (Journalise())
        Journaliser(TypeGenreRollback::opInsert, APos, valeur);
    return valeur;
}

template <class T>
void TCollection_Transactionnelle<T>::Deplacer(Integer ADe, Integer AVers)
{
    if (ADe == AVers)
        return;
    const T valeur = FItems[ADe];
    if (ADe < AVers)
        std::memmove(FItems + ADe, FItems + ADe + 1, sizeof(T) * std::size_t(AVers - ADe));
    else
        std::memmove(FItems + AVers + 1, FItems + AVers, sizeof(T) * std::size_t(ADe - AVers));
    FItems[AVers] = valeur;
    if (Journalise()) {
        TOpRollback op = FJournal->NouvelleOp(TypeGenreRollback::opMove);
        TChargeDeplacement charge{AVers, ADe};
        std::memcpy(op->Charge, &charge, sizeof charge);
    }
}

template <class T>
T TCollection_Transactionnelle<T>::Affecter(Integer APos, T AValeur)
{
    const T precedent = FItems[APos];
    FItems[APos] = AValeur;
    if (Journalise())
        Journaliser(TypeGenreRollback::opSet, APos, precedent);
    return precedent;
}

template <class T>
void TCollection_Transactionnelle<T>::Clear()
{
    if (!FJournal) {
        FCount = 0;
        return;
    }
    TTransaction* t = FJournal->FTransactionCourante;
    if (!t->FullBackup) {
        TOpRollback op = FJournal->NouvelleOp(TypeGenreRollback::opRestore);
        TypeChargeRestauration charge{FCount, FItems};
        std::memcpy(op->Charge, &charge, sizeof charge);
        t->FullBackup = op;
        ++FJournal->FNbBackups;
    } else {
        // Built after the level's saved storage: restoring that one undoes it.
        cv_xi::LibererMemoire(FItems);
    }
    FItems = nullptr;
    FCount = 0;
    FCapacity = 0;
}

template <class T>
void TCollection_Transactionnelle<T>::LibererStockage()
{
    if (FJournal || FCount != 0)
        return;
    cv_xi::LibererMemoire(FItems);
    FItems = nullptr;
    FCapacity = 0;
}

template <class T>
void TCollection_Transactionnelle<T>::RemplacerPar(const T* AValeurs, Integer ANombre)
{
    Clear();
    if (FCapacity < ANombre) {
        T* nouveau = static_cast<T*>(AllouerStockage(sizeof(T) * std::size_t(ANombre + 20)));
        cv_xi::LibererMemoire(FItems);
        FItems = nouveau;
        FCapacity = ANombre + 20;
    }
    if (ANombre > 0)
        std::memcpy(FItems, AValeurs, sizeof(T) * std::size_t(ANombre));
    FCount = ANombre;
    // After Clear inside a level the storage is set aside and nothing needs
    // journaling; without a level there is no journal.
}

template <class T>
void TCollection_Transactionnelle<T>::AnnulerOperation(TypeGenreRollback AGenre, const Byte* ACharge)
{
    switch (AGenre) {
    case TypeGenreRollback::opInsert:
    case TypeGenreRollback::opDel:
    case TypeGenreRollback::opSet: {
        TChargeValeur charge;
        std::memcpy(&charge, ACharge, sizeof charge);
        if (AGenre == TypeGenreRollback::opInsert)
            InsererA(charge.Position, charge.Valeur);
        else if (AGenre == TypeGenreRollback::opDel)
            Delete(charge.Position);
        else
            FItems[charge.Position] = charge.Valeur;
        break;
    }
    case TypeGenreRollback::opMove: {
        TChargeDeplacement charge;
        std::memcpy(&charge, ACharge, sizeof charge);
        Deplacer(charge.De, charge.Vers);
        break;
    }
    default:
        break;
    }
}

template class TCollection_Transactionnelle<Cardinal>;
template class TCollection_Transactionnelle<quint64>;
template class TCollection_Transactionnelle<TArticleXi_*>;

// ---------------------------------------------------------------------------
// TEnsemble_Transactionnel

bool TEnsemble_Transactionnel::Chercher(Cardinal AValeur, Integer& APos) const
{
    Integer bas = 0;
    Integer haut = FCount;
    while (bas < haut) {
        const Integer milieu = Integer(unsigned(bas + haut) >> 1);
        if (FItems[milieu] < AValeur)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    APos = bas;
    return bas < FCount && FItems[bas] == AValeur;
}

bool TEnsemble_Transactionnel::Add(Cardinal AValeur)
{
    Integer pos;
    if (FCount > 0 && FItems[FCount - 1] < AValeur)
        pos = FCount; // appending in order is the common case
    else if (Chercher(AValeur, pos))
        return false;
    InsererA(pos, AValeur);
    return true;
}

bool TEnsemble_Transactionnel::Contains(Cardinal AValeur) const
{
    Integer pos;
    return Chercher(AValeur, pos);
}

Integer TEnsemble_Transactionnel::Find(Cardinal AValeur) const
{
    Integer pos;
    return Chercher(AValeur, pos) ? pos : -(FCount + 1);
}

bool TEnsemble_Transactionnel::Remove(Cardinal AValeur)
{
    Integer pos;
    if (!Chercher(AValeur, pos))
        return false;
    Delete(pos);
    return true;
}

Integer TEnsemble_Transactionnel::RemoveEnsemble(const TEnsemble_Transactionnel& AAutre)
{
    if (FCount == 0 || AAutre.FCount == 0)
        return 0;
    QList<Cardinal> restants;
    restants.reserve(FCount);
    Integer j = 0;
    for (Integer i = 0; i < FCount; ++i) {
        const Cardinal v = FItems[i];
        while (j < AAutre.FCount && AAutre.FItems[j] < v)
            ++j;
        if (j < AAutre.FCount && AAutre.FItems[j] == v)
            continue;
        restants.append(v);
    }
    const Integer retires = FCount - Integer(restants.size());
    if (retires > 0)
        AssignSorted(restants);
    return retires;
}

void TEnsemble_Transactionnel::AssignSorted(const Cardinal* AValeurs, Integer ANombre)
{
    for (Integer i = 1; i < ANombre; ++i)
        if (AValeurs[i] < AValeurs[i - 1]) {
            Clear();
            throw ERangeError(QString(RS_CollectionsTransactionnelles::SListeNonTriee));
        }
    // Equal neighbours are kept once.
    QList<Cardinal> valeurs;
    const Cardinal* source = AValeurs;
    Integer nombre = ANombre;
    for (Integer i = 1; i < ANombre; ++i)
        if (AValeurs[i] == AValeurs[i - 1]) {
            valeurs.reserve(ANombre);
            valeurs.append(AValeurs[0]);
            for (Integer k = 1; k < ANombre; ++k)
                if (AValeurs[k] != AValeurs[k - 1])
                    valeurs.append(AValeurs[k]);
            source = valeurs.constData();
            nombre = Integer(valeurs.size());
            break;
        }
    RemplacerPar(source, nombre);
}

// ---------------------------------------------------------------------------
// TListe_Transactionnelle

void TListe_Transactionnelle::Assign(const Cardinal* AValeurs, Integer ANombre)
{
    RemplacerPar(AValeurs, ANombre);
}

bool TListe_Transactionnelle::RemoveOnce(Cardinal AValeur)
{
    for (Integer i = FCount - 1; i >= 0; --i)
        if (FItems[i] == AValeur) {
            Delete(i);
            return true;
        }
    return false;
}

Integer TListe_Transactionnelle::RemoveAll(Cardinal AValeur)
{
    Integer n = 0;
    for (Integer i = FCount - 1; i >= 0; --i)
        if (FItems[i] == AValeur) {
            Delete(i);
            ++n;
        }
    return n;
}

Integer TListe_Transactionnelle::RemoveEnsemble(const TEnsemble_Transactionnel& AEnsemble)
{
    if (AEnsemble.Count() == 0 || FCount == 0)
        return 0;
    if (AEnsemble.Count() == 1)
        return RemoveAll(AEnsemble.Premier());
    QList<Cardinal> gardes;
    gardes.reserve(FCount);
    for (Integer i = 0; i < FCount; ++i)
        if (!AEnsemble.Contains(FItems[i]))
            gardes.append(FItems[i]);
    const Integer retires = FCount - Integer(gardes.size());
    if (retires > 0)
        Assign(gardes);
    return retires;
}
