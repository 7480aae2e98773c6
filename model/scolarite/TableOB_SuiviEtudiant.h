#pragma once

#include "model/scolarite/TableOB_SuiviEtudiant.decl.h"

class TXiSuiviEtudiant : public TXiSuiviEtudiant_Base
{
    CV_CLASSE(TXiSuiviEtudiant, TXiSuiviEtudiant_Base)

    using TXiSuiviEtudiant_Base::TXiSuiviEtudiant_Base;
};
