#pragma once
// The signatures shared by the products.

#include "model/TableCP_Signature.decl.h"

class TXiSignatureCP : public TXiSignatureCP_Base
{
    CV_CLASSE(TXiSignatureCP, TXiSignatureCP_Base)

    TXiSignatureCP() = default;

protected:
    // Only the predefined signature is indexed by origin.
    TypeModeIndexation ModeIndexationOrigineCreation(const TypeSignatureCP& ASignature) const override
    {
        return ASignature.OrigineCreation == TypeOrigineCreationEntete::OCE_Pre_Principal ? TypeModeIndexation::modeUnique
                                                                                            : TypeModeIndexation::modeNonIndexe;
    }
};
