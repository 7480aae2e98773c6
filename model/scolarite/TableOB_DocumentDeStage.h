#pragma once
// The documents attached to internship offers and internships, each held
// in an external file of kind 9 under the folder of its owner.

#include "model/scolarite/TableOB_DocumentDeStage.decl.h"

// The kind of external file of internship documents.
inline constexpr Cardinal CGenreFichierExterneDocumentDeStage = 9;

class TXiDocumentDeStage : public TXiDocumentDeStage_Base
{
    CV_CLASSE(TXiDocumentDeStage, TXiDocumentDeStage_Base)

    using TXiDocumentDeStage_Base::TXiDocumentDeStage_Base;

    TCardinalDynArray ListeParReference(Cardinal AReference, TypeTableReference AGenre) const
    {
        return ListeParGenreEtReference(AGenre, AReference);
    }
    TCardinalDynArray ListeDeLOffre(Cardinal AOffre) const { return ListeParReference(AOffre, TypeTableReference::TR_OffreDeStage); }
    // The offer's documents, then the internship's own.
    TCardinalDynArray ListeDuStage(Cardinal AStage) const;
    QString NomFichier(Cardinal ANumero) const;
    QString NomSansExtension(Cardinal ANumero) const;
    QString NomsFichiers(const TCardinalDynArray& ANumeros) const;
    QString NomsFichiersDuStage(Cardinal AStage) const
    {
        return NomsFichiers(ListeParReference(AStage, TypeTableReference::TR_Stage));
    }
    QString NomsFichiersDeLOffre(Cardinal AOffre) const { return NomsFichiers(ListeDeLOffre(AOffre)); }
    // 0 when the document or its file is absent.
    Int64 TailleFichier(Cardinal ANumero) const;
    QString ExtensionSurClient(Cardinal ANumero) const;
    // "OffStage\<Ident>\<name>" for an offer, "<Ident>\<name>" for an
    // internship; empty for an absent owner, another kind, or a name that is
    // not a plain file name (a folder, "..", a drive), which would leave the
    // owner's folder.
    QString CheminRelatif(Cardinal AReference, TypeTableReference AGenre, const QString& ANomFichier) const;
    bool FichierExistePourStage(Cardinal AStage, const QString& ANomFichier) const;
};
