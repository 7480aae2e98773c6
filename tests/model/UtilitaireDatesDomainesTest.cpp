#include "model/MethodesDomaineOB.h"
#include "model/ParametresOB_Temps.h"

#include "SupportTemps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Monday of ISO week 36.
const TDateTime P = EncodeDate(2024, 9, 2);

TypeDomaine Semaines(std::initializer_list<Integer> ASemaines)
{
    TypeDomaine d;
    for (Integer s : ASemaines)
        d.AjouterCycle(s);
    return d;
}

TypeDomaine Plage(Integer A, Integer B)
{
    TypeDomaine d;
    d.AjouterIntervalle(A, B);
    return d;
}

TEST(UtilitaireDatesDomainesCustom, LangageDesFormatsDeDates)
{
    struct TCas
    {
        QString Format;
        TDateTime Debut, Fin, Min, Max;
        QString Attendu;
    };
    const TDateTime s5 = EncodeDate(2024, 9, 5);
    const TDateTime s12 = EncodeDate(2024, 9, 12);
    const TDateTime zero;
    const std::vector<TCas> cas = {
        // The start leaves out the month and the year that the end gives.
        {u"duau dd mmm"_s, s5, s12, zero, zero, u"du 05 au 12 sept."_s},
        {u"  DuAu dd MMM "_s, s5, s12, zero, zero, u"du 05 au 12 sept."_s},
        {u"duau dd mmm"_s, s5, s5 + 0.5, zero, zero, u"le 05 sept."_s},
        {u"duau dd mmm"_s, EncodeDate(2024, 9, 30), EncodeDate(2024, 10, 4), zero, zero, u"du 30 sept. au 04 oct."_s},
        {u"tiret dd mm"_s, s5, s12, zero, zero, u"05/09 - 12/09"_s},
        {u"tiret dd mm"_s, s5, s5, zero, zero, u"05/09"_s},
        {u"entrele dd mm"_s, s5, s12, zero, zero, u"entre le 05/09 et le 12/09"_s},
        {u"entrele dd mm"_s, s12, s12, zero, zero, u"le 12/09"_s},
        {u"duau jjjj dd mmmm fyy"_s, EncodeDate(2016, 12, 29), EncodeDate(2017, 1, 3), zero, zero,
         u"du jeudi 29 décembre 16 au mardi 03 janvier 17"_s},
        {u"duau jjjj dd mmmm fyy"_s, s5, s12, zero, zero, u"du jeudi 05 au jeudi 12 septembre"_s},
        {u"au dd mm yyyy"_s, s5, EncodeDate(2025, 1, 2), zero, zero, u"05/09/2024 au 02/01/2025"_s},
        // The bounds move the dates into the range; 0 is no bound.
        {u"tiret dd mm"_s, EncodeDate(2024, 9, 1), s12, P + 0.5, zero, u"02/09 - 12/09"_s},
        {u"tiret dd mm"_s, s5, s12, zero, EncodeDate(2024, 9, 10), u"05/09 - 10/09"_s},
        {u"duau dd mmm"_s, EncodeDate(2024, 8, 1), EncodeDate(2024, 8, 30), P, zero, u"du 02 sept. au 30 août"_s},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(TUtilitaireDatesDomainesCustom::ToStrDate(c.Debut, c.Fin, c.Min, c.Max, c.Format), c.Attendu) << c.Format.toStdString();

    EXPECT_EQ(TUtilitaireDatesDomainesCustom::ToStrDatePremierCycle(s5, TDateTime(), u"le dd mmmm"_s), u"le 05 septembre"_s);
    EXPECT_EQ(TUtilitaireDatesDomainesCustom::ToStrDatePremierCycle(EncodeDate(2024, 9, 1), P, u"dd mm"_s), u"02/09"_s);
}

TEST(UtilitaireDatesDomainesHebdomadaires, DomainesDepuisDesDates)
{
    struct TCas
    {
        double Jour;
        Boolean Remplir, Comprise;
        TypeDomaine Attendu;
    };
    const std::vector<TCas> cas = {
        {15, true, true, Plage(1, 3)},
        {15, true, false, Plage(1, 2)},
        {15, false, false, Semaines({3})},
        {3, true, false, TypeDomaine()},
        {427, false, false, Semaines({62})},
        // Week 70: past the year.
        {7 * 69, true, true, DomaineTousLesCycles},
        {7 * 69, false, true, TypeDomaine()},
        {-1, true, true, TypeDomaine()},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(TUtilitaireDatesDomainesHebdomadaires::CreerDepuisDate(P + c.Jour, P, c.Remplir, c.Comprise), c.Attendu)
            << c.Jour << " " << c.Remplir << c.Comprise;

    EXPECT_EQ(TUtilitaireDatesDomainesHebdomadaires::CreerDepuisDates(P - 10.0, P - 3.0, P), Semaines({1}));
    EXPECT_EQ(TUtilitaireDatesDomainesHebdomadaires::CreerDepuisDates(P + 500.0, P + 600.0, P), Semaines({62}));
    EXPECT_EQ(TUtilitaireDatesDomainesHebdomadaires::CreerDepuisDates(P + 20.0, P + 1.0, P), Plage(1, 3));
    EXPECT_EQ(TUtilitaireDatesDomainesHebdomadaires::IntervallesDeDatesEnDomaineCycleHebdomadaire(
                  P, {TypeIntervalDateTime::Create(P, P + 1.0), TypeIntervalDateTime::Create(P + 29.0, P + 36.0)}),
              Semaines({1, 5, 6}));
}

TEST(UtilitaireDatesDomainesHebdomadaires, DomainesEnIntervallesDeDates)
{
    const TIntervalDatetimeDynArray ouvres =
        TUtilitaireDatesDomainesHebdomadaires::DomaineCycleHebdomadaireEnIntervallesDeDates(P + 0.5, Semaines({1, 2, 5}), 0, 4);
    EXPECT_EQ(ouvres, (TIntervalDatetimeDynArray{TypeIntervalDateTime::Create(P, P + 11.0), TypeIntervalDateTime::Create(P + 28.0, P + 32.0)}));
    const TIntervalDatetimeDynArray entieres = TMethodesDomaineOB::DomaineEnIntervallesDeDates(P, Semaines({1, 2, 5}));
    EXPECT_EQ(entieres,
              (TIntervalDatetimeDynArray{TypeIntervalDateTime::Create(P, P + 13.0), TypeIntervalDateTime::Create(P + 28.0, P + 34.0)}));
    EXPECT_TRUE(TMethodesDomaineOB::DomaineEnIntervallesDeDates(P, TypeDomaine()).isEmpty());

    const auto L = TypeJourOB::OB_Lundi;
    const auto V = TypeJourOB::OB_Vendredi;
    const auto S = TypeJourOB::OB_Samedi;
    const TIntervalDatetimeDynArray deuxTroisOuvres{TypeIntervalDateTime::Create(P + 7.0, P + 18.0)};
    EXPECT_FALSE(TMethodesDomaineOB::LeDomaineEstIncluDansLIntervalDateTime(TypeDomaine(), deuxTroisOuvres, P, L, V));
    EXPECT_TRUE(TMethodesDomaineOB::LeDomaineEstIncluDansLIntervalDateTime(Plage(2, 3), deuxTroisOuvres, P, L, V));
    EXPECT_FALSE(TMethodesDomaineOB::LeDomaineEstIncluDansLIntervalDateTime(Plage(2, 3), deuxTroisOuvres, P, L, S));
    const TIntervalDatetimeDynArray deux{TypeIntervalDateTime::Create(P + 7.0, P + 11.0), TypeIntervalDateTime::Create(P + 28.0, P + 33.0)};
    EXPECT_TRUE(TMethodesDomaineOB::LeDomaineEstIncluDansLIntervalDateTime(Semaines({2, 5}), deux, P, L, V));
    EXPECT_FALSE(TMethodesDomaineOB::LeDomaineEstIncluDansLIntervalDateTime(Semaines({2, 5, 6}), deux, P, L, V));

    struct TCasJour
    {
        double Debut, Fin;
        TypeJourOB Jour;
        TypeDomaine Attendu;
    };
    // Wednesday of week 1 to Tuesday of week 3.
    const std::vector<TCasJour> casJour = {
        {2, 15, TypeJourOB::OB_Lundi, Plage(2, 3)},
        {2, 15, TypeJourOB::OB_Mercredi, Plage(1, 2)},
        {2, 3, TypeJourOB::OB_Lundi, TypeDomaine()},
        // Cut to the first date, then to 433 days after it.
        {-30, 1, TypeJourOB::OB_Lundi, Semaines({1})},
        {420, 900, TypeJourOB::OB_Lundi, Semaines({61, 62})},
    };
    for (const TCasJour& c : casJour)
        EXPECT_EQ(TMethodesDomaineOB::IntervallesDeDatesEnDomainePourJour(P, {TypeIntervalDateTime::Create(P + c.Debut, P + c.Fin)}, c.Jour),
                  c.Attendu)
            << c.Debut << ".." << c.Fin;

    EXPECT_EQ(TMethodesDomaineOB::DecalerLeDomaine(Semaines({1, 2, 60}), 61, 2), Semaines({3, 4}));
    EXPECT_EQ(TMethodesDomaineOB::DecalerLeDomaine(Semaines({1, 2, 62}), 62, -1), Semaines({1, 61}));
}

TEST(UtilitaireDatesDomainesHebdomadaires, TextesDesDomaines)
{
    EXPECT_EQ(TUtilitaireDatesDomainesHebdomadaires::ToStrDomaine(Semaines({1, 2, 3, 5}), false, P), u"[1..3,5]"_s);
    EXPECT_EQ(TUtilitaireDatesDomainesHebdomadaires::ToStrDomaine(Semaines({1, 2, 3, 5}), true, P), u"[36..38,40]"_s);
    // The calendar numbers start again in January.
    EXPECT_EQ(TUtilitaireDatesDomainesHebdomadaires::ToStrDomaine(Plage(17, 18), true, P), u"[52..1]"_s);
    EXPECT_EQ(TUtilitaireDatesDomainesHebdomadaires::ToStrDomaine(TypeDomaine(), false, P), u"[]"_s);
    EXPECT_EQ(TUtilitaireDatesDomainesHebdomadaires::ToStrSemaineDomaine(Semaines({4}), P, false), u"semaine 4"_s);
    EXPECT_EQ(TUtilitaireDatesDomainesHebdomadaires::ToStrSemaineDomaine(Semaines({4, 9}), P, false), u"semaine 4 - 9"_s);
    EXPECT_EQ(TUtilitaireDatesDomainesHebdomadaires::ToStrSemaineDomaine(Semaines({4, 9}), P, true), u"semaine 39 - 44"_s);
    EXPECT_EQ(TUtilitaireDatesDomainesHebdomadaires::ToStrSemaineDomaine(TypeDomaine(), P, false), u"semaine 0"_s);

    const auto L = TypeJourOB::OB_Lundi;
    const auto V = TypeJourOB::OB_Vendredi;
    EXPECT_EQ(TMethodesDomaineOB::ToStrDateOB(TypeDomaine(), P, L, V, u"duau dd mmm"_s), u"?"_s);
    EXPECT_EQ(TMethodesDomaineOB::ToStrDatesOB(TypeDomaine(), P, L, V, u"duau dd mmm"_s), QString());
    EXPECT_EQ(TMethodesDomaineOB::ToStrDatesOB(TypeDomaine(UINT64_C(1) << 63), P, L, V, u"duau dd mmm"_s), QString());
    EXPECT_EQ(TMethodesDomaineOB::ToStrDatePremiereSemaineOB(TypeDomaine(), P, L, u"le dd mmmm"_s), u"?"_s);
    EXPECT_EQ(TMethodesDomaineOB::ToStrDateOB(Plage(2, 3), P, L, V, u"duau dd mmm"_s), u"du 09 au 20 sept."_s);
    EXPECT_EQ(TMethodesDomaineOB::ToStrDatesOB(Semaines({2, 5}), P, L, V, u"duau dd mmm"_s), u"du 09 au 13 sept. - du 30 sept. au 04 oct."_s);
    EXPECT_EQ(TMethodesDomaineOB::ToStrDatePremiereSemaineOB(Plage(3, 4), P, TypeJourOB::OB_Mercredi, u"le dd mmmm"_s),
              u"le 18 septembre"_s);
}

TEST(UtilitaireDatesDomainesHebdomadaires, LectureDesListesDeSemaines)
{
    struct TCas
    {
        QString Texte;
        Boolean Calendaire;
        TypeDomaine Attendu;
    };
    const std::vector<TCas> cas = {
        {u"[3..5,8]"_s, false, Semaines({3, 4, 5, 8})},
        {u"  [1,2]  "_s, false, Semaines({1, 2})},
        {u"[2...4]"_s, false, Plage(2, 4)},
        {u"[2.4]"_s, false, Plage(2, 4)},
        // A range whose end is below its start runs on through 63, then from 1.
        {u"[60..2]"_s, false, Semaines({60, 61, 62, 1, 2})},
        {u"[0,62,63]"_s, false, Semaines({62})},
        {u"[1..1000000000]"_s, false, DomaineTousLesCycles},
        // Bad texts give nothing at all.
        {u"3..5"_s, false, TypeDomaine()},
        {u"[x]"_s, false, TypeDomaine()},
        {u"[1,x]"_s, false, TypeDomaine()},
        {u"[1..3]x"_s, false, TypeDomaine()},
        {u"[1]]"_s, false, TypeDomaine()},
        {u"[1,,2]"_s, false, TypeDomaine()},
        {u"[3..]"_s, false, TypeDomaine()},
        {u"[1..2..3]"_s, false, TypeDomaine()},
        {u"[70..2]"_s, false, TypeDomaine()},
        {u"[$10]"_s, false, TypeDomaine()},
        {u"[]"_s, false, TypeDomaine()},
        // Calendar weeks: below the first date's week, the next year.
        {u"[36..38,40]"_s, true, Semaines({1, 2, 3, 5})},
        {u"[52..1]"_s, true, Plage(17, 18)},
        {u"[35]"_s, true, Semaines({52})},
        {u"[53]"_s, true, TypeDomaine()},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(TUtilitaireDatesDomainesHebdomadaires::CreerDepuisStrDomaine(c.Texte, c.Calendaire, P), c.Attendu)
            << c.Texte.toStdString() << " " << c.Calendaire;

    // What the calendar text says reads back as the same weeks (within 52
    // weeks: a calendar number names one week a year).
    for (const TypeDomaine& d : {Semaines({1, 2, 3, 5}), Plage(10, 20), Semaines({1, 52})}) {
        const QString texte = TUtilitaireDatesDomainesHebdomadaires::ToStrDomaine(d, true, P);
        EXPECT_EQ(TUtilitaireDatesDomainesHebdomadaires::CreerDepuisStrDomaine(texte, true, P), d) << texte.toStdString();
    }
}

TEST(UtilitaireDatesDomainesHebdomadaires, MoisDesDomaines)
{
    TypeEnsembleMois septOct;
    septOct.Inclure(1).Inclure(2);
    EXPECT_EQ(DomaineHebdomadaireEnDomaineMensuel(Semaines({1, 5, 6}), P), septOct);

    TypeEnsembleMois septembre;
    septembre.Inclure(1);
    EXPECT_EQ(DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(Plage(1, 5), P), septembre);
    EXPECT_EQ(DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(Plage(1, 4), P), TypeEnsembleMois());
    EXPECT_EQ(DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(TypeDomaine(), P), TypeEnsembleMois());
    // Every week: the months up to the one that reaches week 62 (November 2025).
    TypeEnsembleMois quinze;
    for (Integer m = 1; m <= 15; ++m)
        quinze.Inclure(m);
    EXPECT_EQ(DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(DomaineTousLesCycles, P), quinze);

    TypeEnsembleMois octobre;
    octobre.Inclure(2);
    EXPECT_EQ(DomaineMensuelEnDomaineHebdomadaire(octobre, P), Plage(5, 9));
    EXPECT_EQ(DomaineMensuelEnDomaineHebdomadaire(septOct, P), Plage(1, 9));
    TypeEnsembleMois aout;
    aout.Inclure(0);
    EXPECT_EQ(DomaineMensuelEnDomaineHebdomadaire(aout, P), TypeDomaine());
    EXPECT_EQ(DomaineDuMoisRelatif(15, P), Plage(61, 62));
    EXPECT_EQ(DomaineDuMoisRelatif(-1, P), TypeDomaine());
    EXPECT_EQ(DomaineDuMoisRelatif(256, P), TypeDomaine());
}

TEST(TranslateurDatesDomaines, TranslateurHebdomadaire)
{
    const Ref<ITranslateurDomaineDate> t = NouveauRef<ITranslateurDomaineDate, TTranslateurDatesDomainesHebdomadaires>();
    const TDateTime premiere = t->GetPremiereDate();
    EXPECT_EQ(premiere, Date());
    EXPECT_EQ(t->GetDerniereDate(), premiere + 363.0);
    EXPECT_EQ(t->DateDebutCycle(3), premiere + 14.0);
    EXPECT_EQ(t->DateFinCycle(3), premiere + 20.0);
    EXPECT_EQ(t->CycleDeDate(premiere + 20.9), 3);
    EXPECT_EQ(t->CycleDeDate(premiere - 1.0), 0);
    EXPECT_EQ(t->NombreJours(premiere, premiere + 2.5), 3);
    EXPECT_EQ(t->CycleEnChaine(-4, false), u"4"_s);
    EXPECT_TRUE(t->DomaineDuMois(-1).EstVide());
    EXPECT_TRUE(t->DomaineDuMois(256).EstVide());
}

// The product translator's year runs from the first working day, yet weeks
// still start on Monday: with Monday off, the Monday of week 2 is in week 2.
TEST(TranslateurDatesDomaines, TranslateurProduitCompteLesSemainesDepuisLeLundi)
{
    struct TCas
    {
        Cardinal Jours;
        TDateTime PremiereDate, DerniereDate;
    };
    const Cardinal mardiASamedi = JoursLundiASamedi & ~Cardinal(1u << 1);
    const std::vector<TCas> cas = {
        {JoursLundiASamedi, P, P + 7.0 * 51 + 5},
        {mardiASamedi, P + 1.0, P + 7.0 * 51 + 5},
        {JoursLundiAVendredi, P, P + 7.0 * 51 + 4},
    };
    for (const TCas& c : cas) {
        auto* temps = Nouveau<TParametresTemps>();
        temps->InitialiserParDefaut(Cadre(P, c.Jours));
        auto* t = Nouveau<TTranslateurDatesDomainesHebdomadairesOB>(temps);
        EXPECT_EQ(t->GetPremiereDate(), c.PremiereDate) << c.Jours;
        EXPECT_EQ(t->GetDerniereDate(), c.DerniereDate) << c.Jours;
        for (Integer semaine : {1, 2, 26, 52, 62}) {
            EXPECT_EQ(t->CycleDeDate(P + 7.0 * (semaine - 1)), semaine) << c.Jours;
            EXPECT_EQ(t->CycleDeDate(P + 7.0 * semaine - 1.0), semaine) << c.Jours;
            EXPECT_EQ(t->DateDebutCycle(semaine), P + 7.0 * (semaine - 1)) << c.Jours;
            EXPECT_EQ(t->DateFinCycle(semaine), P + 7.0 * semaine - 1.0) << c.Jours;
        }
        EXPECT_EQ(t->CycleEnChaine(1, true), u"36"_s);
        EXPECT_EQ(t->DomaineDuMois(2), Plage(5, 9));
        Liberer(t);
        Liberer(temps);
    }
    // Without a time frame it answers as the plain translator.
    auto* seul = Nouveau<TTranslateurDatesDomainesHebdomadairesOB>(static_cast<TParametresTemps*>(nullptr));
    EXPECT_EQ(seul->GetPremiereDate(), Date());
    Liberer(seul);
}

TEST(TranslateurDatesDomaines, LeTranslateurProduitSeRecenseDansLaBase)
{
    auto* base = Nouveau<TBaseTempsTest>();
    base->Temps->InitialiserParDefaut(Cadre(P));
    EXPECT_EQ(TTranslateurDatesDomainesHebdomadairesOB::DeBase(base), nullptr);
    auto* t = Nouveau<TTranslateurDatesDomainesHebdomadairesOB>(static_cast<TBaseXi*>(base));
    EXPECT_EQ(TTranslateurDatesDomainesHebdomadairesOB::DeBase(base), t);
    EXPECT_EQ(t->ParametresTemps(), base->Temps);
    EXPECT_EQ(t->GetPremiereDate(), P);
    // The base owns it.
    Liberer(base);
}

} // namespace
