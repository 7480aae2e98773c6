#include "app/client/GestionUtilisateurConnecte.h"

#include "tests/app/client/BaseUtilisateursEssai.h"

#include "transport/orders/EnvoiHost.h"

#include "core/trace/GestionnaireAssertions.h"

#include <gtest/gtest.h>

using namespace essai_client;

namespace {

TypeUtilisateurBaseConnexion Utilisateur(const char* ALogin, const char* AMotDePasse, bool ASuper = false)
{
    TypeUtilisateurBaseConnexion u;
    u.Login = TypeLoginChiffre::Create(QString::fromUtf8(ALogin));
    u.MotDePasse = TypeMotDePasseChiffre::Create(QString::fromUtf8(AMotDePasse));
    u.IdentifiantCAS = QStringLiteral("cas-") + QString::fromUtf8(ALogin);
    u.SuperUtilisateur = ASuper;
    u.AdminPotentiel = ASuper;
    u.AutorisationAccesConsoleHebergement = ASuper;
    return u;
}

class UtilisateurConnecte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Base = Nouveau<TBaseUtilisateursEssai>();
        RefBase = Ref<IGestionNetBaseUtilisateurs>(Base);
        Base->Utilisateurs.insert(12, Utilisateur("dupont", "secret", true));
        Base->Utilisateurs.insert(40, Utilisateur("martin", "autre"));
        Base->Noms.insert(12, QStringLiteral("Jean Dupont"));
        Base->Administrations.insert({12, 7});
        Base->Administrations.insert({12, 3});
        Base->Propre = 3;
        Base->IdentsServeurs.insert(7, 70);
        Serveur = NouveauRef<IInfosServeurDonneesEnCours, TInfosServeurDonneesEnCours>(1, RefBase, nullptr, nullptr);
        Serveur->SetNumeroServeurDonnees(7);
        Gestion = NouveauRef<IGestionUtilisateurConnecte, TGestionUtilisateurConnecte>(RefBase, nullptr, Serveur);
    }

    TBaseUtilisateursEssai* Base = nullptr;
    Ref<IGestionNetBaseUtilisateurs> RefBase;
    Ref<IInfosServeurDonneesEnCours> Serveur;
    Ref<IGestionUtilisateurConnecte> Gestion;
};

} // namespace

TEST_F(UtilisateurConnecte, AfterCreation)
{
    EXPECT_EQ(Gestion->GetIndexUtilisateur(), 0u);
    EXPECT_FALSE(Gestion->EstSuperUtilisateur());
    EXPECT_EQ(Gestion->GetNumeroEffectif(), 0u);
    EXPECT_EQ(Gestion->GetGenre1(), 3);
    EXPECT_EQ(Gestion->GetGenre2(), 6);
    EXPECT_TRUE(Gestion->GetEtat().Valide);
}

TEST_F(UtilisateurConnecte, CapacitiesOfAnInternalAndOfAnExternalConnection)
{
    struct TCas
    {
        const char* Nom;
        bool Externe;
        Cardinal NumeroEffectif;
        bool Capacites;
    };
    for (const TCas& c : {TCas{"internal", false, 12, true}, TCas{"external", true, 40, false}}) {
        Gestion->DefinirUtilisateur(c.Externe, 12, 40);
        EXPECT_EQ(Gestion->GetNumeroEffectif(), c.NumeroEffectif) << c.Nom;
        EXPECT_EQ(Gestion->EstSuperUtilisateur(), c.Capacites) << c.Nom;
        EXPECT_EQ(Gestion->EstAdminPotentiel(), c.Capacites) << c.Nom;
        EXPECT_EQ(Gestion->AdministreServeur(7), c.Capacites) << c.Nom;
        EXPECT_EQ(Gestion->AdministreServeurCourant(), c.Capacites) << c.Nom;
        EXPECT_EQ(Gestion->AdministreServeurDeBase(), c.Capacites) << c.Nom;
        EXPECT_EQ(Gestion->AutoriseConsoleHebergement(), c.Capacites) << c.Nom;
        EXPECT_EQ(Gestion->GetGenre1(), 3) << c.Nom;
        EXPECT_EQ(Gestion->GetGenre2(), 0) << c.Nom;
    }
    // Read through the user base for the user index.
    Gestion->DefinirUtilisateur(false, 12, 0);
    EXPECT_EQ(Gestion->GetNomComplet(), QStringLiteral("Jean Dupont"));
    EXPECT_EQ(Gestion->GetIdentifiantCAS(), QStringLiteral("cas-dupont"));
    EXPECT_EQ(Gestion->GetArticleUtilisateur(), 112u);
    EXPECT_EQ(Gestion->GetLoginChiffre().GetValeur(), QStringLiteral("dupont"));
    EXPECT_FALSE(Gestion->AdministreServeur(9));
    // A base without a server of its own.
    Base->Propre = 0;
    EXPECT_THROW(Gestion->AdministreServeurDeBase(), Exception);
}

TEST_F(UtilisateurConnecte, VerifierLoginCodes)
{
    struct TCas
    {
        const char* Login;
        const char* MotDePasse;
        bool Resultat;
        Cardinal Index;
        Byte Code;
    };
    const TCas cas[] = {
        {"dupont", "secret", true, 12, 0},
        {"DUPONT ", "secret", true, 12, 0},
        {"dupont", "faux", false, 12, 2},
        {"inconnu", "secret", false, 0, 1},
    };
    for (const TCas& c : cas) {
        Cardinal index = 99;
        Byte code = 99;
        EXPECT_EQ(Gestion->VerifierLogin(TypeLoginChiffre::Create(QString::fromUtf8(c.Login)),
                                         TypeMotDePasseChiffre::Create(QString::fromUtf8(c.MotDePasse)), index, code),
                  c.Resultat)
            << c.Login;
        EXPECT_EQ(index, c.Index) << c.Login;
        EXPECT_EQ(code, c.Code) << c.Login;
    }
    // Without user base: false, code 1.
    const auto sansBase = NouveauRef<IGestionUtilisateurConnecte, TGestionUtilisateurConnecte>(nullptr, nullptr, nullptr);
    Cardinal index = 5;
    Byte code = 0;
    EXPECT_FALSE(sansBase->VerifierLogin(TypeLoginChiffre::Create(QStringLiteral("dupont")), TypeMotDePasseChiffre::Create(QStringLiteral("secret")), index, code));
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(sansBase->EstSuperUtilisateur());
    EXPECT_FALSE(sansBase->AdministreServeurDeBase());
    EXPECT_FALSE(sansBase->AdministreServeurCourant());
}

TEST_F(UtilisateurConnecte, StateRoundTripAndRefresh)
{
    Gestion->Definir(1, 2, 3, 4, 5, true, 12, 40);
    const TypeEtatUtilisateurConnecte etat = Gestion->GetEtat();
    Gestion->Reinitialiser();
    Gestion->SetNumeroUtilisateur(77);
    EXPECT_FALSE(Gestion->GetEtat().Valide);
    // No source: the refresh raises unless the option tolerates it.
    try {
        Gestion->GetValeurLogin1();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Utilisateur inconnu"));
    }
    OptionsLibrairies().TolererInenxistenceJetonLogin = true;
    EXPECT_EQ(Gestion->GetValeurLogin1(), 0u);
    OptionsLibrairies().TolererInenxistenceJetonLogin = false;
    Gestion->SetEtat(etat);
    EXPECT_EQ(Gestion->GetEtat(), etat);
    EXPECT_EQ(Gestion->GetValeurLogin3(), 3u);
    EXPECT_EQ(Gestion->GetNumeroEffectif(), 40u);

    Base->Courant = 40;
    Gestion->DefinirDepuisBase();
    EXPECT_EQ(Gestion->GetIndexUtilisateur(), 40u);
    EXPECT_FALSE(Gestion->EstConnexionExterne());
    Base->Courant = 41;
    Gestion->DefinirDepuisBase();
    EXPECT_EQ(Gestion->GetIndexUtilisateur(), 0u) << "a missing record gives no user";
}

// ---------------------------------------------------------------------------

TEST(InfosServeurDonneesEnCours, AnnouncementsActivationAndUserBaseChanges)
{
    auto* base = Nouveau<TBaseUtilisateursEssai>();
    const Ref<IGestionNetBaseUtilisateurs> refBase(base);
    base->IdentsServeurs.insert(5, 50);
    base->IdentsServeurs.insert(6, 60);
    base->ServeurCourant = 6;
    TGestionnaireInvocateursMultiples evenements;
    auto* infos = Nouveau<TInfosServeurDonneesEnCours>(1, refBase, nullptr, &evenements);
    const Ref<IInfosServeurDonneesEnCours> ref(infos);
    auto annoncer = [&](TypeDefinitionProtocole AProtocole, Cardinal AIdent, const QString& ABase) {
        TEnvoiHostServeur host;
        host.IdentServeurDonnees = AIdent;
        host.IdentifiantBase = ABase;
        evenements.GetInvocateur<TEvenementReceptionHostServeur>()->Invocateur()(AProtocole, &host, 1);
    };

    // Over UDP (discovery): nothing changes.
    annoncer(TypeDefinitionProtocole::UDP, 50, QStringLiteral("udp"));
    base->Changer();
    EXPECT_EQ(ref->GetNumeroServeurDonnees(), 0u);
    EXPECT_TRUE(ref->GetIdentifiantBase().isEmpty());

    // Over TCP: the next change of the user base finds its article.
    annoncer(TypeDefinitionProtocole::TCP, 50, QStringLiteral("base-A"));
    EXPECT_EQ(ref->GetNumeroServeurDonnees(), 0u) << "the announcement alone does not change the article";
    base->Changer();
    EXPECT_EQ(ref->GetNumeroServeurDonnees(), 5u);
    EXPECT_EQ(ref->GetIdentifiantBase(), QStringLiteral("base-A"));

    // Made current by hand until the next change.
    EXPECT_EQ(ref->SetNumeroServeurDonnees(6), 60u);
    EXPECT_EQ(ref->GetNumeroServeurDonnees(), 6u);
    base->Changer();
    EXPECT_EQ(ref->GetNumeroServeurDonnees(), 6u) << "recomputed from the stored identifier";
    base->IdentsServeurs.remove(6);
    base->Changer();
    EXPECT_EQ(ref->GetNumeroServeurDonnees(), 0u) << "an identifier the table no longer knows";
    base->IdentsServeurs.insert(6, 60);
    base->Changer();

    // TCP deactivated: the identifier is forgotten, the number stays.
    evenements.GetInvocateur<TEvenementChangementActivationTcp>()->Invocateur()(false);
    base->Changer();
    EXPECT_EQ(ref->GetNumeroServeurDonnees(), 6u);
    EXPECT_EQ(ref->GetIdentifiantBase(), QStringLiteral("base-A"));

    base->Detacher();
    EXPECT_EQ(ref->GetNumeroServeurDonnees(), 0u);
}

namespace {

class TNom : public TObjetInterfacable, public virtual IFournisseurNomServeur
{
    CV_CLASSE(TNom, TObjetInterfacable)
    CV_INTERFACES(TNom, IFournisseurNomServeur)
    TNom() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    QString NomServeur() override { return QStringLiteral("salle"); }
};

} // namespace

TEST(InfosServeurDonneesEnCours, TheModesOfRecomputation)
{
    auto* base = Nouveau<TBaseUtilisateursEssai>();
    const Ref<IGestionNetBaseUtilisateurs> refBase(base);
    base->ServeurCourant = 4;
    base->ServeursParNom.insert(QStringLiteral("salle"), 8);
    struct TCas
    {
        Byte Mode;
        bool AvecNom;
        Cardinal Attendu;
    };
    for (const TCas& c : {TCas{0, false, 4}, TCas{3, false, 4}, TCas{2, true, 8}, TCas{2, false, 4}, TCas{1, false, 9},
                          TCas{5, false, 9}, TCas{7, false, 9}}) {
        const auto infos = NouveauRef<IInfosServeurDonneesEnCours, TInfosServeurDonneesEnCours>(
            c.Mode, refBase, c.AvecNom ? NouveauRef<IFournisseurNomServeur, TNom>() : nullptr, nullptr);
        infos->SetNumeroServeurDonnees(9);
        base->Changer();
        EXPECT_EQ(infos->GetNumeroServeurDonnees(), c.Attendu) << int(c.Mode) << c.AvecNom;
    }
    EXPECT_TRUE(base->Abonnes.isEmpty()) << "each one unsubscribed when released";
}
