#include "core/containers/ListeString.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Textes = std::vector<std::string>;

Textes Valeurs(const TypeListeString& l)
{
    Textes r;
    for (const QString& s : l)
        r.push_back(s.toStdString());
    return r;
}

TypeListeString Liste(const Textes& v)
{
    TypeListeString l;
    for (const std::string& s : v)
        l.Append(QString::fromStdString(s));
    return l;
}

TEST(ListeString, JoinEtToStr)
{
    struct Cas
    {
        Textes liste;
        std::string toStr, joinPointVirgule;
    };
    const std::vector<Cas> cas = {
        {{}, "", ""},
        {{"x"}, "x", "x"},
        {{"a", "b", "c"}, "a, b, c", "a;b;c"},
        {{"", "a"}, "a", "a"},
        {{"a", "", "b"}, "a, , b", "a;;b"},
        {{"a", ""}, "a, ", "a;"},
        {{"", "", ""}, "", ""},
    };
    for (const Cas& c : cas) {
        const TypeListeString l = Liste(c.liste);
        EXPECT_EQ(l.ToStr().toStdString(), c.toStr);
        EXPECT_EQ(l.Join(QStringLiteral(";")).toStdString(), c.joinPointVirgule);
    }
}

TEST(ListeString, RechercheExacteSensibleALaCasse)
{
    TypeListeString l = Liste({"ABC", "abc ", "é"});
    EXPECT_EQ(l.IndexOf(QStringLiteral("abc")), -4);
    EXPECT_EQ(l.IndexOf(QStringLiteral("ABC")), 0);
    EXPECT_EQ(l.IndexOf(QStringLiteral("e")), -4);
    EXPECT_EQ(l.IndexOf(QStringLiteral("é")), 2);
    EXPECT_EQ(l.RemoveAll(QStringLiteral("abc")), 0);
    EXPECT_EQ(l.RemoveOnce(QStringLiteral("abc ")), 1);
    EXPECT_TRUE(l.IsEqual({QStringLiteral("ABC"), QStringLiteral("é")}));
    EXPECT_FALSE(l.IsEqual({QStringLiteral("abc"), QStringLiteral("é")}));
}

TEST(ListeString, InsertDUnTableau)
{
    struct Cas
    {
        Integer position;
        Textes attendu;
    };
    const std::vector<Cas> cas = {
        {1, {"a", "x", "y", "b"}},
        {-1, {"a", "x", "y", "b"}},
        {0, {"x", "y", "a", "b"}},
        {2, {"a", "b", "x", "y"}},
        {-2, {"x", "y", "a", "b"}},
    };
    for (const Cas& c : cas) {
        TypeListeString l = Liste({"a", "b"});
        l.Insert(c.position, {QStringLiteral("x"), QStringLiteral("y")});
        EXPECT_EQ(Valeurs(l), c.attendu) << c.position;
    }
    TypeListeString l = Liste({"a", "b"});
    EXPECT_THROW(l.Insert(3, {QStringLiteral("x")}), ERangeError);
    EXPECT_THROW(l.Insert(-3, {QStringLiteral("x")}), ERangeError);
    EXPECT_EQ(Valeurs(l), (Textes{"a", "b"}));
}

TEST(ListeString, InsertAgranditAuPlusJuste)
{
    TypeListeString l;
    l.SetItems({QStringLiteral("a"), QStringLiteral("b")});
    ASSERT_EQ(l.Capacite(), 2);
    l.Insert(1, {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    EXPECT_EQ(l.Capacite(), 5);

    TypeListeString m = Liste({"a", "b"}); // capacity 8
    m.Insert(0, {QStringLiteral("x")});
    EXPECT_EQ(m.Capacite(), 8);
}

TEST(ListeString, InsertDUneListeYComprisElleMeme)
{
    TypeListeString l = Liste({"a", "b"});
    l.Insert(1, Liste({"x", "y"}));
    EXPECT_EQ(Valeurs(l), (Textes{"a", "x", "y", "b"}));
    l.Insert(0, l);
    EXPECT_EQ(Valeurs(l), (Textes{"a", "x", "y", "b", "a", "x", "y", "b"}));
}

TEST(ListeString, TriOrdinal)
{
    struct Cas
    {
        Textes liste, attendu;
    };
    const std::vector<Cas> cas = {
        {{"b", "B", "a"}, {"B", "a", "b"}},
        {{"ab", "a", ""}, {"", "a", "ab"}},
        {{"é", "f", "e"}, {"e", "f", "é"}},
    };
    for (const Cas& c : cas) {
        TypeListeString l = Liste(c.liste);
        l.SortInPlace();
        EXPECT_EQ(Valeurs(l), c.attendu);
    }
}

TEST(ListeString, CopiesIndependantes)
{
    TypeListeString a = Liste({"un", "deux"});
    TypeListeString b = a;
    a.SetVal(0, QStringLiteral("autre"));
    EXPECT_EQ(Valeurs(b), (Textes{"un", "deux"}));
    b.Delete(-1);
    EXPECT_EQ(Valeurs(a), (Textes{"autre", "deux"}));
    EXPECT_EQ(b.Capacite(), 8);
    EXPECT_THROW(a.SetVal(2, QString()), ERangeError);
    EXPECT_THROW(a.GetVal(-3), ERangeError);
}

} // namespace
