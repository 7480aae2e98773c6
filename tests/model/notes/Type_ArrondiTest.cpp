#include "model/notes/Type_Arrondi.h"

#include "core/object/Instanciateurs.h"

#include <gtest/gtest.h>

namespace {

using A = TypeArrondi;

const A TousLesModes[] = {A::PasDArrondi, A::DixiemePointSuperieur, A::QuartPointSuperieur, A::DemiPointSuperieur,
                          A::PointSuperieur, A::DixiemePointLePlusProche, A::QuartPointLePlusProche,
                          A::DemiPointLePlusProche, A::PointLePlusProche};

TEST(TypeArrondi, ChaqueModeSurLesValeursTemoins)
{
    // One row per value, one column per mode in ordinal order.
    struct TLigne
    {
        double Valeur;
        double Attendu[9];
    };
    const TLigne lignes[] = {
        {12.01, {12.01, 12.1, 12.25, 12.5, 13, 12.0, 12.0, 12.0, 12}},
        {12.25, {12.25, 12.3, 12.25, 12.5, 13, 12.3, 12.25, 12.5, 12}},
        {12.3, {12.3, 12.3, 12.5, 12.5, 13, 12.3, 12.25, 12.5, 12}},
        {12.05, {12.05, 12.1, 12.25, 12.5, 13, 12.1, 12.0, 12.0, 12}},
        {13.999, {13.999, 14, 14, 14, 14, 14, 14, 14, 14}},
        {13.49, {13.49, 13.5, 13.5, 13.5, 14, 13.5, 13.5, 13.5, 13}},
        {-0.5, {-0.5, -0.5, -0.5, -0.5, 0, -0.5, -0.5, -0.5, 0}},
        // Beyond 2^31 steps the step count stops at 2147483647.
        {3e9, {3e9, 214748364.7, 536870911.75, 1073741823.5, 2147483647, 214748364.7, 536870911.75, 1073741823.5, 2147483647}},
        {-3e9, {-3e9, -214748364.7, -536870911.75, -1073741823.5, -2147483647, -214748364.7, -536870911.75, -1073741823.5, -2147483647}},
        {2147483647.0, {2147483647.0, 214748364.7, 536870911.75, 1073741823.5, 2147483647, 214748364.7, 536870911.75, 1073741823.5, 2147483647}},
    };
    for (const TLigne& l : lignes)
        for (int m = 0; m < 9; ++m) {
            const double obtenu = ArrondirNote(l.Valeur, TousLesModes[m]);
            EXPECT_TRUE(DoublesEgaux(obtenu, l.Attendu[m]))
                << l.Valeur << " " << NomValeur(TousLesModes[m]).toStdString() << ": " << obtenu << " attendu "
                << l.Attendu[m];
        }
}

TEST(TypeArrondi, LesValeursSpecialesPassentSansChangement)
{
    const TypeNote speciales[] = {NoteVide, NoteCachee, NoteNonRendu, NoteAbsent, NoteInapte, NoteDispense,
                                  NoteNonNote, NoteNonRenduZero, NoteAbsentZero};
    for (TypeNote n : speciales)
        for (A m : TousLesModes)
            EXPECT_EQ(BitsDeNote(ArrondirNote(n, m)), BitsDeNote(n)) << NomValeur(m).toStdString();
}

TEST(TypeArrondi, OperationsDesEcrans)
{
    struct TCas
    {
        int Ordinal;
        Integer Precision, Pas;
        bool Superieur, PlusProche;
        const char* Libelle;
    };
    const TCas cas[] = {
        {0, 0, 0, false, false, "Pas d'arrondi"},
        {1, 1, 10, true, false, "Dixième de point supérieur"},
        {2, 2, 4, true, false, "Quart de point supérieur"},
        {3, 3, 2, true, false, "Demi point supérieur"},
        {4, 4, 1, true, false, "Point supérieur"},
        {5, 1, 10, false, true, "Dixième de point le plus proche"},
        {6, 2, 4, false, true, "Quart de point le plus proche"},
        {7, 3, 2, false, true, "Demi point le plus proche"},
        {8, 4, 1, false, true, "Point le plus proche"},
        {9, -1, 0, false, false, ""},
        {255, -1, 0, false, false, ""},
    };
    for (const TCas& c : cas) {
        const A m = A(c.Ordinal);
        EXPECT_EQ(IndicePrecisionArrondi(m), c.Precision) << c.Ordinal;
        EXPECT_EQ(PasParPointArrondi(m), c.Pas) << c.Ordinal;
        EXPECT_EQ(ArrondiEstSuperieur(m), c.Superieur) << c.Ordinal;
        EXPECT_EQ(ArrondiEstLePlusProche(m), c.PlusProche) << c.Ordinal;
        EXPECT_EQ(LibelleArrondi(m), QString::fromUtf8(c.Libelle)) << c.Ordinal;
        EXPECT_EQ(ModeDArrondiNumerique(m), c.Superieur ? TRoundingMode::rmUp : TRoundingMode::rmNearest) << c.Ordinal;
        // A mode outside the enumeration rounds nothing.
        if (c.Pas == 0) {
            EXPECT_TRUE(DoublesEgaux(ArrondirNote(12.01, m), 12.01)) << c.Ordinal;
        }
    }
    for (Integer rang = -1; rang <= 5; ++rang)
        for (bool sup : {false, true}) {
            const A m = ArrondiDePrecision(rang, sup);
            if (rang < 1 || rang > 4) {
                EXPECT_EQ(m, A::PasDArrondi) << rang;
            } else {
                EXPECT_EQ(IndicePrecisionArrondi(m), rang);
                EXPECT_EQ(ArrondiEstSuperieur(m), sup);
            }
        }
    QStringList liste{"avant"};
    RemplirPrecisionsArrondi(liste);
    EXPECT_EQ(liste, (QStringList{"avant", "Sans", "1/10", "1/4", "1/2", "1 pt"}));
}

} // namespace
