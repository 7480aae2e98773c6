#include "netbase/commandes/NetBaseTrans.h"

#include "netbase/fichier/FichierNetBase.h"

#include "core/trace/JournalAdmin.h"
#include "core/object/DictionnaireExtensions.h"
#include "core/trace/Traceurs.h"
#include "core/xi/CustomXi.h"

// ---------------------------------------------------------------------------
// TNetSessionDeTravail

TNetSessionDeTravail::TNetSessionDeTravail(TNetBaseTrans* ANetBase)
    : TObjetInterfacable(TLiberation::ParLeProprietaire), FNetBase(ANetBase)
{
}

bool TNetSessionDeTravail::PeutOuvrir()
{
    return !FNetBase->EnSimulation();
}

void TNetSessionDeTravail::Fermer()
{
    if (!FOuverte)
        return;
    FOuverte = false;
    Annoncer();
}

void TNetSessionDeTravail::Ouvrir()
{
    if (FOuverte || !PeutOuvrir())
        return;
    FOuverte = true;
    Annoncer();
}

void TNetSessionDeTravail::Annoncer()
{
    if (TGestionnaireInvocateursMultiples* g = FNetBase->GestionnaireEvenements())
        g->GetInvocateur<TSessionDeTravailChangeEvent>()->Invocateur()(Ref<ISessionDeTravail>(static_cast<ISessionDeTravail*>(this)));
}

// ---------------------------------------------------------------------------
// TNetTransaction

TNetTransaction::TNetTransaction(TNetBaseTrans* ANetBase, const Ref<ITransactionBase>& AParent, TypeCasSimuRollback ACas)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FNetBase(ANetBase), FParent(AParent), FCas(ACas)
{
    if (FParent)
        FNiveau = FParent->Niveau() + 1;
}

TNetTransaction::~TNetTransaction()
{
    FEtat.Abandonner();
    for (TInfosTransactionSupplementaire* i : std::as_const(FInfos))
        Liberer(i);
}

Ref<ITransactionBase> TNetTransaction::DemarrerTransaction(bool ASimulation)
{
    return FNetBase->DemarrerTransaction(ASimulation);
}

Integer TNetTransaction::AjouterInfosTransaction(const TInfosTransactionSupplementaires& AInfos)
{
    FInfos.append(AInfos);
    return Integer(AInfos.size());
}

TInfosTransactionSupplementaire* TNetTransaction::InfosTransaction(const QString& ANom)
{
    for (TInfosTransactionSupplementaire* i : std::as_const(FInfos))
        if (i && i->Nom() == ANom)
            return i;
    return nullptr;
}

void TNetTransaction::VerifierOubliFin()
{
    const Ref<ITransactionBase> courante = FNetBase->FTransactionCourante;
    if (!FTerminee && courante && courante->Niveau() == FNiveau)
        return;
    TTraceSimple::Tracer(QStringLiteral("NetBase"), Format(RS_NetBaseTrans::STraceOubli.Texte(), {static_cast<const void*>(this)}), 1);
    // A transaction already ended rolls back nothing else.
    if (!FTerminee) {
        while (FNetBase->FTransactionCourante && FNetBase->FTransactionCourante->Niveau() != FNiveau) {
            const Ref<ITransactionBase> interne = FNetBase->FTransactionCourante;
            interne->Rollback();
            if (FNetBase->FTransactionCourante == interne)
                break;
        }
        const Ref<ITransactionBase> tenu(this);
        try {
            RollbackMemoire();
        } catch (...) {
        }
        Terminer();
    }
    throw Exception(RS_NetBaseTrans::SOubliFinTransaction.Texte());
}

void TNetTransaction::RollbackMemoire()
{
    FCommandes.clear();
    FEtat.Rollback();
    if (TGestionnaireInvocateursMultiples* g = FNetBase->GestionnaireEvenements())
        g->GetInvocateur<TEvenementTransaction>()->Invocateur()(Ref<ITransactionBase>(this), TypeEvenementTransaction::evtTransactionRollback);
    for (TInfosTransactionSupplementaire* i : std::as_const(FInfos))
        i->Rollback(FCas);
}

void TNetTransaction::Terminer()
{
    if (FTerminee)
        return;
    FTerminee = true;
    const ITransactionBase* moi = this;
    if (FNetBase->FTransactionCourante.Get() == moi)
        FNetBase->FTransactionCourante = FParent;
    if (FCas != TypeCasSimuRollback::cRollbackHorsSimu)
        FNetBase->TerminerExecutionLocale();
}

void TNetTransaction::Commit()
{
    VerifierOubliFin();
    const Ref<ITransactionBase> tenu(this);
    try {
        FEtat.Commit();
        if (TGestionnaireInvocateursMultiples* g = FNetBase->GestionnaireEvenements())
            g->GetInvocateur<TEvenementTransaction>()->Invocateur()(Ref<ITransactionBase>(this), TypeEvenementTransaction::evtTransactionCommit);
        for (TInfosTransactionSupplementaire* i : std::as_const(FInfos))
            i->Commit();
        if (!FCommandes.isEmpty()) {
            const QList<TypeCommandeSerialisee> commandes = FCommandes;
            FCommandes.clear();
            if (const Ref<ITransactionNetBase> parent = FParent.Interroger<ITransactionNetBase>())
                parent->AjouterCommandes(commandes);
            else
                FNetBase->CommitCommandes(commandes, true, false);
        }
    } catch (...) {
        Terminer();
        throw;
    }
    Terminer();
    if (!FParent && FCas == TypeCasSimuRollback::cRollbackHorsSimu)
        FNetBase->ApresCommitExterieur();
}

void TNetTransaction::Rollback()
{
    VerifierOubliFin();
    const Ref<ITransactionBase> tenu(this);
    try {
        RollbackMemoire();
    } catch (...) {
        Terminer();
        throw;
    }
    Terminer();
}

// ---------------------------------------------------------------------------
// TNetBaseTrans

TNetBaseTrans::TNetBaseTrans(Integer ARang, TBaseXi* ABaseXi, Byte AOptions, const Ref<IPersonnalisationNetBase>& AInstanciateur,
                             const Ref<IInfosProduitNetBase>& AInfosProduit)
    : TNetBase(ARang, ABaseXi, AOptions, AInstanciateur, AInfosProduit)
{
    if (ABaseXi && !(AOptions & 1))
        TSetupBaseXi::SetTransactions(ABaseXi, Ref<IBaseTrans>(static_cast<INetBaseTrans*>(this)));
    AbonnerEvenements(TEvenementNetBase::De<&TNetBaseTrans::SurEvenement>(this));
}

void TNetBaseTrans::SurEvenement(TNetBase*, TypeEvenementNetBase AEvenement)
{
    if (AEvenement == TypeEvenementNetBase::evt_ReussiteEcritureBase && FSession)
        FSession->Fermer();
}

TNetSessionDeTravail* TNetBaseTrans::SessionDeTravail()
{
    if (!FSession)
        FSession = CreerSessionDeTravail();
    return FSession;
}

TNetBaseTrans::~TNetBaseTrans()
{
    FTransactionCourante = nullptr;
    if (BaseXi() && !(GetOptions() & 1) && BaseXi()->Transactions().Get() == static_cast<IBaseTrans*>(static_cast<INetBaseTrans*>(this)))
        TSetupBaseXi::SetTransactions(BaseXi(), nullptr);
    DesabonnerEvenements(TEvenementNetBase::De<&TNetBaseTrans::SurEvenement>(this));
    if (FInterlocuteurPropre || FInterlocuteurServeur) {
        FInterlocuteurPropre = nullptr;
        FInterlocuteurServeur = nullptr;
        RouterServices();
    }
    Liberer(FSession);
    Liberer(FLecteur);
    Liberer(FGestionnaireLocal);
}

TGestionnaireInvocateursMultiples* TNetBaseTrans::GestionnaireEvenements()
{
    if (BaseXi() && BaseXi()->GestionnaireEvenements())
        return BaseXi()->GestionnaireEvenements();
    if (!FGestionnaireLocal)
        FGestionnaireLocal = Nouveau<TGestionnaireInvocateursMultiples>();
    return FGestionnaireLocal;
}

Ref<ITransactionBase> TNetBaseTrans::DemarrerTransaction(bool ASimulation)
{
    if (!ASimulation && AppelsDistants() && RefuserTransactionDistante())
        throw Exception(RS_NetBaseTrans::STransactionDistante.Texte());
    const Ref<ITransactionBase> parent = FTransactionCourante;
    TypeCasSimuRollback cas = TypeCasSimuRollback::cRollbackHorsSimu;
    if (parent && parent->EstSimulation())
        cas = TypeCasSimuRollback::cRollbackRestantSimu;
    else if (ASimulation)
        cas = TypeCasSimuRollback::cRollBackSortieSimu;
    auto* t = Nouveau<TNetTransaction>(this, parent, cas);
    const Ref<ITransactionBase> transaction(static_cast<ITransactionNetBase*>(t));
    FTransactionCourante = transaction;
    if (BaseXi())
        t->FEtat = TSetupBaseXi::NouvelleTransaction(BaseXi());
    if (TGestionnaireInvocateursMultiples* g = GestionnaireEvenements())
        g->GetInvocateur<TEvenementTransaction>()->Invocateur()(transaction, TypeEvenementTransaction::evtTransactionDebut);
    if (cas != TypeCasSimuRollback::cRollbackHorsSimu)
        DebuterExecutionLocale();
    return transaction;
}

void TNetBaseTrans::SetTransactionCourante(const Ref<ITransactionBase>& ATransaction)
{
    FTransactionCourante = ATransaction.Interroger<ITransactionNetBase>();
}

bool TNetBaseTrans::EnSimulation()
{
    return GetRang() != 0 || (FTransactionCourante && FTransactionCourante->EstSimulation());
}

void TNetBaseTrans::DebuterExecutionLocale()
{
    ++FSuspensions;
    RouterServices();
}

void TNetBaseTrans::TerminerExecutionLocale()
{
    if (FSuspensions > 0)
        --FSuspensions;
    RouterServices();
}

void TNetBaseTrans::SetInterlocuteurs(const Ref<IInterlocuteur>& APropre, const Ref<IInterlocuteur>& AServeur)
{
    FInterlocuteurPropre = APropre;
    FInterlocuteurServeur = AServeur;
    RouterServices();
}

void TNetBaseTrans::RouterServices()
{
    if (!BaseXi() || (GetOptions() & 1))
        return;
    const Ref<IInterlocuteur> courant = InterlocuteurCourant();
    if (!courant) {
        TSetupBaseXi::SetServices(BaseXi(), nullptr, nullptr);
        return;
    }
    // The server's proxies are subscribed to the own interlocutor's
    // manager, so that the base's subscribers hear both sides.
    const Ref<IInterlocuteur>& gestion = FInterlocuteurPropre ? FInterlocuteurPropre : courant;
    TSetupBaseXi::SetServices(BaseXi(), NouveauRef<ICanalServices, TCanalServicesInterlocuteur>(courant),
                              gestion->GetGestionnaireInvocateursMultiples());
}

Ref<IInterlocuteur> TNetBaseTrans::InterlocuteurCourant() const
{
    return AppelsDistants() ? FInterlocuteurServeur : FInterlocuteurPropre;
}

void TNetBaseTrans::EcrireBaseDansFichiers()
{
    TNetBase::EcrireBaseDansFichiers();
}

void TNetBaseTrans::TerminerEcritureFichier()
{
    while (FTransactionCourante) {
        const Ref<ITransactionBase> t = FTransactionCourante;
        t->Rollback();
        if (FTransactionCourante == t)
            FTransactionCourante = nullptr;
    }
    TNetBase::TerminerEcritureFichier();
}

TypeActionsCommandeSerialisee TNetBaseTrans::ActionsServeur()
{
    return {TypeActionCommandeSerialisee::ACS_EcritureDansFichier, TypeActionCommandeSerialisee::ACS_DiffusionClient};
}

void TNetBaseTrans::AjouterCommande(TCommandeModification* ACommande)
{
    const TypeCommandeSerialisee c = TFluxCommandes::Serialiser(ACommande, ActionsServeur());
    if (const Ref<ITransactionNetBase> t = FTransactionCourante.Interroger<ITransactionNetBase>())
        t->AjouterCommandes({c});
    else
        CommitCommandes({c}, true, false);
}

void TNetBaseTrans::AjouterNotification(const TGUID& AGuidService, Integer AIndiceMethode, const QByteArray& AParametres,
                                        Integer AAutorisations)
{
    TCommandeNotification commande(NetDonneeDeNom(QStringLiteral("NOTIFICATIONS")), AGuidService, AIndiceMethode, AParametres,
                                   AAutorisations);
    AjouterCommande(&commande);
}

void TNetBaseTrans::NotifierModificationParametre(const QString& ANom, Integer AIndice, const TParametresModification& AParametres,
                                                  bool)
{
    if (!FModeServeur)
        return;
    TCommandeModificationParametreBase commande(NetDonneeDeNom(QStringLiteral("PARAMBASE")), ANom, AIndice, AParametres);
    AjouterCommande(&commande);
}

void TNetBaseTrans::CommitCommandes(const QList<TypeCommandeSerialisee>& ACommandes, bool ARetenter, bool AForcer)
{
    if (ACommandes.isEmpty())
        return;
    const bool ecriture = GetControle2() || FModeServeur;
    CommitCommandesInterne(ACommandes, ARetenter, AForcer);
    if (ecriture && FNotifiant) {
        TGUID emetteur;
        if (FInterlocuteurPropre)
            emetteur = FInterlocuteurPropre->GetIdentifiant();
        FNotifiant->NotifierCommandes(ACommandes, emetteur);
    }
}

void TNetBaseTrans::CommitCommandesInterne(const QList<TypeCommandeSerialisee>& ACommandes, bool ARetenter, bool AForcer)
{
    if (!(GetControle2() || FModeServeur || AForcer))
        return;
    const Ref<IFichierNetBase> fichier = GetFichierNetBase();
    // A base kept only in memory has no file to append to.
    if (!fichier || fichier->GetNomFichier().isEmpty())
        return;
    try {
        if (auto* f = dynamic_cast<TFichierNetBase*>(ObjetDe(fichier.Get()))) {
            f->EcrireCommandes(ACommandes);
            if (f->CommandesEnAttente())
                f->Flush();
        }
    } catch (const EExceptionEcritureCommande&) {
        LeverErreurNet<EExceptionArretServeurNecessaire>(RS_NetBaseTrans::SEcritureCommande.Texte());
    } catch (const EExceptionEcritureFichier& E) {
        QString message = E.FResultat ? E.FResultat->GetMessage() : QString();
        if (message.isEmpty())
            message = RS_NetBaseTrans::SErreurEcritureArticle.Texte();
        Ref<IAdminJournalEvenement> journal;
        if (TSingletonDictionnaireExtensions::TryGet(journal) && journal)
            journal->Journaliser({QStringLiteral("BASE")}, 2, RS_NetBaseTrans::SErreurEcritureArticle.Texte() + QStringLiteral(" : ") + message);
        if (!ARetenter)
            throw;
        try {
            fichier->VerifierOuvert(true);
            CommitCommandesInterne(ACommandes, false, AForcer);
        } catch (const Exception&) {
            LeverErreurNet<EExceptionArretServeurNecessaire>(RS_NetBaseTrans::STentativeReconnexion.Texte());
        }
    } catch (const Exception&) {
        LeverErreurNet<EExceptionArretServeurNecessaire>(RS_NetBaseTrans::SExceptionInattendue.Texte());
    }
}

void TNetBaseTrans::RejouerCommande(const QByteArray& ACommande)
{
    TCommandeModification* commande = TFluxCommandes::LireCommande(ACommande, ContexteSerialisation());
    try {
        commande->Executer();
    } catch (...) {
        Liberer(commande);
        throw;
    }
    Liberer(commande);
}

TLectureEcritureCommandesModifications* TNetBaseTrans::LecteurCommandes()
{
    if (!FLecteur)
        FLecteur = Nouveau<TLectureEcritureCommandesModifications>(ContexteSerialisation());
    return FLecteur;
}

void TNetBaseTrans::LireCommandes(const QByteArray& AFlux, bool AEstEmetteur)
{
    LecteurCommandes()->LireCommandes(AFlux, GestionnaireEvenements(), AEstEmetteur);
}

// ---------------------------------------------------------------------------
// TNetXiTrans

Ref<IResultat> TNetXiTrans::ExecuterCommande(TCommandeModification* ACommande)
{
    TNetBaseTrans* base = BaseTrans();
    if (base && base->EnTransaction())
        throw Exception(RS_NetBaseTrans::SModificationPendantTransaction.Texte());
    auto* commande = dynamic_cast<TCommandeModificationArticle*>(ACommande);
    if (!commande)
        throw EInvalidCast();
    return commande->ExecuterSurNetXi(this);
}

void TNetXiTrans::Publier(TypeOperation AOperation, const TCardinalDynArray& ANumeros, const void* AArticle)
{
    TNetBase* base = NetBase();
    TBaseXi* baseXi = base ? base->BaseXi() : nullptr;
    if (!baseXi || !baseXi->Publisher() || !Xi())
        return;
    TypeEnregistrementsXi articles;
    if (AArticle)
        articles.append(AArticle);
    baseXi->Publisher()->NotifierTable(Xi(), AOperation, ANumeros, articles);
}

void TNetXiTrans::AvantCreation(void* AArticle, Cardinal)
{
    Publier(TypeOperation::cNotifAvantCreation, {0}, AArticle);
}

void TNetXiTrans::ApresCreation(Cardinal ANumero)
{
    Publier(TypeOperation::cNotifApresCreation, {ANumero}, nullptr);
}

void TNetXiTrans::AvantModification(Cardinal ANumero, const void* AArticle)
{
    Publier(TypeOperation::cNotifAvantModification, {ANumero}, AArticle);
}

void TNetXiTrans::ApresModification(Cardinal ANumero)
{
    Publier(TypeOperation::cNotifApresModification, {ANumero}, nullptr);
}

void TNetXiTrans::AvantSuppression(const TCardinalDynArray& AIdents)
{
    Publier(TypeOperation::cNotifAvantSuppression, AIdents, nullptr);
}

void TNetXiTrans::ApresSuppression(const TCardinalDynArray& AIdents)
{
    Publier(TypeOperation::cNotifApresSuppression, AIdents, nullptr);
}

void TNetXiTrans::CommandeCreation(Cardinal ANumero)
{
    TNetBaseTrans* base = BaseTrans();
    if (!base || !base->ModeServeur())
        return;
    TCommandeModificationArticleElementaire commande(this, 0, ANumero);
    base->AjouterCommande(&commande);
}

void TNetXiTrans::CommandeModification(Cardinal ANumero)
{
    TNetBaseTrans* base = BaseTrans();
    if (!base || !base->ModeServeur())
        return;
    TCommandeModificationArticleElementaire commande(this, 1, ANumero);
    base->AjouterCommande(&commande);
}

void TNetXiTrans::CommandeSuppression(const TCardinalDynArray& AIdents)
{
    TNetBaseTrans* base = BaseTrans();
    if (!base || !base->ModeServeur())
        return;
    TCommandeSuppressionArticles commande(this, AIdents);
    base->AjouterCommande(&commande);
}

void InitialiserUnite_NetBaseTrans() {}
