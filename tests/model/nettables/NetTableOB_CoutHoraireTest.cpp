// The hourly costs of a base written before 2018.0.0 are rounded to the
// hundredth after it is read; costs that become equal merge, their
// resources following the survivor.

#include "model/nettables/NetTableOB_CoutHoraire.h"

#include "model/TableOB_Ressource.h"

#include "tests/model/nettables/BaseNetProduitEssai.h"

#include <gtest/gtest.h>

namespace {

struct ArrondiCouts : ::testing::Test
{
    essai_net::BaseProduit B;

    Cardinal Cout(double AValeur)
    {
        TypeCoutHoraire c;
        c.Valeur = AValeur;
        return B.Creer<TXiCoutHoraire>(c);
    }
    Cardinal Ressource(Cardinal ACout)
    {
        TypeRessource r;
        B.Objet<TXiRessource>()->ViderEnregistrement(r);
        r.Nom = QStringLiteral("R%1").arg(ACout);
        r.CoutHoraire = ACout;
        return B.Creer<TXiRessource>(r);
    }
    double Valeur(Cardinal ANumero)
    {
        TypeCoutHoraire c;
        return B.Objet<TXiCoutHoraire>()->TryLire(ANumero, c) ? c.Valeur : -1;
    }
    Cardinal CoutDe(Cardinal ARessource)
    {
        TypeRessource r;
        return B.Objet<TXiRessource>()->TryLire(ARessource, r) ? r.CoutHoraire : 0;
    }
    IConvertisseurPostLecture* Convertisseur()
    {
        TDictionnaireConvertisseurs* d = B.Net->Convertisseurs();
        return d ? dynamic_cast<IConvertisseurPostLecture*>(d->Get(QString::fromUtf16(TArrondirCoutHoraireAvant2018_0_0::Nom)))
                 : nullptr;
    }
};

TEST(NetCoutHoraire, ArrondiAuCentiemeAuPairLePlusProche)
{
    const struct
    {
        double Valeur, Attendu;
    } cas[] = {{12.344, 12.34}, {12.346, 12.35}, {12.34, 12.34}, {0.125, 0.12}, {0.375, 0.38}, {-1.005, -1.0}};
    for (const auto& c : cas)
        EXPECT_DOUBLE_EQ(ArrondiCoutHoraire(c.Valeur), c.Attendu) << c.Valeur;
}

TEST_F(ArrondiCouts, SeulementEnConvertissantUneBaseDAvant2018)
{
    EXPECT_NE(B.Table<TInstanciateurCoutHoraire>(VersionDe({2017, 0, 3}), true), nullptr);
    EXPECT_NE(Convertisseur(), nullptr);
    EXPECT_NE(B.Table<TInstanciateurCoutHoraire>(VersionDe({15, 0, 1}), true), nullptr);
    EXPECT_NE(Convertisseur(), nullptr);
    EXPECT_NE(B.Table<TInstanciateurCoutHoraire>(VersionDe({2018, 0, 0}), true), nullptr);
    EXPECT_EQ(Convertisseur(), nullptr);
    B.Table<TInstanciateurCoutHoraire>(VersionDe({2017, 0, 3}), false);
    EXPECT_EQ(B.Net->Convertisseurs(), nullptr);
    // Below its first version the table does not exist, nor its converter.
    EXPECT_EQ(B.Table<TInstanciateurCoutHoraire>(VersionDe({9, 5}), true), nullptr);
    EXPECT_EQ(Convertisseur(), nullptr);
}

TEST_F(ArrondiCouts, LesCoutsDevenusEgauxFusionnent)
{
    const Cardinal premier = Cout(12.344);
    const Cardinal second = Cout(12.341);
    const Cardinal rond = Cout(8.5);
    const Cardinal seul = Cout(9.996);
    const Cardinal r1 = Ressource(premier);
    const Cardinal r2 = Ressource(second);
    const Cardinal r3 = Ressource(second);
    const Cardinal r4 = Ressource(rond);

    B.Table<TInstanciateurCoutHoraire>(VersionDe({14, 0, 2}), true);
    IConvertisseurPostLecture* c = Convertisseur();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->Executer());

    // The first met is rounded in place, the second merges into it.
    EXPECT_EQ(Valeur(premier), 12.34);
    EXPECT_EQ(Valeur(second), -1);
    EXPECT_EQ(Valeur(rond), 8.5);
    EXPECT_EQ(Valeur(seul), 10.0);
    EXPECT_EQ(B.Objet<TXiCoutHoraire>()->NumeroParValeur(12.34), premier);
    EXPECT_EQ(CoutDe(r1), premier);
    EXPECT_EQ(CoutDe(r2), premier);
    EXPECT_EQ(CoutDe(r3), premier);
    EXPECT_EQ(CoutDe(r4), rond);
}

} // namespace
