#include "CommunProduits/Affichage/GestionSkin.h"

#include <gtest/gtest.h>

namespace {

Ref<IGestionSkin> NouveauService() { return NouveauRef<IGestionSkin, TGestionSkin>(); }

TEST(GestionSkin, CatalogueTrieParNomSansLeJeuNeutre)
{
    const Ref<IGestionSkin> skin = NouveauService();
    ASSERT_EQ(skin->NombreJeuxCouleurs(), 14);
    QStringList noms;
    for (Integer i = 0; i < skin->NombreJeuxCouleurs(); ++i)
        noms.append(skin->NomJeuxCouleurs(i));
    EXPECT_EQ(noms, (QStringList{"Bleu", "Bleu canard", "Bleu océan", "Chocolat", "Citrouille", "Emeraude", "Feuille",
                                 "Fraise", "Framboise", "Lavande", "Mandarine", "Mûre", "Prune", "Taupe"}));
    EXPECT_FALSE(noms.contains(QStringLiteral("NEUTRE")));
}

TEST(GestionSkin, AuDelaDuCatalogue)
{
    const Ref<IGestionSkin> skin = NouveauService();
    EXPECT_EQ(skin->NomJeuxCouleurs(14), QString());
    EXPECT_EQ(skin->NomJeuxCouleurs(-1), QString());
    EXPECT_EQ(skin->JeuxCouleursParRang(14), JeuxCouleursNeutre());
    EXPECT_EQ(skin->JeuxCouleursParRang(0), JeuxCouleursBleu());
}

TEST(GestionSkin, RechercheSansCasse)
{
    const Ref<IGestionSkin> skin = NouveauService();
    TJeuxCouleurs jeu;
    ASSERT_TRUE(skin->TrouverJeuxCouleurs(QStringLiteral("bleu canard"), jeu));
    EXPECT_EQ(jeu, JeuxCouleursBleuCanard());
    ASSERT_TRUE(skin->TrouverJeuxCouleurs(QStringLiteral("MÛRE"), jeu));
    EXPECT_EQ(jeu.CouleurFoncee, 0x7F449D);
    EXPECT_FALSE(skin->TrouverJeuxCouleurs(QStringLiteral("NEUTRE"), jeu)) << "the neutral set is not in the catalogue";
    EXPECT_FALSE(skin->TrouverJeuxCouleurs(QStringLiteral("Bleu canar"), jeu));
}

TEST(GestionSkin, VariantesALaCreationPuisModifiees)
{
    const Ref<IGestionSkin> skin = NouveauService();
    ASSERT_TRUE(skin->GetSkinData(0));
    ASSERT_TRUE(skin->GetSkinData(1));
    EXPECT_FALSE(skin->GetSkinData(2));
    EXPECT_EQ(skin->GetJeuxCouleursSkinData(0), JeuxCouleursCitrouille());
    EXPECT_EQ(skin->GetJeuxCouleursVariante(0), JeuxCouleursCitrouille());
    EXPECT_EQ(skin->GetJeuxCouleursSkinData(1), JeuxCouleursNeutre());
    EXPECT_EQ(skin->GetSkinData(0)->JeuxCouleursDefaut(), JeuxCouleursNeutre());

    skin->SetJeuxCouleursVariante(0, JeuxCouleursMure());
    EXPECT_EQ(skin->GetJeuxCouleursSkinData(0), JeuxCouleursMure());
    EXPECT_EQ(skin->GetSkinData(0)->JeuxCouleursDefaut(), JeuxCouleursNeutre()) << "the second set never changes";
    // A variant without skin data is recorded all the same.
    skin->SetJeuxCouleursVariante(5, JeuxCouleursTaupe());
    EXPECT_EQ(skin->GetJeuxCouleursVariante(5), JeuxCouleursTaupe());
}

} // namespace

namespace {

TEST(GestionSkin, LeJeuDiffuseVaALaVariante1)
{
    TGestionnaireInvocateursMultiples* gestionnaire = Nouveau<TGestionnaireInvocateursMultiples>();
    {
        const Ref<IGestionSkin> skin = NouveauRef<IGestionSkin, TGestionSkin>(gestionnaire);
        auto invocateur = gestionnaire->GetInvocateur<TJeuCouleursFenetreChangeEvent>();
        EXPECT_EQ(invocateur->NombreAbonnes(), 1u);
        invocateur->Invocateur()(JeuxCouleursFeuille());
        EXPECT_EQ(skin->GetSkinData(1)->JeuxCouleurs(), JeuxCouleursFeuille());
        EXPECT_EQ(skin->GetSkinData(0)->JeuxCouleurs(), JeuxCouleursCitrouille());
    }
    EXPECT_EQ(gestionnaire->GetInvocateur<TJeuCouleursFenetreChangeEvent>()->NombreAbonnes(), 0u)
        << "a freed service is no longer told";
    Liberer(gestionnaire);
}

} // namespace
