#pragma once
// The events a communication object raises to the subscribers of its
// events manager (TGestionnaireInvocateursMultiples).

#include "transport/orders/TypesReseau.h"

#include "compat/rtl/Methode.h"

#include <QString>

using TEvenementMauvaisFormatEchangeDonnees =
    TMethode<void(const TypeAdresseDistante& aAdresseIp, const QString& aIdentMachine, const QString& aRaison)>;
using TEvenementDesactivationImminente = TMethode<void(TypeModeDeconnexionApplicatif aMode)>;
