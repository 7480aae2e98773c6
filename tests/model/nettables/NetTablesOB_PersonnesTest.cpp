// The net forms of the OAuth2 authorisations (tokens copied whole, no user
// reference carried), of the families (the owner by its user copy, the
// filter flag of older bases) and of the survey scales.

#include "model/nettables/NetTableOB_DatesDeStage.decl.h"
#include "model/nettables/NetTableOB_DocumentDeStage.h"
#include "model/nettables/NetTableOB_EchelleSondage.decl.h"
#include "model/nettables/NetTableOB_Famille.decl.h"
#include "model/nettables/NetTableOB_OAuth2.decl.h"
#include "model/nettables/NetTableOB_OffreDeStage.h"
#include "model/nettables/NetTableOB_PersonnalisationCursus.decl.h"
#include "model/nettables/NetTableOB_Personnel.h"

#include "model/TableOB_CopieUtilisateur.h"
#include "model/personnes/TableOB_Famille.h"
#include "model/personnes/TableOB_OAuth2.h"
#include "model/scolarite/TableOB_Entreprise.h"
#include "model/scolarite/TableOB_MaitreDeStage.h"
#include "model/scolarite/TableOB_OffreDeStage.h"
#include "model/scolarite/TableOB_Stage.h"
#include "model/TableCP_FichierExterne.h"

#include "tests/model/nettables/BaseNetProduitEssai.h"
#include "tests/support/Octets.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const TypeVersion Courante = VersionDe({2026, 1, 0, 7});

TEST(NetOAuth2, AucunUtilisateurPorteLesJetonsEntiers)
{
    essai_net::BaseProduit b;
    TNetXi* table = b.Table<TInstanciateurOAuth2>(Courante);
    ASSERT_NE(table, nullptr);
    auto& net = static_cast<TNetOAuth2*>(table)->Enregistrement();
    struct Cas
    {
        Integer Genre;
        QByteArray Jeton;
    } cas[] = {{3, QByteArray("\x01\x02\x03", 3)}, {0, QByteArray()}, {5, QByteArray(40, '\x7f')}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Genre);
        // As another product writes it: the user's ident is there.
        TypeNetOAuth2 source;
        source.Ident = 9;
        source._GenreUtilisateur = c.Genre;
        source.IdentUtilisateur = 42;
        source.TypeServiceOAuth2 = TypeServiceOAuth2::CS_GoogleDrive;
        source.FinValiditeAccessToken = TDateTime(46000.5);
        source.AccessToken.FValeurChiffree = c.Jeton;
        source.AccessToken.FModeComparaison = 1;
        source.RefreshToken.FValeurChiffree = c.Jeton + c.Jeton;
        const QByteArray octets = essai_net::Octets(source);
        // The token: its count, then its bytes, then the comparison mode.
        EXPECT_TRUE(octets.contains(essai_net::Octets(Cardinal(c.Jeton.size())) + c.Jeton + essai::Octets("01 00 00 00")));
        net = essai_net::Relire<TypeNetOAuth2>(octets);
        TypeOAuth2CP article;
        article.NumeroUtilisateur = 77;
        Ref<IResultat> r;
        table->NetVersArticle(r, &article, false);
        EXPECT_FALSE(r);
        EXPECT_EQ(article.NumeroUtilisateur, 0u);
        EXPECT_EQ(article._GenreUtilisateur, c.Genre);
        EXPECT_EQ(article.TypeServiceOAuth2, TypeServiceOAuth2::CS_GoogleDrive);
        EXPECT_EQ(article.FinValiditeAccessToken.Valeur(), 46000.5);
        EXPECT_EQ(article.AccessToken.FValeurChiffree, source.AccessToken.FValeurChiffree);
        EXPECT_EQ(article.AccessToken.FModeComparaison, 1u);
        EXPECT_EQ(article.RefreshToken.FValeurChiffree, source.RefreshToken.FValeurChiffree);

        // Written back with ident 0, everything else as read.
        article.NumeroUtilisateur = 5;
        table->ArticleVersNet(r, &article, 1);
        EXPECT_FALSE(r);
        TypeNetOAuth2 attendu = source;
        attendu.IdentUtilisateur = 0;
        EXPECT_EQ(essai::Hex(essai_net::Octets(net)), essai::Hex(essai_net::Octets(attendu)));
    }
}

TEST(NetFamille, ProprietaireEtFiltreSelonLaVersion)
{
    essai_net::BaseProduit b;
    const Cardinal proprietaire = b.NouvelUtilisateur(u"Durand"_s);
    const Cardinal ident = b.Ident<TXiCopieUtilisateur>(proprietaire);
    {
        TNetXi* table = b.Table<TInstanciateurFamille>(Courante);
        ASSERT_NE(table, nullptr);
        TypeFamille f;
        b.Objet<TXiFamille>()->ViderEnregistrement(f);
        f.Ident = 4;
        f.Genres = {TypeGenreFamilles::GF_Matieres, TypeGenreFamilles::GF_Salles};
        f.Nom = u"CFA"_s;
        f.EstPublie = true;
        f.Proprietaire = proprietaire;
        f.UtilePourFiltre = true;
        Ref<IResultat> r;
        table->ArticleVersNet(r, &f, 1);
        EXPECT_FALSE(r);
        auto& net = static_cast<TNetFamille*>(table)->Enregistrement();
        EXPECT_EQ(net.IdentProprio, ident);
        net = essai_net::Relire<TypeNetFamille>(essai_net::Octets(net));
        TypeFamille relue;
        table->NetVersArticle(r, &relue, false);
        EXPECT_FALSE(r);
        EXPECT_EQ(relue.Proprietaire, proprietaire);
        EXPECT_EQ(relue.Genres, f.Genres);
        EXPECT_EQ(relue.Nom, f.Nom);
        EXPECT_TRUE(relue.UtilePourFiltre);
    }
    // Before 13.0.0 the form has no filter flag: read as false.
    TNetXi* ancienne = b.Table<TInstanciateurFamille>(VersionDe({12, 5}));
    ASSERT_NE(ancienne, nullptr);
    EXPECT_EQ(ancienne->ClassType(), TNetFamilleAvant13_0_0::Classe());
    TypeNetFamilleAvant13_0_0 n;
    n.Ident = 4;
    n.Nom = u"CCCA"_s;
    n.IdentProprio = ident;
    static_cast<TNetFamilleAvant13_0_0*>(ancienne)->Enregistrement() = n;
    TypeFamille lue;
    lue.UtilePourFiltre = true;
    Ref<IResultat> r;
    ancienne->NetVersArticle(r, &lue, false);
    EXPECT_FALSE(r);
    EXPECT_FALSE(lue.UtilePourFiltre);
    EXPECT_EQ(lue.Proprietaire, proprietaire);
}

TEST(NetEchelleSondage, DepuisLa14)
{
    essai_net::BaseProduit b;
    EXPECT_EQ(b.Table<TInstanciateurEchelleSondage>(VersionDe({13, 9})), nullptr);
    EXPECT_NE(b.Table<TInstanciateurEchelleSondage>(VersionDe({14, 0, 0, 0})), nullptr);
}

} // namespace

namespace {

TEST(NetPersonnel, TelephonesEtCompteO365SelonLaVersion)
{
    essai_net::BaseProduit b;
    const Cardinal copie = b.NouvelUtilisateur(u"Martin"_s);
    const Cardinal identCopie = b.Ident<TXiCopieUtilisateur>(copie);
    // Before 13.0.0 the fixed telephone is text: its digits are kept, the
    // last twelve of a longer number, and it has no calling code.
    struct Cas
    {
        const char* Texte;
        const char* Numero;
    } cas[] = {
        {"01.23.45.67.89", "0123456789"},
        {"01 23 45 67 89", "0123456789"},
        {"+33 (0)1 23 45 67 89 12", "012345678912"},
        {"12345678901234", "345678901234"},
        {"", ""},
    };
    TNetXi* ancienne = b.Table<TInstanciateurPersonnel>(VersionDe({12, 0}));
    ASSERT_NE(ancienne, nullptr);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Texte);
        TypeNetPersonnelAvant13_0_0 n;
        n.Ident = 3;
        n.Nom = u"Martin"_s;
        n.IdentTableExterne = identCopie;
        n.TelephoneFixe = QString::fromUtf8(c.Texte);
        n.TelephonePortable = TypeTelephone(u"33"_s, u"0611223344"_s);
        static_cast<TNetPersonnelAvant13_0_0*>(ancienne)->Enregistrement() =
            essai_net::Relire<TypeNetPersonnelAvant13_0_0>(essai_net::Octets(n));
        TypePersonnel p;
        p.NumeroO365 = 9;
        p.TelephoneFixe = TypeTelephone(u"44"_s, u"999"_s);
        Ref<IResultat> r;
        ancienne->NetVersArticle(r, &p, false);
        EXPECT_FALSE(r);
        EXPECT_EQ(p.TelephoneFixe.GetNumero(), QString::fromUtf8(c.Numero));
        EXPECT_EQ(p.TelephoneFixe.GetIndicatif(), QString());
        EXPECT_EQ(p.TelephonePortable.GetNumero(), u"0611223344"_s);
        EXPECT_EQ(p.NoTableExterne, copie);
        EXPECT_EQ(p.NumeroO365, 0u);
    }
    // 13.5: both telephones structured, no account.
    TNetXi* avant14 = b.Table<TInstanciateurPersonnel>(VersionDe({13, 5}));
    ASSERT_NE(avant14, nullptr);
    TypeNetPersonnelAvant14_0_0 n;
    n.TelephoneFixe = TypeTelephone(u"33"_s, u"0123456789"_s);
    static_cast<TNetPersonnelAvant14_0_0*>(avant14)->Enregistrement() = n;
    TypePersonnel p;
    p.NumeroO365 = 9;
    Ref<IResultat> r;
    avant14->NetVersArticle(r, &p, false);
    EXPECT_EQ(p.TelephoneFixe.GetIndicatif(), u"33"_s);
    EXPECT_EQ(p.TelephoneFixe.GetNumero(), u"0123456789"_s);
    EXPECT_EQ(p.NumeroO365, 0u);
    // Before 10.0.0 there is no staff table.
    EXPECT_EQ(b.Table<TInstanciateurPersonnel>(VersionDe({9, 9})), nullptr);
}

} // namespace

namespace {

TEST(NetPersonnalisationCursus, ReferencesObligatoires)
{
    essai_net::BaseProduit b;
    EXPECT_EQ(b.Table<TInstanciateurPersonnalisationCursus>(VersionDe({7, 9})), nullptr);
    TNetXi* table = b.Table<TInstanciateurPersonnalisationCursus>(Courante);
    ASSERT_NE(table, nullptr);
    TypeNetPersonnalisationCursus n;
    n.Ident = 2;
    n.IdentRessourceCursus = 999;
    n.IdentApportCursus = 998;
    static_cast<TNetPersonnalisationCursus*>(table)->Enregistrement() = n;
    TypePersonnalisationCursus p;
    p.NoRessourceCursus = 5;
    p.NoApportCursus = 6;
    Ref<IResultat> r;
    table->NetVersArticle(r, &p, false);
    EXPECT_EQ(p.NoRessourceCursus, 0u);
    EXPECT_EQ(p.NoApportCursus, 0u);
    EXPECT_EQ(essai_net::NombreErreurs(r), 2);
}

} // namespace

namespace {

TEST(NetOffreDeStage, AuteurSelonSonGenre)
{
    essai_net::BaseProduit b;
    TypeEntreprise e;
    b.Objet<TXiEntreprise>()->ViderEnregistrement(e);
    e.Nom = u"Acme"_s;
    const Cardinal entreprise = b.Creer<TXiEntreprise>(e);
    TypeMaitreDeStage m;
    b.Objet<TXiMaitreDeStage>()->ViderEnregistrement(m);
    m.Nom = u"Tuteur"_s;
    const Cardinal tuteur = b.Creer<TXiMaitreDeStage>(m);
    const Cardinal utilisateur = b.NouvelUtilisateur(u"Durand"_s);
    EXPECT_EQ(b.Table<TInstanciateurOffreDeStage>(VersionDe({14, 9})), nullptr);
    TNetXi* table = b.Table<TInstanciateurOffreDeStage>(Courante);
    ASSERT_NE(table, nullptr);
    auto& net = static_cast<TNetOffreDeStage*>(table)->Enregistrement();
    struct Cas
    {
        TypeTableReference Genre;
        Cardinal Auteur;
        Cardinal IdentAuteur;
        bool Erreur;
    } cas[] = {
        {TypeTableReference::TR_MaitreDeStage, tuteur, b.Ident<TXiMaitreDeStage>(tuteur), false},
        {TypeTableReference::TR_Utilisateur, utilisateur, b.Ident<TXiCopieUtilisateur>(utilisateur), false},
        {TypeTableReference::TR_Stage, 0, 0, true},
        {TypeTableReference::TR_OffreDeStage, 0, 0, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        TypeNetOffreDeStage n;
        n.Ident = 5;
        n.TableAuteur = c.Genre;
        n.IdentAuteur = c.IdentAuteur ? c.IdentAuteur : 77;
        n.IdentEntreprise = b.Ident<TXiEntreprise>(entreprise);
        n.Sujet = u"Stage"_s;
        net = essai_net::Relire<TypeNetOffreDeStage>(essai_net::Octets(n));
        TypeOffreDeStage o;
        o.NumeroAuteur = 99;
        Ref<IResultat> r;
        table->NetVersArticle(r, &o, false);
        EXPECT_EQ(o.NumeroAuteur, c.Auteur);
        EXPECT_EQ(o.NumeroEntreprise, entreprise);
        EXPECT_EQ(essai_net::NombreErreurs(r), c.Erreur ? 1 : 0);
        if (c.Erreur) {
            ASSERT_FALSE(r->GetResultats().isEmpty());
            EXPECT_EQ(r->GetResultats()[0]->GetMessage(), u"Article Auteur inexistant pour le genre"_s);
        }
        // Written back: the author's ident, or 0 with an error.
        Ref<IResultat> w;
        table->ArticleVersNet(w, &o, 1);
        EXPECT_EQ(net.IdentAuteur, c.IdentAuteur);
        EXPECT_EQ(essai_net::NombreErreurs(w), c.Erreur ? 1 : 0);
    }
}

} // namespace

namespace {

TEST(NetDatesDeStage, StageInconnuSignaleZeroSilencieux)
{
    essai_net::BaseProduit b;
    EXPECT_EQ(b.Table<TInstanciateurDatesDeStage>(VersionDe({9, 9})), nullptr);
    TNetXi* table = b.Table<TInstanciateurDatesDeStage>(Courante);
    ASSERT_NE(table, nullptr);
    for (const auto& [ident, erreurs] : {std::pair<Cardinal, int>{0, 0}, std::pair<Cardinal, int>{31, 1}}) {
        SCOPED_TRACE(ident);
        TypeNetDatesDeStage n;
        n.Ident = 4;
        n.NumeroStage = ident;
        n.DateDebut = TDateTime(46000);
        n.DateFin = TDateTime(46010);
        static_cast<TNetDatesDeStage*>(table)->Enregistrement() = n;
        TypeDatesDeStage d;
        d.NumeroStage = 8;
        Ref<IResultat> r;
        table->NetVersArticle(r, &d, false);
        EXPECT_EQ(d.NumeroStage, 0u);
        EXPECT_EQ(d.DateFin.Valeur(), 46010.0);
        EXPECT_EQ(essai_net::NombreErreurs(r), erreurs);
    }
}

} // namespace

namespace {

TEST(NetDocumentDeStage, ReferenceSelonLeGenre)
{
    essai_net::BaseProduit b;
    TypeEntreprise e;
    b.Objet<TXiEntreprise>()->ViderEnregistrement(e);
    e.Nom = u"Acme"_s;
    TypeOffreDeStage o;
    b.Objet<TXiOffreDeStage>()->ViderEnregistrement(o);
    o.NumeroEntreprise = b.Creer<TXiEntreprise>(e);
    o.TableAuteur = TypeTableReference::TR_Utilisateur;
    o.NumeroAuteur = b.NouvelUtilisateur(u"Durand"_s);
    const Cardinal offre = b.Creer<TXiOffreDeStage>(o);
    TypeFichierExterne f;
    b.Objet<TXiFichierExterne>()->ViderEnregistrement(f);
    const Cardinal fichier = b.Creer<TXiFichierExterne>(f);
    const Cardinal identOffre = b.Ident<TXiOffreDeStage>(offre);
    const Cardinal identFichier = b.Ident<TXiFichierExterne>(fichier);

    TNetXi* table = b.Table<TInstanciateurDocumentDeStage>(Courante);
    ASSERT_NE(table, nullptr);
    auto& net = static_cast<TNetDocumentDeStage*>(table)->Enregistrement();
    struct Cas
    {
        TypeTableReference Genre;
        Cardinal Reference;
        bool Erreur;
    } cas[] = {
        {TypeTableReference::TR_OffreDeStage, offre, false},
        // An internship that does not exist: the required reference fails.
        {TypeTableReference::TR_Stage, 0, true},
        {TypeTableReference::TR_MaitreDeStage, 0, true},
        {TypeTableReference::TR_Utilisateur, 0, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        TypeNetDocumentDeStage n;
        n.Ident = 6;
        n.IdentReference = identOffre;
        n.GenreTableReference = c.Genre;
        n.IdentFichierExterne = identFichier;
        n.PathOriginalSurClient = u"/tmp/convention.pdf"_s;
        net = essai_net::Relire<TypeNetDocumentDeStage>(essai_net::Octets(n));
        TypeDocumentDeStage d;
        d.NumeroReference = 9;
        Ref<IResultat> r;
        table->NetVersArticle(r, &d, false);
        EXPECT_EQ(d.NumeroReference, c.Reference);
        EXPECT_EQ(d.NumeroFichierExterne, fichier);
        EXPECT_EQ(essai_net::NombreErreurs(r), c.Erreur ? 1 : 0);
        if (c.Erreur && c.Genre != TypeTableReference::TR_Stage) {
            ASSERT_FALSE(r->GetResultats().isEmpty());
            EXPECT_EQ(r->GetResultats()[0]->GetMessage(), u"Genre DocumentDeStage non valide"_s);
        }
        Ref<IResultat> w;
        d.NumeroReference = offre;
        table->ArticleVersNet(w, &d, 1);
        EXPECT_EQ(net.IdentReference, c.Erreur ? 0u : identOffre);
        EXPECT_EQ(essai_net::NombreErreurs(w), c.Erreur ? 1 : 0);
    }

    // Before 15.0.0 a document always belonged to an internship.
    TNetXi* ancienne = b.Table<TInstanciateurDocumentDeStage>(VersionDe({14, 2}));
    ASSERT_NE(ancienne, nullptr);
    TypeNetDocumentDeStageAvant15_0_0 a;
    a.Ident = 6;
    a.IdentStage = identOffre;
    a.IdentFichierExterne = identFichier;
    static_cast<TNetDocumentDeStageAvant15_0_0*>(ancienne)->Enregistrement() = a;
    TypeDocumentDeStage d;
    d.GenreTableReference = TypeTableReference::TR_Utilisateur;
    Ref<IResultat> r;
    ancienne->NetVersArticle(r, &d, false);
    EXPECT_EQ(d.GenreTableReference, TypeTableReference::TR_Stage);
    // The ident names no internship: 0 and one error.
    EXPECT_EQ(d.NumeroReference, 0u);
    EXPECT_EQ(d.NumeroFichierExterne, fichier);
    EXPECT_EQ(essai_net::NombreErreurs(r), 1);
}

} // namespace
