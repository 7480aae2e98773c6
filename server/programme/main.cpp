// orbalis-serveur: the stand-in data server on the command line.
//   orbalis-serveur [--port 21201] [--ecoute 127.0.0.1] [--donnees <folder>] [--base <file>]

#include "server/core/ServeurOrbalis.h"

#include <QCoreApplication>

#include <cstdio>

void InitialiserModule_serveur();

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    InitialiserModule_serveur();

    TypeOptionsServeur options;
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const QString refus = AnalyserOptionsServeur(arguments, options);
    if (!refus.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(refus));
        return 2;
    }
    if (!options.Base.isEmpty()) {
        std::fprintf(stderr, "%s\n", "Option --base : le service d'une base n'est pas disponible sur ce serveur");
        return 2;
    }

    bool genere = false;
    const QString motDePasse = MotDePasseSuperviseur(genere);
    TServeurOrbalis serveur;
    const QString erreur = serveur.Demarrer(options, motDePasse);
    if (!erreur.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(erreur));
        return 1;
    }
    if (serveur.BaseUtilisateurs().Creee() && genere)
        std::printf("Mot de passe de l'utilisateur %s : %s\n", cLoginSuperviseurServeur.data(), qUtf8Printable(motDePasse));
    std::printf("orbalis-serveur à l'écoute sur %s:%u\n", qUtf8Printable(options.Ecoute), unsigned(serveur.Port()));
    std::fflush(stdout);
    return application.exec();
}
