#include "model/notes/Type_Note.h"

#include "compat/rtl/Classes.h"
#include "core/object/Instanciateurs.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

struct TSpeciale
{
    const char* Nom;
    TypeNote Note;
    quint64 Bits;
};

const TSpeciale Speciales[] = {
    {"NoteVide", NoteVide, 0xFFF8000000000000ULL},
    {"NoteCachee", NoteCachee, 0xFFF8000000000001ULL},
    {"NoteNonRendu", NoteNonRendu, 0xFFF8000000000010ULL},
    {"NoteAbsent", NoteAbsent, 0xFFF8000000000011ULL},
    {"NoteInapte", NoteInapte, 0xFFF8000000000012ULL},
    {"NoteDispense", NoteDispense, 0xFFF8000000000013ULL},
    {"NoteNonNote", NoteNonNote, 0xFFF8000000000014ULL},
    {"NoteNonRenduZero", NoteNonRenduZero, 0x7FF8000000000010ULL},
    {"NoteAbsentZero", NoteAbsentZero, 0x7FF8000000000011ULL},
};

TypeNote Bits(quint64 ABits)
{
    return BitsEnDouble(ABits);
}

TEST(TypeNote, LesNeufValeursSpecialesOntLeursBitsEtSeRelisentBitPourBit)
{
    TMemoryStream* flux = Nouveau<TMemoryStream>();
    for (const TSpeciale& s : Speciales) {
        EXPECT_EQ(BitsDeNote(s.Note), s.Bits) << s.Nom;
        flux->WriteBuffer(&s.Note, sizeof(TypeNote));
    }
    flux->SetPosition(0);
    for (const TSpeciale& s : Speciales) {
        TypeNote relue = 0.0;
        flux->ReadBuffer(&relue, sizeof(TypeNote));
        EXPECT_EQ(BitsDeNote(relue), s.Bits) << s.Nom;
        EXPECT_TRUE(NotesEgales(relue, s.Note)) << s.Nom;
    }
    Liberer(flux);
}

TEST(TypeNote, ClassificationParLesBits)
{
    struct TCas
    {
        quint64 Bits;
        bool Valeur, Annotation;
    };
    const TCas cas[] = {
        {0x0000000000000000ULL, true, false},  // 0.0
        {0x8000000000000000ULL, true, false},  // -0.0
        {0x4034000000000000ULL, true, false},  // 20.0
        {0x7FEFFFFFFFFFFFFFULL, true, false},  // largest finite
        {0xFFEFFFFFFFFFFFFFULL, true, false},  // lowest finite
        {0x0000000000000001ULL, true, false},  // smallest subnormal
        {0x7FF0000000000000ULL, false, false}, // +inf
        {0xFFF0000000000000ULL, false, false}, // -inf
        {0x7FF8000000000000ULL, false, false}, // the processor's positive NaN
        {0xFFF8000000000000ULL, false, false}, // NoteVide
        {0xFFF8000000000001ULL, false, false}, // NoteCachee
        {0xFFF800000000000FULL, false, false},
        {0xFFF8000000000020ULL, false, false},
        {0x7FF8000000000020ULL, false, false},
        {0x7FF0000000000010ULL, false, false}, // signalling NaN with an annotation's low bits
        {0xFFF8000000000110ULL, false, false},
    };
    for (const TCas& c : cas) {
        EXPECT_EQ(NoteEstUneValeur(Bits(c.Bits)), c.Valeur) << std::hex << c.Bits;
        EXPECT_EQ(NoteEstUneAnnotation(Bits(c.Bits)), c.Annotation) << std::hex << c.Bits;
        EXPECT_EQ(NoteEstValeurOuAnnotation(Bits(c.Bits)), c.Valeur || c.Annotation) << std::hex << c.Bits;
    }
    // Only the low four bits are ignored, in both families.
    for (quint64 bas = 0; bas < 16; ++bas) {
        EXPECT_TRUE(NoteEstUneAnnotation(Bits(0xFFF8000000000010ULL | bas))) << bas;
        EXPECT_TRUE(NoteEstUneAnnotation(Bits(0x7FF8000000000010ULL | bas))) << bas;
        EXPECT_FALSE(NoteEstUneValeur(Bits(0xFFF8000000000010ULL | bas))) << bas;
        // NoteOuZero turns the whole counted-as-zero family into 0.0 and
        // leaves the ordinary family as it is.
        EXPECT_EQ(BitsDeNote(NoteOuZero(Bits(0x7FF8000000000010ULL | bas))), 0u) << bas;
        EXPECT_EQ(BitsDeNote(NoteOuZero(Bits(0xFFF8000000000010ULL | bas))), 0xFFF8000000000010ULL | bas) << bas;
    }
    for (const TSpeciale& s : Speciales) {
        EXPECT_FALSE(NoteEstUneValeur(s.Note)) << s.Nom;
        const bool annotation = s.Bits != BitsNote::Vide && s.Bits != BitsNote::Cachee;
        EXPECT_EQ(NoteEstUneAnnotation(s.Note), annotation) << s.Nom;
    }
}

TEST(TypeNote, OrdreTotal)
{
    // Strictly increasing, each a class of its own.
    const std::vector<quint64> ordre = {
        BitsNote::NonNote,
        BitsNote::Dispense,
        BitsNote::Inapte,
        BitsNote::Absent,
        BitsNote::NonRendu,
        BitsNote::Cachee,
        BitsNote::Vide,
        0xFFF0000000000000ULL /* -inf */,
        0xC034000000000000ULL /* -20 */,
        0x8000000000000001ULL /* -min subnormal */,
        0x0000000000000000ULL /* 0 */,
        0x3FF0000000000000ULL /* 1 */,
        0x7FEFFFFFFFFFFFFFULL,
        0x7FF0000000000000ULL /* +inf */,
        0x7FF8000000000000ULL,
        BitsNote::NonRenduZero,
        BitsNote::AbsentZero,
    };
    for (std::size_t i = 0; i < ordre.size(); ++i)
        for (std::size_t j = 0; j < ordre.size(); ++j) {
            const Integer attendu = i < j ? -1 : (i > j ? 1 : 0);
            EXPECT_EQ(ComparerDoublesTotal(ordre[i], ordre[j]), attendu) << i << " " << j;
            EXPECT_EQ(NotesEgales(Bits(ordre[i]), Bits(ordre[j])), i == j) << i << " " << j;
        }
    EXPECT_TRUE(NotesEgales(0.0, -0.0));
}

TEST(TypeNote, ComparerNotesEtSuperieure)
{
    Integer r = 7;
    EXPECT_FALSE(ComparerNotes(NoteAbsentZero, 0.0, r));
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(ComparerNotes(NoteAbsent, 0.0, r));
    EXPECT_EQ(r, -1);
    EXPECT_TRUE(ComparerNotes(12.0, NoteNonRenduZero, r));
    EXPECT_EQ(r, 1);
    EXPECT_FALSE(ComparerNotes(NoteVide, NoteVide, r));
    EXPECT_EQ(r, 0);

    EXPECT_FALSE(NoteSuperieureOuDefaut(12.0, 12.0, true));
    EXPECT_TRUE(NoteSuperieureOuDefaut(12.0, 12.5, false));
    EXPECT_TRUE(NoteSuperieureOuDefaut(NoteVide, 12.0, true));
    EXPECT_FALSE(NoteSuperieureOuDefaut(NoteVide, 12.0, false));
    EXPECT_TRUE(NoteSuperieureOuDefaut(12.0, NoteAbsentZero, true));
}

TEST(TypeNote, DivisionEtMultiplicationNeStockentQueDesNombresOuLesNeufMotifs)
{
    EXPECT_TRUE(NotesEgales(DiviserNote(15.0, 2.0), 7.5));
    EXPECT_TRUE(NotesEgales(MultiplierNote(7.5, 2.0), 15.0));
    // A finite grade whose result is not finite is the empty grade, bit for
    // bit, whatever the processor would have given.
    struct TCas
    {
        TypeNote Note;
        double Operande;
    };
    const TCas divisions[] = {{12.0, 0.0}, {-12.0, 0.0}, {0.0, 0.0}, {1e300, 1e-300}, {5.0, Bits(0x7FF8000000000000ULL)}};
    for (const TCas& c : divisions)
        EXPECT_EQ(BitsDeNote(DiviserNote(c.Note, c.Operande)), BitsNote::Vide) << c.Note << " / " << c.Operande;
    const TCas produits[] = {{1e300, 1e300}, {-1e300, 1e300}, {0.0, std::numeric_limits<double>::infinity()}};
    for (const TCas& c : produits)
        EXPECT_EQ(BitsDeNote(MultiplierNote(c.Note, c.Operande)), BitsNote::Vide) << c.Note << " * " << c.Operande;
    // Special values pass through unchanged.
    for (const TSpeciale& s : Speciales) {
        EXPECT_EQ(BitsDeNote(DiviserNote(s.Note, 0.0)), s.Bits) << s.Nom;
        EXPECT_EQ(BitsDeNote(DiviserNote(s.Note, 4.0)), s.Bits) << s.Nom;
        EXPECT_EQ(BitsDeNote(MultiplierNote(s.Note, 2.0)), s.Bits) << s.Nom;
    }
}

TEST(TypeNote, NoteV1EnNote)
{
    struct TCas
    {
        TypeNoteV1 Mot;
        quint64 Bits;
    };
    const TCas cas[] = {
        {0x0000, 0x0000000000000000ULL},  // 0
        {0x1432, BitsDeNote(20.5)},       // 20 + 50/100
        {0x8105, BitsDeNote(-1.05)},      // sign, 1, 5/100
        {0x0A64, BitsNote::Vide},         // low byte 100
        {0x0AFF, BitsNote::Vide},         // low byte 255
        {0xFFED, BitsNote::NonRenduZero}, // -19
        {0xFFEE, BitsNote::AbsentZero},   // -18
        {0xFFF9, BitsNote::NonRendu},     // -7
        {0xFFFA, BitsNote::Inapte},       // -6
        {0xFFFB, BitsNote::NonNote},      // -5
        {0xFFFC, BitsNote::Dispense},     // -4
        {0xFFFD, BitsNote::Absent},       // -3
        {0xFFFE, BitsNote::Vide},         // -2
        {0xFFFF, BitsNote::Vide},         // -1
        {0xFFEF, BitsNote::Vide},         // -17 is no code, and 0xEF is no hundredths
        {0x8A63, BitsDeNote(-10.99)},
        {0x7F63, BitsDeNote(127.99)},
        {0x8000, BitsDeNote(-0.0)},
    };
    // Equal in the total order: numbers by value, special values by bits.
    for (const TCas& c : cas)
        EXPECT_TRUE(NotesEgales(NoteV1EnNote(c.Mot), Bits(c.Bits))) << std::hex << c.Mot;
}

} // namespace
