#pragma once
// HTTP requests over libcurl (the only place libcurl is called): one
// blocking exchange per call, for a worker thread. Only http and https are
// followed, redirections are not, and the answer is capped.

#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

struct TypeRequeteHttp
{
    QString Methode = QStringLiteral("GET");
    QString Url;
    // "Nom: valeur" lines.
    QList<QByteArray> EnTetes;
    QByteArray Corps;
    // Milliseconds; 0 for the library's default (resolution) or no limit.
    Cardinal DelaiResolution = 0;
    Cardinal DelaiConnexion = 60000;
    Cardinal DelaiEnvoi = 30000;
    Cardinal DelaiReception = 30000;
    // Bytes of answer kept at most; the exchange fails beyond.
    qint64 TailleMaxReponse = 16 * 1024 * 1024;
};

struct TypeReponseHttp
{
    // False when no answer came (the reason in Erreur).
    bool Recue = false;
    Integer Statut = 0;
    QByteArray Corps;
    QString Erreur;

    // A three-digit status starting with 2.
    bool EstSucces() const { return Recue && Statut >= 200 && Statut <= 299; }
};

// Never raises: every failure is in the answer.
TypeReponseHttp EnvoyerRequeteHttp(const TypeRequeteHttp& ARequete);
