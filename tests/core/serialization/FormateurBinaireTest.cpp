// The binary layout of every formatter operation, written from the layout
// the two binary formatters promise (little-endian fixed widths, UTF-8
// strings with a signed 32-bit byte count, 32-bit size prefixes in the sized
// variant), never from the implementation's own output.

#include "FormateurOutilsTest.h"

#include "compat/rtl/Sets.h"

#include <functional>
#include <optional>
#include <limits>

using namespace essai_formateur;

namespace {

CV_ENUM(TypeEssaiTrois, etUn, etDeux, etTrois)

using TypeEnsembleTroisDix = TEnsembleIntervalle<3, 10>;
using TypeEnsembleComplet = TEnsembleIntervalle<0, 255>;
using TypeEnsembleEnum = TEnsemble<TypeEssaiTrois>;

const TGUID GuidEssai = GuidDe("{F6766612-2D48-4121-A057-46E58AF0585A}");

enum class Genre { Simple, AvecTaille };

Ref<IBinaryFormatter> CreerFormateur(Genre genre, TStream* flux)
{
    if (genre == Genre::AvecTaille)
        return NouveauRef<IBinaryFormatter, TBinaryFormatterWithSize>(TEncoding::UTF8(), flux);
    return NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), flux);
}

// One operation: what it writes, the bytes the layout gives, and the read
// that must give the value back with the same count.
struct CasOperation
{
    const char* Nom;
    std::function<Integer(IBinaryFormatter*)> Ecrire;
    const char* Simple;     // TBinaryFormatter
    const char* AvecTaille; // TBinaryFormatterWithSize
    std::function<Integer(IBinaryFormatter*)> LireEtVerifier;
};

template <class T>
std::function<Integer(IBinaryFormatter*)> Relire(Integer (IFormateurTypesSimples::*lire)(T&), T attendu)
{
    return [=](IBinaryFormatter* f) {
        T valeur{};
        const Integer n = (f->*lire)(valeur);
        EXPECT_EQ(valeur, attendu);
        return n;
    };
}

const std::vector<CasOperation>& CasOperations()
{
    static const std::vector<CasOperation> cas = {
        {"Booleen vrai", [](IBinaryFormatter* f) { return f->EcrireBooleen(true); }, "01", "01 00 00 00 01",
         Relire<TBooleenOctet>(&IFormateurTypesSimples::LireBooleen, TBooleenOctet(true))},
        {"Booleen faux", [](IBinaryFormatter* f) { return f->EcrireBooleen(false); }, "00", "01 00 00 00 00",
         Relire<TBooleenOctet>(&IFormateurTypesSimples::LireBooleen, TBooleenOctet(false))},
        {"Booleen de valeur 2 gardé tel quel", [](IBinaryFormatter* f) { return f->EcrireBooleen(TBooleenOctet::DeOctet(2)); },
         "02", "01 00 00 00 02", Relire<TBooleenOctet>(&IFormateurTypesSimples::LireBooleen, TBooleenOctet::DeOctet(2))},
        {"ShortInt -2", [](IBinaryFormatter* f) { return f->EcrireShortInt(-2); }, "FE", "01 00 00 00 FE",
         Relire<ShortInt>(&IFormateurTypesSimples::LireShortInt, -2)},
        {"SmallInt 0x1234", [](IBinaryFormatter* f) { return f->EcrireSmallInt(0x1234); }, "34 12", "02 00 00 00 34 12",
         Relire<SmallInt>(&IFormateurTypesSimples::LireSmallInt, 0x1234)},
        {"SmallInt -2", [](IBinaryFormatter* f) { return f->EcrireSmallInt(-2); }, "FE FF", "02 00 00 00 FE FF",
         Relire<SmallInt>(&IFormateurTypesSimples::LireSmallInt, -2)},
        {"LongInt 1", [](IBinaryFormatter* f) { return f->EcrireLongInt(1); }, "01 00 00 00", "04 00 00 00 01 00 00 00",
         Relire<Integer>(&IFormateurTypesSimples::LireLongInt, 1)},
        {"LongInt 0x12345678", [](IBinaryFormatter* f) { return f->EcrireLongInt(0x12345678); }, "78 56 34 12",
         "04 00 00 00 78 56 34 12", Relire<Integer>(&IFormateurTypesSimples::LireLongInt, 0x12345678)},
        {"Entier -2", [](IBinaryFormatter* f) { return f->EcrireEntier(-2); }, "FE FF FF FF", "04 00 00 00 FE FF FF FF",
         Relire<Integer>(&IFormateurTypesSimples::LireEntier, -2)},
        {"Int64 0x0102030405060708", [](IBinaryFormatter* f) { return f->EcrireInt64(0x0102030405060708LL); },
         "08 07 06 05 04 03 02 01", "08 00 00 00 08 07 06 05 04 03 02 01",
         Relire<Int64>(&IFormateurTypesSimples::LireInt64, 0x0102030405060708LL)},
        {"Int64 -2", [](IBinaryFormatter* f) { return f->EcrireInt64(-2); }, "FE FF FF FF FF FF FF FF",
         "08 00 00 00 FE FF FF FF FF FF FF FF", Relire<Int64>(&IFormateurTypesSimples::LireInt64, -2)},
        {"Byte 0xAB", [](IBinaryFormatter* f) { return f->EcrireByte(0xAB); }, "AB", "01 00 00 00 AB",
         Relire<Byte>(&IFormateurTypesSimples::LireByte, 0xAB)},
        {"Word 0xABCD", [](IBinaryFormatter* f) { return f->EcrireWord(0xABCD); }, "CD AB", "02 00 00 00 CD AB",
         Relire<Word>(&IFormateurTypesSimples::LireWord, 0xABCD)},
        {"LongWord 0xDEADBEEF", [](IBinaryFormatter* f) { return f->EcrireLongWord(0xDEADBEEFu); }, "EF BE AD DE",
         "04 00 00 00 EF BE AD DE", Relire<LongWord>(&IFormateurTypesSimples::LireLongWord, 0xDEADBEEFu)},
        {"Cardinal 4000000000", [](IBinaryFormatter* f) { return f->EcrireCardinal(4000000000u); }, "00 28 6B EE",
         "04 00 00 00 00 28 6B EE", Relire<Cardinal>(&IFormateurTypesSimples::LireCardinal, 4000000000u)},
        {"UInt64 max - 1", [](IBinaryFormatter* f) { return f->EcrireUInt64(0xFFFFFFFFFFFFFFFEull); }, "FE FF FF FF FF FF FF FF",
         "08 00 00 00 FE FF FF FF FF FF FF FF", Relire<UInt64>(&IFormateurTypesSimples::LireUInt64, 0xFFFFFFFFFFFFFFFEull)},
        {"Single -2.5", [](IBinaryFormatter* f) { return f->EcrireSingle(-2.5f); }, "00 00 20 C0", "04 00 00 00 00 00 20 C0",
         Relire<float>(&IFormateurTypesSimples::LireSingle, -2.5f)},
        {"Double 0.1", [](IBinaryFormatter* f) { return f->EcrireDouble(0.1); }, "9A 99 99 99 99 99 B9 3F",
         "08 00 00 00 9A 99 99 99 99 99 B9 3F", Relire<double>(&IFormateurTypesSimples::LireDouble, 0.1)},
        {"DateTime 1er janvier 2024", [](IBinaryFormatter* f) { return f->EcrireDateTime(EncodeDate(2024, 1, 1)); },
         "00 00 00 00 80 1D E6 40", "08 00 00 00 00 00 00 00 80 1D E6 40",
         Relire<TDateTime>(&IFormateurTypesSimples::LireDateTime, TDateTime(45292.0))},
        {"DateTime 1er janvier 1900 à midi", [](IBinaryFormatter* f) { return f->EcrireDateTime(TDateTime(2.5)); },
         "00 00 00 00 00 00 04 40", "08 00 00 00 00 00 00 00 00 00 04 40",
         Relire<TDateTime>(&IFormateurTypesSimples::LireDateTime, TDateTime(2.5))},
        {"Char é", [](IBinaryFormatter* f) { return f->EcrireChar(u'é'); }, "E9 00", "02 00 00 00 E9 00",
         Relire<WideChar>(&IFormateurTypesSimples::LireChar, u'é')},
        {"Char €", [](IBinaryFormatter* f) { return f->EcrireChar(u'€'); }, "AC 20", "02 00 00 00 AC 20",
         Relire<WideChar>(&IFormateurTypesSimples::LireChar, u'€')},
        {"String vide", [](IBinaryFormatter* f) { return f->EcrireString(QString()); }, "00 00 00 00", "00 00 00 00",
         Relire<QString>(&IFormateurTypesSimples::LireString, QString())},
        {"String abc", [](IBinaryFormatter* f) { return f->EcrireString(QStringLiteral("abc")); }, "03 00 00 00 61 62 63",
         "03 00 00 00 61 62 63", Relire<QString>(&IFormateurTypesSimples::LireString, QStringLiteral("abc"))},
        {"String accentuée", [](IBinaryFormatter* f) { return f->EcrireString(QStringLiteral("Noël é")); },
         "08 00 00 00 4E 6F C3 AB 6C 20 C3 A9", "08 00 00 00 4E 6F C3 AB 6C 20 C3 A9",
         Relire<QString>(&IFormateurTypesSimples::LireString, QStringLiteral("Noël é"))},
        {"GUID", [](IBinaryFormatter* f) { return f->EcrireGUID(GuidEssai); }, "12 66 76 F6 48 2D 21 41 A0 57 46 E5 8A F0 58 5A",
         "10 00 00 00 12 66 76 F6 48 2D 21 41 A0 57 46 E5 8A F0 58 5A", Relire<TGUID>(&IFormateurTypesSimples::LireGUID, GuidEssai)},
        {"Classe nil", [](IBinaryFormatter* f) { return f->EcrireClasse(nullptr); }, "03 00 00 00 4E 49 4C",
         "03 00 00 00 4E 49 4C", Relire<TClass>(&IFormateurTypesSimples::LireClasse, TClass(nullptr))},
        {"Classe par son nom de méta-information", [](IBinaryFormatter* f) { return f->EcrireClasse(TMemoryStream::Classe()); },
         "0D 00 00 00 54 4D 45 4D 4F 52 59 53 54 52 45 41 4D", "0D 00 00 00 54 4D 45 4D 4F 52 59 53 54 52 45 41 4D",
         Relire<TClass>(&IFormateurTypesSimples::LireClasse, TMemoryStream::Classe())},
        {"Octets", [](IBinaryFormatter* f) { const Byte b[] = {1, 2, 3}; return f->EcrireOctets(b, 3); }, "01 02 03",
         "03 00 00 00 01 02 03",
         [](IBinaryFormatter* f) {
             Byte b[3] = {};
             const Integer n = f->LireOctets(b, 3);
             EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(b), 3), Octets("01 02 03"));
             return n;
         }},
        {"Flux", [](IBinaryFormatter* f) {
             TMemoryStream source;
             source.WriteBuffer("xyz", 3);
             return f->EcrireFlux(&source);
         },
         "03 00 00 00 78 79 7A", "03 00 00 00 78 79 7A",
         [](IBinaryFormatter* f) {
             TMemoryStream cible;
             const Integer n = f->LireFlux(&cible);
             EXPECT_EQ(Contenu(cible), QByteArray("xyz"));
             return n;
         }},
        {"Objet nil", [](IBinaryFormatter* f) { f->EcrireObjet(nullptr, TFSTout::Format()); return 7; }, "03 00 00 00 4E 49 4C",
         "03 00 00 00 4E 49 4C",
         [](IBinaryFormatter* f) {
             EXPECT_EQ(f->LireObjet(TFSTout::Format()), nullptr);
             return 7;
         }},
        {"Structure vide", [](IBinaryFormatter* f) {
             return f->DebutEcritureStructure(QStringLiteral("S")) + f->FinEcritureStructure();
         },
         "", "00 00 00 00",
         [](IBinaryFormatter* f) { return f->DebutLectureStructure(QStringLiteral("S")) + f->FinLectureStructure(); }},
    };
    return cas;
}

class FormateurBinaireOperations : public ::testing::TestWithParam<Genre>
{
};

TEST_P(FormateurBinaireOperations, EcritLaDispositionAttendueEtLaRelit)
{
    for (const CasOperation& c : CasOperations()) {
        SCOPED_TRACE(c.Nom);
        const char* attendu = GetParam() == Genre::Simple ? c.Simple : c.AvecTaille;
        TMemoryStream flux;
        {
            Ref<IBinaryFormatter> f = CreerFormateur(GetParam(), &flux);
            EXPECT_EQ(c.Ecrire(f.Get()), Octets(attendu).size());
        }
        EXPECT_EQ(Hex(Contenu(flux)), Hex(attendu));

        flux.SetPosition(0);
        Ref<IBinaryFormatter> f = CreerFormateur(GetParam(), &flux);
        EXPECT_EQ(c.LireEtVerifier(f.Get()), Octets(attendu).size());
        EXPECT_EQ(flux.Position(), flux.Size()) << "tout ce qui a été écrit est relu";
    }
}

// The same layouts through a stream that is not a memory stream.
TEST_P(FormateurBinaireOperations, MemeDispositionSurUnFluxQuelconque)
{
    for (const CasOperation& c : CasOperations()) {
        SCOPED_TRACE(c.Nom);
        const char* attendu = GetParam() == Genre::Simple ? c.Simple : c.AvecTaille;
        TFluxOctetsEssai flux;
        {
            Ref<IBinaryFormatter> f = CreerFormateur(GetParam(), &flux);
            c.Ecrire(f.Get());
        }
        EXPECT_EQ(Hex(flux.Donnees), Hex(attendu));
        flux.Pos = 0;
        Ref<IBinaryFormatter> f = CreerFormateur(GetParam(), &flux);
        EXPECT_EQ(c.LireEtVerifier(f.Get()), Octets(attendu).size());
    }
}

INSTANTIATE_TEST_SUITE_P(DeuxFormateurs, FormateurBinaireOperations, ::testing::Values(Genre::Simple, Genre::AvecTaille),
                         [](const auto& info) { return info.param == Genre::Simple ? "Simple" : "AvecTaille"; });

// ---------------------------------------------------------------------------
// By type information.

struct CasTypeInfo
{
    const char* Nom;
    std::function<Integer(TMethodesParametreesFormateur*)> Ecrire;
    const char* Attendu;
    std::function<Integer(TMethodesParametreesFormateur*)> LireEtVerifier;
};

template <class T>
CasTypeInfo CasValeur(const char* nom, T valeur, const char* attendu)
{
    return {nom, [valeur](TMethodesParametreesFormateur* m) { return m->Ecrire(valeur); }, attendu,
            [valeur](TMethodesParametreesFormateur* m) {
                T lu{};
                const Integer n = m->Lire(lu);
                EXPECT_TRUE(lu == valeur);
                return n;
            }};
}

TEST(FormateurBinaireTypeInfo, DispositionDeChaqueGenre)
{
    TypeEnsembleComplet complet;
    complet.Inclure(0).Inclure(255);
    const std::vector<CasTypeInfo> cas = {
        CasValeur<ShortInt>("ShortInt", -1, "FF"),
        CasValeur<Byte>("Byte", 200, "C8"),
        CasValeur<SmallInt>("SmallInt", -2, "FE FF"),
        CasValeur<Word>("Word", 0x1234, "34 12"),
        CasValeur<Integer>("Integer", -2, "FE FF FF FF"),
        CasValeur<Cardinal>("Cardinal", 0x80000000u, "00 00 00 80"),
        CasValeur<Int64>("Int64", -2, "FE FF FF FF FF FF FF FF"),
        CasValeur<UInt64>("UInt64", 0x8000000000000000ull, "00 00 00 00 00 00 00 80"),
        CasValeur<float>("Single", 1.0f, "00 00 80 3F"),
        CasValeur<double>("Double", -1.25, "00 00 00 00 00 00 F4 BF"),
        CasValeur<TDateTime>("TDateTime par EcrireDouble", TDateTime(2.5), "00 00 00 00 00 00 04 40"),
        CasValeur<QString>("string", QStringLiteral("é"), "02 00 00 00 C3 A9"),
        // An enumeration takes 4 bytes whatever its storage width; a Boolean too.
        CasValeur<TypeEssaiTrois>("énumération d'un octet", TypeEssaiTrois::etTrois, "02 00 00 00"),
        CasValeur<bool>("Boolean par son type", true, "01 00 00 00"),
        // Sets: their memory image, ((Max and not 7) - (Min and not 7)) div 8 + 1 bytes.
        CasValeur<TypeEnsembleTroisDix>("ensemble 3..10 sur 2 octets", TypeEnsembleTroisDix{3, 10}, "08 04"),
        CasValeur<TypeEnsembleEnum>("ensemble d'énumération sur 1 octet", TypeEnsembleEnum{TypeEssaiTrois::etUn, TypeEssaiTrois::etTrois}, "05"),
        CasValeur<TypeEnsembleComplet>("ensemble 0..255 sur 32 octets", complet,
                                       "01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 80"),
        // Dynamic arrays: the length as an Integer, then each element.
        CasValeur<TIntegerDynArray>("tableau de trois entiers", TIntegerDynArray{1, 2, 3},
                                    "03 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00"),
        CasValeur<TIntegerDynArray>("tableau vide", TIntegerDynArray{}, "00 00 00 00"),
        CasValeur<TStringDynArray>("tableau de chaînes", TStringDynArray{QStringLiteral("a"), QString()},
                                   "02 00 00 00 01 00 00 00 61 00 00 00 00"),
        CasValeur<QList<TIntegerDynArray>>("tableau de tableaux", QList<TIntegerDynArray>{{7}, {}},
                                           "02 00 00 00 01 00 00 00 07 00 00 00 00 00 00 00"),
        CasValeur<std::vector<Word>>("vecteur de mots", std::vector<Word>{1, 0xFFFF}, "02 00 00 00 01 00 FF FF"),
        CasValeur<QByteArray>("octets", QByteArray("\x01\x02", 2), "02 00 00 00 01 02"),
    };
    for (const CasTypeInfo& c : cas) {
        SCOPED_TRACE(c.Nom);
        TMemoryStream flux;
        Ref<IBinaryFormatter> f = CreerFormateur(Genre::Simple, &flux);
        EXPECT_EQ(c.Ecrire(f->GetMethodesParametrees()), Octets(c.Attendu).size());
        EXPECT_EQ(Hex(Contenu(flux)), Hex(c.Attendu));
        flux.SetPosition(0);
        EXPECT_EQ(c.LireEtVerifier(f->GetMethodesParametrees()), Octets(c.Attendu).size());
    }
}

TEST(FormateurBinaireTypeInfo, TableauLuRemplaceLeContenu)
{
    TMemoryStream flux;
    Remplir(flux, Octets("00 00 00 00 01 00 00 00 05 00 00 00"));
    Ref<IBinaryFormatter> f = CreerFormateur(Genre::Simple, &flux);
    TIntegerDynArray tableau{9, 9, 9};
    EXPECT_EQ(f->GetMethodesParametrees()->Lire(tableau), 4);
    EXPECT_TRUE(tableau.isEmpty()) << "un compte stocké de 0 vide le tableau";
    EXPECT_EQ(f->GetMethodesParametrees()->Lire(tableau), 8);
    EXPECT_EQ(tableau, TIntegerDynArray{5});
}

TEST(FormateurBinaireTypeInfo, ValeursHorsBornes)
{
    // Reading: refused in every error mode.
    for (bool lever : {true, false}) {
        SCOPED_TRACE(lever);
        TMemoryStream flux;
        Ref<IBinaryFormatter> f = CreerFormateur(Genre::Simple, &flux);
        f->SetLeverExceptions(lever);
        Remplir(flux, Octets("03 00 00 00"));
        TypeEssaiTrois e = TypeEssaiTrois::etUn;
        try {
            f->GetMethodesParametrees()->Lire(e);
            ADD_FAILURE() << "ERangeError attendue";
        } catch (const ERangeError& ex) {
            EXPECT_EQ(ex.Message(), QStringLiteral("Erreur de lecture du flux"));
        }
        EXPECT_EQ(e, TypeEssaiTrois::etUn);

        for (const char* image : {"01 00", "04 00", "00 08", "00 80"}) {
            SCOPED_TRACE(image);
            Remplir(flux, Octets(image));
            TypeEnsembleTroisDix ensemble{5};
            try {
                f->GetMethodesParametrees()->Lire(ensemble);
                ADD_FAILURE() << "ERangeError attendue";
            } catch (const ERangeError& ex) {
                EXPECT_EQ(ex.Message(), QStringLiteral("Erreur de lecture du flux"));
            }
            EXPECT_EQ(ensemble, TypeEnsembleTroisDix{5}) << "une image refusée n'atteint pas la variable";
        }
    }

    // Writing: refused only when errors raise, before anything is written.
    TMemoryStream flux;
    Ref<IBinaryFormatter> f = CreerFormateur(Genre::Simple, &flux);
    const quint8 horsBornes = 7;
    TypeEnsembleTroisDix ensemble;
    ensemble.Octets()[0] = 0x01; // bit 0: no element of 3..10
    try {
        f->GetMethodesParametrees()->EcrireValeur(&horsBornes, TypeInfo<TypeEssaiTrois>());
        ADD_FAILURE() << "ERangeError attendue";
    } catch (const ERangeError& ex) {
        EXPECT_EQ(ex.Message(), QStringLiteral("Erreur d'écriture dans le flux"));
    }
    EXPECT_THROW(f->GetMethodesParametrees()->Ecrire(ensemble), ERangeError);
    EXPECT_EQ(flux.Size(), 0);
    f->SetLeverExceptions(false);
    EXPECT_EQ(f->GetMethodesParametrees()->EcrireValeur(&horsBornes, TypeInfo<TypeEssaiTrois>()), 4);
    EXPECT_EQ(f->GetMethodesParametrees()->Ecrire(ensemble), 2);
    EXPECT_EQ(Hex(Contenu(flux)), Hex("07 00 00 00 01 00"));
}

TEST(FormateurBinaireTypeInfo, GenresNonPrisEnCharge)
{
    struct Cas
    {
        Genre G;
        const char* Ecriture;
        const char* Lecture;
    };
    const Cas cas[] = {
        {Genre::Simple, "TBinaryFormatter.Write () ne sait pas écrire une donnée de type tkRecord",
         "TBinaryFormatter.Read () ne sait pas lire une donnée de type tkRecord"},
        {Genre::AvecTaille, "TBinaryFormatterWithSize.Write () ne sait pas écrire une donnée de type tkRecord",
         "TBinaryFormatterWithSize.Read () ne sait pas lire une donnée de type tkRecord"},
    };
    for (const Cas& c : cas) {
        TMemoryStream flux;
        Ref<IBinaryFormatter> f = CreerFormateur(c.G, &flux);
        TGUID g;
        try {
            f->GetMethodesParametrees()->Ecrire(g);
            ADD_FAILURE();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Ecriture));
        }
        try {
            f->GetMethodesParametrees()->Lire(g);
            ADD_FAILURE();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Lecture));
        }
        EXPECT_EQ(flux.Size(), 0);
    }

    // A float type the layout does not carry writes nothing.
    TTypeInfo monnaie;
    monnaie.Kind = tkFloat;
    monnaie.FloatType = ftCurr;
    const Int64 valeur = 12345;
    TMemoryStream flux;
    Ref<IBinaryFormatter> f = CreerFormateur(Genre::Simple, &flux);
    EXPECT_EQ(f->GetMethodesParametrees()->EcrireValeur(&valeur, &monnaie), 0);
    EXPECT_EQ(flux.Size(), 0);

    // A dynamic array whose elements have no type information.
    TTypeInfo sansType;
    sansType.Kind = tkDynArray;
    sansType.Nom = QStringLiteral("TTableauOpaque");
    TIntegerDynArray tableau{1};
    try {
        f->GetMethodesParametrees()->EcrireValeur(&tableau, &sansType);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Les éléments d'un tableau de type TTableauOpaque n'ont pas d'informations de type à l'exécution"));
    }
    EXPECT_EQ(flux.Size(), 0);
}

// An array whose elements no formatter operation carries: its length still
// travels, so an empty one is written and read back; the first element is
// what fails.
TEST(FormateurBinaireTypeInfo, TableauDElementsNonPrisEnCharge)
{
    struct Cas
    {
        Genre G;
        const char* Vide;      // the empty array's bytes
        const char* UnElement; // a stored length of 1, then something
        const char* Lecture;
    };
    const Cas cas[] = {
        {Genre::Simple, "00 00 00 00", "01 00 00 00 00 00 00 00", "TBinaryFormatter.Read () ne sait pas lire une donnée de type tkRecord"},
        {Genre::AvecTaille, "04 00 00 00 00 00 00 00", "04 00 00 00 01 00 00 00 00 00 00 00",
         "TBinaryFormatterWithSize.Read () ne sait pas lire une donnée de type tkRecord"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.G));
        TMemoryStream flux;
        Ref<IBinaryFormatter> f = CreerFormateur(c.G, &flux);
        EXPECT_EQ(f->GetMethodesParametrees()->Ecrire(QList<TGUID>()), Octets(c.Vide).size());
        EXPECT_EQ(Hex(Contenu(flux)), Hex(c.Vide));
        flux.SetPosition(0);
        QList<TGUID> lu{GuidEssai};
        EXPECT_EQ(f->GetMethodesParametrees()->Lire(lu), Octets(c.Vide).size());
        EXPECT_TRUE(lu.isEmpty());

        Remplir(flux, Octets(c.UnElement));
        lu = {GuidEssai};
        try {
            f->GetMethodesParametrees()->Lire(lu);
            ADD_FAILURE() << "exception attendue";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Lecture));
        }
        EXPECT_EQ(lu, QList<TGUID>{GuidEssai});
    }
}

// ---------------------------------------------------------------------------
// Error modes.

// A fixed-width read on a stream that holds too few bytes.
TEST(FormateurBinaireErreurs, LectureCourte)
{
    for (Genre g : {Genre::Simple, Genre::AvecTaille}) {
        SCOPED_TRACE(int(g));
        TMemoryStream flux;
        Ref<IBinaryFormatter> f = CreerFormateur(g, &flux);
        Remplir(flux, Octets("01 00"));
        Integer valeur = 42;
        try {
            f->LireEntier(valeur);
            ADD_FAILURE() << "EReadError attendue";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux"));
        }
        EXPECT_EQ(valeur, 42);

        f->SetLeverExceptions(false);
        Remplir(flux, Octets("01 00"));
        EXPECT_EQ(f->LireEntier(valeur), -1);
        EXPECT_EQ(valeur, 42) << "LireEntier ne touche pas la variable quand il échoue";
        Cardinal c = 7;
        flux.SetPosition(0);
        EXPECT_EQ(f->LireCardinal(c), -1);
        EXPECT_EQ(c, 7u);
        bool b = true;
        flux.SetPosition(2);
        EXPECT_EQ(f->LireBooleen(b), -1);
        EXPECT_TRUE(b);
    }
}

TEST(FormateurBinaireErreurs, EcritureCourte)
{
    for (Genre g : {Genre::Simple, Genre::AvecTaille}) {
        SCOPED_TRACE(int(g));
        TFluxOctetsEssai flux(QByteArray(), 2);
        Ref<IBinaryFormatter> f = CreerFormateur(g, &flux);
        try {
            f->EcrireLongInt(1);
            ADD_FAILURE() << "EWriteError attendue";
        } catch (const EWriteError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur d'écriture dans le flux"));
        }
        f->SetLeverExceptions(false);
        EXPECT_EQ(f->EcrireLongInt(1), -1);
        EXPECT_EQ(f->EcrireString(QStringLiteral("abc")), -1);
        EXPECT_EQ(f->GetMethodesParametrees()->Ecrire(TIntegerDynArray{1, 2}), -1);
    }
}

// Counts read from the stream: a negative count reads as empty; a count past
// the end of the data raises in every error mode, before any allocation.
struct CasCompte
{
    const char* Nom;
    const char* Octets;
    bool Leve;        // EReadError in both error modes
    Integer Resultat; // when it does not raise
};

const CasCompte ComptesChaine[] = {
    {"compte -1", "FF FF FF FF 61", false, 4},
    {"compte le plus négatif", "00 00 00 80", false, 4},
    {"compte juste au-delà de la fin", "04 00 00 00 61 62 63", true, 0},
    {"compte énorme", "FF FF FF 7F 61", true, 0},
    {"compte présent, octets absents", "01 00 00 00", true, 0},
};

class FormateurBinaireComptes : public ::testing::TestWithParam<std::tuple<Genre, bool, bool>>
{
protected:
    // The stream under test: a memory stream or another stream.
    TStream* Flux(const QByteArray& octets)
    {
        if (std::get<2>(GetParam())) {
            Remplir(FMemoire, octets);
            return &FMemoire;
        }
        return &FAutre.emplace(octets);
    }
    Ref<IBinaryFormatter> Formateur(TStream* flux)
    {
        Ref<IBinaryFormatter> f = CreerFormateur(std::get<0>(GetParam()), flux);
        f->SetLeverExceptions(std::get<1>(GetParam()));
        return f;
    }

    TMemoryStream FMemoire;
    std::optional<TFluxOctetsEssai> FAutre;
};

TEST_P(FormateurBinaireComptes, Chaine)
{
    for (const CasCompte& c : ComptesChaine) {
        SCOPED_TRACE(c.Nom);
        TStream* flux = Flux(Octets(c.Octets));
        Ref<IBinaryFormatter> f = Formateur(flux);
        QString texte = QStringLiteral("avant");
        if (c.Leve) {
            EXPECT_THROW(f->LireString(texte), EReadError);
        } else {
            EXPECT_EQ(f->LireString(texte), c.Resultat);
            EXPECT_EQ(texte, QString());
            EXPECT_EQ(flux->Position(), 4) << "seuls les quatre octets du compte sont consommés";
        }
    }
}

TEST_P(FormateurBinaireComptes, Flux)
{
    for (const CasCompte& c : ComptesChaine) {
        SCOPED_TRACE(c.Nom);
        TStream* flux = Flux(Octets(c.Octets));
        Ref<IBinaryFormatter> f = Formateur(flux);
        TMemoryStream cible;
        if (c.Leve) {
            EXPECT_THROW(f->LireFlux(&cible), EReadError);
        } else {
            EXPECT_EQ(f->LireFlux(&cible), c.Resultat);
            EXPECT_EQ(flux->Position(), 4);
        }
        EXPECT_EQ(cible.Size(), 0);
        EXPECT_EQ(cible.Capacity(), 0) << "rien n'est alloué pour un compte refusé";
    }
}

TEST_P(FormateurBinaireComptes, TableauDynamique)
{
    struct Cas
    {
        const char* Nom;
        const char* Octets;
    };
    const Cas cas[] = {
        {"longueur négative", "FF FF FF FF"},
        {"longueur au-delà de la fin", "03 00 00 00 01 00 00 00 02 00 00 00"},
        {"longueur énorme", "FF FF FF 7F 01 00 00 00"},
    };
    const bool avecTaille = std::get<0>(GetParam()) == Genre::AvecTaille;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The sized formatter frames the length itself.
        QByteArray octets = Octets(c.Octets);
        if (avecTaille)
            octets.prepend(Octets("04 00 00 00"));
        TStream* flux = Flux(octets);
        Ref<IBinaryFormatter> f = Formateur(flux);
        TIntegerDynArray tableau{9};
        EXPECT_THROW(f->GetMethodesParametrees()->Lire(tableau), EReadError);
        EXPECT_EQ(tableau, TIntegerDynArray{9}) << "le tableau n'est pas redimensionné";

        TStringDynArray chaines{QStringLiteral("x")};
        flux->SetPosition(0);
        EXPECT_THROW(f->GetMethodesParametrees()->Lire(chaines), EReadError);
        EXPECT_EQ(chaines.size(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(ModesEtFlux, FormateurBinaireComptes,
                         ::testing::Combine(::testing::Values(Genre::Simple, Genre::AvecTaille), ::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Genre::Simple ? "Simple" : "AvecTaille") +
                                    (std::get<1>(info.param) ? "_Leve" : "_Retourne") +
                                    (std::get<2>(info.param) ? "_Memoire" : "_Autre");
                         });

// ---------------------------------------------------------------------------
// The sized formatter.

TEST(FormateurBinaireAvecTaille, TailleDifferenteDeCelleAttendue)
{
    TMemoryStream flux;
    Ref<IBinaryFormatter> f = CreerFormateur(Genre::AvecTaille, &flux);
    f->EcrireInt64(5);
    f->EcrireLongInt(6);
    flux.SetPosition(0);
    Integer valeur = 1;
    EXPECT_THROW(f->LireLongInt(valeur), EReadError);

    flux.SetPosition(0);
    f->SetLeverExceptions(false);
    EXPECT_EQ(f->LireLongInt(valeur), -1);
    EXPECT_EQ(valeur, 1);
    EXPECT_EQ(flux.Position(), 12) << "les huit octets stockés sont sautés";
    EXPECT_EQ(f->LireLongInt(valeur), 8);
    EXPECT_EQ(valeur, 6) << "le lecteur continue avec la valeur suivante";
}

TEST(FormateurBinaireAvecTaille, Structures)
{
    TMemoryStream flux;
    Ref<IBinaryFormatter> f = CreerFormateur(Genre::AvecTaille, &flux);
    EXPECT_EQ(f->DebutEcritureStructure(QStringLiteral("Externe")), 0);
    f->EcrireLongInt(1);
    f->EcrireLongInt(2);
    EXPECT_EQ(f->FinEcritureStructure(), 20);
    f->DebutEcritureStructure(QStringLiteral("A"));
    f->DebutEcritureStructure(QStringLiteral("B"));
    f->EcrireByte(7);
    f->FinEcritureStructure();
    f->FinEcritureStructure();
    f->EcrireByte(9);
    EXPECT_EQ(Hex(Contenu(flux)), Hex("10 00 00 00 04 00 00 00 01 00 00 00 04 00 00 00 02 00 00 00 "
                                      "09 00 00 00 05 00 00 00 01 00 00 00 07 "
                                      "01 00 00 00 09"));

    // A reader that takes only the first integer and closes the structure
    // stands after the whole block.
    flux.SetPosition(0);
    Integer valeur = 0;
    EXPECT_EQ(f->DebutLectureStructure(QStringLiteral("Externe")), 20);
    EXPECT_EQ(f->LireLongInt(valeur), 8);
    EXPECT_EQ(valeur, 1);
    EXPECT_EQ(f->FinLectureStructure(), 0);
    EXPECT_EQ(flux.Position(), 20);
    Byte octet = 0;
    EXPECT_EQ(f->DebutLectureStructure(QStringLiteral("A")), 13);
    EXPECT_EQ(f->DebutLectureStructure(QStringLiteral("B")), 9);
    EXPECT_EQ(f->LireByte(octet), 5);
    EXPECT_EQ(octet, 7);
    f->FinLectureStructure();
    f->FinLectureStructure();
    EXPECT_EQ(f->LireByte(octet), 5);
    EXPECT_EQ(octet, 9);

    // Closing what is not open changes nothing.
    EXPECT_EQ(f->FinEcritureStructure(), -1);
    EXPECT_EQ(f->FinLectureStructure(), -1);
}

TEST(FormateurBinaireAvecTaille, BlocDeStructureHostile)
{
    for (bool lever : {true, false}) {
        TMemoryStream flux;
        Remplir(flux, Octets("FF FF FF 7F 00"));
        Ref<IBinaryFormatter> f = CreerFormateur(Genre::AvecTaille, &flux);
        f->SetLeverExceptions(lever);
        EXPECT_THROW(f->DebutLectureStructure(QStringLiteral("S")), EReadError);
        EXPECT_EQ(static_cast<TBinaryFormatterWithSize*>(ObjetDe(f))->NiveauxOuverts(), 0);
    }
}

// ---------------------------------------------------------------------------

TEST(FormateurBinaireFlux, EcrireFluxCopieDepuisLeDebut)
{
    TMemoryStream source;
    source.WriteBuffer("abcd", 4);
    ASSERT_EQ(source.Position(), 4);
    TMemoryStream flux;
    Ref<IBinaryFormatter> f = CreerFormateur(Genre::Simple, &flux);
    EXPECT_EQ(f->EcrireFlux(&source), 8);
    EXPECT_EQ(Hex(Contenu(flux)), Hex("04 00 00 00 61 62 63 64"));

    // Read into a stream that already holds bytes: at its position.
    TMemoryStream cible;
    cible.WriteBuffer("XYZ", 3);
    cible.SetPosition(1);
    flux.SetPosition(0);
    EXPECT_EQ(f->LireFlux(&cible), 8);
    EXPECT_EQ(Contenu(cible), QByteArray("Xabcd"));
}

// Text in UTF-8 as the platform converts it, on both stream paths.
TEST(FormateurBinaireFlux, ChainesUtf8)
{
    struct Cas
    {
        const char* Nom;
        QString Texte;
        const char* Octets;
        QString Relu;
    };
    const Cas cas[] = {
        {"marque d'ordre en tête, gardée comme texte", QStringLiteral("\uFEFFx"), "04 00 00 00 EF BB BF 78", QStringLiteral("\uFEFFx")},
        {"hors du plan de base", QStringLiteral("a\U0001D11E"), "05 00 00 00 61 F0 9D 84 9E", QStringLiteral("a\U0001D11E")},
        {"demi-paire isolée", QString(QChar(0xD800)) + QLatin1Char('b'), "04 00 00 00 EF BF BD 62", QStringLiteral("\uFFFDb")},
        {"texte long", QString(600, QChar(0xE9)), nullptr, QString(600, QChar(0xE9))},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        for (bool memoire : {true, false}) {
            TMemoryStream m;
            TFluxOctetsEssai autre;
            TStream* flux = memoire ? static_cast<TStream*>(&m) : &autre;
            Ref<IBinaryFormatter> f = CreerFormateur(Genre::Simple, flux);
            f->EcrireString(c.Texte);
            const QByteArray ecrit = memoire ? Contenu(m) : autre.Donnees;
            if (c.Octets)
                EXPECT_EQ(Hex(ecrit), Hex(c.Octets));
            else
                EXPECT_EQ(ecrit.size(), 4 + 2 * 600);
            flux->SetPosition(0);
            QString lu = QStringLiteral("une valeur plus longue que la précédente");
            f->LireString(lu);
            EXPECT_EQ(lu, c.Relu);
        }
    }

    // Malformed bytes read as the platform decodes them, one replacement per fault.
    struct CasLecture
    {
        const char* Octets;
        QString Attendu;
    };
    const CasLecture lectures[] = {
        {"01 00 00 00 C3", QStringLiteral("\uFFFD")},
        {"03 00 00 00 FF FE 7A", QStringLiteral("\uFFFD\uFFFDz")},
        {"04 00 00 00 61 ED A0 80", QStringLiteral("a\uFFFD\uFFFD\uFFFD")},
        {"03 00 00 00 C3 A9 C3", QStringLiteral("é\uFFFD")},
    };
    for (const CasLecture& c : lectures) {
        SCOPED_TRACE(c.Octets);
        TMemoryStream m;
        Remplir(m, Octets(c.Octets));
        Ref<IBinaryFormatter> f = CreerFormateur(Genre::Simple, &m);
        QString lu;
        f->LireString(lu);
        EXPECT_EQ(lu, c.Attendu);
    }
}

// Whatever the target held before, a text read is the text written, and a
// string sharing the target's former value keeps it.
TEST(FormateurBinaireFlux, ChainesRelues)
{
    const QString textes[] = {QString(128, QChar(0xE9)), QString(129, QChar(0xE9)), QString(256, u'a'), QString(257, u'a'),
                              QStringLiteral("Noël 12")};
    for (const QString& texte : textes) {
        TMemoryStream m;
        Ref<IBinaryFormatter> f = CreerFormateur(Genre::Simple, &m);
        f->EcrireString(texte);
        const auto relire = [&](QString& ACible) {
            m.SetPosition(0);
            f->LireString(ACible);
            EXPECT_EQ(ACible, texte) << texte.size();
        };
        QString vide;
        relire(vide);
        const QString ancienne = QStringLiteral("ancienne valeur");
        QString partagee = ancienne;
        relire(partagee);
        EXPECT_EQ(ancienne, QStringLiteral("ancienne valeur"));
        // Room for the code units but not for the bytes.
        QString etroite;
        etroite.reserve(texte.size());
        etroite = QString(texte.size(), u'x');
        relire(etroite);
        relire(etroite);
    }
}

TEST(FormateurBinaireFlux, FormateurSurLeFluxDUnAppelant)
{
    // Writes start at the caller's position and leave it after the last byte.
    TMemoryStream flux;
    flux.WriteBuffer("ZZ", 2);
    Ref<IBinaryFormatter> f = CreerFormateur(Genre::Simple, &flux);
    f->EcrireWord(0x0102);
    EXPECT_EQ(Hex(Contenu(flux)), Hex("5A 5A 02 01"));
    EXPECT_EQ(flux.Position(), 4);
}

} // namespace
