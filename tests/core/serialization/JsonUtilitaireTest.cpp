#include "core/serialization/JsonHttpChaine.h"
#include "core/serialization/JsonUtilitaire.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using U = TJSONUtilitaire;

QString Q(const char* s)
{
    return QString::fromUtf8(s);
}

// An object parsed from the text; the test fails at once when it is not one.
TJSONValue Objet(const char* texte)
{
    TJSONValuePtr p = U::Parse(Q(texte));
    EXPECT_TRUE(p) << texte;
    return p ? std::move(*p) : TJSONValue::object();
}

std::string Texte(const TJSONValue& v)
{
    return U::ToStr(&v).toStdString();
}

// ---------------------------------------------------------------------------
// Parsing and printing

TEST(JsonUtilitaire, ParseDistingueObjetsEtAutresValeurs)
{
    struct Cas
    {
        std::string texte;
        bool objet;  // Parse answers it
        bool valeur; // ParseToTJSONValue answers it
    };
    const std::vector<Cas> cas = {
        {R"({"b":1,"a":[true,null,"x"]})", true, true},
        {"[1,2]", false, true},
        {"12", false, true},
        {R"("texte")", false, true},
        {"{\"a\":", false, false},
        {"", false, false},
        {"{} reste", false, false},
        {R"({"a":"\ud800"})", false, false}, // lone surrogate
    };
    for (const Cas& c : cas) {
        const QString t = QString::fromStdString(c.texte);
        EXPECT_EQ(bool(U::Parse(t)), c.objet) << c.texte;
        EXPECT_EQ(bool(U::ParseToTJSONValue(t)), c.valeur) << c.texte;
    }
}

TEST(JsonUtilitaire, ImpressionGardeOrdreEtTexteUnicode)
{
    const char* texte = R"({"z":1,"a":{"y":"élève €","b":false},"m":[1,"𝄞"]})";
    EXPECT_EQ(Texte(Objet(texte)), texte);
    EXPECT_TRUE(U::ToStr(nullptr).isEmpty());
}

TEST(JsonUtilitaire, ImbricationBornee)
{
    // Printing and copying recurse: a text nested past the bound is refused
    // at parsing rather than left to exhaust the stack later.
    const auto imbrique = [](int n) {
        return QString(n, u'[') + QString(n, u']');
    };
    EXPECT_TRUE(U::ParseToTJSONValue(imbrique(U::cProfondeurMax)));
    EXPECT_FALSE(U::ParseToTJSONValue(imbrique(U::cProfondeurMax + 1)));
    EXPECT_FALSE(U::ParseToTJSONValue(imbrique(100000)));
}

// ---------------------------------------------------------------------------
// Dotted paths

TEST(JsonUtilitaire, AddPairSuitLesChemins)
{
    struct Cas
    {
        const char* avant;
        const char* nom;
        const char* apres;
    };
    const std::vector<Cas> cas = {
        {R"({"a":1})", "b", R"({"a":1,"b":7})"},
        // Writing replaces the member, which moves to the end.
        {R"({"a":1,"b":2})", "a", R"({"b":2,"a":7})"},
        // An intermediate member that is not an object gives way to one.
        {R"({"a":1,"b":2})", "a.c", R"({"b":2,"a":{"c":7}})"},
        {R"({"a":[1]})", "a.c", R"({"a":{"c":7}})"},
        // An intermediate object is kept with its other members, in place.
        {R"({"a":{"x":0},"b":2})", "a.c", R"({"a":{"x":0,"c":7},"b":2})"},
        {R"({})", "a.b.c", R"({"a":{"b":{"c":7}}})"},
        {R"({"a":{"b":"t"}})", "a.b.c", R"({"a":{"b":{"c":7}}})"},
    };
    for (const Cas& c : cas) {
        TJSONValue j = Objet(c.avant);
        TJSONObject* receveur = U::AddPair(&j, Q(c.nom), TJSONValue(7));
        ASSERT_NE(receveur, nullptr) << c.nom;
        EXPECT_EQ(Texte(j), c.apres) << c.avant << " " << c.nom;
        // The receiver is the innermost object of the path.
        const auto membre = receveur->find(Q(c.nom).section(u'.', -1).toStdString());
        ASSERT_NE(membre, receveur->end()) << c.nom;
        EXPECT_EQ(*membre, 7) << c.nom;
    }
}

TEST(JsonUtilitaire, AddPairRefuseCeQuiManque)
{
    TJSONValue j = TJSONValue::object();
    TJSONValue tableau = TJSONValue::array();
    EXPECT_EQ(U::AddPair(nullptr, Q("a"), TJSONValue(1)), nullptr);
    EXPECT_EQ(U::AddPair(&j, QString(), TJSONValue(1)), nullptr);
    EXPECT_EQ(U::AddPair(&j, Q("a"), TJSONValuePtr()), nullptr);
    EXPECT_EQ(U::AddPair(&tableau, Q("a"), TJSONValue(1)), nullptr);
    EXPECT_EQ(Texte(j), "{}");
    EXPECT_EQ(Texte(tableau), "[]");
}

TEST(JsonUtilitaire, LectureParCheminNeCreeRien)
{
    const TJSONValue j = Objet(R"({"a":{"b":{"c":3}},"n":4})");
    Integer v = -1;
    EXPECT_TRUE(U::GetInteger(&j, Q("a.b.c"), v));
    EXPECT_EQ(v, 3);
    for (const char* absent : {"a.x.c", "n.c", "a.b.c.d", "a.b.x", "x"}) {
        v = -1;
        EXPECT_FALSE(U::GetInteger(&j, Q(absent), v)) << absent;
        EXPECT_EQ(v, 0) << absent;
    }
    EXPECT_EQ(Texte(j), R"({"a":{"b":{"c":3}},"n":4})");
    EXPECT_FALSE(U::GetInteger(nullptr, Q("a"), v));
}

// ---------------------------------------------------------------------------
// Strings

TEST(JsonUtilitaire, ChainesEtFinsDeLigne)
{
    struct Cas
    {
        const char* ecrit;
        const char* stocke;
        Integer tailleMax;
        const char* lu;
    };
    const std::vector<Cas> cas = {
        {"a\r\nbc", "a\nbc", 0, "a\r\nbc"},
        // The cut counts a line break as one character.
        {"a\r\nbc", "a\nbc", 3, "a\r\nb"},
        {"a\rb\n\rc\nd", "a\nb\nc\nd", 0, "a\r\nb\r\nc\r\nd"},
        {"abcdef", "abcdef", 3, "abc"},
        {"abc", "abc", 10, "abc"},
        {"abc", "abc", -2, ""},
        // Never half of a surrogate pair.
        {"a𝄞b", "a𝄞b", 2, "a"},
        {"a𝄞b", "a𝄞b", 3, "a𝄞"},
    };
    for (const Cas& c : cas) {
        TJSONValue j = TJSONValue::object();
        U::SetString(&j, Q("s"), Q(c.ecrit));
        QString natif;
        ASSERT_TRUE(U::GetStringNative(&j, Q("s"), natif));
        EXPECT_EQ(natif, Q(c.stocke)) << c.ecrit;
        QString lu;
        EXPECT_TRUE(U::GetString(&j, Q("s"), lu, c.tailleMax));
        EXPECT_EQ(lu, Q(c.lu)) << c.ecrit << " / " << c.tailleMax;
    }
}

TEST(JsonUtilitaire, ChaineTailleParDefautDixMille)
{
    TJSONValue j = TJSONValue::object();
    U::SetString(&j, Q("s"), QString(10005, u'x'));
    QString lu;
    EXPECT_TRUE(U::GetString(&j, Q("s"), lu, -1));
    EXPECT_EQ(lu.size(), 10000);
}

TEST(JsonUtilitaire, ChaineAbsenteOuNonTexte)
{
    const TJSONValue j = Objet(R"({"n":1,"o":{}})");
    for (const char* nom : {"n", "o", "x"}) {
        QString lu = Q("reste");
        EXPECT_FALSE(U::GetString(&j, Q(nom), lu, 0)) << nom;
        EXPECT_TRUE(lu.isEmpty());
        lu = Q("reste");
        EXPECT_FALSE(U::GetStringNative(&j, Q(nom), lu)) << nom;
        EXPECT_TRUE(lu.isEmpty());
    }
}

// ---------------------------------------------------------------------------
// Numbers and Booleans

TEST(JsonUtilitaire, LectureDesNombres)
{
    struct Cas
    {
        const char* valeur;
        bool okInteger;
        Integer integer;
        bool okCardinal;
        Cardinal cardinal;
    };
    const std::vector<Cas> cas = {
        {"5", true, 5, true, 5},
        {"-1", true, -1, false, 0},
        {"2147483647", true, 2147483647, true, 2147483647u},
        {"-2147483648", true, -2147483647 - 1, false, 0},
        {"2147483648", false, 0, true, 2147483648u},
        {"4294967295", false, 0, true, 4294967295u},
        {"9223372036854775808", false, 0, false, 0},
        {"12.5", false, 0, false, 0},
        {"\"5\"", false, 0, false, 0},
        {"true", false, 0, false, 0},
        {"null", false, 0, false, 0},
    };
    for (const Cas& c : cas) {
        const TJSONValue j = Objet((std::string(R"({"n":)") + c.valeur + "}").c_str());
        Integer i = 99;
        Cardinal k = 99;
        EXPECT_EQ(U::GetInteger(&j, Q("n"), i), c.okInteger) << c.valeur;
        EXPECT_EQ(i, c.integer) << c.valeur;
        EXPECT_EQ(U::GetCardinal(&j, Q("n"), k), c.okCardinal) << c.valeur;
        EXPECT_EQ(k, c.cardinal) << c.valeur;
    }
}

TEST(JsonUtilitaire, EcritureDesNombresEtBooleens)
{
    TJSONValue j = TJSONValue::object();
    U::SetInteger(&j, Q("i"), -2147483647 - 1);
    U::SetCardinal(&j, Q("c"), 4294967295u);
    U::SetBoolean(&j, Q("o.b"), true);
    U::SetBoolean(&j, Q("f"), false);
    EXPECT_EQ(Texte(j), R"({"i":-2147483648,"c":4294967295,"o":{"b":true},"f":false})");

    bool b = false;
    EXPECT_TRUE(U::GetBoolean(&j, Q("o.b"), b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(U::GetBoolean(&j, Q("f"), b));
    EXPECT_FALSE(b);
    b = true;
    EXPECT_FALSE(U::GetBoolean(&j, Q("i"), b));
    EXPECT_FALSE(b);
    EXPECT_TRUE(U::GetBoolean(&j, Q("o.b")));
    EXPECT_FALSE(U::GetBoolean(&j, Q("absent")));
}

// ---------------------------------------------------------------------------
// Objects and arrays

TEST(JsonUtilitaire, ObjetsReferences)
{
    struct Cas
    {
        Integer genre;
        const char* libelle;
        Integer position;
        const char* texte;
    };
    const std::vector<Cas> cas = {
        {-1, "", -1, "{}"},
        {3, "Salle 1", 0, R"({"G":3,"L":"Salle 1","P":0})"},
        {0, "", 5, R"({"G":0,"P":5})"},
        {-1, "x", -1, R"({"L":"x"})"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Texte(U::CreerObjet(c.genre, Q(c.libelle), c.position)), c.texte);
}

TEST(JsonUtilitaire, ObjetAjouteSeModifieEnPlace)
{
    TJSONValue j = TJSONValue::object();
    TJSONObject* o = U::AjouterObjet(&j, Q("a.o"), U::CreerObjet(1, QString(), -1));
    ASSERT_NE(o, nullptr);
    U::SetInteger(o, Q("x"), 2);
    EXPECT_EQ(Texte(j), R"({"a":{"o":{"G":1,"x":2}}})");

    TJSONObject* lu = nullptr;
    EXPECT_TRUE(U::GetObjet(&j, Q("a.o"), lu));
    EXPECT_EQ(lu, o);
    EXPECT_FALSE(U::GetObjet(&j, Q("a.o.x"), lu));
    EXPECT_EQ(lu, nullptr);
    EXPECT_EQ(U::AjouterObjet(nullptr, Q("a"), TJSONValue::object()), nullptr);
}

TEST(JsonUtilitaire, Tableaux)
{
    TJSONValue j = TJSONValue::object();
    TJSONArray* t = U::CreerTableau(&j, Q("t"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(U::AddElement(t, U::CreerObjet(1, QString(), -1)), t);
    U::AddElement(t, TJSONValue(2));
    U::AddElement(t, U::CreerObjet(2, QString(), -1));
    EXPECT_EQ(U::AddElement(nullptr, TJSONValue(1)), nullptr);
    EXPECT_EQ(Texte(j), R"({"t":[{"G":1},2,{"G":2}]})");

    const std::vector<TJSONObject*> objets = U::GetItemsObject(t);
    ASSERT_EQ(objets.size(), 2u);
    EXPECT_EQ(Texte(*objets[1]), R"({"G":2})");
    EXPECT_TRUE(U::GetItemsObject(static_cast<TJSONArray*>(nullptr)).empty());

    EXPECT_EQ(U::GetTableau(&j, Q("t")), t);
    TJSONArray* pas = &j;
    EXPECT_FALSE(U::GetTableau(&j, Q("t.0"), pas));
    EXPECT_EQ(pas, nullptr);

    // A nil array leaves the object as it was and answers it.
    EXPECT_EQ(U::AjouterTableau(&j, Q("u"), TJSONValuePtr()), &j);
    EXPECT_EQ(U::AjouterTableau(&j, Q("u"), TJSONValue::array({1})), &j);
    EXPECT_EQ(Texte(j), R"({"t":[{"G":1},2,{"G":2}],"u":[1]})");
}

TEST(JsonUtilitaire, TableauxEnListes)
{
    const TJSONValue t = *U::ParseToTJSONValue(Q(R"([1,"a",-3,2.5,3000000000,true,"b",{},7])"));
    const TypeListeInteger entiers = U::GetTableauListeInteger(&t);
    ASSERT_EQ(entiers.Count(), 5);
    const std::vector<Integer> attendus = {1, -3, 0, 0, 7};
    for (Integer i = 0; i < entiers.Count(); ++i)
        EXPECT_EQ(entiers[i], attendus[i]) << i;
    const TypeListeString textes = U::GetTableauListeString(&t);
    EXPECT_EQ(textes.Join(Q(",")), Q("a,b"));
    EXPECT_EQ(U::GetTableauListeInteger(nullptr).Count(), 0);
}

// ---------------------------------------------------------------------------
// Variables

TEST(JsonUtilitaire, TypeDesVariables)
{
    struct Cas
    {
        const char* texte;
        bool valide;
        TypeHttpVariable type;
    };
    const std::vector<Cas> cas = {
        {R"({"_T":0,"V":1})", true, TypeHttpVariable::TypeHttpCategorie},
        {R"({"_T":26,"V":1})", true, TypeHttpVariable::TypeHttpEnsembleNombre},
        {R"({"_T":27,"V":1})", false, {}},
        {R"({"_T":-1,"V":1})", false, {}},
        {R"({"_T":"3","V":1})", false, {}},
        {R"({"V":1})", false, {}},
    };
    for (const Cas& c : cas) {
        const TJSONValue v = Objet(c.texte);
        TypeHttpVariable type{};
        EXPECT_EQ(U::GetTypeVariable(&v, type), c.valide) << c.texte;
        if (c.valide) {
            EXPECT_EQ(type, c.type) << c.texte;
        }
    }
}

TEST(JsonUtilitaire, LectureDesVariables)
{
    TJSONValue j = TJSONValue::object();
    U::AddPair(&j, Q("s"), U::CreerVariable(TypeHttpVariable::TypeHttpString, Q("abc")));
    U::AddPair(&j, Q("n"), U::CreerVariable(TypeHttpVariable::TypeHttpInteger, TJSONValue(4)));
    U::AddPair(&j, Q("sansV"), TJSONValue::object({{"_T", 3}}));
    EXPECT_EQ(Texte(j), R"({"s":{"_T":3,"V":"abc"},"n":{"_T":20,"V":4},"sansV":{"_T":3}})");

    QString texte;
    EXPECT_TRUE(U::GetVariable(&j, Q("s"), TypeHttpVariable::TypeHttpString, texte));
    EXPECT_EQ(texte, Q("abc"));
    // Another type, a value that is not a string, no value: refused.
    EXPECT_FALSE(U::GetVariable(&j, Q("s"), TypeHttpVariable::TypeHttpHtml, texte));
    EXPECT_FALSE(U::GetVariable(&j, Q("n"), TypeHttpVariable::TypeHttpInteger, texte));
    EXPECT_FALSE(U::GetVariable(&j, Q("sansV"), TypeHttpVariable::TypeHttpString, texte));
    EXPECT_TRUE(texte.isEmpty());

    const TJSONValue* valeur = nullptr;
    EXPECT_TRUE(U::GetVariable(&j, Q("n"), TypeHttpVariable::TypeHttpInteger, valeur));
    ASSERT_NE(valeur, nullptr);
    EXPECT_EQ(Texte(*valeur), "4");
    // With no name the object itself is the variable.
    const TJSONValue* variable = nullptr;
    ASSERT_TRUE(U::GetObjet(&j, Q("n"), variable));
    EXPECT_TRUE(U::GetVariable(variable, QString(), TypeHttpVariable::TypeHttpInteger, valeur));
    EXPECT_EQ(U::GetValueVariable(variable), valeur);
}

TEST(JsonUtilitaire, TableauxDeVariablesEtElements)
{
    TJSONValue j = TJSONValue::object();
    TJSONArray* t = U::CreerTableauDeVariables(&j, Q("c"), TypeHttpVariable::TypeHttpCardinal);
    ASSERT_NE(t, nullptr);
    U::AddElement(t, TJSONValue(5));
    TJSONArray* e = U::CreerListeElements(&j, Q("l"));
    ASSERT_NE(e, nullptr);
    U::AddElement(e, U::CreerObjet(1, QString(), -1));
    TJSONObject* element = U::SetElement(&j, Q("e"), U::CreerObjet(-1, Q("x"), -1));
    ASSERT_NE(element, nullptr);
    U::SetInteger(element, Q("P"), 3);
    EXPECT_EQ(Texte(j), R"({"c":{"_T":1,"V":[5]},"l":{"_T":24,"V":[{"G":1}]},"e":{"_T":24,"V":{"L":"x","P":3}}})");
    EXPECT_EQ(U::CreerListeElements(nullptr, Q("l")), nullptr);
}

TEST(JsonUtilitaire, ChainesBrutes)
{
    TJSONValue j = Objet(R"({"autre":{"_T":3,"V":"x"},"s":"t"})");
    U::SetStringBrute(&j, Q("b"), Q("a\r\nb\rc"));
    EXPECT_EQ(Texte(j), R"({"autre":{"_T":3,"V":"x"},"s":"t","b":{"_T":23,"V":"a\r\nb\rc"}})");
    QString lu;
    EXPECT_TRUE(U::GetStringBrute(&j, Q("b"), lu));
    EXPECT_EQ(lu, Q("a\r\nb\rc"));
    // An object that is not a raw string still answers true, with no text.
    lu = Q("reste");
    EXPECT_TRUE(U::GetStringBrute(&j, Q("autre"), lu));
    EXPECT_TRUE(lu.isEmpty());
    EXPECT_FALSE(U::GetStringBrute(&j, Q("s"), lu));
    EXPECT_FALSE(U::GetStringBrute(&j, Q("absent"), lu));
}

// ---------------------------------------------------------------------------
// Dates

TEST(JsonUtilitaire, DatesEnVariables)
{
    const TDateTime jour = EncodeDate(2024, 3, 5);
    const TDateTime heure = jour + EncodeTime(8, 7, 9, 0).Valeur();
    struct Cas
    {
        TDateTime date;
        bool avecHeure;
        const char* texte; // nullptr: nothing added
    };
    const std::vector<Cas> cas = {
        {heure, true, "05/03/2024 08:07:09"},
        {heure, false, "05/03/2024"},
        {jour, true, "05/03/2024"},
        // Half a second past midnight shows no time.
        {jour + EncodeTime(0, 0, 0, 500).Valeur(), true, "05/03/2024"},
        {TDateTime(0), true, nullptr},
        {TDateTime(-3), false, nullptr},
    };
    for (const Cas& c : cas) {
        TJSONValue j = TJSONValue::object();
        U::SetDateTime(&j, Q("d"), c.date, c.avecHeure);
        QString texte;
        if (!c.texte) {
            EXPECT_EQ(Texte(j), "{}") << c.date.Valeur();
            continue;
        }
        EXPECT_TRUE(U::GetVariable(&j, Q("d"), TypeHttpVariable::TypeHttpDateTime, texte));
        EXPECT_EQ(texte, Q(c.texte));
    }
}

TEST(JsonUtilitaire, TexteDesDatesEtNombres)
{
    EXPECT_EQ(THttpChaine::TDateTimeToString(EncodeDate(5, 1, 2), false), Q("02/01/05"));
    EXPECT_EQ(THttpChaine::TDateTimeToString(EncodeDate(1999, 12, 31) + EncodeTime(23, 0, 0, 0).Valeur(), true),
              Q("31/12/1999 23:00:00"));
    struct Cas
    {
        double valeur;
        const char* texte;
    };
    const std::vector<Cas> cas = {
        {12.5, "12,5"}, {10, "10"}, {-0.25, "-0,25"}, {1.0 / 3, "0,333333333333333"}, {123456789012.5, "123456789012,5"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(THttpChaine::DoubleToString(c.valeur), Q(c.texte)) << c.valeur;
}

} // namespace
