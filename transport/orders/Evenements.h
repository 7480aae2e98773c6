#pragma once
// The events a communication object raises to the subscribers of its
// events manager, and the operations that raise and subscribe them. The
// manager's header is included only by Evenements.cpp: the units of the
// connection table cannot be compiled together with it yet.

#include "transport/orders/TypesReseau.h"

#include "compat/rtl/Methode.h"

#include <QString>

class TGestionnaireInvocateursMultiples;

// Events raised through the events manager of a communication object.
using TEvenementMauvaisFormatEchangeDonnees =
    TMethode<void(const TypeAdresseDistante& aAdresseIp, const QString& aIdentMachine, const QString& aRaison)>;
using TEvenementDesactivationImminente = TMethode<void(TypeModeDeconnexionApplicatif aMode)>;


namespace EvenementsCommunication {
// A new manager, freed with Liberer.
TGestionnaireInvocateursMultiples* CreerGestionnaire();
void Liberer(TGestionnaireInvocateursMultiples* AGestionnaire);

// Nothing without a manager.
void MauvaisFormat(TGestionnaireInvocateursMultiples* AGestionnaire, const TypeAdresseDistante& AAdresse,
                   const QString& AIdentMachine, const QString& ARaison);
void DesactivationImminente(TGestionnaireInvocateursMultiples* AGestionnaire, TypeModeDeconnexionApplicatif AMode);

bool Abonner(TGestionnaireInvocateursMultiples* AGestionnaire, const TEvenementMauvaisFormatEchangeDonnees& AAbonne);
bool Abonner(TGestionnaireInvocateursMultiples* AGestionnaire, const TEvenementDesactivationImminente& AAbonne);
} // namespace EvenementsCommunication
