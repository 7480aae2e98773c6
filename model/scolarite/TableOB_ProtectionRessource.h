#pragma once

#include "model/scolarite/TableOB_ProtectionRessource.decl.h"

class TXiProtectionRessource : public TXiProtectionRessource_Base
{
    CV_CLASSE(TXiProtectionRessource, TXiProtectionRessource_Base)

    using TXiProtectionRessource_Base::TXiProtectionRessource_Base;
};
