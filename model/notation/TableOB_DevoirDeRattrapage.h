#pragma once
// The retakes of assessments: at most one per assessment.

#include "model/notation/TableOB_Devoir.h"
#include "model/notation/TableOB_DevoirDeRattrapage.decl.h"

#include <functional>

class TXiDevoirDeRattrapage : public TXiDevoirDeRattrapage_Base
{
    CV_CLASSE(TXiDevoirDeRattrapage, TXiDevoirDeRattrapage_Base)

    using TXiDevoirDeRattrapage_Base::TXiDevoirDeRattrapage_Base;

    // The clock that tells today's date; none: the system's.
    void SetHorloge(std::function<TDateTime()> AHorloge) { FHorloge = std::move(AHorloge); }

    // The scale of the initial assessment; NoteVide without retake.
    TypeNote GetBaremeDevoirInitial(Cardinal ANumero) const { return Devoirs()->GetBareme(GetNumeroDevoirInitial(ANumero)); }
    // Today at midnight is on or after the publication date, time of day
    // included (a publication at 14:00 shows from the next day); a date of
    // 0 is published; false when absent.
    bool EstPublie(Cardinal ANumero) const
    {
        const TypeDevoirDeRattrapage* rattrapage = Contenu(ANumero);
        return rattrapage && DateOf(FHorloge ? FHorloge() : Now()) >= rattrapage->DatePublication;
    }

private:
    std::function<TDateTime()> FHorloge;
};
