#pragma once
// A student's parents, their rank and kind of link, and who among them
// receives the letters, e-mails and SMS about the student.

#include "model/TableOB_Eleve.h"
#include "model/personnes/TableOB_LienParente.h"
#include "model/personnes/TableOB_RelationEleveResponsable.decl.h"
#include "model/personnes/TableOB_Responsable.h"

class TXiRelationEleveResponsable : public TXiRelationEleveResponsable_Base
{
    CV_CLASSE(TXiRelationEleveResponsable, TXiRelationEleveResponsable_Base)

    using TXiRelationEleveResponsable_Base::TXiRelationEleveResponsable_Base;

    // Parent first.
    bool EstLie(Cardinal AResponsable, Cardinal AEleve) const { return NumeroRelation(AEleve, AResponsable) != 0; }
    // Ranks 1 and 2 only: the parents holding that rank for some student,
    // ascending, without repeats.
    TCardinalDynArray ResponsablesDeNiveau(Cardinal ANiveau) const;
    // Letters and e-mails (ACourrier) or SMS: the parent's flag, and for an
    // independent student the parent's flag for independent students. With
    // AVerifierLien, false unless the two are linked.
    bool EstDestinataire(Cardinal AResponsable, Cardinal AEleve, bool ACourrier, bool AVerifierLien) const;
    bool AUnDestinataire(Cardinal AEleve, bool ACourrier) const;
    // A letter recipient with an e-mail address that is not blank.
    bool AUnDestinataireEMail(Cardinal AEleve) const;
    // The parent's students for whom the parent may receive letters.
    TCardinalDynArray ElevesDestinatairesCourrier(Cardinal AResponsable) const;
};
