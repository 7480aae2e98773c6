#include "platform/ClientHttp.h"
#include "platform/SessionWinHttp.h"

#include "support/ServeurHttpEssai.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class TAbonneEssai : public TObjetInterfacable, public virtual IAbonneReinitWinhttp
{
    CV_CLASSE(TAbonneEssai, TObjetInterfacable)
    CV_INTERFACES(TAbonneEssai, IAbonneReinitWinhttp)

public:
    explicit TAbonneEssai(bool ALever) : TObjetInterfacable(TLiberation::ALaDerniereReference), FLever(ALever) {}
    void SurReinitParamWinhttp() override
    {
        ++Appels;
        if (FLever)
            throw Exception(QStringLiteral("abonné en échec"));
    }
    int Appels = 0;

private:
    bool FLever;
};

TEST(SessionWinHttp, ReinitialiserStockeEtPrevientMemeSiUnAbonneLeve)
{
    EXPECT_EQ(TSingletonSessionWinHttp::InfoProxy().GenreConfig, 0u);
    TAbonneEssai* leve = Nouveau<TAbonneEssai>(true);
    TAbonneEssai* sage = Nouveau<TAbonneEssai>(false);
    Ref<IAbonneReinitWinhttp> a(leve), b(sage);
    TSingletonSessionWinHttp::AbonnerPourReinit(a);
    TSingletonSessionWinHttp::AbonnerPourReinit(b);
    TypeInfoProxyHttp info;
    info.GenreConfig = 1;
    EXPECT_NO_THROW(TSingletonSessionWinHttp::Reinitialiser(info));
    EXPECT_EQ(TSingletonSessionWinHttp::InfoProxy().GenreConfig, 1u);
    EXPECT_EQ(leve->Appels, 1);
    EXPECT_EQ(sage->Appels, 1);
    TSingletonSessionWinHttp::DesabonnerPourReinit(a);
    TSingletonSessionWinHttp::DesabonnerPourReinit(b);
    EXPECT_EQ(TSingletonSessionWinHttp::NombreAbonnes(), 0);
    TSingletonSessionWinHttp::Reinitialiser(TypeInfoProxyHttp());
    EXPECT_EQ(sage->Appels, 1);
}

// A named proxy receives the request with the whole URL, and the user
// agent names the program, its version, the platform and the system.
TEST(SessionWinHttp, ProxyNommeEtAgentUtilisateur)
{
    TServeurHttpEssai proxy("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    TypeInfoProxyHttp info;
    info.GenreConfig = 3;
    info.ServeurProxy = QStringLiteral("127.0.0.1:%1").arg(proxy.Port());
    TSingletonSessionWinHttp::Reinitialiser(info);
    TClientHttp* client = Nouveau<TClientHttp>(nullptr, QStringLiteral("serveur.invalid"), 8080);
    TRequeteHttp* requete = Nouveau<TRequeteHttp>(client, QStringLiteral("GET"), QStringLiteral("/a"), false, false);
    requete->Executer(QByteArray(), QString(), false);
    Liberer(requete);
    Liberer(client);
    TSingletonSessionWinHttp::Reinitialiser(TypeInfoProxyHttp());
    EXPECT_TRUE(proxy.Requete.startsWith("GET http://serveur.invalid:8080/a HTTP/1.1\r\n"));
    EXPECT_TRUE(proxy.Requete.contains("User-Agent: tests_platform "));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^tests_platform \\S*-64bit( \\(.+\\))?$"))
                    .match(TSingletonSessionWinHttp::UserAgent())
                    .hasMatch())
        << TSingletonSessionWinHttp::UserAgent().toStdString();
}

} // namespace
