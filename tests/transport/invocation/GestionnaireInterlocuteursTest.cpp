// The register of published interlocutors: masks without a common bit,
// lookups by mask in order of publication, fallbacks through the connected
// interlocutors of the fallback's interlocutor.

#include "CanalEssai.h"

#include "transport/invocation/GestionnaireInterlocuteurs.h"

using namespace essai_invocation;

namespace {

class GestionnaireInterlocuteurs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Gestionnaire = NouveauRef<IGestionnaireInterlocuteurs, TGestionnaireInterlocuteurs>();
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, Ref<IInterface>(Gestionnaire));
    }
    void TearDown() override
    {
        Gestionnaire->DeconnecterTout();
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
        for (const Ref<IInterlocuteur>& i : std::as_const(Faits))
            i->SetConnecte(false);
    }
    Ref<IInterlocuteur> Nouvel(Integer AFonctions)
    {
        Faits << NouveauRef<IInterlocuteur, TInterlocuteur>(AFonctions, nullptr, false);
        return Faits.last();
    }

    Ref<IGestionnaireInterlocuteurs> Gestionnaire;
    QList<Ref<IInterlocuteur>> Faits;
};

TEST_F(GestionnaireInterlocuteurs, DesMasquesAvecUnBitCommunSontRefuses)
{
    struct Cas
    {
        Integer Premier;
        Integer Second;
        bool Accepte;
    };
    for (const Cas& c : {Cas{1, 84, true}, Cas{1, 3, false}, Cas{5, 2, true}, Cas{5, 4, false}}) {
        Gestionnaire->DeconnecterTout();
        Gestionnaire->Publier(Nouvel(c.Premier));
        try {
            Gestionnaire->Publier(Nouvel(c.Second));
            EXPECT_TRUE(c.Accepte) << c.Premier << " puis " << c.Second;
        } catch (const Exception& e) {
            EXPECT_FALSE(c.Accepte) << c.Premier << " puis " << c.Second;
            EXPECT_EQ(e.Message(), QStringLiteral("Deux interlocuteurs ne peuvent pas être publiés pour les mêmes fonctions."));
            EXPECT_FALSE(Gestionnaire->Interlocuteur(c.Second & ~c.Premier));
        }
    }
}

TEST_F(GestionnaireInterlocuteurs, RecherchesEtReplis)
{
    const Ref<IInterlocuteur> i2 = Nouvel(2);
    const Ref<IInterlocuteur> i1 = Nouvel(1);
    Gestionnaire->Publier(i2);
    Gestionnaire->Publier(i1);
    EXPECT_EQ(Gestionnaire->Interlocuteur(3).Identite(), i2.Identite());
    EXPECT_EQ(InterlocuteurDeNumero(2, 1).Identite(), i2.Identite());

    // The data link published with mask 5, the server's interlocutor
    // connected to it serving 2 and 8.
    Gestionnaire->DeconnecterTout();
    EXPECT_FALSE(i2->GetConnecte());
    EXPECT_FALSE(InterlocuteurPublie(2));
    const Ref<IInterlocuteur> lien = Nouvel(FonctionsInterlocuteur::PublicationLienDonnees);
    Gestionnaire->Publier(lien);
    EXPECT_FALSE(InterlocuteurDeNumero(8, 4));
    try {
        InterlocuteurDeNumeroObligatoire(8, 4);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Interlocuteur non trouvé."));
    }
    const Ref<IInterlocuteur> serveur = Nouvel(FonctionsInterlocuteur::ServeurAnnonce);
    ConnecterInterlocuteurs(lien, serveur);
    EXPECT_EQ(InterlocuteurDeNumero(8, 4).Identite(), serveur.Identite());
    EXPECT_EQ(InterlocuteurDeNumero(2, 1).Identite(), serveur.Identite());
    EXPECT_EQ(InterlocuteurPublieObligatoire(1).Identite(), lien.Identite());
    const Ref<IFournisseurInterlocuteur> fournisseur = NouveauRef<IFournisseurInterlocuteur, TFournisseurInterlocuteurPublic>();
    EXPECT_EQ(fournisseur->InterlocuteurObligatoire(8).Identite(), serveur.Identite());
    EXPECT_FALSE(fournisseur->Interlocuteur(4096));
}

TEST(GestionnaireInterlocuteursAbsent, LesRecherchesNeTrouventRien)
{
    EXPECT_FALSE(InterlocuteurPublie(1));
    EXPECT_FALSE(InterlocuteurDeNumero(2, 1));
    EXPECT_THROW(InterlocuteurPublieObligatoire(1), Exception);
    EXPECT_FALSE(TrouverInterlocuteurConnecte(nullptr, 1));
    // TryChargerProxiesBases logs and answers false.
    EXPECT_FALSE(TryChargerProxiesBases());
}

TEST_F(GestionnaireInterlocuteurs, TryChargerProxiesBasesChargeLesProxiesDuServeur)
{
    PreparerBoucle();
    DeclarerServicesEssai();
    const auto fabrique = NouveauRef<IFabriqueInvocateursInterlocuteurs, TFabriqueInvocateursInterlocuteurs>(0x2004, nullptr);
    const Ref<IInterlocuteur> lien = NouveauRef<IInterlocuteur, TInterlocuteur>(5, NouveauRef<IInterface, TConnecteurEssai>(fabrique), false);
    const Ref<IInterlocuteur> serveur = Nouvel(2 | 8);
    Nouveau<TServiceCalcul>(serveur->GetListeProxies());
    auto* canalLien = Nouveau<TCanalEssai>();
    auto* canalServeur = Nouveau<TCanalEssai>();
    canalLien->Autre = canalServeur;
    canalServeur->Autre = canalLien;
    canalLien->Local = lien;
    canalServeur->Local = serveur;
    static_cast<TInterlocuteur*>(ObjetDe(lien.Get()))->DeclarerInterlocuteurs(Ref<IIntermediaire>(canalLien));
    static_cast<TInterlocuteur*>(ObjetDe(serveur.Get()))->DeclarerInterlocuteurs(Ref<IIntermediaire>(canalServeur));
    Gestionnaire->Publier(lien);

    const Ref<IInterlocuteur> image = InterlocuteurDeNumero(8, 4);
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->GetEstImage());
    EXPECT_FALSE(image->GetListeProxies()->ProxyRecense(IServiceCalcul::IID));
    EXPECT_TRUE(TryChargerProxiesBases());
    ASSERT_TRUE(image->GetListeProxies()->ProxyRecense(IServiceCalcul::IID));
    EXPECT_EQ(static_cast<TInterlocuteur*>(ObjetDe(image.Get()))->EtatProxies(), 2);
    // The image's proxies reach the server's service.
    Ref<IServiceCalcul> calcul;
    ASSERT_TRUE(image->GetListeProxies()->TryGetServiceDeGuid(calcul));
    EXPECT_EQ(calcul->Compter(), 0);
    calcul = nullptr;
    // Forgetting makes the next load ask the peer again.
    image->OublierProxies();
    EXPECT_FALSE(image->GetListeProxies()->ProxyRecense(IServiceCalcul::IID));
    image->ChargerProxies();
    EXPECT_TRUE(image->GetListeProxies()->ProxyRecense(IServiceCalcul::IID));

    Gestionnaire->DeconnecterTout();
    serveur->SetConnecte(false);
    canalLien->Local = nullptr;
    canalServeur->Local = nullptr;
    Liberer(canalLien);
    Liberer(canalServeur);
}

} // namespace
