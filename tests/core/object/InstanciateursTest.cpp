#include "core/object/AllocateurParBloc.h"
#include "core/object/Instanciateurs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

std::vector<QString> gLiberes;

class TParametreA : public TObject
{
    CV_CLASSE(TParametreA, TObject)
    ~TParametreA() override { gLiberes.push_back(QStringLiteral("A")); }
};
class TParametreB : public TObject
{
    CV_CLASSE(TParametreB, TObject)
    ~TParametreB() override { gLiberes.push_back(QStringLiteral("B")); }
};
class TParametreC : public TObject
{
    CV_CLASSE(TParametreC, TObject)
    ~TParametreC() override { gLiberes.push_back(QStringLiteral("C")); }
};

TEST(DictionnaireObjetParClasse, LiberationEnOrdreInverse)
{
    gLiberes.clear();
    {
        TDictionnaireObjetParClasse d;
        d.EnregistrerObjet(TParametreA::Classe(), Nouveau<TParametreA>(), true);
        d.EnregistrerObjet(TParametreB::Classe(), Nouveau<TParametreB>(), true);
        d.EnregistrerObjet(TParametreC::Classe(), Nouveau<TParametreC>(), true);
        EXPECT_THROW(d.EnregistrerObjet(TParametreA::Classe(), nullptr, false), EListError);
        EXPECT_NE(d.Get<TParametreB>(), nullptr);
    }
    EXPECT_EQ(gLiberes, (std::vector<QString>{QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")}));
}

TEST(DictionnaireObjetParClasse, DesenregistrementSansLiberer)
{
    gLiberes.clear();
    auto* a = Nouveau<TParametreA>();
    {
        TDictionnaireObjetParClasse d;
        d.EnregistrerObjet(TParametreA::Classe(), a, true);
        d.DeEnregistrerObjet(TParametreA::Classe(), false);
        EXPECT_EQ(d.PrmGet(TParametreA::Classe(), true), nullptr);
    }
    EXPECT_TRUE(gLiberes.empty()) << "l'objet n'est plus possédé";
    Liberer(a);
}

TEST(DictionnaireObjetParClasse, ClasseNonRecensee)
{
    TDictionnaireObjetParClasse strict;
    try {
        strict.PrmGet(TParametreB::Classe());
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Classe non recensée TParametreB"));
    }
    EXPECT_EQ(strict.PrmGet(TParametreB::Classe(), true), nullptr);
    TDictionnaireObjetParClasse permissif(true);
    EXPECT_EQ(permissif.PrmGet(TParametreB::Classe()), nullptr);
}

TEST(DynArray, TexteNombresEtCompteur)
{
    EXPECT_EQ(TDynArray::TexteNombres(TIntegerDynArray{1, 2, -3}), QStringLiteral("1, 2, -3"));
    EXPECT_EQ(TDynArray::TexteNombres(TCardinalDynArray{4294967295u}), QStringLiteral("-1"));
    EXPECT_EQ(TDynArray::TexteNombres(TIntegerDynArray{}), QString());
    TIntegerDynArray a = TDynArray::TableauEntiersDepuis({1, 2});
    EXPECT_EQ(TDynArray::CompteurReferences(a), 1);
    TIntegerDynArray b = a;
    EXPECT_EQ(TDynArray::CompteurReferences(a), 2);
    EXPECT_EQ(TDynArray::CompteurReferences(TIntegerDynArray{}), 0);
}

TEST(DoublesTotal, OrdreTotal)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nanPositif = BitsEnDouble(0x7FF8000000000010ull);
    const double nanPositifPlus = BitsEnDouble(0x7FF8000000000011ull);
    const double nanNegatif = BitsEnDouble(0xFFF8000000000010ull);
    const double nanNegatifPlus = BitsEnDouble(0xFFF8000000000011ull);
    struct Cas { double a, b; int attendu; } cas[] = {
        {0.0, -0.0, 0}, {nanPositif, nanPositif, 0}, {inf, nanPositif, -1}, {-inf, -1e308, -1},
        {-inf, 0.0, -1}, {nanNegatif, -inf, -1}, {1.0, 2.0, -1}, {2.0, 1.0, 1}, {nanPositif, nanPositifPlus, -1},
        {nanNegatifPlus, nanNegatif, -1}, {nanNegatif, nanPositif, -1}, {-1.0, -0.5, -1},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(ComparerDoublesTotal(c.a, c.b), c.attendu) << c.a << " " << c.b;
        EXPECT_EQ(ComparerDoublesTotal(c.b, c.a), -c.attendu) << c.b << " " << c.a;
    }
    EXPECT_TRUE(DoublesEgaux(nanPositif, nanPositif));
    EXPECT_TRUE(DoublesDifferents(nanPositif, nanPositifPlus));
}

// --- Block allocators --------------------------------------------------------

TEST(AllocateurParBloc, TailleEtCroissanceDesBlocs)
{
    TAllocateurParBloc a(12, 2);
    EXPECT_EQ(a.TailleBloc(), 16);
    std::vector<char*> elements;
    std::vector<int> tailles;
    for (int i = 0; i < 7; ++i) {
        elements.push_back(static_cast<char*>(a.Allouer()));
        tailles.push_back(a.DernierBloc()->NbElems);
    }
    EXPECT_EQ(elements[1] - elements[0], 16);
    EXPECT_EQ(tailles, (std::vector<int>{2, 2, 4, 4, 4, 4, 7}));
    for (char* e : elements)
        EXPECT_EQ(reinterpret_cast<quintptr>(e) % 8, 0u);
    EXPECT_EQ(a.NbElemsAlloues(), 7);

    a.Relacher(elements[3]);
    EXPECT_EQ(a.Allouer(), elements[3]) << "un élément rendu est resservi";

    a.Clear();
    EXPECT_EQ(a.NbElemsAlloues(), 0);
    a.Allouer();
    EXPECT_EQ(a.DernierBloc()->NbElems, 2) << "après Clear, la taille du premier bloc";
}

int gObjetsDetruits = 0;
struct TObjetGere
{
    QString Nom;
    int Valeur = 0;
    ~TObjetGere() { ++gObjetsDetruits; }
};
struct TObjetSimple
{
    int a, b, c;
};

TEST(AllocateurRawObjects, DetruitSeulementLesObjetsVivants)
{
    gObjetsDetruits = 0;
    {
        TAllocateurRawObjects<TObjetGere> a(2, true);
        std::vector<TObjetGere*> objets;
        for (int i = 0; i < 5; ++i) {
            objets.push_back(a.AllouerObjet());
            EXPECT_TRUE(objets.back()->Nom.isEmpty());
            EXPECT_EQ(objets.back()->Valeur, 0);
            objets.back()->Nom = QStringLiteral("objet %1").arg(i);
        }
        a.DetruireObjet(objets[1]);
        EXPECT_EQ(gObjetsDetruits, 1);
        a.Clear();
        EXPECT_EQ(gObjetsDetruits, 5) << "les quatre restants, pas celui déjà rendu, ni la queue neuve";
        EXPECT_EQ(a.NbElemsAlloues(), 0);
    }
    EXPECT_EQ(gObjetsDetruits, 5);

    TAllocateurRawObjects<TObjetSimple> simple(4, false);
    EXPECT_EQ(simple.TailleBloc(), 16) << "pas de case propriétaire pour un type sans finalisation";
    TObjetSimple* s = simple.AllouerObjet();
    EXPECT_EQ(s->a + s->b + s->c, 0);
}

} // namespace
