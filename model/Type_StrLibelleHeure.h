#pragma once
// The two ends of a place (time slot), the index of a place in the hour
// labels, and the label of one end of a place with its visibility, as the
// hour labels of the base, their network form and the conversion to another
// time grid exchange them.

#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include <QString>

#include <array>

CV_ENUM(TypePositionPlage, H_Debut, H_Fin)

// The index of a place in the labels, 0..144: a day uses entries 0 to its
// number of places, so it has at most 144 places.
using TypePlaceLibelleHeure = Integer;
inline constexpr TypePlaceLibelleHeure PlaceLibelleHeureMin = 0;
inline constexpr TypePlaceLibelleHeure PlaceLibelleHeureMax = 144;
inline constexpr Integer NombrePlacesLibelleHeure = PlaceLibelleHeureMax - PlaceLibelleHeureMin + 1;

constexpr Boolean EstPlaceLibelleHeureValide(Integer APlace)
{
    return APlace >= PlaceLibelleHeureMin && APlace <= PlaceLibelleHeureMax;
}

constexpr Boolean EstPositionPlageValide(TypePositionPlage APosition)
{
    return APosition == TypePositionPlage::H_Debut || APosition == TypePositionPlage::H_Fin;
}

struct TypeInfosHeure
{
    // The label of that end of the place ("08h30").
    QString StrHeure;
    // Shown on the timetable grids on screen, and in their printouts.
    Boolean VisibleEcranKrt = false;
    Boolean VisibleImpressionKrt = false;
    // The same for the plannings.
    Boolean VisibleEcranPlanning = false;
    Boolean VisibleImpressionPlanning = false;

    friend bool operator==(const TypeInfosHeure&, const TypeInfosHeure&) = default;
};
CV_ENREGISTREMENT(TypeInfosHeure, StrHeure, VisibleEcranKrt, VisibleImpressionKrt, VisibleEcranPlanning, VisibleImpressionPlanning)

// Both ends of every place index: 2 x 145 records.
using TypeTableauInfosHeure = std::array<std::array<TypeInfosHeure, NombrePlacesLibelleHeure>, 2>;
