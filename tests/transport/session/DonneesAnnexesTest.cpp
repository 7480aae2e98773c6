#include "transport/session/DonneesAnnexes.h"

#include "tests/support/Octets.h"

#include <gtest/gtest.h>

using namespace essai;

namespace {

class TEtatEssai : public TObjetInterfacable, public virtual IConsultationEtatModeExclusif
{
    CV_CLASSE(TEtatEssai, TObjetInterfacable)
    CV_INTERFACES(TEtatEssai, IConsultationEtatModeExclusif)

    TEtatEssai(bool ABase, bool AClient) : TObjetInterfacable(TLiberation::ALaDerniereReference), Base(ABase), Client(AClient) {}
    bool BaseEnModeExclusif() override { return Base; }
    bool AutreEnModeExclusif() override { return false; }
    bool ClientEnModeExclusif() override { return Client; }
    bool BaseVerrouModeExclusif() override { return false; }
    bool AutreVerrouModeExclusif() override { return false; }
    bool ClientVerrouModeExclusif() override { return false; }
    TypeActionExclusive GetAction() override { return {}; }
    bool GetModificationsValidees() override { return false; }
    Integer GetIdentClientDemandeur() override { return 0; }
    Cardinal GetIdentUtilisateurDemandeur() override { return 0; }
    void LibererAbonnes() override {}
    bool DeverrouillerNotifications() override { return true; }
    bool Base;
    bool Client;
};

std::string Erreur(const std::function<void()>& AAction)
{
    try {
        AAction();
    } catch (const Exception& e) {
        return e.Message().toStdString();
    }
    return {};
}

} // namespace

TEST(DonneesAnnexes, GoldenBytesAndDecoding)
{
    EXPECT_EQ(Hex(TypeDonneesAnnexesBaseXi::Create(true, 0x01020304, {0x040C, 0x0409}).VersOctets()),
              Hex("01 04 03 02 01 02 00 00 00 0C 04 09 04"));
    EXPECT_EQ(Hex(TypeDonneesAnnexesBaseXi::Create(false, 5, {}).VersOctets()), Hex("00 05 00 00 00 00 00 00 00"));
    const TypeDonneesAnnexesBaseXi d = TypeDonneesAnnexesBaseXi::DeOctets(Octets("01 04 03 02 01 02 00 00 00 0C 04 09 04"));
    EXPECT_TRUE(d.EnSimulation);
    EXPECT_EQ(d.Jeton, 0x01020304u);
    EXPECT_EQ(d.Langues, (QList<Word>{0x040C, 0x0409}));
    EXPECT_TRUE(TypeDonneesAnnexesBaseXi::DeOctets(Octets("00 05 00 00 00 00 00 00 00")).Langues.isEmpty());

    const std::string inconnu = "Le serveur a reçu des données dans un format inconnu";
    for (const char* mauvais : {"", "01", "01 04 03 02 01", "01 04 03 02 01 00 00", "00 05 00 00 00 00 00 00 00 00",
                                "00 05 00 00 00 01 00 00 00 0C", "00 05 00 00 00 FF FF FF FF 0C 04", "00 05 00 00 00 00 00 00 80"}) {
        EXPECT_EQ(Erreur([&] { TypeDonneesAnnexesBaseXi::DeOctets(Octets(mauvais)); }), inconnu) << mauvais;
    }

    EXPECT_EQ(Hex(LanguesVersOctets({})), Hex("00 00 00 00"));
    EXPECT_EQ(LanguesDeOctets(Octets("01 00 00 00 0C 04")), QList<Word>{0x040C});
    for (const char* mauvais : {"", "01 00 00", "01 00 00 00", "00 00 00 00 00", "FF FF FF FF"})
        EXPECT_EQ(Erreur([&] { LanguesDeOctets(Octets(mauvais)); }), "Les données reçues n'ont pas la taille attendue.") << mauvais;
}

TEST(DonneesAnnexes, ExclusiveModeRefusals)
{
    const std::string client = "Opération interdite en mode usage exclusif.";
    const std::string serveur = "Opération interdite lorsque le serveur est en mode usage exclusif.";
    struct Cas
    {
        const char* Nom;
        bool SansEtat;
        bool Base;
        bool Client;
        Cardinal Drapeaux;
        std::string Envoi;
        std::string Execution;
    };
    const Cas cas[] = {
        {"no state checked", true, true, true, 0, "", ""},
        {"base free", false, false, false, 0, "", ""},
        {"held here, plain operation", false, true, true, 0, client, serveur},
        {"held here, flag 0x200", false, true, true, 0x200, "", ""},
        {"held here, flag 0x80 only", false, true, true, 0x80, client, ""},
        {"held elsewhere, plain operation", false, true, false, 0, serveur, serveur},
        {"held elsewhere, flag 0x80", false, true, false, 0x80, "", ""},
        {"held elsewhere, flag 0x200 only", false, true, false, 0x200, serveur, ""},
    };
    for (const Cas& k : cas) {
        const Ref<IConsultationEtatModeExclusif> etat =
            k.SansEtat ? Ref<IConsultationEtatModeExclusif>() : NouveauRef<IConsultationEtatModeExclusif, TEtatEssai>(k.Base, k.Client);
        EXPECT_EQ(Erreur([&] { ControlerEnvoiModeExclusif(etat, k.Drapeaux); }), k.Envoi) << k.Nom;
        EXPECT_EQ(Erreur([&] { ControlerExecutionModeExclusif(etat, k.Drapeaux); }), k.Execution) << k.Nom;
    }
}
