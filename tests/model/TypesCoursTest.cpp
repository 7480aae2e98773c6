// Value types of course operations, placement and diagnostics.

#include "model/Type_AutorisationModifCoursVerrouilles.decl.h"
#include "model/Type_CardinalArrayOfTInterval.h"
#include "model/Type_ConfirmationSuppressionCours.decl.h"
#include "model/Type_CoursPresentDiagnostique.decl.h"
#include "model/Type_CreationSelectionResidu.decl.h"
#include "model/Type_ErreurDuplicationCours.h"
#include "model/Type_ErreurRepartitionEtudiantDansTD.h"
#include "model/Type_GenrePermutation.h"
#include "model/Type_ModeDiagnostic.decl.h"
#include "model/Type_NiveauCapaciteSalle.decl.h"
#include "model/Type_OperationUtilisateur.decl.h"
#include "model/Type_OptionDuplicationPromotion.decl.h"
#include "model/Type_OptionMiseEnConformite.decl.h"
#include "model/Type_ParametreCoursAAfficherRessourceLiee.decl.h"
#include "model/Type_ParametreModificationDomaineRessource.h"
#include "model/Type_ParametreModificationExistenceCours.h"
#include "model/Type_PonderationsCalculateur.h"
#include "model/Type_QuelleExtraction.decl.h"
#include "model/Type_RepartitionEtudiantDansTD.h"
#include "model/Type_ReponseMultipleModificationDispo.h"
#include "model/Type_ResultDomainePlacement.decl.h"
#include "model/Type_ResultDuplicationEtDecalage.h"
#include "model/Type_ResultMiseEnConformite.h"
#include "model/Type_ResultNbSeancesPlacables.h"
#include "model/Type_ResultatAjouterSalleApresRechercheCours.decl.h"

#include <gtest/gtest.h>

namespace {

using S = TypeSymptome;

Cardinal EnCardinal(const TypeSymptomes& AEnsemble)
{
    return EnsembleEnCardinal(AEnsemble);
}

TEST(TypesCours, ParametresDiagnostic)
{
    TypeParametresDiagnostic p;
    p.TotalementLibres = true;
    p.FSymptomesAcceptes.Inclure(S::_DOccupe);
    p.Clear();
    EXPECT_EQ(EnCardinal(p.FSymptomesAcceptes), 0x03FBF8C0u);
    EXPECT_FALSE(p.TotalementLibres);
    for (S exclu : {S::_DAucune, S::_DOccupe, S::_DOccupeVerrouille, S::_DOccupeVerrouilleSouple, S::_DOccupeProtege,
                    S::_DGroupeSature, S::_DIndispoRessource, S::_DVoeuCours, S::_DVoeuRessource, S::_DHorsGrille})
        EXPECT_FALSE(p.FSymptomesAcceptes.Contient(exclu)) << NomValeur(exclu).toStdString();
    EXPECT_EQ(EnCardinal(p.SymptomesAcceptesAvecVoeux()), 0x03FBF8C0u | 0x601u);
    EXPECT_EQ(TypeSymptomes::TailleOctets, 4);

    TypeParamModifDomaineRessource d;
    d.CreerSiInexistante = true;
    d.DRCAAjouter = DomaineTousLesCycles;
    d.Clear();
    EXPECT_FALSE(d.CreerSiInexistante);
    EXPECT_EQ(d.DRCAAjouter, TypeDomaine());
    EXPECT_EQ(EnCardinal(d.ParametresDiagnostic.FSymptomesAcceptes), 0x03FBF8C0u);

    TypeParamModifExistenceCours e;
    e.NouvNbSeances = 4;
    e.PlaceFutur = 9;
    e.OnForcePlacementCours = true;
    e.PeriodeAffichage = DomaineTousLesCycles;
    e.Clear();
    EXPECT_EQ(e.NouvNbSeances, 0);
    EXPECT_EQ(e.PlaceFutur, 0);
    EXPECT_FALSE(e.OnForcePlacementCours);
    EXPECT_EQ(e.PeriodeAffichage, TypeDomaine());
    EXPECT_EQ(EnCardinal(e.ParametresDiagnostic.FSymptomesAcceptes), 0x03FBF8C0u);
}

TEST(TypesCours, TextesDesErreurs)
{
    using E = TypeErreurRepartitionEtudiantsDansTD;
    EXPECT_EQ(LibellesErreursRepartitionEtudiantsDansTD({E::ERE_LesTDsOntDejaDesEtudiants, E::ERE_PasDeTDACreer}),
              QStringLiteral("\r\nIl n'y a pas de TD à créer.\r\nLes parties ont déjà des étudiants."));
    EXPECT_EQ(LibellesErreursRepartitionEtudiantsDansTD({}), QString());
    EXPECT_EQ(LibelleErreurRepartitionEtudiantsDansTD(E::ERE_PartitionNominativeDejaRemplie),
              QStringLiteral("La partition \"Liste nominative\" a déjà des TD."));
    EXPECT_EQ(LibelleErreurRepartitionEtudiantsDansTD(E(10)), QString());
    EXPECT_EQ(LibellesErreursDuplicationCours({}), QString());
    EXPECT_TRUE(LibellesErreursDuplicationCours({TypeErreurDuplicationCours::EDC_TropSeancePourCoursNonCumulable})
                    .startsWith(QStringLiteral("\r\nPour au moins un cours, la duplication")));
}

TEST(TypesCours, EnregistrementsEtChoix)
{
    TypeReponseMultipleModificationDispo r;
    r.NbArticlesTotalementTraites = 2;
    r.NbArticlesTraitesPartiellement = 3;
    r.NbArticlesProteges = 5;
    r.Ajouter(r);
    EXPECT_EQ(r.NbArticlesTotalementTraites, 4);
    EXPECT_EQ(r.NbArticlesTraitesPartiellement, 6);
    EXPECT_EQ(r.NbArticlesProteges, 10);
    r.Init();
    EXPECT_EQ(r.NbArticlesProteges, 0);

    TypeResultMiseEnConformite m;
    m.AActionAnnulee = true;
    m.AListeCoursAExtraire.Add(4);
    m.Init();
    EXPECT_FALSE(m.AActionAnnulee);
    EXPECT_TRUE(m.AListeCoursAExtraire.IsEmpty());

    const TypeRepartitionEtudiantDansTD t = TypeRepartitionEtudiantDansTD::Create();
    EXPECT_EQ(t.OptionRepartition, TypeOptionRepartitionEtudiant::ORE_RepartitionAlphabetique);
    EXPECT_TRUE(t.OptionsCreationPartie.EstVide());

    for (Integer choix : {0, 3, -1})
        EXPECT_EQ(GenrePermutationDeChoix(choix), TypeGenrePermutation::tpPermutationHorsDomaineMultiSeance);
    EXPECT_EQ(GenrePermutationDeChoix(1), TypeGenrePermutation::tpPermutationDansDomaine);
    EXPECT_EQ(GenrePermutationDeChoix(2), TypeGenrePermutation::tpPermutationHorsDomaineMonoSeance);

    TypePonderationsCalculateur poids{};
    poids[TypeGenrePonderationCalculateur::RegroupementMatiere] = 7;
    EXPECT_EQ(poids.size(), 9u);
    EXPECT_EQ(poids.APosition(8), 7);

    EXPECT_EQ(NombreValeursEnum<TypeOperationUtilisateur>(), 93);
    EXPECT_EQ(NomValeur(TypeOperationUtilisateur::To_CoursAjoutRessource), QStringLiteral("To_CoursAjoutRessource"));
    EXPECT_EQ(int(TypeOperationUtilisateur::TO_CoursReference), 92);
    EXPECT_EQ(TypeEnsembleParametreCoursAAfficherRessourceLiee::TailleOctets, 2);
}

} // namespace

namespace {

TEST(TypesCours, NumerosEtIntervalles)
{
    const TypeIntervalDateTime i1 = TypeIntervalDateTime::Create(TDateTime(45000.0), TDateTime(45002.0));
    const TypeCardinalArrayOfTInterval a = CreerCardinalArrayOfTInterval(7, {i1, i1});
    EXPECT_EQ(a.Numero, 7u);
    EXPECT_EQ(a.Intervals.size(), 2);
    const TypeCardinalArrayOfTIntervalDynArray liste{a, CreerCardinalArrayOfTInterval(3, {}), a,
                                                     CreerCardinalArrayOfTInterval(5, {i1})};
    EXPECT_EQ(NumerosDeTypeCardinalArrayOfTInterval(liste), TCardinalDynArray({3, 5, 7}));
    EXPECT_TRUE(NumerosDeTypeCardinalArrayOfTInterval({}).isEmpty());
}

} // namespace
