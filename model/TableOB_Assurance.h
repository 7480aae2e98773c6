#pragma once
// The insurers that students name.

#include "model/TableOB_Assurance.decl.h"

class TXiAssurance : public TXiAssurance_Base
{
    CV_CLASSE(TXiAssurance, TXiAssurance_Base)

    TXiAssurance() = default;
};
