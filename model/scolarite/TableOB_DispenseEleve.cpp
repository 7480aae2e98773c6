#include "model/scolarite/TableOB_DispenseEleve.h"

#include <algorithm>
#include <cmath>

namespace {

TypeValeursDispense ValeursDe(const TypeDispenseEleve& ADispense)
{
    TypeValeursDispense v;
    v.DateDebut = ADispense.DateDebut;
    v.DateFin = ADispense.DateFin;
    v.PlageHoraire = ADispense.PlageHoraire;
    v.PlaceDebut = ADispense.PlaceDebut;
    v.PlaceFin = ADispense.PlaceFin;
    v.Jours = ADispense.PeriodiciteJour;
    v.PeriodiciteSemaine = ADispense.PeriodiciteSemaine;
    return v;
}

bool MemesValeurs(const TypeValeursDispense& A, const TypeValeursDispense& B)
{
    return A.DateDebut.Valeur() == B.DateDebut.Valeur() && A.DateFin.Valeur() == B.DateFin.Valeur() &&
           A.PlageHoraire == B.PlageHoraire && A.PlaceDebut == B.PlaceDebut && A.PlaceFin == B.PlaceFin && A.Jours == B.Jours &&
           A.PeriodiciteSemaine == B.PeriodiciteSemaine;
}

} // namespace

TCardinalDynArray TXiDispenseEleve::ListeParModifiant(Cardinal ANumero, TypeGenreModifiant AGenre) const
{
    TypeDispenseEleve cle{};
    cle.Modifiant.Genre = AGenre;
    cle.Modifiant.Numero = ANumero;
    return IndexModifiant()->GetNumerosArticles(cle);
}

TIntervalDatetimeDynArray TXiDispenseEleve::DatesDeSerie(TDateTime ADebut, TDateTime AFin, TypeGenrePlageHoraire APlage,
                                                         Integer APeriodiciteSemaine, TypeEnsembleJoursOB AJours,
                                                         const TIntervalDatetimeDynArray& ASupprimees) const
{
    (void)APlage;
    TIntervalDatetimeDynArray resultat;
    if (APeriodiciteSemaine < 1)
        return resultat;
    // Whole days, as numbers: an open end is a huge date that the school
    // year cuts down.
    double fin = std::floor(AFin.Valeur());
    if (Temps())
        fin = std::min(fin, std::floor(Temps()->DateFinDerniereSemaine().Valeur()));
    double jour = std::floor(ADebut.Valeur());
    Integer semaine = 0;
    // Whole weeks before the year are passed over at once: they keep the
    // week count and the days of the week, and give no date of the year.
    if (Temps()) {
        const double avantAnnee = std::floor(Temps()->GetPremiereDate().Valeur()) - 7;
        if (jour < avantAnnee) {
            const double semainesSautees = std::floor((avantAnnee - jour) / 7);
            jour += 7 * semainesSautees;
            semaine = Integer(std::fmod(semainesSautees, double(APeriodiciteSemaine)));
        }
    }
    bool ouvert = false;
    double debutRun = 0, finRun = 0;
    const auto fermer = [&] {
        if (ouvert)
            resultat.append(TypeIntervalDateTime::Create(TDateTime(debutRun), TDateTime(finRun)));
        ouvert = false;
    };
    for (; jour <= fin; jour += 1) {
        const Integer jourSemaine = DayOfTheWeek(TDateTime(jour));
        if (semaine % APeriodiciteSemaine == 0 && AJours.Contient(TypeJourOB(jourSemaine))) {
            if (!ouvert)
                debutRun = jour;
            ouvert = true;
            finRun = jour;
        } else
            fermer();
        if (jourSemaine == 7)
            ++semaine;
    }
    fermer();
    for (const TypeIntervalDateTime& supprimee : ASupprimees)
        resultat = SoustraireIntervalle(resultat, supprimee);
    return resultat;
}

TIntervalDatetimeDynArray TXiDispenseEleve::DatesDeDispense(Cardinal ANumero) const
{
    const TypeDispenseEleve* d = Contenu(ANumero);
    if (!d)
        return {};
    return DatesDeSerie(d->DateDebut, d->DateFin, d->PlageHoraire, d->PeriodiciteSemaine, d->PeriodiciteJour,
                        d->OccurrenceSerieSupprimer);
}

TCardinalDynArray TXiDispenseEleve::ListeParEleveSurPeriode(Cardinal AEleve, const TypeIntervalDateTime& APeriode) const
{
    TCardinalDynArray resultat;
    for (const Cardinal n : ListeParEleve(AEleve))
        if (IntersecteIntervalle(DatesDeDispense(n), APeriode))
            resultat.append(n);
    std::sort(resultat.begin(), resultat.end());
    return resultat;
}

QString TXiDispenseEleve::TexteNombreJours(Cardinal ANumero) const
{
    const TypeDispenseEleve* d = Contenu(ANumero);
    if (!d)
        return {};
    const Integer restants = NombreJoursIntervalles(DatesDeDispense(ANumero));
    const Integer serie = NombreJoursIntervalles(
        DatesDeSerie(d->DateDebut, d->DateFin, d->PlageHoraire, d->PeriodiciteSemaine, d->PeriodiciteJour, {}));
    QString texte = QStringLiteral(" (") + QString::number(restants);
    if (restants < serie)
        texte += QStringLiteral("/") + QString::number(serie);
    return texte + QStringLiteral(")");
}

TCardinalDynArray TXiDispenseEleve::ListeDoublons(Cardinal AEleve, Cardinal AMatiere, const TypeValeursDispense& AValeurs) const
{
    TCardinalDynArray resultat;
    for (const Cardinal n : ListeParEleveEtMatiere(AEleve, AMatiere)) {
        const TypeDispenseEleve* d = Contenu(n);
        if (d && MemesValeurs(ValeursDe(*d), AValeurs))
            resultat.append(n);
    }
    std::sort(resultat.begin(), resultat.end());
    return resultat;
}

Integer TXiDispenseEleve::ControlerCreation(Cardinal AEleve, Cardinal AMatiere, const TypeValeursDispense& AValeurs) const
{
    if (!ListeDoublons(AEleve, AMatiere, AValeurs).isEmpty())
        return CDispenseExisteDeja;
    if (DatesDeSerie(AValeurs.DateDebut, AValeurs.DateFin, AValeurs.PlageHoraire, AValeurs.PeriodiciteSemaine, AValeurs.Jours, {})
            .isEmpty())
        return CDispenseSerieVide;
    return CDispenseValide;
}

Integer TXiDispenseEleve::ControlerModification(Cardinal ANumero, Cardinal AMatiere, const TypeValeursDispense& AValeurs,
                                                const TIntervalDatetimeDynArray& ASupprimees) const
{
    const TypeDispenseEleve* d = Contenu(ANumero);
    if (!d)
        return CDispenseValide;
    const TCardinalDynArray doublons = ListeDoublons(d->NumeroEleve, AMatiere, AValeurs);
    if (!doublons.isEmpty())
        return doublons.size() == 1 && doublons.first() == ANumero ? CDispenseInchangee : CDispenseExisteDeja;
    if (DatesDeSerie(AValeurs.DateDebut, AValeurs.DateFin, AValeurs.PlageHoraire, AValeurs.PeriodiciteSemaine, AValeurs.Jours,
                     ASupprimees)
            .isEmpty())
        return CDispenseSerieVide;
    return CDispenseValide;
}
