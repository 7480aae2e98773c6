#include "core/trace/DebugLogger.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Qt::StringLiterals;

QString Texte(TBaseDbgLogger* logger)
{
    TMemoryStream* flux = logger->DbgStorage()->MemStream();
    return QString::fromUtf8(static_cast<const char*>(flux->Memory()), qsizetype(flux->Size()));
}

struct CasStyle
{
    const char* Nom;
    void (TDbgIndenter::*Choisir)();
    QString Attendu;
};

// The same nested dump in each style: blocks indent what they hold, a line
// left open is ended before a block opens or closes.
TEST(DbgIndenter, BlocsSelonLeStyle)
{
    const std::vector<CasStyle> cas = {
        {"flèches", &TDbgIndenter::IndentArrow,
         u"-> base\r\n  x\r\n  -> table\r\n    y z\r\n  <- table\r\n  fin\r\n<- base\r\n"_s},
        {"XML", &TDbgIndenter::IndentXML, u"<base>\r\n  x\r\n  <table>\r\n    y z\r\n  </table>\r\n  fin\r\n</base>\r\n"_s},
        {"YAML", &TDbgIndenter::IndentYAML, u"base:\r\n  x\r\n  table:\r\n    y z\r\n  fin\r\n"_s},
    };
    for (const CasStyle& c : cas) {
        TDbgIndenter* logger = Nouveau<TDbgIndenter>();
        (logger->*c.Choisir)();
        {
            auto base = logger->push(u"base"_s);
            logger->logln(u"x"_s);
            {
                auto table = logger->push(u"table"_s);
                EXPECT_EQ(logger->Profondeur(), 2);
                logger->log_(u"y"_s)->log(u"z"_s);
            }
            logger->log(u"fin"_s);
        }
        EXPECT_EQ(logger->Profondeur(), 0) << c.Nom;
        EXPECT_EQ(Texte(logger), c.Attendu) << c.Nom;
        Liberer(logger);
    }
}

TEST(DbgIndenter, FlechesParDefautEtFermeturesDansLeDesordre)
{
    TDbgIndenter* logger = Nouveau<TDbgIndenter>();
    EXPECT_EQ(logger->IndentStyle(), TDbgIndenter::TypeIndentStyle::indArrow);
    logger->log(u"début"_s);
    std::optional<TDbgIndenter::TBloc> externe(logger->push(u"a"_s));
    TDbgIndenter::TBloc interne = logger->push(u"b"_s);
    // The outer block closes the inner one with it; the inner one has
    // nothing left to close.
    externe->Fermer();
    EXPECT_EQ(logger->Profondeur(), 0);
    interne.Fermer();
    externe.reset();
    logger->logln(u"après"_s);
    EXPECT_EQ(Texte(logger), u"début\r\n-> a\r\n  -> b\r\n  <- b\r\n<- a\r\naprès\r\n"_s);

    // A block handed on stays one block.
    TDbgIndenter::TBloc c = logger->push(u"c"_s);
    TDbgIndenter::TBloc d(std::move(c));
    c.Fermer();
    EXPECT_EQ(logger->Profondeur(), 1);
    d.Fermer();
    EXPECT_EQ(logger->Profondeur(), 0);
    Liberer(logger);
}

TEST(DbgTagLogger, MarquesDObjets)
{
    TDbgTagLogger* logger = Nouveau<TDbgTagLogger>();
    TObject a;
    TObject b;
    EXPECT_TRUE(logger->NotTagged(&a));
    logger->Tag(&a);
    EXPECT_TRUE(logger->Tagged(&a));
    EXPECT_FALSE(logger->NotTagged(&a));
    EXPECT_FALSE(logger->Tagged(&b));
    logger->Untag(&a);
    EXPECT_FALSE(logger->Tagged(&a));
    logger->Tag(&a);
    logger->Tag(&b);
    logger->ClearTags();
    EXPECT_TRUE(logger->NotTagged(&a));
    EXPECT_TRUE(logger->NotTagged(&b));
    Liberer(logger);
}

TEST(DbgTagLogger, LoggerDuProcessusEnYAML)
{
    DbgLogger::TDebugLogger* logger = DbgLogger::DebugLogger();
    ASSERT_NE(logger, nullptr);
    EXPECT_EQ(logger, DbgLogger::DebugLogger());
    EXPECT_EQ(logger->IndentStyle(), TDbgIndenter::TypeIndentStyle::indYAML);
    EXPECT_EQ(logger->ClassName(), u"TDebugLogger"_s);
    EXPECT_TRUE(logger->InheritsFrom(TDbgTagLogger::Classe()));
}

} // namespace
