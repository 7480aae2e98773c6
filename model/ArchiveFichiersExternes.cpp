#include "model/ArchiveFichiersExternes.h"

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/Format.h"

QString NomNoeudArchiveGenre(Integer AGenre)
{
    // Index = kind; null where a kind has no folder. Kinds 2 and 11, 5 and
    // 21, 12 and 16 share theirs; "FormatImpresion" is the stored spelling.
    static const char* const noms[] = {
        nullptr,
        "DocJoints",
        "Courriers",
        "Archives",
        "FormatImpresion",
        "Base",
        nullptr,
        "DocJointEtablissement",
        "RapportDImport",
        "DocJointStage",
        "Photos",
        "Courriers",
        "QCM",
        "DocJointEleve",
        "Devoirs",
        nullptr,
        "QCM",
        "PJMessage",
        "DocumentCasier",
        "PJIncident",
        "DocJointEvaluation",
        "Base",
        "DocJointMatiere",
        "SignatureEmail",
        "DocJointAbsence",
        "DocJointSuiviEtudiant",
        "FormatImportExport",
        "PJTAFEleve",
        "DocJointRetard",
        "DocJointDispense",
        "DocJointDevoir",
        "DocJointMemoCours",
    };
    if (AGenre >= 0 && AGenre < Integer(std::size(noms)) && noms[AGenre])
        return QString::fromLatin1(noms[AGenre]);
    throw Exception(Format(QString(RS_ArchiveFichiersExternes::SPasDeCorrespondance), {AGenre}));
}
