#pragma once

#include "model/scolarite/TableOB_DocumentJoint.decl.h"

class TXiDocumentJoint : public TXiDocumentJoint_Base
{
    CV_CLASSE(TXiDocumentJoint, TXiDocumentJoint_Base)

    using TXiDocumentJoint_Base::TXiDocumentJoint_Base;
};
