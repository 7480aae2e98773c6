#pragma once
// The reference of an internship document: an offer (TR_OffreDeStage) or an
// internship (TR_Stage) by its ident, required; any other genre reads and
// writes 0 with the error "Genre DocumentDeStage non valide".

#include "model/nettables/NetTableOB_DocumentDeStage.decl.h"

namespace RS_NetTableOB_DocumentDeStage {
CV_RESOURCESTRING(NetTableOB_DocumentDeStage, SGenreNonValide, "Genre DocumentDeStage non valide")
} // namespace RS_NetTableOB_DocumentDeStage

class TNetDocumentDeStage : public TNetDocumentDeStage_Base
{
    CV_CLASSE(TNetDocumentDeStage, TNetDocumentDeStage_Base)

public:
    using TNetDocumentDeStage_Base::TNetDocumentDeStage_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetDocumentDeStage& ANet, TypeDocumentDeStage& AArticle,
                               bool AModification) override;
    void CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypeDocumentDeStage& AArticle, TypeNetDocumentDeStage& ANet,
                               bool AEcriture, Cardinal ANumeroArticle) override;

private:
    // The table of the genre; nil for a genre a document may not name.
    TXiClientServeur_* TableReference(TypeTableReference AGenre) const;
};
