#include "model/ParametresOB_Notation.h"

#include "model/PaysDistribution.h"

void TParametresNotation::InitialiserParDefaut()
{
    InitialiserValeursParDefaut();
    FBaremeNotation = BaremeParDefaut();
    FSeuilNotation = SeuilParDefaut();
    FHintRattrapage = RS_ParametresOB_Notation::SHintRattrapage.Texte();
}

double TParametresNotation::BaremeParDefaut() const
{
    return PaysDistributionDe(this) == TypePaysDistribution::FRANCE ? 20.0 : 30.0;
}

double TParametresNotation::SeuilParDefaut() const
{
    switch (PaysDistributionDe(this)) {
    case TypePaysDistribution::FRANCE:
        return 10.0;
    case TypePaysDistribution::ITALIE:
        return 18.0;
    default:
        return 15.0;
    }
}
