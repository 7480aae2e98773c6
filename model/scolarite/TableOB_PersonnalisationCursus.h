#pragma once
// The contributions retained for a resource's curriculum.

#include "model/scolarite/TableOB_PersonnalisationCursus.decl.h"

class TXiPersonnalisationCursus : public TXiPersonnalisationCursus_Base
{
    CV_CLASSE(TXiPersonnalisationCursus, TXiPersonnalisationCursus_Base)

    using TXiPersonnalisationCursus_Base::TXiPersonnalisationCursus_Base;
};
