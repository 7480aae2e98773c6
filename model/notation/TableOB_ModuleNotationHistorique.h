#pragma once
// The grading modules of the historical years, of a current or a frozen
// resource.

#include "model/ParametresOB_Notation.h"
#include "model/TableOB_Ressource.h"
#include "model/notation/TableOB_AnneeHistorique.h"
#include "model/notation/TableOB_ModuleNotationHistorique.decl.h"
#include "model/notation/TableOB_RessourceHistorique.decl.h"

class TXiModuleNotationHistorique : public TXiModuleNotationHistorique_Base
{
    CV_CLASSE(TXiModuleNotationHistorique, TXiModuleNotationHistorique_Base)

    using TXiModuleNotationHistorique_Base::TXiModuleNotationHistorique_Base;

    // Over every year, in article order.
    TCardinalDynArray ListeParRessource(Cardinal ARessource, TypeGenreTableHistorique AGenre) const
    {
        return ListeParGenreEtRessource(AGenre, ARessource);
    }
};
