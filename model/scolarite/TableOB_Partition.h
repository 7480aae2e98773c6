#pragma once

#include "model/scolarite/TableOB_Partition.decl.h"

class TXiPartition : public TXiPartition_Base
{
    CV_CLASSE(TXiPartition, TXiPartition_Base)

    using TXiPartition_Base::TXiPartition_Base;
};
