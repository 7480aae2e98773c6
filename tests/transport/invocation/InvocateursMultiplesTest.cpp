// Multicast events: subscribers in subscription order, a set of called
// subscribers fixed when a broadcast starts, suspension counted, the first
// failure stopping its broadcast, and a shared queue through which a
// broadcast started by a subscriber runs after the outer one's calls.

#include "transport/invocation/InvocateursMultiples.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

class EEssaiAbonne : public Exception { CV_EXCEPTION(EEssaiAbonne, Exception) };

struct IAbonneEssai : virtual IInterface
{
    CV_INTERFACE(IAbonneEssai, IInterface, "{5B1F6A2E-0C47-4D8B-9E31-7A2C4D6E8F10}")
    virtual void Noter(const QString& ATexte) = 0;
    virtual void Compter(Integer& AValeur) = 0;
};
CV_OPERATIONS(IAbonneEssai, CV_OP(Noter, "ATexte"), CV_OP(Compter, "AValeur"))

} // namespace

CV_RELAIS(IAbonneEssai)
    CV_RELAYER(Noter, 1)
    CV_RELAYER(Compter, 1)
CV_FIN_RELAIS

namespace {

using TEvenementEssai = TMethode<void(const QString&)>;

// Records every call in a journal shared by the subscribers of a test; may
// raise, or run an action, when called.
class TAbonneEssai : public TObjetInterfacable, public virtual IAbonneEssai
{
    CV_CLASSE(TAbonneEssai, TObjetInterfacable)
    CV_INTERFACES(TAbonneEssai, IAbonneEssai)

    TAbonneEssai(const QString& ANom, QStringList* AJournal)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), Nom(ANom), Journal(AJournal)
    {
    }

    void Noter(const QString& ATexte) override { Appel(ATexte); }
    void Compter(Integer& AValeur) override { ++AValeur; }
    void Surveiller(const QString& ATexte) { Appel(ATexte); }

    TEvenementEssai Methode() { return TEvenementEssai::De<&TAbonneEssai::Surveiller>(this); }

    QString Nom;
    QStringList* Journal;
    bool Lever = false;
    std::function<void()> Action;

private:
    void Appel(const QString& ATexte)
    {
        Journal->append(Nom + u':' + ATexte);
        if (Action)
            Action();
        if (Lever)
            throw EEssaiAbonne(Nom);
    }
};

// The two kinds of invoker behind one set of operations, so that every case
// runs on both.
struct TCote
{
    const char* Nom;
    std::function<void(TAbonneEssai*)> Abonner;
    std::function<bool(TAbonneEssai*)> AbonnerEncore;
    std::function<bool(TAbonneEssai*)> Desabonner;
    std::function<void(const QString&)> Diffuser;
    std::function<void()> Suspendre;
    std::function<void()> Reprendre;
    std::function<Cardinal()> Nombre;
};

TCote CoteMethode(const Ref<IInvocateurMultiple<TEvenementEssai>>& AInvocateur)
{
    return {"méthode",
            [=](TAbonneEssai* a) { AInvocateur->Abonner(a->Methode()); },
            [=](TAbonneEssai* a) { return AInvocateur->Abonner(a->Methode()); },
            [=](TAbonneEssai* a) { return AInvocateur->Desabonner(a->Methode()); },
            [=](const QString& t) { AInvocateur->Invocateur()(t); },
            [=] { AInvocateur->Suspendre(); },
            [=] { AInvocateur->Reprendre(); },
            [=] { return AInvocateur->NombreAbonnes(); }};
}

TCote CoteInterface(const Ref<IInvocateurMultiple<Ref<IAbonneEssai>>>& AInvocateur)
{
    return {"interface",
            [=](TAbonneEssai* a) { AInvocateur->Abonner(Ref<IAbonneEssai>(a)); },
            [=](TAbonneEssai* a) { return AInvocateur->Abonner(Ref<IAbonneEssai>(a)); },
            [=](TAbonneEssai* a) { return AInvocateur->Desabonner(Ref<IAbonneEssai>(a)); },
            [=](const QString& t) { AInvocateur->Invocateur()->Noter(t); },
            [=] { AInvocateur->Suspendre(); },
            [=] { AInvocateur->Reprendre(); },
            [=] { return AInvocateur->NombreAbonnes(); }};
}

class InvocateursMultiples : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        Cote = GetParam() ? CoteInterface(TInvocateurMultiple::CreerPourType<Ref<IAbonneEssai>>())
                          : CoteMethode(TInvocateurMultiple::CreerPourType<TEvenementEssai>());
        for (const char* nom : {"A", "B", "C"}) {
            auto* a = Nouveau<TAbonneEssai>(QString::fromUtf8(nom), &Journal);
            Tenus << Ref<IAbonneEssai>(a);
            Abonnes << a;
        }
    }

    TCote Cote;
    QStringList Journal;
    QList<Ref<IAbonneEssai>> Tenus;
    QList<TAbonneEssai*> Abonnes;
};

TEST_P(InvocateursMultiples, UnAbonneEnDoubleNEstAppeleQuUneFois)
{
    EXPECT_TRUE(Cote.AbonnerEncore(Abonnes[0]));
    EXPECT_FALSE(Cote.AbonnerEncore(Abonnes[0]));
    EXPECT_EQ(Cote.Nombre(), 1u);
    Cote.Diffuser(QStringLiteral("x"));
    EXPECT_EQ(Journal, QStringList{QStringLiteral("A:x")});
    EXPECT_TRUE(Cote.Desabonner(Abonnes[0]));
    EXPECT_FALSE(Cote.Desabonner(Abonnes[0]));
    Cote.Diffuser(QStringLiteral("y"));
    EXPECT_EQ(Journal.size(), 1);
}

TEST_P(InvocateursMultiples, UnDesabonnementPendantLaDiffusionNeChangePasSesAppeles)
{
    for (TAbonneEssai* a : Abonnes)
        Cote.Abonner(a);
    Abonnes[0]->Action = [&] { Cote.Desabonner(Abonnes[1]); };
    Cote.Diffuser(QStringLiteral("1"));
    Abonnes[0]->Action = nullptr;
    Cote.Diffuser(QStringLiteral("2"));
    EXPECT_EQ(Journal, (QStringList{"A:1", "B:1", "C:1", "A:2", "C:2"}));
}

TEST_P(InvocateursMultiples, LesSuspensionsSeComptent)
{
    Cote.Abonner(Abonnes[0]);
    Cote.Suspendre();
    Cote.Suspendre();
    Cote.Reprendre();
    Cote.Diffuser(QStringLiteral("perdu"));
    EXPECT_TRUE(Journal.isEmpty());
    Cote.Reprendre();
    Cote.Diffuser(QStringLiteral("vu"));
    EXPECT_EQ(Journal, QStringList{QStringLiteral("A:vu")});
}

TEST_P(InvocateursMultiples, LePremierEchecArreteLaDiffusionEtParvientALAppelant)
{
    for (TAbonneEssai* a : Abonnes)
        Cote.Abonner(a);
    Abonnes[1]->Lever = true;
    try {
        Cote.Diffuser(QStringLiteral("z"));
        FAIL() << "l'échec de B aurait dû parvenir à l'appelant";
    } catch (const EEssaiAbonne& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("B"));
    }
    EXPECT_EQ(Journal, (QStringList{"A:z", "B:z"}));
}

TEST_P(InvocateursMultiples, UneDiffusionLanceeParUnAbonnePasseApresLesAppelsEnCours)
{
    for (TAbonneEssai* a : Abonnes)
        Cote.Abonner(a);
    bool dejaFait = false;
    Abonnes[0]->Action = [&] {
        if (!dejaFait) {
            dejaFait = true;
            Cote.Diffuser(QStringLiteral("interne"));
            // The inner broadcast drained the queue: the outer calls ran first.
            Journal.append(QStringLiteral("retour"));
        }
    };
    Cote.Diffuser(QStringLiteral("externe"));
    EXPECT_EQ(Journal, (QStringList{"A:externe", "B:externe", "C:externe", "A:interne", "B:interne", "C:interne", "retour"}));
}

INSTANTIATE_TEST_SUITE_P(DeuxSortes, InvocateursMultiples, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Interface" : "Methode"; });

TEST(InvocateurMultiple, SansArretSurErreurChaqueAbonneEstAppeleEtLesEchecsSontIgnores)
{
    QStringList journal;
    Ref<IInvocateurMultiple<TEvenementEssai>> invocateur = TInvocateurMultiple::CreerPourType<TEvenementEssai>(true);
    QList<Ref<IAbonneEssai>> tenus;
    for (const char* nom : {"A", "B", "C"}) {
        auto* a = Nouveau<TAbonneEssai>(QString::fromUtf8(nom), &journal);
        a->Lever = true;
        tenus << Ref<IAbonneEssai>(a);
        invocateur->Abonner(a->Methode());
    }
    EXPECT_NO_THROW(invocateur->Invocateur()(QStringLiteral("t")));
    EXPECT_EQ(journal, (QStringList{"A:t", "B:t", "C:t"}));
}

TEST(InvocateurMultiple, UnePileParatageeEnchaineLesDiffusionsDeDeuxInvocateurs)
{
    QStringList journal;
    auto* pile = Nouveau<TPileInvocationsMultiples>();
    Ref<IInvocateurMultiple<TEvenementEssai>> x = TInvocateurMultiple::CreerPourType<TEvenementEssai>(false, pile, true);
    Ref<IInvocateurMultiple<Ref<IAbonneEssai>>> y =
        TInvocateurMultiple::CreerPourType<Ref<IAbonneEssai>>(false, pile, false);
    auto* a = Nouveau<TAbonneEssai>(QStringLiteral("A"), &journal);
    auto* b = Nouveau<TAbonneEssai>(QStringLiteral("B"), &journal);
    auto* c = Nouveau<TAbonneEssai>(QStringLiteral("C"), &journal);
    Ref<IAbonneEssai> ta(a), tb(b), tc(c);
    x->Abonner(a->Methode());
    x->Abonner(b->Methode());
    y->Abonner(tc);
    a->Action = [&] { y->Invocateur()->Noter(QStringLiteral("y")); };
    x->Invocateur()(QStringLiteral("x"));
    EXPECT_EQ(journal, (QStringList{"A:x", "B:x", "C:y"}));
    EXPECT_EQ(pile->Nombre(), 0);
    y = nullptr; // x owns the queue and goes last
}

TEST(InvocateurMultiple, UnParametreVarAtteintLaVariableDeLAppelant)
{
    Ref<IInvocateurMultiple<Ref<IAbonneEssai>>> invocateur = TInvocateurMultiple::CreerPourType<Ref<IAbonneEssai>>();
    QStringList journal;
    for (const char* nom : {"A", "B"})
        invocateur->Abonner(NouveauRef<IAbonneEssai, TAbonneEssai>(QString::fromUtf8(nom), &journal));
    Integer valeur = 5;
    invocateur->Invocateur()->Compter(valeur);
    EXPECT_EQ(valeur, 7);

    using TCompteur = TMethode<void(Integer&)>;
    Ref<IInvocateurMultiple<TCompteur>> methodes = TInvocateurMultiple::CreerPourType<TCompteur>();
    auto* a = Nouveau<TAbonneEssai>(QStringLiteral("A"), &journal);
    Ref<IAbonneEssai> tenu(a);
    methodes->Abonner(TCompteur::De<&TAbonneEssai::Compter>(a));
    methodes->Invocateur()(valeur);
    EXPECT_EQ(valeur, 8);
}

TEST(GestionnaireInvocateursMultiples, UnInvocateurParTypeEtParGuid)
{
    EnregistrerInterfaceDistante<IAbonneEssai>();
    auto* gestionnaire = Nouveau<TGestionnaireInvocateursMultiples>();
    auto m1 = gestionnaire->GetInvocateur<TEvenementEssai>();
    auto m2 = gestionnaire->GetInvocateur<TEvenementEssai>();
    ASSERT_TRUE(m1);
    EXPECT_EQ(m1.Identite(), m2.Identite());
    EXPECT_NE(gestionnaire->GetInvocateur<TMethode<void(Integer&)>>().Identite(), m1.Identite());

    auto i1 = gestionnaire->GetInvocateur<Ref<IAbonneEssai>>();
    auto i2 = gestionnaire->GetInvocateur<Ref<IAbonneEssai>>();
    ASSERT_TRUE(i1);
    EXPECT_EQ(i1.Identite(), i2.Identite());
    // A second description of the same GUID reaches the same invoker.
    auto parService = gestionnaire->GetInvocateurDeService(CreerInfoServiceInvocable<IAbonneEssai>());
    ASSERT_TRUE(parService);
    EXPECT_EQ(parService.Identite(), i1.Identite());
    // A type that is neither a method nor an interface has no invoker.
    EXPECT_FALSE(gestionnaire->GetInvocateur<Integer>());
    Liberer(gestionnaire);
}

TEST(GestionnaireInvocateursMultiples, UneDescriptionSansInterfaceCompileeNADInvocateur)
{
    auto* gestionnaire = Nouveau<TGestionnaireInvocateursMultiples>();
    auto* description = Nouveau<TInfoServiceInvocable>();
    description->SetGuid(TGUID::FromString(QStringLiteral("{11111111-2222-3333-4444-555555555555}")));
    EXPECT_FALSE(gestionnaire->GetInvocateurDeService(Ref<IInfoServiceInvocable>(description)));
    Liberer(gestionnaire);
}

} // namespace
