#pragma once
// Files of the external-file store attached to resources, subjects,
// absences, follow-up notes, lateness, exemptions, assignments and course
// memos; the relative path of a document under its element's folder.

#include "model/scolarite/TableOB_DocumentJoint.decl.h"

// The kind of external file that holds the documents of each kind of
// element.
Cardinal GenreFichierExterneDocJoint(TypeGenreDocJoint AGenre);

class TXiDocumentJoint : public TXiDocumentJoint_Base
{
    CV_CLASSE(TXiDocumentJoint, TXiDocumentJoint_Base)

    using TXiDocumentJoint_Base::TXiDocumentJoint_Base;

    TCardinalDynArray ListeDocumentsDElement(Cardinal AElement, TypeGenreDocJoint AGenre) const
    {
        return ListeParGenreEtElement(AGenre, AElement);
    }
    bool AuMoinsUnDocument(const TCardinalDynArray& AElements, TypeGenreDocJoint AGenre) const;
    // Empty when the document or its file is absent.
    QString NomFichier(Cardinal ANumero) const;
    QString NomsFichiers(const TCardinalDynArray& ANumeros) const;
    QString NomFichierSansExtension(Cardinal ANumero) const;
    QString ExtensionFichier(Cardinal ANumero) const;
    // The size of its file (0 when the file is absent);
    // EExceptionArticleInexistant when the document is absent.
    Int64 TailleFichier(Cardinal ANumero) const;
    // The element's Ident, "\" and the name. EExceptionArticleInexistant
    // when the element is absent; Exception when the name is not a plain
    // file name (a folder, "..", a drive), which would leave the element's
    // folder.
    QString CheminRelatif(Cardinal AElement, TypeGenreDocJoint AGenre, const QString& ANomFichier) const;
    // The store holds a file of the kind's external-file kind at that
    // relative path; false for a name that is not a plain file name.
    bool FichierExiste(Cardinal AElement, TypeGenreDocJoint AGenre, const QString& ANomFichier) const;

private:
    TXiClientServeur_* TableDuGenre(TypeGenreDocJoint AGenre) const;
};
