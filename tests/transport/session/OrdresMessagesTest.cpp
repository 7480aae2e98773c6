#include "transport/session/OrdresMessages.h"

#include "tests/support/Octets.h"

#include "transport/invocation/InvocateursMultiples.h"

#include "core/object/DictionnaireExtensions.h"
#include "core/serialization/FormateurBinaire.h"

#include "compat/win/Temps.h"

#include <gtest/gtest.h>

using namespace essai;

namespace {

QByteArray Contenu(TOrdreReseau* AOrdre)
{
    TMemoryStream flux;
    const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
    AOrdre->Serialiser(f.Get(), TFSTout::Format());
    return QByteArray(static_cast<const char*>(flux.Memory()), qsizetype(flux.Size()));
}

template <class T>
void Relire(const QByteArray& AOctets, T& AOrdre)
{
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.constData(), AOctets.size());
    flux.SetPosition(0);
    const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
    AOrdre.Deserialiser(f.Get(), TFSTout::Format());
}

class TCibleEssai : public TObjetInterfacable, public virtual ICibleOrdreReseau
{
    CV_CLASSE(TCibleEssai, TObjetInterfacable)
    CV_INTERFACES(TCibleEssai, ICibleOrdreReseau)

    TCibleEssai() : TObjetInterfacable(TLiberation::ParLeProprietaire) {}
    TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override { return &Evenements; }
    void ChiffrerReception(Integer) override {}
    TGestionnaireInvocateursMultiples Evenements;
};

struct TTemoinDeconnexion
{
    void Sur(Integer A, Integer B, Byte AMode, TDateTime)
    {
        Recus.append(QStringLiteral("%1 %2 %3").arg(A).arg(B).arg(AMode));
    }
    QStringList Recus;
};

} // namespace

TEST(OrdresMessages, EnvoiMessageGoldenBytesWithItsSixteenBitKind)
{
    const TSourceMaintenant ancienne = DefinirSourceMaintenant([] { return TDateTime(2.5); });
    DefinirFournisseurEmetteur([](Byte& AGenre, Cardinal& AIdent) {
        AGenre = 3;
        AIdent = 0x10;
    });
    TypeUtilisateurEtendu destinataire;
    destinataire.Genre = 1;
    destinataire.Ident = 2;
    destinataire.Nom = QStringLiteral("é");
    auto* ordre = Nouveau<TCommandeEnvoiMessage>(Byte(7), destinataire, QStringLiteral("ok"), -1);
    const Ref<IOrdreReseau> tenu(ordre);
    DefinirFournisseurEmetteur(nullptr);
    DefinirSourceMaintenant(ancienne);
    const QByteArray octets = Contenu(ordre);
    EXPECT_EQ(Hex(octets), Hex("07 00 "                               // kind, 16 bits
                               "03 10 00 00 00 00 00 00 00 "          // sender, empty name
                               "01 02 00 00 00 02 00 00 00 C3 A9 "    // recipient
                               "00 00 00 00 00 00 04 40 "             // 2.5 days
                               "02 00 00 00 6F 6B FF FF FF FF"));
    QByteArray haut = octets;
    haut[1] = '\x01';
    TCommandeEnvoiMessage relu;
    Relire(haut, relu);
    EXPECT_EQ(relu.Genre, 7) << "the high byte of the kind is ignored";
    EXPECT_EQ(relu.Destinataire.Nom, QStringLiteral("é"));
    EXPECT_EQ(relu.Valeur, -1);
    EXPECT_DOUBLE_EQ(relu.Date.Valeur(), 2.5);
    // A name longer than the bytes left is refused before anything is allocated.
    QByteArray long_ = octets;
    long_[19] = '\x7F';
    EXPECT_THROW(Relire(long_, relu), Exception);
    // No messaging registered: dropped.
    relu.Executer(nullptr, {});
}

TEST(OrdresMessages, Office365GoldenBytes)
{
    TCommandeChangementsInfosO365 ordre;
    ordre.Infos.Actif = true;
    ordre.Infos.NomDomaine = QStringLiteral("d");
    ordre.Infos.ConsentOAuth = true;
    ordre.Infos.AuthorizeEPOAuth = QStringLiteral("a");
    const QByteArray octets = Contenu(&ordre);
    EXPECT_EQ(Hex(octets), Hex("01 01 00 00 00 64 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 00 01 00 00 00 61"));
    TCommandeChangementsInfosO365 relu;
    relu.Infos.UrlSTS = QStringLiteral("ancienne");
    Relire(octets, relu);
    EXPECT_TRUE(relu.Infos.Actif);
    EXPECT_TRUE(relu.Infos.UrlSTS.isEmpty());
    EXPECT_EQ(relu.Infos.AuthorizeEPOAuth, QStringLiteral("a"));

    // Stored in the loaded base; dropped without one.
    relu.Executer(nullptr, {});
    TypeInfosO365 stocke;
    bool base = false;
    DefinirAccesInfosO365([&]() -> std::function<void(const TypeInfosO365&)> {
        if (!base)
            return {};
        return [&](const TypeInfosO365& AInfos) { stocke = AInfos; };
    });
    relu.Executer(nullptr, {});
    EXPECT_TRUE(stocke.AuthorizeEPOAuth.isEmpty());
    base = true;
    TCommandeChangementsInfosO365 inactif;
    stocke.Actif = true;
    inactif.Executer(nullptr, {});
    EXPECT_FALSE(stocke.Actif) << "an inactive order still replaces the settings";
    DefinirAccesInfosO365(nullptr);
}

TEST(OrdresMessages, DisconnectionAndLogOrders)
{
    TCommandeDeconnexionClient ordre;
    ordre.Mode = 2;
    EXPECT_EQ(Hex(Contenu(&ordre)), Hex("02"));
    TCibleEssai cible;
    TTemoinDeconnexion temoin;
    cible.Evenements.GetInvocateur<TSurDeconnexionClientOrdonnee>()->Abonner(
        TSurDeconnexionClientOrdonnee::De<&TTemoinDeconnexion::Sur>(&temoin));
    ordre.Executer(&cible, {});
    ordre.Executer(&cible, TypeInfosEchange::De(12, TypeGenreEchange::GE_Unique));
    EXPECT_EQ(temoin.Recus, (QStringList{QStringLiteral("0 0 2"), QStringLiteral("12 12 2")}));
    ordre.Executer(nullptr, {});

    TCommandeTransfererLogHier log;
    log.Parametre = QStringLiteral("x");
    EXPECT_EQ(Hex(Contenu(&log)), Hex("01 00 00 00 78"));
    log.Executer(nullptr, {});
}

TEST(OrdresMessages, EnvoyerMessageCarriesAMessageOnly)
{
    auto* message = Nouveau<TMessageInterne>();
    message->Titre = QString();
    message->Texte = QStringLiteral("<b>t</b>");
    auto* ordre = Nouveau<TCommandeEnvoyerMessage>(message);
    const Ref<IOrdreReseau> tenu(ordre);
    const Ref<IOrdreReseau> lu = OrdresSerialises::Lire(OrdresSerialises::Ecrire(ordre));
    auto* relu = dynamic_cast<TCommandeEnvoyerMessage*>(ObjetDe(lu.Get()));
    ASSERT_NE(relu, nullptr);
    ASSERT_NE(relu->Message, nullptr);
    EXPECT_TRUE(relu->Message->Titre.isEmpty());
    EXPECT_EQ(relu->Message->Texte, QStringLiteral("<b>t</b>"));
    // No service to show it: the dictionary's error.
    EXPECT_THROW(relu->Executer(nullptr, {}), Exception);

    // Another class in place of the message fails the class check.
    auto* autre = Nouveau<TCommandeEnvoyerMessage>();
    const Ref<IOrdreReseau> tenuAutre(autre);
    TMemoryStream flux;
    {
        const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
        auto* intrus = Nouveau<TCommandeTransfererLogHier>();
        const Ref<IOrdreReseau> tenuIntrus(intrus);
        f->EcrireObjet(intrus, TFSTout::Format());
    }
    flux.SetPosition(0);
    const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
    EXPECT_THROW(autre->Deserialiser(f.Get(), TFSTout::Format()), Exception);
    EXPECT_EQ(autre->Message, nullptr);
}
