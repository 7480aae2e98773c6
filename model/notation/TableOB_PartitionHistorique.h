#pragma once
// How the cohorts of the historical years were split into TD groups and
// options.

#include "model/notation/TableOB_PartitionHistorique.decl.h"

class TXiPartitionHistorique : public TXiPartitionHistorique_Base
{
    CV_CLASSE(TXiPartitionHistorique, TXiPartitionHistorique_Base)

    using TXiPartitionHistorique_Base::TXiPartitionHistorique_Base;
};
