#pragma once
// The periods of dates of the internships.

#include "model/scolarite/TableOB_DatesDeStage.decl.h"

#include <algorithm>

class TXiDatesDeStage : public TXiDatesDeStage_Base
{
    CV_CLASSE(TXiDatesDeStage, TXiDatesDeStage_Base)

    using TXiDatesDeStage_Base::TXiDatesDeStage_Base;

    // The start of the internship's period made first, the end of the one
    // made last (the service makes them in order); 0 without period.
    TDateTime DateDebutStage(Cardinal AStage) const
    {
        const TCardinalDynArray periodes = PeriodesParNumero(AStage);
        return periodes.isEmpty() ? TDateTime() : Contenu(periodes.first())->DateDebut;
    }
    TDateTime DateFinStage(Cardinal AStage) const
    {
        const TCardinalDynArray periodes = PeriodesParNumero(AStage);
        return periodes.isEmpty() ? TDateTime() : Contenu(periodes.last())->DateFin;
    }

private:
    TCardinalDynArray PeriodesParNumero(Cardinal AStage) const
    {
        TCardinalDynArray periodes = ListeParStage(AStage);
        std::sort(periodes.begin(), periodes.end());
        return periodes;
    }
};
