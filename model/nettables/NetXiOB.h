#pragma once
// The net table pattern of the product's tables: one generic class per
// (article record, net record) pair, the older forms that are only read,
// the choice of a form by the version of the base, and the bases of the
// tables' initial-articles managers and post-read actions.
//
// A net record travels field by field in declaration order, through the
// serializer built from its type information: byte enumerations, sets by
// their byte size, records whose fields all sit at offset 0 as raw bytes,
// strings in the formatter's form. The widths come from the Delphi layout
// of the type information, never from the C++ layout.

#include "netbase/commandes/NetBaseTrans.h"

#include "core/calendar/Type_Domaine.h"
#include "core/serialization/SerialisateurDuType.h"
#include "core/xi/TransactionsContrats.h"

#include <initializer_list>

namespace RS_NetXiOB {
CV_RESOURCESTRING(NetXiOB, SFormeAncienneNonEcrite, "La forme ancienne %s ne s'écrit pas")
CV_RESOURCESTRING(NetXiOB, SPasDeFormeNette, "Pas de forme nette pour %s")
} // namespace RS_NetXiOB

// The serializer of one net record type, with the container it works in.
class TSerialisateurNet
{
public:
    explicit TSerialisateurNet(const Ref<ISerialisateurParametre>& ASerialisateur);
    ~TSerialisateurNet();
    TSerialisateurNet(const TSerialisateurNet&) = delete;
    TSerialisateurNet& operator=(const TSerialisateurNet&) = delete;

    void Ecrire(IFormatter* AFormateur, const void* AEnregistrement);
    void Lire(IFormatter* AFormateur, void* AEnregistrement);

private:
    Ref<ISerialisateurParametre> FSerialisateur;
    TConteneurParametre* FConteneur = nullptr;
};

template <class TNet>
TSerialisateurNet* CreerSerialisateurNet()
{
    Ref<ISerialisateurParametre> s = SerialisateurPour<TNet>();
    if (!s)
        throw EConvertError(RS_NetXiOB::SPasDeFormeNette, {TypeInfo<TNet>()->Nom});
    return new TSerialisateurNet(s);
}

// The net table of a product table: it keeps the base's Xi base, through
// which conversions reach the other tables.
class TNetXiOB : public TNetXiTrans
{
    CV_CLASSE(TNetXiOB, TNetXiTrans)

    TNetXiOB(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, const QString& ANom, const TypeVersion& AVersion,
             Cardinal ATailleMoyenne, Byte ACacheServeurOptimise)
        : TNetXiTrans(ANetBase, AXi, ANom, AVersion, ATailleMoyenne, ACacheServeurOptimise), FBaseXiOB(ABaseXi)
    {
    }

    TBaseXi* BaseXiOB() const { return FBaseXiOB; }

private:
    TBaseXi* FBaseXiOB;
};

namespace cv_detail {

// What every typed net table shares: the record buffer, its serializer, the
// work article.
template <class T, class TNet, class TBase>
class TNetTableGenerique : public TBase
{
public:
    template <class... A>
    explicit TNetTableGenerique(A&&... AArguments)
        : TBase(std::forward<A>(AArguments)...), FSerialisateur(CreerSerialisateurNet<TNet>())
    {
    }
    ~TNetTableGenerique() override { delete FSerialisateur; }

    void EcrireEnregistrement(IFormatter* AFormateur) override { FSerialisateur->Ecrire(AFormateur, &FEnregistrement); }
    void LireEnregistrement(IFormatter* AFormateur) override { FSerialisateur->Lire(AFormateur, &FEnregistrement); }
    void ViderEnregistrement() override { FEnregistrement = TNet{}; }

    // The net record read or to write (tests, hand-written hooks).
    TNet& Enregistrement() { return FEnregistrement; }

protected:
    void* ArticleDeTravail() override { return &FArticle; }
    void InitialiserArticleDeTravail() override { FArticle = T{}; }

    TNet FEnregistrement{};

private:
    TSerialisateurNet* FSerialisateur;
    T FArticle{};
};

} // namespace cv_detail

// The current form of a product table: read and written.
template <class T, class TNet>
class TNetXiOBType : public cv_detail::TNetTableGenerique<T, TNet, TNetXiOB>
{
    using Generique = cv_detail::TNetTableGenerique<T, TNet, TNetXiOB>;
    CV_CLASSE_NOMMEE(TNetXiOBType, NomClasseGenerique<TNet>(u"TNetXiOBType"), TNetXiOB)

    TNetXiOBType(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, const QString& ANom, const TypeVersion& AVersion,
                 Cardinal ATailleMoyenne, Byte ACacheServeurOptimise)
        : Generique(ANetBase, ABaseXi, AXi, ANom, AVersion, ATailleMoyenne, ACacheServeurOptimise)
    {
    }

    // AModification: the record changes an existing article (a received
    // modification), not a creation.
    void NetVersArticle(Ref<IResultat>& AResultat, void* AArticle, bool AModification) override
    {
        AResultat = {};
        ConvertirNetEnArticle(AResultat, this->FEnregistrement, *static_cast<T*>(AArticle), AModification);
    }
    // The output record starts empty, so no text of the previous article
    // stays. ANumero: the article written, 0 when no single article is.
    void ArticleVersNet(Ref<IResultat>& AResultat, const void* AArticle, Cardinal ANumero) override
    {
        AResultat = {};
        this->FEnregistrement = TNet{};
        ConvertirArticleEnNet(AResultat, *static_cast<const T*>(AArticle), this->FEnregistrement, ANumero != 0, ANumero);
    }

    virtual void ConvertirNetEnArticle(Ref<IResultat>& AResultat, const TNet& ANet, T& AArticle, bool AModification) = 0;
    // AEcriture: one article is being written, ANumeroArticle its number.
    virtual void ConvertirArticleEnNet(Ref<IResultat>& AResultat, const T& AArticle, TNet& ANet, bool AEcriture,
                                       Cardinal ANumeroArticle) = 0;
};

// An older form of a product table: read, never written (the base is brought
// to the current version before it is saved).
template <class T, class TNet>
class TNetXiOBTypeAncien : public cv_detail::TNetTableGenerique<T, TNet, TNetXiOB>
{
    using Generique = cv_detail::TNetTableGenerique<T, TNet, TNetXiOB>;
    CV_CLASSE_NOMMEE(TNetXiOBTypeAncien, NomClasseGenerique<TNet>(u"TNetXiOBTypeAncien"), TNetXiOB)

    TNetXiOBTypeAncien(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, const QString& ANom,
                       const TypeVersion& AVersion, Cardinal ATailleMoyenne, Byte ACacheServeurOptimise)
        : Generique(ANetBase, ABaseXi, AXi, ANom, AVersion, ATailleMoyenne, ACacheServeurOptimise)
    {
    }

    void NetVersArticle(Ref<IResultat>& AResultat, void* AArticle, bool AModification) override
    {
        AResultat = {};
        ConvertirNetEnArticle(AResultat, this->FEnregistrement, *static_cast<T*>(AArticle), AModification);
    }
    // Writing an older form is a programming error: it raises rather than
    // writing an empty record.
    void ArticleVersNet(Ref<IResultat>&, const void*, Cardinal) override
    {
        throw EInvalidOpException(RS_NetXiOB::SFormeAncienneNonEcrite, {this->Nom()});
    }

    virtual void ConvertirNetEnArticle(Ref<IResultat>& AResultat, const TNet& ANet, T& AArticle, bool AModification) = 0;
};

// The form of a table shared with the maker's other products.
template <class T, class TNet>
class TNetXiTransType : public cv_detail::TNetTableGenerique<T, TNet, TNetXiTrans>
{
    using Generique = cv_detail::TNetTableGenerique<T, TNet, TNetXiTrans>;
    CV_CLASSE_NOMMEE(TNetXiTransType, NomClasseGenerique<TNet>(u"TNetXiTransType"), TNetXiTrans)

    TNetXiTransType(TNetBase* ANetBase, TXiClientServeur_* AXi, const QString& ANom, const TypeVersion& AVersion,
                    Cardinal ATailleMoyenne, Byte ACacheServeurOptimise)
        : Generique(ANetBase, AXi, ANom, AVersion, ATailleMoyenne, ACacheServeurOptimise)
    {
    }

    void NetVersArticle(Ref<IResultat>& AResultat, void* AArticle, bool AModification) override
    {
        AResultat = {};
        ConvertirNetEnArticle(AResultat, this->FEnregistrement, *static_cast<T*>(AArticle), AModification);
    }
    void ArticleVersNet(Ref<IResultat>& AResultat, const void* AArticle, Cardinal ANumero) override
    {
        AResultat = {};
        this->FEnregistrement = TNet{};
        ConvertirArticleEnNet(AResultat, *static_cast<const T*>(AArticle), this->FEnregistrement, ANumero != 0, ANumero);
    }

    virtual void ConvertirNetEnArticle(Ref<IResultat>& AResultat, const TNet& ANet, T& AArticle, bool AModification) = 0;
    // AEcriture: one article is being written, ANumeroArticle its number.
    virtual void ConvertirArticleEnNet(Ref<IResultat>& AResultat, const T& AArticle, TNet& ANet, bool AEcriture,
                                       Cardinal ANumeroArticle) = 0;
};

// The factory a net base is given for a net table class of the pattern.
template <class TNetClasse>
TNetXi* FabriqueNetXiOB(TNetBase* ANetBase, TXiClientServeur_* AXi, const QString& ANom, const TypeVersion& AVersion,
                        Cardinal ATailleMoyenne, Byte ACacheServeurOptimise, Byte)
{
    if constexpr (std::is_base_of_v<TNetXiOB, TNetClasse>)
        return Nouveau<TNetClasse>(ANetBase, ANetBase->BaseXi(), AXi, ANom, AVersion, ATailleMoyenne, ACacheServeurOptimise);
    else
        return Nouveau<TNetClasse>(ANetBase, AXi, ANom, AVersion, ATailleMoyenne, ACacheServeurOptimise);
}

// An older form and the first version that no longer uses it.
struct TypeFormeNetAncienne
{
    TypeVersion Seuil;
    TFabriqueNetXi Fabrique = nullptr;
};

// The form for a base of version AVersion: the older forms are given oldest
// first; the first whose threshold the version is below wins, else the
// current one.
TFabriqueNetXi ChoisirFormeNet(const TypeVersion& AVersion, std::initializer_list<TypeFormeNetAncienne> AFormesAnciennes,
                               TFabriqueNetXi ACourante);

// The first version of a shared table by the base's product kind: kinds 1
// to 3 (the maker's other products), kind 4 (this product), any other kind
// the empty version (the table exists in every version).
TypeVersion PremiereVersionParProduit(Byte AProduit, const TypeVersion& AVersionAutresProduits, const TypeVersion& AVersionProduit);

// The week set of the forms written before 13.0.0: weeks 1 to 52 kept, bit 0
// and bits 53 to 63 dropped. With AElargir, a full year of 52 weeks becomes
// every week.
TypeDomaine OldDomaineEnDomaine(const TypeOldDomaine& AAncien, bool AElargir);

// The base of the product's post-read actions.
class TActionPostLectureArticleOB : public TActionPostLectureArticle
{
    CV_CLASSE(TActionPostLectureArticleOB, TActionPostLectureArticle)

    explicit TActionPostLectureArticleOB(TBaseXi* ABaseXi) : FBaseXiOB(ABaseXi) {}
    TBaseXi* BaseXiOB() const { return FBaseXiOB; }

private:
    TBaseXi* FBaseXiOB;
};

// The base of the product's initial-articles managers.
class TGestionnaireArticlesInitiauxOB : public TGestionnaireArticlesInitiaux
{
    CV_CLASSE(TGestionnaireArticlesInitiauxOB, TGestionnaireArticlesInitiaux)

    explicit TGestionnaireArticlesInitiauxOB(TBaseXi* ABaseXi) : FBaseXiOB(ABaseXi) {}
    TBaseXi* BaseXiOB() const { return FBaseXiOB; }

private:
    TBaseXi* FBaseXiOB;
};

// A net table as its description declares it, for the table-driven test.
// One field of a form: its net name, the article's field it meets (empty
// for a field the hand-written part handles) and how ("copie", "reference",
// "auteur", "old_domaine", "cardinal", "net").
struct TDeclarationChampNet
{
    QString Nom;
    QString Champ;
    QString Sorte;
};

struct TDeclarationFormeNet
{
    TypeVersion Seuil;   // empty: the current form
    TClass Classe = nullptr;
    PTypeInfo TypeNet = nullptr;
    TSerialisateurNet* (*CreerSerialisateur)() = nullptr;
    QList<TDeclarationChampNet> Champs;   // wire order
    // The article read holds every constant the form declares (nil: none).
    bool (*ConstantesLues)(const void* AArticle) = nullptr;
};

struct TDeclarationTableNet
{
    QString Description;
    QString NomNet;
    TClass ClasseXi = nullptr;   // nil: an obsolete table
    PTypeInfo TypeArticle = nullptr;
    bool Partagee = false;
    TypeVersion PremiereVersion;
    TypeVersion PremiereVersionAutres;
    QList<TDeclarationFormeNet> Formes;   // oldest first, the current one last
    TNetXi* (*Instancier)(TNetBase* ANetBase, Cardinal ATailleMoyenne, Byte ACacheServeurOptimise) = nullptr;
};

// One row of a base's list of net tables: the base calls the instanciators
// in this order; a row to come has none yet and is skipped.
struct TLigneListeNet
{
    QString Instanciateur;
    QString NomNet;
    Cardinal Taille = 0;
    bool Cache = false;
    TNetXi* (*Instancier)(TNetBase* ANetBase, Cardinal ATailleMoyenne, Byte ACacheServeurOptimise) = nullptr;
};

// The table the base associates with a value of a kind enumeration (the
// author of a change: a user copy or a resource); nil when it has none.
template <class E>
TXiClientServeur_* TableDeGenre(TBaseXi* ABaseXi, E AGenre)
{
    if (!ABaseXi || !ABaseXi->Associations())
        return nullptr;
    return ABaseXi->Associations()->Tables(TypeInfo<E>()).value(qsizetype(AGenre));
}
