#pragma once
// The product's signatures: the shared table as it stands.

#include "model/TableCP_Signature.h"

class TXiSignature : public TXiSignatureCP
{
    CV_CLASSE(TXiSignature, TXiSignatureCP)

    TXiSignature() = default;
};
