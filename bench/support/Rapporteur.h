#pragma once
// What the benchmarks share: a console reporter that keeps one time per
// measure for a summary printed at the end, and the run of the benchmarks
// between the start-up and the release of the libraries' classes.

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <vector>

void FinaliserClasses();

// Console output as usual; each measure's time is kept: the median when
// there are repetitions, else the one run.
class TRapporteurMediane : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred || r.iterations == 0)
                continue;
            const bool mediane = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type != Run::RT_Iteration && !mediane)
                continue;
            const std::string nom = NomMesure(r);
            if (!mediane && FMediane.count(nom))
                continue;
            if (mediane)
                FMediane.insert(nom);
            FTemps[nom] = r.GetAdjustedRealTime();
            Retenir(nom, r);
        }
    }

protected:
    // The name a run is kept under.
    virtual std::string NomMesure(const Run& r) const { return r.run_name.str(); }
    // The counters the summary wants of the run kept for the measure.
    virtual void Retenir(const std::string& ANom, const Run& r) = 0;

    std::map<std::string, double> FTemps;

private:
    std::set<std::string> FMediane;
};

// Benchmark's own start-up (1 for an argument it does not know), then
// APreparer, the benchmarks through the reporter, and the release of the
// classes.
template <class F>
int ExecuterBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter& ARapporteur, F APreparer)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    APreparer();
    benchmark::RunSpecifiedBenchmarks(&ARapporteur);
    benchmark::Shutdown();
    FinaliserClasses();
    return 0;
}
