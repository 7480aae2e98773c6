// The small stand-ins for the platform: message box, clocks, event log,
// assertion hook.
#include "compat/win/Assertions.h"
#include "compat/win/BoiteMessage.h"
#include "compat/win/JournalEvenements.h"
#include "compat/win/Temps.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

TEST(BoiteMessage, SansInterfaceLaReponseEstUnRefus)
{
    struct Cas
    {
        Cardinal Type;
        Integer Reponse;
    };
    const std::vector<Cas> cas = {
        {MB_OK | MB_ICONERROR, IDOK},
        {MB_OKCANCEL, IDCANCEL},
        {MB_ABORTRETRYIGNORE, IDIGNORE},
        {MB_YESNOCANCEL | MB_ICONERROR | MB_TASKMODAL, IDNO},
        {MB_YESNO | MB_ICONQUESTION, IDNO},
        {MB_RETRYCANCEL, IDCANCEL},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(BoiteMessage(u"t"_s, u"m"_s, c.Type), c.Reponse) << c.Type;
}

TEST(BoiteMessage, LeFournisseurInstalleRepondEtSeRetire)
{
    QStringList legendesRecues;
    DefinirFournisseurBoiteMessage([&](const QString&, const QString&, Cardinal, const QStringList& legendes) {
        legendesRecues = legendes;
        return IDYES;
    });
    EXPECT_EQ(BoiteMessage(u"t"_s, u"m"_s, MB_YESNO, {u"a"_s}), IDYES);
    EXPECT_EQ(legendesRecues, QStringList{u"a"_s});
    DefinirFournisseurBoiteMessage({});
    EXPECT_EQ(BoiteMessage(u"t"_s, u"m"_s, MB_YESNO), IDNO);
}

TEST(Temps, HorlogesImposeesPuisRendues)
{
    DefinirSourceTicks([] { return Cardinal(0xFFFFFFF0u); });
    DefinirSourceMaintenant([] { return EncodeDate(2024, 2, 29); });
    EXPECT_EQ(GetTickCount(), 0xFFFFFFF0u);
    EXPECT_EQ(Maintenant(), EncodeDate(2024, 2, 29));
    DefinirSourceTicks({});
    DefinirSourceMaintenant({});
    EXPECT_GT(Maintenant(), EncodeDate(2024, 3, 1));
}

TEST(JournalEvenements, LesEvenementsArriventAuRecepteur)
{
    std::vector<TEvenementSysteme> recus;
    DefinirRecepteurEvenements([&](const TEvenementSysteme& e) {
        recus.push_back(e);
        return true;
    });
    THandleSourceEvenements source = RegisterEventSource(u"Planif 2018"_s);
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(ReportEvent(source, EVENTLOG_WARNING_TYPE, 3, 10, u"a\r\nb"_s));
    EXPECT_FALSE(ReportEvent(nullptr, EVENTLOG_WARNING_TYPE, 0, 1, u"perdu"_s));
    DeregisterEventSource(source);
    DefinirRecepteurEvenements({});

    ASSERT_EQ(recus.size(), 1u);
    EXPECT_EQ(recus[0].Source, u"Planif 2018"_s);
    EXPECT_EQ(recus[0].Type, EVENTLOG_WARNING_TYPE);
    EXPECT_EQ(recus[0].Categorie, 3);
    EXPECT_EQ(recus[0].Identifiant, 10u);
    EXPECT_EQ(recus[0].Message, u"a\r\nb"_s);
}

// The viewer is looked for in the program path.
class ObservateurTest : public ::testing::Test
{
protected:
    void SetUp() override { FPathAvant = qgetenv("PATH"); }
    void TearDown() override { qputenv("PATH", FPathAvant); }

    QByteArray FPathAvant;
    QTemporaryDir FDossier;
};

TEST_F(ObservateurTest, SansObservateurEchecAvecLeCodeDuSysteme)
{
    qputenv("PATH", QFile::encodeName(FDossier.path()));
    QString programme;
    Integer code = 0;
    QString message;
    EXPECT_FALSE(OuvrirObservateurEvenements(programme, code, message));
    EXPECT_EQ(programme, u"gnome-logs"_s);
    EXPECT_EQ(code, ENOENT);
    EXPECT_FALSE(message.isEmpty());
}

TEST_F(ObservateurTest, ObservateurPresentLance)
{
    // A program that ends at once stands for the viewer.
    const QString observateur = FDossier.filePath(u"ksystemlog"_s);
    ASSERT_TRUE(QFile::link(u"/bin/true"_s, observateur));
    qputenv("PATH", QFile::encodeName(FDossier.path()));
    QString programme;
    Integer code = 0;
    QString message;
    EXPECT_TRUE(OuvrirObservateurEvenements(programme, code, message));
    EXPECT_EQ(programme, observateur);
}

// Handlers are plain functions: what they saw goes through statics.
QString gMessageVu;
QString gFichierVu;
Integer gLigneVue = 0;
void GestionnaireTemoin(const QString& m, const QString& f, Integer l)
{
    gMessageVu = m;
    gFichierVu = f;
    gLigneVue = l;
}

TEST(Assertions, LeGestionnaireStandardLeveAvecFichierEtLigne)
{
    try {
        CV_ASSERT(1 + 1 == 3);
        FAIL() << "assertion fausse ignorée";
    } catch (const EAssertionFailed& e) {
        const QString attendu = u"Echec de l'assertion ("_s + QString::fromUtf8(__FILE__) + u", ligne "_s
                              + QString::number(__LINE__ - 4) + u')';
        EXPECT_EQ(e.Message(), attendu);
    }
    EXPECT_NO_THROW(CV_ASSERT_MSG(true, u"jamais"_s));
}

TEST(Assertions, UnGestionnaireInstalleRecoitMessageFichierEtLigne)
{
    const TAssertErrorProc precedent = AssertErrorProc();
    SetAssertErrorProc(&GestionnaireTemoin);
    CV_ASSERT_MSG(false, u"compte négatif"_s);
    const int ligne = __LINE__ - 1;
    SetAssertErrorProc(nullptr);
    EXPECT_EQ(AssertErrorProc(), precedent);
    EXPECT_EQ(gMessageVu, u"compte négatif"_s);
    EXPECT_EQ(gFichierVu, QString::fromUtf8(__FILE__));
    EXPECT_EQ(gLigneVue, ligne);
    EXPECT_THROW(CV_ASSERT(false), EAssertionFailed);
}

} // namespace
