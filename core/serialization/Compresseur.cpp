#include "core/serialization/Compresseur.h"

#include "compat/rtl/SysUtils.h"

void TCompresseurZip::Initialiser()
{
    inherited::Initialiser();
    // Opened here rather than in the constructor, where the writer's own
    // OuvrirArchive could not be reached yet.
    if (!FNomFichierZip.isEmpty())
        OuvrirArchive(FNomFichierZip, FForcerExtensionZip);
}

bool TCompresseurZip::AjouterFichierDepuisStream(const QString&, TStream*, bool)
{
    return false;
}

QString TCompresseurZip::NomArchive(const QString& ANomFichierZip, bool AForcerExtensionZip)
{
    const QString extension = ExtractFileExt(ANomFichierZip);
    if (AForcerExtensionZip ? !SameText(extension, QStringLiteral(".zip")) : extension.isEmpty())
        return ANomFichierZip + QStringLiteral(".zip");
    return ANomFichierZip;
}
