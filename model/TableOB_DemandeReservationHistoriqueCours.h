#pragma once
// What the course of a booking request asked for when the request was answered.

#include "model/TableOB_DemandeReservation.h"
#include "model/TableOB_DemandeReservationHistoriqueCours.decl.h"

class TXiDemandeReservationHistoriqueCours : public TXiDemandeReservationHistoriqueCours_Base
{
    CV_CLASSE(TXiDemandeReservationHistoriqueCours, TXiDemandeReservationHistoriqueCours_Base)

    using TXiDemandeReservationHistoriqueCours_Base::TXiDemandeReservationHistoriqueCours_Base;

    // The place of a snapshot whose course had none.
    static constexpr Integer PlaceNonDefinie() { return -1; }
    static constexpr bool EstPlaceDefinie(Integer APlace) { return APlace != PlaceNonDefinie(); }
};
