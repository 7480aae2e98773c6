#pragma once
// The server's data folder: made readable by its owner alone (0700), and
// its files (0600) written beside under a temporary name, flushed to the
// disk, then renamed over the old one, so that a failed write leaves the
// previous file whole.

#include <QByteArray>
#include <QString>

// Creates the folder when missing (0700) and makes an existing one 0700;
// answers the refusal's message, empty when the folder is ready.
QString PreparerDossierDonnees(const QString& ADossier);

// Answers the refusal's message, empty when the file was replaced.
QString EcrireFichierProtege(const QString& ANomFichier, const QByteArray& AOctets);

// Answers false when the file cannot be read.
bool LireFichier(const QString& ANomFichier, QByteArray& AOctets);
