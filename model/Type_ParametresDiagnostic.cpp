#include "model/Type_ParametresDiagnostic.h"

void TypeParametresDiagnostic::Clear()
{
    using S = TypeSymptome;
    FSymptomesAcceptes = TypeSymptomes{S::_DEspacementCours,
                                       S::_DIndispoCours,
                                       S::_DMatieresIncompatibles,
                                       S::_DMaxHeureJourMatiere,
                                       S::_DMaxHeureHebdoMatiere,
                                       S::_DDemiPension,
                                       S::_DJourFerie,
                                       S::_DMaxHeureJourRessource,
                                       S::_DMaxHeureHebdoRessource,
                                       S::_DSitesHeureTransition,
                                       S::_DSitesDureeTrajet,
                                       S::_DSitesNbTransitions,
                                       S::_DMaxJoursAnnuelsRessource,
                                       S::_DMaxJoursTravailles,
                                       S::_DMaxDemiJoursTravailles,
                                       S::_DPauses};
    TotalementLibres = false;
}

TypeSymptomes TypeParametresDiagnostic::SymptomesAcceptesAvecVoeux() const
{
    return FSymptomesAcceptes + TypeSymptomes{TypeSymptome::_DAucune, TypeSymptome::_DVoeuCours, TypeSymptome::_DVoeuRessource};
}
