#pragma once

#include "model/scolarite/TableOB_DocumentDeStage.decl.h"

class TXiDocumentDeStage : public TXiDocumentDeStage_Base
{
    CV_CLASSE(TXiDocumentDeStage, TXiDocumentDeStage_Base)

    using TXiDocumentDeStage_Base::TXiDocumentDeStage_Base;
};
