#pragma once
// Administration events that must reach the operating system's own log.
// TEventLogger writes to one event source (compat/win/JournalEvenements.h);
// TJournalEvenementsWindows is the journal service that the shell registers
// under IJournalEvenements: it maps the program's source and kind of an
// event onto an event identifier and type.

#include "core/object/ObjetInterfacable.h"
#include "core/trace/ServicesApplication.h"

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/System.h"
#include "compat/win/JournalEvenements.h"

#include <QString>

namespace RS_JournalEvenementsWindows {
CV_RESOURCESTRING(JournalEvenementsWindows, SInformations, "Informations")
CV_RESOURCESTRING(JournalEvenementsWindows, SAvertissement, "Avertissement")
CV_RESOURCESTRING(JournalEvenementsWindows, SSuccesSecurite, "SuccesSecurite")
CV_RESOURCESTRING(JournalEvenementsWindows, SEchecSecurite, "EchecSecurite")
CV_RESOURCESTRING(JournalEvenementsWindows, SImpossibleLancer, "Impossible de lancer %0:s (%1:d - %2:s).")
} // namespace RS_JournalEvenementsWindows

class TEventLogger : public TObject
{
    CV_CLASSE(TEventLogger, TObject)

    // The source is the program's file name without folder and extension,
    // a space and the edition year.
    TEventLogger(const QString& ANomExecutable, const QString& AMillesime);
    ~TEventLogger() override;
    TEventLogger(const TEventLogger&) = delete;
    TEventLogger& operator=(const TEventLogger&) = delete;

    const QString& NomSource() const { return FNomSource; }

    // The source is registered with the first message; an event that cannot
    // be registered or reported is lost, silently.
    void LogMessage(const QString& AMessage, Cardinal AEventType, Cardinal AMessageID, Word ACategorie);
    void EcrireMessageErreur(const QString& AMessage, Integer AMessageID, Word ACategorie);
    void EcrireMessageAvertissement(const QString& AMessage, Integer AMessageID, Word ACategorie);
    void EcrireMessageInformation(const QString& AMessage, Integer AMessageID, Word ACategorie);
    void EcrireMessageSuccesSecurite(const QString& AMessage, Integer AMessageID, Word ACategorie);
    void EcrireMessageEchecSecurite(const QString& AMessage, Integer AMessageID, Word ACategorie);

private:
    THandleSourceEvenements FHandleMessage = nullptr;
    QString FNomSource;
};

struct IJournalEvenements : virtual IInterface
{
    CV_INTERFACE(IJournalEvenements, IInterface, "{BE4C30A3-9420-45EA-9283-8518D5A630CE}")
    virtual void EcrireEvenement(const QString& ASource, const QString& AGenre, const QString& ATexte,
                                 const QString& ADetail) = 0;
    virtual bool AfficherObservateur() = 0;
};

class TJournalEvenementsWindows : public TObjetInterfacable, public virtual IJournalEvenements
{
    CV_CLASSE(TJournalEvenementsWindows, TObjetInterfacable)
    CV_INTERFACES(TJournalEvenementsWindows, IJournalEvenements)

    // The logger takes the program's own path and the service's edition year.
    explicit TJournalEvenementsWindows(const Ref<IInformationApplication>& AInformationApplication);
    ~TJournalEvenementsWindows() override;

    // The message is the source, the text and the detail, each ended by
    // CR LF. Identifier 10 for the source "Application", 11 for
    // "Protection", else 1; the kind gives the type, an unknown kind an error.
    void EcrireEvenement(const QString& ASource, const QString& AGenre, const QString& ATexte,
                         const QString& ADetail) override;
    // Starts the desktop's log viewer; raises "Impossible de lancer %0:s
    // (%1:d - %2:s)." when it cannot be started.
    bool AfficherObservateur() override;

    TEventLogger* Logger() const { return FEventLogger; }

private:
    TEventLogger* FEventLogger = nullptr;
};
