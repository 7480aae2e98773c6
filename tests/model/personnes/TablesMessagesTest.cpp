// The tables of panels, identifiers, signatures, print formats, templates,
// runs, trends and subject incompatibilities: their lookups and the
// operations written by hand.

#include "model/personnes/SupportPersonnes.h"

#include "model/personnes/TableCP_JournalisationEchecCAS.decl.h"
#include "model/personnes/TableOB_ExecutionQCM.h"
#include "model/personnes/TableOB_RelationExecutionQCMRepondant.h"
#include "model/personnes/TableOB_FormatImpression.h"
#include "model/personnes/TableOB_IdSourceIdentifiant.h"
#include "model/personnes/TableOB_InfoComplementairePanneauxLumineux.decl.h"
#include "model/personnes/TableOB_MailType.h"
#include "model/personnes/TableOB_PanneauLumineux.h"
#include "model/personnes/TableOB_RelationEleveModuleNotationServiceNotationPeriodeNotation.h"
#include "model/personnes/TableOB_RelationMatieres.h"
#include "model/personnes/TableOB_SignatureEMail.h"
#include "model/TableOB_CopieGroupeUtilisateur.h"

namespace {

using namespace Qt::StringLiterals;
using TListe = TCardinalDynArray;

struct Messages : BasePersonnes
{
    Cardinal Personnel(const QString& ANom)
    {
        return Ajouter<TXiPersonnel>([&](TypePersonnel& p) { p.Nom = ANom; });
    }
    Cardinal Matiere(const QString& ALibelle, Integer AMaxHeuresJour)
    {
        return Ajouter<TXiMatiere>([&](TypeMatiere& m) {
            m.Libelle = ALibelle;
            m.MaxHeuresJour = AMaxHeuresJour;
        });
    }
};

TEST_F(Messages, NouveauPanneauSelonLaGrilleHoraire)
{
    auto* temps = Base->Objet<TParametresTemps>();
    auto* panneaux = Table<TXiPanneauLumineux>();
    for (const auto& [placesParJour, attendu] : {std::pair{20, 6}, std::pair{40, 12}}) {
        temps->SetHeuresParJour(10);
        temps->SetPlacesParJour(placesParJour);
        TypePanneauLumineux p;
        panneaux->ViderEnregistrement(p);
        EXPECT_EQ(p.NombreHeureAffiche, attendu);
        EXPECT_EQ(p.NomPage, u"<<Date>> <<Heure>>"_s);
        EXPECT_EQ(p.Theme, TypeTheme::Gris);
        EXPECT_EQ(p.JeuxPolice, TypeJeuxCouleurPolice::jcp_TexteClairFondFonce);
        EXPECT_EQ(TMethodesEnsembleNatureCours::EnsembleVersCardinal(p.NaturedesCours), 1u);
        EXPECT_EQ(p.IntervalleDefilement, 120);
        EXPECT_EQ(p.CoefPolice, 100);
        EXPECT_TRUE(p.EstPublie);
    }
    // Messages of a panel by text, not by position.
    const Cardinal panneau = Ajouter<TXiPanneauLumineux>([](TypePanneauLumineux& p) { p.Nom = u"Hall"_s; });
    const auto message = [&](Integer AOrdre, const QString& ATexte) {
        return Ajouter<TXiInfoComplementairePanneauxLumineux_Base>([&](TypeInfoComplementairePanneauxLumineux& m) {
            m.NumeroPanneauLumineux = panneau;
            m.Ordre = AOrdre;
            m.InfoMessage = ATexte;
        });
    };
    const Cardinal zebre = message(1, u"Zèbre"_s), alpha = message(2, u"Alpha"_s);
    auto* messages = Table<TXiInfoComplementairePanneauxLumineux_Base>();
    EXPECT_EQ(messages->ListeParPanneau(panneau), TListe({alpha, zebre}));
    EXPECT_EQ(messages->NumeroInfo(panneau, 2), alpha);
    EXPECT_THROW(message(3, u"Alpha"_s), Exception);
}

TEST_F(Messages, IdentifiantsParSourceEtGenre)
{
    auto* ids = Table<TXiIdSourceIdentifiant>();
    const Cardinal source = Ajouter<TXiSourceIdentifiant_Base>([](TypeSourceIdentifiant& s) { s.Nom = u"ENT"_s; });
    const Cardinal autreSource = Ajouter<TXiSourceIdentifiant_Base>([](TypeSourceIdentifiant& s) { s.Nom = u"CAS"_s; });
    const Cardinal p1 = Personnel(u"Un"_s), p2 = Personnel(u"Deux"_s);
    const Cardinal prof = Ajouter<TXiRessource>([](TypeRessource& r) { r.Nom = u"Prof"_s; });
    using G = TypeGenreRessourceSourceIdentifiant;
    const auto identifiant = [&](Cardinal ASource, G AGenre, Cardinal ARessource, const QString& AId) {
        return Ajouter<TXiIdSourceIdentifiant>([&](TypeIdSourceIdentifiant& i) {
            i.NumeroSourceIdentifiant = ASource;
            i.GenreRessource = AGenre;
            i.NumeroRessource = ARessource;
            i.Identifiant = TypeLoginChiffre::Create(AId);
        });
    };
    const Cardinal a = identifiant(source, G::RP_Personnel, p1, u"abc"_s);
    // Another kind may carry the same identifier in the source; the same
    // kind may not, whatever the case.
    const Cardinal b = identifiant(source, G::RP_Professeur, prof, u"abc"_s);
    EXPECT_THROW(identifiant(source, G::RP_Personnel, p2, u"ABC"_s), Exception);
    const Cardinal c = identifiant(autreSource, G::RP_Personnel, p1, u"xyz"_s);
    EXPECT_EQ(ids->NumeroParIdentifiant(TypeLoginChiffre::Create(u"Abc"_s), source, G::RP_Professeur), b);
    EXPECT_EQ(ids->NumeroIdentifiant(source, G::RP_Personnel, p1), a);
    EXPECT_EQ(ids->ListeParRessource(p1, G::RP_Personnel), TListe({a, c}));
    EXPECT_TRUE(ids->GetIdentifiant(source, G::RP_Personnel, p1).MemeValeurQue(TypeLoginChiffre::Create(u"abc"_s)));
    EXPECT_TRUE(ids->GetIdentifiant(source, G::RP_Personnel, p2).MemeValeurQue(TypeLoginChiffre::Create(QString())));
    EXPECT_EQ(Table<TXiSourceIdentifiant_Base>()->NumeroDeNom(u"CAS"_s), autreSource);

    TypeJournalisationEchecCASCP j;
    Table<TXiJournalisationEchecCASCP_Base>()->ViderEnregistrement(j);
    EXPECT_TRUE(j.IdentifiantCAS.MemeValeurQue(TypeLoginChiffre::Create(QString())));
    EXPECT_EQ(TMethodesEnsembleGenresSignalementResolutionCAS::EnsembleEnCardinal(j.GenresSignalementResolutionCAS), 0u);
}

TEST_F(Messages, SignaturesParDefautEtPartagees)
{
    auto* signatures = Table<TXiSignatureEMail>();
    const auto signature = [&](TypeGenreAdministre AGenre, Cardinal AProprietaire, const QString& ALibelle, bool ADefaut,
                               Cardinal ARef, Integer APartage) {
        return Ajouter<TXiSignatureEMail>([&](TypeSignatureEMailCP& s) {
            s._GenreProprietaire = Integer(AGenre);
            s._NumeroProprietaire = AProprietaire;
            s.Libelle = ALibelle;
            s.EstDefaut = ADefaut;
            s.DefautRef = ARef;
            s.NiveauPartage = APartage;
        });
    };
    const Cardinal u1 = Ajouter<TXiCopieUtilisateur>([](TypeCopieUtilisateur& c) { c.Nom = u"Un"_s; });
    const Cardinal g1 = Ajouter<TXiCopieGroupeUtilisateur>([](TypeCopieGroupeUtilisateur& c) { c.Nom = u"Groupe"_s; });
    using G = TypeGenreAdministre;
    const Cardinal partagee = signature(G::Grp, g1, u"Commune"_s, false, 0, 1);
    const Cardinal perso = signature(G::User, u1, u"Perso"_s, false, 0, 0);
    const Cardinal reference = signature(G::User, u1, u"Commune"_s, true, partagee, -1);
    EXPECT_EQ(signatures->SignatureParDefaut(G::User, u1), partagee);
    EXPECT_EQ(signatures->SignatureParDefaut(G::Grp, g1), 0u);
    EXPECT_EQ(signatures->ListeParProprietaire(G::User, u1), TListe({perso}));
    EXPECT_EQ(signatures->ListeSignaturesPartagees(), TListe({partagee}));
    // The group's signature is not the user's, though the copies share a
    // number.
    ASSERT_EQ(g1, u1);
    EXPECT_EQ(signatures->ListeSignaturesUtilisateur(u1), TListe({reference, perso}));
    EXPECT_EQ(signatures->ListeParDefautRef(partagee), TListe({reference}));
}

TEST_F(Messages, ModelesDImpressionEtModelesDeMessages)
{
    const Cardinal fichier = Ajouter<TXiFichierExterne>([](TypeFichierExterne& f) {
        f.Genre = 4;
        f.CheminRelatif_ = u"a.mimp"_s;
    });
    const auto format = [&](TypeGenreFormatImpression AGenre, const QString& ANom, double ADate) {
        return Ajouter<TXiFormatImpression>([&](TypeFormatImpression& f) {
            f.GenreFormat = AGenre;
            f.NomDuFormat = ANom;
            f.NumeroFichierExterne = fichier;
            f.DateModification = TDateTime(ADate);
        });
    };
    using G = TypeGenreFormatImpression;
    const Cardinal b = format(G::GFI_Modele, u"B"_s, 10), a = format(G::GFI_Modele, u"A"_s, 10), c = format(G::GFI_Modele, u"C"_s, 5);
    const Cardinal perso = format(G::GFI_FormatPerso, u"A"_s, 1);
    EXPECT_THROW(format(G::GFI_Modele, u"A"_s, 2), Exception);
    auto* formats = Table<TXiFormatImpression>();
    TypeListeCardinal liste;
    formats->ListeModeles(liste, true);
    EXPECT_TRUE(liste.IsEqual({a, b, c}));
    formats->ListeModeles(liste, false);
    EXPECT_TRUE(liste.IsEqual({c, b, a}));
    EXPECT_EQ(formats->NumeroModele(u"A"_s), a);
    EXPECT_EQ(formats->NumeroFormat(G::GFI_FormatPerso, u"A"_s), perso);
    EXPECT_EQ(TXiFormatImpression::NomFichierFormat(u"A"_s, false), u"A.mimp"_s);
    EXPECT_EQ(TXiFormatImpression::NomFichierFormat(u"A"_s, true), u"A"_s);

    const auto modele = [&](TypeCategorieModeleMail ACategorie, const QString& ALibelle) {
        return Ajouter<TXiMailType>([&](TypeMailTypeCP& m) {
            m._Categorie = CategorieModeleMailEnEntier(ACategorie);
            m.Libelle = ALibelle;
        });
    };
    const Cardinal divers = modele(TypeCategorieModeleMail::CMM_Divers, u"Rappel"_s);
    const Cardinal annulation = modele(TypeCategorieModeleMail::CMM_Annulation, u"Rappel"_s);
    EXPECT_THROW(modele(TypeCategorieModeleMail::CMM_Divers, u"Rappel"_s), Exception);
    EXPECT_EQ(Table<TXiMailType>()->ListeParCategorie(TypeCategorieModeleMail::CMM_Annulation), TListe({annulation}));
    EXPECT_EQ(Table<TXiMailType>()->ListeParCategorie(4), TListe({divers}));
    EXPECT_EQ(LibelleCategorieModeleMail(TypeCategorieModeleMail::CMM_FicheAbsences), QString());
}

TEST_F(Messages, ReferencesDesExecutionsSelonLeurGenre)
{
    TypeExecutionQCM devoir;
    devoir.GenreExecutionQCM = TypeGenreExecutionQCM::EQ_Devoir;
    devoir.NumeroReference1 = 7;
    TypeExecutionQCM travail;
    travail.GenreExecutionQCM = TypeGenreExecutionQCM::EQ_TravailAFaire;
    travail.NumeroReference1 = 3;
    travail.NumeroReference2 = 9;
    EXPECT_EQ(GetNumeroDevoir(devoir), 7u);
    EXPECT_EQ(GetNumeroServiceProgramme(devoir), 0u);
    EXPECT_EQ(GetNumeroDevoir(travail), 0u);
    EXPECT_EQ(GetNumeroServiceProgramme(travail), 3u);
    EXPECT_EQ(GetNumeroProgrammeTAF(travail), 9u);
    SetNumeroDevoir(travail, 5);
    EXPECT_EQ(travail.NumeroReference1, 3u);
    SetNumeroDevoir(devoir, 5);
    EXPECT_EQ(devoir.NumeroReference1, 5u);
    EXPECT_FALSE(Table<TXiExecutionQCM>()->UnDevoirSansExecution({}));
    EXPECT_TRUE(Table<TXiExecutionQCM>()->UnDevoirSansExecution({1}));

    TypeRelationExecutionQCMRepondant r;
    Table<TXiRelationExecutionQCMRepondant>()->ViderEnregistrement(r);
    EXPECT_EQ(r.EtatExecutionQCM, TypeEtatExecutionQCMPourRepondant::EQR_EnCours);
    EXPECT_EQ(r.RessentiRepondant, -1);
    EXPECT_EQ(Table<TXiRelationExecutionQCMRepondant>()->GetRessenti(1, 1), -1);
    EXPECT_FALSE(Table<TXiRelationExecutionQCMRepondant>()->ARepondu(1, 1));
}

TEST_F(Messages, MatieresIncompatiblesEtMaximumJournalier)
{
    const Cardinal s = Matiere(u"S"_s, 2), t = Matiere(u"T"_s, 0), u = Matiere(u"U"_s, 0);
    const auto paire = [&](Cardinal A, Cardinal B) {
        return Ajouter<TXiRelationMatieres>([&](TypeRelationMatieres& r) {
            r.NumeroMatiere1 = A;
            r.NumeroMatiere2 = B;
        });
    };
    paire(s, t);
    paire(s, s);
    paire(u, u);
    EXPECT_THROW(paire(s, t), Exception);
    paire(t, s);
    auto* relations = Table<TXiRelationMatieres>();
    EXPECT_EQ(relations->ListeMatieresLiees(s, true), TListe({t}));
    EXPECT_EQ(relations->ListeMatieresLiees(s, false), TListe({s, t}));
    EXPECT_FALSE(relations->ExisteRelation(s, s));
    EXPECT_TRUE(relations->ExisteRelation(s, t));
    EXPECT_TRUE(relations->ExisteRelation(u, u));
    EXPECT_EQ(relations->ListeMatieresLiees(u, true), TListe({u}));
    EXPECT_TRUE(relations->ListeMatieresLiees(999, false).isEmpty());
}

} // namespace
