#pragma once
// The net form of a table. A DATA section holds the table head (the
// table's last ident, the number of article entries) and then, per article,
// a canary: "ArTi" and the net record, or "AnEc" alone for an article whose
// conversion failed when it was written. The net record is written field by
// field by the table's record serialiser; with the enciphering stage it is
// a 32-bit length and that many enciphered bytes instead.
//
// TNetTableTypee is the generic form: a net record type, a record
// serialiser over it, and the two conversions between net record and
// article.

#include "netbase/base/NetBase.h"

#include "core/xi/XiClientServeur.h"

#include "platform/I_Chiffrement.h"

#include <functional>

// Canaries of an article entry (the bytes "ArTi" and "AnEc").
inline constexpr Cardinal CanaryArticle = 0x69547241;
inline constexpr Cardinal CanaryArticleNonEcrit = 0x63456E41;
// The read of a table keeps at most this many article errors.
inline constexpr Integer MaxErreursLectureTable = 1000;

// An error a conversion answers to drop the article read, without report.
struct IAbandonLectureArticle : virtual IInterface
{
    CV_INTERFACE(IAbandonLectureArticle, IInterface, "{A5C1E9D3-4B07-4F62-8D1A-E3F6B0C2D784}")
};

class TErreurAbandonLectureArticle : public TErreur, public virtual IAbandonLectureArticle
{
    CV_CLASSE(TErreurAbandonLectureArticle, TErreur)
    CV_INTERFACES(TErreurAbandonLectureArticle, IAbandonLectureArticle)

    TErreurAbandonLectureArticle() = default;
};

class TCustomNetTable : public TCustomNetDonnee
{
    CV_CLASSE(TCustomNetTable, TCustomNetDonnee)

    // With a cipher, records travel enciphered (its vector is reset to
    // AVecteur before each record).
    TCustomNetTable(TNetBase* ANetBase, const QString& ANom, const TypeVersion& AVersion, const Ref<IChiffreur>& AChiffreur = {},
                    const TBytes& AVecteur = {});
    ~TCustomNetTable() override;

    // The record buffer through the record serialiser.
    virtual void EcrireEnregistrement(IFormatter* AFormateur) = 0;
    virtual void LireEnregistrement(IFormatter* AFormateur) = 0;
    virtual void ViderEnregistrement() = 0;
    virtual void NetVersArticle(Ref<IResultat>& AResultat, void* AArticle, bool AFlag) = 0;
    virtual void ArticleVersNet(Ref<IResultat>& AResultat, const void* AArticle, Cardinal ANumero) = 0;
    virtual Cardinal NombreArticles() = 0;
    virtual void SurDefinitionEtat(Byte ABit) {}
    virtual void SurEffacementEtat(Byte ABit) {}
    virtual void SurNouvelleBase() {}
    virtual void ApresLectureArticle(Ref<IResultat>& AResultat, Cardinal ANumero, void* AArticle) {}

    // One net record, enciphered when the stage is on; failures become
    // EExceptionEcritureFichier / EExceptionLectureFichier.
    void EcrireNet(IFormatter* AFormateur);
    void LireNet(IFormatter* AFormateur);

    bool ChiffrementArticles() const { return bool(FChiffreur); }

private:
    Ref<IChiffreur> FChiffreur;
    TBytes FVecteur;
};

// An action run on each article read from a file, once activated.
class TActionPostLectureArticle : public TObject
{
    CV_CLASSE(TActionPostLectureArticle, TObject)

    TActionPostLectureArticle() = default;
    virtual void Init() { FActif = false; }
    virtual Ref<IResultat> Executer(Cardinal ANumeroArticle) = 0;
    void Activer() { FActif = true; }
    // Executer when active; an exception becomes an error.
    Ref<IResultat> DoExecuter(Cardinal ANumeroArticle);

protected:
    bool FActif = false;
};

// The persistence of a table that has no net form in the base's version:
// it only keeps idents going.
class TPersistanceBidonPourIdentsAuto : public TObjetInterfacable, public virtual IPersistanceXi
{
    CV_CLASSE(TPersistanceBidonPourIdentsAuto, TObjetInterfacable)
    CV_INTERFACES(TPersistanceBidonPourIdentsAuto, IPersistanceXi)

    explicit TPersistanceBidonPourIdentsAuto(TXiClientServeur_* AXi)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FXi(AXi)
    {
    }
    Cardinal Creer(const void* AEnregistrement) override;
    bool Modifier(Cardinal ANumero, const void* AEnregistrement) override;
    void Supprimer(const TCardinalDynArray& ANumeros) override;
    QString GetNomPersistance() override { return FXi->ClassName() + QStringLiteral("_tmp"); }

private:
    TXiClientServeur_* FXi;
};

// The net form of a Xi table, and the persistence of that table (unless
// the base is a detached copy): the program's changes go through it.
class TNetXi : public TCustomNetTable, public virtual IPersistanceXi
{
    CV_CLASSE(TNetXi, TCustomNetTable)
    CV_INTERFACES(TNetXi, IPersistanceXi)

    TNetXi(TNetBase* ANetBase, TXiClientServeur_* AXi, const QString& ANom, const TypeVersion& AVersion,
           Cardinal ATailleMoyenne, Byte ACacheServeurOptimise, const Ref<IChiffreur>& AChiffreur = {}, const TBytes& AVecteur = {});
    ~TNetXi() override;

    // IPersistanceXi: raise the refusal as its result's exception.
    Cardinal Creer(const void* AEnregistrement) override;
    bool Modifier(Cardinal ANumero, const void* AEnregistrement) override;
    void Supprimer(const TCardinalDynArray& ANumeros) override;
    QString GetNomPersistance() override { return Nom(); }

    // Hooks around the program's changes; empty here.
    virtual void AvantCreation(void* AArticle, Cardinal AIdent) {}
    virtual void ApresCreation(Cardinal ANumero) {}
    virtual void AvantModification(Cardinal ANumero, const void* AArticle) {}
    virtual void ApresModification(Cardinal ANumero) {}
    virtual void AvantSuppression(const TCardinalDynArray& AIdents) {}
    virtual void ApresSuppression(const TCardinalDynArray& AIdents) {}
    // The commands of a change; this client builds none.
    virtual void CommandeCreation(Cardinal ANumero) {}
    virtual void CommandeModification(Cardinal ANumero) {}
    virtual void CommandeSuppression(const TCardinalDynArray& AIdents) {}

    // Received commands: the record buffer already holds the net record.
    // A modification of an ident without article is ignored.
    Ref<IResultat> ExecuterCommandeArticle(bool AModification, Cardinal AIdent);
    Ref<IResultat> ExecuterSuppressionArticles(const TCardinalDynArray& AIdents);

    // The net table owns the action.
    void AjouterActionPostLecture(TActionPostLectureArticle* AAction);

    TXiClientServeur_* Xi() const { return FXi; }
    QString NomClasseTable() override;
    Cardinal NombreArticles() override;
    Cardinal NombreArticlesAnnonces() const { return FNombreArticles; }
    Cardinal ArticlesParBloc() const { return FArticlesParBloc; }
    Byte CacheServeurOptimise() const { return FCacheServeurOptimise; }
    void SetConvertisseurs(TDictionnaireConvertisseurs* AConvertisseurs) { FConvertisseurs = AConvertisseurs; }

    // Partial sending: the idents to send while it is on.
    void DebutEnvoiPartiel() override { FEnsembleEnvoiPartiel.clear(); }
    void FinEnvoiPartiel() override { FEnsembleEnvoiPartiel.clear(); }
    void AjouterIdentEnvoiPartiel(Cardinal AIdent);

    void EcrireEnteteDonnee(Ref<IResultat>& AResultat, IFormatter* AFormateur) override;
    void EcrireDonnee(Ref<IResultat>& AResultat, IFormatter* AFormateur) override;
    void LireEnteteDonnee(Ref<IResultat>& AResultat, IFormatter* AFormateur) override;
    void LireDonnee(Ref<IResultat>& AResultat, IFormatter* AFormateur) override;
    void ApresLecture(Ref<IResultat>& AResultat) override;

    Ref<IResultat> EcrireArticle(IFormatter* AFormateur, Cardinal ANumero, Cardinal ARangArticle);
    Ref<IResultat> LireArticle(IFormatter* AFormateur, Cardinal ARangArticle);

protected:
    // The work article: a record of the table's type.
    virtual void* ArticleDeTravail() = 0;
    virtual void InitialiserArticleDeTravail() = 0;

private:
    // The numbers to write, in ascending ident order.
    TCardinalDynArray NumerosAEcrire();

    QList<TActionPostLectureArticle*> FActionsPostLecture;
    QList<Cardinal> FEnsembleEnvoiPartiel;
    Cardinal FNombreArticles = 0;
    TXiClientServeur_* FXi;
    TDictionnaireConvertisseurs* FConvertisseurs = nullptr;
    Cardinal FArticlesParBloc;
    // Given by the creator; read by the server side of the cache only.
    [[maybe_unused]] Byte FCacheServeurOptimise;
    TCardinalDynArray FNumerosAEcrire;
};

// What a typed net table adds to its base class (TNetXi or a descendant):
// the net record TNet and the table's record T, converted both ways and
// written by the given functions.
template <class TBase, class TNet, class T>
class TNetDonneesTypees : public TBase
{
public:
    using TEcriture = std::function<void(IFormatter*, const TNet&)>;
    using TLecture = std::function<void(IFormatter*, TNet&)>;
    using TNetVersArticle = std::function<Ref<IResultat>(const TNet&, T&)>;
    using TArticleVersNet = std::function<Ref<IResultat>(const T&, TNet&)>;
    struct TFonctions
    {
        TEcriture Ecriture;
        TLecture Lecture;
        TNetVersArticle NetVersArticle;
        TArticleVersNet ArticleVersNet;
    };

    template <class... TArgumentsBase>
    explicit TNetDonneesTypees(TFonctions AFonctions, TArgumentsBase&&... AArguments)
        : TBase(std::forward<TArgumentsBase>(AArguments)...), FFonctions(std::move(AFonctions))
    {
    }

    void EcrireEnregistrement(IFormatter* AFormateur) override { FFonctions.Ecriture(AFormateur, FEnregistrement); }
    void LireEnregistrement(IFormatter* AFormateur) override { FFonctions.Lecture(AFormateur, FEnregistrement); }
    void ViderEnregistrement() override { FEnregistrement = TNet{}; }
    void NetVersArticle(Ref<IResultat>& AResultat, void* AArticle, bool) override
    {
        AResultat = FFonctions.NetVersArticle(FEnregistrement, *static_cast<T*>(AArticle));
    }
    void ArticleVersNet(Ref<IResultat>& AResultat, const void* AArticle, Cardinal) override
    {
        AResultat = FFonctions.ArticleVersNet(*static_cast<const T*>(AArticle), FEnregistrement);
    }

protected:
    void* ArticleDeTravail() override { return &FArticle; }
    void InitialiserArticleDeTravail() override { FArticle = T{}; }

private:
    TFonctions FFonctions;
    TNet FEnregistrement{};
    T FArticle{};
};

// The generic net table: TNet the net record, T the table's record.
template <class TNet, class T>
class TNetTableTypee : public TNetDonneesTypees<TNetXi, TNet, T>
{
    CV_CLASSE_NOMMEE(TNetTableTypee, NomClasseGenerique<T>(u"TNetTableTypee"), TNetXi)

    using TDonnees = TNetDonneesTypees<TNetXi, TNet, T>;

    TNetTableTypee(TNetBase* ANetBase, TXiClientServeur_* AXi, const QString& ANom, const TypeVersion& AVersion,
                   typename TDonnees::TEcriture AEcriture, typename TDonnees::TLecture ALecture,
                   typename TDonnees::TNetVersArticle ANetVersArticle, typename TDonnees::TArticleVersNet AArticleVersNet,
                   Cardinal ATailleMoyenne = 32, const Ref<IChiffreur>& AChiffreur = {}, const TBytes& AVecteur = {})
        : TDonnees({std::move(AEcriture), std::move(ALecture), std::move(ANetVersArticle), std::move(AArticleVersNet)}, ANetBase,
                   AXi, ANom, AVersion, ATailleMoyenne, 0, AChiffreur, AVecteur)
    {
    }
};
