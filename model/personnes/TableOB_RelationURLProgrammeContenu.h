#pragma once
// Web links of programme contents.

#include "model/personnes/TableOB_RelationURLProgrammeContenu.decl.h"
#include "model/personnes/TableOB_URL.decl.h"

class TXiRelationURLProgrammeContenu : public TXiRelationURLProgrammeContenu_Base
{
    CV_CLASSE(TXiRelationURLProgrammeContenu, TXiRelationURLProgrammeContenu_Base)

    using TXiRelationURLProgrammeContenu_Base::TXiRelationURLProgrammeContenu_Base;

    // The names of the content's links in link order, joined by ", ".
    QString NomsURLsDuContenu(Cardinal AContenu) const
    {
        QStringList noms;
        for (Cardinal u : URLsDuContenu(AContenu))
            noms.append(URLs()->GetNom(u));
        return noms.join(QStringLiteral(", "));
    }
};
