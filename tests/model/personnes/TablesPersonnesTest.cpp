// The tables of people, families, questionnaires and surveys in a base of
// every model table: the operations written by hand, the identities compared
// enciphered, and no secret shown in clear by the inspection viewer.

#include "model/personnes/SupportPersonnes.h"

#include "model/TableOB_Eleve.h"
#include "model/personnes/TableOB_Authentifiant.h"
#include "model/personnes/TableOB_IdSourceIdentifiant.h"
#include "model/personnes/TableOB_NiveauSondage.h"
#include "model/personnes/TableOB_OAuth2.h"
#include "model/personnes/TableOB_QCM.h"
#include "model/personnes/TableOB_QuestionnaireSondage.h"
#include "model/personnes/TableOB_RelationEleveResponsable.h"
#include "model/personnes/TableOB_RelationFamille.h"
#include "model/personnes/TableCP_JournalisationEchecCAS.decl.h"

#include "compat/crypto/Hachage.h"
#include "core/serialization/DescripteursChamps.h"
#include "core/xi/DbgXi.h"

namespace {

using namespace Qt::StringLiterals;
using TListe = TCardinalDynArray;

struct Personnes : BasePersonnes
{
    Cardinal Eleve(const QString& ANom, bool AIndependant = false)
    {
        return Ajouter<TXiEleve>([&](TypeEleve& e) {
            e.Nom = ANom;
            e.EstIndependant = AIndependant;
        });
    }
    Cardinal Famille(const QString& ANom, TypeGenresFamilles AGenres)
    {
        return Ajouter<TXiFamille>([&](TypeFamille& f) {
            f.Nom = ANom;
            f.Genres = AGenres;
        });
    }
    Cardinal SousFamille(Cardinal AFamille, const QString& ANom)
    {
        return Ajouter<TXiSousFamille>([&](TypeSousFamille& s) {
            s.NumeroFamille = AFamille;
            s.Nom = ANom;
        });
    }
    Cardinal Relation(Cardinal AElement, Cardinal AFamille, Cardinal ASousFamille)
    {
        return Ajouter<TXiRelationFamille>([&](TypeRelationFamille& r) {
            r.NumeroElement = AElement;
            r.GenreFamille = TypeGenreFamilles::GF_Eleves;
            r.NumeroFamille = AFamille;
            r.NumeroSousFamille = ASousFamille;
        });
    }
    Cardinal Personnel(const QString& ANom)
    {
        return Ajouter<TXiPersonnel>([&](TypePersonnel& p) { p.Nom = ANom; });
    }
    Cardinal Identite(Cardinal AIndividu, const QString& ALogin, TypeGenreAuthentifiant AGenre)
    {
        return Ajouter<TXiAuthentifiant>([&](TypeAuthentifiant& a) {
            a.NumeroIndividu = AIndividu;
            a.GenreConnexion = TypeGenreConnexion::GConnex_Personnel;
            a.GenreAuthentifiant = AGenre;
            a.Login = TypeLoginChiffre::Create(ALogin);
        });
    }
};

// ---------------------------------------------------------------------------
// Families

TEST_F(Personnes, FamillesParGenreEtParRang)
{
    using G = TypeGenreFamilles;
    const Cardinal zeta = Famille(u"Zeta"_s, {G::GF_Eleves});
    const Cardinal sansNom = Famille(QString(), {G::GF_Eleves});
    const Cardinal alpha = Famille(u"Alpha"_s, {G::GF_Eleves, G::GF_Salles});
    const Cardinal salles = Famille(u"Beta"_s, {G::GF_Salles});
    auto* familles = Table<TXiFamille>();
    // Name order: "" (rank 1), Alpha (2), Zeta (3); the family of rank 1 has
    // no name and gives 0.
    struct TCas
    {
        Cardinal Rang;
        G Genre;
        Cardinal Attendu;
    };
    const TCas cas[] = {{0, G::GF_Eleves, 0}, {1, G::GF_Eleves, 0}, {2, G::GF_Eleves, alpha}, {3, G::GF_Eleves, zeta},
                        {4, G::GF_Eleves, 0}, {1, G::GF_Salles, alpha}, {2, G::GF_Salles, salles}, {1, G::GF_Cours, 0}};
    for (const TCas& c : cas)
        EXPECT_EQ(familles->FamillePourGenreDeRang(c.Rang, c.Genre), c.Attendu) << c.Rang << " " << int(c.Genre);
    // By article number, though walked in name order.
    EXPECT_EQ(familles->ListePourGenre(G::GF_Eleves), TListe({zeta, sansNom, alpha}));
    EXPECT_EQ(familles->NombrePourGenre(G::GF_Salles), 2);
    EXPECT_FALSE(familles->EstPourGenre(99, G::GF_Eleves));
    EXPECT_FALSE(familles->EstPourGenre(salles, G::GF_Eleves));
}

TEST_F(Personnes, FamilleCFAProtegeeSeulementAvecCFAActive)
{
    auto* familles = Table<TXiFamille>();
    auto* sousFamilles = Table<TXiSousFamille>();
    const Cardinal cfa = Famille(u"CFA"_s, {TypeGenreFamilles::GF_Eleves});
    TListe protegees;
    for (const QString& nom : {u"T1"_s, u"T2"_s, u"T3"_s, u"A1"_s, u"A2"_s})
        protegees.append(SousFamille(cfa, nom));
    const Cardinal autre = SousFamille(cfa, u"B1"_s);
    const Cardinal ailleurs = SousFamille(Famille(u"Autre"_s, {}), u"T1"_s);

    EXPECT_TRUE(familles->EstSupprimable(cfa));
    for (Cardinal n : protegees)
        EXPECT_TRUE(sousFamilles->EstModifiable(n));

    Base->Objet<TParametresConfiguration>()->SetCFAActive(true);
    EXPECT_FALSE(familles->EstSupprimable(cfa));
    EXPECT_FALSE(familles->EstModifiable(cfa));
    EXPECT_EQ(sousFamilles->NumeroSousFamilleA2(), protegees.last());
    for (Cardinal n : protegees) {
        EXPECT_FALSE(sousFamilles->EstSupprimable(n));
        EXPECT_FALSE(sousFamilles->EstModifiable(n));
    }
    EXPECT_TRUE(sousFamilles->EstSupprimable(autre));
    EXPECT_TRUE(sousFamilles->EstSupprimable(ailleurs));
}

TEST_F(Personnes, SousFamillesDUnElementDansLOrdreDeLeurPremiereApparition)
{
    const Cardinal e = Eleve(u"Martin"_s), sansRelation = Eleve(u"Petit"_s);
    const Cardinal f1 = Famille(u"F1"_s, {TypeGenreFamilles::GF_Eleves});
    const Cardinal f2 = Famille(u"F2"_s, {TypeGenreFamilles::GF_Eleves});
    const Cardinal a = SousFamille(f1, u"a"_s), b = SousFamille(f1, u"b"_s), c = SousFamille(f2, u"c"_s);
    Relation(e, f2, c);
    Relation(e, f1, b);
    Relation(e, f1, a);
    auto* relations = Table<TXiRelationFamille>();
    // By relation number (index on the element and kind).
    EXPECT_EQ(relations->ListeSousFamillesDElement(e, TypeGenreFamilles::GF_Eleves), TListe({c, b, a}));
    EXPECT_EQ(relations->ListeSousFamillesDElementDansFamille(f1, e, TypeGenreFamilles::GF_Eleves), TListe({b, a}));
    EXPECT_TRUE(relations->ListeSousFamillesDElement(sansRelation, TypeGenreFamilles::GF_Eleves).isEmpty());
    EXPECT_THROW(Relation(e, f1, a), Exception);
}

// ---------------------------------------------------------------------------
// Surveys

TEST_F(Personnes, SatisfactionDesNiveauxDUneEchelle)
{
    auto* niveaux = Table<TXiNiveauSondage>();
    const auto echelle = [this](const QString& ALibelle) {
        return Ajouter<TXiEchelleSondage>([&](TypeEchelleSondage& e) { e.Libelle = ALibelle; });
    };
    const auto niveau = [this](Cardinal AEchelle, const QString& ALibelle, Integer AOrdre, bool ASeuil) {
        return Ajouter<TXiNiveauSondage>([&](TypeNiveauSondage& n) {
            n.NumeroEchelleSondage = AEchelle;
            n.Niveau = n.Libelle = ALibelle;
            n.Ordre = AOrdre;
            n.EstSeuilSatisfaction = ASeuil;
        });
    };
    const Cardinal e1 = echelle(u"Avec seuil"_s);
    const Cardinal c = niveau(e1, u"C"_s, 1, false), b = niveau(e1, u"B"_s, 2, true), a = niveau(e1, u"A"_s, 3, false);
    const Cardinal sansAvis = niveau(e1, u"Sans avis"_s, TXiNiveauSondage::cOrdreSansAvis, false);
    const Cardinal e2 = echelle(u"Sans seuil"_s);
    const Cardinal x = niveau(e2, u"X"_s, 1, false), y = niveau(e2, u"Y"_s, 2, false);
    const Cardinal e3 = echelle(u"Sans avis seulement"_s);
    niveau(e3, u"Sans avis"_s, TXiNiveauSondage::cOrdreSansAvis, false);

    struct TCas
    {
        Cardinal Niveau;
        bool Satisfaisant;
    };
    for (const TCas& k : {TCas{c, false}, TCas{b, true}, TCas{a, true}, TCas{sansAvis, false}, TCas{x, false},
                          TCas{y, false}, TCas{0, false}})
        EXPECT_EQ(niveaux->EstSatisfaisant(k.Niveau), k.Satisfaisant) << k.Niveau;
    EXPECT_EQ(niveaux->NiveauSansAvis(e1), sansAvis);
    EXPECT_EQ(niveaux->NiveauSansAvis(e2), 0u);
    EXPECT_EQ(niveaux->OrdreSeuilSatisfaction(e1), 2);
    EXPECT_EQ(niveaux->OrdreSeuilSatisfaction(e2), 0);
    EXPECT_TRUE(niveaux->EchelleAUnNiveau(e1));
    EXPECT_FALSE(niveaux->EchelleAUnNiveau(e3));
    // Not the threshold first, then the threshold.
    EXPECT_EQ(niveaux->ListeParEchelle(e1), TListe({c, a, sansAvis, b}));
    EXPECT_TRUE(niveaux->AjouterNiveauInitial(c));
    EXPECT_FALSE(niveaux->AjouterNiveauInitial(c));
    EXPECT_THROW(niveau(e1, u"Autre"_s, 2, false), Exception);
}

TEST_F(Personnes, EchelleParDefautDesNouveauxQuestionnaires)
{
    auto* echelles = Table<TXiEchelleSondage>();
    const auto questionnaire = [this](const QString& ALibelle) {
        const Cardinal n = Ajouter<TXiQuestionnaireSondage>([&](TypeQuestionnaireSondage& q) { q.Libelle = ALibelle; });
        return Table<TXiQuestionnaireSondage>()->Lire(n).NumeroEchelleSondage;
    };
    TListe e;
    for (Integer i = 1; i <= 5; ++i)
        e.append(Ajouter<TXiEchelleSondage>([&](TypeEchelleSondage& x) {
            x.Libelle = QString::number(i);
            x.EstDefaut = i == 2 || i == 5;
        }));
    EXPECT_EQ(echelles->EchelleParDefaut(), e[4]);
    EXPECT_EQ(questionnaire(u"Q1"_s), e[4]);
    TypeEchelleSondage cinq = echelles->Lire(e[4]);
    cinq.EstDefaut = false;
    ASSERT_TRUE(echelles->Modifier(e[4], cinq));
    EXPECT_EQ(echelles->EchelleParDefaut(), e[1]);
    TypeEchelleSondage deux = echelles->Lire(e[1]);
    deux.EstDefaut = false;
    ASSERT_TRUE(echelles->Modifier(e[1], deux));
    EXPECT_EQ(echelles->EchelleParDefaut(), 0u);
}

// ---------------------------------------------------------------------------
// Parents

TEST_F(Personnes, RegleDesDestinatairesParmiLesParents)
{
    auto* liens = Table<TXiRelationEleveResponsable>();
    struct TCas
    {
        bool Courrier, Independant, Destinataire, DestIndependant;
        bool Attendu;
    };
    // Destinataire: DestinataireEnvoiInfo for letters, SMSAutorise for SMS;
    // DestIndependant: the matching flag for independent students.
    const TCas cas[] = {
        {true, false, true, false, true},   {true, false, false, true, false}, {true, true, true, false, false},
        {true, true, true, true, true},     {true, true, false, true, false},  {false, false, true, false, true},
        {false, false, false, true, false}, {false, true, true, false, false}, {false, true, true, true, true},
    };
    Integer i = 0;
    for (const TCas& c : cas) {
        const Cardinal eleve = Eleve(u"Eleve"_s + QString::number(++i), c.Independant);
        const Cardinal parent = Ajouter<TXiResponsable>([&](TypeResponsable& r) {
            r.Nom = u"Parent"_s + QString::number(i);
            r.EMail = u"p@exemple.fr"_s;
            if (c.Courrier) {
                r.DestinataireEnvoiInfo = c.Destinataire;
                r.DestCourrierEtudiantIndependant = c.DestIndependant;
                r.SMSAutorise = r.DestSMSEtudiantIndependant = !c.Destinataire;
            } else {
                r.SMSAutorise = c.Destinataire;
                r.DestSMSEtudiantIndependant = c.DestIndependant;
                r.DestinataireEnvoiInfo = r.DestCourrierEtudiantIndependant = !c.Destinataire;
            }
        });
        // Not linked: only the check of the link refuses.
        EXPECT_EQ(liens->EstDestinataire(parent, eleve, c.Courrier, false), c.Attendu) << i;
        EXPECT_FALSE(liens->EstDestinataire(parent, eleve, c.Courrier, true)) << i;
        Ajouter<TXiRelationEleveResponsable>([&](TypeRelationEleveResponsable& r) {
            r.NumeroEleve = eleve;
            r.NumeroResponsable = parent;
            r.Niveau = 1;
        });
        EXPECT_EQ(liens->EstDestinataire(parent, eleve, c.Courrier, true), c.Attendu) << i;
        EXPECT_EQ(liens->AUnDestinataire(eleve, c.Courrier), c.Attendu) << i;
    }
    EXPECT_FALSE(liens->EstDestinataire(999, 1, true, false));
    EXPECT_TRUE(liens->ResponsablesDeNiveau(3).isEmpty());
}

TEST_F(Personnes, AdresseElectroniqueBlancheNeComptePas)
{
    const Cardinal eleve = Eleve(u"Durand"_s);
    const Cardinal parent = Ajouter<TXiResponsable>([&](TypeResponsable& r) {
        r.Nom = u"Durand"_s;
        r.EMail = u"   "_s;
        r.DestinataireEnvoiInfo = true;
    });
    Ajouter<TXiRelationEleveResponsable>([&](TypeRelationEleveResponsable& r) {
        r.NumeroEleve = eleve;
        r.NumeroResponsable = parent;
        r.Niveau = 2;
    });
    auto* liens = Table<TXiRelationEleveResponsable>();
    EXPECT_TRUE(liens->AUnDestinataire(eleve, true));
    EXPECT_FALSE(liens->AUnDestinataireEMail(eleve));
    EXPECT_EQ(liens->ElevesDestinatairesCourrier(parent), TListe({eleve}));
}

// ---------------------------------------------------------------------------
// Identities

TEST_F(Personnes, LoginLibreNeCompteQueLesIdentitesDesEspaces)
{
    auto* identites = Table<TXiAuthentifiant>();
    const Cardinal p1 = Personnel(u"Un"_s), p2 = Personnel(u"Deux"_s), p3 = Personnel(u"Trois"_s);
    EXPECT_EQ(identites->LoginLibre(u"jean dupont"_s, TypeGenreConnexion::GConnex_Personnel), u"jeandupont"_s);
    Identite(p1, u"jeandupont"_s, TypeGenreAuthentifiant::GAut_CAS);
    EXPECT_EQ(identites->LoginLibre(u"jean dupont"_s, TypeGenreConnexion::GConnex_Personnel), u"jeandupont"_s);
    // Compared without case or accents, enciphered.
    Identite(p1, u"JeanDupont"_s, TypeGenreAuthentifiant::GAut_Net);
    EXPECT_EQ(identites->LoginLibre(u"jean dupont"_s, TypeGenreConnexion::GConnex_Personnel), u"jeandupont2"_s);
    Identite(p2, u"jeandupont2"_s, TypeGenreAuthentifiant::GAut_Net);
    EXPECT_EQ(identites->LoginLibre(u"jean dupont"_s, TypeGenreConnexion::GConnex_Personnel), u"jeandupont3"_s);
    EXPECT_EQ(identites->LoginLibre(u"jean dupont"_s, TypeGenreConnexion::GConnex_Eleve), u"jeandupont"_s);
    // One login per kind of identity and connection.
    EXPECT_THROW(Identite(p3, u"JEANDUPONT"_s, TypeGenreAuthentifiant::GAut_Net), Exception);
    EXPECT_EQ(identites->ChercherParLogin(TypeLoginChiffre::Create(u"jéandupont"_s), TypeGenreAuthentifiant::GAut_Net,
                                          TypeGenreConnexion::GConnex_Personnel),
              identites->ChercherParIndividuNet(p1, TypeGenreConnexion::GConnex_Personnel));
}

TEST_F(Personnes, LeVisualiseurNeMontreAucunSecretEnClair)
{
    // Every field of an enciphered or digest type is declared secret.
    const QList<PTypeInfo> typesSecrets = {TypeInfo<TypeLoginChiffre>(), TypeInfo<TypeMotDePasseChiffre>(),
                                           TypeInfo<TypeEmpreinteMD5>()};
    for (TXiClientServeur_* t : Base->Tables())
        for (TInfoChamp* champ : t->GetInfosChamps()->GetListeChamps())
            if (!champ->FParent && typesSecrets.contains(champ->FTypeInfo)) {
                EXPECT_TRUE(t->ChampsSecrets().contains(champ->FNomChamp))
                    << t->ClassName().toStdString() << "." << champ->FNomChamp.toStdString();
            }

    const QString clair = u"Secret-En-Clair-42"_s;
    const TypeLoginChiffre login = TypeLoginChiffre::Create(clair);
    const Cardinal p = Personnel(u"Agent"_s);
    Ajouter<TXiAuthentifiant>([&](TypeAuthentifiant& a) {
        a.NumeroIndividu = p;
        a.GenreConnexion = TypeGenreConnexion::GConnex_Personnel;
        a.Login = login;
        a.MotDePasse = TypeMotDePasseChiffre::Create(clair);
        a.MD5MotDePasse = EmpreinteMD5Texte(clair);
    });
    Ajouter<TXiOauth2>([&](TypeOAuth2CP& o) {
        o._GenreUtilisateur = Integer(TypeGenreIndividuAuteur::GIA_Personnel);
        o.NumeroUtilisateur = p;
        o.AccessToken = o.RefreshToken = login;
    });
    const Cardinal source = Ajouter<TXiSourceIdentifiant_Base>([&](TypeSourceIdentifiant& s) { s.Nom = u"CAS"_s; });
    Ajouter<TXiIdSourceIdentifiant>([&](TypeIdSourceIdentifiant& i) {
        i.NumeroSourceIdentifiant = source;
        i.GenreRessource = TypeGenreRessourceSourceIdentifiant::RP_Personnel;
        i.NumeroRessource = p;
        i.Identifiant = login;
    });
    Ajouter<TXiJournalisationEchecCASCP_Base>([&](TypeJournalisationEchecCASCP& j) { j.IdentifiantCAS = login; });

    const QStringList interdits = {clair, clair.toLower(), login.GetValeurHexa(), EmpreinteMD5EnHexa(EmpreinteMD5Texte(clair))};
    Integer lignes = 0;
    for (TXiClientServeur_* t : Base->Tables())
        for (const QStringList& ligne : TDbgXi::ContenusArticles(t, t->GetNumerosArticles())) {
            ++lignes;
            const QString texte = ligne.join(u'|');
            for (const QString& interdit : interdits)
                EXPECT_FALSE(texte.contains(interdit, Qt::CaseInsensitive)) << t->ClassName().toStdString();
        }
    EXPECT_GE(lignes, 6);
}

// ---------------------------------------------------------------------------
// Questionnaires

TEST_F(Personnes, QuestionsDesSolutionsEtBibliotheque)
{
    const Cardinal auteur = Ajouter<TXiRessource>([](TypeRessource& r) { r.Nom = u"Prof"_s; });
    const Cardinal fichier = Ajouter<TXiFichierExterne>([](TypeFichierExterne& f) {
        f.Genre = 1;
        f.CheminRelatif_ = u"qcm.xml"_s;
    });
    const auto qcm = [&](const QString& ALibelle, TypeDiffusionQCM ADiffusion, const QString& ASolutions) {
        return Ajouter<TXiQCM>([&](TypeQCM& q) {
            q.Libelle = ALibelle;
            q.NumeroAuteur = auteur;
            q.NumeroFichierExterne = fichier;
            q.Diffusion = ADiffusion;
            if (!ASolutions.isEmpty()) {
                TDocumentXml d = TDocumentXml::Creer(false);
                d.LoadXML(ASolutions);
                q.Solutions.SetDocument(d);
            }
        });
    };
    const Cardinal trois = qcm(u"Trois"_s, TypeDiffusionQCM::DQCM_Etablissement,
                               u"<solutions><question/><question/><question/></solutions>"_s);
    const Cardinal vide = qcm(u"Vide"_s, TypeDiffusionQCM::DQCM_Etablissement, QString());
    const Cardinal prive = qcm(u"Privé"_s, TypeDiffusionQCM::DQCM_Prive, u"<solutions><question/></solutions>"_s);
    auto* table = Table<TXiQCM>();
    EXPECT_EQ(table->GetQuestionsSolutions(trois).Length(), 3);
    EXPECT_EQ(table->GetQuestionsSolutions(vide).Length(), 0);
    EXPECT_EQ(table->GetQuestionsSolutions(999).Length(), 0);
    EXPECT_EQ(table->ListeBibliothequeAvecQuestions(), TListe({trois}));
    EXPECT_EQ(table->ListeParDiffusion(TypeDiffusionQCM::DQCM_Prive), TListe({prive}));
    const TypeQCM neuf = table->Lire(vide);
    EXPECT_EQ(neuf.ModeCorrection, TypeModeCorrectionQCM::FBQ_CorrigeALaFin);
    EXPECT_GT(double(neuf.DateDeCreation), 0.0);
    EXPECT_THROW(qcm(u"Trois"_s, TypeDiffusionQCM::DQCM_Prive, QString()), Exception);
}

} // namespace
