// The product base object's build against plain tables in the same run.
//
//   bench_base_xi_ob [--benchmark_repetitions=N ...]
//
// - BaseVide: an empty product base built (its parameter sets, 200 tables,
//   kind associations, reference declarations and request objects), then
//   freed;
// - Tables200: 200 tables of the ten-field record of bench/tables_xi.cpp,
//   each with its unique index on Ident and its non-unique index on Groupe,
//   created, then freed.
// - Demonstration: about 100,000 articles created by the demonstration
//   content scaled six times (courses, course relations, resources,
//   students, memberships, grades, absences... in its proportions) inside
//   the in-memory base's transaction, then the first read of every index of
//   every table; reported per article, per article and index, and in heap
//   bytes per article;
// - CreationPlacement: the baseline, bench/tables_xi.cpp's creation and
//   placement: 100,000 articles of its record in one table with its two
//   indexes, then the first read of the non-unique one.
// The summary gives each time, the base's as a multiple of the tables'
// (the target is at most 4), and the demonstration's cost per article and
// index as a multiple of the baseline's (the target is at most 1.5).

#include "core/xi/BaseXiMemoire.h"
#include "core/xi/I_GestionBaseUtilisateurs.h"
#include "core/xi/Xi.h"
#include "model/BaseDemonstrationOB.h"
#include "model/OBBaseXi.h"

#include "bench/support/ArticlesBench.h"
#include "bench/support/Rapporteur.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <malloc.h>

#include <cstdio>
#include <random>
#include <vector>

namespace {

using namespace bench_xi;

constexpr int NombreTables = 200;


class TGestionBaseUtilisateursBench : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs
{
    CV_CLASSE(TGestionBaseUtilisateursBench, TObjetInterfacable)
    CV_INTERFACES(TGestionBaseUtilisateursBench, IGestionBaseUtilisateurs)

public:
    TGestionBaseUtilisateursBench() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    TBaseXiUTI* BaseXiUTI() override { return nullptr; }
    Boolean BaseUTICreee() override { return false; }
};

void BM_BaseVide(benchmark::State& state)
{
    const Ref<IGestionBaseUtilisateurs> gestion = NouveauRef<IGestionBaseUtilisateurs, TGestionBaseUtilisateursBench>();
    for (auto _ : state) {
        TBaseXiOB* base = Nouveau<TBaseXiOB>(1, nullptr, nullptr, nullptr, gestion, nullptr);
        benchmark::DoNotOptimize(base);
        Liberer(base);
    }
}
BENCHMARK(BM_BaseVide)->Unit(benchmark::kMillisecond);

void BM_Tables200(benchmark::State& state)
{
    std::vector<TXiBench*> tables(NombreTables);
    for (auto _ : state) {
        for (TXiBench*& t : tables) {
            t = Nouveau<TXiBench>();
            t->CreerIndex(true, {QStringLiteral("Ident")});
            t->CreerIndex(false, {QStringLiteral("Groupe")});
        }
        benchmark::DoNotOptimize(tables.data());
        for (TXiBench* t : tables)
            Liberer(t);
    }
}
BENCHMARK(BM_Tables200)->Unit(benchmark::kMillisecond);


constexpr int Echelle = 6;

TypeTaillesDemonstration TaillesBench()
{
    TypeTaillesDemonstration t;
    t.Matieres *= Echelle;
    t.Professeurs *= Echelle;
    t.Salles *= Echelle;
    t.Classes *= Echelle;
    t.Cours *= Echelle;
    t.Entreprises *= Echelle;
    return t;
}

void BM_Demonstration(benchmark::State& state)
{
    const Ref<IGestionBaseUtilisateurs> gestion = NouveauRef<IGestionBaseUtilisateurs, TGestionBaseUtilisateursBench>();
    const TypeTaillesDemonstration tailles = TaillesBench();
    double articles = 0;
    double articlesIndex = 0;
    double octets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TBaseXiOB* base = Nouveau<TBaseXiOB>(1, nullptr, nullptr, nullptr, gestion, nullptr);
        Ref<TBaseTransMemoire> trans = NouveauRef<TBaseTransMemoire>(base);
        TBaseTransMemoire::Attacher(base, trans);
        const std::size_t avant = TasUtilise();
        state.ResumeTiming();
        RemplirBaseDemonstration(base, tailles);
        Cardinal places = 0;
        for (TXiClientServeur_* t : base->Tables())
            for (TIndexComparaison_* i : t->IndexesComparaison())
                places += i->NbArticles();
        benchmark::DoNotOptimize(places);
        state.PauseTiming();
        Cardinal n = 0;
        Cardinal ni = 0;
        for (TXiClientServeur_* t : base->Tables()) {
            n += t->NbArticles();
            ni += t->NbArticles() * Cardinal(t->IndexesComparaison().size());
        }
        articles = n;
        articlesIndex = ni;
        octets = double(TasUtilise() - avant) / double(n);
        TBaseTransMemoire::Attacher(base, nullptr);
        trans = nullptr;
        Liberer(base);
        state.ResumeTiming();
    }
    state.counters["articles"] = articles;
    state.counters["articles_index"] = articlesIndex;
    state.counters["octets_par_article"] = octets;
}
BENCHMARK(BM_Demonstration)->Unit(benchmark::kMillisecond);

constexpr int NombreArticlesBase = 100000;

const std::vector<TypeArticleBench>& Enregistrements()
{
    static const std::vector<TypeArticleBench> enregistrements = GenererArticles(NombreArticlesBase, 1000);
    return enregistrements;
}

void BM_CreationPlacement(benchmark::State& state)
{
    Enregistrements();
    for (auto _ : state) {
        state.PauseTiming();
        TXiBench* t = Nouveau<TXiBench>();
        t->CreerIndex(true, {QStringLiteral("Ident")});
        TIndexComparaison<TypeArticleBench>* parGroupe = t->CreerIndex(false, {QStringLiteral("Groupe")});
        state.ResumeTiming();
        for (const TypeArticleBench& e : Enregistrements())
            if (t->CreerArticle(e) == 0)
                state.SkipWithError("article refusé");
        benchmark::DoNotOptimize(parGroupe->NbArticles());
        state.PauseTiming();
        Liberer(t);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreationPlacement)->Unit(benchmark::kMillisecond);

class TRapporteur : public TRapporteurMediane
{
public:
    void Finalize() override
    {
        TRapporteurMediane::Finalize();
        const auto base = FTemps.find("BM_BaseVide");
        const auto tables = FTemps.find("BM_Tables200");
        if (base != FTemps.end() && tables != FTemps.end() && tables->second > 0)
            std::printf("\nBase vide : %.3f ms, 200 tables : %.3f ms, rapport %.2f (cible : 4 au plus)\n", base->second,
                        tables->second, base->second / tables->second);
        const auto demo = FTemps.find("BM_Demonstration");
        const auto reference = FTemps.find("BM_CreationPlacement");
        if (demo == FTemps.end() || reference == FTemps.end() || FArticles <= 0 || FArticlesIndex <= 0)
            return;
        const double parArticle = demo->second * 1e6 / FArticles;
        const double parArticleIndex = demo->second * 1e6 / FArticlesIndex;
        const double referenceParArticle = reference->second * 1e6 / NombreArticlesBase;
        const double referenceParArticleIndex = referenceParArticle / 2;
        std::printf("Démonstration : %.0f articles, %.0f placements d'index, %.1f ms : %.0f ns par article, %.0f ns par "
                    "article et index, %.0f octets par article\n",
                    FArticles, FArticlesIndex, demo->second, parArticle, parArticleIndex, FOctets);
        std::printf("Référence (création et placement, 2 index) : %.0f ns par article, %.0f ns par article et index ; "
                    "rapport par article et index %.2f (cible : 1,5 au plus)\n",
                    referenceParArticle, referenceParArticleIndex, parArticleIndex / referenceParArticleIndex);
    }

protected:
    void Retenir(const std::string& ANom, const Run& r) override
    {
        if (ANom != "BM_Demonstration")
            return;
        const auto lire = [&r](const char* ACompteur) {
            const auto c = r.counters.find(ACompteur);
            return c == r.counters.end() ? 0.0 : double(c->second);
        };
        FArticles = lire("articles");
        FArticlesIndex = lire("articles_index");
        FOctets = lire("octets_par_article");
    }

private:
    double FArticles = 0;
    double FArticlesIndex = 0;
    double FOctets = 0;
};

} // namespace

void InitialiserModule_model();

int main(int argc, char** argv)
{
    InitialiserModule_model();
    TRapporteur rapporteur;
    return ExecuterBenchmarks(argc, argv, rapporteur, [] {});
}
