#include "model/ParametresOB_LibelleHeure.h"

#include "model/MethodesCalendrier.h"

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/Format.h"
#include "compat/rtl/SysUtils.h"

namespace {

constexpr Integer CMinutesParJour = 24 * 60;
constexpr Integer CChiffresHeuresMax = 7;

constexpr TypePositionPlage CPositions[2] = {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin};
constexpr TypeVisibiliteHoraire CVisibilites[4] = {TypeVisibiliteHoraire::VH_EcranKrt, TypeVisibiliteHoraire::VH_ImpressionKrt,
                                                   TypeVisibiliteHoraire::VH_EcranPlanning, TypeVisibiliteHoraire::VH_ImpressionPlanning};

// Digits only, with an optional leading "-".
bool LireEntierStrict(const QString& ATexte, Integer& AValeur)
{
    if (ATexte.isEmpty())
        return false;
    for (qsizetype i = 0; i < ATexte.size(); ++i) {
        const QChar c = ATexte.at(i);
        if (!(c >= u'0' && c <= u'9') && !(i == 0 && c == u'-'))
            return false;
    }
    return TryStrToInt(ATexte, AValeur);
}

Integer DivisionPlancher(Integer A, Integer B)
{
    Integer q = A / B;
    if ((A % B != 0) && ((A < 0) != (B < 0)))
        --q;
    return q;
}

} // namespace

// ---------------------------------------------------------------------------
// Hour texts

QString LettreHeure()
{
    return RS_ParametresOB_LibelleHeure::SLettreHeure.Texte();
}

void LireHoraire(const QString& AHoraire, Integer& AHeures, Integer& AMinutes)
{
    const QString lettre = LettreHeure();
    const qsizetype p = lettre.isEmpty() ? -1 : AHoraire.indexOf(lettre);
    QString heures = AHoraire;
    QString minutes = QStringLiteral("0");
    if (p >= 0) {
        heures = Trim(AHoraire.left(p));
        minutes = Trim(AHoraire.mid(p + lettre.size()));
        if (minutes.isEmpty())
            minutes = QStringLiteral("0");
    }
    AHeures = StrToIntDef(Trim(heures), 0);
    AMinutes = p >= 0 ? StrToIntDef(minutes, 0) : 0;
}

QString FormaterHoraire(Integer AHeures, Integer AMinutes, QChar ARemplissage, Boolean A24Heures)
{
    Integer heures = AHeures;
    Integer minutes = AMinutes;
    if (minutes < 0) {
        minutes += 60;
        --heures;
    } else if (minutes >= 60) {
        minutes -= 60;
        ++heures;
    }
    if (heures < 0)
        heures += 24;
    if (A24Heures)
        heures %= 24;
    const QString texteHeures = Trim(QString::number(heures).rightJustified(2, ARemplissage));
    return Format(RS_ParametresOB_LibelleHeure::SFormatHoraire.Texte(), {texteHeures, Format(u"%.2d", {minutes})});
}

QString MinutesEnHoraire(Integer AMinutes)
{
    const Integer minutes = AMinutes - DivisionPlancher(AMinutes, CMinutesParJour) * CMinutesParJour;
    return FormaterHoraire(minutes / 60, minutes % 60, u'0', true);
}

Integer HoraireEnMinutes(const QString& AHoraire)
{
    const QString lettre = LettreHeure();
    if (AHoraire.isEmpty())
        return CHoraireInvalide;
    const QChar premier = AHoraire.at(0);
    if (!(premier >= u'0' && premier <= u'9') && premier != u'-')
        return CHoraireInvalide;
    for (qsizetype i = 1; i < AHoraire.size(); ++i) {
        const QChar c = AHoraire.at(i);
        if (!(c >= u'0' && c <= u'9') && !lettre.contains(c))
            return CHoraireInvalide;
    }
    const qsizetype p = lettre.isEmpty() ? -1 : AHoraire.indexOf(lettre);
    const QString texteHeures = p >= 0 ? AHoraire.left(p) : AHoraire;
    Integer heures = 0;
    if (texteHeures.size() > CChiffresHeuresMax || !LireEntierStrict(texteHeures, heures))
        return CHoraireInvalide;
    Integer minutes = 0;
    if (p >= 0) {
        const QString texteMinutes = AHoraire.mid(p + lettre.size());
        if (!texteMinutes.isEmpty()) {
            if (texteMinutes.size() > 2 || !LireEntierStrict(texteMinutes, minutes))
                minutes = 0;
            else if (texteMinutes.size() == 1)
                minutes *= 10;
            if (minutes >= 60)
                minutes = 0;
        }
    }
    return heures * 60 + minutes;
}

Boolean EstLibelleHoraireValide(const QString& AHoraire)
{
    const QString lettre = LettreHeure();
    if (AHoraire.size() != 5 || lettre.isEmpty())
        return false;
    const auto chiffre = [](QChar c) { return c >= u'0' && c <= u'9'; };
    return (chiffre(AHoraire.at(0)) || AHoraire.at(0) == u' ') && chiffre(AHoraire.at(1)) && AHoraire.at(2) == lettre.at(0) &&
           chiffre(AHoraire.at(3)) && chiffre(AHoraire.at(4));
}

QString ChaineEspace()
{
    return QStringLiteral(" ");
}

QString FormaterDureeSelonAffichage(Int64 ASecondes, TypeAffichageDuree AAffichage, const QString& ASeparateur, Boolean AFormatDebut,
                                    Boolean AAvecTempsEnChaine)
{
    if (AAvecTempsEnChaine && !AFormatDebut)
        return TCustomTime::TempsEnChaine(ASecondes, AAffichage == TypeAffichageDuree::TAD_Centieme);
    const QString formatHeures = AFormatDebut ? QStringLiteral("#0") : QStringLiteral("0");
    if (AAffichage == TypeAffichageDuree::TAD_Centieme)
        return TCustomTime::FormaterHeure(ASecondes, TypeFormatHeure::FH_CentiemesHeures, QStringLiteral(","), formatHeures,
                                          QStringLiteral("00"));
    return TCustomTime::FormaterHeure(ASecondes, TypeFormatHeure::FH_HeuresMinutes,
                                      ASeparateur.isEmpty() ? QStringLiteral("h") : ASeparateur, formatHeures, QStringLiteral("00"));
}

// ---------------------------------------------------------------------------
// TParametresLibelleHeure

Boolean TParametresLibelleHeure::GetVisible(TypeVisibiliteHoraire AVisibilite, TypePositionPlage APosition,
                                            TypePlaceLibelleHeure APlace) const
{
    switch (AVisibilite) {
    case TypeVisibiliteHoraire::VH_EcranKrt:
        return GetVisibleEcranKrt(APosition, APlace);
    case TypeVisibiliteHoraire::VH_ImpressionKrt:
        return GetVisibleImpressionKrt(APosition, APlace);
    case TypeVisibiliteHoraire::VH_EcranPlanning:
        return GetVisibleEcranPlanning(APosition, APlace);
    case TypeVisibiliteHoraire::VH_ImpressionPlanning:
        return GetVisibleImpressionPlanning(APosition, APlace);
    }
    LeverErreurEtendue();
}

void TParametresLibelleHeure::SetVisible(TypeVisibiliteHoraire AVisibilite, TypePositionPlage APosition, TypePlaceLibelleHeure APlace,
                                         Boolean AValeur)
{
    switch (AVisibilite) {
    case TypeVisibiliteHoraire::VH_EcranKrt:
        SetVisibleEcranKrt(APosition, APlace, AValeur);
        return;
    case TypeVisibiliteHoraire::VH_ImpressionKrt:
        SetVisibleImpressionKrt(APosition, APlace, AValeur);
        return;
    case TypeVisibiliteHoraire::VH_EcranPlanning:
        SetVisibleEcranPlanning(APosition, APlace, AValeur);
        return;
    case TypeVisibiliteHoraire::VH_ImpressionPlanning:
        SetVisibleImpressionPlanning(APosition, APlace, AValeur);
        return;
    }
    LeverErreurEtendue();
}

TypeInfosHeure TParametresLibelleHeure::Infos(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) const
{
    TypeInfosHeure infos;
    infos.StrHeure = GetHoraire(APosition, APlace);
    infos.VisibleEcranKrt = GetVisibleEcranKrt(APosition, APlace);
    infos.VisibleImpressionKrt = GetVisibleImpressionKrt(APosition, APlace);
    infos.VisibleEcranPlanning = GetVisibleEcranPlanning(APosition, APlace);
    infos.VisibleImpressionPlanning = GetVisibleImpressionPlanning(APosition, APlace);
    return infos;
}

void TParametresLibelleHeure::StockerDirectement(TypePositionPlage APosition, TypePlaceLibelleHeure APlace, const QString& AHoraire,
                                                 Boolean AVisible)
{
    // The description's place bounds are those of the labels' type.
    static_assert(std::tuple_size_v<decltype(FHoraire)::value_type> == std::size_t(NombrePlacesLibelleHeure));
    const auto position = std::size_t(PositionIndice(Integer(APosition), 0, NombreValeursEnum<TypePositionPlage>() - 1));
    const auto place = std::size_t(PositionIndice(APlace, PlaceLibelleHeureMin, PlaceLibelleHeureMax));
    FHoraire[position][place] = AHoraire;
    FVisibleEcranKrt[position][place] = AVisible;
    FVisibleImpressionKrt[position][place] = AVisible;
    FVisibleEcranPlanning[position][place] = AVisible;
    FVisibleImpressionPlanning[position][place] = AVisible;
}

Integer TParametresLibelleHeure::DernierePlace() const
{
    if (!ParametresTemps())
        return -1;
    return qMin(ParametresTemps()->DernierePlaceJour(), PlaceLibelleHeureMax);
}

void TParametresLibelleHeure::InitialiserParDefaut()
{
    RemplirHorairesDepuis(0, QStringLiteral("8") + LettreHeure(), true);
}

void TParametresLibelleHeure::RemplirHoraires(TypePlaceLibelleHeure APlace, TypePositionPlage APosition, Boolean ASeulementSiRenseigne,
                                              Boolean ADecaler, const QString& AHoraire)
{
    if (!ADecaler) {
        RemplirHorairesDepuis(APlace, AHoraire, false);
        return;
    }
    const QString present = GetHoraire(APosition, APlace);
    const Integer minutesNouvelles = HoraireEnMinutes(AHoraire);
    const Integer minutesPresentes = HoraireEnMinutes(present);
    // A text that reads as no hour gives no difference to apply: it is
    // stored as it is, like a label edited where none was.
    if (!ASeulementSiRenseigne || AHoraire.isEmpty() || present.isEmpty() || minutesNouvelles == CHoraireInvalide ||
        minutesPresentes == CHoraireInvalide) {
        SetHoraire(APosition, APlace, AHoraire);
        return;
    }
    const Integer ecart = minutesNouvelles - minutesPresentes;
    const Integer derniere = ParametresTemps() ? qMin(ParametresTemps()->GetPlacesParJour(), PlaceLibelleHeureMax) : APlace;
    for (Integer i = APlace; i <= derniere; ++i) {
        for (TypePositionPlage position : CPositions) {
            const QString libelle = GetHoraire(position, i);
            if (!EstLibelleHoraireValide(libelle)) {
                SetHoraire(position, i, QString());
                continue;
            }
            if (position == TypePositionPlage::H_Debut && i == APlace && APosition == TypePositionPlage::H_Fin)
                continue;
            SetHoraire(position, i, MinutesEnHoraire(HoraireEnMinutes(libelle) + ecart));
        }
    }
}

void TParametresLibelleHeure::RemplirHorairesDepuis(TypePlaceLibelleHeure APlace, const QString& AHoraire, Boolean ADirect)
{
    TParametresTemps* temps = ParametresTemps();
    if (!temps)
        return;
    // A frame with fewer places than hours has no length of place to count
    // with: nothing is filled.
    const Integer parHeure = temps->PlacesParHeure();
    if (parHeure <= 0)
        return;
    const Integer minutesParPlace = 60 / parHeure;
    Integer heures = 0, minutes = 0;
    LireHoraire(AHoraire, heures, minutes);
    const Integer depart = heures * 60 + minutes;
    const Integer derniere = qMin(temps->GetPlacesParJour(), PlaceLibelleHeureMax);
    for (Integer k = qMax(APlace, PlaceLibelleHeureMin), g = 0; k <= derniere; ++k, ++g) {
        const QString debut = MinutesEnHoraire(depart + g * minutesParPlace);
        const QString fin = MinutesEnHoraire(depart + (g + 1) * minutesParPlace);
        const Boolean debutVisible = k % parHeure == 0;
        const Boolean finVisible = (k + 1) % parHeure == 0;
        if (ADirect) {
            StockerDirectement(TypePositionPlage::H_Debut, k, debut, debutVisible);
            StockerDirectement(TypePositionPlage::H_Fin, k, fin, finVisible);
            continue;
        }
        SetHoraire(TypePositionPlage::H_Debut, k, debut);
        SetHoraire(TypePositionPlage::H_Fin, k, fin);
        for (TypeVisibiliteHoraire v : CVisibilites) {
            SetVisible(v, TypePositionPlage::H_Debut, k, debutVisible);
            SetVisible(v, TypePositionPlage::H_Fin, k, finVisible);
        }
    }
}

void TParametresLibelleHeure::NormaliserVisibilites()
{
    const Integer derniere = DernierePlace();
    if (derniere < 0)
        return;
    for (TypeVisibiliteHoraire v : CVisibilites) {
        SetVisible(v, TypePositionPlage::H_Debut, 0, true);
        SetVisible(v, TypePositionPlage::H_Fin, derniere, true);
        for (Integer i = 0; i < derniere; ++i)
            SetVisible(v, TypePositionPlage::H_Fin, i, GetVisible(v, TypePositionPlage::H_Debut, i + 1));
    }
}

TIntegerDynArray TParametresLibelleHeure::PlacesVisibles(TypeVisibiliteHoraire AVisibilite) const
{
    TIntegerDynArray places;
    const Integer derniere = DernierePlace();
    for (Integer i = 0; i <= derniere; ++i)
        if (GetVisible(AVisibilite, TypePositionPlage::H_Debut, i))
            places.append(i);
    return places;
}

TLibellesPlages* TParametresLibelleHeure::LibellesPlagesDuJour() const
{
    TStringDynArray debut, fin;
    const Integer derniere = DernierePlace();
    for (Integer i = 0; i <= derniere; ++i) {
        debut.append(GetHoraire(TypePositionPlage::H_Debut, i));
        fin.append(GetHoraire(TypePositionPlage::H_Fin, i));
    }
    auto* libelles = Nouveau<TLibellesPlages>();
    libelles->SetDebut(debut);
    libelles->SetFin(fin);
    return libelles;
}

Boolean TParametresLibelleHeure::HorairesIncomplets() const
{
    const Integer derniere = DernierePlace();
    for (Integer i = 0; i <= derniere; ++i) {
        for (TypePositionPlage position : CPositions) {
            const QString libelle = GetHoraire(position, i);
            if (libelle.isEmpty() || libelle == FormaterHoraire(0, 0))
                return true;
        }
    }
    return false;
}
