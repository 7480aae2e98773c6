// Archive throughput: a base with 2,000 attached files of 1 KiB to 1 MiB
// (log-uniform sizes, text-like content) archived by the archive builder
// and extracted by the archive extractor, against deflating the same bytes
// with zlib and writing them straight to one file, and inflating them back
// into files, all in the same run.
//
//   bench_archive_zip [--benchmark_repetitions=N ...]
//
// The summary gives MB/s of file bytes and the builder's and extractor's
// times as multiples of the zlib baselines.

#include "archive/zip/EmplacementsAArchiver.h"

#include "bench/support/Rapporteur.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace banc_archive {

constexpr int NombreFichiers = 2000;

struct TJeu
{
    QTemporaryDir Dossier;
    QString Base;
    QStringList Fichiers;
    Int64 Octets = 0;
    std::vector<QByteArray> Compresses; // the zlib baseline's output, for its inflation
};

TJeu& Jeu()
{
    static TJeu jeu;
    return jeu;
}

QString SousRepertoire(Cardinal)
{
    return QStringLiteral("PHOTO");
}

void Preparer()
{
    TJeu& j = Jeu();
    j.Base = j.Dossier.filePath(QStringLiteral("Banc.orb"));
    QFile base(j.Base);
    base.open(QIODevice::WriteOnly);
    base.write(QByteArray(4096, 'b'));
    base.close();
    std::mt19937 alea(42);
    std::uniform_real_distribution<double> exposant(10.0, 20.0);
    const char* mots[] = {"cours ", "salle ", "professeur ", "groupe ", "matière ", "semaine ", "emploi du temps ", "0123 ", "\n"};
    std::uniform_int_distribution<int> mot(0, 8);
    for (int i = 0; i < NombreFichiers; ++i) {
        const qsizetype taille = qsizetype(std::pow(2.0, exposant(alea)));
        QByteArray contenu;
        contenu.reserve(taille + 32);
        while (contenu.size() < taille)
            contenu += mots[mot(alea)];
        contenu.truncate(taille);
        const QString nom = j.Dossier.filePath(QStringLiteral("Banc/PHOTO/d%1/f%2.txt").arg(i % 20).arg(i));
        QDir().mkpath(QFileInfo(nom).path());
        QFile f(nom);
        f.open(QIODevice::WriteOnly);
        f.write(contenu);
        j.Fichiers << nom;
        j.Octets += taille;
    }
    DefinirSousRepertoireGenreFichierExterne(&SousRepertoire);
}

void BM_ZlibCompression(benchmark::State& state)
{
    TJeu& j = Jeu();
    const QString sortie = j.Dossier.filePath(QStringLiteral("zlib.bin"));
    for (auto _ : state) {
        j.Compresses.clear();
        QFile out(sortie);
        out.open(QIODevice::WriteOnly);
        for (const QString& nom : j.Fichiers) {
            QFile f(nom);
            f.open(QIODevice::ReadOnly);
            const QByteArray octets = f.readAll();
            uLongf taille = compressBound(uLong(octets.size()));
            QByteArray compresse(qsizetype(taille), Qt::Uninitialized);
            compress2(reinterpret_cast<Bytef*>(compresse.data()), &taille, reinterpret_cast<const Bytef*>(octets.constData()),
                      uLong(octets.size()), Z_DEFAULT_COMPRESSION);
            compresse.truncate(qsizetype(taille));
            out.write(compresse);
            j.Compresses.push_back(compresse);
        }
        out.close();
    }
    state.SetBytesProcessed(state.iterations() * j.Octets);
}

void BM_ZlibDecompression(benchmark::State& state)
{
    TJeu& j = Jeu();
    const QString dossier = j.Dossier.filePath(QStringLiteral("zlib"));
    for (auto _ : state) {
        state.PauseTiming();
        QDir(dossier).removeRecursively();
        QDir().mkpath(dossier);
        state.ResumeTiming();
        for (std::size_t i = 0; i < j.Compresses.size(); ++i) {
            QFile source(j.Fichiers[qsizetype(i)]);
            uLongf taille = uLongf(source.size());
            QByteArray octets(qsizetype(taille), Qt::Uninitialized);
            uncompress(reinterpret_cast<Bytef*>(octets.data()), &taille, reinterpret_cast<const Bytef*>(j.Compresses[i].constData()),
                       uLong(j.Compresses[i].size()));
            QFile f(dossier + QStringLiteral("/f%1.txt").arg(i));
            f.open(QIODevice::WriteOnly);
            f.write(octets);
        }
    }
    state.SetBytesProcessed(state.iterations() * j.Octets);
}

void BM_Construction(benchmark::State& state)
{
    TJeu& j = Jeu();
    const QString zip = j.Dossier.filePath(QStringLiteral("archive.zip"));
    for (auto _ : state) {
        auto* c = Nouveau<TConstructeurArchive>();
        c->AjouterEmplacement(Nouveau<TEmplacementAArchiver_Base>(j.Base, 1u, QStringLiteral("{G}")));
        c->AjouterEmplacement(Nouveau<TEmplacementAArchiver_Photos>(j.Base, QStringLiteral("{G}")));
        c->LancerConstruction(zip);
        if (c->NombreFichiersArchives() != NombreFichiers + 2)
            state.SkipWithError("archive incomplète");
        Liberer(c);
    }
    state.SetBytesProcessed(state.iterations() * j.Octets);
}

class TExtracteurBanc : public TExtracteurArchive
{
    CV_CLASSE(TExtracteurBanc, TExtracteurArchive)
public:
    TExtracteurBanc() { SetLecteurDescriptif(Nouveau<TLecteurDescriptifArchivesOB>()); }

protected:
    void AnalyserDescriptif(const TNoeudXml&) override {}
};

void BM_Extraction(benchmark::State& state)
{
    TJeu& j = Jeu();
    const QString zip = j.Dossier.filePath(QStringLiteral("archive.zip"));
    const QString dossier = j.Dossier.filePath(QStringLiteral("extrait"));
    for (auto _ : state) {
        state.PauseTiming();
        QDir(dossier).removeRecursively();
        state.ResumeTiming();
        auto* x = Nouveau<TExtracteurBanc>();
        x->AjouterEmplacement(TEmplacementAArchiver_FichierAssocie::CreateForExtraction<TEmplacementAArchiver_Photos>(QString(), dossier));
        x->OuvrirZipperSurFichier(zip);
        x->Extraire(false);
        x->FermerZipper();
        Liberer(x);
    }
    state.SetBytesProcessed(state.iterations() * j.Octets);
}

BENCHMARK(BM_ZlibCompression)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Construction)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ZlibDecompression)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Extraction)->Unit(benchmark::kMillisecond)->Iterations(1);

class TRapporteur : public TRapporteurMediane
{
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%d fichiers, %lld octets\n", NombreFichiers, static_cast<long long>(Jeu().Octets));
        std::printf("%-24s %10s %14s\n", "Mesure", "Mo/s", "x zlib");
        const std::pair<const char*, const char*> paires[] = {{"BM_ZlibCompression", "BM_ZlibCompression"},
                                                              {"BM_Construction", "BM_ZlibCompression"},
                                                              {"BM_ZlibDecompression", "BM_ZlibDecompression"},
                                                              {"BM_Extraction", "BM_ZlibDecompression"}};
        for (const auto& [nom, base] : paires) {
            const std::string n = Nom(nom), b = Nom(base);
            if (!FTemps.count(n) || !FTemps.count(b))
                continue;
            std::printf("%-24s %10.0f %14.2f\n", nom, FDebit[n], FTemps[n] / FTemps[b]);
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
    // Runs with a fixed iteration count carry it in their name.
    static std::string Nom(const char* ABase) { return std::string(ABase) + "/iterations:1"; }
    std::map<std::string, double> FDebit;
};

} // namespace banc_archive

using namespace banc_archive;

void InitialiserModule_archive_zip();

int main(int argc, char** argv)
{
    InitialiserModule_archive_zip();
    TRapporteur rapporteur;
    return ExecuterBenchmarks(argc, argv, rapporteur, [] { Preparer(); });
}
