#pragma once
// A student's absences, from a place of a week to a place of a later week,
// and the absences that overlap an interval of weeks and places.

#include "model/scolarite/TableOB_AbsenceEleve.decl.h"

#include "core/containers/Listes.h"

class TXiAbsenceEleve : public TXiAbsenceEleve_Base
{
    CV_CLASSE(TXiAbsenceEleve, TXiAbsenceEleve_Base)

    using TXiAbsenceEleve_Base::TXiAbsenceEleve_Base;

    TCardinalDynArray ListeParModifiant(Cardinal ANumero, TypeGenreModifiant AGenre) const;
    // The student's absences whose own interval meets the interval, settled
    // ones when ARegles, unsettled ones when ANonRegles, by end.
    TypeListeCardinal ListeAbsencesEleveSurIntervalle(Cardinal AEleve, Cardinal ASemaineDebut, Integer APlaceDebut,
                                                      Cardinal ASemaineFin, Integer APlaceFin, bool ARegles,
                                                      bool ANonRegles) const;
    // Every absence that meets the interval, by end.
    TypeListeCardinal ListeAbsencesSurIntervalle(Cardinal ASemaineDebut, Integer APlaceDebut, Cardinal ASemaineFin,
                                                 Integer APlaceFin) const;
};
