#include "netbase/fichier/FichierReseau.h"

#include "netbase/base/FichiersBase.h"

#include "compat/nls/Encodages.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cv_fichierreseau {

// A handle stream that can be pointed at a new handle after a rename.
class TFluxHandle : public THandleStream
{
    CV_CLASSE(TFluxHandle, THandleStream)

    explicit TFluxHandle(int AHandle) : THandleStream(AHandle) {}
    void SetHandle(int AHandle) { FHandle = AHandle; }
};

QByteArray Chemin(const QString& ANom)
{
    return QFile::encodeName(ANom);
}

bool PoserVerrou(int AHandle, off_t AOctet, short AType)
{
    struct flock v = {};
    v.l_type = AType;
    v.l_whence = SEEK_SET;
    v.l_start = AOctet;
    v.l_len = 1;
    v.l_pid = 0;
    return ::fcntl(AHandle, F_OFD_SETLK, &v) == 0;
}

bool ModeEcriture(TypeModeOuvertureFichier AMode)
{
    return AMode == TypeModeOuvertureFichier::GOF_LectureEcriture || AMode == TypeModeOuvertureFichier::GOF_LectureEcritureExclusive;
}

} // namespace cv_fichierreseau

using namespace cv_fichierreseau;

TFichierReseau::TFichierReseau(TStream* AFlux, bool AProprietaireFlux) : FFlux(AFlux), FProprietaireFlux(AProprietaireFlux)
{
    FFormateur = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), FFlux);
}

TFichierReseau::TFichierReseau(const QString& ANomFichier, TypeModeOuvertureFichier AMode, bool ACreer, bool AEcraser,
                               bool AReessayer)
    : FNomFichier(QFileInfo(ANomFichier).absoluteFilePath()), FMode(AMode)
{
    if (!ACreer && !QFileInfo::exists(FNomFichier))
        throw EFCreateError(Format(RS_FichierReseau::SCreationImpossible.Texte(), {FNomFichier}));
    // A lock held by another opener is waited for a little, never for ever.
    for (Integer essai = 1;; ++essai) {
        try {
            Ouvrir(ACreer, AEcraser);
            break;
        } catch (const EFCreateError&) {
            LibererHandles();
            if (!AReessayer || essai >= NombreEssaisOuverture)
                throw;
            QThread::msleep(PauseEssaiOuvertureMs);
        }
    }
    auto* flux = Nouveau<TFluxHandle>(FHandle);
    FFlux = flux;
    FProprietaireFlux = true;
    FFormateur = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), FFlux);
}

TFichierReseau::~TFichierReseau()
{
    FFormateur = nullptr;
    if (FProprietaireFlux)
        Liberer(FFlux);
    LibererHandles();
}

void TFichierReseau::LibererHandles()
{
    if (FHandle >= 0)
        ::close(FHandle);
    if (FHandleVerrou >= 0)
        ::close(FHandleVerrou);
    FHandle = -1;
    FHandleVerrou = -1;
}

QString TFichierReseau::NomFichierVerrou(const QString& ANomFichier)
{
    const QFileInfo info(ANomFichier);
    return QDir(info.absolutePath()).filePath(info.completeBaseName() + QStringLiteral(".sem"));
}

void TFichierReseau::Ouvrir(bool ACreer, bool AEcraser)
{
    const QString erreur = Format(RS_FichierReseau::SCreationImpossible.Texte(), {FNomFichier});
    const bool existe = QFileInfo::exists(FNomFichier);
    if (!existe && !ACreer)
        throw EFCreateError(erreur);
    if (!existe && !QDir().mkpath(QFileInfo(FNomFichier).absolutePath()))
        throw EFCreateError(erreur);
    Verrouiller();
    if (!existe || AEcraser)
        EcrireFichierAtomique(FNomFichier, nullptr, 0);
    OuvrirHandle();
}

void TFichierReseau::Verrouiller()
{
    const QString erreur = Format(RS_FichierReseau::SCreationImpossible.Texte(), {FNomFichier});
    const QByteArray verrou = Chemin(NomFichierVerrou(FNomFichier));
    FHandleVerrou = ::open(verrou.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (FHandleVerrou < 0 && !ModeEcriture(FMode)) {
        // A base on a medium we may not write to is still read: with the
        // lock file when it exists, else without locks (nobody can write it).
        FHandleVerrou = ::open(verrou.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (FHandleVerrou < 0 && (errno == EROFS || errno == EACCES || errno == ENOENT))
            return;
    }
    if (FHandleVerrou < 0)
        throw EFCreateError(erreur);
    const bool exclusif = FMode == TypeModeOuvertureFichier::GOF_LectureEcritureExclusive;
    if (!PoserVerrou(FHandleVerrou, 0, exclusif ? F_WRLCK : F_RDLCK))
        throw EFCreateError(erreur);
    if (ModeEcriture(FMode)) {
        if (!PoserVerrou(FHandleVerrou, 1, F_WRLCK))
            throw EFCreateError(erreur);
    } else if (FMode != TypeModeOuvertureFichier::GOF_LectureSeule) {
        if (!PoserVerrou(FHandleVerrou, 1, F_RDLCK))
            throw EFCreateError(erreur);
    }
}

void TFichierReseau::OuvrirHandle()
{
    const int drapeaux = (ModeEcriture(FMode) ? O_RDWR : O_RDONLY) | O_CLOEXEC;
    const int h = ::open(Chemin(FNomFichier).constData(), drapeaux);
    if (h < 0)
        throw EFCreateError(Format(RS_FichierReseau::SCreationImpossible.Texte(), {FNomFichier}));
    if (FHandle >= 0)
        ::close(FHandle);
    FHandle = h;
}

bool TFichierReseau::EstValide() const
{
    struct stat s;
    return FHandle >= 0 && ::fstat(FHandle, &s) == 0;
}

void TFichierReseau::Flush()
{
    if (FHandle >= 0 && ::fsync(FHandle) != 0)
        throw EWriteError();
}

void TFichierReseau::EcrireFichierAtomique(const QString& ANomFichier, const void* ADonnees, Int64 ATaille)
{
    FichiersBase::EcrireFichierAtomique(ANomFichier, QByteArray::fromRawData(static_cast<const char*>(ADonnees), qsizetype(ATaille)));
}

void TFichierReseau::Remplacer(const void* ADonnees, Int64 ATaille)
{
    if (FHandle < 0) {
        FFlux->SetSize(0);
        FFlux->SetPosition(0);
        FFlux->WriteBuffer(ADonnees, ATaille);
        return;
    }
    EcrireFichierAtomique(FNomFichier, ADonnees, ATaille);
    try {
        OuvrirHandle();
    } catch (const Exception&) {
        throw EWriteError();
    }
    static_cast<TFluxHandle*>(FFlux)->SetHandle(FHandle);
    FFlux->Seek(0, TSeekOrigin::soEnd);
}

bool TFichierReseau::MemeFichier(const QString& A, const QString& B)
{
    return FichiersBase::MemeFichier(A, B);
}
