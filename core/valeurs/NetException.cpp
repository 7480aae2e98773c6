#include "core/valeurs/NetException.h"

#include "compat/rtl/Format.h"

EExceptionAbandonLecture::EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, IResultat* AErreur)
    : EExceptionNet(AErreur), FCause(ACause)
{
}

void EExceptionAbandonLecture::DeterminerMessageEtTitreSelonCause()
{
    if (FCause == TypeCauseAbandonLecture::ResterSilencieux)
        return;
    if (FCause == TypeCauseAbandonLecture::CausePreRenseignee && !Message().isEmpty())
        return;
    FTitre = RS_NetException::STitreLectureImpossible.Texte();
    SetMessage(RS_NetException::SMessageLectureImpossible.Texte());
}

void EExceptionAbandonLecture::AffecterMessageEtTitre(const QString& AMessage, const QString& ATitre)
{
    SetMessage(AMessage);
    FTitre = ATitre;
}

EExceptionAbandonLectureVersionUlterieure::EExceptionAbandonLectureVersionUlterieure(const QString& ANomApplication,
                                                                                     const TCardinalDynArray& AVersionLue,
                                                                                     const QString& AURLSiteWeb, bool AEnConsult,
                                                                                     bool ACommandeMAJ, IResultat* AErreur)
    : EExceptionAbandonLecture(TypeCauseAbandonLecture::VersionUlterieure, AErreur),
      FNomApplication(ANomApplication),
      FVersionLue(AVersionLue),
      FURLSiteWeb(AURLSiteWeb),
      FEnConsult(AEnConsult),
      FCommandeMAJ(ACommandeMAJ)
{
}

void EExceptionAbandonLectureVersionUlterieure::DeterminerMessageEtTitreSelonCause()
{
    FTitre = Format(FEnConsult ? RS_NetException::STitreMajConsult.Texte() : RS_NetException::STitreMaj.Texte(), {FNomApplication});
    QString message = RS_NetException::SMessageMaj.Texte() + u' ' + (FVersionLue.isEmpty() ? QString() : QString::number(FVersionLue.first()));
    if (FCommandeMAJ)
        message += Format(QStringLiteral(" (%s > %s)"),
                          {RS_NetException::SMenuAssistance.Texte(), RS_NetException::SMenuMiseAJour.Texte()});
    else
        message += Format(QStringLiteral(" (<a href=\"%0:s\">%0:s</a>)"), {FURLSiteWeb});
    SetMessage(message);
}

bool EExceptionArretServeurNecessaire::ChercherInterface(const TGUID& iid, void** obj)
{
    if (iid == IArretServeurNecessaire::IID)
        return Repondre<IArretServeurNecessaire>(this, obj);
    return inherited::ChercherInterface(iid, obj);
}

void InitialiserUnite_NetException()
{
    EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionNet>();
    EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionLectureFichier>();
    EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionArretServeurNecessaire>();
}
