#pragma once
// Indexes: the order of a table's articles by rank or by key.
//
// Every table has its creation index (number order, computed from the free
// numbers alone). Sorted indexes are hooks that keep a sorted list of
// article numbers in step with the table, inside its transactions. Their
// order is: the key (comparer at level 0), then the indexing mode (unique
// before non-unique), then the article number. A mode function decides per
// article whether it is indexed and whether its key must be unique; the
// creation or modification that would repeat a unique key is refused.
//
// Non-unique articles and deletions are not placed at once: they wait in
// pending sets and are merged in one pass at the next read, so that loading
// a table costs one sort per index.

#include "core/xi/CustomXi.h"

class TInfoChamp;
class TComparateurChamps;

namespace RS_IndexXi {
CV_RESOURCESTRING(IndexXi, SIndexNonUniforme, "Ne gère pas encore les index non uniformes")
CV_RESOURCESTRING(IndexXi, SErreurTri, "Erreur de tri !")
CV_RESOURCESTRING(IndexXi, SErreurTriMode, "Erreur de tri (mode indexation) !")
CV_RESOURCESTRING(IndexXi, SErreurTriDoublon, "Erreur de tri (doublon) !")
CV_RESOURCESTRING(IndexXi, SErreurTriNumeros, "Erreur de tri (numéros articles sur tri non unique)")
CV_RESOURCESTRING(IndexXi, SDebutApresFin, "fromIndex > toIndex")
CV_RESOURCESTRING(IndexXi, SDebutNegatif, "fromIndex < 0")
CV_RESOURCESTRING(IndexXi, SFinApresTableau, "toIndex > arrayLen")
CV_RESOURCESTRING(IndexXi, SIndexReferencement, "IndexReferencement : ")
} // namespace RS_IndexXi

class EExceptionDetectionDoublon : public Exception
{
    CV_EXCEPTION(EExceptionDetectionDoublon, Exception)
};

// The two constant mode functions; an index using one of them is uniform.
class TAuxDeclIndex
{
public:
    TypeModeIndexation DeclIndexUnique(const void*) { return TypeModeIndexation::modeUnique; }
    TypeModeIndexation DeclIndexNonUnique(const void*) { return TypeModeIndexation::modeNonUnique; }

    static TProcModeIndex_ ModeUnique();
    static TProcModeIndex_ ModeNonUnique();
    static TProcModeIndex_ ChoisirMode(bool AUnique) { return AUnique ? ModeUnique() : ModeNonUnique(); }
};

// Mode function over a Boolean field.
class TFiltreChampBool : public TObject
{
    CV_CLASSE(TFiltreChampBool, TObject)

    TFiltreChampBool(Integer AOffset, TypeModeIndexation AValFaux, TypeModeIndexation AValVrai)
        : FOffset(AOffset), FVals{AValFaux, AValVrai}
    {
    }
    TypeModeIndexation Filtrer(const void* AEnregistrement) const
    {
        return FVals[static_cast<const Byte*>(AEnregistrement)[FOffset] != 0];
    }

    Integer FOffset;
    TypeModeIndexation FVals[2];
};

// Range sorting of articles (stable).
struct TMergeSort
{
    using TComparaison = TMethode<Integer(const TArticleXi_*, const TArticleXi_*)>;
    // Sorts the positions AFrom (included) to ATo (excluded); a range outside
    // the array raises Exception with the range's fault.
    static void SortRange(std::vector<const TArticleXi_*>& ATableau, Integer AFrom, Integer ATo, const TComparaison& AComparaison);
};

// ---------------------------------------------------------------------------

class TIndexXi : public THookXi
{
    CV_CLASSE(TIndexXi, THookXi)

    TIndexXi(TCustomXi* ATable, const TComparateurContenu_& AComparateur, TObject* AObjetComparateur);
    ~TIndexXi() override;

    // Advances a walk by one rank.
    virtual void Suivant(Integer& ARang, Cardinal& ANumero) = 0;
    // The number at a rank (from 1), 0 outside 1..count.
    virtual Cardinal NumeroDeRang(Integer ARang) = 0;
    // 0 when the article is not in the index.
    virtual Integer RangDeNumero(Cardinal ANumero) = 0;
    virtual TCardinalDynArray Numeros() = 0;
    virtual Integer NbArticles() = 0;

    TObject* DebutTransaction() override { return nullptr; }
    void AnnulationTransaction(TObject*, Integer) override {}
    void ValidationTransaction(TObject*, Integer) override {}

    virtual QString ToString() const;

    const TComparateurContenu_& Comparateur() const { return FComparateur; }
    TObject* ObjetComparateur() const { return FObjetComparateur; }

protected:
    TObject* FObjetComparateur;
    TComparateurContenu_ FComparateur;
};

// Number order, from the table's free numbers; not a registered hook.
class TIndexCreation_ : public TIndexXi
{
    CV_CLASSE(TIndexCreation_, TIndexXi)

    explicit TIndexCreation_(TCustomXi* ATable);

    void Suivant(Integer& ARang, Cardinal& ANumero) override;
    Cardinal NumeroDeRang(Integer ARang) override;
    Integer RangDeNumero(Cardinal ANumero) override;
    TCardinalDynArray Numeros() override;
    Integer NbArticles() override;
};

// ---------------------------------------------------------------------------

class TIndexComparaison_ : public TIndexXi
{
    CV_CLASSE(TIndexComparaison_, TIndexXi)

    // The placed articles in index order. Each entry holds the article
    // number (low 32 bits) under an order-preserving image of its first key
    // field (high 32 bits, 0 when the key has none): searches on an integer
    // key then compare within this array and seldom reach the articles.
    class TListeTrieeParNumeros : public TCollection_Transactionnelle<quint64>
    {
        CV_CLASSE(TListeTrieeParNumeros, TCollection_Transactionnelle<quint64>)

        static quint64 Entree(quint32 APrefixe, Cardinal ANumero) { return quint64(APrefixe) << 32 | ANumero; }
        static Cardinal NumeroDe(quint64 AEntree) { return Cardinal(AEntree); }
        static quint32 PrefixeDe(quint64 AEntree) { return quint32(AEntree >> 32); }

        Cardinal Numero(Integer APos) const { return Cardinal(FItems[APos]); }
        quint32 Prefixe(Integer APos) const { return quint32(FItems[APos] >> 32); }
        void Insert(Integer APos, quint64 AEntree) { InsererA(APos, AEntree); }
        void MovePos(Integer ADe, Integer AVers) { Deplacer(ADe, AVers); }
        void Assign(const std::vector<quint64>& AEntrees) { RemplacerPar(AEntrees.data(), Integer(AEntrees.size())); }
        TCardinalDynArray Numeros() const;
        // Removes the entries of the numbers of the set; answers how many went.
        Integer RetirerNumeros(const TEnsemble_Transactionnel& ANumeros);
    };

    // The order-preserving 32-bit image of the first key field, for the
    // integer keys whose comparer is the natural order of their width.
    struct TPrefixeCle
    {
        Integer Offset = 0;
        Byte Largeur = 0; // 0: no image
        bool Signe = false;
        bool Inverse = false;
        // The image is the whole key: equal images are equal keys.
        bool Complet = false;

        quint32 Lire(const void* AEnregistrement) const;
    };

    // Registers itself on the table and places every existing article.
    TIndexComparaison_(TCustomXi* ATable, const TInfoChampDynArray& AChampsCles, const TComparateurContenu_& AComparateur,
                       TObject* AObjetComparateur, const TProcModeIndex_& AProcMode, TObject* AObjetMode);
    static TIndexComparaison_* CreerDepuisChamps(TCustomXi* ATable, TComparateurChamps* AComparateur,
                                                 const TProcModeIndex_& AProcMode, TObject* AObjetMode);
    ~TIndexComparaison_() override;

    void Initialiser() override;

    // --- Reading (each brings the index up to date first) ---

    // The rank of the first placed article whose key is not below the key
    // (one past the last when every key is below), and whether an article
    // with an equal key exists at that level.
    Integer ChercherRang(const void* ACle, Integer ANiveau, bool& AEgal);
    Integer ChercherRang(const void* ACle, Integer ANiveau)
    {
        bool egal;
        return ChercherRang(ACle, ANiveau, egal);
    }
    Cardinal ChercherNumero(const void* ACle, Integer ANiveau = 0);
    Integer NbArticlesEgaux(const void* ACle, Integer ANiveau = 0);
    TCardinalDynArray GetNumerosArticles(const void* ACle, Integer ANiveau = 0);
    QList<TArticleXi_*> GetArticles(const void* ACle, Integer ANiveau = 0);
    TCardinalDynArray TrierNumeros(const TCardinalDynArray& ANumeros, bool ASansDoublons = false);
    TypeTableauDoublons Doublons();

    void Suivant(Integer& ARang, Cardinal& ANumero) override;
    Cardinal NumeroDeRang(Integer ARang) override;
    Integer RangDeNumero(Cardinal ANumero) override;
    TCardinalDynArray Numeros() override;
    Integer NbArticles() override;

    // --- Hooks ---

    bool AvantCreation(Cardinal ANumero, const void* AEnregistrement) override;
    void ApresCreation(Cardinal ANumero) override;
    bool AvantModification(Cardinal ANumero, const void* AEnregistrementCourant, const void* ANouvelEnregistrement) override;
    void ApresModification(Cardinal ANumero) override;
    void ApresSuppression(const TCardinalDynArray& ANumeros) override;
    void AvantVidage() override;
    TObject* DebutTransaction() override;
    void AnnulationTransaction(TObject* AEtat, Integer APosition) override;
    void ValidationTransaction(TObject* AEtat, Integer APosition) override;

    // --- Mode ---

    // Places or drops the pending articles at once; placed articles keep
    // their place.
    void SetProcMode(const TProcModeIndex_& AProcMode, TObject* AObjetMode);
    const TProcModeIndex_& ProcMode() const { return FProcMode; }
    bool EstUniforme() const { return FUniforme != 0; }
    bool EstUnique() const { return FUniforme == 1; }
    TypeModeIndexation Mode(const void* AEnregistrement) const
    {
        return FUniforme == 1 ? TypeModeIndexation::modeUnique
             : FUniforme == 2 ? TypeModeIndexation::modeNonUnique
                              : FProcMode(AEnregistrement);
    }

    const TInfoChampDynArray& ChampsCles() const { return FChampsCles; }
    // Room for ANombre more pending insertions.
    void ReserverInsertions(Integer ANombre) { FInsertionsEnAttente->Reserver(FInsertionsEnAttente->Count() + ANombre); }
    // Places the pending articles and drops the pending deletions.
    void MettreAJour()
    {
        if (FInsertionsEnAttente->Count() > 0 || FSuppressionsEnAttente->Count() > 0)
            MettreAJourEnAttente();
    }
    // Order test (raises Exception on a fault); run after changes when the
    // index-test switch is on. Equal unique keys pass only between articles
    // the index admitted as duplicates (below).
    void TesterCoherence();
    // Articles whose unique key repeats another's and that the index keeps
    // on purpose: placed by a load, when the index was built over existing
    // articles, or by a change received from the server. An article leaves
    // the set when it is deleted or its key or mode changes.
    const TEnsemble_Transactionnel& DoublonsAdmis() const { return *FDoublonsAdmis; }
    // The sorted numbers as they are, without bringing the index up to date.
    const TListeTrieeParNumeros& NumerosTries() const { return *FNumerosTries; }

    const TPrefixeCle& PrefixeCle() const { return FPrefixe; }

private:
    const void* ContenuDe(Cardinal ANumero) const { return Table()->ArticleDe(ANumero)->Contenu(); }
    quint64 EntreeDe(Cardinal ANumero, const void* AEnregistrement) const
    {
        return TListeTrieeParNumeros::Entree(FPrefixe.Largeur ? FPrefixe.Lire(AEnregistrement) : 0, ANumero);
    }
    quint64 EntreeDe(Cardinal ANumero) const { return EntreeDe(ANumero, ContenuDe(ANumero)); }
    // Comparison of the article at a position with (key, mode, number).
    Integer ComparerA(Integer APosition, const void* ACle, quint32 APrefixe, TypeModeIndexation AMode, Cardinal ANumero,
                      Integer ANiveau, bool& AEgal) const;
    // The search on the entries alone (uniform index, whole key in the image).
    Integer ChercherDansEntrees(quint32 APrefixe, TypeModeIndexation AMode, Cardinal ANumero, Integer ADebut, bool& AEgal);
    void CalculerPrefixe();
    // First position not below the target, from ADebut; AEgal tells whether
    // a probe met an equal key (other than the article ANumero itself).
    Integer Chercher(const void* ACle, TypeModeIndexation AMode, Cardinal ANumero, Integer ANiveau, Integer ADebut, bool& AEgal);
    // Position of a placed article, -1 when it is not placed.
    Integer PositionExacte(Cardinal ANumero);
    void AppliquerSuppressionsEnAttente();
    void MettreAJourEnAttente();
    void Placer(Cardinal ANumero);
    // Admits the unique article at a position, and its unique neighbours,
    // when their keys are equal.
    void AdmettreSiDoublon(Integer APosition);
    void AdmettrePaire(Integer APosition1, Integer APosition2);
    bool MemeCle(Integer APosition1, Integer APosition2) const;
    bool UniqueA(Integer APosition) const;
    void Construire();
    void CalculerUniformite();

    TListeTrieeParNumeros* FNumerosTries;
    TInfoChampDynArray FChampsCles;
    TypeModeIndexation FNouveauMode = TypeModeIndexation::modeNonIndexe;
    Byte FEtatPlacement = 0;
    TProcModeIndex_ FProcMode;
    TObject* FObjetMode;
    Integer FDernierRang = 0;
    Integer FAncienRang = 0;  // position (or pending position) before a modification
    Integer FNouveauRang = 0; // position computed by a before-hook
    bool FNouveauEgal = false; // the before-hook met an equal key (and accepted it)
    TEnsemble_Transactionnel* FInsertionsEnAttente;
    TEnsemble_Transactionnel* FSuppressionsEnAttente;
    TEnsemble_Transactionnel* FDoublonsAdmis;
    Byte FUniforme = 0; // 1 unique, 2 non-unique, 0 by the mode function
    TPrefixeCle FPrefixe;
};

// The index made for the referencing checks.
class TIndexComparaisonInterne_ : public TIndexComparaison_
{
    CV_CLASSE(TIndexComparaisonInterne_, TIndexComparaison_)
    using TIndexComparaison_::TIndexComparaison_;

    QString ToString() const override;
};

// ---------------------------------------------------------------------------
// Walk along an index.

struct TypeParcoursTrie
{
    Byte FEtat = 0; // 0 not started, 1 walking, 2 ended
    Integer FRang = 0;
    Cardinal FNumero = 0;
    TIndexXi* FIndex = nullptr;
    TCustomXi* FXi = nullptr;

    void Debut(TIndexXi* AIndex);
    // Starts at the first key not below the key; answers whether it is equal.
    bool DebutRecherche(TIndexComparaison_* AIndex, const void* ACle, Integer ANiveau = 0);
    // Whether there is a current article; the first call gives the starting
    // article without moving.
    bool Suivant();
    bool SuivantAvecContenu(void* AEnregistrement);
};
