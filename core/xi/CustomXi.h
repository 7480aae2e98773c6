#pragma once
// The in-memory table: one table per record type, holding records called
// articles, each known by its number (from 1; 0 is no article). Articles are
// created, modified and deleted only through the table, which asks and tells
// its hooks (indexes, number sets kept in step, other observers) around every
// change and keeps every change undoable inside nested transactions.
//
// The engine knows a record type only through its description (size, copy
// and clear procedures, type information): it is compiled once, and the
// typed layer (Xi.h) adds nothing but inline casts for each record type.
//
// An article is a 16-byte header followed by the record. Articles, backup
// copies and scratch records come from block allocators, never one by one
// from the general heap.
//
// Transactions. Opening a level only counts; the first change inside it
// materializes the open levels into one transaction that remembers the
// table's counters, journals the article list and the free numbers, keeps a
// backup copy of each modified record and the lists of articles created and
// deleted. Committing hands this to the enclosing level; rolling back puts
// everything back as it was when the level materialized.
//
// Refusals (by a hook, or a missing article) are reported by the result and
// the last status, never by exceptions.

#include "core/xi/CollectionsTransactionnelles.h"

#include "core/object/AllocateurParBloc.h"
#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/Methode.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/TypInfo.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>
#include <type_traits>
#include <vector>

class TCustomXi;
class THookXi;
class TIndexXi;
class TIndexCreation_;
class TIndexComparaison_;
class TInfosChamps;
class TComparateurChamps;
class TInfoChamp;
struct ISerialisateurParametre;
using TInfoChampDynArray = QList<TInfoChamp*>;

// Process-wide debugging switches.
struct TOptionsDebogageXi
{
    // Exception messages name the table and the referencings involved.
    static inline bool MessagesDetailles = false;
    // Sorted indexes check their order after every change (slow).
    static inline bool TestsIndex = false;
};

// Last status values of a table operation.
inline constexpr Integer CXiCree = 1;
inline constexpr Integer CXiFait = 0;
inline constexpr Integer CXiCleSuivante = 2;
inline constexpr Integer CXiCreationRefusee = -2;
inline constexpr Integer CXiSuppressionArticleInexistant = -3;
inline constexpr Integer CXiModificationArticleInexistant = -4;
inline constexpr Integer CXiModificationRefusee = -5;

// The last status of the last table operation made on this thread.
extern thread_local Integer DerniereErreurXiThread;

// ---------------------------------------------------------------------------
// Articles.

struct TArticleXi_
{
    // Which transaction level created or saved the article; 0 outside any
    // transaction, -2 once created in a level committed at the outermost
    // position, -1 after its own release.
    Integer FTransaction = 0;
    // Its number in its table; 0 only in the table's empty article.
    Cardinal FNumero = 0;
    union {
        // Backup copies: the live article whose former record the copy keeps.
        TArticleXi_* FSource = nullptr;
        // Live articles created in an open level: their place in that
        // level's list of created articles (so that deleting them is O(1)).
        qintptr FPlaceCrees;
    };

    void* Contenu() { return this + 1; }
    const void* Contenu() const { return this + 1; }
    static TArticleXi_* DeContenu(const void* AContenu)
    {
        return const_cast<TArticleXi_*>(static_cast<const TArticleXi_*>(AContenu) - 1);
    }
};
static_assert(sizeof(TArticleXi_) == 16, "a 16-byte article header");

// What the engine knows of a record type.
struct TypeDescriptionEnregistrement
{
    PTypeInfo TypeInfo = nullptr;
    // The record has managed members (strings, dynamic arrays, interfaces).
    bool Gere = false;
    bool DestructeurNecessaire = false;
    Cardinal OffsetEnregistrement = sizeof(TArticleXi_);
    Cardinal TailleEnregistrement = 0;
    // Full typed copy; nullptr when a raw copy of the size is right.
    void (*ProcCopie)(const void* ASource, void* ADestination) = nullptr;
    // Gives zeroed memory its empty record; nullptr when zeros are empty.
    void (*ProcConstruction)(void* AEnregistrement) = nullptr;
    // Releases the managed members; nullptr for unmanaged records.
    void (*ProcFinalisation)(void* AEnregistrement) = nullptr;
    // Moves a record into zeroed memory, leaving the source empty-valued;
    // nullptr when a copy is as cheap.
    void (*ProcDeplacement)(void* ASource, void* ADestination) = nullptr;

    void Copier(const void* ASource, void* ADestination) const
    {
        if (ProcCopie)
            ProcCopie(ASource, ADestination);
        else
            std::memcpy(ADestination, ASource, TailleEnregistrement);
    }
    // Finalizes the managed members, then makes the record empty.
    void Vider(void* AEnregistrement) const
    {
        if (ProcFinalisation)
            ProcFinalisation(AEnregistrement);
        std::memset(AEnregistrement, 0, TailleEnregistrement);
        if (ProcConstruction)
            ProcConstruction(AEnregistrement);
    }
    // Zeroed memory to an empty record.
    void Construire(void* AEnregistrement) const
    {
        std::memset(AEnregistrement, 0, TailleEnregistrement);
        if (ProcConstruction)
            ProcConstruction(AEnregistrement);
    }
    void Finaliser(void* AEnregistrement) const
    {
        if (ProcFinalisation)
            ProcFinalisation(AEnregistrement);
    }
};

// The description of T; records are plain structs with all-zero defaults.
template <class T>
TypeDescriptionEnregistrement DecrireEnregistrement()
{
    static_assert(alignof(T) <= 8, "records are aligned on at most 8 bytes");
    TypeDescriptionEnregistrement d;
    d.TypeInfo = ::TypeInfo<T>();
    d.TailleEnregistrement = sizeof(T);
    if constexpr (!std::is_trivially_copyable_v<T>) {
        d.Gere = true;
        d.ProcCopie = [](const void* s, void* dst) { *static_cast<T*>(dst) = *static_cast<const T*>(s); };
        d.ProcConstruction = [](void* p) { new (p) T(); };
        d.ProcFinalisation = [](void* p) { static_cast<T*>(p)->~T(); };
        d.ProcDeplacement = [](void* s, void* dst) { new (dst) T(std::move(*static_cast<T*>(s))); };
    } else if constexpr (!std::is_trivially_default_constructible_v<T>) {
        d.ProcConstruction = [](void* p) { new (p) T(); };
    }
    return d;
}

// ---------------------------------------------------------------------------
// Allocators.

// Articles come in blocks that grow by half from the first block's size up
// to 2 MB, then stay at 2 MB (on huge pages): a large table wastes at most
// one block. Released articles are recycled through a free list; Clear
// frees every block at once.
class TAllocateurArticlesXi : public TObject
{
    CV_CLASSE(TAllocateurArticlesXi, TObject)

    TAllocateurArticlesXi(const TypeDescriptionEnregistrement* ADescription, Integer ANbPremierBloc);
    ~TAllocateurArticlesXi() override { Clear(); }
    TAllocateurArticlesXi(const TAllocateurArticlesXi&) = delete;
    TAllocateurArticlesXi& operator=(const TAllocateurArticlesXi&) = delete;

    // A header at zero and an empty record.
    TArticleXi_* AllouerArticle()
    {
        auto* a = static_cast<TArticleXi_*>(Allouer());
        a->FTransaction = 0;
        a->FNumero = 0;
        a->FSource = nullptr;
        if (FDescription->Gere || FDescription->ProcConstruction)
            FDescription->Construire(a->Contenu());
        return a;
    }
    // A header at zero and a zeroed record, not yet constructed.
    TArticleXi_* AllouerArticleNonConstruit()
    {
        auto* a = static_cast<TArticleXi_*>(Allouer());
        a->FTransaction = 0;
        a->FNumero = 0;
        a->FSource = nullptr;
        std::memset(a->Contenu(), 0, FDescription->TailleEnregistrement);
        return a;
    }
    // Releases the managed members of the record and recycles the memory.
    void RelacherArticle(TArticleXi_* AArticle)
    {
        FDescription->Finaliser(AArticle->Contenu());
        AArticle->FTransaction = -1;
        *reinterpret_cast<void**>(&AArticle->FSource) = FRecyclage;
        FRecyclage = AArticle;
        --FNbElemsAlloues;
    }
    // Frees every block; the articles' records must be finalized already.
    void Clear();
    Integer NbElemsAlloues() const { return FNbElemsAlloues; }

private:
    void* Allouer()
    {
        ++FNbElemsAlloues;
        if (FRecyclage) {
            void* element = FRecyclage;
            FRecyclage = *reinterpret_cast<void**>(&static_cast<TArticleXi_*>(element)->FSource);
            return element;
        }
        if (FLibre == FFinBloc)
            NouveauBloc();
        void* element = FLibre;
        FLibre += FTailleElement;
        return element;
    }
    void NouveauBloc();

    struct TEnteteBloc
    {
        TEnteteBloc* Precedent;
        std::size_t Reserve;
    };
    const TypeDescriptionEnregistrement* FDescription;
    std::size_t FTailleElement;
    Integer FNbPremierBloc;
    Integer FNbProchainBloc;
    TEnteteBloc* FDernierBloc = nullptr;
    char* FLibre = nullptr;
    char* FFinBloc = nullptr;
    void* FRecyclage = nullptr;
    Integer FNbElemsAlloues = 0;
};

class TAllocateurBackups : public TAllocateurArticlesXi
{
    CV_CLASSE(TAllocateurBackups, TAllocateurArticlesXi)
    using TAllocateurArticlesXi::TAllocateurArticlesXi;
};

class TAllocateurBufferTmp : public TAllocateurParBloc
{
    CV_CLASSE(TAllocateurBufferTmp, TAllocateurParBloc)
    using TAllocateurParBloc::TAllocateurParBloc;
};

// ---------------------------------------------------------------------------
// Transactions.

// The table's state when a level materialized. Tables with more state to
// undo derive from it (see TCustomXi::NouvelInstantane).
class TInstantaneXi
{
public:
    virtual ~TInstantaneXi() = default;

    struct TInfosTransaction* TransactionCourante = nullptr;
    Integer NbTransactionsEnAttente = 0;
    Cardinal NbArticles = 0;
    // The hooks told of the materialization and their saved states, in hook order.
    QList<THookXi*> Hooks;
    QList<TObject*> EtatsHooks;
};

struct TInfosTransaction
{
    TInstantaneXi* Instantane = nullptr;
    Integer Niveau = 0;
    std::vector<TArticleXi_*> Backups;
    std::vector<TArticleXi_*> Crees;
    std::vector<TArticleXi_*> Supprimes;
};

// One level opened on one table.
struct TypeTransactionXi
{
    TCustomXi* FXi = nullptr;

    void Valider();
    void Annuler();
};

// ---------------------------------------------------------------------------
// Hooks.

using TypeEnregistrementsXi = QList<const void*>;

class THookXi : public TObjetInterfacable
{
    CV_CLASSE(THookXi, TObjetInterfacable)

    explicit THookXi(TCustomXi* ATable);
    // Leaves its table.
    ~THookXi() override;

    virtual bool AvantCreation(Cardinal ANumero, const void* AEnregistrement);
    virtual void ApresCreation(Cardinal ANumero);
    virtual bool AvantModification(Cardinal ANumero, const void* AEnregistrementCourant, const void* ANouvelEnregistrement);
    virtual void ApresModification(Cardinal ANumero);
    virtual bool AvantSuppression(const TCardinalDynArray& ANumeros, const TypeEnregistrementsXi& AEnregistrements);
    virtual void ApresSuppression(const TCardinalDynArray& ANumeros);
    virtual void AvantVidage();
    // A level materializes: answers the hook's saved state (which the table
    // will own), or nil.
    virtual TObject* DebutTransaction() = 0;
    virtual void AnnulationTransaction(TObject* AEtat, Integer APosition) = 0;
    virtual void ValidationTransaction(TObject* AEtat, Integer APosition) = 0;

    TCustomXi* Table() const { return FTable; }

protected:
    friend class TCustomXi;
    TCustomXi* FTable;
};

// ---------------------------------------------------------------------------
// Exceptions.

namespace RS_CustomXi {
CV_RESOURCESTRING(CustomXi, SArticleInexistant, "Article inexistant")
}

class EExceptionArticleInexistant : public Exception
{
    CV_EXCEPTION(EExceptionArticleInexistant, Exception)

    EExceptionArticleInexistant(const TCustomXi* ATable, Cardinal ANumero);

    const TCustomXi* FTable = nullptr;
    Cardinal FNumero = 0;
};

// ---------------------------------------------------------------------------
// The table.

using TComparaisonEnregistrements = TMethode<Integer(const void*, const void*)>;
using TFiltreArticleXi = TMethode<bool(Cardinal, const void*)>;

// Index declarations (IndexXi.h).
CV_ENUM(TypeModeIndexation, modeNonIndexe, modeUnique, modeNonUnique)
using TProcModeIndex_ = TMethode<TypeModeIndexation(const void*)>;
using TComparateurContenu_ = TMethode<Integer(const void*, const void*, Integer)>;
using TypeTableauDoublons = QList<TCardinalDynArray>;
using TResolveurDoublons = TMethode<void(const TypeTableauDoublons&)>;

class TCustomXi : public TObjetInterfacable
{
    CV_CLASSE(TCustomXi, TObjetInterfacable)

    explicit TCustomXi(const TypeDescriptionEnregistrement& ADescription);
    // Rolls back every open level first.
    ~TCustomXi() override;
    TCustomXi(const TCustomXi&) = delete;
    TCustomXi& operator=(const TCustomXi&) = delete;

    // --- Virtual operations ---

    // Restores the state kept in a snapshot.
    virtual void CopierEtat(const TInstantaneXi& ASource);
    virtual void ValiderTransaction();
    virtual void AnnulerTransaction();
    // The new number, 0 when a hook refused.
    [[nodiscard]] virtual Cardinal CreerArticle(const void* AEnregistrement);
    [[nodiscard]] virtual bool ModifierArticle(Cardinal ANumero, const void* ANouvelEnregistrement);
    virtual void ViderEnregistrement(void* AEnregistrement);
    // All or nothing. A number given twice is deleted once.
    [[nodiscard]] virtual bool SupprimerArticles(const TCardinalDynArray& ANumeros);
    virtual bool EstModifiable(Cardinal ANumero);
    virtual bool EstSupprimable(Cardinal ANumero);
    virtual TCustomXi* DebuterTransaction();
    virtual void Vider();
    // For messages: the class name.
    virtual QString ToString() const { return ClassName(); }

    // --- Reading ---

    static Cardinal NbArticles(const TCustomXi* ATable) { return ATable ? ATable->FNbArticles : 0; }
    Cardinal NbArticles() const { return FNbArticles; }
    bool ArticleExiste(Cardinal ANumero) const { return ArticleDe(ANumero) != nullptr; }
    // Raises EExceptionArticleInexistant unless the number exists (or is 0
    // and zero is allowed); a nil table raises too.
    static void VerifierArticleExiste(const TCustomXi* ATable, Cardinal ANumero, bool AZeroAutorise);
    void VerifierArticleExiste(Cardinal ANumero, bool AZeroAutorise) const { VerifierArticleExiste(this, ANumero, AZeroAutorise); }
    // For a number that designates nothing: mode 0 nil, 1 raises, 2 and 3
    // the empty article, any other mode nil.
    TArticleXi_* GetArticle(Cardinal ANumero, Byte AMode) const
    {
        TArticleXi_* a = ArticleDe(ANumero);
        return a ? a : ArticleAbsent(ANumero, AMode);
    }
    // The article's record, or the empty record, copied in every case.
    bool LireArticle(Cardinal ANumero, void* ADestination) const;
    static void* ContenuArticle(const TCustomXi* ATable, Cardinal ANumero)
    {
        TArticleXi_* a = ATable ? ATable->ArticleDe(ANumero) : nullptr;
        return a ? a->Contenu() : nullptr;
    }
    static Cardinal NumeroDuContenu(const void* AContenu) { return TArticleXi_::DeContenu(AContenu)->FNumero; }
    TCardinalDynArray GetNumerosArticles() const;
    TCardinalDynArray FiltrerNumerosExistants(const TCardinalDynArray& ANumeros) const;
    Cardinal ProchainNumero() const { return FNumerosLibres->Count() > 0 ? FNumerosLibres->Premier() : FNbArticles + 1; }
    Cardinal ArticleAuHasard() const;
    QList<THookXi*> HooksRefusantCreation(const void* AEnregistrement);
    bool EstEnTransaction() const { return FTransactionCourante || FNbTransactionsEnAttente > 0; }
    TInfosChamps* GetInfosChamps();
    QStringList GetNomsChamps();
    // Fields that hold a secret (a password): the inspection viewer shows
    // them masked, with what they hold inside them.
    void DeclarerChampSecret(const QString& AChamp) { FChampsSecrets.append(AChamp); }
    const QStringList& ChampsSecrets() const { return FChampsSecrets; }
    // Whether a field name is a secret field or lies inside one.
    bool EstChampSecret(const QString& AChamp) const;
    TComparateurChamps* CreerComparateurChamps(const QStringList& AChamps);
    // The serializer of the record type chosen from its type information
    // (one entry per field), made on first use and kept; nil when the rule
    // covers no serializer for the type.
    Ref<ISerialisateurParametre> GetSerialiseurAuto();
    // The existing numbers the filter keeps, sorted by the comparison (ties:
    // smaller number first); a repeated number kept once when asked.
    TCardinalDynArray TrierNumeros(const TCardinalDynArray& ANumeros, const TComparaisonEnregistrements& AComparaison,
                                   const TFiltreArticleXi& AFiltre = {}, bool ASansDoublons = false) const;
    Integer DerniereErreur() const { return FDerniereErreur; }
    // Also the per-thread copy: the status of a thread's last operation is
    // never another thread's.
    void SetDerniereErreur(Integer AValeur)
    {
        FDerniereErreur = AValeur;
        DerniereErreurXiThread = AValeur;
    }
    THookXi* HookRefus() const { return FHookRefus; }

    // The article of a number, nil when the number designates none.
    TArticleXi_* ArticleDe(Cardinal ANumero) const
    {
        return ANumero - 1 < Cardinal(FListeArticles->Count()) ? FListeArticles->GetVal(Integer(ANumero - 1)) : nullptr;
    }
    // Highest existing number.
    Cardinal NumeroMax() const { return FNbArticles + Cardinal(FNumerosLibres->Count()); }
    const TEnsemble_Transactionnel& NumerosLibres() const { return *FNumerosLibres; }
    const TypeDescriptionEnregistrement& Description() const { return FDescription; }
    TArticleXi_* ArticleVide() const { return FArticleVide; }
    TInfosTransaction* TransactionCourante() const { return FTransactionCourante; }
    Integer NbTransactionsEnAttente() const { return FNbTransactionsEnAttente; }

    // --- Hooks ---

    // The table owns its hooks and frees them with itself.
    void AjouterHook(THookXi* AHook);
    // Removes the last occurrence; nothing when absent.
    void RetirerHook(THookXi* AHook);
    const QList<THookXi*>& Hooks() const { return FHooks; }
    // The hooks as they are when a change starts: one that adds or removes
    // hooks does not change who hears that change. The few hooks of a table
    // are copied on the stack: a load pays no shared-list counting per
    // article.
    class TInstantaneHooks
    {
    public:
        explicit TInstantaneHooks(const QList<THookXi*>& AHooks) : FNombre(AHooks.size())
        {
            if (FNombre <= qsizetype(std::size(FLocaux)))
                std::copy(AHooks.cbegin(), AHooks.cend(), FLocaux);
            else
                FCopie = AHooks;
        }
        THookXi* const* begin() const { return FNombre <= qsizetype(std::size(FLocaux)) ? FLocaux : FCopie.constData(); }
        THookXi* const* end() const { return begin() + FNombre; }

    private:
        THookXi* FLocaux[4];
        qsizetype FNombre;
        QList<THookXi*> FCopie;
    };
    TInstantaneHooks InstantaneHooks() const { return TInstantaneHooks(FHooks); }
    // AAppel(hook) on each hook of the list as it is now, until one answers
    // false: that one is answered (nil when none). A lone hook, the common
    // case, is called without a copy of the list.
    template <class F>
    THookXi* PremierHookRefusant(F&& AAppel) const
    {
        if (FHooks.size() == 1) {
            THookXi* h = FHooks.constFirst();
            return AAppel(h) ? nullptr : h;
        }
        for (THookXi* h : InstantaneHooks())
            if (!AAppel(h))
                return h;
        return nullptr;
    }

    // --- Records ---

    void CopierEnregistrement(const void* ASource, void* ADestination) const { FDescription.Copier(ASource, ADestination); }
    void ViderFenetre(void* AEnregistrement) const { FDescription.Vider(AEnregistrement); }
    void* AllouerEnregistrementTemporaire(bool AMettreAZero);
    void LibererEnregistrementTemporaire(void* ABuffer, bool AFinaliser);

    // --- Indexes (IndexXi.cpp) ---

    TIndexCreation_* IndexCreation() const { return FIndexCreation; }
    // A sorted index on the named fields ("!Nom" descending, "Nom^" without
    // accents), optionally filtered by a Boolean field ("!Champ": indexed
    // when false).
    TIndexComparaison_* CreerIndex(bool AUnique, const QStringList& AChamps, const QString& AChampBool = QString());
    // What CreerIndex builds an index from: the field comparer (the index
    // will own it), the mode function and its object.
    TComparateurChamps* PreparerIndex(bool AUnique, const QStringList& AChamps, const QString& AChampBool,
                                      TProcModeIndex_& AMode, TObject*& AObjetMode);
    TIndexComparaison_* CreerIndexParComparateur(bool AUnique, const TComparateurContenu_& AComparateur, TObject* AObjetComparateur);
    // The mode function for a Boolean field (or uniform with no name) and the
    // object it needs (nil when none; the index will own it).
    void GetModeParChampBool(const QString& AChampBool, bool AUnique, TProcModeIndex_& AMode, TObject*& AObjet);
    void RendreIndexNonUnique(TIndexComparaison_* AIndex);
    void RendreIndexUnique(TIndexComparaison_* AIndex, const TResolveurDoublons& AResolveur = {});
    QList<TIndexComparaison_*> IndexesComparaison() const;
    QList<TIndexComparaison_*> IndexesUniques() const;
    static TInfoChampDynArray ChampsIndex(const TIndexComparaison_* AIndex);
    TIndexComparaison_* ChercherIndexSurChamps(const TInfoChampDynArray& AChamps) const;
    TIndexComparaison_* CreerIndexInterne(TComparateurChamps* AComparateur);

    // Loading a stored base: while the count is above 0, unique indexes
    // accept articles whose key is already there and defer placing them;
    // every article is kept. The end of the outermost load places them all,
    // so that the next creation or modification is checked against every
    // loaded key.
    void DebuterChargement() { ++FNbChargements; }
    // Room for ANombre more articles in the load under way, so that a large
    // load grows nothing article by article. The caller has checked the
    // count against the bytes that hold them.
    void ReserverChargement(Cardinal ANombre);
    void TerminerChargement();
    bool EnChargement() const { return FNbChargements > 0; }
    // Applying changes the server has already accepted: while the count is
    // above 0, unique indexes place a repeated key beside its equals at once
    // instead of refusing it (TXiClientServeur_::AppliquerCreation...).
    void DebuterApplicationFaits() { ++FNbApplicationsFaits; }
    void TerminerApplicationFaits() { --FNbApplicationsFaits; }
    // Whether a repeated unique key is refused: only on the table's own
    // changes, neither while loading nor while applying received ones.
    bool UniciteVerifiee() const { return FNbChargements == 0 && FNbApplicationsFaits == 0; }

protected:
    // Snapshots: a new, empty one of the right class, then filled from this
    // table. Descendants with more state to undo override both and
    // CopierEtat.
    virtual TInstantaneXi* NouvelInstantane() const;
    virtual void SauverEtat(TInstantaneXi& ADestination) const;

    // Turns the pending levels into a materialized transaction.
    void Materialiser()
    {
        if (FNbTransactionsEnAttente > 0)
            MaterialiserTransaction();
    }
    // The next CreerArticle (only it: not one a hook makes meanwhile) moves
    // the record given into the table instead of copying it.
    void DeplacerProchainEnregistrement(bool AValeur) { FDeplacerEnregistrement = AValeur; }

private:
    TArticleXi_* ArticleAbsent(Cardinal ANumero, Byte AMode) const;

    QStringList FChampsSecrets;
    void MaterialiserTransaction();
    void LibererArticleSupprime(TArticleXi_* AArticle);
    void ReleaserTousLesArticles();
    static void AjouterCree(TInfosTransaction* ATransaction, TArticleXi_* AArticle);
    static void RetirerCree(TInfosTransaction* ATransaction, TArticleXi_* AArticle);

    TInfosTransaction* FTransactionCourante = nullptr;
    TAllocateurBackups* FAllocateurBackups = nullptr;
    TAllocateurArticlesXi* FAllocateurArticles = nullptr;
    TAllocateurBufferTmp* FAllocateurBufferTmp = nullptr;
    TypeDescriptionEnregistrement FDescription;
    Cardinal FNbArticles = 0;
    QList<THookXi*> FHooks;
    TListeArticlesXi* FListeArticles = nullptr;
    TArticleXi_* FArticleVide = nullptr;
    TEnsemble_Transactionnel* FNumerosLibres = nullptr;
    TInfosChamps* FInfosChamps = nullptr;
    TIndexCreation_* FIndexCreation = nullptr;
    Ref<ISerialisateurParametre> FSerialiseurAuto;
    THookXi* FHookRefus = nullptr;
    Integer FNbTransactionsEnAttente = 0;
    Integer FDerniereErreur = 0;
    Integer FNbChargements = 0;
    Integer FNbApplicationsFaits = 0;
    bool FDeplacerEnregistrement = false;

public:
    // Kept for other components, released with the table.
    TObject* FObjetAuxiliaire = nullptr;
};

// ---------------------------------------------------------------------------
// Whole-table walk in number order; tolerates deletions. Articles created
// during the walk below its position are not visited.

struct TypeParcoursXi
{
    const TCustomXi* FXi = nullptr;
    Cardinal FNumero = 0;

    void Debut(const TCustomXi* AXi)
    {
        FXi = AXi;
        FNumero = 0;
    }
    bool Suivant()
    {
        const Cardinal max = FXi ? FXi->NumeroMax() : 0;
        while (FNumero < max) {
            ++FNumero;
            if (FXi->ArticleDe(FNumero))
                return true;
        }
        return false;
    }
};

// ---------------------------------------------------------------------------
// Number sets kept in step with a table: deleted numbers leave them,
// clearing the table empties them, and they follow its transactions.

class TWrapperCollection;

class TEnsembleNumerosArticles : public TEnsemble_Transactionnel
{
    CV_CLASSE(TEnsembleNumerosArticles, TEnsemble_Transactionnel)

    explicit TEnsembleNumerosArticles(TCustomXi* ATable);
    // Destroys its hook, which leaves the table.
    ~TEnsembleNumerosArticles() override;

private:
    friend class TWrapperCollection;
    TWrapperCollection* FHook = nullptr;
};

class TWrapperCollection : public THookXi
{
    CV_CLASSE(TWrapperCollection, THookXi)

    TWrapperCollection(TCustomXi* ATable, TCollection_Transactionnelle_Cardinal* ACollection, bool APossedeCollection);
    // Frees the collection when it owns it.
    ~TWrapperCollection() override;

    void ApresSuppression(const TCardinalDynArray& ANumeros) override;
    void AvantVidage() override;
    TObject* DebutTransaction() override;
    void AnnulationTransaction(TObject* AEtat, Integer APosition) override;
    void ValidationTransaction(TObject* AEtat, Integer APosition) override;

private:
    friend class TEnsembleNumerosArticles;
    TCollection_Transactionnelle_Cardinal* FCollection;
    bool FPossedeCollection;
};
