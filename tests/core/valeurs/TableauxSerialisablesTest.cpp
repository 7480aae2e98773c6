#include "core/valeurs/TableauxSerialisables.h"

#include "OutilsValeurs.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Qt::StringLiterals;
using namespace essai_valeurs;

// Frees the array at the end of the test.
struct TLiberateur
{
    void operator()(TObject* o) const { Liberer(o); }
};
template <class A>
using Possede = std::unique_ptr<A, TLiberateur>;

template <class A = TArrayOfInteger>
Possede<A> Tableau(std::initializer_list<typename A::TypeElement> valeurs = {})
{
    Possede<A> t(Nouveau<A>());
    for (const auto& v : valeurs)
        t->Ajouter(v);
    return t;
}

template <class A>
QList<typename A::TypeElement> Contenu(const A& t)
{
    return t.Elements();
}

TEST(TableauxSerialisables, CapacityGrowsByTheIncrementWhenFull)
{
    auto t = Tableau();
    EXPECT_EQ(t->GetTaille(), 0);
    t->Ajouter(1);
    EXPECT_EQ(t->GetTaille(), 100);
    for (Integer i = 2; i <= 100; ++i)
        t->Ajouter(i);
    EXPECT_EQ(t->GetTaille(), 100);
    t->Ajouter(101);
    EXPECT_EQ(t->GetTaille(), 200);
    EXPECT_EQ(t->GetNombreElements(), 101);
}

// An increment of 0 or less would leave a full array without room.
TEST(TableauxSerialisables, AnIncrementOfZeroOrLessStillMakesRoom)
{
    for (Integer increment : {0, -3}) {
        auto t = Tableau();
        t->SetIncrementTaille(increment);
        t->Ajouter(5);
        t->Inserer(4, 0);
        EXPECT_EQ(Contenu(*t), (QList<Integer>{4, 5}));
        EXPECT_EQ(t->GetTaille(), 2);
    }
}

TEST(TableauxSerialisables, OutsideTheArrayReadsEmptyAndWritesAreIgnored)
{
    auto t = Tableau({1, 2});
    auto s = Tableau<TArrayOfString>({u"a"_s});
    auto b = Tableau<TArrayOfBooleen>({true});
    for (Integer p : {-1, 2}) {
        EXPECT_EQ(t->GetValeur(p), 0);
        EXPECT_TRUE(t->EstValeurNulle(p));
        t->SetValeur(p, 9);
        t->Supprimer(p);
    }
    t->Inserer(9, 3);
    t->Inserer(9, -1);
    EXPECT_EQ(Contenu(*t), (QList<Integer>{1, 2}));
    EXPECT_EQ(s->GetValeur(1), QString());
    EXPECT_FALSE(b->GetValeur(1));
    EXPECT_FALSE(t->EstValeurNulle(0)); // 0 is a value for integers
    s->Ajouter(QString());
    EXPECT_TRUE(s->EstValeurNulle(1));
}

TEST(TableauxSerialisables, AlwaysSortedArraysPlaceValuesAndRefusePositionalChanges)
{
    auto t = Tableau({30, 10, 20});
    EXPECT_FALSE(t->Trie());
    t->SetToujoursTrie(true);
    EXPECT_TRUE(t->Trie());
    EXPECT_EQ(Contenu(*t), (QList<Integer>{10, 20, 30}));
    EXPECT_EQ(t->Ajouter(25), 2);
    t->SetValeur(0, 99);
    t->Inserer(99, 0);
    t->Echanger(0, 1);
    t->Deplacer(0, 3);
    EXPECT_EQ(Contenu(*t), (QList<Integer>{10, 20, 25, 30}));

    t->SetDoublonsAutorises(false);
    EXPECT_EQ(t->Ajouter(20), 1);
    EXPECT_EQ(t->GetNombreElements(), 4);
}

TEST(TableauxSerialisables, WithDuplicatesANewValueGoesBeforeTheEqualOnes)
{
    auto s = Tableau<TArrayOfString>();
    s->SetToujoursTrie(true);
    s->Ajouter(u"b"_s);
    s->Ajouter(u"a"_s);
    // Strings compare without regard to case: "A" equals "a".
    EXPECT_EQ(s->Ajouter(u"A"_s), 0);
    EXPECT_EQ(Contenu(*s), (QList<QString>{u"A"_s, u"a"_s, u"b"_s}));
}

TEST(TableauxSerialisables, RemovalTakesEveryOccurrenceOrAtMostN)
{
    auto t = Tableau({1, 2, 1, 3, 1});
    EXPECT_EQ(t->RetirerN(1, 2), 2);
    EXPECT_EQ(Contenu(*t), (QList<Integer>{2, 3, 1}));
    EXPECT_TRUE(t->Retirer(1));
    EXPECT_FALSE(t->Retirer(1));
    EXPECT_EQ(Contenu(*t), (QList<Integer>{2, 3}));
    auto autres = Tableau({3, 3, 7});
    t->AjouterTableau(autres.get());
    t->RetirerTableau(Tableau({3}).get());
    EXPECT_EQ(Contenu(*t), (QList<Integer>{2, 7}));
}

TEST(TableauxSerialisables, SortingMeetsDuplicatesAndKeepsAllowingThem)
{
    auto t = Tableau({3, 1, 3, 2});
    t->SetDoublonsAutorises(false);
    EXPECT_TRUE(t->DoublonsAutorises());
    EXPECT_TRUE(t->ToujoursTrie());
    EXPECT_EQ(Contenu(*t), (QList<Integer>{1, 2, 3, 3}));
    EXPECT_TRUE(t->ContientDoublons(0, {}));

    auto u = Tableau({3, 1, 2});
    u->SetDoublonsAutorises(false);
    EXPECT_FALSE(u->DoublonsAutorises());
    EXPECT_FALSE(u->ContientDoublons(0, {}));

    // Mode 1 reverses the order of the element class.
    auto d = Tableau({1, 3, 2});
    d->Trier(1, {});
    EXPECT_EQ(Contenu(*d), (QList<Integer>{3, 2, 1}));
    EXPECT_EQ(d->ModeComparaison(), 1);
}

TEST(TableauxSerialisables, SearchIsBinaryWhenSortedForTheModeAndLinearOtherwise)
{
    struct Cas
    {
        std::vector<Integer> Valeurs;
        bool Trier;
        Integer Valeur;
        Integer Debut;
        bool Avant;
        bool Trouve;
        Integer Position;
    };
    const std::vector<Cas> cas = {
        {{10, 20, 30}, true, 25, 0, true, false, 2},
        {{10, 20, 20, 30}, true, 20, 0, true, true, 1},
        {{10, 20, 20, 30}, true, 20, 3, false, true, 2},
        {{10, 20, 20, 30}, true, 5, 3, false, false, -1},
        {{30, 20, 20, 10}, false, 20, 0, true, true, 1},
        {{30, 20, 20, 10}, false, 20, 3, false, true, 2},
        {{30, 20, 10}, false, 25, 0, true, false, 3},
        {{30, 20, 10}, false, 25, 2, false, false, -1},
        {{30, 20, 10}, false, 30, 3, true, false, 3},
        {{30, 20, 10}, false, 30, -1, true, false, -1},
    };
    for (const Cas& c : cas) {
        auto t = Tableau();
        for (Integer v : c.Valeurs)
            t->Ajouter(v);
        if (c.Trier)
            t->Trier(0, {});
        Integer position = 99;
        EXPECT_EQ(t->Chercher(c.Valeur, 0, {}, position, c.Debut, c.Avant), c.Trouve) << c.Valeur << " from " << c.Debut;
        EXPECT_EQ(position, c.Position) << c.Valeur << " from " << c.Debut;
    }
    auto c = Tableau<TArrayOfCardinal>({4294967295u, 1});
    EXPECT_TRUE(c->Contient(4294967295u));
    EXPECT_FALSE(c->Contient(2));
}

// A move must not lose its element, wherever it is asked to go.
TEST(TableauxSerialisables, MovesKeepTheirElement)
{
    auto t = Tableau({1, 2, 3});
    t->Deplacer(0, 2);
    EXPECT_EQ(Contenu(*t), (QList<Integer>{2, 3, 1}));
    t->Deplacer(2, 0);
    EXPECT_EQ(Contenu(*t), (QList<Integer>{1, 2, 3}));
    t->Deplacer(0, 3);
    t->Deplacer(3, 0);
    t->Deplacer(-1, 0);
    EXPECT_EQ(Contenu(*t), (QList<Integer>{1, 2, 3}));
    t->Echanger(0, 2);
    EXPECT_EQ(Contenu(*t), (QList<Integer>{3, 2, 1}));
}

TEST(TableauxSerialisables, GoldenBytesAndRoundTripKeepSettingsAndCapacity)
{
    auto t = Tableau({3, -1});
    const QByteArray octets = Ecrire([&](IFormatter* f) { f->EcrireObjet(t.get(), TFSTout::Format()); });
    EXPECT_EQ(Hex(octets), Joindre({HexChaine(u"TARRAYOFINTEGER"_s),
                                    "64 00 00 00 64 00 00 00 00 00 00 00 00 00", // capacity, growth, flags, mode
                                    HexChaine(u"NIL"_s),                       // no comparison parameter
                                    "00 01 02 00 00 00 03 00 00 00 FF FF FF FF"}));

    auto s = Tableau<TArrayOfString>({u"b"_s, u"é"_s, u"a"_s});
    s->SetToujoursTrie(true);
    s->SetDoublonsAutorises(false);
    s->SetIncrementTaille(7);
    const QByteArray chaines = Ecrire([&](IFormatter* f) { f->EcrireObjet(s.get(), TFSTout::Format()); });
    Possede<TArrayOfString> lu(dynamic_cast<TArrayOfString*>(Lire(chaines, [](IFormatter* f) { return f->LireObjet(TFSTout::Format()); })));
    ASSERT_TRUE(lu);
    EXPECT_EQ(Contenu(*lu), (QList<QString>{u"a"_s, u"b"_s, u"é"_s}));
    EXPECT_EQ(lu->GetTaille(), 100);
    EXPECT_EQ(lu->IncrementTaille(), 7);
    EXPECT_TRUE(lu->Trie());
    EXPECT_TRUE(lu->ToujoursTrie());
    EXPECT_FALSE(lu->DoublonsAutorises());
    EXPECT_FALSE(lu->AutoLiberation());
}

TEST(TableauxSerialisables, ReadingRefusesCountsBeyondTheDataWhateverTheCapacity)
{
    const std::string tete = Joindre({HexChaine(u"TARRAYOFSTRING"_s), "FF FF FF 7F 64 00 00 00 00 00 00 00 00 00", HexChaine(u"NIL"_s), "00 01"});
    EXPECT_THROW(Lire(Octets((tete + " FF FF FF 7F 00 00 00 00").c_str()), [](IFormatter* f) { return f->LireObjet(TFSTout::Format()); }),
                 EReadError);
    EXPECT_THROW(Lire(Octets((tete + " FE FF FF FF").c_str()), [](IFormatter* f) { return f->LireObjet(TFSTout::Format()); }), EReadError);
    // A capacity alone takes no room: it is a number the array keeps.
    Possede<TCustomArray> vide(
        dynamic_cast<TCustomArray*>(Lire(Octets((tete + " 00 00 00 00").c_str()), [](IFormatter* f) { return f->LireObjet(TFSTout::Format()); })));
    ASSERT_TRUE(vide);
    EXPECT_EQ(vide->GetTaille(), MaxInt);
    EXPECT_EQ(vide->GetNombreElements(), 0);
}

// Reads with a formatter in the given mode: with or without sizes, raising
// on a short read or answering -1 and going on.
template <class F>
auto LireEnMode(const QByteArray& octets, bool avecTaille, bool leverExceptions, F lire)
{
    TMemoryStream flux;
    flux.WriteBuffer(octets.constData(), octets.size());
    flux.SetPosition(0);
    Ref<IFormatter> f = avecTaille ? NouveauRef<IFormatter, TBinaryFormatterWithSize>(nullptr, &flux)
                                   : NouveauRef<IFormatter, TBinaryFormatter>(nullptr, &flux);
    f->SetLeverExceptions(leverExceptions);
    return lire(f.Get());
}

// The comparison parameter read with an array is held by the array's
// reference alone: it goes with the array, whatever its class (here an
// array, which its owner frees when made directly).
TEST(TableauxSerialisables, AComparisonParameterReadGoesWithItsArray)
{
    auto parametre = Tableau<TArrayOfString>({u"x"_s});
    auto t = Tableau({1, 2});
    t->Trier(1, Ref<IInterface>(parametre.get()));
    const QByteArray octets = Ecrire([&](IFormatter* f) { f->EcrireObjet(t.get(), TFSTout::Format()); });

    Possede<TArrayOfInteger> lu(dynamic_cast<TArrayOfInteger*>(Lire(octets, [](IFormatter* f) { return f->LireObjet(TFSTout::Format()); })));
    ASSERT_TRUE(lu);
    Ref<IInterface> parametreLu = lu->ParamComparaison();
    auto* objet = dynamic_cast<TArrayOfString*>(ObjetDe(parametreLu));
    ASSERT_NE(objet, nullptr);
    EXPECT_EQ(Contenu(*objet), QList<QString>{u"x"_s});
    EXPECT_TRUE(objet->AutoLiberation());
    EXPECT_EQ(objet->CompteReferences(), 2);
    lu.reset();
    EXPECT_EQ(objet->CompteReferences(), 1) << "the array let go of it; ours is the last reference";
}

// Inputs found by fuzzing the readers, read in the mode that found them: an
// exception stands where the comparison parameter should be. A reference
// cannot own an exception: it is read, freed, and the array has no parameter.
TEST(TableauxSerialisables, AnExceptionInPlaceOfTheComparisonParameterIsFreed)
{
    struct TCas
    {
        const char* Nom;
        const char* Octets;
        bool AvecTaille;
        const char* Classe;
    };
    const TCas cas[] = {
        {"string array, short reads answer -1",
         "0E 00 00 00 54 41 52 52 41 59 4F 46 53 54 52 49 4E 47 04 04 04 00 0F 00 00 00 54 41 52 52 41 00 "
         "16 00 00 00 45 45 58 43 45 50 54 49 4F 4E 53 45 52 49 41 4C 49 53 41 42 4C 45",
         false, "TArrayOfString"},
        {"cardinal array, with sizes, wrong sizes skipped",
         "11 00 00 00 54 41 52 52 41 59 4F 46 43 41 52 44 49 4E 41 4C 5F 00 00 00 00 01 00 00 00 61 1B 00 "
         "00 00 45 45 58 43 45 50 54 49 6F 4E 56 41 4C 45 55 52 4F 00 41 49 B9 C5 54 4F 49 52 45 01 00 00 "
         "00 84 12 00 00 00 06 12 00 13 2E 15 2B 02 06 18 19 1A 19 1A 1B 12 16 16 16 00 00 00 45 45 58 43 "
         "45 50 54 49 4F 4E 53 45 52 49 41 4C 49 53 41 42 4C 45",
         true, "TArrayOfCardinal_"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const QByteArray octets = Octets(c.Octets);
        // As a result tree is read: by interface, then dropped when it is not one.
        const Ref<IInterface> parInterface =
            LireEnMode(octets, c.AvecTaille, false, [](IFormatter* f) { return f->LireInterface(TFSTout::Format()); });
        auto* tableau = dynamic_cast<TCustomArray*>(ObjetDe(parInterface));
        ASSERT_NE(tableau, nullptr);
        EXPECT_EQ(tableau->ClassName(), QString::fromLatin1(c.Classe));
        EXPECT_FALSE(tableau->ParamComparaison());
        // As a plain object.
        Possede<TCustomArray> objet(dynamic_cast<TCustomArray*>(
            LireEnMode(octets, c.AvecTaille, false, [](IFormatter* f) { return f->LireObjet(TFSTout::Format()); })));
        ASSERT_TRUE(objet);
        EXPECT_FALSE(objet->ParamComparaison());
    }
}

// Arrays nest through their comparison parameter as deep as a stream says;
// the reader refuses a depth that no real data has before the stack runs out.
TEST(TableauxSerialisables, NestingThroughTheComparisonParameterIsBounded)
{
    const auto imbriques = [](int niveaux) {
        const QByteArray tete = Octets(Joindre({HexChaine(u"TARRAYOFSTRING"_s), "00 00 00 00 64 00 00 00 00 01 00 00 00 00"}).c_str());
        const QByteArray queue = Octets("00 01 00 00 00 00");
        return tete.repeated(niveaux) + Octets(HexChaine(u"NIL"_s).c_str()) + queue.repeated(niveaux);
    };
    Possede<TCustomArray> lu(
        dynamic_cast<TCustomArray*>(Lire(imbriques(200), [](IFormatter* f) { return f->LireObjet(TFSTout::Format()); })));
    ASSERT_TRUE(lu);
    int profondeur = 1;
    for (auto* t = lu.get(); t->ParamComparaison(); t = dynamic_cast<TCustomArray*>(ObjetDe(t->ParamComparaison())))
        ++profondeur;
    EXPECT_EQ(profondeur, 200);

    const QByteArray abusif = imbriques(6000);
    EXPECT_THROW(Lire(abusif, [](IFormatter* f) { return f->LireObjet(TFSTout::Format()); }), EReadError);
    EXPECT_THROW(Lire(abusif, [](IFormatter* f) { return f->LireInterface(TFSTout::Format()); }), EReadError);
}

TEST(TableauxSerialisables, TraceFormListsTheSettingsThenTheElements)
{
    auto b = Tableau<TArrayOfBooleen>({true});
    const QByteArray octets = Ecrire([&](IFormatter* f) { TFSPourTrace::Format()->Serialiser(b.get(), f); });
    EXPECT_EQ(Hex(octets), Joindre({HexChaine(u"TArrayOfBooleen"_s), "01 00 00 00 64 00 00 00 64 00 00 00 00 00 00 00 00 00 00 01",
                                    HexChaine(u"NIL"_s), "01"}));
}

TEST(TableauxSerialisables, CloneAndAssignCopyWithinOneMemberClass)
{
    auto t = Tableau({5, 6});
    t->Trier(1, {});
    Possede<TCustomArray> clone(t->Cloner());
    auto* copie = dynamic_cast<TArrayOfInteger*>(clone.get());
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(Contenu(*copie), (QList<Integer>{6, 5}));
    EXPECT_EQ(copie->GetTaille(), 2);
    EXPECT_EQ(copie->ModeComparaison(), 1);
    copie->Ajouter(7);
    EXPECT_EQ(t->GetNombreElements(), 2);

    auto s = Tableau<TArrayOfString>({u"x"_s});
    EXPECT_THROW(s->Assign(t.get()), EInvalidCast);
    EXPECT_EQ(s->GetNombreElements(), 1);
    auto c = Tableau<TArrayOfCardinal_>();
    c->Assign(Tableau<TArrayOfCardinal>({9}).get());
    EXPECT_EQ(Contenu(*c), (QList<Cardinal>{9}));
}

TEST(TableauxSerialisables, ElementsGoThroughTypedParametersOfTheirType)
{
    auto s = Tableau<TArrayOfString>({u"a"_s});
    Ref<IParametreString> p = TParametreString::Creer(u"z"_s, u"P"_s);
    s->LireDansParametre(0, p.Get());
    EXPECT_EQ(p->GetValeur(), u"a"_s);
    p->SetValeur(u"b"_s);
    EXPECT_EQ(s->AjouterParametre(p.Get()), 1);
    Integer position = 0;
    EXPECT_TRUE(s->ChercherParametre(p.Get(), 0, {}, position, 0, true));
    EXPECT_EQ(position, 1);
    EXPECT_EQ(s->RetirerParametre(p.Get(), -1), 1);
    Ref<IParametreInteger> mauvais = TParametreInteger::Creer(1, u"P"_s);
    EXPECT_THROW(s->LireDansParametre(0, mauvais.Get()), EIntfCastError);
    EXPECT_THROW(s->AjouterParametre(mauvais.Get()), EIntfCastError);

    QStringList vus;
    for (const QString& v : *s)
        vus << v;
    EXPECT_EQ(vus, QStringList{u"a"_s});
}

TEST(TableauxSerialisables, ArrayClassesAndElementTypesAreLinked)
{
    struct Cas
    {
        TClass Classe;
        const char16_t* Elements;
        TClass ClasseDesElements; // the first array class linked to the type
    };
    const std::vector<Cas> cas = {
        {TArrayOfString::Classe(), u"STRING", TArrayOfString::Classe()},
        {TArrayOfCardinal::Classe(), u"CARDINAL", TArrayOfCardinal_::Classe()},
        {TArrayOfBooleen::Classe(), u"BOOLEAN", TArrayOfBooleen::Classe()},
    };
    for (const Cas& c : cas) {
        const Ref<IMetaInfoClasse> meta = TSingletonMetaInfo::GetMetaInfoClasse(c.Classe);
        const Ref<IAvecMetaInfoTypeElements> type = meta.Interroger<IAvecMetaInfoTypeElements>();
        ASSERT_TRUE(type);
        EXPECT_EQ(type->GetMetaInfoTypeElements()->GetNom(), QString::fromUtf16(c.Elements));
        const Ref<IAvecClasseArray> retour = type->GetMetaInfoTypeElements().Interroger<IAvecClasseArray>();
        ASSERT_TRUE(retour);
        EXPECT_EQ(retour->GetMetaInfoClasseArray()->GetClasse(), c.ClasseDesElements);
    }
    const Ref<IInstanciateurArray> instanciateur =
        TSingletonMetaInfo::GetMetaInfoClasse(TArrayOfInteger::Classe()).Interroger<IInstanciateurArray>();
    ASSERT_TRUE(instanciateur);
    Possede<TCustomArray> t(dynamic_cast<TCustomArray*>(instanciateur->CreerArray(5, 7)));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->ClassType(), TArrayOfInteger::Classe());
    EXPECT_EQ(t->GetTaille(), 5);
    EXPECT_EQ(t->IncrementTaille(), 7);
}

} // namespace
