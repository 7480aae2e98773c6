// The users table: new-user values, logins found ignoring case but not
// accents unless asked, display names, unique logins and names, protected
// users, the supervisor and the guest through rollbacks and Vider.

#include "SupportBaseUtilisateurs.h"

using namespace essai_uti;

namespace {

using GU = TypeGenreUtilisateur;

TypeLoginChiffre LoginEnMode(const QString& ALogin, Cardinal AMode)
{
    TypeLoginChiffre l = TypeLoginChiffre::Create(ALogin);
    l.FModeComparaison = AMode;
    return l;
}

struct TableUtilisateurs : BaseUtilisateurs
{
    TXiUtilisateur* Table = Base->Utilisateurs();
};

TEST_F(TableUtilisateurs, NouvelUtilisateur)
{
    TypeUtilisateur u;
    Table->InitialiserEnregistrement(u);
    EXPECT_EQ(u.GenreUtilisateur, GU::GU_Standard);
    EXPECT_TRUE(u.AdminPotentiel);
    EXPECT_TRUE(u.Synchronise);
    EXPECT_FALSE(u.MDPModifiable);
    EXPECT_EQ(u.LoginUtilisateur.FModeComparaison, cModeComparaisonSansCasse);
    EXPECT_TRUE(u.LoginUtilisateur.MemeValeurQue(TypeLoginChiffre::Create(QString())));
    EXPECT_TRUE(u.MotDePasse.MemeValeurQue(TypeMotDePasseChiffre::Create(QString())));
}

TEST_F(TableUtilisateurs, ChercherParLogin)
{
    const Cardinal dupont = Utilisateur(QStringLiteral("Dupont"), QStringLiteral("Dupont"));
    Utilisateur(QStringLiteral("martin"), QStringLiteral("Martin"));
    struct Cas
    {
        const char* Nom;
        TypeLoginChiffre Login;
        Cardinal Attendu;
    };
    const Cas cas[] = {
        {"same text", TypeLoginChiffre::Create(QStringLiteral("Dupont")), dupont},
        {"case differs, mode 1", TypeLoginChiffre::Create(QStringLiteral("DUPONT")), dupont},
        {"blanks trimmed", TypeLoginChiffre::Create(QStringLiteral("  dupont ")), dupont},
        {"accent differs, mode 1", TypeLoginChiffre::Create(QStringLiteral("Dupônt")), 0},
        {"accent differs, mode 3", LoginEnMode(QStringLiteral("DUPÔNT"), cModeComparaisonSansCasseNiAccents), dupont},
        {"exact mode, case differs", LoginEnMode(QStringLiteral("DUPONT"), cModeComparaisonExact), dupont},
        {"unknown", TypeLoginChiffre::Create(QStringLiteral("durand")), 0},
        {"never assigned", TypeLoginChiffre(), 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Table->ChercherParLogin(c.Login), c.Attendu) << c.Nom;
    EXPECT_EQ(Table->ChercherParLoginEnClair(QStringLiteral("dUpOnT")), dupont);
    EXPECT_EQ(Table->ChercherParLoginEnClair(QStringLiteral("Düpont")), 0u);
}

// Users the server sends with a login never assigned or damaged enter the
// table without raising and never answer for a real login.
TEST_F(TableUtilisateurs, LoginsIllisiblesRecus)
{
    const Cardinal dupont = Utilisateur(QStringLiteral("Dupont"), QStringLiteral("Dupont"));
    TypeUtilisateur recu;
    Table->InitialiserEnregistrement(recu);
    recu.Ident = 50;
    recu.LoginUtilisateur = TypeLoginChiffre();
    recu.Nom = QStringLiteral("Sans login");
    const Cardinal sansLogin = Table->AppliquerCreation(&recu);
    recu.Ident = 51;
    recu.Nom = QString();
    recu.LoginUtilisateur.FValeurChiffree = TBytes("\x01\x02\x03", 3);
    const Cardinal abime = Table->AppliquerCreation(&recu);
    ASSERT_NE(sansLogin, 0u);
    ASSERT_NE(abime, 0u);
    EXPECT_EQ(Table->ChercherParLoginEnClair(QStringLiteral("DUPONT")), dupont);
    EXPECT_EQ(Table->ChercherParLoginEnClair(QString()), 0u);
    EXPECT_EQ(Table->ChercherParLogin(recu.LoginUtilisateur), abime);
    EXPECT_EQ(Table->GetLibelleUtilisateur(abime), QString());
    EXPECT_NE(Utilisateur(QStringLiteral("martin"), QStringLiteral("Martin")), 0u);
}

TEST_F(TableUtilisateurs, IndexUniques)
{
    Utilisateur(QStringLiteral("Dupont"), QStringLiteral("Dupont"), QStringLiteral("Jean"));
    // A login that differs only by case or accents is the same login.
    EXPECT_ANY_THROW(Utilisateur(QStringLiteral("DÛPONT"), QStringLiteral("Autre")));
    // Two users may not share surname and first name.
    EXPECT_ANY_THROW(Utilisateur(QStringLiteral("jdupont"), QStringLiteral("Dupont"), QStringLiteral("Jean")));
    EXPECT_NE(Utilisateur(QStringLiteral("jdupont"), QStringLiteral("Dupont"), QStringLiteral("Jeanne")), 0u);
    EXPECT_EQ(Table->NbArticles(), 2u);
}

TEST_F(TableUtilisateurs, LecturesEtLibelles)
{
    const Cardinal complet = Utilisateur(QStringLiteral("jd"), QStringLiteral("Dupont"), QStringLiteral("Jean"));
    const Cardinal nomSeul = Utilisateur(QStringLiteral("dur"), QStringLiteral("Durand"));
    const Cardinal sansNom = Utilisateur(QStringLiteral("Anonyme"), QString());
    TypeUtilisateur u;
    ASSERT_TRUE(Table->EssayerLireUtilisateur(complet, u));
    u.Civilite = QStringLiteral("M.");
    u.MDPTemporaire = true;
    u.AdminPotentiel = false;
    u.IdentifiantCAS = QStringLiteral("cas-jd");
    ASSERT_TRUE(Table->Modifier(complet, u));

    EXPECT_EQ(Table->GetLibelleUtilisateur(complet), QStringLiteral("M. Dupont Jean"));
    EXPECT_EQ(Table->GetLibelleUtilisateur(nomSeul), QStringLiteral("Durand"));
    EXPECT_EQ(Table->GetLibelleUtilisateur(sansNom), QStringLiteral("Anonyme"));
    EXPECT_EQ(Table->GetLibelleUtilisateur(99), QString());
    EXPECT_TRUE(Table->EstMotDePasseTemporaire(complet));
    EXPECT_FALSE(Table->EstMotDePasseTemporaire(nomSeul));
    EXPECT_FALSE(Table->EstAdminPotentiel(complet));
    EXPECT_TRUE(Table->EstAdminPotentiel(nomSeul));
    EXPECT_FALSE(Table->EstAdminPotentiel(99));
    EXPECT_EQ(Table->ChercherParIdentifiantCAS(QStringLiteral("cas-jd")), complet);
    EXPECT_EQ(Table->ChercherParIdentifiantCAS(QStringLiteral("autre")), 0u);
    EXPECT_EQ(Table->GetLogin(nomSeul).GetValeur(), QStringLiteral("dur"));
    EXPECT_EQ(Table->GetLogin(99).GetValeur(), QString());

    EXPECT_FALSE(Table->EssayerLireUtilisateur(99, u));
    EXPECT_EQ(u.Nom, QString());
    EXPECT_THROW(Table->LireUtilisateur(99, u), EExceptionArticleInexistant);
}

TEST_F(TableUtilisateurs, ProtectionsSuperviseurEtInvite)
{
    const Cardinal superviseur = Utilisateur(QStringLiteral("sup"), QStringLiteral("Superviseur"), QString(),
                                             GU::GU_SuperUtilisateur);
    const Cardinal invite = Utilisateur(QStringLiteral("inv"), QStringLiteral("Invité"), QString(), GU::GU_Invite);
    const Cardinal autre = Utilisateur(QStringLiteral("a"), QStringLiteral("Autre"));
    Table->SetNumeroSuperviseur(superviseur);
    Table->SetNumeroInvite(invite);
    Table->ProtegerArticle(superviseur);
    EXPECT_FALSE(Table->EstModifiable(superviseur));
    EXPECT_FALSE(Table->EstSupprimable(superviseur));
    EXPECT_TRUE(Table->EstModifiable(autre));
    EXPECT_TRUE(Table->EstSupprimable(autre));
    EXPECT_TRUE(TXiUtilisateur::EstSuperUtilisateur(Table->Lire(superviseur)));
    EXPECT_FALSE(TXiUtilisateur::EstSuperUtilisateur(Table->Lire(invite)));

    // A rollback gives the former numbers and protections back.
    Table->DebuterTransaction();
    Table->SetNumeroSuperviseur(autre);
    Table->SetNumeroInvite(0);
    Table->ProtegerArticle(autre);
    EXPECT_TRUE(Table->EstProtege(autre));
    Table->AnnulerTransaction();
    EXPECT_EQ(Table->NumeroSuperviseur(), superviseur);
    EXPECT_EQ(Table->NumeroInvite(), invite);
    EXPECT_FALSE(Table->EstProtege(autre));
    EXPECT_TRUE(Table->EstProtege(superviseur));

    Table->Vider();
    EXPECT_EQ(Table->NumeroSuperviseur(), 0u);
    EXPECT_EQ(Table->NumeroInvite(), 0u);
    EXPECT_FALSE(Table->EstProtege(superviseur));
}

} // namespace
