#include "SupportTemps.h"

#include "model/Type_GenrePersonnel.h"

#include "core/serialization/FormateurBinaire.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const TDateTime P = EncodeDate(2024, 9, 2);
constexpr auto D = TypePositionPlage::H_Debut;
constexpr auto F = TypePositionPlage::H_Fin;

TEST(TextesHoraires, FormaterHoraire)
{
    struct TCas
    {
        Integer Heures, Minutes;
        QChar Remplissage;
        Boolean VingtQuatre;
        QString Attendu;
    };
    const std::vector<TCas> cas = {
        {8, 5, u'0', true, u"08h05"_s},
        {23, 75, u'0', true, u"00h15"_s},
        {8, -15, u'0', true, u"07h45"_s},
        {0, -15, u'0', true, u"23h45"_s},
        {25, 0, u'0', true, u"01h00"_s},
        {25, 0, u'0', false, u"25h00"_s},
        {8, 5, u' ', true, u"8h05"_s},
        // One carry only.
        {8, 130, u'0', true, u"09h70"_s},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(FormaterHoraire(c.Heures, c.Minutes, c.Remplissage, c.VingtQuatre), c.Attendu) << c.Heures << " " << c.Minutes;
    EXPECT_EQ(MinutesEnHoraire(-30), u"23h30"_s);
    EXPECT_EQ(MinutesEnHoraire(1450), u"00h10"_s);
}

TEST(TextesHoraires, LectureDesHoraires)
{
    struct TCas
    {
        QString Texte;
        Integer Minutes;
        Boolean Valide;
    };
    const std::vector<TCas> cas = {
        {u"8h30"_s, 510, false},        {u"8h3"_s, 510, false},          {u"8h"_s, 480, false},
        {u"8"_s, 480, false},           {u"8h75"_s, 480, false},         {u"8h300"_s, 480, false},
        {u"08h30"_s, 510, true},        {u"-1h30"_s, -30, false},        {u"1234567"_s, 74074020, false},
        {u"h30"_s, CHoraireInvalide, false},      {u"12345678"_s, CHoraireInvalide, false},
        {u" 8h30"_s, CHoraireInvalide, true},     {u"8x30"_s, CHoraireInvalide, false},
        {QString(), CHoraireInvalide, false},     {u"-"_s, CHoraireInvalide, false},
        {u"08:30"_s, CHoraireInvalide, false},    {u"08h3a"_s, CHoraireInvalide, false},
    };
    for (const TCas& c : cas) {
        EXPECT_EQ(HoraireEnMinutes(c.Texte), c.Minutes) << c.Texte.toStdString();
        EXPECT_EQ(EstLibelleHoraireValide(c.Texte), c.Valide) << c.Texte.toStdString();
    }

    struct TCasLire
    {
        QString Texte;
        Integer Heures, Minutes;
    };
    for (const TCasLire& c : std::vector<TCasLire>{{u"8h30"_s, 8, 30}, {u" 8 h "_s, 8, 0}, {u"x h y"_s, 0, 0}, {u"14"_s, 14, 0}, {u"h15"_s, 0, 15}}) {
        Integer heures = -1, minutes = -1;
        LireHoraire(c.Texte, heures, minutes);
        EXPECT_EQ(heures, c.Heures) << c.Texte.toStdString();
        EXPECT_EQ(minutes, c.Minutes) << c.Texte.toStdString();
    }
    EXPECT_EQ(ChaineEspace(), u" "_s);
}

TEST(TextesHoraires, Durees)
{
    struct TCas
    {
        Int64 Secondes;
        TypeAffichageDuree Affichage;
        QString Separateur;
        Boolean FormatDebut, TempsEnChaine;
        QString Attendu;
    };
    const auto M = TypeAffichageDuree::TAD_Minute;
    const auto C = TypeAffichageDuree::TAD_Centieme;
    const std::vector<TCas> cas = {
        {5400, M, QString(), false, false, u"1h30"_s},
        {5400, M, u":"_s, false, false, u"1:30"_s},
        {5400, C, QString(), false, false, u"1,50"_s},
        {5400, M, QString(), false, true, u"1h30"_s},
        {2700, M, QString(), false, true, u"45mn"_s},
        // The leading-format flag wins over the time text.
        {2700, M, QString(), true, true, u"0h45"_s},
        {5400, C, QString(), false, true, u"1,50h"_s},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(FormaterDureeSelonAffichage(c.Secondes, c.Affichage, c.Separateur, c.FormatDebut, c.TempsEnChaine), c.Attendu)
            << c.Secondes << " " << c.FormatDebut << c.TempsEnChaine;
}

TEST(TypesLibellesHeure, ValeursParDefaut)
{
    TypeTableauInfosHeure tableau;
    EXPECT_EQ(sizeof(tableau) / sizeof(TypeInfosHeure), 290u);
    for (const auto& position : tableau)
        for (const TypeInfosHeure& infos : position)
            EXPECT_EQ(infos, TypeInfosHeure());
    const TypeInfosHeure vide;
    EXPECT_TRUE(vide.StrHeure.isEmpty());
    EXPECT_FALSE(vide.VisibleEcranKrt || vide.VisibleImpressionKrt || vide.VisibleEcranPlanning || vide.VisibleImpressionPlanning);
    EXPECT_EQ(LibelleGenrePersonnel(TypeGenrePersonnel::GP_Appariteur), u"Appariteur"_s);
    EXPECT_EQ(LibelleGenrePersonnel(TypeGenrePersonnel::GP_CopieUtilisateur), u"Utilisateur"_s);
}

// ---------------------------------------------------------------------------

struct LibellesHeure : TBaseTempsFixture
{
    void Preparer(Integer APlacesParHeure = 2, Integer AHeuresParJour = 10)
    {
        Temps()->InitialiserParDefaut(Cadre(P, JoursLundiASamedi, APlacesParHeure, AHeuresParJour), P);
        Libelles()->InitialiserParDefaut();
    }
    QString Debut(Integer APlace) const { return Libelles()->GetHoraire(D, APlace); }
    QString Fin(Integer APlace) const { return Libelles()->GetHoraire(F, APlace); }
};

TEST_F(LibellesHeure, UneNouvelleBase)
{
    Attacher();
    Preparer();
    EXPECT_TRUE(Trans->Commandes().isEmpty()) << "defaults are stored directly";
    EXPECT_EQ(Debut(0), u"08h00"_s);
    EXPECT_EQ(Fin(0), u"08h30"_s);
    EXPECT_EQ(Debut(19), u"17h30"_s);
    EXPECT_EQ(Fin(19), u"18h00"_s);
    for (Integer k = 0; k < 20; ++k) {
        for (TypeVisibiliteHoraire v : {TypeVisibiliteHoraire::VH_EcranKrt, TypeVisibiliteHoraire::VH_ImpressionPlanning}) {
            EXPECT_EQ(Libelles()->GetVisible(v, D, k), k % 2 == 0) << k;
            EXPECT_EQ(Libelles()->GetVisible(v, F, k), k % 2 == 1) << k;
        }
    }
    EXPECT_EQ(Libelles()->PlacesVisiblesEcranKrt(), (TIntegerDynArray{0, 2, 4, 6, 8, 10, 12, 14, 16, 18}));
    EXPECT_EQ(Libelles()->PlacesVisiblesImpressionPlanning().size(), 10);
    EXPECT_FALSE(Libelles()->HorairesIncomplets());

    TLibellesPlages* jour = Libelles()->LibellesPlagesDuJour();
    ASSERT_EQ(jour->Debut().size(), 20);
    ASSERT_EQ(jour->Fin().size(), 20);
    EXPECT_EQ(jour->Debut().at(1), u"08h30"_s);
    EXPECT_EQ(jour->Fin().at(19), u"18h00"_s);
    Liberer(jour);

    Libelles()->SetHoraire(F, 7, u"00h00"_s);
    EXPECT_TRUE(Libelles()->HorairesIncomplets());
    Libelles()->SetHoraire(F, 7, QString());
    EXPECT_TRUE(Libelles()->HorairesIncomplets());
}

// The fill runs to PlacesParJour inclusive; the labels stop at their 145
// entries, and a frame without places per hour fills nothing.
TEST_F(LibellesHeure, RemplissageDansLesBornesDesLibelles)
{
    struct TCas
    {
        const char* Nom;
        Integer PlacesParHeure, HeuresParJour;
        QString Debut144, Fin144, Debut0;
    };
    const std::vector<TCas> cas = {
        {"144 places", 12, 12, u"20h00"_s, u"20h05"_s, u"08h00"_s},
        {"200 places", 20, 10, u"15h12"_s, u"15h15"_s, u"08h00"_s},
        {"sans heures", 2, 0, QString(), QString(), QString()},
    };
    for (const TCas& c : cas) {
        auto* temps = Nouveau<TParametresTemps>();
        auto* libelles = Nouveau<TParametresLibelleHeure>(temps);
        temps->InitialiserParDefaut(Cadre(P, JoursLundiASamedi, c.PlacesParHeure, c.HeuresParJour), P);
        libelles->InitialiserParDefaut();
        EXPECT_EQ(libelles->GetHoraire(D, 0), c.Debut0) << c.Nom;
        EXPECT_EQ(libelles->GetHoraire(D, 144), c.Debut144) << c.Nom;
        EXPECT_EQ(libelles->GetHoraire(F, 144), c.Fin144) << c.Nom;
        EXPECT_NO_THROW(libelles->NormaliserVisibilites()) << c.Nom;
        EXPECT_NO_THROW(libelles->PlacesVisiblesEcranKrt()) << c.Nom;
        EXPECT_NO_THROW(libelles->HorairesIncomplets()) << c.Nom;
        Liberer(libelles);
        Liberer(temps);
    }
}

TEST_F(LibellesHeure, DecalageApresLaSaisieDUnLibelle)
{
    Preparer();
    struct TCas
    {
        const char* Nom;
        TypePositionPlage Position;
        Boolean SeulementSiRenseigne;
        QString Texte;
        QString Debut2, Fin2, Debut3, Fin3, Debut4, Fin20;
    };
    const std::vector<TCas> cas = {
        // Place 3 is 09h30-10h00.
        {"fin", F, true, u"10h10"_s, u"09h00"_s, u"09h30"_s, u"09h30"_s, u"10h10"_s, u"10h10"_s, u"18h40"_s},
        {"début", D, true, u"09h20"_s, u"09h00"_s, u"09h30"_s, u"09h20"_s, u"09h50"_s, u"09h50"_s, u"18h20"_s},
        {"sans décalage", F, false, u"10h10"_s, u"09h00"_s, u"09h30"_s, u"09h30"_s, u"10h10"_s, u"10h00"_s, u"18h30"_s},
        {"texte qui n'est pas une heure", F, true, u"dix"_s, u"09h00"_s, u"09h30"_s, u"09h30"_s, u"dix"_s, u"10h00"_s, u"18h30"_s},
    };
    for (const TCas& c : cas) {
        Libelles()->InitialiserParDefaut();
        Libelles()->RemplirHoraires(3, c.Position, c.SeulementSiRenseigne, true, c.Texte);
        EXPECT_EQ(Debut(2), c.Debut2) << c.Nom;
        EXPECT_EQ(Fin(2), c.Fin2) << c.Nom;
        EXPECT_EQ(Debut(3), c.Debut3) << c.Nom;
        EXPECT_EQ(Fin(3), c.Fin3) << c.Nom;
        EXPECT_EQ(Debut(4), c.Debut4) << c.Nom;
        EXPECT_EQ(Fin(20), c.Fin20) << c.Nom;
    }

    // A label that is not well formed is cleared by the shift.
    Libelles()->InitialiserParDefaut();
    Libelles()->SetHoraire(D, 5, u"8h"_s);
    Libelles()->RemplirHoraires(3, F, true, true, u"10h10"_s);
    EXPECT_TRUE(Debut(5).isEmpty());
    EXPECT_EQ(Fin(5), u"11h10"_s);

    // Fill mode from a later place and another time.
    Libelles()->RemplirHoraires(10, D, false, false, u"14h"_s);
    EXPECT_EQ(Fin(9), u"13h10"_s);
    EXPECT_EQ(Debut(10), u"14h00"_s);
    EXPECT_EQ(Fin(11), u"15h00"_s);
}

TEST_F(LibellesHeure, NormalisationDesVisibilites)
{
    Preparer();
    Libelles()->SetVisibleEcranKrt(D, 0, false);
    Libelles()->SetVisibleEcranKrt(D, 5, true);
    Libelles()->SetVisibleEcranKrt(F, 19, false);
    Libelles()->SetVisibleImpressionKrt(F, 2, true);
    Libelles()->NormaliserVisibilites();
    for (TypeVisibiliteHoraire v : {TypeVisibiliteHoraire::VH_EcranKrt, TypeVisibiliteHoraire::VH_ImpressionKrt,
                                    TypeVisibiliteHoraire::VH_EcranPlanning, TypeVisibiliteHoraire::VH_ImpressionPlanning}) {
        EXPECT_TRUE(Libelles()->GetVisible(v, D, 0));
        EXPECT_TRUE(Libelles()->GetVisible(v, F, 19));
        for (Integer i = 0; i < 19; ++i)
            EXPECT_EQ(Libelles()->GetVisible(v, F, i), Libelles()->GetVisible(v, D, i + 1)) << i;
    }
    EXPECT_TRUE(Libelles()->GetVisibleEcranKrt(F, 4));
    EXPECT_FALSE(Libelles()->GetVisibleImpressionKrt(F, 2));
    EXPECT_EQ(Libelles()->PlacesVisiblesEcranKrt(), (TIntegerDynArray{0, 2, 4, 5, 6, 8, 10, 12, 14, 16, 18}));
}

TEST_F(LibellesHeure, CommandesSansNotificationEtRejeu)
{
    Preparer();
    Attacher();
    Libelles()->SetHoraire(D, 3, u"09h35"_s);
    Libelles()->SetHoraire(D, 3, u"09h35"_s);
    Libelles()->SetVisibleImpressionPlanning(F, 144, true);
    Libelles()->SetVisibleEcranPlanning(D, 0, false);
    EXPECT_TRUE(Evenements.isEmpty()) << "the labels have no tag";
    ASSERT_EQ(Trans->Commandes().size(), 3);

    // The command: the class, the number, three values (position, place, value).
    QString classe;
    Integer numero = -1;
    auto* dictionnaire = Nouveau<TDictionnaireParametres>();
    TCommandeParametresBase::Lire(Trans->Commandes().at(0).Flux, classe, numero, dictionnaire);
    EXPECT_EQ(classe, u"TParametresLibelleHeure"_s);
    EXPECT_EQ(numero, 0);
    EXPECT_EQ(dictionnaire->Count(), 3);
    EXPECT_EQ(dictionnaire->GetInteger(u"APositionHoraire"_s), 0);
    EXPECT_EQ(dictionnaire->GetInteger(u"APlaceHoraire"_s), 3);
    EXPECT_EQ(dictionnaire->GetString(u"AHoraire"_s), u"09h35"_s);
    Liberer(dictionnaire);

    auto* autre = Nouveau<TBaseTempsTest>();
    autre->Temps->InitialiserParDefaut(Cadre(P), P);
    autre->Libelles->InitialiserParDefaut();
    for (const TypeCommandeSerialisee& c : Trans->Commandes())
        EXPECT_TRUE(TCommandeParametresBase::Executer(autre, c.Flux));
    EXPECT_EQ(autre->Libelles->GetHoraire(D, 3), u"09h35"_s);
    EXPECT_TRUE(autre->Libelles->GetVisibleImpressionPlanning(F, 144));
    EXPECT_FALSE(autre->Libelles->GetVisibleEcranPlanning(D, 0));
    Liberer(autre);
}

TEST_F(LibellesHeure, IndicesHorsDesBornes)
{
    Preparer();
    EXPECT_THROW(Libelles()->GetHoraire(D, 145), ERangeError);
    EXPECT_THROW(Libelles()->GetHoraire(D, -1), ERangeError);
    EXPECT_THROW(Libelles()->SetHoraire(TypePositionPlage(2), 0, u"x"_s), ERangeError);
    EXPECT_THROW(Libelles()->SetVisibleEcranKrt(F, 145, true), ERangeError);

    auto* dictionnaire = Nouveau<TDictionnaireParametres>();
    dictionnaire->Ajouter(TParametreInteger::Creer(2, u"APositionHoraire"_s));
    dictionnaire->Ajouter(TParametreInteger::Creer(0, u"APlaceHoraire"_s));
    dictionnaire->Ajouter(TParametreString::Creer(u"07h00"_s, u"AHoraire"_s));
    EXPECT_THROW(Libelles()->ExecuterModification(0, dictionnaire), ERangeError);
    // A number the set does not know does nothing.
    EXPECT_NO_THROW(Libelles()->ExecuterModification(9, dictionnaire));
    EXPECT_EQ(Debut(0), u"08h00"_s);
    EXPECT_EQ(Fin(0), u"08h30"_s);
    Liberer(dictionnaire);
}

// The written form is the order of the fields: every label, start labels
// place by place then end labels, then each visibility field in the same
// order.
TEST_F(LibellesHeure, OrdreDeLaFormeEcrite)
{
    auto* libelles = Nouveau<TParametresLibelleHeure>(Temps());
    libelles->SetHoraire(D, 144, u"B"_s);
    libelles->SetHoraire(F, 0, u"C"_s);
    libelles->SetHoraire(F, 1, u"D"_s);
    libelles->SetVisibleImpressionKrt(F, 2, true);
    auto* flux = Nouveau<TMemoryStream>();
    const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), flux, true);
    TFSElements::Format()->Serialiser(libelles, f.Get());
    flux->SetPosition(0);
    QStringList textes;
    for (Integer i = 0; i < 290; ++i)
        textes << TMethodesString::Deserialiser(f.Get(), TFSElements::Format());
    EXPECT_EQ(textes.at(144), u"B"_s);
    EXPECT_EQ(textes.at(145), u"C"_s);
    EXPECT_EQ(textes.at(146), u"D"_s);
    EXPECT_EQ(textes.count(QString()), 287);
    std::vector<Integer> vrais;
    for (Integer i = 0; i < 4 * 290; ++i)
        if (TMethodesBooleen::Deserialiser(f.Get(), TFSElements::Format()))
            vrais.push_back(i);
    EXPECT_EQ(vrais, (std::vector<Integer>{290 + 145 + 2}));
    EXPECT_EQ(flux->Position(), flux->Size());
    Liberer(libelles);
}

TEST_F(LibellesHeure, FormeEcriteEtSnapshot)
{
    Preparer();
    Libelles()->SetHoraire(F, 144, u"23h59"_s);
    Libelles()->SetVisibleImpressionKrt(D, 1, true);
    auto* flux = Nouveau<TMemoryStream>();
    const Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), flux, true);
    TFSElements::Format()->Serialiser(Libelles(), f.Get());
    // 290 texts (length and UTF-8), then 4 x 290 Booleans of one byte.
    Int64 textes = 0;
    for (TypePositionPlage p : {D, F})
        for (Integer k = 0; k <= 144; ++k)
            textes += 4 + Libelles()->GetHoraire(p, k).toUtf8().size();
    EXPECT_EQ(flux->Size(), textes + 4 * 290);

    auto* copie = Nouveau<TParametresLibelleHeure>(Temps());
    flux->SetPosition(0);
    TFSElements::Format()->Deserialiser(copie, f.Get());
    for (TypePositionPlage p : {D, F}) {
        for (Integer k = 0; k <= 144; ++k) {
            EXPECT_EQ(copie->Infos(p, k), Libelles()->Infos(p, k)) << k;
        }
    }
    Liberer(copie);

    // A transaction rolled back gives the labels back.
    Attacher();
    const Ref<ITransactionBase> t = Base->DebuterTransaction(false);
    Libelles()->RemplirHoraires(0, D, false, false, u"7h"_s);
    EXPECT_EQ(Debut(0), u"07h00"_s);
    t->Rollback();
    EXPECT_EQ(Debut(0), u"08h00"_s);
    EXPECT_EQ(Fin(144), u"23h59"_s);
    EXPECT_TRUE(Trans->Commandes().isEmpty());
}

} // namespace
