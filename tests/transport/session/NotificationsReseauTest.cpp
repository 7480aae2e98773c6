#include "transport/session/NotificationsReseau.h"

#include "tests/support/Octets.h"

#include "core/serialization/FormateurBinaire.h"

#include <gtest/gtest.h>

using namespace essai;

namespace {

constexpr TGUID cEmetteur = GuidDe("{00112233-4455-6677-8899-AABBCCDDEEFF}");

QByteArray Contenu(TOrdreReseau* AOrdre)
{
    TMemoryStream flux;
    const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
    AOrdre->Serialiser(f.Get(), TFSTout::Format());
    return QByteArray(static_cast<const char*>(flux.Memory()), qsizetype(flux.Size()));
}

TypeCommandeSerialisee Commande(const char* AOctets, bool APourClients)
{
    TypeCommandeSerialisee c;
    c.Flux = Octets(AOctets);
    c.Actions.Inclure(TypeActionCommandeSerialisee::ACS_EcritureDansFichier);
    if (APourClients)
        c.Actions.Inclure(TypeActionCommandeSerialisee::ACS_DiffusionClient);
    return c;
}

const char* const cTete = "05 00 00 00 06 00 00 00 33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF ";

} // namespace

TEST(NotificationsReseau, GoldenBytes)
{
    struct Cas
    {
        const char* Nom;
        QList<TypeCommandeSerialisee> Commandes;
        std::string Attendu;
    };
    const Cas cas[] = {
        {"no command for the clients", {Commande("01 02", false), Commande("03", false)}, std::string(cTete) + "00 00 00 00"},
        {"empty commands add nothing, order kept",
         {Commande("0A 0B", true), Commande("", true), Commande("FF", false), Commande("0C", true)},
         std::string(cTete) + "03 00 00 00 0A 0B 0C"},
        {"nothing", {}, std::string(cTete) + "00 00 00 00"},
    };
    for (const Cas& k : cas) {
        auto* ordre = Nouveau<TNotificationsReseau>();
        const Ref<IOrdreReseau> tenu(ordre);
        ordre->NumeroInterlocuteur = 5;
        ordre->NumeroInterlocuteurSecours = 6;
        ordre->GuidEmetteur = cEmetteur;
        ordre->CommandesAEnvoyer = k.Commandes;
        EXPECT_EQ(Hex(Contenu(ordre)), Hex(k.Attendu.c_str())) << k.Nom;
        EXPECT_TRUE(ordre->CommandesAEnvoyer.isEmpty()) << k.Nom;
        EXPECT_EQ(Hex(Contenu(ordre)), Hex((std::string(cTete) + "00 00 00 00").c_str())) << k.Nom << ": a second serialisation is empty";
    }
}

TEST(NotificationsReseau, ReadBackAndHostileCounts)
{
    auto* ordre = Nouveau<TNotificationsReseau>();
    const Ref<IOrdreReseau> tenu(ordre);
    ordre->NumeroInterlocuteur = 5;
    ordre->NumeroInterlocuteurSecours = 6;
    ordre->GuidEmetteur = cEmetteur;
    ordre->CommandesAEnvoyer = {Commande("0A 0B 0C", true)};
    const QByteArray ecrit = OrdresSerialises::Ecrire(ordre);
    const Ref<IOrdreReseau> lu = OrdresSerialises::Lire(ecrit);
    auto* relu = dynamic_cast<TNotificationsReseau*>(ObjetDe(lu.Get()));
    ASSERT_NE(relu, nullptr);
    EXPECT_EQ(relu->FluxRecu, Octets("0A 0B 0C"));
    EXPECT_EQ(relu->GuidEmetteur, cEmetteur);
    EXPECT_EQ(relu->NumeroInterlocuteurSecours, 6u);
    // Nothing to apply: the order does nothing.
    TNotificationsReseau vide;
    vide.Executer(nullptr, {});

    const QByteArray contenu = Octets((std::string(cTete) + "03 00 00 00 0A 0B 0C").c_str());
    for (const char* compte : {"04 00 00 00", "FF FF FF 7F", "FF FF FF FF"}) {
        const QByteArray mauvais = contenu.left(24) + Octets(compte) + contenu.mid(28);
        TMemoryStream flux;
        flux.WriteBuffer(mauvais.constData(), mauvais.size());
        flux.SetPosition(0);
        TNotificationsReseau lu;
        const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
        EXPECT_THROW(lu.Deserialiser(f.Get(), TFSTout::Format()), EReadError) << compte;
        EXPECT_TRUE(lu.FluxRecu.isEmpty()) << compte;
    }
}
