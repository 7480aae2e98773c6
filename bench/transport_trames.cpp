// Network frames, each against baselines measured in the same run, for
// orders of 1 KiB, 64 KiB and 4 MiB of parameters:
// - encoding an order into a compressed frame (packet header, pieces joined,
//   zlib at the default level, frame header) and into an enciphered frame,
//   against zlib's compress2 of the same packet at the same level;
// - reading the frame back from a reception buffer and dispatching it
//   (frame header, inflation, packet, bounds, handler), against zlib's
//   uncompress of the same stream;
// - memcpy of the parameters, for scale.
//
//   bench_transport_trames [--benchmark_repetitions=N ...]
//
// The summary gives each measure's time as a multiple of its baseline.

#include "transport/orders/CommunicationIp.h"

#include "bench/support/Rapporteur.h"

#include <benchmark/benchmark.h>

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <random>

namespace {

const QString cCle = QStringLiteral("clé de session");
constexpr Cardinal cOrdre = 0x42;

// Text-like bytes that compress about as an order's parameters do.
QByteArray Contenu(int ATaille)
{
    static const char* mots[] = {"cours ", "salle ", "professeur ", "groupe ", "semaine ", "2026 ", "matière ", "lundi "};
    std::mt19937 gen(7);
    QByteArray c;
    c.reserve(ATaille + 16);
    while (c.size() < ATaille) {
        c.append(mots[gen() % 8]);
        c.append(char(gen()));
    }
    c.resize(ATaille);
    return c;
}

class TCommunicationBanc : public TCommunicationIp
{
    CV_CLASSE(TCommunicationBanc, TCommunicationIp)

    TCommunicationBanc()
    {
        DefinirOrdreReseau(cOrdre, QStringLiteral("BANC"), 0, 0xFFFFFFFF, TypeTraitementOrdre::De<&TCommunicationBanc::Recevoir>(this));
        InitialiserInfosFlux(Flux);
        Activer(true);
    }

    void Chiffrer(bool AChiffre)
    {
        for (auto& f : Flux.Format)
            f = {AChiffre ? cCle : QString(),
                 AChiffre ? TypeGenreFormatDonnees::GFD_Cryptees : TypeGenreFormatDonnees::GFD_Zippees, 0};
    }

    TypeInfosFluxDonnees Flux;
    QByteArray Trame;
    Cardinal Recus = 0;

protected:
    void EmettreTrame(const TypeInfosEchange&, QByteArray& ATrame, Byte AVersion) override
    {
        Trame = ChiffrerTrame(AVersion, ATrame, FormatDe(Flux, TypeSensCommunication::SC_Emission));
    }
    bool GetFormatFlux(Integer, TypeSensCommunication ASens, TypeFormatFluxDonnees& AFormat) override
    {
        AFormat = FormatDe(Flux, ASens);
        return true;
    }
    bool RecevoirHostServeur(const TypeAdresseDistante&, const TypeInfosEchange&, Cardinal, const Byte*, Cardinal) override
    {
        return true;
    }

private:
    bool Recevoir(const TypeAdresseDistante&, const TypeInfosEchange&, Cardinal, const Byte*, Cardinal ATaille)
    {
        Recus += ATaille;
        return true;
    }
};

struct TBanc
{
    TCommunicationBanc* Comm = Nouveau<TCommunicationBanc>();
    ~TBanc() { Liberer(Comm); }
};

QByteArray Paquet(const QByteArray& AParametres)
{
    return Trames::EntetePaquet(1, cOrdre, TypeInfosEchange(), Cardinal(AParametres.size())) + AParametres;
}

void BM_BaseMemcpy(benchmark::State& state)
{
    const QByteArray source = Contenu(int(state.range(0)));
    QByteArray cible(source.size(), '\0');
    for (auto _ : state) {
        std::memcpy(cible.data(), source.constData(), size_t(source.size()));
        benchmark::DoNotOptimize(cible.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_BaseDeflate(benchmark::State& state)
{
    const QByteArray paquet = Paquet(Contenu(int(state.range(0))));
    QByteArray sortie(qsizetype(compressBound(uLong(paquet.size()))), '\0');
    for (auto _ : state) {
        uLongf taille = uLongf(sortie.size());
        compress2(reinterpret_cast<Bytef*>(sortie.data()), &taille, reinterpret_cast<const Bytef*>(paquet.constData()),
                  uLong(paquet.size()), Z_DEFAULT_COMPRESSION);
        benchmark::DoNotOptimize(sortie.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_BaseInflate(benchmark::State& state)
{
    const QByteArray paquet = Paquet(Contenu(int(state.range(0))));
    QByteArray compresse(qsizetype(compressBound(uLong(paquet.size()))), '\0');
    uLongf taille = uLongf(compresse.size());
    compress2(reinterpret_cast<Bytef*>(compresse.data()), &taille, reinterpret_cast<const Bytef*>(paquet.constData()),
              uLong(paquet.size()), Z_DEFAULT_COMPRESSION);
    QByteArray sortie(paquet.size(), '\0');
    for (auto _ : state) {
        uLongf n = uLongf(sortie.size());
        uncompress(reinterpret_cast<Bytef*>(sortie.data()), &n, reinterpret_cast<const Bytef*>(compresse.constData()), taille);
        benchmark::DoNotOptimize(sortie.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

void Encoder(benchmark::State& state, bool AChiffre)
{
    TBanc banc;
    banc.Comm->Chiffrer(AChiffre);
    const QByteArray parametres = Contenu(int(state.range(0)));
    for (auto _ : state) {
        banc.Comm->EnvoyerOrdreRecord(TypeInfosEchange(), cOrdre, parametres.constData(), Cardinal(parametres.size()), 1);
        benchmark::DoNotOptimize(banc.Comm->Trame.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

void Decoder(benchmark::State& state, bool AChiffre)
{
    TBanc banc;
    banc.Comm->Chiffrer(AChiffre);
    const QByteArray parametres = Contenu(int(state.range(0)));
    banc.Comm->EnvoyerOrdreRecord(TypeInfosEchange(), cOrdre, parametres.constData(), Cardinal(parametres.size()), 1);
    const QByteArray trame = banc.Comm->Trame;
    std::shared_ptr<TBufferDynamique> buffer(Nouveau<TBufferDynamique>(), [](TBufferDynamique* b) { Liberer(b); });
    for (auto _ : state) {
        buffer->Put(trame);
        banc.Comm->TraiterReception(buffer, TypeAdresseDistante(), QString(), 0);
    }
    if (banc.Comm->Recus != Cardinal(state.iterations()) * Cardinal(parametres.size()))
        state.SkipWithError("ordre non reçu");
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_TrameCompressee(benchmark::State& state) { Encoder(state, false); }
void BM_TrameChiffree(benchmark::State& state) { Encoder(state, true); }
void BM_LectureTrameCompressee(benchmark::State& state) { Decoder(state, false); }
void BM_LectureTrameChiffree(benchmark::State& state) { Decoder(state, true); }

#define TAILLES ->Arg(1 << 10)->Arg(64 << 10)->Arg(4 << 20)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_BaseMemcpy) TAILLES;
BENCHMARK(BM_BaseDeflate) TAILLES;
BENCHMARK(BM_BaseInflate) TAILLES;
BENCHMARK(BM_TrameCompressee) TAILLES;
BENCHMARK(BM_TrameChiffree) TAILLES;
BENCHMARK(BM_LectureTrameCompressee) TAILLES;
BENCHMARK(BM_LectureTrameChiffree) TAILLES;

class TRapporteur : public TRapporteurMediane
{
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-36s %-26s %10s %10s\n", "Mesure", "Base", "x base", "x memcpy");
        for (const char* taille : {"1024", "65536", "4194304"}) {
            const std::string memcpy = std::string("BM_BaseMemcpy/") + taille;
            for (const auto& [mesure, base] : {std::pair{"BM_TrameCompressee/", "BM_BaseDeflate/"},
                                               std::pair{"BM_TrameChiffree/", "BM_BaseDeflate/"},
                                               std::pair{"BM_LectureTrameCompressee/", "BM_BaseInflate/"},
                                               std::pair{"BM_LectureTrameChiffree/", "BM_BaseInflate/"}}) {
                const std::string m = std::string(mesure) + taille;
                const std::string b = std::string(base) + taille;
                if (FTemps.count(m) && FTemps.count(b) && FTemps.count(memcpy))
                    std::printf("%-36s %-26s %10.2f %10.1f\n", m.c_str(), b.c_str(), FTemps[m] / FTemps[b],
                                FTemps[m] / FTemps[memcpy]);
            }
        }
        std::fflush(stdout);
    }

protected:
    void Retenir(const std::string&, const Run&) override {}
};

} // namespace

void InitialiserModule_transport_orders();

int main(int argc, char** argv)
{
    InitialiserModule_transport_orders();
    TRapporteur rapporteur;
    return ExecuterBenchmarks(argc, argv, rapporteur, [] {});
}
