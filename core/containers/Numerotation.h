#pragma once
// A number written as digits, letters or Roman numerals, for numbered lists
// and labels.

#include "compat/rtl/System.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include <QString>

CV_ENUM(TypeNumerotation, n123, nABC, NRoman)

class TNumerotation : public TObject
{
    CV_CLASSE(TNumerotation, TObject)

    // n123: decimal digits. nABC: empty for 0, else the value modulo 65536
    // in bijective base 26 (1 A, 26 Z, 27 AA, 703 AAA). NRoman: empty for 0
    // and for negative values; from 1000 on only the tens and units are
    // written. Any other format: empty.
    static QString IntToTypeNumerotation(Integer AValue, TypeNumerotation AFormat);
};
