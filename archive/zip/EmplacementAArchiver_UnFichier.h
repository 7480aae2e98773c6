#pragma once
// Pulls one file out of an existing archive, usually into memory, ignoring
// the other parts; adds nothing when an archive is built.

#include "archive/zip/Archive.h"

class TEmplacementAArchiverUnFichier : public TEmplacementAArchiver
{
    CV_CLASSE(TEmplacementAArchiverUnFichier, TEmplacementAArchiver)

    // For extraction into memory from the elements of ANomNoeud.
    explicit TEmplacementAArchiverUnFichier(const QString& ANomNoeud) : FNomNoeud(ANomNoeud)
    {
        SetDestinationExtraction(DESTINATION_STREAM.toString());
    }

    void SetNomNoeud(const QString& ANomNoeud) { FNomNoeud = ANomNoeud; }
    // The entry (or mask) to take, relative to the element's folder.
    const QString& NomFichierAExtraire() const { return FNomFichierAExtraire; }
    void SetNomFichierAExtraire(const QString& ANom) { FNomFichierAExtraire = ANom; }
    // When set, only elements whose Emplacement ends with it (case counts).
    const QString& SousRepertoireEmplacement() const { return FSousRepertoireEmplacement; }
    void SetSousRepertoireEmplacement(const QString& AValeur) { FSousRepertoireEmplacement = AValeur; }

    QString NomNoeud() override { return FNomNoeud; }
    void ExtraireEmplacement(const Ref<IUnZipper>& AUnZipper, const QString& ANomNoeud, const TNoeudXml& AElement,
                             const QString& AEmplacement) override;
    void SimulerExtractionEmplacement(const Ref<IUnZipper>&, const QString&, const TNoeudXml&, const QString&) override {}
    using TEmplacementAArchiver::Initialiser;
    void Initialiser(TCompresseurZipper* ACompresseur) override { ACompresseur->Zipper()->DefinirOption(13); }
    void AjouterALArchive(TCompresseurZipper*) override {}
    TNoeudXml AjouterAuDescriptif(const TNoeudXml&) override { return {}; }

private:
    QString FNomFichierAExtraire;
    QString FNomNoeud;
    QString FSousRepertoireEmplacement;
};
