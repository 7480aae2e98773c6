#pragma once
// The establishment-wide switches of a base (students, parents,
// internships, curricula, grading scale levels, postal mailing...) and a
// few texts and numbers read in many places. The fields, their setters,
// written form, snapshot and replay come from
// ParametresOB_Configuration.decl.toml; the defaults that depend on the
// country of distribution (the application information of the base's
// extension dictionary) and on the base's file are written here.

#include "model/ParametresOB_Configuration.decl.h"

#include "compat/rtl/ResourceStrings.h"

#include <QString>

namespace RS_ParametresOB_Configuration {
CV_RESOURCESTRING(ParametresOB_Configuration, SMessageAlerteSondageEtudiant, "Donnez votre avis sur les enseignements")
} // namespace RS_ParametresOB_Configuration

class TParametresConfiguration : public TParametresConfiguration_Base
{
    CV_CLASSE(TParametresConfiguration, TParametresConfiguration_Base)

    TParametresConfiguration() = default;

    // Every default stored directly: no snapshot, command or notification.
    void InitialiserParDefaut();
    // "33", "39" in Italy, "44" in England.
    QString IndicatifSMSParDefaut() const;
    // The published pages of the base go under the user's application data
    // (the program's folder is not writable): "Dossier_HTML", then the base
    // file's name without extension, then "index.htm".
    QString NomFichierHTMLParDefaut() const;
};
