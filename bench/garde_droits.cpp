// The functional-rights guard against the same three lookups in plain
// standard containers, in the same run.
//
//   bench_garde_droits [--benchmark_repetitions=N ...]
//
// A user base of 2,000 users, 40 groups and 2 data servers, every user
// assigned on both servers. One measure is 1,000,000 queries:
// - Garde: DroitCreerCours of the guard for a connected user taken in turn
//   (the user looked up, his assignment on the current server, its group,
//   the set of the group's level converted into the flags), nothing kept
//   between queries;
// - BaseUnorderedMap: the same user, assignment and group found in three
//   std::unordered_map, then one bit of the group's rights tested.
// The summary gives the guard's time as a multiple of the std form.

#include "admin/BaseXiUTI.h"
#include "admin/GestionDroitsFonctionnels.h"

#include "bench/support/Rapporteur.h"

#include <benchmark/benchmark.h>

#include <bitset>
#include <cstdio>
#include <unordered_map>
#include <vector>

namespace {

constexpr int NombreUtilisateurs = 2000;
constexpr int NombreGroupes = 40;
constexpr int NombreRequetes = 1000000;

class TGestionnaireBench : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs
{
    CV_CLASSE(TGestionnaireBench, TObjetInterfacable)
    CV_INTERFACES(TGestionnaireBench, IGestionBaseUtilisateurs)

public:
    explicit TGestionnaireBench(TBaseXiUTI* ABase) : TObjetInterfacable(TLiberation::ALaDerniereReference), FBase(ABase) {}
    TBaseXiUTI* BaseXiUTI() override { return FBase; }
    Boolean BaseUTICreee() override { return FBase != nullptr; }

private:
    TBaseXiUTI* FBase;
};

struct Donnees
{
    TBaseXiUTI* Base = nullptr;
    std::vector<Cardinal> Utilisateurs;
    Cardinal Serveur = 0;
    Cardinal Connecte = 0;
    Ref<IGestionDroitsFonctionnelsBase> Garde;

    // The std form: user -> present, (server, user) -> group, group -> rights.
    std::unordered_map<Cardinal, bool> StdUtilisateurs;
    std::unordered_map<quint64, Cardinal> StdAffectations;
    std::unordered_map<Cardinal, std::bitset<256>> StdGroupes;
};

Donnees& D()
{
    static Donnees d;
    return d;
}

void Preparer()
{
    Donnees& d = D();
    d.Base = Nouveau<TBaseXiUTI>(0, true, false);
    std::vector<Cardinal> groupes;
    for (int i = 0; i < NombreGroupes; ++i) {
        TypeGroupeUtilisateurs g;
        d.Base->Groupes()->InitialiserEnregistrement(g);
        g.Ident = Cardinal(i + 1);
        g.Nom = QStringLiteral("G%1").arg(i);
        g.Autorisations = TypeGenreAutorisation(i % 4);
        TypeDroitsGroupeUtilisateurs droits;
        for (int n = i % 7; n < 256; n += 3)
            droits.Inclure(n);
        g.Droits[TypeGenreClientMetier::GCM_KRT] = DroitsEnTableau(droits);
        const Cardinal numero = d.Base->Groupes()->AppliquerCreation(g);
        groupes.push_back(numero);
        std::bitset<256> b;
        for (int n = i % 7; n < 256; n += 3)
            b.set(std::size_t(n));
        d.StdGroupes[numero] = b;
    }
    std::vector<Cardinal> serveurs;
    for (int s = 0; s < 2; ++s) {
        TypeServeurDonnees x;
        d.Base->ServeursDonnees()->InitialiserEnregistrement(x);
        x.Ident = Cardinal(s + 1);
        x.GUID = QStringLiteral("{S%1}").arg(s);
        x.NomSysteme = QStringLiteral("S%1").arg(s);
        serveurs.push_back(d.Base->ServeursDonnees()->AppliquerCreation(x));
    }
    d.Serveur = serveurs.back();
    Cardinal ident = 0;
    for (int u = 0; u < NombreUtilisateurs; ++u) {
        TypeUtilisateur x;
        d.Base->Utilisateurs()->InitialiserEnregistrement(x);
        x.Ident = Cardinal(u + 1);
        x.Nom = QStringLiteral("N%1").arg(u);
        x.LoginUtilisateur = TypeLoginChiffre::Create(QStringLiteral("u%1").arg(u));
        const Cardinal numero = d.Base->Utilisateurs()->AppliquerCreation(x);
        d.Utilisateurs.push_back(numero);
        d.StdUtilisateurs[numero] = true;
        for (Cardinal s : serveurs) {
            TypeAffectationUtilisateur a;
            d.Base->Affectations()->InitialiserEnregistrement(a);
            a.Ident = ++ident;
            a.NumeroUtilisateur = numero;
            a.NumeroServeurDonnees = s;
            a.NumeroGroupeUtilisateurs = groupes[std::size_t(u + int(s)) % groupes.size()];
            (void)d.Base->Affectations()->AppliquerCreation(a);
            d.StdAffectations[(quint64(s) << 32) | numero] = a.NumeroGroupeUtilisateurs;
        }
    }
    d.Garde = NouveauRef<IGestionDroitsFonctionnelsBase, TGestionDroitsFonctionnelsBase>(
        NouveauRef<IGestionBaseUtilisateurs, TGestionnaireBench>(d.Base),
        TypeSourcesConnexion{[] { return D().Connecte; }, [] { return D().Serveur; }, [] { return false; }, [] { return false; }});
}

void BM_Garde(benchmark::State& state)
{
    Donnees& d = D();
    for (auto _ : state) {
        int oui = 0;
        for (int i = 0; i < NombreRequetes; ++i) {
            d.Connecte = d.Utilisateurs[std::size_t(i) % d.Utilisateurs.size()];
            oui += d.Garde->DroitCreerCours() ? 1 : 0;
        }
        benchmark::DoNotOptimize(oui);
    }
    state.SetItemsProcessed(state.iterations() * NombreRequetes);
}

void BM_BaseUnorderedMap(benchmark::State& state)
{
    Donnees& d = D();
    for (auto _ : state) {
        int oui = 0;
        for (int i = 0; i < NombreRequetes; ++i) {
            const Cardinal u = d.Utilisateurs[std::size_t(i) % d.Utilisateurs.size()];
            benchmark::DoNotOptimize(u);
            if (d.StdUtilisateurs.find(u) == d.StdUtilisateurs.end())
                continue;
            const auto a = d.StdAffectations.find((quint64(d.Serveur) << 32) | u);
            if (a == d.StdAffectations.end())
                continue;
            const auto g = d.StdGroupes.find(a->second);
            oui += g != d.StdGroupes.end() && g->second.test(24) ? 1 : 0;
        }
        benchmark::DoNotOptimize(oui);
    }
    state.SetItemsProcessed(state.iterations() * NombreRequetes);
}

BENCHMARK(BM_Garde)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaseUnorderedMap)->Unit(benchmark::kMillisecond);

class TRapporteur : public TRapporteurMediane
{
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (FTemps.count("BM_Garde") && FTemps.count("BM_BaseUnorderedMap"))
            std::printf("\n%-12s %-22s %10.2f x base\n", "BM_Garde", "BM_BaseUnorderedMap",
                        FTemps["BM_Garde"] / FTemps["BM_BaseUnorderedMap"]);
        std::fflush(stdout);
    }

protected:
    void Retenir(const std::string&, const Run&) override {}
};

} // namespace

void InitialiserModule_admin_base();

int main(int argc, char** argv)
{
    InitialiserModule_admin_base();
    TRapporteur rapporteur;
    const int code = ExecuterBenchmarks(argc, argv, rapporteur, [] { Preparer(); });
    return code;
}
