#include "netbase/commandes/ParametresNet.h"

#include "core/trace/Traceurs.h"

#include "compat/nls/Nls.h"

// ---------------------------------------------------------------------------
// TNetParametresBase

TNetParametresBase::TNetParametresBase(TNetBaseTrans* ANetBase, const QString& ANom, TParametresBase* AParametres)
    : TObjetInterfacable(TLiberation::ParLeProprietaire), FNom(ANom), FNetBase(ANetBase), FParametres(AParametres)
{
    if (Garde()) {
        FParametres->SetPersistance(Ref<IPersistanceParametresBase>(static_cast<IPersistanceParametresBase*>(this)));
        FParametres->SetTransactions(Ref<IBaseTrans>(static_cast<INetBaseTrans*>(FNetBase)));
    }
}

TNetParametresBase::~TNetParametresBase()
{
    if (Garde() && FParametres->Persistance().Get() == static_cast<IPersistanceParametresBase*>(this)) {
        FParametres->SetPersistance(nullptr);
        FParametres->SetTransactions(nullptr);
    }
}

bool TNetParametresBase::Garde() const
{
    return FParametres && FNetBase && !(FNetBase->GetOptions() & 1);
}

void TNetParametresBase::Ecrire(IFormatter* AFormateur)
{
    if (AFormateur->EcrireString(FNom) < 0)
        throw EWriteError();
}

void TNetParametresBase::Lire(IFormatter* AFormateur)
{
    QString nom;
    if (AFormateur->LireString(nom) < 0 || CompareStringLocale(nom, FNom, NORM_IGNORECASE) != CSTR_EQUAL)
        LeverErreurNet<EExceptionLectureFichier>(RS_ParametresNet::SNomIncorrect.Texte());
}

void TNetParametresBase::NotifierModification(Integer AIndice, const TParametresModification& AParametres, bool AOption)
{
    if (FNetBase)
        FNetBase->NotifierModificationParametre(FNom, AIndice, AParametres, AOption);
}

bool TNetParametresBase::ModificationSansCommande()
{
    return !FNetBase || !FNetBase->ModeServeur() || FNetBase->EtatDefini(EtatNetBase::LectureDonnees);
}

bool TNetParametresBase::PeutModifier()
{
    if (!FNetBase)
        return true;
    if (FNetBase->GetControle2())
        return false;
    if (!FNetBase->EtatDefini(EtatNetBase::LectureDonnees))
        FNetBase->SessionDeTravail()->Ouvrir();
    return true;
}

// ---------------------------------------------------------------------------
// TNetDonneeParametresBase

TNetDonneeParametresBase::TNetDonneeParametresBase(TNetBase* ANetBase) : TCustomNetDonnee(ANetBase, QStringLiteral("PARAMBASE")) {}

TNetDonneeParametresBase::~TNetDonneeParametresBase()
{
    const auto valeurs = FDictionnaire.values();
    FDictionnaire.clear();
    for (TNetParametresBase* p : valeurs)
        Liberer(p);
}

void TNetDonneeParametresBase::AjouterNetParametresBase(TNetParametresBase* ANetParametresBase)
{
    if (!ANetParametresBase)
        return;
    if (FDictionnaire.contains(ANetParametresBase->Nom())) {
        Liberer(ANetParametresBase);
        throw EListError(QStringLiteral("Elément en double"));
    }
    FDictionnaire.insert(ANetParametresBase->Nom(), ANetParametresBase);
}

Ref<IResultat> TNetDonneeParametresBase::ExecuterCommande(TCommandeModification* ACommande)
{
    auto* commande = dynamic_cast<TCommandeModificationParametreBase*>(ACommande);
    if (!commande)
        throw EInvalidCast();
    TNetParametresBase* p = GetParametre(commande->Nom());
    if (p && p->Parametres() && commande->Valeurs())
        p->Parametres()->AppliquerModification(commande->Genre(), commande->Valeurs());
    return {};
}

Ref<IParametresFichier> TNetDonneeParametresBase::ParametresDeNom(const QString& ANom)
{
    TNetParametresBase* p = GetParametre(ANom);
    return p ? Ref<IParametresFichier>(static_cast<IParametresFichier*>(p)) : Ref<IParametresFichier>();
}

// ---------------------------------------------------------------------------
// TNetDonneeNotification

TNetDonneeNotification::TNetDonneeNotification(TNetBase* ANetBase) : TCustomNetDonnee(ANetBase, QStringLiteral("NOTIFICATIONS")) {}

Ref<IResultat> TNetDonneeNotification::ExecuterCommande(TCommandeModification* ACommande)
{
    auto* commande = dynamic_cast<TCommandeNotification*>(ACommande);
    if (!commande)
        throw EInvalidCast();
    auto* base = dynamic_cast<TNetBaseTrans*>(NetBase());
    const Ref<IInterlocuteur> interlocuteur = base ? base->InterlocuteurCourant() : Ref<IInterlocuteur>();
    TGestionnaireInvocateursMultiplesCS* gestion = interlocuteur ? interlocuteur->GetGestionnaireInvocateursMultiples() : nullptr;
    // The server may know services this client was not built with: such a
    // notification is skipped, never the rest of its batch. Operations 0 to 2
    // are those of every interface, never called from afar.
    Integer nombreMethodes = -1;
    if (gestion && gestion->ProxyRecense(commande->GuidService())) {
        const Ref<IProxyServiceInvocable> proxy = gestion->ListeProxies()->GetProxy(commande->GuidService());
        if (const Ref<IAvecInfoServiceInvocable> info = Supports<IAvecInfoServiceInvocable>(proxy))
            if (const Ref<IInfoServiceInvocable> description = info->GetInfoServiceInvocable())
                nombreMethodes = description->GetNombreMethodes();
    }
    if (commande->IndiceMethode() < 3 || commande->IndiceMethode() >= nombreMethodes) {
        ++FIgnorees;
        TTraceSimple::Tracer(QStringLiteral("NetBase"),
                             Format(RS_ParametresNet::SNotificationInconnue.Texte(),
                                    {commande->GuidService().ToString(), commande->IndiceMethode()}),
                             1);
        return {};
    }
    gestion->InvoquerService(commande->GuidService(), commande->IndiceMethode(), commande->Parametres(), QByteArray(),
                             interlocuteur->GetContexteSerialisation(), commande->Autorisations());
    return {};
}
