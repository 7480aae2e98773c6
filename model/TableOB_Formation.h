#pragma once
// Training courses that resources follow.

#include "model/TableOB_Formation.decl.h"

class TXiFormation : public TXiFormation_Base
{
    CV_CLASSE(TXiFormation, TXiFormation_Base)

    TXiFormation() = default;

    // The names of the existing trainings of the list, sorted ignoring case
    // (a number given twice is named twice), joined with ", ".
    QString ListeLibelles(const TCardinalDynArray& ANumeros) const;
};
