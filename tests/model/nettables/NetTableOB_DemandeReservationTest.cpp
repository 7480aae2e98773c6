// The net forms of reservation requests, their courses' history and the
// wishes and availabilities of courses and resources: the current forms to
// bytes and back, the older ones read into today's articles.

#include "model/nettables/NetTableOB_DemandeReservation.h"
#include "model/nettables/NetTableOB_DemandeReservationHistoriqueCours.decl.h"
#include "model/nettables/NetTableOB_DisponibiliteCours.h"
#include "model/nettables/NetTableOB_DisponibiliteRessource.decl.h"

#include "model/TableOB_CopieUtilisateur.h"
#include "model/TableOB_Cours.h"
#include "model/TableOB_Matiere.h"
#include "model/TableOB_Ponderation.h"
#include "model/TableOB_Ressource.h"
#include "model/TableOB_Site.h"
#include "model/TableOB_TypologieCours.h"

#include "core/valeurs/NetException.h"

#include "tests/model/nettables/BaseNetProduitEssai.h"
#include "tests/support/Octets.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const TypeVersion Courante = VersionDe({2026, 1, 0, 7});

struct Reservations : ::testing::Test
{
    essai_net::BaseProduit B;
    Cardinal Utilisateur = 0, Professeur = 0, Salle = 0, Site = 0, Matiere = 0, Cours = 0;

    Reservations()
    {
        TypeCopieUtilisateur u;
        B.Objet<TXiCopieUtilisateur>()->ViderEnregistrement(u);
        u.Nom = u"Dupont"_s;
        Utilisateur = B.Creer<TXiCopieUtilisateur>(u);
        for (Cardinal* r : {&Professeur, &Salle}) {
            TypeRessource ressource;
            B.Objet<TXiRessource>()->ViderEnregistrement(ressource);
            ressource.Nom = r == &Salle ? u"B12"_s : u"Martin"_s;
            *r = B.Creer<TXiRessource>(ressource);
        }
        TypeSite s;
        B.Objet<TXiSite>()->ViderEnregistrement(s);
        s.Nom = u"Nord"_s;
        Site = B.Creer<TXiSite>(s);
        TypeMatiere m;
        B.Objet<TXiMatiere>()->ViderEnregistrement(m);
        m.Libelle = u"Maths"_s;
        Matiere = B.Creer<TXiMatiere>(m);
        TypePonderation p;
        B.Objet<TXiPonderation>()->ViderEnregistrement(p);
        p.Numerateur = p.Denominateur = 60;
        const Cardinal ponderation = B.Creer<TXiPonderation>(p);
        TypeTypologieCours t;
        B.Objet<TXiTypologieCours>()->ViderEnregistrement(t);
        t.Nom = u"TD"_s;
        const Cardinal typologie = B.Creer<TXiTypologieCours>(t);
        TypeCours c;
        B.Objet<TXiCours>()->ViderEnregistrement(c);
        c.NumeroMatiere = Matiere;
        c.NumeroPonderationAvantApport = c.NumeroPonderationApresApport = c.NumeroPonderationT2 = ponderation;
        c.NumeroTypologie = typologie;
        Cours = B.Creer<TXiCours>(c);
    }
    Cardinal IdentUtilisateur() { return B.Ident<TXiCopieUtilisateur>(Utilisateur); }
    Cardinal IdentRessource(Cardinal ANumero) { return B.Ident<TXiRessource>(ANumero); }
    Cardinal IdentCours() { return B.Ident<TXiCours>(Cours); }
};

TEST_F(Reservations, UneDemandeVaAuxOctetsEtRevient)
{
    TNetXi* table = B.Table<TInstanciateurDemandeReservation>(Courante);
    ASSERT_NE(table, nullptr);
    TypeDemandeReservation d;
    d.Ident = 9;
    d.Demandeur.Init(TypeGenreModifiant::dmRessource, Professeur);
    d.NumeroSalleInitial = Salle;
    d.EtatSalleInitial = TypeEtatRessourceDemande::erd_InitialProblemes;
    d.DomaineDemande = TypeDomaine(0x8000000000000006ull);
    d.Effectif = 30;
    d.NumeroSite = Site;
    d.EtatLorsDemande = TypeEtatLorsDemande::eld_Problemes;
    d.DateDemande = TDateTime(45000.5);
    d.EtatDemande = TypeEtatDemandeReservation::tdrDemandeRefusee;
    d.DateReponse = TDateTime(45001.25);
    d.TraiteePar.Init(TypeGenreModifiant::dmUtilisateur, Utilisateur);
    d.NumeroCours = Cours;
    d.CommentaireDemandeur = u"vite"_s;
    d.MotifTransfert = u"M"_s;
    d.TransfererPar = Utilisateur;
    Ref<IResultat> r;
    table->ArticleVersNet(r, &d, 1);
    EXPECT_FALSE(r);
    const auto& net = static_cast<TNetDemandeReservation*>(table)->Enregistrement();
    EXPECT_EQ(net.GenreDemandeur, 1u);
    EXPECT_EQ(net.IdentNumeroDemandeur, IdentRessource(Professeur));
    EXPECT_EQ(net.GenreTraiterPar, 0u);
    EXPECT_EQ(net.IdentTraiteePar, IdentUtilisateur());
    EXPECT_EQ(net.IdentSalleInitial, IdentRessource(Salle));
    EXPECT_EQ(net.EtatDemande, 3u);

    const QByteArray octets = essai_net::Octets(net);
    // Ident, kind and ident of the requester, room, state (one byte), weeks,
    // headcount, site, period, the states in four bytes...
    const QByteArray debut = essai::Octets("09 00 00 00  01 00 00 00") + essai_net::Octets(net.IdentNumeroDemandeur) +
                             essai_net::Octets(net.IdentSalleInitial) +
                             essai::Octets("01  06 00 00 00 00 00 00 80  1E 00 00 00") + essai_net::Octets(net.IdentSite) +
                             essai::Octets("00 00 00 00  01 00 00 00  00 00 00 00 10 F9 E5 40  03 00 00 00");
    EXPECT_EQ(essai::Hex(octets.left(debut.size())), essai::Hex(debut));
    bool toutLu = false;
    static_cast<TNetDemandeReservation*>(table)->Enregistrement() = essai_net::Relire<TypeNetDemandeReservation>(octets, &toutLu);
    EXPECT_TRUE(toutLu);
    TypeDemandeReservation relu;
    table->NetVersArticle(r, &relu, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(relu.Ident, d.Ident);
    EXPECT_EQ(relu.Demandeur, d.Demandeur);
    EXPECT_EQ(relu.NumeroSalleInitial, Salle);
    EXPECT_EQ(relu.EtatSalleInitial, d.EtatSalleInitial);
    EXPECT_EQ(relu.DomaineDemande, d.DomaineDemande);
    EXPECT_EQ(relu.Effectif, 30u);
    EXPECT_EQ(relu.NumeroSite, Site);
    EXPECT_EQ(relu.EtatLorsDemande, d.EtatLorsDemande);
    EXPECT_EQ(relu.DateDemande, d.DateDemande);
    EXPECT_EQ(relu.EtatDemande, d.EtatDemande);
    EXPECT_EQ(relu.DateReponse, d.DateReponse);
    EXPECT_EQ(relu.TraiteePar, d.TraiteePar);
    EXPECT_EQ(relu.NumeroCours, Cours);
    EXPECT_EQ(relu.CommentaireDemandeur, d.CommentaireDemandeur);
    EXPECT_EQ(relu.MotifTransfert, d.MotifTransfert);
    EXPECT_EQ(relu.TransfererPar, Utilisateur);
}

TEST_F(Reservations, ReferencesDUneDemande)
{
    TNetXi* table = B.Table<TInstanciateurDemandeReservation>(Courante);
    auto& net = static_cast<TNetDemandeReservation*>(table)->Enregistrement();
    struct Cas
    {
        Cardinal IdentDemandeur, IdentTraiteePar, IdentTransfert;
        Cardinal Demandeur, TraiteePar, Transfert;
        qsizetype Erreurs;
    };
    const Cas cas[] = {
        {IdentUtilisateur(), IdentUtilisateur(), IdentUtilisateur(), Utilisateur, Utilisateur, Utilisateur, 0},
        // The transferrer without user copy: 0, silently.
        {IdentUtilisateur(), 0, 999, Utilisateur, 0, 0, 0},
        // The requester is mandatory, the handler may be 0; an unknown
        // ident is an error either way.
        {0, 0, 0, 0, 0, 0, 1},
        {999, 999, 0, 0, 0, 0, 2},
    };
    for (const Cas& c : cas) {
        net = {};
        net.GenreDemandeur = net.GenreTraiterPar = 0;
        net.IdentNumeroDemandeur = c.IdentDemandeur;
        net.IdentTraiteePar = c.IdentTraiteePar;
        net.IdentTransfererPar = c.IdentTransfert;
        TypeDemandeReservation d;
        Ref<IResultat> r;
        table->NetVersArticle(r, &d, false);
        EXPECT_EQ(d.Demandeur.Numero, c.Demandeur) << c.IdentDemandeur;
        EXPECT_EQ(d.TraiteePar.Numero, c.TraiteePar);
        EXPECT_EQ(d.TransfererPar, c.Transfert);
        EXPECT_EQ(essai_net::NombreErreurs(r), c.Erreurs);
    }
    // A kind the base does not know: the genre as read, no number.
    net = {};
    net.GenreDemandeur = 0x107;
    net.IdentNumeroDemandeur = IdentUtilisateur();
    TypeDemandeReservation d;
    Ref<IResultat> r;
    table->NetVersArticle(r, &d, false);
    EXPECT_EQ(Byte(d.Demandeur.Genre), 7);
    EXPECT_EQ(d.Demandeur.Numero, 0u);
}

TEST_F(Reservations, UneDemandeDAvant13_0_0)
{
    TNetXi* table = B.Table<TInstanciateurDemandeReservation>(VersionDe({12, 5}));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(B.Table<TInstanciateurDemandeReservation>(VersionDe({6, 9})), nullptr);
    table = B.Table<TInstanciateurDemandeReservation>(VersionDe({12, 5}));
    struct Cas
    {
        Cardinal Genre;
        Cardinal Ident;
        TypeGenreModifiant Attendu;
        Cardinal Numero;
    };
    const Cas cas[] = {
        {1, IdentUtilisateur(), TypeGenreModifiant::dmUtilisateur, Utilisateur},
        {0, IdentRessource(Professeur), TypeGenreModifiant::dmRessource, Professeur},
        {5, IdentRessource(Professeur), TypeGenreModifiant::dmRessource, Professeur},
    };
    for (const Cas& c : cas) {
        // Written by the form's own serializer: ident, kind, ident, weeks...
        TypeNetDemandeReservationAvant13_0_0 n;
        n.Ident = 4;
        n.GenreDemandeur = c.Genre;
        n.IdentNumeroDemandeur = c.Ident;
        n.DomaineDemande = TypeOldDomaine(0xFFE0000000000003ull);
        n.GenreTraiterPar = c.Genre;
        n.IdentTraiteePar = c.Ident;
        n.EtatDemande = 2;
        n.IdentCours = IdentCours();
        static_cast<TNetDemandeReservationAvant13_0_0*>(table)->Enregistrement() =
            essai_net::Relire<TypeNetDemandeReservationAvant13_0_0>(essai_net::Octets(n));
        TypeDemandeReservation d;
        d.NumeroSalleInitial = Salle;
        d.EtatSalleInitial = TypeEtatRessourceDemande::erd_InitialProblemes;
        Ref<IResultat> r;
        table->NetVersArticle(r, &d, false);
        EXPECT_FALSE(r);
        EXPECT_EQ(d.Demandeur.Genre, c.Attendu) << c.Genre;
        EXPECT_EQ(d.Demandeur.Numero, c.Numero);
        EXPECT_EQ(d.TraiteePar.Genre, c.Attendu);
        EXPECT_EQ(d.TraiteePar.Numero, c.Numero);
        EXPECT_EQ(d.NumeroSalleInitial, 0u);
        EXPECT_EQ(d.EtatSalleInitial, TypeEtatRessourceDemande::erd_InitialLibre);
        EXPECT_EQ(d.DomaineDemande.Valeur, 0x2ull);
        EXPECT_EQ(d.EtatDemande, TypeEtatDemandeReservation::tdrDemandeValidee);
        EXPECT_EQ(d.NumeroCours, Cours);
        EXPECT_THROW(table->ArticleVersNet(r, &d, 0), EInvalidOpException);
    }
}

TEST_F(Reservations, LHistoriqueDesCoursDesDemandes)
{
    TNetXi* table = B.Table<TInstanciateurDemandeReservationHistoriqueCours>(Courante);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(B.Table<TInstanciateurDemandeReservationHistoriqueCours>(VersionDe({8, 9})), nullptr);
    table = B.Table<TInstanciateurDemandeReservationHistoriqueCours>(Courante);
    TypeDemandeReservationHistoriqueCours h;
    h.Ident = 2;
    h.DureeDemande = 3;
    h.NumeroMatiere = Matiere;
    h.Place = -1;
    Ref<IResultat> r;
    table->ArticleVersNet(r, &h, 1);
    EXPECT_FALSE(r);
    auto& net = static_cast<TNetDemandeReservationHistoriqueCours*>(table)->Enregistrement();
    EXPECT_EQ(essai::Hex(essai_net::Octets(net)),
              essai::Hex(essai::Octets("02 00 00 00  00 00 00 00  03 00 00 00  00 00 00 00") +
                         essai_net::Octets(B.Ident<TXiMatiere>(Matiere)) + essai::Octets("FF FF FF FF")));
    // Every reference is optional: an unknown subject reads as 0 with an error.
    net.IdentMatiere = 999;
    TypeDemandeReservationHistoriqueCours relu;
    table->NetVersArticle(r, &relu, false);
    EXPECT_EQ(relu.NumeroMatiere, 0u);
    EXPECT_EQ(relu.Place, -1);
    EXPECT_EQ(essai_net::NombreErreurs(r), 1);
}

TEST_F(Reservations, UneDisponibiliteDeCoursLocaleNeSEcritPas)
{
    TNetXi* table = B.Table<TInstanciateurDisponibiliteCours>(Courante);
    ASSERT_NE(table, nullptr);
    TypeDisponibiliteCours d;
    d.Ident = 5;
    d.Genre = TypeGenreDisponibilite::GRDisponibilite;
    d.NumeroCours = Cours;
    d.PlaceDebut = 3;
    d.PlaceFin = 8;
    d.Persistance = TypePersistance::epLocale;
    Ref<IResultat> r;
    try {
        table->ArticleVersNet(r, &d, 1);
        ADD_FAILURE() << "écrite";
    } catch (const EExceptionSerialisationArticle& e) {
        EXPECT_EQ(e.Message(), u"Indidisponibilite local"_s);
    }
    d.Persistance = TypePersistance::epBase;
    r = {};
    table->ArticleVersNet(r, &d, 1);
    EXPECT_FALSE(r);
    const auto& net = static_cast<TNetDisponibiliteCours*>(table)->Enregistrement();
    EXPECT_EQ(essai::Hex(essai_net::Octets(net)),
              essai::Hex(essai::Octets("05 00 00 00") + essai_net::Octets(IdentCours()) + essai::Octets("01  03 00 00 00  08 00 00 00")));
}

TEST_F(Reservations, LesDisponibilitesDAvant13_0_0)
{
    // The course's loses its weeks; the resource's keeps weeks 1 to 52.
    TNetXi* cours = B.Table<TInstanciateurDisponibiliteCours>(VersionDe({12, 9, 9}));
    auto& netCours = static_cast<TNetDisponibiliteCoursAvant13_0_0*>(cours)->Enregistrement();
    TypeNetDisponibiliteCoursAvant13_0_0 n;
    n.Ident = 6;
    n.IdentArticle = IdentCours();
    n.Genre = TypeGenreDisponibilite::GRVoeu;
    n.PlaceDebut = 1;
    n.PlaceFin = 2;
    n.DomaineDisponibilite = TypeOldDomaine(0xFFull);
    bool toutLu = false;
    netCours = essai_net::Relire<TypeNetDisponibiliteCoursAvant13_0_0>(essai_net::Octets(n), &toutLu);
    EXPECT_TRUE(toutLu);
    TypeDisponibiliteCours dc;
    Ref<IResultat> r;
    cours->NetVersArticle(r, &dc, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(dc.NumeroCours, Cours);
    EXPECT_EQ(dc.PlaceFin, 2);
    EXPECT_EQ(dc.Persistance, TypePersistance::epBase);

    TNetXi* ressources = B.Table<TInstanciateurDisponibiliteRessource>(VersionDe({12, 9, 9}));
    auto& netRessource = static_cast<TNetDisponibiliteRessourceAvant13_0_0*>(ressources)->Enregistrement();
    netRessource.Ident = 7;
    netRessource.IdentArticle = IdentRessource(Professeur);
    netRessource.DomaineDisponibilite = TypeOldDomaine(0xFFE0000000000007ull);
    TypeDisponibiliteRessource dr;
    ressources->NetVersArticle(r, &dr, false);
    EXPECT_FALSE(r);
    EXPECT_EQ(dr.NumeroRessource, Professeur);
    EXPECT_EQ(dr.DomaineDisponibilite.Valeur, 0x6ull);

    // Today's resource availability copies its weeks bit for bit; the
    // resource is mandatory both ways.
    ressources = B.Table<TInstanciateurDisponibiliteRessource>(Courante);
    dr.DomaineDisponibilite = TypeDomaine(0xC000000000000001ull);
    ressources->ArticleVersNet(r, &dr, 1);
    EXPECT_FALSE(r);
    auto& courant = static_cast<TNetDisponibiliteRessource*>(ressources)->Enregistrement();
    EXPECT_EQ(courant.DomaineDisponibilite.Valeur, 0xC000000000000001ull);
    courant.IdentArticle = 999;
    ressources->NetVersArticle(r, &dr, false);
    EXPECT_EQ(dr.NumeroRessource, 0u);
    EXPECT_EQ(essai_net::NombreErreurs(r), 1);
}

} // namespace
