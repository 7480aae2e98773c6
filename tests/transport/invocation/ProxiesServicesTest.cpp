// Services publish generic proxies by GUID; a proxy that travels to a peer
// carries its description and, bound to the compiled interface of its GUID,
// turns each call into parameter bytes (inputs in declaration order) and
// reads the answer (outputs in reverse order, the result last). The
// executing side refuses operation indexes outside the description, and
// received descriptions that differ from the compiled interface.

#include "ServicesEssai.h"

using namespace essai_invocation;

namespace {

struct IServiceInconnu : virtual IInterface
{
    CV_INTERFACE(IServiceInconnu, IInterface, "{D4C3B2A1-0F9E-4D8C-B7A6-958473625140}")
    virtual void Rien() = 0;
};
CV_OPERATIONS(IServiceInconnu, CV_OP(Rien))

// Records the contexts it opens and closes; may refuse.
class TGestionDonneesEssai : public TObjetSerialisable, public virtual IGestionDonneesAnnexes
{
    CV_CLASSE(TGestionDonneesEssai, TObjetSerialisable)
    CV_INTERFACES(TGestionDonneesEssai, IGestionDonneesAnnexes)

    TGestionDonneesEssai() = default;
    explicit TGestionDonneesEssai(TLiberation ALiberation) : TObjetSerialisable(ALiberation) {}

    QByteArray CalculerDonneesAnnexes(Cardinal) override { return QByteArrayLiteral("ctx"); }
    Ref<IInterface> OuvrirContexte(const QByteArray& ADonnees, Cardinal) override
    {
        Journal << QStringLiteral("ouvrir ") + QString::fromLatin1(ADonnees);
        return nullptr;
    }
    void FermerContexte(const Ref<IInterface>&, bool ASucces) override
    {
        Journal << (ASucces ? QStringLiteral("fermer succès") : QStringLiteral("fermer échec"));
    }

    QStringList Journal;
};

class ProxiesServices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DeclarerServicesEssai();
        Serveur = Nouveau<TListeProxiesServicesInvocables>();
        Service = Nouveau<TServiceCalcul>(Serveur);
        Invocateur = Nouveau<TInvocateurBoucle>(Serveur, 0x2004);
        TenuInvocateur = Ref<IInvocateurService>(Invocateur);
        Recu = Transporter(Serveur->GetProxy(IServiceCalcul::IID));
        Recu->SetInvocateur(TenuInvocateur);
        Calcul = Supports<IServiceCalcul>(Recu);
    }
    void TearDown() override
    {
        Calcul = nullptr;
        Recu = nullptr;
        TenuInvocateur = nullptr;
        Serveur->Vider();
        Liberer(Serveur);
    }

    TListeProxiesServicesInvocables* Serveur = nullptr;
    TServiceCalcul* Service = nullptr;
    TInvocateurBoucle* Invocateur = nullptr;
    Ref<IInvocateurService> TenuInvocateur;
    Ref<IProxyServiceInvocable> Recu;
    Ref<IServiceCalcul> Calcul;
};

TEST_F(ProxiesServices, UnAppelEntreeVarSortieEtResultatAFixeSesOctets)
{
    ASSERT_TRUE(Calcul);
    QString texte = QStringLiteral("é");
    double moyenne = 0;
    EXPECT_EQ(Calcul->Calculer(7, texte, Sortie<double>(moyenne)), 14);
    EXPECT_EQ(texte, QStringLiteral("é!"));
    EXPECT_EQ(moyenne, 3.5);
    EXPECT_EQ(Service->Appels, QStringList{QStringLiteral("Calculer 7 é")});
    ASSERT_EQ(Invocateur->Indices, QList<Integer>{3});
    EXPECT_EQ(Invocateur->Guids.at(0), IServiceCalcul::IID);
    // The inputs in declaration order: AEntree, then ATexte (var).
    EXPECT_EQ(Hex(Invocateur->Parametres.at(0)), Hex("07 00 00 00 02 00 00 00 C3 A9"));
    // The outputs reversed: AMoyenne (3.5), ATexte ("é!"), the result (14) last.
    EXPECT_EQ(Hex(Invocateur->Reponses.at(0)), Hex("00 00 00 00 00 00 0C 40 03 00 00 00 C3 A9 21 0E 00 00 00"));
}

TEST_F(ProxiesServices, UneFonctionSansParametreNeTransmetRienEtRecoitSonResultat)
{
    EXPECT_EQ(Calcul->Compter(), 0);
    EXPECT_EQ(Invocateur->Indices, QList<Integer>{5});
    EXPECT_TRUE(Invocateur->Parametres.at(0).isEmpty());
    EXPECT_EQ(Hex(Invocateur->Reponses.at(0)), Hex("00 00 00 00"));
}

TEST_F(ProxiesServices, LExceptionDeLImplementationParvientALAppelant)
{
    EXPECT_THROW(Calcul->Refuser(QStringLiteral("non")), EEssaiRefusDistant);
    EXPECT_EQ(Service->Appels, QStringList{QStringLiteral("Refuser non")});
}

TEST_F(ProxiesServices, LeCoteExecutionRefuseUnIndiceHorsDeLaDescription)
{
    const Ref<IProxyServiceInvocable> proxy = Serveur->GetProxy(IServiceCalcul::IID);
    const Ref<IContexteSerialisation> contexte = NouveauRef<IContexteSerialisation, TContexteSerialisation>();
    for (Integer indice : {-1, 0, 1, 2, 7, 8, 2147483647}) {
        try {
            proxy->ExecuterRequete(indice, contexte, QByteArray());
            ADD_FAILURE() << "indice " << indice << " accepté";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Indice de méthode incorrect (%1) pour le service %2")
                                       .arg(indice)
                                       .arg(IServiceCalcul::IID.ToString()));
        }
    }
    EXPECT_TRUE(Service->Appels.isEmpty());
}

TEST_F(ProxiesServices, DesParametresTronquesEchouentALaLecture)
{
    const Ref<IProxyServiceInvocable> proxy = Serveur->GetProxy(IServiceCalcul::IID);
    const Ref<IContexteSerialisation> contexte = NouveauRef<IContexteSerialisation, TContexteSerialisation>();
    for (const char* hex : {"07 00", "07 00 00 00 05 00 00 00 C3", "07 00 00 00 FF FF FF 7F"})
        EXPECT_THROW(proxy->ExecuterRequete(3, contexte, Octets(hex)), Exception) << hex;
    EXPECT_TRUE(Service->Appels.isEmpty());
}

TEST_F(ProxiesServices, LaListeRemplaceParGuidEtFiltreParMasqueDeClient)
{
    auto* liste = Nouveau<TListeProxiesServicesInvocables>();
    auto* a = Nouveau<TServiceCalcul>(liste, 0x2004);
    const Ref<IProxyServiceInvocable> premier = liste->GetProxy(IServiceCalcul::IID);
    auto* b = Nouveau<TServiceCalcul>(liste, 0x40);
    EXPECT_NE(liste->GetProxy(IServiceCalcul::IID).Identite(), premier.Identite());
    EXPECT_EQ(liste->GetProxy(IServiceCalcul::IID)->GetImplementation().Identite(),
              static_cast<IInterface*>(static_cast<IServiceCalcul*>(b)));
    (void)a;
    EXPECT_TRUE(liste->TableauProxies(0).isEmpty());
    EXPECT_EQ(liste->TableauProxies(0xFFFFFFFFu).size(), 1);
    EXPECT_EQ(liste->TableauProxies(0x2004).size(), 0);
    EXPECT_EQ(liste->TableauProxies(0x44).size(), 1);
    try {
        liste->GetProxy(IServiceInconnu::IID);
        ADD_FAILURE();
    } catch (const EProxyNonRecense_GraveNePasIgnorer& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Service non recensé {D4C3B2A1-0F9E-4D8C-B7A6-958473625140}"));
    }
    EXPECT_THROW(liste->GetServiceDeGuid(IServiceInconnu::IID), EProxyNonRecense_GraveNePasIgnorer);
    Ref<IServiceCalcul> service;
    EXPECT_TRUE(liste->TryGetServiceDeGuid(service));
    EXPECT_EQ(service.Identite(), static_cast<IInterface*>(static_cast<IServiceCalcul*>(b)));
    service = nullptr;
    liste->Vider();
    Liberer(liste);
}

TEST_F(ProxiesServices, UnProxyRecuSansImplementationRepondParSonInterfaceRelayee)
{
    auto* client = Nouveau<TListeProxiesServicesInvocables>();
    client->AjouterProxy(Recu);
    Ref<IServiceCalcul> service;
    ASSERT_TRUE(client->TryGetServiceDeGuid(service));
    EXPECT_EQ(service.Identite(), Calcul.Identite());
    EXPECT_EQ(service->Compter(), 0);
    service = nullptr;
    client->Vider();
    Liberer(client);
}

TEST_F(ProxiesServices, UneDescriptionRecueDifferenteEstRefuseeEtUnGuidInconnuGardeSansAppel)
{
    struct Cas
    {
        const char* Nom;
        std::function<void(TInfoServiceInvocable*)> Alterer;
        TypeLiaisonProxy Attendu;
    };
    const std::vector<Cas> cas = {
        {"conforme", [](TInfoServiceInvocable*) {}, TypeLiaisonProxy::lpLie},
        {"nom d'opération", [](TInfoServiceInvocable* d) { d->GetMethode(4)->Nom = QStringLiteral("Accepter"); },
         TypeLiaisonProxy::lpRefuse},
        {"nom de paramètre", [](TInfoServiceInvocable* d) { d->GetMethode(3)->GetInfoParametre(1)->Nom = QStringLiteral("X"); },
         TypeLiaisonProxy::lpRefuse},
        {"mode", [](TInfoServiceInvocable* d) { 
             d->GetMethode(3)->GetInfoParametre(3)->ModesAPriori = TypeModesParametre{TypeModeParametre::mpEntrant};
             d->GetMethode(3)->CalculerDisposition();
         },
         TypeLiaisonProxy::lpRefuse},
        {"opération en moins", [](TInfoServiceInvocable* d) { d->DefinirNombreMethodes(6); }, TypeLiaisonProxy::lpRefuse},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Ref<IInfoServiceInvocable> description = CreerInfoServiceInvocable<IServiceCalcul>();
        c.Alterer(static_cast<TInfoServiceInvocable*>(ObjetDe(description.Get())));
        const Ref<IProxyServiceInvocable> recu =
            Transporter(NouveauRef<IProxyServiceInvocable, TProxyGeneriqueServiceInvocable>(description, 0x2004, false));
        ASSERT_TRUE(recu);
        auto* generique = dynamic_cast<TProxyGeneriqueServiceInvocable*>(ObjetDe(recu.Get()));
        ASSERT_NE(generique, nullptr);
        EXPECT_EQ(generique->Liaison(), c.Attendu) << generique->MotifRefus().toStdString();
        EXPECT_EQ(bool(Supports<IServiceCalcul>(recu)), c.Attendu == TypeLiaisonProxy::lpLie);
    }

    // A GUID that this program did not compile: kept, listed, not callable.
    const Ref<IProxyServiceInvocable> inconnu = Transporter(NouveauRef<IProxyServiceInvocable, TProxyGeneriqueServiceInvocable>(
        CreerInfoServiceInvocable<IServiceInconnu>(), 0x2004, false));
    ASSERT_TRUE(inconnu);
    EXPECT_EQ(dynamic_cast<TProxyGeneriqueServiceInvocable*>(ObjetDe(inconnu.Get()))->Liaison(), TypeLiaisonProxy::lpSansInterface);
    EXPECT_FALSE(Supports<IServiceInconnu>(inconnu));
    EXPECT_THROW(inconnu->ExecuterRequete(3, nullptr, QByteArray()), Exception);
}

TEST_F(ProxiesServices, RecupererProxiesChargeLesProxiesDuPairSousSonMasque)
{
    auto* gestionMulti = Nouveau<TGestionnaireInvocateursMultiplesCS>();
    auto* gestion = Nouveau<TServiceGestionProxies>(Serveur, gestionMulti, TFSTout::Format());
    (void)gestion;
    auto* donnees = Nouveau<TGestionDonneesEssai>(TLiberation::ALaDerniereReference);
    Serveur->SetGestionDonneesAnnexes(Ref<IGestionDonneesAnnexes>(donnees));
    AutoriserClasseGestionDonneesAnnexes(TGestionDonneesEssai::Classe());
    TObjetSerialisable::DeclarerMetaInfoClasse(TGestionDonneesEssai::Classe());

    auto* client = Nouveau<TListeProxiesServicesInvocables>();
    auto* invocateur = Nouveau<TInvocateurBoucle>(Serveur, 8196);
    Ref<IInvocateurService> tenu(invocateur);
    const auto refuses = RecupererProxiesDistants(client, tenu, nullptr, TFSTout::Format());
    EXPECT_TRUE(refuses.isEmpty());

    // The request: the client type alone (8196), index 3, authorisations 8180.
    ASSERT_EQ(invocateur->Indices, QList<Integer>{3});
    EXPECT_EQ(invocateur->Guids.at(0), IServiceGestionProxies::IID);
    EXPECT_EQ(Hex(invocateur->Parametres.at(0)), Hex("04 20 00 00"));
    EXPECT_EQ(invocateur->Autorisations.at(0), 0x8180u);
    // The proxy manager itself is not offered to a client of that type.
    EXPECT_FALSE(client->ProxyRecense(IServiceGestionProxies::IID));
    ASSERT_TRUE(client->ProxyRecense(IServiceCalcul::IID));
    const Ref<IProxyServiceInvocable> recu = client->GetProxy(IServiceCalcul::IID);
    EXPECT_EQ(recu->GetTypesDeClient(), 0xFFFFFFFFu);
    EXPECT_FALSE(recu->GetImplementation());
    EXPECT_EQ(recu->GetInvocateur().Identite(), tenu.Identite());
    EXPECT_TRUE(tenu->GetGestionDonneesAnnexes());

    // Calls through the received proxy carry the annexed data and run
    // inside a context of the executing side.
    QString texte = QStringLiteral("a");
    double moyenne = 0;
    EXPECT_EQ(Supports<IServiceCalcul>(recu)->Calculer(3, texte, Sortie<double>(moyenne)), 6);
    EXPECT_THROW(Supports<IServiceCalcul>(recu)->Refuser(QStringLiteral("x")), EEssaiRefusDistant);
    // RecupererProxies itself (8180) opened no context.
    EXPECT_EQ(donnees->Journal, (QStringList{"ouvrir ctx", "fermer succès", "ouvrir ctx", "fermer échec"}));

    client->Vider();
    Liberer(client);
    Liberer(gestionMulti);
}

TEST_F(ProxiesServices, LesProxiesSEcriventEnXmlPourLaTrace)
{
    TMemoryStream flux;
    Serveur->EcrireProxiesXml(&flux, 0xFFFFFFFFu);
    const QString xml = QString::fromUtf8(static_cast<const char*>(flux.Memory()), qsizetype(flux.Size()));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Proxies><Proxy><Classe>TProxyGeneriqueServiceInvocable</Classe><Service>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(IServiceCalcul::IID.ToString())) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<NomService>IServiceCalcul</NomService>"))) << xml.toStdString();
    EXPECT_TRUE(xml.endsWith(QStringLiteral("</Proxy></Proxies>"))) << xml.toStdString();
    // No proxy of that client type: an empty list.
    TMemoryStream vide;
    Serveur->EcrireProxiesXml(&vide, 0x40);
    EXPECT_TRUE(QString::fromUtf8(static_cast<const char*>(vide.Memory()), qsizetype(vide.Size())).endsWith(QStringLiteral("<Proxies></Proxies>")));
}

TEST_F(ProxiesServices, UnProxyRecuDontLaDescriptionDiffereEstLaisseDeCote)
{
    auto* gestion = Nouveau<TServiceGestionProxies>(Serveur, nullptr, TFSTout::Format());
    (void)gestion;
    // A second service whose published description differs from what this
    // program compiled for its GUID.
    Ref<IInfoServiceInvocable> description = CreerInfoServiceInvocable<IServiceCalcul>();
    description->GetMethode(4)->Nom = QStringLiteral("Accepter");
    auto* autre = Nouveau<TListeProxiesServicesInvocables>();
    autre->AjouterProxy(NouveauRef<IProxyServiceInvocable, TProxyGeneriqueServiceInvocable>(description, 0x2004, false));
    auto* gestionAutre = Nouveau<TServiceGestionProxies>(autre, nullptr, TFSTout::Format());
    (void)gestionAutre;

    auto* client = Nouveau<TListeProxiesServicesInvocables>();
    auto invocateur = NouveauRef<IInvocateurService, TInvocateurBoucle>(autre, 0x2004);
    const auto refuses = RecupererProxiesDistants(client, invocateur, nullptr, TFSTout::Format());
    ASSERT_EQ(refuses.size(), 1);
    EXPECT_EQ(refuses.at(0)->GetGuidService(), IServiceCalcul::IID);
    EXPECT_FALSE(client->ProxyRecense(IServiceCalcul::IID));
    client->Vider();
    Liberer(client);
    autre->Vider();
    Liberer(autre);
}

class TIntrus : public TObjetSerialisable
{
    CV_CLASSE(TIntrus, TObjetSerialisable)
    TIntrus() { ++Faits; }
    explicit TIntrus(TLiberation ALiberation) : TObjetSerialisable(ALiberation) { ++Faits; }
    static inline int Faits = 0;
};

TEST(ListeBlanche, UneClasseHorsDeLaListeEstRefuseeSansRienFabriquer)
{
    TObjetSerialisable::DeclarerMetaInfoClasse<TIntrus>();
    TMemoryStream flux;
    Ref<IInterface> intrus(static_cast<IInterface*>(static_cast<IFSTout*>(Nouveau<TIntrus>(TLiberation::ALaDerniereReference))));
    Formateur(&flux)->EcrireInterface(intrus.Get(), TFSTout::Format());
    const int faits = TIntrus::Faits;
    for (const auto& contexte : {ContexteLectureProxies(nullptr), ContexteLectureExceptions(nullptr)}) {
        flux.SetPosition(0);
        try {
            Formateur(&flux, contexte)->LireInterface(TFSTout::Format());
            ADD_FAILURE() << "classe acceptée";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("n'est pas autorisée"))) << e.Message().toStdString();
        }
    }
    EXPECT_EQ(TIntrus::Faits, faits);
    // Without an allow-list the class is read.
    flux.SetPosition(0);
    EXPECT_TRUE(Formateur(&flux)->LireInterface(TFSTout::Format()));
}

} // namespace
