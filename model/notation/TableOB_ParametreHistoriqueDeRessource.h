#pragma once
// The grading parameters that a resource had in a historical year.

#include "model/notation/TableOB_ParametreHistoriqueDeRessource.decl.h"

class TXiParametreHistoriqueDeRessource : public TXiParametreHistoriqueDeRessource_Base
{
    CV_CLASSE(TXiParametreHistoriqueDeRessource, TXiParametreHistoriqueDeRessource_Base)

    using TXiParametreHistoriqueDeRessource_Base::TXiParametreHistoriqueDeRessource_Base;
};
