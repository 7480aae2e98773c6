#pragma once
// The graded assignments of the grading services, with their publication
// test and the colours they are shown in.

#include "model/notation/TableOB_Devoir.decl.h"
#include "model/notation/TableOB_GenreNotation.h"
#include "model/notation/TableOB_ServiceNotation.h"

#include <functional>

inline constexpr TypeCouleur CCouleurDevoirFacultatifBonus = 0xFF00;
inline constexpr TypeCouleur CCouleurDevoirFacultatifNote = 0x80FF;
inline constexpr TypeCouleur CCouleurDevoirAbsent = 0xFFFFFF;

class TXiDevoir : public TXiDevoir_Base
{
    CV_CLASSE(TXiDevoir, TXiDevoir_Base)

    using TXiDevoir_Base::TXiDevoir_Base;

    // The clock that tells today's date; none: the system's.
    void SetHorloge(std::function<TDateTime()> AHorloge) { FHorloge = std::move(AHorloge); }

    // Today is on or after the day of its publication date; false when
    // absent.
    bool EstPublie(Cardinal ANumero) const;
    bool AuMoinsUnVerrouille(const TCardinalDynArray& ANumeros) const;
    bool AuMoinsUnNonVerrouille(const TCardinalDynArray& ANumeros) const;
    // Ascending.
    TCardinalDynArray ListeParServiceEtGenreNotation(Cardinal AService, Cardinal AGenre) const;
    // The colour of its kind; white when the assignment is absent.
    TypeCouleur GetCouleurGenreNotation(Cardinal ANumero) const;
    bool CouleurFacultatif(Cardinal ANumero, TypeCouleur& ACouleur) const;
    // Green for an optional bonus, orange for an optional grade; false and
    // the colour untouched otherwise.
    static bool CouleurDevoirFacultatif(bool ABonus, bool ANoteFacultative, TypeCouleur& ACouleur);

private:
    std::function<TDateTime()> FHorloge;
};
