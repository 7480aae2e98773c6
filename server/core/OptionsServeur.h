#pragma once
// The command line of the stand-in data server.

#include "compat/rtl/Types.h"

#include <QString>
#include <QStringList>

inline constexpr quint16 cPortServeurParDefaut = 21201;

struct TypeOptionsServeur
{
    QString Ecoute = QStringLiteral("127.0.0.1");
    quint16 Port = cPortServeurParDefaut;
    // The data folder (user base, saved base); empty: the user's data folder.
    QString Donnees;
    // The base served; empty: the one saved in the data folder.
    QString Base;
};

// Reads the options after the program's name; answers the refusal's
// message, empty when every option was understood.
QString AnalyserOptionsServeur(const QStringList& AArguments, TypeOptionsServeur& AOptions);

// The data folder used when none is given.
QString DossierDonneesParDefaut();
