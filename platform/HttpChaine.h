#pragma once
// The text forms of THttpChaine (core/serialization/JsonHttpChaine.h) that
// need the calendar and the drawing layers: week domains and colours. The
// same fixed, stored forms.

#include "compat/vclgraphics/Couleurs.h"
#include "core/calendar/Type_Domaine.h"
#include "core/serialization/JsonHttpChaine.h"

class THttpChaineTypes : public THttpChaine
{
public:
    // 62 characters, the i-th "1" when week i is in the domain.
    static QString TypeDomaineCycleToString(const TypeDomaine& ADomaine);
    // Week i for each "1" among the first 62 characters; any other
    // character leaves the week out.
    static TypeDomaine StringToTypeDomaineCycle(const QString& AValeur);

    // "#RRGGBB", system colours resolved.
    static QString TColorToString(TColor ACouleur);
    // The first "#" removed, then characters 5-6, 3-4 and 1-2 read as blue,
    // green and red; EConvertError for a text that is not hexadecimal.
    static TColor StringToTColor(const QString& ACouleur);
};
