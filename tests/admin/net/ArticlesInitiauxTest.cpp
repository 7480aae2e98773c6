// The initial articles of the user base: found first, created through the
// services only when missing and allowed.

#include "admin/DroitsFonctionnels.h"
#include "admin/net/GestionnairesArticlesInitiauxUTI.h"

#include "tests/admin/net/ServicesEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace essai_uti_net;

namespace {

using GA = TypeGenreAutorisation;

class TCanalEssai : public TObjetInterfacable, public virtual ICanalServices
{
    CV_CLASSE(TCanalEssai, TObjetInterfacable)
    CV_INTERFACES(TCanalEssai, ICanalServices)

public:
    TCanalEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    ~TCanalEssai() override { Liberer(Liste); }
    TListeProxiesServicesInvocables* GetListeProxies() override { return Liste; }
    TListeProxiesServicesInvocables* Liste = Nouveau<TListeProxiesServicesInvocables>();
};

// A user base whose services create as the server would, and count.
struct ArticlesInitiaux : ::testing::Test
{
    TBaseXiUTI* Base = Nouveau<TBaseXiUTI>(0, true, false);
    TCanalEssai* Canal = Nouveau<TCanalEssai>();
    Ref<ICanalServices> CanalRef{Canal};
    QStringList Crees;
    bool ServicesEnPanne = false;

    ArticlesInitiaux()
    {
        TSetupBaseXi::SetServices(Base, CanalRef, nullptr);
        auto* serveurs = Nouveau<TServiceServeurDonneesEssai>();
        serveurs->SurCreer = [this](const QString& ANom) {
            Panne();
            TypeServeurDonnees s;
            Base->ServeursDonnees()->InitialiserEnregistrement(s);
            s.Ident = Base->ServeursDonnees()->NouvelIdent();
            s.GUID = u'{' + ANom + u'}';
            s.NomSysteme = ANom;
            Crees << u"serveur "_s + ANom;
            return Base->ServeursDonnees()->AppliquerCreation(s);
        };
        auto* utilisateurs = Nouveau<TServiceUtilisateurEssai>();
        utilisateurs->SurCreer = [this](const QString& ANom, const TypeLoginChiffre& ALogin, TypeGenreUtilisateur AGenre) {
            Panne();
            return Utilisateur(ANom, ALogin.GetValeur(), AGenre, true);
        };
        auto* groupes = Nouveau<TServiceGroupeUtilisateursEssai>();
        groupes->SurCreer = [this](GA AAutorisation, TypeOrigineCreationGroupeUtilisateur AOrigine, const QString& ANom,
                                   const TypeConnexionAutoriseeGenreClientMetier& AConnexion, const TypeDroitsGenreClientMetier& ADroits) {
            Panne();
            TypeGroupeUtilisateurs g;
            Base->Groupes()->InitialiserEnregistrement(g);
            g.Ident = Base->Groupes()->NouvelIdent();
            g.Nom = ANom;
            g.Autorisations = AAutorisation;
            g.OrigineCreation = AOrigine;
            g.ConnexionAutorisee = AConnexion;
            g.Droits = ADroits;
            Crees << u"groupe "_s + ANom;
            return Base->Groupes()->AppliquerCreation(g);
        };
        Canal->Liste->SetProxy(IServiceServeurDonnees::IID, Ref<IInterface>(static_cast<IServiceServeurDonnees*>(serveurs)));
        Canal->Liste->SetProxy(IServiceUtilisateur::IID, Ref<IInterface>(static_cast<IServiceUtilisateur*>(utilisateurs)));
        Canal->Liste->SetProxy(IServiceGroupeUtilisateurs::IID, Ref<IInterface>(static_cast<IServiceGroupeUtilisateurs*>(groupes)));
        Base->SetGestionnaireArticlesInitiaux(
            ClasseDe<TXiServeurDonnees>(), NouveauRef<IGestionnaireArticlesInitiaux, TGestionnaireServeursDonneesInitiauxMonoServeur>(Base));
        Base->SetGestionnaireArticlesInitiaux(ClasseDe<TXiUtilisateur>(),
                                              NouveauRef<IGestionnaireArticlesInitiaux, TGestionnaireUtilisateursInitiaux>(Base));
        Base->SetGestionnaireArticlesInitiaux(ClasseDe<TXiGroupeUtilisateurs>(),
                                              NouveauRef<IGestionnaireArticlesInitiaux, TGestionnaireGroupesUtilisateursInitiauxOB>(Base));
    }
    ~ArticlesInitiaux() override
    {
        TSetupBaseXi::SetServices(Base, nullptr, nullptr);
        Liberer(Base);
    }
    void Panne()
    {
        if (ServicesEnPanne)
            throw Exception(u"serveur injoignable"_s);
    }
    Cardinal Utilisateur(const QString& ANom, const QString& ALogin, TypeGenreUtilisateur AGenre, bool ANoter = false)
    {
        TypeUtilisateur u;
        Base->Utilisateurs()->InitialiserEnregistrement(u);
        u.Ident = Base->Utilisateurs()->NouvelIdent();
        u.Nom = ANom;
        u.LoginUtilisateur = TypeLoginChiffre::Create(ALogin);
        u.GenreUtilisateur = AGenre;
        if (ANoter)
            Crees << u"utilisateur "_s + ANom + u" ("_s + ALogin + u")"_s;
        return Base->Utilisateurs()->AppliquerCreation(u);
    }
    Cardinal Groupe(const QString& ANom, GA ANiveau)
    {
        TypeGroupeUtilisateurs g;
        Base->Groupes()->InitialiserEnregistrement(g);
        g.Ident = Base->Groupes()->NouvelIdent();
        g.Nom = ANom;
        g.Autorisations = ANiveau;
        return Base->Groupes()->AppliquerCreation(g);
    }
    void Creer(bool ACreationInterdite) { Base->CreerArticlesInitiaux(nullptr, ACreationInterdite); }
};

TEST_F(ArticlesInitiaux, UneBaseNeuve)
{
    Creer(false);
    // Each table's articles in their order; the tables in the base's.
    EXPECT_EQ(Crees, (QStringList{u"groupe Administration"_s, u"groupe Modification"_s, u"groupe Consultation"_s,
                                  u"serveur MonoServeur"_s, u"utilisateur Superviseur (SPR)"_s, u"utilisateur Invité (INV)"_s}))
        << Crees.join(u", "_s).toStdString();
    TXiUtilisateur* u = Base->Utilisateurs();
    EXPECT_EQ(u->Lire(u->NumeroSuperviseur()).GenreUtilisateur, TypeGenreUtilisateur::GU_SuperUtilisateur);
    EXPECT_EQ(u->Lire(u->NumeroInvite()).GenreUtilisateur, TypeGenreUtilisateur::GU_Invite);
    EXPECT_EQ(Base->ServeursDonnees()->Lire(Base->ServeursDonnees()->ServeurProtege()).NomSysteme, u"MonoServeur"_s);
    const TypeGroupeUtilisateurs admin = Base->Groupes()->Lire(Base->Groupes()->ChercherParNom(u"Administration"_s));
    EXPECT_TRUE(admin.ConnexionAutorisee[TypeGenreClientMetier::GCM_RERIVORAZAR]);
    EXPECT_EQ(admin.Droits[TypeGenreClientMetier::GCM_KRT], DroitsEnTableau(DroitsParDefautDeGenreAutorisation(GA::GA_Admin)));
    EXPECT_TRUE(admin.Droits[TypeGenreClientMetier::GCM_RERIVORAZAR].isEmpty());
    const TypeGroupeUtilisateurs consult = Base->Groupes()->Lire(Base->Groupes()->ChercherParNom(u"Consultation"_s));
    EXPECT_EQ(consult.Autorisations, GA::GA_Consult);
    EXPECT_TRUE(consult.ConnexionAutorisee[TypeGenreClientMetier::GCM_KRT]);
    EXPECT_FALSE(consult.ConnexionAutorisee[TypeGenreClientMetier::GCM_RERIVORAZAR]);
    // A second pass finds everything.
    Crees.clear();
    Creer(false);
    EXPECT_TRUE(Crees.isEmpty()) << Crees.join(u", "_s).toStdString();
}

TEST_F(ArticlesInitiaux, UnSuperviseurSousUnAutreLoginEstGarde)
{
    const Cardinal chef = Utilisateur(u"Chef"_s, u"ROOT"_s, TypeGenreUtilisateur::GU_SuperUtilisateur);
    Creer(false);
    EXPECT_EQ(Base->Utilisateurs()->NumeroSuperviseur(), chef);
    EXPECT_FALSE(Crees.contains(u"utilisateur Superviseur (SPR)"_s));
}

TEST_F(ArticlesInitiaux, UnGroupeDAdministrationRenommeSuffit)
{
    Groupe(u"Direction"_s, GA::GA_Admin);
    Creer(false);
    EXPECT_EQ(Base->Groupes()->ChercherParNom(u"Administration"_s), 0u);
    // The table was not empty: no modification or consultation group.
    EXPECT_EQ(Base->Groupes()->NbArticles(), 1u);
}

TEST_F(ArticlesInitiaux, CreationInterditeOuServicesEnPanne)
{
    for (bool interdite : {true, false}) {
        ArticlesInitiaux* a = this;
        a->ServicesEnPanne = !interdite;
        a->Creer(interdite);
        EXPECT_EQ(Base->Utilisateurs()->NbArticles(), 0u) << interdite;
        EXPECT_EQ(Base->Groupes()->NbArticles(), 0u) << interdite;
        EXPECT_EQ(Base->ServeursDonnees()->NbArticles(), 0u) << interdite;
        EXPECT_EQ(Base->Utilisateurs()->NumeroSuperviseur(), 0u);
        EXPECT_EQ(Base->ServeursDonnees()->ServeurProtege(), 0u);
    }
    // What exists is found even when creation is forbidden.
    const Cardinal invite = Utilisateur(u"Visiteur"_s, u"V"_s, TypeGenreUtilisateur::GU_Invite);
    Creer(true);
    EXPECT_EQ(Base->Utilisateurs()->NumeroInvite(), invite);
}

} // namespace
