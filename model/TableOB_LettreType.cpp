#include "model/TableOB_LettreType.h"

bool TXiLettreType::EstModeleMotDePasse(Cardinal ANumero) const
{
    const TypeLettreTypeCP* lettre = Contenu(ANumero);
    if (!lettre)
        return false;
    using O = TypeOrigineCreationLettreType;
    for (O o : {O::OCLT_Pre_EnsMotDePasse, O::OCLT_Pre_EtuMotDePasse, O::OCLT_Pre_ParMotDePasse, O::OCLT_Pre_MdSMotDePasse})
        if (lettre->_OrigineCreation == Convertir(o))
            return true;
    return false;
}
