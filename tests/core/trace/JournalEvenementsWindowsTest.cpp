#include "core/trace/JournalEvenementsWindows.h"
#include "tests/core/trace/ServicesApplicationEssai.h"

#include "compat/win/Processus.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <vector>

namespace {

using namespace Qt::StringLiterals;

using TInformationApplicationTemoin = essai_services_application::TInformationApplicationEssai;

// Events reach a receiver in place of the system log.
class JournalEvenementsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DefinirRecepteurEvenements([this](const TEvenementSysteme& e) {
            FRecus.push_back(e);
            return true;
        });
    }
    void TearDown() override { DefinirRecepteurEvenements({}); }

    std::vector<TEvenementSysteme> FRecus;
};

TEST_F(JournalEvenementsTest, NomDeLaSource)
{
    struct Cas
    {
        QString Executable;
        QString Source;
    };
    const std::vector<Cas> cas = {
        {u"C:/Programmes/Planif.exe"_s, u"Planif 2018"_s},
        {u"/opt/orbalis/bin/Planif"_s, u"Planif 2018"_s},
        {u"Planif.client.exe"_s, u"Planif.client 2018"_s},
    };
    for (const Cas& c : cas) {
        TEventLogger* logger = Nouveau<TEventLogger>(c.Executable, u"2018"_s);
        EXPECT_EQ(logger->NomSource(), c.Source);
        logger->EcrireMessageInformation(u"m"_s, 4, 2);
        Liberer(logger);
    }
    ASSERT_EQ(FRecus.size(), 3u);
    EXPECT_EQ(FRecus[0].Source, u"Planif 2018"_s);
    EXPECT_EQ(FRecus[0].Identifiant, 4u);
    EXPECT_EQ(FRecus[0].Categorie, 2);
}

TEST_F(JournalEvenementsTest, TypesDesMessages)
{
    TEventLogger* logger = Nouveau<TEventLogger>(u"Planif.exe"_s, u"2018"_s);
    logger->EcrireMessageErreur(u"e"_s, 1, 0);
    logger->EcrireMessageAvertissement(u"a"_s, 1, 0);
    logger->EcrireMessageInformation(u"i"_s, 1, 0);
    logger->EcrireMessageSuccesSecurite(u"s"_s, 1, 0);
    logger->EcrireMessageEchecSecurite(u"f"_s, 1, 0);
    Liberer(logger);
    std::vector<Word> types;
    for (const TEvenementSysteme& e : FRecus)
        types.push_back(e.Type);
    EXPECT_EQ(types, (std::vector<Word>{1, 2, 4, 8, 16}));
}

TEST_F(JournalEvenementsTest, EvenementsDuProgramme)
{
    struct Cas
    {
        QString Source, Genre;
        Cardinal Identifiant;
        Word Type;
    };
    const std::vector<Cas> cas = {
        {u"Application"_s, u"Avertissement"_s, 10, EVENTLOG_WARNING_TYPE},
        {u"Protection"_s, u"Informations"_s, 11, EVENTLOG_INFORMATION_TYPE},
        {u"Serveur"_s, u"SuccesSecurite"_s, 1, EVENTLOG_AUDIT_SUCCESS},
        {u"application"_s, u"EchecSecurite"_s, 1, EVENTLOG_AUDIT_FAILURE},
        {u"Application"_s, u"informations"_s, 10, EVENTLOG_ERROR_TYPE},
        {u"Application"_s, u"Erreur"_s, 10, EVENTLOG_ERROR_TYPE},
    };
    Ref<IJournalEvenements> journal = NouveauRef<IJournalEvenements, TJournalEvenementsWindows>(
        NouveauRef<IInformationApplication, TInformationApplicationTemoin>());
    for (const Cas& c : cas)
        journal->EcrireEvenement(c.Source, c.Genre, u"a"_s, u"b"_s);

    ASSERT_EQ(FRecus.size(), cas.size());
    for (std::size_t i = 0; i < cas.size(); ++i) {
        EXPECT_EQ(FRecus[i].Identifiant, cas[i].Identifiant) << i;
        EXPECT_EQ(FRecus[i].Type, cas[i].Type) << i;
        EXPECT_EQ(FRecus[i].Categorie, 0) << i;
        EXPECT_EQ(FRecus[i].Message, cas[i].Source + u"\r\na\r\nb\r\n"_s) << i;
        EXPECT_EQ(FRecus[i].Source, QFileInfo(NomFichierProgramme()).completeBaseName() + u" 2018"_s) << i;
    }
}

TEST_F(JournalEvenementsTest, ObservateurIntrouvableLeve)
{
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir vide;
    qputenv("PATH", QFile::encodeName(vide.path()));
    Ref<IJournalEvenements> journal = NouveauRef<IJournalEvenements, TJournalEvenementsWindows>(
        NouveauRef<IInformationApplication, TInformationApplicationTemoin>());
    try {
        journal->AfficherObservateur();
        ADD_FAILURE() << "l'observateur a été lancé";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(u"Impossible de lancer gnome-logs (2 - "_s)) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().endsWith(u")."_s));
    }
    qputenv("PATH", path);
}

} // namespace
