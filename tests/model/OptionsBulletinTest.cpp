// Option sets of report cards and transcripts, their older forms and the
// average-evolution parameters.

#include "model/Type_EvolutionMoyenne.h"
#include "model/Type_OptionEnteteEtablissementPourReleveEtBulletin.decl.h"
#include "model/Type_OptionsAffichageDestinatairePourReleveEtBulletin.h"
#include "model/Type_OptionsAffichageElevePourReleveEtBulletin.h"
#include "model/Type_OptionsAffichageServiceCommunPourReleveEtBulletin.h"
#include "model/Type_OptionsAppreciationPourBulletin.h"
#include "model/Type_OptionsDevoirsPourReleve.h"
#include "model/Type_OptionsLegendePourReleveEtBulletin.h"
#include "model/Type_OptionsMentionParticulirePourReleveEtBulletin.h"
#include "model/Type_OptionsQuelsServicesPourReleveEtBulletin.h"
#include "model/Type_OptionsRerIvorazarPourReleveEtBulletin.h"
#include "model/Type_OptionsServiceEtMoyennePourBulletin.h"

#include "core/object/Instanciateurs.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// A set from value numbers, and back.
template <class S>
S De(std::initializer_list<int> AValeurs)
{
    S s;
    for (int v : AValeurs)
        s.Inclure(typename S::Element(v));
    return s;
}

template <class S>
std::vector<int> Numeros(const S& AEnsemble)
{
    std::vector<int> r;
    AEnsemble.PourChaque([&r](typename S::Element e) { r.push_back(int(e)); });
    return r;
}

TEST(OptionsBulletin, LargeursStockeesEtCardinal)
{
    EXPECT_EQ(TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin::TailleOctets, 1);
    EXPECT_EQ(TypeEnsembleOptionAffichageElevePourReleveEtBulletin::TailleOctets, 2);
    EXPECT_EQ(TypeEnsembleOptionServiceEtMoyennePourBulletin::TailleOctets, 4);
    EXPECT_EQ(TypeEnsembleOptionQuelsServicesPourReleveEtBulletin::TailleOctets, 1);
    EXPECT_EQ(TMethodesEnsembleServiceEtMoyennePourBulletin::EnsembleVersCardinal(
                  De<TypeEnsembleOptionServiceEtMoyennePourBulletin>({0, 31})),
              0x80000001u);
    EXPECT_EQ(TMethodesEnsembleAffichageElevePourReleveEtBulletin::EnsembleVersCardinal(
                  De<TypeEnsembleOptionAffichageElevePourReleveEtBulletin>({0, 10})),
              0x401u);
    EXPECT_EQ(TMethodesEnsembleQuelsServicesPourReleveEtBulletin::EnsembleVersCardinal(
                  De<TypeEnsembleOptionQuelsServicesPourReleveEtBulletin>({7})),
              0x80u);
    EXPECT_EQ(TMethodesEnsembleLegendePourReleveEtBulletin::EnsembleVersCardinal({}), 0u);
    EXPECT_EQ(TMethodesEnsembleAppreciationPourBulletin::EnsembleVersCardinal(
                  De<TypeEnsembleOptionAppreciationPourBulletin>({2})),
              4u);
    EXPECT_EQ(TMethodesEnsembleDevoirsPourReleve::EnsembleVersCardinal(De<TypeEnsembleOptionDevoirsPourReleve>({20})),
              1u << 20);
}

TEST(OptionsBulletin, ConversionsDesFormesAnciennes)
{
    using M = TMethodesEnsembleServiceEtMoyennePourBulletin;
    using D = TMethodesEnsembleDevoirsPourReleve;
    using S13 = TypeEnsembleOptionServiceEtMoyennePourBulletinAvant13_0_0;
    using S15 = TypeEnsembleOptionServiceEtMoyennePourBulletinAvant15_0_0;
    using D13 = TypeEnsembleOptionDevoirsPourReleveAvant13_0_0;
    using D15 = TypeEnsembleOptionDevoirsPourReleveAvant15_0_0;
    struct TCas
    {
        const char* Libelle;
        std::vector<int> Obtenu, Attendu;
    };
    const TCas cas[] = {
        {"services <13 empty", Numeros(M::ConvertirServiceEtMoyenneAvant13(S13())), {15}},
        {"services <13 without general", Numeros(M::ConvertirServiceEtMoyenneAvant13(De<S13>({0, 1, 3, 12, 13, 14, 15, 16, 17}))), {0, 1, 3, 11, 15, 17, 18, 19, 20}},
        {"services <13 general", Numeros(M::ConvertirServiceEtMoyenneAvant13(De<S13>({0, 3, 6, 8, 9, 10, 11}))), {0, 3, 6, 8, 9, 10, 15, 25, 26, 27, 28, 29, 30}},
        {"services <15", Numeros(M::ConvertirServiceEtMoyenneAvant15(De<S15>({1, 2, 11, 18, 19, 20, 21}))), {1, 2, 15, 21, 22, 23, 24}},
        {"assignments <13 empty", Numeros(D::ConvertirDevoirsAvant13(D13())), {}},
        {"assignments <13", Numeros(D::ConvertirDevoirsAvant13(De<D13>({0, 2, 3, 4, 7}))), {0, 2, 3, 6, 10, 13, 14}},
        {"assignments <13 without 3", Numeros(D::ConvertirDevoirsAvant13(De<D13>({0, 1, 5, 6}))), {0, 1, 4, 5}},
        {"assignments <15 empty", Numeros(D::ConvertirDevoirsAvant15(D15())), {19}},
        {"assignments <15", Numeros(D::ConvertirDevoirsAvant15(De<D15>({0, 2, 3, 4, 10, 11, 12, 13}))), {0, 2, 3, 9, 10, 11, 12, 13, 14, 15, 19}},
        {"assignments <15 11 without 3", Numeros(D::ConvertirDevoirsAvant15(De<D15>({11}))), {19}},
        {"student <14", Numeros(TMethodesEnsembleAffichageElevePourReleveEtBulletin::ConvertirAffichageEleveAvant14(De<TypeEnsembleOptionAffichageElevePourReleveEtBulletinAvant14_0_0>({0, 7}))), {0, 7}},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(c.Obtenu, c.Attendu) << c.Libelle;
}

TEST(OptionsBulletin, LignesGenerales)
{
    using M = TMethodesEnsembleServiceEtMoyennePourBulletin;
    using O = TypeOptionsServiceEtMoyennePourBulletin;
    const TypeEnsembleOptionServiceEtMoyennePourBulletin annuelle{O::TOSMB_AfficherMoyenneGeneraleAnnuelle,
                                                                  O::TOSMB_AfficherMoyenneAnnuelle};
    EXPECT_FALSE(M::AvecLigneGenerale(annuelle, true, false));
    EXPECT_TRUE(M::AvecLigneGenerale(annuelle, false, true));
    EXPECT_FALSE(M::AvecLigneGenerale({O::TOSMB_AfficherMoyenneGeneraleEleve}, true, true));
    EXPECT_TRUE(M::AvecLigneGenerale({O::TOSMB_AfficherECTSGeneral, O::TOSMB_AfficherECTS}, false, false));
    EXPECT_TRUE(M::AvecLigneGeneraleRecapECTS({O::TOSMB_AfficherNiveauGeneral, O::TOSMB_AfficherNiveau}));
    EXPECT_FALSE(M::AvecLigneGeneraleRecapECTS(annuelle));
    using D = TypeOptionsDevoirsPourReleve;
    EXPECT_TRUE(TMethodesEnsembleDevoirsPourReleve::AvecLigneGeneraleReleve(
        {D::TODR_AfficherMoyenneGeneraleClasse, D::TODR_AfficherMoyenneClasse}));
    EXPECT_FALSE(TMethodesEnsembleDevoirsPourReleve::AvecLigneGeneraleReleve({D::TODR_AfficherMoyenneGeneraleClasse}));
}

TEST(OptionsBulletin, ParametresEvolutionMoyenne)
{
    TypeParamsEvolutionMoyenne p;
    p.Init();
    EXPECT_EQ(p.ModeAttribution, TypeModeAttributionEvolution::MAE_MoyenneEtudiant);
    EXPECT_TRUE(NotesEgales(p.GetTolerance(), 1.0));
    struct TCas
    {
        double Valeur, Stockee;
    };
    const TCas cas[] = {{-1.0, 0.0}, {0.0, 0.0}, {0.5, 0.5}, {49.99, 49.99}, {50.0, 50.0}, {75.0, 50.0}, {-0.0, 0.0}, {std::numeric_limits<double>::infinity(), 50.0}, {-std::numeric_limits<double>::infinity(), 0.0}, {std::numeric_limits<double>::quiet_NaN(), 0.0}};
    for (const TCas& c : cas) {
        p.SetTolerance(c.Valeur);
        EXPECT_TRUE(DoublesEgaux(p.GetTolerance(), c.Stockee)) << c.Valeur;
        EXPECT_TRUE(NoteEstUneValeur(p.GetTolerance())) << c.Valeur;
    }
    EXPECT_EQ(LibelleModeAttributionEvolution(TypeModeAttributionEvolution::MAE_ASaisir), QStringLiteral("à saisir"));
    EXPECT_EQ(LibelleModeAttributionEvolution(TypeModeAttributionEvolution(3)), QString());
}

} // namespace
