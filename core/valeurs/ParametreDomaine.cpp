#include "core/valeurs/ParametreDomaine.h"

void InitialiserUnite_ParametreDomaine()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    TSingletonMetaInfo::GetMetaInfo(IParametreDomaine::IID, QStringLiteral("IParametreDomaine"));
    TCustomParametre::DeclarerMetaInfoClasseParametre<TParametreDomaine>();
}
