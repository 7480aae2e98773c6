// The hand-written operations of the reference tables that stand alone:
// teacher statuses, hourly costs, trainings, authorisation profiles and
// their older forms, students' ages and addresses, user copies and the
// users base they read, sites, calendars, headers and SMS templates.

#include "model/TableCP_SMSType.h"
#include "model/TableOB_AutorisationProfesseur.h"
#include "model/TableOB_Calendrier.h"
#include "model/TableOB_CopieUtilisateur.h"
#include "model/TableOB_CoutHoraire.h"
#include "model/TableOB_Eleve.h"
#include "model/TableOB_Entete.h"
#include "model/TableOB_Formation.h"
#include "model/TableOB_SMSType.h"
#include "model/TableOB_Site.h"
#include "model/TableOB_StatutProfesseur.h"

#include "compat/rtl/DateTime.h"
#include "core/xi/DbgXi.h"
#include "model/TableCP_O365.h"
#include "compat/rtl/Format.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

using namespace Qt::StringLiterals;

// ---------------------------------------------------------------------------
// Teacher statuses.

struct StatutsProfesseurs : ::testing::Test
{
    TParametresTemps* Temps = Nouveau<TParametresTemps>();
    TXiStatutProfesseur* Statuts = Nouveau<TXiStatutProfesseur>(Temps);

    ~StatutsProfesseurs() override
    {
        Liberer(Statuts);
        Liberer(Temps);
    }
    Cardinal Statut(const QString& ANom, Integer AQuotite, Integer AT1, Integer AT3, Integer AT2Forfait = 0, bool ADefaut = false)
    {
        TypeStatutProfesseur s;
        Statuts->ViderEnregistrement(s);
        s.Nom = ANom;
        s.Quotite = AQuotite;
        s.T1 = AT1;
        s.T3 = AT3;
        s.T2Forfait = AT2Forfait;
        s.Defaut = ADefaut;
        return Statuts->Creer(s);
    }
};

TEST_F(StatutsProfesseurs, RatioEtRepartitionDeT2)
{
    const Cardinal moitie = Statut(u"Moitié"_s, 1000, 400, 400);    // (1000-400-400)/400
    const Cardinal sansT1 = Statut(u"Sans T1"_s, 1000, 0, 0);
    const Cardinal forfait = Statut(u"Forfait"_s, 1000, 200, 300, 100); // 400/200
    EXPECT_DOUBLE_EQ(Statuts->RatioT2(moitie), 0.5);
    EXPECT_DOUBLE_EQ(Statuts->RatioT2(forfait), 2.0);
    EXPECT_DOUBLE_EQ(Statuts->RatioT2(sansT1), 0.0);
    EXPECT_DOUBLE_EQ(Statuts->RatioT2(0), 0.0);
    EXPECT_THROW((void)Statuts->RatioT2(99), EExceptionArticleInexistant);
    EXPECT_EQ(Statuts->QuotiteRestante(forfait), 400);
    EXPECT_EQ(Statuts->QuotiteRestante(99), 0);

    // Halves go to the even neighbour.
    struct Cas
    {
        Integer Montant;
        Integer Attendu;
    };
    for (const Cas c : {Cas{5, 2}, Cas{7, 4}, Cas{1, 0}, Cas{3, 2}, Cas{-5, -2}, Cas{4, 2}})
        EXPECT_EQ(Statuts->RepartirT2(moitie, c.Montant), c.Attendu) << c.Montant;
    EXPECT_EQ(Statuts->RepartirT2(sansT1, 7), 0);
}

TEST_F(StatutsProfesseurs, StatutLePlusProche)
{
    const Cardinal moitie = Statut(u"Moitié"_s, 1000, 400, 400);      // 5000
    const Cardinal quart = Statut(u"Quart"_s, 1000, 400, 500);        // 2500
    const Cardinal memeQuart = Statut(u"Même quart"_s, 500, 200, 250); // 2500
    (void)memeQuart;
    EXPECT_EQ(Statuts->StatutLePlusProche(0.0), 0u) << "nothing is nearer than the target itself";
    EXPECT_EQ(Statuts->StatutLePlusProche(2500.0), quart) << "the first of two equal ratios";
    EXPECT_EQ(Statuts->StatutLePlusProche(2600.0), quart);
    EXPECT_EQ(Statuts->StatutLePlusProche(4000.0), moitie);
}

TEST_F(StatutsProfesseurs, ParDefautEtDomaineDUnNouveauStatut)
{
    Temps->SetNombreSemaines(44);
    TypeStatutProfesseur s;
    Statuts->ViderEnregistrement(s);
    EXPECT_EQ(s.QuotiteHebdomadaire, 2100);
    EXPECT_EQ(s.DomaineApplication.PremierCycle(), 1);
    EXPECT_EQ(s.DomaineApplication.DernierCycle(), 44);
    EXPECT_EQ(s.DomaineApplication.NombreCycles(), 44);
    Temps->SetLectureCFAActive([] { return Boolean(true); });
    Statuts->ViderEnregistrement(s);
    EXPECT_EQ(s.DomaineApplication.DernierCycle(), 41);

    EXPECT_EQ(Statuts->StatutParDefaut(), 0u);
    Statut(u"A"_s, 1, 1, 0);
    const Cardinal b = Statut(u"B"_s, 1, 1, 0, 0, true);
    Statut(u"C"_s, 1, 1, 0, 0, true);
    EXPECT_EQ(Statuts->StatutParDefaut(), b);
    EXPECT_EQ(Statuts->NumeroParNom(u"b"_s), b);
}

TEST_F(StatutsProfesseurs, LaProtectionSePerdQuandLaTableEstVidee)
{
    const Cardinal protege = Statut(u"Protégé"_s, 1, 1, 0);
    const Cardinal libre = Statut(u"Libre"_s, 1, 1, 0);
    Statuts->ProtegerStatut(protege);
    EXPECT_FALSE(Statuts->EstModifiable(protege));
    EXPECT_FALSE(Statuts->EstSupprimable(protege));
    EXPECT_TRUE(Statuts->EstModifiable(libre));
    EXPECT_TRUE(Statuts->EstSupprimable(libre));

    Statuts->Vider();
    EXPECT_EQ(Statut(u"Protégé"_s, 1, 1, 0), protege) << "the same number again";
    EXPECT_TRUE(Statuts->EstModifiable(protege));
    EXPECT_TRUE(Statuts->EstSupprimable(protege));
}

// The protected set follows the table's transactions: a rolled back level
// takes its protections away and gives back those that emptying the table
// dropped; a committed one keeps what it did, nested levels included.
TEST_F(StatutsProfesseurs, LaProtectionSuitLesTransactions)
{
    const Cardinal ancien = Statut(u"Ancien"_s, 1, 1, 0);
    Statuts->ProtegerStatut(ancien);

    // Created and protected in a level that is rolled back: the number comes
    // free again, and the article that takes it next is not protected.
    Statuts->DebuterTransaction();
    const Cardinal transitoire = Statut(u"Transitoire"_s, 1, 1, 0);
    Statuts->ProtegerStatut(transitoire);
    EXPECT_FALSE(Statuts->EstSupprimable(transitoire));
    Statuts->AnnulerTransaction();
    EXPECT_EQ(Statut(u"Suivant"_s, 1, 1, 0), transitoire) << "the freed number is taken again";
    EXPECT_TRUE(Statuts->EstModifiable(transitoire));
    EXPECT_TRUE(Statuts->EstSupprimable(transitoire));
    EXPECT_FALSE(Statuts->EstSupprimable(ancien));

    // Emptied in a level that is rolled back: the articles and their
    // protection come back together.
    Statuts->DebuterTransaction();
    Statuts->Vider();
    EXPECT_FALSE(Statuts->EstProtege(ancien));
    Statuts->AnnulerTransaction();
    EXPECT_TRUE(Statuts->ArticleExiste(ancien));
    EXPECT_TRUE(Statuts->EstProtege(ancien));
    EXPECT_FALSE(Statuts->EstModifiable(ancien));

    // An inner level rolled back inside an outer one that is committed.
    Statuts->DebuterTransaction();
    Statuts->ProtegerStatut(transitoire);
    Statuts->DebuterTransaction();
    Statuts->Vider();
    Statuts->AnnulerTransaction();
    EXPECT_TRUE(Statuts->EstProtege(transitoire));
    EXPECT_TRUE(Statuts->EstProtege(ancien));
    Statuts->ValiderTransaction();
    EXPECT_TRUE(Statuts->EstProtege(transitoire)) << "kept by the commit";

    // A level that protects nothing new still gives back what it dropped.
    Statuts->DebuterTransaction();
    Statuts->DebuterTransaction();
    Statuts->Vider();
    Statuts->ValiderTransaction();
    EXPECT_FALSE(Statuts->EstProtege(ancien));
    Statuts->AnnulerTransaction();
    EXPECT_TRUE(Statuts->EstProtege(ancien));
    EXPECT_TRUE(Statuts->EstProtege(transitoire));
}

// ---------------------------------------------------------------------------
// Hourly costs and trainings.

TEST(CoutsHoraires, NumeroParValeurCompareExactement)
{
    auto* couts = Nouveau<TXiCoutHoraire>();
    TypeCoutHoraire c;
    c.Valeur = 12.50001;
    const Cardinal proche = couts->Creer(c);
    EXPECT_EQ(couts->NumeroParValeur(12.5), 0u);
    c.Valeur = 12.5;
    const Cardinal exact = couts->Creer(c);
    EXPECT_EQ(couts->NumeroParValeur(12.5), exact);
    EXPECT_EQ(couts->NumeroParValeur(12.50001), proche);
    c.Valeur = 12.5;
    EXPECT_EQ(couts->CreerArticle(c), 0u) << "an amount is one article";
    EXPECT_TRUE(couts->EstSupprimable(exact)) << "nothing names it";
    Liberer(couts);
}

TEST(Formations, ListeLibellesTrieeSansCasse)
{
    auto* formations = Nouveau<TXiFormation>();
    TypeFormation f;
    for (const QString& nom : {u"b"_s, u"Z"_s, u"A"_s}) {
        f.Nom = nom;
        (void)formations->Creer(f);
    }
    EXPECT_EQ(formations->ListeLibelles({}), QString());
    EXPECT_EQ(formations->ListeLibelles({3, 1}), u"A, b"_s);
    EXPECT_EQ(formations->ListeLibelles({2, 99, 1, 2}), u"b, Z, Z"_s) << "missing skipped, repeats kept";
    EXPECT_EQ(formations->NumeroParNom(u"z"_s), 2u);
    EXPECT_EQ(formations->GetLibelle(0), QString());
    Liberer(formations);
}

// ---------------------------------------------------------------------------
// Authorisation profiles.

TEST(ProfilsAutorisation, NouveauProfilEtProfilPredefini)
{
    auto* profils = Nouveau<TXiAutorisationProfesseur>();
    TypeAutorisationProfesseur p;
    profils->ViderEnregistrement(p);
    EXPECT_EQ(p.OrigineCreation, TypeOrigineCreationAutorisationProfesseur::OCAPr_Utilisateur);
    const TypeRubriqueAutorisationProfesseur& ob = p.Autorisations[TypeModeConnectionProfesseur::MCP_OB];
    const TypeRubriqueAutorisationProfesseur& net = p.Autorisations[TypeModeConnectionProfesseur::MCP_Net];
    EXPECT_FALSE(ob.Accueil.Afficher || ob.Cours.AutoriserKRTICal || ob.Absence.AutoriserSaisie || ob.Autre.ListeEleves)
        << "no right through the desktop client";
    EXPECT_EQ(ob.Cours.LimiterSaisieIndisponibilitesNombreSemaines, 0u);
    EXPECT_TRUE(net.Accueil.Afficher);
    EXPECT_EQ(net.Cours.LimiterSaisieIndisponibilitesNombreSemaines, 2u);
    EXPECT_EQ(net.Enseignements.TailleMaxPieceJointe, 10u);
    EXPECT_EQ(net.Absence.NombreLimiteJoursPrecedents, 3u);
    EXPECT_FALSE(net.InfoPerso.ModifierPhoto);
    EXPECT_FALSE(net.Notation.ModifierCoefficientServices);
    EXPECT_FALSE(net.Autre.KRTEtRecapProfesseurs);
    EXPECT_TRUE(net.Autre.AccederLimiteClassesElevesConcernes);

    p.Libelle = u"Utilisateur"_s;
    const Cardinal utilisateur = profils->Creer(p);
    p.Libelle = u"Prédéfini"_s;
    p.OrigineCreation = TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
    const Cardinal predefini = profils->Creer(p);
    p.Libelle = u"Autre"_s;
    p.OrigineCreation = TypeOrigineCreationAutorisationProfesseur::OCAPr_Utilisateur;
    (void)profils->Creer(p);
    EXPECT_EQ(profils->ProfilPredefini(), predefini);
    EXPECT_EQ(profils->ProfilPredefiniDOrigine(TypeOrigineCreationAutorisationProfesseur::OCAPr_Utilisateur), 0u);
    EXPECT_FALSE(profils->EstSupprimable(0));
    EXPECT_FALSE(profils->EstSupprimable(predefini));
    EXPECT_FALSE(profils->EstModifiable(predefini));
    EXPECT_TRUE(profils->EstSupprimable(utilisateur));
    EXPECT_EQ(profils->NumeroParLibelle(u"PRÉDÉFINI"_s), predefini);
    Liberer(profils);
}

TEST(ProfilsAutorisation, FormesAnciennesConverties)
{
    TypeModeAutorisationProfesseur_Avant12_0_1 a12;
    TypeRubriqueAutorisationProfesseur_Avant12_0_1& r12 = a12[TypeModeConnectionProfesseur::MCP_Net];
    r12.Absence.AutoriserSaisie = true;
    r12.Absence.NombreLimiteJoursPrecedents = 4;
    r12.Cours.AutoriserKRTICal = true;
    r12.Cours.LimiterSaisieIndisponibilitesNombreSemaines = 6;
    r12.Autre.ListeEleves = true;
    r12.Notation.SaisieNotes = true;
    const TypeModeAutorisationProfesseur c12 = Convertir(a12);
    const TypeRubriqueAutorisationProfesseur& n12 = c12[TypeModeConnectionProfesseur::MCP_Net];
    EXPECT_TRUE(n12.Absence.AutoriserSaisieAbsences && n12.Absence.AutoriserSaisieRetards && n12.Absence.AutoriserSaisieDispenses);
    EXPECT_TRUE(n12.Absence.AutoriserSaisieSurAbsenceSecretaire);
    EXPECT_EQ(n12.Absence.NombreLimiteJoursPrecedents, 4u);
    EXPECT_TRUE(n12.Accueil.Afficher);
    EXPECT_FALSE(n12.Cours.AutoriserAnnulationCours);
    EXPECT_TRUE(n12.Cours.AutoriserKRTICal);
    EXPECT_EQ(n12.Cours.LimiterSaisieIndisponibilitesNombreSemaines, 6u) << "fields move to their new place";
    EXPECT_TRUE(n12.Autre.ListeEleves);
    EXPECT_FALSE(n12.Autre.TrombinoscopeEnseignants);
    EXPECT_TRUE(n12.Notation.SaisieNotes);
    EXPECT_TRUE(n12.Notation.AfficherTousLesServices);
    EXPECT_FALSE(n12.Notation.AutoriserSaisieNotesAppreciationsCoordinateur);
    const TypeRubriqueAutorisationProfesseur& o12 = c12[TypeModeConnectionProfesseur::MCP_OB];
    EXPECT_FALSE(o12.Absence.AutoriserSaisieAbsences);
    EXPECT_TRUE(o12.Absence.AutoriserSaisieSurAbsenceSecretaire) << "the older form had no such right: granted";

    TypeModeAutorisationProfesseur_Avant13_0_0 a13;
    a13[TypeModeConnectionProfesseur::MCP_Net].Absence.AutoriserSaisieSurAbsenceSecretaire = false;
    const TypeRubriqueAutorisationProfesseur n13 = Convertir(a13)[TypeModeConnectionProfesseur::MCP_Net];
    EXPECT_FALSE(n13.Absence.AutoriserSaisieSurAbsenceSecretaire) << "kept from 12.0.1 on";
    EXPECT_TRUE(n13.Accueil.Afficher);
    EXPECT_TRUE(n13.Notation.AfficherTousLesServices);

    TypeModeAutorisationProfesseur_Avant14_0_0 a14;
    a14[TypeModeConnectionProfesseur::MCP_Net].Cours.AutoriserAnnulationCours = true;
    const TypeRubriqueAutorisationProfesseur n14 = Convertir(a14)[TypeModeConnectionProfesseur::MCP_Net];
    EXPECT_FALSE(n14.Accueil.Afficher) << "kept from 13.0.0 on";
    EXPECT_TRUE(n14.Cours.AutoriserAnnulationCours);
    EXPECT_TRUE(n14.Notation.AfficherTousLesServices);
    EXPECT_FALSE(n14.Enseignements.AutoriserConsultationEvaluations);
    EXPECT_FALSE(n14.InfoPerso.ModifierPhoto);

    TypeModeAutorisationProfesseur_Avant15_0_0 a15;
    TypeRubriqueAutorisationProfesseur_Avant15_0_0& r15 = a15[TypeModeConnectionProfesseur::MCP_Net];
    r15.Notation.AfficherTousLesServices = false;
    r15.InfoPerso.ModifierPhoto = true;
    r15.Autre.KRTMatieres = true;
    r15.Absence.AutoriserSaisie = false;
    const TypeRubriqueAutorisationProfesseur n15 = Convertir(a15)[TypeModeConnectionProfesseur::MCP_Net];
    EXPECT_FALSE(n15.Notation.AfficherTousLesServices) << "kept from 14.0.0 on";
    EXPECT_TRUE(n15.InfoPerso.ModifierPhoto);
    EXPECT_TRUE(n15.Autre.KRTMatieres);
    EXPECT_FALSE(n15.Autre.TrombinoscopeEnseignants);
    EXPECT_FALSE(n15.Absence.AutoriserSaisieAbsences);
}

// ---------------------------------------------------------------------------
// Students: ages, contribution and addresses.

struct Eleves : ::testing::Test
{
    TXiEleve* Table = Nouveau<TXiEleve>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, nullptr, nullptr, nullptr);
    TDateTime Aujourdhui;

    Eleves()
    {
        Table->SetHorloge([this] { return Aujourdhui; });
    }
    ~Eleves() override { Liberer(Table); }

    Cardinal Eleve(const QString& ANom, TDateTime ANaissance = TDateTime())
    {
        TypeEleve e;
        Table->ViderEnregistrement(e);
        e.Nom = ANom;
        e.InfoNaissance.Date = ANaissance;
        return Table->Creer(e);
    }
};

TEST_F(Eleves, MajeurOuMineurAutourDuDixHuitiemeAnniversaire)
{
    const Cardinal mars = Eleve(u"Mars"_s, EncodeDate(2006, 3, 15));
    const Cardinal bissextile = Eleve(u"Bissextile"_s, EncodeDate(2008, 2, 29));
    const Cardinal sansDate = Eleve(u"Sans date"_s);

    struct Cas
    {
        TDateTime Jour;
        Cardinal Eleve;
        bool Majeur;
    };
    const Cas cas[] = {
        {EncodeDate(2024, 3, 14), mars, false},
        {EncodeDate(2024, 3, 15) + 0.25, mars, true}, // the hour does not count
        {EncodeDate(2024, 2, 20), mars, false},
        {EncodeDate(2025, 1, 1), mars, true},
        {EncodeDate(2023, 12, 31), mars, false},
        {EncodeDate(2026, 2, 28), bissextile, false},
        {EncodeDate(2026, 3, 1), bissextile, true},
        {EncodeDate(2026, 2, 28) + 0.99, bissextile, false},
    };
    for (const Cas& c : cas) {
        Aujourdhui = c.Jour;
        SCOPED_TRACE(DateToStr(c.Jour).toStdString());
        EXPECT_EQ(Table->EstMajeur(c.Eleve), c.Majeur);
        EXPECT_EQ(Table->EstMineur(c.Eleve), !c.Majeur);
    }
    EXPECT_FALSE(Table->EstMajeur(sansDate));
    EXPECT_FALSE(Table->EstMineur(sansDate));
    EXPECT_THROW((void)Table->EstMajeur(99), EExceptionArticleInexistant);
    EXPECT_THROW((void)Table->EstMineur(0), EExceptionArticleInexistant);
}

TEST_F(Eleves, CotisationsEtAdresses)
{
    const Cardinal a = Eleve(u"A"_s);
    const Cardinal b = Eleve(u"B"_s);
    TypeEleve e = Table->Lire(a);
    e.Cotisation = TypeCotisation::TC_Non;
    e.Adresse.Adresse1 = u"1 rue des Lilas"_s;
    e.Adresse.Ville = 3;
    Table->Modifier(a, e);
    EXPECT_TRUE(Table->TousCotisationNon({a, 99}));
    EXPECT_FALSE(Table->TousCotisationNon({a, b}));
    EXPECT_TRUE(Table->TousCotisationNon({}));

    e = Table->Lire(b);
    e.Adresse.Adresse1 = u"1 RUE DES LILAS"_s;
    e.Adresse.Ville = 3;
    Table->Modifier(b, e);
    EXPECT_TRUE(Table->OntMemeAdresse({99, a, b})) << "lines compared ignoring case";
    e.Adresse.NumeroPays = 1;
    Table->Modifier(b, e);
    EXPECT_FALSE(Table->OntMemeAdresse({a, b}));
    EXPECT_TRUE(Table->OntMemeAdresse({b}));
    EXPECT_TRUE(Table->OntMemeAdresse({}));
}

TEST_F(Eleves, NouvelEleveEtNumeroDOrdre)
{
    TypeEleve e;
    Table->ViderEnregistrement(e);
    EXPECT_TRUE(e.EstPublie);
    EXPECT_TRUE(e.DestinataireEnvoiInfo);
    EXPECT_FALSE(e.AvecReceptionSMS);
    EXPECT_EQ(e.Proprietaire, 0u);

    // Students without order number stay out of its index; two with the same
    // identity may come from a file.
    const Cardinal sans = Eleve(u"Sans"_s);
    (void)sans;
    EXPECT_EQ(Table->IndexNumeroDOrdre()->NbArticles(), 0);
    e.Nom = u"Double"_s;
    const Cardinal premier = Table->Creer(e);
    EXPECT_EQ(Table->CreerArticle(e), 0u) << "a local creation may not repeat the identity";
    Cardinal second = 0;
    Table->DebuterChargement();
    second = Table->CreerArticle(e);
    Table->TerminerChargement();
    EXPECT_NE(second, 0u) << "a loaded article keeps its duplicate";
    EXPECT_EQ(Table->NumeroParIdentite(u"double"_s, QString(), TDateTime(), QString()), premier);
    EXPECT_EQ(Table->NumeroParIdentifiant(QString()), 0u);
    EXPECT_EQ(TXiEleve::GetRessourceEx(premier).Genre, TypeGenreRessourceEx::EleveEx);
}

// ---------------------------------------------------------------------------
// User copies and the users base.

class TUtilisateursEssai : public TObjetInterfacable, public virtual IUtilisateursBase, public virtual IAccesUtilisateursCopies
{
    CV_CLASSE(TUtilisateursEssai, TObjetInterfacable)
    CV_INTERFACES(TUtilisateursEssai, IUtilisateursBase, IAccesUtilisateursCopies)

public:
    TUtilisateursEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    QHash<Cardinal, Cardinal> NumerosParIdent;
    QHash<Cardinal, QString> Civilites;
    bool Charge = true;

    Cardinal NumeroParIdent(Cardinal AIdent) override { return NumerosParIdent.value(AIdent); }
    bool LireCivilite(Cardinal ANumero, QString& ACivilite) override
    {
        if (!Civilites.contains(ANumero))
            return false;
        ACivilite = Civilites.value(ANumero);
        return true;
    }
    Ref<IUtilisateursBase> GetBaseUtilisateurs() override
    {
        return Charge ? Ref<IUtilisateursBase>(static_cast<IUtilisateursBase*>(this)) : Ref<IUtilisateursBase>();
    }
};

class TUtilisateurConnecteEssai : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte
{
    CV_CLASSE(TUtilisateurConnecteEssai, TObjetInterfacable)
    CV_INTERFACES(TUtilisateurConnecteEssai, IGestionUtilisateurConnecte)

public:
    TUtilisateurConnecteEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    Cardinal Numero = 0;
    Cardinal NumeroUtilisateurConnecte() override { return Numero; }
    bool PeutDesignerCalendrierParDefaut() override { return false; }
};

struct CopiesUtilisateurs : ::testing::Test
{
    TDictionnaireExtensions* Extensions = Nouveau<TDictionnaireExtensions>();
    Ref<TUtilisateursEssai> Utilisateurs = NouveauRef<TUtilisateursEssai>();
    Ref<TUtilisateurConnecteEssai> Connecte = NouveauRef<TUtilisateurConnecteEssai>();
    TXiCopieUtilisateur* Copies = nullptr;

    CopiesUtilisateurs()
    {
        Copies = Nouveau<TXiCopieUtilisateur>(Ref<IGestionUtilisateurConnecte>(Connecte.Get()));
        Copies->SetDictionnaireExtensions(Extensions);
        Extensions->AjouterExtension(IAccesUtilisateursCopies::IID, Ref<IInterface>(static_cast<IAccesUtilisateursCopies*>(Utilisateurs.Get())));
    }
    ~CopiesUtilisateurs() override
    {
        Liberer(Copies);
        Liberer(Extensions);
    }
    Cardinal Copie(Cardinal AIdentOriginal, Cardinal ANoOriginal, const QString& ANom, const QString& APrenom,
                   Cardinal AGroupe = 0)
    {
        TypeCopieUtilisateur c;
        c.IdentOriginal = AIdentOriginal;
        c.NoOriginal = ANoOriginal;
        c.Nom = ANom;
        c.Prenom = APrenom;
        c.NoCopieGroupe = AGroupe;
        return Copies->Creer(c);
    }
};

TEST_F(CopiesUtilisateurs, RecherchesEtUtilisateurConnecte)
{
    const Cardinal a = Copie(10, 1, u"Dupont"_s, u"Marie"_s, 7);
    const Cardinal b = Copie(20, 1, u"Durand"_s, u"Paul"_s, 7);
    const Cardinal zero = Copie(30, 0, u"Sans"_s, u"Numéro"_s);
    (void)zero;
    EXPECT_EQ(Copies->NumeroCopieDUtilisateur(1), a) << "the lower of two copies";
    EXPECT_EQ(Copies->NumeroCopieDUtilisateur(0), 0u);
    EXPECT_EQ(Copies->NumeroCopieDIdentOriginal(20), b);
    EXPECT_EQ(Copies->NumeroParNomPrenom(u"DUPONT"_s, u"marie"_s), a);
    EXPECT_EQ(Copies->NumeroParNomPrenom(QString(), QString()), 0u);
    EXPECT_EQ(Copies->ListeParCopieGroupe(7), TCardinalDynArray({a, b}));

    EXPECT_EQ(Copies->NumeroCopieUtilisateurCourant(), 0u);
    Connecte->Numero = 1;
    EXPECT_EQ(Copies->NumeroCopieUtilisateurCourant(), a);
    EXPECT_EQ(Copies->NoCopieGroupeCourant(), 7u);
    EXPECT_EQ(Copies->ModifiantCourant().Genre, TypeGenreModifiant::dmUtilisateur);
    EXPECT_EQ(Copies->ModifiantCourant().Numero, a);
}

TEST_F(CopiesUtilisateurs, NomAffiche)
{
    Utilisateurs->Civilites = {{1, u"Mme"_s}, {2, QString()}};
    const Cardinal civilite = Copie(10, 1, u"Dupont"_s, u"Marie"_s);
    const Cardinal sansCivilite = Copie(20, 2, u"Durand"_s, u"Paul"_s);
    const Cardinal parti = Copie(30, 3, u"Martin"_s, u"Léa"_s);
    const Cardinal sansPrenom = Copie(40, 1, u"Seul"_s, QString());
    const Cardinal sansNom = Copie(50, 1, QString(), u"Prénom"_s);
    EXPECT_EQ(Copies->NomUtilisateur(civilite), u"Mme Dupont Marie"_s);
    EXPECT_EQ(Copies->NomUtilisateur(sansCivilite), u"Durand Paul"_s);
    EXPECT_EQ(Copies->NomUtilisateur(parti), u"Martin Léa"_s);
    EXPECT_EQ(Copies->NomUtilisateur(sansPrenom), u"Mme Seul"_s);
    EXPECT_EQ(Copies->NomUtilisateur(sansNom), QString());
    EXPECT_EQ(Copies->NomUtilisateur(99), QString());
}

TEST_F(CopiesUtilisateurs, SynchroniserLesNumerosOriginaux)
{
    const Cardinal stable = Copie(10, 1, u"A"_s, QString());
    const Cardinal renumerote = Copie(20, 2, u"B"_s, QString());
    const Cardinal disparu = Copie(30, 3, u"C"_s, QString());
    Utilisateurs->NumerosParIdent = {{10, 1}, {20, 5}};
    Copies->SynchroniserNumerosOriginaux();
    EXPECT_EQ(Copies->Lire(stable).NoOriginal, 1u);
    EXPECT_EQ(Copies->Lire(renumerote).NoOriginal, 5u);
    EXPECT_EQ(Copies->Lire(disparu).NoOriginal, 0u);
    EXPECT_EQ(Copies->NumeroCopieDUtilisateur(5), renumerote) << "the index follows";
}

TEST_F(CopiesUtilisateurs, SansBaseUtilisateurs)
{
    const Cardinal c = Copie(10, 1, u"A"_s, QString());
    Utilisateurs->Charge = false;
    Utilisateurs->NumerosParIdent = {{10, 4}};
    try {
        Copies->SynchroniserNumerosOriginaux();
        ADD_FAILURE() << "no users base";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), u"Base utilisateurs non assignée"_s);
    }
    EXPECT_EQ(Copies->Lire(c).NoOriginal, 1u) << "nothing changed";
    EXPECT_THROW((void)Copies->NomUtilisateur(c), Exception);
    EXPECT_EQ(Copies->NomUtilisateur(99), QString()) << "no copy: nothing asked of the users base";
}

// ---------------------------------------------------------------------------
// Sites, calendars and headers: the default articles they protect.

TEST(TableSites, SiteParDefautEtCouleur)
{
    auto* sites = Nouveau<TXiSite>();
    TypeSite s;
    sites->ViderEnregistrement(s);
    EXPECT_EQ(s.Couleur, CCouleurFaceBouton);
    EXPECT_FALSE(s.EstParDefaut);
    s.Nom = u"Nord"_s;
    const Cardinal nord = sites->Creer(s);
    s.Nom = u"Sud"_s;
    s.EstParDefaut = true;
    const Cardinal sud = sites->Creer(s);
    s.Nom = u"Est"_s;
    const Cardinal est = sites->Creer(s);
    EXPECT_EQ(sites->SiteParDefaut(CUsageSiteSalle), sud);
    EXPECT_EQ(sites->SiteParDefaut(0), sud);
    EXPECT_EQ(sites->SiteParDefaut(CUsageSiteCours), 0u);
    EXPECT_FALSE(sites->EstSupprimable(sud));
    EXPECT_FALSE(sites->EstSupprimable(est));
    EXPECT_TRUE(sites->EstSupprimable(nord));
    EXPECT_EQ(sites->GetCouleur(0), CCouleurFaceBouton);
    Liberer(sites);
}

TEST(Calendriers, CalendrierParDefaut)
{
    auto* copies = Nouveau<TXiCopieUtilisateur>();
    auto* calendriers = Nouveau<TXiCalendrier>(copies);
    TypeCalendrier c;
    for (int i = 1; i <= 5; ++i) {
        calendriers->ViderEnregistrement(c);
        c.Libelle = u"Calendrier %1"_s.arg(i);
        c.EstParDefaut = i == 2 || i == 5;
        (void)calendriers->Creer(c);
    }
    EXPECT_EQ(calendriers->CalendrierParDefaut(), 2u);
    EXPECT_EQ(c.Proprietaire, 0u) << "no connected user";

    // Owners by group: calendars 1 and 4 belong to copies of group 7.
    TypeCopieUtilisateur copie;
    copie.Nom = u"A"_s;
    copie.NoCopieGroupe = 7;
    const Cardinal a = copies->Creer(copie);
    copie.Nom = u"B"_s;
    copie.NoCopieGroupe = 8;
    const Cardinal b = copies->Creer(copie);
    for (const auto& [numero, proprietaire] : {std::pair{4u, a}, std::pair{1u, a}, std::pair{3u, b}, std::pair{2u, 99u}}) {
        TypeCalendrier cal = calendriers->Lire(numero);
        cal.Proprietaire = proprietaire;
        ASSERT_TRUE(calendriers->ModifierArticle(numero, cal));
    }
    EXPECT_EQ(calendriers->ListeParGroupeProprietaire(7), TCardinalDynArray({1, 4}));
    EXPECT_EQ(calendriers->ListeParGroupeProprietaire(8), TCardinalDynArray({3}));
    EXPECT_TRUE(calendriers->ListeParGroupeProprietaire(0).isEmpty()) << "an owner that cannot be read is skipped";
    EXPECT_EQ(calendriers->ListeParProprietaire(a), TCardinalDynArray({1, 4}));
    EXPECT_FALSE(calendriers->EstSupprimable(2));
    EXPECT_TRUE(calendriers->EstSupprimable(5));
    EXPECT_EQ(calendriers->NumeroParLibelle(u"CALENDRIER 3"_s), 3u);
    EXPECT_EQ(calendriers->GetLibelle(0), QString());
    Liberer(calendriers);
    Liberer(copies);
}

TEST(Entetes, PrincipalProtegeEtListe)
{
    auto* entetes = Nouveau<TXiEntete>();
    TListeTextesNumeros liste;
    EXPECT_EQ(entetes->RemplirListeEntetes(&liste, 0), 0);
    EXPECT_EQ(liste.Textes(), QStringList({u"Aucun"_s}));

    TypeEnteteCP e;
    entetes->ViderEnregistrement(e);
    EXPECT_EQ(e.TailleR, 94u);
    EXPECT_EQ(e.Height[1], 9);
    EXPECT_EQ(e.Height[5], 8);
    EXPECT_EQ(e.Style[4], 1);
    EXPECT_TRUE(e.AutorisationTexte[5]);
    e.Libelle = u"Secondaire"_s;
    const Cardinal secondaire = entetes->Creer(e);
    e.Libelle = u"Principal"_s;
    e.OrigineCreation = TypeOrigineCreationEntete::OCE_Pre_Principal;
    const Cardinal principal = entetes->Creer(e);
    entetes->SetNumeroEntetePrincipal(entetes->ChercherEntetePrincipal());
    EXPECT_EQ(entetes->NumeroEntetePrincipal(), principal);
    EXPECT_FALSE(entetes->EstSupprimable(principal));
    EXPECT_TRUE(entetes->EstSupprimable(secondaire));
    EXPECT_EQ(entetes->NumeroParLibelle(u"principal"_s), principal);
    TypeEnteteCP echantillon;
    echantillon.Libelle = u"SECONDAIRE"_s;
    EXPECT_EQ(ChercherEtLire(entetes->IndexLibelle(), echantillon), secondaire);
    EXPECT_EQ(echantillon.Libelle, u"Secondaire"_s) << "the record is read";
    EXPECT_EQ(echantillon.TailleR, 94u);
    echantillon.Libelle = u"Aucun"_s;
    EXPECT_EQ(ChercherEtLire(entetes->IndexLibelle(), echantillon), 0u);
    EXPECT_EQ(echantillon.Libelle, u"Aucun"_s);

    EXPECT_EQ(entetes->RemplirListeEntetes(&liste, secondaire), 2);
    EXPECT_EQ(liste.Textes(), QStringList({u"Aucun"_s, u"Principal"_s, u"Secondaire"_s}));
    EXPECT_EQ(entetes->RemplirListeEntetes(&liste, 99), -1);
    EXPECT_EQ(liste.MisesAJourEnCours(), 0);

    entetes->Vider();
    EXPECT_EQ(entetes->NumeroEntetePrincipal(), 0u);
    EXPECT_TRUE(entetes->EstSupprimable(principal));
    Liberer(entetes);
}

// The principal header follows the table's transactions.
TEST(Entetes, PrincipalSuitLesTransactions)
{
    auto* entetes = Nouveau<TXiEntete>();
    TypeEnteteCP e;
    entetes->ViderEnregistrement(e);
    e.Libelle = u"Principal"_s;
    e.OrigineCreation = TypeOrigineCreationEntete::OCE_Pre_Principal;
    const Cardinal principal = entetes->Creer(e);
    entetes->SetNumeroEntetePrincipal(principal);

    // Emptied, then rolled back: the principal header is known and protected again.
    entetes->DebuterTransaction();
    entetes->Vider();
    EXPECT_EQ(entetes->NumeroEntetePrincipal(), 0u);
    entetes->AnnulerTransaction();
    EXPECT_EQ(entetes->NumeroEntetePrincipal(), principal);
    EXPECT_FALSE(entetes->EstSupprimable(principal));

    // Found again in a level that is rolled back with its new header: the
    // table no longer names a number that designates nothing.
    entetes->Vider();
    entetes->DebuterTransaction();
    const Cardinal recree = entetes->Creer(e);
    entetes->SetNumeroEntetePrincipal(recree);
    entetes->AnnulerTransaction();
    EXPECT_EQ(entetes->NumeroEntetePrincipal(), 0u);
    entetes->ViderEnregistrement(e);
    e.Libelle = u"Utilisateur"_s;
    const Cardinal utilisateur = entetes->Creer(e);
    EXPECT_EQ(utilisateur, recree) << "the freed number is taken again";
    EXPECT_TRUE(entetes->EstSupprimable(utilisateur));

    // Committed, the change stays.
    entetes->DebuterTransaction();
    entetes->SetNumeroEntetePrincipal(utilisateur);
    entetes->ValiderTransaction();
    EXPECT_EQ(entetes->NumeroEntetePrincipal(), utilisateur);
    Liberer(entetes);
}

// ---------------------------------------------------------------------------
// SMS templates.

TEST(ModelesSMS, ProtectionEtModelesDeConnexion)
{
    auto* sms = Nouveau<TXiSMSType>();
    TypeSMSTypeCP s;
    s.Libelle = u"Connexion"_s;
    s._OrigineCreation = Convertir(TypeOrigineCreationSMSType::OCSMST_Expl_MotDePasse);
    s._GenreDestinataire = Convertir(TypeGenreIndividu::GI_Etudiant);
    s._Categorie = Convertir(TypeCategorieMessage::CM_MotDePasse);
    s.ProduitsUtilisateurs = TypeProduitsMessage{TypeProduitCalvernSystems::PCV_OB};
    const Cardinal etudiants = sms->Creer(s);
    s._GenreDestinataire = Convertir(TypeGenreIndividu::GI_Personnel);
    const Cardinal personnels = sms->Creer(s);
    s._GenreDestinataire = Convertir(TypeGenreIndividu::GI_Etudiant);
    s.ProduitsUtilisateurs = TypeProduitsMessage{TypeProduitCalvernSystems::PCV_STADENA};
    const Cardinal autreProduit = sms->Creer(s);
    s.ProduitsUtilisateurs = TypeProduitsMessage{TypeProduitCalvernSystems::PCV_OB};
    EXPECT_EQ(sms->CreerArticle(s), 0u) << "same kind, name and products";

    EXPECT_TRUE(sms->EstModeleMotDePasse(etudiants));
    EXPECT_FALSE(sms->EstModeleMotDePasse(personnels));
    EXPECT_FALSE(sms->EstModeleMotDePasse(99));
    EXPECT_EQ(sms->ListeParGenreEtCategorie(TypeGenreIndividu::GI_Etudiant, TypeCategorieMessage::CM_MotDePasse),
              TCardinalDynArray({etudiants}));
    EXPECT_TRUE(sms->ListeParGenreEtCategorie(s._GenreDestinataire, s._Categorie, TypeProduitsMessage()).isEmpty());
    (void)autreProduit;

    sms->ProtegerSMSType(etudiants);
    sms->ProtegerSMSType(0);
    EXPECT_FALSE(sms->EstModifiable(etudiants));
    EXPECT_FALSE(sms->EstSupprimable(etudiants));
    EXPECT_TRUE(sms->EstModifiable(personnels));
    EXPECT_TRUE(sms->EstSupprimable(0));
    // A rolled back emptying gives the protection back with the articles.
    sms->DebuterTransaction();
    sms->Vider();
    sms->AnnulerTransaction();
    EXPECT_FALSE(sms->EstModifiable(etudiants));
    EXPECT_FALSE(sms->EstSupprimable(etudiants));
    sms->Vider();
    EXPECT_TRUE(sms->EstSupprimable(etudiants));
    Liberer(sms);
}

} // namespace

namespace {

// ---------------------------------------------------------------------------
// Office 365 accounts: the password never shows in the inspection viewer.

TEST(ComptesO365, LeMotDePasseEstMasqueDansLeVisualiseur)
{
    auto* comptes = Nouveau<TXiO365>();
    TypeO365 c;
    comptes->ViderEnregistrement(c);
    c.Email = u"eleve@exemple.fr"_s;
    c.MotDePasse = TypeMotDePasseChiffre::Create(u"secret-1234"_s);
    const Cardinal n = comptes->Creer(c);
    EXPECT_EQ(comptes->ChampsSecrets(), QStringList({u"MotDePasse"_s}));
    const QStringList entetes = TDbgXi::EntetesChamps(comptes);
    const QList<QStringList> lignes = TDbgXi::ContenusArticles(comptes, {n});
    ASSERT_EQ(lignes.size(), 1);
    const QString ligne = lignes.first().join(u'|');
    EXPECT_TRUE(ligne.contains(u"eleve@exemple.fr"_s));
    EXPECT_FALSE(ligne.contains(u"secret-1234"_s));
    qsizetype masquees = 0;
    for (qsizetype i = 0; i < entetes.size(); ++i) {
        if (entetes.at(i).startsWith(u"MotDePasse"_s)) {
            ++masquees;
            const QString texte = lignes.first().value(i);
            EXPECT_TRUE(texte.isEmpty() || texte == u"********"_s) << entetes.at(i).toStdString();
        }
    }
    EXPECT_GT(masquees, 0);
    Liberer(comptes);
}

} // namespace
