#include "model/nettables/NetTableOB_RelationPeriodeNotationModuleNotation.h"

#include "model/nettables/ConversionsNotationNet.h"
#include "model/notation/TableOB_ModuleNotation.h"

namespace {

// 1.0 when the module is not there.
TypeCoefficient CoefficientDuModule(TBaseXi* ABaseXi, Cardinal ANumeroModule)
{
    auto* modules = ABaseXi ? ABaseXi->GetTable<TXiModuleNotation>() : nullptr;
    return modules ? modules->GetCoefficient(ANumeroModule) : 1.0;
}

} // namespace

void TNetRelationPeriodeNotationModuleNotation::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetRelationPeriodeNotationModuleNotation& ANet, TypeRelationPeriodeNotationModuleNotation& AArticle, bool)
{
    AArticle.NumeroCalendrierNotation = CalendrierDePeriodeNotation(NetBase()->BaseXi(), AArticle.NumeroPeriodeNotation);
}

void TNetRelationPeriodeNotationModuleNotationAvant14_0_0_0::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetRelationPeriodeNotationModuleNotationAvant14_0_0_0& ANet, TypeRelationPeriodeNotationModuleNotation& AArticle, bool)
{
    AArticle.Coefficient = CoefficientDuModule(NetBase()->BaseXi(), AArticle.NumeroModuleNotation);
    (void)ANet;
    AArticle.NumeroCalendrierNotation = CalendrierDePeriodeNotation(NetBase()->BaseXi(), AArticle.NumeroPeriodeNotation);
}

void TNetRelationPeriodeNotationModuleNotationAvant13_0_1_0::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetRelationPeriodeNotationModuleNotationAvant13_0_1_0& ANet, TypeRelationPeriodeNotationModuleNotation& AArticle, bool)
{
    LireArrondiAvant13_0_1_0(ANet.ArrondiEleve, AArticle.ArrondiEleve);
    LireArrondiAvant13_0_1_0(ANet.ArrondiGeneral, AArticle.ArrondiGeneral);
    AArticle.Coefficient = CoefficientDuModule(NetBase()->BaseXi(), AArticle.NumeroModuleNotation);
    AArticle.NumeroCalendrierNotation = CalendrierDePeriodeNotation(NetBase()->BaseXi(), AArticle.NumeroPeriodeNotation);
}
