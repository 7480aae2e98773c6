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
    // Whether one of the entries using the link belongs to a programme of
    // that owner; false for a link attached to nothing.
    bool URLUtiliseeParRessource(Cardinal AURL, Cardinal ARessource) const
    {
        if (ARessource == 0)
            return false;
        for (Cardinal t : ProgrammesTAFDeLURL(AURL))
            if (ProgrammesTAF()->GetNoRessourceDuProgramme(t) == ARessource)
                return true;
        return false;
    }
};
