#pragma once
// The arithmetic of averages over grade tables: coefficients, scales and
// reference scales, optional grades, grades counted only above half, the
// weighting of the extreme grades, annotations; the per-student averages of
// several tables and the statistics shown beside grades.

#include "core/xi/BaseXi.h"
#include "model/ParametresOB_Notation.h"
#include "model/Type_EvolutionMoyenne.decl.h"
#include "model/notes/Type_Arrondi.h"
#include "model/notes/Type_NoteEx.h"

#include <QList>

struct TypeStatistiquesNotes
{
    TypeNote Mediane = NoteVide;
    TypeNote PlusBasse = NoteVide;
    TypeNote PlusHaute = NoteVide;
};

// No entry qualifies for the highest or lowest grade.
inline constexpr Integer AucunIndiceNote = 2147483647;

// Shared by the products: needs only the grading precision of its owner.
class TRequetesCPCalculMoyenne : public TRequetesXi
{
    CV_CLASSE(TRequetesCPCalculMoyenne, TRequetesXi)

    // Steps per point of the grading precision (100 for hundredths).
    virtual Integer InvPrecisionNotation() const = 0;

    void AjouterNote(TypeNote ANote, TypeCoefficient ACoefficient, bool AFacultatifNote, bool AFacultatifBonus,
                     bool ASiSuperieureA10, bool AAbsentCompteZero, TypeNote ABareme, bool ARamenerSurBaremeRef,
                     TypeNote ABaremeReferent, Cardinal ANumero, TypeTableauDeNotes& ATableau) const;

    static double SommeCoefficients(const TypeTableauDeNotes& ATableau);
    static double SommePonderee(const TypeTableauDeNotes& ATableau, bool APondere);
    static double SommeDesBaremes(const TypeTableauDeNotes& ATableau, bool APondere);
    // A zero denominator under a non-zero numerator gives NoteVide.
    static TypeNote MoyenneSurUn(const TypeTableauDeNotes& ATableau, bool APondere);
    static void Filtrer(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ADestination, bool ATous,
                        bool ANormales, bool AFacultativesNotes, bool AFacultativesBonus, bool AFiltreSuperieureA10);
    // From 1; AucunIndiceNote when no entry qualifies.
    static Integer IndiceNoteLaPlusHaute(const TypeTableauDeNotes& ATableau);
    static Integer IndiceNoteLaPlusBasse(const TypeTableauDeNotes& ATableau);
    static void AppliquerPonderationsNotesExtremes(TypeTableauDeNotes& ATableau, double APonderationHaute,
                                                   double APonderationBasse);
    static TypeNote MoyenneSurUnDeTableau(const TypeTableauDeNotes& ATableau, bool APondere, double APonderationHaute,
                                          double APonderationBasse);
    // ALimite: NoteVide for none.
    void Arrondir(TypeNote& ANote, TypeArrondi AArrondi, TypeNote ALimite) const;
    TypeNote ArrondirAPrecision(TypeNote ANote) const;
    TypeNote MoyenneSurBareme(const TypeTableauDeNotes& ATableau, bool APondere, double APonderationHaute,
                              double APonderationBasse, TypeArrondi AArrondi, TypeNote ABareme, bool ALimiter) const;
    TypeNote MoyenneArrondie(const TypeTableauDeNotes& ATableau, bool APondere, double APonderationHaute,
                             double APonderationBasse, TypeArrondi AArrondi, TypeNote ABareme) const;
    static TypeNote DemiBareme(TypeNote ABareme) { return MultiplierNote(ABareme, 0.5); }
    TypeNote DemiBaremeArrondi(TypeNote ABareme) const { return ArrondirAPrecision(MultiplierNote(ABareme, 0.5)); }
    static TypeNote AjouterBonus(TypeNote ANote, TypeNote ABonus, TypeNote ABareme);
    static Integer Rang(TypeNote AValeur, TypeNote ABareme, const TypeTableauDeNotes& ATableau);
    static void NotesExtremes(const TypeTableauDeNotes& ATableau, TypeNote& ALaPlusHaute, TypeNote& ALaPlusBasse);
    static TypeNote NoteLaPlusHaute(const TypeTableauDeNotes& ATableau);
    static TypeNote NoteLaPlusBasse(const TypeTableauDeNotes& ATableau);
    TypeStatistiquesNotes Statistiques(const TypeTableauDeNotes& ATableau) const;
    static Integer NombreNotesDansIntervalle(const TypeTableauDeNotes& ATableau, double ABasse, double AHaute);
};

// The product's layer: the grading scale and precision of the base, and the
// operations over several tables, student by student.
class TRequetesCalculMoyenne : public TRequetesCPCalculMoyenne
{
    CV_CLASSE(TRequetesCalculMoyenne, TRequetesCPCalculMoyenne)

    // The base's grading parameters, not owned.
    explicit TRequetesCalculMoyenne(TParametresNotation* AParametres) : FParametres(AParametres) {}

    Integer InvPrecisionNotation() const override { return FParametres->GetInvPrecisionNotation(); }
    TypeNote BaremeNotation() const { return FParametres->GetBaremeNotation(); }

    TypeNote MoyenneSimple(const TypeTableauDeNotes& ATableau, TypeArrondi AArrondi) const;
    TypeTableauDeNotes MoyennesParNumero(const TypeTableauxDeNotes& ATableaux, TypeArrondi AArrondi,
                                         TypeCoefficient ACoefficient, bool AFacultatifBonus,
                                         double APonderationHaute, double APonderationBasse) const;
    TypeTableauDeNotes MoyennesSimplesParNumero(const TypeTableauxDeNotes& ATableaux, TypeArrondi AArrondi) const;
    static QList<Cardinal> NumerosDuTableau(const TypeTableauDeNotes& ATableau);
    static TypeTableauDeNotes TableauDuNumero(const TypeTableauxDeNotes& ATableaux, Cardinal ANumero);
    static TypeTableauDeNotes ExtraireNumeros(const TypeTableauDeNotes& ATableau, const QList<Cardinal>& ANumeros);
    static TypeEvolutionMoyenne EvolutionMoyenne(TypeNote AAncienne, TypeNote ANouvelle, TypeNote ATolerance);
    static double PenaliteAbsences(Integer AManquees, Integer ATotal, Integer APas, double APoints);

private:
    TParametresNotation* FParametres;
};
