#include "model/ParametresOB_LibelleSequence.h"
#include "model/ParametresOB_StatutProfesseur.h"

#include "SupportParametres.h"

#include "compat/rtl/Classes.h"
#include "compat/rtl/DateTime.h"
#include "core/serialization/FormateurBinaire.h"
#include "core/valeurs/ParametresTypes.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

using namespace Qt::StringLiterals;

template <class P>
QByteArray FormeEcrite(P* AParametres, bool ARollback = false)
{
    auto* flux = Nouveau<TMemoryStream>();
    const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), flux, true);
    if (ARollback)
        AParametres->SerialiserRollback(f.Get(), TFSRollbackTransaction::Format());
    else
        TFSElements::Format()->Serialiser(AParametres, f.Get());
    return QByteArray(static_cast<const char*>(flux->Memory()), qsizetype(flux->Size()));
}

TypeParametresTempsInitiaux Cadre(Integer AHeuresParJour)
{
    TypeParametresTempsInitiaux c;
    c.PremiereDate = EncodeDate(2024, 9, 2);
    c.JoursOuvres = TJourOB::CardinalEnEnsembleJoursOB(0x3F);
    c.PlacesParHeure = 2;
    c.HeuresParJour = AHeuresParJour;
    c.NombreSemaines = 52;
    return c;
}

struct LibellesSequence : ::testing::Test
{
    TParametresTemps* Temps = Nouveau<TParametresTemps>();
    TParametresLibelleSequence* Sequences = Nouveau<TParametresLibelleSequence>(Temps);

    LibellesSequence()
    {
        Temps->InitialiserParDefaut(Cadre(10), EncodeDate(2024, 9, 2));
        Sequences->InitialiserParDefaut();
    }
    ~LibellesSequence() override
    {
        Liberer(Sequences);
        Liberer(Temps);
    }
};

TEST_F(LibellesSequence, NewBaseAndVisibleRanks)
{
    const TIntegerDynArray dix{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(u"1"_s, Sequences->GetHoraire(0));
    EXPECT_EQ(u"10"_s, Sequences->GetHoraire(9));
    EXPECT_TRUE(Sequences->GetHoraire(10).isEmpty());
    EXPECT_FALSE(Sequences->GetVisibleEcranKrt(10));
    EXPECT_EQ(dix, Sequences->RangsVisiblesEcranKrt());
    EXPECT_EQ(dix, Sequences->RangsVisiblesImpressionPlanning());

    Sequences->SetVisibleImpressionPlanning(3, false);
    TIntegerDynArray sansTrois = dix;
    sansTrois.removeOne(3);
    EXPECT_EQ(sansTrois, Sequences->RangsVisiblesImpressionPlanning());
    EXPECT_EQ(dix, Sequences->RangsVisiblesImpressionKrt());
    EXPECT_EQ(dix, Sequences->RangsVisiblesEcranPlanning());

    // Fewer hours: the ranks beyond keep their values, unlisted.
    Temps->InitialiserParDefaut(Cadre(8), EncodeDate(2024, 9, 2));
    EXPECT_EQ(8, Sequences->ListeLibelles().size());
    EXPECT_EQ(u"8"_s, Sequences->ListeLibelles().last());
    EXPECT_EQ(u"10"_s, Sequences->GetHoraire(9));
    EXPECT_EQ(8, Sequences->RangsVisiblesEcranKrt().size());
    EXPECT_THROW(Sequences->GetHoraire(24), ERangeError);
}

TEST_F(LibellesSequence, HoursBeyondTheRanksStayWithinThem)
{
    Temps->InitialiserParDefaut(Cadre(30), EncodeDate(2024, 9, 2));
    Sequences->InitialiserParDefaut();
    EXPECT_EQ(24, Sequences->ListeLibelles().size());
    EXPECT_EQ(u"24"_s, Sequences->GetHoraire(23));
    EXPECT_EQ(24, Sequences->RangsVisiblesEcranKrt().size());
}

TEST_F(LibellesSequence, WrittenFormAndReplay)
{
    // 24 texts (a 32-bit length then UTF-8), then four groups of 24 Booleans.
    QByteArray attendu;
    for (Integer rang = 0; rang < 24; ++rang) {
        const QByteArray texte = rang < 10 ? QByteArray::number(rang + 1) : QByteArray();
        const quint32 n = quint32(texte.size());
        attendu.append(char(n)).append(3, '\0').append(texte);
    }
    for (int groupe = 0; groupe < 4; ++groupe)
        for (Integer rang = 0; rang < 24; ++rang)
            attendu.append(char(rang < 10 ? 1 : 0));
    EXPECT_EQ(attendu.toHex(), FormeEcrite(Sequences).toHex());

    auto* dictionnaire = Nouveau<TDictionnaireParametres>();
    dictionnaire->Ajouter(TParametreInteger::Creer(12, u"AHeureHoraire"_s));
    dictionnaire->Ajouter(TParametreString::Creer(u"M1"_s, u"AHoraire"_s));
    Sequences->ExecuterModification(0, dictionnaire);
    EXPECT_EQ(u"M1"_s, Sequences->GetHoraire(12));
    Liberer(dictionnaire);
}

TEST(ParametresStatutProfesseur, DefaultsWrittenFormAndReplay)
{
    auto* p = Nouveau<TParametresStatutProfesseur>();
    p->InitialiserParDefaut();
    EXPECT_EQ(3, p->GetCycleT1());
    EXPECT_EQ(35 * 60, p->GetSeuilHSS());
    EXPECT_EQ(3 * 60, p->GetMaxHSS());
    EXPECT_EQ(1435 * 60, p->GetSeuilHSA());
    EXPECT_EQ(130 * 60, p->GetMaxHSA());
    p->SetAncienApportParDefautProfesseur(5);
    const QByteArray ecrite = QByteArray::fromHex("0c000000"
                                                  "522b0000"
                                                  "03000000"
                                                  "34080000"
                                                  "b4000000"
                                                  "54500100"
                                                  "781e0000");
    EXPECT_EQ(ecrite.toHex(), FormeEcrite(p).toHex());
    EXPECT_EQ((ecrite + QByteArray::fromHex("05000000")).toHex(), FormeEcrite(p, true).toHex());

    auto* dictionnaire = Nouveau<TDictionnaireParametres>();
    dictionnaire->Ajouter(TParametreInteger::Creer(4, u"ACycleT1"_s));
    for (Integer numero : {0, 1})
        EXPECT_NO_THROW(p->ExecuterModification(numero, dictionnaire));
    EXPECT_EQ(3, p->GetCycleT1());
    p->ExecuterModification(4, dictionnaire);
    EXPECT_EQ(4, p->GetCycleT1());
    Liberer(dictionnaire);
    Liberer(p);
}

struct StatutsEnBase : BaseParametres
{
    TParametresStatutProfesseur* P = Base->Jeu<TParametresStatutProfesseur>();
};

TEST_F(StatutsEnBase, TheFormerContributionIsRolledBackWithoutCommand)
{
    P->InitialiserParDefaut();
    const Ref<ITransactionBase> t = Base->DebuterTransaction(false);
    P->SetAncienApportParDefautProfesseur(40);
    EXPECT_NE(nullptr, t->InfosTransaction(P->NomInfoRollback()));
    P->SetMaxHSS(200);
    t->Rollback();
    EXPECT_EQ(0, P->GetAncienApportParDefautProfesseur());
    EXPECT_EQ(180, P->GetMaxHSS());
    EXPECT_TRUE(Trans->Commandes().isEmpty());
    EXPECT_TRUE(Evenements.isEmpty());
}

} // namespace
