#pragma once
// E-mail templates by category.

#include "model/personnes/TableCP_MailType.decl.h"
#include "model/personnes/Type_Messages.h"

class TXiMailType : public TXiMailTypeCP_Base
{
    CV_CLASSE(TXiMailType, TXiMailTypeCP_Base)

    TXiMailType() = default;

    // In name order.
    TCardinalDynArray ListeParCategorie(Integer ACategorie) const { return ListeParCategorieCP(ACategorie); }
    TCardinalDynArray ListeParCategorie(TypeCategorieModeleMail ACategorie) const
    {
        return ListeParCategorieCP(CategorieModeleMailEnEntier(ACategorie));
    }
};
