#include "core/trace/JournalEvenementsWindows.h"

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/SysUtils.h"
#include "compat/win/Processus.h"

// ---------------------------------------------------------------------------
// TEventLogger

TEventLogger::TEventLogger(const QString& ANomExecutable, const QString& AMillesime)
    : FNomSource(ChangeFileExt(ExtractFileName(ANomExecutable), QString()) + u' ' + AMillesime)
{
}

TEventLogger::~TEventLogger()
{
    if (FHandleMessage)
        DeregisterEventSource(FHandleMessage);
}

void TEventLogger::LogMessage(const QString& AMessage, Cardinal AEventType, Cardinal AMessageID, Word ACategorie)
{
    if (!FHandleMessage)
        FHandleMessage = RegisterEventSource(FNomSource);
    if (!FHandleMessage)
        return;
    ReportEvent(FHandleMessage, Word(AEventType), ACategorie, AMessageID, AMessage);
}

void TEventLogger::EcrireMessageErreur(const QString& AMessage, Integer AMessageID, Word ACategorie)
{
    LogMessage(AMessage, EVENTLOG_ERROR_TYPE, Cardinal(AMessageID), ACategorie);
}

void TEventLogger::EcrireMessageAvertissement(const QString& AMessage, Integer AMessageID, Word ACategorie)
{
    LogMessage(AMessage, EVENTLOG_WARNING_TYPE, Cardinal(AMessageID), ACategorie);
}

void TEventLogger::EcrireMessageInformation(const QString& AMessage, Integer AMessageID, Word ACategorie)
{
    LogMessage(AMessage, EVENTLOG_INFORMATION_TYPE, Cardinal(AMessageID), ACategorie);
}

void TEventLogger::EcrireMessageSuccesSecurite(const QString& AMessage, Integer AMessageID, Word ACategorie)
{
    LogMessage(AMessage, EVENTLOG_AUDIT_SUCCESS, Cardinal(AMessageID), ACategorie);
}

void TEventLogger::EcrireMessageEchecSecurite(const QString& AMessage, Integer AMessageID, Word ACategorie)
{
    LogMessage(AMessage, EVENTLOG_AUDIT_FAILURE, Cardinal(AMessageID), ACategorie);
}

// ---------------------------------------------------------------------------
// TJournalEvenementsWindows

TJournalEvenementsWindows::TJournalEvenementsWindows(const Ref<IInformationApplication>& AInformationApplication)
    : TObjetInterfacable(TLiberation::ALaDerniereReference),
      FEventLogger(Nouveau<TEventLogger>(NomFichierProgramme(),
                                       AInformationApplication ? AInformationApplication->GetNumeroVersionCommerciale() : QString()))
{
}

TJournalEvenementsWindows::~TJournalEvenementsWindows()
{
    Liberer(FEventLogger);
}

void TJournalEvenementsWindows::EcrireEvenement(const QString& ASource, const QString& AGenre, const QString& ATexte,
                                                const QString& ADetail)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString message = ASource + crlf + ATexte + crlf + ADetail + crlf;

    Cardinal identifiant = 1;
    if (ASource == u"Application")
        identifiant = 10;
    else if (ASource == u"Protection")
        identifiant = 11;

    Cardinal type = EVENTLOG_ERROR_TYPE;
    if (AGenre == RS_JournalEvenementsWindows::SInformations.Texte())
        type = EVENTLOG_INFORMATION_TYPE;
    else if (AGenre == RS_JournalEvenementsWindows::SAvertissement.Texte())
        type = EVENTLOG_WARNING_TYPE;
    else if (AGenre == RS_JournalEvenementsWindows::SSuccesSecurite.Texte())
        type = EVENTLOG_AUDIT_SUCCESS;
    else if (AGenre == RS_JournalEvenementsWindows::SEchecSecurite.Texte())
        type = EVENTLOG_AUDIT_FAILURE;

    FEventLogger->LogMessage(message, type, identifiant, 0);
}

bool TJournalEvenementsWindows::AfficherObservateur()
{
    QString programme;
    Integer code = 0;
    QString texte;
    if (OuvrirObservateurEvenements(programme, code, texte))
        return true;
    throw Exception(RS_JournalEvenementsWindows::SImpossibleLancer, {programme, code, texte});
}
