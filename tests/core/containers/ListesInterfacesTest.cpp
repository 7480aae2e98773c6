#include "core/containers/ListesInterfaces.h"

#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct IAbonne : virtual IInterface
{
    CV_INTERFACE(IAbonne, IInterface, "{5B0C8E54-3F0A-4E55-9D3B-2C4B7A1E6F10}")
    virtual void Notifier() = 0;
};

struct IAutre : virtual IInterface
{
    CV_INTERFACE(IAutre, IInterface, "{0E7B1C2D-8A44-4F61-B1E9-93D5C6A2F7B4}")
};

// A self-freeing subscriber that reports its notifications and its end.
class TAbonne : public TObjetInterfacable, public virtual IAbonne, public virtual IAutre
{
    CV_CLASSE(TAbonne, TObjetInterfacable)
    CV_INTERFACES(TAbonne, IAbonne, IAutre)

    TAbonne() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    TAbonne(int numero, std::vector<int>* journal, bool* detruit)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FNumero(numero), FJournal(journal), FDetruit(detruit)
    {
    }
    ~TAbonne() override
    {
        if (FDetruit)
            *FDetruit = true;
    }

    void Notifier() override
    {
        if (FJournal)
            FJournal->push_back(FNumero);
    }

private:
    int FNumero = 0;
    std::vector<int>* FJournal = nullptr;
    bool* FDetruit = nullptr;
};

Ref<IAbonne> NouvelAbonne(int numero, std::vector<int>* journal = nullptr, bool* detruit = nullptr)
{
    return Ref<IAbonne>(static_cast<IAbonne*>(Nouveau<TAbonne>(numero, journal, detruit)));
}

std::vector<IInterface*> Identites(const TypeListeInterface& l)
{
    std::vector<IInterface*> r;
    for (const Ref<IInterface>& i : l.Items())
        r.push_back(i.Get());
    return r;
}

TEST(ListeInterface, DoublonsRechercheEtRetrait)
{
    const Ref<IAbonne> x = NouvelAbonne(1);
    const Ref<IAbonne> y = NouvelAbonne(2);
    const Ref<IAbonne> jamais = NouvelAbonne(3);
    struct Cas
    {
        const char* nom;
        bool depuisLaFin;
        Integer reponse;
        std::vector<IInterface*> reste;
    };
    const std::vector<Cas> cas = {
        {"Premier", false, 0, {y.Identite(), x.Identite()}},
        {"Dernier", true, 2, {x.Identite(), y.Identite()}},
    };
    for (const Cas& c : cas) {
        TypeListeInterface l;
        l.Append(x);
        l.Append(y);
        l.Append(x);
        EXPECT_EQ(l.Count(), 3);
        EXPECT_EQ(l.IndexOf(x), 0);
        EXPECT_EQ(l.LastIndexOf(x), 2);
        EXPECT_EQ(l.IndexOf(jamais), -4);
        EXPECT_EQ(l.RemoveOnce(x, c.depuisLaFin), c.reponse) << c.nom;
        EXPECT_EQ(Identites(l), c.reste) << c.nom;
        EXPECT_EQ(l.RemoveOnce(jamais), -3);
        EXPECT_EQ(l.Count(), 2);
    }
}

TEST(ListeInterface, UnObjetEstLeMemeElementParToutesSesInterfaces)
{
    const Ref<IAbonne> x = NouvelAbonne(1);
    const Ref<IAutre> autre = x.Comme<IAutre>();
    TypeListeInterface l;
    l.Append(x);
    EXPECT_EQ(l.IndexOf(autre), 0);
}

TEST(ListeInterface, LaListeTientSesObjetsEnVie)
{
    bool detruit = false;
    TypeListeInterface l;
    l.Append(NouvelAbonne(1, nullptr, &detruit));
    EXPECT_FALSE(detruit);
    TAbonne* objet = static_cast<TAbonne*>(ObjetDe(l[0]));
    EXPECT_EQ(objet->CompteReferences(), 1);

    // Copies share the storage and so its one reference.
    TypeListeInterface copie = l;
    EXPECT_EQ(objet->CompteReferences(), 1);
    // A storage made private takes its own reference.
    copie.Append(NouvelAbonne(2));
    EXPECT_EQ(objet->CompteReferences(), 2);

    // Taken out of one storage, the object lives on in the other.
    Ref<IInterface> retire = l.Delete(0);
    retire = nullptr;
    EXPECT_FALSE(detruit);
    EXPECT_EQ(objet->CompteReferences(), 1);
    EXPECT_EQ(copie.RemoveOnce(copie[0]), 0);
    EXPECT_TRUE(detruit);
}

TEST(ListeInterface, ClearPuisAbandonDeLaListe)
{
    bool detruit = false;
    {
        TypeListeInterface l;
        l.Append(NouvelAbonne(1, nullptr, &detruit));
        l.Clear(); // the count goes, the storage stays
        EXPECT_FALSE(detruit);
    }
    EXPECT_TRUE(detruit);
}

TEST(ListeInterface, UnDesabonnementPendantLaNotificationNePrivePasDeNotification)
{
    std::vector<int> journal;
    TypeListeInterface abonnes;
    abonnes.Append({Ref<IInterface>(NouvelAbonne(1, &journal)), Ref<IInterface>(NouvelAbonne(2, &journal)),
                    Ref<IInterface>(NouvelAbonne(3, &journal))});
    for (const Ref<IInterface>& i : abonnes) {
        i.Comme<IAbonne>()->Notifier();
        if (abonnes.Count() == 3)
            abonnes.Delete(1); // subscriber 2 leaves before its turn
    }
    EXPECT_EQ(journal, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(abonnes.Count(), 2);

    journal.clear();
    TypeListeInterface::TIterateurFwd it = abonnes.GetEnumerator();
    while (it.MoveNext())
        it.GetCurrent().Comme<IAbonne>()->Notifier();
    EXPECT_EQ(journal, (std::vector<int>{1, 3}));
}

TEST(ListeInterface, RemoveEvery)
{
    const Ref<IAbonne> x = NouvelAbonne(1);
    const Ref<IAbonne> y = NouvelAbonne(2);
    TypeListeInterface l;
    l.Append({Ref<IInterface>(x), Ref<IInterface>(y), Ref<IInterface>(x), Ref<IInterface>(y)});
    l.RemoveEvery({Ref<IInterface>(x), Ref<IInterface>(y)}, true);
    EXPECT_EQ(Identites(l), (std::vector<IInterface*>{x.Identite(), y.Identite()}));
}

// An interval of the calendar layer stands in here: the list never looks
// inside it.
struct TIntervalleEssai
{
    double DateDebut = 0;
    double DateFin = 0;
};

using TypeListeIntervallesEssai = TypeListeCardinalArrayOf<TIntervalleEssai>;
using TypeNumeroEtIntervalles = TypeCardinalArrayOf<TIntervalleEssai>;

TEST(ListeCardinalArrayOfInterval, CreationAjoutEtLecture)
{
    const TypeNumeroEtIntervalles a{1, {{1.0, 2.0}}};
    const TypeNumeroEtIntervalles b{7, {{3.0, 4.0}, {5.0, 6.5}}};
    TypeListeIntervallesEssai l = TypeListeIntervallesEssai::Create({a});
    l.Append(b);
    l.Append({a, b});
    ASSERT_EQ(l.Count(), 4);
    const QList<TypeNumeroEtIntervalles> items = l.Items();
    EXPECT_EQ(items.size(), 4);
    EXPECT_EQ(items[1].Numero, 7u);
    EXPECT_EQ(items[1].Intervals.size(), 2);
    EXPECT_EQ(items[1].Intervals[1].DateFin, 6.5);

    TypeListeIntervallesEssai copie = l;
    l.Assign({b});
    EXPECT_EQ(l.Count(), 1);
    EXPECT_EQ(l._ItemsByRef().size(), 1);
    EXPECT_EQ(l.Capacite(), 1);
    EXPECT_EQ(copie.Count(), 4);
    EXPECT_EQ(copie.Items()[0].Numero, 1u);
}

} // namespace
