#include "core/trace/Loggers.h"

#include "compat/win/Processus.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

QByteArray Contenu(TMemoryStream* flux)
{
    return QByteArray(static_cast<const char*>(flux->Memory()), qsizetype(flux->Size()));
}

// The debugger's output, caught.
class LoggersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DefinirSortieDebogueur([this](const QString& m) { FMessages.append(m); });
    }
    void TearDown() override { DefinirSortieDebogueur({}); }

    QStringList FMessages;
};

TEST_F(LoggersTest, PrefixesEnTeteDeChaqueLigne)
{
    TStringStorage* storage = Nouveau<TStringStorage>();
    TLogger* logger = Nouveau<TLogger>(storage);
    logger->PushPrefixe(u"A"_s)->PushPrefixe(u"> "_s);
    logger->ad(u"x"_s)->ad(u"y"_s)->adln();
    logger->adln();
    logger->PopPrefixe();
    logger->adfln(u"%d-%s"_s, {4, u"z"_s});
    logger->PopPrefixe()->PopPrefixe();
    logger->adln(u"nu"_s);
    EXPECT_EQ(storage->GetAsString(), u"A> xy\r\nA> \r\nA4-z\r\nnu\r\n"_s);

    logger->ad(u"début"_s);
    logger->Clear();
    logger->PushPrefixe(u"P"_s)->ad(u"q"_s);
    EXPECT_EQ(storage->GetAsString(), u"Pq"_s) << "après Clear, une nouvelle ligne et ses préfixes";
    Liberer(logger);
}

TEST_F(LoggersTest, StockageDebogueurLigneParLigne)
{
    TDebugStorage* storage = Nouveau<TDebugStorage>();
    storage->ad(u"l1\r\nl2"_s);
    EXPECT_EQ(FMessages, QStringList{u"l1"_s});
    storage->ad_();
    storage->ad(u"suite\nl3\rl4"_s);
    EXPECT_EQ(FMessages, (QStringList{u"l1"_s, u"l2 suite"_s, u"l3"_s}));
    storage->adln();
    EXPECT_EQ(FMessages.last(), u"l4"_s);
    storage->ad(u"reste"_s);
    Liberer(storage);
    EXPECT_EQ(FMessages.last(), u"reste"_s) << "le texte en attente part à la libération";
    EXPECT_EQ(FMessages.size(), 5);

    TLogger* logger = Nouveau<TDebugLogger>();
    logger->PushPrefixe(u"[fusion] "_s)->adln(u"ok"_s);
    Liberer(logger);
    EXPECT_EQ(FMessages.last(), u"[fusion] ok"_s);
    EXPECT_EQ(FMessages.size(), 6);
}

TEST_F(LoggersTest, StockagesFluxEtDouble)
{
    TMemoryStream* flux = Nouveau<TMemoryStream>();
    TMemStreamStorage* memoire = Nouveau<TMemStreamStorage>(flux);
    TStringStorage* chaine = Nouveau<TStringStorage>();
    TDualStorage* double_ = Nouveau<TDualStorage>(memoire, chaine);
    double_->ad(u"é"_s);
    double_->ad(QString());
    double_->ad_();
    double_->ad(u"b"_s);
    double_->adln();
    EXPECT_EQ(Contenu(flux), u"é b\r\n"_s.toUtf8()) << "UTF-8 sans marque";
    EXPECT_EQ(chaine->GetAsString(), u"é b\r\n"_s);
    double_->clear();
    EXPECT_EQ(flux->Size(), 0);
    EXPECT_EQ(chaine->GetAsString(), QString());
    double_->ad(u"x"_s);
    EXPECT_EQ(Contenu(flux), QByteArray("x"));
    Liberer(double_);
    Liberer(memoire);
    Liberer(chaine);
    Liberer(flux);

    TBaseDbgLogger* dbg = Nouveau<TBaseDbgLogger>();
    dbg->PushPrefixe(u"- "_s)->adln(u"a"_s);
    EXPECT_EQ(Contenu(dbg->DbgStorage()->MemStream()), QByteArray("- a\r\n"));
    Liberer(dbg);

    TDbgIndenter* indenteur = Nouveau<TDbgIndenter>();
    EXPECT_EQ(indenteur->IndentStyle(), TDbgIndenter::TypeIndentStyle::indArrow);
    indenteur->IndentYAML();
    EXPECT_EQ(indenteur->IndentStyle(), TDbgIndenter::TypeIndentStyle::indYAML);
    Liberer(indenteur);
}

TEST_F(LoggersTest, LoggerNulPartage)
{
    TNilLogger* nul = TNilLogger::Create();
    EXPECT_EQ(TNilLogger::Create(), nul);
    nul->adln(u"rien"_s);
    Liberer(nul);
    EXPECT_EQ(TNilLogger::Create(), nul) << "libérer le logger nul le laisse vivant";
    nul->adln(u"toujours rien"_s);
}

// Loggers whose freeing is seen.
int gLiberes = 0;
class TLoggerCompte : public TLogger
{
    CV_CLASSE(TLoggerCompte, TLogger)

    TLoggerCompte() : TLogger(Nouveau<TNilStorage>()) {}
    ~TLoggerCompte() override { ++gLiberes; }
};

TEST_F(LoggersTest, Registre)
{
    gLiberes = 0;
    TLogger* premier = Nouveau<TLoggerCompte>();
    EnregistrerLogger(u"fusion"_s, premier, true);
    EXPECT_TRUE(LoggerExiste(u"fusion"_s));
    EXPECT_FALSE(LoggerExiste(u"Fusion"_s));
    EXPECT_EQ(GetLogger(u"fusion"_s), premier);
    EXPECT_EQ(GetLogger(u"absent"_s), nullptr);

    TLogger* second = Nouveau<TLoggerCompte>();
    EnregistrerLogger(u"fusion"_s, second, true);
    EXPECT_EQ(gLiberes, 1) << "l'ancien logger possédé est libéré";
    EXPECT_EQ(GetLogger(u"fusion"_s), second);

    // The same logger given again stays alive.
    EnregistrerLogger(u"fusion"_s, second, true);
    EXPECT_EQ(gLiberes, 1);
    second->adln(u"encore vivant"_s);

    EnregistrerLogger(u"fusion"_s, nullptr, false);
    EXPECT_EQ(gLiberes, 2);
    EXPECT_TRUE(LoggerExiste(u"fusion"_s)) << "le nom reste, sans logger";
    EXPECT_EQ(GetLogger(u"fusion"_s), nullptr);

    TLogger* emprunte = Nouveau<TLoggerCompte>();
    EnregistrerLogger(u"fusion"_s, emprunte, false);
    SupprimerLogger(u"fusion"_s);
    EXPECT_FALSE(LoggerExiste(u"fusion"_s));
    EXPECT_EQ(gLiberes, 2) << "un logger non possédé reste à son propriétaire";
    Liberer(emprunte);
    SupprimerLogger(u"absent"_s);
}

} // namespace
