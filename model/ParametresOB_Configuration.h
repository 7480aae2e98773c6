#pragma once
// The establishment-wide switches of a base (students, parents,
// internships, curricula, grading scale levels, postal mailing...) and a
// few texts and numbers read in many places. The fields, their setters,
// written form, snapshot and replay come from
// ParametresOB_Configuration.decl.toml; the defaults that depend on the
// country of distribution and on the base's file are written here.

#include "model/ParametresOB_Configuration.decl.h"

#include "compat/rtl/ResourceStrings.h"

#include <QString>

#include <functional>

namespace RS_ParametresOB_Configuration {
CV_RESOURCESTRING(ParametresOB_Configuration, SMessageAlerteSondageEtudiant, "Donnez votre avis sur les enseignements")
} // namespace RS_ParametresOB_Configuration

class TParametresConfiguration : public TParametresConfiguration_Base
{
    CV_CLASSE(TParametresConfiguration, TParametresConfiguration_Base)

    // The ordinal of the application's country of distribution
    // (TypePaysDistribution), asked when the defaults are stored. None:
    // France.
    using TLecturePays = std::function<Integer()>;

    explicit TParametresConfiguration(TLecturePays APays = {}) : FPays(std::move(APays)) {}

    void SetLecturePays(TLecturePays APays) { FPays = std::move(APays); }

    // Every default stored directly: no snapshot, command or notification.
    void InitialiserParDefaut();
    // "33", "39" in Italy, "44" in England.
    QString IndicatifSMSParDefaut() const;
    // The published pages of the base go under the user's application data
    // (the program's folder is not writable): "Dossier_HTML", then the base
    // file's name without extension, then "index.htm".
    QString NomFichierHTMLParDefaut() const;

private:
    Integer Pays() const;

    TLecturePays FPays;
};
