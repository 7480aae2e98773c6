#include "core/serialization/Comparateurs.h"

#include "compat/nls/Nls.h"
#include "compat/rtl/Sets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Two values of one type as their bytes, and the answer expected.
struct CasComparateur
{
    const char* Nom;
    TComparateur_ Comparateur;
    QByteArray A;
    QByteArray B;
    Integer Attendu;
};

template <class T>
QByteArray Octets(const T& v)
{
    return QByteArray(reinterpret_cast<const char*>(&v), sizeof v);
}

template <class T>
CasComparateur Cas(const char* nom, TComparateur_ f, T a, T b, Integer attendu)
{
    return {nom, f, Octets(a), Octets(b), attendu};
}

TGUID GuidAvecD1(quint32 d1)
{
    TGUID g;
    g.D1 = d1;
    return g;
}

const double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(Comparateurs, ComparateursDeBase)
{
    using C = TBaseComparer;
    const std::vector<CasComparateur> cas = {
        Cas<qint32>("Integer signé", &C::ComparerInteger, -1, 1, -1),
        Cas<qint32>("Integer égal", &C::ComparerInteger, 7, 7, 0),
        Cas<quint32>("Cardinal non signé", &C::ComparerCardinal, 0xFFFFFFFFu, 1u, 1),
        Cas<quint16>("Word non signé", &C::ComparerWord, 0xFFFF, 1, 1),
        Cas<char16_t>("Char par unité de code", &C::ComparerChar, u'\u00E9', u'z', 1),
        Cas<quint8>("Byte non signé", &C::ComparerByte, 200, 100, 1),
        Cas<quint8>("AnsiChar non signé", &C::ComparerAnsiChar, 0xE9, 'z', 1),
        // A Boolean read from a stream may hold 2: it compares as its byte.
        Cas<quint8>("Boolean comme octet", &C::ComparerBoolean, 2, 1, 1),
        Cas<qint64>("Int64 signé", &C::ComparerInt64, -5, 3, -1),
        Cas<qint64>("Int64 au-delà de 32 bits", &C::ComparerInt64, qint64(1) << 40, 1, 1),
        Cas<double>("Date ordre simple", &C::ComparerDate, 1.5, 2.0, -1),
        Cas<double>("Date NaN égal", &C::ComparerDate, NaN, 1.0, 0),
        Cas<double>("Double NaN ordonné", &C::ComparerDouble, NaN, 1.0, 1),
        Cas<double>("Double zéros égaux", &C::ComparerDouble, -0.0, 0.0, 0),
        Cas<double>("Double négatifs", &C::ComparerDouble, -2.0, -1.0, -1),
        Cas<float>("Single", &C::ComparerSingle, -2.5f, 1.0f, -1),
        // The memory image decides, not the numeric value of Data1:
        // 00 01 00 00 against 01 00 00 00.
        Cas<TGUID>("GUID octet par octet", &C::ComparerTGUID, GuidAvecD1(0x100), GuidAvecD1(1), -1),
        Cas<TGUID>("GUID égal", &C::ComparerTGUID, GuidAvecD1(5), GuidAvecD1(5), 0),
        // Sets compare from their first byte: 01 00 against 00 01.
        Cas<quint16>("Ensemble deux octets", &C::ComparerEnsembleDeuxOctets, 0x0001, 0x0100, 1),
        Cas<quint32>("Ensemble quatre octets", &C::ComparerEnsembleQuatreOctets, 0x80000000u, 0x00000001u, -1),
        Cas<std::array<quint8, 9>>("Ensemble neuf octets, dernier octet", &C::ComparerEnsembleNeufOctets,
                                   {0, 0, 0, 0, 0, 0, 0, 0, 0x80}, {0, 0, 0, 0, 0, 0, 0, 0, 0x7F}, 1),
        Cas<std::array<quint8, 5>>("Ensemble cinq octets, cinquième octet", &C::ComparerEnsembleCinqOctets,
                                   {1, 0, 0, 0, 0}, {1, 0, 0, 0, 1}, -1),
    };
    for (const CasComparateur& c : cas) {
        EXPECT_EQ(c.Comparateur(c.A.constData(), c.B.constData()), c.Attendu) << c.Nom;
        EXPECT_EQ(c.Comparateur(c.B.constData(), c.A.constData()), -c.Attendu) << c.Nom << " (inversé)";
    }
}

TEST(Comparateurs, Blob)
{
    struct Cas
    {
        QByteArray A, B;
        Integer Attendu;
    };
    const std::vector<Cas> cas = {
        {QByteArray(), QByteArray(), 0},
        {QByteArray(), QByteArray("\x01", 1), -1},
        {QByteArray("\x01\x02", 2), QByteArray("\x01\x02", 2), 0},
        // The length decides first, whatever the bytes.
        {QByteArray("\xFF", 1), QByteArray("\x00\x00", 2), -1},
        // Bytes compare unsigned.
        {QByteArray("\x01\x80", 2), QByteArray("\x01\x7F", 2), 1},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TBaseComparer::ComparerBlob(&c.A, &c.B), c.Attendu) << c.A.toHex().constData() << " / " << c.B.toHex().constData();
        const QList<Byte> la(c.A.begin(), c.A.end()), lb(c.B.begin(), c.B.end());
        EXPECT_EQ(TBaseComparer::ComparerBlobListe(&la, &lb), c.Attendu);
    }
}

TEST(Comparateurs, ObjetsParAdresse)
{
    TObject objets[2];
    TObject* a = &objets[0];
    TObject* b = &objets[1];
    TObject* nul = nullptr;
    EXPECT_EQ(TBaseComparer::ComparerTObject(&a, &b), -1);
    EXPECT_EQ(TBaseComparer::ComparerTObject(&b, &a), 1);
    EXPECT_EQ(TBaseComparer::ComparerTObject(&nul, &a), -1);
    EXPECT_EQ(TBaseComparer::ComparerTObject(&a, &a), 0);
}

TEST(Comparateurs, TextesSansCasseParLaLocale)
{
    struct Cas
    {
        QString A, B;
        Integer Attendu;
    };
    const std::vector<Cas> cas = {
        {u"abc"_s, u"ABC"_s, 0},
        {u"a"_s, u"B"_s, -1},
        // By the locale, é sorts with e, before f (its code unit is above z).
        {u"\u00E9t\u00E9"_s, u"f"_s, -1},
        {u"\u00E9"_s, u"e"_s, 1},
        {QString(), u"a"_s, -1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TBaseComparer::ComparerTexte(&c.A, &c.B), c.Attendu) << c.A.toStdString() << " / " << c.B.toStdString();
}

TEST(Comparateurs, TextesCourtsDansLaPageAnsi)
{
    // Length byte, then the characters; what lies after the length is not read.
    std::array<Byte, 256> a{}, b{};
    const char texteA[] = "\x03" "abcZZZ";
    const char texteB[] = "\x03" "ABD";
    std::memcpy(a.data(), texteA, sizeof texteA - 1);
    std::memcpy(b.data(), texteB, sizeof texteB - 1);
    EXPECT_EQ(TBaseComparer::ComparerShortTexte(a.data(), b.data()), -1);

    // \xE9 is é in the ANSI code page: before f by the locale.
    const char texteC[] = "\x01\xE9";
    const char texteD[] = "\x01" "f";
    std::memcpy(a.data(), texteC, sizeof texteC - 1);
    std::memcpy(b.data(), texteD, sizeof texteD - 1);
    EXPECT_EQ(TBaseComparer::ComparerShortTexte(a.data(), b.data()), -1);
    b = a;
    b[2] = 'x'; // beyond the length
    EXPECT_EQ(TBaseComparer::ComparerShortTexte(a.data(), b.data()), 0);
}

// ---------------------------------------------------------------------------
// Comparison steps: the result stored and whether the values differ.

TEST(Comparateurs, EtapesDeComparaison)
{
    struct Cas
    {
        const char* Nom;
        std::function<bool(Integer&)> Etape;
        Integer Attendu;
    };
    const double nan = NaN;
    const std::vector<Cas> cas = {
        {"Entiers signés", [](Integer& r) { return ComparerEntiers(-1, 1, r); }, -1},
        {"Cardinaux non signés", [](Integer& r) { return ComparerCardinaux(0xFFFFFFFFu, 1u, r); }, 1},
        {"Octets non signés", [](Integer& r) { return ComparerOctets(0x80, 0x7F, r); }, 1},
        {"Booléens", [](Integer& r) { return ComparerBooleens(false, true, r); }, -1},
        {"Mémoire, premier octet différent", [](Integer& r) { return ComparerMemoire("\x01\xFF", "\x02\x00", 2, r); }, -1},
        {"Mémoire égale", [](Integer& r) { return ComparerMemoire("ab", "ab", 2, r); }, 0},
        {"Mémoire vide", [](Integer& r) { return ComparerMemoire("a", "b", 0, r); }, 0},
        {"Réels NaN égal", [nan](Integer& r) { return ComparerReels(nan, 1.0, r); }, 0},
        {"Réels ordre total NaN", [nan](Integer& r) { return ComparerReelsTotal(nan, 1.0, r); }, 1},
        {"Sans casse", [](Integer& r) { return ComparerTextesSansCasse(u"Dupont"_s, u"DUPONT"_s, r); }, 0},
        {"Sans casse garde les accents",
         [](Integer& r) { return ComparerTextesSansCasse(u"\u00C9lodie"_s, u"elodie"_s, r); }, 1},
        {"Sans accents", [](Integer& r) { return ComparerTextesSansAccents(u"\u00C9lodie"_s, u"elodie"_s, r); }, 0},
        {"Sensible à la casse", [](Integer& r) { return ComparerTextes(u"a"_s, u"a"_s, r); }, 0},
        // Word sort passes over the hyphen first (coop > coob); string sort
        // weighs it as punctuation, before the letters.
        {"Sans casse, tri par mots", [](Integer& r) { return ComparerTextesSansCasse(u"co-op"_s, u"coob"_s, r); }, 1},
        {"Tri de chaînes", [](Integer& r) { return ComparerTextesTri(u"co-op"_s, u"coob"_s, r); }, -1},
        {"Tri, vides en fin : vide après a", [](Integer& r) { return ComparerTextesTriVidesEnFin(QString(), u"a"_s, r); }, 1},
        {"Tri, vides en fin : a avant vide", [](Integer& r) { return ComparerTextesTriVidesEnFin(u"a"_s, QString(), r); }, -1},
        {"Tri, vides en fin : deux vides", [](Integer& r) { return ComparerTextesTriVidesEnFin(QString(), QString(), r); }, 0},
        {"Tri, vides en fin : deux textes", [](Integer& r) { return ComparerTextesTriVidesEnFin(u"B"_s, u"a"_s, r); }, 1},
    };
    for (const Cas& c : cas) {
        Integer r = 99;
        const bool differe = c.Etape(r);
        EXPECT_EQ(r, c.Attendu) << c.Nom;
        EXPECT_EQ(differe, c.Attendu != 0) << c.Nom;
    }
    Integer r = 0;
    EXPECT_TRUE(ComparerTextes(u"a"_s, u"A"_s, r)) << "la casse compte";
    EXPECT_NE(r, 0);
}

TEST(Comparateurs, ComparateurTexteSansAccents)
{
    const QString a = u"\u00C9lodie"_s, b = u"ELODIE"_s, c = u"Emile"_s;
    EXPECT_EQ(ComparateurTexteSansAccents(&a, &b), 0);
    EXPECT_EQ(ComparateurTexteSansAccents(&a, &c), -1);
}

// ---------------------------------------------------------------------------
// Registries

CV_ENUM(TypeCouleurTest, cRouge, cVert, cBleu)

struct TypeEnregistrementSansComparateur
{
    Integer A = 0;
};
CV_ENREGISTREMENT(TypeEnregistrementSansComparateur, A)

// A record that declares its own comparer: by its field B only.
struct TypeEnregistrementAvecComparateur
{
    Integer A = 0;
    Integer B = 0;
};
CV_ENREGISTREMENT(TypeEnregistrementAvecComparateur, A, B)

Integer ComparerParB(const void* a, const void* b)
{
    return TBaseComparer::ComparerInteger(&static_cast<const TypeEnregistrementAvecComparateur*>(a)->B,
                                          &static_cast<const TypeEnregistrementAvecComparateur*>(b)->B);
}

class TComparerParB : public TComparerDecl
{
public:
    TComparateur_ GetComparateur() const override { return &ComparerParB; }
};

Integer SerialiserRien(TypeModeSerialisation, void*, IFormateurTypesSimples*)
{
    return 0;
}

class TSerialiserRien : public TSerializerDecl
{
public:
    TSerialiseur_ GetSerialiseur() const override { return &SerialiserRien; }
};

class TReprParB : public TStringReprDecl
{
public:
    QString ToStringRepr(const void* v) const override
    {
        return QString::number(static_cast<const TypeEnregistrementAvecComparateur*>(v)->B);
    }
};

// A type of its own for each test that needs an unseen type. Type
// information lives as long as the process: the registries are keyed by its
// address.
TTypeInfo* NouveauType(TTypeKind kind, int taille)
{
    static std::vector<std::unique_ptr<TTypeInfo>> types;
    auto* t = types.emplace_back(std::make_unique<TTypeInfo>()).get();
    t->Kind = kind;
    t->TailleDelphi = taille;
    t->Nom = QStringLiteral("TypeTest");
    return t;
}

TEST(InfosGlobalesComparateurs, TypesDeBase)
{
    using C = TBaseComparer;
    const std::vector<std::pair<PTypeInfo, TComparateur_>> cas = {
        {TypeInfo<Cardinal>(), &C::ComparerCardinal}, {TypeInfo<TDateTime>(), &C::ComparerDate},
        {TypeInfo<bool>(), &C::ComparerBoolean},      {TypeInfo<Integer>(), &C::ComparerInteger},
        {TypeInfo<double>(), &C::ComparerDouble},     {TypeInfo<Word>(), &C::ComparerWord},
        {TypeInfo<char16_t>(), &C::ComparerChar},     {TypeInfo<QChar>(), &C::ComparerChar},
        {TypeInfo<Int64>(), &C::ComparerInt64},       {TypeInfo<TGUID>(), &C::ComparerTGUID},
    };
    for (const auto& [type, attendu] : cas)
        EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(type, type->TailleDelphi), attendu) << type->Nom.toStdString();
}

TEST(InfosGlobalesComparateurs, FabriqueParGenre)
{
    using C = TBaseComparer;
    struct Cas
    {
        const char* Nom;
        PTypeInfo Type;
        TComparateur_ Attendu;
    };
    const std::vector<Cas> cas = {
        {"ShortInt : un octet", TypeInfo<qint8>(), &C::ComparerByte},
        {"SmallInt : deux octets", TypeInfo<qint16>(), &C::ComparerWord},
        {"entier de 8 octets en tkInteger", NouveauType(tkInteger, 8), nullptr},
        {"énumération d'un octet", TypeInfo<TypeCouleurTest>(), &C::ComparerByte},
        {"énumération de deux octets", NouveauType(tkEnumeration, 2), nullptr},
        {"caractère d'un octet", NouveauType(tkChar, 1), &C::ComparerAnsiChar},
        {"Single", TypeInfo<float>(), &C::ComparerSingle},
        {"chaîne courte", NouveauType(tkString, 256), &C::ComparerShortTexte},
        {"string", TypeInfo<QString>(), &C::ComparerTexte},
        {"ensemble d'un octet", TypeInfo<TEnsembleIntervalle<0, 7>>(), &C::ComparerByte},
        {"ensemble de deux octets", TypeInfo<TEnsembleIntervalle<0, 15>>(), &C::ComparerEnsembleDeuxOctets},
        {"ensemble de trois octets", TypeInfo<TEnsembleIntervalle<0, 23>>(), nullptr},
        {"ensemble de huit octets", TypeInfo<TEnsembleIntervalle<0, 63>>(), &C::ComparerEnsembleHuitOctets},
        {"ensemble de neuf octets", TypeInfo<TEnsembleIntervalle<0, 71>>(), &C::ComparerEnsembleNeufOctets},
        {"ensemble de 32 octets", TypeInfo<TEnsembleIntervalle<0, 255>>(), nullptr},
        {"classe", TObject::Classe()->TypeInfo(), &C::ComparerTObject},
        {"enregistrement sans comparateur", TypeInfo<TypeEnregistrementSansComparateur>(), nullptr},
        {"tableau dynamique", TypeInfo<QList<Integer>>(), nullptr},
        {"UInt64", TypeInfo<UInt64>(), nullptr},
        {"sans type", nullptr, nullptr},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(c.Type, c.Type ? c.Type->TailleDelphi : -1), c.Attendu) << c.Nom;
}

TEST(InfosGlobalesComparateurs, FlottantsEntiers)
{
    // A currency holds a scaled 64-bit integer: -1 is not a NaN.
    TTypeInfo* monnaie = NouveauType(tkFloat, 8);
    monnaie->FloatType = ftCurr;
    TComparateur_ f = TInfosGlobalesComparateurs::GetInfo(monnaie, 8);
    ASSERT_NE(f, nullptr);
    const qint64 moinsUn = -10000, un = 10000;
    EXPECT_EQ(f(&moinsUn, &un), -1);
}

TEST(InfosGlobalesComparateurs, AttributsDuType)
{
    TAttributsTypes::Declarer(TypeInfo<TypeEnregistrementAvecComparateur>(),
                              Nouveau<DefaultComparer>(ClasseDecl<TComparerParB>()));
    TAttributsTypes::Declarer(TypeInfo<TypeEnregistrementAvecComparateur>(),
                              Nouveau<DefaultSerializer>(ClasseDecl<TSerialiserRien>()));
    TAttributsTypes::Declarer(TypeInfo<TypeEnregistrementAvecComparateur>(),
                              Nouveau<DefaultStringRepr>(ClasseDecl<TReprParB>()));
    PTypeInfo t = TypeInfo<TypeEnregistrementAvecComparateur>();

    TComparateur_ f = TInfosGlobalesComparateurs::GetInfo(t, t->TailleDelphi);
    ASSERT_EQ(f, &ComparerParB);
    const TypeEnregistrementAvecComparateur a{9, 1}, b{1, 2};
    EXPECT_EQ(f(&a, &b), -1);
    EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(t, t->TailleDelphi), &SerialiserRien);
    TClassStringReprDecl repr = TInfosGlobalesStringRepr::GetInfo(t, t->TailleDelphi);
    ASSERT_EQ(repr, ClasseDecl<TReprParB>());
    EXPECT_EQ(repr->ToStringRepr(&b), u"2"_s);
    EXPECT_FALSE(repr->FromStrinRepr(nullptr, u"2"_s)) << "le texte ne se relit pas par défaut";
}

TEST(InfosGlobalesComparateurs, LaReponseVideEstGardee)
{
    PTypeInfo t = NouveauType(tkRecord, 4);
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(t, 4), nullptr);
    EXPECT_TRUE(TInfosGlobalesComparateurs::Contient(t));
    // Declared too late: the cached answer stands, the attributes are not read again.
    TAttributsTypes::Declarer(t, Nouveau<DefaultComparer>(ClasseDecl<TComparerParB>()));
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(t, 4), nullptr);
}

TEST(InfosGlobalesSerialiseurs, TypesDeBaseEtFabrique)
{
    using S = TBaseSerialiseur;
    struct Cas
    {
        const char* Nom;
        PTypeInfo Type;
        TSerialiseur_ Attendu;
    };
    const std::vector<Cas> cas = {
        {"Cardinal", TypeInfo<Cardinal>(), &S::SerialiserCardinal},
        {"TDateTime", TypeInfo<TDateTime>(), &S::SerialiserTDateTime},
        {"Boolean", TypeInfo<bool>(), &S::SerialiserBool},
        {"Integer", TypeInfo<Integer>(), &S::SerialiserInteger},
        {"Double", TypeInfo<double>(), &S::SerialiserDouble},
        {"Word", TypeInfo<Word>(), &S::SerialiserWord},
        {"Char", TypeInfo<char16_t>(), &S::SerialiserChar},
        {"string", TypeInfo<QString>(), &S::SerialiserString},
        // Widths kept: a four-byte serializer on a one-byte value would overrun it.
        {"ShortInt", TypeInfo<qint8>(), &S::SerialiserShortInt},
        {"Byte", TypeInfo<quint8>(), &S::SerialiserByte},
        {"SmallInt", TypeInfo<qint16>(), &S::SerialiserSmallInt},
        {"Single", TypeInfo<float>(), &S::SerialiserSingle},
        {"chaîne courte", NouveauType(tkString, 256), &S::SerialiserShortString},
        {"énumération", TypeInfo<TypeCouleurTest>(), nullptr},
        {"Int64", TypeInfo<Int64>(), nullptr},
        {"enregistrement", TypeInfo<TypeEnregistrementSansComparateur>(), nullptr},
        {"sans type", nullptr, nullptr},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(c.Type, c.Type ? c.Type->TailleDelphi : -1), c.Attendu) << c.Nom;
}

TEST(InfosGlobalesStringRepr, SansAttributRien)
{
    EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(TypeInfo<QString>(), 8), nullptr);
    EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(TypeInfo<TypeEnregistrementSansComparateur>(), 4), nullptr);
}

} // namespace
