#include "model/Type_EspacePublie.h"

Cardinal TMethodesEnsembleEspacePublie::EnsembleVersCardinal(const TypeEnsembleEspacePublie& AEnsemble)
{
    return (AEnsemble.Contient(TypeEspacePublie::EP_TousSaufInvite) ? 1u : 0u)
         | (AEnsemble.Contient(TypeEspacePublie::EP_Invite) ? 2u : 0u);
}

QString TMethodesEnsembleEspacePublie::NomImage(const TypeEnsembleEspacePublie& AEnsemble)
{
    const bool tous = AEnsemble.Contient(TypeEspacePublie::EP_TousSaufInvite);
    const bool invite = AEnsemble.Contient(TypeEspacePublie::EP_Invite);
    if (tous && invite)
        return QStringLiteral("Publiable");
    if (tous)
        return QStringLiteral("PubliableSauf");
    return QString();
}
