#pragma once
// The compressor of the archive builds: adds disk files, folder trees and
// streams to a zip writer under names relative to a base folder, and counts
// what it adds. A disk file whose name the zip already holds under another
// case is counted, not added, and remembered, so that the build can name
// the files it had to leave out.

#include "compat/zip/Zip.h"
#include "core/serialization/Compresseur.h"

#include <QString>
#include <QStringList>

class TCompresseurZipper : public TCompresseurZip
{
    CV_CLASSE(TCompresseurZipper, TCompresseurZip)

    // Opens ANomFichierZip on the writer by the extension rule.
    TCompresseurZipper(const QString& ANomFichierZip, const Ref<IZipper>& AZipper, bool AForcerExtensionZip)
        : TCompresseurZip(ANomFichierZip, AForcerExtensionZip), FZipper(AZipper)
    {
    }
    // Over a writer the caller already opened.
    explicit TCompresseurZipper(const Ref<IZipper>& AZipper) : FZipper(AZipper) {}

    void OuvrirArchive(const QString& ANomFichierZip, bool AForcerExtensionZip) override;
    bool AjouterFichier(const QString& ANomFichierDisque, bool AAvecBaseDirectory,
                        const Ref<ITransformateurNomFichierAAjouter>& ATransformateur) override;
    bool AjouterFichierDepuisStream(const QString& ANomFichier, TStream* AStream, bool AAvecBaseDirectory) override;
    // Files below ARepertoire matching AFiltre, sub-folders named in
    // ARepertoiresAFiltrer skipped at every depth; answers the count added.
    Integer AjouterFichiersAvecFiltre(const QString& ARepertoire, const QString& AFiltre, const QStringList& ARepertoiresAFiltrer,
                                      bool AAvecBaseDirectory, const Ref<ITransformateurNomFichierAAjouter>& ATransformateur);

    // The name opened for ANomFichierZip.
    static QString NomArchiveOuverte(const QString& ANomFichierZip, bool AForcerExtensionZip)
    {
        return NomArchive(ANomFichierZip, AForcerExtensionZip);
    }

    const Ref<IZipper>& Zipper() const { return FZipper; }
    const QString& BaseDirectory() const { return FBaseDirectory; }
    void SetBaseDirectory(const QString& ARepertoire) { FBaseDirectory = ARepertoire; }
    Integer NombreFichiersArchives() const { return FNombreFichiersArchives; }
    // Disk files left out because the zip held their name under another case.
    const QStringList& FichiersEnDouble() const { return FFichiersEnDouble; }

private:
    QString NomDansArchive(const QString& ANom, bool AAvecBaseDirectory) const;

    Ref<IZipper> FZipper;
    QString FBaseDirectory;
    Integer FNombreFichiersArchives = 0;
    QStringList FFichiersEnDouble;
};
