#pragma once
// What an average computation is made from: the grading base of one public
// as plain sets and maps of record numbers, and the parameters that steer
// the computation. Both are values: the engine computes on a snapshot.

#include "core/containers/Ensembles.h"
#include "compat/rtl/Sets.h"
#include "model/Type_MethodeCalculMoyenne.decl.h"
#include "model/notes/PairArray.h"
#include "model/notes/Type_Arrondi.h"
#include "model/notes/Type_NoteEx.h"

#include <QList>

struct TDefautPaireCoefficient
{
    static TypeCoefficient Valeur() { return 1.0; }
    static bool EstDefaut(TypeCoefficient AValeur) { return CoefficientsEgaux(AValeur, 1.0); }
};
struct TDefautPaireNote
{
    static TypeNote Valeur() { return NoteVide; }
    static bool EstDefaut(TypeNote AValeur) { return NotesEgales(AValeur, NoteVide); }
};
struct TDefautPaireDouble
{
    static double Valeur() { return 0.0; }
    static bool EstDefaut(double AValeur) { return NotesEgales(AValeur, 0.0); }
};
struct TDefautPaireArrondi
{
    static TypeArrondi Valeur() { return TypeArrondi::PasDArrondi; }
    static bool EstDefaut(TypeArrondi AValeur) { return AValeur == TypeArrondi::PasDArrondi; }
};
template <>
struct TDefautPaireVide<TypeTableauDeNotes>
{
    static TypeTableauDeNotes Valeur() { return TypeTableauDeNotes(); }
    static bool EstDefaut(const TypeTableauDeNotes& AValeur) { return AValeur.Count() == 0; }
};
template <>
struct TDefautPaireVide<TypeTableauxDeNotes>
{
    static TypeTableauxDeNotes Valeur() { return TypeTableauxDeNotes(); }
    static bool EstDefaut(const TypeTableauxDeNotes& AValeur) { return AValeur.isEmpty(); }
};

using TPairArrayEnsemble = TPairArray<Cardinal, TypeEnsembleCardinal, TDefautPaireVide<TypeEnsembleCardinal>>;
using TPairArrayNote = TPairArray<Cardinal, TypeNote, TDefautPaireNote>;
using TPairArrayDouble = TPairArray<Cardinal, double, TDefautPaireDouble>;
using TPairArrayCoefficient = TPairArray<Cardinal, TypeCoefficient, TDefautPaireCoefficient>;
using TPairArrayArrondi = TPairArray<Cardinal, TypeArrondi, TDefautPaireArrondi>;
using TPairArrayTableau = TPairArray<Cardinal, TypeTableauDeNotes, TDefautPaireVide<TypeTableauDeNotes>>;
using TPairArrayTableaux = TPairArray<Cardinal, TypeTableauxDeNotes, TDefautPaireVide<TypeTableauxDeNotes>>;
using TPairArrayTableauDouble = TPairArray<TypeCleDouble, TypeTableauDeNotes, TDefautPaireVide<TypeTableauDeNotes>>;

struct TypeParametresMoyennesDePeriode
{
    TypeEnsembleCardinal ServicesPeresEnMoyenneDesDevoirs;
    TypeEnsembleCardinal SousServicesEnMoyenneDesServices;
    TypeCoefficient CoefficientDePeriode = 0;
    TPairArrayCoefficient CoefficientDeModule;
    TPairArrayCoefficient CoefficientDeService;
    TPairArrayCoefficient CoefficientNoteHauteDeService;
    TPairArrayCoefficient CoefficientNoteBasseDeService;
    TPairArrayArrondi ArrondisPublicDeService;
    TypeArrondi ArrondiEleveGeneral = TypeArrondi::PasDArrondi;
    TPairArrayArrondi ArrondisEleveDeModule;
    TPairArrayArrondi ArrondisEleveDeService;
    TPairArrayTableau BonusDeService;

    static TypeParametresMoyennesDePeriode Create() { return {}; }
};

// A period's parameters are the default while nothing was set in them.
struct TDefautPaireParametresDePeriode
{
    static TypeParametresMoyennesDePeriode Valeur() { return {}; }
    static bool EstDefaut(const TypeParametresMoyennesDePeriode& AValeur);
};
using TPairArrayParametresDePeriode =
    TPairArray<Cardinal, TypeParametresMoyennesDePeriode, TDefautPaireParametresDePeriode>;

struct TypeParametresECTS
{
    bool ParModule = false;
    bool AvecRattrapage = false;
    TypeNote MoyenneSeuilGenerale = 0;
    TPairArrayNote MoyenneSeuilDeModule;
    TPairArrayNote MoyenneSeuilDeService;
    TPairArrayNote MoyenneEliminatoireDeService;
};

CV_ENUM(TypeOptionCalculMoyenne, TOCM_MoyennesToutesPeriodes, TOCM_MoyennesCalendrier, TOCM_MoyennesPartielles,
        TOCM_VerifierPublication, TOCM_AvecCorrection)

using TypeOptionsCalculMoyenne = TEnsemble<TypeOptionCalculMoyenne>;

struct TypeParametresMoyennes
{
    TypeOptionsCalculMoyenne Options;
    TPairArrayParametresDePeriode DePeriode;
    TypeNote BaremeGeneral = 0;
    TypeMethodeCalculMoyenneGenerale MethodeCalculMoyenneGenerale{};
    TypeMethodeCalculMoyenneAnnuelle MethodeCalculMoyenneAnnuelle{};
    bool MoyennesPartielles = false;
    TPairArrayArrondi ArrondisPublicCalendrier;
    TPairArrayArrondi ArrondisEleveCalendrier;
    TypeEnsembleCardinal ServicesFacultatifs;
    TypeParametresECTS ECTS;

    static TypeParametresMoyennes Create() { return {}; }
    // The coefficient common to every period that gives one; 1 when they
    // differ or none does.
    TypeCoefficient CoefficientDeModule(Cardinal AModule, const QList<Cardinal>& APeriodes) const;
    TypeCoefficient CoefficientDeService(Cardinal AService, const QList<Cardinal>& APeriodes) const;
};

struct TypeDescriptionBaseNotation
{
    TypeEnsembleCardinal NumerosPeriodesDeCalendrier;
    TypeEnsembleCardinal NumerosPeriodesHorsCalendrier;
    TypeEnsembleCardinal NumerosElevesDePromotionMere;
    TypeEnsembleCardinal NumerosElevesDePublic;
    TypeEnsembleCardinal NumerosModules;
    TypeEnsembleCardinal NumerosServicesDePublic;
    TPairArrayEnsemble NumerosPeriodesParCalendrier;
    // Key 0: the services outside any module.
    TPairArrayEnsemble NumerosServicesParModule;
    TPairArrayEnsemble NumerosSousServicesParService;
    TPairArrayEnsemble NumerosGenresParService;
    TPairArrayEnsemble NumerosServicesDePeriode;
    TPairArrayEnsemble NumerosPeriodesActivesDeService;
    TPairArrayEnsemble NumerosElevesDeService;
    TPairArrayEnsemble NumerosDevoirsParService;
    TPairArrayEnsemble NumerosDevoirsParPeriode;
    TPairArrayEnsemble NumerosDevoirsParGenre;
    TPairArrayTableau NotesParDevoir;
    TPairArrayDouble ECTSMaximumParModule;
    TPairArrayDouble ECTSMaximumParService;
    // The article slots of the grading kinds' table, by which the averages
    // of a kind within a service are keyed.
    Cardinal NombreArticlesGenres = 0;

    static TypeDescriptionBaseNotation Create() { return {}; }
    TypeEnsembleCardinal NumerosPeriodes() const;
    TypeEnsembleCardinal NumerosServices() const;
    TypeEnsembleCardinal NumerosServicesPeres() const;
    TypeEnsembleCardinal NumerosSousServices() const;
    TypeEnsembleCardinal NumerosDevoirsDeService(Cardinal AService, Cardinal APeriode) const;
    TypeEnsembleCardinal NumerosDevoirsDeGenre(Cardinal AService, Cardinal AGenre, Cardinal APeriode) const;
    TypeEnsembleCardinal NumerosElevesDeModule(Cardinal AModule, Cardinal APeriode) const;
    // In increasing assessment number, those that have a table.
    TypeTableauxDeNotes NotesDeDevoirs(const TypeEnsembleCardinal& ADevoirs) const;
};
