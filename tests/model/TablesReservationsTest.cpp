// Memberships of students, booking requests with their recipients, course
// protections, calendar periods, availabilities, cancellations and course
// models, in a base of every model table.

#include "model/SupportBaseCours.h"
#include "model/TableOB_AnnulationCours.h"
#include "model/TableOB_DemandeReservation.h"
#include "model/TableOB_DemandeReservationHistoriqueCours.h"
#include "model/TableOB_DisponibiliteCours.h"
#include "model/TableOB_DisponibiliteRessource.h"
#include "model/TableOB_Matiere.h"
#include "model/TableOB_ModeleCours.h"
#include "model/TableOB_Periode.h"
#include "model/TableOB_ProtectionCours.h"
#include "model/TableOB_RelationAnnulationCoursRessource.h"
#include "model/TableOB_RelationAnnulationCoursSeanceRattrapage.h"
#include "model/TableOB_RelationDemandeReservationDestinataire.h"
#include "model/TableOB_RelationRessourceEleve.h"

#include "core/xi/BaseXiMemoire.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

TypeDomaine Semaines(std::initializer_list<Integer> ASemaines)
{
    TypeDomaine d;
    for (Integer s : ASemaines)
        d.AjouterCycle(s);
    return d;
}

// The number of the new article; 0 when the table refused it. Creer issues
// the Ident, so that only the declared keys can clash.
template <class Table, class T>
Cardinal CreerOuZero(Table* ATable, T AEnregistrement)
{
    try {
        return ATable->Creer(AEnregistrement);
    } catch (const Exception&) {
        return 0;
    }
}

TypeAdministre Groupe(Cardinal n)
{
    return TypeAdministre::Create(TypeGenreAdministre::Grp, n);
}
TypeAdministre Utilisateur(Cardinal n)
{
    return TypeAdministre::Create(TypeGenreAdministre::User, n);
}

struct Tables : ::testing::Test
{
    TBaseCoursEssai* Base = Nouveau<TBaseCoursEssai>();
    Ref<TBaseTransMemoire> Trans = NouveauRef<TBaseTransMemoire>(Base);
    TXiCours* Cours = Base->Objet<TXiCours>();
    TXiRessource* Ressources = Base->Objet<TXiRessource>();
    Cardinal Matiere = 0, Ponderation = 0, Aucune = 0, Cours1 = 0, Cours2 = 0, Salle = 0, Classe = 0, TD = 0;

    Tables()
    {
        TBaseTransMemoire::Attacher(Base, Trans);
        TypeParametresTempsInitiaux cadre = ParametresTempsParDefaut(TDateTime(46265.0));
        cadre.NombreSemaines = 40;
        Base->Objet<TParametresTemps>()->InitialiserParDefaut(cadre);
        TypeMatiere m;
        Base->Objet<TXiMatiere>()->ViderEnregistrement(m);
        m.Libelle = u"Maths"_s;
        Matiere = Base->Objet<TXiMatiere>()->Creer(m);
        TypePonderation p;
        Base->Objet<TXiPonderation>()->ViderEnregistrement(p);
        Ponderation = Base->Objet<TXiPonderation>()->Creer(p);
        Base->Objet<TXiPonderation>()->SetNumeroPonderationParDefaut(Ponderation);
        TypeTypologieCours t;
        Base->Objet<TXiTypologieCours>()->ViderEnregistrement(t);
        t.Nom = u"Aucun"_s;
        Aucune = Base->Objet<TXiTypologieCours>()->Creer(t);
        Base->Objet<TXiTypologieCours>()->SetNumeroAucune(Aucune);
        TypeCours c;
        Cours->ViderEnregistrement(c);
        Cours1 = Cours->Creer(c);
        Cours2 = Cours->Creer(c);
        Salle = Ressource(TypeGenreRessource::Salle);
        Classe = Ressource(TypeGenreRessource::Classe);
        TD = Ressource(TypeGenreRessource::TD);
    }
    ~Tables() override
    {
        TBaseTransMemoire::Attacher(Base, nullptr);
        Liberer(Base);
    }
    Cardinal Ressource(TypeGenreRessource AGenre)
    {
        TypeRessource r;
        r.Genre = AGenre;
        r.Nom = NomValeur(AGenre);
        return Ressources->Creer(r);
    }
};

// ---------------------------------------------------------------------------

struct Appartenances : Tables
{
    TXiRelationRessourceEleve* Table = Base->Objet<TXiRelationRessourceEleve>();
    Cardinal Eleve = 0, Autre = 0;
    const TDateTime Septembre = EncodeDate(2026, 9, 1);
    const TDateTime Decembre = EncodeDate(2026, 12, 31);
    const TDateTime Fevrier = EncodeDate(2027, 2, 1);

    Appartenances()
    {
        Eleve = NouvelEleve(u"Martin"_s);
        Autre = NouvelEleve(u"Petit"_s);
    }
    Cardinal NouvelEleve(const QString& ANom)
    {
        TypeEleve e;
        Base->Objet<TXiEleve>()->ViderEnregistrement(e);
        e.Nom = ANom;
        return Base->Objet<TXiEleve>()->Creer(e);
    }
    Cardinal Membre(Cardinal AEleve, Cardinal ARessource, TypeGenreRessource AGenre, TIntervalDatetimeDynArray ADates)
    {
        TypeRelationRessourceEleve r;
        Table->ViderEnregistrement(r);
        r.NumeroEleve = AEleve;
        r.NumeroRessource = ARessource;
        r.GenreRessource = AGenre;
        r.Dates = std::move(ADates);
        return Table->Creer(r);
    }
};

TEST_F(Appartenances, DatesDesPeriodes)
{
    TypeRelationRessourceEleve nouvelle;
    Table->ViderEnregistrement(nouvelle);
    EXPECT_EQ(nouvelle.GenreRessource, TypeGenreRessource::Classe);
    EXPECT_TRUE(nouvelle.Dates.isEmpty());

    Membre(Eleve, Classe, TypeGenreRessource::Classe,
           {TypeIntervalDateTime::Create(Septembre, Decembre), TypeIntervalDateTime::Create(Fevrier, TXiRelationRessourceEleve::DateMax())});
    struct Cas
    {
        const char* Nom;
        TDateTime Date;
        double Debut;
        bool Trouve;
        double Fin;
    };
    const Cas cas[] = {
        {"15 janvier", EncodeDate(2027, 1, 15), 0.0, false, 2147483647.0},
        {"1er fevrier", Fevrier, Fevrier.Valeur(), true, 2147483647.0},
        {"31 decembre", Decembre, Septembre.Valeur(), true, Decembre.Valeur()},
        {"avant", EncodeDate(2026, 8, 1), 0.0, false, 2147483647.0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        bool trouve = !c.Trouve;
        EXPECT_EQ(Table->DateDebutIntervalleContenant(Eleve, Classe, c.Date, trouve).Valeur(), c.Debut);
        EXPECT_EQ(trouve, c.Trouve);
        EXPECT_EQ(Table->DateFinIntervalleContenant(Eleve, Classe, c.Date).Valeur(), c.Fin);
    }
    bool trouve = false;
    EXPECT_EQ(Table->DerniereDateFin(Eleve, Classe), TXiRelationRessourceEleve::DateMax());
    EXPECT_EQ(Table->PremiereDateDebut(Eleve, Classe, trouve), Septembre);
    EXPECT_TRUE(trouve);
    // Arguments swapped name another pair.
    EXPECT_EQ(Table->NumeroRelation(Classe, Eleve), 0u);
    EXPECT_NE(Table->NumeroRelation(Eleve, Classe), 0u);

    // A membership without periods: found for its first start, not for its last.
    Membre(Autre, Classe, TypeGenreRessource::Classe, {});
    EXPECT_EQ(Table->PremiereDateDebut(Autre, Classe, trouve), TXiRelationRessourceEleve::DateMin());
    EXPECT_TRUE(trouve);
    EXPECT_EQ(Table->DerniereDateDebut(Autre, Classe, trouve), TXiRelationRessourceEleve::DateMin());
    EXPECT_FALSE(trouve);
    EXPECT_EQ(Table->DerniereDateFin(Autre, Classe), TXiRelationRessourceEleve::DateMax());
    EXPECT_EQ(Table->PremiereDateDebut(Autre, TD, trouve), TXiRelationRessourceEleve::DateMin());
    EXPECT_FALSE(trouve);
    const TIntervalDatetimeDynArray sansLimite = TXiRelationRessourceEleve::IntervallesSansLimite();
    ASSERT_EQ(sansLimite.size(), 1);
    EXPECT_EQ(sansLimite[0].DateFin.Valeur(), 2147483647.0);
}

TEST_F(Appartenances, ListesParEleveEtParRessource)
{
    const Cardinal option = Ressource(TypeGenreRessource::Option);
    Membre(Eleve, TD, TypeGenreRessource::TD, TXiRelationRessourceEleve::IntervallesSansLimite());
    Membre(Eleve, Classe, TypeGenreRessource::Classe, TXiRelationRessourceEleve::IntervallesSansLimite());
    Membre(Eleve, option, TypeGenreRessource::Option, {});
    Membre(Autre, Classe, TypeGenreRessource::Classe, {});
    TypeRelationRessourceEleve doublon;
    Table->ViderEnregistrement(doublon);
    doublon.NumeroEleve = Eleve;
    doublon.NumeroRessource = TD;
    doublon.GenreRessource = TypeGenreRessource::TD;
    EXPECT_EQ(CreerOuZero(Table, doublon), 0u) << "one membership per student and resource";

    EXPECT_EQ(Table->ListeRessourcesDeEleve(Eleve), TCardinalDynArray({Classe, TD, option}));
    EXPECT_EQ(Table->ListeRessourcesDeEleveParGenres(Eleve, {TypeGenreRessource::TD, TypeGenreRessource::Option}),
              TCardinalDynArray({TD, option}));
    EXPECT_EQ(Table->ListeElevesDeRessource(Classe), TCardinalDynArray({Eleve, Autre}));
    EXPECT_TRUE(Table->ListeElevesDeRessource(999).isEmpty());
    TypeEnsembleCardinal ensemble = TypeEnsembleCardinal::Create({42});
    Table->EnsembleTDDeEleve(Eleve, ensemble);
    EXPECT_EQ(ensemble.Items(), TCardinalDynArray({TD}));
    Table->EnsembleClassesDeEleve(Autre, ensemble);
    EXPECT_EQ(ensemble.Items(), TCardinalDynArray({Classe}));
    Table->EnsembleOptionsDeEleve(Autre, ensemble);
    EXPECT_TRUE(ensemble.IsEmpty());
}

// ---------------------------------------------------------------------------

struct Demandes : Tables
{
    TXiDemandeReservation* Table = Base->Objet<TXiDemandeReservation>();

    Cardinal Demande(TypeEtatDemandeReservation AEtat, const TypeDomaine& ADomaine, Cardinal ACours = 0)
    {
        TypeDemandeReservation d;
        Table->ViderEnregistrement(d);
        d.EtatDemande = AEtat;
        d.DomaineDemande = ADomaine;
        d.NumeroCours = ACours;
        d.NumeroSalleInitial = Salle;
        return Table->Creer(d);
    }
};

TEST_F(Demandes, NouvelleDemandeEtListeFiltree)
{
    using E = TypeEtatDemandeReservation;
    const TDateTime avant = Now();
    TypeDemandeReservation nouvelle;
    Table->ViderEnregistrement(nouvelle);
    EXPECT_EQ(nouvelle.EtatDemande, E::tdrDemandeAttente);
    EXPECT_GE(nouvelle.DateDemande.Valeur(), avant.Valeur() - 1e-6);
    EXPECT_EQ(nouvelle.DateReponse.Valeur(), 0.0);

    const Cardinal d1 = Demande(E::tdrDemandeAttente, Semaines({1, 2}), Cours1);
    const Cardinal d2 = Demande(E::tdrDemandeValidee, Semaines({3}), Cours2);
    const Cardinal d3 = Demande(E::tdrDemandeAttente, Semaines({5}));
    const Cardinal d4 = Demande(E::tdrDemandeRefusee, Semaines({1}), Cours1);
    const TypeEnsembleEtatDemandeReservation attenteEtValidee = {E::tdrDemandeAttente, E::tdrDemandeValidee};
    struct Cas
    {
        const char* Nom;
        bool Membre;
        TypeEnsembleEtatDemandeReservation Etats;
        TypeDomaine Domaine;
        TCardinalDynArray Numeros;
        TCardinalDynArray Attendu;
    };
    const Cas cas[] = {
        {"hors d'un ensemble vide", false, attenteEtValidee, Semaines({1, 2, 3, 4, 5}), {}, {d1, d2, d3}},
        {"dans un ensemble vide", true, attenteEtValidee, Semaines({1, 2, 3, 4, 5}), {}, {}},
        {"aucun etat", false, {}, Semaines({1, 2, 3, 4, 5}), {}, {}},
        {"membres", true, attenteEtValidee, Semaines({1, 2, 3, 4, 5}), {d3, d1, d4}, {d1, d3}},
        {"non membres", false, {E::tdrDemandeRefusee, E::tdrDemandeValidee}, Semaines({1, 3}), {d1}, {d2, d4}},
        {"semaines", false, attenteEtValidee, Semaines({2, 5}), {}, {d1, d3}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Table->ListeFiltree(c.Membre, c.Etats, c.Domaine, TypeEnsembleCardinal::Create(c.Numeros)), c.Attendu) << c.Nom;

    EXPECT_EQ(Table->EnsembleCoursDeDemandes({d4, d3, d2, d1}), TCardinalDynArray({Cours1, Cours2}));
    EXPECT_TRUE(Table->EnsembleCoursDeDemandes({d3}).isEmpty());
    Table->Supprimer({d2});
    EXPECT_EQ(Table->DomaineDemandes({d1, d2, d3}), Semaines({1, 2, 5}));
    EXPECT_EQ(Table->ListeParSalleInitialeEtEtatSurDomaine(Salle, Semaines({1}), E::tdrDemandeAttente), TCardinalDynArray({d1}));
    EXPECT_EQ(Table->ListeParCours(Cours1), TCardinalDynArray({d1, d4}));
    EXPECT_EQ(CodeEtatDemandeReservation(E::tdrDemandeRefusee), u"tdrDemandeRefusee"_s);
    EXPECT_TRUE(CodeEtatDemandeReservation(E(4)).isEmpty());
}

TEST_F(Demandes, DestinatairesEtHistorique)
{
    auto* destinataires = Base->Objet<TXiRelationDemandeReservationDestinataire>();
    auto* groupes = Base->Objet<TXiCopieGroupeUtilisateur>();
    auto* copies = Base->Objet<TXiCopieUtilisateur>();
    TypeCopieGroupeUtilisateur g;
    g.Nom = u"Profs"_s;
    const Cardinal grp = groupes->Creer(g);
    TypeCopieUtilisateur u;
    u.Nom = u"Dupont"_s;
    const Cardinal usr = copies->Creer(u);
    const Cardinal d1 = Demande(TypeEtatDemandeReservation::tdrDemandeAttente, Semaines({1}));
    const Cardinal d2 = Demande(TypeEtatDemandeReservation::tdrDemandeAttente, Semaines({1}));
    const auto ajouter = [&](Cardinal ADemande, const TypeAdministre& ADestinataire) {
        TypeRelationDemandeReservationDestinataire r;
        r.NumeroDemandeReservation = ADemande;
        r.Destinataire = ADestinataire;
        return CreerOuZero(destinataires, r);
    };
    const Cardinal r1 = ajouter(d1, Utilisateur(usr));
    const Cardinal r2 = ajouter(d1, Groupe(grp));
    const Cardinal r3 = ajouter(d2, Utilisateur(usr));
    ASSERT_NE(r1 * r2 * r3, 0u);
    EXPECT_EQ(ajouter(d1, Utilisateur(usr)), 0u) << "one recipient once per request";
    EXPECT_EQ(destinataires->NumeroRelationDestinataire(Groupe(grp), d1), r2);
    EXPECT_EQ(destinataires->NumeroRelationDestinataire(Groupe(grp), d2), 0u);
    TypeRelationDemandeReservationDestinataire lue;
    EXPECT_EQ(destinataires->NumeroRelationDeDemande(d1, Utilisateur(usr), lue), r1);
    EXPECT_EQ(lue.Destinataire, Utilisateur(usr));
    // The whole-record index orders groups before users.
    EXPECT_EQ(destinataires->IndexDestinataire()->Numeros(), TCardinalDynArray({r2, r1, r3}));
    EXPECT_EQ(destinataires->ListeParDestinataire(Utilisateur(usr)), TCardinalDynArray({r1, r3}));
    EXPECT_EQ(destinataires->ListeParDestinataireGenreEtNumero(usr, TypeGenreAdministre::User), TCardinalDynArray({r1, r3}));
    EXPECT_EQ(destinataires->RelationsDeDemandeParGenres(d1, {TypeGenreAdministre::User, TypeGenreAdministre::Grp}),
              TCardinalDynArray({r1, r2}));
    EXPECT_EQ(destinataires->DestinatairesDeDemande(d1, {TypeGenreAdministre::User}).Items(), TypeAdministreDynArray({Utilisateur(usr)}));
    // A recipient whose copy does not exist is refused by the reference by kind.
    TypeRelationDemandeReservationDestinataire mauvais;
    mauvais.NumeroDemandeReservation = d2;
    mauvais.Destinataire = Groupe(usr + grp + 10);
    EXPECT_THROW(destinataires->Creer(mauvais), Exception);

    auto* historique = Base->Objet<TXiDemandeReservationHistoriqueCours>();
    EXPECT_TRUE(TXiDemandeReservationHistoriqueCours::EstPlaceDefinie(0));
    EXPECT_FALSE(TXiDemandeReservationHistoriqueCours::EstPlaceDefinie(TXiDemandeReservationHistoriqueCours::PlaceNonDefinie()));
    TypeDemandeReservationHistoriqueCours h;
    h.NumeroDemande = d1;
    h.Place = -1;
    const Cardinal h1 = historique->Creer(h);
    historique->Creer(h);
    EXPECT_EQ(historique->PremierDeDemande(d1), h1);
}

// ---------------------------------------------------------------------------

TEST_F(Tables, ProtectionsDeCours)
{
    auto* protections = Base->Objet<TXiProtectionCours>();
    auto* groupes = Base->Objet<TXiCopieGroupeUtilisateur>();
    auto* copies = Base->Objet<TXiCopieUtilisateur>();
    EXPECT_TRUE(protections->ProtectionActive());
    for (int i = 0; i < 9; ++i) {
        TypeCopieGroupeUtilisateur g;
        g.Nom = QString::number(i);
        groupes->Creer(g);
        TypeCopieUtilisateur u;
        u.Nom = QString::number(i);
        copies->Creer(u);
    }
    const auto proteger = [&](Cardinal ACours, const TypeAdministre& AAdministre) {
        TypeProtectionCours p;
        p.NumeroCours = ACours;
        p.Administre = AAdministre;
        return CreerOuZero(protections, p);
    };
    const Cardinal pu4 = proteger(Cours1, Utilisateur(4));
    const Cardinal pg9 = proteger(Cours1, Groupe(9));
    const Cardinal pg4 = proteger(Cours1, Groupe(4));
    const Cardinal autre = proteger(Cours2, Utilisateur(4));
    ASSERT_NE(pu4 * pg9 * pg4 * autre, 0u) << "a number as user and as group are two protections";
    EXPECT_EQ(proteger(Cours1, Utilisateur(4)), 0u) << "the same user twice";
    EXPECT_EQ(protections->AdministresDeCours(Cours1), TypeAdministreDynArray({Groupe(4), Groupe(9), Utilisateur(4)}));
    EXPECT_TRUE(protections->AdministresDeCours(Cours1 + Cours2).isEmpty());
    EXPECT_EQ(protections->ChercherProtection(Cours1, Groupe(9)), pg9);
    EXPECT_EQ(protections->ChercherProtection(Cours2, Groupe(9)), 0u);
    EXPECT_EQ(protections->ListeParCours(Cours1), TCardinalDynArray({pg9, pg4, pu4}));
    EXPECT_EQ(protections->ListeParCoursEtGenre(Cours1, TypeGenreAdministre::Grp), TCardinalDynArray({pg9, pg4}));
    EXPECT_EQ(protections->CopiesGroupeDeCours(Cours1), TCardinalDynArray({9, 4}));
    EXPECT_EQ(protections->CopiesUtilisateurDeCours(Cours1), TCardinalDynArray({4}));
    EXPECT_EQ(protections->ListeParAdministre(Utilisateur(4)), TCardinalDynArray({pu4, autre}));
    EXPECT_EQ(protections->ListeParNumeroEtGenreAdministre(4, TypeGenreAdministre::Grp), TCardinalDynArray({pg4}));
    // The whole-record index: groups by number, then users.
    EXPECT_EQ(protections->IndexAdministre()->Numeros(), TCardinalDynArray({pg4, pg9, pu4, autre}));
    protections->SetProtectionActive(false);
    EXPECT_FALSE(protections->ProtectionActive());
}

TEST_F(Tables, PeriodesDeCalendrier)
{
    auto* periodes = Base->Objet<TXiPeriode>();
    auto* calendriers = Base->Objet<TXiCalendrier>();
    TypeCalendrier cal;
    calendriers->ViderEnregistrement(cal);
    cal.Libelle = u"Semestres"_s;
    const Cardinal c = calendriers->Creer(cal);
    cal.Libelle = u"Trimestres"_s;
    const Cardinal c2 = calendriers->Creer(cal);
    TypePeriode p;
    periodes->ViderEnregistrement(p);
    EXPECT_EQ(p.Couleur, 0x808080);
    EXPECT_EQ(p.Ordre, 0u);
    const auto periode = [&](Cardinal ACalendrier, const QString& ALibelle, Cardinal AOrdre) {
        TypePeriode x;
        periodes->ViderEnregistrement(x);
        x.NumeroCalendrier = ACalendrier;
        x.Libelle = ALibelle;
        x.Ordre = AOrdre;
        return CreerOuZero(periodes, x);
    };
    const Cardinal s2 = periode(c, u"S2"_s, 2);
    const Cardinal s1 = periode(c, u"S1"_s, 1);
    const Cardinal libre = periode(0, u"Libre"_s, 1);
    EXPECT_EQ(periode(c, u"S1"_s, 3), 0u) << "a label twice in one calendar";
    EXPECT_EQ(periode(c, u"S3"_s, 2), 0u) << "an order twice in one calendar";
    EXPECT_NE(periode(c2, u"S1"_s, 1), 0u) << "the same label in another calendar";
    EXPECT_EQ(periodes->ListeParCalendrier(c), TCardinalDynArray({s1, s2}));
    EXPECT_EQ(periodes->ChercherParLibelle(c, u"S2"_s), s2);
    EXPECT_EQ(periodes->ChercherParOrdre(c, 1), s1);
    EXPECT_EQ(periodes->GetLibelle(s1, true), u"Semestres > S1"_s);
    EXPECT_EQ(periodes->GetLibelle(s1, false), u"S1"_s);
    EXPECT_EQ(periodes->GetLibelle(libre, true), u"Libre"_s);
    EXPECT_TRUE(periodes->GetLibelle(0, true).isEmpty());
    // A period that a request names cannot go.
    EXPECT_TRUE(periodes->EstSupprimable(s1));
    TypeDemandeReservation d;
    Base->Objet<TXiDemandeReservation>()->ViderEnregistrement(d);
    d.NumeroPeriodeCalendrier = s1;
    Base->Objet<TXiDemandeReservation>()->Creer(d);
    EXPECT_FALSE(periodes->EstSupprimable(s1));
}

TEST_F(Tables, DisponibilitesDeCoursEtDeRessources)
{
    auto* dispoCours = Base->Objet<TXiDisponibiliteCours>();
    TypeDisponibiliteCours dc;
    dispoCours->ViderEnregistrement(dc);
    EXPECT_EQ(dc.Persistance, TypePersistance::epBase);
    dc.NumeroCours = Cours1;
    dc.Genre = TypeGenreDisponibilite::GRDisponibilite;
    const Cardinal dispo = dispoCours->Creer(dc);
    dc.Genre = TypeGenreDisponibilite::GRVoeu;
    const Cardinal voeu = dispoCours->Creer(dc);
    EXPECT_EQ(dispoCours->ListeParCours(Cours1), TCardinalDynArray({voeu, dispo}));
    EXPECT_EQ(dispoCours->ListeParCoursEtGenre(Cours1, TypeGenreDisponibilite::GRDisponibilite), TCardinalDynArray({dispo}));

    auto* dispoRessources = Base->Objet<TXiDisponibiliteRessource>();
    const auto ajouter = [&](TypeGenreDisponibilite AGenre, Integer ADebut, Integer AFin, const TypeDomaine& ASemaines) {
        TypeDisponibiliteRessource d;
        d.Genre = AGenre;
        d.NumeroRessource = Salle;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.DomaineDisponibilite = ASemaines;
        return dispoRessources->Creer(d);
    };
    TypeDomaine uneADix;
    uneADix.AjouterIntervalle(1, 10);
    const Cardinal indispo = ajouter(TypeGenreDisponibilite::GRDisponibilite, 4, 6, uneADix);
    const Cardinal v = ajouter(TypeGenreDisponibilite::GRVoeu, 0, 5, Semaines({20}));
    EXPECT_EQ(dispoRessources->DisponibilitesDeRessource(Salle), TCardinalDynArray({v, indispo}));
    EXPECT_EQ(dispoRessources->DisponibilitesDeRessourceSurDomaine(Salle, Semaines({3})), TCardinalDynArray({indispo}));
    EXPECT_EQ(dispoRessources->DisponibilitesDeRessourceDeGenres(Salle, {TypeGenreDisponibilite::GRVoeu}), TCardinalDynArray({v}));
    TypeDomaine i, w;
    dispoRessources->DomainesALaPlaceDesRessources({Salle}, 6, Semaines({3}), i, w);
    EXPECT_EQ(i, uneADix) << "the whole weeks of the run, not their part in the domain";
    EXPECT_TRUE(w.EstVide());
    dispoRessources->DomainesALaPlaceDesRessources({Salle}, 7, Semaines({3}), i, w);
    EXPECT_TRUE(i.EstVide());
    dispoRessources->DomainesALaPlaceDesRessources({}, 5, uneADix, i, w);
    EXPECT_TRUE(i.EstVide() && w.EstVide());
    TypeDisponibiliteRessource a = dispoRessources->Lire(indispo);
    TypeDisponibiliteRessource b = a;
    EXPECT_TRUE(TXiDisponibiliteRessource::DisponibilitesEgales(a, b));
    b.Ident += 1;
    EXPECT_FALSE(TXiDisponibiliteRessource::DisponibilitesEgales(a, b));
}

TEST_F(Tables, AnnulationsEtRattrapages)
{
    auto* motifs = Base->Objet<TXiMotifAnnulation>();
    auto* annulations = Base->Objet<TXiAnnulationCours>();
    auto* ressources = Base->Objet<TXiRelationAnnulationCoursRessource>();
    auto* rattrapages = Base->Objet<TXiRelationAnnulationCoursSeanceRattrapage>();
    EXPECT_EQ(motifs->NumeroMotifParDefaut(), 0u);
    TypeMotifAnnulation m;
    m.Libelle = u"Grève"_s;
    const Cardinal greve = motifs->Creer(m);
    m.Libelle = u"Maladie"_s;
    m.EstDefaut = true;
    const Cardinal maladie = motifs->Creer(m);
    m.Libelle = u"Grève"_s;
    EXPECT_EQ(CreerOuZero(motifs, m), 0u);
    EXPECT_EQ(motifs->NumeroDeLibelle(u"Grève"_s), greve);
    EXPECT_EQ(motifs->NumeroMotifParDefaut(), maladie);

    TypeAnnulationCours a;
    a.NumeroCours = Cours1;
    a.NumeroMatiere = Matiere;
    a.NumeroTypologie = Aucune;
    a.NumeroPonderationApresApport = a.NumeroPonderationAvantApport = a.NumeroPonderationT2 = Ponderation;
    a.NumeroMotifAnnulation = greve;
    a.Modifiant.Init(TypeGenreModifiant::dmRessource, Salle);
    const Cardinal annulation = annulations->Creer(a);
    EXPECT_EQ(annulations->AnnulationsDuCours(Cours1), TCardinalDynArray({annulation}));
    EXPECT_EQ(annulations->AnnulationsDuModifiant(TypeGenreModifiant::dmRessource, Salle), TCardinalDynArray({annulation}));
    EXPECT_TRUE(annulations->AnnulationsDuModifiant(TypeGenreModifiant::dmUtilisateur, Salle).isEmpty());
    const auto concerner = [&](Integer AOrdre) {
        TypeRelationAnnulationCoursRessource r;
        r.NumeroAnnulationCours = annulation;
        r.NumeroRessource = Salle;
        r.NumeroOrdre = AOrdre;
        return CreerOuZero(ressources, r);
    };
    const Cardinal r1 = concerner(1);
    EXPECT_EQ(ressources->RelationUniqueDeAnnulationEtRessource(annulation, Salle), r1);
    const Cardinal r2 = concerner(2);
    EXPECT_EQ(concerner(2), 0u);
    EXPECT_EQ(ressources->RelationsDeAnnulation(annulation), TCardinalDynArray({r1, r2}));
    EXPECT_EQ(ressources->RelationUniqueDeAnnulationEtRessource(annulation, Salle), 0u);
    TypeRelationAnnulationCoursSeanceRattrapage rat;
    rat.NumeroAnnulationCours = annulation;
    rat.NumeroCours = Cours2;
    const Cardinal lien = rattrapages->Creer(rat);
    EXPECT_EQ(rattrapages->NumeroRelationRattrapage(Cours2, annulation), lien);
    EXPECT_EQ(rattrapages->RattrapagesDuCours(Cours2), TCardinalDynArray({lien}));
    rat.NumeroCours = 0;
    EXPECT_THROW(rattrapages->Creer(rat), Exception) << "a make-up link needs its course";
}

TEST_F(Tables, ModelesEtMatieres)
{
    auto* modeles = Base->Objet<TXiModeleCours>();
    TypeModeleCours m;
    modeles->ViderEnregistrement(m);
    EXPECT_EQ(m.Duree, 4) << "two hours of two places";
    EXPECT_EQ(m.NumeroTypologie, Aucune);
    EXPECT_EQ(m.NumeroPonderationAvantApport, Ponderation);
    EXPECT_EQ(m.Fractionnement, TypeGenreFractionnement::SansSuperposition);
    m.Nom = u"TP"_s;
    m.Duree = 6;
    const Cardinal tp = modeles->Creer(m);
    EXPECT_EQ(CreerOuZero(modeles, m), 0u) << "two models of one name";
    m.Nom = u"Sans typologie"_s;
    m.NumeroTypologie = 0;
    EXPECT_THROW(modeles->Creer(m), Exception);
    EXPECT_EQ(modeles->ChercherParNom(u"TP"_s), tp);
    EXPECT_EQ(modeles->DureeModele(tp), 6);
    EXPECT_EQ(modeles->DureeModele(tp + 1), 4);

    auto* matieres = Base->Objet<TXiMatiere>();
    TypeMatiere s;
    matieres->ViderEnregistrement(s);
    EXPECT_EQ(s.CouleurMatiere, 0x808080);
    EXPECT_TRUE(s.EspacePublie.Contient(TypeEspacePublie::EP_Invite) && s.EspacePublie.Contient(TypeEspacePublie::EP_TousSaufInvite));
    EXPECT_EQ(s.Proprietaire, 0u);
    s.Libelle = u"Maths"_s;
    s.CodeMatiere = u"M2"_s;
    const Cardinal m2 = matieres->Creer(s);
    EXPECT_EQ(matieres->ChercherParLibelleEtCode(u"Maths"_s, u"M2"_s), m2);
    EXPECT_EQ(matieres->ChercherParLibelle(u"Maths"_s), Matiere);
    EXPECT_EQ(matieres->GetRessourceEx(m2), TypeRessourceEx::Create(TypeGenreRessourceEx::MatiereEx, m2));
    EXPECT_EQ(matieres->GetEnsembleRessourceEx({m2, Matiere, m2}).Count(), 2);
    EXPECT_TRUE(matieres->GetLibelle(0).isEmpty());
}

} // namespace
