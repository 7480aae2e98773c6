#pragma once
// The grading periods (semesters, trimesters), each in a grading calendar,
// with the periods before and after one of them in its calendar.

#include "model/TableOB_CopieUtilisateur.h"
#include "model/notation/OutilsNotation.h"
#include "model/notation/TableOB_CalendrierNotation.h"
#include "model/notation/TableOB_PeriodeNotation.decl.h"

class TXiPeriodeNotation : public TXiPeriodeNotation_Base
{
    CV_CLASSE(TXiPeriodeNotation, TXiPeriodeNotation_Base)

    using TXiPeriodeNotation_Base::TXiPeriodeNotation_Base;

    // Latest start first.
    TCardinalDynArray ListeParCleInverse(Cardinal ACalendrier) const;
    Integer NombreParCle(Cardinal ACalendrier) const { return Integer(ListeParCle(ACalendrier).size()); }
    QString GetLibelles(const TCardinalDynArray& ANumeros) const { return JoindreLibelles(this, ANumeros); }

    // The periods of its calendar that come before it; empty without
    // calendar.
    TCardinalDynArray ListePeriodesPrecedentes(Cardinal ANumero) const;
    // The period and those after it in its calendar; the number alone
    // without calendar.
    TCardinalDynArray ListePeriodeEtSuivantes(Cardinal ANumero) const;
    // "S1" for "Semestre 1" ... "T3" for "Trimestre 3" (exact comparison, in
    // the current language); empty for any other label.
    static QString AbreviationParDefaut(const QString& ALibelle);
};
