#include "platform/Certificat.h"

#include "compat/crypto/CertificatX509.h"
#include "compat/rtl/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

unsigned Mode(const QString& AChemin)
{
    struct stat st{};
    ::stat(QFile::encodeName(AChemin).constData(), &st);
    return st.st_mode & 07777;
}

// A certificate and its key made by the openssl tool once for the suite.
class Magasin : public ::testing::Test
{
protected:
    static QByteArray Pem(const QString& ASujet, const QString& ASerie)
    {
        QTemporaryDir d;
        QProcess p;
        p.setWorkingDirectory(d.path());
        p.start(QStringLiteral("openssl"),
                {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-subj", ASujet,
                 "-set_serial", ASerie, "-days", "2", "-keyout", "cle.pem", "-out", "cert.pem", "-addext",
                 "extendedKeyUsage=clientAuth", "-addext", "keyUsage=cRLSign"});
        if (!p.waitForFinished(20000) || p.exitCode() != 0)
            return QByteArray();
        QFile c(d.filePath("cert.pem")), k(d.filePath("cle.pem"));
        c.open(QIODevice::ReadOnly);
        k.open(QIODevice::ReadOnly);
        return c.readAll() + k.readAll();
    }
    void SetUp() override { ASSERT_TRUE(FDossier.isValid()); }
    QTemporaryDir FDossier;
};

TEST_F(Magasin, AjoutQuiRemplaceRechercheEtSuppression)
{
    const QByteArray pem = Pem("/CN=Poste 12/O=Ecole", "0x01F2");
    if (pem.isEmpty())
        GTEST_SKIP() << "openssl tool absent";
    Ref<ICertificat> c = CreerCertificat();
    c->Deserialiser(pem);
    EXPECT_EQ(c->GetNomSujet(), QStringLiteral("CN=Poste 12, O=Ecole"));
    EXPECT_TRUE(c->GetUsagesEtendus().Contient(TypeUsageEtendu::UE_AuthentificationClient));
    EXPECT_FALSE(c->GetUsagesEtendus().Contient(TypeUsageEtendu::UE_AuthentificationServeur));
    EXPECT_TRUE(c->GetUsagesCle().Contient(TypeUsageCle::UC_SignatureCRL));
    EXPECT_TRUE(c->GetUsagesCle().Contient(TypeUsageCle::UC_SignatureCRLHorsLigne));
    EXPECT_FALSE(c->GetUsagesCle().Contient(TypeUsageCle::UC_SignatureNumerique));
    EXPECT_FALSE(c->Serialiser().contains("PRIVATE KEY"));

    const QString dossier = FDossier.filePath("MY");
    Ref<IMagasinCertificats> m = CreerMagasinCertificats(dossier);
    Ref<ICertificat> stocke = m->AjouterCertificat(c, QStringLiteral("D:P(A;;GA;;;SY)"));
    EXPECT_EQ(Mode(dossier), 0700u);
    Ref<ICertificat> encore = m->AjouterCertificat(c, QString());
    EXPECT_EQ(m->GetCertificats().size(), 1u);
    EXPECT_EQ(encore->GetEmpreinte(), c->GetEmpreinte());
    const QStringList fichiers = QDir(dossier).entryList(QDir::Files);
    ASSERT_EQ(fichiers.size(), 1);
    EXPECT_EQ(Mode(QDir(dossier).filePath(fichiers[0])), 0600u);

    // The stored copy keeps its key and signs.
    bool cle = false;
    EXPECT_TRUE(stocke->TrouverCleePrivee(cle));
    EXPECT_TRUE(cle);
    const QByteArray signature = stocke->Signer("x", CALG_SHA_256);
    EXPECT_TRUE(c->VerifierSignature("x", signature, CALG_SHA_256));

    EXPECT_TRUE(m->ChercherParSujet(QStringLiteral("poste 12")));
    EXPECT_FALSE(m->ChercherParSujet(QStringLiteral("Poste 13")));
    EXPECT_TRUE(m->ChercherParEmpreinte(c->GetEmpreinte()));
    EXPECT_TRUE(m->ChercherParEmetteurEtNumeroSerie(QStringLiteral("CN=Poste 12, O=Ecole"), QByteArray("\xF2\x01", 2)));
    EXPECT_FALSE(m->ChercherParEmetteurEtNumeroSerie(QStringLiteral("CN=Poste 12, O=Ecole"), QByteArray("\xF2\x01\x00", 3)));

    m->SupprimerCertificat(encore);
    EXPECT_TRUE(encore->EstVide());
    EXPECT_TRUE(m->GetCertificats().empty());
    EXPECT_THROW(m->SupprimerCertificat(encore), Exception);
}

TEST_F(Magasin, NomConvivialGardeParLeMagasinEtChiffrementRefuseSansCleRSA)
{
    const QByteArray pem = Pem("/CN=Poste 13", "7");
    if (pem.isEmpty())
        GTEST_SKIP() << "openssl tool absent";
    Ref<ICertificat> c = CreerCertificat();
    c->Deserialiser(pem);
    EXPECT_THROW(c->GetNomConvivial(), Exception);
    dynamic_cast<TCertificat*>(c.Get())->GetX509()->DefinirNomConvivial(QStringLiteral("Poste de la vie scolaire"));
    Ref<IMagasinCertificats> m = CreerMagasinCertificats(FDossier.filePath("MY"));
    m->AjouterCertificat(c, QString());
    const std::vector<Ref<ICertificat>> relus = m->GetCertificats();
    ASSERT_EQ(relus.size(), 1u);
    EXPECT_EQ(relus[0]->GetNomConvivial(), QStringLiteral("Poste de la vie scolaire"));
    bool cle = false;
    EXPECT_TRUE(relus[0]->TrouverCleePrivee(cle) && cle);

    // An elliptic-curve key does no RSA; a negative size is refused.
    const char bloc[4] = {1, 2, 3, 4};
    try {
        relus[0]->ChiffrerRSA(bloc, 4, 0);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Impossible de récupérer la clé [0x80090003]")));
    }
    EXPECT_THROW(relus[0]->DechiffrerRSA(bloc, -1, 0), Exception);
}

TEST_F(Magasin, MagasinSystemeRefuseUnNomQuiSortDuDossier)
{
    EXPECT_THROW(OuvrirMagasinSysteme(QStringLiteral("../x"), false), Exception);
    EXPECT_THROW(OuvrirMagasinSysteme(QString(), false), Exception);
}

TEST(UsagesCle, OctetVersEnsemble)
{
    const TypeUsagesCle u = UsagesCleDepuisOctet(0x02);
    EXPECT_TRUE(u.Contient(TypeUsageCle::UC_SignatureCRL));
    EXPECT_TRUE(u.Contient(TypeUsageCle::UC_SignatureCRLHorsLigne));
    EXPECT_FALSE(u.Contient(TypeUsageCle::UC_ChiffrementSeul));
    EXPECT_TRUE(UsagesCleDepuisOctet(0x80).Contient(TypeUsageCle::UC_SignatureNumerique));
    EXPECT_TRUE(UsagesCleDepuisOctet(0x01).Contient(TypeUsageCle::UC_ChiffrementSeul));
}

} // namespace
