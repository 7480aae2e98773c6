#pragma once
// The kinds of marks before 13: the kind of ident 1 is the default one. A
// table without kinds, however the base is opened, gets four: continuous
// assessment (the default), mid-term, project and internship.

#include "model/nettables/NetTableOB_GenreNotation.decl.h"

#include "compat/rtl/ResourceStrings.h"

namespace RS_NetTableOB_GenreNotation {
CV_RESOURCESTRING(NetTableOB_GenreNotation, SControleContinu, "Contrôle continu")
CV_RESOURCESTRING(NetTableOB_GenreNotation, SControleContinuAbrev, "CC")
CV_RESOURCESTRING(NetTableOB_GenreNotation, SPartiel, "Partiel")
CV_RESOURCESTRING(NetTableOB_GenreNotation, SPartielAbrev, "PT")
CV_RESOURCESTRING(NetTableOB_GenreNotation, SProjet, "Projet")
CV_RESOURCESTRING(NetTableOB_GenreNotation, SProjetAbrev, "PJ")
CV_RESOURCESTRING(NetTableOB_GenreNotation, SStage, "Stage")
CV_RESOURCESTRING(NetTableOB_GenreNotation, SStageAbrev, "ST")
} // namespace RS_NetTableOB_GenreNotation

class TGestionnaireArticlesInitiauxGenreNotation : public TGestionnaireArticlesInitiauxOB
{
    CV_CLASSE(TGestionnaireArticlesInitiauxGenreNotation, TGestionnaireArticlesInitiauxOB)

public:
    using TGestionnaireArticlesInitiauxOB::TGestionnaireArticlesInitiauxOB;

    void InitialiserArticles(Boolean ALectureSeule) override;
};

class TNetGenreNotationAvant13 : public TNetGenreNotationAvant13_Base
{
    CV_CLASSE(TNetGenreNotationAvant13, TNetGenreNotationAvant13_Base)

public:
    using TNetGenreNotationAvant13_Base::TNetGenreNotationAvant13_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetGenreNotationAvant13& ANet, TypeGenreNotation& AArticle,
                               bool AModification) override;
};
