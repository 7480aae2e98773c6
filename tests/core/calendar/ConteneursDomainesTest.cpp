#include "core/calendar/ConteneursDomaines.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

static void PrintTo(const TypeCardinalDomaine& c, std::ostream* os)
{
    *os << "(" << c.Numero << ", " << c.Domaine.ToString().toStdString() << ")";
}

namespace {

TypeDomaine S(std::initializer_list<Integer> semaines)
{
    return DomaineDepuisCycles(semaines);
}

TypeDomaine Plage(Integer debut, Integer fin)
{
    TypeDomaine d;
    d.AjouterIntervalle(debut, fin);
    return d;
}

TypeCardinalDomaine C(Cardinal numero, const TypeDomaine& domaine)
{
    return TypeCardinalDomaine::Create(numero, domaine);
}

template <class Conteneur>
std::vector<TypeCardinalDomaine> V(const Conteneur& c)
{
    std::vector<TypeCardinalDomaine> r;
    for (const TypeCardinalDomaine& x : c)
        r.push_back(x);
    return r;
}

void ExpectErreurEtendue(const std::function<void()>& action, const char* quoi)
{
    try {
        action();
        ADD_FAILURE() << quoi << " : pas d'erreur";
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur de vérification d'étendue")) << quoi;
    }
}

// ---------------------------------------------------------------------------

TEST(ConteneursDomainesTest, CoupleNumeroDomaine)
{
    TypeCardinalDomaine c;
    c.Init(5, S({3}));
    EXPECT_EQ(c, C(5, S({3})));

    struct Cas
    {
        const char* nom;
        TypeCardinalDomaine a, b;
        bool inferieur, egal;
    };
    const Cas cas[] = {
        {"numéro d'abord", C(4, S({60})), C(5, S({1})), true, false},
        {"numéro non signé", C(7, S({1})), C(0xFFFFFFFFu, S({1})), true, false},
        // Weeks 1-2 are the word 6, week 3 the word 8.
        {"puis le mot du domaine", C(5, Plage(1, 2)), C(5, S({3})), true, false},
        {"semaine haute : mot non signé", C(5, S({1})), C(5, S({62})), true, false},
        {"égaux", C(5, S({3})), C(5, S({3})), false, true},
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.nom);
        EXPECT_EQ(x.a < x.b, x.inferieur);
        EXPECT_FALSE(x.b < x.a);
        EXPECT_EQ(x.a == x.b, x.egal);
    }

    // Written as a number and an 8-byte word, aligned as the record forms
    // expect.
    PTypeInfo info = TypeInfo<TypeCardinalDomaine>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->TailleDelphi, 16);
    ASSERT_EQ(info->Champs.size(), 2u);
    EXPECT_EQ(info->Champs[1].OffsetDelphi, 8);
}

TEST(ConteneursDomainesTest, EnsembleTrieSansDoublon)
{
    const TypeDomaine d = Plage(1, 4);
    const TypeEnsembleCardinalDomaine construit = TypeEnsembleCardinalDomaine::Create({C(7, d), C(2, d), C(7, d)});
    EXPECT_EQ(V(construit), (std::vector{C(2, d), C(7, d)}));

    TypeEnsembleCardinalDomaine e;
    EXPECT_TRUE(e.Add(C(5, S({3}))));
    EXPECT_TRUE(e.Add(C(5, Plage(1, 2))));
    EXPECT_FALSE(e.Add(C(5, S({3})))) << "déjà présent";
    EXPECT_EQ(V(e), (std::vector{C(5, Plage(1, 2)), C(5, S({3}))}));

    EXPECT_EQ(e.GetVal(-1), C(5, S({3})));
    ExpectErreurEtendue([&] { e.GetVal(2); }, "GetVal(count)");
    ExpectErreurEtendue([&] { e.GetVal(-3); }, "GetVal(-count-1)");

    Integer position = -1;
    EXPECT_TRUE(e.Dichotomy(C(5, S({3})), position, 0));
    EXPECT_EQ(position, 1);
    EXPECT_FALSE(e.Dichotomy(C(4, d), position, 0));
    EXPECT_EQ(position, 0);

    const TypeEnsembleCardinalDomaine f = TypeEnsembleCardinalDomaine::Create({C(9, d), C(5, S({3})), C(1, d)});
    EXPECT_EQ(V(e + f), (std::vector{C(1, d), C(5, Plage(1, 2)), C(5, S({3})), C(9, d)})) << "commun gardé une fois";
    EXPECT_EQ(V(e - f), (std::vector{C(5, Plage(1, 2))}));
    EXPECT_TRUE((e - e).IsEmpty());
    EXPECT_TRUE(e == TypeEnsembleCardinalDomaine::Create({C(5, S({3})), C(5, Plage(1, 2))}));
    EXPECT_FALSE(e == f);

    TypeEnsembleCardinalDomaine copie = e;
    copie.Add(f.Items());
    EXPECT_EQ(copie.Count(), 4);
    EXPECT_EQ(e.Count(), 2) << "copie indépendante";
    const TypeCardinalDomaineDynArray elements = e.Items();
    EXPECT_EQ(elements.size(), 2);
}

TEST(ConteneursDomainesTest, ListeDeCouples)
{
    TypeListeCardinalDomaine vide;
    EXPECT_EQ(vide.IndexOf(C(1, S({1})), 0), -1);

    const TypeDomaine d = S({2});
    TypeListeCardinalDomaine l = TypeListeCardinalDomaine::Create({C(3, d), C(1, d), C(3, d)});
    struct Cas
    {
        const char* nom;
        Integer trouve;
        Integer attendu;
    };
    const Cas cas[] = {
        {"IndexOf", l.IndexOf(C(3, d), 0), 0},
        {"IndexOf depuis 1", l.IndexOf(C(3, d), 1), 2},
        {"IndexOf négatif", l.IndexOf(C(1, d), -2), 1},
        {"absent", l.IndexOf(C(9, d), 0), -4},
        {"absent : autre domaine", l.IndexOf(C(3, S({3})), 0), -4},
        {"LastIndexOf depuis la fin", l.LastIndexOf(C(3, d), 0), 2},
        {"LastIndexOf avant 2", l.LastIndexOf(C(3, d), 2), 0},
        {"LastIndexOf absent", l.LastIndexOf(C(9, d), 0), -4},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.trouve, c.attendu) << c.nom;

    TypeListeCardinalDomaine copie = l;
    EXPECT_EQ(copie.RemoveOnce(C(3, d), true), 2);
    EXPECT_EQ(copie.RemoveOnce(C(9, d), false), -3);
    EXPECT_EQ(copie.Delete(-2), C(3, d));
    EXPECT_EQ(V(copie), (std::vector{C(1, d)}));
    EXPECT_EQ(l.Count(), 3) << "l'original garde ses trois éléments";
    ExpectErreurEtendue([&] { l.GetVal(3); }, "GetVal(count)");

    l.Append(copie);
    l.Append(TypeCardinalDomaineDynArray{C(8, d)});
    EXPECT_EQ(V(l), (std::vector{C(3, d), C(1, d), C(3, d), C(1, d), C(8, d)}));

    TypeListeCardinalDomaine croissance;
    for (Cardinal k = 0; k < 9; ++k) {
        croissance.Append(C(k, d));
        EXPECT_EQ(croissance.Capacite(), k < 8 ? 8 : 12) << k;
    }
    croissance.SetItems(TypeCardinalDomaineDynArray{C(4, d)});
    EXPECT_EQ(croissance.Count(), 1);
    EXPECT_EQ(croissance.Capacite(), 1);
}

TEST(ConteneursDomainesTest, ListeDeDomaines)
{
    TypeListeDomaine l;
    l.SetCount(5);
    ASSERT_EQ(l.Count(), 5);
    for (const TypeDomaine& d : l)
        EXPECT_TRUE(d.EstVide());

    l.SetVal(-1, S({7}));
    l.SetVal(0, S({1}));
    EXPECT_EQ(l.GetVal(4), S({7}));
    ExpectErreurEtendue([&] { l.SetVal(5, S({1})); }, "SetVal(count)");
    ExpectErreurEtendue([&] { l.SetVal(-6, S({1})); }, "SetVal(-count-1)");

    TypeListeDomaine copie;
    copie.Assign(l);
    copie.SetVal(0, S({2}));
    EXPECT_EQ(l.GetVal(0), S({1})) << "Assign copie le stockage";
    EXPECT_EQ(copie.Delete(0), S({2}));
    EXPECT_EQ(copie.Count(), 4);

    l.SetVal(2, S({8}));
    l.SetCount(2);
    l.SetCount(3);
    EXPECT_TRUE(l.GetVal(2).EstVide()) << "les places ajoutées sont vides";
}

TEST(ConteneursDomainesTest, OrdreDesDomainesParSemaine)
{
    const TypeDomaine bit0(UInt64(1));
    const TypeDomaine bit63(UInt64(1) << 63);
    struct Cas
    {
        const char* nom;
        TypeDomaine a, b;
        int attendu;
    };
    const Cas cas[] = {
        {"égaux", S({2, 5}), S({2, 5}), 0},
        {"vides", TypeDomaine(), TypeDomaine(), 0},
        {"la première semaine décide", S({2, 60}), S({3}), -1},
        {"à l'inverse du mot", S({1, 62}), S({1}), -1},
        {"le vide après tout domaine", S({62}), TypeDomaine(), -1},
        // Bits outside the weeks still make domains different.
        {"bit 0 en dernier", S({4}) + bit0, S({4}), 1},
        {"bit 63 en dernier", bit63, TypeDomaine(), 1},
        {"bit 0 décide avant bit 63", bit0, bit63, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(TOrdreDomaineParCycle::Comparer(c.a, c.b), c.attendu);
        EXPECT_EQ(TOrdreDomaineParCycle::Comparer(c.b, c.a), -c.attendu);
    }
}

// ---------------------------------------------------------------------------

class AssociationCardinalDomaineTest : public ::testing::Test
{
protected:
    void SetUp() override { FAssociation = Nouveau<TAssociationCardinalDomaine>(); }
    void TearDown() override { Liberer(FAssociation); }

    std::vector<TypeCardinalDomaine> Couples() { return V(FAssociation->Couples()); }

    TAssociationCardinalDomaine* FAssociation = nullptr;
};

TEST_F(AssociationCardinalDomaineTest, ValeursParCle)
{
    TAssociationCardinalDomaine& a = *FAssociation;
    EXPECT_FALSE(a.Proprietaire());
    EXPECT_FALSE(a.AvecIndexParValeur());
    EXPECT_TRUE(a.ValeurNulle().EstVide());

    a.SetValeur(4, TypeDomaine());
    EXPECT_EQ(a.NombreCles(), 0) << "le domaine vide n'ajoute rien";
    EXPECT_TRUE(a.GetValeur(4).EstVide());

    a.AjouterDomaine(4, Plage(2, 3));
    EXPECT_EQ(a.GetValeur(4), Plage(2, 3)) << "clé absente créée";
    a.AjouterDomaine(4, S({9}));
    a.SetValeur(0xFFFFFFFFu, S({1}));
    a.SetValeur(1, S({5}));
    EXPECT_EQ(Couples(), (std::vector{C(1, S({5})), C(4, Plage(2, 3) + S({9})), C(0xFFFFFFFFu, S({1}))}));

    // A domain with only a bit outside the weeks is not the empty domain.
    const TypeDomaine bit0(UInt64(1));
    a.SetValeur(7, bit0);
    EXPECT_TRUE(a.CleEstPresente(7));
    a.SetValeur(7, TypeDomaine());
    EXPECT_FALSE(a.CleEstPresente(7));

    EXPECT_EQ(a.SupprimerCle(4), 1);
    EXPECT_EQ(a.SupprimerCle(4), 0);
    EXPECT_EQ(a.NombreCles(), 2);

    a.Vider();
    EXPECT_EQ(a.NombreCles(), 0);
    EXPECT_TRUE(Couples().empty());
    EXPECT_EQ(a.CurseurCles(), -1);
}

TEST_F(AssociationCardinalDomaineTest, EnleverUnDomaine)
{
    TAssociationCardinalDomaine& a = *FAssociation;
    struct Cas
    {
        const char* nom;
        TypeDomaine enleve;
        Integer enleves;
        std::vector<TypeCardinalDomaine> reste;
    };
    const Cas cas[] = {
        {"rien en commun", S({40}), 0, {C(1, Plage(1, 4)), C(2, S({3})), C(3, Plage(3, 6))}},
        {"une clé vidée", S({3}), 1, {C(1, S({1, 2, 4})), C(3, Plage(4, 6))}},
        {"deux clés vidées", Plage(3, 6), 2, {C(1, Plage(1, 2))}},
        {"toutes les semaines", DomaineTousLesCycles, 3, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        a.Vider();
        a.SetValeur(3, Plage(3, 6));
        a.SetValeur(1, Plage(1, 4));
        a.SetValeur(2, S({3}));
        EXPECT_EQ(a.EnleverDomaine(c.enleve), c.enleves);
        EXPECT_EQ(Couples(), c.reste);
        EXPECT_EQ(a.NombreCles(), Integer(c.reste.size()));
    }
}

TEST_F(AssociationCardinalDomaineTest, ParcoursEtReutilisationDesPlaces)
{
    TAssociationCardinalDomaine& a = *FAssociation;
    for (Cardinal cle : {30u, 10u, 20u})
        a.SetValeur(cle, S({Integer(cle / 10)}));
    a.SupprimerCle(10);
    const Integer places = a.NbCouples();
    a.SetValeur(25, S({5}));
    EXPECT_EQ(a.NbCouples(), places) << "la place libérée est reprise";

    std::vector<TypeCardinalDomaine> vus;
    Cardinal cle = 0;
    TypeDomaine domaine;
    for (bool encore = a.PremierCouple(cle, domaine); encore; encore = a.CoupleSuivant(cle, domaine))
        vus.push_back(C(cle, domaine));
    EXPECT_EQ(vus, (std::vector{C(20, S({2})), C(25, S({5})), C(30, S({3}))})) << "ordre des clés, pas des places";
    EXPECT_EQ(a.CurseurCles(), -1);

    std::vector<Cardinal> cles;
    for (bool encore = a.PremiereCle(cle); encore; encore = a.CleSuivante(cle))
        cles.push_back(cle);
    EXPECT_EQ(cles, (std::vector<Cardinal>{20, 25, 30}));
}

TEST(ConteneursDomainesTest, AssociationAvecRechercheInverse)
{
    auto* a = Nouveau<TAssociationCardinalDomaine>(true);
    a->SetValeur(8, S({3}));
    a->SetValeur(2, S({1, 60}));
    a->SetValeur(5, S({3}));
    Cardinal cle = 0;
    EXPECT_TRUE(a->GetCleDeValeur(S({3}), cle));
    EXPECT_EQ(cle, 5u) << "la plus petite clé";
    std::vector<TypeDomaine> valeurs;
    TypeDomaine d;
    for (bool encore = a->PremiereValeur(d); encore; encore = a->ValeurSuivante(d))
        valeurs.push_back(d);
    EXPECT_EQ(valeurs, (std::vector{S({1, 60}), S({3})})) << "par première semaine";
    a->SetValeur(5, TypeDomaine());
    EXPECT_TRUE(a->GetCleDeValeur(S({3}), cle));
    EXPECT_EQ(cle, 8u);
    Liberer(a);
}

TEST(ConteneursDomainesTest, MappingParValeur)
{
    MappingCardinalDomaine m = MappingCardinalDomaine::Create(true);
    m.SetValue(4, Plage(1, 3));
    m.SetValue(2, TypeDomaine());
    EXPECT_TRUE(m.HasKey(2)) << "le domaine vide se range comme une autre valeur";
    EXPECT_TRUE(m.GetValue(9).EstVide());

    MappingCardinalDomaine copie = m;
    copie.SetValue(4, S({7}));
    copie.DelKey(2);
    EXPECT_EQ(m.GetValue(4), Plage(1, 3)) << "copie indépendante";
    EXPECT_EQ(m.Count(), 2);

    std::vector<Cardinal> cles;
    for (Cardinal cle : m.Keys(false, false))
        cles.push_back(cle);
    EXPECT_EQ(cles, (std::vector<Cardinal>{2, 4}));
}

} // namespace
