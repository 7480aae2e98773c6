#pragma once
// Modification commands: one change of a net base, as the server applies it
// and as every client replays it on its own copy. Each kind travels under a
// two-letter alias in place of its class name: "MA" an article created or
// modified, "SB" articles deleted, "MP" a named set of base parameters
// changed, "NO" a service notification replayed locally.
//
// A command stands in a CMD section of its own: the string "CMD", a 32-bit
// size S, then S bytes: the alias (string), the target net data's net name
// (string) and the kind's fields. Every count and size read is checked
// against what remains of the section before anything is sized.

#include "netbase/commandes/LiensInterfaces.h"

#include "netbase/base/NetXi.h"

#include "core/xi/TransactionsContrats.h"

#include "core/valeurs/ParametresTypes.h"

namespace RS_Commandes {
CV_RESOURCESTRING(Commandes, SAliasInconnu, "Commande de modification inconnue : %s")
CV_RESOURCESTRING(Commandes, SCibleInconnue, "Donnée réseau inconnue : %s")
CV_RESOURCESTRING(Commandes, SCompteInvalide, "Commande %s : taille %d hors du flux")
} // namespace RS_Commandes

class TCommandeModification;

// How the command-file method set hands a command its own writing and
// reading.
struct IFSFichierCommandes : virtual IInterface
{
    CV_INTERFACE(IFSFichierCommandes, IInterface, "{E6ADD6D5-013E-48E1-A802-9EACCB18B426}")
    virtual void Ecrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

// The class meta-information of a command kind answers its alias...
struct IAvecAliasCommande : virtual IInterface
{
    CV_INTERFACE(IAvecAliasCommande, IInterface, "{F820CAB7-61CB-4359-88EE-9530DA93E395}")
    virtual Ref<IMetaInfo> GetMetaInfoAlias() = 0;
};

// ...and the alias meta-information answers the class.
struct IAliasCommande : virtual IInterface
{
    CV_INTERFACE(IAliasCommande, IInterface, "{DD33E7A4-1156-4ADD-8829-CD02BA0ED3C7}")
    virtual Ref<IMetaInfoClasse> GetMetaInfoClasse() = 0;
};

class TDelegueAvecAliasCommande : public TObjetInterfacable, public virtual IAvecAliasCommande
{
    CV_CLASSE(TDelegueAvecAliasCommande, TObjetInterfacable)
    CV_INTERFACES(TDelegueAvecAliasCommande, IAvecAliasCommande)

    explicit TDelegueAvecAliasCommande(const Ref<ILienInterfaces>& ALien)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FLien(ALien)
    {
    }
    Ref<IMetaInfo> GetMetaInfoAlias() override;

private:
    Ref<ILienInterfaces> FLien;
};

class TDelegueAliasCommande : public TObjetInterfacable, public virtual IAliasCommande
{
    CV_CLASSE(TDelegueAliasCommande, TObjetInterfacable)
    CV_INTERFACES(TDelegueAliasCommande, IAliasCommande)

    explicit TDelegueAliasCommande(const Ref<ILienInterfaces>& ALien)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FLien(ALien)
    {
    }
    Ref<IMetaInfoClasse> GetMetaInfoClasse() override;

private:
    Ref<ILienInterfaces> FLien;
};

// A net data that executes received commands itself (the transactional net
// tables, "PARAMBASE", "NOTIFICATIONS").
struct IExecutionCommandes : virtual IInterface
{
    CV_INTERFACE(IExecutionCommandes, IInterface, "{6C1E2A47-9B3D-4F58-A0C2-7E4D91B3F562}")
    virtual Ref<IResultat> ExecuterCommande(TCommandeModification* ACommande) = 0;
};

class TCommandeModification : public TObjetSerialisable, public virtual IFSFichierCommandes
{
    CV_CLASSE(TCommandeModification, TObjetSerialisable)
    CV_INTERFACES(TCommandeModification, IFSFichierCommandes)

    TCommandeModification() : TObjetSerialisable(TLiberation::ParLeProprietaire) {}

    // The target's net name, then the kind's fields.
    void Ecrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The target, found by name in the formatter's context, must be a net
    // data (EInvalidCast otherwise, EReadError when there is no such name).
    void Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    virtual Ref<IMetaInfo> GetMetaInfoAlias() = 0;

    // Through the target's IExecutionCommandes; a plain net table executes
    // an article command directly.
    Ref<IResultat> Executer();

    TCustomNetDonnee* Cible() const { return FCible; }
    void SetCible(TCustomNetDonnee* ACible) { FCible = ACible; }

    // The class meta-information of C linked both ways with its alias.
    template <class C>
    static Ref<IMetaInfoClasse> DeclarerCommande()
    {
        return DeclarerAvecAlias(ClasseDe<C>(), C::MetaInfoAliasClasse());
    }
    static Ref<IMetaInfoClasse> DeclarerAvecAlias(TClass AClasse, const Ref<IMetaInfo>& AAlias);

    // What remains of the formatter's stream.
    static Int64 Reste(IFormatter* AFormateur);
    // EReadError when ACompte units of AUnite bytes do not fit in what remains.
    static void VerifierCompte(IFormatter* AFormateur, Integer ACompte, Integer AUnite, const QString& AAlias);

private:
    TCustomNetDonnee* FCible = nullptr; // not owned
};

class TCommandeModificationArticle : public TCommandeModification
{
    CV_CLASSE(TCommandeModificationArticle, TCommandeModification)

    TCommandeModificationArticle() = default;
    virtual Ref<IResultat> ExecuterSurNetXi(TNetXi* ANetXi) = 0;
    TNetXi* NetXi() const;
};

// One article in its net form: its Ident and its net record bytes, as the
// net table writes one record.
class TArticleNetXiSerialise : public TObjetSerialisable, public virtual IFSFichierCommandes
{
    CV_CLASSE(TArticleNetXiSerialise, TObjetSerialisable)
    CV_INTERFACES(TArticleNetXiSerialise, IFSFichierCommandes)

    TArticleNetXiSerialise() : TObjetSerialisable(TLiberation::ParLeProprietaire) {}
    // ANumero other than 0: the article of that number, converted now.
    TArticleNetXiSerialise(TNetXi* ANetXi, Cardinal ANumero);

    void Ecrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The record is read by the net table's reader, so that its length is
    // the table's own.
    void Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // Puts the record into the net table's record buffer.
    void ChargerDansTable();

    Cardinal Ident() const { return FIdent; }
    const QByteArray& Enregistrement() const { return FEnregistrement; }
    void SetNetXi(TNetXi* ANetXi) { FNetXi = ANetXi; }

private:
    TNetXi* FNetXi = nullptr;
    Cardinal FIdent = 0;
    QByteArray FEnregistrement;
};

// "MA".
class TCommandeModificationArticleElementaire : public TCommandeModificationArticle
{
    CV_CLASSE(TCommandeModificationArticleElementaire, TCommandeModificationArticle)

    TCommandeModificationArticleElementaire() = default;
    // The article of that number, for a creation (0) or a modification (1).
    TCommandeModificationArticleElementaire(TNetXi* ANetXi, Integer AGenre, Cardinal ANumero);
    ~TCommandeModificationArticleElementaire() override;

    void Ecrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    Ref<IMetaInfo> GetMetaInfoAlias() override { return MetaInfoAliasClasse(); }
    static Ref<IMetaInfo> MetaInfoAliasClasse();
    Ref<IResultat> ExecuterSurNetXi(TNetXi* ANetXi) override;

    Integer Genre() const { return FGenre; }
    // Decoded on first use.
    TArticleNetXiSerialise* Article();
    bool ArticleDecode() const { return FArticle != nullptr; }

private:
    Integer FGenre = 0;
    TArticleNetXiSerialise* FArticle = nullptr;
    QByteArray FOctetsArticle;
    TEncoding* FEncodage = nullptr;
    Ref<IContexteSerialisation> FContexte;
};

// "SB".
class TCommandeSuppressionArticles : public TCommandeModificationArticle
{
    CV_CLASSE(TCommandeSuppressionArticles, TCommandeModificationArticle)

    TCommandeSuppressionArticles() = default;
    // The idents, taken before the articles go.
    TCommandeSuppressionArticles(TNetXi* ANetXi, const TCardinalDynArray& AIdents);

    void Ecrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Keeps, in order, the idents that have a local article.
    void Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    Ref<IMetaInfo> GetMetaInfoAlias() override { return MetaInfoAliasClasse(); }
    static Ref<IMetaInfo> MetaInfoAliasClasse();
    Ref<IResultat> ExecuterSurNetXi(TNetXi* ANetXi) override;

    const TCardinalDynArray& Idents() const { return FIdents; }

private:
    TCardinalDynArray FIdents;
};

// "MP".
class TCommandeModificationParametreBase : public TCommandeModification
{
    CV_CLASSE(TCommandeModificationParametreBase, TCommandeModification)

    TCommandeModificationParametreBase() = default;
    TCommandeModificationParametreBase(TCustomNetDonnee* ACible, const QString& ANom, Integer AGenre,
                                       const QList<Ref<ICustomParametre>>& AValeurs);
    ~TCommandeModificationParametreBase() override;

    void Ecrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    Ref<IMetaInfo> GetMetaInfoAlias() override { return MetaInfoAliasClasse(); }
    static Ref<IMetaInfo> MetaInfoAliasClasse();

    const QString& Nom() const { return FNom; }
    Integer Genre() const { return FGenre; }
    // nil until read.
    TDictionnaireParametres* Valeurs() const { return FValeurs; }

private:
    QString FNom;
    Integer FGenre = 0;
    QList<Ref<ICustomParametre>> FAEcrire;
    TDictionnaireParametres* FValeurs = nullptr;
};

// "NO".
class TCommandeNotification : public TCommandeModification
{
    CV_CLASSE(TCommandeNotification, TCommandeModification)

    TCommandeNotification() = default;
    TCommandeNotification(TCustomNetDonnee* ACible, const TGUID& AGuidService, Integer AIndiceMethode,
                          const QByteArray& AParametres, Integer AAutorisations);

    void Ecrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    Ref<IMetaInfo> GetMetaInfoAlias() override { return MetaInfoAliasClasse(); }
    static Ref<IMetaInfo> MetaInfoAliasClasse();

    const TGUID& GuidService() const { return FGuidService; }
    Integer IndiceMethode() const { return FIndiceMethode; }
    const QByteArray& Parametres() const { return FParametres; }
    Integer Autorisations() const { return FAutorisations; }

private:
    TGUID FGuidService;
    Integer FIndiceMethode = 0;
    QByteArray FParametres;
    Integer FAutorisations = 0;
};

// Commands to and from their CMD sections.
class TFluxCommandes : public TClasseNonInstanciable
{
public:
    // "CMD", the size, the alias and the command (UTF-8).
    static TBytes Section(TCommandeModification* ACommande);
    static TypeCommandeSerialisee Serialiser(TCommandeModification* ACommande, const TypeActionsCommandeSerialisee& AActions);
    // The alias and the command, without the section's head.
    static void EcrireCommande(IFormatter* AFormateur, TCommandeModification* ACommande);
    // A new command (the caller frees it), made from the alias read: only
    // a class linked with an alias is ever made.
    static TCommandeModification* LireCommande(IFormatter* AFormateur);
    // The payload of one section, read with the context.
    static TCommandeModification* LireCommande(const QByteArray& APayload, const Ref<IContexteSerialisation>& AContexte);
};

void InitialiserUnite_Commandes();
