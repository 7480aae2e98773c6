#pragma once
// What the courses' net forms do beyond their fields: the weightings and the
// typology fall back on their tables' defaults, a local course is never
// written, and a course read from before 15.0.0 in the state NonPlacable
// comes back waiting to be placed, its memo saying what it was.

#include "model/nettables/NetTableOB_Cours.decl.h"

#include "core/containers/Ensembles.h"

namespace RS_NetTableOB_Cours {
CV_RESOURCESTRING(NetTableOB_Cours, SAncienCoursNonPlacable, "Ancien cours non plaçable")
CV_RESOURCESTRING(NetTableOB_Cours, SCoursLocal, "Cours local")
} // namespace RS_NetTableOB_Cours

// After an old base is read, the parents of the courses that were
// NonPlacable take the state of their children (the one of highest
// precedence) and no place; the idents go into the configuration's list.
class TControleSuppressionCoursNonPlacablesAvant15_0_0 : public TObjetInterfacable, public virtual IConvertisseurPostLecture
{
    CV_CLASSE(TControleSuppressionCoursNonPlacablesAvant15_0_0, TObjetInterfacable)
    CV_INTERFACES(TControleSuppressionCoursNonPlacablesAvant15_0_0, IConvertisseurPostLecture)

public:
    static constexpr const char16_t* Nom = u"C_Cvt_ControleSuppressionCoursNonPlacablesAvant15_0_0";

    // Owned by the converters' dictionary.
    explicit TControleSuppressionCoursNonPlacablesAvant15_0_0(TBaseXi* ABaseXi)
        : TObjetInterfacable(TLiberation::ParLeProprietaire), FBaseXi(ABaseXi)
    {
    }
    void AjouterIdent(Cardinal AIdent) { FIdents.Add(AIdent); }
    const TypeEnsembleCardinal& Idents() const { return FIdents; }
    Ref<IResultat> Executer() override;

private:
    TBaseXi* FBaseXi;
    TypeEnsembleCardinal FIdents;
};

TObject* CreerControleSuppressionCoursNonPlacables(TNetBase* ANetBase);

// The state a parent takes from its children: the one of highest
// precedence (EnEchec, APoser, Pose, TjsPose, Impose), Impose without child.
TypeEtatCours EtatFusionneDesFils(const QList<TypeEtatCours>& AEtats);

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
