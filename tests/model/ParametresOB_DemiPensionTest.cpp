#include "model/ParametresOB_DemiPension.h"

#include "SupportParametres.h"

#include "compat/rtl/DateTime.h"
#include "core/valeurs/ParametresTypes.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

struct DemiPension : ::testing::Test
{
    TParametresTemps* Temps = Nouveau<TParametresTemps>();
    TParametresLibelleHeure* Libelles = Nouveau<TParametresLibelleHeure>(Temps);
    TParametresDemiPension* P = Nouveau<TParametresDemiPension>(Libelles, Temps);

    ~DemiPension() override
    {
        Liberer(P);
        Liberer(Libelles);
        Liberer(Temps);
    }
    // A day of APlacesParHeure x AHeuresParJour places from 08h00, labelled
    // when asked.
    void Cadre(Integer APlacesParHeure, Integer AHeuresParJour, bool AAvecLibelles)
    {
        TypeParametresTempsInitiaux c;
        c.PremiereDate = EncodeDate(2024, 9, 2);
        c.JoursOuvres = TJourOB::CardinalEnEnsembleJoursOB(0x3F);
        c.PlacesParHeure = APlacesParHeure;
        c.HeuresParJour = AHeuresParJour;
        c.NombreSemaines = 52;
        Temps->InitialiserParDefaut(c, c.PremiereDate);
        if (AAvecLibelles)
            Libelles->InitialiserParDefaut();
        P->InitialiserParDefaut();
    }
};

TEST_F(DemiPension, WindowFromTheTimeFrame)
{
    Cadre(2, 10, true);
    EXPECT_EQ(u"12h00"_s, Libelles->GetHoraire(TypePositionPlage::H_Debut, 8));
    EXPECT_EQ(8, P->GetDebut());
    EXPECT_EQ(12, P->GetFin());
    EXPECT_EQ(2, P->GetDuree());
    EXPECT_TRUE(P->GetRegroupementAutourDP());
    EXPECT_FALSE(P->EstActive());
    EXPECT_EQ(18, P->DebutMaximum());
    EXPECT_EQ(19, P->FinMaximum());
}

TEST_F(DemiPension, WindowWithoutNoonLabel)
{
    Cadre(2, 10, false);
    EXPECT_EQ(8, P->GetDebut());
    // Four places an hour, the window starting at the next-to-last place.
    Cadre(4, 5, false);
    P->SetDebut(18);
    EXPECT_EQ(19, P->FinParDefaut());
    P->SetFin(19);
    EXPECT_EQ(1, P->DureeParDefaut());
}

TEST_F(DemiPension, BreaksAndReplay)
{
    Cadre(2, 10, true);
    auto* dictionnaire = Nouveau<TDictionnaireParametres>();
    dictionnaire->Ajouter(TParametreInteger::Creer(3, u"APausePauseActive"_s));
    dictionnaire->Ajouter(TParametreBooleen::Creer(true, u"APauseActive"_s));
    for (Integer numero : {0, 8})
        P->ExecuterModification(numero, dictionnaire);
    EXPECT_FALSE(P->GetPauseActive(3));
    P->ExecuterModification(9, dictionnaire);
    EXPECT_TRUE(P->GetPauseActive(3));
    EXPECT_FALSE(P->GetPauseActive(2));
    EXPECT_THROW(P->GetPauseActive(5), ERangeError);
    Liberer(dictionnaire);
}

TEST_F(DemiPension, WrittenForm)
{
    Cadre(2, 10, true);
    P->SetGenresRessources(TypeGenresRessourcesEx{TypeGenreRessourceEx::ProfesseurEx});
    P->SetPauseActive(3, true);
    P->SetPausePlace(3, 9);
    // Seven plain fields, then the four breaks' flags, then their places.
    EXPECT_EQ((Entier32(8) + Entier32(12) + Entier32(2) + Entier32(1) + Booleen(true) + Entier32(0) + Entier32(0)
               + Booleen(false) + Booleen(false) + Booleen(true) + Booleen(false) + Entier32(0) + Entier32(0) + Entier32(9)
               + Entier32(0))
                  .toHex(),
              FormeEcrite(P).toHex());
}

} // namespace
