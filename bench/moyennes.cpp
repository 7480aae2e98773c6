// Per-student averages of many grade tables against a plain weighted mean of
// the same grades in standard vectors, in the same run.
//
//   bench_moyennes [--benchmark_repetitions=N ...]
//
// 40 assessments of 300 students, grades on 20 with coefficients 1 to 4,
// every student present in every table but in an order of its own per
// table, a few annotations:
// - MoyennesParNumero: one weighted average per student, rounded to the
//   hundredth, as the grade queries make a service average;
// - BaseMoyenneVecteurs: the weighted mean of the same grades held as
//   vectors indexed by student, skipping the annotations.
// The summary gives the first as a multiple of the second.

#include "model/notes/CalculMoyenne.h"

#include "bench/support/Rapporteur.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int NombreTables = 40;
constexpr int NombreEtudiants = 300;

struct TDonnees
{
    TypeTableauxDeNotes Tableaux;
    // [table][student]; NaN for an annotation.
    std::vector<std::vector<double>> Notes;
    std::vector<double> Coefficients;
};

TDonnees& Donnees()
{
    static TDonnees d;
    return d;
}

TParametresNotation*& Notation()
{
    static TParametresNotation* n = nullptr;
    return n;
}

TRequetesCalculMoyenne*& Requetes()
{
    static TRequetesCalculMoyenne* r = nullptr;
    return r;
}

void Preparer()
{
    // Grading on 20 to the hundredth.
    Notation() = Nouveau<TParametresNotation>();
    Notation()->InitialiserParDefaut();
    Requetes() = Nouveau<TRequetesCalculMoyenne>(Notation());
    std::mt19937 alea(14);
    std::uniform_int_distribution<int> centiemes(0, 2000);
    std::uniform_int_distribution<int> coefficient(1, 4);
    std::uniform_int_distribution<int> annotation(0, 49);
    TDonnees& d = Donnees();
    std::vector<Cardinal> ordre(NombreEtudiants);
    std::iota(ordre.begin(), ordre.end(), 1000u);
    for (int t = 0; t < NombreTables; ++t) {
        const double c = coefficient(alea);
        d.Coefficients.push_back(c);
        std::vector<double> notes(NombreEtudiants);
        std::shuffle(ordre.begin(), ordre.end(), alea);
        TypeTableauDeNotes tableau;
        for (const Cardinal numero : ordre) {
            const TypeNote note = annotation(alea) == 0 ? NoteAbsent : centiemes(alea) / 100.0;
            notes[numero - 1000] = note;
            Requetes()->AjouterNote(note, c, false, false, false, true, 20, false, 20, numero, tableau);
        }
        d.Tableaux.append(tableau);
        d.Notes.push_back(std::move(notes));
    }
}

void BM_MoyennesParNumero(benchmark::State& state)
{
    const TDonnees& d = Donnees();
    for (auto _ : state) {
        TypeTableauDeNotes r =
            Requetes()->MoyennesParNumero(d.Tableaux, TypeArrondi::PasDArrondi, 1.0, false, 1.0, 1.0);
        benchmark::DoNotOptimize(r);
    }
}

void BM_BaseMoyenneVecteurs(benchmark::State& state)
{
    const TDonnees& d = Donnees();
    std::vector<double> moyennes(NombreEtudiants);
    for (auto _ : state) {
        for (int e = 0; e < NombreEtudiants; ++e) {
            double numerateur = 0;
            double denominateur = 0;
            for (int t = 0; t < NombreTables; ++t) {
                const double n = d.Notes[size_t(t)][size_t(e)];
                if (!NoteEstUneValeur(n))
                    continue;
                numerateur += n * d.Coefficients[size_t(t)];
                denominateur += 20 * d.Coefficients[size_t(t)];
            }
            moyennes[size_t(e)] = denominateur > 0 ? numerateur / denominateur * 20 : NoteVide;
        }
        benchmark::DoNotOptimize(moyennes.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_MoyennesParNumero)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaseMoyenneVecteurs)->Unit(benchmark::kMicrosecond);

class TRapporteur : public TRapporteurMediane
{
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-26s %-26s %10s\n", "Mesure", "Base", "x base");
        if (FTemps.count("BM_MoyennesParNumero") && FTemps.count("BM_BaseMoyenneVecteurs"))
            std::printf("%-26s %-26s %10.2f\n", "BM_MoyennesParNumero", "BM_BaseMoyenneVecteurs",
                        FTemps["BM_MoyennesParNumero"] / FTemps["BM_BaseMoyenneVecteurs"]);
        std::fflush(stdout);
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
    const int resultat = ExecuterBenchmarks(argc, argv, rapporteur, [] { Preparer(); });
    Liberer(Requetes());
    Liberer(Notation());
    return resultat;
}
