#pragma once
// The subjects' older forms: a subject published before 15.0.0 is shown in
// every publication space, one not published in none. The subjects'
// initial-articles manager creates nothing.

#include "model/nettables/NetTableOB_Matiere.decl.h"

class TGestionnaireArticlesInitiauxMatiere : public TGestionnaireArticlesInitiauxOB
{
    CV_CLASSE(TGestionnaireArticlesInitiauxMatiere, TGestionnaireArticlesInitiauxOB)

public:
    using TGestionnaireArticlesInitiauxOB::TGestionnaireArticlesInitiauxOB;
};

// Every space when published, none otherwise.
TypeEnsembleEspacePublie EspacePublieDepuisEstPublie(bool AEstPublie);

class TNetMatiereAvant15_0_0 : public TNetMatiereAvant15_0_0_Base
{
    CV_CLASSE(TNetMatiereAvant15_0_0, TNetMatiereAvant15_0_0_Base)

public:
    using TNetMatiereAvant15_0_0_Base::TNetMatiereAvant15_0_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetMatiereAvant15_0_0& ANet, TypeMatiere& AArticle,
                               bool AModification) override;
};

class TNetMatiereAvant14_0_0 : public TNetMatiereAvant14_0_0_Base
{
    CV_CLASSE(TNetMatiereAvant14_0_0, TNetMatiereAvant14_0_0_Base)

public:
    using TNetMatiereAvant14_0_0_Base::TNetMatiereAvant14_0_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetMatiereAvant14_0_0& ANet, TypeMatiere& AArticle,
                               bool AModification) override;
};
