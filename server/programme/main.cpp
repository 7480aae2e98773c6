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

    // The supervisor's password may be a setting; every other one, and the
    // supervisor's without it, is drawn for the first start and printed once.
    const QString reglage = qEnvironmentVariable("ORBALIS_SERVEUR_MOT_DE_PASSE");
    QList<std::pair<QString, QString>> tires;
    const auto motsDePasse = [&](const QString& ALogin) {
        if (ALogin == u"SPR" && !reglage.isEmpty())
            return reglage;
        const QString motDePasse = MotDePasseAleatoire();
        tires.append({ALogin, motDePasse});
        return motDePasse;
    };
    TServeurOrbalis serveur;
    const QString erreur = serveur.Demarrer(options, motsDePasse);
    if (!erreur.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(erreur));
        return 1;
    }
    for (const auto& [login, motDePasse] : std::as_const(tires))
        std::printf("Mot de passe de l'utilisateur %s : %s\n", qUtf8Printable(login), qUtf8Printable(motDePasse));
    std::printf("orbalis-serveur à l'écoute sur %s:%u\n", qUtf8Printable(options.Ecoute), unsigned(serveur.Port()));
    std::fflush(stdout);
    return application.exec();
}
