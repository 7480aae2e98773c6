#pragma once
// What the courses' net forms do beyond their fields: the weightings and the
// typology fall back on their tables' defaults, a local course is never
// written, and a course read from before 15.0.0 in the state NonPlacable
// comes back waiting to be placed, its memo saying what it was.

#include "model/nettables/NetTableOB_Cours.decl.h"

namespace RS_NetTableOB_Cours {
CV_RESOURCESTRING(NetTableOB_Cours, SAncienCoursNonPlacable, "Ancien cours non plaçable")
CV_RESOURCESTRING(NetTableOB_Cours, SCoursLocal, "Cours local")
} // namespace RS_NetTableOB_Cours

// The state of a course read from before 15.0.0, and its memo: NonPlacable
// becomes APoser with the memo marked.
TypeEtatCours EtatCoursDepuisAvant15_0_0(TypeEtatCoursAvant15_0_0 AEtat, QString& AMemo);

class TNetCours : public TNetCours_Base
{
    CV_CLASSE(TNetCours, TNetCours_Base)

public:
    using TNetCours_Base::TNetCours_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetCours& ANet, TypeCours& AArticle, bool AModification) override;
    // A local course raises EExceptionSerialisationArticle "Cours local".
    void CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypeCours& AArticle, TypeNetCours& ANet, bool AEcriture,
                               Cardinal ANumeroArticle) override;
};

class TNetCoursAvant15_0_0 : public TNetCoursAvant15_0_0_Base
{
    CV_CLASSE(TNetCoursAvant15_0_0, TNetCoursAvant15_0_0_Base)

public:
    using TNetCoursAvant15_0_0_Base::TNetCoursAvant15_0_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetCoursAvant15_0_0& ANet, TypeCours& AArticle,
                               bool AModification) override;
};

class TNetCoursAvant13_0_0 : public TNetCoursAvant13_0_0_Base
{
    CV_CLASSE(TNetCoursAvant13_0_0, TNetCoursAvant13_0_0_Base)

public:
    using TNetCoursAvant13_0_0_Base::TNetCoursAvant13_0_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetCoursAvant13_0_0& ANet, TypeCours& AArticle,
                               bool AModification) override;
};
