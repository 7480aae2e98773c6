#include "BaseEssai.h"

#include "netbase/base/FichiersBase.h"

#include "core/serialization/Compresseur.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// An archive writer that keeps what it is given: entry names made relative
// as the real one makes them, the bytes of the streams, and a failure to
// raise on a chosen file.
class TCompresseurEssai : public TCompresseurZip
{
    CV_CLASSE(TCompresseurEssai, TCompresseurZip)

public:
    explicit TCompresseurEssai(const QString& ABaseDirectory) : FBaseDirectory(QDir(ABaseDirectory).absolutePath() + u'/') {}

    void OuvrirArchive(const QString&, bool) override {}
    bool AjouterFichier(const QString& ANomFichierDisque, bool AAvecBaseDirectory,
                        const Ref<ITransformateurNomFichierAAjouter>&) override
    {
        if (ANomFichierDisque.endsWith(Refus)) {
            if (EchecOuverture)
                throw EFOpenError(QStringLiteral("ouverture"));
            throw Exception(QStringLiteral("disque plein"));
        }
        if (!QFile::exists(ANomFichierDisque))
            return false;
        QFile f(ANomFichierDisque);
        if (!f.open(QIODevice::ReadOnly))
            throw EFOpenError(ANomFichierDisque);
        Entrees.append({Relatif(ANomFichierDisque, AAvecBaseDirectory), f.readAll()});
        return true;
    }
    bool AjouterFichierDepuisStream(const QString& ANomFichier, TStream* AStream, bool AAvecBaseDirectory) override
    {
        QByteArray octets(AStream->Size(), Qt::Uninitialized);
        AStream->SetPosition(0);
        AStream->ReadBuffer(octets.data(), octets.size());
        Entrees.append({Relatif(ANomFichier, AAvecBaseDirectory), octets});
        return true;
    }

    QList<std::pair<QString, QByteArray>> Entrees;
    QString Refus = QStringLiteral("\x01");
    bool EchecOuverture = true;

private:
    QString Relatif(const QString& ANom, bool AAvecBaseDirectory) const
    {
        return AAvecBaseDirectory ? ANom.mid(FBaseDirectory.size()) : ANom;
    }

    QString FBaseDirectory;
};

struct Dossier
{
    QTemporaryDir Temporaire;
    QDir D{Temporaire.path()};
    QString Nom = D.filePath(QStringLiteral("Ecole.orb"));
    Dossier()
    {
        EXPECT_TRUE(QDir().mkpath(FichiersBase::DossierUtilisateurs(Nom)));
        FichiersBase::EcrireFichierAtomique(D.filePath(QStringLiteral("Ecole/UTILISATEURS/02_00000001_04.util")), "u2");
        FichiersBase::EcrireFichierAtomique(D.filePath(QStringLiteral("Ecole/UTILISATEURS/01_00000001_04.util")), "u1");
    }
};

QStringList Noms(const TCompresseurEssai& AZip)
{
    QStringList noms;
    for (const auto& [nom, octets] : AZip.Entrees)
        noms.append(nom);
    return noms;
}

const QStringList NomsAttendus = {QStringLiteral("Ecole.orb"), QStringLiteral("Ecole/UTILISATEURS/01_00000001_04.util"),
                                  QStringLiteral("Ecole/UTILISATEURS/02_00000001_04.util")};

} // namespace

TEST(ArchiveBase, BaseOuverteDepuisSonFluxPuisFichiersUtilisateur)
{
    Dossier d;
    Base source;
    source.Remplir(3);
    source.Net->SetNomFichier(d.Nom, false);
    source.Net->DefinirEtat(EtatNetBase::CreationFichiersPermise);
    source.Net->OuvrirFichiers({TypeModeOuvertureFichier::GOF_LectureEcritureExclusive}, nullptr, nullptr);
    ASSERT_EQ(source.Net->ModeObtenu(), TypeModeOuvertureFichier::GOF_LectureEcritureExclusive);
    source.Net->EcrireBaseDansFichiers();

    auto* zip = Nouveau<TCompresseurEssai>(d.D.path());
    EXPECT_TRUE(source.Net->ZipperBase(zip, true));
    EXPECT_EQ(Noms(*zip), NomsAttendus);
    QFile f(d.Nom);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(zip->Entrees.at(0).second, f.readAll());
    EXPECT_EQ(zip->Entrees.at(1).second, QByteArray("u1"));

    // Without the user files, the base file alone.
    zip->Entrees.clear();
    EXPECT_TRUE(source.Net->ZipperBase(zip, false));
    EXPECT_EQ(Noms(*zip), QStringList{QStringLiteral("Ecole.orb")});
    Liberer(zip);
}

TEST(ArchiveBase, BaseParSonNomEtFichierManquant)
{
    Dossier d;
    FichiersBase::EcrireFichierAtomique(d.Nom, "base");
    auto* zip = Nouveau<TCompresseurEssai>(d.D.path());
    EXPECT_TRUE(FichiersBase::ZipperFichiersBaseDeNom(d.Nom, zip, true));
    EXPECT_EQ(Noms(*zip), NomsAttendus);
    EXPECT_EQ(zip->Entrees.at(0).second, QByteArray("base"));

    // A listed file gone meanwhile: the others are still added, the answer is false.
    zip->Entrees.clear();
    const QStringList liste = {d.D.filePath(QStringLiteral("Ecole/UTILISATEURS/absent.util")), d.Nom};
    EXPECT_FALSE(FichiersBase::ZipperFichiersBase(d.Nom, zip, nullptr, liste));
    EXPECT_EQ(Noms(*zip), QStringList{QStringLiteral("Ecole.orb")});
    Liberer(zip);
}

TEST(ArchiveBase, EchecsDeLArchiveEnExceptionsNet)
{
    Dossier d;
    FichiersBase::EcrireFichierAtomique(d.Nom, "base");
    struct Cas
    {
        bool ouverture;
        QString message;
    };
    const Cas cas[] = {
        {true, QStringLiteral("La base %1 est en cours d'utilisation ou vos droits sur le fichier sont insuffisants.").arg(d.Nom)},
        {false, QStringLiteral("disque plein")},
    };
    for (const Cas& c : cas) {
        auto* zip = Nouveau<TCompresseurEssai>(d.D.path());
        zip->Refus = QStringLiteral("02_00000001_04.util");
        zip->EchecOuverture = c.ouverture;
        try {
            FichiersBase::ZipperFichiersBaseDeNom(d.Nom, zip, true);
            ADD_FAILURE() << "aucune exception";
        } catch (const EExceptionNet& E) {
            EXPECT_EQ(E.Message(), c.message);
        }
        Liberer(zip);
    }
}
