#pragma once

#include "model/scolarite/TableOB_FonctionDansEntreprise.decl.h"

class TXiFonctionDansEntreprise : public TXiFonctionDansEntreprise_Base
{
    CV_CLASSE(TXiFonctionDansEntreprise, TXiFonctionDansEntreprise_Base)

    using TXiFonctionDansEntreprise_Base::TXiFonctionDansEntreprise_Base;
};
