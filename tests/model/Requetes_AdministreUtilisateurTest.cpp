// The requests about administered persons over a users base double: the
// built-in users, existence and names of copies, network forms, the
// access-rights cell in text and HTML, and the words a password may not repeat.

#include "model/Requetes_AdministreUtilisateur.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

using namespace Qt::StringLiterals;

struct TUtilisateurEssai
{
    QString Nom;
    QString Civilite;
    QString Login;
};

class TBaseUtilisateursEssai : public TObjetInterfacable,
                               public virtual IUtilisateursBase,
                               public virtual IAdministresBase,
                               public virtual IAccesUtilisateursCopies
{
    CV_CLASSE(TBaseUtilisateursEssai, TObjetInterfacable)
    CV_INTERFACES(TBaseUtilisateursEssai, IUtilisateursBase, IAdministresBase, IAccesUtilisateursCopies)

public:
    TBaseUtilisateursEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    bool Assignee = true;
    QHash<Cardinal, TUtilisateurEssai> Utilisateurs;
    QHash<Cardinal, Cardinal> GroupesParIdent;
    QList<Cardinal> Administrateurs;
    QHash<QPair<Cardinal, Cardinal>, Cardinal> Affectations;

    Cardinal NumeroParIdent(Cardinal) override { return 0; }
    bool LireCivilite(Cardinal ANumero, QString& ACivilite) override
    {
        if (!Utilisateurs.contains(ANumero))
            return false;
        ACivilite = Utilisateurs.value(ANumero).Civilite;
        return true;
    }
    Ref<IUtilisateursBase> GetBaseUtilisateurs() override
    {
        return Assignee ? Ref<IUtilisateursBase>(static_cast<IUtilisateursBase*>(this)) : Ref<IUtilisateursBase>();
    }
    Cardinal NumeroSuperviseur() override { return 1; }
    Cardinal NumeroInvite() override { return 2; }
    bool LireUtilisateur(Cardinal ANumero, QString& ANom, TypeLoginChiffre& ALogin) override
    {
        if (!Utilisateurs.contains(ANumero))
            return false;
        ANom = Utilisateurs.value(ANumero).Nom;
        ALogin = TypeLoginChiffre::Create(Utilisateurs.value(ANumero).Login);
        return true;
    }
    bool GroupeExiste(Cardinal ANumero) override { return ANumero != 0 && GroupesParIdent.values().contains(ANumero); }
    Cardinal NumeroGroupeParIdent(Cardinal AIdent) override { return GroupesParIdent.value(AIdent); }
    QList<Cardinal> GroupesAdministrateurs() override { return Administrateurs; }
    Cardinal GroupeDAffectation(Cardinal AServeur, Cardinal AUtilisateur) override
    {
        return Affectations.value({AServeur, AUtilisateur});
    }
};

class TConnexionEssai : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte, public virtual IInfosServeurDonneesEnCours
{
    CV_CLASSE(TConnexionEssai, TObjetInterfacable)
    CV_INTERFACES(TConnexionEssai, IGestionUtilisateurConnecte, IInfosServeurDonneesEnCours)

public:
    TConnexionEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    Cardinal Utilisateur = 0;
    Cardinal NumeroUtilisateurConnecte() override { return Utilisateur; }
    bool PeutDesignerCalendrierParDefaut() override { return false; }
    Cardinal NumeroServeurDonneesEnCours() override { return 7; }
};

TypeAdministre Groupe(Cardinal n)
{
    return TypeAdministre::Create(TypeGenreAdministre::Grp, n);
}
TypeAdministre Utilisateur(Cardinal n)
{
    return TypeAdministre::Create(TypeGenreAdministre::User, n);
}

struct RequetesAdministres : ::testing::Test
{
    TDictionnaireExtensions* Extensions = Nouveau<TDictionnaireExtensions>();
    Ref<TBaseUtilisateursEssai> BaseUti = NouveauRef<TBaseUtilisateursEssai>();
    Ref<TConnexionEssai> Connexion = NouveauRef<TConnexionEssai>();
    TXiCopieUtilisateur* Copies = Nouveau<TXiCopieUtilisateur>(Ref<IGestionUtilisateurConnecte>(Connexion.Get()));
    TXiCopieGroupeUtilisateur* Groupes = Nouveau<TXiCopieGroupeUtilisateur>();
    TRequetesAdministreUtilisateur* Requetes = Nouveau<TRequetesAdministreUtilisateur>(Copies, Groupes);
    Cardinal GAdmins = 0, GProfs = 0, GParti = 0;
    Cardinal CSuperviseur = 0, CInvite = 0, CDupont = 0, CParti = 0;

    RequetesAdministres()
    {
        Extensions->AjouterExtension(IAccesUtilisateursCopies::IID,
                                     Ref<IInterface>(static_cast<IAccesUtilisateursCopies*>(BaseUti.Get())));
        Extensions->AjouterExtension(IInfosServeurDonneesEnCours::IID,
                                     Ref<IInterface>(static_cast<IInfosServeurDonneesEnCours*>(Connexion.Get())));
        Copies->SetDictionnaireExtensions(Extensions);
        Groupes->SetDictionnaireExtensions(Extensions);
        Requetes->SetExtensions(Extensions);

        BaseUti->Utilisateurs = {{1, {u"Superviseur"_s, {}, u"sup"_s}},
                                 {2, {u"Invité"_s, {}, u"invite"_s}},
                                 {3, {u"Dupont"_s, u"M."_s, u"jdupont"_s}}};
        BaseUti->GroupesParIdent = {{100, 10}, {110, 13}};
        BaseUti->Administrateurs = {12, 10};
        BaseUti->Affectations = {{{7, 3}, 11}, {{8, 4}, 12}};

        GAdmins = CopieGroupe(100, 10, u"Admins"_s);
        GProfs = CopieGroupe(110, 11, u"Profs & <Co>"_s);
        GParti = CopieGroupe(500, 50, QString());
        CSuperviseur = Copie(1, u"Superviseur"_s, QString(), GAdmins);
        CInvite = Copie(2, u"Invité"_s, QString(), GProfs);
        CDupont = Copie(3, u"Dupont"_s, u"Jean"_s, GProfs);
        CParti = Copie(99, u"Parti"_s, QString(), GProfs);
    }
    ~RequetesAdministres() override
    {
        Liberer(Requetes);
        Liberer(Copies);
        Liberer(Groupes);
        Liberer(Extensions);
    }
    Cardinal CopieGroupe(Cardinal AIdent, Cardinal ANumero, const QString& ANom)
    {
        TypeCopieGroupeUtilisateur g;
        g.IdentOriginal = AIdent;
        g.NoOriginal = ANumero;
        g.Nom = ANom;
        return Groupes->Creer(g);
    }
    Cardinal Copie(Cardinal ANumero, const QString& ANom, const QString& APrenom, Cardinal AGroupe)
    {
        TypeCopieUtilisateur c;
        c.NoOriginal = ANumero;
        c.Nom = ANom;
        c.Prenom = APrenom;
        c.NoCopieGroupe = AGroupe;
        return Copies->Creer(c);
    }
};

TEST_F(RequetesAdministres, UtilisateursIntegresEtExistence)
{
    EXPECT_TRUE(Requetes->EstSuperviseur(CSuperviseur));
    EXPECT_FALSE(Requetes->EstSuperviseur(CDupont));
    EXPECT_TRUE(Requetes->EstInvite(CInvite));
    EXPECT_FALSE(Requetes->EstInvite(CParti));
    EXPECT_THROW(Requetes->EstSuperviseur(CParti + 1), EExceptionArticleInexistant);
    EXPECT_EQ(Requetes->CopieUtilisateurSuperviseur(), CSuperviseur);

    Connexion->Utilisateur = 1;
    EXPECT_EQ(Requetes->AdministreCourant(), Utilisateur(CSuperviseur));
    Connexion->Utilisateur = 3;
    EXPECT_EQ(Requetes->AdministreCourant(), Groupe(GProfs));

    EXPECT_TRUE(Requetes->CopieUtilisateurExiste(CDupont));
    EXPECT_FALSE(Requetes->CopieUtilisateurExiste(CParti));
    EXPECT_TRUE(Requetes->CopieGroupeExiste(GAdmins));
    EXPECT_FALSE(Requetes->CopieGroupeExiste(GParti));
    EXPECT_FALSE(Requetes->CopieGroupeExiste(0));
    EXPECT_EQ(Requetes->CouleurAdministre(Utilisateur(CDupont)), 0);
    EXPECT_EQ(Requetes->CouleurAdministre(Groupe(GParti)), 0xC0C0C0);
    EXPECT_EQ(Requetes->NomAdministre(Utilisateur(CDupont), true), u"Dupont Jean"_s);
    EXPECT_EQ(Requetes->NomAdministre(Utilisateur(CDupont), false), u"Dupont"_s);
    EXPECT_EQ(Requetes->NomAdministre(Groupe(GAdmins), true), u"Admins"_s);

    EXPECT_EQ(Requetes->GroupeUtilisateursSurServeurCourant(1), 0u);
    EXPECT_EQ(Requetes->GroupeUtilisateursSurServeurCourant(3), 11u);
    EXPECT_EQ(Requetes->GroupeUtilisateursSurServeurCourant(4), 0u) << "assigned on another server only";
}

TEST_F(RequetesAdministres, GroupesAdministrateursEtUtilisateursDesGroupes)
{
    // Group 12 has no copy: it is left out rather than granted as copy 0.
    EXPECT_EQ(Requetes->EnsembleCopiesGroupesAdministrateurs(), TCardinalDynArray({GAdmins}));

    TypeEnsembleAdministre e = TypeEnsembleAdministre::Create({Groupe(GProfs), Utilisateur(CSuperviseur)});
    Requetes->AjouterUtilisateursDesGroupes(e);
    EXPECT_EQ(e.Items(), TypeAdministreDynArray({Groupe(GProfs), Utilisateur(CSuperviseur), Utilisateur(CDupont), Utilisateur(CParti)}))
        << "never the guest";

    TypeEnsembleCardinal copies = TypeEnsembleCardinal::Create({CSuperviseur, CInvite, CDupont, 999});
    Requetes->RetirerUtilisateursDesGroupes(copies, TypeEnsembleCardinal::Create({GProfs}));
    EXPECT_EQ(copies.Items(), TCardinalDynArray({CSuperviseur, 999}));
}

TEST_F(RequetesAdministres, FormesReseau)
{
    TypeNetAdministre net;
    EXPECT_FALSE(Requetes->AdministreVersNet(Utilisateur(CDupont), net));
    EXPECT_EQ(net.Genre, TypeGenreAdministre::User);
    EXPECT_EQ(net.IdentAdministre, Copies->GetIdent(CDupont));
    EXPECT_FALSE(Requetes->AdministreVersNet(Groupe(GProfs), net));
    EXPECT_EQ(net.IdentAdministre, Groupes->GetIdent(GProfs));

    Copies->Supprimer({CParti});
    Ref<IErreur> erreur = Requetes->AdministreVersNet(Utilisateur(CParti), net);
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->GetMessage(), u"Numero d'administré invalide !"_s);
    erreur = Requetes->AdministreVersNet(TypeAdministre::Create(TypeGenreAdministre(5), 1), net);
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->GetMessage(), u"Valeur hors bornes TypeGenreAdministre (5)"_s);
    EXPECT_EQ(net.IdentAdministre, 0u);

    TypeAdministre a;
    net.Genre = TypeGenreAdministre::Grp;
    net.IdentAdministre = Groupes->GetIdent(GAdmins);
    EXPECT_FALSE(Requetes->NetVersAdministre(net, a));
    EXPECT_EQ(a, Groupe(GAdmins));
    net.IdentAdministre = 4242;
    EXPECT_FALSE(Requetes->NetVersAdministre(net, a)) << "an Ident that no copy holds is no error";
    EXPECT_EQ(a, Groupe(0));
    net.Genre = TypeGenreAdministre(7);
    erreur = Requetes->NetVersAdministre(net, a);
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->GetMessage(), u"Valeur hors bornes TypeGenreAdministre (7)"_s);
}

TEST_F(RequetesAdministres, CelluleDesDroitsDAcces)
{
    const QString style =
        u"<tr><td style=\"border-bottom: 1px; border-left: 0px; border-right: 0px; border-top: 0px; border-style: solid; "
        u"border-color: #D5D5D5;\">"_s;
    TypeAffichageAcces v;
    v.Hint = u"reste"_s;
    Requetes->AffichageAcces(false, true, {Groupe(GProfs)}, false, v);
    EXPECT_EQ(v.Libelle, u"Tous"_s);
    EXPECT_TRUE(v.Hint.isEmpty());
    EXPECT_TRUE(v.NomImage.isEmpty());

    Requetes->AffichageAcces(true, false, {Groupe(GProfs), Utilisateur(CDupont)}, false, v);
    EXPECT_EQ(v.NomImage, u"PointVertEnRelief"_s);
    EXPECT_EQ(v.Libelle, u"Profs & <Co>, M. Dupont Jean"_s);
    EXPECT_EQ(v.Hint, u"<table>"_s + style + u"Profs &amp; &lt;Co&gt;</td></tr><tr><td>M. Dupont Jean</td></tr></table>"_s);

    Requetes->AffichageAcces(true, true, {Groupe(GProfs), Utilisateur(CDupont)}, true, v);
    EXPECT_EQ(v.NomImage, u"PointRougeEnRelief"_s);
    EXPECT_EQ(v.Libelle, u"<b>Profs &amp; &lt;Co&gt;</b>, M. Dupont Jean"_s);
    EXPECT_EQ(v.Hint, u"<table>"_s + style + u"<b>Profs &amp; &lt;Co&gt;</b></td></tr><tr><td>M. Dupont Jean</td></tr></table>"_s);

    // Rows kept while every name so far was empty are dropped.
    Requetes->AffichageAcces(true, false, {Groupe(GParti), Groupe(GParti), Utilisateur(CDupont)}, false, v);
    EXPECT_EQ(v.Libelle, u"M. Dupont Jean"_s);
    EXPECT_EQ(v.Hint, u"<table><tr><td>M. Dupont Jean</td></tr></table>"_s);

    Requetes->AffichageAcces(true, false, {}, false, v);
    EXPECT_TRUE(v.Libelle.isEmpty());
    EXPECT_TRUE(v.Hint.isEmpty());
}

TEST_F(RequetesAdministres, MotsInterditsDuMotDePasse)
{
    const TypeOptionsGenerationMotDePasse controle = {TypeOptionGenerationMotDePasse::OGMDP_AvecControleIdentifiantDifferent,
                                                      TypeOptionGenerationMotDePasse::OGMDP_AvecAuMoinsUnChiffre};
    EXPECT_EQ(Requetes->MotsInterditsMotDePasse(3, controle), QStringList({u"Dupont"_s, u"jdupont"_s}));
    EXPECT_TRUE(Requetes->MotsInterditsMotDePasse(3, {TypeOptionGenerationMotDePasse::OGMDP_AvecAuMoinsUnChiffre}).isEmpty());
    EXPECT_TRUE(Requetes->MotsInterditsMotDePasse(99, controle).isEmpty());
}

TEST_F(RequetesAdministres, CopiesDeGroupes)
{
    EXPECT_EQ(Groupes->NumeroCopieParNom(QString()), 0u) << "even when a copy has no name";
    EXPECT_EQ(Groupes->NumeroCopieParNom(u"Admins"_s), GAdmins);
    EXPECT_EQ(Groupes->NumeroCopieDeGroupe(11), GProfs);
    EXPECT_EQ(Groupes->NumeroCopieParIdentOriginal(500), GParti);
    EXPECT_EQ(Groupes->GetLibelle(0), QString());
    Groupes->RecalerNumerosOriginaux();
    EXPECT_EQ(Groupes->Lire(GAdmins).NoOriginal, 10u);
    EXPECT_EQ(Groupes->Lire(GProfs).NoOriginal, 13u);
    EXPECT_EQ(Groupes->Lire(GParti).NoOriginal, 0u) << "a group gone from the users base";

    BaseUti->Assignee = false;
    try {
        Requetes->TableUtilisateurs();
        FAIL() << "no users base";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Base utilisateurs non assignée"_s);
    }
    EXPECT_THROW(Groupes->RecalerNumerosOriginaux(), Exception);
}

} // namespace
