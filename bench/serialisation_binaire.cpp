// Binary formatter throughput: 1,000,000 records of mixed fields written to a
// memory stream and read back, against memcpy of the same bytes in the same
// run.
//
//   bench_serialisation_binaire [--benchmark_repetitions=N ...]
//
// Two record forms: fixed-width fields only (integers, double, date-time, a
// week domain) and the same with a short accented string. Each form is timed
// written alone, read alone and written then read; the summary at the end
// gives MB/s of encoded bytes and the time as a multiple of one memcpy of
// those bytes (1.0 would be memcpy speed).

#include "core/calendar/Type_Domaine.h"
#include "core/serialization/FormateurBinaire.h"

#include "bench/support/Rapporteur.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int NombreEnregistrements = 1000000;

struct TypeEnregistrement
{
    Integer Numero = 0;
    Int64 Identifiant = 0;
    Cardinal Ressource = 0;
    double Note = 0;
    TDateTime Date;
    TypeDomaine Domaine;
    QString Libelle;
};

// A week domain travels as its 64-bit word.
Integer EcrireDomaine(IFormatter* f, const TypeDomaine& domaine)
{
    return f->EcrireUInt64(domaine.Valeur);
}
Integer LireDomaine(IFormatter* f, TypeDomaine& domaine)
{
    return f->LireUInt64(domaine.Valeur);
}

void EcrireFixes(IFormatter* f, const TypeEnregistrement& e)
{
    f->EcrireEntier(e.Numero);
    f->EcrireInt64(e.Identifiant);
    f->EcrireCardinal(e.Ressource);
    f->EcrireDouble(e.Note);
    f->EcrireDateTime(e.Date);
    EcrireDomaine(f, e.Domaine);
}
void LireFixes(IFormatter* f, TypeEnregistrement& e)
{
    f->LireEntier(e.Numero);
    f->LireInt64(e.Identifiant);
    f->LireCardinal(e.Ressource);
    f->LireDouble(e.Note);
    f->LireDateTime(e.Date);
    LireDomaine(f, e.Domaine);
}

const std::vector<TypeEnregistrement>& Enregistrements()
{
    static const std::vector<TypeEnregistrement> tous = [] {
        static const char16_t* const libelles[] = {u"Élève", u"Noël", u"Héloïse", u"Zoé", u"François", u"Chloé"};
        std::vector<TypeEnregistrement> v(NombreEnregistrements);
        for (int i = 0; i < NombreEnregistrements; ++i) {
            TypeEnregistrement& e = v[std::size_t(i)];
            e.Numero = i;
            e.Identifiant = Int64(i) * 7919;
            e.Ressource = Cardinal(i % 5000 + 1);
            e.Note = (i % 201) / 10.0;
            e.Date = TDateTime(45292.0 + (i % 365) + (i % 96) / 96.0);
            e.Domaine = TypeDomaine(UInt64(0x5555555555555554ull) ^ (UInt64(i) << 1));
            e.Libelle = QString::fromUtf16(libelles[i % 6]) + QStringLiteral(" ") + QString::number(i % 1000);
        }
        return v;
    }();
    return tous;
}

enum class Forme { Fixes, AvecChaine };

void Ecrire(IFormatter* f, Forme forme)
{
    for (const TypeEnregistrement& e : Enregistrements()) {
        EcrireFixes(f, e);
        if (forme == Forme::AvecChaine)
            f->EcrireString(e.Libelle);
    }
}

void Lire(IFormatter* f, Forme forme, std::vector<TypeEnregistrement>& cible)
{
    for (TypeEnregistrement& e : cible) {
        LireFixes(f, e);
        if (forme == Forme::AvecChaine)
            f->LireString(e.Libelle);
    }
}

// The encoded bytes of a form, made once.
const QByteArray& Encodage(Forme forme)
{
    static std::map<Forme, QByteArray> encodages;
    auto it = encodages.find(forme);
    if (it == encodages.end()) {
        TMemoryStream flux;
        Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
        Ecrire(f.Get(), forme);
        it = encodages.emplace(forme, QByteArray(static_cast<const char*>(flux.Memory()), qsizetype(flux.Size()))).first;
    }
    return it->second;
}

void BM_Memcpy(benchmark::State& state, Forme forme)
{
    const QByteArray& source = Encodage(forme);
    std::vector<char> cible(std::size_t(source.size()));
    for (auto _ : state) {
        std::memcpy(cible.data(), source.constData(), cible.size());
        benchmark::DoNotOptimize(cible.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * source.size());
}

void BM_Ecriture(benchmark::State& state, Forme forme)
{
    const QByteArray& attendu = Encodage(forme);
    TMemoryStream flux;
    flux.SetCapacity(attendu.size());
    Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
    for (auto _ : state) {
        flux.SetPosition(0);
        Ecrire(f.Get(), forme);
        benchmark::ClobberMemory();
    }
    if (flux.Size() != attendu.size() || std::memcmp(flux.Memory(), attendu.constData(), std::size_t(attendu.size())) != 0)
        state.SkipWithError("octets différents");
    state.SetBytesProcessed(int64_t(state.iterations()) * attendu.size());
}

void BM_Lecture(benchmark::State& state, Forme forme)
{
    const QByteArray& source = Encodage(forme);
    TMemoryStream flux;
    flux.WriteBuffer(source.constData(), source.size());
    Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
    std::vector<TypeEnregistrement> cible(NombreEnregistrements);
    for (auto _ : state) {
        flux.SetPosition(0);
        Lire(f.Get(), forme, cible);
        benchmark::ClobberMemory();
    }
    if (cible.back().Numero != NombreEnregistrements - 1 || cible.back().Libelle != (forme == Forme::AvecChaine ? Enregistrements().back().Libelle : QString()))
        state.SkipWithError("valeurs relues différentes");
    state.SetBytesProcessed(int64_t(state.iterations()) * source.size());
}

void BM_EcritureLecture(benchmark::State& state, Forme forme)
{
    const QByteArray& attendu = Encodage(forme);
    TMemoryStream flux;
    flux.SetCapacity(attendu.size());
    Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
    std::vector<TypeEnregistrement> cible(NombreEnregistrements);
    for (auto _ : state) {
        flux.SetPosition(0);
        Ecrire(f.Get(), forme);
        flux.SetPosition(0);
        Lire(f.Get(), forme, cible);
        benchmark::ClobberMemory();
    }
    if (cible[12345].Identifiant != Enregistrements()[12345].Identifiant)
        state.SkipWithError("valeurs relues différentes");
    state.SetBytesProcessed(int64_t(state.iterations()) * attendu.size());
}

BENCHMARK_CAPTURE(BM_Memcpy, Fixes, Forme::Fixes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Ecriture, Fixes, Forme::Fixes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Lecture, Fixes, Forme::Fixes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EcritureLecture, Fixes, Forme::Fixes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Memcpy, AvecChaine, Forme::AvecChaine)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Ecriture, AvecChaine, Forme::AvecChaine)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Lecture, AvecChaine, Forme::AvecChaine)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EcritureLecture, AvecChaine, Forme::AvecChaine)->Unit(benchmark::kMillisecond);

// Console output as usual, then the summary: MB/s and the multiple of memcpy
// for each run, against the memcpy of the same form in this run.
class TRapporteur : public TRapporteurMediane
{
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-34s %12s %14s\n", "Mesure", "Mo/s", "x memcpy");
        for (const char* forme : {"Fixes", "AvecChaine"}) {
            const std::string memcpy = std::string("BM_Memcpy/") + forme;
            for (const char* mesure : {"BM_Memcpy/", "BM_Ecriture/", "BM_Lecture/", "BM_EcritureLecture/"}) {
                const std::string nom = std::string(mesure) + forme;
                if (!FTemps.count(nom) || !FTemps.count(memcpy))
                    continue;
                std::printf("%-34s %12.0f %14.1f\n", nom.c_str(), FDebit[nom], FTemps[nom] / FTemps[memcpy]);
            }
        }
        std::fflush(stdout);
    }

protected:
    void Retenir(const std::string& ANom, const Run& r) override
    {
        auto octets = r.counters.find("bytes_per_second");
        if (octets != r.counters.end())
            FDebit[ANom] = double(octets->second) / 1e6;
    }

private:
    std::map<std::string, double> FDebit;
};

} // namespace

void InitialiserModule_core_serialization();

int main(int argc, char** argv)
{
    InitialiserModule_core_serialization();
    TRapporteur rapporteur;
    return ExecuterBenchmarks(argc, argv, rapporteur, [] {});
}
