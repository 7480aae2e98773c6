#pragma once
// One average computation for a public and its grading periods: the
// description and parameters it is made from, and every average computed
// from them, filled level by level by the grade queries and read back by
// screens and prints.

#include "model/notes/ParametresMoyennes.h"

struct TypeCacheMoyennes
{
    TPairArrayTableau RappelBulletinGeneralesNonCorrigees;
    TPairArrayTableau RappelBulletinGeneralesCorrigees;
    TypeTableauDeNotes RappelBulletinCalendrierGenerales;
    TypeTableauDeNotes RappelBulletinToutesPeriodesGenerales;
    TPairArrayTableaux RappelBulletinNotesCalculMoyennesGenerales;
    TypeTableauxDeNotes RappelBulletinNotesCalculMoyennesCalendrierGenerales;
    TypeTableauxDeNotes RappelBulletinNotesCalculMoyennesToutesPeriodesGenerales;
    TPairArrayTableau Generales;
    TPairArrayTableau DesModules;
    TPairArrayTableau DesServices;
    TPairArrayTableau Corrections;
    TPairArrayTableauDouble ModuleDePeriode;
    TPairArrayTableauDouble BrutesServiceDePeriode;
    TPairArrayTableauDouble SansBonusServiceDePeriode;
    TPairArrayTableauDouble ServiceDePeriode;
    TPairArrayTableauDouble GenreDePeriode;
    TypeTableauDeNotes GeneralesDeCalendrier;
    TypeTableauDeNotes DesModulesDeCalendrier;
    TypeTableauDeNotes DesServicesDeCalendrier;
    TPairArrayTableau ListeServicesParCalendrier;
    TPairArrayTableau ModuleDeCalendrier;
    TPairArrayTableauDouble ServiceDeCalendrier;
    TPairArrayTableau ServiceDeCalendrierPromo;
    TypeTableauDeNotes DesModulesToutesPeriodes;
    TypeTableauDeNotes DesServicesToutesPeriodes;
    TypeTableauDeNotes ListeServicesToutesPeriodes;
    TPairArrayTableau ModuleToutesPeriodes;
    TPairArrayTableau ServiceToutesPeriodes;
    TPairArrayTableauDouble GenreToutesPeriodes;
};

struct TypeMoyennes
{
    TypeDescriptionBaseNotation Base;
    TypeParametresMoyennes Parametres;
    TypeCacheMoyennes Moyennes;

    static TypeMoyennes Create(const TypeDescriptionBaseNotation& ABase, const TypeParametresMoyennes& AParametres);

    // Accessors: copies of the stored averages.
    TypeTableauDeNotes MoyennesGeneralesNonArrondies(Cardinal APeriode) const;
    TypeTableauDeNotes MoyennesGeneralesNonCorrigees(Cardinal APeriode) const;
    TypeTableauDeNotes Corrections(Cardinal APeriode) const { return Moyennes.Corrections.GetValue(APeriode); }
    TypeTableauDeNotes MoyennesGenerales(Cardinal APeriode) const;
    TypeTableauDeNotes MoyennesDeModule(Cardinal AModule, Cardinal APeriode) const;
    TypeTableauDeNotes MoyennesSansBonusDeService(Cardinal AService, Cardinal APeriode) const;
    TypeTableauDeNotes MoyennesDeService(Cardinal AService, Cardinal APeriode) const;
    TypeTableauDeNotes BonusDeService(Cardinal AService, Cardinal APeriode) const;
    TypeTableauDeNotes MoyennesCalendrierGenerales() const { return Moyennes.GeneralesDeCalendrier; }
    TypeTableauDeNotes MoyennesCalendrierGeneralesNonCorrigees() const;
    TypeTableauDeNotes MoyennesCalendrierDeModule(Cardinal AModule) const;
    TypeTableauDeNotes MoyennesCalendrierPromoDeService(Cardinal AService) const;

    // Input tables of the calendar general average.
    TypeTableauxDeNotes NotesCalculMoyenneCalendrierGeneraleNonCorrigees() const;
    TypeTableauxDeNotes NotesCalculMoyenneCalendrierDesModules() const;
    TypeTableauxDeNotes NotesCalculMoyenneCalendrierDesServices() const;
    TypeTableauxDeNotes NotesCalculMoyenneCalendrierGenerale() const;

    // The points added to a student's general average of a period; an
    // empty value removes them. With averages of periods, the calendar
    // general average follows at once.
    void ModifierCorrection(Cardinal APeriode, Cardinal AEleve, TypeNote AValeur);

    // ECTS credits of one student for one period.
    double PointsECTSMaximumGeneral(Cardinal APeriode, Cardinal AEleve) const;
    double _PointsECTSGeneralNonRattrapes(Cardinal APeriode, Cardinal AEleve) const;
    bool ECTSRattrapes(Cardinal APeriode, Cardinal AEleve) const;
    double PointsECTSObtenusGeneral(Cardinal APeriode, Cardinal AEleve) const;
    double PointsECTSMaximumDeModule(Cardinal AModule, Cardinal APeriode, Cardinal AEleve) const;
    bool ModuleAcquis(Cardinal AModule, Cardinal APeriode, Cardinal AEleve) const;
    double PointsECTSObtenusDeModule(Cardinal AModule, Cardinal APeriode, Cardinal AEleve) const;
    double PointsECTSMaximumDeService(Cardinal AService, Cardinal APeriode, Cardinal AEleve) const;
    double PointsECTSObtenusDeService(Cardinal AService, Cardinal APeriode, Cardinal AEleve) const;
    bool _ECTSParSousService(Cardinal AService) const;

    TypeNoteEx _Arrondir(const TypeNoteEx& ANote, TypeArrondi AArrondi) const;
    TypeNoteEx _AjouterBonus(const TypeNoteEx& ANote, TypeNote ABonus) const;

private:
    QList<Cardinal> PeriodesDeCalendrier() const;
    bool UnServiceElimine(Cardinal AModule, Cardinal APeriode, Cardinal AEleve) const;
    double MaximumDeService(Cardinal AService, Cardinal APeriode, Cardinal AEleve, TypeEnsembleCardinal& AVus) const;
    double ObtenusDeService(Cardinal AService, Cardinal APeriode, Cardinal AEleve, TypeEnsembleCardinal& AVus) const;
};
