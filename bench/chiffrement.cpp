// Ciphers and logins, each against a baseline measured in the same run:
// - the channel cipher on 64 KiB buffers (vector, MD5, sizes, AES-128-CBC)
//   against the library's AES-128-CBC of the same bytes plus their MD5;
// - 2048-bit modular exponentiation against the library's BN_mod_exp;
// - sorting 10,000 enciphered logins (each comparison deciphers both) against
//   sorting their clear texts with the same locale comparison.
//
//   bench_chiffrement [--benchmark_repetitions=N ...]
//
// The summary gives each measure's time as a multiple of its baseline.

#include "compat/crypto/GrandsEntiers.h"
#include "compat/crypto/LoginChiffre.h"
#include "compat/nls/Nls.h"
#include "platform/ChiffrementClientServeur.h"

#include "bench/support/Rapporteur.h"

#include <benchmark/benchmark.h>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int cTailleTampon = 64 * 1024;

QByteArray Contenu()
{
    QByteArray c(cTailleTampon, '\0');
    std::mt19937 gen(1);
    for (char& o : c)
        o = char(gen());
    return c;
}

// Channel cipher.

void BM_CanalChiffrer(benchmark::State& state)
{
    const QByteArray clair = Contenu();
    TChiffreurClientServeur c(QStringLiteral("clé du canal"));
    QByteArray sortie(TChiffreurClientServeur::TailleApresChiffrement(cTailleTampon), '\0');
    for (auto _ : state) {
        c.Chiffrer(clair.constData(), cTailleTampon, sortie.data(), Cardinal(sortie.size()));
        benchmark::DoNotOptimize(sortie.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * cTailleTampon);
}

void BM_CanalDechiffrer(benchmark::State& state)
{
    const QByteArray clair = Contenu();
    TChiffreurClientServeur c(QStringLiteral("clé du canal"));
    QByteArray chiffre(TChiffreurClientServeur::TailleApresChiffrement(cTailleTampon), '\0');
    c.Chiffrer(clair.constData(), cTailleTampon, chiffre.data(), Cardinal(chiffre.size()));
    QByteArray sortie(cTailleTampon, '\0');
    for (auto _ : state) {
        if (!c.TryDechiffrer(chiffre.constData(), Cardinal(chiffre.size()), sortie.data(), cTailleTampon))
            state.SkipWithError("refusé");
        benchmark::DoNotOptimize(sortie.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * cTailleTampon);
}

// The library alone: one AES-128-CBC run with padding and one MD5 of the bytes.
void BM_BaseEvpAesMd5(benchmark::State& state)
{
    const QByteArray clair = Contenu();
    const unsigned char cle[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    unsigned char iv[16] = {};
    QByteArray sortie(cTailleTampon + 16, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    for (auto _ : state) {
        unsigned char md5[16];
        unsigned int n = 0;
        EVP_Digest(clair.constData(), cTailleTampon, md5, &n, EVP_md5(), nullptr);
        int l1 = 0, l2 = 0;
        EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, cle, iv);
        EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(sortie.data()), &l1,
                          reinterpret_cast<const unsigned char*>(clair.constData()), cTailleTampon);
        EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(sortie.data()) + l1, &l2);
        benchmark::DoNotOptimize(md5);
        benchmark::DoNotOptimize(sortie.data());
    }
    EVP_CIPHER_CTX_free(ctx);
    state.SetBytesProcessed(int64_t(state.iterations()) * cTailleTampon);
}

// Modular exponentiation on 2048 bits: a public-exponent-sized and a
// private-exponent-sized power.

struct TCleRsa
{
    std::vector<Cardinal> Modulo, Public, Prive, Bloc;
    BIGNUM *N = nullptr, *E = nullptr, *D = nullptr, *M = nullptr;

    TCleRsa()
    {
        EVP_PKEY* cle = EVP_RSA_gen(2048);
        EVP_PKEY_get_bn_param(cle, OSSL_PKEY_PARAM_RSA_N, &N);
        EVP_PKEY_get_bn_param(cle, OSSL_PKEY_PARAM_RSA_E, &E);
        EVP_PKEY_get_bn_param(cle, OSSL_PKEY_PARAM_RSA_D, &D);
        EVP_PKEY_free(cle);
        Modulo = Mots(N);
        Public = Mots(E);
        Prive = Mots(D);
        Bloc = Modulo;
        Bloc[63] >>= 1;
        M = BN_new();
        std::vector<Cardinal> b = Bloc;
        InverserOctets(b.data(), 64);
        BN_bin2bn(reinterpret_cast<const unsigned char*>(b.data()), 256, M);
    }
    static std::vector<Cardinal> Mots(const BIGNUM* b)
    {
        std::vector<Cardinal> x(64);
        BN_bn2binpad(b, reinterpret_cast<unsigned char*>(x.data()), 256);
        InverserOctets(x.data(), 64);
        return x;
    }
};

const TCleRsa& Cle()
{
    static const TCleRsa cle;
    return cle;
}

void BM_ExponentiationModulaire(benchmark::State& state)
{
    const TCleRsa& c = Cle();
    const std::vector<Cardinal>& exposant = state.range(0) ? c.Prive : c.Public;
    std::vector<Cardinal> r(64);
    for (auto _ : state) {
        ExponentiationModulaire(c.Bloc.data(), exposant.data(), c.Modulo.data(), r.data(), 64);
        benchmark::DoNotOptimize(r.data());
    }
}

void BM_BaseBnModExp(benchmark::State& state)
{
    const TCleRsa& c = Cle();
    BN_CTX* ctx = BN_CTX_new();
    BIGNUM* r = BN_new();
    for (auto _ : state) {
        BN_mod_exp(r, c.M, state.range(0) ? c.D : c.E, c.N, ctx);
        benchmark::DoNotOptimize(r);
    }
    BN_free(r);
    BN_CTX_free(ctx);
}

// Sorting logins.

std::vector<QString> Logins()
{
    std::vector<QString> l;
    std::mt19937 gen(3);
    const QString lettres = QStringLiteral("abcdeéèfghijklmnopqrstuvwxyzÉ");
    for (int i = 0; i < 10000; ++i) {
        QString s;
        const int n = 5 + int(gen() % 10);
        for (int k = 0; k < n; ++k)
            s += lettres[qsizetype(gen() % lettres.size())];
        l.push_back(s + QString::number(i));
    }
    return l;
}

void BM_TriLoginsChiffres(benchmark::State& state)
{
    std::vector<TypeLoginChiffre> source;
    for (const QString& s : Logins())
        source.push_back(TypeLoginChiffre::Create(s));
    for (auto _ : state) {
        std::vector<TypeLoginChiffre> l = source;
        std::sort(l.begin(), l.end(), [](const TypeLoginChiffre& a, const TypeLoginChiffre& b) { return ComparerLoginsPourTri(a, b) < 0; });
        benchmark::DoNotOptimize(l.data());
    }
}

void BM_BaseTriTextesClairs(benchmark::State& state)
{
    const std::vector<QString> source = Logins();
    for (auto _ : state) {
        std::vector<QString> l = source;
        std::sort(l.begin(), l.end(), [](const QString& a, const QString& b) {
            return CompareStringLocale(a, b, NORM_IGNORECASE | NORM_IGNORENONSPACE) == CSTR_LESS_THAN;
        });
        benchmark::DoNotOptimize(l.data());
    }
}

BENCHMARK(BM_BaseEvpAesMd5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanalChiffrer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanalDechiffrer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaseBnModExp)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExponentiationModulaire)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaseTriTextesClairs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TriLoginsChiffres)->Unit(benchmark::kMillisecond);

class TRapporteur : public TRapporteurMediane
{
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        struct Ratio
        {
            const char* Mesure;
            const char* Base;
        };
        std::printf("\n%-34s %-26s %10s\n", "Mesure", "Base", "x base");
        for (const Ratio& r : {Ratio{"BM_CanalChiffrer", "BM_BaseEvpAesMd5"}, Ratio{"BM_CanalDechiffrer", "BM_BaseEvpAesMd5"},
                               Ratio{"BM_ExponentiationModulaire/0", "BM_BaseBnModExp/0"},
                               Ratio{"BM_ExponentiationModulaire/1", "BM_BaseBnModExp/1"},
                               Ratio{"BM_TriLoginsChiffres", "BM_BaseTriTextesClairs"}}) {
            if (FTemps.count(r.Mesure) && FTemps.count(r.Base))
                std::printf("%-34s %-26s %10.2f\n", r.Mesure, r.Base, FTemps[r.Mesure] / FTemps[r.Base]);
        }
        std::fflush(stdout);
    }

protected:
    void Retenir(const std::string&, const Run&) override {}
};

} // namespace

void InitialiserModule_platform();

int main(int argc, char** argv)
{
    InitialiserModule_platform();
    TRapporteur rapporteur;
    return ExecuterBenchmarks(argc, argv, rapporteur, [] { Cle(); });
}
