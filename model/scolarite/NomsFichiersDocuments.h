#pragma once
// File names that the user gives for a document attached to an element:
// the document's relative path is made of the element's folder and that
// name, so a name must stay a plain name in that folder.

#include "compat/rtl/Format.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/SysUtils.h"

#include <QString>
#include <QStringList>

namespace RS_NomsFichiersDocuments {
CV_RESOURCESTRING(NomsFichiersDocuments, SNomFichierInvalide,
                  "Le nom de fichier \"%s\" n'est pas valide : il ne doit désigner aucun dossier.")
} // namespace RS_NomsFichiersDocuments

// Not empty, neither "." nor "..", and without a folder separator or a
// drive.
inline bool EstNomFichierSimple(const QString& ANom)
{
    return !ANom.isEmpty() && ANom != QStringLiteral(".") && ANom != QStringLiteral("..") && !ANom.contains(u'\\') &&
           !ANom.contains(u'/') && !ANom.contains(u':');
}

// Raises Exception when the name is not a plain name.
inline void VerifierNomFichierSimple(const QString& ANom)
{
    if (!EstNomFichierSimple(ANom))
        throw Exception(Format(RS_NomsFichiersDocuments::SNomFichierInvalide.Texte(), {ANom}));
}

// The names joined by ", ", empty names included.
inline QString JoindreNomsFichiers(const QStringList& ANoms)
{
    QString texte;
    for (const QString& nom : ANoms) {
        if (!texte.isEmpty())
            texte += QStringLiteral(", ");
        texte += nom;
    }
    return texte;
}
