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
    // The empty table for a kind the service does not use.
    TypeTableauDeNotes MoyennesDeGenre(Cardinal AService, Cardinal AGenre, Cardinal APeriode) const;
    TypeTableauDeNotes MoyennesCalendrierListeServices(Cardinal ACalendrier) const;
    TypeTableauDeNotes MoyenneCalendrierServiceDeService(Cardinal AService, Cardinal ACalendrier) const;
    TypeTableauDeNotes MoyennesToutesPeriodesGenerales() const;
    TypeTableauDeNotes MoyennesToutesPeriodesListeServices() const { return Moyennes.ListeServicesToutesPeriodes; }
    TypeTableauDeNotes MoyennesToutesPeriodesDeModule(Cardinal AModule) const;
    TypeTableauDeNotes MoyennesToutesPeriodesDeService(Cardinal AService) const;
    // The caller gives both components of the key.
    TypeTableauDeNotes MoyennesToutesPeriodesDeGenre(Cardinal APremier, Cardinal ASecond) const;

    // Report-card reminders.
    TypeTableauDeNotes RappelBulletinMoyennesGeneralesNonCorrigees(Cardinal APeriode) const;
    TypeTableauDeNotes RappelBulletinMoyennesGeneralesCorrigees(Cardinal APeriode) const;
    TypeTableauDeNotes RappelBulletinMoyennesCalendrierGenerales() const { return Moyennes.RappelBulletinCalendrierGenerales; }
    TypeTableauDeNotes RappelBulletinMoyennesToutesPeriodesGenerales() const
    {
        return Moyennes.RappelBulletinToutesPeriodesGenerales;
    }
    TypeTableauxDeNotes RappelBulletinNotesCalculMoyennesGenerales(Cardinal APeriode) const;
    TypeTableauxDeNotes RappelBulletinNotesCalculMoyennesCalendrierGenerales() const
    {
        return Moyennes.RappelBulletinNotesCalculMoyennesCalendrierGenerales;
    }
    TypeTableauxDeNotes RappelBulletinNotesCalculMoyennesToutesPeriodesGenerales() const
    {
        return Moyennes.RappelBulletinNotesCalculMoyennesToutesPeriodesGenerales;
    }

    // The first component of the key of GenreDePeriode: the service and
    // the kind folded into one number over the slots of the kinds' table.
    Cardinal CleServiceGenre(Cardinal AService, Cardinal AGenre) const
    {
        return AService * Base.NombreArticlesGenres + AGenre;
    }

    // Input tables of each average: the tables the grade queries average
    // student by student, in this order; a table given a coefficient has it
    // in every entry.
    TypeTableauxDeNotes NotesCalculMoyenneGenerale(Cardinal APeriode) const;
    TypeTableauxDeNotes NotesCalculMoyenneDesModules(Cardinal APeriode) const;
    TypeTableauxDeNotes NotesCalculMoyenneDesServices(Cardinal APeriode) const;
    TypeTableauxDeNotes NotesCalculMoyenneListeServices(Cardinal APeriode) const;
    TypeTableauxDeNotes NotesCalculMoyenneDeModule(Cardinal AModule, Cardinal APeriode) const;
    TypeTableauxDeNotes NotesCalculMoyenneDeService(Cardinal AService, Cardinal APeriode) const;
    TypeTableauxDeNotes NotesCalculMoyenneDeGenre(Cardinal AService, Cardinal AGenre, Cardinal APeriode) const;
    TypeTableauxDeNotes NotesCalculMoyenneBruteDeService(Cardinal AService, const QList<Cardinal>& APeriodes) const;
    TypeTableauxDeNotes NotesCalculMoyenneCalendrierGeneraleNonCorrigees() const;
    TypeTableauxDeNotes NotesCalculMoyenneCalendrierDesModules() const;
    TypeTableauxDeNotes NotesCalculMoyenneCalendrierDesServices() const;
    TypeTableauxDeNotes NotesCalculMoyenneCalendrierGenerale() const;
    TypeTableauxDeNotes NotesCalculMoyenneCalendrierListeServices(Cardinal ACalendrier) const;
    TypeTableauxDeNotes NotesCalculMoyenneCalendrierDeModule(Cardinal AModule) const;
    TypeTableauxDeNotes NotesCalculMoyenneCalendrierPromoDeService(Cardinal AService) const;
    TypeTableauxDeNotes NotesCalculMoyenneCalendrierServiceDeService(Cardinal AService, Cardinal ACalendrier) const;
    TypeTableauxDeNotes NotesCalculMoyenneToutesPeriodesGenerale() const;
    TypeTableauxDeNotes NotesCalculMoyenneToutesPeriodesDesModules() const;
    TypeTableauxDeNotes NotesCalculMoyenneToutesPeriodesDesServices() const;
    TypeTableauxDeNotes NotesCalculMoyenneToutesPeriodesListeServices() const;
    TypeTableauxDeNotes NotesCalculMoyenneToutesPeriodesDeModule(Cardinal AModule) const;
    TypeTableauxDeNotes NotesCalculMoyenneToutesPeriodesDeService(Cardinal AService) const;
    TypeTableauxDeNotes NotesCalculMoyenneToutesPeriodesDeGenre(Cardinal AService, Cardinal AGenre) const;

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
    QList<Cardinal> ToutesLesPeriodes() const;
    // Every service of every module, the services outside modules included.
    TypeEnsembleCardinal ServicesDesModules() const;
    TypeCoefficient CoefficientDePeriode(Cardinal APeriode) const;
    bool EnMoyenneDesDevoirs(Cardinal AService, Cardinal APeriode) const;
    bool UnServiceElimine(Cardinal AModule, Cardinal APeriode, Cardinal AEleve) const;
    double MaximumDeService(Cardinal AService, Cardinal APeriode, Cardinal AEleve, TypeEnsembleCardinal& AVus) const;
    double ObtenusDeService(Cardinal AService, Cardinal APeriode, Cardinal AEleve, TypeEnsembleCardinal& AVus) const;
};
