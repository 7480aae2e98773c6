#include "compat/net/MoteurTLS.h"

#include "compat/crypto/CertificatX509.h"

#include "compat/rtl/Exceptions.h"
#include "support/ServeurTLSEssai.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <cstdlib>
#include <memory>

namespace {

class MoteurTLS : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FPki.Dossier.isValid());
        qputenv("SSL_CERT_FILE", FPki.FichierCA.toLocal8Bit());
        qputenv("SSL_CERT_DIR", FPki.Dossier.path().toLocal8Bit());
    }
    void TearDown() override
    {
        qunsetenv("SSL_CERT_FILE");
        qunsetenv("SSL_CERT_DIR");
    }
    // Bytes back and forth until neither side has anything to say.
    static void Echanger(TMoteurTLS& AClient, TServeurTLS& AServeur)
    {
        for (int tour = 0; tour < 10; ++tour) {
            const QByteArray c = AClient.ExtraireSortie();
            if (!c.isEmpty())
                AServeur.Recevoir(c);
            const QByteArray s = AServeur.Sortie();
            if (!s.isEmpty())
                AClient.Traiter(s);
            if (c.isEmpty() && s.isEmpty())
                return;
        }
    }
    TPki FPki;
};

TEST_F(MoteurTLS, NegociationPuisDonneesDansLesDeuxSens)
{
    TServeurTLS serveur(FPki);
    TMoteurTLS client(QStringLiteral("localhost"));
    client.Demarrer();
    Echanger(client, serveur);
    ASSERT_TRUE(client.Etabli());
    client.Chiffrer("EHLO");
    Echanger(client, serveur);
    EXPECT_EQ(serveur.Lu, QByteArray("EHLO"));
    serveur.Ecrire("250 OK");
    EXPECT_TRUE(client.Traiter(serveur.Sortie()));
    EXPECT_EQ(client.ExtraireDechiffre(), QByteArray("250 OK"));
    EXPECT_TRUE(client.InfosConnexion().startsWith(QStringLiteral("Protocole 0x00002000 / Chiffrement ")))
        << client.InfosConnexion().toStdString();

    // A long message goes out as several records; an empty one as nothing.
    client.Chiffrer(QByteArray(40000, 'x'));
    const QByteArray longs = client.ExtraireSortie();
    EXPECT_GT(longs.size(), 40000);
    serveur.Lu.clear();
    serveur.Recevoir(longs);
    EXPECT_EQ(serveur.Lu, QByteArray(40000, 'x'));
    client.Chiffrer(QByteArray());
    EXPECT_TRUE(client.ExtraireSortie().isEmpty());
}

TEST_F(MoteurTLS, DemiEnregistrementPuisDeuxEnregistrementsEnsemble)
{
    TServeurTLS serveur(FPki);
    TMoteurTLS client(QStringLiteral("localhost"));
    client.Demarrer();
    Echanger(client, serveur);
    ASSERT_TRUE(client.Etabli());

    serveur.Ecrire("bonjour");
    const QByteArray enregistrement = serveur.Sortie();
    EXPECT_FALSE(client.Traiter(enregistrement.left(enregistrement.size() / 2)));
    EXPECT_TRUE(client.ExtraireDechiffre().isEmpty());
    EXPECT_TRUE(client.Traiter(enregistrement.mid(enregistrement.size() / 2)));
    EXPECT_EQ(client.ExtraireDechiffre(), QByteArray("bonjour"));

    serveur.Ecrire("un ");
    serveur.Ecrire("deux");
    EXPECT_TRUE(client.Traiter(serveur.Sortie()));
    EXPECT_EQ(client.ExtraireDechiffre(), QByteArray("un deux"));

    serveur.Fermer();
    EXPECT_TRUE(client.Traiter(serveur.Sortie()));
    EXPECT_TRUE(client.FermeParLePair());
}

TEST_F(MoteurTLS, DernierMessageDeNegociationEtDonneesEnsemble)
{
    TServeurTLS serveur(FPki, TLS1_2_VERSION);
    TMoteurTLS client(QStringLiteral("localhost"));
    client.Demarrer();
    serveur.Recevoir(client.ExtraireSortie());
    client.Traiter(serveur.Sortie());
    ASSERT_FALSE(client.Etabli());
    serveur.Recevoir(client.ExtraireSortie());
    ASSERT_TRUE(serveur.Etabli());
    serveur.Ecrire("220 pret");
    EXPECT_TRUE(client.Traiter(serveur.Sortie()));
    EXPECT_TRUE(client.Etabli());
    EXPECT_EQ(client.ExtraireDechiffre(), QByteArray("220 pret"));
    EXPECT_TRUE(client.InfosConnexion().startsWith(QStringLiteral("Protocole SP_PROT_TLS1_2_CLIENT / Chiffrement ")));
}

TEST_F(MoteurTLS, NomOuAutoriteInconnusRefuses)
{
    {
        TServeurTLS serveur(FPki);
        TMoteurTLS client(QStringLiteral("autre.exemple"));
        client.Demarrer();
        serveur.Recevoir(client.ExtraireSortie());
        try {
            client.Traiter(serveur.Sortie());
            ADD_FAILURE();
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Impossible de sécuriser l'échange avec TLS (0x")));
        }
    }
    TPki autre;
    qputenv("SSL_CERT_FILE", autre.FichierCA.toLocal8Bit());
    qputenv("SSL_CERT_DIR", autre.Dossier.path().toLocal8Bit());
    TServeurTLS serveur(FPki);
    TMoteurTLS client(QStringLiteral("localhost"));
    client.Demarrer();
    serveur.Recevoir(client.ExtraireSortie());
    EXPECT_THROW(client.Traiter(serveur.Sortie()), Exception);
    EXPECT_FALSE(client.Etabli());
}

TEST_F(MoteurTLS, ServeurLimiteATls11Refuse)
{
    TServeurTLS serveur(FPki, TLS1_1_VERSION);
    TMoteurTLS client(QStringLiteral("localhost"));
    client.Demarrer();
    serveur.Recevoir(client.ExtraireSortie());
    const QByteArray reponse = serveur.Sortie();
    EXPECT_ANY_THROW(client.Traiter(reponse.isEmpty() ? QByteArray("\x15\x03\x01\x00\x02\x02\x46", 7) : reponse));
}

// The handshake pauses when the server asks for a certificate, names the
// authorities it accepts, and goes on with the one given, or without.
TEST_F(MoteurTLS, CertificatClientDemandeChoisiOuRefuse)
{
    const auto certificat = TCertificatX509::DepuisPem(EnPem(FPki.Client, FPki.CleClient));
    for (const int version : {TLS1_2_VERSION, TLS1_3_VERSION}) {
        SCOPED_TRACE(version);
        {
            TServeurTLS serveur(FPki, version, TDemandeCertificat::Exige);
            TMoteurTLS client(QStringLiteral("localhost"));
            client.Demarrer();
            serveur.Recevoir(client.ExtraireSortie());
            EXPECT_TRUE(client.Traiter(serveur.Sortie()));
            ASSERT_TRUE(client.CertificatDemande());
            EXPECT_FALSE(client.Etabli());
            const QList<QByteArray> autorites = client.AutoritesAcceptees();
            ASSERT_EQ(autorites.size(), 1);
            EXPECT_TRUE(certificat->EmisParUnDe(autorites));
            EXPECT_EQ(client.TexteAutoritesAcceptees(), QStringLiteral("CN=Autorite de test"));
            client.DefinirCertificatClient(certificat.get());
            client.Traiter(QByteArray());
            EXPECT_FALSE(client.CertificatDemande());
            Echanger(client, serveur);
            ASSERT_TRUE(client.Etabli());
            ASSERT_TRUE(serveur.Etabli());
            EXPECT_EQ(serveur.SujetClient(), QStringLiteral("Poste 12"));
        }
        {
            // Without one, a server that insists breaks off: the error names its authorities.
            TServeurTLS serveur(FPki, version, TDemandeCertificat::Exige);
            TMoteurTLS client(QStringLiteral("localhost"));
            client.Demarrer();
            serveur.Recevoir(client.ExtraireSortie());
            client.Traiter(serveur.Sortie());
            ASSERT_TRUE(client.CertificatDemande());
            client.DefinirCertificatClient(nullptr);
            try {
                client.Traiter(QByteArray());
                for (int tour = 0; tour < 4; ++tour) {
                    const QByteArray c = client.ExtraireSortie();
                    if (!c.isEmpty())
                        serveur.Recevoir(c);
                    client.Traiter(serveur.Sortie());
                }
                ADD_FAILURE();
            } catch (const ECertificatClientExige& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("CN=Autorite de test"));
            }
        }
        {
            // A server that only asks takes the answer without one.
            TServeurTLS serveur(FPki, version, TDemandeCertificat::Demande);
            TMoteurTLS client(QStringLiteral("localhost"));
            client.Demarrer();
            serveur.Recevoir(client.ExtraireSortie());
            client.Traiter(serveur.Sortie());
            ASSERT_TRUE(client.CertificatDemande());
            client.DefinirCertificatClient(nullptr);
            client.Traiter(QByteArray());
            Echanger(client, serveur);
            EXPECT_TRUE(client.Etabli());
            EXPECT_TRUE(serveur.Etabli());
            EXPECT_EQ(serveur.SujetClient(), QString());
        }
    }
    TMoteurTLS client(QStringLiteral("localhost"));
    const auto sansCle = TCertificatX509::DepuisPem(EnPem(FPki.Client, nullptr));
    EXPECT_THROW(client.DefinirCertificatClient(sansCle.get()), Exception);
}

TEST(NomsTLS, ValeursHorsTableEnHexadecimal)
{
    EXPECT_EQ(NomHachageTLS(0x800C), QStringLiteral("0x0000800C"));
    EXPECT_EQ(NomHachageTLS(0x8004), QStringLiteral("CALG_SHA"));
    EXPECT_EQ(NomProtocoleTLS(0x2000), QStringLiteral("0x00002000"));
    EXPECT_EQ(NomChiffrementTLS(0), QStringLiteral("(Aucun)"));
    EXPECT_EQ(NomEchangeClesTLS(0xAA02), QStringLiteral("CALG_DH_EPHEM"));
}

} // namespace
