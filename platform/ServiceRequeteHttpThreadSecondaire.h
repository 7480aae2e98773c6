#pragma once
// One HTTP request on a worker thread, and the service that hands its
// answer or its failure to a subclass on the main thread once the thread
// has ended. Until the application's idle services can run it, the owner
// calls Scruter from its idle processing.

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/System.h"
#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

class TThreadRequeteHttp : public TObject
{
    CV_CLASSE(TThreadRequeteHttp, TObject)

    // Not started: Demarrer runs it.
    TThreadRequeteHttp(const QString& AUrl, const QString& AMethode, const QString& AEntetes, const QByteArray& ARequete,
                       Integer AnResolveTimeout, Integer AnConnectTimeout, Integer AnSendTimeout,
                       Integer AnReceiveTimeout);
    ~TThreadRequeteHttp() override;
    TThreadRequeteHttp(const TThreadRequeteHttp&) = delete;
    TThreadRequeteHttp& operator=(const TThreadRequeteHttp&) = delete;

    void Demarrer();
    bool EstTermine() const { return FTermine.load(); }
    // Waits for the end of the thread.
    void Attendre();

    // Read only once the thread has ended.
    const QByteArray& Reponse() const { return FReponse; }
    const QString& TypeMimeReponse() const { return FTypeMimeReponse; }
    const QString& SetCookieReponse() const { return FSetCookieReponse; }
    const QString& StatutReponse() const { return FStatutReponse; }
    // The exception that ended the thread (nil when the request succeeded).
    std::unique_ptr<Exception> PrendreException() { return std::move(FException); }

protected:
    virtual void Executer();

private:
    QString FUrl;
    QString FMethode;
    QString FEntetes;
    QByteArray FRequete;
    QByteArray FReponse;
    QString FTypeMimeReponse;
    QString FSetCookieReponse;
    QString FStatutReponse;
    Integer FDelais[4];
    std::unique_ptr<Exception> FException;
    std::atomic<bool> FTermine{false};
    std::thread FFil;
};

class TServiceRequeteHttpThreadSecondaire : public TObject
{
    CV_CLASSE(TServiceRequeteHttpThreadSecondaire, TObject)

    TServiceRequeteHttpThreadSecondaire() = default;
    ~TServiceRequeteHttpThreadSecondaire() override;

    // Takes the thread and starts it.
    void LancerRequete(TThreadRequeteHttp* AThread);
    bool EnCours() const { return FThread != nullptr; }
    // On the main thread: once the thread has ended, hands its result to
    // TraiterReponse and frees it. True when that happened.
    bool Scruter();

protected:
    virtual void ThreadTermine();
    // The receiver owns AException.
    virtual void TraiterReponse(const QByteArray& AReponse, const QString& ATypeMime,
                                std::unique_ptr<Exception> AException) = 0;

private:
    TThreadRequeteHttp* FThread = nullptr;
};
