#pragma once
// Rounding modes of averages: a step (tenth, quarter, half or whole point)
// and a direction (upward or to the nearest), chosen by the user.

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/TypInfo.h"
#include "core/containers/Maths.h"
#include "model/notes/Type_Note.h"

#include <QString>
#include <QStringList>

namespace RS_Type_Arrondi {
CV_RESOURCESTRING(Type_Arrondi, SPasDArrondi, "Pas d'arrondi")
CV_RESOURCESTRING(Type_Arrondi, SDixiemePointSuperieur, "Dixième de point supérieur")
CV_RESOURCESTRING(Type_Arrondi, SQuartPointSuperieur, "Quart de point supérieur")
CV_RESOURCESTRING(Type_Arrondi, SDemiPointSuperieur, "Demi point supérieur")
CV_RESOURCESTRING(Type_Arrondi, SPointSuperieur, "Point supérieur")
CV_RESOURCESTRING(Type_Arrondi, SDixiemePointLePlusProche, "Dixième de point le plus proche")
CV_RESOURCESTRING(Type_Arrondi, SQuartPointLePlusProche, "Quart de point le plus proche")
CV_RESOURCESTRING(Type_Arrondi, SDemiPointLePlusProche, "Demi point le plus proche")
CV_RESOURCESTRING(Type_Arrondi, SPointLePlusProche, "Point le plus proche")
CV_RESOURCESTRING(Type_Arrondi, SPrecisionSans, "Sans")
CV_RESOURCESTRING(Type_Arrondi, SPrecisionDixieme, "1/10")
CV_RESOURCESTRING(Type_Arrondi, SPrecisionQuart, "1/4")
CV_RESOURCESTRING(Type_Arrondi, SPrecisionDemi, "1/2")
CV_RESOURCESTRING(Type_Arrondi, SPrecisionPoint, "1 pt")
} // namespace RS_Type_Arrondi

CV_ENUM(TypeArrondi, PasDArrondi, DixiemePointSuperieur, QuartPointSuperieur, DemiPointSuperieur, PointSuperieur,
        DixiemePointLePlusProche, QuartPointLePlusProche, DemiPointLePlusProche, PointLePlusProche)

// The five precision labels, ranks 0 to 4, appended in rank order.
void RemplirPrecisionsArrondi(QStringList& AListe);
// Ranks 1 to 4 with the upward flag give the upward modes, without it the
// nearest ones; any other rank gives PasDArrondi.
TypeArrondi ArrondiDePrecision(Integer APrecision, bool ASuperieur);
// The precision rank of a mode; -1 for a byte outside the enumeration.
Integer IndicePrecisionArrondi(TypeArrondi AArrondi);
// The label; empty outside the enumeration.
QString LibelleArrondi(TypeArrondi AArrondi);
// Steps per point: 10, 4, 2 or 1; 0 for PasDArrondi and outside.
Integer PasParPointArrondi(TypeArrondi AArrondi);
bool ArrondiEstSuperieur(TypeArrondi AArrondi);
bool ArrondiEstLePlusProche(TypeArrondi AArrondi);
// rmUp for the upward modes, rmNearest for every other byte.
TRoundingMode ModeDArrondiNumerique(TypeArrondi AArrondi);

// AValeur rounded to a multiple of 1 / APasParPoint: the product is
// clamped to +-2147483647 steps, then narrowed to single precision so that
// the representation noise of products such as 12.3 x 10 does not move it
// a step up; rmUp takes the ceiling, anything else the nearest with halves
// up. APasParPoint must be above 0.
double ArrondirAFraction(double AValeur, Integer APasParPoint, TRoundingMode AMode);
// A grade rounded to a mode; special values and PasDArrondi pass through.
TypeNote ArrondirNote(TypeNote ANote, TypeArrondi AArrondi);
