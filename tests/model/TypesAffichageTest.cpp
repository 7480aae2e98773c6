// Value types of displays, screens and preferences.

#include "model/EnumereOuEnsemble.h"
#include "model/Type_AffichageRealiseSemaineConcernee.decl.h"
#include "model/Type_CallBack.h"
#include "model/Type_ChoixSaisieVoeuxIndispo.decl.h"
#include "model/Type_GenreAffichageVolumeRestant.decl.h"
#include "model/Type_GenreElementGrille.decl.h"
#include "model/Type_GenreGrapheTauxAbs.decl.h"
#include "model/Type_GenreRubrique.decl.h"
#include "model/Type_GenreVisibilite.h"
#include "model/Type_GestionSelectionRessource.h"
#include "model/Type_NomenclatureFichierPhoto.h"
#include "model/Type_NumeroPinceau.decl.h"
#include "model/Type_OptionGenerationServicesNotation.decl.h"
#include "model/Type_OralPresenceEtat.decl.h"
#include "model/Type_ParametrageFicheConfigurationGrille.h"
#include "model/Type_ParametreCreationAutoTDOpt.decl.h"
#include "model/Type_ParametresNote.h"
#include "model/Type_PreferencesCalculOccupation.h"
#include "model/Type_Symptome.decl.h"
#include "model/Type_TableauParGenreFamille.h"

#include <gtest/gtest.h>

namespace {

using V = TypeGenreVisibilite;
using L = TypeGenreListe;
using E = TypeElementNomenclature;

TEST(TypesAffichage, PreferencesInitiales)
{
    TypeParametresNote n;
    n.AfficherAnciensEleves = true;
    n.ListeGenresAAfficher.Add(3);
    n.InitialiserParametresNote();
    EXPECT_TRUE(n.AfficherMoyenneBrute && n.AfficherColonnesSousServices && n.AfficherParOrdreChronologique);
    EXPECT_FALSE(n.AfficherClassementEleve || n.AfficherNbNotesSupAMoyenneClasse || n.AfficherNbNotesSupADix ||
                 n.AfficherAnciensEleves);
    EXPECT_TRUE(n.ListeGenresAAfficher.IsEmpty());

    TypePreferencesOccupation o;
    o.Init();
    EXPECT_EQ(o.GenreRessource, TypeGenreRessource::Professeur);
    EXPECT_EQ(o.GenreAffichage, TypeAffichageOccupation::AOccup_Duree);
    o.SetTauxRemplissage(true);
    EXPECT_FALSE(o.FTauxRemplissage);
    o.GenreRessource = TypeGenreRessource::Salle;
    o.SetTauxRemplissage(true);
    EXPECT_TRUE(o.FTauxRemplissage);
    o.GenreRessource = TypeGenreRessource::Classe;
    o.SetTauxRemplissage(true);
    EXPECT_FALSE(o.FTauxRemplissage);

    TypeTableauEnsembleParGenreFamilles parGenre;
    parGenre[TypeGenreFamilles::GF_Salles].Add(4);
    EXPECT_EQ(parGenre.size(), 15u);
    EXPECT_TRUE(parGenre.APosition(4).Contains(4));
}

TEST(TypesAffichage, Visibilites)
{
    TypeGenresVisibilite v{V::GV_Famille};
    EXPECT_FALSE(GenresVisibiliteDeGenreListe(L::GL_Cours, v));
    EXPECT_FALSE(GenresVisibiliteDeGenreListe(L::GL_Aucune, v));
    EXPECT_TRUE(GenresVisibiliteDeGenreListe(L::GL_Groupe, v));
    EXPECT_EQ(v, TypeGenresVisibilite({V::GV_Ressource}));
    EXPECT_TRUE(GenresVisibiliteDeGenreListe(L::GL_CalendrierNotation, v));
    EXPECT_EQ(v, TypeGenresVisibilite({V::GV_PeriodeNotation, V::GV_CalendrierNotation}));

    TypeGenresFamilles f;
    EXPECT_TRUE(GenresFamillesDeGenreVisibilite(V::GV_Ressource, f));
    EXPECT_EQ(f.Nombre(), 3);
    for (V sans : {V::GV_PeriodeNotation, V::GV_ModeleCours, V::GV_Famille})
        EXPECT_FALSE(GenresFamillesDeGenreVisibilite(sans, f));
    EXPECT_TRUE(GenresFamillesDeGenreVisibilite(V::GV_TypologieCours, f));
    EXPECT_EQ(f, TypeGenresFamilles({TypeGenreFamilles::GF_TypologiesCours}));
}

TEST(TypesAffichage, NomenclatureDesPhotos)
{
    TypeNomenclatureFichierPhoto n;
    n.Init(TypeGenreIndividu::GI_Parent);
    EXPECT_EQ(n.NomenclatureDebut, E::EN_Nom);
    EXPECT_EQ(n.DelimiteurDebut, QStringLiteral("."));
    EXPECT_EQ(n.NomenclatureSuite, E::EN_Prenoms);
    EXPECT_EQ(n.DelimiteurFin, QString());
    EXPECT_EQ(n.NomenclatureFin, E::EN_Vide);
    n.Init(TypeGenreIndividu::GI_Enseignant);
    EXPECT_EQ(n.NomenclatureFin, E::EN_Code);
    EXPECT_EQ(n.DelimiteurFin, QStringLiteral("."));
    n.Init(TypeGenreIndividu::GI_Etudiant);
    EXPECT_EQ(n.NomenclatureFin, E::EN_DateDeNaissance);
    EXPECT_TRUE(TypeNomenclatureFichierPhoto::GetElementsDIndividu(TypeGenreIndividu::GI_Parent).EstVide());
    EXPECT_EQ(TypeNomenclatureFichierPhoto::GetElementsDIndividu(TypeGenreIndividu::GI_Etudiant).Nombre(), 5);

    EXPECT_EQ(ElementNomenclatureDeLibelle(QStringLiteral("nom")), E::EN_Vide);
    EXPECT_EQ(ElementNomenclatureDeLibelle(QStringLiteral("Numéro INE")), E::EN_NumeroNational);
    EXPECT_EQ(ElementNomenclatureDeLibelle(QString()), E::EN_Vide);
    EXPECT_EQ(LibelleElementNomenclature(E::EN_Vide), QString());
    EXPECT_EQ(LibelleElementNomenclature(E::EN_Prenoms), QStringLiteral("Prénoms"));
}

TEST(TypesAffichage, EnumereOuEnsembleEnChaine)
{
    using S = TypeSymptome;
    EXPECT_EQ(EnumereOuEnsembleEnChaine(V::GV_Eleve), QStringLiteral("GV_Eleve"));
    EXPECT_EQ(EnumereOuEnsembleEnChaine(TypeSymptomes{S::_DPauses, S::_DOccupe}), QStringLiteral("[_DOccupe, _DPauses]"));
    EXPECT_EQ(EnumereOuEnsembleEnChaine(TypeSymptomes{}), QStringLiteral("[]"));
    EXPECT_EQ(EnumereOuEnsembleEnChaine(TypeSymptomes{S::_DJourFerie}), QStringLiteral("[_DJourFerie]"));
    EXPECT_EQ(EnumereOuEnsembleEnChaine(TEnsembleIntervalle<1, 9>{}), QString());
    EXPECT_EQ(EnumereOuEnsembleEnChaine(Integer(3)), QStringLiteral("Unknown type"));
    EXPECT_EQ(EnumereOuEnsembleEnChaine(nullptr, nullptr), QString());

    EXPECT_TRUE(EnumereOuEnsembleValide(V::GV_TypologieCours));
    EXPECT_FALSE(EnumereOuEnsembleValide(V(14)));
    TypeSymptomes symptomes{S::_DPauses};
    EXPECT_TRUE(EnumereOuEnsembleValide(symptomes));
    // A bit past the 26 values, in the stored fourth byte.
    symptomes.Octets()[3] |= 0x04;
    EXPECT_FALSE(EnumereOuEnsembleValide(symptomes));
    EXPECT_TRUE(EnumereOuEnsembleValide(nullptr, nullptr));
    EXPECT_TRUE(EnumereOuEnsembleValide(QString()));
}

} // namespace
