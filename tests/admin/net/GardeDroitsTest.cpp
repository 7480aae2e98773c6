// The functional-rights guard installed as the composition root does it,
// over a user base that the server's broadcasts change: every query answers
// from the base as it is now.

#include "admin/GestionDroitsFonctionnels.h"
#include "admin/net/AbonneNotifModificationsBaseUTI.h"

#include "core/object/DictionnaireExtensions.h"

#include "tests/admin/net/SupportBaseUTI.h"

namespace {

using GA = TypeGenreAutorisation;

class TGestionnaireEssai : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs
{
    CV_CLASSE(TGestionnaireEssai, TObjetInterfacable)
    CV_INTERFACES(TGestionnaireEssai, IGestionBaseUtilisateurs)

public:
    explicit TGestionnaireEssai(TBaseXiUTI* ABase) : TObjetInterfacable(TLiberation::ALaDerniereReference), FBase(ABase) {}
    TBaseXiUTI* BaseXiUTI() override { return FBase; }
    Boolean BaseUTICreee() override { return FBase != nullptr; }

private:
    TBaseXiUTI* FBase;
};

TBytes Image(std::initializer_list<int> ADroits)
{
    TypeDroitsGroupeUtilisateurs d;
    for (int n : ADroits)
        d.Inclure(n);
    return DroitsEnTableau(d);
}

struct GardeInstallee : ::testing::Test
{
    BaseUTI Base;
    Cardinal Connecte = 0;
    Cardinal ServeurEnCours = 0;
    bool Locale = false;
    bool Consultation = false;
    Ref<IGestionDroitsFonctionnelsBase> Garde;
    Cardinal Superviseur = 0;
    Cardinal Serveur1 = 0;

    GardeInstallee()
    {
        TAbonneNotifModificationsBaseUTI::Creer(Base.Xi, Base.Net);
        Garde = InstallerGestionDroitsFonctionnels(
            NouveauRef<IGestionBaseUtilisateurs, TGestionnaireEssai>(Base.Xi),
            TypeSourcesConnexion{[this] { return Connecte; }, [this] { return ServeurEnCours; }, [this] { return Locale; },
                                 [this] { return Consultation; }});
        Superviseur = Base.Utilisateur(1, u"SPR"_s, u"Superviseur"_s);
        Base.Xi->Utilisateurs()->SetNumeroSuperviseur(Superviseur);
        Serveur1 = Base.Serveur(11, u"S1"_s);
    }
    ~GardeInstallee() override { DesinstallerGestionDroitsFonctionnels(); }

    Ref<INotifieurCSDiffusionModificationsBaseUTI> Serveur()
    {
        return Base.Net->GestionnaireEvenements()->GetInvocateur<Ref<INotifieurCSDiffusionModificationsBaseUTI>>()->Invocateur();
    }
    // The connected user in a group of that level and those rights on the
    // current server.
    Cardinal Connecter(GA ANiveau, const TBytes& ADroits)
    {
        const Cardinal groupe = Base.Groupe(3, u"G"_s, ANiveau, ADroits);
        Connecte = Base.Utilisateur(7, u"u"_s, u"U"_s);
        Base.Affectation(21, Connecte, Serveur1, groupe);
        ServeurEnCours = Serveur1;
        return groupe;
    }
};

TEST_F(GardeInstallee, SousSesDeuxInterfaces)
{
    const Ref<IGestionDroitsFonctionnelsAdmin> admin = TSingletonDictionnaireExtensions::Get<IGestionDroitsFonctionnelsAdmin>();
    const Ref<IGestionDroitsFonctionnelsBase> base = TSingletonDictionnaireExtensions::Get<IGestionDroitsFonctionnelsBase>();
    ASSERT_TRUE(admin && base);
    EXPECT_EQ(ObjetDe(admin), ObjetDe(Garde));
    EXPECT_EQ(ObjetDe(base), ObjetDe(Garde));
}

TEST_F(GardeInstallee, CasLimites)
{
    struct Cas
    {
        const char* Nom;
        std::function<void()> Preparer;
        std::function<bool()> Question;
        bool Attendu;
    };
    const QList<Cas> cas = {
        {"personne: créer des cours", [] {}, [&] { return Garde->DroitCreerCours(); }, true},
        {"personne: mots de passe", [] {}, [&] { return Garde->DroitModifierMotsDePasseUtilisateurs(); }, false},
        {"administration avec 101: consulter", [&] { Connecter(GA::GA_Admin, Image({101})); },
         [&] { return Garde->DroitConsulterCours(); }, true},
        {"administration sans 6: créer des matières", [&] { Connecter(GA::GA_Admin, Image({101})); },
         [&] { return Garde->DroitCreerMatieres(); }, false},
        {"administration sans 6, transaction locale",
         [&] {
             Connecter(GA::GA_Admin, Image({101}));
             Locale = true;
         },
         [&] { return Garde->DroitCreerMatieres(); }, true},
        {"consultation avec 24", [&] { Connecter(GA::GA_Consult, Image({24})); }, [&] { return Garde->DroitCreerCours(); }, false},
        {"superviseur: 220", [&] { Connecte = Superviseur; }, [&] { return Garde->DroitModifierMotsDePasseUtilisateurs(); }, true},
        {"administration sans 220", [&] { Connecter(GA::GA_Admin, Image({24})); },
         [&] { return Garde->DroitModifierMotsDePasseUtilisateurs(); }, false},
        {"administration avec 220", [&] { Connecter(GA::GA_Admin, Image({220})); },
         [&] { return Garde->DroitModifierMotsDePasseUtilisateurs(); }, true},
        {"mode consultation: créer des cours",
         [&] {
             Connecter(GA::GA_Admin, Image({24, 62}));
             Consultation = true;
         },
         [&] { return Garde->DroitCreerCours(); }, false},
        {"mode consultation: plannings",
         [&] {
             Connecter(GA::GA_Admin, Image({24, 62}));
             Consultation = true;
         },
         [&] { return Garde->DroitAccederPlannings(); }, true},
    };
    for (const Cas& c : cas) {
        Connecte = 0;
        Locale = Consultation = false;
        for (TXiClientServeur_* t : {static_cast<TXiClientServeur_*>(Base.Xi->Affectations()), static_cast<TXiClientServeur_*>(Base.Xi->Groupes())})
            (void)t->AppliquerSuppression(t->GetNumerosArticles());
        if (Cardinal u = Base.Xi->Utilisateurs()->ChercherParIdent(7))
            (void)Base.Xi->Utilisateurs()->AppliquerSuppression({u});
        c.Preparer();
        EXPECT_EQ(c.Question(), c.Attendu) << c.Nom;
    }
}

TEST_F(GardeInstallee, ElevationTenueEtRelachee)
{
    Connecter(GA::GA_Modif, Image({6}));
    EXPECT_FALSE(Garde->DroitSupprimerCours());
    {
        TypeDroitsFonctionnelsElevers e;
        e.Inclure(TypeDroitFonctionnelElever::dfe_SuppressionDeCoursAutorisee);
        const Ref<IElevateurDroitsFonctionnels> elevation = Garde->ElevateurDroits(e);
        EXPECT_TRUE(Garde->DroitSupprimerCours());
    }
    EXPECT_FALSE(Garde->DroitSupprimerCours());
}

TEST_F(GardeInstallee, UnChangementDiffuseCompteALaQuestionSuivante)
{
    const Cardinal groupe = Connecter(GA::GA_Modif, Image({24}));
    EXPECT_TRUE(Garde->DroitCreerCours());
    EXPECT_EQ(Garde->GenreAutorisationUtilisateurConnecte(), GA::GA_Modif);
    TypeGroupeUtilisateurs g = Base.Xi->Groupes()->Lire(groupe);
    g.Autorisations = GA::GA_Consult;
    Serveur()->SurModificationGroupeUtilisateurs(TypeGenreModifBU::GM_Modification, g);
    EXPECT_FALSE(Garde->DroitCreerCours());
    EXPECT_EQ(Garde->GenreAutorisationUtilisateurConnecte(), GA::GA_Consult);
    Serveur()->SurSuppressionAffectationUtilisateur(21);
    // No group on the current server: the modification mask.
    EXPECT_TRUE(Garde->DroitCreerCours());
}

} // namespace
