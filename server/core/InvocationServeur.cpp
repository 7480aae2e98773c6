#include "server/core/InvocationServeur.h"

#include "transport/invocation/GestionnaireInterlocuteurs.h"
#include "transport/login/CommandesLogin.h"

#include <QMetaObject>

// The server's end of one connection: what its interlocutor sends goes to
// that client in a relayed exchange; once closed, nothing goes out.
class TIntermediaireHub : public TObjetInterfacable, public virtual IIntermediaire
{
    CV_CLASSE(TIntermediaireHub, TObjetInterfacable)
    CV_INTERFACES(TIntermediaireHub, IIntermediaire)

    TIntermediaireHub(TCommunicationTcpServeur* AHub, Integer AIdentConnexion)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FHub(AHub), FIdentConnexion(AIdentConnexion)
    {
    }

    void Transmettre(const Ref<IIntermediaire>&, const TGUID& ASource, const TGUID& ADestination, Cardinal ANumero, Integer AGenre,
                     const QByteArray& ADonnees) override
    {
        if (!FHub) {
            if (AGenre & AutorisationsIntermediaire::Silencieux)
                return;
            throw Exception(RS_Interlocuteurs::SCanalFerme);
        }
        auto* ordre = Nouveau<TOrdreCommIntermediaireReseau>(ASource, ADestination, Integer(ANumero), AGenre, ADonnees);
        const Ref<IOrdreReseau> tenu(ordre);
        QByteArray octets = OrdresSerialises::Ecrire(ordre);
        FHub->EnvoyerOrdreReseau(TCommunicationTcpServeur::AuClient(FIdentConnexion), AGenre | AutorisationsIntermediaire::Envoi,
                                 octets);
    }

    void Fermer() { FHub = nullptr; }

private:
    TCommunicationTcpServeur* FHub;
    Integer FIdentConnexion;
};

TInvocationServeur::TInvocationServeur(TCommunicationTcpServeur* AHub, TListeProxiesServicesInvocables* APubliees)
    : FHub(AHub), FPubliees(APubliees), FContexte(std::make_unique<QObject>())
{
}

TInvocationServeur::~TInvocationServeur()
{
    FContexte.reset();
    while (!FConnexions.empty())
        Fermer(FConnexions.begin()->first);
}

void TInvocationServeur::Ouvrir(Integer AIdentConnexion)
{
    TypeConnexionHub connexion;
    if (FConnexions.count(AIdentConnexion) || !FHub->ChercherConnexion(AIdentConnexion, connexion))
        return;
    auto* interlocuteur = Nouveau<TInterlocuteur>(FonctionsInterlocuteur::ServeurAnnonce, nullptr, false);
    TConnexion c;
    c.Interlocuteur = Ref<IInterlocuteur>(static_cast<IInterlocuteur*>(interlocuteur));
    // The published services only, beside the proxy manager the interlocutor holds.
    for (const Ref<IProxyServiceInvocable>& proxy : FPubliees->TableauProxies(0xFFFFFFFF))
        c.Interlocuteur->GetListeProxies()->AjouterProxy(proxy);
    c.Intermediaire = Nouveau<TIntermediaireHub>(FHub, AIdentConnexion);
    c.Tenu = Ref<IIntermediaire>(static_cast<IIntermediaire*>(c.Intermediaire));
    FConnexions[AIdentConnexion] = c;
    interlocuteur->DeclarerInterlocuteurs(c.Tenu);
}

void TInvocationServeur::Fermer(Integer AIdentConnexion)
{
    const auto it = FConnexions.find(AIdentConnexion);
    if (it == FConnexions.end())
        return;
    TConnexion c = it->second;
    FConnexions.erase(it);
    c.Intermediaire->Fermer();
    c.Interlocuteur->SetConnecte(false);
    c.Interlocuteur->GetListeProxies()->Vider();
}

Ref<IInterlocuteur> TInvocationServeur::Interlocuteur(Integer AIdentConnexion) const
{
    const auto it = FConnexions.find(AIdentConnexion);
    return it == FConnexions.end() ? nullptr : it->second.Interlocuteur;
}

void TInvocationServeur::InstallerCleSession(Integer AIdentConnexion, const QString& ACle)
{
    const Integer courante = FHub->ConnexionCourante();
    const auto it = FConnexions.find(courante != 0 ? courante : AIdentConnexion);
    if (it != FConnexions.end())
        it->second.CleSession = ACle;
}

void TInvocationServeur::Refuser(Integer AIdentConnexion)
{
    Fermer(AIdentConnexion);
    QMetaObject::invokeMethod(
        FContexte.get(), [this, AIdentConnexion] { FHub->ClientNumeroDeconnecte(AIdentConnexion); }, Qt::QueuedConnection);
}

void TInvocationServeur::Recevoir(TObject*, const TypeAdresseDistante&, const TypeInfosEchange&, Integer, QByteArray& AOrdre)
{
    // The sender is the connection whose frames are being dispatched,
    // whatever the frame names.
    const Integer ident = FHub->ConnexionCourante();
    const QByteArray octets = std::exchange(AOrdre, QByteArray());
    // The client announces its routes as soon as it has its identifiers,
    // before its host announcement.
    Ouvrir(ident);
    const auto it = FConnexions.find(ident);
    if (it == FConnexions.end()) {
        Refuser(ident);
        return;
    }
    const TConnexion c = it->second;
    try {
        const Ref<IOrdreReseau> ordre = OrdresSerialises::Lire(octets);
        if (dynamic_cast<TSignalerEnvoisChiffres*>(ObjetDe(ordre.Get()))) {
            if (c.CleSession.isEmpty()) {
                Refuser(ident);
                return;
            }
            FHub->ChiffrerReception(ident, c.CleSession);
            FHub->ChiffrerEmission(ident, c.CleSession);
            return;
        }
        auto* echange = dynamic_cast<TOrdreCommIntermediaireReseau*>(ObjetDe(ordre.Get()));
        if (!echange) {
            Refuser(ident);
            return;
        }
        c.Interlocuteur->Transmettre(c.Tenu, echange->IdSource,
                                     echange->IdCible, Cardinal(echange->IdEchange), echange->Autorisations, echange->Donnees);
    } catch (const Exception& e) {
        Refuser(ident);
    } catch (const std::exception&) {
        Refuser(ident);
    }
}
