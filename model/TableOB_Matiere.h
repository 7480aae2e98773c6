#pragma once
// The subjects taught: lookups by label, the subjects of a group's users,
// and their extended references.

#include "model/TableOB_CopieUtilisateur.h"
#include "model/TableOB_Matiere.decl.h"
#include "model/Type_EspacePublie.h"
#include "model/Type_RessourceEx.h"

#include "core/containers/Ensembles.h"

#include <functional>

// The check of the articles that still refer to one: the number and its
// table; whether it may be deleted. Given by the deletion service.
using TVerificationSuppression = std::function<bool(Cardinal, TXiClientServeur_*)>;

// The grey of a new subject, period or typology of a model.
inline constexpr TypeCouleur CCouleurGrise = 0x808080;

class TXiMatiere : public TXiMatiere_Base
{
    CV_CLASSE(TXiMatiere, TXiMatiere_Base)

    using TXiMatiere_Base::TXiMatiere_Base;

    // Both publication spaces, grey (the owner comes from the generated
    // defaults: the connected user's copy when the table knows the copies).
    void InitialiserEnregistrement(TypeMatiere& AMatiere) override;
    bool EstModifiable(Cardinal ANumero) override { return EstSupprimable(ANumero); }

    TypeRessourceEx GetRessourceEx(Cardinal ANumero) const;
    TypeEnsembleRessourceEx GetEnsembleRessourceEx(TTableauOuvert<Cardinal> ANumeros) const;
    bool SuppressionPossible(Cardinal ANumero, const TVerificationSuppression& AVerification);
};
