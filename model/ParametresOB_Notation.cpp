#include "model/ParametresOB_Notation.h"

void TParametresNotation::InitialiserParDefaut()
{
    InitialiserValeursParDefaut();
    FBaremeNotation = BaremeParDefaut();
    FSeuilNotation = SeuilParDefaut();
    FHintRattrapage = RS_ParametresOB_Notation::SHintRattrapage.Texte();
}

double TParametresNotation::BaremeParDefaut() const
{
    return Pays() == CPaysFrance ? 20.0 : 30.0;
}

double TParametresNotation::SeuilParDefaut() const
{
    switch (Pays()) {
    case CPaysFrance:
        return 10.0;
    case CPaysItalie:
        return 18.0;
    default:
        return 15.0;
    }
}
