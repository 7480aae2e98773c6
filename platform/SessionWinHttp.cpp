#include "platform/SessionWinHttp.h"

#include "compat/rtl/Format.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <mutex>
#include <vector>

namespace {

QString TexteFixe(Cardinal ACode)
{
    switch (ACode) {
    case ERREUR_HTTP_ENTETE_INVALIDE:
        return RS_SessionWinHttp::SEnteteInvalide.Texte();
    case ERREUR_HTTP_AUCUN_PROXY:
        return RS_SessionWinHttp::SAucunProxy.Texte();
    case ERREUR_HTTP_CERTIFICAT_SANS_CLE:
        return RS_SessionWinHttp::SCertificatSansCle.Texte();
    case ERREUR_HTTP_CLE_SANS_PRIVILEGE:
        return RS_SessionWinHttp::SCleSansPrivilege.Texte();
    default:
        return RS_SessionWinHttp::SErreurNonPrecisee.Texte();
    }
}

QString MessageWinhttp(Cardinal ACode, const QString& AComplInfo, const QString& ATexte)
{
    if (ACode == 0)
        return RS_SessionWinHttp::SEchecRequeteHttp.Texte();
    const QString texte = ATexte.isEmpty() ? TexteFixe(ACode) : ATexte;
    if (!AComplInfo.isEmpty())
        return Format(RS_SessionWinHttp::SEchecRequeteHttpInfo.Texte(), {AComplInfo, ACode, texte});
    return Format(RS_SessionWinHttp::SEchecRequeteHttpCode.Texte(), {ACode, texte});
}

} // namespace

EExceptionWinhttp::EExceptionWinhttp(Cardinal ACode, const QString& AComplInfo, const QString& ATexte)
    : Exception(MessageWinhttp(ACode, AComplInfo, ATexte)), FCode(ACode)
{
}

namespace {

struct TEtatSession
{
    std::mutex Verrou;
    TypeInfoProxyHttp InfoProxy;
    std::vector<Ref<IAbonneReinitWinhttp>> Abonnes;
};

TEtatSession& Etat()
{
    static TEtatSession etat;
    return etat;
}

} // namespace

QString TSingletonSessionWinHttp::UserAgent()
{
    const QString programme = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).completeBaseName();
    const QString version = QCoreApplication::applicationVersion();
    const QString plateforme = sizeof(void*) == 8 ? QStringLiteral("64bit") : QStringLiteral("32bit");
    QString agent = Format(QStringLiteral("%s %s-%s"), {programme, version, plateforme});
    const QString systeme = QSysInfo::prettyProductName();
    if (!systeme.isEmpty())
        agent += Format(QStringLiteral(" (%s)"), {systeme});
    return agent;
}

TypeInfoProxyHttp TSingletonSessionWinHttp::InfoProxy()
{
    const std::lock_guard<std::mutex> garde(Etat().Verrou);
    return Etat().InfoProxy;
}

void TSingletonSessionWinHttp::Reinitialiser(const TypeInfoProxyHttp& AInfoProxy)
{
    std::vector<Ref<IAbonneReinitWinhttp>> abonnes;
    {
        const std::lock_guard<std::mutex> garde(Etat().Verrou);
        Etat().InfoProxy = AInfoProxy;
        abonnes = Etat().Abonnes;
    }
    for (const Ref<IAbonneReinitWinhttp>& a : abonnes) {
        try {
            a->SurReinitParamWinhttp();
        } catch (const std::exception&) {
            // A subscriber's failure does not undo the new configuration.
        }
    }
}

void TSingletonSessionWinHttp::AbonnerPourReinit(const Ref<IAbonneReinitWinhttp>& AAbonne)
{
    if (AAbonne)
        Etat().Abonnes.push_back(AAbonne);
}

void TSingletonSessionWinHttp::DesabonnerPourReinit(const Ref<IAbonneReinitWinhttp>& AAbonne)
{
    auto& abonnes = Etat().Abonnes;
    for (auto it = abonnes.begin(); it != abonnes.end(); ++it)
        if (it->Get() == AAbonne.Get()) {
            abonnes.erase(it);
            return;
        }
}

int TSingletonSessionWinHttp::NombreAbonnes()
{
    return int(Etat().Abonnes.size());
}
