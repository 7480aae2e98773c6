#include "core/serialization/JsonHttpChaine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Qt::StringLiterals;

TEST(HttpChaine, NamesOfTheVariableTypes)
{
    EXPECT_EQ(TypeHttpVariableEnChaine(TypeHttpVariable::TypeHttpCategorie), u"TypeHttpCategorie"_s);
    EXPECT_EQ(TypeHttpVariableEnChaine(TypeHttpVariable::TypeHttpEnsembleCardinal), u"TypeHttpChampsDeBits"_s);
    EXPECT_EQ(TypeHttpVariableEnChaine(TypeHttpVariable::TypeHttpHtml), u"TypeHttpHtml"_s);
    for (TypeHttpVariable sansNom : {TypeHttpVariable::TypeHttpAlignment_Inutilise, TypeHttpVariable::TypeHttpIP,
                                     TypeHttpVariable::TypeHttpJSON, TypeHttpVariable::TypeHttpEnsembleNombre})
        EXPECT_EQ(TypeHttpVariableEnChaine(sansNom), QString());
    EXPECT_EQ(int(TypeHttpVariable::TypeHttpDouble), 13);
    EXPECT_EQ(int(TypeHttpVariable::TypeHttpEnsembleNombre), 26);
}

TEST(HttpChaine, BooleansAndCardinals)
{
    EXPECT_EQ(THttpChaine::BooleanToString(true), u"true"_s);
    EXPECT_EQ(THttpChaine::BooleanToString(false), u"false"_s);
    for (const QString& vrai : {u"1"_s, u"True"_s, u"TRUE"_s, u"true"_s})
        EXPECT_TRUE(THttpChaine::StringToBoolean(vrai)) << vrai.toStdString();
    for (const QString& faux : {u""_s, u"0"_s, u"false"_s, u"oui"_s, u"yes"_s, u" true"_s, u"01"_s})
        EXPECT_FALSE(THttpChaine::StringToBoolean(faux)) << faux.toStdString();

    EXPECT_EQ(THttpChaine::CardinalToString(7, 3), u"007"_s);
    EXPECT_EQ(THttpChaine::CardinalToString(1234, 2), u"1234"_s);
    EXPECT_EQ(THttpChaine::CardinalToString(5, 0), u"5"_s);
    struct Cas
    {
        QString Texte;
        Cardinal Attendu;
    };
    for (const Cas& c : {Cas{u"-5"_s, 0}, Cas{u"4294967297"_s, 1}, Cas{u"4294967295"_s, 0xFFFFFFFFu}, Cas{u"abc"_s, 0},
                         Cas{u""_s, 0}, Cas{u"42"_s, 42}})
        EXPECT_EQ(THttpChaine::StringToCardinal(c.Texte), c.Attendu) << c.Texte.toStdString();
}

TEST(HttpChaine, DatesAndNumbers)
{
    const TDateTime minuit = EncodeDate(2024, 3, 5);
    EXPECT_EQ(THttpChaine::TDateTimeToString(minuit, true), u"05/03/2024"_s);
    const TDateTime apresMidi = minuit + EncodeTime(14, 7, 9, 500).Valeur();
    EXPECT_EQ(THttpChaine::TDateTimeToString(apresMidi, true), u"05/03/2024 14:07:09"_s);
    EXPECT_EQ(THttpChaine::TDateTimeToString(apresMidi, false), u"05/03/2024"_s);
    EXPECT_EQ(THttpChaine::DoubleToString(2.5), u"2,5"_s);
    EXPECT_EQ(THttpChaine::DoubleToString(3.0), u"3"_s);
}

TEST(HttpChaine, SetsOfCardinals)
{
    auto ensemble = [](std::initializer_list<Cardinal> v) {
        TypeEnsembleCardinal e;
        for (Cardinal x : v)
            e.Add(x);
        return e;
    };
    struct Cas
    {
        TypeEnsembleCardinal Ensemble;
        QString Texte;
    };
    const Cas cas[] = {
        {ensemble({1, 2, 3, 5, 6, 9}), u"[1..3,5,6,9]"_s},
        {ensemble({4}), u"[4]"_s},
        {ensemble({}), u"[]"_s},
        {ensemble({0, 4294967295u}), u"[0,4294967295]"_s},
        {ensemble({7, 8, 9, 10}), u"[7..10]"_s},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(THttpChaine::EnsembleCardinalToString(c.Ensemble), c.Texte);
        TypeEnsembleCardinal relu = ensemble({99});
        EXPECT_TRUE(THttpChaine::StringToEnsembleCardinal(c.Texte, relu)) << c.Texte.toStdString();
        EXPECT_EQ(THttpChaine::EnsembleCardinalToString(relu), c.Texte);
    }

    struct Lecture
    {
        QString Texte;
        bool Lu;
        QString Attendu;
    };
    const Lecture lectures[] = {
        {u"[3..1]"_s, true, u"[]"_s},
        {u"[1,,2]"_s, false, u"[]"_s},
        {u"[a]"_s, false, u"[]"_s},
        {u"[1..a]"_s, false, u"[]"_s},
        {u"[5,1..2]"_s, true, u"[1,2,5]"_s},
        {u"0110"_s, true, u"[1,2]"_s},
        {u"x1y1"_s, true, u"[1,3]"_s},
        {u"["_s, true, u"[]"_s},
        // The ranges of a text add at most 16,777,216 values in all.
        {u"[0..999999]"_s, true, QString()},
        {u"[0..16777216]"_s, false, u"[]"_s},
        {u"[0..4294967295]"_s, false, u"[]"_s},
        {u"[0..9999999,20000000..29999999]"_s, false, u"[]"_s},
        {u"[-9223372036854775808..9223372036854775807]"_s, false, u"[]"_s},
    };
    for (const Lecture& l : lectures) {
        TypeEnsembleCardinal e = ensemble({99});
        EXPECT_EQ(THttpChaine::StringToEnsembleCardinal(l.Texte, e), l.Lu) << l.Texte.toStdString();
        if (!l.Attendu.isNull())
            EXPECT_EQ(THttpChaine::EnsembleCardinalToString(e), l.Attendu) << l.Texte.toStdString();
        else
            EXPECT_EQ(e.Count(), 1000000);
    }
}

} // namespace
