#include "model/ParametresOB_Site.h"

#include "compat/rtl/Classes.h"
#include "compat/rtl/DateTime.h"
#include "core/serialization/FormateurBinaire.h"
#include "core/valeurs/ParametresTypes.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

using namespace Qt::StringLiterals;

constexpr auto Prof = TypeGenreRessourceSite::grsProfesseur;
constexpr auto Eleve = TypeGenreRessourceSite::grsEleve;

struct Sites : ::testing::Test
{
    TParametresTemps* Temps = Nouveau<TParametresTemps>();
    TParametresSite* S = Nouveau<TParametresSite>(Temps);

    ~Sites() override
    {
        Liberer(S);
        Liberer(Temps);
    }
    // A day of APlaces places (one an hour).
    void Cadre(Integer APlaces)
    {
        TypeParametresTempsInitiaux c;
        c.PremiereDate = EncodeDate(2024, 9, 2);
        c.JoursOuvres = TJourOB::CardinalEnEnsembleJoursOB(0x3F);
        c.PlacesParHeure = 1;
        c.HeuresParJour = APlaces;
        c.NombreSemaines = 52;
        Temps->InitialiserParDefaut(c, c.PremiereDate);
        S->InitialiserParDefaut();
    }
    QByteArray FormeEcrite() const
    {
        auto* flux = Nouveau<TMemoryStream>();
        const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), flux, true);
        TFSElements::Format()->Serialiser(S, f.Get());
        return QByteArray(static_cast<const char*>(flux->Memory()), qsizetype(flux->Size()));
    }
};

TEST_F(Sites, DefaultsFromTheTimeFrame)
{
    struct TCas
    {
        Integer Places;
        Integer Pauses[3];
    } cas[] = {{10, {1, 5, 9}}, {4, {1, 3, 5}}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Places);
        Cadre(c.Places);
        for (auto genre : {Prof, Eleve}) {
            EXPECT_EQ(TypeGenreActivation::Aucune, S->GetGenreActivation(genre));
            EXPECT_EQ(3, S->GetMaxChangements(genre));
            EXPECT_EQ(0, S->GetMaxChangementsCycle(genre));
            for (int pause = 0; pause < 3; ++pause) {
                EXPECT_EQ(c.Pauses[pause], S->GetPositionPause(genre, TypeGenrePauseSite(pause)));
                EXPECT_FALSE(S->GetActivationPause(genre, TypeGenrePauseSite(pause)));
            }
        }
        EXPECT_EQ(c.Places, S->MaxChangementsDeGenre(TypeGenreRessource::Salle));
    }
    EXPECT_FALSE(S->EstActif());
    EXPECT_EQ(u"SurPauses"_s, NomGenreActivation(TypeGenreActivation::SurPauses));
}

TEST_F(Sites, TeachersRowDecides)
{
    Cadre(10);
    S->SetGenreActivation(Eleve, TypeGenreActivation::ToutMoment);
    S->SetMaxChangements(Eleve, 2);
    EXPECT_FALSE(S->EstActif());
    EXPECT_EQ(2, S->MaxChangementsDeGenre(TypeGenreRessource::TD));
    EXPECT_EQ(3, S->MaxChangementsDeGenre(TypeGenreRessource::Professeur));
    S->SetGenreActivation(Prof, TypeGenreActivation::SurPauses);
    S->SetActivationPause(Prof, TypeGenrePauseSite::gpsPause2, true);
    EXPECT_TRUE(S->EstActif() && S->EstSurPauses() && !S->EstAToutMoment());
    EXPECT_TRUE(S->PauseActive(TypeGenrePauseSite::gpsPause2));
    EXPECT_EQ(5, S->PositionDePause(TypeGenrePauseSite::gpsPause2));
}

TEST_F(Sites, WrittenFormAndIrregularParameterNames)
{
    Cadre(10);
    S->SetGenreActivation(Eleve, TypeGenreActivation::SurPauses);
    S->SetActivationPause(Eleve, TypeGenrePauseSite::gpsPause3, true);
    EXPECT_EQ(QByteArray::fromHex("00000000"
                                  "02000000"
                                  "000000"
                                  "000001"
                                  "010000000500000009000000"
                                  "010000000500000009000000"
                                  "0300000003000000"
                                  "0000000000000000")
                  .toHex(),
              FormeEcrite().toHex());

    auto* dictionnaire = Nouveau<TDictionnaireParametres>();
    dictionnaire->Ajouter(TParametreInteger::Creer(1, u"AGenreRessourcePositionPause"_s));
    dictionnaire->Ajouter(TParametreInteger::Creer(1, u"AGenrePositionPause"_s));
    dictionnaire->Ajouter(TParametreInteger::Creer(6, u"APositionPause"_s));
    dictionnaire->Ajouter(TParametreInteger::Creer(1, u"AGenreMaxChangementsCycle"_s));
    dictionnaire->Ajouter(TParametreInteger::Creer(7, u"AMaxChangementsCycle"_s));
    S->ExecuterModification(2, dictionnaire);
    S->ExecuterModification(4, dictionnaire);
    EXPECT_EQ(6, S->GetPositionPause(Eleve, TypeGenrePauseSite::gpsPause2));
    EXPECT_EQ(5, S->GetPositionPause(Prof, TypeGenrePauseSite::gpsPause2));
    EXPECT_EQ(7, S->GetMaxChangementsCycle(Eleve));
    Liberer(dictionnaire);
}

} // namespace
