#pragma once
// The client's journal of exceptions: a text journal whose file changes
// every month (or every day), whose lines carry a time stamp and an
// indentation, and whose old files are purged beyond a total size.

#include "core/trace/Journal.h"

#include "compat/rtl/ResourceStrings.h"

namespace RS_JournalCommun {
CV_RESOURCESTRING(JournalCommun, STraceActivee, "Trace activée")
CV_RESOURCESTRING(JournalCommun, STraceDesactivee, "Trace désactivée")
CV_RESOURCESTRING(JournalCommun, SDetail, "Détail :")
} // namespace RS_JournalCommun

class TJournalHttpPeriodiqueSimple : public TCustomJournal
{
    CV_CLASSE(TJournalHttpPeriodiqueSimple, TCustomJournal)

    // Inactive at creation; files ordered by name for the purge.
    TJournalHttpPeriodiqueSimple(const QString& ANom, const QString& ACheminModele, bool AQuotidien, bool AHorodatage,
                                 bool AMessageActivation, Integer ATailleMaxMo, Integer AParametre, const QString& ASuffixe);

    void EcrireLigne(const QString& ATexte) override;
    void SetActif(bool AValeur) override;
    QString GetTypeContenu() override { return QStringLiteral("text/plain"); }
    // The pattern's folder, the period ("yyyy-mm" or "yyyy-mm-dd"), the
    // pattern's extension.
    QString GetNomFichierCourant() override;

    Integer Parametre() const { return FParametre; }

private:
    bool FHorodatage;
    bool FMessageActivation;
    bool FQuotidien;
    QString FSuffixe;
    Integer FParametre;
};

// One line per exception: "[place][class][address] message".
class TJournalException : public TObjetInterfacable, public virtual IJournalException
{
    CV_CLASSE(TJournalException, TObjetInterfacable)
    CV_INTERFACES(TJournalException, IJournalException)

    // "JournalExceptions" under ADossier: monthly, time-stamped, 5 MiB, active.
    explicit TJournalException(const QString& ADossier);
    ~TJournalException() override;

    void JournaliserException(const Exception& E, const QString& AContexte) override;
    void JournaliserMessage(const QString& AContexte, const QString& ATexte) override;

    TJournalHttpPeriodiqueSimple* Journal() const { return FJournal; }

private:
    TJournalHttpPeriodiqueSimple* FJournal;
};

// An exception's text for a journal: its result's message with the
// children's messages as detail when it carries a result.
QString TexteExceptionJournal(const Exception& E);
