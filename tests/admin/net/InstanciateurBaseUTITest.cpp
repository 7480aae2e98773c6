// The instanciators of the user base: the graphical client's chain makes
// both bases with this product's version and code, its initial-article
// managers, the broadcast subscriber and, for the main user base alone, the
// rights verifier.

#include "admin/net/AbonneNotifModificationsBaseUTI.h"
#include "admin/net/InstanciateurBaseUTI.h"

#include "tests/admin/net/ServicesEssai.h"
#include "tests/admin/net/SupportBaseUTI.h"

namespace {

class TFournisseurEssai : public TObjetInterfacable, public virtual IFournisseurInterlocuteurUTI
{
    CV_CLASSE(TFournisseurEssai, TObjetInterfacable)
    CV_INTERFACES(TFournisseurEssai, IFournisseurInterlocuteurUTI)

public:
    TFournisseurEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    // The interlocutor's services refer back to it: disconnected, it lets go.
    ~TFournisseurEssai() override { Interlocuteur->SetConnecte(false); }
    Ref<IInterlocuteur> InterlocuteurDeNumero(Integer ANumero) override
    {
        Demandes << ANumero;
        return Interlocuteur;
    }
    QList<Integer> Demandes;
    Ref<IInterlocuteur> Interlocuteur = NouveauRef<IInterlocuteur, TInterlocuteur>(4, Ref<IInterface>(), false);
};

class TReactionNulle : public TObjetInterfacable, public virtual IReactionDroitsUtilisateurConnecte
{
    CV_CLASSE(TReactionNulle, TObjetInterfacable)
    CV_INTERFACES(TReactionNulle, IReactionDroitsUtilisateurConnecte)

public:
    TReactionNulle() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void Deconnecter(const QString&) override {}
    void ActualiserAffichage() override {}
};

struct Instanciateur : ::testing::Test
{
    TFournisseurEssai* Fournisseur = Nouveau<TFournisseurEssai>();
    Ref<IFournisseurInterlocuteurUTI> FournisseurRef{Fournisseur};
    TInstanciateurBaseUTIOBClientGraphique* Graphique =
        Nouveau<TInstanciateurBaseUTIOBClientGraphique>(2, Infos(4), FournisseurRef, NouveauRef<IReactionDroitsUtilisateurConnecte, TReactionNulle>(),
                                                        TypeSourcesConnexion{});
    Ref<IPersonnalisationNetBase> Tenu{Graphique};

    struct Bases
    {
        TBaseXiUTI* Xi = nullptr;
        TNetBaseUTI* Net = nullptr;
        ~Bases()
        {
            Liberer(Net);
            Liberer(Xi);
        }
    };
};

TEST_F(Instanciateur, VerifieurPourLaBasePrincipaleSeulement)
{
    for (Integer numero : {0, 1}) {
        Bases b;
        Graphique->CreerBases(numero, b.Xi, b.Net);
        EXPECT_EQ(b.Xi->GetObjetParClasse<TVerifieurDroitsUtilisateurConnecte>() != nullptr, numero == 0) << numero;
        EXPECT_NE(b.Xi->GetObjetParClasse<TAbonneNotifModificationsBaseUTI>(), nullptr);
        EXPECT_EQ(b.Net->GetVersionApplication(), VersionDe({5, 0, 1, 0}));
        EXPECT_TRUE(b.Net->ProduitAccepte(4));
        EXPECT_FALSE(b.Net->ProduitAccepte(3));
        EXPECT_FALSE(b.Xi->Option2());
    }
    EXPECT_TRUE(Graphique->InterlocuteurDesBases());
    EXPECT_EQ(Fournisseur->Demandes, QList<Integer>{4});
}

TEST_F(Instanciateur, UnFichierProfilsDeCeClient)
{
    Bases b;
    Graphique->CreerBases(0, b.Xi, b.Net);
    TMemoryStream m;
    ASSERT_FALSE(b.Net->EcrireBaseDansStream(&m, 0));
    const QByteArray octets(static_cast<const char*>(m.Memory()), m.Size());
    EXPECT_EQ(essai::Hex(octets.left(4)), essai::Hex("55 01 01 04"));
    EXPECT_EQ(essai::Hex(octets.mid(16, 20)), essai::Hex("04 00 00 00 05 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00"));
}

TEST_F(Instanciateur, ArticlesInitiauxDeLaNouvelleBase)
{
    Bases b;
    Graphique->CreerBases(0, b.Xi, b.Net);
    // The services answer through the base's own interlocutor here.
    TListeProxiesServicesInvocables* proxies = b.Net->InterlocuteurCourant()->GetListeProxies();
    auto* serveurs = Nouveau<TServiceServeurDonneesEssai>();
    serveurs->SurCreer = [&](const QString& ANom) {
        TypeServeurDonnees s;
        b.Xi->ServeursDonnees()->InitialiserEnregistrement(s);
        s.Ident = b.Xi->ServeursDonnees()->NouvelIdent();
        s.GUID = ANom;
        s.NomSysteme = ANom;
        return b.Xi->ServeursDonnees()->AppliquerCreation(s);
    };
    auto* utilisateurs = Nouveau<TServiceUtilisateurEssai>();
    utilisateurs->SurCreer = [&](const QString& ANom, const TypeLoginChiffre& ALogin, TypeGenreUtilisateur AGenre) {
        TypeUtilisateur u;
        b.Xi->Utilisateurs()->InitialiserEnregistrement(u);
        u.Ident = b.Xi->Utilisateurs()->NouvelIdent();
        u.Nom = ANom;
        u.LoginUtilisateur = ALogin;
        u.GenreUtilisateur = AGenre;
        return b.Xi->Utilisateurs()->AppliquerCreation(u);
    };
    auto* groupes = Nouveau<TServiceGroupeUtilisateursEssai>();
    groupes->SurCreer = [&](TypeGenreAutorisation A, TypeOrigineCreationGroupeUtilisateur, const QString& ANom,
                            const TypeConnexionAutoriseeGenreClientMetier&, const TypeDroitsGenreClientMetier&) {
        TypeGroupeUtilisateurs g;
        b.Xi->Groupes()->InitialiserEnregistrement(g);
        g.Ident = b.Xi->Groupes()->NouvelIdent();
        g.Nom = ANom;
        g.Autorisations = A;
        return b.Xi->Groupes()->AppliquerCreation(g);
    };
    proxies->SetProxy(IServiceServeurDonnees::IID, Ref<IInterface>(static_cast<IServiceServeurDonnees*>(serveurs)));
    proxies->SetProxy(IServiceUtilisateur::IID, Ref<IInterface>(static_cast<IServiceUtilisateur*>(utilisateurs)));
    proxies->SetProxy(IServiceGroupeUtilisateurs::IID, Ref<IInterface>(static_cast<IServiceGroupeUtilisateurs*>(groupes)));
    b.Xi->CreerArticlesInitiaux(nullptr, false);
    EXPECT_EQ(b.Xi->ServeursDonnees()->NbArticles(), 1u);
    EXPECT_EQ(b.Xi->Utilisateurs()->NbArticles(), 2u);
    EXPECT_EQ(b.Xi->Groupes()->NbArticles(), 3u);
    EXPECT_EQ(b.Xi->ServeursSecondaires()->NbArticles(), 0u);
    EXPECT_EQ(b.Xi->Affectations()->NbArticles(), 0u);
    proxies->Vider();
}

} // namespace
