// Downloading a stream of 16 MiB from the stream service of the stand-in
// server in the same process, through the client's transfer manager: the
// packets of 64 KiB go through the remote invocation (requests and answers
// written and read, routed by the interlocutors, each message handed over
// on the next turn of the event loop, the caller in the nested wait), raw
// and compressed; against copying the same bytes over a plain loopback TCP
// socket, measured in the same run.
//
//   bench_transfert_flux [--benchmark_repetitions=N ...]
//
// The summary gives each download's time as a multiple of the socket copy.

#include "server/transfert/ServiceGestionTransfertFluxServeur.h"

#include "app/client/GestionnaireTransfertFluxClient.h"
#include "app/client/InfosFluxTransfert.h"

#include "transport/invocation/GestionnaireInterlocuteurs.h"
#include "transport/invocation/InvocateurInterlocuteur.h"

#include "core/object/DictionnaireExtensions.h"
#include "core/trace/Attente.h"

#include "bench/support/Rapporteur.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <thread>

namespace {

constexpr qsizetype cTaille = 16 * 1024 * 1024;

QByteArray Contenu()
{
    static const char* mots[] = {"cours ", "salle ", "professeur ", "groupe ", "semaine ", "2026 ", "matière ", "lundi "};
    std::mt19937 gen(7);
    QByteArray c;
    c.reserve(cTaille + 16);
    while (c.size() < cTaille)
        c.append(mots[gen() % 8]);
    c.resize(cTaille);
    return c;
}

const QByteArray& Octets()
{
    static const QByteArray octets = Contenu();
    return octets;
}

// One end of a link between two interlocutors of the process: what it is
// given reaches the other end's interlocutor on the next turn of the loop.
class TCanal : public TObjetInterfacable, public virtual IIntermediaire
{
    CV_CLASSE(TCanal, TObjetInterfacable)
    CV_INTERFACES(TCanal, IIntermediaire)

    TCanal() : TObjetInterfacable(TLiberation::ParLeProprietaire) {}

    void Transmettre(const Ref<IIntermediaire>&, const TGUID& S, const TGUID& D, Cardinal N, Integer K, const QByteArray& ADonnees) override
    {
        if (!Autre || !Autre->Local)
            return;
        Ref<IInterlocuteur> local = Autre->Local;
        Ref<IIntermediaire> emetteur(Autre);
        QTimer::singleShot(0, QCoreApplication::instance(), [=] { local->Transmettre(emetteur, S, D, N, K, ADonnees); });
    }

    TCanal* Autre = nullptr;
    Ref<IInterlocuteur> Local;
};

class TConnecteur : public TObjetInterfacable, public virtual IConnecteurInterlocuteur
{
    CV_CLASSE(TConnecteur, TObjetInterfacable)
    CV_INTERFACES(TConnecteur, IConnecteurInterlocuteur)

    explicit TConnecteur(const Ref<IFabriqueInvocateursInterlocuteurs>& AFabrique)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FFabrique(AFabrique)
    {
    }
    bool EstConnecte() override { return true; }
    void Connecter(bool) override {}
    Ref<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override { return FFabrique; }

private:
    Ref<IFabriqueInvocateursInterlocuteurs> FFabrique;
};

struct TBanc
{
    TBanc()
    {
        static int argc = 1;
        static char nom[] = "bench_transfert_flux";
        static char* argv[] = {nom, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        TSingletonDictionnaireExtensions::AjouterExtension(IAttente::IID, NouveauRef<IInterface, TAttenteApplicationConsole>());
        const auto fabrique = NouveauRef<IFabriqueInvocateursInterlocuteurs, TFabriqueInvocateursInterlocuteurs>(0x2004, nullptr);
        Client = NouveauRef<IInterlocuteur, TInterlocuteur>(FonctionsInterlocuteur::PublicationLienDonnees,
                                                            NouveauRef<IInterface, TConnecteur>(fabrique), false);
        Serveur = NouveauRef<IInterlocuteur, TInterlocuteur>(FonctionsInterlocuteur::ServeurAnnonce, nullptr, false);
        auto* service = Nouveau<TServiceGestionTransfertFluxServeur>(Serveur->GetListeProxies());
        service->Producteur = [](Cardinal, TInfosFlux*, TInfosFlux*&) { return Octets(); };
        CanalClient.Autre = &CanalServeur;
        CanalServeur.Autre = &CanalClient;
        CanalClient.Local = Client;
        CanalServeur.Local = Serveur;
        static_cast<TInterlocuteur*>(ObjetDe(Client.Get()))->DeclarerInterlocuteurs(Ref<IIntermediaire>(&CanalClient));
        static_cast<TInterlocuteur*>(ObjetDe(Serveur.Get()))->DeclarerInterlocuteurs(Ref<IIntermediaire>(&CanalServeur));
        // The announcements cross on the next turns of the loop.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        Gestion = NouveauRef<IGestionnaireInterlocuteurs, TGestionnaireInterlocuteurs>();
        Gestion->Publier(Client);
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, Ref<IInterface>(Gestion));
        InterlocuteurDeNumeroObligatoire(FonctionsInterlocuteur::ServeurDonnees, FonctionsInterlocuteur::LienDonnees)->ChargerProxies();
        Gestionnaire = NouveauRef<IGestionnaireTransfertFluxClient, TGestionnaireTransfertFluxClient>(65536);
    }

    QByteArray Telecharger(bool AEnClair)
    {
        TInfosFlux demande(AEnClair);
        QByteArray recu;
        TInfosFlux* produit = nullptr;
        Gestionnaire->RecevoirFlux(recu, &demande, FonctionsInterlocuteur::ServeurDonnees, FonctionsInterlocuteur::LienDonnees,
                                   nullptr, produit);
        Liberer(produit);
        return recu;
    }

    TCanal CanalClient;
    TCanal CanalServeur;
    Ref<IInterlocuteur> Client;
    Ref<IInterlocuteur> Serveur;
    Ref<IGestionnaireInterlocuteurs> Gestion;
    Ref<IGestionnaireTransfertFluxClient> Gestionnaire;
};

TBanc& Banc()
{
    static TBanc* banc = new TBanc;
    return *banc;
}

void Telechargement(benchmark::State& AEtat, bool AEnClair)
{
    TBanc& banc = Banc();
    if (banc.Telecharger(AEnClair) != Octets()) {
        AEtat.SkipWithError("bytes differ");
        return;
    }
    for (auto _ : AEtat) {
        QByteArray recu = banc.Telecharger(AEnClair);
        benchmark::DoNotOptimize(recu.data());
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * cTaille);
}

void BM_TelechargementBrut(benchmark::State& AEtat) { Telechargement(AEtat, true); }
void BM_TelechargementCompresse(benchmark::State& AEtat) { Telechargement(AEtat, false); }

// The baseline: the same bytes written by a thread on one end of a loopback
// TCP connection and read whole on the other into a buffer of their size.
void BM_BaseSocketBoucleLocale(benchmark::State& AEtat)
{
    const int ecoute = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t longueur = sizeof(adresse);
    if (::bind(ecoute, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) != 0 || ::listen(ecoute, 1) != 0
        || ::getsockname(ecoute, reinterpret_cast<sockaddr*>(&adresse), &longueur) != 0) {
        AEtat.SkipWithError("no loopback socket");
        ::close(ecoute);
        return;
    }
    const int client = ::socket(AF_INET, SOCK_STREAM, 0);
    if (::connect(client, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) != 0) {
        AEtat.SkipWithError("no connection");
        ::close(client);
        ::close(ecoute);
        return;
    }
    const int serveur = ::accept(ecoute, nullptr, nullptr);
    const QByteArray& octets = Octets();
    for (auto _ : AEtat) {
        std::thread ecrivain([&] {
            qsizetype fait = 0;
            while (fait < octets.size()) {
                const ssize_t n = ::send(serveur, octets.constData() + fait, std::size_t(octets.size() - fait), 0);
                if (n <= 0)
                    return;
                fait += n;
            }
        });
        QByteArray recu(cTaille, Qt::Uninitialized);
        qsizetype lu = 0;
        while (lu < cTaille) {
            const ssize_t n = ::recv(client, recu.data() + lu, std::size_t(cTaille - lu), 0);
            if (n <= 0)
                break;
            lu += n;
        }
        ecrivain.join();
        benchmark::DoNotOptimize(recu.data());
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * cTaille);
    ::close(serveur);
    ::close(client);
    ::close(ecoute);
}

BENCHMARK(BM_BaseSocketBoucleLocale)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TelechargementBrut)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TelechargementCompresse)->Unit(benchmark::kMillisecond)->UseRealTime();

class TRapporteur : public TRapporteurMediane
{
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const std::string base = "BM_BaseSocketBoucleLocale/real_time";
        std::printf("\n%-40s %10s\n", "Mesure (16 MiB)", "x socket");
        for (const char* mesure : {"BM_TelechargementBrut/real_time", "BM_TelechargementCompresse/real_time"})
            if (FTemps.count(mesure) && FTemps.count(base))
                std::printf("%-40s %10.2f\n", mesure, FTemps[mesure] / FTemps[base]);
        std::fflush(stdout);
    }

protected:
    void Retenir(const std::string&, const Run&) override {}
};

} // namespace

void InitialiserModule_serveur_transfert();

int main(int argc, char** argv)
{
    InitialiserModule_serveur_transfert();
    TRapporteur rapporteur;
    return ExecuterBenchmarks(argc, argv, rapporteur, [] {});
}
