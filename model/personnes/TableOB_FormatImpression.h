#pragma once
// Print formats: models and personal formats, a name unique within a kind.

#include "model/TableCP_FichierExterne.h"
#include "model/personnes/TableOB_FormatImpression.decl.h"

#include "core/containers/Listes.h"

class TXiFormatImpression : public TXiFormatImpression_Base
{
    CV_CLASSE(TXiFormatImpression, TXiFormatImpression_Base)

    using TXiFormatImpression_Base::TXiFormatImpression_Base;

    Cardinal NumeroModele(const QString& ANom) const { return NumeroFormat(TypeGenreFormatImpression::GFI_Modele, ANom); }
    // A model's file is named with ".mimp"; a personal format's keeps its
    // name.
    static QString NomFichierFormat(const QString& ANom, bool APerso)
    {
        return APerso ? ANom : ANom + QStringLiteral(".mimp");
    }
    // The models, by name, or by ascending date of change (equal dates in
    // descending name order).
    void ListeModeles(TypeListeCardinal& AListe, bool AParNom) const;
};
