#include "transport/orders/Evenements.h"

#include "transport/invocation/InvocateursMultiples.h"

namespace EvenementsCommunication {

TGestionnaireInvocateursMultiples* CreerGestionnaire() { return Nouveau<TGestionnaireInvocateursMultiples>(); }

void Liberer(TGestionnaireInvocateursMultiples* AGestionnaire) { ::Liberer(AGestionnaire); }

void MauvaisFormat(TGestionnaireInvocateursMultiples* AGestionnaire, const TypeAdresseDistante& AAdresse,
                   const QString& AIdentMachine, const QString& ARaison)
{
    if (AGestionnaire)
        AGestionnaire->GetInvocateur<TEvenementMauvaisFormatEchangeDonnees>()->Invocateur()(AAdresse, AIdentMachine, ARaison);
}

void DesactivationImminente(TGestionnaireInvocateursMultiples* AGestionnaire, TypeModeDeconnexionApplicatif AMode)
{
    if (AGestionnaire)
        AGestionnaire->GetInvocateur<TEvenementDesactivationImminente>()->Invocateur()(AMode);
}

bool Abonner(TGestionnaireInvocateursMultiples* AGestionnaire, const TEvenementMauvaisFormatEchangeDonnees& AAbonne)
{
    return AGestionnaire->GetInvocateur<TEvenementMauvaisFormatEchangeDonnees>()->Abonner(AAbonne);
}

bool Abonner(TGestionnaireInvocateursMultiples* AGestionnaire, const TEvenementDesactivationImminente& AAbonne)
{
    return AGestionnaire->GetInvocateur<TEvenementDesactivationImminente>()->Abonner(AAbonne);
}

} // namespace EvenementsCommunication
