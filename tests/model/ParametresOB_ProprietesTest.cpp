#include "model/ParametresOB_Proprietes.h"

#include "SupportParametres.h"

#include <QSet>

namespace {

TEST(ParametresProprietes, DefaultsAndRandomIdentifiers)
{
    QSet<Cardinal> identifiants;
    for (int i = 0; i < 20; ++i) {
        auto* p = Nouveau<TParametresProprietes>();
        p->SetVersionHebergee(true);
        p->SetCarteIdentite(u"carte"_s);
        p->SetDateDerniereModification(TDateTime(45000.5));
        p->InitialiserParDefaut();
        EXPECT_FALSE(p->GetVersionHebergee());
        EXPECT_TRUE(p->GetOptionsVS().EstVide());
        EXPECT_TRUE(p->GetVerificationBaseNecessaire());
        EXPECT_TRUE(p->GetCarteIdentite().isEmpty());
        EXPECT_DOUBLE_EQ(0.0, p->GetDateDerniereModification().Valeur());
        EXPECT_LT(p->GetIdentificateurBase(), 65535u);
        identifiants.insert(p->GetIdentificateurBase());
        Liberer(p);
    }
    // Twenty draws among 65535 values: equal ones would be a rare accident,
    // all equal a generator that does not draw.
    EXPECT_GT(identifiants.size(), 1);
}

TEST(ParametresProprietes, WrittenFormAndSnapshot)
{
    auto* p = Nouveau<TParametresProprietes>();
    p->InitialiserParDefaut();
    p->SetIdentificateurBase(0x1234);
    p->SetOptionsVS({TypeOptionVS::OVS_EmploiDuTemps, TypeOptionVS::OVS_RerIvorazar});
    p->SetDateDerniereModification(TDateTime(45000.5));
    p->SetCarteIdentite(u"id"_s);
    const QByteArray ecrite = Booleen(false) + Entier32(3) + Booleen(true) + Entier32(0x1234);
    EXPECT_EQ(ecrite.toHex(), FormeEcrite(p).toHex());
    EXPECT_EQ((ecrite + Reel(45000.5) + Texte(u"id"_s)).toHex(), FormeEcrite(p, true).toHex());
    EXPECT_EQ(3u, TMethodesOptionsVS::EnsembleEnCardinal(p->GetOptionsVS()));
    Liberer(p);
}

TEST_F(BaseParametres, TheDateOfTheLastChangeIsRolledBackWithoutCommand)
{
    auto* p = Base->Jeu<TParametresProprietes>();
    p->SetDateDerniereModification(TDateTime(45000.0));
    EXPECT_TRUE(Trans->Commandes().isEmpty());
    const Ref<ITransactionBase> t = Base->DebuterTransaction(false);
    p->SetDateDerniereModification(TDateTime(45001.0));
    p->SetCarteIdentite(u"nouvelle"_s);
    p->SetVerificationBaseNecessaire(true);
    t->Rollback();
    EXPECT_DOUBLE_EQ(45000.0, p->GetDateDerniereModification().Valeur());
    EXPECT_TRUE(p->GetCarteIdentite().isEmpty());
    EXPECT_FALSE(p->GetVerificationBaseNecessaire());
    EXPECT_TRUE(Trans->Commandes().isEmpty());
    EXPECT_TRUE(Evenements.isEmpty());
}

} // namespace
