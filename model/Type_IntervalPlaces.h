#pragma once
// A run of places of the week, both ends included. A cleared interval (0, 0,
// not significant) is the empty interval.

#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

struct TypeIntervalPlaces
{
    Integer FPlaceDebut = 0;
    Integer FPlaceFin = 0;
    Boolean FEstSignificatif = false;

    void SetPlaces(Integer APlaceDebut, Integer APlaceFin)
    {
        FPlaceDebut = APlaceDebut;
        FPlaceFin = APlaceFin;
        FEstSignificatif = true;
    }
    Integer PlaceDebut() const { return FPlaceDebut; }
    Integer PlaceFin() const { return FPlaceFin; }
    void SetPlaceDebut(Integer APlace)
    {
        FPlaceDebut = APlace;
        FEstSignificatif = true;
    }
    void SetPlaceFin(Integer APlace)
    {
        FPlaceFin = APlace;
        FEstSignificatif = true;
    }
    // The ends are not looked at.
    Boolean EstVide() const { return !FEstSignificatif; }
    Integer Duree() const { return FPlaceFin - FPlaceDebut + 1; }

    // Both ends; the significance is not compared.
    friend bool operator==(const TypeIntervalPlaces& A, const TypeIntervalPlaces& B)
    {
        return A.FPlaceDebut == B.FPlaceDebut && A.FPlaceFin == B.FPlaceFin;
    }
    // The places common to both runs, each run read with its ends in order
    // whichever way it was given; the empty interval when they do not meet.
    // The significance of the operands is not consulted.
    friend TypeIntervalPlaces operator*(const TypeIntervalPlaces& A, const TypeIntervalPlaces& B);
};
CV_ENREGISTREMENT(TypeIntervalPlaces, FPlaceDebut, FPlaceFin, FEstSignificatif)
