#pragma once
// The arrays of the booking-request value types.

#include "model/personnes/Type_DemandeReservationRelations.decl.h"

#include <QList>

using TPlaceEtDureeDynArray = QList<TypePlaceEtDuree>;
using TypeResultatChangementEtatDemandes = QList<TypeResultatChangementEtatDemande>;
