// In-memory tables against plain standard containers doing the same work in
// the same run.
//
//   bench_tables_xi [--benchmark_repetitions=N ...]
//
// A table of 1,000,000 articles of a ten-field record with a unique index
// on Ident and a non-unique index on Groupe:
// - Creation: 1,000,000 creations (the unique index places each article, the
//   non-unique one defers it); std: vector push_back + unordered_map insert
//   of Ident + one appended number;
// - Placement: the first read of the non-unique index after the creations
//   (one sort); std: stable sort of the positions by Groupe;
// - LectureNumero: one field read through a random number; std: vector[i];
// - LectureUnique: a random Ident looked up in the unique index; std:
//   unordered_map find;
// - ParcoursNonUnique: a walk along the whole non-unique index; std: a walk
//   through positions sorted by Groupe;
// - Modification: 100,000 random articles modified inside a transaction;
//   std: an undo log entry, then the write;
// - Annulation: the rollback of those 100,000 changes; std: the undo log
//   applied backwards.
// The summary gives operations per second, the time as a multiple of the
// std form, and the bytes per article beyond the record, from the heap in use.
// The reading fixtures (one filled table, one filled std form) are built
// before any run.

#include "core/xi/Xi.h"

#include "bench/support/ArticlesBench.h"
#include "bench/support/Rapporteur.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QString>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace bench_xi;

constexpr int NombreArticles = 1000000;
constexpr int NombreModifications = 100000;
constexpr int NombreGroupes = 1000;


const std::vector<TypeArticleBench>& Enregistrements()
{
    static const std::vector<TypeArticleBench> enregistrements = GenererArticles(NombreArticles, NombreGroupes);
    return enregistrements;
}

// Random positions 0..N-1, with repeats.
const std::vector<Cardinal>& Tirages()
{
    static const std::vector<Cardinal> tirages = [] {
        std::mt19937 alea(7);
        std::vector<Cardinal> v(NombreArticles);
        for (Cardinal& x : v)
            x = Cardinal(alea() % NombreArticles);
        return v;
    }();
    return tirages;
}

// Distinct random positions for the modifications.
const std::vector<Cardinal>& PositionsModifiees()
{
    static const std::vector<Cardinal> positions = [] {
        std::vector<Cardinal> v(NombreArticles);
        for (int i = 0; i < NombreArticles; ++i)
            v[std::size_t(i)] = Cardinal(i);
        std::shuffle(v.begin(), v.end(), std::mt19937(11));
        v.resize(NombreModifications);
        return v;
    }();
    return positions;
}

struct TTableBench
{
    TXiBench* Xi = nullptr;
    TIndexComparaison<TypeArticleBench>* ParIdent = nullptr;
    TIndexComparaison<TypeArticleBench>* ParGroupe = nullptr;

    void Creer()
    {
        Xi = Nouveau<TXiBench>();
        ParIdent = Xi->CreerIndex(true, {QStringLiteral("Ident")});
        ParGroupe = Xi->CreerIndex(false, {QStringLiteral("Groupe")});
    }
    void Remplir()
    {
        // A refusal stops the filling; the caller sees the articles missing.
        for (const TypeArticleBench& e : Enregistrements())
            if (Xi->CreerArticle(e) == 0)
                return;
    }
    void Detruire()
    {
        Liberer(Xi);
        Xi = nullptr;
    }
};

struct TStdBench
{
    std::vector<TypeArticleBench> Articles;
    std::unordered_map<Cardinal, Cardinal> ParIdent;
    std::vector<Cardinal> ParGroupe;

    void Remplir()
    {
        for (const TypeArticleBench& e : Enregistrements()) {
            const Cardinal position = Cardinal(Articles.size());
            Articles.push_back(e);
            ParIdent.emplace(e.Ident, position);
            ParGroupe.push_back(position);
        }
    }
    void Trier()
    {
        std::stable_sort(ParGroupe.begin(), ParGroupe.end(),
                         [this](Cardinal a, Cardinal b) { return Articles[a].Groupe < Articles[b].Groupe; });
    }
};

// Filled once, indexes placed, for the reading benchmarks.
TTableBench& TableRemplie()
{
    static TTableBench t = [] {
        TTableBench t;
        t.Creer();
        t.Remplir();
        t.ParGroupe->NbArticles();
        return t;
    }();
    return t;
}

TStdBench& StdRempli()
{
    static TStdBench s = [] {
        TStdBench s;
        s.Remplir();
        s.Trier();
        return s;
    }();
    return s;
}


// ---------------------------------------------------------------------------

void BM_Creation_Xi(benchmark::State& state)
{
    Enregistrements();
    double octets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::size_t avant = TasUtilise();
        TTableBench t;
        t.Creer();
        state.ResumeTiming();
        t.Remplir();
        state.PauseTiming();
        if (t.Xi->NbArticles() != Cardinal(NombreArticles))
            state.SkipWithError("articles manquants");
        t.ParGroupe->NbArticles(); // indexes in their steady state
        octets = double(TasUtilise() - avant) / NombreArticles - double(sizeof(TypeArticleBench));
        t.Detruire();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * NombreArticles);
    state.counters["octets_par_article"] = octets;
}

void BM_Creation_Std(benchmark::State& state)
{
    Enregistrements();
    double octets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::size_t avant = TasUtilise();
        auto* s = new TStdBench;
        state.ResumeTiming();
        s->Remplir();
        state.PauseTiming();
        octets = double(TasUtilise() - avant) / NombreArticles - double(sizeof(TypeArticleBench));
        delete s;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * NombreArticles);
    state.counters["octets_par_article"] = octets;
}

void BM_Placement_Xi(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TTableBench t;
        t.Creer();
        t.Remplir();
        state.ResumeTiming();
        benchmark::DoNotOptimize(t.ParGroupe->NbArticles());
        state.PauseTiming();
        t.Detruire();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * NombreArticles);
}

void BM_Placement_Std(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto* s = new TStdBench;
        s->Remplir();
        state.ResumeTiming();
        s->Trier();
        state.PauseTiming();
        delete s;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * NombreArticles);
}

void BM_LectureNumero_Xi(benchmark::State& state)
{
    TTableBench& t = TableRemplie();
    const std::vector<Cardinal>& tirages = Tirages();
    for (auto _ : state) {
        Int64 somme = 0;
        for (Cardinal p : tirages)
            somme += t.Xi->Contenu(p + 1)->Quantite;
        benchmark::DoNotOptimize(somme);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * NombreArticles);
}

void BM_LectureNumero_Std(benchmark::State& state)
{
    TStdBench& s = StdRempli();
    const std::vector<Cardinal>& tirages = Tirages();
    for (auto _ : state) {
        Int64 somme = 0;
        for (Cardinal p : tirages)
            somme += s.Articles[p].Quantite;
        benchmark::DoNotOptimize(somme);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * NombreArticles);
}

void BM_LectureUnique_Xi(benchmark::State& state)
{
    TTableBench& t = TableRemplie();
    const std::vector<Cardinal>& tirages = Tirages();
    TypeArticleBench cle;
    for (auto _ : state) {
        Int64 somme = 0;
        for (Cardinal p : tirages) {
            cle.Ident = p + 1;
            somme += t.ParIdent->ChercherNumero(cle);
        }
        benchmark::DoNotOptimize(somme);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * NombreArticles);
}

void BM_LectureUnique_Std(benchmark::State& state)
{
    TStdBench& s = StdRempli();
    const std::vector<Cardinal>& tirages = Tirages();
    for (auto _ : state) {
        Int64 somme = 0;
        for (Cardinal p : tirages)
            somme += s.ParIdent.find(p + 1)->second;
        benchmark::DoNotOptimize(somme);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * NombreArticles);
}

void BM_ParcoursNonUnique_Xi(benchmark::State& state)
{
    TTableBench& t = TableRemplie();
    for (auto _ : state) {
        Int64 somme = 0;
        TypeParcoursTrie parcours;
        parcours.Debut(t.ParGroupe);
        while (parcours.Suivant())
            somme += t.Xi->Contenu(parcours.FNumero)->Quantite;
        benchmark::DoNotOptimize(somme);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * NombreArticles);
}

void BM_ParcoursNonUnique_Std(benchmark::State& state)
{
    TStdBench& s = StdRempli();
    for (auto _ : state) {
        Int64 somme = 0;
        for (Cardinal p : s.ParGroupe)
            somme += s.Articles[p].Quantite;
        benchmark::DoNotOptimize(somme);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * NombreArticles);
}

// How many modifications the table refused.
Integer ModifierXi(TTableBench& t)
{
    Integer refus = 0;
    for (Cardinal p : PositionsModifiees()) {
        TypeArticleBench e = *t.Xi->Contenu(p + 1);
        e.Montant += 1;
        e.Quantite += 1;
        if (!t.Xi->ModifierArticle(p + 1, e))
            ++refus;
    }
    return refus;
}

struct TEntreeAnnulation
{
    Cardinal Position;
    TypeArticleBench Ancien;
};

void ModifierStd(TStdBench& s, std::vector<TEntreeAnnulation>& journal)
{
    for (Cardinal p : PositionsModifiees()) {
        journal.push_back({p, s.Articles[p]});
        TypeArticleBench e = s.Articles[p];
        e.Montant += 1;
        e.Quantite += 1;
        s.Articles[p] = e;
    }
}

void AnnulerStd(TStdBench& s, std::vector<TEntreeAnnulation>& journal)
{
    for (auto it = journal.rbegin(); it != journal.rend(); ++it)
        s.Articles[it->Position] = it->Ancien;
    journal.clear();
}

void BM_Modification_Xi(benchmark::State& state)
{
    TTableBench& t = TableRemplie();
    PositionsModifiees();
    for (auto _ : state) {
        t.Xi->DebuterTransaction();
        const Integer refus = ModifierXi(t);
        state.PauseTiming();
        if (refus != 0)
            state.SkipWithError("modifications refusées");
        t.Xi->AnnulerTransaction();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * NombreModifications);
}

void BM_Modification_Std(benchmark::State& state)
{
    TStdBench& s = StdRempli();
    PositionsModifiees();
    std::vector<TEntreeAnnulation> journal;
    for (auto _ : state) {
        ModifierStd(s, journal);
        state.PauseTiming();
        AnnulerStd(s, journal);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * NombreModifications);
}

void BM_Annulation_Xi(benchmark::State& state)
{
    TTableBench& t = TableRemplie();
    PositionsModifiees();
    for (auto _ : state) {
        state.PauseTiming();
        t.Xi->DebuterTransaction();
        if (ModifierXi(t) != 0)
            state.SkipWithError("modifications refusées");
        state.ResumeTiming();
        t.Xi->AnnulerTransaction();
    }
    if (t.Xi->Contenu(PositionsModifiees()[0] + 1)->Quantite != Enregistrements()[PositionsModifiees()[0]].Quantite)
        state.SkipWithError("annulation incomplète");
    state.SetItemsProcessed(int64_t(state.iterations()) * NombreModifications);
}

void BM_Annulation_Std(benchmark::State& state)
{
    TStdBench& s = StdRempli();
    PositionsModifiees();
    std::vector<TEntreeAnnulation> journal;
    for (auto _ : state) {
        state.PauseTiming();
        ModifierStd(s, journal);
        state.ResumeTiming();
        AnnulerStd(s, journal);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * NombreModifications);
}

BENCHMARK(BM_Creation_Xi)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Creation_Std)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Placement_Xi)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Placement_Std)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LectureNumero_Xi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LectureNumero_Std)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LectureUnique_Xi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LectureUnique_Std)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParcoursNonUnique_Xi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParcoursNonUnique_Std)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Modification_Xi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Modification_Std)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Annulation_Xi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Annulation_Std)->Unit(benchmark::kMillisecond);

// Console output as usual, then the summary against the std form of each
// measure in this run.
class TRapporteur : public TRapporteurMediane
{
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-20s %16s %16s %10s %12s\n", "Mesure", "Xi (op/s)", "std (op/s)", "x std", "Xi (ms)");
        for (const char* mesure : {"Creation", "Placement", "LectureNumero", "LectureUnique", "ParcoursNonUnique", "Modification", "Annulation"}) {
            const std::string xi = std::string("BM_") + mesure + "_Xi";
            const std::string std_ = std::string("BM_") + mesure + "_Std";
            if (!FTemps.count(xi) || !FTemps.count(std_))
                continue;
            std::printf("%-20s %16.0f %16.0f %10.2f %12.2f\n", mesure, FDebit[xi], FDebit[std_], FTemps[xi] / FTemps[std_], FTemps[xi]);
        }
        if (FOctets.count("BM_Creation_Xi"))
            std::printf("\nOctets par article au-delà de l'enregistrement (%d octets) : Xi %.1f, std %.1f\n",
                        int(sizeof(TypeArticleBench)), FOctets["BM_Creation_Xi"], FOctets["BM_Creation_Std"]);
        std::fflush(stdout);
    }

protected:
    std::string NomMesure(const Run& r) const override
    {
        const std::string nom = r.run_name.str();
        return nom.substr(0, nom.find('/'));
    }
    void Retenir(const std::string& ANom, const Run& r) override
    {
        auto debit = r.counters.find("items_per_second");
        if (debit != r.counters.end())
            FDebit[ANom] = double(debit->second);
        auto octets = r.counters.find("octets_par_article");
        if (octets != r.counters.end())
            FOctets[ANom] = double(octets->second);
    }

private:
    std::map<std::string, double> FDebit;
    std::map<std::string, double> FOctets;
};

} // namespace

void InitialiserModule_core_xi();

int main(int argc, char** argv)
{
    InitialiserModule_core_xi();
    TRapporteur rapporteur;
    // The reading fixtures are built first, as a base is loaded at start,
    // before the creation runs have churned the memory.
    return ExecuterBenchmarks(argc, argv, rapporteur, [] {
        TableRemplie();
        StdRempli();
        Tirages();
        PositionsModifiees();
    });
}
