#pragma once
// The Office 365 accounts table, shared by the user base and the product's
// own base.

#include "model/TableCP_O365.decl.h"

class TXiO365 : public TXiO365_Base
{
    CV_CLASSE(TXiO365, TXiO365_Base)

    TXiO365() = default;
};
