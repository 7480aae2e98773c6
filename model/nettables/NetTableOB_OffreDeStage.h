#pragma once
// The author of an internship offer: a tutor (TR_MaitreDeStage) or a user
// copy (TR_Utilisateur) by its ident, required; an offer of any other kind
// of author reads and writes author 0 with an error.

#include "model/nettables/NetTableOB_OffreDeStage.decl.h"

namespace RS_NetTableOB_OffreDeStage {
CV_RESOURCESTRING(NetTableOB_OffreDeStage, SArticleInexistantPourLeGenre, "Article %s inexistant pour le genre")
CV_RESOURCESTRING(NetTableOB_OffreDeStage, SAuteur, "Auteur")
} // namespace RS_NetTableOB_OffreDeStage

class TNetOffreDeStage : public TNetOffreDeStage_Base
{
    CV_CLASSE(TNetOffreDeStage, TNetOffreDeStage_Base)

public:
    using TNetOffreDeStage_Base::TNetOffreDeStage_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetOffreDeStage& ANet, TypeOffreDeStage& AArticle,
                               bool AModification) override;
    void CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypeOffreDeStage& AArticle, TypeNetOffreDeStage& ANet, bool AEcriture,
                               Cardinal ANumeroArticle) override;

private:
    // The table of the authors of that kind; nil for a kind without one.
    TXiClientServeur_* TableAuteur(TypeTableReference AGenre) const;
};
