// Multicast events across a link: the server's broadcast reaches its
// notification proxy, which sends a multicast request; the client executes
// it on the notification proxy it received, whose implementation is its own
// multiple invoker of the interface, so that every local subscriber hears it.

#include "CanalEssai.h"

using namespace essai_invocation;

namespace {

struct INotificationEssai : virtual IInterface
{
    CV_INTERFACE(INotificationEssai, IInterface, "{6A2F9C15-3B8E-4D70-A1C4-E5F60718293A}")
    virtual void Notifier(const QString& ATexte) = 0;
};
CV_OPERATIONS(INotificationEssai, CV_OP(Notifier, "ATexte"))

} // namespace

CV_RELAIS(INotificationEssai)
    CV_RELAYER(Notifier, 1)
CV_FIN_RELAIS

namespace {

class TAbonneNotification : public TObjetInterfacable, public virtual INotificationEssai
{
    CV_CLASSE(TAbonneNotification, TObjetInterfacable)
    CV_INTERFACES(TAbonneNotification, INotificationEssai)

    TAbonneNotification(const QString& ANom, QStringList* AJournal)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), Nom(ANom), Journal(AJournal)
    {
    }
    void Notifier(const QString& ATexte) override { Journal->append(Nom + u':' + ATexte); }

    QString Nom;
    QStringList* Journal;
};

TEST(Multidiffusion, UneDiffusionDuServeurAtteintLesAbonnesDuClient)
{
    PreparerBoucle();
    DeclarerServicesEssai();
    EnregistrerInterfaceDistante<INotificationEssai>();
    auto A = NouveauRef<IInterlocuteur, TInterlocuteur>(1, nullptr, false);
    auto B = NouveauRef<IInterlocuteur, TInterlocuteur>(2, nullptr, false);
    ConnecterInterlocuteurs(A, B);

    // The server's notification proxy: one-way multicast requests towards A.
    Ref<IInfoServiceInvocable> description = CreerInfoServiceInvocable<INotificationEssai>();
    description->GetMethode(3)->AutorisationsSpeciales = GenreMessage::Multidiffusion;
    auto proxyServeur = NouveauRef<IProxyServiceInvocable, TProxyGeneriqueServiceInvocable>(description, 0xFFFFFFFFu, true);
    proxyServeur->SetInvocateur(
        NouveauRef<IInvocateurService, TInvocateurServiceInterlocuteur>(B, A->GetIdentifiant(), 0x2004, nullptr));
    TGestionnaireInvocateursMultiplesCS* serveur = B->GetGestionnaireInvocateursMultiples();
    serveur->AjouterProxy(proxyServeur, TypeAssocProxyInvocateurMultiple::apiInvocateurDelencheProxy);

    // The client loads the proxies, the notification ones into its manager.
    auto* client = Nouveau<TListeProxiesServicesInvocables>();
    auto invocateur = NouveauRef<IInvocateurService, TInvocateurServiceInterlocuteur>(A, B->GetIdentifiant(), 0x2004, nullptr);
    RecupererProxiesDistants(client, invocateur, A->GetGestionnaireInvocateursMultiples(), TFSTout::Format());
    ASSERT_TRUE(A->GetGestionnaireInvocateursMultiples()->ProxyRecense(INotificationEssai::IID));
    EXPECT_FALSE(client->ProxyRecense(INotificationEssai::IID));

    QStringList journal;
    auto local = A->GetGestionnaireInvocateursMultiples()->GetInvocateur<Ref<INotificationEssai>>();
    local->Abonner(NouveauRef<INotificationEssai, TAbonneNotification>(QStringLiteral("X"), &journal));
    local->Abonner(NouveauRef<INotificationEssai, TAbonneNotification>(QStringLiteral("Y"), &journal));
    // A subscriber on the server side hears the broadcast too.
    auto diffuseur = serveur->GetInvocateur<Ref<INotificationEssai>>();
    diffuseur->Abonner(NouveauRef<INotificationEssai, TAbonneNotification>(QStringLiteral("S"), &journal));

    diffuseur->Invocateur()->Notifier(QStringLiteral("base modifiée"));
    EXPECT_EQ(journal, (QStringList{"X:base modifiée", "Y:base modifiée", "S:base modifiée"}));

    // Emptied, the client's proxy no longer triggers its invoker, and the
    // server's proxy no longer listens.
    A->GetGestionnaireInvocateursMultiples()->ViderListeProxies();
    serveur->ViderListeProxies();
    journal.clear();
    diffuseur->Invocateur()->Notifier(QStringLiteral("encore"));
    EXPECT_EQ(journal, QStringList{QStringLiteral("S:encore")});

    client->Vider();
    Liberer(client);
    A->SetConnecte(false);
    B->SetConnecte(false);
}

} // namespace
