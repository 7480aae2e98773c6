#include "model/notation/TableOB_PeriodeNotation.h"

#include "compat/rtl/ResourceStrings.h"

namespace RS_TableOB_PeriodeNotation {
CV_RESOURCESTRING(TableOB_PeriodeNotation, SSemestre1, "Semestre 1")
CV_RESOURCESTRING(TableOB_PeriodeNotation, SSemestre2, "Semestre 2")
CV_RESOURCESTRING(TableOB_PeriodeNotation, SSemestre3, "Semestre 3")
CV_RESOURCESTRING(TableOB_PeriodeNotation, SSemestre4, "Semestre 4")
CV_RESOURCESTRING(TableOB_PeriodeNotation, SSemestre5, "Semestre 5")
CV_RESOURCESTRING(TableOB_PeriodeNotation, SSemestre6, "Semestre 6")
CV_RESOURCESTRING(TableOB_PeriodeNotation, SSemestre7, "Semestre 7")
CV_RESOURCESTRING(TableOB_PeriodeNotation, SSemestre8, "Semestre 8")
CV_RESOURCESTRING(TableOB_PeriodeNotation, STrimestre1, "Trimestre 1")
CV_RESOURCESTRING(TableOB_PeriodeNotation, STrimestre2, "Trimestre 2")
CV_RESOURCESTRING(TableOB_PeriodeNotation, STrimestre3, "Trimestre 3")
CV_RESOURCESTRING(TableOB_PeriodeNotation, SAbrevSemestre1, "S1")
CV_RESOURCESTRING(TableOB_PeriodeNotation, SAbrevSemestre2, "S2")
CV_RESOURCESTRING(TableOB_PeriodeNotation, SAbrevSemestre3, "S3")
CV_RESOURCESTRING(TableOB_PeriodeNotation, SAbrevSemestre4, "S4")
CV_RESOURCESTRING(TableOB_PeriodeNotation, SAbrevSemestre5, "S5")
CV_RESOURCESTRING(TableOB_PeriodeNotation, SAbrevSemestre6, "S6")
CV_RESOURCESTRING(TableOB_PeriodeNotation, SAbrevSemestre7, "S7")
CV_RESOURCESTRING(TableOB_PeriodeNotation, SAbrevSemestre8, "S8")
CV_RESOURCESTRING(TableOB_PeriodeNotation, SAbrevTrimestre1, "T1")
CV_RESOURCESTRING(TableOB_PeriodeNotation, SAbrevTrimestre2, "T2")
CV_RESOURCESTRING(TableOB_PeriodeNotation, SAbrevTrimestre3, "T3")
}

TCardinalDynArray TXiPeriodeNotation::ListeParCleInverse(Cardinal ACalendrier) const
{
    TCardinalDynArray liste = ListeParCle(ACalendrier);
    std::reverse(liste.begin(), liste.end());
    return liste;
}

TCardinalDynArray TXiPeriodeNotation::ListePeriodesPrecedentes(Cardinal ANumero) const
{
    const Cardinal calendrier = GetNumeroCalendrierNotation(ANumero);
    if (calendrier == 0)
        return {};
    const TCardinalDynArray periodes = ListeParCle(calendrier);
    const auto position = std::find(periodes.begin(), periodes.end(), ANumero);
    return TCardinalDynArray(periodes.begin(), position);
}

TCardinalDynArray TXiPeriodeNotation::ListePeriodeEtSuivantes(Cardinal ANumero) const
{
    const Cardinal calendrier = GetNumeroCalendrierNotation(ANumero);
    if (calendrier == 0)
        return {ANumero};
    const TCardinalDynArray periodes = ListeParCle(calendrier);
    const auto position = std::find(periodes.begin(), periodes.end(), ANumero);
    return TCardinalDynArray(position, periodes.end());
}

QString TXiPeriodeNotation::AbreviationParDefaut(const QString& ALibelle)
{
    using namespace RS_TableOB_PeriodeNotation;
    static const std::pair<const TChaineRessource*, const TChaineRessource*> correspondances[] = {
        {&SSemestre1, &SAbrevSemestre1},   {&SSemestre2, &SAbrevSemestre2},   {&SSemestre3, &SAbrevSemestre3},
        {&SSemestre4, &SAbrevSemestre4},   {&SSemestre5, &SAbrevSemestre5},   {&SSemestre6, &SAbrevSemestre6},
        {&SSemestre7, &SAbrevSemestre7},   {&SSemestre8, &SAbrevSemestre8},   {&STrimestre1, &SAbrevTrimestre1},
        {&STrimestre2, &SAbrevTrimestre2}, {&STrimestre3, &SAbrevTrimestre3},
    };
    for (const auto& [libelle, abreviation] : correspondances)
        if (ALibelle == libelle->Texte())
            return abreviation->Texte();
    return QString();
}
