#pragma once
// The system's event log, on the platform's log (syslog). An event source is
// a name that prefixes each event; the event type chooses the severity, the
// audit types going to the authorisation facility. Tests receive the events
// in place of the system log through DefinirRecepteurEvenements.

#include "compat/rtl/Types.h"

#include <QString>

#include <functional>

inline constexpr Word EVENTLOG_ERROR_TYPE = 0x0001;
inline constexpr Word EVENTLOG_WARNING_TYPE = 0x0002;
inline constexpr Word EVENTLOG_INFORMATION_TYPE = 0x0004;
inline constexpr Word EVENTLOG_AUDIT_SUCCESS = 0x0008;
inline constexpr Word EVENTLOG_AUDIT_FAILURE = 0x0010;

class TSourceEvenements;
using THandleSourceEvenements = TSourceEvenements*;

// nullptr when the source cannot be registered.
THandleSourceEvenements RegisterEventSource(const QString& ANomSource);
void DeregisterEventSource(THandleSourceEvenements ASource);
// False when the event was not recorded.
bool ReportEvent(THandleSourceEvenements ASource, Word AType, Word ACategorie, Cardinal AIdentifiant,
                 const QString& AMessage);

struct TEvenementSysteme
{
    QString Source;
    Word Type = 0;
    Word Categorie = 0;
    Cardinal Identifiant = 0;
    QString Message;
};
// Receives the events in place of the system log; its answer is the
// report's. An empty function puts the system log back. Answers the
// receiver it replaces.
using TRecepteurEvenements = std::function<bool(const TEvenementSysteme&)>;
TRecepteurEvenements DefinirRecepteurEvenements(TRecepteurEvenements ARecepteur);

// Starts the desktop's log viewer. On failure, false with the program that
// was looked for, the system error code and its text.
bool OuvrirObservateurEvenements(QString& AProgramme, Integer& ACode, QString& AMessage);
