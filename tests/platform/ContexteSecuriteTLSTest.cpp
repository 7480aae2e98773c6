#include "platform/ContexteSecuriteTLS.h"

#include "compat/crypto/CertificatX509.h"
#include "compat/rtl/Exceptions.h"
#include "platform/Certificat.h"

#include "support/ServeurTLSEssai.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

Ref<IContexteSecuriteTLS> Contexte()
{
    return CreerContexteSecuriteTLS(CreerIdentificationTLSClient(QStringLiteral("localhost")));
}

QString MessageEtat(int AEtat)
{
    return QStringLiteral("L'échange ne peut pas être sécurisé avec TLS car le contexte de sécurité SChannel n'est "
                          "pas dans l'état attendu (%1).")
        .arg(AEtat);
}

TEST(ContexteSecuriteTLS, TerminerPendantLaNegociationLeveEtAbandonne)
{
    Ref<IContexteSecuriteTLS> c = Contexte();
    c->Terminer(); // state 0: nothing
    EXPECT_EQ(c->GetEtat(), TypeEtatContexteTLS::ETLS_Initial);
    c->DemarrerNegociation();
    EXPECT_EQ(c->GetEtat(), TypeEtatContexteTLS::ETLS_Negociation);
    try {
        c->Terminer();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), MessageEtat(1));
    }
    EXPECT_EQ(c->GetEtat(), TypeEtatContexteTLS::ETLS_Echec);
    EXPECT_TRUE(c->ExtraireDonneesAEnvoyer().isEmpty());
    c->Terminer(); // state 5: nothing
    EXPECT_EQ(c->GetEtat(), TypeEtatContexteTLS::ETLS_Echec);
}

TEST(ContexteSecuriteTLS, PremierMessageEtEtatsRefuses)
{
    Ref<IContexteSecuriteTLS> c = Contexte();
    try {
        c->Chiffrer("x");
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), MessageEtat(0));
    }
    EXPECT_EQ(c->GetEtat(), TypeEtatContexteTLS::ETLS_Echec);
    EXPECT_THROW(c->DemarrerNegociation(), Exception);

    Ref<IContexteSecuriteTLS> d = Contexte();
    d->DemarrerNegociation();
    const QByteArray bonjour = d->ExtraireDonneesAEnvoyer();
    ASSERT_GT(bonjour.size(), 5);
    EXPECT_EQ(bonjour[0], char(0x16)); // a handshake record
    EXPECT_TRUE(d->TraiterDonneesRecues(QByteArray()));
    // What no server would say ends the exchange.
    EXPECT_THROW(d->TraiterDonneesRecues(QByteArray("HTTP/1.1 400 Bad Request\r\n\r\n")), Exception);
    EXPECT_EQ(d->GetEtat(), TypeEtatContexteTLS::ETLS_Echec);
    EXPECT_TRUE(d->ExtraireDonneesAEnvoyer().isEmpty());
}

// A server of the test's authority; the user's stores in a folder of the test's.
class ContexteAvecServeur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FPki.Dossier.isValid());
        ASSERT_TRUE(FConfiguration.isValid());
        qputenv("SSL_CERT_FILE", FPki.FichierCA.toLocal8Bit());
        qputenv("SSL_CERT_DIR", FPki.Dossier.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", FConfiguration.path().toLocal8Bit());
    }
    void TearDown() override
    {
        qunsetenv("SSL_CERT_FILE");
        qunsetenv("SSL_CERT_DIR");
        qunsetenv("XDG_CONFIG_HOME");
    }
    static void Echanger(IContexteSecuriteTLS& AClient, TServeurTLS& AServeur)
    {
        for (int tour = 0; tour < 10; ++tour) {
            const QByteArray c = AClient.ExtraireDonneesAEnvoyer();
            if (!c.isEmpty())
                AServeur.Recevoir(c);
            const QByteArray s = AServeur.Sortie();
            if (!s.isEmpty())
                AClient.TraiterDonneesRecues(s);
            if (c.isEmpty() && s.isEmpty())
                return;
        }
    }
    Ref<ICertificat> CertificatClient(bool AAvecCle)
    {
        Ref<ICertificat> c = CreerCertificat();
        c->Deserialiser(EnPem(FPki.Client, AAvecCle ? FPki.CleClient : nullptr));
        return c;
    }
    TPki FPki;
    QTemporaryDir FConfiguration;
};

TEST_F(ContexteAvecServeur, EchangeDemiEnregistrementEtFermetureParLePair)
{
    TServeurTLS serveur(FPki);
    Ref<IContexteSecuriteTLS> c = Contexte();
    c->DemarrerNegociation();
    Echanger(*c, serveur);
    ASSERT_EQ(c->GetEtat(), TypeEtatContexteTLS::ETLS_Etabli);
    EXPECT_TRUE(c->GetInfosConnexion().startsWith(QStringLiteral("Protocole 0x00002000 / Chiffrement ")));
    c->Chiffrer("EHLO");
    serveur.Recevoir(c->ExtraireDonneesAEnvoyer());
    EXPECT_EQ(serveur.Lu, QByteArray("EHLO"));

    serveur.Ecrire("250 OK");
    const QByteArray enregistrement = serveur.Sortie();
    EXPECT_FALSE(c->TraiterDonneesRecues(enregistrement.left(7)));
    EXPECT_TRUE(c->ExtraireDonneesDechiffrees().isEmpty());
    EXPECT_TRUE(c->TraiterDonneesRecues(enregistrement.mid(7)));
    EXPECT_EQ(c->ExtraireDonneesDechiffrees(), QByteArray("250 OK"));

    serveur.Fermer();
    EXPECT_TRUE(c->TraiterDonneesRecues(serveur.Sortie()));
    EXPECT_EQ(c->GetEtat(), TypeEtatContexteTLS::ETLS_Ferme);
}

TEST_F(ContexteAvecServeur, TerminerEnvoieLaFermeture)
{
    TServeurTLS serveur(FPki);
    Ref<IContexteSecuriteTLS> c = Contexte();
    c->DemarrerNegociation();
    Echanger(*c, serveur);
    ASSERT_EQ(c->GetEtat(), TypeEtatContexteTLS::ETLS_Etabli);
    c->Terminer();
    EXPECT_EQ(c->GetEtat(), TypeEtatContexteTLS::ETLS_Ferme);
    const QByteArray alerte = c->ExtraireDonneesAEnvoyer();
    ASSERT_FALSE(alerte.isEmpty());
    EXPECT_EQ(alerte[0], char(0x17)); // TLS 1.3 hides the alert in an application record
    c->Terminer(); // state 4: nothing
    EXPECT_EQ(c->GetEtat(), TypeEtatContexteTLS::ETLS_Ferme);
}

// The server asks for a certificate: the one of the user's store that its
// authority issued is offered.
TEST_F(ContexteAvecServeur, CertificatClientPrisDansLeMagasinDeLUtilisateur)
{
    OuvrirMagasinSysteme(QStringLiteral("MY"), false)->AjouterCertificat(CertificatClient(true), QString());
    for (const int version : {TLS1_2_VERSION, TLS1_3_VERSION}) {
        TServeurTLS serveur(FPki, version, TDemandeCertificat::Exige);
        Ref<IContexteSecuriteTLS> c = Contexte();
        c->DemarrerNegociation();
        Echanger(*c, serveur);
        EXPECT_EQ(c->GetEtat(), TypeEtatContexteTLS::ETLS_Etabli) << version;
        EXPECT_EQ(serveur.SujetClient(), QStringLiteral("Poste 12")) << version;
    }
}

TEST_F(ContexteAvecServeur, SansCertificatConvenableLaNegociationContinuePuisLeRefusNommeLAutorite)
{
    // A certificate without its key is not offered.
    OuvrirMagasinSysteme(QStringLiteral("MY"), false)->AjouterCertificat(CertificatClient(false), QString());
    {
        TServeurTLS serveur(FPki, 0, TDemandeCertificat::Demande);
        Ref<IContexteSecuriteTLS> c = Contexte();
        c->DemarrerNegociation();
        Echanger(*c, serveur);
        EXPECT_EQ(c->GetEtat(), TypeEtatContexteTLS::ETLS_Etabli);
        EXPECT_EQ(serveur.SujetClient(), QString());
    }
    TServeurTLS serveur(FPki, TLS1_2_VERSION, TDemandeCertificat::Exige);
    Ref<IContexteSecuriteTLS> c = Contexte();
    c->DemarrerNegociation();
    try {
        Echanger(*c, serveur);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Impossible de trouver un certificat client pour poursuivre l'échange "
                                              "TLS - Autorité de certification : CN=Autorite de test"));
    }
    EXPECT_EQ(c->GetEtat(), TypeEtatContexteTLS::ETLS_Echec);
}

TEST_F(ContexteAvecServeur, IdentificationAvecCertificatDonne)
{
    Ref<IInfoIdentificationTLS> id
        = CreerIdentificationTLSClient(QStringLiteral("localhost"), CertificatClient(true));
    TServeurTLS serveur(FPki, 0, TDemandeCertificat::Exige);
    Ref<IContexteSecuriteTLS> c = CreerContexteSecuriteTLS(id);
    c->DemarrerNegociation();
    Echanger(*c, serveur);
    EXPECT_EQ(c->GetEtat(), TypeEtatContexteTLS::ETLS_Etabli);
    EXPECT_EQ(serveur.SujetClient(), QStringLiteral("Poste 12"));
    // Having given its certificate, it has nothing else to choose.
    EXPECT_THROW(id->ChoisirCertificatClient({}, QStringLiteral("CN=x")), Exception);
}

TEST(ContexteSecuriteTLS, NomDeServeurVideRefuse)
{
    Ref<IContexteSecuriteTLS> c = CreerContexteSecuriteTLS(CreerIdentificationTLSClient(QString()));
    EXPECT_THROW(c->DemarrerNegociation(), Exception);
    EXPECT_EQ(c->GetEtat(), TypeEtatContexteTLS::ETLS_Echec);
}

} // namespace
