#include "platform/SessionWinHttp.h"

#include "compat/rtl/Format.h"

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
