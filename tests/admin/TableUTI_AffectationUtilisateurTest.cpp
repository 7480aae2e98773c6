// The group of a user on a data server and what follows from it, for the
// four kinds of user that matter: the supervisor, the guest, a super-user
// who is not the supervisor, a user without assignment; the users offered
// for a group; unique assignments and required references; the servers and
// the models.

#include "SupportBaseUtilisateurs.h"

using namespace essai_uti;

namespace {

using GA = TypeGenreAutorisation;
using GU = TypeGenreUtilisateur;

struct Affectations : BaseUtilisateurs
{
    Cardinal Superviseur = Utilisateur(QStringLiteral("sup"), QStringLiteral("Superviseur"), QString(),
                                       GU::GU_SuperUtilisateur);
    Cardinal Invite = Utilisateur(QStringLiteral("inv"), QStringLiteral("Invité"), QString(), GU::GU_Invite);
    Cardinal SuperAutre = Utilisateur(QStringLiteral("sup2"), QStringLiteral("Second"), QString(),
                                      GU::GU_SuperUtilisateur);
    Cardinal SansAffectation = Utilisateur(QStringLiteral("seul"), QStringLiteral("Seul"));
    Cardinal Affecte = Utilisateur(QStringLiteral("aff"), QStringLiteral("Affecté"));
    Cardinal Consultation = Groupe(QStringLiteral("Consultation"), GA::GA_Consult);
    Cardinal Modification = Groupe(QStringLiteral("Modification"), GA::GA_Modif);
    Cardinal Admin = Groupe(QStringLiteral("Administration"), GA::GA_Admin);
    Cardinal Serveur1 = Serveur(QStringLiteral("S1"));
    Cardinal Serveur2 = Serveur(QStringLiteral("S2"));
    TXiAffectationUtilisateur* Table = Base->Affectations();

    Affectations()
    {
        Base->Utilisateurs()->SetNumeroSuperviseur(Superviseur);
        Base->Utilisateurs()->SetNumeroInvite(Invite);
        Affecter(Affecte, Serveur1, Modification);
        Affecter(Invite, Serveur1, Admin);
    }
};

TEST_F(Affectations, SelonLeGenreDUtilisateur)
{
    struct Cas
    {
        const char* Nom;
        Cardinal Utilisateur;
        Cardinal Groupe;
        GA Autorisation;
        bool Administrateur, Acces, EstAffecte;
    };
    const Cas cas[] = {
        {"supervisor", Superviseur, Admin, GA::GA_Admin, true, true, true},
        // The guest's assignment to an administrator group makes him no administrator.
        {"guest", Invite, Admin, GA::GA_Admin, false, true, true},
        {"other super-user", SuperAutre, 0, GA::GA_Consult, false, true, true},
        {"unassigned", SansAffectation, 0, GA::GA_Consult, false, false, false},
        {"assigned", Affecte, Modification, GA::GA_Modif, false, true, true},
        {"unknown number", 99, 0, GA::GA_Consult, false, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(Table->GetNumeroGroupe(c.Utilisateur, Serveur1), c.Groupe);
        EXPECT_EQ(Table->GetAutorisation(c.Utilisateur, Serveur1), c.Autorisation);
        EXPECT_EQ(Table->EstAdministrateurDuServeur(c.Utilisateur, Serveur1), c.Administrateur);
        EXPECT_EQ(Table->PeutAccederAuServeur(c.Utilisateur, Serveur1), c.Acces);
        EXPECT_EQ(Table->EstAffecte(c.Utilisateur), c.EstAffecte);
    }
    // On a server without assignments only the super-users and the guest enter.
    EXPECT_TRUE(Table->PeutAccederAuServeur(Superviseur, Serveur2));
    EXPECT_TRUE(Table->PeutAccederAuServeur(SuperAutre, Serveur2));
    EXPECT_TRUE(Table->PeutAccederAuServeur(Invite, Serveur2));
    EXPECT_FALSE(Table->PeutAccederAuServeur(Affecte, Serveur2));
    EXPECT_EQ(Table->GetAutorisation(Affecte, Serveur2), GA::GA_Consult);
    // A server that does not exist admits nobody.
    EXPECT_FALSE(Table->PeutAccederAuServeur(Superviseur, 99));
}

TEST_F(Affectations, SuperviseurEtGroupeAdministrateur)
{
    TypeGroupeUtilisateurs groupe;
    EXPECT_EQ(Table->GetGroupe(Superviseur, Serveur2, groupe), Admin);
    EXPECT_EQ(groupe.Nom, QStringLiteral("Administration"));
    EXPECT_TRUE(Table->EstAdministrateurSurUnServeur(Superviseur));
    EXPECT_FALSE(Table->EstAdministrateurSurUnServeur(Affecte));
    EXPECT_FALSE(Table->EstAdministrateurSurUnServeur(SansAffectation));
    Affecter(SansAffectation, Serveur2, Admin);
    EXPECT_TRUE(Table->EstAdministrateurSurUnServeur(SansAffectation));
    EXPECT_TRUE(Table->EstAdministrateurDuServeur(SansAffectation, Serveur2));
    EXPECT_FALSE(Table->EstAdministrateurDuServeur(SansAffectation, Serveur1));

    // Without an administrator group the supervisor has no group, yet
    // keeps his level.
    TypeGroupeUtilisateurs g = Base->Groupes()->Lire(Admin);
    Base->Affectations()->Vider();
    g.Autorisations = GA::GA_Modif;
    ASSERT_TRUE(Base->Groupes()->Modifier(Admin, g));
    EXPECT_EQ(Table->GetNumeroGroupe(Superviseur, Serveur1), 0u);
    EXPECT_EQ(Table->GetAutorisation(Superviseur, Serveur1), GA::GA_Admin);
}

TEST_F(Affectations, RecherchesEtIndexUniques)
{
    const Cardinal affectation = Table->ChercherAffectation(Serveur1, Affecte);
    ASSERT_NE(affectation, 0u);
    TypeAffectationUtilisateur lu;
    EXPECT_EQ(Table->ChercherAffectationEtLire(Affecte, Serveur1, lu), affectation);
    EXPECT_EQ(lu.NumeroGroupeUtilisateurs, Modification);
    EXPECT_EQ(Table->ChercherAffectationEtLire(Affecte, Serveur2, lu), 0u);
    EXPECT_EQ(Table->AffectationsDuServeur(Serveur1).size(), 2);
    EXPECT_TRUE(Table->AffectationsDuServeur(Serveur2).isEmpty());
    EXPECT_EQ(Table->AffectationsDuGroupe(Modification), TCardinalDynArray({affectation}));
    EXPECT_TRUE(Table->EstGroupeSansAffectation(Consultation));
    EXPECT_FALSE(Table->EstGroupeSansAffectation(Modification));
    Affecter(SansAffectation, Serveur2, Modification);
    EXPECT_EQ(Table->UtilisateursDuGroupeSurServeur(Modification, Serveur1), TCardinalDynArray({Affecte}));
    EXPECT_EQ(Table->UtilisateursDuGroupeSurServeur(Modification, Serveur2), TCardinalDynArray({SansAffectation}));

    // One group per user and server.
    EXPECT_ANY_THROW(Affecter(Affecte, Serveur1, Consultation));
    // Group, server and user are required.
    EXPECT_ANY_THROW(Affecter(Affecte, Serveur2, 0));
    EXPECT_ANY_THROW(Affecter(Affecte, 0, Consultation));
    EXPECT_ANY_THROW(Affecter(0, Serveur2, Consultation));
    EXPECT_ANY_THROW(Affecter(Affecte, Serveur2, 99));
    EXPECT_EQ(Table->NbArticles(), 3u);
}

TEST_F(Affectations, UtilisateursAffectablesAuGroupe)
{
    TRequetesUtilisateur* requetes = Base->RequetesUtilisateur();
    TypeUtilisateur u = Base->Utilisateurs()->Lire(SansAffectation);
    u.AdminPotentiel = false;
    ASSERT_TRUE(Base->Utilisateurs()->Modifier(SansAffectation, u));
    // Neither the supervisor nor the guest; the user already in the group
    // stays offered, one placed in another group is not.
    EXPECT_EQ(requetes->UtilisateursAffectablesAuGroupe(Serveur1, Modification),
              TCardinalDynArray({SuperAutre, SansAffectation, Affecte}));
    EXPECT_EQ(requetes->UtilisateursAffectablesAuGroupe(Serveur1, Consultation),
              TCardinalDynArray({SuperAutre, SansAffectation}));
    // An administrator group takes potential administrators only.
    EXPECT_EQ(requetes->UtilisateursAffectablesAuGroupe(Serveur2, Admin), TCardinalDynArray({SuperAutre, Affecte}));
    EXPECT_THROW(requetes->UtilisateursAffectablesAuGroupe(Serveur1, 99), EExceptionArticleInexistant);
}

TEST_F(Affectations, ServeursEtServeursSecondaires)
{
    TXiServeurDonnees* serveurs = Base->ServeursDonnees();
    EXPECT_EQ(serveurs->ChercherParGUID(QStringLiteral("{S2}")), Serveur2);
    EXPECT_EQ(serveurs->ChercherParGUID(QStringLiteral("{S3}")), 0u);
    // Several servers may have no published name; a published name is unique.
    EXPECT_NE(Serveur(QStringLiteral("S3")), 0u);
    EXPECT_NE(Serveur(QStringLiteral("S4"), QStringLiteral("Planning")), 0u);
    EXPECT_ANY_THROW(Serveur(QStringLiteral("S5"), QStringLiteral("Planning")));
    EXPECT_ANY_THROW(Serveur(QStringLiteral("S1")));
    TypeServeurDonnees nouveau;
    serveurs->InitialiserEnregistrement(nouveau);
    EXPECT_TRUE(nouveau.Synchronise);
    EXPECT_EQ(nouveau.Etat, TypeEtatServeur::ES_Arrete);

    TXiServeurSecondaire* secondaires = Base->ServeursSecondaires();
    auto secondaire = [&](Cardinal AServeur, TypeGenreServeurSecondaire AGenre, const QString& ANom) {
        TypeServeurSecondaire s;
        secondaires->InitialiserEnregistrement(s);
        s.GUID = ANom + QString::number(AServeur);
        s.NumeroServeurDonnees = AServeur;
        s.Genre = AGenre;
        s.NomPublie = ANom;
        return secondaires->Creer(s);
    };
    using GSS = TypeGenreServeurSecondaire;
    const Cardinal http = secondaire(Serveur1, GSS::GSS_ServeurHttp, QStringLiteral("web"));
    const Cardinal relais = secondaire(Serveur1, GSS::GSS_Relais, QStringLiteral("relais"));
    const Cardinal autre = secondaire(Serveur2, GSS::GSS_ServeurHttp, QStringLiteral("web"));
    EXPECT_EQ(secondaires->ChercherServeurSecondaire(Serveur1, GSS::GSS_Relais, QStringLiteral("relais")), relais);
    EXPECT_EQ(secondaires->ChercherServeurSecondaire(Serveur1, GSS::GSS_Relais, QStringLiteral("web")), 0u);
    EXPECT_EQ(secondaires->ServeursSecondairesDuServeur(Serveur1), TCardinalDynArray({http, relais}));
    EXPECT_EQ(secondaires->ServeursSecondairesDuServeurEtDuGenre(Serveur2, GSS::GSS_ServeurHttp), TCardinalDynArray({autre}));
    // The data server is required.
    EXPECT_ANY_THROW(secondaire(0, GSS::GSS_Relais, QStringLiteral("x")));
}

TEST_F(Affectations, ServeurProtege)
{
    TXiServeurDonnees* serveurs = Base->ServeursDonnees();
    serveurs->SetModeMonoServeur(true);
    serveurs->SetServeurProtege(Serveur2);
    EXPECT_FALSE(serveurs->EstSupprimable(Serveur2));
    EXPECT_TRUE(serveurs->EstModifiable(Serveur2));
    EXPECT_TRUE(serveurs->EstSupprimable(Serveur1));
    serveurs->DebuterTransaction();
    serveurs->SetServeurProtege(Serveur1);
    serveurs->AnnulerTransaction();
    EXPECT_EQ(serveurs->ServeurProtege(), Serveur2);
    serveurs->Vider();
    EXPECT_EQ(serveurs->ServeurProtege(), 0u);
}

TEST_F(Affectations, Modeles)
{
    TypeModeleServeurDonnees m;
    m.NomModeleServeurDonnees = QStringLiteral("Modèle");
    const Cardinal modele = Base->ModelesServeurs()->Creer(m);
    EXPECT_EQ(Base->ModelesServeurs()->ChercherParNomModele(QStringLiteral("Modèle")), modele);
    TypeModeleServeurDonnees double_ = m;
    double_.Ident = 0;
    EXPECT_ANY_THROW(Base->ModelesServeurs()->Creer(double_));

    TXiModeleAffectationUtilisateur* table = Base->ModelesAffectations();
    auto placer = [&](Cardinal AUtilisateur, Cardinal AGroupe) {
        TypeModeleAffectationUtilisateur a;
        table->InitialiserEnregistrement(a);
        a.NumeroModeleServeurDonnees = modele;
        a.NumeroUtilisateur = AUtilisateur;
        a.NumeroGroupeUtilisateurs = AGroupe;
        return table->Creer(a);
    };
    const Cardinal a1 = placer(Affecte, Admin);
    placer(SansAffectation, Modification);
    placer(SuperAutre, Admin);
    EXPECT_EQ(table->ChercherAffectationModele(modele, Affecte), a1);
    EXPECT_EQ(table->AffectationsDuModele(modele).size(), 3);
    EXPECT_EQ(table->GroupesDuModele(modele), TCardinalDynArray({Modification, Admin}));
    EXPECT_EQ(table->UtilisateursDuGroupeDansModele(modele, Admin), TCardinalDynArray({SuperAutre, Affecte}));
    // One group per user in a model.
    EXPECT_ANY_THROW(placer(Affecte, Modification));
    EXPECT_ANY_THROW(placer(Invite, 0));
}

} // namespace
