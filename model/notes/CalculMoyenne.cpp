#include "model/notes/CalculMoyenne.h"

#include "core/object/Instanciateurs.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

namespace {

bool ModeBonus(const TypeTableauDeNotes& ATableau)
{
    return !ATableau.SansNoteNiFacultativeNote();
}

double Poids(const TypeNoteEx& AEntree)
{
    return AEntree.Coefficient * (AEntree.RamenerSurBaremeRef ? AEntree.BaremeReferent : AEntree.Bareme);
}

bool AuDessusDeLaMoitie(const TypeNoteEx& AEntree)
{
    return NoteEstUneValeur(AEntree.NoteSurUn) && AEntree.NoteSurUn > 0.5;
}

// Candidates of the extreme grades: bonus entries stand aside in bonus mode.
bool CandidatExtreme(const TypeNoteEx& AEntree, bool ABonus)
{
    return !AEntree.AIgnorer && NoteEstUneValeur(AEntree.NoteSurUn) && !(AEntree.FacultatifBonus && ABonus);
}

Integer IndiceExtreme(const TypeTableauDeNotes& ATableau, Integer ASens)
{
    const bool bonus = ModeBonus(ATableau);
    Integer choix = -1;
    double valeur = 0;
    double poids = 0;
    Integer i = 0;
    for (const TypeNoteEx& e : ATableau.Liste) {
        if (CandidatExtreme(e, bonus)) {
            const Integer ordre = ComparerDoublesTotal(e.NoteSurUn, valeur) * ASens;
            if (choix < 0 || ordre > 0 || (ordre == 0 && Poids(e) > poids)) {
                choix = i;
                valeur = e.NoteSurUn;
                poids = Poids(e);
            }
        }
        ++i;
    }
    return choix < 0 ? AucunIndiceNote : choix + 1;
}

void PondererExtreme(TypeTableauDeNotes& ATableau, Integer AIndice, double AFacteur)
{
    if (AIndice == AucunIndiceNote || !DoublesDifferents(AFacteur, 1.0))
        return;
    TypeNoteEx e = ATableau.Liste.Items(AIndice - 1);
    e.Coefficient *= AFacteur;
    if (DoublesEgaux(e.Coefficient, 0.0) || DoublesEgaux(e.Coefficient, -0.0))
        e.AIgnorer = true;
    ATableau.Liste.SetItems(AIndice - 1, e);
    ATableau.InvaliderCaches();
}

bool ContientSuperieureA10(const TypeTableauDeNotes& ATableau)
{
    for (const TypeNoteEx& e : ATableau.Liste)
        if (e.SiSuperieureA10 && NoteExComptee(e))
            return true;
    return false;
}

// The entries of a table at each student number, met in increasing number:
// the first entry of each number, found by walking the table's entries
// sorted by number, so that averaging many tables stays linear in the
// students.
class TParcoursNumeros
{
public:
    explicit TParcoursNumeros(const TypeTableauDeNotes& ATableau)
    {
        FPositions.reserve(size_t(ATableau.Count()));
        Integer i = 0;
        for (const TypeNoteEx& e : ATableau.Liste)
            FPositions.emplace_back(e.Numero, i++);
        // Positions are unique: ordering the pairs whole keeps the first
        // entry of a number first.
        if (!std::is_sorted(FPositions.begin(), FPositions.end()))
            std::sort(FPositions.begin(), FPositions.end());
    }
    // Appends to ANumeros, kept increasing and without duplicates, the
    // numbers of the entries that are not ignored.
    void AjouterNumeros(const TypeTableauDeNotes& ATableau, std::vector<Cardinal>& ANumeros,
                        std::vector<Cardinal>& ATampon) const
    {
        ATampon.clear();
        for (const auto& [numero, position] : FPositions)
            if (!ATableau.Liste.GetVal(position).AIgnorer && (ATampon.empty() || ATampon.back() != numero))
                ATampon.push_back(numero);
        std::vector<Cardinal> fusion;
        fusion.reserve(ANumeros.size() + ATampon.size());
        std::set_union(ANumeros.begin(), ANumeros.end(), ATampon.begin(), ATampon.end(), std::back_inserter(fusion));
        ANumeros.swap(fusion);
    }
    // ANumero never below the one asked before.
    Integer Indice(Cardinal ANumero)
    {
        while (FCurseur < FPositions.size() && FPositions[FCurseur].first < ANumero)
            ++FCurseur;
        return FCurseur < FPositions.size() && FPositions[FCurseur].first == ANumero ? FPositions[FCurseur].second
                                                                                     : -1;
    }

private:
    std::vector<std::pair<Cardinal, Integer>> FPositions;
    size_t FCurseur = 0;
};

} // namespace

void TRequetesCPCalculMoyenne::AjouterNote(TypeNote ANote, TypeCoefficient ACoefficient, bool AFacultatifNote,
                                           bool AFacultatifBonus, bool ASiSuperieureA10, bool AAbsentCompteZero,
                                           TypeNote ABareme, bool ARamenerSurBaremeRef, TypeNote ABaremeReferent,
                                           Cardinal ANumero, TypeTableauDeNotes& ATableau) const
{
    TypeNoteEx e;
    e.Note = AAbsentCompteZero ? NoteOuZero(ANote) : ANote;
    e.Bareme = ABareme;
    e.NoteSurUn = DiviserNote(e.Note, ABareme);
    e.BaremeReferent = ABaremeReferent;
    e.Coefficient = ACoefficient;
    e.FacultatifNote = AFacultatifNote;
    e.FacultatifBonus = AFacultatifBonus;
    e.SiSuperieureA10 = ASiSuperieureA10;
    e.RamenerSurBaremeRef = ARamenerSurBaremeRef;
    e.Numero = ANumero;
    e.AIgnorer = DoublesEgaux(std::fabs(ACoefficient), 0.0) || (ASiSuperieureA10 && NoteEstUneValeur(e.NoteSurUn) && e.NoteSurUn <= 0.5);
    ATableau.AjouterNoteEx(e);
}

double TRequetesCPCalculMoyenne::SommeCoefficients(const TypeTableauDeNotes& ATableau)
{
    const bool bonus = ModeBonus(ATableau);
    double somme = 0;
    for (const TypeNoteEx& e : ATableau.Liste)
        if (NoteExComptee(e) && !(e.FacultatifBonus && bonus))
            somme += e.Coefficient;
    return somme;
}

double TRequetesCPCalculMoyenne::SommePonderee(const TypeTableauDeNotes& ATableau, bool APondere)
{
    double somme = 0;
    if (!APondere) {
        for (const TypeNoteEx& e : ATableau.Liste)
            if (NoteEstUneValeur(e.Note))
                somme += e.Note;
        return somme;
    }
    const bool bonus = ModeBonus(ATableau);
    for (const TypeNoteEx& e : ATableau.Liste) {
        if (!NoteExComptee(e))
            continue;
        double v = e.Note;
        if (e.FacultatifBonus && bonus) {
            const double moitie = e.Bareme * 0.5;
            if (!(v > moitie))
                continue;
            v -= moitie;
        }
        v *= e.Coefficient;
        if (e.RamenerSurBaremeRef)
            v = v * e.BaremeReferent / e.Bareme;
        somme += v;
    }
    return somme;
}

double TRequetesCPCalculMoyenne::SommeDesBaremes(const TypeTableauDeNotes& ATableau, bool APondere)
{
    double somme = 0;
    if (!APondere) {
        for (const TypeNoteEx& e : ATableau.Liste)
            if (NoteEstUneValeur(e.Note))
                somme += e.Bareme;
        return somme;
    }
    const bool bonus = ModeBonus(ATableau);
    for (const TypeNoteEx& e : ATableau.Liste)
        if (NoteExComptee(e) && !(e.FacultatifBonus && bonus))
            somme += Poids(e);
    return somme;
}

TypeNote TRequetesCPCalculMoyenne::MoyenneSurUn(const TypeTableauDeNotes& ATableau, bool APondere)
{
    const double numerateur = SommePonderee(ATableau, APondere);
    // A scale of 0 under a brought-back grade makes the numerator infinite
    // or NaN: such an average is empty, like any other impossible quotient.
    if (!NoteEstUneValeur(numerateur))
        return NoteVide;
    if (DoublesEgaux(std::fabs(numerateur), 0.0))
        return 0.0;
    const double denominateur = SommeDesBaremes(ATableau, APondere);
    if (!NoteEstUneValeur(denominateur))
        return NoteVide;
    return DiviserNote(numerateur, denominateur);
}

void TRequetesCPCalculMoyenne::Filtrer(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ADestination,
                                       bool ATous, bool ANormales, bool AFacultativesNotes, bool AFacultativesBonus,
                                       bool AFiltreSuperieureA10)
{
    if (ADestination.Count() == 0) {
        if (ATous) {
            ADestination = TypeTableauDeNotes::Create(ASource);
            return;
        }
        ADestination = TypeTableauDeNotes();
    }
    for (const TypeNoteEx& e : ASource.Liste) {
        bool retenue = ATous;
        if (!retenue) {
            if (!e.FacultatifNote && !e.FacultatifBonus)
                retenue = ANormales;
            else if (e.FacultatifNote)
                retenue = AFacultativesNotes;
            else
                retenue = AFacultativesBonus && AuDessusDeLaMoitie(e);
            if (retenue && AFiltreSuperieureA10 && e.SiSuperieureA10)
                retenue = AuDessusDeLaMoitie(e);
        }
        if (retenue)
            ADestination.AjouterNoteEx(e);
    }
}

Integer TRequetesCPCalculMoyenne::IndiceNoteLaPlusHaute(const TypeTableauDeNotes& ATableau)
{
    return IndiceExtreme(ATableau, 1);
}

Integer TRequetesCPCalculMoyenne::IndiceNoteLaPlusBasse(const TypeTableauDeNotes& ATableau)
{
    return IndiceExtreme(ATableau, -1);
}

void TRequetesCPCalculMoyenne::AppliquerPonderationsNotesExtremes(TypeTableauDeNotes& ATableau,
                                                                  double APonderationHaute, double APonderationBasse)
{
    if (ATableau.NombreNotes() < 2)
        return;
    if (DoublesDifferents(APonderationHaute, 1.0))
        PondererExtreme(ATableau, IndiceNoteLaPlusHaute(ATableau), APonderationHaute);
    if (DoublesDifferents(APonderationBasse, 1.0))
        PondererExtreme(ATableau, IndiceNoteLaPlusBasse(ATableau), APonderationBasse);
}

TypeNote TRequetesCPCalculMoyenne::MoyenneSurUnDeTableau(const TypeTableauDeNotes& ATableau, bool APondere,
                                                         double APonderationHaute, double APonderationBasse)
{
    if (ATableau.Count() == 0)
        return NoteVide;
    if (ATableau.Count() == 1) {
        const TypeNoteEx& e = ATableau.Liste.GetVal(0);
        return APondere && e.AIgnorer ? NoteVide : e.NoteSurUn;
    }
    if (ATableau.NombreNotesComptees() == 0) {
        // Annotations only: one common annotation is the average, mixed
        // ones give the empty grade.
        TypeNote resultat = NoteVide;
        for (const TypeNoteEx& e : ATableau.Liste) {
            if (APondere && e.AIgnorer)
                continue;
            const TypeNote n = e.NoteSurUn;
            if (NotesEgales(n, NoteVide) || NotesEgales(n, resultat))
                continue;
            if (NoteEstValeurOuAnnotation(resultat)) {
                if (NoteEstValeurOuAnnotation(e.Note))
                    return NoteVide;
            }
            resultat = n;
        }
        return resultat;
    }
    if (!APondere)
        return MoyenneSurUn(ATableau, false);

    TypeTableauDeNotes liste;
    if (ATableau.SansNoteNiFacultativeNote()) {
        liste = TypeTableauDeNotes::Create(ATableau);
        AppliquerPonderationsNotesExtremes(liste, APonderationHaute, APonderationBasse);
        return MoyenneSurUn(liste, true);
    }
    if (ATableau.NombreNotes() == 0) {
        Filtrer(ATableau, liste, false, false, true, false, true);
        AppliquerPonderationsNotesExtremes(liste, APonderationHaute, APonderationBasse);
        Filtrer(ATableau, liste, false, false, false, true, true);
        return MoyenneSurUn(liste, true);
    }
    const bool avecBonus = ATableau.NombreNotesFacultativesBonus() > 0;
    // Ordinary grades alone, with no extreme weighting and no grade kept
    // for above half: the filtered copy would hold the same counted
    // entries, and the averages of every student go through here.
    if (!avecBonus && ATableau.NombreNotesFacultativesNotes() == 0 && !DoublesDifferents(APonderationHaute, 1.0) && !DoublesDifferents(APonderationBasse, 1.0) && !ContientSuperieureA10(ATableau))
        return MoyenneSurUn(ATableau, true);
    Filtrer(ATableau, liste, false, true, false, false, true);
    AppliquerPonderationsNotesExtremes(liste, APonderationHaute, APonderationBasse);
    if (avecBonus)
        Filtrer(ATableau, liste, false, false, false, true, true);
    const TypeNote sansFacultatives = MoyenneSurUn(liste, true);
    if (ATableau.NombreNotesFacultativesNotes() == 0)
        return sansFacultatives;

    // Each optional grade is taken when it raises the average made without
    // any optional grade.
    liste = TypeTableauDeNotes();
    Filtrer(ATableau, liste, false, true, false, false, true);
    const bool referenceFinie = NoteEstUneValeur(sansFacultatives);
    for (const TypeNoteEx& e : ATableau.Liste) {
        if (e.AIgnorer || !e.FacultatifNote || e.FacultatifBonus)
            continue;
        if (e.SiSuperieureA10 && !AuDessusDeLaMoitie(e))
            continue;
        if (NoteEstUneValeur(e.NoteSurUn) && (!referenceFinie || e.NoteSurUn > sansFacultatives))
            liste.AjouterNoteEx(e);
    }
    AppliquerPonderationsNotesExtremes(liste, APonderationHaute, APonderationBasse);
    if (avecBonus)
        Filtrer(ATableau, liste, false, false, false, true, true);
    return MoyenneSurUn(liste, true);
}

TypeNote TRequetesCPCalculMoyenne::ArrondirAPrecision(TypeNote ANote) const
{
    const Integer pas = InvPrecisionNotation();
    if (!NoteEstUneValeur(ANote) || pas <= 0)
        return ANote;
    return ArrondirAFraction(ANote, pas, TRoundingMode::rmNearest);
}

void TRequetesCPCalculMoyenne::Arrondir(TypeNote& ANote, TypeArrondi AArrondi, TypeNote ALimite) const
{
    if (!NoteEstUneValeur(ANote))
        return;
    ANote = ArrondirAPrecision(ArrondirNote(ANote, AArrondi));
    if (NoteEstUneValeur(ALimite))
        ANote = std::min(ANote, ALimite);
}

TypeNote TRequetesCPCalculMoyenne::MoyenneSurBareme(const TypeTableauDeNotes& ATableau, bool APondere,
                                                    double APonderationHaute, double APonderationBasse,
                                                    TypeArrondi AArrondi, TypeNote ABareme, bool ALimiter) const
{
    TypeNote r = MoyenneSurUnDeTableau(ATableau, APondere, APonderationHaute, APonderationBasse);
    if (!NoteEstUneValeur(r))
        return r;
    r = MultiplierNote(r, ABareme);
    Arrondir(r, AArrondi, ALimiter ? ABareme : NoteVide);
    return r;
}

TypeNote TRequetesCPCalculMoyenne::MoyenneArrondie(const TypeTableauDeNotes& ATableau, bool APondere,
                                                   double APonderationHaute, double APonderationBasse,
                                                   TypeArrondi AArrondi, TypeNote ABareme) const
{
    return MoyenneSurBareme(ATableau, APondere, APonderationHaute, APonderationBasse, AArrondi, ABareme, true);
}

TypeNote TRequetesCPCalculMoyenne::AjouterBonus(TypeNote ANote, TypeNote ABonus, TypeNote ABareme)
{
    if (!NoteEstUneValeur(ANote) || !NoteEstUneValeur(ABonus))
        return ANote;
    const double somme = ANote + ABonus;
    if (somme < 0)
        return 0.0;
    return NoteEstUneValeur(ABareme) ? std::min(somme, ABareme) : somme;
}

Integer TRequetesCPCalculMoyenne::Rang(TypeNote AValeur, TypeNote ABareme, const TypeTableauDeNotes& ATableau)
{
    const TypeNote surUn = DiviserNote(AValeur, ABareme);
    if (!NoteEstUneValeur(AValeur) || !NoteEstUneValeur(surUn))
        return 0;
    Integer rang = 1;
    for (const TypeNoteEx& e : ATableau.Liste)
        if (!e.AIgnorer && NoteEstUneValeur(e.NoteSurUn) && e.NoteSurUn > surUn)
            ++rang;
    return rang;
}

void TRequetesCPCalculMoyenne::NotesExtremes(const TypeTableauDeNotes& ATableau, TypeNote& ALaPlusHaute,
                                             TypeNote& ALaPlusBasse)
{
    const bool bonus = ModeBonus(ATableau);
    const TypeNoteEx* haute = nullptr;
    const TypeNoteEx* basse = nullptr;
    for (const TypeNoteEx& e : ATableau.Liste) {
        if (!CandidatExtreme(e, bonus))
            continue;
        if (!haute || e.NoteSurUn > haute->NoteSurUn)
            haute = &e;
        if (!basse || e.NoteSurUn < basse->NoteSurUn)
            basse = &e;
    }
    ALaPlusHaute = haute ? haute->Note : NoteVide;
    ALaPlusBasse = basse ? basse->Note : NoteVide;
}

TypeNote TRequetesCPCalculMoyenne::NoteLaPlusHaute(const TypeTableauDeNotes& ATableau)
{
    TypeNote haute, basse;
    NotesExtremes(ATableau, haute, basse);
    return haute;
}

TypeNote TRequetesCPCalculMoyenne::NoteLaPlusBasse(const TypeTableauDeNotes& ATableau)
{
    TypeNote haute, basse;
    NotesExtremes(ATableau, haute, basse);
    return basse;
}

TypeStatistiquesNotes TRequetesCPCalculMoyenne::Statistiques(const TypeTableauDeNotes& ATableau) const
{
    std::vector<double> notes;
    for (const TypeNoteEx& e : ATableau.Liste)
        if (NoteExComptee(e))
            notes.push_back(e.Note);
    TypeStatistiquesNotes s;
    if (notes.empty())
        return s;
    std::sort(notes.begin(), notes.end());
    const size_t n = notes.size();
    s.Mediane = n % 2 == 1 ? notes[n / 2] : ArrondirAPrecision((notes[n / 2 - 1] + notes[n / 2]) * 0.5);
    s.PlusBasse = notes.front();
    s.PlusHaute = notes.back();
    return s;
}

Integer TRequetesCPCalculMoyenne::NombreNotesDansIntervalle(const TypeTableauDeNotes& ATableau, double ABasse,
                                                            double AHaute)
{
    if (!NoteEstUneValeur(ABasse) || !NoteEstUneValeur(AHaute) || ABasse > 1.0 || AHaute > 1.0)
        return 0;
    const bool bonus = ModeBonus(ATableau);
    Integer nombre = 0;
    for (const TypeNoteEx& e : ATableau.Liste)
        if (CandidatExtreme(e, bonus) && e.NoteSurUn >= ABasse && e.NoteSurUn < AHaute)
            ++nombre;
    return nombre;
}

TypeNote TRequetesCalculMoyenne::MoyenneSimple(const TypeTableauDeNotes& ATableau, TypeArrondi AArrondi) const
{
    const TypeNote bareme = BaremeNotation();
    TypeNote r = MoyenneArrondie(ATableau, false, 1.0, 1.0, TypeArrondi::PasDArrondi, bareme);
    if (AArrondi != TypeArrondi::PasDArrondi)
        Arrondir(r, AArrondi, bareme);
    return r;
}

TypeTableauDeNotes TRequetesCalculMoyenne::MoyennesParNumero(const TypeTableauxDeNotes& ATableaux,
                                                             TypeArrondi AArrondi, TypeCoefficient ACoefficient,
                                                             bool AFacultatifBonus, double APonderationHaute,
                                                             double APonderationBasse) const
{
    const TypeNote bareme = BaremeNotation();
    std::vector<TParcoursNumeros> index;
    index.reserve(size_t(ATableaux.size()));
    std::vector<Cardinal> numeros;
    std::vector<Cardinal> tampon;
    for (const TypeTableauDeNotes& t : ATableaux) {
        index.emplace_back(t);
        index.back().AjouterNumeros(t, numeros, tampon);
    }

    TypeTableauDeNotes resultat;
    resultat.Liste.Reserver(Integer(numeros.size()));
    // One list for every student: its items are never shared here, so
    // emptying it keeps its storage.
    TypeTableauDeNotes liste;
    liste.Liste.Reserver(Integer(ATableaux.size()));
    for (const Cardinal k : numeros) {
        liste.Liste.Vider();
        liste.InvaliderCaches();
        for (qsizetype t = 0; t < ATableaux.size(); ++t) {
            const Integer i = index[size_t(t)].Indice(k);
            liste.AjouterNoteEx(i < 0 ? TypeNoteEx::Vide() : ATableaux.at(t).Liste.GetVal(i));
        }
        const TypeNote m = MoyenneArrondie(liste, true, APonderationHaute, APonderationBasse, AArrondi, bareme);
        AjouterNote(m, ACoefficient, false, AFacultatifBonus, false, true, bareme, false, bareme, k, resultat);
    }
    return resultat;
}

TypeTableauDeNotes TRequetesCalculMoyenne::MoyennesSimplesParNumero(const TypeTableauxDeNotes& ATableaux,
                                                                    TypeArrondi AArrondi) const
{
    TypeTableauDeNotes resultat;
    if (ATableaux.isEmpty())
        return resultat;
    const TypeNote bareme = BaremeNotation();
    for (const TypeNoteEx& premiere : ATableaux.first().Liste) {
        TypeTableauDeNotes liste;
        for (const TypeTableauDeNotes& t : ATableaux) {
            TypeNoteEx e = t.NoteExDeNumero(premiere.Numero);
            e.Coefficient = 1.0;
            e.FacultatifBonus = false;
            e.FacultatifNote = false;
            e.SiSuperieureA10 = false;
            e.RamenerSurBaremeRef = false;
            e.AIgnorer = false;
            liste.AjouterNoteEx(e);
        }
        TypeNoteEx moyenne;
        moyenne.Note = MoyenneSimple(liste, AArrondi);
        moyenne.Bareme = bareme;
        moyenne.NoteSurUn = DiviserNote(moyenne.Note, bareme);
        moyenne.Numero = premiere.Numero;
        resultat.AjouterNoteEx(moyenne);
    }
    return resultat;
}

QList<Cardinal> TRequetesCalculMoyenne::NumerosDuTableau(const TypeTableauDeNotes& ATableau)
{
    std::vector<Cardinal> numeros;
    for (const TypeNoteEx& e : ATableau.Liste)
        if (!e.AIgnorer)
            numeros.push_back(e.Numero);
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return QList<Cardinal>(numeros.begin(), numeros.end());
}

TypeTableauDeNotes TRequetesCalculMoyenne::TableauDuNumero(const TypeTableauxDeNotes& ATableaux, Cardinal ANumero)
{
    TypeTableauDeNotes resultat;
    for (const TypeTableauDeNotes& t : ATableaux) {
        const Integer i = t.IndiceDeNumero(ANumero);
        if (i < 0)
            continue;
        TypeNoteEx e = t.Liste.GetVal(i);
        e.SiSuperieureA10 = false;
        resultat.AjouterNoteEx(e);
    }
    return resultat;
}

TypeTableauDeNotes TRequetesCalculMoyenne::ExtraireNumeros(const TypeTableauDeNotes& ATableau,
                                                           const QList<Cardinal>& ANumeros)
{
    TypeTableauDeNotes resultat;
    for (const Cardinal k : ANumeros) {
        const Integer i = ATableau.IndiceDeNumero(k);
        if (i < 0)
            continue;
        TypeNoteEx e = ATableau.Liste.GetVal(i);
        e.SiSuperieureA10 = false;
        resultat.AjouterNoteEx(e);
    }
    return resultat;
}

TypeEvolutionMoyenne TRequetesCalculMoyenne::EvolutionMoyenne(TypeNote AAncienne, TypeNote ANouvelle,
                                                              TypeNote ATolerance)
{
    if (!NoteEstUneValeur(AAncienne) || !NoteEstUneValeur(ANouvelle))
        return TypeEvolutionMoyenne::EM_NonRenseigne;
    const double ecart = ANouvelle - AAncienne;
    if (ecart > ATolerance)
        return TypeEvolutionMoyenne::EM_EnHausse;
    if (ecart < -ATolerance)
        return TypeEvolutionMoyenne::EM_EnBaisse;
    return TypeEvolutionMoyenne::EM_Stable;
}

double TRequetesCalculMoyenne::PenaliteAbsences(Integer AManquees, Integer ATotal, Integer APas, double APoints)
{
    if (ATotal <= 0 || APas <= 0)
        return 0.0;
    const Int64 pourcentage = Int64(AManquees) * 100 / ATotal;
    return -double(pourcentage / APas) * APoints;
}
