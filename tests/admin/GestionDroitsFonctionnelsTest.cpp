// The functional-rights guard: a group's rights within its level's mask,
// the connected user's rights by who he is and in which group he works,
// local transactions, consultation mode and elevations.

#include "SupportBaseUtilisateurs.h"

#include "admin/GestionDroitsFonctionnels.h"

using namespace essai_uti;

namespace {

using GA = TypeGenreAutorisation;
using GU = TypeGenreUtilisateur;

class TGestionnaireFixe : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs
{
    CV_CLASSE(TGestionnaireFixe, TObjetInterfacable)
    CV_INTERFACES(TGestionnaireFixe, IGestionBaseUtilisateurs)

    explicit TGestionnaireFixe(TBaseXiUTI* ABase) : TObjetInterfacable(TLiberation::ALaDerniereReference), FBase(ABase) {}
    TBaseXiUTI* BaseXiUTI() override { return FBase; }
    Boolean BaseUTICreee() override { return FBase != nullptr; }

    TBaseXiUTI* FBase;
};

TBytes Image(std::initializer_list<int> ADroits)
{
    TypeDroitsGroupeUtilisateurs d;
    for (int n : ADroits)
        d.Inclure(n);
    return DroitsEnTableau(d);
}

struct Garde : BaseUtilisateurs
{
    Cardinal Connecte = 0;
    Cardinal ServeurEnCours = 0;
    bool Locale = false;
    bool Consultation = false;
    Ref<IGestionBaseUtilisateurs> Gestionnaire = NouveauRef<IGestionBaseUtilisateurs, TGestionnaireFixe>(Base);
    Ref<IGestionDroitsFonctionnelsBase> Droits = NouveauRef<IGestionDroitsFonctionnelsBase, TGestionDroitsFonctionnelsBase>(
        Gestionnaire, TypeSourcesConnexion{[this] { return Connecte; }, [this] { return ServeurEnCours; },
                                           [this] { return Locale; }, [this] { return Consultation; }});

    Cardinal Superviseur = Utilisateur(QStringLiteral("sup"), QStringLiteral("Superviseur"), QString(),
                                       GU::GU_SuperUtilisateur);
    Cardinal Serveur1 = Serveur(QStringLiteral("S1"));

    Garde() { Base->Utilisateurs()->SetNumeroSuperviseur(Superviseur); }

    Cardinal GroupeAvecDroits(const QString& ANom, GA ANiveau, const TBytes& AImage)
    {
        TypeGroupeUtilisateurs g;
        Base->Groupes()->InitialiserEnregistrement(g);
        g.Nom = ANom;
        g.Autorisations = ANiveau;
        g.Droits[TypeGenreClientMetier::GCM_KRT] = AImage;
        return Base->Groupes()->Creer(g);
    }
    // A connected user working in a group of that level and those rights.
    Cardinal ConnecterDansGroupe(GA ANiveau, const TBytes& AImage, GU AGenre = GU::GU_Standard)
    {
        const Cardinal groupe = GroupeAvecDroits(QStringLiteral("G"), ANiveau, AImage);
        Connecte = Utilisateur(QStringLiteral("u"), QStringLiteral("U"), QString(), AGenre);
        Affecter(Connecte, Serveur1, groupe);
        ServeurEnCours = Serveur1;
        return groupe;
    }
};

TEST_F(Garde, SansUtilisateurConnecte)
{
    EXPECT_TRUE(Droits->DroitCreerCours());
    EXPECT_FALSE(Droits->DroitModifierMotsDePasseUtilisateurs());
    EXPECT_EQ(Droits->GenreAutorisationUtilisateurConnecte(), GA::GA_Modif);
    // A user the users table does not know has the restricted mask.
    Connecte = 77;
    EXPECT_FALSE(Droits->DroitCreerCours());
    EXPECT_TRUE(Droits->DroitAccederPlannings());
    EXPECT_EQ(Droits->GenreAutorisationUtilisateurConnecte(), GA::GA_Modif);
}

TEST_F(Garde, Superviseur)
{
    Connecte = Superviseur;
    EXPECT_TRUE(Droits->DroitModifierMotsDePasseUtilisateurs());
    EXPECT_TRUE(Droits->DroitCreerCours());
    EXPECT_EQ(Droits->GenreAutorisationUtilisateurConnecte(), GA::GA_Admin);
    const TypeDroitsFonctionnelsAdmin d = Droits->DroitsDeLUtilisateur(Superviseur, Serveur1);
    EXPECT_TRUE(d[105]);
    EXPECT_FALSE(d[4]); // right 100 is in no mask but the restricted one
}

TEST_F(Garde, GroupeAdministrateur)
{
    ConnecterDansGroupe(GA::GA_Admin, Image({24, 101}));
    EXPECT_TRUE(Droits->DroitConsulterCours());
    EXPECT_TRUE(Droits->DroitCreerCours());
    EXPECT_FALSE(Droits->DroitCreerMatieres());
    // An administrator group has right 220 only when its set holds it.
    EXPECT_FALSE(Droits->DroitModifierMotsDePasseUtilisateurs());
    Locale = true;
    EXPECT_TRUE(Droits->DroitCreerMatieres());
    EXPECT_TRUE(Droits->DroitModifierMotsDePasseUtilisateurs());
    Locale = false;
    Consultation = true;
    EXPECT_FALSE(Droits->DroitCreerCours());
    EXPECT_FALSE(Droits->DroitAccederPlannings());
}

TEST_F(Garde, ModeConsultation)
{
    ConnecterDansGroupe(GA::GA_Admin, Image({24, 62}));
    Consultation = true;
    EXPECT_FALSE(Droits->DroitCreerCours());
    EXPECT_TRUE(Droits->DroitAccederPlannings());
}

TEST_F(Garde, GroupeDeConsultation)
{
    const Cardinal groupe = ConnecterDansGroupe(GA::GA_Consult, Image({24, 62, 100}));
    EXPECT_FALSE(Droits->DroitCreerCours());
    EXPECT_TRUE(Droits->DroitAccederPlannings());
    EXPECT_TRUE(Droits->DroitConsulterEnseignants());
    EXPECT_FALSE(Droits->DroitConsulterCours());
    EXPECT_EQ(Droits->GenreAutorisationUtilisateurConnecte(), GA::GA_Consult);
    const TypeDroitsFonctionnelsAdmin d = Droits->DroitsDuGroupe(groupe);
    EXPECT_FALSE(d[29]);
    EXPECT_TRUE(d[51]);
    EXPECT_TRUE(d[4]);
    EXPECT_THROW(Droits->DroitsDuGroupe(99), EExceptionArticleInexistant);
}

TEST_F(Garde, SuperUtilisateurQuiNEstPasLeSuperviseur)
{
    // He works with his group's level and rights, like anyone else.
    ConnecterDansGroupe(GA::GA_Consult, Image({62}), GU::GU_SuperUtilisateur);
    EXPECT_EQ(Droits->GenreAutorisationUtilisateurConnecte(), GA::GA_Consult);
    EXPECT_FALSE(Droits->DroitCreerCours());
    EXPECT_FALSE(Droits->DroitModifierMotsDePasseUtilisateurs());
    // Without a group there, the modification mask and level.
    ServeurEnCours = Serveur(QStringLiteral("S2"));
    EXPECT_EQ(Droits->GenreAutorisationUtilisateurConnecte(), GA::GA_Modif);
    EXPECT_TRUE(Droits->DroitCreerCours());
    EXPECT_FALSE(Droits->DroitsDeLUtilisateur(Connecte, ServeurEnCours)[105]);
}

TEST_F(Garde, Elevation)
{
    ConnecterDansGroupe(GA::GA_Consult, Image({}));
    EXPECT_FALSE(Droits->DroitSupprimerCours());
    {
        const Ref<IElevateurDroitsFonctionnels> e1 =
            Droits->ElevateurDroits({TypeDroitFonctionnelElever::dfe_SuppressionDeCoursAutorisee});
        const Ref<IElevateurDroitsFonctionnels> e2 =
            Droits->ElevateurDroits({TypeDroitFonctionnelElever::dfe_SuppressionDeCoursAutorisee,
                                     TypeDroitFonctionnelElever::dfe_AffecterEtudiantAPromotion});
        EXPECT_TRUE(Droits->DroitSupprimerCours());
        EXPECT_TRUE(Droits->DroitModifierAffectationsTDOptions());
        EXPECT_FALSE(Droits->DroitModifierCours());
    }
    EXPECT_FALSE(Droits->DroitSupprimerCours());
    EXPECT_FALSE(Droits->DroitModifierAffectationsTDOptions());
}

TEST_F(Garde, AdministrationEtModificationDesDroits)
{
    Ref<IGestionDroitsFonctionnelsAdmin> admin =
        NouveauRef<IGestionDroitsFonctionnelsAdmin, TGestionDroitsFonctionnelsAdmin>(Gestionnaire);
    EXPECT_TRUE(admin->DroitImprimer());
    EXPECT_TRUE(admin->DroitEnvoyerEmail());
    // No service channel: the request fails and says so.
    EXPECT_FALSE(admin->ModifierDroitsDuGroupe(1, TypeDroitsFonctionnelsAdmin()));
    Ref<IGestionDroitsFonctionnelsAdmin> sansBase = NouveauRef<IGestionDroitsFonctionnelsAdmin, TGestionDroitsFonctionnelsAdmin>(
        NouveauRef<IGestionBaseUtilisateurs, TGestionnaireFixe>(nullptr));
    EXPECT_FALSE(sansBase->ModifierDroitsDuGroupe(1, TypeDroitsFonctionnelsAdmin()));
    EXPECT_EQ(sansBase->DroitsDuGroupe(1), DroitsEnIndicateurs(MasqueDroitsModification()));
}

} // namespace
