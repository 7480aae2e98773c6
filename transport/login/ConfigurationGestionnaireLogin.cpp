#include "transport/login/ConfigurationGestionnaireLogin.h"

#include "core/serialization/Formateur.h"

void TConfigurationGestionnaireLoginCAS::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireString(UrlPageLogin);
    AFormateur->EcrireString(UrlService);
    AFormateur->EcrireLongInt(Integer(ModeBoutonAuthentificationDirecte));
}

void TConfigurationGestionnaireLoginCAS::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireString(UrlPageLogin);
    AFormateur->LireString(UrlService);
    Integer mode = 0;
    AFormateur->LireLongInt(mode);
    ModeBoutonAuthentificationDirecte = Byte(mode);
}
