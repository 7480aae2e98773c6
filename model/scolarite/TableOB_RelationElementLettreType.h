#pragma once
// For an absence, a lateness or an oral and one kind of recipient, the
// letter template and the text-message template to send.

#include "model/scolarite/TableOB_RelationElementLettreType.decl.h"

class TXiRelationElementLettreType : public TXiRelationElementLettreType_Base
{
    CV_CLASSE(TXiRelationElementLettreType, TXiRelationElementLettreType_Base)

    using TXiRelationElementLettreType_Base::TXiRelationElementLettreType_Base;

    // 0 when there is no such relation.
    Cardinal GetNumeroLettreTypeDeRelation(TypeGenreElementAPubliposter AGenre, Cardinal AElement,
                                           TypeGenreDestinataireLettreType ADestinataire) const
    {
        const TypeRelationElementLettreType* r = Contenu(ChercherRelation(AGenre, AElement, ADestinataire));
        return r ? r->NumeroLettreType : 0;
    }
    Cardinal GetNumeroSMSTypeDeRelation(TypeGenreElementAPubliposter AGenre, Cardinal AElement,
                                        TypeGenreDestinataireLettreType ADestinataire) const
    {
        const TypeRelationElementLettreType* r = Contenu(ChercherRelation(AGenre, AElement, ADestinataire));
        return r ? r->NumeroSMSType : 0;
    }
    // By recipient kind.
    TCardinalDynArray ListeParElement(Cardinal AElement, TypeGenreElementAPubliposter AGenre) const
    {
        return ListeParGenreEtElement(AGenre, AElement);
    }
    bool LettreTypeUtilisee(Cardinal ALettreType) const { return !ListeParLettreType(ALettreType).isEmpty(); }
};
