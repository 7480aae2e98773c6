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
// The summary gives each time and the base's as a multiple of the tables'
// (the target is at most 4).

#include "core/xi/I_GestionBaseUtilisateurs.h"
#include "core/xi/Xi.h"
#include "model/OBBaseXi.h"

#include "bench/support/Rapporteur.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cstdio>
#include <vector>

namespace {

constexpr int NombreTables = 200;

struct TypeArticleBench
{
    Cardinal Ident = 0;
    Integer Groupe = 0;
    Integer Code = 0;
    Cardinal Reference = 0;
    double Montant = 0;
    Int64 Horodatage = 0;
    Integer Quantite = 0;
    bool Actif = false;
    Word Options = 0;
    QString Libelle;
};
CV_ENREGISTREMENT(TypeArticleBench, Ident, Groupe, Code, Reference, Montant, Horodatage, Quantite, Actif, Options, Libelle)

using TXiBench = TXi<TypeArticleBench>;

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

class TRapporteur : public TRapporteurMediane
{
public:
    void Finalize() override
    {
        TRapporteurMediane::Finalize();
        const auto base = FTemps.find("BM_BaseVide");
        const auto tables = FTemps.find("BM_Tables200");
        if (base == FTemps.end() || tables == FTemps.end() || tables->second <= 0)
            return;
        std::printf("\nBase vide : %.3f ms, 200 tables : %.3f ms, rapport %.2f (cible : 4 au plus)\n", base->second,
                    tables->second, base->second / tables->second);
    }

protected:
    void Retenir(const std::string&, const Run&) override {}
};

} // namespace

void InitialiserModule_model();

int main(int argc, char** argv)
{
    InitialiserModule_model();
    TRapporteur rapporteur;
    return ExecuterBenchmarks(argc, argv, rapporteur, [] {});
}
