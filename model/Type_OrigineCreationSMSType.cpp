#include "model/Type_OrigineCreationSMSType.h"

QString TexteParDefautSMSType(TypeOrigineCreationSMSType AOrigine, TypeGenreIndividu AGenreDestinataire)
{
    using namespace RS_Type_OrigineCreationSMSType;
    using O = TypeOrigineCreationSMSType;
    switch (AOrigine) {
    case O::OCSMST_Utilisateur:
        break;
    case O::OCSMST_Expl_EnsBonneRentree:
        return STexteBonneRentree.Texte();
    case O::OCSMST_Expl_MotDePasse:
        switch (AGenreDestinataire) {
        case TypeGenreIndividu::GI_Enseignant:
            return STexteMotDePasseEns.Texte();
        case TypeGenreIndividu::GI_Etudiant:
            return STexteMotDePasseEtu.Texte();
        case TypeGenreIndividu::GI_Personnel:
            return STexteMotDePassePer.Texte();
        default:
            break;
        }
        break;
    case O::OCSMST_Pre_RespAbsenceEleve:
        return STexteRespAbsenceEleve.Texte();
    case O::OCSMST_Pre_EleveAbsenceEleve:
        return STexteEleveAbsenceEleve.Texte();
    case O::OCSMST_Pre_RespRetardEleve:
        return STexteRespRetardEleve.Texte();
    case O::OCSMST_Pre_EleveRetardEleve:
        return STexteEleveRetardEleve.Texte();
    case O::OCSMST_Pre_RespMotDePasse:
        return STexteMotDePassePar.Texte();
    case O::OCSMST_Pre_MdSMotDePasse:
        return STexteMotDePasseMdS.Texte();
    }
    return QString();
}
