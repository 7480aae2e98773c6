#include "admin/net/FichierBaseUTI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TNetDatabaseFormatter* CreerFormateur(TStream* AFlux, TFichierNetBase* AFichier)
{
    return Nouveau<TNetFormatterBaseUtilisateurs>(AFlux, AFichier);
}

TNetParametresSaisieMotsDePasse* PSM(TFichierNetBase* AFichier)
{
    auto* base = AFichier ? dynamic_cast<TNetBaseUTI*>(AFichier->GetNetBase()) : nullptr;
    return base ? base->NetParametresSaisieMotsDePasse() : nullptr;
}

// The folder (0700 when made here) and an empty file 0600 when none is
// there yet; an existing file is brought to 0600.
void PreparerFichierPrive(const QString& ANomFichier)
{
    if (ANomFichier.isEmpty())
        return;
    const QFileInfo info(ANomFichier);
    const QString dossier = info.absolutePath();
    if (!QFileInfo::exists(dossier)) {
        if (!QDir().mkpath(dossier))
            return;
        QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QByteArray chemin = QFile::encodeName(info.absoluteFilePath());
    const int h = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (h >= 0) {
        ::fchmod(h, 0600);
        ::close(h);
    }
}

} // namespace

Ref<IResultat> TNetFichierParametresUtilisateurs::Creer(TypeModeOuvertureFichier AMode)
{
    PreparerFichierPrive(GetNomFichier());
    return TFichierNetBaseCommandes::Creer(AMode);
}

Ref<IResultat> TNetFormatterBaseUtilisateurs::LireEnteteMonoFichier(IConstructeurSquelette* AConstructeur, bool AEnteteSeulement)
{
    Ref<IResultat> r = TNetDatabaseFormatter::LireEnteteMonoFichier(AConstructeur, AEnteteSeulement);
    if (auto* base = dynamic_cast<TNetBaseUTI*>(NetBase()); base && !base->ProduitAccepte(ProduitLu()))
        LeverErreurNet<EExceptionLectureStream>(RS_FichierBaseUTI::SMauvaisProduit.Texte());
    return r;
}

TListeNetFormatterClassBaseUtilisateurs::TListeNetFormatterClassBaseUtilisateurs()
    : TListeNetFormatterClass({TNetFormatterBaseUtilisateurs::Classe(), SignatureFichierProfils, true, ProduitBaseUtilisateur, &CreerFormateur},
                              {{TNetFormatterBaseUtilisateurs::Classe(), SignatureFichierProfils, true, ProduitBaseUtilisateur, &CreerFormateur}})
{
}

Ref<IResultat> TNetFichierParametresUtilisateurs::LireParametres(TNetDatabaseFormatter* AFormateur, Int64)
{
    if (ComparerVersionsTroisNumeros(AFormateur->VersionLue(), VersionDe({4, 0, 1})) <= 0)
        return {};
    if (TNetParametresSaisieMotsDePasse* psm = PSM(this))
        psm->Lire(AFormateur);
    return {};
}

Ref<IResultat> TNetFichierParametresUtilisateurs::EcrireParametres(TNetDatabaseFormatter* AFormateur)
{
    if (TNetParametresSaisieMotsDePasse* psm = PSM(this))
        psm->Ecrire(AFormateur);
    return {};
}
