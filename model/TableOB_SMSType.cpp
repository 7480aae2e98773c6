#include "model/TableOB_SMSType.h"

bool TXiSMSType::EnregistrementEstModeleMotDePasse(const TypeSMSTypeCP& ASMS)
{
    if (ASMS._GenreDestinataire == Convertir(TypeGenreIndividu::GI_Personnel))
        return false;
    using O = TypeOrigineCreationSMSType;
    return ASMS._OrigineCreation == Convertir(O::OCSMST_Expl_MotDePasse) ||
           ASMS._OrigineCreation == Convertir(O::OCSMST_Pre_RespMotDePasse) ||
           ASMS._OrigineCreation == Convertir(O::OCSMST_Pre_MdSMotDePasse);
}
