#pragma once
// The administered user or group of a course's protection, by its kind and
// the ident of its copy (AdministreNet.h).

#include "model/nettables/NetTableOB_ProtectionCours.decl.h"

class TNetProtectionCours : public TNetProtectionCours_Base
{
    CV_CLASSE(TNetProtectionCours, TNetProtectionCours_Base)

public:
    using TNetProtectionCours_Base::TNetProtectionCours_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetProtectionCours& ANet, TypeProtectionCours& AArticle,
                               bool AModification) override;
    void CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypeProtectionCours& AArticle, TypeNetProtectionCours& ANet,
                               bool AEcriture, Cardinal ANumeroArticle) override;
};
