// The resources table in a base of every model table: the record of a new
// resource of each kind, lookups by kind, display names and memos; and the
// report templates whose defaults the classes receive.

#include "model/SupportBaseModele.h"
#include "model/TableOB_MotifAbsence.h"
#include "model/TableOB_Ressource.h"

#include "core/xi/BaseXiMemoire.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

struct Ressources : ::testing::Test
{
    TBaseModeleEssai* Base = Nouveau<TBaseModeleEssai>();
    Ref<TBaseTransMemoire> Trans = NouveauRef<TBaseTransMemoire>(Base);
    TParametresConfiguration* Configuration = Base->Objet<TParametresConfiguration>();
    TXiRessource* Table = Base->Objet<TXiRessource>();

    Ressources()
    {
        TBaseTransMemoire::Attacher(Base, Trans);
        Configuration->SetIndicatifSMSDefaut(u"33"_s);
        Base->Objet<TParametresTemps>()->SetNombreSemaines(40);
    }
    ~Ressources() override
    {
        TBaseTransMemoire::Attacher(Base, nullptr);
        Liberer(Base);
    }

    TypeRessource Nouvelle(TypeGenreRessource AGenre)
    {
        TypeRessource r;
        Table->InitialiserContenu(r, AGenre);
        return r;
    }
    Cardinal Creer(TypeGenreRessource AGenre, const QString& ANom, const QString& APrenom = QString())
    {
        TypeRessource r = Nouvelle(AGenre);
        r.Nom = ANom;
        r.Prenom = APrenom;
        return Table->Creer(r);
    }
    // The principal header, which every report template needs.
    Cardinal EntetePrincipal()
    {
        TXiEntete* entetes = Base->Objet<TXiEntete>();
        TypeEnteteCP e;
        entetes->ViderEnregistrement(e);
        e.Libelle = u"Principal"_s;
        e.OrigineCreation = TypeOrigineCreationEntete::OCE_Pre_Principal;
        const Cardinal n = entetes->Creer(e);
        entetes->SetNumeroEntetePrincipal(n);
        return n;
    }
    // A teacher status whose T2 ratio is one half.
    Cardinal StatutParDefaut()
    {
        TypeStatutProfesseur s;
        Base->Objet<TXiStatutProfesseur>()->ViderEnregistrement(s);
        s.Nom = u"Certifié"_s;
        s.Quotite = 1000;
        s.T1 = 401;
        s.T3 = 398;
        s.MaxT1ParSemaine = 20;
        s.MaxT1ParCycle = 30;
        s.Defaut = true;
        return Base->Objet<TXiStatutProfesseur>()->Creer(s);
    }
};

TEST_F(Ressources, NouvelEnseignantAvecEtSansCFA)
{
    const Cardinal statut = StatutParDefaut(); // ratio (1000 - 401 - 398) / 401 = 201 / 401
    TypeAutorisationProfesseur p;
    Base->Objet<TXiAutorisationProfesseur>()->ViderEnregistrement(p);
    p.Libelle = u"Profil 1"_s;
    p.OrigineCreation = TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
    const Cardinal profil = Base->Objet<TXiAutorisationProfesseur>()->Creer(p);
    Base->Objet<TParametresStatutProfesseur>()->SetNbMoisParDefaut(10);

    const TypeRessource sansCFA = Nouvelle(TypeGenreRessource::Professeur);
    EXPECT_EQ(sansCFA.Genre, TypeGenreRessource::Professeur);
    EXPECT_EQ(sansCFA.NumeroStatut, statut);
    EXPECT_EQ(sansCFA.QuotiteService, 0);
    EXPECT_EQ(sansCFA.QuotiteT1, 401);
    EXPECT_EQ(sansCFA.QuotiteT2, 201);
    EXPECT_EQ(sansCFA.QuotiteT3, -(401 + 201));
    EXPECT_EQ(sansCFA.QuotiteT1MaxHebdo, 20);
    EXPECT_EQ(sansCFA.QuotiteT1MaxCycle, 30);
    EXPECT_EQ(sansCFA.NombreMoisDeTravail, 10);
    EXPECT_EQ(sansCFA.NumeroAutorisation, profil);
    EXPECT_EQ(sansCFA.Telephone.Portable.GetIndicatif(), u"33"_s);
    EXPECT_FALSE(sansCFA.AvecReceptionSMS);
    EXPECT_TRUE(sansCFA.EstPublie);
    EXPECT_EQ(sansCFA.Couleur, CCouleurRessourceParDefaut);
    EXPECT_EQ(sansCFA.DomaineModifie, Base->Objet<TParametresTemps>()->DomaineAnnee());
    EXPECT_EQ(sansCFA.DomaineModifie.NombreCycles(), 40);

    Configuration->SetCFAActive(true);
    const TypeRessource avecCFA = Nouvelle(TypeGenreRessource::Professeur);
    EXPECT_EQ(avecCFA.QuotiteService, 1000);
    EXPECT_EQ(avecCFA.QuotiteT3, 1000 - 401 - 201);
}

TEST_F(Ressources, NouvelleClasseSalleEtGroupe)
{
    const Cardinal entete = EntetePrincipal();
    TXiMaquetteBulletin* bulletins = Base->Objet<TXiMaquetteBulletin>();
    TypeMaquetteBulletin b;
    bulletins->ViderEnregistrement(b);
    EXPECT_EQ(b.NumeroEntete, entete);
    b.Libelle = u"Standard"_s;
    b.EstParDefaut = true;
    const Cardinal bulletin = bulletins->Creer(b);
    TypeCalendrier c;
    c.Libelle = u"Semestres"_s;
    c.EstParDefaut = true;
    const Cardinal calendrier = Base->Objet<TXiCalendrier>()->Creer(c);
    TypeSite s;
    s.Nom = u"Campus"_s;
    s.EstParDefaut = true;
    const Cardinal site = Base->Objet<TXiSite>()->Creer(s);
    Base->Objet<TParametresNotation>()->SetSeuilNotation(8.0);

    const TypeRessource classe = Nouvelle(TypeGenreRessource::Classe);
    EXPECT_EQ(classe.NumeroCalendrier, calendrier);
    EXPECT_EQ(classe.NumeroMaquetteBulletin, bulletin);
    EXPECT_EQ(classe.NumeroMaquetteReleve, 0u) << "no default transcript template";
    EXPECT_TRUE(classe.LiensSelonEleves);
    EXPECT_TRUE(classe.ECTSAttributionParModule);
    EXPECT_DOUBLE_EQ(classe.ECTSNoteSeuilRattrapage, 8.0);
    EXPECT_EQ(classe.NumeroStatut, 0u);

    const TypeRessource salle = Nouvelle(TypeGenreRessource::Salle);
    EXPECT_EQ(salle.NombreSalles, 1);
    EXPECT_EQ(salle.Protection, TypeProtectionAcces::AccesLibre);
    EXPECT_EQ(salle.NumeroSite, site);
    EXPECT_TRUE(salle.AccessibleALAReservation);
    EXPECT_FALSE(salle.MemoPubliable);
    EXPECT_EQ(salle.Couleur, CCouleurRessourceParDefaut);

    const TypeRessource groupe = Nouvelle(TypeGenreRessource::Groupe);
    EXPECT_TRUE(groupe.EstPublie);
    EXPECT_EQ(groupe.Couleur, CCouleurRessourceParDefaut);
    EXPECT_EQ(groupe.NombreSalles, 0);
    EXPECT_EQ(groupe.NumeroSite, 0u);
    EXPECT_EQ(groupe.NumeroCalendrier, 0u);
    EXPECT_TRUE(groupe.Telephone.Portable.GetIndicatif().isEmpty()) << "only teachers get the dialling code";
    EXPECT_EQ(groupe.DomaineModifie.NombreCycles(), 40);
}

TEST_F(Ressources, GenresEtListes)
{
    const Cardinal prof = Creer(TypeGenreRessource::Professeur, u"Martin"_s);
    const Cardinal salle = Creer(TypeGenreRessource::Salle, u"B12"_s);
    const Cardinal classe = Creer(TypeGenreRessource::Classe, u"L1"_s);
    const Cardinal prof2 = Creer(TypeGenreRessource::Professeur, u"Durand"_s);
    EXPECT_EQ(Table->GetGenre(prof), TypeGenreRessource::Professeur);
    EXPECT_EQ(Table->GetGenre(0), TypeGenreRessource::Salle);
    EXPECT_EQ(Table->GetGenre(99), TypeGenreRessource::Salle);
    Table->Supprimer({prof2});
    EXPECT_EQ(Table->GetGenre(prof2), TypeGenreRessource::Salle) << "a deleted resource";

    const TypeMasqueGenresRessource profsEtSalles = MasqueGenresRessource({TypeGenreRessource::Professeur, TypeGenreRessource::Salle});
    EXPECT_TRUE(Table->EstDeGenre(prof, profsEtSalles));
    EXPECT_FALSE(Table->EstDeGenre(classe, profsEtSalles));
    EXPECT_FALSE(Table->EstDeGenre(0, profsEtSalles));
    for (const Cardinal n : {prof, salle, classe})
        EXPECT_FALSE(Table->EstDeGenre(n, 0xFFFFFF00u)) << "only bits above 7";
    EXPECT_EQ(Table->ListeRessourcesDesGenres(profsEtSalles), TCardinalDynArray({prof, salle}));
    EXPECT_EQ(Table->NombreRessourcesDesGenres(0xFFFFFFFFu), 3);
    EXPECT_EQ(Table->FiltrerParGenres({salle, 99, prof, salle, classe}, profsEtSalles), TCardinalDynArray({prof, salle}));
    EXPECT_EQ(Table->GetRessourceEx(classe).Genre, TypeGenreRessourceEx::ClasseEx);
    EXPECT_EQ(Table->GetRessourceEx(0).Genre, TypeGenreRessourceEx::InvalideEx);
    EXPECT_EQ(GenreRessourceExVersGenreFamille(TypeGenreRessourceEx::PartieEx), TypeGenreFamilles::GF_Classes);
    EXPECT_EQ(GenreRessourceExVersGenreFamille(TypeGenreRessourceEx::PersonnelEx), TypeGenreFamilles::GF_Professeurs);
    EXPECT_FALSE(Table->AvecMoyennes(classe)) << "a class without report-card template";
}

TEST_F(Ressources, NomsAvecCiviliteEtIdentifiant)
{
    TypeCivilite c;
    c.Nom = u"M."_s;
    const Cardinal monsieur = Base->Objet<TXiCivilite>()->Creer(c);
    TypeRessource r = Nouvelle(TypeGenreRessource::Professeur);
    r.Nom = u"Martin"_s;
    r.Prenom = u"Paul"_s;
    r.NumeroCivilite = monsieur;
    const Cardinal prof = Table->Creer(r);
    const Cardinal sansCivilite = Creer(TypeGenreRessource::Professeur, u"Durand"_s, u"Léa"_s);
    r = Nouvelle(TypeGenreRessource::Salle);
    r.Nom = u"B12"_s;
    r.Prenom = u"ignoré"_s;
    r.Identifiant = u"b12"_s;
    const Cardinal salle = Table->Creer(r);

    EXPECT_EQ(Table->NomAvecCivilite(prof, true, true), u"M. Martin Paul"_s);
    EXPECT_EQ(Table->NomAvecCivilite(prof, false, true), u"Martin Paul"_s);
    EXPECT_EQ(Table->NomAvecCivilite(prof, true, false), u"M. Martin"_s);
    EXPECT_EQ(Table->NomAvecCivilite(sansCivilite, true, true), u"Durand Léa"_s);
    EXPECT_EQ(Table->NomAvecCivilite(salle, true, true), u"B12"_s);
    EXPECT_EQ(Table->NomAvecCivilite(99, true, true), QString());
    EXPECT_EQ(Table->GetIdentifiant(prof), u" "_s);
    EXPECT_EQ(Table->GetIdentifiant(salle), u"b12"_s);
    EXPECT_EQ(Table->GetIdentifiant(99), QString());
}

TEST(MemosRessources, MiseEnForme)
{
    struct Cas
    {
        const char16_t* Texte;
        Integer Mode;
        Integer Ligne;
        const char16_t* Attendu;
        bool Coupe;
    };
    const Cas cas[] = {
        {u"a\n\rb\r\nc\nd\re", 1, 0, u"a / b / c / d / e", false},
        {u"première\nseconde", 2, 0, u"première", true},
        {u"première\r\nseconde", 2, 0, u"première", true},
        {u"une ligne", 2, 0, u"une ligne", false},
        {u"l0\r\nl1\nl2", 3, 1, u"l1", false},
        {u"l0\r\nl1\nl2", 3, 2, u"l2", false},
        {u"l0\nl1", 3, 5, u"l0\nl1", false},
        {u"l0\nl1", 3, -1, u"l0\nl1", false},
        {u"a\nb", 0, 0, u"a\nb", false},
        {u"a\nb", 7, 0, u"a\nb", false},
    };
    for (const Cas& c : cas) {
        bool coupe = !c.Coupe;
        EXPECT_EQ(MettreEnFormeMemo(QString::fromUtf16(c.Texte), c.Mode, c.Ligne, u" / "_s, coupe), QString::fromUtf16(c.Attendu))
            << c.Mode;
        EXPECT_EQ(coupe, c.Coupe) << c.Mode;
    }
}

TEST_F(Ressources, ModelesDeBulletinDeReleveEtDeRecapitulatif)
{
    TXiMaquetteBulletin* bulletins = Base->Objet<TXiMaquetteBulletin>();
    TXiMaquetteReleve* releves = Base->Objet<TXiMaquetteReleve>();
    TXiMaquetteRecapECTS* recaps = Base->Objet<TXiMaquetteRecapECTS>();

    // Without the principal header, a new template names none and is refused.
    TypeMaquetteReleve r;
    releves->ViderEnregistrement(r);
    EXPECT_EQ(r.NumeroEntete, 0u);
    r.Libelle = u"Sans en-tête"_s;
    EXPECT_ANY_THROW(releves->Creer(r));
    EXPECT_EQ(releves->NbArticles(), 0);

    EntetePrincipal();
    TypeMaquetteBulletin b;
    bulletins->ViderEnregistrement(b);
    EXPECT_EQ(b.OptionsAffichageServiceEtMoyenne.Nombre(), 7);
    EXPECT_EQ(b.Titre, u"Bulletin du <<Période>>"_s);
    EXPECT_EQ(b.LibelleAppreciation, u"Appréciations"_s);
    EXPECT_EQ(b.OptionsAffichageQuelsServices.Nombre(), 8);
    EXPECT_EQ(b.NomSignataire2, u"Le chef d'établissement-adjoint"_s);
    EXPECT_EQ(b.ParamsEvolutionMoyenne.ModeAttribution, TypeModeAttributionEvolution::MAE_ASaisir);
    TypeMaquetteRecapECTS e;
    recaps->ViderEnregistrement(e);
    EXPECT_EQ(e.OptionsAffichageServiceEtMoyenne.Nombre(), 10);
    EXPECT_TRUE(e.AvecAcquisitionModule);
    releves->ViderEnregistrement(r);
    EXPECT_EQ(r.OptionsAffichageDevoirs.Nombre(), 3);
    EXPECT_EQ(r.OptionsAffichageDestinataire.Nombre(), 2);
    EXPECT_TRUE(r.OptionsAffichageLegende.EstVide());

    // The default template stays, and so does one a class names.
    r.Libelle = u"Défaut"_s;
    r.EstParDefaut = true;
    const Cardinal defaut = releves->Creer(r);
    r.Libelle = u"Utilisé"_s;
    r.EstParDefaut = false;
    const Cardinal utilise = releves->Creer(r);
    r.Libelle = u"Libre"_s;
    const Cardinal libre = releves->Creer(r);
    TypeRessource classe = Nouvelle(TypeGenreRessource::Classe);
    classe.NumeroMaquetteReleve = utilise;
    (void)Table->Creer(classe);
    EXPECT_EQ(releves->MaquetteParDefaut(), defaut);
    EXPECT_FALSE(releves->EstSupprimable(defaut));
    EXPECT_FALSE(releves->EstSupprimable(utilise));
    EXPECT_TRUE(releves->EstSupprimable(libre));

    // The questions a class asks of its report-card template.
    b.Libelle = u"Niveaux seuls"_s;
    b.OptionsAffichageServiceEtMoyenne.Inclure(TypeOptionsServiceEtMoyennePourBulletin::TOSMB_AfficherNiveauSeul);
    const Cardinal niveaux = bulletins->Creer(b);
    EXPECT_FALSE(bulletins->AvecMoyennes(niveaux));
    EXPECT_TRUE(bulletins->AvecNiveaux(niveaux));
    EXPECT_FALSE(bulletins->AvecMoyenneGeneraleCorrigee(niveaux));
    EXPECT_FALSE(bulletins->AvecMoyennes(99));
    classe.NumeroMaquetteReleve = 0;
    classe.NumeroMaquetteBulletin = niveaux;
    classe.Nom = u"Classe 2"_s;
    const Cardinal classe2 = Table->Creer(classe);
    EXPECT_TRUE(Table->AvecNiveaux(classe2));
    EXPECT_FALSE(Table->AvecMoyennes(classe2));
}

} // namespace

namespace {

// ---------------------------------------------------------------------------
// Letter templates and absence reasons, in the same base.

struct LettresEtMotifs : Ressources
{
    TXiLettreType* Lettres = Base->Objet<TXiLettreType>();
    TXiMotifAbsence* Motifs = Base->Objet<TXiMotifAbsence>();

    Cardinal Fichier(const QString& AChemin)
    {
        TypeFichierExterne f;
        f.Genre = CGenreFichierExterneLettreType;
        f.CheminRelatif_ = AChemin;
        return Base->Objet<TXiFichierExterne>()->Creer(f);
    }
    Cardinal Lettre(const QString& ALibelle, TypeOrigineCreationLettreType AOrigine, Cardinal AFichier,
                    TypeProduitsMessage AProduits = TypeProduitsMessage{TypeProduitCalvernSystems::PCV_OB})
    {
        TypeLettreTypeCP l;
        l.Libelle = ALibelle;
        l._OrigineCreation = Convertir(AOrigine);
        l._GenreDestinataire = Convertir(TypeGenreIndividu::GI_Etudiant);
        l._Categorie = Convertir(TypeCategorieMessage::CM_MotDePasse);
        l.ProduitsUtilisateurs = AProduits;
        l.NumeroFichierExterne = AFichier;
        return Lettres->Creer(l);
    }
};

TEST_F(LettresEtMotifs, ModelesDeLettres)
{
    const Cardinal fichier = Fichier(u"Modeles\\ETU_MOTDEPASSE.COU"_s);
    EXPECT_ANY_THROW(Lettre(u"Sans fichier"_s, TypeOrigineCreationLettreType::OCLT_Utilisateur, 0))
        << "every template has its file";
    const Cardinal connexion = Lettre(u"Connexion"_s, TypeOrigineCreationLettreType::OCLT_Pre_EtuMotDePasse, fichier);
    const Cardinal personnel = Lettre(u"Personnels"_s, TypeOrigineCreationLettreType::OCLT_Pre_PersonnelMotDePasse, fichier);
    const Cardinal autre = Lettre(u"Connexion"_s, TypeOrigineCreationLettreType::OCLT_Utilisateur, fichier,
                                  TypeProduitsMessage{TypeProduitCalvernSystems::PCV_STADENA});
    EXPECT_TRUE(Lettres->EstModeleMotDePasse(connexion));
    EXPECT_FALSE(Lettres->EstModeleMotDePasse(personnel));
    EXPECT_FALSE(Lettres->EstModeleMotDePasse(99));
    EXPECT_EQ(Lettres->ListeParGenreEtCategorie(TypeGenreIndividu::GI_Etudiant, TypeCategorieMessage::CM_MotDePasse),
              TCardinalDynArray({connexion, personnel})) << "in name order, the product's own";
    EXPECT_TRUE(Lettres->ListeParGenreEtCategorie(Convertir(TypeGenreIndividu::GI_Etudiant),
                                                  Convertir(TypeCategorieMessage::CM_MotDePasse), TypeProduitsMessage())
                    .isEmpty());
    EXPECT_EQ(Lettres->ListeParOrigineCreation(TypeOrigineCreationLettreType::OCLT_Utilisateur), TCardinalDynArray({autre}));
    EXPECT_FALSE(Lettres->FichierLettreTypeExiste(connexion)) << "the file name alone is looked up";
    (void)Fichier(u"ETU_MOTDEPASSE.COU"_s);
    EXPECT_TRUE(Lettres->FichierLettreTypeExiste(connexion));

    // The follow-up template is named by its Ident.
    EXPECT_FALSE(Lettres->EstLettreTypeSuivante(connexion));
    TypeLettreTypeCP l = Lettres->Lire(personnel);
    l.IdentLettreTypeSuivante = Lettres->GetIdent(connexion);
    EXPECT_TRUE(Lettres->Modifier(personnel, l));
    EXPECT_TRUE(Lettres->EstLettreTypeSuivante(connexion));
    EXPECT_EQ(Lettres->ListeParLettreTypeSuivante(Lettres->GetIdent(connexion)), TCardinalDynArray({personnel}));

    Lettres->ProtegerLettreType(connexion);
    EXPECT_FALSE(Lettres->EstSupprimable(connexion));
    EXPECT_TRUE(Lettres->EstModifiable(connexion)) << "a predefined letter may still be changed";
    EXPECT_TRUE(Lettres->EstSupprimable(personnel));
    EXPECT_TRUE(Base->Objet<TXiFichierExterne>()->EstReference(fichier)) << "the templates name the file";
}

TEST_F(LettresEtMotifs, MotifsDAbsence)
{
    TypeMotifAbsence m;
    Motifs->ViderEnregistrement(m);
    EXPECT_EQ(m.Couleur, 0x80FF80);
    EXPECT_TRUE(m.EstJustifieAbsence);
    EXPECT_TRUE(m.EstJustifieRetard);
    EXPECT_FALSE(m.EstActifAbsence || m.EstActifRetard || m.EstParDefautAbsence || m.EstParDefautRetard);
    EXPECT_EQ(Motifs->GetCouleur(0), 0x800080);
    EXPECT_EQ(Motifs->MotifParDefautAbsence(), 0u);

    const auto motif = [&](const QString& ALibelle, bool AActifRetard, bool AParDefautAbsence) {
        TypeMotifAbsence r;
        Motifs->ViderEnregistrement(r);
        r.Libelle = ALibelle;
        r.EstActifRetard = AActifRetard;
        r.EstParDefautAbsence = AParDefautAbsence;
        return Motifs->Creer(r);
    };
    const Cardinal transport = motif(u"transport"_s, true, false);
    const Cardinal maladie = motif(u"Maladie"_s, true, true);
    const Cardinal autre = motif(u"Autre"_s, false, true);
    const Cardinal bus = motif(u"Bus"_s, true, false);
    EXPECT_EQ(Motifs->ListeMotifsActifsRetard(), TCardinalDynArray({bus, maladie, transport})) << "by name, case ignored";
    EXPECT_TRUE(Motifs->ListeMotifsActifsAbsence().isEmpty());
    EXPECT_EQ(Motifs->MotifParDefautAbsence(), maladie);
    EXPECT_EQ(Motifs->MotifParDefautRetard(), 0u);
    EXPECT_EQ(Motifs->NumeroParLibelle(u"MALADIE"_s), maladie);
    TypeMotifAbsence repete;
    Motifs->ViderEnregistrement(repete);
    repete.Libelle = u"maladie"_s;
    EXPECT_EQ(Motifs->CreerArticle(repete), 0u) << "a name is one reason";
    (void)autre;
}

} // namespace
