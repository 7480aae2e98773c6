#include "model/Type_GestionFichiersExternes.h"

#include "compat/rtl/Format.h"
#include "core/results/ExceptionSerialisable.h"


QString TResultatFichierExterne::GetMessage()
{
    const QString message = MessageCompteRenduFichierExterne(FCompteRendu);
    if (FDetail.isEmpty())
        return message;
    return Format(u"%s (%s)", {message, FDetail});
}

void TResultatFichierExterne::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireCardinal(Cardinal(FCompteRendu));
    AFormateur->EcrireString(FDetail);
}

void TResultatFichierExterne::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    Cardinal code = 0;
    AFormateur->LireCardinal(code);
    if (code > Cardinal(TypeCompteRenduActionFichierExterne::CRFEX_ErreurSuppressionFichierPhysique))
        throw ERangeError();
    FCompteRendu = TypeCompteRenduActionFichierExterne(code);
    AFormateur->LireString(FDetail);
}

void LeverErreurFichierExterne(TypeCompteRenduActionFichierExterne ACompteRendu, const QString& ADetail)
{
    const Ref<IResultat> resultat = NouveauRef<IResultat, TResultatFichierExterne>(ACompteRendu, ADetail);
    LeverException(resultat->CreerException());
}

void InitialiserUnite_Type_GestionFichiersExternes()
{
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatFichierExterne>();
}
