#include "BaseEssai.h"

#include <QDir>
#include <QTemporaryDir>

#include <random>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The child's loop: the base rewritten with 10 or 11 articles in turn,
// each time followed by large command sections appended to it.
[[noreturn]] void EcrireSansFin(const QString& ANom)
{
    try {
        Base b;
        b.Net->SetVersionBase(VersionDe({2026, 1, 0, 7}), false);
        b.Net->SetNomFichier(ANom, false);
        b.Net->OuvrirFichiers({TypeModeOuvertureFichier::GOF_LectureEcriture}, nullptr, nullptr);
        TMemoryStream m;
        TNetDatabaseFormatter f(TEncoding::UTF8(), &m, nullptr);
        f.EcrireCommandes(QByteArray(256 * 1024, 'c'));
        TypeCommandeSerialisee commande;
        commande.Flux = QByteArray(static_cast<const char*>(m.Memory()), m.Size());
        commande.Actions.Inclure(TypeActionCommandeSerialisee::ACS_EcritureDansFichier);
        for (int tour = 0;; ++tour) {
            b.Xi->Vider();
            for (int i = 1; i <= 10 + tour % 2; ++i) {
                TypeArticleEssai a;
                a.Ident = Cardinal(i);
                a.Nom = QStringLiteral("salle %1").arg(i);
                (void)b.Xi->AppliquerCreation(&a); // a fresh table refuses nothing
            }
            b.Net->EcrireBaseDansFichiers();
            b.Net->Fichier()->EcrireCommandes({commande, commande, commande});
        }
    } catch (...) {
    }
    ::_exit(3);
}

} // namespace

TEST(ArretBrutal, LaBaseResteLisibleQuandLEcrivainEstTue)
{
    QTemporaryDir dossier;
    const QString nom = QDir(dossier.path()).filePath(QStringLiteral("Ecole.orb"));
    {
        Base source;
        source.Remplir(10);
        source.Net->CreerBase(nom, {TypeModeOuvertureFichier::GOF_LectureEcriture});
    }
    std::mt19937 alea(20261217);
    std::uniform_int_distribution<int> delai(0, 15000);
    int tronquees = 0;
    for (int essai = 0; essai < 200; ++essai) {
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0)
            EcrireSansFin(nom);
        ::usleep(useconds_t(delai(alea)));
        ::kill(enfant, SIGKILL);
        int statut = 0;
        ::waitpid(enfant, &statut, 0);
        ASSERT_TRUE(WIFSIGNALED(statut)) << "l'écrivain s'est arrêté seul";

        Base lecteur;
        Ref<IResultat> r;
        try {
            r = lecteur.Net->LireBaseDepuisFichiers(nom);
        } catch (const Exception& E) {
            FAIL() << "essai " << essai << " : " << E.Message().toStdString();
        }
        const Cardinal n = lecteur.Xi->NbArticles();
        EXPECT_TRUE(n == 10 || n == 11) << "essai " << essai << " : " << n;
        if (r && TexteDuResultat(r.Get(), false, QStringLiteral("\n")).contains(QStringLiteral("incomplète"))) {
            ++tronquees;
            EXPECT_TRUE(lecteur.Net->EtatDefini(EtatNetBase::ReecritureComplete));
        }
    }
    RecordProperty("ajouts_tronques", tronquees);
}
