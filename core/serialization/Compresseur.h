#pragma once
// The contract of a zip-archive writer: open an archive by name, add files
// from disk under the name a base folder or a transformer gives them, add
// content from streams. The concrete writer derives from it; archive
// builders are written against this base.

#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/Classes.h"

#include <QString>

// Gives the name a disk file takes inside the archive.
struct ITransformateurNomFichierAAjouter : virtual IInterface
{
    CV_INTERFACE(ITransformateurNomFichierAAjouter, IInterface, "{5B49BC2C-043F-4B8A-BC88-3C39DB485BD6}")
    virtual QString NomDansArchive(const QString& ANomFichierDisque, const QString& ABaseDirectory, bool AAvecBaseDirectory) = 0;
};

class TCompresseurZip : public TObject
{
    CV_CLASSE(TCompresseurZip, TObject)

    // A name opens the archive once the object is built (Nouveau); with an
    // empty one, the owner opens it later.
    explicit TCompresseurZip(const QString& ANomFichierZip = QString(), bool AForcerExtensionZip = false)
        : FNomFichierZip(ANomFichierZip), FForcerExtensionZip(AForcerExtensionZip)
    {
    }
    // A writer that overrides it calls this one first.
    void Initialiser() override;

    // With AForcerExtensionZip, ".zip" is appended unless the name ends with
    // it (in any case); without, only to a name that has no extension.
    virtual void OuvrirArchive(const QString& ANomFichierZip, bool AForcerExtensionZip) = 0;
    // False, adding nothing, when the disk file does not exist. The name in
    // the archive is the transformer's answer when there is one, else, with
    // AAvecBaseDirectory, the disk path less the writer's base folder.
    virtual bool AjouterFichier(const QString& ANomFichierDisque, bool AAvecBaseDirectory,
                                const Ref<ITransformateurNomFichierAAjouter>& ATransformateur) = 0;
    // Here: adds nothing and answers false.
    virtual bool AjouterFichierDepuisStream(const QString& ANomFichier, TStream* AStream, bool AAvecBaseDirectory);

protected:
    // The archive's file name by the rule of OuvrirArchive, for the writers.
    static QString NomArchive(const QString& ANomFichierZip, bool AForcerExtensionZip);

private:
    QString FNomFichierZip;
    bool FForcerExtensionZip;
};
