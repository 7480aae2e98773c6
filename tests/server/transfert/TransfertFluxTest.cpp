#include "tests/server/transfert/ServeurTransfertEssai.h"

#include "app/client/InfosFluxTransfert.h"

#include <gtest/gtest.h>

using namespace essai_transfert;

namespace {

constexpr Int64 PAQUET = 65536;

class TProgressionEssai : public TObjetInterfacable, public virtual IProgression, public virtual IValeursProgression
{
    CV_CLASSE(TProgressionEssai, TObjetInterfacable)
    CV_INTERFACES(TProgressionEssai, IProgression, IValeursProgression)

    TProgressionEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void Afficher() override {}
    void Fermer() override {}
    bool InterruptionDemandee() override { return false; }
    void SetTexteInfoProgression(const QString& ATexte) override { Textes << ATexte; }
    void SetValeurMax(Int64 AValeur) override { Max = AValeur; }
    void SetValeur(Int64 AValeur) override { Valeurs << AValeur; }

    QStringList Textes;
    Int64 Max = -1;
    QList<Int64> Valeurs;
};

class TransfertFlux : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Banc = std::make_unique<TClientServeurFlux>();
        Gestionnaire = NouveauRef<IGestionnaireTransfertFluxClient, TGestionnaireTransfertFluxClient>(PAQUET);
    }
    void TearDown() override
    {
        Gestionnaire = nullptr;
        Banc.reset();
    }

    // Downloads what the server makes of AOctets; the produced description is freed.
    QByteArray Telecharger(const QByteArray& AOctets, bool AEnClair, const Ref<IProgression>& AProgression = nullptr)
    {
        Banc->Service->Producteur = [AOctets](Cardinal, TInfosFlux*, TInfosFlux*& AProduit) {
            AProduit = Nouveau<TInfosFluxNetBaseProduit>(QStringLiteral("publiée"), false);
            return AOctets;
        };
        auto* demande = Nouveau<TInfosProductionFluxNetBase>(QByteArray("cache"), QStringList{QStringLiteral("a")});
        demande->SetEnClair(AEnClair);
        QByteArray recu;
        TInfosFlux* produit = nullptr;
        try {
            Gestionnaire->RecevoirFlux(recu, demande, FonctionsInterlocuteur::ServeurDonnees, FonctionsInterlocuteur::LienDonnees,
                                       AProgression, produit);
        } catch (...) {
            Liberer(demande);
            EXPECT_EQ(produit, nullptr);
            throw;
        }
        Liberer(demande);
        auto* net = dynamic_cast<TInfosFluxNetBaseProduit*>(produit);
        EXPECT_NE(net, nullptr);
        if (net) {
            EXPECT_EQ(net->NomBase(), QStringLiteral("publiée"));
        }
        Liberer(produit);
        return recu;
    }

    std::unique_ptr<TClientServeurFlux> Banc;
    Ref<IGestionnaireTransfertFluxClient> Gestionnaire;
};

} // namespace

TEST_F(TransfertFlux, DownloadOfAStreamThatIsNotAMultipleOfThePacketRawAndCompressed)
{
    const QByteArray octets = OctetsEssai(200000);
    for (const bool enClair : {true, false}) {
        const Integer servisAvant = Banc->Service->PaquetsServis();
        const auto progression = NouveauRef<IProgression, TProgressionEssai>();
        EXPECT_EQ(Telecharger(octets, enClair, progression), octets) << enClair;
        auto* p = static_cast<TProgressionEssai*>(ObjetDe(progression.Get()));
        ASSERT_FALSE(Banc->Service->Fins().isEmpty());
        EXPECT_TRUE(Banc->Service->Fins().last().Reussi);
        EXPECT_EQ(Banc->Service->TransfertsOuverts(), 0);
        EXPECT_EQ(p->Textes, (QStringList{QStringLiteral("Initialisation du transfert ..."),
                                          QStringLiteral("Transfert de la base en cours...")}));
        ASSERT_FALSE(p->Valeurs.isEmpty());
        EXPECT_EQ(p->Valeurs.last(), p->Max);
        if (enClair) {
            // Three whole packets, then the 3,392 bytes left.
            EXPECT_EQ(Banc->Service->PaquetsServis() - servisAvant, 4);
            EXPECT_EQ(p->Max, 200000);
            EXPECT_EQ(p->Valeurs, (QList<Int64>{0, 65536, 131072, 196608, 200000}));
        } else {
            EXPECT_LT(p->Max, 200000) << "the compressed stream travels";
        }
    }
}

TEST_F(TransfertFlux, ARawEmptyStreamExchangesNoPacketAndClosesAsSuccessful)
{
    EXPECT_TRUE(Telecharger(QByteArray(), true).isEmpty());
    EXPECT_EQ(Banc->Service->PaquetsServis(), 0);
    ASSERT_EQ(Banc->Service->Fins().size(), 1);
    EXPECT_TRUE(Banc->Service->Fins().at(0).Reussi);
}

TEST_F(TransfertFlux, AMisbehavingServerMakesTheDownloadFailClosedAsFailedNeverHang)
{
    struct TCas
    {
        const char* Nom;
        std::function<void(TServeurFluxEssai*)> Deregler;
        Int64 PaquetsAuPlus;
    };
    const TCas cas[] = {
        {"short packet", [](TServeurFluxEssai* s) { s->PaquetCourt = 2; }, 2},
        {"empty packet", [](TServeurFluxEssai* s) { s->PaquetVide = 1; }, 1},
        {"size above the limit", [](TServeurFluxEssai* s) { s->TailleAnnonceeForcee = Int64(1) << 40; }, 0},
        {"negative size", [](TServeurFluxEssai* s) { s->TailleAnnonceeForcee = -5; }, 0},
    };
    TearDown();
    for (const TCas& c : cas) {
        SetUp();
        c.Deregler(Banc->Service);
        EXPECT_THROW(Telecharger(OctetsEssai(200000), true), ETransfertFlux) << c.Nom;
        ASSERT_EQ(Banc->Service->Fins().size(), 1) << c.Nom;
        EXPECT_FALSE(Banc->Service->Fins().at(0).Reussi) << c.Nom;
        EXPECT_LE(Banc->Service->PaquetsServis(), c.PaquetsAuPlus) << c.Nom;
        EXPECT_EQ(Banc->Service->TransfertsOuverts(), 0) << c.Nom;
        TearDown();
    }
    SetUp();
}

TEST_F(TransfertFlux, DamagedOrOversizedCompressedStreamsFailAsWell)
{
    // A compressed stream that inflates beyond the limit.
    static_cast<TGestionnaireTransfertFluxClient*>(ObjetDe(Gestionnaire.Get()))->SetTailleMaxFlux(100000);
    EXPECT_THROW(Telecharger(QByteArray(150000, 'z'), false), ETransfertFlux);
    ASSERT_EQ(Banc->Service->Fins().size(), 1);
    EXPECT_FALSE(Banc->Service->Fins().at(0).Reussi);
}

TEST_F(TransfertFlux, UploadRawAndCompressedReachesTheServerWhole)
{
    const QByteArray octets = OctetsEssai(150001);
    for (const bool enClair : {true, false}) {
        QByteArray recu;
        Banc->Service->Consommateur = [&recu](Cardinal, const QByteArray& AOctets) {
            recu = AOctets;
            return Nouveau<TInfosFluxNetBaseProduit>(QStringLiteral("enregistrée"), false);
        };
        TMemoryStream flux;
        flux.WriteBuffer(octets.constData(), octets.size());
        auto* infos = Nouveau<TInfosExploitationFluxNetBase>(enClair, QStringList());
        const auto progression = NouveauRef<IProgression, TProgressionEssai>();
        TInfosFlux* fin = Gestionnaire->TransmettreFlux(infos, FonctionsInterlocuteur::ServeurDonnees,
                                                        FonctionsInterlocuteur::LienDonnees, progression, &flux);
        Liberer(infos);
        EXPECT_EQ(recu, octets) << enClair;
        auto* net = dynamic_cast<TInfosFluxNetBaseProduit*>(fin);
        ASSERT_NE(net, nullptr);
        EXPECT_EQ(net->NomBase(), QStringLiteral("enregistrée"));
        Liberer(fin);
        auto* p = static_cast<TProgressionEssai*>(ObjetDe(progression.Get()));
        EXPECT_EQ(p->Max, 100);
        EXPECT_EQ(p->Valeurs.last(), 100);
        EXPECT_EQ(p->Textes, QStringList{QStringLiteral("Transfert de la base en cours...")});
        EXPECT_TRUE(Banc->Service->Fins().last().Reussi);
    }
}

TEST_F(TransfertFlux, AnUploadFailingAtTheThirdPacketTellsTheServerAndRaisesToTheCaller)
{
    Banc->Service->EchecAuPaquetRecu = 3;
    bool consomme = false;
    Banc->Service->Consommateur = [&consomme](Cardinal, const QByteArray&) -> TInfosFlux* {
        consomme = true;
        return nullptr;
    };
    const QByteArray octets = OctetsEssai(5 * PAQUET);
    TMemoryStream flux;
    flux.WriteBuffer(octets.constData(), octets.size());
    auto* infos = Nouveau<TInfosExploitationFluxNetBase>(true, QStringList());
    try {
        Liberer(Gestionnaire->TransmettreFlux(infos, FonctionsInterlocuteur::ServeurDonnees, FonctionsInterlocuteur::LienDonnees,
                                              nullptr, &flux));
        ADD_FAILURE() << "the failure should reach the caller";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Disque plein"));
    }
    Liberer(infos);
    EXPECT_EQ(Banc->Service->PaquetsRecus(), 3);
    ASSERT_EQ(Banc->Service->Fins().size(), 1);
    EXPECT_FALSE(Banc->Service->Fins().at(0).Reussi);
    EXPECT_FALSE(consomme);
    EXPECT_EQ(Banc->Service->TransfertsOuverts(), 0);
}

TEST_F(TransfertFlux, WithoutInterlocutorTheTransferIsRefused)
{
    TInfosFlux infos(true);
    QByteArray recu;
    TInfosFlux* produit = nullptr;
    try {
        Gestionnaire->RecevoirFlux(recu, &infos, 65536, 131072, nullptr, produit);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Interlocuteur non trouvé."));
    }
    EXPECT_EQ(Banc->Service->Fins().size(), 0);
}

TEST(ServeurTransfertFlux, ClientPacketsOutOfOrderOrBeyondTheAnnouncedSizeAreRefused)
{
    auto* liste = Nouveau<TListeProxiesServicesInvocables>();
    auto* service = Nouveau<TServiceGestionTransfertFluxServeur>(liste);
    TInfosFlux infos(true);
    const Cardinal ident = service->EnvoyerInfosFlux(0, &infos, 10);
    EXPECT_THROW(service->EnvoyerFlux(ident, 4, 2, QByteArray(2, 'x')), ETransfertFluxServeur);
    EXPECT_THROW(service->EnvoyerFlux(ident, 0, 3, QByteArray(2, 'x')), ETransfertFluxServeur);
    EXPECT_THROW(service->EnvoyerFlux(ident, 0, 11, QByteArray(11, 'x')), ETransfertFluxServeur);
    EXPECT_THROW(service->EnvoyerFlux(ident + 1, 0, 1, QByteArray(1, 'x')), ETransfertFluxServeur);
    service->EnvoyerFlux(ident, 0, 10, QByteArray(10, 'x'));
    EXPECT_THROW(service->EnvoyerInfosFlux(0, &infos, (Int64(1) << 30) + 1), ETransfertFluxServeur);
    EXPECT_THROW(service->DemanderFlux(ident, 0, 1), ETransfertFluxServeur) << "an upload is not read back";
    liste->Vider();
    Liberer(liste);
}

TEST_F(TransfertFlux, TheServerIsToldTheConnectionIdentifier)
{
    QList<Cardinal> idents;
    Banc->Service->Producteur = [&idents](Cardinal AIdent, TInfosFlux*, TInfosFlux*&) {
        idents << AIdent;
        return QByteArray("abc");
    };
    TInfosFlux demande(true);
    QByteArray recu;
    TInfosFlux* produit = nullptr;
    // The data link of the bench has no network connector: 0.
    Gestionnaire->RecevoirFlux(recu, &demande, 2, 1, nullptr, produit);
    static_cast<TGestionnaireTransfertFluxClient*>(ObjetDe(Gestionnaire.Get()))->SetIdentConnexion([] { return Cardinal(77); });
    Gestionnaire->RecevoirFlux(recu, &demande, 2, 1, nullptr, produit);
    EXPECT_EQ(idents, (QList<Cardinal>{0, 77}));
    EXPECT_EQ(recu, QByteArray("abc"));
}
