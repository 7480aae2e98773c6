#pragma once
// A URL as the HTTP callers hold it: split into its parts so that a
// request can be opened on a host and port with a path, and joined back.
// Any scheme of letters and digits is split and joined as http is, and
// keeps its name.

#include "compat/rtl/Types.h"

#include <QString>

struct TypeUrlDecomposee
{
    bool Https = false;
    QString Protocole; // as written; empty when the URL had none
    QString NomServeur;
    Word PortTcp = 0;
    QString Identifiant;
    QString MotDePasse;
    QString ParamUrl;  // the path
    QString ExtraInfo; // query and fragment, with their "?" or "#"

    // False when the text is no URL (fields other than Protocole unchanged).
    bool TrySetUrlComplete(const QString& AUrl);
    // False and an empty text when the fields make no URL.
    bool TryGetUrlComplete(QString& AUrl) const;
    // EExceptionWinhttp instead of false.
    void SetUrlComplete(const QString& AUrl);
    QString GetUrlComplete() const;
    // "Authorization: Basic ..." of the user and password; empty without a user.
    QString AuthentificationBasique() const;
};

// Base64 without line breaks of the text in code page 1252.
QString Base64Ansi(const QString& ATexte);
