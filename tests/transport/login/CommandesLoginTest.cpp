#include "transport/login/CommandesLogin.h"

#include <gtest/gtest.h>

namespace {

// What a received order acted on.
class TCibleEssai : public TObjetInterfacable, public virtual ICibleOrdreReseau
{
    CV_CLASSE(TCibleEssai, TObjetInterfacable)
    CV_INTERFACES(TCibleEssai, ICibleOrdreReseau)

    TCibleEssai() : TObjetInterfacable(TLiberation::ParLeProprietaire) {}

    TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override { return nullptr; }
    void ChiffrerReception(Integer AIdentConnexion) override { Chiffrees.append(AIdentConnexion); }

    QList<Integer> Chiffrees;
};

// The order is declared at start-up, so a peer's bytes rebuild it; run, it
// switches the reception of the connection it came with, and only that one.
TEST(SignalerEnvoisChiffres, ReadBackFromItsBytesSwitchesTheReceptionOfItsConnection)
{
    TSignalerEnvoisChiffres* ordre = Nouveau<TSignalerEnvoisChiffres>();
    const Ref<IOrdreReseau> tenu(ordre);
    const QByteArray octets = OrdresSerialises::Ecrire(ordre);
    ASSERT_FALSE(octets.isEmpty());

    const Ref<IOrdreReseau> relu = OrdresSerialises::Lire(octets);
    ASSERT_TRUE(relu);
    EXPECT_TRUE(dynamic_cast<TSignalerEnvoisChiffres*>(relu.Get()));
    TCibleEssai cible;
    relu->Executer(&cible, TypeInfosEchange{42, TypeGenreEchange::GE_Unique});
    EXPECT_EQ(cible.Chiffrees, QList<Integer>{42});
    // Nothing to act on: nothing happens.
    EXPECT_NO_THROW(relu->Executer(nullptr, TypeInfosEchange{42, TypeGenreEchange::GE_Unique}));
    // It carries no field: cut bytes are refused.
    EXPECT_ANY_THROW(OrdresSerialises::Lire(octets.left(octets.size() - 1)));
}

} // namespace
