#pragma once
// The refusals of the archive of a hosted base: it belongs to another base,
// it was made for another hosting number, or by a newer version.

#include "core/results/Resultat.h"
#include "core/serialization/TypesApplication.h"

#include "compat/rtl/ResourceStrings.h"

namespace RS_ErreursExtractionArchiveHebergement {
CV_RESOURCESTRING(ErreursExtractionArchiveHebergement, SContenuAutreBase, "Le contenu de l'archive ne correspond pas à la base courante")
CV_RESOURCESTRING(ErreursExtractionArchiveHebergement, SNumeroHebergement,
                  "Le numéro saisi lors de la génération des fichiers  n'est pas compatible avec votre n° d'hébergement.")
CV_RESOURCESTRING(ErreursExtractionArchiveHebergement, SVersionSuperieure,
                  "Le fichier a été généré avec une version supérieure (%s) à celle qui est hébergée (%s).")
CV_RESOURCESTRING(ErreursExtractionArchiveHebergement, SDemanderDerniereVersion,
                  "Demandez à ce que l'on vous installe la dernière version dans « Mon compte > Changement de version »")
} // namespace RS_ErreursExtractionArchiveHebergement

class TErreurExtracteurArchiveIdent : public TErreur
{
    CV_CLASSE(TErreurExtracteurArchiveIdent, TErreur)
    TErreurExtracteurArchiveIdent() = default;
    QString GetMessage() override { return RS_ErreursExtractionArchiveHebergement::SContenuAutreBase; }
};

class TErreurExtracteurArchiveNumeroHebergement : public TErreur
{
    CV_CLASSE(TErreurExtracteurArchiveNumeroHebergement, TErreur)
    TErreurExtracteurArchiveNumeroHebergement() = default;
    QString GetMessage() override { return RS_ErreursExtractionArchiveHebergement::SNumeroHebergement; }
};

class TErreurExtracteurVersionNonSupportee : public TResultat
{
    CV_CLASSE(TErreurExtracteurVersionNonSupportee, TResultat)
    TErreurExtracteurVersionNonSupportee() = default;
    TErreurExtracteurVersionNonSupportee(const TypeVersion& AVersionFichier, const TypeVersion& AVersionHebergee)
        : FVersionFichier(AVersionFichier), FVersionHebergee(AVersionHebergee)
    {
    }

    QString GetMessage() override;
    Boolean EstErreur() override { return true; }
    // The two versions after the result's own fields, read back in that
    // same order.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    const TypeVersion& VersionFichier() const { return FVersionFichier; }
    const TypeVersion& VersionHebergee() const { return FVersionHebergee; }

private:
    TypeVersion FVersionFichier;
    TypeVersion FVersionHebergee;
};

void InitialiserUnite_ErreursExtractionArchiveHebergement();
