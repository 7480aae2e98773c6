#include "model/Type_SemaineEtPlace.h"

#include "model/MethodesCalendrier.h"
#include "model/ParametresOB_LibelleHeure.h"
#include "model/ParametresOB_Temps.h"

#include "compat/nls/Nls.h"
#include "compat/rtl/Format.h"
#include "compat/rtl/SysUtils.h"

#include <algorithm>
#include <limits>

namespace {

constexpr Integer CSemaineMax = cv_domaine::CycleMax;

Integer PlacesParSemaine(const TParametresSemaineEtPlace* AParametres)
{
    return AParametres && AParametres->PlacesParSemaine ? AParametres->PlacesParSemaine() : 0;
}

Integer PlacesParJour(const TParametresSemaineEtPlace* AParametres)
{
    return AParametres && AParametres->PlacesParJour ? AParametres->PlacesParJour() : 0;
}

TDateTime PremiereDate(const TParametresSemaineEtPlace* AParametres)
{
    return AParametres && AParametres->FuncPremiereDate ? AParametres->FuncPremiereDate() : TDateTime();
}

TypeJourOB JourDePlace(const TParametresSemaineEtPlace* AParametres, Integer APlace)
{
    return AParametres && AParametres->FuncPlaceDansLaGrilleEnJourOB ? AParametres->FuncPlaceDansLaGrilleEnJourOB(APlace)
                                                                    : TypeJourOB::OB_Lundi;
}

// An hour label read as a time of day: hours, the first character of the
// hour letter, minutes. Anything else is no time.
bool LireLibelleEnHeure(const QString& ALibelle, TDateTime& AHeure)
{
    const QString lettre = LettreHeure();
    if (lettre.isEmpty())
        return false;
    const QString texte = Trim(ALibelle);
    const qsizetype p = texte.indexOf(lettre.at(0));
    Integer heures = 0, minutes = 0;
    if (p < 0) {
        if (!TryStrToInt(texte, heures))
            return false;
    } else if (!TryStrToInt(Trim(texte.left(p)), heures) || (p + 1 < texte.size() && !TryStrToInt(Trim(texte.mid(p + 1)), minutes))) {
        return false;
    }
    if (heures < 0 || heures > 23 || minutes < 0 || minutes > 59)
        return false;
    AHeure = EncodeTime(Word(heures), Word(minutes), 0, 0);
    return true;
}

QString JourCourt(TParametresSemaineEtPlace* AParametres, const TypeSemaineEtPlace& AValeur)
{
    return TJourOB::JourToStr(JourDePlace(AParametres, AValeur.Place), false, false, true);
}

} // namespace

// ---------------------------------------------------------------------------
// TypeSemaineEtPlace

void TypeSemaineEtPlace::Initialize(Integer ASemaine, Integer APlace, TParametresSemaineEtPlace* AParametres)
{
    Semaine = TypeNumeroCycle(ASemaine);
    Place = APlace;
    Parametres = AParametres;
}

void TypeSemaineEtPlace::Initialize(TDateTime ADate, TParametresSemaineEtPlace* AParametres)
{
    Parametres = AParametres;
    Place = 0;
    const TDateTime premiereDate = PremiereDate(AParametres);
    const Integer semaine = TMethodesCalendrier::NumeroSemaine(ADate, premiereDate);
    // Before the first week or far beyond the year, the week is held at
    // the ends of what a week number can hold.
    Semaine = TypeNumeroCycle(std::clamp<Integer>(semaine, 0, std::numeric_limits<TypeNumeroCycle>::max()));
    const Integer parJour = PlacesParJour(AParametres);
    TDateTime jour = premiereDate + 7.0 * (double(semaine) - 1.0);
    for (Integer i = 0; i < 7 && jour < ADate; ++i, jour += 1.0)
        if (AParametres && AParametres->FJoursOuvres && AParametres->FJoursOuvres->EstUnJourOuvre(jour))
            Place += parJour;
}

void TypeSemaineEtPlace::IncPlace(Integer AValue)
{
    const Integer parSemaine = PlacesParSemaine(Parametres);
    for (Integer i = 0; i < AValue; ++i) {
        if (Place + 1 == parSemaine) {
            Place = 0;
            ++Semaine;
        } else {
            ++Place;
        }
    }
}

void TypeSemaineEtPlace::DecPlace(Integer AValue)
{
    const Integer parSemaine = PlacesParSemaine(Parametres);
    for (Integer i = 0; i < AValue; ++i) {
        if (Place == 0) {
            Place = parSemaine - 1;
            --Semaine;
        } else {
            --Place;
        }
    }
}

TDateTime TypeSemaineEtPlace::ToDateTime(TypePositionPlage APoitionPlace) const
{
    const TypeJourOB jour = JourDePlace(Parametres, Place);
    TDateTime date = PremiereDate(Parametres) + (7.0 * (double(Semaine) - 1.0) + double(Integer(jour) - 1));
    const Integer parJour = PlacesParJour(Parametres);
    if (parJour <= 0 || !Parametres->LibelleHeures)
        return date;
    const Integer placeDuJour = Place % parJour;
    TDateTime heure;
    if (EstPlaceLibelleHeureValide(placeDuJour) && LireLibelleEnHeure(Parametres->LibelleHeures(APoitionPlace, placeDuJour), heure))
        date += heure.Valeur();
    return date;
}

QString TypeSemaineEtPlace::ToString(Boolean AAvecArticles_LeA) const
{
    const QString format =
        AAvecArticles_LeA ? RS_Type_SemaineEtPlace::SFormatLeA.Texte() : RS_Type_SemaineEtPlace::SFormatCourt.Texte();
    return FormatDateTime(format, ToDateTime(TypePositionPlage::H_Debut));
}

// ---------------------------------------------------------------------------
// TypeIntervalSemaineEtPlace

void TypeIntervalSemaineEtPlace::Initialize(Integer ASemaineDu, Integer APlaceDu, Integer ASemaineAu, Integer APlaceAu,
                                            TParametresSemaineEtPlace* AParametres)
{
    FParametres = AParametres;
    Du.Initialize(ASemaineDu, APlaceDu, AParametres);
    Au.Initialize(ASemaineAu, APlaceAu, AParametres);
}

Integer TypeIntervalSemaineEtPlace::DureeEnPlaces() const
{
    return PlacesParSemaine(FParametres) * (Integer(Au.Semaine) - Integer(Du.Semaine)) + Au.Place - Du.Place + 1;
}

Boolean TypeIntervalSemaineEtPlace::FullyContains(const TypeIntervalSemaineEtPlace& AInterval) const
{
    return AInterval.Du >= Du && AInterval.Au <= Au;
}

Boolean TypeIntervalSemaineEtPlace::Intersects(const TypeIntervalSemaineEtPlace& AInterval1, const TypeIntervalSemaineEtPlace& AInterval2)
{
    return AInterval1.Du <= AInterval2.Au && AInterval1.Au >= AInterval2.Du;
}

TypeIntervalSemaineEtPlace TypeIntervalSemaineEtPlace::GetIntersection(const TypeIntervalSemaineEtPlace& AInterval1,
                                                                       const TypeIntervalSemaineEtPlace& AInterval2)
{
    TypeIntervalSemaineEtPlace resultat;
    resultat.FParametres = AInterval1.FParametres;
    resultat.Du = AInterval1.Du < AInterval2.Du ? AInterval2.Du : AInterval1.Du;
    resultat.Au = AInterval1.Au < AInterval2.Au ? AInterval1.Au : AInterval2.Au;
    return resultat;
}

Boolean TypeIntervalSemaineEtPlace::AreContiguous(const TypeIntervalSemaineEtPlace& AInterval1, const TypeIntervalSemaineEtPlace& AInterval2)
{
    const auto suit = [](const TypeSemaineEtPlace& AFin, const TypeSemaineEtPlace& ADebut) {
        if (AFin.Semaine >= CSemaineMax && AFin.Place + 1 >= PlacesParSemaine(AFin.Parametres))
            return false;
        TypeSemaineEtPlace suivante = AFin;
        suivante.IncPlace(1);
        return suivante == ADebut;
    };
    return suit(AInterval1.Au, AInterval2.Du) || suit(AInterval2.Au, AInterval1.Du);
}

QString TypeIntervalSemaineEtPlace::ToString(Boolean AIgnorerDuAuSiMemeJour, Boolean AEnMinuscule, Boolean AAvecLibelleJour) const
{
    const TDateTime debut = Du.ToDateTime(TypePositionPlage::H_Debut);
    const TDateTime fin = Au.ToDateTime(TypePositionPlage::H_Fin);
    const bool memeJour = AIgnorerDuAuSiMemeJour && TMethodesCalendrier::JoursEntiers(debut) == TMethodesCalendrier::JoursEntiers(fin);
    namespace RS = RS_Type_SemaineEtPlace;
    QString texte;
    if (AAvecLibelleJour) {
        if (memeJour)
            texte = Format(RS::SMotifJourMemeJour.Texte(), {JourCourt(FParametres, Du), FormatDateTime(RS::SFormatDebutJourMemeJour.Texte(), debut),
                                                            FormatDateTime(RS::SFormatFinJourMemeJour.Texte(), fin)});
        else
            texte = Format(RS::SMotifJourDuAu.Texte(), {JourCourt(FParametres, Du), FormatDateTime(RS::SFormatJourDuAu.Texte(), debut),
                                                        JourCourt(FParametres, Au), FormatDateTime(RS::SFormatJourDuAu.Texte(), fin)});
    } else if (memeJour) {
        texte = Format(RS::SMotifSansJour.Texte(), {FormatDateTime(RS::SFormatDebutMemeJour.Texte(), debut),
                                                    FormatDateTime(RS::SFormatFinMemeJour.Texte(), fin)});
    } else {
        texte = Format(RS::SMotifSansJour.Texte(),
                       {FormatDateTime(RS::SFormatDebutDuAu.Texte(), debut), FormatDateTime(RS::SFormatFinDuAu.Texte(), fin)});
    }
    return AEnMinuscule ? MinusculesLocale(texte) : texte;
}

// ---------------------------------------------------------------------------
// TFactoryTypeSemaineEtPlace

TFactoryTypeSemaineEtPlace::TFactoryTypeSemaineEtPlace(TParametresTemps* AParametresTemps, TParametresLibelleHeure* AParametreLibelleHeure)
    : FParametresTemps(AParametresTemps), FParametreLibelleHeure(AParametreLibelleHeure), FParametres(Nouveau<TParametresSemaineEtPlace>())
{
    TParametresTemps* temps = AParametresTemps;
    TParametresLibelleHeure* libelles = AParametreLibelleHeure;
    if (temps) {
        FParametres->PlacesParSemaine = [temps] { return temps->GetPlacesParSemaine(); };
        FParametres->FuncPremiereDate = [temps] { return temps->GetPremiereDate(); };
        FParametres->PlacesParJour = [temps] { return temps->GetPlacesParJour(); };
        FParametres->FuncPlaceDansLaGrilleEnJourOB = [temps](Integer APlace) { return temps->JourOBDePlace(APlace); };
        FParametres->FJoursOuvres = temps->JoursOuvres();
    }
    if (libelles)
        FParametres->LibelleHeures = [libelles](TypePositionPlage APosition, TypePlaceLibelleHeure APlace) {
            return libelles->GetHoraire(APosition, APlace);
        };
}

TFactoryTypeSemaineEtPlace::~TFactoryTypeSemaineEtPlace()
{
    Liberer(FParametres);
}

TypeSemaineEtPlace TFactoryTypeSemaineEtPlace::GetSemaineEtPlace() const
{
    return GetSemaineEtPlace(0, 0);
}

TypeSemaineEtPlace TFactoryTypeSemaineEtPlace::GetSemaineEtPlace(Integer ASemaine, Integer APlace) const
{
    TypeSemaineEtPlace valeur;
    valeur.Initialize(ASemaine, APlace, FParametres);
    return valeur;
}

TypeSemaineEtPlace TFactoryTypeSemaineEtPlace::GetSemaineEtPlace(TDateTime ADateTime) const
{
    TypeSemaineEtPlace valeur;
    valeur.Initialize(ADateTime, FParametres);
    return valeur;
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntervalSemaineEtPlace() const
{
    return GetIntervalSemaineEtPlace(0, 0, 0, 0);
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntervalSemaineEtPlace(Integer ASemaineDu, Integer APlaceDu, Integer ASemaineAu,
                                                                                 Integer APlaceAu) const
{
    TypeIntervalSemaineEtPlace intervalle;
    intervalle.Initialize(ASemaineDu, APlaceDu, ASemaineAu, APlaceAu, FParametres);
    return intervalle;
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntervalSemaineEtPlace(TDateTime ADu, TDateTime AAu) const
{
    TypeIntervalSemaineEtPlace intervalle;
    intervalle.FParametres = FParametres;
    intervalle.Du = GetSemaineEtPlace(ADu);
    intervalle.Au = GetSemaineEtPlace(AAu);
    if (FParametresTemps)
        intervalle.Au.Place += FParametresTemps->DernierePlaceJour();
    return intervalle;
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntersectionIntervals(const TypeIntervalSemaineEtPlace& AInterval1,
                                                                                const TypeIntervalSemaineEtPlace& AInterval2) const
{
    TypeIntervalSemaineEtPlace intervalle = TypeIntervalSemaineEtPlace::GetIntersection(AInterval1, AInterval2);
    intervalle.FParametres = FParametres;
    return intervalle;
}
