#pragma once
// Records and helpers shared by the table tests.

#include "core/xi/Xi.h"

#include <gtest/gtest.h>

#include <QString>

using namespace Qt::StringLiterals;

#include <map>

struct TypePersonneTest
{
    Cardinal Ident = 0;
    QString Nom;
    Integer Age = 0;
    bool Actif = false;
    Cardinal Parent = 0;
    Integer Rang = 0;
};
CV_ENREGISTREMENT(TypePersonneTest, Ident, Nom, Age, Actif, Parent, Rang)

inline TypePersonneTest Personne(const QString& ANom, Integer AAge = 0, bool AActif = false, Cardinal AParent = 0)
{
    TypePersonneTest p;
    p.Nom = ANom;
    p.Age = AAge;
    p.Actif = AActif;
    p.Parent = AParent;
    return p;
}

using TXiPersonnes = TXi<TypePersonneTest>;

// A table freed at the end of the test.
template <class X>
struct TTableTest
{
    X* Xi = Nouveau<X>();
    ~TTableTest() { Liberer(Xi); }
    X* operator->() const { return Xi; }
};

// Every structural invariant of a table: free numbers are exactly the
// holes below the highest number, the count matches, list positions hold
// the right numbers.
inline void VerifierNumerotation(const TCustomXi& AXi)
{
    const Cardinal max = AXi.NumeroMax();
    Cardinal existants = 0;
    for (Cardinal n = 1; n <= max; ++n) {
        const TArticleXi_* a = AXi.ArticleDe(n);
        if (a) {
            ++existants;
            EXPECT_EQ(a->FNumero, n);
            EXPECT_FALSE(AXi.NumerosLibres().Contains(n)) << n;
        } else {
            EXPECT_TRUE(AXi.NumerosLibres().Contains(n)) << n;
        }
    }
    EXPECT_EQ(existants, AXi.NbArticles());
    if (max > 0) {
        EXPECT_TRUE(AXi.ArticleExiste(max)) << "le plus grand numéro existe";
    }
    EXPECT_FALSE(AXi.ArticleExiste(max + 1));
}

using TModelePersonnes = std::map<Cardinal, TypePersonneTest>;

// The table holds exactly the model's articles.
inline void VerifierContenu(const TXiPersonnes& AXi, const TModelePersonnes& AModele)
{
    VerifierNumerotation(AXi);
    EXPECT_EQ(AXi.NbArticles(), Cardinal(AModele.size()));
    for (const auto& [n, p] : AModele) {
        const TypePersonneTest* c = AXi.Contenu(n);
        ASSERT_NE(c, nullptr) << n;
        EXPECT_EQ(c->Nom, p.Nom) << n;
        EXPECT_EQ(c->Age, p.Age) << n;
        EXPECT_EQ(c->Actif, p.Actif) << n;
    }
}
