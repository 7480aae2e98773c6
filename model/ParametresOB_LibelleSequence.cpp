#include "model/ParametresOB_LibelleSequence.h"

#include <algorithm>

Integer TParametresLibelleSequence::NombreRangs() const
{
    return std::clamp(ParametresTemps()->GetHeuresParJour(), 0, CNombreRangsSequence);
}

void TParametresLibelleSequence::InitialiserParDefaut()
{
    for (Integer rang = 0; rang < NombreRangs(); ++rang) {
        FHoraire[rang] = QString::number(rang + 1);
        FVisibleEcranKrt[rang] = true;
        FVisibleImpressionKrt[rang] = true;
        FVisibleEcranPlanning[rang] = true;
        FVisibleImpressionPlanning[rang] = true;
    }
}

template <class F>
TIntegerDynArray TParametresLibelleSequence::RangsVisibles(F AVisible) const
{
    TIntegerDynArray rangs;
    for (Integer rang = 0; rang < NombreRangs(); ++rang)
        if (AVisible(rang))
            rangs.append(rang);
    return rangs;
}

TIntegerDynArray TParametresLibelleSequence::RangsVisiblesEcranKrt() const
{
    return RangsVisibles([this](Integer r) { return GetVisibleEcranKrt(r); });
}

TIntegerDynArray TParametresLibelleSequence::RangsVisiblesImpressionKrt() const
{
    return RangsVisibles([this](Integer r) { return GetVisibleImpressionKrt(r); });
}

TIntegerDynArray TParametresLibelleSequence::RangsVisiblesEcranPlanning() const
{
    return RangsVisibles([this](Integer r) { return GetVisibleEcranPlanning(r); });
}

TIntegerDynArray TParametresLibelleSequence::RangsVisiblesImpressionPlanning() const
{
    return RangsVisibles([this](Integer r) { return GetVisibleImpressionPlanning(r); });
}

QStringList TParametresLibelleSequence::ListeLibelles() const
{
    QStringList libelles;
    for (Integer rang = 0; rang < NombreRangs(); ++rang)
        libelles.append(GetHoraire(rang));
    return libelles;
}
