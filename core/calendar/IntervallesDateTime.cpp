#include "core/calendar/IntervallesDateTime.h"

#include "core/serialization/Comparateurs.h"

#include "compat/rtl/Format.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The system's "no limit" for counts.
constexpr Integer SansLimite = 2147483647;

bool EstOuvert(const TypeIntervalDateTime& AIntervalle)
{
    return AIntervalle.EstOuvert();
}

// What may be written as a date: neither marker, nor a value no calendar
// holds.
bool EstDateCalendaire(TDateTime ADate)
{
    const double v = ADate.Valeur();
    return std::isfinite(v) && v != BorneDebutOuverte && std::abs(v) < BorneFinOuverte;
}

QString Litteral(QChar ACaractere)
{
    // Quoted, so that a separator that is also a format letter stays itself.
    const QChar guillemet = ACaractere == u'\'' ? u'"' : u'\'';
    return QString(guillemet) + ACaractere + guillemet;
}

// Day, separator, month and, on request, separator and two-digit year.
QString FormatDateCourtNumerique(Boolean AAvecAnnee)
{
    const QString separateur = Litteral(FormatSettings().DateSeparator);
    QString format = QStringLiteral("dd") + separateur + QStringLiteral("mm");
    if (AAvecAnnee)
        format += separateur + QStringLiteral("yy");
    return format;
}

} // namespace

// ---------------------------------------------------------------------------

Boolean ContientDate(const TIntervalDatetimeDynArray& AIntervalles, TDateTime ADate)
{
    return std::any_of(AIntervalles.cbegin(), AIntervalles.cend(),
                       [&](const TypeIntervalDateTime& i) { return i.Contient(ADate); });
}

Boolean IntersecteIntervalle(const TIntervalDatetimeDynArray& AIntervalles, const TypeIntervalDateTime& AIntervalle)
{
    return std::any_of(AIntervalles.cbegin(), AIntervalles.cend(),
                       [&](const TypeIntervalDateTime& i) { return i.EstIntersecte(AIntervalle); });
}

Boolean IntersecteIntervalles(const TIntervalDatetimeDynArray& AIntervalles1, const TIntervalDatetimeDynArray& AIntervalles2)
{
    for (const TypeIntervalDateTime& i : AIntervalles1)
        if (IntersecteIntervalle(AIntervalles2, i))
            return true;
    return false;
}

Boolean IntervallesEgaux(const TIntervalDatetimeDynArray& AIntervalles1, const TIntervalDatetimeDynArray& AIntervalles2)
{
    return AIntervalles1.size() == AIntervalles2.size()
        && std::equal(AIntervalles1.cbegin(), AIntervalles1.cend(), AIntervalles2.cbegin());
}

TIntervalDatetimeDynArray IntersectionIntervalles(const TIntervalDatetimeDynArray& A, const TIntervalDatetimeDynArray& B)
{
    TIntervalDatetimeDynArray resultat;
    for (const TypeIntervalDateTime& a : A)
        for (const TypeIntervalDateTime& b : B)
            if (a.EstIntersecte(b))
                resultat.append(TypeIntervalDateTime::Create(std::max(a.DateDebut, b.DateDebut), std::min(a.DateFin, b.DateFin)));
    return resultat;
}

TIntervalDatetimeDynArray UnionIntervallesEnJours(const TIntervalDatetimeDynArray& A, const TIntervalDatetimeDynArray& B)
{
    // Runs of day numbers merged after sorting: the same days as listing
    // every day of every interval, without walking them (an open end would
    // mean two thousand million days).
    struct TJours
    {
        double Premier;
        double Dernier;
    };
    std::vector<TJours> jours;
    jours.reserve(std::size_t(A.size() + B.size()));
    for (const TIntervalDatetimeDynArray* tableau : {&A, &B})
        for (const TypeIntervalDateTime& i : *tableau) {
            if (i.EstVide())
                continue;
            const double premier = std::trunc(i.DateDebut.Valeur());
            const double dernier = std::trunc(i.DateFin.Valeur());
            if (premier <= dernier)
                jours.push_back({premier, dernier});
        }
    std::sort(jours.begin(), jours.end(), [](const TJours& x, const TJours& y) { return x.Premier < y.Premier; });

    TIntervalDatetimeDynArray resultat;
    std::size_t k = 0;
    while (k < jours.size()) {
        TJours courant = jours[k++];
        while (k < jours.size() && jours[k].Premier <= courant.Dernier + 1.0)
            courant.Dernier = std::max(courant.Dernier, jours[k++].Dernier);
        resultat.append(TypeIntervalDateTime::Create(TDateTime(courant.Premier), TDateTime(courant.Dernier)));
    }
    return resultat;
}

TIntervalDatetimeDynArray SoustraireIntervalle(const TIntervalDatetimeDynArray& AIntervalles, const TypeIntervalDateTime& X)
{
    // The empty interval holds no day; read as the days 0 to 0 it would cut
    // an open start into a first date.
    if (X.EstVide())
        return AIntervalles;
    TIntervalDatetimeDynArray resultat;
    for (const TypeIntervalDateTime& a : AIntervalles) {
        if (a.DateDebut > X.DateFin || a.DateFin < X.DateDebut) {
            resultat.append(a);
            continue;
        }
        const TypeIntervalDateTime avant = TypeIntervalDateTime::Create(a.DateDebut, X.DateDebut - 1.0);
        if (avant.EstValide())
            resultat.append(avant);
        const TypeIntervalDateTime apres = TypeIntervalDateTime::Create(X.DateFin + 1.0, a.DateFin);
        if (apres.EstValide())
            resultat.append(apres);
    }
    return resultat;
}

TIntervalDatetimeDynArray FusionnerIntervalles(const TIntervalDatetimeDynArray& AIntervalles)
{
    if (AIntervalles.size() <= 1)
        return AIntervalles;
    TypeListeIntervalDatetime liste = TypeListeIntervalDatetime::Create(AIntervalles);
    liste.SortInPlace();
    const TIntervalDatetimeDynArray tries = liste._ItemsByRef();

    TIntervalDatetimeDynArray resultat;
    qsizetype k = 0;
    while (k < tries.size()) {
        TypeIntervalDateTime courant = tries.at(k++);
        while (k < tries.size() && tries.at(k).DateDebut <= courant.DateFin + 1.0) {
            if (tries.at(k).DateFin > courant.DateFin)
                courant.DateFin = tries.at(k).DateFin;
            ++k;
        }
        resultat.append(courant);
    }
    return resultat;
}

TIntervalDatetimeDynArray DatesEnIntervalles(const TDateTimeDynArray& ADates)
{
    TIntervalDatetimeDynArray resultat;
    resultat.reserve(ADates.size());
    for (TDateTime d : ADates)
        resultat.append(TypeIntervalDateTime::Create(d, d));
    return resultat;
}

TDateTimeDynArray DatesDesIntervalles(const TIntervalDatetimeDynArray& AIntervalles)
{
    TDateTimeDynArray resultat;
    for (const TypeIntervalDateTime& i : AIntervalles) {
        if (i.EstVide())
            continue;
        if (EstOuvert(i))
            throw EIntervalleOuvert();
        resultat.append(i.Dates());
    }
    return resultat;
}

TIntervalDatetimeDynArray JoursDesIntervalles(const TIntervalDatetimeDynArray& AIntervalles)
{
    return DatesEnIntervalles(DatesDesIntervalles(AIntervalles));
}

TIntervalDatetimeDynArray ListeIntervallesDeDates(TDateTime ADateDebut, TDateTime ADateFin)
{
    return {TypeIntervalDateTime::Create(ADateDebut, ADateFin)};
}

void BornesIntervalles(const TIntervalDatetimeDynArray& AIntervalles, TDateTime& ADateDebut, TDateTime& ADateFin)
{
    ADateDebut = TDateTime();
    ADateFin = TDateTime();
    for (const TypeIntervalDateTime& i : AIntervalles) {
        if (ADateDebut.Valeur() + ADateFin.Valeur() == 0.0) {
            ADateDebut = i.DateDebut;
            ADateFin = i.DateFin;
            continue;
        }
        if (i.DateDebut < ADateDebut)
            ADateDebut = i.DateDebut;
        if (i.DateFin > ADateFin)
            ADateFin = i.DateFin;
    }
}

Integer NombreJoursIntervalles(const TIntervalDatetimeDynArray& AIntervalles)
{
    double total = 0.0;
    for (const TypeIntervalDateTime& i : AIntervalles) {
        if (i.EstVide())
            continue;
        if (EstOuvert(i))
            return SansLimite;
        const double jours = std::trunc(i.DateFin - i.DateDebut) + 1.0;
        if (!std::isnan(jours))
            total += jours;
    }
    return Integer(std::clamp(total, -double(SansLimite), double(SansLimite)));
}

Boolean ComparerIntervalles(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B, Integer& AResultat)
{
    if (ComparerReels(A.DateDebut.Valeur(), B.DateDebut.Valeur(), AResultat))
        return true;
    return ComparerReels(A.DateFin.Valeur(), B.DateFin.Valeur(), AResultat);
}

Boolean ComparerTableauxIntervalles(const TIntervalDatetimeDynArray& A, const TIntervalDatetimeDynArray& B, Integer& AResultat)
{
    const qsizetype communs = std::min(A.size(), B.size());
    for (qsizetype k = 0; k < communs; ++k)
        if (ComparerIntervalles(A.at(k), B.at(k), AResultat))
            return true;
    AResultat = A.size() < B.size() ? -1 : (A.size() > B.size() ? 1 : 0);
    return AResultat != 0;
}

Integer TCompareIntervalDateTimeDynArray::Compare(const TIntervalDatetimeDynArray& ALeft, const TIntervalDatetimeDynArray& ARight) const
{
    if (ALeft.isEmpty() || ARight.isEmpty())
        return ALeft.isEmpty() == ARight.isEmpty() ? 0 : (ARight.isEmpty() ? -1 : 1);
    const qsizetype communs = std::min(ALeft.size(), ARight.size());
    for (qsizetype k = 0; k < communs; ++k) {
        if (ALeft.at(k) > ARight.at(k))
            return 1;
        if (ALeft.at(k) < ARight.at(k))
            return -1;
    }
    return ALeft.size() < ARight.size() ? -1 : (ALeft.size() > ARight.size() ? 1 : 0);
}

const TCompareIntervalDateTimeDynArray& TCompareIntervalDateTimeDynArray::Partage()
{
    static const TCompareIntervalDateTimeDynArray instance;
    return instance;
}

QString IntervalleEnTexte(const TypeIntervalDateTime& AIntervalle, Boolean AAvecAnnee)
{
    using namespace RS_IntervallesDateTime;
    const QString format = FormatDateCourtNumerique(AAvecAnnee);
    const bool debut = EstDateCalendaire(AIntervalle.DateDebut);
    const bool fin = EstDateCalendaire(AIntervalle.DateFin);
    const QChar espace = u' ';
    if (debut && fin) {
        const QString texteDebut = FormatDateTime(format, AIntervalle.DateDebut);
        if (AIntervalle.DateDebut == AIntervalle.DateFin)
            return SLe.Texte() + espace + texteDebut;
        return SDu.Texte() + espace + texteDebut + espace + SAu.Texte() + espace + FormatDateTime(format, AIntervalle.DateFin);
    }
    if (debut)
        return SAPartirDu.Texte() + espace + FormatDateTime(format, AIntervalle.DateDebut);
    if (fin)
        return SJusquAu.Texte() + espace + FormatDateTime(format, AIntervalle.DateFin);
    return AIntervalle.EstVide() ? QString() : SSansLimite.Texte();
}

QString IntervallesEnTexte(const TIntervalDatetimeDynArray& AIntervalles, Boolean AAvecAnnee, const QString& ASeparateur)
{
    QStringList textes;
    textes.reserve(AIntervalles.size());
    for (const TypeIntervalDateTime& i : AIntervalles)
        textes.append(IntervalleEnTexte(i, AAvecAnnee));
    return textes.join(ASeparateur);
}
