#pragma once
// Automatic backups of the base. The five stored fields come from
// ParametresOB_Sauvegarde.decl.toml; TParametresCPSauvegarde is the layer
// the products share (the defaults, the folder and its sub-folder rule).
// A base holds two such sets, one per kind of installation: served by the
// server (backups in "Sauvegardes") and single-station (in
// "SauvegardesMonoposte").

#include "model/ParametresOB_Sauvegarde.decl.h"

#include <QString>

class TParametresCPSauvegarde : public TParametresSauvegarde_Base
{
    CV_CLASSE(TParametresCPSauvegarde, TParametresSauvegarde_Base)

    // The backups go into ASousRepertoire beside the base's file, or into
    // the directories manager's folder, with ASousRepertoire appended when
    // AAjouterSousRepertoire.
    TParametresCPSauvegarde(const QString& ASousRepertoire, bool AAjouterSousRepertoire)
        : FSousRepertoire(ASousRepertoire), FAjouterSousRepertoire(AAjouterSousRepertoire)
    {
    }

    // Active, 24 a day, the default folder, no backup yet.
    virtual void GetParametresParDefaut(TypeParametresSauvegarde& AParametres) const;
    // The defaults stored directly: no snapshot, command or notification.
    void InitialiserParDefaut();
    TypeParametresSauvegarde GetParametres() const;
    // The directories manager's folder for "SAUVEGARDE", else the
    // sub-folder beside the base's file; empty when neither is known.
    QString RepertoireParDefaut() const;
    // An empty folder, or any with AForcer, becomes the default one, stored
    // directly; the folder is then created when missing. A folder that
    // cannot be created stays missing, without error.
    void VerifierRepertoire(bool AForcer);

private:
    QString FSousRepertoire;
    bool FAjouterSousRepertoire;
};

// The backups of a base served by the server.
class TParametresSauvegarde : public TParametresCPSauvegarde
{
    CV_CLASSE(TParametresSauvegarde, TParametresCPSauvegarde)

    TParametresSauvegarde() : TParametresCPSauvegarde(QStringLiteral("Sauvegardes"), false) {}
};

// The backups of a base used on a single station.
class TParametresSauvegardeMonoposte : public TParametresCPSauvegarde
{
    CV_CLASSE(TParametresSauvegardeMonoposte, TParametresCPSauvegarde)

    TParametresSauvegardeMonoposte() : TParametresCPSauvegarde(QStringLiteral("SauvegardesMonoposte"), false) {}
};
