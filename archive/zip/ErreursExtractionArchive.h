#pragma once
// The refusal of an archive whose content is corrupted, as a result that
// crosses the client-server link.

#include "core/results/Resultat.h"

#include "compat/rtl/ResourceStrings.h"

namespace RS_ErreursExtractionArchive {
CV_RESOURCESTRING(ErreursExtractionArchive, SContenuCorrompu, "Le contenu du fichier est corrompu")
}

class TErreurExtracteurArchiveInconnu : public TErreur
{
    CV_CLASSE(TErreurExtracteurArchiveInconnu, TErreur)
    TErreurExtracteurArchiveInconnu() = default;
    QString GetMessage() override { return RS_ErreursExtractionArchive::SContenuCorrompu; }
};

void InitialiserUnite_ErreursExtractionArchive();
