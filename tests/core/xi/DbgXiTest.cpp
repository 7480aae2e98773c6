#include "core/xi/DbgXi.h"

#include "core/trace/Attente.h"

#include "SupportXi.h"

struct TypeNoteDbgXi
{
    Integer Valeur = 0;
    QString Texte;
};
CV_ENREGISTREMENT(TypeNoteDbgXi, Valeur, Texte)

// A record with a dynamic array, that no code declared beforehand.
struct TypeGroupeDbgXi
{
    QList<Cardinal> Membres;
    Integer Code = 0;
};
CV_ENREGISTREMENT(TypeGroupeDbgXi, Membres, Code)

namespace {

using TXiNotes = TXi<TypeNoteDbgXi>;

TypeNoteDbgXi Note(Integer AValeur, const QString& ATexte)
{
    TypeNoteDbgXi n;
    n.Valeur = AValeur;
    n.Texte = ATexte;
    return n;
}

// What the evaluator reads back; "" for no evaluation.
QString Evaluation(Cardinal ANumero)
{
    return TTamponEvaluationsDebogueur::GetEvaluation(ANumero);
}

TEST(DbgXi, EntetesDansLeTamponDEvaluation)
{
    TTableTest<TXiNotes> xi;
    const Cardinal n = TDbgXi::EvaluerEntetesChamps(xi.Xi);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(Evaluation(n), u"Numero @0 : tkInteger;Valeur @0 : tkInteger;Texte @8 : tkUString;"_s);
    EXPECT_EQ(TDbgXi::EvaluerEntetesChamps(nullptr), 0u);
    EXPECT_GT(TDbgXi::EvaluerEntetesChamps(xi.Xi), n) << "une nouvelle évaluation, jamais un numéro repris";
}

// Articles 1 to 5, 2 deleted: the creation index holds 1, 3, 4, 5 at ranks
// 1 to 4; the index on Texte holds 4 ("a;b"), 1 ("b\c"), 5 ("c"), 3 ("d").
struct FixtureEvaluationLignes : ::testing::Test
{
    TTableTest<TXiNotes> xi;
    TIndexComparaison<TypeNoteDbgXi>* parTexte = nullptr;

    void SetUp() override
    {
        EXPECT_NE(xi->CreerArticle(Note(10, u"b\\c"_s)), 0u);
        EXPECT_NE(xi->CreerArticle(Note(20, u"supprimé"_s)), 0u);
        EXPECT_NE(xi->CreerArticle(Note(30, u"d"_s)), 0u);
        EXPECT_NE(xi->CreerArticle(Note(40, u"a;b"_s)), 0u);
        EXPECT_NE(xi->CreerArticle(Note(50, u"c"_s)), 0u);
        EXPECT_TRUE(xi->SupprimerArticle(2));
        parTexte = xi->CreerIndex(false, {u"Texte"_s});
    }
};

TEST_F(FixtureEvaluationLignes, LignesDepuisUnRang)
{
    struct Cas
    {
        const char* Nom;
        bool ParTexte;
        Integer Rang;
        Integer Nombre;
        QString Attendu; // "" : no evaluation, number 0
    };
    const std::vector<Cas> cas = {
        {"index de création, du début", false, 1, 2, u"1;10;b\\\\c;3;30;d;"_s},
        {"index de création, trou sauté", false, 2, 1, u"3;30;d;"_s},
        {"nombre coupé à la fin de l'index", false, 3, 10, u"4;40;a\\;b;5;50;c;"_s},
        {"index trié", true, 1, 2, u"4;40;a\\;b;1;10;b\\\\c;"_s},
        {"index trié, dernier rang", true, 4, 1, u"3;30;d;"_s},
        {"nombre énorme sans débordement", true, 3, 2147483647, u"5;50;c;3;30;d;"_s},
        {"rang énorme", false, 2147483647, 2147483647, QString()},
        {"rang après la fin", false, 5, 1, QString()},
        {"rang 0", false, 0, 3, QString()},
        {"rang négatif", true, -1, 3, QString()},
        {"nombre 0", false, 1, 0, QString()},
        {"nombre négatif", false, 1, -1, QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const Cardinal n = TDbgXi::EvaluerContenusArticles(xi.Xi, c.Rang, c.Nombre, c.ParTexte ? parTexte : nullptr);
        if (c.Attendu.isEmpty()) {
            EXPECT_EQ(n, 0u);
        } else {
            ASSERT_NE(n, 0u);
            EXPECT_EQ(Evaluation(n), c.Attendu);
        }
    }
}

TEST_F(FixtureEvaluationLignes, TableAbsenteOuVide)
{
    EXPECT_EQ(TDbgXi::EvaluerContenusArticles(nullptr, 1, 3), 0u);
    TTableTest<TXiNotes> vide;
    EXPECT_EQ(TDbgXi::EvaluerContenusArticles(vide.Xi, 1, 3), 0u);
}

// The escaped text cuts back into the rows it was made of.
TEST_F(FixtureEvaluationLignes, TexteRedecoupable)
{
    const QString texte = Evaluation(TDbgXi::EvaluerContenusArticles(xi.Xi, 1, 4));
    QStringList textes;
    QString courant;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i] == u'\\' && i + 1 < texte.size()) {
            courant += texte[++i];
        } else if (texte[i] == u';') {
            textes << courant;
            courant.clear();
        } else {
            courant += texte[i];
        }
    }
    EXPECT_TRUE(courant.isEmpty()) << "chaque texte est suivi de \";\"";
    QStringList attendu;
    for (const QStringList& ligne : TDbgXi::ContenusArticles(xi.Xi, xi->GetNumerosArticles()))
        attendu << ligne;
    EXPECT_EQ(textes, attendu);
}

// The viewer shows the elements of an array field, not its type name.
TEST(DbgXi, UnTableauDynamiqueMontreSesElements)
{
    TTableTest<TXi<TypeGroupeDbgXi>> xi;
    TypeGroupeDbgXi g;
    g.Membres = {7, 2};
    g.Code = 3;
    EXPECT_NE(xi->CreerArticle(g), 0u);
    EXPECT_NE(xi->CreerArticle(TypeGroupeDbgXi{}), 0u);
    const QList<QStringList> lignes = TDbgXi::ContenusArticles(xi.Xi, {1, 2});
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_EQ(lignes[0], QStringList({u"1"_s, u"[7,2]"_s, u"3"_s}));
    EXPECT_EQ(lignes[1], QStringList({u"2"_s, u"[]"_s, u"0"_s}));
    EXPECT_EQ(Evaluation(TDbgXi::EvaluerContenusArticles(xi.Xi, 1, 2)), u"1;[7,2];3;2;[];0;"_s);
}

} // namespace
