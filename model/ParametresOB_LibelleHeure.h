#pragma once
// The hour labels of the base: the clock time shown at each end of every
// place of a day ("08h00" at the start of place 0, "08h30" at its end), with
// whether it is shown on the timetable grids and the plannings, on screen
// and in print; the reading and writing of hour texts (hours, the hour
// letter, two-digit minutes); and the texts of durations.
//
// The five stored fields (the label and its four visibilities, each over
// both ends and the 145 place indices), their setters, their written form
// and the replay of their modifications come from
// ParametresOB_LibelleHeure.decl.toml.

#include "model/ParametresOB_LibelleHeure.decl.h"
#include "model/ParametresOB_Temps.h"
#include "model/Type_StrLibelleHeure.h"

#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/TypInfo.h"

#include <QString>

namespace RS_ParametresOB_LibelleHeure {
CV_RESOURCESTRING(ParametresOB_LibelleHeure, SLettreHeure, "h")
CV_RESOURCESTRING(ParametresOB_LibelleHeure, SFormatHoraire, "%sh%s")
} // namespace RS_ParametresOB_LibelleHeure

CV_ENUM(TypeAffichageDuree, TAD_Minute, TAD_Centieme)

// What HoraireEnMinutes answers for a text that is not an hour.
inline constexpr Integer CHoraireInvalide = 9999999;

// ---------------------------------------------------------------------------
// Hour texts.

// The hour letter of hour texts ("h").
QString LettreHeure();
// Hours: the trimmed text before the first hour letter; minutes: the
// trimmed text after it ("0" when empty). Without the letter the whole text
// is the hours and the minutes are 0. A part that is no integer reads 0.
void LireHoraire(const QString& AHoraire, Integer& AHeures, Integer& AMinutes);
// "08h05": one carry of minutes into the hours each way, negative hours
// taken from 24, with A24Heures the hours modulo 24; the hours filled on
// the left with ARemplissage up to two characters, then trimmed.
QString FormaterHoraire(Integer AHeures, Integer AMinutes, QChar ARemplissage = u'0', Boolean A24Heures = true);
// A number of minutes from midnight as an hour text on the 24-hour clock.
QString MinutesEnHoraire(Integer AMinutes);
// Hours x 60 + minutes; CHoraireInvalide when the text is not an hour. The
// first character is a digit or "-", the others digits or the hour letter;
// the hours at most 7 characters; minutes of one digit are tens (8h3 is
// 8h30), of more than two digits or 60 and above count 0.
Integer HoraireEnMinutes(const QString& AHoraire);
// Five characters: a digit or a space, a digit, the hour letter, two digits.
Boolean EstLibelleHoraireValide(const QString& AHoraire);
QString ChaineEspace();
// A duration in seconds: the platform's time text (with AAvecTempsEnChaine
// and without AFormatDebut); otherwise hours with hundredths ("1,50") or
// hours and minutes ("1h30", with ASeparateur when one is given); the hours
// written "0", or "#0" with AFormatDebut.
QString FormaterDureeSelonAffichage(Int64 ASecondes, TypeAffichageDuree AAffichage, const QString& ASeparateur, Boolean AFormatDebut,
                                    Boolean AAvecTempsEnChaine);

// ---------------------------------------------------------------------------

// The labels of the places of one day, for display.
class TLibellesPlages : public TObject
{
    CV_CLASSE(TLibellesPlages, TObject)

    TLibellesPlages() = default;

    const TStringDynArray& Debut() const { return FDebut; }
    const TStringDynArray& Fin() const { return FFin; }
    void SetDebut(const TStringDynArray& ADebut) { FDebut = ADebut; }
    void SetFin(const TStringDynArray& AFin) { FFin = AFin; }

private:
    TStringDynArray FDebut;
    TStringDynArray FFin;
};

// The four visibility fields.
CV_ENUM(TypeVisibiliteHoraire, VH_EcranKrt, VH_ImpressionKrt, VH_EcranPlanning, VH_ImpressionPlanning)

class TParametresLibelleHeure : public TParametresLibelleHeure_Base
{
    CV_CLASSE(TParametresLibelleHeure, TParametresLibelleHeure_Base)

    // The time frame is kept, not owned.
    explicit TParametresLibelleHeure(TParametresTemps* AParametresTemps) : TParametresLibelleHeure_Base(AParametresTemps) {}

    // One visibility field chosen by its kind, through its getter and its
    // setter; outside the ranges: ERangeError.
    Boolean GetVisible(TypeVisibiliteHoraire AVisibilite, TypePositionPlage APosition, TypePlaceLibelleHeure APlace) const;
    void SetVisible(TypeVisibiliteHoraire AVisibilite, TypePositionPlage APosition, TypePlaceLibelleHeure APlace, Boolean AValeur);
    // One end of a place with its visibility.
    TypeInfosHeure Infos(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) const;

    // The labels filled from 8h00, stored directly.
    void InitialiserParDefaut();
    // Fill mode (ADecaler false): from place APlace on, the labels of
    // successive places from the hour text AHoraire, each place lasting
    // 60 div PlacesParHeure minutes, and the visibility of the labels on
    // the hour. Shift mode: when AHoraire and the label at (APosition,
    // APlace) are both set and ASeulementSiRenseigne, every label from that
    // place on moves by the difference (the start of the edited place stays
    // when its end was edited); otherwise AHoraire is only stored there.
    // The places go up to PlacesParJour, within the 145 entries.
    void RemplirHoraires(TypePlaceLibelleHeure APlace, TypePositionPlage APosition, Boolean ASeulementSiRenseigne, Boolean ADecaler,
                         const QString& AHoraire);
    // In each visibility field the start of place 0 and the end of the last
    // place are shown, and the end of each place follows the start of the
    // next one.
    void NormaliserVisibilites();

    // The places of the day whose start label is shown, ascending.
    TIntegerDynArray PlacesVisiblesEcranKrt() const { return PlacesVisibles(TypeVisibiliteHoraire::VH_EcranKrt); }
    TIntegerDynArray PlacesVisiblesImpressionKrt() const { return PlacesVisibles(TypeVisibiliteHoraire::VH_ImpressionKrt); }
    TIntegerDynArray PlacesVisiblesEcranPlanning() const { return PlacesVisibles(TypeVisibiliteHoraire::VH_EcranPlanning); }
    TIntegerDynArray PlacesVisiblesImpressionPlanning() const { return PlacesVisibles(TypeVisibiliteHoraire::VH_ImpressionPlanning); }
    TIntegerDynArray PlacesVisibles(TypeVisibiliteHoraire AVisibilite) const;
    // A new object (the caller frees it) with the labels of the day.
    TLibellesPlages* LibellesPlagesDuJour() const;
    // Some place of the day has an empty label or "00h00".
    Boolean HorairesIncomplets() const;

private:
    // The last place of the day within the labels; -1 without places.
    Integer DernierePlace() const;
    void RemplirHorairesDepuis(TypePlaceLibelleHeure APlace, const QString& AHoraire, Boolean ADirect);
    // The defaults: the label and the same visibility in the four fields,
    // stored without snapshot, command nor notification.
    void StockerDirectement(TypePositionPlage APosition, TypePlaceLibelleHeure APlace, const QString& AHoraire, Boolean AVisible);
};
