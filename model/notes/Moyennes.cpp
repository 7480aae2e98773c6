#include "model/notes/Moyennes.h"

#include "model/notes/CalculMoyenne.h"

#include <algorithm>
#include <cmath>

namespace {

TypeTableauDeNotes AvecCoefficient(const TypeTableauDeNotes& ATableau, TypeCoefficient ACoefficient)
{
    TypeTableauDeNotes resultat;
    resultat.Liste.Reserver(ATableau.Count());
    for (TypeNoteEx e : ATableau.Liste) {
        e.Coefficient = ACoefficient;
        resultat.AjouterNoteEx(e);
    }
    return resultat;
}

// The entry at a position of a table that must be about the given student:
// the tables of one computation list the same students in the same order,
// but a table that does not is skipped rather than mixing two students.
const TypeNoteEx* EntreeDe(const TypeTableauDeNotes& ATableau, Integer AIndice, Cardinal AEleve)
{
    if (AIndice < 0 || AIndice >= ATableau.Count())
        return nullptr;
    const TypeNoteEx& e = ATableau.Liste.GetVal(AIndice);
    return e.Numero == AEleve ? &e : nullptr;
}

// Down to the hundredth, through single precision like every rounding of
// grades, so that 0.29 x 100 is not taken for 28.999...
double TronquerAuCentieme(double AValeur)
{
    return std::floor(double(float(AValeur * 100))) / 100;
}

} // namespace

TypeMoyennes TypeMoyennes::Create(const TypeDescriptionBaseNotation& ABase, const TypeParametresMoyennes& AParametres)
{
    TypeMoyennes m;
    m.Base = ABase;
    m.Parametres = AParametres;
    return m;
}

TypeNoteEx TypeMoyennes::_Arrondir(const TypeNoteEx& ANote, TypeArrondi AArrondi) const
{
    TypeNoteEx e = ANote;
    if (NoteEstUneValeur(e.Note) && AArrondi != TypeArrondi::PasDArrondi) {
        e.Note = ArrondirNote(e.Note, AArrondi);
        e.NoteSurUn = DiviserNote(e.Note, e.Bareme);
    }
    return e;
}

TypeNoteEx TypeMoyennes::_AjouterBonus(const TypeNoteEx& ANote, TypeNote ABonus) const
{
    TypeNoteEx e = ANote;
    if (NoteEstUneValeur(e.Note) && NoteEstUneValeur(ABonus)) {
        e.Note = TRequetesCPCalculMoyenne::AjouterBonus(e.Note, ABonus, Parametres.BaremeGeneral);
        e.NoteSurUn = DiviserNote(e.Note, e.Bareme);
    }
    return e;
}

QList<Cardinal> TypeMoyennes::PeriodesDeCalendrier() const
{
    QList<Cardinal> periodes;
    for (const Cardinal p : Base.NumerosPeriodesDeCalendrier)
        periodes.append(p);
    return periodes;
}

QList<Cardinal> TypeMoyennes::ToutesLesPeriodes() const
{
    QList<Cardinal> periodes;
    for (const Cardinal p : Base.NumerosPeriodes())
        periodes.append(p);
    return periodes;
}

TypeEnsembleCardinal TypeMoyennes::ServicesDesModules() const
{
    TypeEnsembleCardinal services;
    for (const TypeEnsembleCardinal& s : Base.NumerosServicesParModule.Values())
        services = services + s;
    return services;
}

TypeCoefficient TypeMoyennes::CoefficientDePeriode(Cardinal APeriode) const
{
    return Parametres.DePeriode.GetValue(APeriode).CoefficientDePeriode;
}

bool TypeMoyennes::EnMoyenneDesDevoirs(Cardinal AService, Cardinal APeriode) const
{
    return Parametres.DePeriode.GetValue(APeriode).ServicesPeresEnMoyenneDesDevoirs.Contains(AService);
}

TypeTableauDeNotes TypeMoyennes::MoyennesGeneralesNonArrondies(Cardinal APeriode) const
{
    switch (Parametres.MethodeCalculMoyenneGenerale) {
    case TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesModules:
        return Moyennes.DesModules.GetValue(APeriode);
    case TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesServices:
        return Moyennes.DesServices.GetValue(APeriode);
    }
    return TypeTableauDeNotes();
}

TypeTableauDeNotes TypeMoyennes::MoyennesGeneralesNonCorrigees(Cardinal APeriode) const
{
    const TypeArrondi arrondi = Parametres.DePeriode.GetValue(APeriode).ArrondiEleveGeneral;
    TypeTableauDeNotes resultat;
    for (const TypeNoteEx& e : MoyennesGeneralesNonArrondies(APeriode).Liste)
        resultat.AjouterNoteEx(_Arrondir(e, arrondi));
    return resultat;
}

TypeTableauDeNotes TypeMoyennes::MoyennesGenerales(Cardinal APeriode) const
{
    const TypeArrondi arrondi = Parametres.DePeriode.GetValue(APeriode).ArrondiEleveGeneral;
    const TypeTableauDeNotes corrections = Corrections(APeriode);
    TypeTableauDeNotes resultat;
    for (const TypeNoteEx& e : MoyennesGeneralesNonArrondies(APeriode).Liste)
        resultat.AjouterNoteEx(_AjouterBonus(_Arrondir(e, arrondi), corrections.NoteDeNumero(e.Numero)));
    return resultat;
}

TypeTableauDeNotes TypeMoyennes::MoyennesDeModule(Cardinal AModule, Cardinal APeriode) const
{
    return Moyennes.ModuleDePeriode.GetValue({AModule, APeriode});
}

TypeTableauDeNotes TypeMoyennes::MoyennesSansBonusDeService(Cardinal AService, Cardinal APeriode) const
{
    return Moyennes.SansBonusServiceDePeriode.GetValue({AService, APeriode});
}

TypeTableauDeNotes TypeMoyennes::MoyennesDeService(Cardinal AService, Cardinal APeriode) const
{
    return Moyennes.ServiceDePeriode.GetValue({AService, APeriode});
}

TypeTableauDeNotes TypeMoyennes::BonusDeService(Cardinal AService, Cardinal APeriode) const
{
    return Parametres.DePeriode.GetValue(APeriode).BonusDeService.GetValue(AService);
}

TypeTableauDeNotes TypeMoyennes::MoyennesCalendrierGeneralesNonCorrigees() const
{
    switch (Parametres.MethodeCalculMoyenneGenerale) {
    case TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesModules:
        return Moyennes.DesModulesDeCalendrier;
    case TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesServices:
        return Moyennes.DesServicesDeCalendrier;
    }
    return TypeTableauDeNotes();
}

TypeTableauDeNotes TypeMoyennes::MoyennesCalendrierDeModule(Cardinal AModule) const
{
    return Moyennes.ModuleDeCalendrier.GetValue(AModule);
}

TypeTableauDeNotes TypeMoyennes::MoyennesCalendrierPromoDeService(Cardinal AService) const
{
    return Moyennes.ServiceDeCalendrierPromo.GetValue(AService);
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneCalendrierDesModules() const
{
    TypeTableauxDeNotes tables;
    const QList<Cardinal> calendrier = PeriodesDeCalendrier();
    switch (Parametres.MethodeCalculMoyenneAnnuelle) {
    case TypeMethodeCalculMoyenneAnnuelle::MCMA_CommeMoyenneGenerale:
        for (const Cardinal m : Base.NumerosModules)
            tables.append(
                AvecCoefficient(MoyennesCalendrierDeModule(m), Parametres.CoefficientDeModule(m, calendrier)));
        break;
    case TypeMethodeCalculMoyenneAnnuelle::MCMA_MoyenneDesPeriodes:
        for (const Cardinal p : calendrier)
            tables.append(AvecCoefficient(MoyennesGeneralesNonCorrigees(p),
                                          Parametres.DePeriode.GetValue(p).CoefficientDePeriode));
        break;
    }
    return tables;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneCalendrierDesServices() const
{
    if (Parametres.MethodeCalculMoyenneAnnuelle != TypeMethodeCalculMoyenneAnnuelle::MCMA_CommeMoyenneGenerale)
        return NotesCalculMoyenneCalendrierDesModules();
    TypeTableauxDeNotes tables;
    const QList<Cardinal> calendrier = PeriodesDeCalendrier();
    for (const Cardinal s : ServicesDesModules())
        tables.append(
            AvecCoefficient(MoyennesCalendrierPromoDeService(s), Parametres.CoefficientDeService(s, calendrier)));
    return tables;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneCalendrierGeneraleNonCorrigees() const
{
    switch (Parametres.MethodeCalculMoyenneGenerale) {
    case TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesModules:
        return NotesCalculMoyenneCalendrierDesModules();
    case TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesServices:
        return NotesCalculMoyenneCalendrierDesServices();
    }
    return TypeTableauxDeNotes();
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneCalendrierGenerale() const
{
    TypeTableauxDeNotes tables = NotesCalculMoyenneCalendrierGeneraleNonCorrigees();
    switch (Parametres.MethodeCalculMoyenneAnnuelle) {
    case TypeMethodeCalculMoyenneAnnuelle::MCMA_CommeMoyenneGenerale:
        return tables;
    case TypeMethodeCalculMoyenneAnnuelle::MCMA_MoyenneDesPeriodes: {
        const QList<Cardinal> calendrier = PeriodesDeCalendrier();
        for (qsizetype k = 0; k < tables.size() && k < calendrier.size(); ++k) {
            const TypeTableauDeNotes corrections = Corrections(calendrier.at(k));
            TypeTableauDeNotes corrigee;
            Integer i = 0;
            for (const TypeNoteEx& e : tables.at(k).Liste) {
                const TypeNoteEx* correction = EntreeDe(corrections, i++, e.Numero);
                corrigee.AjouterNoteEx(correction ? _AjouterBonus(e, correction->Note) : e);
            }
            tables[k] = corrigee;
        }
        return tables;
    }
    }
    return TypeTableauxDeNotes();
}

void TypeMoyennes::ModifierCorrection(Cardinal APeriode, Cardinal AEleve, TypeNote AValeur)
{
    TypeTableauDeNotes corrections = Corrections(APeriode);
    const Integer i = corrections.IndiceDeNumero(AEleve);
    if (i < 0)
        return;
    TypeNoteEx e = corrections.Liste.Items(i);
    e.Note = NoteEstUneValeur(AValeur) ? AValeur : 0.0;
    e.NoteSurUn = DiviserNote(e.Note, e.Bareme);
    corrections.Liste.SetItems(i, e);
    corrections.InvaliderCaches();
    Moyennes.Corrections.SetValue(APeriode, corrections);

    const QList<Cardinal> calendrier = PeriodesDeCalendrier();
    if (Parametres.MethodeCalculMoyenneAnnuelle != TypeMethodeCalculMoyenneAnnuelle::MCMA_MoyenneDesPeriodes || calendrier.isEmpty())
        return;

    // The student's uncorrected general average of each calendar period,
    // with the period's coefficient; a period whose table is not about the
    // student at that position weighs nothing.
    const TypeTableauxDeNotes tables = NotesCalculMoyenneCalendrierGeneraleNonCorrigees();
    TypeTableauDeNotes p;
    QList<const TypeNoteEx*> parPeriode;
    for (const TypeTableauDeNotes& t : tables) {
        const TypeNoteEx* entree = EntreeDe(t, i, AEleve);
        parPeriode.append(entree);
        if (entree)
            p.AjouterNoteEx(*entree);
    }
    const TypeTableauDeNotes nonCorrigees = MoyennesCalendrierGeneralesNonCorrigees();
    const TypeNoteEx* annuelle = EntreeDe(nonCorrigees, i, AEleve);
    if (!annuelle || !NoteEstUneValeur(annuelle->Note))
        return;
    TypeNoteEx a = *annuelle;
    const double somme = TRequetesCPCalculMoyenne::SommeCoefficients(p);
    for (qsizetype k = 0; k < calendrier.size(); ++k) {
        const TypeTableauDeNotes correctionsDePeriode = Corrections(calendrier.at(k));
        const TypeNoteEx* correction = EntreeDe(correctionsDePeriode, i, AEleve);
        if (!correction || !NoteEstUneValeur(correction->Note))
            continue;
        if (k >= parPeriode.size() || !parPeriode.at(k))
            continue;
        // Periods without weight spread no correction.
        if (!NoteEstUneValeur(somme) || !(std::fabs(somme) > 0))
            continue;
        const double part = correction->Note * parPeriode.at(k)->Coefficient / somme;
        if (!NoteEstUneValeur(part))
            continue;
        a = _AjouterBonus(a, TronquerAuCentieme(part));
    }
    TypeTableauDeNotes generales = Moyennes.GeneralesDeCalendrier;
    if (!EntreeDe(generales, i, AEleve))
        return;
    generales.Liste.SetItems(i, a);
    generales.InvaliderCaches();
    Moyennes.GeneralesDeCalendrier = generales;
}

bool TypeMoyennes::UnServiceElimine(Cardinal AModule, Cardinal APeriode, Cardinal AEleve) const
{
    for (const Cardinal s : Base.NumerosServicesParModule.GetValue(AModule)) {
        const TypeNote a = MoyennesDeService(s, APeriode).NoteDeNumero(AEleve);
        const TypeNote e = Parametres.ECTS.MoyenneEliminatoireDeService.GetValue(s);
        if (NoteEstUneValeur(a) && NoteEstUneValeur(e) && a < e)
            return true;
    }
    return false;
}

bool TypeMoyennes::ModuleAcquis(Cardinal AModule, Cardinal APeriode, Cardinal AEleve) const
{
    if (UnServiceElimine(AModule, APeriode, AEleve))
        return false;
    const TypeNote a = MoyennesDeModule(AModule, APeriode).NoteDeNumero(AEleve);
    const TypeNote seuil = Parametres.ECTS.MoyenneSeuilDeModule.GetValue(AModule);
    return NoteEstUneValeur(a) && NoteEstUneValeur(seuil) && a >= seuil;
}

bool TypeMoyennes::_ECTSParSousService(Cardinal AService) const
{
    return Base.NumerosSousServicesParService.GetValue(AService).Count() > 0 && NotesEgales(Base.ECTSMaximumParService.GetValue(AService), 0.0);
}

double TypeMoyennes::MaximumDeService(Cardinal AService, Cardinal APeriode, Cardinal AEleve,
                                      TypeEnsembleCardinal& AVus) const
{
    if (Parametres.ECTS.ParModule || !AVus.Add(AService))
        return 0;
    if (!Base.NumerosPeriodesActivesDeService.GetValue(AService).Contains(APeriode) || !Base.NumerosElevesDeService.GetValue(AService).Contains(AEleve) || !Base.NumerosServicesDePeriode.GetValue(APeriode).Contains(AService))
        return 0;
    if (!_ECTSParSousService(AService))
        return Base.ECTSMaximumParService.GetValue(AService);
    double somme = 0;
    for (const Cardinal ss : Base.NumerosSousServicesParService.GetValue(AService))
        somme += MaximumDeService(ss, APeriode, AEleve, AVus);
    return somme;
}

double TypeMoyennes::ObtenusDeService(Cardinal AService, Cardinal APeriode, Cardinal AEleve,
                                      TypeEnsembleCardinal& AVus) const
{
    if (Parametres.ECTS.ParModule || !AVus.Add(AService))
        return 0;
    if (_ECTSParSousService(AService)) {
        double somme = 0;
        for (const Cardinal ss : Base.NumerosSousServicesParService.GetValue(AService))
            somme += ObtenusDeService(ss, APeriode, AEleve, AVus);
        return somme;
    }
    const TypeNote a = MoyennesDeService(AService, APeriode).NoteDeNumero(AEleve);
    const TypeNote seuil = Parametres.ECTS.MoyenneSeuilDeService.GetValue(AService);
    if (NoteEstUneValeur(a) && NoteEstUneValeur(seuil) && a >= seuil)
        return PointsECTSMaximumDeService(AService, APeriode, AEleve);
    return 0;
}

double TypeMoyennes::PointsECTSMaximumDeService(Cardinal AService, Cardinal APeriode, Cardinal AEleve) const
{
    // The sub-services come from the server: a service met again on the
    // way down is not counted twice nor followed round a cycle.
    TypeEnsembleCardinal vus;
    return MaximumDeService(AService, APeriode, AEleve, vus);
}

double TypeMoyennes::PointsECTSObtenusDeService(Cardinal AService, Cardinal APeriode, Cardinal AEleve) const
{
    TypeEnsembleCardinal vus;
    return ObtenusDeService(AService, APeriode, AEleve, vus);
}

double TypeMoyennes::PointsECTSMaximumDeModule(Cardinal AModule, Cardinal APeriode, Cardinal AEleve) const
{
    const TypeEnsembleCardinal services = Base.NumerosServicesParModule.GetValue(AModule);
    if (!Parametres.ECTS.ParModule) {
        double somme = 0;
        for (const Cardinal s : services)
            somme += PointsECTSMaximumDeService(s, APeriode, AEleve);
        return somme;
    }
    bool actif = false;
    for (const Cardinal s : services)
        actif = actif || Base.NumerosPeriodesActivesDeService.GetValue(s).Contains(APeriode);
    if (!actif || !Base.NumerosElevesDeModule(AModule, APeriode).Contains(AEleve))
        return 0;
    return Base.ECTSMaximumParModule.GetValue(AModule);
}

double TypeMoyennes::PointsECTSObtenusDeModule(Cardinal AModule, Cardinal APeriode, Cardinal AEleve) const
{
    if (Parametres.ECTS.ParModule)
        return ModuleAcquis(AModule, APeriode, AEleve) ? Base.ECTSMaximumParModule.GetValue(AModule) : 0.0;
    double somme = 0;
    for (const Cardinal s : Base.NumerosServicesParModule.GetValue(AModule))
        somme += PointsECTSObtenusDeService(s, APeriode, AEleve);
    return somme;
}

double TypeMoyennes::PointsECTSMaximumGeneral(Cardinal APeriode, Cardinal AEleve) const
{
    double somme = 0;
    for (const Cardinal m : Base.NumerosModules)
        somme += PointsECTSMaximumDeModule(m, APeriode, AEleve);
    return somme;
}

double TypeMoyennes::_PointsECTSGeneralNonRattrapes(Cardinal APeriode, Cardinal AEleve) const
{
    double somme = 0;
    for (const Cardinal m : Base.NumerosModules)
        somme += PointsECTSObtenusDeModule(m, APeriode, AEleve);
    return somme;
}

bool TypeMoyennes::ECTSRattrapes(Cardinal APeriode, Cardinal AEleve) const
{
    const TypeParametresECTS& ects = Parametres.ECTS;
    if (!ects.AvecRattrapage || !NoteEstUneValeur(ects.MoyenneSeuilGenerale))
        return false;
    const TypeArrondi arrondi = Parametres.DePeriode.GetValue(APeriode).ArrondiEleveGeneral;
    const TypeNoteEx g = _AjouterBonus(_Arrondir(MoyennesGeneralesNonCorrigees(APeriode).NoteExDeNumero(AEleve), arrondi),
                                       Corrections(APeriode).NoteDeNumero(AEleve));
    if (!NoteEstUneValeur(g.Note) || !(g.Note >= ects.MoyenneSeuilGenerale))
        return false;
    return PointsECTSMaximumGeneral(APeriode, AEleve) > _PointsECTSGeneralNonRattrapes(APeriode, AEleve);
}

double TypeMoyennes::PointsECTSObtenusGeneral(Cardinal APeriode, Cardinal AEleve) const
{
    return ECTSRattrapes(APeriode, AEleve) ? PointsECTSMaximumGeneral(APeriode, AEleve)
                                           : _PointsECTSGeneralNonRattrapes(APeriode, AEleve);
}

// ---------------------------------------------------------------------------
// The other accessors.

TypeTableauDeNotes TypeMoyennes::MoyennesDeGenre(Cardinal AService, Cardinal AGenre, Cardinal APeriode) const
{
    if (!Base.NumerosGenresParService.GetValue(AService).Contains(AGenre))
        return TypeTableauDeNotes();
    return Moyennes.GenreDePeriode.GetValue({CleServiceGenre(AService, AGenre), APeriode});
}

TypeTableauDeNotes TypeMoyennes::MoyennesCalendrierListeServices(Cardinal ACalendrier) const
{
    return Moyennes.ListeServicesParCalendrier.GetValue(ACalendrier);
}

TypeTableauDeNotes TypeMoyennes::MoyenneCalendrierServiceDeService(Cardinal AService, Cardinal ACalendrier) const
{
    return Moyennes.ServiceDeCalendrier.GetValue({AService, ACalendrier});
}

TypeTableauDeNotes TypeMoyennes::MoyennesToutesPeriodesGenerales() const
{
    switch (Parametres.MethodeCalculMoyenneGenerale) {
    case TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesModules:
        return Moyennes.DesModulesToutesPeriodes;
    case TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesServices:
        return Moyennes.DesServicesToutesPeriodes;
    }
    return TypeTableauDeNotes();
}

TypeTableauDeNotes TypeMoyennes::MoyennesToutesPeriodesDeModule(Cardinal AModule) const
{
    return Moyennes.ModuleToutesPeriodes.GetValue(AModule);
}

TypeTableauDeNotes TypeMoyennes::MoyennesToutesPeriodesDeService(Cardinal AService) const
{
    return Moyennes.ServiceToutesPeriodes.GetValue(AService);
}

TypeTableauDeNotes TypeMoyennes::MoyennesToutesPeriodesDeGenre(Cardinal APremier, Cardinal ASecond) const
{
    return Moyennes.GenreToutesPeriodes.GetValue({APremier, ASecond});
}

TypeTableauDeNotes TypeMoyennes::RappelBulletinMoyennesGeneralesNonCorrigees(Cardinal APeriode) const
{
    return Moyennes.RappelBulletinGeneralesNonCorrigees.GetValue(APeriode);
}

TypeTableauDeNotes TypeMoyennes::RappelBulletinMoyennesGeneralesCorrigees(Cardinal APeriode) const
{
    return Moyennes.RappelBulletinGeneralesCorrigees.GetValue(APeriode);
}

TypeTableauxDeNotes TypeMoyennes::RappelBulletinNotesCalculMoyennesGenerales(Cardinal APeriode) const
{
    return Moyennes.RappelBulletinNotesCalculMoyennesGenerales.GetValue(APeriode);
}

// ---------------------------------------------------------------------------
// The input tables of the period averages.

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneGenerale(Cardinal APeriode) const
{
    switch (Parametres.MethodeCalculMoyenneGenerale) {
    case TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesModules:
        return NotesCalculMoyenneDesModules(APeriode);
    case TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesServices:
        return NotesCalculMoyenneDesServices(APeriode);
    }
    return TypeTableauxDeNotes();
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneDesModules(Cardinal APeriode) const
{
    TypeTableauxDeNotes tables;
    for (const Cardinal m : Base.NumerosServicesParModule.Keys())
        tables.append(MoyennesDeModule(m, APeriode));
    return tables;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneDesServices(Cardinal APeriode) const
{
    TypeTableauxDeNotes tables;
    for (const Cardinal s : ServicesDesModules())
        tables.append(MoyennesDeService(s, APeriode));
    return tables;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneListeServices(Cardinal APeriode) const
{
    TypeTableauxDeNotes tables;
    for (const Cardinal s : Base.NumerosServicesParModule.GetValue(0))
        tables.append(MoyennesDeService(s, APeriode));
    return tables;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneDeModule(Cardinal AModule, Cardinal APeriode) const
{
    TypeTableauxDeNotes tables;
    for (const Cardinal s : Base.NumerosServicesParModule.GetValue(AModule) * Base.NumerosServicesDePeriode.GetValue(APeriode))
        tables.append(MoyennesDeService(s, APeriode));
    return tables;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneDeService(Cardinal AService, Cardinal APeriode) const
{
    const TypeEnsembleCardinal sousServices = Base.NumerosSousServicesParService.GetValue(AService);
    const TypeEnsembleCardinal genres = Base.NumerosGenresParService.GetValue(AService);
    TypeTableauxDeNotes tables;
    if (sousServices.Count() > 0 && !EnMoyenneDesDevoirs(AService, APeriode)) {
        // The average of its sub-services.
        for (const Cardinal ss : sousServices)
            tables.append(MoyennesDeService(ss, APeriode));
        return tables;
    }
    // One kind: its assessments directly; several: the kinds first.
    if (genres.Count() == 1) {
        for (const Cardinal g : genres)
            return NotesCalculMoyenneDeGenre(AService, g, APeriode);
    }
    for (const Cardinal g : genres)
        tables.append(MoyennesDeGenre(AService, g, APeriode));
    return tables;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneDeGenre(Cardinal AService, Cardinal AGenre, Cardinal APeriode) const
{
    const TypeEnsembleCardinal sousServices = Base.NumerosSousServicesParService.GetValue(AService);
    if (sousServices.Count() == 0)
        return Base.NotesDeDevoirs(Base.NumerosDevoirsDeGenre(AService, AGenre, APeriode));
    if (!EnMoyenneDesDevoirs(AService, APeriode))
        return TypeTableauxDeNotes();
    TypeEnsembleCardinal devoirs;
    for (const Cardinal ss : sousServices)
        devoirs = devoirs + Base.NumerosDevoirsDeGenre(ss, AGenre, APeriode);
    return Base.NotesDeDevoirs(devoirs);
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneBruteDeService(Cardinal AService, const QList<Cardinal>& APeriodes) const
{
    TypeEnsembleCardinal devoirs;
    for (const Cardinal p : APeriodes)
        devoirs = devoirs + Base.NumerosDevoirsDeService(AService, p);
    return Base.NotesDeDevoirs(devoirs);
}

// ---------------------------------------------------------------------------
// The input tables of the calendar averages.

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneCalendrierListeServices(Cardinal ACalendrier) const
{
    TypeTableauxDeNotes tables;
    for (const Cardinal s : Base.NumerosServicesParModule.GetValue(0))
        tables.append(MoyenneCalendrierServiceDeService(s, ACalendrier));
    return tables;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneCalendrierDeModule(Cardinal AModule) const
{
    TypeTableauxDeNotes tables;
    const QList<Cardinal> calendrier = PeriodesDeCalendrier();
    switch (Parametres.MethodeCalculMoyenneAnnuelle) {
    case TypeMethodeCalculMoyenneAnnuelle::MCMA_CommeMoyenneGenerale:
        for (const Cardinal s : Base.NumerosServicesParModule.GetValue(AModule))
            tables.append(AvecCoefficient(MoyennesCalendrierPromoDeService(s), Parametres.CoefficientDeService(s, calendrier)));
        break;
    case TypeMethodeCalculMoyenneAnnuelle::MCMA_MoyenneDesPeriodes:
        for (const Cardinal p : calendrier)
            tables.append(AvecCoefficient(MoyennesDeModule(AModule, p), CoefficientDePeriode(p)));
        break;
    }
    return tables;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneCalendrierPromoDeService(Cardinal AService) const
{
    const bool coefficientsDePeriode =
        Parametres.MethodeCalculMoyenneAnnuelle == TypeMethodeCalculMoyenneAnnuelle::MCMA_CommeMoyenneGenerale;
    TypeTableauxDeNotes tables;
    for (const Cardinal p : PeriodesDeCalendrier())
        tables.append(coefficientsDePeriode ? AvecCoefficient(MoyennesDeService(AService, p), CoefficientDePeriode(p))
                                            : MoyennesDeService(AService, p));
    return tables;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneCalendrierServiceDeService(Cardinal AService, Cardinal ACalendrier) const
{
    TypeTableauxDeNotes tables;
    for (const Cardinal p : Base.NumerosPeriodesParCalendrier.GetValue(ACalendrier))
        tables.append(AvecCoefficient(MoyennesDeService(AService, p), CoefficientDePeriode(p)));
    return tables;
}

// ---------------------------------------------------------------------------
// The input tables of the all-periods averages.

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneToutesPeriodesGenerale() const
{
    switch (Parametres.MethodeCalculMoyenneGenerale) {
    case TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesModules:
        return NotesCalculMoyenneToutesPeriodesDesModules();
    case TypeMethodeCalculMoyenneGenerale::MCMG_MoyenneDesServices:
        return NotesCalculMoyenneToutesPeriodesDesServices();
    }
    return TypeTableauxDeNotes();
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneToutesPeriodesDesModules() const
{
    TypeTableauxDeNotes tables;
    switch (Parametres.MethodeCalculMoyenneAnnuelle) {
    case TypeMethodeCalculMoyenneAnnuelle::MCMA_CommeMoyenneGenerale: {
        const QList<Cardinal> calendrier = PeriodesDeCalendrier();
        for (const Cardinal m : Base.NumerosModules)
            tables.append(AvecCoefficient(MoyennesCalendrierDeModule(m), Parametres.CoefficientDeModule(m, calendrier)));
        break;
    }
    case TypeMethodeCalculMoyenneAnnuelle::MCMA_MoyenneDesPeriodes:
        for (const Cardinal p : ToutesLesPeriodes())
            tables.append(AvecCoefficient(MoyennesGenerales(p), CoefficientDePeriode(p)));
        break;
    }
    return tables;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneToutesPeriodesDesServices() const
{
    TypeTableauxDeNotes tables;
    const QList<Cardinal> calendrier = PeriodesDeCalendrier();
    switch (Parametres.MethodeCalculMoyenneAnnuelle) {
    case TypeMethodeCalculMoyenneAnnuelle::MCMA_CommeMoyenneGenerale:
        for (const Cardinal s : ServicesDesModules())
            tables.append(AvecCoefficient(MoyennesToutesPeriodesDeService(s), Parametres.CoefficientDeService(s, calendrier)));
        break;
    case TypeMethodeCalculMoyenneAnnuelle::MCMA_MoyenneDesPeriodes:
        for (const Cardinal p : calendrier)
            tables.append(AvecCoefficient(MoyennesGeneralesNonCorrigees(p), CoefficientDePeriode(p)));
        break;
    }
    return tables;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneToutesPeriodesListeServices() const
{
    TypeTableauxDeNotes tables;
    for (const Cardinal s : Base.NumerosServicesParModule.GetValue(0))
        tables.append(MoyennesToutesPeriodesDeService(s));
    return tables;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneToutesPeriodesDeModule(Cardinal AModule) const
{
    TypeTableauxDeNotes tables;
    const QList<Cardinal> periodes = ToutesLesPeriodes();
    switch (Parametres.MethodeCalculMoyenneAnnuelle) {
    case TypeMethodeCalculMoyenneAnnuelle::MCMA_MoyenneDesPeriodes:
        for (const Cardinal p : periodes)
            tables.append(AvecCoefficient(MoyennesDeModule(AModule, p), CoefficientDePeriode(p)));
        break;
    case TypeMethodeCalculMoyenneAnnuelle::MCMA_CommeMoyenneGenerale:
        for (const Cardinal s : Base.NumerosServicesParModule.GetValue(AModule))
            tables.append(AvecCoefficient(MoyennesToutesPeriodesDeService(s), Parametres.CoefficientDeService(s, periodes)));
        break;
    }
    return tables;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneToutesPeriodesDeService(Cardinal AService) const
{
    TypeTableauxDeNotes tables;
    for (const Cardinal p : ToutesLesPeriodes())
        tables.append(AvecCoefficient(MoyennesDeService(AService, p), CoefficientDePeriode(p)));
    return tables;
}

TypeTableauxDeNotes TypeMoyennes::NotesCalculMoyenneToutesPeriodesDeGenre(Cardinal AService, Cardinal AGenre) const
{
    TypeTableauxDeNotes tables;
    for (const Cardinal p : ToutesLesPeriodes())
        tables.append(MoyennesDeGenre(AService, AGenre, p));
    return tables;
}
