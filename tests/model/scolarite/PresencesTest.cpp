// Absences, lateness and exemptions: overlaps of absences across weeks, the
// series of an exemption with its removed occurrences, the year that bounds
// an open series, and the check codes of a creation or a change.

#include "model/scolarite/SupportScolarite.h"
#include "model/TableOB_MotifAbsence.h"

namespace {

using namespace Qt::StringLiterals;

struct Presences : BaseScolarite
{
    Cardinal Alice = Eleve(u"Alice"_s), Bruno = Eleve(u"Bruno"_s);
    Cardinal Maths = Matiere(u"Maths"_s), Sport = Matiere(u"Sport"_s);
    Cardinal Motif = Ajouter<TXiMotifAbsence>([](TypeMotifAbsence& m) { m.Libelle = u"Maladie"_s; });
    TXiDispenseEleve* Dispenses = Table<TXiDispenseEleve>();

    static TypeEnsembleJoursOB Jours(std::initializer_list<TypeJourOB> AJours)
    {
        TypeEnsembleJoursOB jours;
        for (const TypeJourOB j : AJours)
            jours.Inclure(j);
        return jours;
    }
    static TypeIntervalDateTime Du(TDateTime ADebut, TDateTime AFin) { return TypeIntervalDateTime::Create(ADebut, AFin); }
    TypeValeursDispense Valeurs(TDateTime ADebut, TDateTime AFin, TypeEnsembleJoursOB AJours, Integer APas = 1) const
    {
        TypeValeursDispense v;
        v.DateDebut = ADebut;
        v.DateFin = AFin;
        v.PlageHoraire = TypeGenrePlageHoraire::PH_Journee;
        v.Jours = AJours;
        v.PeriodiciteSemaine = APas;
        return v;
    }
    Cardinal Dispense(Cardinal AEleve, Cardinal AMatiere, const TypeValeursDispense& AValeurs,
                      const TIntervalDatetimeDynArray& ASupprimees = {})
    {
        return Ajouter<TXiDispenseEleve>([&](TypeDispenseEleve& d) {
            d.NumeroEleve = AEleve;
            d.NumeroMatiere = AMatiere;
            d.DateDebut = AValeurs.DateDebut;
            d.DateFin = AValeurs.DateFin;
            d.PlageHoraire = AValeurs.PlageHoraire;
            d.PeriodiciteJour = AValeurs.Jours;
            d.PeriodiciteSemaine = AValeurs.PeriodiciteSemaine;
            d.OccurrenceSerieSupprimer = ASupprimees;
        });
    }
    Cardinal Absence(Cardinal AEleve, Cardinal AS1, Integer AP1, Cardinal AS2, Integer AP2, bool AReglee)
    {
        return Ajouter<TXiAbsenceEleve>([&](TypeAbsenceEleve& a) {
            a.NumeroEleve = AEleve;
            a.SemaineDebut = AS1;
            a.PlaceDebut = AP1;
            a.SemaineFin = AS2;
            a.PlaceFin = AP2;
            a.Reglee = AReglee;
            a.NumeroMotifAbsence = Motif;
        });
    }
};

TEST_F(Presences, LaSerieDUneDispenseSuitLesJoursEtLePasDesSemaines)
{
    const TypeEnsembleJoursOB lundiMardi = Jours({TypeJourOB::OB_Lundi, TypeJourOB::OB_Mardi});
    const TDateTime d1 = Jour(2024, 1, 1), d14 = Jour(2024, 1, 14);
    struct Cas
    {
        const char* Nom;
        Integer Pas;
        TIntervalDatetimeDynArray Supprimees;
        TIntervalDatetimeDynArray Attendu;
    };
    const Cas cas[] = {
        {"chaque semaine", 1, {}, {Du(d1, Jour(2024, 1, 2)), Du(Jour(2024, 1, 8), Jour(2024, 1, 9))}},
        {"une semaine sur deux", 2, {}, {Du(d1, Jour(2024, 1, 2))}},
        {"le 8 retiré", 1, {Du(Jour(2024, 1, 8), Jour(2024, 1, 8))}, {Du(d1, Jour(2024, 1, 2)), Du(Jour(2024, 1, 9), Jour(2024, 1, 9))}},
        {"pas nul", 0, {}, {}},
        {"pas négatif", -3, {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(Dispenses->DatesDeSerie(d1, d14, TypeGenrePlageHoraire::PH_Journee, c.Pas, lundiMardi, c.Supprimees), c.Attendu);
    }
    // The time of day of the first date is dropped.
    EXPECT_EQ(Dispenses->DatesDeSerie(TDateTime(d1.Valeur() + 0.75), d14, TypeGenrePlageHoraire::PH_Matin, 2, lundiMardi, {}),
              TIntervalDatetimeDynArray({Du(d1, Jour(2024, 1, 2))}));

    const Cardinal n = Dispense(Alice, Sport, Valeurs(d1, d14, lundiMardi), {Du(Jour(2024, 1, 8), Jour(2024, 1, 8))});
    EXPECT_EQ(Dispenses->DatesDeDispense(n).size(), 2);
    EXPECT_EQ(Dispenses->TexteNombreJours(n), u" (3/4)"_s);
    const Cardinal entiere = Dispense(Alice, Maths, Valeurs(d1, d14, lundiMardi));
    EXPECT_EQ(Dispenses->TexteNombreJours(entiere), u" (4)"_s);
    EXPECT_TRUE(Dispenses->DatesDeDispense(0).isEmpty());
    EXPECT_EQ(Dispenses->GetPlageHoraire(0), TypeGenrePlageHoraire::PH_Journee);

    // Over a period: the 9th is in the series, the 3rd to the 7th is not.
    EXPECT_EQ(Dispenses->ListeParEleveSurPeriode(Alice, Du(Jour(2024, 1, 9), Jour(2024, 1, 9))), TCardinalDynArray({n, entiere}));
    EXPECT_EQ(Dispenses->ListeParEleveSurPeriode(Alice, Du(Jour(2024, 1, 3), Jour(2024, 1, 7))), TCardinalDynArray());
    EXPECT_EQ(Dispenses->ListeParEleveSurPeriode(Alice, Du(Jour(2024, 1, 8), Jour(2024, 1, 8))), TCardinalDynArray({entiere}));
}

TEST_F(Presences, UneFinOuverteSArreteALaFinDeLAnnee)
{
    // 40 weeks from Monday 1 January: the last Monday is 30 September.
    const TIntervalDatetimeDynArray serie = Dispenses->DatesDeSerie(
        Jour(2024, 1, 1), TDateTime(2147483647.0), TypeGenrePlageHoraire::PH_Journee, 1, Jours({TypeJourOB::OB_Lundi}), {});
    ASSERT_EQ(serie.size(), 40);
    EXPECT_EQ(serie.last(), Du(Jour(2024, 9, 30), Jour(2024, 9, 30)));
    // Every day of the week: one run up to the Sunday of the last week.
    const TIntervalDatetimeDynArray tous = Dispenses->DatesDeSerie(
        Jour(2024, 1, 1), TDateTime(2147483647.0), TypeGenrePlageHoraire::PH_Journee, 1,
        Jours({TypeJourOB::OB_Lundi, TypeJourOB::OB_Mardi, TypeJourOB::OB_Mercredi, TypeJourOB::OB_Jeudi, TypeJourOB::OB_Vendredi,
               TypeJourOB::OB_Samedi, TypeJourOB::OB_Dimanche}),
        {});
    EXPECT_EQ(tous, TIntervalDatetimeDynArray({Du(Jour(2024, 1, 1), Jour(2024, 10, 6))}));
    // A start long before the year keeps the step of weeks counted from it;
    // the series still holds only dates of the year.
    const TIntervalDatetimeDynArray ancienne = Dispenses->DatesDeSerie(
        Jour(2023, 12, 18), Jour(2024, 1, 14), TypeGenrePlageHoraire::PH_Journee, 2, Jours({TypeJourOB::OB_Lundi}), {});
    EXPECT_EQ(ancienne, TIntervalDatetimeDynArray({Du(Jour(2024, 1, 1), Jour(2024, 1, 1))}));
    const TIntervalDatetimeDynArray lointaine = Dispenses->DatesDeSerie(
        TDateTime(Jour(2024, 1, 1).Valeur() - 7 * 1000000.0 - 14), TDateTime(2147483647.0), TypeGenrePlageHoraire::PH_Journee, 2,
        Jours({TypeJourOB::OB_Lundi}), {});
    ASSERT_EQ(lointaine.size(), 20);
    EXPECT_EQ(lointaine.first(), Du(Jour(2024, 1, 1), Jour(2024, 1, 1)));
}

TEST_F(Presences, CodesDeControleDUneDispense)
{
    const TypeEnsembleJoursOB lundiMardi = Jours({TypeJourOB::OB_Lundi, TypeJourOB::OB_Mardi});
    const TypeValeursDispense janvier = Valeurs(Jour(2024, 1, 1), Jour(2024, 1, 14), lundiMardi);
    const TypeValeursDispense fevrier = Valeurs(Jour(2024, 2, 5), Jour(2024, 2, 18), lundiMardi);
    // Saturdays only, between a Monday and a Friday: nothing.
    const TypeValeursDispense sansJour = Valeurs(Jour(2024, 1, 1), Jour(2024, 1, 5), Jours({TypeJourOB::OB_Samedi}));

    EXPECT_EQ(Dispenses->ControlerCreation(Alice, Sport, janvier), CDispenseValide);
    EXPECT_EQ(Dispenses->ControlerCreation(Alice, Sport, sansJour), CDispenseSerieVide);
    EXPECT_EQ(Dispenses->ControlerCreation(Alice, Sport, Valeurs(Jour(2024, 1, 1), Jour(2024, 1, 14), lundiMardi, 0)),
              CDispenseSerieVide);

    const Cardinal n = Dispense(Alice, Sport, janvier);
    const Cardinal m = Dispense(Alice, Sport, fevrier);
    EXPECT_EQ(Dispenses->ControlerCreation(Alice, Sport, janvier), CDispenseExisteDeja);
    // Another student, another subject, another date: no duplicate.
    EXPECT_EQ(Dispenses->ControlerCreation(Bruno, Sport, janvier), CDispenseValide);
    EXPECT_EQ(Dispenses->ControlerCreation(Alice, Maths, janvier), CDispenseValide);
    TypeValeursDispense autreFin = janvier;
    autreFin.DateFin = TDateTime(janvier.DateFin.Valeur() + 0.5);
    EXPECT_EQ(Dispenses->ControlerCreation(Alice, Sport, autreFin), CDispenseValide);
    EXPECT_EQ(Dispenses->ListeDoublons(Alice, Sport, janvier), TCardinalDynArray({n}));

    EXPECT_EQ(Dispenses->ControlerModification(n, Sport, janvier, {}), CDispenseInchangee);
    EXPECT_EQ(Dispenses->ControlerModification(n, Sport, fevrier, {}), CDispenseExisteDeja);
    EXPECT_EQ(Dispenses->ControlerModification(n, Maths, janvier, {}), CDispenseValide);
    EXPECT_EQ(Dispenses->ControlerModification(n, Maths, janvier, {Du(Jour(2024, 1, 1), Jour(2024, 1, 14))}), CDispenseSerieVide);
    EXPECT_EQ(Dispenses->ControlerModification(m + 10, Sport, janvier, {}), CDispenseValide);
}

TEST_F(Presences, AbsencesQuiChevauchentUnIntervalle)
{
    const Cardinal a = Absence(Alice, 3, 10, 5, 2, false);
    const Cardinal b = Absence(Alice, 1, 0, 1, 4, true);
    const Cardinal c = Absence(Alice, 4, 6, 4, 8, true);
    const Cardinal d = Absence(Bruno, 4, 0, 4, 1, false);
    TXiAbsenceEleve* absences = Table<TXiAbsenceEleve>();

    struct Cas
    {
        const char* Nom;
        Cardinal S1;
        Integer P1;
        Cardinal S2;
        Integer P2;
        bool Reglees, NonReglees;
        TCardinalDynArray Attendu;
    };
    const Cas cas[] = {
        {"au milieu d'une absence sur trois semaines", 4, 0, 4, 5, true, true, {a}},
        {"toute l'année", 1, 0, 62, 0, true, true, {b, c, a}},
        {"réglées seulement", 1, 0, 62, 0, true, false, {b, c}},
        {"non réglées seulement", 1, 0, 62, 0, false, true, {a}},
        {"aucun drapeau", 1, 0, 62, 0, false, false, {}},
        {"juste après la fin", 5, 3, 6, 0, true, true, {}},
        {"sur la dernière place", 5, 2, 5, 2, true, true, {a}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        EXPECT_EQ(absences->ListeAbsencesEleveSurIntervalle(Alice, k.S1, k.P1, k.S2, k.P2, k.Reglees, k.NonReglees).Items(), k.Attendu);
    }
    EXPECT_EQ(absences->ListeAbsencesSurIntervalle(4, 0, 4, 5).Items(), TCardinalDynArray({d, a}));
    EXPECT_EQ(absences->ListeParEleve(Alice), TCardinalDynArray({b, c, a}));
    EXPECT_EQ(absences->ListeParMotif(Motif).size(), 4);
    EXPECT_EQ(absences->ListeParModifiant(0, TypeGenreModifiant::dmUtilisateur).size(), 4);
}

TEST_F(Presences, RetardsParElevesSemaineEtPlace)
{
    TXiRetardEleve* retards = Table<TXiRetardEleve>();
    const auto retard = [&](Cardinal AEleve, Cardinal ASemaine, Integer APlace) {
        return Ajouter<TXiRetardEleve>([&](TypeRetardEleve& r) {
            r.NumeroEleve = AEleve;
            r.Semaine = ASemaine;
            r.Place = APlace;
            r.NumeroMotif = Motif;
        });
    };
    const Cardinal r1 = retard(Bruno, 2, 4);
    const Cardinal r2 = retard(Alice, 2, 4);
    retard(Alice, 2, 5);
    EXPECT_EQ(retards->ChercherParEleveSemainePlace(Alice, 2, 4), r2);
    EXPECT_EQ(retards->ListeParElevesSemainePlace({Alice, Bruno, Alice}, 2, 4), TCardinalDynArray({r1, r2}));
    EXPECT_EQ(retards->ChercherParEleveSemainePlace(Alice, 3, 4), 0u);
}

} // namespace
