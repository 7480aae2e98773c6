#pragma once
// The kinds of assessment (continuous assessment, mid-term, project...).

#include "model/notation/TableOB_GenreNotation.decl.h"

class TXiGenreNotation : public TXiGenreNotation_Base
{
    CV_CLASSE(TXiGenreNotation, TXiGenreNotation_Base)

    using TXiGenreNotation_Base::TXiGenreNotation_Base;

    // The abbreviations joined by "-" as a delimited text: an item holding a
    // blank, a control character, a double quote or a "-" is quoted with
    // its quotes doubled; one empty item gives "". An absent kind gives an
    // empty item.
    QString GetAbreviations(const TCardinalDynArray& ANumeros) const;
    // The kinds flagged as default, ascending.
    TCardinalDynArray ListeParDefaut() const;
};
