#include "compat/rtl/DateTime.h"
#include "compat/rtl/Exceptions.h"
#include "compat/rtl/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

struct CasFormat
{
    const char* Nom;
    QString Obtenu;
    QStringView Attendu;
};

void Verifier(const std::vector<CasFormat>& cas)
{
    for (const CasFormat& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(c.Obtenu.toStdString(), c.Attendu.toString().toStdString());
    }
}

TEST(Format, EntiersLargeurPrecisionEtComplementADeux)
{
    Verifier({
        {"d", Format(u"%d", {42}), u"42"},
        {"d négatif", Format(u"%d", {-42}), u"-42"},
        {"largeur", Format(u"[%5d]", {42}), u"[   42]"},
        {"à gauche", Format(u"[%-5d]", {42}), u"[42   ]"},
        {"largeur dépassée", Format(u"[%2d]", {12345}), u"[12345]"},
        {"zéro en tête de largeur ne remplit pas de zéros", Format(u"[%08d]", {5}), u"[       5]"},
        {"précision = chiffres minimum", Format(u"%.3d", {7}), u"007"},
        {"précision après le signe", Format(u"%.3d", {-5}), u"-005"},
        {"largeur et précision", Format(u"[%6.3d]", {-5}), u"[  -005]"},
        {"précision 0 garde le zéro", Format(u"%.0d", {0}), u"0"},
        {"Int64", Format(u"%d", {Int64(-9223372036854775807LL - 1)}), u"-9223372036854775808"},
        {"UInt64 en d", Format(u"%d", {std::numeric_limits<quint64>::max()}), u"18446744073709551615"},
        {"Cardinal", Format(u"%d", {Cardinal(4000000000u)}), u"4000000000"},
        {"u sur Integer négatif", Format(u"%u", {-1}), u"4294967295"},
        {"u sur Int64 négatif", Format(u"%u", {Int64(-1)}), u"18446744073709551615"},
        {"x", Format(u"%x", {255}), u"FF"},
        {"x minuscule dans le format", Format(u"%X", {0xabc}), u"ABC"},
        {"x précision", Format(u"%.8x", {255}), u"000000FF"},
        {"x précision plus courte", Format(u"%.2x", {0xABCD}), u"ABCD"},
        {"x Integer négatif: 32 bits", Format(u"%x", {-1}), u"FFFFFFFF"},
        {"x Int64 négatif: 64 bits", Format(u"%x", {Int64(-2)}), u"FFFFFFFFFFFFFFFE"},
        {"x SmallInt négatif: 32 bits", Format(u"%x", {qint16(-1)}), u"FFFFFFFF"},
        {"x et largeur", Format(u"[%6x]", {0x1F}), u"[    1F]"},
        {"p", Format(u"%p", {reinterpret_cast<const void*>(quintptr(0x12AB))}), u"00000000000012AB"},
        {"p nul", Format(u"%p", {static_cast<const void*>(nullptr)}), u"0000000000000000"},
    });
}

TEST(Format, ChainesEtCaracteres)
{
    const QString texte = QStringLiteral("abcdef");
    Verifier({
        {"s", Format(u"<%s>", {texte}), u"<abcdef>"},
        {"s littéral", Format(u"%s", {u"été"}), u"été"},
        {"s UTF-8", Format(u"%s", {"été"}), u"été"},
        {"largeur", Format(u"[%8s]", {texte}), u"[  abcdef]"},
        {"à gauche", Format(u"[%-8s]", {texte}), u"[abcdef  ]"},
        {"troncature", Format(u"[%.3s]", {texte}), u"[abc]"},
        {"troncature puis largeur", Format(u"[%5.3s]", {texte}), u"[  abc]"},
        {"précision plus longue", Format(u"[%.10s]", {texte}), u"[abcdef]"},
        {"caractère", Format(u"%s", {QChar(u'é')}), u"é"},
        {"vide", Format(u"[%s]", {QString()}), u"[]"},
        {"pourcent", Format(u"100%% de %s", {texte}), u"100% de abcdef"},
        {"sans spécification", Format(u"rien", {}), u"rien"},
    });
}

TEST(Format, IndexEtArgumentsEtoile)
{
    Verifier({
        {"index", Format(u"%1:s-%0:s", {u"a", u"b"}), u"b-a"},
        {"index répété", Format(u"%0:s%0:s%0:s", {u"x"}), u"xxx"},
        {"après un index, la suite reprend à index+1", Format(u"%1:s %s %0:s %s", {u"a", u"b", u"c"}), u"b c a b"},
        {"index avec largeur et gauche", Format(u"[%1:-4s][%0:4d]", {7, u"z"}), u"[z   ][   7]"},
        {"message d'erreur système", Format(u"Erreur interne (%2:s, 0x%0:.8x) : %1:s", {5, u"Accès refusé", u"Ouvrir"}),
         u"Erreur interne (Ouvrir, 0x00000005) : Accès refusé"},
        {"largeur étoile", Format(u"[%*d]", {5, 42}), u"[   42]"},
        {"largeur étoile à gauche", Format(u"[%-*d]", {4, 1}), u"[1   ]"},
        {"précision étoile", Format(u"%.*f", {3, 1.5}), u"1,500"},
        {"largeur et précision étoile", Format(u"[%*.*f]", {8, 1, 2.25}), u"[     2,3]"},
        {"largeur étoile négative: pas de remplissage", Format(u"[%*d]", {-5, 42}), u"[42]"},
    });
}

TEST(Format, FlottantsReglagesFrancais)
{
    Verifier({
        {"f défaut 2 décimales", Format(u"%f", {1.5}), u"1,50"},
        {"f précision", Format(u"%.3f", {3.14159}), u"3,142"},
        {"f zéro décimale", Format(u"%.0f", {1234.4}), u"1234"},
        {"f moitié vers le haut", Format(u"%.0f", {2.5}), u"3"},
        {"f moitié négative", Format(u"%.0f", {-2.5}), u"-3"},
        {"f moitié exacte", Format(u"%.2f", {0.125}), u"0,13"},
        {"f sous la moitié en binaire", Format(u"%.2f", {2.675}), u"2,67"},
        {"f retenue", Format(u"%.2f", {9.999}), u"10,00"},
        {"f arrondi au premier chiffre", Format(u"%.1f", {0.05}), u"0,1"},
        {"f zéro négatif arrondi sans signe", Format(u"%.2f", {-0.001}), u"0,00"},
        {"f largeur", Format(u"[%8.2f]", {-1.5}), u"[   -1,50]"},
        {"f sans séparateur de milliers", Format(u"%.1f", {1234567.25}), u"1234567,3"},
        {"f TDateTime", Format(u"%.2f", {TDateTime(1.25)}), u"1,25"},
        {"f float", Format(u"%.1f", {0.5f}), u"0,5"},
        {"e défaut 15 chiffres", Format(u"%e", {1000.0}), u"1,00000000000000E+003"},
        {"e précision", Format(u"%.3e", {123456.0}), u"1,23E+005"},
        {"e négatif petit", Format(u"%.4e", {-0.00012346}), u"-1,235E-004"},
        {"e zéro", Format(u"%.3e", {0.0}), u"0,00E+000"},
        {"e grand exposant", Format(u"%.2e", {1.5e300}), u"1,5E+300"},
        {"e largeur", Format(u"[%12.2e]", {1.0}), u"[    1,0E+000]"},
        {"g", Format(u"%g", {1.5}), u"1,5"},
        {"g 15 chiffres", Format(u"%g", {0.1 + 0.2}), u"0,3"},
        {"g tiers", Format(u"%g", {1.0 / 3.0}), u"0,333333333333333"},
        {"g entier", Format(u"%g", {100.0}), u"100"},
        {"g grand", Format(u"%g", {1e20}), u"1E20"},
        {"g 15 chiffres entiers restent fixes", Format(u"%g", {999999999999999.0}), u"999999999999999"},
        {"g 16 chiffres entiers passent en exposant", Format(u"%g", {1e15}), u"1E15"},
        {"g arrondi à 15 chiffres", Format(u"%g", {123456789012345678.0}), u"1,23456789012346E17"},
        {"g 0,0001 fixe", Format(u"%g", {0.0001}), u"0,0001"},
        {"g 0,00001 exposant", Format(u"%g", {0.00001}), u"1E-5"},
        {"g précision", Format(u"%.3g", {1234.5}), u"1,23E3"},
        {"g zéro", Format(u"%g", {0.0}), u"0"},
        {"n", Format(u"%n", {1234567.891}), u"1\u00A0234\u00A0567,89"},
        {"n négatif", Format(u"%n", {-1234.0}), u"-1\u00A0234,00"},
        {"n retenue crée un groupe", Format(u"%.0n", {999.5}), u"1\u00A0000"},
        {"n petit", Format(u"%.1n", {12.34}), u"12,3"},
        {"m", Format(u"%m", {1234.5}), u"1\u00A0234,50 €"},
        {"m négatif", Format(u"%m", {-1234.5}), u"-1\u00A0234,50 €"},
        {"m précision", Format(u"%.0m", {3.0}), u"3 €"},
        {"NaN", Format(u"%f", {std::nan("")}), u"NAN"},
        {"infini", Format(u"%g", {-std::numeric_limits<double>::infinity()}), u"-INF"},
    });
}

TEST(Format, ReglagesExplicites)
{
    TFormatSettings r = TFormatSettings::Francais();
    r.DecimalSeparator = u'.';
    r.ThousandSeparator = u',';
    r.CurrencyString = QStringLiteral("$");
    EXPECT_EQ(Format(QStringLiteral("%.2n"), {1234.5}, r), u"1,234.50");
    EXPECT_EQ(Format(QStringLiteral("%e"), {1.0}, r), u"1.00000000000000E+000");

    // Every negative currency layout of the run-time, the number being 1,5.
    struct CasMonnaie
    {
        Byte Code;
        const char16_t* Attendu;
    };
    const std::vector<CasMonnaie> negatifs = {
        {0, u"($1.50)"}, {1, u"-$1.50"}, {2, u"$-1.50"}, {3, u"$1.50-"}, {4, u"(1.50$)"}, {5, u"-1.50$"},
        {6, u"1.50-$"}, {7, u"1.50$-"}, {8, u"-1.50 $"}, {9, u"-$ 1.50"}, {10, u"1.50 $-"}, {11, u"$ 1.50-"},
        {12, u"$ -1.50"}, {13, u"1.50- $"}, {14, u"($ 1.50)"}, {15, u"(1.50 $)"},
    };
    for (const CasMonnaie& c : negatifs) {
        SCOPED_TRACE(int(c.Code));
        r.NegCurrFormat = c.Code;
        EXPECT_EQ(Format(QStringLiteral("%m"), {-1.5}, r), QString::fromUtf16(c.Attendu));
    }
    const std::vector<CasMonnaie> positifs = {{0, u"$1.50"}, {1, u"1.50$"}, {2, u"$ 1.50"}, {3, u"1.50 $"}};
    for (const CasMonnaie& c : positifs) {
        SCOPED_TRACE(int(c.Code));
        r.CurrencyFormat = c.Code;
        EXPECT_EQ(Format(QStringLiteral("%m"), {1.5}, r), QString::fromUtf16(c.Attendu));
    }
}

TEST(Format, ReglagesDuProcessusFrancais)
{
    const TFormatSettings& r = FormatSettings();
    EXPECT_EQ(r.DecimalSeparator, u',');
    EXPECT_EQ(r.LongMonthNames[0], u"janvier");
    EXPECT_EQ(r.LongMonthNames[1], u"février");
    EXPECT_EQ(r.LongMonthNames[7], u"août");
    EXPECT_EQ(r.LongMonthNames[11], u"décembre");
    EXPECT_EQ(r.ShortMonthNames[0], u"janv.");
    EXPECT_EQ(r.ShortMonthNames[5], u"juin");
    EXPECT_EQ(r.LongDayNames[0], u"dimanche");
    EXPECT_EQ(r.LongDayNames[6], u"samedi");
    EXPECT_EQ(r.ShortDayNames[1], u"lun.");
}

TEST(Format, ErreursDeFormatEtArguments)
{
    struct CasErreur
    {
        const char* Nom;
        std::function<QString()> Appel;
        const char16_t* Message;
    };
    const std::vector<CasErreur> cas = {
        {"chaîne pour d", [] { return Format(u"%d", {u"12"}); }, u"Format '%d' incorrect ou incompatible avec l'argument"},
        {"entier pour f", [] { return Format(u"%f", {1}); }, u"Format '%f' incorrect ou incompatible avec l'argument"},
        {"flottant pour x", [] { return Format(u"%x", {1.0}); }, u"Format '%x' incorrect ou incompatible avec l'argument"},
        {"booléen pour s", [] { return Format(u"%s", {true}); }, u"Format '%s' incorrect ou incompatible avec l'argument"},
        {"booléen pour d", [] { return Format(u"%d", {false}); }, u"Format '%d' incorrect ou incompatible avec l'argument"},
        {"caractère pour d", [] { return Format(u"%d", {QChar(u'a')}); }, u"Format '%d' incorrect ou incompatible avec l'argument"},
        {"entier pour p", [] { return Format(u"%p", {1}); }, u"Format '%p' incorrect ou incompatible avec l'argument"},
        {"type inconnu", [] { return Format(u"%y", {1}); }, u"Format '%y' incorrect ou incompatible avec l'argument"},
        {"pourcent final", [] { return Format(u"abc%", {1}); }, u"Format 'abc%' incorrect ou incompatible avec l'argument"},
        {"spécification inachevée", [] { return Format(u"%5", {1}); }, u"Format '%5' incorrect ou incompatible avec l'argument"},
        {"étoile non entière", [] { return Format(u"%*d", {u"x", 1}); }, u"Format '%*d' incorrect ou incompatible avec l'argument"},
        {"aucun argument", [] { return Format(u"%d", {}); }, u"Aucun argument pour le format '%d'"},
        {"un argument de trop peu", [] { return Format(u"%s %s", {u"a"}); }, u"Aucun argument pour le format '%s %s'"},
        {"index hors liste", [] { return Format(u"%2:s", {u"a", u"b"}); }, u"Aucun argument pour le format '%2:s'"},
        {"étoile sans argument", [] { return Format(u"%*d", {}); }, u"Aucun argument pour le format '%*d'"},
        {"le message cite les 31 premiers caractères du format",
         [] { return Format(u"Valeur %d hors des limites permises pour ce champ", {u"x"}); },
         u"Format 'Valeur %d hors des limites perm' incorrect ou incompatible avec l'argument"},
    };
    for (const CasErreur& c : cas) {
        SCOPED_TRACE(c.Nom);
        try {
            c.Appel();
            ADD_FAILURE() << "EConvertError attendue";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message().toStdString(), QString::fromUtf16(c.Message).toStdString());
        }
    }
}

TEST(FloatToStrF, FormatsEtBornes)
{
    Verifier({
        {"general chiffres d'exposant", FloatToStrF(1e20, ffGeneral, 15, 3), u"1E020"},
        {"exponent sans chiffres minimum", FloatToStrF(1234.0, ffExponent, 4, 0), u"1,234E+3"},
        {"fixed", FloatToStrF(1234.5, ffFixed, 15, 0), u"1235"},
        {"fixed", FloatToStrF(-0.5, ffFixed, 15, 1), u"-0,5"},
        {"currency", FloatToStrF(-0.5, ffCurrency, 15, 2), u"-0,50 €"},
    });
}

} // namespace
