// Base file throughput: a base of 100,000 articles over 20 tables of mixed
// records (integers, double, date, short accented string, week domain)
// written to its file and read back, against reading the file's bytes raw
// and against the binary formatter reading the same records into memory
// (once into records kept from one read to the next, once into fresh ones
// as the base reads), all in the same run.
//
//   bench_netbase_fichier [--benchmark_repetitions=N ...]
//
// The summary gives MB/s of file bytes and each time as a multiple of the
// raw read and of the two formatter reads.

#include "netbase/base/ContexteNetBase.h"
#include "netbase/base/NetXi.h"
#include "netbase/fichier/FichierNetBase.h"
#include "netbase/fichier/PersonnalisationFichier.h"

#include "core/calendar/Type_Domaine.h"
#include "core/xi/Xi.h"

#include "bench/support/Rapporteur.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace banc_netbase {

constexpr int NombreTables = 20;
constexpr int ArticlesParTable = 5000;

struct TypeArticleBanc
{
    Cardinal Ident = 0;
    Integer Numero = 0;
    double Note = 0;
    TDateTime Date;
    QString Libelle;
    TypeDomaine Domaine;
};
CV_ENREGISTREMENT(TypeArticleBanc, Ident, Numero, Note, Date, Libelle, Domaine)

class TXiBanc : public TXiClientServeur<TypeArticleBanc>
{
    CV_CLASSE(TXiBanc, TXiClientServeur<TypeArticleBanc>)

public:
    TXiBanc() = default;
};

void EcrireEnregistrement(IFormatter* f, const TypeArticleBanc& a)
{
    f->EcrireCardinal(a.Ident);
    f->EcrireLongInt(a.Numero);
    f->EcrireDouble(a.Note);
    f->EcrireDateTime(a.Date);
    f->EcrireString(a.Libelle);
    f->EcrireUInt64(a.Domaine.Valeur);
}

void LireEnregistrement(IFormatter* f, TypeArticleBanc& a)
{
    f->LireCardinal(a.Ident);
    f->LireLongInt(a.Numero);
    f->LireDouble(a.Note);
    f->LireDateTime(a.Date);
    f->LireString(a.Libelle);
    f->LireUInt64(a.Domaine.Valeur);
}

TNetXi* Fabrique(TNetBase* ABase, TXiClientServeur_* AXi, const QString& ANom, const TypeVersion& AVersion, Cardinal, Byte, Byte)
{
    auto identite = [](const TypeArticleBanc& s, TypeArticleBanc& c) {
        c = s;
        return Ref<IResultat>();
    };
    return Nouveau<TNetTableTypee<TypeArticleBanc, TypeArticleBanc>>(ABase, AXi, ANom, AVersion, &EcrireEnregistrement,
                                                                     &LireEnregistrement, identite, identite, 40);
}

class TNetBaseBanc : public TNetBase
{
    CV_CLASSE(TNetBaseBanc, TNetBase)

public:
    explicit TNetBaseBanc(const QList<TXiBanc*>& ATables)
        : TNetBase(0, nullptr, 0, NouveauRef<IPersonnalisationNetBase, TPersonnalisationNetBaseFichier>(
                       QStringLiteral(".orb"), TypeModeOuvertureFichier::GOF_LectureEcriture),
                   NouveauRef<IInfosProduitNetBase, TInfosProduitNetBaseFixes>(VersionDe({2026, 1, 0, 0}),
                                                                              QStringLiteral("ORBALIS"), 4, 1, 0)),
          FTables(ATables)
    {
    }
    Integer AccepterVersionFichier(Integer ACode, TClass AClasse, const TypeVersion& AVersion, Byte AProduit,
                                   Ref<IResultat>& AResultat) override
    {
        const Integer r = TNetBase::AccepterVersionFichier(ACode, AClasse, AVersion, AProduit, AResultat);
        return r == 0 && ACode == 1 ? 1 : r;
    }
    void InstancierNetTables() override
    {
        for (int i = 0; i < FTables.size(); ++i)
            AjouterNetDonnee(Fabrique(this, FTables.at(i), QStringLiteral("TABLE%1").arg(i), VersionDe({1}), 0, 0, 0));
    }

private:
    QList<TXiBanc*> FTables;
};

struct Base
{
    QList<TXiBanc*> Tables;
    TNetBaseBanc* Net = nullptr;
    Base()
    {
        for (int i = 0; i < NombreTables; ++i)
            Tables.append(Nouveau<TXiBanc>());
        Net = Nouveau<TNetBaseBanc>(Tables);
    }
    ~Base()
    {
        Liberer(Net);
        for (TXiBanc* t : std::as_const(Tables))
            Liberer(t);
    }
};

TypeArticleBanc Article(int t, int i)
{
    static const char16_t* const libelles[] = {u"Élève", u"Noël", u"Héloïse", u"Zoé", u"François", u"Chloé"};
    TypeArticleBanc a;
    a.Ident = Cardinal(i + 1);
    a.Numero = t * ArticlesParTable + i;
    a.Note = (i % 201) / 10.0;
    a.Date = TDateTime(45292.0 + (i % 365) + (i % 96) / 96.0);
    a.Libelle = QString::fromUtf16(libelles[i % 6]) + u' ' + QString::number(i % 1000);
    a.Domaine = TypeDomaine(UInt64(0x5555555555555554ull) ^ (UInt64(i) << 1));
    return a;
}

QTemporaryDir& Dossier()
{
    static QTemporaryDir dossier;
    return dossier;
}

QString NomFichier()
{
    return QDir(Dossier().path()).filePath(QStringLiteral("Banc.orb"));
}

// The source base, filled once, and its file written once.
Base& Source()
{
    static Base* source = [] {
        auto* b = new Base;
        b->Net->SetVersionBase(VersionDe({2026, 1, 0, 0}), false);
        for (int t = 0; t < NombreTables; ++t)
            for (int i = 0; i < ArticlesParTable; ++i) {
                TypeArticleBanc a = Article(t, i);
                if (b->Tables.at(t)->AppliquerCreation(&a) == 0)
                    std::abort();
            }
        b->Net->SetNomFichier(NomFichier(), false);
        b->Net->DefinirEtat(EtatNetBase::CreationFichiersPermise);
        b->Net->OuvrirFichiers({TypeModeOuvertureFichier::GOF_LectureEcriture}, nullptr, nullptr);
        b->Net->EcrireBaseDansFichiers();
        return b;
    }();
    return *source;
}

Int64 TailleFichier()
{
    return QFileInfo(NomFichier()).size();
}

// The same records as the formatter alone writes them.
const QByteArray& Enregistrements()
{
    static const QByteArray octets = [] {
        TMemoryStream flux;
        Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &flux));
        for (int t = 0; t < NombreTables; ++t)
            for (int i = 0; i < ArticlesParTable; ++i)
                EcrireEnregistrement(f.Get(), Article(t, i));
        return QByteArray(static_cast<const char*>(flux.Memory()), qsizetype(flux.Size()));
    }();
    return octets;
}

void BM_LectureBrute(benchmark::State& state)
{
    Source();
    for (auto _ : state) {
        QFile f(NomFichier());
        if (!f.open(QIODevice::ReadOnly))
            state.SkipWithError("fichier");
        QByteArray octets = f.readAll();
        benchmark::DoNotOptimize(octets.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * TailleFichier());
}

void BM_FormateurLecture(benchmark::State& state)
{
    Source();
    const QByteArray& source = Enregistrements();
    TMemoryStream flux;
    flux.WriteBuffer(source.constData(), source.size());
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &flux));
    std::vector<TypeArticleBanc> cible(std::size_t(NombreTables * ArticlesParTable));
    for (auto _ : state) {
        flux.SetPosition(0);
        for (TypeArticleBanc& a : cible)
            LireEnregistrement(f.Get(), a);
        benchmark::ClobberMemory();
    }
    if (cible.back().Libelle != Article(NombreTables - 1, ArticlesParTable - 1).Libelle)
        state.SkipWithError("valeurs relues différentes");
    state.SetBytesProcessed(int64_t(state.iterations()) * TailleFichier());
}

// The same, each read producing its records in fresh storage, as the base
// does: the records and their strings are made by the read and freed
// outside the timing, as the base's reader frees its tables.
void BM_FormateurLectureFraiche(benchmark::State& state)
{
    Source();
    const QByteArray& source = Enregistrements();
    TMemoryStream flux;
    flux.WriteBuffer(source.constData(), source.size());
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &flux));
    QString dernier;
    for (auto _ : state) {
        flux.SetPosition(0);
        auto* cible = new std::vector<TypeArticleBanc>(std::size_t(NombreTables * ArticlesParTable));
        for (TypeArticleBanc& a : *cible)
            LireEnregistrement(f.Get(), a);
        benchmark::DoNotOptimize(cible->data());
        state.PauseTiming();
        dernier = cible->back().Libelle;
        delete cible;
        state.ResumeTiming();
    }
    if (dernier != Article(NombreTables - 1, ArticlesParTable - 1).Libelle)
        state.SkipWithError("valeurs relues différentes");
    state.SetBytesProcessed(int64_t(state.iterations()) * TailleFichier());
}

void BM_EcritureFichier(benchmark::State& state)
{
    Base& source = Source();
    for (auto _ : state)
        source.Net->EcrireBaseDansFichiers();
    state.SetBytesProcessed(int64_t(state.iterations()) * TailleFichier());
}

void BM_LectureFichier(benchmark::State& state)
{
    Source();
    Base lecteur;
    for (auto _ : state) {
        // The source holds the file for writing: a reader shares it read-only.
        Ref<IResultat> r = lecteur.Net->LireBaseDepuisFichiers(NomFichier(), {TypeModeOuvertureFichier::GOF_LectureSeule});
        if (r)
            state.SkipWithError("erreurs de lecture");
        state.PauseTiming();
        lecteur.Net->Fermer();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * TailleFichier());
}

BENCHMARK(BM_LectureBrute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormateurLecture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormateurLectureFraiche)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EcritureFichier)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LectureFichier)->Unit(benchmark::kMillisecond);

class TRapporteur : public TRapporteurMediane
{
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nFichier : %lld octets\n", static_cast<long long>(TailleFichier()));
        std::printf("%-28s %10s %10s %14s %14s\n", "Mesure", "Mo/s", "x brute", "x formateur", "x frais");
        for (const char* nom :
             {"BM_LectureBrute", "BM_FormateurLecture", "BM_FormateurLectureFraiche", "BM_EcritureFichier", "BM_LectureFichier"}) {
            if (!FTemps.count(nom) || !FTemps.count("BM_LectureBrute") || !FTemps.count("BM_FormateurLecture") ||
                !FTemps.count("BM_FormateurLectureFraiche"))
                continue;
            std::printf("%-28s %10.0f %10.1f %14.2f %14.2f\n", nom, FDebit[nom], FTemps[nom] / FTemps["BM_LectureBrute"],
                        FTemps[nom] / FTemps["BM_FormateurLecture"], FTemps[nom] / FTemps["BM_FormateurLectureFraiche"]);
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

} // namespace banc_netbase

using namespace banc_netbase;

void InitialiserModule_netbase_fichier();

int main(int argc, char** argv)
{
    InitialiserModule_netbase_fichier();
    TRapporteur rapporteur;
    return ExecuterBenchmarks(argc, argv, rapporteur, [] {});
}
