// The text forms of every simple value, written from the forms the text
// formatters promise (one token per value; one indented line per token in
// the text formatter, one element per structure in the XML formatter),
// never from the implementation's own output; their reading back; the two
// error modes; the journal file cache.

#include "FormateurOutilsTest.h"

#include "core/serialization/FormateurTexte.h"
#include "core/serialization/FormateurXml.h"

#include "compat/rtl/Sets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <unistd.h>

using namespace essai_formateur;
using namespace Qt::StringLiterals;

namespace {

CV_ENUM(TypeEssaiJour, ejLundi, ejMardi, ejMercredi)

const TGUID GuidEssai = GuidDe("{F6766612-2D48-4121-A057-46E58AF0585A}");
const QString EnteteXml = QChar(0xFEFF) + QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// Sets the local time zone for a test (a POSIX rule, so that no zone
// database is needed) and puts the previous one back.
class TFuseauEssai
{
public:
    explicit TFuseauEssai(const char* regle)
    {
        if (const char* ancien = std::getenv("TZ")) {
            FAncien = ancien;
            FAvaitAncien = true;
        }
        setenv("TZ", regle, 1);
        tzset();
    }
    ~TFuseauEssai()
    {
        if (FAvaitAncien)
            setenv("TZ", FAncien.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string FAncien;
    bool FAvaitAncien = false;
};

// The text written, its byte-order mark kept as a character.
QString Texte(TCustomMemoryStream& flux)
{
    QStringDecoder decodeur(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decodeur.decode(Contenu(flux));
}

// One operation of IFormateurTypesSimples: the token the text form gives,
// the XML text when it differs from the token (escaped characters), and the
// read that must give the value back.
struct CasJeton
{
    const char* Nom;
    std::function<Integer(IFormatter*)> Ecrire;
    QString Jeton;
    QString Xml; // null: the token itself
    std::function<void(IFormatter*)> LireEtVerifier;
};

void PrintTo(const CasJeton& cas, std::ostream* os)
{
    *os << cas.Nom;
}

template <class T>
std::function<void(IFormatter*)> Relire(Integer (IFormateurTypesSimples::*lire)(T&), T attendu)
{
    return [=](IFormatter* f) {
        T valeur{};
        EXPECT_EQ((f->*lire)(valeur), 0);
        EXPECT_EQ(valeur, attendu);
    };
}

const std::vector<CasJeton>& CasJetons()
{
    using F = IFormateurTypesSimples;
    static const std::vector<CasJeton> cas = {
        {"Booleen vrai", [](IFormatter* f) { return f->EcrireBooleen(true); }, u"true"_s, {},
         Relire<TBooleenOctet>(&F::LireBooleen, TBooleenOctet(true))},
        {"Booleen faux", [](IFormatter* f) { return f->EcrireBooleen(false); }, u"false"_s, {},
         Relire<TBooleenOctet>(&F::LireBooleen, TBooleenOctet(false))},
        {"Booleen d'octet 2", [](IFormatter* f) { return f->EcrireBooleen(TBooleenOctet::DeOctet(2)); }, u"true"_s, {},
         Relire<TBooleenOctet>(&F::LireBooleen, TBooleenOctet(true))},
        {"ShortInt minimum", [](IFormatter* f) { return f->EcrireShortInt(-128); }, u"-128"_s, {},
         Relire<ShortInt>(&F::LireShortInt, -128)},
        {"SmallInt minimum", [](IFormatter* f) { return f->EcrireSmallInt(-32768); }, u"-32768"_s, {},
         Relire<SmallInt>(&F::LireSmallInt, -32768)},
        {"LongInt minimum", [](IFormatter* f) { return f->EcrireLongInt(std::numeric_limits<Integer>::min()); },
         u"-2147483648"_s, {}, Relire<Integer>(&F::LireLongInt, std::numeric_limits<Integer>::min())},
        {"Entier", [](IFormatter* f) { return f->EcrireEntier(42); }, u"42"_s, {}, Relire<Integer>(&F::LireEntier, 42)},
        {"Int64 minimum", [](IFormatter* f) { return f->EcrireInt64(std::numeric_limits<Int64>::min()); },
         u"-9223372036854775808"_s, {}, Relire<Int64>(&F::LireInt64, std::numeric_limits<Int64>::min())},
        {"Byte maximum", [](IFormatter* f) { return f->EcrireByte(255); }, u"255"_s, {}, Relire<Byte>(&F::LireByte, 255)},
        {"Word maximum", [](IFormatter* f) { return f->EcrireWord(65535); }, u"65535"_s, {}, Relire<Word>(&F::LireWord, 65535)},
        {"LongWord maximum", [](IFormatter* f) { return f->EcrireLongWord(4294967295u); }, u"4294967295"_s, {},
         Relire<LongWord>(&F::LireLongWord, 4294967295u)},
        {"Cardinal", [](IFormatter* f) { return f->EcrireCardinal(7); }, u"7"_s, {}, Relire<Cardinal>(&F::LireCardinal, 7)},
        {"UInt64 maximum", [](IFormatter* f) { return f->EcrireUInt64(std::numeric_limits<UInt64>::max()); },
         u"18446744073709551615"_s, {}, Relire<UInt64>(&F::LireUInt64, std::numeric_limits<UInt64>::max())},
        {"Single exact", [](IFormatter* f) { return f->EcrireSingle(0.5f); }, u"0.5"_s, {}, Relire<float>(&F::LireSingle, 0.5f)},
        // Widened to a double first: 15 significant digits of 0.1f, which
        // narrow back to 0.1f.
        {"Single 0,1", [](IFormatter* f) { return f->EcrireSingle(0.1f); }, u"0.100000001490116"_s, {},
         Relire<float>(&F::LireSingle, 0.1f)},
        {"Double", [](IFormatter* f) { return f->EcrireDouble(-1234.5625); }, u"-1234.5625"_s, {},
         Relire<double>(&F::LireDouble, -1234.5625)},
        {"Double entier", [](IFormatter* f) { return f->EcrireDouble(3.0); }, u"3"_s, {}, Relire<double>(&F::LireDouble, 3.0)},
        {"Double un tiers", [](IFormatter* f) { return f->EcrireDouble(1.0 / 3.0); }, u"0.333333333333333"_s, {},
         Relire<double>(&F::LireDouble, 0.333333333333333)},
        {"DateTime nulle", [](IFormatter* f) { return f->EcrireDateTime(TDateTime(0.0)); }, u"0"_s, {},
         Relire<TDateTime>(&F::LireDateTime, TDateTime(0.0))},
        {"DateTime midi", [](IFormatter* f) { return f->EcrireDateTime(EncodeDate(2017, 3, 1) + 0.5); },
         u"2017-03-01T12:00:00.000+01:00"_s, {}, Relire<TDateTime>(&F::LireDateTime, EncodeDate(2017, 3, 1) + 0.5)},
        {"DateTime millisecondes",
         [](IFormatter* f) { return f->EcrireDateTime(EncodeDate(1999, 12, 31) + EncodeTime(23, 59, 58, 7).Valeur()); },
         u"1999-12-31T23:59:58.007+01:00"_s, {},
         Relire<TDateTime>(&F::LireDateTime, EncodeDate(1999, 12, 31) + EncodeTime(23, 59, 58, 7).Valeur())},
        {"Char accentué", [](IFormatter* f) { return f->EcrireChar(u'é'); }, u"é"_s, {}, Relire<WideChar>(&F::LireChar, u'é')},
        {"Char chevron", [](IFormatter* f) { return f->EcrireChar(u'<'); }, u"<"_s, u"&lt;"_s, Relire<WideChar>(&F::LireChar, u'<')},
        {"Char esperluette", [](IFormatter* f) { return f->EcrireChar(u'&'); }, u"&"_s, u"&amp;"_s,
         Relire<WideChar>(&F::LireChar, u'&')},
        {"String vide", [](IFormatter* f) { return f->EcrireString(QString()); }, QString(u""_s), {},
         Relire<QString>(&F::LireString, QString())},
        {"String ASCII", [](IFormatter* f) { return f->EcrireString(u"abc"_s); }, u"abc"_s, {}, Relire<QString>(&F::LireString, u"abc"_s)},
        {"String accentuée", [](IFormatter* f) { return f->EcrireString(u"Élève à l'école"_s); }, u"Élève à l'école"_s, {},
         Relire<QString>(&F::LireString, u"Élève à l'école"_s)},
        {"String à échapper", [](IFormatter* f) { return f->EcrireString(u"a<b & c>\"d\""_s); }, u"a<b & c>\"d\""_s,
         u"a&lt;b &amp; c&gt;\"d\""_s, Relire<QString>(&F::LireString, u"a<b & c>\"d\""_s)},
        {"String sur deux lignes", [](IFormatter* f) { return f->EcrireString(u"a\r\nb"_s); }, u"a\r\nb"_s, u"a&#13;\nb"_s,
         Relire<QString>(&F::LireString, u"a\r\nb"_s)},
        {"String de blancs", [](IFormatter* f) { return f->EcrireString(u"  "_s); }, u"  "_s, {},
         Relire<QString>(&F::LireString, u"  "_s)},
        {"GUID", [](IFormatter* f) { return f->EcrireGUID(GuidEssai); }, u"{F6766612-2D48-4121-A057-46E58AF0585A}"_s, {},
         Relire<TGUID>(&F::LireGUID, GuidEssai)},
        {"Enumeration par son nom",
         [](IFormatter* f) { return f->GetMethodesParametrees()->Ecrire(TypeEssaiJour::ejMercredi); }, u"ejMercredi"_s, {},
         [](IFormatter* f) {
             TypeEssaiJour jour = TypeEssaiJour::ejLundi;
             EXPECT_EQ(f->GetMethodesParametrees()->Lire(jour), 0);
             EXPECT_EQ(jour, TypeEssaiJour::ejMercredi);
         }},
        {"Entier par type", [](IFormatter* f) { return f->GetMethodesParametrees()->Ecrire(SmallInt(-7)); }, u"-7"_s, {},
         [](IFormatter* f) {
             SmallInt v = 0;
             f->GetMethodesParametrees()->Lire(v);
             EXPECT_EQ(v, -7);
         }},
        {"Chaîne par type", [](IFormatter* f) { return f->GetMethodesParametrees()->Ecrire(u"xé"_s); }, u"xé"_s, {},
         [](IFormatter* f) {
             QString v = u"ancien"_s;
             f->GetMethodesParametrees()->Lire(v);
             EXPECT_EQ(v, u"xé"_s);
         }},
    };
    return cas;
}

class FormateurTexteJetons : public ::testing::TestWithParam<CasJeton>
{
protected:
    // Noon in a zone one hour ahead of UTC all year.
    TFuseauEssai FFuseau{"CET-1"};
};

std::string NomCas(const ::testing::TestParamInfo<CasJeton>& info)
{
    std::string nom;
    for (char c : std::string(info.param.Nom))
        nom += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return nom + "_" + std::to_string(info.index);
}

TEST_P(FormateurTexteJetons, LigneDuFormateurTexte)
{
    const CasJeton& cas = GetParam();
    TMemoryStream flux;
    Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurTexte>(TEncoding::UTF8(), &flux, false, QString(), u"  "_s);
    const QString attendu = cas.Jeton + u"\r\n"_s;
    EXPECT_EQ(cas.Ecrire(f.Get()), Integer(attendu.toUtf8().size()));
    EXPECT_EQ(Texte(flux), attendu);
}

TEST_P(FormateurTexteJetons, ElementDuFormateurXmlEtRelecture)
{
    const CasJeton& cas = GetParam();
    TMemoryStream flux;
    Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurXml>(&flux);
    f->DebutEcritureStructure(u"V"_s);
    const Integer n = cas.Ecrire(f.Get());
    f->FinEcritureStructure();
    const QString xml = cas.Xml.isNull() ? cas.Jeton : cas.Xml;
    EXPECT_EQ(n, Integer(xml.toUtf8().size()));
    EXPECT_EQ(Texte(flux), EnteteXml + u"<V>"_s + xml + u"</V>"_s);

    flux.SetPosition(0);
    Ref<IFormatter> lecteur = NouveauRef<IFormatter, TFormateurXml>(&flux);
    EXPECT_EQ(lecteur->DebutLectureStructure(u"V"_s), 0);
    cas.LireEtVerifier(lecteur.Get());
    EXPECT_EQ(lecteur->FinLectureStructure(), 0);
}

INSTANTIATE_TEST_SUITE_P(Operations, FormateurTexteJetons, ::testing::ValuesIn(CasJetons()), NomCas);

// ---------------------------------------------------------------------------
// Bytes on the stream.

TEST(FormateurTexte, OctetsDansLEncodageSansMarqueEtEnteteEnTeteDuFluxSeulement)
{
    struct Cas
    {
        const char* Nom;
        TEncoding* Encodage;
        const char* Attendu;
    };
    const std::vector<Cas> cas = {
        // "H" CR LF "é" CR LF "é" CR LF: the header before the first token only.
        {"UTF-8", TEncoding::UTF8(), "48 C3 A9 0D 0A C3 A9 0D 0A"},
        {"ANSI", TEncoding::ANSI(), "48 E9 0D 0A E9 0D 0A"},
        {"UTF-16", TEncoding::Unicode(), "48 00 E9 00 0D 00 0A 00 E9 00 0D 00 0A 00"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TMemoryStream flux;
        Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurTexte>(c.Encodage, &flux, false, u"H"_s, u"  "_s);
        f->EcrireString(u"é"_s);
        f->EcrireString(u"é"_s);
        EXPECT_EQ(Hex(Contenu(flux)), Hex(c.Attendu));
    }
}

TEST(FormateurTexte, EnteteAbsenteQuandLeFluxNEstPasASonDebut)
{
    TMemoryStream flux;
    flux.WriteBuffer("x", 1);
    Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurTexte>(TEncoding::UTF8(), &flux, false, u"ENTETE"_s, u"  "_s);
    f->EcrireEntier(3);
    EXPECT_EQ(Texte(flux), u"x3\r\n"_s);
}

TEST(FormateurXml, FluxCommenceParLaMarqueUtf8EtLaDeclaration)
{
    TMemoryStream flux;
    Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurXml>(&flux);
    f->DebutEcritureStructure(u"Objet"_s);
    f->EcrireString(u"é"_s);
    f->FinEcritureStructure();
    // EF BB BF, <?xml version="1.0" encoding="UTF-8"?>, <Objet>, C3 A9, </Objet>
    const QByteArray attendu = Octets("EF BB BF") + QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?><Objet>)") + Octets("C3 A9")
                             + QByteArray("</Objet>");
    EXPECT_EQ(Hex(Contenu(flux)), Hex(attendu));
}

// ---------------------------------------------------------------------------
// Indented lines.

TEST(FormateurTexte, StructuresEnLignesIndentees)
{
    TMemoryStream flux;
    Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurTexte>(TEncoding::UTF8(), &flux, false, QString(), u"  "_s);
    EXPECT_EQ(f->DebutEcritureStructure(u"Cours"_s), 7); // "Cours" CR LF
    f->EcrireEntier(3);
    EXPECT_EQ(f->DebutEcritureStructure(u"Salle"_s), 9); // two blanks, "Salle", CR LF
    f->EcrireString(u"B12"_s);
    EXPECT_EQ(f->FinEcritureStructure(), 0);
    EXPECT_EQ(f->FinEcritureStructure(), 0);
    f->EcrireBooleen(true);
    EXPECT_EQ(Texte(flux), u"Cours\r\n  3\r\n  Salle\r\n    B12\r\ntrue\r\n"_s);
}

TEST(FormateurTexte, ClasseEtObjetEnLignes)
{
    TEssaiObjetFormateur::Declarer(TEssaiObjetFormateur::Classe());
    TMemoryStream flux;
    Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurTexte>(TEncoding::UTF8(), &flux, false, QString(), u"  "_s);
    f->EcrireClasse(TEssaiObjetFormateur::Classe());
    auto* objet = Nouveau<TEssaiObjetFormateur>();
    objet->Valeur = 7;
    f->EcrireObjet(objet, TFSTout::Format());
    f->EcrireObjet(nullptr, TFSTout::Format());
    Liberer(objet);
    EXPECT_EQ(Texte(flux), u"NomMetaInfo\r\n"
                           "  TESSAIOBJETFORMATEUR\r\n"
                           "Objet\r\n"
                           "  NomMetaInfo\r\n"
                           "    TESSAIOBJETFORMATEUR\r\n"
                           "  7\r\n"
                           "Objet\r\n"
                           "  NomMetaInfo\r\n"
                           "    NIL\r\n"_s);
}

TEST(FormateurTexte, OctetsBrutsUnJetonParOctet)
{
    TMemoryStream flux;
    Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurTexte>(TEncoding::UTF8(), &flux, false, QString(), u"\t"_s);
    const Byte octets[] = {0, 7, 255};
    EXPECT_EQ(f->EcrireOctets(octets, 3), 11);
    EXPECT_EQ(f->EcrireOctets(octets, 0), 0);
    EXPECT_EQ(Texte(flux), u"0\r\n7\r\n255\r\n"_s);
}

TEST(FormateurTexte, LectureSansJetonsSeulementLIndentation)
{
    TMemoryStream flux;
    Remplir(flux, QByteArray("12\r\n"));
    auto* texte = Nouveau<TFormateurTexte>(TEncoding::UTF8(), &flux, false, QString(), u"  "_s);
    Ref<IFormatter> f(texte);
    EXPECT_EQ(f->DebutLectureStructure(u"Cours"_s), 0);
    EXPECT_EQ(texte->Indentation(), u"  "_s);
    QString chaine = u"avant"_s;
    EXPECT_EQ(f->LireString(chaine), 0);
    EXPECT_EQ(chaine, QString());
    Integer entier = 5;
    try {
        f->LireEntier(entier);
        ADD_FAILURE() << "conversion attendue";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), u"'' n'est pas une valeur entière correcte"_s);
    }
    EXPECT_EQ(entier, 5);
    EXPECT_EQ(f->FinLectureStructure(), 0);
    EXPECT_EQ(texte->Indentation(), QString());
    EXPECT_EQ(flux.Position(), 0);
}

// ---------------------------------------------------------------------------
// Reading errors: the same in both error modes.

enum class Genre { Texte, Xml };

struct CasLectureRefusee
{
    const char* Nom;
    const char* Jeton;
    std::function<void(IFormatter*)> Lire;
    const char* Message;
};

TEST(FormateurXml, JetonsRefusesDansLesDeuxModes)
{
    const std::vector<CasLectureRefusee> cas = {
        {"Booleen en majuscules", "True", [](IFormatter* f) { TBooleenOctet b; f->LireBooleen(b); },
         "'True' n'est pas une valeur booléenne"},
        {"Booleen vide", "", [](IFormatter* f) { TBooleenOctet b; f->LireBooleen(b); }, "'' n'est pas une valeur booléenne"},
        {"ShortInt trop grand", "128", [](IFormatter* f) { ShortInt v; f->LireShortInt(v); }, "Débordement d'entier"},
        {"SmallInt trop petit", "-32769", [](IFormatter* f) { SmallInt v; f->LireSmallInt(v); }, "Débordement d'entier"},
        {"LongInt trop grand", "2147483648", [](IFormatter* f) { Integer v; f->LireLongInt(v); }, "Débordement d'entier"},
        {"Byte trop grand", "256", [](IFormatter* f) { Byte v; f->LireByte(v); }, "Débordement d'entier"},
        {"Word négatif", "-1", [](IFormatter* f) { Word v; f->LireWord(v); }, "Débordement d'entier"},
        {"UInt64 négatif", "-5", [](IFormatter* f) { UInt64 v; f->LireUInt64(v); }, "Débordement d'entier"},
        {"UInt64 trop grand", "18446744073709551616", [](IFormatter* f) { UInt64 v; f->LireUInt64(v); },
         "'18446744073709551616' n'est pas une valeur entière correcte"},
        {"Entier non numérique", "12a", [](IFormatter* f) { Integer v; f->LireEntier(v); },
         "'12a' n'est pas une valeur entière correcte"},
        {"Double à virgule", "1,5", [](IFormatter* f) { double v; f->LireDouble(v); },
         "'1,5' n'est pas une valeur en virgule flottante correcte"},
        {"Char de deux caractères", "ab", [](IFormatter* f) { WideChar c; f->LireChar(c); },
         "L'expression \"ab\" n'a pas le nombre de caractères attendu."},
        {"Char vide", "", [](IFormatter* f) { WideChar c; f->LireChar(c); },
         "L'expression \"\" n'a pas le nombre de caractères attendu."},
        {"GUID sans accolades", "F6766612-2D48-4121-A057-46E58AF0585A", [](IFormatter* f) { TGUID g; f->LireGUID(g); },
         "'F6766612-2D48-4121-A057-46E58AF0585A' n'est pas une valeur GUID correcte"},
        {"DateTime incomplète", "2017-03-01T12", [](IFormatter* f) { TDateTime d; f->LireDateTime(d); },
         "'2017-03-01T12' n'est pas une date et heure correcte"},
        {"DateTime hors calendrier", "2017-02-30T12:00:00.000Z", [](IFormatter* f) { TDateTime d; f->LireDateTime(d); },
         "'2017-02-30T12:00:00.000Z' n'est pas une date et heure correcte"},
    };
    for (const bool lever : {true, false}) {
        for (const CasLectureRefusee& c : cas) {
            SCOPED_TRACE(std::string(c.Nom) + (lever ? " (erreurs levées)" : " (erreurs non levées)"));
            TMemoryStream flux;
            Remplir(flux, (u"<V>"_s + QString::fromUtf8(c.Jeton) + u"</V>"_s).toUtf8());
            Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurXml>(&flux);
            f->SetLeverExceptions(lever);
            f->DebutLectureStructure(u"V"_s);
            try {
                c.Lire(f.Get());
                ADD_FAILURE() << "EConvertError attendue";
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
            }
        }
    }
}

TEST(FormateurXml, LectureEchoueeLaisseLaVariable)
{
    TMemoryStream flux;
    Remplir(flux, QByteArray("<V>x</V>"));
    Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurXml>(&flux);
    f->DebutLectureStructure(u"V"_s);
    Integer v = 9;
    EXPECT_THROW(f->LireEntier(v), EConvertError);
    EXPECT_EQ(v, 9);
}

// ---------------------------------------------------------------------------
// Integers as the run-time reads them, narrowed to their width.

TEST(FormateurXml, EntiersLusCommeLeFaitLeRunTime)
{
    struct Cas
    {
        const char* Jeton;
        UInt64 NonSigne;
        Int64 Signe;
    };
    const std::vector<Cas> cas = {
        {"  12", 12, 12},
        {"+12", 12, 12},
        {"$FF", 255, 255},
        {"0x10", 16, 16},
        {"-0", 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Jeton);
        TMemoryStream flux;
        Remplir(flux, QByteArray("<R><A>") + c.Jeton + "</A><B>" + c.Jeton + "</B></R>");
        Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurXml>(&flux);
        f->DebutLectureStructure(u"R"_s);
        f->DebutLectureStructure(u"A"_s);
        UInt64 u = 99;
        f->LireUInt64(u);
        EXPECT_EQ(u, c.NonSigne);
        f->DebutLectureStructure(u"B"_s);
        Int64 s = 99;
        f->LireInt64(s);
        EXPECT_EQ(s, c.Signe);
    }
}

// ---------------------------------------------------------------------------
// Type-driven writing: enumerations by name, other kinds as the base does.

TEST(FormateurTexte, EnumerationHorsBornesRefuseeDansLesDeuxModes)
{
    for (const Genre genre : {Genre::Texte, Genre::Xml}) {
        for (const bool lever : {true, false}) {
            SCOPED_TRACE(std::string(genre == Genre::Texte ? "texte" : "xml") + (lever ? " (erreurs levées)" : " (erreurs non levées)"));
            TMemoryStream flux;
            Ref<IFormatter> f = genre == Genre::Texte
                                  ? NouveauRef<IFormatter, TFormateurTexte>(TEncoding::UTF8(), &flux, false, QString(), u"  "_s)
                                  : NouveauRef<IFormatter, TFormateurXml>(&flux);
            f->SetLeverExceptions(lever);
            const auto horsBornes = static_cast<TypeEssaiJour>(3);
            try {
                f->GetMethodesParametrees()->Ecrire(horsBornes);
                ADD_FAILURE() << "ERangeError attendue";
            } catch (const ERangeError& e) {
                EXPECT_EQ(e.Message(), u"Erreur d'écriture dans le flux"_s);
            }
            EXPECT_EQ(flux.Size(), 0);
        }
    }
}

TEST(FormateurXml, EnumerationLueSansEgardALaCasse)
{
    TMemoryStream flux;
    Remplir(flux, QByteArray("<R><A>EJMARDI</A><B>ejJeudi</B></R>"));
    Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurXml>(&flux);
    f->DebutLectureStructure(u"R"_s);
    f->DebutLectureStructure(u"A"_s);
    TypeEssaiJour jour = TypeEssaiJour::ejLundi;
    f->GetMethodesParametrees()->Lire(jour);
    EXPECT_EQ(jour, TypeEssaiJour::ejMardi);
    f->DebutLectureStructure(u"B"_s);
    try {
        f->GetMethodesParametrees()->Lire(jour);
        ADD_FAILURE() << "ERangeError attendue";
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), u"Erreur de lecture du flux"_s);
    }
    EXPECT_EQ(jour, TypeEssaiJour::ejMardi);
}

TEST(FormateurTexte, GenresNonPrisEnChargeNommentLeFormateur)
{
    using TypeEnsemble = TEnsemble<TypeEssaiJour>;
    TMemoryStream flux;
    Ref<IFormatter> texte = NouveauRef<IFormatter, TFormateurTexte>(TEncoding::UTF8(), &flux, false, QString(), u"  "_s);
    Ref<IFormatter> xml = NouveauRef<IFormatter, TFormateurXml>(&flux);
    struct Cas
    {
        IFormatter* Formateur;
        std::function<void(IFormatter*)> Operation;
        const char* Message;
    };
    const std::vector<Cas> cas = {
        {texte.Get(), [](IFormatter* f) { f->GetMethodesParametrees()->Ecrire(TypeEnsemble()); },
         "TFormateurTexte.Write () ne sait pas écrire une donnée de type tkSet"},
        {xml.Get(), [](IFormatter* f) { f->GetMethodesParametrees()->Ecrire(QList<Integer>{1}); },
         "TFormateurXml.Write () ne sait pas écrire une donnée de type tkDynArray"},
        {xml.Get(), [](IFormatter* f) { f->GetMethodesParametrees()->Ecrire(char16_t(u'a')); },
         "TFormateurXml.Write () ne sait pas écrire une donnée de type tkWChar"},
        {texte.Get(), [](IFormatter* f) { TypeEnsemble e; f->GetMethodesParametrees()->Lire(e); },
         "TFormateurTexte.Read () ne sait pas lire une donnée de type tkSet"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Message);
        try {
            c.Operation(c.Formateur);
            ADD_FAILURE() << "exception attendue";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
    }
    EXPECT_EQ(flux.Size(), 0);
}

// ---------------------------------------------------------------------------
// Short writes in both error modes.

TEST(FormateurTexte, EcritureCourteSelonLeModeDErreur)
{
    for (const Genre genre : {Genre::Texte, Genre::Xml}) {
        for (const bool lever : {true, false}) {
            SCOPED_TRACE(std::string(genre == Genre::Texte ? "texte" : "xml") + (lever ? " (erreurs levées)" : " (erreurs non levées)"));
            // Room for the XML header and three more bytes.
            auto* flux = Nouveau<TFluxOctetsEssai>(QByteArray(), genre == Genre::Xml ? 3 + 3 + 38 : 3);
            Ref<IFormatter> f = genre == Genre::Texte
                                  ? NouveauRef<IFormatter, TFormateurTexte>(TEncoding::UTF8(), flux, true, QString(), u"  "_s)
                                  : NouveauRef<IFormatter, TFormateurXml>(flux, true);
            f->SetLeverExceptions(lever);
            if (genre == Genre::Xml) {
                ASSERT_EQ(f->DebutEcritureStructure(u"V"_s), 3 + 3 + 38);
            }
            if (lever) {
                try {
                    f->EcrireLongInt(12345);
                    ADD_FAILURE() << "EWriteError attendue";
                } catch (const EWriteError& e) {
                    EXPECT_EQ(e.Message(), u"Erreur d'écriture dans le flux"_s);
                }
            } else {
                EXPECT_EQ(f->EcrireLongInt(12345), -1);
                EXPECT_EQ(f->EcrireString(u"x"_s), -1);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Date-times in the local zone.

TEST(FormateurTexte, DateHeureSelonLeFuseauLocal)
{
    struct Cas
    {
        const char* Fuseau;
        const char* Jeton;
    };
    const std::vector<Cas> cas = {
        {"CET-1", "2017-03-01T12:00:00.000+01:00"},
        {"EST5", "2017-03-01T12:00:00.000-05:00"},
        {"UTC0", "2017-03-01T12:00:00.000Z"},
        {"IST-5:30", "2017-03-01T12:00:00.000+05:30"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Fuseau);
        TFuseauEssai fuseau(c.Fuseau);
        TMemoryStream flux;
        Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurTexte>(TEncoding::UTF8(), &flux, false, QString(), u"  "_s);
        f->EcrireDateTime(EncodeDate(2017, 3, 1) + 0.5);
        EXPECT_EQ(Texte(flux), QString::fromUtf8(c.Jeton) + u"\r\n"_s);
    }
}

TEST(FormateurXml, DateHeureRameneeALHeureLocale)
{
    TFuseauEssai fuseau("CET-1");
    struct Cas
    {
        const char* Jeton;
        TDateTime Attendu;
    };
    const TDateTime midi = EncodeDate(2017, 3, 1) + 0.5;
    const std::vector<Cas> cas = {
        {"2017-03-01T11:00:00.000Z", midi},
        {"2017-03-01T06:00:00.000-05:00", midi},
        {"2017-03-01T16:30:00+0530", midi},
        {"2017-03-01T13:00+02", midi},
        {"2017-03-01T12:00:00", midi},      // no offset: a local time already
        {"2017-03-01", EncodeDate(2017, 3, 1)},
        {"2017-03-01T23:30:00.000-01:00", EncodeDate(2017, 3, 2) + 1.5 / 24},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Jeton);
        TMemoryStream flux;
        Remplir(flux, QByteArray("<V>") + c.Jeton + "</V>");
        Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurXml>(&flux);
        f->DebutLectureStructure(u"V"_s);
        TDateTime d;
        f->LireDateTime(d);
        EXPECT_NEAR(d.Valeur(), c.Attendu.Valeur(), 1e-9);
    }
}

// ---------------------------------------------------------------------------
// The journal file cache.

// How many of this process's descriptors are open on the file.
int DescripteursOuverts(const QString& nomFichier)
{
    const QString cible = QFileInfo(nomFichier).canonicalFilePath();
    int n = 0;
    for (const QFileInfo& lien : QDir(u"/proc/self/fd"_s).entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        if (lien.symLinkTarget() == cible)
            ++n;
    }
    return n;
}

QString LireFichier(const QString& nomFichier)
{
    QFile fichier(nomFichier);
    if (!fichier.open(QIODevice::ReadOnly))
        return u"<absent>"_s;
    return QString::fromUtf8(fichier.readAll());
}

TEST(CacheFormateurFichierTexte, MemeNomMemeFormateurEnteteDansUnFichierNeufSeulement)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString nom = dossier.filePath(u"journal.log"_s);
    {
        TCacheFormateurFichierTexte cache(u"# Journal\r\n"_s);
        Ref<IFormatter> f = cache.GetFormateur(nom);
        EXPECT_EQ(cache.GetFormateur(nom).Get(), f.Get());
        f->DebutEcritureStructure(u"Cours"_s);
        f->EcrireEntier(3);
        f->FinEcritureStructure();
    }
    {
        TCacheFormateurFichierTexte cache(u"# Journal\r\n"_s);
        cache.GetFormateur(nom)->EcrireString(u"suite"_s);
    }
    EXPECT_EQ(LireFichier(nom), u"# Journal\r\nCours\r\n  3\r\nsuite\r\n"_s);
}

TEST(CacheFormateurFichierTexte, AutreNomFermeLePremierFichier)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString premier = dossier.filePath(u"a.log"_s);
    const QString second = dossier.filePath(u"b.log"_s);
    TCacheFormateurFichierTexte cache(u"H"_s);
    cache.GetFormateur(premier)->EcrireEntier(1);
    EXPECT_EQ(DescripteursOuverts(premier), 1);
    cache.GetFormateur(second)->EcrireEntier(2);
    EXPECT_EQ(DescripteursOuverts(premier), 0);
    EXPECT_EQ(DescripteursOuverts(second), 1);
    EXPECT_EQ(cache.NomFichier(), second);
    EXPECT_EQ(LireFichier(premier), u"H1\r\n"_s);
    EXPECT_EQ(LireFichier(second), u"H2\r\n"_s);
}

TEST(CacheFormateurFichierTexte, OuvertureImpossibleLaisseLeCacheUtilisable)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString bon = dossier.filePath(u"a.log"_s);
    const QString impossible = dossier.filePath(u"absent/b.log"_s);
    TCacheFormateurFichierTexte cache(QString{});
    cache.GetFormateur(bon)->EcrireEntier(1);
    EXPECT_THROW(cache.GetFormateur(impossible), EFCreateError);
    EXPECT_EQ(DescripteursOuverts(bon), 0);
    EXPECT_EQ(cache.NomFichier(), QString());
    EXPECT_THROW(cache.GetFormateur(impossible), EFCreateError);
    cache.GetFormateur(bon)->EcrireEntier(2);
    EXPECT_EQ(LireFichier(bon), u"1\r\n2\r\n"_s);
}

} // namespace
