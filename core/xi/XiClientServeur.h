#pragma once
// The table on which every domain table of a base stands. On top of the
// current-article table it adds:
// - a stable identifier: when the record has a Cardinal field "Ident", the
//   table issues Ident values to new articles, keeps an index on it and
//   finds articles by Ident; an article's Ident never changes;
// - referencing between tables: fields holding the number (or the Ident) of
//   an article of another table are declared once; creations and changes
//   are refused when such a field designates nothing, deletions while other
//   articles still refer to the article. Every check is an index search;
// - a persistence: when set, changes are handed to it instead of being
//   applied (the networked base turns them into commands).
// Creer, Modifier and Supprimer check, then apply or hand over, and raise an
// EOperationImpossibleCS descendant on refusal, having changed nothing.

#include "core/xi/XiCourant.h"

#include "core/containers/Listes.h"
#include "core/object/DictionnaireExtensions.h"

#include <QHash>

class TXiClientServeur_;
class TReferencement;
using TReferencements = QList<TReferencement*>;

struct IPersistanceXi : virtual IInterface
{
    CV_INTERFACE(IPersistanceXi, IInterface, "{138BD8AB-C48E-4CFB-A310-A11BED962A40}")
    virtual Cardinal Creer(const void* AEnregistrement) = 0;
    virtual bool Modifier(Cardinal ANumero, const void* AEnregistrement) = 0;
    virtual void Supprimer(const TCardinalDynArray& ANumeros) = 0;
    virtual QString GetNomPersistance() = 0;
};

struct IXiClientServeur : virtual IInterface
{
    CV_INTERFACE(IXiClientServeur, IInterface, "{A2413BD6-3364-4962-806E-9F975AB2BE78}")
    virtual Ref<IPersistanceXi> GetPersistance() = 0;
    virtual void SetPersistance(const Ref<IPersistanceXi>& APersistance) = 0;
};

// The tables indexed by the values of each genre enumeration (position = the
// value; nil where a value has no table). Set up by the base.
class TAssocParGenreValeurEtTable : public TObject
{
    CV_CLASSE(TAssocParGenreValeurEtTable, TObject)

    void Ajouter(PTypeInfo AGenre, const QList<TXiClientServeur_*>& ATables) { FAssoc.insert(AGenre, ATables); }
    QList<TXiClientServeur_*> Tables(PTypeInfo AGenre) const { return FAssoc.value(AGenre); }

    QHash<PTypeInfo, QList<TXiClientServeur_*>> FAssoc;
};

// A value a field must not designate; the rest of the chain is freed with it.
class TListeValInterdites : public TObject
{
    CV_CLASSE(TListeValInterdites, TObject)

    TListeValInterdites(Cardinal AValeur, TListeValInterdites* ANext) : FValeur(AValeur), FNext(ANext) {}
    ~TListeValInterdites() override { Liberer(FNext); }
    bool Contient(Cardinal AValeur) const
    {
        for (const TListeValInterdites* l = this; l; l = l->FNext)
            if (l->FValeur == AValeur)
                return true;
        return false;
    }

    Cardinal FValeur;
    TListeValInterdites* FNext;
};

// The new value of a referencing field: (destination table, designated
// number, by Ident, null allowed).
using TConversionReference = TMethode<Cardinal(TXiClientServeur_*, Cardinal, bool, bool)>;

// ---------------------------------------------------------------------------
// Referencings

class TReferencement : public TObject
{
    CV_CLASSE(TReferencement, TObject)

    TReferencement(TInfoChamp* AChamp, TXiClientServeur_* AOwner) : FChamp(AChamp), FOwner(AOwner) {}

    // The field designates an existing article (or is a valid null).
    virtual bool EstValide(const void* AEnregistrement) = 0;
    virtual TXiClientServeur_* TableDestination(const void* AEnregistrement) = 0;
    // The designated number (an Ident translated through the destination).
    virtual Cardinal NumeroReference(const void* AEnregistrement) = 0;
    virtual void Convertir(void* AEnregistrement, const TConversionReference& AConversion) = 0;
    virtual bool EstAutoReference() = 0;
    // Adds this referencing to the incoming ones of each destination table.
    virtual void Enregistrer() = 0;
    virtual bool MemeValeur(const void* AEnregistrement1, const void* AEnregistrement2) = 0;
    virtual QList<TXiClientServeur_*> TablesDestination() = 0;
    virtual void LibererValeursInterdites() = 0;
    // The owner's articles whose field designates that article.
    virtual TypeListeCardinal ListeNumerosReferencant(TXiClientServeur_* ADestination, Cardinal ANumero, bool AIgnorerAutoReferences) = 0;
    virtual TListeValInterdites* ValeursInterdites(const void* AEnregistrement) = 0;
    virtual QString TexteDestination() = 0;

    QString ToString();
    QString ToStringAvecNumeros(const TCardinalDynArray& ANumeros);

    Cardinal ValeurChamp(const void* AEnregistrement) const;
    void EcrireValeurChamp(void* AEnregistrement, Cardinal AValeur) const;

    TInfoChamp* FChamp;
    TXiClientServeur_* FOwner;

protected:
    virtual QStringList Options() { return {}; }
};

class TImplReferencement : public TReferencement
{
    CV_CLASSE(TImplReferencement, TReferencement)

    TImplReferencement(TInfoChamp* AChamp, TXiClientServeur_* AOwner, bool ANullAutorise, bool AParIdent)
        : TReferencement(AChamp, AOwner), FNullAutorise(ANullAutorise), FParIdent(AParIdent)
    {
    }

    bool EstValide(const void* AEnregistrement) override;
    Cardinal NumeroReference(const void* AEnregistrement) override;
    void Convertir(void* AEnregistrement, const TConversionReference& AConversion) override;
    bool EstAutoReference() override;
    void Enregistrer() override;

    bool FNullAutorise;
    bool FParIdent;
    TIndexComparaison_* FIndexRecherche_ = nullptr;
    Integer FNbChamps = 1;

protected:
    QStringList Options() override;
    // The owner's articles found with the scratch record prepared by
    // APreparer, the number to ignore left out.
    TypeListeCardinal Chercher(void (*APreparer)(void*, const TImplReferencement*, Cardinal, Cardinal), Cardinal AValeur,
                               Cardinal AGenre, Cardinal AIgnore);
};

class TReferencementSimple : public TImplReferencement
{
    CV_CLASSE(TReferencementSimple, TImplReferencement)

    TReferencementSimple(TInfoChamp* AChamp, TXiClientServeur_* AOwner, TXiClientServeur_* ATableDest, bool ANullAutorise, bool AParIdent)
        : TImplReferencement(AChamp, AOwner, ANullAutorise, AParIdent), FTableDest(ATableDest)
    {
    }
    ~TReferencementSimple() override { LibererValeursInterdites(); }

    TXiClientServeur_* TableDestination(const void*) override { return FTableDest; }
    bool MemeValeur(const void* AEnregistrement1, const void* AEnregistrement2) override;
    QList<TXiClientServeur_*> TablesDestination() override;
    void LibererValeursInterdites() override { FreeAndNil(FValsInterdites); }
    TypeListeCardinal ListeNumerosReferencant(TXiClientServeur_* ADestination, Cardinal ANumero, bool AIgnorerAutoReferences) override;
    TListeValInterdites* ValeursInterdites(const void*) override { return FValsInterdites; }
    QString TexteDestination() override;

    TXiClientServeur_* FTableDest;
    TListeValInterdites* FValsInterdites = nullptr;
};

class TReferencementParGenre : public TImplReferencement
{
    CV_CLASSE(TReferencementParGenre, TImplReferencement)

    TReferencementParGenre(TInfoChamp* AChamp, TXiClientServeur_* AOwner, TInfoChamp* AChampGenre, PTypeInfo ATypeInfoGenre,
                           const QList<TXiClientServeur_*>& ATables, bool ANullAutorise, bool AParIdent);
    ~TReferencementParGenre() override { LibererValeursInterdites(); }

    TXiClientServeur_* TableDestination(const void* AEnregistrement) override;
    bool MemeValeur(const void* AEnregistrement1, const void* AEnregistrement2) override;
    QList<TXiClientServeur_*> TablesDestination() override;
    void LibererValeursInterdites() override;
    TypeListeCardinal ListeNumerosReferencant(TXiClientServeur_* ADestination, Cardinal ANumero, bool AIgnorerAutoReferences) override;
    TListeValInterdites* ValeursInterdites(const void* AEnregistrement) override;
    QString TexteDestination() override;

    Byte ValeurGenre(const void* AEnregistrement) const;

    Integer FMaxValGenre;
    TInfoChamp* FChampGenre;
    PTypeInfo FTypeInfoChampGenre;
    QList<TXiClientServeur_*> FTables;
    QList<TListeValInterdites*> FValsInterdites;
};

// ---------------------------------------------------------------------------
// Refusals

namespace RS_XiClientServeur {
CV_RESOURCESTRING(XiClientServeur, SErreurReferencement, "Erreur de référencement")
CV_RESOURCESTRING(XiClientServeur, SSuppressionArticleReference, "Tentative de suppression d'un article référencé")
CV_RESOURCESTRING(XiClientServeur, SModificationChampProtege, "Tentative de modification d'un champ protégé")
CV_RESOURCESTRING(XiClientServeur, SModificationImpossible, "Erreur : modification de l'article impossible")
CV_RESOURCESTRING(XiClientServeur, SCreationImpossible, "Erreur : création de l'article impossible")
CV_RESOURCESTRING(XiClientServeur, SSuppressionImpossible, "Erreur : suppression de l'article impossible")
} // namespace RS_XiClientServeur

class EOperationImpossibleCS : public Exception
{
    CV_EXCEPTION(EOperationImpossibleCS, Exception)
};

class EExceptionReferencementInvalide : public EOperationImpossibleCS
{
    CV_EXCEPTION(EExceptionReferencementInvalide, EOperationImpossibleCS)
    explicit EExceptionReferencementInvalide(const TReferencements& AReferencements);

    TReferencements FReferencements;
};

class EExceptionReferencementArticleSurSuppression : public EOperationImpossibleCS
{
    CV_EXCEPTION(EExceptionReferencementArticleSurSuppression, EOperationImpossibleCS)
    EExceptionReferencementArticleSurSuppression(TXiClientServeur_* ATable, Cardinal ANumeroArticle, const TReferencements& AReferencements);

    TReferencements FReferencements;
    TXiClientServeur_* FTable = nullptr;
    Cardinal FNumeroArticle = 0;
};

class EExceptionModificationIdent : public Exception
{
    CV_EXCEPTION(EExceptionModificationIdent, Exception)
    EExceptionModificationIdent();
};

class EExceptionModificationImpossible : public EOperationImpossibleCS
{
    CV_EXCEPTION(EExceptionModificationImpossible, EOperationImpossibleCS)
    EExceptionModificationImpossible();
};

class EExceptionCreationImpossible : public EOperationImpossibleCS
{
    CV_EXCEPTION(EExceptionCreationImpossible, EOperationImpossibleCS)
    explicit EExceptionCreationImpossible(const TCustomXi* ATable);
};

// ---------------------------------------------------------------------------
// The table

class TInstantaneXiClientServeur : public TInstantaneXi
{
public:
    Cardinal DernierIdent = 0;
};

struct TypeArticleReference
{
    TXiClientServeur_* Table = nullptr;
    Cardinal Numero = 0;
};

class TXiClientServeur_ : public TXiCourant, public virtual IXiClientServeur
{
    CV_CLASSE(TXiClientServeur_, TXiCourant)
    CV_INTERFACES(TXiClientServeur_, IXiClientServeur)

    explicit TXiClientServeur_(const TypeDescriptionEnregistrement& ADescription) : TXiCourant(ADescription) {}
    // Frees the outgoing referencings.
    ~TXiClientServeur_() override;

    void Initialiser() override;

    // --- Virtual operations ---

    // Every domain table declares its referencing fields here; the base calls
    // it once all tables exist.
    virtual void DeclarerReferencements() {}
    virtual void LibererValeursInterdites();
    // The Ident index (nil when the record has no Ident field).
    virtual TIndexComparaison_* CreerIndexIdent(bool AUnique);
    // modeNonIndexe: no Ident index; modeNonUnique: a non-unique one.
    virtual TypeModeIndexation ModeIndexIdent() { return TypeModeIndexation::modeUnique; }
    virtual void SetDictionnaireExtensions(TDictionnaireExtensions* ADictionnaire) { FDictionnaireExtensions = ADictionnaire; }
    void CopierEtat(const TInstantaneXi& ASource) override;

    // --- Changing articles ---

    // The new number; raises EExceptionReferencementInvalide or
    // EExceptionCreationImpossible (the issued Ident given back).
    Cardinal Creer(void* AEnregistrement);
    bool Modifier(Cardinal ANumero, const void* AEnregistrement);
    // A hook's refusal raises EOperationImpossibleCS (nothing deleted); a
    // number that designates no article deletes nothing and leaves the last
    // status CXiSuppressionArticleInexistant.
    void Supprimer(const TCardinalDynArray& ANumeros);

    // --- Applying changes received from the server ---

    // What the server broadcasts has been accepted there: it is applied as
    // a fact, never refused for a repeated unique key (an article may hold
    // for a while the key another one is about to leave) nor for a
    // reference. No reference check, no persistence, no Ident issued: the
    // record carries the server's Ident, which raises the last Ident when
    // greater. Only another hook's refusal fails, reported by the result
    // and the last status as in CreerArticle, ModifierArticle and
    // SupprimerArticles.
    [[nodiscard]] Cardinal AppliquerCreation(const void* AEnregistrement);
    // The same, the record moved into the table: the record is left
    // empty-valued once created (a load that reads each record once).
    [[nodiscard]] Cardinal AppliquerCreationParDeplacement(void* AEnregistrement);
    [[nodiscard]] bool AppliquerModification(Cardinal ANumero, const void* AEnregistrement);
    [[nodiscard]] bool AppliquerSuppression(const TCardinalDynArray& ANumeros);

    // --- Identifiers ---

    Cardinal NouvelIdent() { return ++FDernierIdent; }
    Cardinal ChercherParIdent(Cardinal AIdent);
    Cardinal ChercherParIdentAvecException(Cardinal AIdent);
    Cardinal GetIdent(Cardinal ANumero) const;
    Cardinal GetIdentAvecException(Cardinal ANumero) const;
    Cardinal LireIdentEnregistrement(const void* AEnregistrement) const
    {
        return FIndexIdent ? *reinterpret_cast<const Cardinal*>(static_cast<const Byte*>(AEnregistrement) + FOffsetIdent) : 0;
    }
    void EcrireIdentEnregistrement(void* AEnregistrement, Cardinal AValeur) const
    {
        if (FIndexIdent)
            *reinterpret_cast<Cardinal*>(static_cast<Byte*>(AEnregistrement) + FOffsetIdent) = AValeur;
    }
    void SetDernierIdent(Cardinal AValeur) { FDernierIdent = AValeur; }
    Cardinal DernierIdent() const { return FDernierIdent; }
    TIndexComparaison_* IndexIdent() const { return FIndexIdent; }
    Integer OffsetIdent() const { return FOffsetIdent; }

    // --- Declaring referencing fields ---

    void DeclarerReferencement(const QString& AChamp, TXiClientServeur_* ATableDest, bool ANullAutorise);
    void DeclarerReferencementParIdent(const QString& AChamp, TXiClientServeur_* ATableDest, bool ANullAutorise);
    void DeclarerReferencementParGenre(PTypeInfo ATypeGenre, bool AParIdent, const QString& AChamp, const QString& AChampGenre,
                                       bool ANullAutorise);

    // --- Questions about references ---

    void VerifierReferences(const void* AEnregistrement);
    TReferencements ReferencesInvalides(const void* AEnregistrement);
    bool EstReference(Cardinal ANumero);
    bool EstReferencePar(TXiClientServeur_* AOwner, Cardinal ANumero);
    Integer NbReferences(Cardinal ANumero);
    TCardinalDynArray ListeNumerosReferencantsPar(Cardinal ANumero, TXiClientServeur_* AOwner);
    QList<TXiClientServeur_*> TablesReferencantes() const;
    QList<TypeArticleReference> ArticlesReferences(Cardinal ANumero);
    bool ReferenceChamp(TInfoChamp* AChamp, const void* AEnregistrement, TXiClientServeur_*& ATable, Cardinal& ANumero);
    QList<TXiClientServeur_*> TablesDestinationChamp(TInfoChamp* AChamp);
    TXiClientServeur_* TableDestinationDeClasse(TClass AClasse);
    TInfoChampDynArray ChampsAutoReferences();
    void ConvertirReferences(void* AEnregistrement, const TConversionReference& AConversion, bool ATester);
    TIndexComparaison_* IndexUniqueSecondaire() const;
    TIndexComparaison_* IndexUniqueSansAutoReference();
    // Raises EExceptionReferencementArticleSurSuppression when an article
    // outside the deletion still refers to one of the numbers.
    void VerifierSuppression(const TCardinalDynArray& ANumeros);

    const TReferencements& ReferencementsSortants() const { return FReferencementsSortants; }
    const TReferencements& ReferencementsEntrants() const { return FReferencementsEntrants; }

    // --- Links given by the base ---

    Ref<IPersistanceXi> GetPersistance() override { return FPersistance; }
    void SetPersistance(const Ref<IPersistanceXi>& APersistance) override { FPersistance = APersistance; }
    void SetAssocGenre(TAssocParGenreValeurEtTable* AAssoc) { FAssocGenre = AAssoc; }
    void SetNullAutorise(bool AValeur) { FNullAutorise = AValeur; }
    bool NullAutorise() const { return FNullAutorise; }
    TDictionnaireExtensions* DictionnaireExtensions() const { return FDictionnaireExtensions; }
    TInfoChamp* ChampIdent() const { return FChampIdent; }

protected:
    TInstantaneXi* NouvelInstantane() const override { return new TInstantaneXiClientServeur; }
    void SauverEtat(TInstantaneXi& ADestination) const override;

private:
    friend class TReferencement;
    friend class TImplReferencement;
    friend class TReferencementSimple;
    friend class TReferencementParGenre;

    TIndexComparaison_* IndexRecherche(const TInfoChampDynArray& AChamps);
    void AjouterReferencement(TReferencement* AReferencement);

    Integer FOffsetIdent = -1;
    Cardinal FDernierIdent = 0;
    TIndexComparaison_* FIndexIdent = nullptr;
    TAssocParGenreValeurEtTable* FAssocGenre = nullptr;
    bool FNullAutorise = false;
    TReferencements FReferencementsSortants;
    TReferencements FReferencementsEntrants;
    TDictionnaireExtensions* FDictionnaireExtensions = nullptr;
    Ref<IPersistanceXi> FPersistance;
    TInfoChamp* FChampIdent = nullptr;
};
