#include "SupportTemps.h"

#include "core/serialization/FormateurBinaire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Monday 2 September 2024.
const TDateTime P = EncodeDate(2024, 9, 2);
const Cardinal MardiASamedi = JoursLundiASamedi & ~Cardinal(1u << 1);

TypeDomaine Plage(Integer A, Integer B)
{
    TypeDomaine d;
    d.AjouterIntervalle(A, B);
    return d;
}

// A time frame alone, freed at the end of the test.
struct TCadre
{
    TParametresTemps* Temps = Nouveau<TParametresTemps>();
    explicit TCadre(const TypeParametresTempsInitiaux& AInitiaux) { Temps->InitialiserParDefaut(AInitiaux, P); }
    ~TCadre() { Liberer(Temps); }
    TParametresTemps* operator->() const { return Temps; }
};

TEST(ParametresTemps, UneNouvelleBase)
{
    // Thursday goes back to its Monday, Friday forward to the next one.
    EXPECT_EQ(ParametresTempsParDefaut(EncodeDate(2024, 9, 5) + 0.9).PremiereDate, P);
    EXPECT_EQ(ParametresTempsParDefaut(EncodeDate(2024, 9, 6)).PremiereDate, P + 7.0);
    const TypeParametresTempsInitiaux initiaux = ParametresTempsParDefaut(EncodeDate(2024, 9, 4));
    EXPECT_EQ(TJourOB::EnsembleJoursOBEnCardinal(initiaux.JoursOuvres), JoursLundiASamedi);
    EXPECT_EQ(initiaux.PlacesParHeure, 2);
    EXPECT_EQ(initiaux.HeuresParJour, 10);
    EXPECT_EQ(initiaux.NombreSemaines, 52);

    const TCadre t(initiaux);
    EXPECT_EQ(t->GetPremiereDate(), P);
    EXPECT_EQ(t->GetDateMajSMS(), P);
    EXPECT_TRUE(t->GetDomaineVerrouillage().EstVide());
    EXPECT_FALSE(t->GetClotureAutomatique());
    EXPECT_EQ(t->GetPlacesParJour(), 20);
    EXPECT_EQ(t->GetHeuresParJour(), 10);
    EXPECT_EQ(t->PlacesParHeure(), 2);
    EXPECT_EQ(t->NombrePlacesSemaine(), 120);
    EXPECT_EQ(t->DernierePlaceSemaine(), 119);
    EXPECT_EQ(t->DernierePlaceJour(), 19);
    EXPECT_EQ(t->NombreJoursAnnee(), 364);
    EXPECT_EQ(t->DomaineAnnee(), Plage(1, 52));
    EXPECT_EQ(t->PlacesEnMinutes(3), 90);
    EXPECT_EQ(t->MinutesEnPlaces(90), 3);
    EXPECT_EQ(t->ParametresTempsInitiaux().PlacesParHeure, 2);
}

// The year's edges for three frames: Monday to Saturday over 52 weeks,
// Monday off, and Monday to Friday over the full 62 weeks.
TEST(ParametresTemps, BornesDeLAnnee)
{
    struct TCas
    {
        const char* Nom;
        Cardinal Jours;
        Integer Semaines;
        TDateTime Debut, Fin, FinDerniereSemaine;
        TypeDomaine Annee;
        Integer Mois, MoisOuvres;
    };
    const std::vector<TCas> cas = {
        {"lundi-samedi", JoursLundiASamedi, 52, P, P + 362.0, P + 363.0, Plage(1, 52), 12, 12},
        {"sans lundi", MardiASamedi, 52, P + 1.0, P + 362.0, P + 363.0, Plage(1, 52), 12, 12},
        {"62 semaines", JoursLundiAVendredi, 62, P, P + 431.0, P + 433.0, DomaineTousLesCycles, 15, 15},
        {"une semaine", JoursLundiAVendredi, 1, P, P + 4.0, P + 6.0, Plage(1, 1), 1, 1},
    };
    for (const TCas& c : cas) {
        const TCadre t(Cadre(P, c.Jours, 2, 10, c.Semaines));
        EXPECT_EQ(t->DateDebut(), c.Debut) << c.Nom;
        EXPECT_EQ(t->DateFin(), c.Fin) << c.Nom;
        EXPECT_EQ(t->DateFinDerniereSemaine(), c.FinDerniereSemaine) << c.Nom;
        EXPECT_EQ(t->DomaineAnnee(), c.Annee) << c.Nom;
        EXPECT_EQ(t->NombreJoursAnnee(), 7 * c.Semaines) << c.Nom;
        EXPECT_EQ(t->IntervallesAnnee(), TIntervalDatetimeDynArray{TypeIntervalDateTime::Create(c.Debut, c.Fin)}) << c.Nom;
        EXPECT_EQ(t->IntervallesSemainesAnnee(), TIntervalDatetimeDynArray{TypeIntervalDateTime::Create(P, c.FinDerniereSemaine)}) << c.Nom;
        EXPECT_EQ(t->NombreMoisAnnee(), c.Mois) << c.Nom;
        EXPECT_EQ(t->NombreMoisAnneeOuvree(), c.MoisOuvres) << c.Nom;
        // Before the year, the first working day; after it, the last one.
        EXPECT_EQ(t->MaintenantDansAnnee(P - 10.0), c.Debut) << c.Nom;
        EXPECT_EQ(t->MaintenantDansAnnee(P + 0.25), c.Debut == P ? P + 0.25 : c.Debut) << c.Nom;
        EXPECT_EQ(t->MaintenantDansAnnee(P + 900.0), c.Fin) << c.Nom;
        EXPECT_EQ(t->AujourdhuiDansAnnee(P + 2.75), P + 2.0) << c.Nom;
        EXPECT_EQ(t->RamenerDateDansAnnee(P - 1.0), c.Debut) << c.Nom;
        EXPECT_EQ(t->RamenerDateDansAnnee(c.Fin + 0.5), c.Fin) << c.Nom;
    }
}

TEST(ParametresTemps, SemaineEtJourDesDates)
{
    struct TCas
    {
        const char* Nom;
        Cardinal Jours;
        Integer NombreSemaines;
        double Jour;
        Integer Mode;
        Boolean Resultat;
        Integer Semaine;
        TypeJourOB JourOB;
    };
    using J = TypeJourOB;
    const std::vector<TCas> cas = {
        {"dimanche, refus", JoursLundiASamedi, 52, 6, 0, false, 0, J::OB_Lundi},
        {"dimanche, samedi d'avant", JoursLundiASamedi, 52, 6, 1, true, 1, J::OB_Samedi},
        {"dimanche, lundi d'après", JoursLundiASamedi, 52, 6, 2, true, 2, J::OB_Lundi},
        {"dimanche, autre mode", JoursLundiASamedi, 52, 6, 3, true, 1, J::OB_Dimanche},
        {"veille de l'année, en arrière", JoursLundiASamedi, 52, -1, 1, false, 0, J::OB_Lundi},
        {"veille de l'année, en avant", JoursLundiASamedi, 52, -1, 2, true, 1, J::OB_Lundi},
        {"dernier dimanche, en avant", JoursLundiASamedi, 52, 363, 2, false, 0, J::OB_Lundi},
        {"dernier dimanche, en arrière", JoursLundiASamedi, 52, 363, 1, true, 52, J::OB_Samedi},
        // A working date is not compared with the year.
        {"jeudi hors de l'année", JoursLundiASamedi, 52, 500, 0, true, 72, J::OB_Jeudi},
        {"jeudi d'avant l'année", JoursLundiASamedi, 52, -4, 0, true, 0, J::OB_Jeudi},
        // Monday off: the first Monday has no working day before it in the year.
        {"premier lundi chômé, en arrière", MardiASamedi, 52, 0, 1, false, 0, J::OB_Lundi},
        {"premier lundi chômé, en avant", MardiASamedi, 52, 0, 2, true, 1, J::OB_Mardi},
        {"lundi chômé de la semaine 2, en arrière", MardiASamedi, 52, 7, 1, true, 1, J::OB_Samedi},
        {"lundi chômé de la semaine 2, en avant", MardiASamedi, 52, 7, 2, true, 2, J::OB_Mardi},
        {"mardi, ouvré", MardiASamedi, 52, 1, 0, true, 1, J::OB_Mardi},
        // 62 weeks, Monday to Friday: the last Saturday.
        {"dernier samedi, en avant", JoursLundiAVendredi, 62, 432, 2, false, 0, J::OB_Lundi},
        {"dernier samedi, en arrière", JoursLundiAVendredi, 62, 432, 1, true, 62, J::OB_Vendredi},
        {"dernier vendredi à midi", JoursLundiAVendredi, 62, 431.5, 0, true, 62, J::OB_Vendredi},
        // No working day at all.
        {"aucun jour ouvré", 0, 52, 3, 1, false, 0, J::OB_Lundi},
        {"aucun jour ouvré, en avant", 0, 52, -30, 2, false, 0, J::OB_Lundi},
    };
    for (const TCas& c : cas) {
        const TCadre t(Cadre(P, c.Jours, 2, 10, c.NombreSemaines));
        Integer semaine = -1;
        TypeJourOB jour = TypeJourOB::OB_Bidon;
        EXPECT_EQ(t->SemaineEtJourDeDate(P + c.Jour, c.Mode, semaine, jour), c.Resultat) << c.Nom;
        if (c.Resultat) {
            EXPECT_EQ(semaine, c.Semaine) << c.Nom;
            EXPECT_EQ(jour, c.JourOB) << c.Nom;
        }
    }

    const TCadre t(Cadre(P));
    struct TCasSemaine
    {
        double Jour;
        Integer Semaine;
    };
    for (const TCasSemaine& c : std::vector<TCasSemaine>{{6, 1}, {7, 2}, {-1, 0}, {-8, -1}, {363, 52}, {364, 53}, {433.9, 62}})
        EXPECT_EQ(t->NumeroSemaineDeDate(P + c.Jour), c.Semaine) << c.Jour;
}

TEST(ParametresTemps, IntervallesEnSemainesEtPlaces)
{
    struct TCas
    {
        const char* Nom;
        Cardinal Jours;
        Integer NombreSemaines;
        double Debut, Fin;
        Boolean Resultat;
        TypeDomaine Domaine;
        Integer PremierePlace, DernierePlace;
    };
    const std::vector<TCas> cas = {
        {"deux semaines entières", JoursLundiASamedi, 52, 0, 13.5, true, Plage(1, 2), 0, 119},
        {"mercredi et jeudi", JoursLundiASamedi, 52, 2.25, 3.75, true, Plage(1, 1), 40, 79},
        {"commence la veille", JoursLundiASamedi, 52, -1, 3, false, TypeDomaine(), 0, 0},
        {"finit après la dernière semaine", JoursLundiASamedi, 52, 360, 364, false, TypeDomaine(), 0, 0},
        {"dernier dimanche compris", JoursLundiASamedi, 52, 357, 363.5, true, Plage(52, 52), 0, 119},
        {"lundi chômé", MardiASamedi, 52, 0, 4, true, Plage(1, 1), 0, 79},
        {"dernière des 62 semaines", JoursLundiAVendredi, 62, 427, 433, true, Plage(62, 62), 0, 99},
        {"après la 62e semaine", JoursLundiAVendredi, 62, 427, 434, false, TypeDomaine(), 0, 0},
        {"aucun jour ouvré", 0, 52, 0, 6, false, TypeDomaine(), 0, 0},
    };
    for (const TCas& c : cas) {
        const TCadre t(Cadre(P, c.Jours, 2, 10, c.NombreSemaines));
        TypeDomaine domaine = Plage(3, 4);
        Integer premiere = -1, derniere = -1;
        EXPECT_EQ(t->IntervalleEnDomaineEtPlaces(TypeIntervalDateTime::Create(P + c.Debut, P + c.Fin), domaine, premiere, derniere), c.Resultat)
            << c.Nom;
        EXPECT_EQ(domaine, c.Domaine) << c.Nom;
        EXPECT_EQ(premiere, c.PremierePlace) << c.Nom;
        EXPECT_EQ(derniere, c.DernierePlace) << c.Nom;
    }
}

TEST(ParametresTemps, PlacesDeLaSemaine)
{
    const TCadre t(Cadre(P));
    EXPECT_EQ(t->PlaceDansJour(45), 5);
    EXPECT_EQ(t->JourOBDePlace(45), TypeJourOB::OB_Mercredi);
    EXPECT_EQ(t->JourOBDePlace(119), TypeJourOB::OB_Samedi);
    // Past the last column: Monday.
    EXPECT_EQ(t->JourOBDePlace(120), TypeJourOB::OB_Lundi);
    EXPECT_EQ(t->PremierePlaceDeJourOB(TypeJourOB::OB_Mercredi), 40);
    EXPECT_EQ(t->DernierePlaceDeJourOB(TypeJourOB::OB_Mercredi), 59);
    EXPECT_EQ(t->IJourDansLaGrilleEnIJourOB(5), TypeJourOB::OB_Samedi);

    const TCadre sansLundi(Cadre(P, MardiASamedi));
    EXPECT_EQ(sansLundi->JourOBDePlace(0), TypeJourOB::OB_Mardi);
    EXPECT_EQ(sansLundi->GetPlacesParSemaine(), 100);
    EXPECT_EQ(sansLundi->DateDuJourOBEtDeLaSemaine(TypeJourOB::OB_Mardi, 2), P + 8.0);
}

// A frame whose places do not make whole hours, or that has none, answers
// without dividing by zero.
TEST(ParametresTemps, CadresSansPlacesParHeure)
{
    struct TCas
    {
        const char* Nom;
        Integer PlacesParJour, HeuresParJour;
        Integer PlacesParHeure;
        Int64 Minutes3Places, Places90Minutes;
    };
    const std::vector<TCas> cas = {
        {"vide", 0, 0, 0, 0, 0},
        {"sans heures", 20, 0, 0, 0, 0},
        {"moins de places que d'heures", 3, 10, 0, 0, 0},
        {"plus de 60 places par heure", 900, 10, 90, 2, 0},
        {"quart d'heure", 40, 10, 4, 45, 6},
    };
    for (const TCas& c : cas) {
        auto* t = Nouveau<TParametresTemps>();
        t->SetPlacesParJour(c.PlacesParJour);
        t->SetHeuresParJour(c.HeuresParJour);
        EXPECT_EQ(t->PlacesParHeure(), c.PlacesParHeure) << c.Nom;
        EXPECT_EQ(t->PlacesEnMinutes(3), c.Minutes3Places) << c.Nom;
        EXPECT_EQ(t->MinutesEnPlaces(90), c.Places90Minutes) << c.Nom;
        if (c.PlacesParJour == 0) {
            EXPECT_EQ(t->PlaceDansJour(5), 0) << c.Nom;
            EXPECT_EQ(t->JourOBDePlace(5), TypeJourOB::OB_Lundi) << c.Nom;
        }
        Liberer(t);
    }
}

TEST(ParametresTemps, MoisDeLAnnee)
{
    EXPECT_EQ(TParametresTemps::NombreMoisEntre(EncodeDate(2024, 9, 15), EncodeDate(2025, 6, 10)), 10);
    EXPECT_EQ(TParametresTemps::NombreMoisEntre(EncodeDate(2024, 9, 1), EncodeDate(2024, 9, 30)), 1);
    EXPECT_EQ(TParametresTemps::NombreMoisEntre(EncodeDate(2024, 12, 1), EncodeDate(2026, 1, 1)), 14);
    EXPECT_EQ(TParametresTemps::NombreMoisEntre(EncodeDate(2025, 1, 1), EncodeDate(2024, 12, 1)), 0);

    const TCadre t(Cadre(P));
    TypeEnsembleMois douze;
    for (Integer m = 1; m <= 12; ++m)
        douze.Inclure(m);
    EXPECT_EQ(t->MoisAnnee(), douze);
    EXPECT_EQ(t->MoisRelatifDeDate(P - 3.0), 0);
    EXPECT_EQ(t->MoisRelatifDeDate(EncodeDate(2025, 1, 15)), 5);
    EXPECT_EQ(t->NumeroMoisAbsolu(5), 1);
    Integer annee = 0, mois = 0;
    t->AnneeEtMoisDuMoisRelatif(5, annee, mois);
    EXPECT_EQ(annee, 2025);
    EXPECT_EQ(mois, 1);
    Integer debut = 0, fin = 0, relatif = 0, calendaire = 0;
    t->CalculerSemainesEtMoisPourLaSemaineNumero(6, debut, fin, relatif, calendaire);
    EXPECT_EQ(debut, 5);
    EXPECT_EQ(fin, 9);
    EXPECT_EQ(relatif, 2);
    EXPECT_EQ(calendaire, 10);
    TypeEnsembleMois octobre;
    octobre.Inclure(2);
    EXPECT_EQ(t->DomaineMensuelEnDomaineHebdomadaire(octobre), Plage(5, 9));
    EXPECT_EQ(t->DomaineHebdomadaireEnDomaineMensuel(Plage(6, 9)), octobre);
}

TEST(ParametresTemps, TraductionsDepuisLaPremiereDate)
{
    const TCadre t(Cadre(P));
    EXPECT_EQ(t->DomaineEnIntervallesDeDates(Plage(2, 3)), TIntervalDatetimeDynArray{TypeIntervalDateTime::Create(P + 7.0, P + 20.0)});
    EXPECT_EQ(t->IntervallesDeDatesEnDomaine({TypeIntervalDateTime::Create(P + 7.0, P + 20.0)}), Plage(2, 3));
    EXPECT_EQ(t->DomaineDepuisDate(P + 15.0, true, true), Plage(1, 3));
    EXPECT_EQ(t->IntervallesDeDatesEnDomainePourJour({TypeIntervalDateTime::Create(P + 2.0, P + 15.0)}, TypeJourOB::OB_Lundi), Plage(2, 3));
    EXPECT_EQ(t->DomaineCycleHebdomadaireEnIntervallesDeDates(Plage(1, 1), 0, 4),
              TIntervalDatetimeDynArray{TypeIntervalDateTime::Create(P, P + 4.0)});
    EXPECT_TRUE(t->LeDomaineEstIncluDansLIntervalDateTime(Plage(1, 1), {TypeIntervalDateTime::Create(P, P + 4.0)}, TypeJourOB::OB_Lundi,
                                                          TypeJourOB::OB_Vendredi));
}

TEST(ParametresTemps, SemainesDeReferenceEnApprentissage)
{
    struct TCas
    {
        Boolean CFA;
        Integer Semaines, Reference;
    };
    for (const TCas& c : std::vector<TCas>{{true, 52, 41}, {true, 30, 30}, {false, 52, 52}}) {
        auto* t = Nouveau<TParametresTemps>([cfa = c.CFA] { return cfa; });
        t->SetNombreSemaines(c.Semaines);
        EXPECT_EQ(t->NombreSemainesDeReference(), c.Reference) << c.CFA << " " << c.Semaines;
        Liberer(t);
    }
    const TCadre sansConfiguration(Cadre(P));
    EXPECT_EQ(sansConfiguration->NombreSemainesDeReference(), 52);
}

// ---------------------------------------------------------------------------
// The set in a base: commands, notifications, snapshots.

struct ParametresTempsBase : TBaseTempsFixture
{
    ParametresTempsBase()
    {
        Temps()->InitialiserParDefaut(Cadre(P), P);
        Attacher();
    }
};

TEST_F(ParametresTempsBase, InitialiserParDefautNeLaisseNiCommandeNiNotification)
{
    Temps()->InitialiserParDefaut(Cadre(P + 7.0, JoursLundiASamedi, 4, 8, 40), P);
    EXPECT_EQ(Temps()->GetPlacesParJour(), 32);
    EXPECT_EQ(Temps()->GetNombreSemaines(), 40);
    EXPECT_TRUE(Trans->Commandes().isEmpty());
    EXPECT_TRUE(Evenements.isEmpty());
}

TEST_F(ParametresTempsBase, ChaqueChampSaCommandeEtSonTag)
{
    Temps()->SetNombreSemaines(52);
    EXPECT_TRUE(Trans->Commandes().isEmpty()) << "the present value writes nothing";
    EXPECT_TRUE(Evenements.isEmpty());

    Temps()->SetDateMajSMS(P + 3.0);
    EXPECT_EQ(Trans->Commandes().size(), 1);
    EXPECT_TRUE(Evenements.isEmpty()) << "DateMajSMS has no tag";

    Temps()->SetDomaineVerrouillage(Plage(1, 3));
    Temps()->SetNombreSemaines(40);
    Temps()->JoursOuvres()->SetValeur(TJourOB::CardinalEnEnsembleJoursOB(JoursLundiAVendredi));
    EXPECT_EQ(Evenements, (QStringList{u"TParametresTemps/ApresModification/DOMAINEVERROU"_s,
                                       u"TParametresTemps/ApresModification/NOMBRESEMAINES"_s,
                                       u"TParametresTemps/ApresModification/JOUROUVRES"_s}));
    // The working days travel with the set, not as a command of their own.
    EXPECT_EQ(Trans->Commandes().size(), 3);

    // Replayed on another base, the commands give the same fields.
    auto* autre = Nouveau<TBaseTempsTest>();
    autre->Temps->InitialiserParDefaut(Cadre(P), P);
    for (const TypeCommandeSerialisee& c : Trans->Commandes())
        EXPECT_TRUE(TCommandeParametresBase::Executer(autre, c.Flux));
    EXPECT_EQ(autre->Temps->GetDateMajSMS(), P + 3.0);
    EXPECT_EQ(autre->Temps->GetDomaineVerrouillage(), Plage(1, 3));
    EXPECT_EQ(autre->Temps->GetNombreSemaines(), 40);
    Liberer(autre);
}

TEST_F(ParametresTempsBase, LeRollbackRendAussiLesJoursOuvres)
{
    const Ref<ITransactionBase> t = Base->DebuterTransaction(false);
    Temps()->JoursOuvres()->SetValeur(TJourOB::CardinalEnEnsembleJoursOB(JoursLundiAVendredi));
    Temps()->SetPlacesParJour(16);
    Temps()->SetPremiereDate(P + 7.0);
    EXPECT_EQ(Temps()->GetPlacesParSemaine(), 80);
    t->Rollback();
    EXPECT_EQ(TJourOB::EnsembleJoursOBEnCardinal(Temps()->JoursOuvres()->Valeur()), JoursLundiASamedi);
    EXPECT_EQ(Temps()->GetPlacesParJour(), 20);
    EXPECT_EQ(Temps()->GetPremiereDate(), P);
    EXPECT_TRUE(Trans->Commandes().isEmpty());
}

TEST(ParametresTempsFormes, LeSnapshotEstLaFormeEcriteSuivieDesJoursOuvres)
{
    TCadre source(Cadre(P, MardiASamedi, 2, 9, 62));
    source->SetDomaineVerrouillage(Plage(2, 5));
    source->SetClotureAutomatique(true);
    source->SetDateMajSMS(TDateTime(std::nan("")));

    for (const TypeClasseFormatSerialisation format : std::vector<TypeClasseFormatSerialisation>{TFSElements::Format(), TFSRollbackTransaction::Format()}) {
        const bool rollback = format == TFSRollbackTransaction::Format();
        auto* flux = Nouveau<TMemoryStream>();
        const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), flux, true);
        format->Serialiser(source.Temps, f.Get());
        // 8 + 8 + 1 + 8 + 3 x 4 bytes, and the working days as 4 more.
        EXPECT_EQ(flux->Size(), rollback ? 41 : 37);
        TCadre copie(Cadre(P + 70.0));
        flux->SetPosition(0);
        format->Deserialiser(copie.Temps, f.Get());
        EXPECT_EQ(copie->GetPremiereDate(), P);
        EXPECT_EQ(copie->GetDomaineVerrouillage(), Plage(2, 5));
        EXPECT_TRUE(copie->GetClotureAutomatique());
        EXPECT_TRUE(std::isnan(copie->GetDateMajSMS().Valeur()));
        EXPECT_EQ(copie->GetPlacesParJour(), 18);
        EXPECT_EQ(copie->GetHeuresParJour(), 9);
        EXPECT_EQ(copie->GetNombreSemaines(), 62);
        EXPECT_EQ(TJourOB::EnsembleJoursOBEnCardinal(copie->JoursOuvres()->Valeur()), rollback ? MardiASamedi : JoursLundiASamedi);
    }
}

} // namespace
