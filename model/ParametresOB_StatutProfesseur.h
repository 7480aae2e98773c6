#pragma once
// The defaults and thresholds that go with the teachers' statuses. The
// fields, their setters, written form, rollback snapshot and replay come
// from ParametresOB_StatutProfesseur.decl.toml.

#include "model/ParametresOB_StatutProfesseur.decl.h"

class TParametresStatutProfesseur : public TParametresStatutProfesseur_Base
{
    CV_CLASSE(TParametresStatutProfesseur, TParametresStatutProfesseur_Base)

    TParametresStatutProfesseur() = default;

    // The eight defaults stored directly: no snapshot, command or
    // notification.
    void InitialiserParDefaut() { InitialiserValeursParDefaut(); }
};
