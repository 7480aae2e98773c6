#pragma once
// References of history records to a student or a cohort kept either in the
// base or only in the history: a companion kind (TypeGenreTableHistorique)
// tells which table the base associates with it. A student field admits
// TH_Eleve and TH_EleveHistorique, a resource field TH_Promo and
// TH_PromoHistorique; an admitted kind translates the reference, mandatory,
// in its table; any other kind gives 0 and the error "Table historique non
// prise en charge" under the table's conversion heading.

#include "model/notation/Type_GenreTableHistorique.decl.h"

#include "core/results/Resultat.h"
#include "core/xi/BaseXi.h"

#include "compat/rtl/ResourceStrings.h"

namespace RS_ReferencesHistoriqueNet {
CV_RESOURCESTRING(ReferencesHistoriqueNet, STableHistoriqueNonPriseEnCharge, "Table historique non prise en charge")
} // namespace RS_ReferencesHistoriqueNet

enum class TypeReferenceHistorique { Eleve, Ressource };

bool GenreHistoriqueAdmis(TypeReferenceHistorique AReference, TypeGenreTableHistorique AGenre);

// ATableLue / ATableEcrite: the table of the record, for the error's heading.
Cardinal NumeroHistoriqueDepuisIdent(TBaseXi* ABaseXi, TypeReferenceHistorique AReference, TypeGenreTableHistorique AGenre,
                                     Cardinal AIdent, const TXiClientServeur_* ATableLue, Ref<IResultat>& AResultat);
Cardinal IdentHistoriqueDepuisNumero(TBaseXi* ABaseXi, TypeReferenceHistorique AReference, TypeGenreTableHistorique AGenre,
                                     Cardinal ANumero, const TXiClientServeur_* ATableEcrite, Ref<IResultat>& AResultat);
