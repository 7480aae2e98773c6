#include "core/containers/Associations.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <map>
#include <random>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Objects that record their freeing, so that tests see which object an
// association freed, and how many times.
struct TJournal
{
    QStringList Liberes;
    int Vivants = 0;
};

class TTemoin : public TObject
{
    CV_CLASSE(TTemoin, TObject)
    TTemoin(TJournal& AJournal, const QString& ANom) : FJournal(AJournal), FNom(ANom) { ++FJournal.Vivants; }
    ~TTemoin() override
    {
        --FJournal.Vivants;
        FJournal.Liberes << FNom;
    }

private:
    TJournal& FJournal;
    QString FNom;
};

template <class A>
QStringList ClesDansLOrdre(A& AAssoc)
{
    QStringList cles;
    QString cle;
    for (bool encore = AAssoc.PremiereCle(cle); encore; encore = AAssoc.CleSuivante(cle))
        cles << cle;
    return cles;
}

// --- Key orders ------------------------------------------------------------

TEST(AssociationsOrdre, TextKeysIterateByUtf16CodeUnits)
{
    struct Cas
    {
        const char* nom;
        QStringList ajoutes;
        QStringList attendus;
    };
    const std::vector<Cas> cas = {
        {"capitales avant minuscules, prefixe d'abord", {u"ab"_s, u"a"_s, u"B"_s}, {u"B"_s, u"a"_s, u"ab"_s}},
        {"accent apres z, sans regard a la langue", {u"\u00e9"_s, u"z"_s, u"e"_s}, {u"e"_s, u"z"_s, u"\u00e9"_s}},
        {"texte vide d'abord", {u"x"_s, u""_s}, {u""_s, u"x"_s}},
        // A surrogate pair (D83D...) sorts before U+FF21 by code units, after
        // it by code points.
        {"unites UTF-16, pas points de code", {u"\uFF21"_s, QString::fromUtf16(u"\U0001F600")},
         {QString::fromUtf16(u"\U0001F600"), u"\uFF21"_s}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto* a = Nouveau<TAssociationStringCardinal>(Cardinal(0), false);
        Cardinal v = 1;
        for (const QString& cle : c.ajoutes)
            a->SetValeur(cle, v++);
        EXPECT_EQ(ClesDansLOrdre(*a), c.attendus);
        Liberer(a);
    }
}

TEST(AssociationsOrdre, CardinalKeysAreUnsignedAndObjectKeysSignedAddresses)
{
    auto* nombres = Nouveau<TAssociationCardinalCardinal>(Cardinal(0), false);
    for (Cardinal cle : {7u, 0xFFFFFFFFu, 0u, 0x80000000u})
        nombres->SetValeur(cle, 1);
    std::vector<Cardinal> cles;
    Cardinal cle = 0;
    for (bool encore = nombres->PremiereCle(cle); encore; encore = nombres->CleSuivante(cle))
        cles.push_back(cle);
    EXPECT_EQ(cles, (std::vector<Cardinal>{0u, 7u, 0x80000000u, 0xFFFFFFFFu}));
    Liberer(nombres);

    // Keys are never dereferenced: made-up addresses serve. An address with
    // the top bit set reads as a negative number and sorts first.
    auto* objets = Nouveau<TAssociationObjetObjet>(false, true);
    TObject* haut = reinterpret_cast<TObject*>(qintptr(-16));
    TObject* bas = reinterpret_cast<TObject*>(qintptr(16));
    TObject* milieu = reinterpret_cast<TObject*>(qintptr(0x1000));
    objets->SetValeur(milieu, bas);
    objets->SetValeur(bas, bas);
    objets->SetValeur(haut, bas);
    std::vector<TObject*> ordre;
    TObject* o;
    for (bool encore = objets->PremiereCle(o); encore; encore = objets->CleSuivante(o))
        ordre.push_back(o);
    EXPECT_EQ(ordre, (std::vector<TObject*>{haut, bas, milieu}));
    TObject* trouvee = nullptr;
    EXPECT_TRUE(objets->GetCleDeValeur(bas, trouvee));
    EXPECT_EQ(trouvee, haut); // the smallest key holding the value
    Liberer(objets);
}

// --- Null values, overwrite, removal ---------------------------------------

TEST(AssociationsValeurNulle, MissingKeysAnswerTheNullValueAndStoringItRemoves)
{
    struct Cas
    {
        const char* nom;
        Cardinal nulle;
    };
    for (const Cas& c : std::vector<Cas>{{"nulle 0", 0u}, {"nulle FFFFFFFF", 0xFFFFFFFFu}}) {
        SCOPED_TRACE(c.nom);
        auto* a = Nouveau<TAssociationStringCardinal>(c.nulle, false);
        const Cardinal autre = c.nulle == 0 ? 0xFFFFFFFFu : 0u; // storable here
        EXPECT_EQ(a->GetValeur(u"absente"_s), c.nulle);
        QString cle;
        EXPECT_FALSE(a->PremiereCle(cle));

        a->SetValeur(u"absente"_s, c.nulle); // absent key, null value: nothing
        EXPECT_EQ(a->NbCles(), 0);
        EXPECT_FALSE(a->CleEstPresente(u"absente"_s));

        a->SetValeur(u"k"_s, autre);
        EXPECT_TRUE(a->CleEstPresente(u"k"_s));
        EXPECT_EQ(a->GetValeur(u"k"_s), autre);

        a->SetValeur(u"k"_s, c.nulle); // the null value can't be stored
        EXPECT_FALSE(a->CleEstPresente(u"k"_s));
        EXPECT_EQ(a->GetValeur(u"k"_s), c.nulle);
        EXPECT_EQ(a->NbCles(), 0);
        Liberer(a);
    }

    auto* reels = Nouveau<TAssociationStringDouble>(-1.0, false);
    EXPECT_EQ(reels->GetValeur(u"x"_s), -1.0);
    reels->SetValeur(u"x"_s, 0.0);
    EXPECT_TRUE(reels->CleEstPresente(u"x"_s));
    reels->SetValeur(u"x"_s, -1.0);
    EXPECT_FALSE(reels->CleEstPresente(u"x"_s));
    Liberer(reels);

    auto* objets = Nouveau<TAssociationCardinalObjet>(true, false);
    EXPECT_EQ(objets->GetValeur(3), nullptr);
    Liberer(objets);
}

TEST(AssociationsContenu, OverwriteKeepsTheKeyAndAFreedSlotIsReused)
{
    auto* a = Nouveau<TAssociationCardinalCardinal>(Cardinal(0), true);
    a->SetValeur(1, 10);
    a->SetValeur(2, 20);
    a->SetValeur(3, 30);
    a->SetValeur(2, 21);
    EXPECT_EQ(a->NbCles(), 3);
    EXPECT_EQ(a->GetValeur(2), 21u);
    Cardinal cle = 0;
    EXPECT_FALSE(a->GetCleDeValeur(20, cle)); // the value order followed the change
    EXPECT_TRUE(a->GetCleDeValeur(21, cle));
    EXPECT_EQ(cle, 2u);

    EXPECT_EQ(a->NbCouples(), 3);
    a->SetValeur(1, 0);
    a->SetValeur(3, 0);
    a->SetValeur(9, 90);
    a->SetValeur(8, 80);
    EXPECT_EQ(a->NbCouples(), 3); // both freed slots taken back
    a->SetValeur(7, 70);
    EXPECT_EQ(a->NbCouples(), 4);
    EXPECT_EQ(a->GetValeur(9), 90u);
    EXPECT_EQ(a->GetValeur(8), 80u);
    EXPECT_EQ(a->GetValeur(3), 0u);
    Liberer(a);
}

// Random operations checked against a std::map, for both index options: the
// value order must follow insertions, replacements and removals that reuse
// slots.
TEST(AssociationsContenu, RandomOperationsAgreeWithAReferenceMap)
{
    for (bool parValeur : {false, true}) {
        SCOPED_TRACE(parValeur ? "avec ordre des valeurs" : "sans ordre des valeurs");
        std::mt19937 alea(1234);
        auto* a = Nouveau<TAssociationCardinalCardinal>(Cardinal(0), parValeur);
        std::map<Cardinal, Cardinal> reference;
        for (int pas = 0; pas < 4000; ++pas) {
            const Cardinal cle = alea() % 60;
            const Cardinal valeur = alea() % 8; // 0 removes; many shared values
            a->SetValeur(cle, valeur);
            if (valeur == 0)
                reference.erase(cle);
            else
                reference[cle] = valeur;
            if (pas % 97 == 0) {
                ASSERT_EQ(a->NbCles(), Integer(reference.size()));
            }
        }
        ASSERT_EQ(a->NbCles(), Integer(reference.size()));
        std::vector<std::pair<Cardinal, Cardinal>> couples;
        Cardinal cle, valeur;
        for (bool encore = a->PremierCouple(cle, valeur); encore; encore = a->CoupleSuivant(cle, valeur))
            couples.emplace_back(cle, valeur);
        EXPECT_EQ(couples, (std::vector<std::pair<Cardinal, Cardinal>>(reference.begin(), reference.end())));

        if (parValeur) {
            std::set<std::pair<Cardinal, Cardinal>> parValeurAttendu;
            for (auto [k, v] : reference)
                parValeurAttendu.emplace(v, k);
            std::vector<std::pair<Cardinal, Cardinal>> obtenus;
            for (bool encore = a->PremierCoupleParValeur(cle, valeur); encore;
                 encore = a->CoupleSuivantParValeur(cle, valeur))
                obtenus.emplace_back(valeur, cle);
            EXPECT_EQ(obtenus, (std::vector<std::pair<Cardinal, Cardinal>>(parValeurAttendu.begin(), parValeurAttendu.end())));
            for (Cardinal v = 1; v < 8; ++v) {
                auto premier = parValeurAttendu.lower_bound({v, 0});
                const bool attendu = premier != parValeurAttendu.end() && premier->first == v;
                Cardinal trouvee = 12345;
                EXPECT_EQ(a->GetCleDeValeur(v, trouvee), attendu) << v;
                if (attendu) {
                    EXPECT_EQ(trouvee, premier->second) << v;
                }
            }
        }
        Liberer(a);
    }
}

// --- Walks -------------------------------------------------------------------

class AssociationsParcours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FAssoc = Nouveau<TAssociationCardinalCardinal>(Cardinal(0), true);
        FAssoc->SetValeur(3, 7);
        FAssoc->SetValeur(1, 5);
        FAssoc->SetValeur(2, 5);
    }
    void TearDown() override { Liberer(FAssoc); }

    TAssociationCardinalCardinal* FAssoc = nullptr;
};

TEST_F(AssociationsParcours, DistinctValuesAndPairsInValueOrder)
{
    Cardinal valeur = 0;
    ASSERT_TRUE(FAssoc->PremiereValeur(valeur));
    EXPECT_EQ(valeur, 5u);
    ASSERT_TRUE(FAssoc->ValeurSuivante(valeur));
    EXPECT_EQ(valeur, 7u);
    EXPECT_FALSE(FAssoc->ValeurSuivante(valeur));
    EXPECT_EQ(FAssoc->CurseurValeurs(), -1);

    std::vector<std::pair<Cardinal, Cardinal>> couples;
    Cardinal cle;
    for (bool encore = FAssoc->PremierCoupleParValeur(cle, valeur); encore;
         encore = FAssoc->CoupleSuivantParValeur(cle, valeur))
        couples.emplace_back(cle, valeur);
    EXPECT_EQ(couples, (std::vector<std::pair<Cardinal, Cardinal>>{{1, 5}, {2, 5}, {3, 7}}));
    EXPECT_EQ(FAssoc->CurseurValeurs(), -1);

    EXPECT_TRUE(FAssoc->GetCleDeValeur(5, cle));
    EXPECT_EQ(cle, 1u);
    EXPECT_FALSE(FAssoc->GetCleDeValeur(6, cle));
}

TEST_F(AssociationsParcours, AWalkSeesTheContentOfItsStart)
{
    struct Cas
    {
        const char* nom;
        void (*changer)(TAssociationCardinalCardinal&);
    };
    const std::vector<Cas> cas = {
        {"retrait de la cle courante et des suivantes",
         [](TAssociationCardinalCardinal& a) {
             a.SetValeur(1, 0);
             a.SetValeur(2, 0);
             a.SetValeur(3, 0);
         }},
        {"ajouts avant et apres la cle courante",
         [](TAssociationCardinalCardinal& a) {
             a.SetValeur(0, 1);
             a.SetValeur(9, 1);
         }},
        {"remplacement des valeurs", [](TAssociationCardinalCardinal& a) {
             a.SetValeur(2, 99);
             a.SetValeur(3, 98);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        std::vector<std::pair<Cardinal, Cardinal>> vus;
        Cardinal cle, valeur;
        bool encore = FAssoc->PremierCouple(cle, valeur);
        ASSERT_TRUE(encore);
        c.changer(*FAssoc);
        for (; encore; encore = FAssoc->CoupleSuivant(cle, valeur))
            vus.emplace_back(cle, valeur);
        EXPECT_EQ(vus, (std::vector<std::pair<Cardinal, Cardinal>>{{1, 5}, {2, 5}, {3, 7}}));
        EXPECT_EQ(FAssoc->CurseurCles(), -1);

        // The same for a walk by value, on a fresh association.
        TearDown();
        SetUp();
        std::vector<Cardinal> valeurs;
        encore = FAssoc->PremiereValeur(valeur);
        c.changer(*FAssoc);
        for (; encore; encore = FAssoc->ValeurSuivante(valeur))
            valeurs.push_back(valeur);
        EXPECT_EQ(valeurs, (std::vector<Cardinal>{5, 7}));
    }
}

TEST_F(AssociationsParcours, EndingAWalkAndMisuseAnswerFalse)
{
    Cardinal cle;
    ASSERT_TRUE(FAssoc->PremiereCle(cle));
    EXPECT_EQ(FAssoc->CurseurCles(), 0);
    FAssoc->FinParcours();
    EXPECT_EQ(FAssoc->CurseurCles(), -1);

    // Vider ends both walks.
    Cardinal valeur;
    ASSERT_TRUE(FAssoc->PremiereCle(cle));
    ASSERT_TRUE(FAssoc->PremiereValeur(valeur));
    FAssoc->Vider();
    EXPECT_EQ(FAssoc->CurseurCles(), -1);
    EXPECT_EQ(FAssoc->CurseurValeurs(), -1);
    EXPECT_FALSE(FAssoc->CleSuivante(cle));
    EXPECT_FALSE(FAssoc->ValeurSuivante(valeur));
    EXPECT_EQ(FAssoc->NbCles(), 0);
    EXPECT_EQ(FAssoc->NbCouples(), 0);

    // Value walks on an association without the value order, and a "next"
    // without a "first", answer false instead of reading outside the index.
    auto* sansOrdre = Nouveau<TAssociationStringCardinal>(Cardinal(0), false);
    sansOrdre->SetValeur(u"a"_s, 1);
    QString texte;
    EXPECT_FALSE(sansOrdre->PremiereValeur(valeur));
    EXPECT_FALSE(sansOrdre->ValeurSuivante(valeur));
    EXPECT_FALSE(sansOrdre->PremierCoupleParValeur(texte, valeur));
    EXPECT_FALSE(sansOrdre->GetCleDeValeur(1, texte));
    Liberer(sansOrdre);

    auto* reels = Nouveau<TAssociationStringDouble>(-1.0, true); // never keeps a value order
    EXPECT_FALSE(reels->AvecIndexParValeur());
    Liberer(reels);
}

// --- Ownership ---------------------------------------------------------------

class AssociationsPropriete : public ::testing::Test
{
protected:
    TTemoin* Temoin(const QString& ANom) { return Nouveau<TTemoin>(FJournal, ANom); }
    TJournal FJournal;
};

TEST_F(AssociationsPropriete, AnOwnerFreesOnRemovalClearingAndDestruction)
{
    auto* a = Nouveau<TAssociationStringObject>(true, false);
    TTemoin* ancien = Temoin(u"ancien"_s);
    a->SetValeur(u"a"_s, ancien);
    a->SetValeur(u"b"_s, Temoin(u"b"_s));
    a->SetValeur(u"c"_s, Temoin(u"c"_s));

    a->SetValeur(u"a"_s, ancien); // the same object again: nothing
    EXPECT_TRUE(FJournal.Liberes.isEmpty());
    a->SetValeur(u"a"_s, Temoin(u"nouveau"_s)); // replaced, not freed: its caller keeps it
    EXPECT_TRUE(FJournal.Liberes.isEmpty());

    a->SetValeur(u"b"_s, nullptr);
    EXPECT_EQ(FJournal.Liberes, QStringList{u"b"_s});

    a->Vider();
    EXPECT_EQ(FJournal.Liberes.size(), 3);
    EXPECT_TRUE(FJournal.Liberes.contains(u"nouveau"_s));
    EXPECT_TRUE(FJournal.Liberes.contains(u"c"_s));

    a->SetValeur(u"d"_s, Temoin(u"d"_s));
    Liberer(a);
    EXPECT_EQ(FJournal.Liberes.last(), u"d"_s);
    EXPECT_EQ(FJournal.Vivants, 1); // only the replaced one
    Liberer(ancien);
}

TEST_F(AssociationsPropriete, AnObjectUnderTwoKeysIsFreedOnce)
{
    struct Cas
    {
        const char* nom;
        bool parValeur;
        bool retraitUnParUn;
    };
    const std::vector<Cas> cas = {
        {"ordre des valeurs, retraits", true, true},
        {"ordre des valeurs, Vider", true, false},
        {"sans ordre des valeurs, Vider", false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        FJournal = {};
        auto* a = Nouveau<TAssociationCardinalObjet>(true, c.parValeur);
        TTemoin* partage = Temoin(u"partage"_s);
        a->SetValeur(1, partage);
        a->SetValeur(2, partage);
        a->SetValeur(3, Temoin(u"seul"_s));
        if (c.retraitUnParUn) {
            a->SetValeur(1, nullptr);
            EXPECT_TRUE(FJournal.Liberes.isEmpty()); // key 2 still holds it
            a->SetValeur(2, nullptr);
            EXPECT_EQ(FJournal.Liberes, QStringList{u"partage"_s});
        }
        Liberer(a);
        EXPECT_EQ(FJournal.Liberes.count(u"partage"_s), 1);
        EXPECT_EQ(FJournal.Vivants, 0);
    }
}

TEST_F(AssociationsPropriete, ANonOwnerFreesNothing)
{
    auto* a = Nouveau<TAssociationStringObject>(false, true);
    TTemoin* x = Temoin(u"x"_s);
    a->SetValeur(u"k"_s, x);
    a->SetValeur(u"k"_s, nullptr);
    a->SetValeur(u"k"_s, x);
    a->Vider();
    a->SetValeur(u"k"_s, x);
    Liberer(a);
    EXPECT_TRUE(FJournal.Liberes.isEmpty());
    Liberer(x);
}

// A class derived by a user replaces the freeing; it runs at destruction too.
class TAssociationDetachante : public TAssociationCardinalObjet
{
    CV_CLASSE(TAssociationDetachante, TAssociationCardinalObjet)
    TAssociationDetachante(QStringList& ADetaches) : TAssociationCardinalObjet(true, false), FDetaches(ADetaches) {}

protected:
    void LibererValeur(TObject*& AValeur) override
    {
        FDetaches << AValeur->ClassName();
        AValeur = nullptr;
    }

private:
    QStringList& FDetaches;
};

TEST_F(AssociationsPropriete, ADerivedFreeingRunsAtDestruction)
{
    QStringList detaches;
    auto* a = Nouveau<TAssociationDetachante>(detaches);
    TTemoin* t = Temoin(u"t"_s);
    a->SetValeur(4, t);
    Liberer(a);
    EXPECT_EQ(detaches, QStringList{u"TTemoin"_s});
    EXPECT_TRUE(FJournal.Liberes.isEmpty());
    Liberer(t);
}

TEST(AssociationsClasses, PlainObjectsOfTheirOwnClass)
{
    auto* a = Nouveau<TAssociationStringObject>(true, false);
    EXPECT_EQ(a->ClassName(), u"TAssociationStringObject"_s);
    EXPECT_TRUE(a->InheritsFrom(TAssociationStringObject_BASE::Classe()));
    EXPECT_TRUE(a->InheritsFrom(TObjetInterfacable::Classe()));
    EXPECT_FALSE(a->AutoLiberation());
    {
        // A reference taken and dropped does not free it.
        Ref<IInterface> r(static_cast<IInterface*>(a));
    }
    EXPECT_EQ(a->NbCles(), 0);
    Liberer(a);
}

} // namespace
