#pragma once
// The hour labels of the base: the clock time shown at each end of every
// place of a day ("08h00" at the start of place 0, "08h30" at its end), with
// whether it is shown on the timetable grids and the plannings, on screen
// and in print; the reading and writing of hour texts (hours, the hour
// letter, two-digit minutes); and the texts of durations.

#include "model/ParametresOB_Temps.h"
#include "model/Type_StrLibelleHeure.h"

#include "core/xi/ParametresBase.h"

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

// The read interface of the set: one getter per field, each taking the end
// and the place.
struct IParametresLibelleHeure : virtual IInterface
{
    CV_INTERFACE(IParametresLibelleHeure, IInterface, "{976C039A-1FBB-4CA4-A1DD-8D66AC855403}")
    virtual QString GetHoraire(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) const = 0;
    virtual Boolean GetVisibleEcranKrt(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) const = 0;
    virtual Boolean GetVisibleImpressionKrt(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) const = 0;
    virtual Boolean GetVisibleEcranPlanning(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) const = 0;
    virtual Boolean GetVisibleImpressionPlanning(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) const = 0;

protected:
    ~IParametresLibelleHeure() = default;
};

// The write interface: the matching setters, the value last.
struct IParametresLibelleHeureRW : virtual IParametresLibelleHeure
{
    CV_INTERFACE(IParametresLibelleHeureRW, IParametresLibelleHeure, "{986B009B-7E04-47FF-A52E-AD3B8F6CB433}")
    virtual void SetHoraire(TypePositionPlage APosition, TypePlaceLibelleHeure APlace, const QString& AValeur) = 0;
    virtual void SetVisibleEcranKrt(TypePositionPlage APosition, TypePlaceLibelleHeure APlace, Boolean AValeur) = 0;
    virtual void SetVisibleImpressionKrt(TypePositionPlage APosition, TypePlaceLibelleHeure APlace, Boolean AValeur) = 0;
    virtual void SetVisibleEcranPlanning(TypePositionPlage APosition, TypePlaceLibelleHeure APlace, Boolean AValeur) = 0;
    virtual void SetVisibleImpressionPlanning(TypePositionPlage APosition, TypePlaceLibelleHeure APlace, Boolean AValeur) = 0;

protected:
    ~IParametresLibelleHeureRW() = default;
};

// The stored fields: five arrays over both ends (TypePositionPlage) and the
// 145 place indices, with their setters and written form, in the common
// form of the parameter sets. Each field has two indices, so its
// modification carries three parameters: the position and the place as
// Integers, then the value. No field has a notification tag: changes of the
// labels publish nothing.
class TParametresLibelleHeure_Base : public TParametresBase, public virtual IParametresLibelleHeureRW
{
    CV_CLASSE(TParametresLibelleHeure_Base, TParametresBase)
    CV_INTERFACES(TParametresLibelleHeure_Base, IParametresLibelleHeure, IParametresLibelleHeureRW)

    TParametresLibelleHeure_Base() = default;

    // Outside the ranges: ERangeError.
    QString GetHoraire(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) const override
    {
        return Infos(APosition, APlace).StrHeure;
    }
    Boolean GetVisibleEcranKrt(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) const override
    {
        return Infos(APosition, APlace).VisibleEcranKrt;
    }
    Boolean GetVisibleImpressionKrt(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) const override
    {
        return Infos(APosition, APlace).VisibleImpressionKrt;
    }
    Boolean GetVisibleEcranPlanning(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) const override
    {
        return Infos(APosition, APlace).VisibleEcranPlanning;
    }
    Boolean GetVisibleImpressionPlanning(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) const override
    {
        return Infos(APosition, APlace).VisibleImpressionPlanning;
    }
    Boolean GetVisible(TypeVisibiliteHoraire AVisibilite, TypePositionPlage APosition, TypePlaceLibelleHeure APlace) const;
    // Both ends of a place with their visibility.
    const TypeInfosHeure& Infos(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) const;

    void SetHoraire(TypePositionPlage APosition, TypePlaceLibelleHeure APlace, const QString& AValeur) override;
    void SetVisibleEcranKrt(TypePositionPlage APosition, TypePlaceLibelleHeure APlace, Boolean AValeur) override
    {
        SetVisible(TypeVisibiliteHoraire::VH_EcranKrt, APosition, APlace, AValeur);
    }
    void SetVisibleImpressionKrt(TypePositionPlage APosition, TypePlaceLibelleHeure APlace, Boolean AValeur) override
    {
        SetVisible(TypeVisibiliteHoraire::VH_ImpressionKrt, APosition, APlace, AValeur);
    }
    void SetVisibleEcranPlanning(TypePositionPlage APosition, TypePlaceLibelleHeure APlace, Boolean AValeur) override
    {
        SetVisible(TypeVisibiliteHoraire::VH_EcranPlanning, APosition, APlace, AValeur);
    }
    void SetVisibleImpressionPlanning(TypePositionPlage APosition, TypePlaceLibelleHeure APlace, Boolean AValeur) override
    {
        SetVisible(TypeVisibiliteHoraire::VH_ImpressionPlanning, APosition, APlace, AValeur);
    }
    void SetVisible(TypeVisibiliteHoraire AVisibilite, TypePositionPlage APosition, TypePlaceLibelleHeure APlace, Boolean AValeur);

    // Field by field, each position by position, then place by place.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The setter of the number, its arguments read by name; an unknown
    // number does nothing.
    virtual void ExecuterModification(Integer ANumero, TDictionnaireParametres* AParametres);
    void AppliquerModification(Integer AIndice, TDictionnaireParametres* AParametres) override
    {
        ExecuterModification(AIndice, AParametres);
    }

protected:
    // Direct access for the stores that take no snapshot and write no
    // command (defaults).
    TypeInfosHeure& InfosModifiables(TypePositionPlage APosition, TypePlaceLibelleHeure APlace);
    static Boolean& Visibilite(TypeInfosHeure& AInfos, TypeVisibiliteHoraire AVisibilite);

    TypeTableauInfosHeure FInfos;
};

class TParametresLibelleHeure : public TParametresLibelleHeure_Base
{
    CV_CLASSE(TParametresLibelleHeure, TParametresLibelleHeure_Base)

    // The time frame is kept, not owned.
    explicit TParametresLibelleHeure(TParametresTemps* AParametresTemps) : FParametresTemps(AParametresTemps) {}

    TParametresTemps* ParametresTemps() const { return FParametresTemps; }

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

    TParametresTemps* FParametresTemps;
};
