#pragma once
// The base's copies of the user groups of the users base.

#include "model/I_AdministresBase.h"
#include "model/TableOB_CopieGroupeUtilisateur.decl.h"

class TXiCopieGroupeUtilisateur : public TXiCopieGroupeUtilisateur_Base
{
    CV_CLASSE(TXiCopieGroupeUtilisateur, TXiCopieGroupeUtilisateur_Base)

    TXiCopieGroupeUtilisateur() = default;

    // 0 for an empty name, even when a copy has one.
    Cardinal NumeroCopieParNom(const QString& ANom) const;
    // The groups of the users base; Exception "Base utilisateurs non
    // assignée" when none is assigned.
    Ref<IAdministresBase> TableGroupesUtilisateurs() const;
    // Points every copy to its group's current number in the users base (0
    // for a group that has gone), changing only the copies that moved.
    void RecalerNumerosOriginaux();
};
