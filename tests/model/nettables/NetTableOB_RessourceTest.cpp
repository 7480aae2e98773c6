// The resources' net forms: what each kind reads and writes, the defaults
// of a missing statute, authorisation, site and calendar, the mobile
// number rebuilt, and the forms before 15, 14 and 13.

#include "model/nettables/NetTableOB_Ressource.h"

#include "model/TableOB_AutorisationProfesseur.h"
#include "model/TableOB_Calendrier.h"
#include "model/TableOB_Civilite.h"
#include "model/TableOB_CopieUtilisateur.h"
#include "model/TableOB_Entete.h"
#include "model/TableOB_Formation.h"
#include "model/TableOB_MaquetteRecapECTS.h"
#include "model/TableOB_Pays.h"
#include "model/TableOB_Site.h"
#include "model/TableOB_StatutProfesseur.h"

#include "tests/model/nettables/BaseNetProduitEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const TypeVersion Courante = VersionDe({2026, 1, 0, 7});

struct Ressources : ::testing::Test
{
    essai_net::BaseProduit B;
    Cardinal Proprietaire = B.NouvelUtilisateur(u"Durand"_s);
    Cardinal Statut = 0, Autorisation = 0, Site = 0, Calendrier = 0, Civilite = 0, Pays = 0, Formation = 0;

    Ressources()
    {
        TypeStatutProfesseur s;
        B.Objet<TXiStatutProfesseur>()->ViderEnregistrement(s);
        s.Nom = u"Certifié"_s;
        s.Quotite = 1500;
        s.T1 = 1000;
        Statut = B.Creer<TXiStatutProfesseur>(s);
        TypeAutorisationProfesseur a;
        B.Objet<TXiAutorisationProfesseur>()->ViderEnregistrement(a);
        a.Libelle = u"Profil 1"_s;
        a.OrigineCreation = TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
        Autorisation = B.Creer<TXiAutorisationProfesseur>(a);
        TypeCalendrier c;
        B.Objet<TXiCalendrier>()->ViderEnregistrement(c);
        c.Libelle = u"Année"_s;
        c.EstParDefaut = true;
        Calendrier = B.Creer<TXiCalendrier>(c);
        TypeCivilite civ;
        B.Objet<TXiCivilite>()->ViderEnregistrement(civ);
        civ.Nom = u"M."_s;
        Civilite = B.Creer<TXiCivilite>(civ);
        TypePays p;
        B.Objet<TXiPays>()->ViderEnregistrement(p);
        p.Nom = u"France"_s;
        Pays = B.Creer<TXiPays>(p);
        TypeFormation f;
        B.Objet<TXiFormation>()->ViderEnregistrement(f);
        f.Nom = u"Licence"_s;
        Formation = B.Creer<TXiFormation>(f);
    }
    Cardinal NouveauSite(const QString& ANom, bool AParDefaut)
    {
        TypeSite s;
        B.Objet<TXiSite>()->ViderEnregistrement(s);
        s.Nom = ANom;
        s.EstParDefaut = AParDefaut;
        return B.Creer<TXiSite>(s);
    }
    template <class TNet>
    TNet& Net(TNetXi* ATable)
    {
        return static_cast<TNetXiOBTypeAncien<TypeRessource, TNet>*>(ATable)->Enregistrement();
    }
    TypeRessource Lire(TNetXi* ATable, Ref<IResultat>& AResultat)
    {
        TypeRessource r;
        ATable->NetVersArticle(AResultat, &r, false);
        return r;
    }
};

TEST_F(Ressources, UnProfesseurVaAuxOctetsEtRevient)
{
    TNetXi* table = B.Table<TInstanciateurRessource>(Courante);
    ASSERT_NE(table, nullptr);
    TypeRessource p;
    ValeursParDefautRessource(B.Xi, TypeGenreRessource::Professeur, p);
    p.Ident = 40;
    p.Nom = u"Martin"_s;
    p.Prenom = u"Léa"_s;
    p.Identifiant = u"lm"_s;
    p.Code = u"LM"_s;
    p.Email = u"l@m.fr"_s;
    p.Proprietaire = Proprietaire;
    p.DomaineModifie = TypeDomaine(0x1Eull);
    p.QuotiteService = 192;
    p.NumeroCivilite = Civilite;
    p.NumeroStatut = Statut;
    p.QuotiteT1 = 100;
    p.ModeCalculHS = TypeModeCalculHS::CalculReel;
    p.NumeroSecuriteS = u"1234"_s;
    p.Adresse.Adresse1 = u"1 rue"_s;
    p.Adresse.NumeroPays = Pays;
    p.Telephone.Fixe = TypeTelephone(u"33"_s, u"0102030405"_s);
    p.Telephone.Portable = TypeTelephone(u"33"_s, u"0607080910"_s);
    p.InfoNaissance.Date = TDateTime(30000);
    p.AvecReceptionSMS = true;
    p.Commentaire = u"c"_s;
    p.SiteInternet = u"s"_s;
    p.InformationInterne = u"i"_s;
    p.Memo = u"m"_s;
    p.MemoPubliable = true;
    p.PeriodeKRTDeporte = TypePeriodeKRTDeporte::pesd_Semaine;
    Ref<IResultat> r;
    table->ArticleVersNet(r, &p, 1);
    EXPECT_FALSE(r);
    auto& net = Net<TypeNetRessource>(table);
    EXPECT_EQ(net.Genre, 0u);
    EXPECT_EQ(net.ModeCalculHS, 1u);
    EXPECT_EQ(net.Adresse.IdentPays, B.Ident<TXiPays>(Pays));
    net = essai_net::Relire<TypeNetRessource>(essai_net::Octets(net));
    const TypeRessource relu = Lire(table, r);
    EXPECT_FALSE(r);
    EXPECT_EQ(essai_net::Octets(relu), essai_net::Octets(p));
}

TEST_F(Ressources, LesDefautsDUnProfesseur)
{
    TNetXi* table = B.Table<TInstanciateurRessource>(Courante);
    auto& net = Net<TypeNetRessource>(table);
    const Cardinal statutParDefaut = B.Objet<TXiStatutProfesseur>()->StatutLePlusProche(4887.0);
    ASSERT_EQ(statutParDefaut, Statut);
    struct Cas
    {
        Cardinal IdentStatut, IdentAutorisation;
        Cardinal Statut, Autorisation;
    };
    const Cas cas[] = {
        {999, 0, Statut, Autorisation},
        {0, 999, 0, Autorisation},
    };
    for (const Cas& c : cas) {
        net = {};
        net.Genre = 0;
        net.IdentStatut = c.IdentStatut;
        net.IdentAutorisation = c.IdentAutorisation;
        net.Couleur = 0x123456;
        Ref<IResultat> r;
        const TypeRessource p = Lire(table, r);
        EXPECT_FALSE(r);
        EXPECT_EQ(p.NumeroStatut, c.Statut) << c.IdentStatut;
        EXPECT_EQ(p.NumeroAutorisation, c.Autorisation) << c.IdentAutorisation;
        // A teacher's colour is not read: that of its kind.
        EXPECT_EQ(p.Couleur, 8421504);
    }
    // Before 13 the authorisation has no default.
    table = B.Table<TInstanciateurRessource>(VersionDe({12, 5}));
    Net<TypeNetRessourceAvant13>(table).IdentAutorisation = 0;
    Ref<IResultat> r;
    EXPECT_EQ(Lire(table, r).NumeroAutorisation, 0u);
    EXPECT_EQ(essai_net::NombreErreurs(r), 1);
}

TEST_F(Ressources, LeNumeroDePortableNeGardeQueSesChiffres)
{
    const struct
    {
        const char16_t* Saisi;
        const char16_t* Garde;
    } cas[] = {{u"06 07.08 09 10", u"0607080910"}, {u"00123456789012", u"123456789012"}};
    auto texte = [](const QString& AValeur) {
        const QByteArray utf8 = AValeur.toUtf8();
        const Cardinal longueur = Cardinal(utf8.size());
        return QByteArray(reinterpret_cast<const char*>(&longueur), 4) + utf8;
    };
    TNetXi* table = B.Table<TInstanciateurRessource>(Courante);
    auto& net = Net<TypeNetRessource>(table);
    for (const auto& c : cas) {
        // The telephone as another writer left it: code and number as typed.
        const QString saisi = QString::fromUtf16(c.Saisi);
        net.Telephone.Portable = essai_net::Relire<TypeTelephone>(texte(u"33"_s) + texte(saisi));
        ASSERT_EQ(net.Telephone.Portable.GetNumero(), saisi);
        Ref<IResultat> r;
        const TypeRessource p = Lire(table, r);
        EXPECT_EQ(p.Telephone.Portable.GetNumero(), QString::fromUtf16(c.Garde));
        EXPECT_EQ(p.Telephone.Portable.GetIndicatif(), u"33"_s);
    }
}

TEST_F(Ressources, UneSalleEtUnGroupe)
{
    TNetXi* table = B.Table<TInstanciateurRessource>(Courante);
    auto& net = Net<TypeNetRessource>(table);
    // No default site: 0, silently.
    net.Genre = Cardinal(TypeGenreRessource::Salle);
    net.IdentSite = 999;
    net.Prenom = u"p"_s;
    net.Couleur = 0x123456;
    net.NombreSalles = 3;
    net.Protection = 1;
    Ref<IResultat> r;
    TypeRessource salle = Lire(table, r);
    EXPECT_FALSE(r);
    EXPECT_EQ(salle.NumeroSite, 0u);
    EXPECT_EQ(salle.Prenom, u"p"_s);
    EXPECT_EQ(salle.Couleur, 8421504);
    EXPECT_EQ(salle.NombreSalles, 3);
    EXPECT_EQ(salle.Protection, TypeProtectionAcces::AccesProtege);
    const Cardinal nord = NouveauSite(u"Nord"_s, false);
    const Cardinal parDefaut = NouveauSite(u"Sud"_s, true);
    for (Cardinal ident : {Cardinal(0), Cardinal(999)}) {
        net.IdentSite = ident;
        EXPECT_EQ(Lire(table, r).NumeroSite, parDefaut) << ident;
        EXPECT_FALSE(r);
    }
    net.IdentSite = B.Ident<TXiSite>(nord);
    salle = Lire(table, r);
    EXPECT_EQ(salle.NumeroSite, nord);
    // Written: a room's first name goes empty.
    table->ArticleVersNet(r, &salle, 1);
    EXPECT_TRUE(net.Prenom.isEmpty());
    EXPECT_EQ(net.IdentSite, B.Ident<TXiSite>(nord));

    // A group takes the default calendar, and its colour.
    net = {};
    net.Genre = Cardinal(TypeGenreRessource::Groupe);
    net.Couleur = 0x123456;
    for (Cardinal ident : {Cardinal(0), Cardinal(999)}) {
        net.IdentCalendrier = ident;
        const TypeRessource groupe = Lire(table, r);
        EXPECT_FALSE(r);
        EXPECT_EQ(groupe.NumeroCalendrier, Calendrier) << ident;
        EXPECT_EQ(groupe.Couleur, 0x123456);
    }
}

TEST_F(Ressources, LesFormesAnciennes)
{
    // Before 13: old week set, telephones as plain numbers, the note in
    // its old form, a class without curriculum and with the default methods.
    TNetXi* table = B.Table<TInstanciateurRessource>(VersionDe({12, 9}));
    ASSERT_NE(table, nullptr);
    TypeNetRessourceAvant13 n13;
    n13.Ident = 3;
    n13.Genre = Cardinal(TypeGenreRessource::Classe);
    n13.DomaineModifie = TypeOldDomaine(0xFFE0000000000007ull);
    n13.Telephone.Fixe = u"01.02"_s;
    n13.ECTSNoteSeuilRattrapage = 0x0A32;   // 10.50
    n13.IdentCalendrier = B.Ident<TXiCalendrier>(Calendrier);
    Net<TypeNetRessourceAvant13>(table) = essai_net::Relire<TypeNetRessourceAvant13>(essai_net::Octets(n13));
    Ref<IResultat> r;
    TypeRessource classe = Lire(table, r);
    EXPECT_FALSE(r);
    EXPECT_EQ(classe.DomaineModifie.Valeur, 0x6ull);
    EXPECT_EQ(classe.NumeroFormation, 0u);
    EXPECT_EQ(classe.ECTSNoteSeuilRattrapage, 10.5);
    EXPECT_EQ(classe.MethodeCalculMoyenneGenerale, TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesModules);
    EXPECT_FALSE(classe.AfficherMoyenneDesModules);
    EXPECT_FALSE(classe.MemoPubliable);

    TypeNetRessourceAvant13 prof13;
    prof13.Telephone.Fixe = u"01.02.03"_s;
    prof13.Telephone.Bureau = u"04 05"_s;
    Net<TypeNetRessourceAvant13>(table) = prof13;
    const TypeRessource prof = Lire(table, r);
    EXPECT_EQ(prof.Telephone.Fixe.GetNumero(), u"010203"_s);
    EXPECT_TRUE(prof.Telephone.Fixe.GetIndicatif().isEmpty());
    EXPECT_EQ(prof.Telephone.Bureau.GetNumero(), u"0405"_s);

    // Before 14: the average method from its old flag, no office 365.
    table = B.Table<TInstanciateurRessource>(VersionDe({13, 5}));
    auto& n14 = Net<TypeNetRessourceAvant14>(table);
    n14.Genre = Cardinal(TypeGenreRessource::Classe);
    n14.EnMoyenneDesModules = false;
    n14.AfficherMoyenneDesModules = true;
    n14.Commentaire = u"c"_s;
    classe = Lire(table, r);
    EXPECT_EQ(classe.MethodeCalculMoyenneGenerale, TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesServices);
    EXPECT_TRUE(classe.AfficherMoyenneDesModules);
    EXPECT_EQ(classe.MethodeCalculMoyenneAnnuelle, TypeMethodeCalculMoyenneAnnuelle::MCMA_CommeMoyenneGenerale);
    EXPECT_EQ(classe.NumeroO365, 0u);

    // Before 15: everything but the internal information.
    table = B.Table<TInstanciateurRessource>(VersionDe({14, 0, 2}));
    auto& n15 = Net<TypeNetRessourceAvant15>(table);
    n15.IdentFormation = B.Ident<TXiFormation>(Formation);
    n15.Genre = Cardinal(TypeGenreRessource::Classe);
    n15.MemoPubliable = true;
    classe = Lire(table, r);
    EXPECT_EQ(classe.NumeroFormation, Formation);
    EXPECT_TRUE(classe.MemoPubliable);
}

// Counts what the base asks of the ECTS templates' manager.
class TGestionnaireMaquettesEssai : public TGestionnaireArticlesInitiaux
{
    CV_CLASSE(TGestionnaireMaquettesEssai, TGestionnaireArticlesInitiaux)

public:
    TGestionnaireMaquettesEssai() = default;
    void InitialiserArticles(Boolean ANouvelleBase) override { Appels.append(ANouvelleBase); }
    QList<bool> Appels;
};

TEST_F(Ressources, Avant14LesMaquettesRecapECTSParDefautApresLesEntetes)
{
    auto* gestionnaire = Nouveau<TGestionnaireMaquettesEssai>();
    const Ref<IGestionnaireArticlesInitiaux> g(gestionnaire);
    B.Xi->SetGestionnaireArticlesInitiaux(ClasseDe<TXiMaquetteRecapECTS>(), g);
    auto convertisseur = [&] {
        TDictionnaireConvertisseurs* d = B.Net->Convertisseurs();
        return d ? dynamic_cast<IConvertisseurPostTable*>(d->Get(QString::fromUtf16(TCreationMaquettesParDefautRecapECTS::Nom))) : nullptr;
    };
    B.Table<TInstanciateurRessource>(VersionDe({14, 0, 0}), true);
    EXPECT_EQ(convertisseur(), nullptr);
    B.Table<TInstanciateurRessource>(VersionDe({13, 9, 9}), true);
    IConvertisseurPostTable* c = convertisseur();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->Executer(ClasseDe<TXiEntete>()));
    // In the mode of an existing base.
    EXPECT_EQ(gestionnaire->Appels, QList<bool>({false}));
}

TEST_F(Ressources, UneNouvelleBaseNAPasDeRessource)
{
    B.Table<TInstanciateurRessource>(Courante);
    const Ref<IGestionnaireArticlesInitiaux> g = B.Xi->GestionnaireArticlesInitiaux(ClasseDe<TXiRessource>());
    ASSERT_TRUE(g);
    g->PreparerArticlesInitiaux(true);
    g->InitialiserArticles(true);
    EXPECT_EQ(B.Objet<TXiRessource>()->NbArticles(), 0);
}

} // namespace
