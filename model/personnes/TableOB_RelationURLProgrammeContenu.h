#pragma once
// Web links of programme contents.

#include "model/personnes/TableOB_RelationURLProgrammeContenu.decl.h"
#include "model/personnes/TableOB_URL.decl.h"
#include "model/scolarite/TableOB_ProgrammeContenu.h"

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
    // Whether one of the contents using the link belongs to a programme of
    // that owner; false for a link attached to nothing.
    bool URLUtiliseeParRessource(Cardinal AURL, Cardinal ARessource) const
    {
        if (ARessource == 0)
            return false;
        for (Cardinal c : ContenusDeLURL(AURL))
            if (Contenus()->GetNoRessourceDuProgramme(c) == ARessource)
                return true;
        return false;
    }
};
