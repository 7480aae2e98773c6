#include "tests/transport/connection/CommuniquantEssai.h"

#include "tests/support/Octets.h"

#include "core/serialization/FormateurBinaire.h"

#include <gtest/gtest.h>

using namespace essai_connexion;
using namespace essai;

namespace {

constexpr TGUID cSource = GuidDe("{00112233-4455-6677-8899-AABBCCDDEEFF}");
constexpr TGUID cCible = GuidDe("{10203040-5060-7080-90A0-B0C0D0E0F000}");

QByteArray Contenu(TOrdreReseau* AOrdre)
{
    TMemoryStream flux;
    const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
    AOrdre->Serialiser(f.Get(), TFSTout::Format());
    return QByteArray(static_cast<const char*>(flux.Memory()), qsizetype(flux.Size()));
}

struct TReseau
{
    TReseau()
    {
        Communiquant = Nouveau<TCommuniquantEssai>();
        RefCommuniquant = Ref<ICommuniquantReseau>(Communiquant);
        Connecteur = NouveauRef<IConnecteurReseau, TConnecteurReseau>(RefCommuniquant, TypeDefinitionProtocole::TCP, nullptr, true);
        static_cast<TConnecteurReseau*>(ObjetDe(Connecteur.Get()))->SurEchec = [this](Integer AIdent, Integer ACode, const QString&) {
            Echecs << QStringLiteral("%1:%2").arg(AIdent).arg(ACode);
        };
        Interlocuteur = Nouveau<TInterlocuteurReseau>(1, Connecteur);
        RefInterlocuteur = Ref<IInterlocuteur>(static_cast<IInterlocuteur*>(Interlocuteur));
    }
    ~TReseau()
    {
        RefInterlocuteur->SetConnecte(false);
        RefInterlocuteur = nullptr;
    }
    TReseau(const TReseau&) = delete;
    TReseau& operator=(const TReseau&) = delete;

    void Propager(Integer AIdent)
    {
        Communiquant->GetGestionnaireEvenements()->GetInvocateur<TEvenementIdentConnexionAttribueEtPropage>()->Invocateur()(AIdent);
    }

    TCommuniquantEssai* Communiquant;
    Ref<ICommuniquantReseau> RefCommuniquant;
    Ref<IConnecteurReseau> Connecteur;
    TInterlocuteurReseau* Interlocuteur;
    Ref<IInterlocuteur> RefInterlocuteur;
    QStringList Echecs;
};

} // namespace

TEST(OrdreCommIntermediaireReseau, GoldenBytesAndHostileLengths)
{
    auto* ordre = Nouveau<TOrdreCommIntermediaireReseau>(cSource, cCible, 7, 0x402, QByteArray("\x01\x02\x03", 3));
    const Ref<IOrdreReseau> tenu(ordre);
    const QByteArray octets = Contenu(ordre);
    // Both GUIDs in their stored byte order, the exchange, the flags, the length, the bytes.
    EXPECT_EQ(Hex(octets), Hex("33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF "
                               "40 30 20 10 60 50 80 70 90 A0 B0 C0 D0 E0 F0 00 "
                               "07 00 00 00 02 04 00 00 03 00 00 00 01 02 03"));
    auto* relu = dynamic_cast<TOrdreCommIntermediaireReseau*>(ObjetDe(OrdresSerialises::Lire(OrdresSerialises::Ecrire(ordre)).Get()));
    ASSERT_NE(relu, nullptr);

    for (const char* longueur : {"04 00 00 00", "FF FF FF 7F", "FF FF FF FF"}) {
        QByteArray mauvais = octets.left(40) + Octets(longueur) + octets.mid(44);
        TMemoryStream flux;
        flux.WriteBuffer(mauvais.constData(), mauvais.size());
        flux.SetPosition(0);
        TOrdreCommIntermediaireReseau lu;
        const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
        EXPECT_THROW(lu.Deserialiser(f.Get(), TFSTout::Format()), EReadError) << longueur;
    }
}

TEST(OrdreCommIntermediaireReseau, AnExchangeNoIntermediaryTakesIsDroppedSilentlyOnlyWithFlag2)
{
    TReseau reseau;
    reseau.Propager(5);
    for (const Integer autorisations : {0x2, 0x0}) {
        auto* ordre = Nouveau<TOrdreCommIntermediaireReseau>(cSource, cCible, 1, autorisations, QByteArray("x"));
        const Ref<IOrdreReseau> tenu(ordre);
        if (autorisations & 2) {
            EXPECT_NO_THROW(ordre->Executer(reseau.Communiquant, TypeInfosEchange::De(9, TypeGenreEchange::GE_Unique)));
        } else {
            try {
                ordre->Executer(reseau.Communiquant, TypeInfosEchange::De(9, TypeGenreEchange::GE_Unique));
                ADD_FAILURE();
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Intermédiaire non trouvé !"));
            }
        }
    }
}

TEST(IntermediaireReseau, OneIntermediaryPerIdentifierAndLocalExchangesNeverReachTheNetwork)
{
    TReseau reseau;
    reseau.Propager(5);
    TIntermediaireReseau* premier = reseau.Interlocuteur->Intermediaire(5);
    ASSERT_NE(premier, nullptr);
    reseau.Propager(5);
    EXPECT_EQ(reseau.Interlocuteur->Intermediaire(5), premier) << "a second assignment creates none";

    reseau.Communiquant->Envoyes.clear();
    // Handed back to the interlocutor (which refuses these bytes as routing data).
    EXPECT_THROW(premier->Transmettre(nullptr, cSource, cCible, 3, GenreMessage::Annonce | AutorisationsIntermediaire::Local,
                                      QByteArray("p")),
                 EExceptionMauvaisFormatInfoRoutage);
    EXPECT_TRUE(reseau.Communiquant->Envoyes.isEmpty());

    // Sent: one order to the relayed connection, flagged as sent by an intermediary.
    premier->Transmettre(nullptr, cSource, cCible, 3, GenreMessage::Requete, QByteArray("q"));
    ASSERT_EQ(reseau.Communiquant->Envoyes.size(), 1);
    EXPECT_EQ(reseau.Communiquant->Envoyes.at(0).Destination, TypeInfosEchange::De(5, TypeGenreEchange::GE_Unique));
    EXPECT_EQ(reseau.Communiquant->Envoyes.at(0).Autorisations, GenreMessage::Requete | 0x400);

    // The peer's disconnection closes it; a closed channel refuses unless silent.
    reseau.Communiquant->GetGestionnaireEvenements()->GetInvocateur<TEvenementDeconnexionServeur>()->Invocateur()(false, 5, 0);
    EXPECT_EQ(reseau.Interlocuteur->Intermediaire(5), nullptr);
}

TEST(ConnecteurReseau, KeepsTheServerIdentifierOfItsOwnConnectionOnly)
{
    TReseau reseau;
    auto* evenements = reseau.Communiquant->GetGestionnaireEvenements();
    evenements->GetInvocateur<TEvenementIdentConnexionAttribue>()->Invocateur()(0, 3, 44, 0);
    EXPECT_EQ(reseau.Connecteur->GetIdentServeurDonnees(), 44);
    evenements->GetInvocateur<TEvenementIdentConnexionAttribue>()->Invocateur()(2, 3, 55, 0);
    EXPECT_EQ(reseau.Connecteur->GetIdentServeurDonnees(), 44);
    evenements->GetInvocateur<TEvenementDeconnexionServeur>()->Invocateur()(false, 3, 0);
    EXPECT_EQ(reseau.Connecteur->GetIdentServeurDonnees(), 0);
    // Nothing goes out while the connection is not active.
    reseau.Communiquant->Actif = false;
    auto* ordre = Nouveau<TOrdreCommIntermediaireReseau>();
    const Ref<IOrdreReseau> tenu(ordre);
    reseau.Connecteur->EnvoyerOrdre(ordre, TypeInfosEchange::De(1, TypeGenreEchange::GE_Unique), 0);
    EXPECT_TRUE(reseau.Communiquant->Envoyes.isEmpty());
}
