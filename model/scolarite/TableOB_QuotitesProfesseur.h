#pragma once

#include "model/scolarite/TableOB_QuotitesProfesseur.decl.h"

class TXiQuotitesProfesseur : public TXiQuotitesProfesseur_Base
{
    CV_CLASSE(TXiQuotitesProfesseur, TXiQuotitesProfesseur_Base)

    using TXiQuotitesProfesseur_Base::TXiQuotitesProfesseur_Base;
};
