#include "archive/zip/CompresseurZipper.h"

#include "compat/rtl/SysUtils.h"

#include <QDir>
#include <QFileInfo>

void TCompresseurZipper::OuvrirArchive(const QString& ANomFichierZip, bool AForcerExtensionZip)
{
    FZipper->OuvrirFichier(NomArchive(ANomFichierZip, AForcerExtensionZip));
}

QString TCompresseurZipper::NomDansArchive(const QString& ANom, bool AAvecBaseDirectory) const
{
    if (!AAvecBaseDirectory)
        return ANom;
    return ANom.mid(IncludeTrailingPathDelimiter(FBaseDirectory).size());
}

bool TCompresseurZipper::AjouterFichier(const QString& ANomFichierDisque, bool AAvecBaseDirectory,
                                        const Ref<ITransformateurNomFichierAAjouter>& ATransformateur)
{
    if (!QFileInfo(ANomFichierDisque).isFile())
        return false;
    const QString nom = ATransformateur ? ATransformateur->NomDansArchive(ANomFichierDisque, FBaseDirectory, AAvecBaseDirectory)
                                        : NomDansArchive(ANomFichierDisque, AAvecBaseDirectory);
    if (FZipper->IndiceFichier(nom) >= 0)
        FFichiersEnDouble.append(ANomFichierDisque);
    else
        FZipper->AjouterFichierDisque(ANomFichierDisque, nom);
    ++FNombreFichiersArchives;
    return true;
}

Integer TCompresseurZipper::AjouterFichiersAvecFiltre(const QString& ARepertoire, const QString& AFiltre,
                                                      const QStringList& ARepertoiresAFiltrer, bool AAvecBaseDirectory,
                                                      const Ref<ITransformateurNomFichierAAjouter>& ATransformateur)
{
    QString dossier = ARepertoire;
    dossier.replace(u'\\', u'/');
    if (!FBaseDirectory.isEmpty() && !dossier.contains(FBaseDirectory))
        dossier = IncludeTrailingPathDelimiter(FBaseDirectory) + dossier;
    Integer n = 0;
    const QFileInfoList entrees = QDir(dossier).entryInfoList(QStringList{AFiltre == u"*.*" ? QStringLiteral("*") : AFiltre},
                                                              QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                                              QDir::Name);
    for (const QFileInfo& e : entrees) {
        // Walks never follow a symbolic link out of the tree being archived.
        if (e.isSymLink())
            continue;
        if (e.isDir()) {
            bool filtre = false;
            for (const QString& r : ARepertoiresAFiltrer)
                filtre = filtre || SameText(r, e.fileName());
            if (!filtre)
                n += AjouterFichiersAvecFiltre(e.filePath(), AFiltre, ARepertoiresAFiltrer, AAvecBaseDirectory, ATransformateur);
        } else if (AjouterFichier(e.filePath(), AAvecBaseDirectory, ATransformateur))
            ++n;
    }
    return n;
}

bool TCompresseurZipper::AjouterFichierDepuisStream(const QString& ANomFichier, TStream* AStream, bool AAvecBaseDirectory)
{
    auto* fichier = dynamic_cast<TFileStream*>(AStream);
    if (fichier && !QFileInfo(ANomFichier).isFile())
        return false;
    const QString nom = NomDansArchive(ANomFichier, AAvecBaseDirectory);
    const bool dejaLa = FZipper->IndiceFichier(nom) >= 0;
    if (dejaLa && fichier)
        FFichiersEnDouble.append(ANomFichier);
    FZipper->AjouterFlux(nom, AStream);
    if (fichier && !dejaLa) {
        const QDateTime date = QFileInfo(fichier->FileName()).lastModified();
        if (date.isValid())
            FZipper->ChangerDateDerniereModification(FZipper->NombreFichiers() - 1, TDateTime::FromQDateTime(date));
    }
    ++FNombreFichiersArchives;
    return true;
}
