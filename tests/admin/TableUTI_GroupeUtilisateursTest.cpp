// User groups: new-group values, unique name and predefined origin, the
// administrator group in both modes, protected groups.

#include "admin/TableUTI_GroupeUtilisateurs.h"
#include "admin/TableUTI_O365.h"

#include <gtest/gtest.h>

namespace {

using G = TypeGenreAutorisation;
using O = TypeOrigineCreationGroupeUtilisateur;

struct TableGroupes : ::testing::Test
{
    TXiO365* Comptes = Nouveau<TXiO365>();
    TXiGroupeUtilisateurs* Groupes = Nouveau<TXiGroupeUtilisateurs>(Comptes);
    ~TableGroupes() override
    {
        Liberer(Groupes);
        Liberer(Comptes);
    }

    Cardinal Groupe(const QString& ANom, G AGenre, O AOrigine = O::OCGU_Utilisateur)
    {
        TypeGroupeUtilisateurs g;
        Groupes->InitialiserEnregistrement(g);
        g.Nom = ANom;
        g.Autorisations = AGenre;
        g.OrigineCreation = AOrigine;
        return Groupes->Creer(g);
    }
};

TEST_F(TableGroupes, NouveauGroupe)
{
    TypeGroupeUtilisateurs g;
    Groupes->InitialiserEnregistrement(g);
    EXPECT_EQ(g.Autorisations, G::GA_Modif);
    EXPECT_FALSE(g.DeconnexionAuto);
    EXPECT_EQ(g.DelaiDeconnexion, 7200u);
    EXPECT_TRUE(g.Synchronise);
    EXPECT_EQ(g.OrigineCreation, O::OCGU_Utilisateur);
    EXPECT_FALSE(g.ConnexionAutorisee[TypeGenreClientMetier::GCM_KRT]);
    EXPECT_FALSE(g.ConnexionAutorisee[TypeGenreClientMetier::GCM_RERIVORAZAR]);
    EXPECT_TRUE(g.Droits[TypeGenreClientMetier::GCM_KRT].isEmpty());
}

TEST_F(TableGroupes, IndexUniquesEtRecherches)
{
    const Cardinal admin = Groupe(QStringLiteral("Administration"), G::GA_Admin, O::OCGU_Admin);
    const Cardinal modif = Groupe(QStringLiteral("Modification"), G::GA_Modif);
    const Cardinal modif2 = Groupe(QStringLiteral("Modification 2"), G::GA_Modif);
    EXPECT_EQ(Groupes->ChercherParNom(QStringLiteral("Modification")), modif);
    EXPECT_EQ(Groupes->ChercherParNom(QStringLiteral("Inconnu")), 0u);
    EXPECT_EQ(Groupes->ChercherParOrigine(O::OCGU_Admin), admin);
    EXPECT_EQ(Groupes->ChercherParOrigine(O::OCGU_CPE), 0u);
    // Groups made by users are not indexed by origin.
    EXPECT_EQ(Groupes->ChercherParOrigine(O::OCGU_Utilisateur), 0u);
    EXPECT_NE(modif2, 0u);

    EXPECT_ANY_THROW(Groupe(QStringLiteral("Modification"), G::GA_Consult));
    EXPECT_ANY_THROW(Groupe(QStringLiteral("Autre administration"), G::GA_Admin, O::OCGU_Admin));
    EXPECT_EQ(Groupes->NbArticles(), 3u);

    TypeGroupeUtilisateurs lu;
    EXPECT_TRUE(Groupes->EssayerLireGroupe(modif, lu));
    EXPECT_EQ(lu.Nom, QStringLiteral("Modification"));
    EXPECT_FALSE(Groupes->EssayerLireGroupe(99, lu));
    EXPECT_THROW(Groupes->LireGroupe(99, lu), EExceptionArticleInexistant);
    EXPECT_THROW(Groupes->EstGroupeAdministrateur(99), EExceptionArticleInexistant);
    EXPECT_TRUE(Groupes->EstGroupeAdministrateur(admin));
    EXPECT_FALSE(Groupes->EstGroupeAdministrateur(modif));
}

TEST_F(TableGroupes, GroupeAdministrateur)
{
    EXPECT_EQ(Groupes->GetGroupeAdministrateur(), 0u);
    Groupe(QStringLiteral("Consultation"), G::GA_Consult);
    const Cardinal admin = Groupe(QStringLiteral("Administration"), G::GA_Admin, O::OCGU_Admin);
    const Cardinal admin2 = Groupe(QStringLiteral("Direction"), G::GA_Admin);
    EXPECT_EQ(Groupes->GroupesAdministrateurs(), TCardinalDynArray({admin, admin2}));
    EXPECT_EQ(Groupes->GetGroupeAdministrateur(), admin);
    // Outside the designation mode the call is refused and changes nothing.
    EXPECT_ANY_THROW(Groupes->SetGroupeAdministrateur(admin2));
    EXPECT_EQ(Groupes->GetGroupeAdministrateur(), admin);
    EXPECT_FALSE(Groupes->EstProtege(admin2));

    TXiGroupeUtilisateurs* designes = Nouveau<TXiGroupeUtilisateurs>(Comptes, Byte(0xFF));
    EXPECT_EQ(designes->GetGroupeAdministrateur(), 0u);
    designes->SetGroupeAdministrateur(7);
    EXPECT_EQ(designes->GetGroupeAdministrateur(), 7u);
    EXPECT_TRUE(designes->EstProtege(7));
    // A rollback gives the former administrator group back.
    designes->DebuterTransaction();
    designes->SetGroupeAdministrateur(8);
    EXPECT_EQ(designes->GetGroupeAdministrateur(), 8u);
    designes->AnnulerTransaction();
    EXPECT_EQ(designes->GetGroupeAdministrateur(), 7u);
    designes->Vider();
    EXPECT_EQ(designes->GetGroupeAdministrateur(), 0u);
    EXPECT_TRUE(designes->EstProtege(7));
    Liberer(designes);
}

TEST_F(TableGroupes, GroupesProteges)
{
    const Cardinal admin = Groupe(QStringLiteral("Administration"), G::GA_Admin, O::OCGU_Admin);
    const Cardinal autre = Groupe(QStringLiteral("Autre"), G::GA_Modif);
    Groupes->ProtegerArticle(admin);
    EXPECT_FALSE(Groupes->EstModifiable(admin));
    EXPECT_FALSE(Groupes->EstSupprimable(admin));
    EXPECT_TRUE(Groupes->EstModifiable(autre));
    EXPECT_TRUE(Groupes->EstSupprimable(autre));
    Groupes->Vider();
    EXPECT_TRUE(Groupes->EstProtege(admin));
}

} // namespace
