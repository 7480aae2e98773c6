#pragma once
// A course's availability kept only in this session (local persistence) is
// never written.

#include "model/nettables/NetTableOB_DisponibiliteCours.decl.h"

namespace RS_NetTableOB_DisponibiliteCours {
CV_RESOURCESTRING(NetTableOB_DisponibiliteCours, SIndisponibiliteLocale, "Indidisponibilite local")
} // namespace RS_NetTableOB_DisponibiliteCours

class TNetDisponibiliteCours : public TNetDisponibiliteCours_Base
{
    CV_CLASSE(TNetDisponibiliteCours, TNetDisponibiliteCours_Base)

public:
    using TNetDisponibiliteCours_Base::TNetDisponibiliteCours_Base;

protected:
    // A local availability raises EExceptionSerialisationArticle.
    void CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypeDisponibiliteCours& AArticle, TypeNetDisponibiliteCours& ANet,
                               bool AEcriture, Cardinal ANumeroArticle) override;
};
