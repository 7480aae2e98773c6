#pragma once
// Grading services of older bases: before 2017.0.0 they had no absence
// penalties and take a new service's; before 14 their coefficient was given
// per grading period: they read 1.0, and once the services, the
// sub-services and the period relations are read, each top-level service
// takes the coefficient of its lowest-numbered period (1.0 without that
// relation; a service without period keeps 1.0); before 13 the averages
// were 16-bit codes and the ECTS points a whole number.

#include "model/nettables/ConvertisseursHistoriqueNet.h"
#include "model/nettables/NetTableOB_ServiceNotation.decl.h"

class TConvertisseurCoefficientServiceNotationParPeriodeAvant14_0_0 : public TConvertisseurApresTablesOB
{
    CV_CLASSE(TConvertisseurCoefficientServiceNotationParPeriodeAvant14_0_0, TConvertisseurApresTablesOB)

public:
    explicit TConvertisseurCoefficientServiceNotationParPeriodeAvant14_0_0(TNetBase* ANetBase);

protected:
    void Travailler() override;
};

TObject* CreerConvertisseurCoefficientServiceNotation(TNetBase* ANetBase);

class TNetServiceNotationAvant2017_0_0_0 : public TNetServiceNotationAvant2017_0_0_0_Base
{
    CV_CLASSE(TNetServiceNotationAvant2017_0_0_0, TNetServiceNotationAvant2017_0_0_0_Base)

public:
    using TNetServiceNotationAvant2017_0_0_0_Base::TNetServiceNotationAvant2017_0_0_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetServiceNotationAvant2017_0_0_0& ANet, TypeServiceNotation& AArticle,
                               bool AModification) override;
};

class TNetServiceNotationAvant14_0_0_0 : public TNetServiceNotationAvant14_0_0_0_Base
{
    CV_CLASSE(TNetServiceNotationAvant14_0_0_0, TNetServiceNotationAvant14_0_0_0_Base)

public:
    using TNetServiceNotationAvant14_0_0_0_Base::TNetServiceNotationAvant14_0_0_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetServiceNotationAvant14_0_0_0& ANet, TypeServiceNotation& AArticle,
                               bool AModification) override;
};

class TNetServiceNotationAvant13_0_0_0 : public TNetServiceNotationAvant13_0_0_0_Base
{
    CV_CLASSE(TNetServiceNotationAvant13_0_0_0, TNetServiceNotationAvant13_0_0_0_Base)

public:
    using TNetServiceNotationAvant13_0_0_0_Base::TNetServiceNotationAvant13_0_0_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetServiceNotationAvant13_0_0_0& ANet, TypeServiceNotation& AArticle,
                               bool AModification) override;
};
