#pragma once
// The product's base of request objects: they reach the users base through
// the manager of the base's extension dictionary.

#include "model/I_AdministresBase.h"

#include "core/xi/BaseXi.h"

class TRequetesXiOB : public TRequetesXi
{
    CV_CLASSE(TRequetesXiOB, TRequetesXi)

    TRequetesXiOB() = default;

    // The users, their assignments to data servers and their groups, as the
    // users base answers them. Exception "Base utilisateurs non assignée"
    // when no users base is assigned.
    Ref<IAdministresBase> TableUtilisateurs() const { return AdministresBaseDe(Extensions()); }
    Ref<IAdministresBase> TableAffectationsUtilisateurs() const { return AdministresBaseDe(Extensions()); }
    Ref<IAdministresBase> TableGroupesUtilisateurs() const { return AdministresBaseDe(Extensions()); }
};
