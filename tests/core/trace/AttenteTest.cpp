#include "core/trace/Attente.h"

#include "compat/win/BoiteMessage.h"
#include "compat/win/Processus.h"
#include "compat/win/Temps.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// A condition given by a function.
class TConditionTemoin : public TObjetInterfacable, public virtual IConditionFinDAttente
{
    CV_CLASSE(TConditionTemoin, TObjetInterfacable)
    CV_INTERFACES(TConditionTemoin, IConditionFinDAttente)

    explicit TConditionTemoin(std::function<bool(bool)> f) : TObjetInterfacable(TLiberation::ALaDerniereReference), F(std::move(f)) {}
    bool EstTerminee(bool AArretApplication) override { return F(AArretApplication); }

    std::function<bool(bool)> F;
};

Ref<IConditionFinDAttente> Condition(std::function<bool(bool)> f)
{
    return NouveauRef<IConditionFinDAttente, TConditionTemoin>(std::move(f));
}

// The tick count is the test's.
class AttenteTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char nom[] = "tests_core_trace";
            static char* argv[] = {nom, nullptr};
            new QCoreApplication(argc, argv);
        }
    }
    void SetUp() override
    {
        DefinirSourceTicks([this] { return FTicks.load(); });
    }
    void TearDown() override { DefinirSourceTicks({}); }

    std::atomic<Cardinal> FTicks{1000};
};

TEST_F(AttenteTest, ConditionDeDelai)
{
    struct Cas
    {
        Cardinal Debut, Delai, Ecoule;
        bool Terminee;
    };
    const std::vector<Cas> cas = {
        {1000, 100, 100, false},
        {1000, 100, 101, true},
        {1000, 0, 0xFFFFFFFFu, false},
        // The counter wraps: the elapsed time is still the unsigned difference.
        {0xFFFFFFCEu, 100, 100, false},
        {0xFFFFFFCEu, 100, 101, true},
    };
    for (const Cas& c : cas) {
        FTicks = c.Debut;
        Ref<IConditionFinDAttente> condition = NouveauRef<IConditionFinDAttente, TConditionAttenteDelai>(c.Delai);
        FTicks = c.Debut + c.Ecoule;
        EXPECT_EQ(condition->EstTerminee(false), c.Terminee) << c.Debut << " " << c.Delai << " " << c.Ecoule;
    }
}

TEST_F(AttenteTest, ConditionTermineeResteTerminee)
{
    Ref<IConditionFinDAttente> sansLimite = NouveauRef<IConditionFinDAttente, TConditionAttenteDelai>(0);
    EXPECT_FALSE(sansLimite->EstTerminee(false));
    EXPECT_TRUE(sansLimite->EstTerminee(true));
    EXPECT_TRUE(sansLimite->EstTerminee(false));

    Ref<IConditionFinDAttente> courte = NouveauRef<IConditionFinDAttente, TConditionAttenteDelai>(10);
    FTicks += 11;
    EXPECT_TRUE(courte->EstTerminee(false));
    FTicks -= 11; // a clock going back does not revive it
    EXPECT_TRUE(courte->EstTerminee(false));
}

TEST_F(AttenteTest, AttenteBloquanteEtCompteDesAttentes)
{
    Ref<IAttente> attente = NouveauRef<IAttente, TAttenteBloquante>();
    int tests = 0;
    bool enAttenteVu = false;
    // Woken before it waits: the event stays signalled until the wait takes it.
    attente->Reveiller();
    attente->Attendre(Condition([&](bool arret) {
                          EXPECT_FALSE(arret);
                          enAttenteVu = attente->EnAttente();
                          return ++tests == 2;
                      }),
                      INFINITE);
    EXPECT_EQ(tests, 2);
    EXPECT_TRUE(enAttenteVu);
    EXPECT_FALSE(attente->EnAttente());

    EXPECT_THROW(attente->Attendre(Condition([](bool) -> bool { throw EAbort(); }), INFINITE), EAbort);
    EXPECT_FALSE(attente->EnAttente()) << "une exception compte aussi la fin de l'attente";
    EXPECT_EQ(attente->DesactiverFenetres(), nullptr);
}

TEST_F(AttenteTest, AttenteBloquanteReveilleeParUnAutreThread)
{
    Ref<IAttente> attente = NouveauRef<IAttente, TAttenteBloquante>();
    std::atomic<bool> fini{false};
    std::thread autre([&] {
        while (!attente->EnAttente())
            std::this_thread::yield();
        fini = true;
        attente->Reveiller();
    });
    attente->Attendre(Condition([&](bool) { return fini.load(); }), INFINITE);
    autre.join();
    EXPECT_TRUE(fini);
}

TEST_F(AttenteTest, AttenteDeDelaiParLaConditionDeDelai)
{
    Ref<IAttente> attente = NouveauRef<IAttente, TAttenteBloquante>();
    // Each sleep lasts at most 1 ms of real time; the test's clock moves on.
    std::atomic<int> sommeils{0};
    DefinirSourceTicks([&] { return Cardinal(1000 + 10 * sommeils++); });
    AttendreDelai(attente, 1);
    EXPECT_GE(sommeils.load(), 2);
}

TEST_F(AttenteTest, AttenteConsoleTraiteLesEvenements)
{
    Ref<IAttente> attente = NouveauRef<IAttente, TAttenteApplicationConsole>();
    bool traite = false;
    QTimer::singleShot(0, [&] { traite = true; });
    attente->Attendre(Condition([&](bool) { return traite; }), INFINITE);
    EXPECT_TRUE(traite);
    EXPECT_FALSE(attente->EnAttente());

    bool enAttente = false;
    QTimer::singleShot(0, [&] { enAttente = attente->EnAttente(); });
    attente->TraiterMessages();
    EXPECT_FALSE(enAttente);
}

TEST_F(AttenteTest, AttenteConsoleReveilleeParUnAutreThread)
{
    Ref<IAttente> attente = NouveauRef<IAttente, TAttenteApplicationConsole>();
    std::atomic<bool> fini{false};
    std::thread autre([&] {
        while (!attente->EnAttente())
            std::this_thread::yield();
        fini = true;
        attente->Reveiller();
    });
    attente->Attendre(Condition([&](bool) { return fini.load(); }), INFINITE);
    autre.join();
    EXPECT_TRUE(fini);
}

TEST_F(AttenteTest, ExceptionDArret)
{
    const EAbort e = CreerExceptionArretApplication();
    EXPECT_EQ(e.Message(), u"Arrêt de l'application en cours..."_s);
}

class TActionTemoin : public TActionDifferee
{
    CV_CLASSE(TActionTemoin, TActionDifferee)

    using TActionDifferee::TActionDifferee;
    int Lancements = 0;

protected:
    void Lancer() override { ++Lancements; }
};

TEST_F(AttenteTest, ActionDiffereeUneFoisParArmement)
{
    TActionTemoin* action = Nouveau<TActionTemoin>(0);
    EXPECT_FALSE(action->EstArmee());
    action->ArmerLancement();
    action->ArmerLancement();
    action->ArmerLancement();
    EXPECT_TRUE(action->EstArmee());
    for (int i = 0; i < 100 && action->EstArmee(); ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(action->Lancements, 1);
    EXPECT_FALSE(action->EstArmee());

    action->SetDelaiAvantLancement(200);
    EXPECT_EQ(action->DelaiAvantLancement(), 200);
    action->ArmerLancement();
    Liberer(action); // an armed action freed never runs
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------------------
// Break dialog

struct BoiteVue
{
    QString Titre, Texte;
    Cardinal Type;
    QStringList Legendes;
};

class PointArretTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DefinirFournisseurBoiteMessage([this](const QString& t, const QString& m, Cardinal type, const QStringList& l) {
            FBoites.push_back({t, m, type, l});
            if (FReponses.empty())
                return IDNO;
            const Integer r = FReponses.front();
            FReponses.erase(FReponses.begin());
            return r;
        });
    }
    void TearDown() override
    {
        DefinirFournisseurBoiteMessage({});
        DefinirDebogueurPresent(std::nullopt);
    }

    std::vector<Integer> FReponses;
    std::vector<BoiteVue> FBoites;
};

TEST_F(PointArretTest, PremiereBoite)
{
    FReponses = {IDNO};
    EXPECT_EQ(DemanderPointArret(u"Titre"_s, u"Message"_s, u"Sûr ?"_s), 0);
    ASSERT_EQ(FBoites.size(), 1u);
    EXPECT_EQ(FBoites[0].Titre, u"Titre"_s);
    EXPECT_EQ(FBoites[0].Texte, u"Message"_s);
    EXPECT_EQ(FBoites[0].Type, MB_YESNOCANCEL | MB_ICONERROR | MB_TASKMODAL);
    ASSERT_EQ(FBoites[0].Legendes.size(), 11);
    EXPECT_EQ(FBoites[0].Legendes[IDYES - 1], u"Arrêter (INT3)"_s);
    EXPECT_EQ(FBoites[0].Legendes[IDNO - 1], u"Continuer"_s);
    EXPECT_EQ(FBoites[0].Legendes[IDCANCEL - 1], u"Tjs ignorer"_s);
    EXPECT_EQ(FBoites[0].Legendes[IDOK - 1], QString());
}

TEST_F(PointArretTest, Parcours)
{
    struct Cas
    {
        const char* Nom;
        bool Debogueur;
        std::vector<Integer> Reponses;
        Integer Resultat;
        std::vector<QString> Titres;
    };
    const std::vector<Cas> cas = {
        {"ignorer confirmé", false, {IDCANCEL, IDYES}, 2, {u"T"_s, u"Confirmation"_s}},
        {"ignorer puis non", false, {IDCANCEL, IDNO, IDNO}, 0, {u"T"_s, u"Confirmation"_s, u"T"_s}},
        {"arrêter sans débogueur", false, {IDYES, IDOK, IDNO}, 0, {u"T"_s, u"Opération impossible"_s, u"T"_s}},
        {"arrêter avec débogueur", true, {IDYES}, 1, {u"T"_s}},
        {"fermée", true, {IDCLOSE}, 0, {u"T"_s}},
    };
    for (const Cas& c : cas) {
        FBoites.clear();
        FReponses = c.Reponses;
        DefinirDebogueurPresent(c.Debogueur);
        EXPECT_EQ(DemanderPointArret(u"T"_s, u"M"_s, u"Désactiver ?"_s), c.Resultat) << c.Nom;
        std::vector<QString> titres;
        for (const BoiteVue& b : FBoites)
            titres.push_back(b.Titre);
        EXPECT_EQ(titres, c.Titres) << c.Nom;
    }
}

TEST_F(PointArretTest, TextesDesBoitesSecondaires)
{
    DefinirDebogueurPresent(false);
    FReponses = {IDCANCEL, IDNO, IDYES, IDOK, IDNO};
    DemanderPointArret(u"T"_s, u"M"_s, u"Désactiver ?"_s);
    ASSERT_EQ(FBoites.size(), 5u);
    EXPECT_EQ(FBoites[1].Texte, u"Désactiver ?\r\n\r\n(Cliquez sur \"Non\" pour revenir à l'écran précédent)"_s);
    EXPECT_EQ(FBoites[1].Type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_TRUE(FBoites[1].Legendes.isEmpty()) << "légendes standard";
    EXPECT_EQ(FBoites[3].Texte, u"Aucun débugger n'a été détecté.\r\nVeuiller attacher un debugger au processus actuel.\r\n\r\n"_s
                                    + NomFichierProgramme() + u" ("_s + QString::number(IdentifiantProcessus()) + u')');
    EXPECT_EQ(FBoites[3].Type & MB_ICONERROR, MB_ICONERROR);
}

// ---------------------------------------------------------------------------
// Evaluation buffer

TEST(TamponEvaluations, NumerosEtLongueurs)
{
    EXPECT_EQ(TTamponEvaluationsDebogueur::AjouterEvaluation(QString()), 0u);
    const Cardinal premier = TTamponEvaluationsDebogueur::AjouterEvaluation(u"Table.Nom"_s);
    EXPECT_EQ(premier, 1u);
    const Cardinal second = TTamponEvaluationsDebogueur::AjouterEvaluation(u"l'élève"_s);
    EXPECT_EQ(second, 2u);
    EXPECT_EQ(TTamponEvaluationsDebogueur::GetEvaluation(premier), u"Table.Nom"_s);
    EXPECT_EQ(TTamponEvaluationsDebogueur::GetEvaluation(0), QString());
    EXPECT_EQ(TTamponEvaluationsDebogueur::TailleEvaluation(second), 10) << "'l''élève'";
    EXPECT_EQ(TTamponEvaluationsDebogueur::TailleEvaluation(0), 2);
    EXPECT_THROW(TTamponEvaluationsDebogueur::GetEvaluation(99), EListError);

    // Used after its finalisation, it says so rather than starting again.
    TTamponEvaluationsDebogueur::Finaliser();
    try {
        TTamponEvaluationsDebogueur::AjouterEvaluation(u"tard"_s);
        FAIL() << "tampon recréé après sa finalisation";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Le tampon d'évaluations a déjà été détruit."_s);
    }
}

} // namespace
