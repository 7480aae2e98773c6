#include "netbase/commandes/Commandes.h"

#include "core/serialization/FormateurBinaire.h"
#include "core/xi/CustomXi.h"

#include "compat/rtl/Classes.h"

namespace {

const QString KCmd = QStringLiteral("CMD");

Ref<IFormatter> NouveauFormateur(TEncoding* AEncodage, TMemoryStream* AFlux, const Ref<IContexteSerialisation>& AContexte)
{
    Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(AEncodage ? AEncodage : TEncoding::UTF8(), AFlux, true);
    f->SetContexte(AContexte);
    return f;
}

TMemoryStream* FluxDe(const QByteArray& AOctets)
{
    auto* flux = Nouveau<TMemoryStream>();
    if (!AOctets.isEmpty())
        flux->WriteBuffer(AOctets.constData(), AOctets.size());
    flux->SetPosition(0);
    return flux;
}

QByteArray OctetsDe(TMemoryStream* AFlux)
{
    return QByteArray(static_cast<const char*>(AFlux->Memory()), qsizetype(AFlux->Size()));
}

void Verifier(Integer ANombre)
{
    if (ANombre < 0)
        throw EReadError();
}

} // namespace

// ---------------------------------------------------------------------------
// Aliases

Ref<IMetaInfo> TDelegueAvecAliasCommande::GetMetaInfoAlias()
{
    return Supports<IMetaInfo>(FLien->GetCible());
}

Ref<IMetaInfoClasse> TDelegueAliasCommande::GetMetaInfoClasse()
{
    return Supports<IMetaInfoClasse>(FLien->GetCible());
}

Ref<IMetaInfoClasse> TCommandeModification::DeclarerAvecAlias(TClass AClasse, const Ref<IMetaInfo>& AAlias)
{
    const Ref<IMetaInfoClasse> classe = DeclarerMetaInfoClasse(AClasse);
    if (Supports<IAvecAliasCommande>(classe))
        return classe;
    auto* referencement = Nouveau<TReferencementMutuelDInterfaces>();
    const Ref<ILienInterfaces> lienClasse = referencement->GetLienInterfaces(IAvecAliasCommande::IID);
    const Ref<ILienInterfaces> lienAlias = referencement->GetLienInterfaces(IAliasCommande::IID);
    lienClasse->SetCible(static_cast<IMetaInfoClasse*>(classe.Get()));
    lienAlias->SetCible(static_cast<IMetaInfo*>(AAlias.Get()));
    // Each side keeps the link that leads to the other.
    const Ref<IInterfaceExtensible> extClasse = Supports<IInterfaceExtensible>(classe);
    const Ref<IInterfaceExtensible> extAlias = Supports<IInterfaceExtensible>(AAlias);
    extClasse->AjouterExtension(IAvecAliasCommande::IID, Nouveau<TDelegueAvecAliasCommande>(lienAlias));
    extAlias->AjouterExtension(IAliasCommande::IID, Nouveau<TDelegueAliasCommande>(lienClasse));
    return classe;
}

// ---------------------------------------------------------------------------
// TCommandeModification

Int64 TCommandeModification::Reste(IFormatter* AFormateur)
{
    TStream* flux = AFormateur->GetFlux();
    return flux->Size() - flux->Position();
}

void TCommandeModification::VerifierCompte(IFormatter* AFormateur, Integer ACompte, Integer AUnite, const QString& AAlias)
{
    if (ACompte < 0 || Int64(ACompte) * AUnite > Reste(AFormateur))
        throw EReadError(Format(RS_Commandes::SCompteInvalide.Texte(), {AAlias, ACompte}));
}

void TCommandeModification::Ecrire(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    if (AFormateur->EcrireString(FCible ? FCible->Nom() : QString()) < 0)
        throw EWriteError();
}

void TCommandeModification::Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    QString nom;
    Verifier(AFormateur->LireString(nom));
    const Ref<IContexteSerialisation> contexte = AFormateur->GetContexte();
    TObject* objet = nullptr;
    try {
        objet = contexte ? contexte->GetObjet(nom) : nullptr;
    } catch (const EListError&) {
        objet = nullptr;
    }
    if (!objet)
        throw EReadError(Format(RS_Commandes::SCibleInconnue.Texte(), {nom}));
    auto* cible = dynamic_cast<TCustomNetDonnee*>(objet);
    if (!cible)
        throw EInvalidCast();
    FCible = cible;
}

Ref<IResultat> TCommandeModification::Executer()
{
    if (!FCible)
        return {};
    if (const Ref<IExecutionCommandes> executeur = Supports<IExecutionCommandes>(static_cast<INetEnvoiPartiel*>(FCible)))
        return executeur->ExecuterCommande(this);
    if (auto* article = dynamic_cast<TCommandeModificationArticle*>(this))
        if (auto* table = dynamic_cast<TNetXi*>(FCible))
            return article->ExecuterSurNetXi(table);
    throw EInvalidCast();
}

TNetXi* TCommandeModificationArticle::NetXi() const
{
    auto* table = dynamic_cast<TNetXi*>(Cible());
    if (Cible() && !table)
        throw EInvalidCast();
    return table;
}

// ---------------------------------------------------------------------------
// TArticleNetXiSerialise

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* ANetXi, Cardinal ANumero)
    : TObjetSerialisable(TLiberation::ParLeProprietaire), FNetXi(ANetXi)
{
    if (!FNetXi || ANumero == 0 || !FNetXi->Xi())
        return;
    TXiClientServeur_* xi = FNetXi->Xi();
    FIdent = xi->GetIdent(ANumero);
    Ref<IResultat> r;
    FNetXi->ArticleVersNet(r, TCustomXi::ContenuArticle(xi, ANumero), ANumero);
    if (r)
        throw EResultat(r.Get());
    auto* flux = Nouveau<TMemoryStream>();
    const Ref<IFormatter> f = NouveauFormateur(TEncoding::UTF8(), flux, {});
    FNetXi->EcrireNet(f.Get());
    FEnregistrement = OctetsDe(flux);
}

void TArticleNetXiSerialise::Ecrire(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    if (AFormateur->EcrireCardinal(FIdent) != 4)
        throw EWriteError();
    if (!FEnregistrement.isEmpty())
        AFormateur->GetFlux()->WriteBuffer(FEnregistrement.constData(), FEnregistrement.size());
}

void TArticleNetXiSerialise::Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    if (AFormateur->LireCardinal(FIdent) != 4)
        throw EReadError();
    TStream* flux = AFormateur->GetFlux();
    const Int64 debut = flux->Position();
    if (FNetXi)
        FNetXi->LireNet(AFormateur);
    const Int64 fin = flux->Position();
    FEnregistrement.resize(qsizetype(fin - debut));
    flux->SetPosition(debut);
    if (!FEnregistrement.isEmpty())
        flux->ReadBuffer(FEnregistrement.data(), FEnregistrement.size());
}

void TArticleNetXiSerialise::ChargerDansTable()
{
    if (!FNetXi)
        return;
    const Ref<IFormatter> f = NouveauFormateur(TEncoding::UTF8(), FluxDe(FEnregistrement), {});
    FNetXi->LireNet(f.Get());
}

// ---------------------------------------------------------------------------
// "MA"

TCommandeModificationArticleElementaire::TCommandeModificationArticleElementaire(TNetXi* ANetXi, Integer AGenre, Cardinal ANumero)
    : FGenre(AGenre)
{
    SetCible(ANetXi);
    FArticle = Nouveau<TArticleNetXiSerialise>(ANetXi, ANumero);
}

TCommandeModificationArticleElementaire::~TCommandeModificationArticleElementaire()
{
    Liberer(FArticle);
}

Ref<IMetaInfo> TCommandeModificationArticleElementaire::MetaInfoAliasClasse()
{
    return TSingletonMetaInfo::GetMetaInfo(TGUID::FromString(QStringLiteral("{51FE3DCF-49BA-482C-843B-55AB0950D83A}")), QStringLiteral("MA"));
}

void TCommandeModificationArticleElementaire::Ecrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    TCommandeModification::Ecrire(AFormateur, AFormat);
    if (AFormateur->EcrireLongInt(FGenre) != 4)
        throw EWriteError();
    QByteArray octets;
    if (FArticle) {
        auto* flux = Nouveau<TMemoryStream>();
        const Ref<IFormatter> f = NouveauFormateur(AFormateur->GetEncodage(), flux, AFormateur->GetContexte());
        FArticle->Ecrire(f.Get(), AFormat);
        octets = OctetsDe(flux);
    } else {
        octets = FOctetsArticle;
    }
    if (AFormateur->EcrireLongInt(Integer(octets.size())) != 4)
        throw EWriteError();
    if (!octets.isEmpty())
        AFormateur->GetFlux()->WriteBuffer(octets.constData(), octets.size());
}

void TCommandeModificationArticleElementaire::Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    TCommandeModification::Lire(AFormateur, AFormat);
    NetXi();
    Verifier(AFormateur->LireLongInt(FGenre));
    Integer taille = 0;
    Verifier(AFormateur->LireLongInt(taille));
    VerifierCompte(AFormateur, taille, 1, QStringLiteral("MA"));
    FOctetsArticle.resize(taille);
    if (taille > 0)
        AFormateur->GetFlux()->ReadBuffer(FOctetsArticle.data(), taille);
    FEncodage = AFormateur->GetEncodage();
    FContexte = AFormateur->GetContexte();
    Liberer(FArticle);
    FArticle = nullptr;
}

TArticleNetXiSerialise* TCommandeModificationArticleElementaire::Article()
{
    if (!FArticle) {
        auto* article = Nouveau<TArticleNetXiSerialise>();
        article->SetNetXi(NetXi());
        try {
            const Ref<IFormatter> f = NouveauFormateur(FEncodage, FluxDe(FOctetsArticle), FContexte);
            article->Lire(f.Get(), nullptr);
        } catch (...) {
            Liberer(article);
            throw;
        }
        FArticle = article;
    }
    return FArticle;
}

Ref<IResultat> TCommandeModificationArticleElementaire::ExecuterSurNetXi(TNetXi* ANetXi)
{
    TArticleNetXiSerialise* article = Article();
    article->ChargerDansTable();
    return ANetXi->ExecuterCommandeArticle(Byte(FGenre) != 0, article->Ident());
}

// ---------------------------------------------------------------------------
// "SB"

TCommandeSuppressionArticles::TCommandeSuppressionArticles(TNetXi* ANetXi, const TCardinalDynArray& AIdents) : FIdents(AIdents)
{
    SetCible(ANetXi);
}

Ref<IMetaInfo> TCommandeSuppressionArticles::MetaInfoAliasClasse()
{
    return TSingletonMetaInfo::GetMetaInfo(TGUID::FromString(QStringLiteral("{69DECF60-36C0-41A3-B2EF-A677B394C15C}")), QStringLiteral("SB"));
}

void TCommandeSuppressionArticles::Ecrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    TCommandeModification::Ecrire(AFormateur, AFormat);
    if (AFormateur->EcrireLongInt(Integer(FIdents.size())) != 4)
        throw EWriteError();
    for (Cardinal ident : std::as_const(FIdents))
        if (AFormateur->EcrireCardinal(ident) != 4)
            throw EWriteError();
}

void TCommandeSuppressionArticles::Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    TCommandeModification::Lire(AFormateur, AFormat);
    TNetXi* table = NetXi();
    Integer n = 0;
    Verifier(AFormateur->LireLongInt(n));
    VerifierCompte(AFormateur, n, 4, QStringLiteral("SB"));
    FIdents.clear();
    FIdents.reserve(n);
    for (Integer i = 0; i < n; ++i) {
        Cardinal ident = 0;
        if (AFormateur->LireCardinal(ident) != 4)
            throw EReadError();
        if (table && table->Xi() && table->Xi()->ChercherParIdent(ident) != 0)
            FIdents.append(ident);
    }
}

Ref<IResultat> TCommandeSuppressionArticles::ExecuterSurNetXi(TNetXi* ANetXi)
{
    return ANetXi->ExecuterSuppressionArticles(FIdents);
}

// ---------------------------------------------------------------------------
// "MP"

namespace {

// The context under which the values of an "MP" are read: the command's
// own, rebuilding typed parameters only.
class TContexteValeursParametres : public TObjetInterfacable, public virtual IContexteSerialisation, public virtual IFiltreClassesLues
{
    CV_CLASSE(TContexteValeursParametres, TObjetInterfacable)
    CV_INTERFACES(TContexteValeursParametres, IContexteSerialisation, IFiltreClassesLues)

public:
    explicit TContexteValeursParametres(const Ref<IContexteSerialisation>& AContexte)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FContexte(AContexte)
    {
    }
    TObject* GetObjet(const QString& ANom) override { return FContexte ? FContexte->GetObjet(ANom) : nullptr; }
    void SetObjet(const QString& ANom, TObject* AObjet) override
    {
        if (FContexte)
            FContexte->SetObjet(ANom, AObjet);
    }
    Ref<IInterface> GetInterfaceNommee(const QString& ANom) override
    {
        return FContexte ? FContexte->GetInterfaceNommee(ANom) : Ref<IInterface>();
    }
    void SetInterfaceNommee(const QString& ANom, const Ref<IInterface>& AInterface) override
    {
        if (FContexte)
            FContexte->SetInterfaceNommee(ANom, AInterface);
    }
    bool ClasseAutorisee(TClass AClasse) override { return AClasse && AClasse->InheritsFrom(ClasseDe<TCustomParametre>()); }

private:
    Ref<IContexteSerialisation> FContexte;
};

} // namespace

TCommandeModificationParametreBase::TCommandeModificationParametreBase(TCustomNetDonnee* ACible, const QString& ANom, Integer AGenre,
                                                                       const QList<Ref<ICustomParametre>>& AValeurs)
    : FNom(ANom), FGenre(AGenre), FAEcrire(AValeurs)
{
    SetCible(ACible);
}

TCommandeModificationParametreBase::~TCommandeModificationParametreBase()
{
    Liberer(FValeurs);
}

Ref<IMetaInfo> TCommandeModificationParametreBase::MetaInfoAliasClasse()
{
    return TSingletonMetaInfo::GetMetaInfo(TGUID::FromString(QStringLiteral("{D3580BD0-AD6B-4EFC-9406-D80C72135C16}")), QStringLiteral("MP"));
}

void TCommandeModificationParametreBase::Ecrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    TCommandeModification::Ecrire(AFormateur, AFormat);
    if (AFormateur->EcrireString(FNom) < 0 || AFormateur->EcrireLongInt(FGenre) != 4 ||
        AFormateur->EcrireLongInt(Integer(FAEcrire.size())) != 4)
        throw EWriteError();
    for (const Ref<ICustomParametre>& p : std::as_const(FAEcrire)) {
        if (AFormateur->EcrireString(p ? p->GetNom() : QString()) < 0)
            throw EWriteError();
        AFormateur->EcrireInterface(p.Get(), TFSElements::Format());
    }
}

void TCommandeModificationParametreBase::Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    TCommandeModification::Lire(AFormateur, AFormat);
    if (!FValeurs)
        FValeurs = Nouveau<TDictionnaireParametres>();
    Integer n = 0;
    Verifier(AFormateur->LireString(FNom));
    Verifier(AFormateur->LireLongInt(FGenre));
    Verifier(AFormateur->LireLongInt(n));
    // A value is at least its name's count and its class name's.
    VerifierCompte(AFormateur, n, 8, QStringLiteral("MP"));
    const Ref<IContexteSerialisation> contexte = AFormateur->GetContexte();
    AFormateur->SetContexte(NouveauRef<IContexteSerialisation, TContexteValeursParametres>(contexte));
    try {
        for (Integer i = 0; i < n; ++i) {
            QString nom;
            Verifier(AFormateur->LireString(nom));
            const Ref<ICustomParametre> p = Supports<ICustomParametre>(AFormateur->LireInterface(TFSElements::Format()));
            if (!p)
                throw EInvalidCast();
            p->SetNom(nom);
            FValeurs->Ajouter(p);
        }
    } catch (...) {
        AFormateur->SetContexte(contexte);
        throw;
    }
    AFormateur->SetContexte(contexte);
}

// ---------------------------------------------------------------------------
// "NO"

TCommandeNotification::TCommandeNotification(TCustomNetDonnee* ACible, const TGUID& AGuidService, Integer AIndiceMethode,
                                             const QByteArray& AParametres, Integer AAutorisations)
    : FGuidService(AGuidService), FIndiceMethode(AIndiceMethode), FParametres(AParametres), FAutorisations(AAutorisations)
{
    SetCible(ACible);
}

Ref<IMetaInfo> TCommandeNotification::MetaInfoAliasClasse()
{
    return TSingletonMetaInfo::GetMetaInfo(TGUID::FromString(QStringLiteral("{5F6D5B7A-1ABB-449E-8317-69ADDCC5DD77}")), QStringLiteral("NO"));
}

void TCommandeNotification::Ecrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    TCommandeModification::Ecrire(AFormateur, AFormat);
    if (AFormateur->EcrireGUID(FGuidService) < 0 || AFormateur->EcrireLongInt(FIndiceMethode) != 4 ||
        AFormateur->EcrireLongInt(Integer(FParametres.size())) != 4)
        throw EWriteError();
    if (!FParametres.isEmpty())
        AFormateur->GetFlux()->WriteBuffer(FParametres.constData(), FParametres.size());
    if (AFormateur->EcrireLongInt(FAutorisations) != 4)
        throw EWriteError();
}

void TCommandeNotification::Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    TCommandeModification::Lire(AFormateur, AFormat);
    Verifier(AFormateur->LireGUID(FGuidService));
    Verifier(AFormateur->LireLongInt(FIndiceMethode));
    Integer n = 0;
    Verifier(AFormateur->LireLongInt(n));
    VerifierCompte(AFormateur, n, 1, QStringLiteral("NO"));
    FParametres.resize(n);
    if (n > 0)
        AFormateur->GetFlux()->ReadBuffer(FParametres.data(), n);
    Verifier(AFormateur->LireLongInt(FAutorisations));
}

// ---------------------------------------------------------------------------
// TFluxCommandes

void TFluxCommandes::EcrireCommande(IFormatter* AFormateur, TCommandeModification* ACommande)
{
    const Ref<IMetaInfo> alias = ACommande->GetMetaInfoAlias();
    if (AFormateur->EcrireString(alias->GetNom()) < 0)
        throw EWriteError();
    ACommande->Ecrire(AFormateur, nullptr);
}

TBytes TFluxCommandes::Section(TCommandeModification* ACommande)
{
    auto* corps = Nouveau<TMemoryStream>();
    const Ref<IFormatter> f = NouveauFormateur(TEncoding::UTF8(), corps, {});
    EcrireCommande(f.Get(), ACommande);
    auto* section = Nouveau<TMemoryStream>();
    const Ref<IFormatter> s = NouveauFormateur(TEncoding::UTF8(), section, {});
    s->EcrireString(KCmd);
    s->EcrireLongInt(Integer(corps->Size()));
    if (corps->Size() > 0)
        section->WriteBuffer(corps->Memory(), corps->Size());
    return OctetsDe(section);
}

TypeCommandeSerialisee TFluxCommandes::Serialiser(TCommandeModification* ACommande, const TypeActionsCommandeSerialisee& AActions)
{
    TypeCommandeSerialisee c;
    c.Flux = Section(ACommande);
    c.Actions = AActions;
    return c;
}

TCommandeModification* TFluxCommandes::LireCommande(IFormatter* AFormateur)
{
    QString nom;
    Verifier(AFormateur->LireString(nom));
    const Ref<IMetaInfo> meta = TSingletonMetaInfo::GetMetaInfoParNom(nom);
    const Ref<IAliasCommande> alias = Supports<IAliasCommande>(meta);
    const Ref<IMetaInfoClasse> classe = alias ? alias->GetMetaInfoClasse() : Ref<IMetaInfoClasse>();
    if (!classe)
        throw EReadError(Format(RS_Commandes::SAliasInconnu.Texte(), {nom}));
    TObject* objet = TObjetSerialisable::Creer(classe->GetClasse(), false);
    auto* commande = dynamic_cast<TCommandeModification*>(objet);
    if (!commande) {
        Liberer(objet);
        throw EReadError(Format(RS_Commandes::SAliasInconnu.Texte(), {nom}));
    }
    try {
        commande->Lire(AFormateur, nullptr);
    } catch (...) {
        Liberer(commande);
        throw;
    }
    return commande;
}

TCommandeModification* TFluxCommandes::LireCommande(const QByteArray& APayload, const Ref<IContexteSerialisation>& AContexte)
{
    const Ref<IFormatter> f = NouveauFormateur(TEncoding::UTF8(), FluxDe(APayload), AContexte);
    return LireCommande(f.Get());
}

void InitialiserUnite_Commandes()
{
    TObjetSerialisable::DeclarerMetaInfoClasse<TArticleNetXiSerialise>();
    TCommandeModification::DeclarerCommande<TCommandeModificationArticleElementaire>();
    TCommandeModification::DeclarerCommande<TCommandeSuppressionArticles>();
    TCommandeModification::DeclarerCommande<TCommandeModificationParametreBase>();
    TCommandeModification::DeclarerCommande<TCommandeNotification>();
}
