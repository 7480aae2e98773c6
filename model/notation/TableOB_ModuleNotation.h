#pragma once
// The grading modules (teaching units) of a cohort.

#include "model/ParametresOB_Notation.h"
#include "model/TableOB_Ressource.h"
#include "model/notation/TableOB_ModuleNotation.decl.h"

class TXiModuleNotation : public TXiModuleNotation_Base
{
    CV_CLASSE(TXiModuleNotation, TXiModuleNotation_Base)

    using TXiModuleNotation_Base::TXiModuleNotation_Base;

    // The base's grading threshold at this moment as the ECTS threshold.
    void InitialiserEnregistrement(TypeModuleNotation& AModule) override
    {
        TXiModuleNotation_Base::InitialiserEnregistrement(AModule);
        if (ParametresNotation())
            AModule.MoyenneSeuilECTS = ParametresNotation()->GetSeuilNotation();
    }
};
