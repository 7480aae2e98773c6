#pragma once
// Web links of homework entries.

#include "model/personnes/TableOB_ProgrammeTAF.h"
#include "model/personnes/TableOB_RelationURLProgrammeTAF.decl.h"
#include "model/personnes/TableOB_URL.decl.h"

class TXiRelationURLProgrammeTAF : public TXiRelationURLProgrammeTAF_Base
{
    CV_CLASSE(TXiRelationURLProgrammeTAF, TXiRelationURLProgrammeTAF_Base)

    using TXiRelationURLProgrammeTAF_Base::TXiRelationURLProgrammeTAF_Base;

    // The names of the entry's links in link order, joined by ", ".
    QString NomsURLsDuProgrammeTAF(Cardinal AProgrammeTAF) const
    {
        QStringList noms;
        for (Cardinal u : URLsDuProgrammeTAF(AProgrammeTAF))
            noms.append(URLs()->GetNom(u));
        return noms.join(QStringLiteral(", "));
    }
};
