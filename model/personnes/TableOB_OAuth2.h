#pragma once
// OAuth2 tokens of the people of the base, one article per person and
// service. The tokens stay enciphered: nothing here reads them in clear,
// and the inspection viewer masks them.

#include "model/personnes/TableCP_OAuth2.decl.h"

class TXiOauth2 : public TXiOAuth2CP_Base
{
    CV_CLASSE(TXiOauth2, TXiOAuth2CP_Base)

    TXiOauth2() = default;
};
