// Bases of older versions read from hand-built files: the forms chosen by
// version, the users' old logins and telephones, the rights arrays placed
// by the product that wrote the base, the server profiles turned into data
// servers and the old assignments that named them.

#include "admin/net/Declarations_admin_net.decl.h"

#include "tests/admin/net/FichierAncien.h"
#include "tests/admin/net/SupportBaseUTI.h"

#include <QTemporaryDir>

namespace {

QByteArray Profil(quint32 AIdent, const QString& ANom, const QString& APort, const QString& APoste)
{
    Octets e;
    e.u32(AIdent).str(ANom).str(APort).str(u"Base.orb"_s).str(APoste).u32(0x0100007F);
    for (int i = 0; i < 20; ++i)
        e.u32(0);
    e.u8(1).u8(0);
    return e.o;
}

QByteArray UtilisateurAvant3_0_3(quint32 AIdent, const QString& ANom, const QString& ATelephone, const QString& ALoginHexa)
{
    Octets e;
    e.u32(AIdent).u32(4).str(u"M."_s).str(ANom).str(u"Jean"_s).str(ALoginHexa).str(QString::fromLatin1(MotDePasseV1Secret));
    e.u8(1).u8(0).str(u"jean@exemple.fr"_s).str(ATelephone).str(QString()).str(u"ldap"_s).str(u"cas"_s).u32(0);
    return e.o;
}

QByteArray GroupeAvant4_0_0(quint32 AIdent, const QString& ANom, quint32 AAutorisations, const QByteArray& ADroits,
                            const QByteArray& ADroitsKRT)
{
    Octets e;
    e.u32(AIdent).str(ANom).u32(AAutorisations).tab(ADroits).u8(0).u32(7200).u32(0).tab(ADroitsKRT);
    return e.o;
}

QByteArray GroupeUnTableau(quint32 AIdent, const QString& ANom, quint32 AAutorisations, const QByteArray& ADroits, bool AAvecLumeo)
{
    Octets e;
    e.u32(AIdent).str(ANom).u32(AAutorisations).tab(ADroits).u8(1).u32(600);
    if (AAvecLumeo)
        e.u32(0);
    return e.o;
}

QByteArray AffectationAvant4(quint32 AIdent, quint32 AProfil, quint32 AUtilisateur, quint32 AGroupe)
{
    Octets e;
    e.u32(AIdent).u32(AProfil).u32(AUtilisateur).u32(AGroupe);
    return e.o;
}

const QByteArray DroitsA(4, char(0xA1));
const QByteArray DroitsB(4, char(0xB2));

struct FormesAnciennes : ::testing::Test
{
    QTemporaryDir Dossier;
};

TEST_F(FormesAnciennes, Base3_0_2)
{
    const QByteArray fichier = FichierAncien(
        {3, 0, 2, 0}, 4,
        {{u"ProfilServeur"_s, 2, {Profil(1, u"Lyon"_s, u"21201"_s, u"poste-lyon"_s), Profil(2, u"Nantes"_s, u"21202"_s, u"poste-nantes"_s)}},
         {u"Utilisateur"_s, 5, {UtilisateurAvant3_0_3(5, u"Martin"_s, u"+33 (0)1 02 03 04 05 06 07"_s, QString::fromLatin1(LoginV1Abcde))}},
         {u"GroupeUtilisateurs"_s,
          2,
          {GroupeAvant4_0_0(1, u"Administration"_s, 0, DroitsA, DroitsB), GroupeAvant4_0_0(2, u"Saisie"_s, 1, DroitsA, DroitsB)}},
         {u"AffectationUtilisateur"_s, 9, {AffectationAvant4(9, 2, 5, 2), AffectationAvant4(8, 7, 5, 2)}}});
    BaseUTI base;
    // The assignment of an unknown profile keeps no server: reported, the
    // base still read.
    const QString message = base.LireFichier(fichier, Dossier.path());
    EXPECT_TRUE(message.contains(u"Article inexistant TXiServeurDonnees - IDENT = 0"_s)) << message.toStdString();

    // Each profile became a data server.
    TXiServeurDonnees* serveurs = base.Xi->ServeursDonnees();
    ASSERT_EQ(serveurs->NbArticles(), 2u);
    QStringList guids;
    for (Cardinal n : serveurs->GetNumerosArticles()) {
        const TypeServeurDonnees s = serveurs->Lire(n);
        EXPECT_EQ(s.NomPublie, s.NomSysteme);
        EXPECT_TRUE(s.GUID.startsWith(u'{') && s.GUID.endsWith(u'}'));
        guids << s.GUID;
        if (s.NomSysteme == u"Nantes"_s) {
            EXPECT_EQ(s.ParametresPublication.PortTcpEcoute, u"21202"_s);
            EXPECT_EQ(s.ParametresPublication.NomMachineLocal, u"poste-nantes"_s);
        }
    }
    EXPECT_NE(guids.value(0), guids.value(1));

    const TypeUtilisateur u = base.Xi->Utilisateurs()->Lire(base.Xi->Utilisateurs()->ChercherParIdent(5));
    EXPECT_EQ(u.Nom, u"Martin"_s);
    EXPECT_EQ(u.Prenom, u"Jean"_s);
    EXPECT_EQ(u.LoginUtilisateur.GetValeur(), u"abcde"_s);
    EXPECT_EQ(u.MotDePasse.GetValeur(), u"secret"_s);
    EXPECT_EQ(u.MotDePasse.FModeComparaison, 1u);
    EXPECT_TRUE(u.MasquerMDP);
    EXPECT_FALSE(u.MDPTemporaire);
    EXPECT_EQ(u.TelephoneFixe.GetIndicatif(), QString());
    EXPECT_EQ(u.TelephoneFixe.GetNumero(), u"020304050607"_s); // the last twelve digits
    EXPECT_EQ(u.IdentifiantCAS, u"cas"_s);

    // Written by this product: the rights go to the timetable client.
    const TypeGroupeUtilisateurs admin = base.Xi->Groupes()->Lire(base.Xi->Groupes()->ChercherParIdent(1));
    EXPECT_TRUE(admin.ConnexionAutorisee[TypeGenreClientMetier::GCM_KRT]);
    EXPECT_TRUE(admin.ConnexionAutorisee[TypeGenreClientMetier::GCM_RERIVORAZAR]);
    EXPECT_EQ(admin.Droits[TypeGenreClientMetier::GCM_KRT], DroitsA);
    // The origin action leaves no group with the administration origin.
    EXPECT_EQ(admin.OrigineCreation, TypeOrigineCreationGroupeUtilisateur::OCGU_Utilisateur);
    const TypeGroupeUtilisateurs saisie = base.Xi->Groupes()->Lire(base.Xi->Groupes()->ChercherParIdent(2));
    EXPECT_TRUE(saisie.ConnexionAutorisee[TypeGenreClientMetier::GCM_KRT]);
    EXPECT_FALSE(saisie.ConnexionAutorisee[TypeGenreClientMetier::GCM_RERIVORAZAR]);
    EXPECT_EQ(saisie.Droits[TypeGenreClientMetier::GCM_KRT], DroitsA);
    EXPECT_TRUE(saisie.Droits[TypeGenreClientMetier::GCM_RERIVORAZAR].isEmpty());

    // The assignment names the data server its profile became; one naming
    // an unknown profile keeps no server.
    TXiAffectationUtilisateur* affectations = base.Xi->Affectations();
    const Cardinal a = affectations->ChercherParIdent(9);
    ASSERT_NE(a, 0u);
    EXPECT_EQ(serveurs->Lire(affectations->Lire(a).NumeroServeurDonnees).NomSysteme, u"Nantes"_s);
    const Cardinal inconnue = affectations->ChercherParIdent(8);
    EXPECT_TRUE(inconnue == 0 || affectations->Lire(inconnue).NumeroServeurDonnees == 0);
}

TEST_F(FormesAnciennes, DroitsParCodeProduit)
{
    struct Cas
    {
        quint32 Produit;
        QList<quint32> Version;
        bool DeuxTableaux;
        QByteArray Krt, Rerivorazar;
        bool ConnexionKrt, ConnexionRerivorazar;
    };
    const QList<Cas> cas = {
        {2, {3, 0, 1, 0}, false, DroitsA, {}, true, false},
        {4, {3, 0, 0, 0}, false, DroitsA, {}, true, false},
        {3, {3, 0, 1, 0}, false, {}, DroitsA, false, true},
        {3, {3, 0, 2, 0}, true, DroitsB, DroitsA, false, true},
        {2, {3, 0, 2, 0}, true, DroitsB, DroitsA, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Produit);
        const bool lumeo = c.Version.value(2) >= 1;
        const QByteArray groupe = c.DeuxTableaux ? GroupeAvant4_0_0(2, u"Saisie"_s, 1, DroitsA, DroitsB)
                                                 : GroupeUnTableau(2, u"Saisie"_s, 1, DroitsA, lumeo);
        const QByteArray admin = c.DeuxTableaux ? GroupeAvant4_0_0(1, u"Admin"_s, 0, DroitsA, DroitsB)
                                                : GroupeUnTableau(1, u"Admin"_s, 0, DroitsA, lumeo);
        BaseUTI base(c.Produit);
        base.Net->DefinirVersionEtProduit(4, 0, 0x000C); // the file's writer accepted
        ASSERT_EQ(base.LireFichier(FichierAncien(c.Version, c.Produit, {{u"GroupeUtilisateurs"_s, 2, {admin, groupe}}}), Dossier.path()),
                  QString());
        const TypeGroupeUtilisateurs g = base.Xi->Groupes()->Lire(base.Xi->Groupes()->ChercherParIdent(2));
        EXPECT_EQ(g.Droits[TypeGenreClientMetier::GCM_KRT], c.Krt);
        EXPECT_EQ(g.Droits[TypeGenreClientMetier::GCM_RERIVORAZAR], c.Rerivorazar);
        EXPECT_EQ(g.ConnexionAutorisee[TypeGenreClientMetier::GCM_KRT], c.ConnexionKrt);
        EXPECT_EQ(g.ConnexionAutorisee[TypeGenreClientMetier::GCM_RERIVORAZAR], c.ConnexionRerivorazar);
        const TypeGroupeUtilisateurs a = base.Xi->Groupes()->Lire(base.Xi->Groupes()->ChercherParIdent(1));
        EXPECT_TRUE(a.ConnexionAutorisee[TypeGenreClientMetier::GCM_KRT]);
        EXPECT_TRUE(a.ConnexionAutorisee[TypeGenreClientMetier::GCM_RERIVORAZAR]);
        if (!c.DeuxTableaux) {
            EXPECT_TRUE(a.Droits[TypeGenreClientMetier::GCM_KRT].isEmpty());
            EXPECT_TRUE(a.Droits[TypeGenreClientMetier::GCM_RERIVORAZAR].isEmpty());
        }
    }
}

TEST_F(FormesAnciennes, UtilisateursParVersion)
{
    // Below 3.0.1: one name, no telephone; the password hidden.
    Octets ancien;
    ancien.u32(5).u32(4).str(u"Durand"_s).str(QString::fromLatin1(LoginV1Abcde)).str(QString::fromLatin1(MotDePasseV1Secret));
    ancien.u8(1).u8(1).str(u"d@exemple.fr"_s).str(u"ldap"_s);
    {
        BaseUTI base;
        ASSERT_EQ(base.LireFichier(FichierAncien({3, 0, 0, 9}, 4, {{u"Utilisateur"_s, 5, {ancien.o}}}), Dossier.path()), QString());
        const TypeUtilisateur u = base.Xi->Utilisateurs()->Lire(base.Xi->Utilisateurs()->ChercherParIdent(5));
        EXPECT_EQ(u.Nom, u"Durand"_s);
        EXPECT_TRUE(u.Civilite.isEmpty() && u.Prenom.isEmpty());
        EXPECT_TRUE(u.MasquerMDP);
        EXPECT_FALSE(u.MDPTemporaire);
        EXPECT_TRUE(u.TelephoneFixe.GetNumero().isEmpty() && u.TelephonePortable.GetNumero().isEmpty());
        EXPECT_EQ(u.LoginUtilisateur.GetValeur(), u"abcde"_s);
    }
    // Below 4.0.2: enciphered values as they are, the password's masking
    // as read, telephones from text.
    const TypeLoginChiffre login = TypeLoginChiffre::Create(u"martin"_s);
    const TypeMotDePasseChiffre mdp = TypeMotDePasseChiffre::Create(u"motdepasse"_s);
    Octets form401;
    form401.u32(6).u8(4).str(QString()).str(u"Martin"_s).str(QString()).tab(login.FValeurChiffree).u32(login.FModeComparaison);
    form401.tab(mdp.FValeurChiffree).u32(mdp.FModeComparaison).u8(0).u8(1).u8(1).str(QString());
    form401.str(u"0102030405"_s).str(u"0607080910"_s).str(QString()).str(QString()).u32(0);
    {
        BaseUTI base;
        ASSERT_EQ(base.LireFichier(FichierAncien({4, 0, 1, 0}, 4, {{u"Utilisateur"_s, 6, {form401.o}}}), Dossier.path()), QString());
        const TypeUtilisateur u = base.Xi->Utilisateurs()->Lire(base.Xi->Utilisateurs()->ChercherParIdent(6));
        EXPECT_EQ(u.LoginUtilisateur.GetValeur(), u"martin"_s);
        EXPECT_EQ(u.MotDePasse.GetValeur(), u"motdepasse"_s);
        EXPECT_EQ(u.TelephoneFixe.GetNumero(), u"0102030405"_s);
        EXPECT_EQ(u.TelephonePortable.GetNumero(), u"0607080910"_s);
        EXPECT_FALSE(u.MasquerMDP);
    }
    // A version at a threshold takes the newer form.
    struct Seuil
    {
        QList<Cardinal> Version;
        const char16_t* Utilisateurs;
        const char16_t* Groupes;
    };
    for (const Seuil& s : {Seuil{{3, 0, 0, 0}, u"TNetUtilisateurAvant3_0_1", u"TNetGroupeUtilisateursAvant3_0_1"},
                           Seuil{{3, 0, 1, 0}, u"TNetUtilisateurAvant3_0_2", u"TNetGroupeUtilisateursAvant3_0_2"},
                           Seuil{{3, 0, 3, 0}, u"TNetUtilisateurAvant4_0_1", u"TNetGroupeUtilisateursAvant4_0_0"},
                           Seuil{{4, 0}, u"TNetUtilisateurAvant4_0_1", u"TNetGroupeUtilisateursAvant4_0_0"},
                           Seuil{{4, 0, 1, 0}, u"TNetUtilisateurAvant4_0_2", u"TNetGroupeUtilisateursAvant4_0_2"},
                           Seuil{{4, 0, 2, 0}, u"TNetUtilisateurAvant4_0_3", u"TNetGroupeUtilisateurs"},
                           Seuil{{4, 0, 3, 0}, u"TNetUtilisateur", u"TNetGroupeUtilisateurs"}}) {
        TypeVersion v;
        v.Numeros = s.Version;
        BaseUTI base(4, v);
        EXPECT_EQ(base.Net->NetTable(u"Utilisateur"_s)->ClassName(), QString::fromUtf16(s.Utilisateurs));
        EXPECT_EQ(base.Net->NetTable(u"GroupeUtilisateurs"_s)->ClassName(), QString::fromUtf16(s.Groupes));
    }
    // A base of 3.0.2: its older forms, server profiles, and no model tables.
    BaseUTI base(4, VersionDe({3, 0, 2, 0}));
    EXPECT_EQ(base.Net->NetTable(u"Utilisateur"_s)->ClassName(), u"TNetUtilisateurAvant3_0_3"_s);
    EXPECT_EQ(base.Net->NetTable(u"GroupeUtilisateurs"_s)->ClassName(), u"TNetGroupeUtilisateursAvant4_0_0"_s);
    EXPECT_EQ(base.Net->NetTable(u"AffectationUtilisateur"_s)->ClassName(), u"TNetAffectationUtilisateurAvant4_0_0"_s);
    ASSERT_TRUE(base.Net->NetTable(u"ProfilServeur"_s));
    EXPECT_FALSE(base.Net->NetTable(u"ModeleServeurDonnees"_s));
    EXPECT_FALSE(base.Net->NetTable(u"ModeleAffectationUtilisateur"_s));
    BaseUTI base4(4, VersionDe({4, 0, 0, 0}));
    EXPECT_FALSE(base4.Net->NetTable(u"ProfilServeur"_s));
    EXPECT_EQ(base4.Net->NetTable(u"AffectationUtilisateur"_s)->ClassName(), u"TNetAffectationUtilisateur"_s);
}

TEST_F(FormesAnciennes, HexadecimalIncorrect)
{
    const QByteArray u = UtilisateurAvant3_0_3(5, u"Martin"_s, QString(), u"12G4"_s);
    BaseUTI base;
    const QString message = base.LireFichier(FichierAncien({3, 0, 2, 0}, 4, {{u"Utilisateur"_s, 5, {u}}}), Dossier.path());
    EXPECT_TRUE(message.contains(u"Valeur héxadécimale incorrecte"_s)) << message.toStdString();
}

// The single-server mode's data server, as the initial-article manager
// provides it.
class TServeurMonoEssai : public TGestionnaireArticlesInitiaux
{
    CV_CLASSE(TServeurMonoEssai, TGestionnaireArticlesInitiaux)

public:
    explicit TServeurMonoEssai(TXiServeurDonnees* AServeurs) : FServeurs(AServeurs) {}
    void InitialiserArticles(Boolean ACreationInterdite) override
    {
        if (ACreationInterdite || FServeurs->ServeurProtege() != 0)
            return;
        TypeServeurDonnees s;
        FServeurs->InitialiserEnregistrement(s);
        s.Ident = 40;
        s.GUID = u"{MONO}"_s;
        s.NomSysteme = u"MonoServeur"_s;
        FServeurs->SetDernierIdent(40);
        FServeurs->SetServeurProtege(FServeurs->AppliquerCreation(s));
    }

private:
    TXiServeurDonnees* FServeurs;
};

TEST_F(FormesAnciennes, MonoServeurDeuxProfils)
{
    const QByteArray fichier =
        FichierAncien({3, 0, 2, 0}, 4,
                      {{u"ProfilServeur"_s, 2, {Profil(1, u"Lyon"_s, u"21201"_s, u"a"_s), Profil(2, u"Nantes"_s, u"21202"_s, u"b"_s)}},
                       {u"Utilisateur"_s, 5, {UtilisateurAvant3_0_3(5, u"Martin"_s, QString(), QString::fromLatin1(LoginV1Abcde))}},
                       {u"GroupeUtilisateurs"_s, 2, {GroupeAvant4_0_0(2, u"Saisie"_s, 1, DroitsA, DroitsB)}},
                       {u"AffectationUtilisateur"_s, 9, {AffectationAvant4(9, 1, 5, 2)}}});
    BaseUTI base(4, {}, 0, true);
    base.Xi->SetGestionnaireArticlesInitiaux(ClasseDe<TXiServeurDonnees>(),
                                             NouveauRef<IGestionnaireArticlesInitiaux, TServeurMonoEssai>(base.Xi->ServeursDonnees()));
    ASSERT_EQ(base.LireFichier(fichier, Dossier.path()), QString());
    TXiServeurDonnees* serveurs = base.Xi->ServeursDonnees();
    ASSERT_EQ(serveurs->NbArticles(), 1u);
    EXPECT_EQ(serveurs->Lire(serveurs->ServeurProtege()).NomSysteme, u"MonoServeur"_s);
    // The second profile removed the translator: no old assignment is kept.
    EXPECT_EQ(base.Xi->Affectations()->NbArticles(), 0u);
}

TEST_F(FormesAnciennes, NiveauxEtGenresHorsEnumeration)
{
    // A level or a kind beyond its enumeration never reads as the most
    // privileged value; the low byte counts.
    Octets u;
    u.u32(5).u32(0x107).str(u"Durand"_s).str(QString::fromLatin1(LoginV1Abcde)).str(QString::fromLatin1(MotDePasseV1Secret));
    u.u8(1).u8(1).str(QString()).str(QString());
    BaseUTI base;
    ASSERT_EQ(base.LireFichier(FichierAncien({3, 0, 0, 0}, 4,
                                             {{u"Utilisateur"_s, 5, {u.o}},
                                              {u"GroupeUtilisateurs"_s, 3,
                                               {GroupeUnTableau(1, u"A"_s, 9, DroitsA, false), GroupeUnTableau(2, u"B"_s, 0x101, DroitsA, false),
                                                GroupeUnTableau(3, u"C"_s, 0x100, DroitsA, false)}}}),
                               Dossier.path()),
              QString());
    EXPECT_EQ(base.Xi->Utilisateurs()->Lire(base.Xi->Utilisateurs()->ChercherParIdent(5)).GenreUtilisateur,
              TypeGenreUtilisateur::GU_Standard);
    TXiGroupeUtilisateurs* g = base.Xi->Groupes();
    EXPECT_EQ(g->Lire(g->ChercherParIdent(1)).Autorisations, TypeGenreAutorisation::GA_Consult);
    EXPECT_EQ(g->Lire(g->ChercherParIdent(2)).Autorisations, TypeGenreAutorisation::GA_Modif);
    EXPECT_EQ(g->Lire(g->ChercherParIdent(3)).Autorisations, TypeGenreAutorisation::GA_Admin);
}

TEST(OrigineGroupes, DepuisLeNom)
{
    using O = TypeOrigineCreationGroupeUtilisateur;
    using A = TypeGenreAutorisation;
    struct Cas
    {
        const char16_t* Nom;
        A Autorisation;
        Byte Produit;
        Byte Langue;
        O Attendue;
    };
    for (const Cas& c : {Cas{u"Administration", A::GA_Admin, 4, 0, O::OCGU_Admin}, Cas{u"cpe", A::GA_Modif, 4, 0, O::OCGU_Utilisateur},
                         Cas{u"cpe", A::GA_Modif, 3, 0, O::OCGU_CPE}, Cas{u"MÉDECINS", A::GA_Modif, 3, 0, O::OCGU_Medecin},
                         Cas{u"Personale ATA", A::GA_Modif, 3, 1, O::OCGU_Surveillant},
                         Cas{u"Personale ATA", A::GA_Modif, 3, 0, O::OCGU_Utilisateur},
                         Cas{u"Conseil de classe", A::GA_Consult, 3, 0, O::OCGU_Utilisateur},
                         Cas{u"Consiglio di classe", A::GA_Modif, 3, 2, O::OCGU_Utilisateur}}) {
        EXPECT_EQ(OrigineDepuisNomGroupe(QString::fromUtf16(c.Nom), c.Autorisation, c.Produit, c.Langue), c.Attendue)
            << QString::fromUtf16(c.Nom).toStdString();
    }
}

} // namespace

namespace {

TEST(FormesAnciennesComptes, UnCompteAuDelaDesOctetsRestantsEstRefuseSansAllouer)
{
    QTemporaryDir dossier;
    // The login's byte count, then a list of addresses, claim far more than
    // the section holds.
    for (int cas = 0; cas < 2; ++cas) {
        Octets e;
        e.u32(6).u8(4).str(QString()).str(u"Martin"_s).str(QString());
        if (cas == 0) {
            e.u32(0x7FFFFFF0u).u32(1);
        } else {
            e.u32(0).u32(1);
            e.u32(0xFFFFFFF0u);
        }
        const QByteArray fichier = FichierAncien({4, 0, 1, 0}, 4, {{u"Utilisateur"_s, 6, {e.o}}});
        BaseUTI base;
        const QString message = base.LireFichier(fichier, dossier.path());
        EXPECT_FALSE(message.isEmpty()) << cas;
        EXPECT_EQ(base.Xi->Utilisateurs()->NbArticles(), 0u) << cas;
    }
}

} // namespace

namespace {

// Every declared table: each form is the one chosen just below its
// threshold's version, the current one at the last threshold and beyond.
TEST(FormesDeclarees, ChoixParVersion)
{
    const QList<TDeclarationTableNet> tables = DeclarationsTablesNet_admin_net();
    ASSERT_EQ(tables.size(), 9);
    for (const TDeclarationTableNet& t : tables) {
        SCOPED_TRACE(t.NomNet.toStdString());
        for (qsizetype i = 0; i < t.Formes.size(); ++i) {
            const TDeclarationFormeNet& f = t.Formes.at(i);
            TypeVersion version = f.Seuil;
            if (f.Seuil.Numeros.isEmpty()) {
                version = i > 0 ? t.Formes.at(i - 1).Seuil : VersionDe({5, 0, 1, 0});
            } else if (version.Numeros.last() > 0) {
                --version.Numeros.last();
            } else {
                version.Numeros.removeLast();
            }
            BaseUTI base(4, version);
            TNetXi* net = base.Net->NetTable(t.NomNet);
            if (!t.PremiereVersion.Numeros.isEmpty() && version < t.PremiereVersion) {
                EXPECT_EQ(net, nullptr);
                continue;
            }
            if (t.NomNet == u"ProfilServeur"_s && !(version < VersionDe({4}))) {
                EXPECT_EQ(net, nullptr);
                continue;
            }
            ASSERT_NE(net, nullptr);
            EXPECT_EQ(net->ClassType(), f.Classe) << i;
        }
    }
}

} // namespace
