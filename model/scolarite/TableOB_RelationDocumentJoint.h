#pragma once
// Documents attached to programme contents.

#include "model/scolarite/TableOB_RelationDocumentJoint.decl.h"

class TXiRelationDocumentJoint : public TXiRelationDocumentJoint_Base
{
    CV_CLASSE(TXiRelationDocumentJoint, TXiRelationDocumentJoint_Base)

    using TXiRelationDocumentJoint_Base::TXiRelationDocumentJoint_Base;
};
