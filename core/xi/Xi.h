#pragma once
// The typed layer: TXi<T> (and TXiClientServeur<T>, XiClientServeur.h) over
// the untyped engine. Everything here is an inline cast or a forward call,
// so that declaring one more table costs little to compile.
//
//   struct TypeSalle { Cardinal Ident; QString Nom; Integer Capacite; };
//   CV_ENREGISTREMENT(TypeSalle, Ident, Nom, Capacite)
//   auto* salles = Nouveau<TXi<TypeSalle>>();
//   auto* parNom = salles->CreerIndex(true, {"Nom"});

#include "core/xi/ChampsCalcules.h"
#include "core/xi/XiClientServeur.h"
#include "core/xi/XiCourant.h"

#include "core/serialization/DescripteursChamps.h"

template <class T>
struct TArticle : TArticleXi_
{
    T& Enr() { return *static_cast<T*>(Contenu()); }
    const T& Enr() const { return *static_cast<const T*>(Contenu()); }
};

// A comparison method of two typed records as the index comparer (the
// index owns the wrapper).
template <class T>
class TWrapperCompare : public TObject
{
public:
    explicit TWrapperCompare(const TMethode<Integer(const T&, const T&)>& AMethode) : FMethodConstCopy(AMethode) {}
    Integer Compare(const void* A, const void* B, Integer) { return FMethodConstCopy(*static_cast<const T*>(A), *static_cast<const T*>(B)); }
    TMethode<Integer(const T&, const T&)> FMethodConstCopy;
};

template <class T>
class TIndexComparaison : public TIndexComparaison_
{
public:
    using TIndexComparaison_::TIndexComparaison_;
    using TIndexComparaison_::ChercherNumero;
    using TIndexComparaison_::GetNumerosArticles;
    using TIndexComparaison_::GetArticles;

    // ChercherNumero, and when an article is found its record is read into
    // the key record; the result is the number.
    Cardinal ChercherEtLire(T& ACle, Integer ANiveau = 0)
    {
        const Cardinal n = TIndexComparaison_::ChercherNumero(&ACle, ANiveau);
        if (n != 0)
            Table()->LireArticle(n, &ACle);
        return n;
    }
    Cardinal ChercherNumero(const T& ACle, Integer ANiveau = 0) { return TIndexComparaison_::ChercherNumero(&ACle, ANiveau); }
    TCardinalDynArray GetNumerosArticles(const T& ACle, Integer ANiveau = 0)
    {
        return TIndexComparaison_::GetNumerosArticles(&ACle, ANiveau);
    }
    QList<TArticle<T>*> GetArticles(const T& ACle, Integer ANiveau = 0)
    {
        QList<TArticle<T>*> resultat;
        for (TArticleXi_* a : TIndexComparaison_::GetArticles(&ACle, ANiveau))
            resultat.append(static_cast<TArticle<T>*>(a));
        return resultat;
    }
};

// The typed face of a table: whoever holds one knows the record type of the
// table behind it. It has no GUID, so no QueryInterface finds it: it is taken
// from the table itself (Ref<IXiType<T>> r(table)); counting is the table's.
template <class T>
struct IXiType : virtual IInterface
{
    using InterfaceParente = IInterface;
    // The table behind the interface.
    virtual TXiCourant* GetXi() = 0;

protected:
    ~IXiType() = default;
};

// Index creation shared by the typed tables (the base decides between
// TXiCourant and TXiClientServeur_).
template <class T, class Base>
class TXiType : public Base, public virtual IXiType<T>
{
public:
    using TypeEnregistrement = T;

    TXiCourant* GetXi() override { return this; }

    TXiType() : Base(DecrireEnregistrement<T>()) {}

    TGestionCourant_* CreerGestionCourant() override { return new TGestionCourant<T>(this); }
    TGestionCourant<T>* Gestion() const { return static_cast<TGestionCourant<T>*>(this->GestionCourant()); }

    // The record; raises EExceptionArticleInexistant when absent.
    T Lire(Cardinal ANumero) const
    {
        const TArticleXi_* a = this->ArticleDe(ANumero);
        if (!a)
            throw EExceptionArticleInexistant(this, ANumero);
        return *static_cast<const T*>(a->Contenu());
    }
    // False and the empty record when absent.
    bool TryLire(Cardinal ANumero, T& AEnregistrement) const { return this->LireArticle(ANumero, &AEnregistrement); }
    TArticle<T>* Article(Cardinal ANumero, Byte AMode = 0) const { return static_cast<TArticle<T>*>(this->GetArticle(ANumero, AMode)); }
    const T* Contenu(Cardinal ANumero) const { return static_cast<const T*>(TCustomXi::ContenuArticle(this, ANumero)); }

    using Base::CreerArticle;
    using Base::ModifierArticle;
    [[nodiscard]] Cardinal CreerArticle(const T& AEnregistrement)
    {
        return this->CreerArticle(static_cast<const void*>(&AEnregistrement));
    }
    [[nodiscard]] bool ModifierArticle(Cardinal ANumero, const T& AEnregistrement)
    {
        return this->ModifierArticle(ANumero, static_cast<const void*>(&AEnregistrement));
    }

    // Finalized, then prepared as a new record.
    void ViderEnregistrement(void* AEnregistrement) override
    {
        this->ViderFenetre(AEnregistrement);
        InitialiserEnregistrement(*static_cast<T*>(AEnregistrement));
    }
    void ViderEnregistrement(T& AEnregistrement) { ViderEnregistrement(static_cast<void*>(&AEnregistrement)); }
    // Domain tables put their default field values here.
    virtual void InitialiserEnregistrement(T& AEnregistrement) { (void)AEnregistrement; }

    TIndexComparaison<T>* CreerIndex(bool AUnique, const QStringList& AChamps, const QString& AChampBool = QString())
    {
        TProcModeIndex_ mode;
        TObject* objetMode = nullptr;
        TComparateurChamps* comparateur = this->PreparerIndex(AUnique, AChamps, AChampBool, mode, objetMode);
        return Nouveau<TIndexComparaison<T>>(this, comparateur->GetChamps(),
                                             TComparateurContenu_::De<&TComparateurChamps::ComparerArticles>(comparateur),
                                             comparateur, mode, objetMode);
    }
    Ref<IChampTri> CreerChampTri(const QString& AChampRang, const TComparaisonEnregistrements& AComparaison)
    {
        return ::CreerChampTri(this, AChampRang, AComparaison);
    }
    Ref<IChampTri> CreerChampTriAvecParente(const QString& AChampRang, const QString& AChampParent,
                                            const TComparateurContenu_& AComparaisonFreres)
    {
        return ::CreerChampTriAvecParente(this, AChampRang, AChampParent, AComparaisonFreres);
    }
    Ref<IMajChampBool> CreerCalculChampBool(const QString& AChampBool, const TPredicatArticleXi& APredicat)
    {
        return ::CreerCalculChampBool(this, AChampBool, APredicat);
    }
    Ref<IMajChampBool> CreerCalculChampBoolAvecParente(const QString& AChampBool, const QString& AChampParent,
                                                       const TPredicatArticleXi& APredicat)
    {
        return ::CreerCalculChampBoolAvecParente(this, AChampBool, AChampParent, APredicat);
    }

    TIndexComparaison<T>* CreerIndexParComparateur(bool AUnique, const TMethode<Integer(const T&, const T&)>& AComparaison)
    {
        auto* wrapper = new TWrapperCompare<T>(AComparaison);
        return Nouveau<TIndexComparaison<T>>(this, TInfoChampDynArray(),
                                             TComparateurContenu_::template De<&TWrapperCompare<T>::Compare>(wrapper), wrapper,
                                             TAuxDeclIndex::ChoisirMode(AUnique), nullptr);
    }
};

template <class T>
class TXi : public TXiType<T, TXiCourant>
{
    CV_CLASSE_NOMMEE(TXi, NomClasseGenerique<T>(u"TXi"), TXiCourant)
};

template <class T>
class TXiClientServeur : public TXiType<T, TXiClientServeur_>
{
    CV_CLASSE_NOMMEE(TXiClientServeur, NomClasseGenerique<T>(u"TXiClientServeur"), TXiClientServeur_)
    using TXiClientServeur_::Creer;
    using TXiClientServeur_::Modifier;
    // The record's Ident is issued into the caller's record.
    Cardinal Creer(T& AEnregistrement) { return TXiClientServeur_::Creer(static_cast<void*>(&AEnregistrement)); }
    bool Modifier(Cardinal ANumero, const T& AEnregistrement)
    {
        return TXiClientServeur_::Modifier(ANumero, static_cast<const void*>(&AEnregistrement));
    }

    using TXiClientServeur_::AppliquerCreation;
    using TXiClientServeur_::AppliquerModification;
    [[nodiscard]] Cardinal AppliquerCreation(const T& AEnregistrement)
    {
        return TXiClientServeur_::AppliquerCreation(static_cast<const void*>(&AEnregistrement));
    }
    [[nodiscard]] bool AppliquerModification(Cardinal ANumero, const T& AEnregistrement)
    {
        return TXiClientServeur_::AppliquerModification(ANumero, static_cast<const void*>(&AEnregistrement));
    }
};
