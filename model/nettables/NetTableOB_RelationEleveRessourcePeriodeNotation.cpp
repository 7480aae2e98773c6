#include "model/nettables/NetTableOB_RelationEleveRessourcePeriodeNotation.h"

#include <cmath>

TypeNote CorrectionLue(TypeNote ACorrection)
{
    return std::isfinite(ACorrection) ? ACorrection : 0.0;
}

void TNetRelationEleveRessourcePeriodeNotation::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetRelationEleveRessourcePeriodeNotation& ANet,
                                                                      TypeRelationEleveRessourcePeriodeNotation& AArticle, bool)
{
    AArticle.Correction = CorrectionLue(ANet.Correction);
}

void TNetRelationEleveRessourcePeriodeNotation::CompleterArticleEnNet(Ref<IResultat>&, const TypeRelationEleveRessourcePeriodeNotation& AArticle,
                                                                      TypeNetRelationEleveRessourcePeriodeNotation& ANet, bool, Cardinal)
{
    ANet.Correction = AArticle.Correction;
}

void TNetRelationEleveRessourcePeriodeNotationAvant14::CompleterNetEnArticle(Ref<IResultat>&,
                                                                             const TypeNetRelationEleveRessourcePeriodeNotationAvant14& ANet,
                                                                             TypeRelationEleveRessourcePeriodeNotation& AArticle, bool)
{
    AArticle.Correction = CorrectionLue(ANet.Correction);
}

void TNetRelationEleveRessourcePeriodeNotationAvant13::CompleterNetEnArticle(Ref<IResultat>&,
                                                                             const TypeNetRelationEleveRessourcePeriodeNotationAvant13& ANet,
                                                                             TypeRelationEleveRessourcePeriodeNotation& AArticle, bool)
{
    AArticle.Correction = NoteV1EnNote(ANet.Correction);
}
