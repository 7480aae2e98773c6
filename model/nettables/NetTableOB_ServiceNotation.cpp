#include "model/nettables/NetTableOB_ServiceNotation.h"

#include "model/notation/TableOB_RelationPeriodeNotationServiceNotation.h"
#include "model/notation/TableOB_RelationServicesNotation.h"
#include "model/notation/TableOB_ServiceNotation.h"

#include <algorithm>

namespace {

// The absence penalties of a new service.
void MalusParDefaut(TXiClientServeur_* AXi, TypeServiceNotation& AArticle)
{
    auto* services = dynamic_cast<TXiServiceNotation*>(AXi);
    if (!services)
        return;
    TypeServiceNotation nouveau;
    services->ViderEnregistrement(nouveau);
    AArticle.ParametresMalusDAbsences = nouveau.ParametresMalusDAbsences;
}

} // namespace

TConvertisseurCoefficientServiceNotationParPeriodeAvant14_0_0::TConvertisseurCoefficientServiceNotationParPeriodeAvant14_0_0(TNetBase* ANetBase)
    : TConvertisseurApresTablesOB(ANetBase, {ClasseDe<TXiServiceNotation>(), ClasseDe<TXiRelationServicesNotation>(),
                                             ClasseDe<TXiRelationPeriodeNotationServiceNotation>()})
{
}

void TConvertisseurCoefficientServiceNotationParPeriodeAvant14_0_0::Travailler()
{
    auto* services = BaseXi()->GetTable<TXiServiceNotation>();
    auto* sousServices = BaseXi()->GetTable<TXiRelationServicesNotation>();
    auto* periodes = BaseXi()->GetTable<TXiRelationPeriodeNotationServiceNotation>();
    if (!services || !periodes)
        return;
    for (const Cardinal numero : services->GetNumerosArticles()) {
        const TypeServiceNotation* contenu = services->Contenu(numero);
        if (!contenu || (sousServices && sousServices->ServicePere(numero) != 0))
            continue;
        Cardinal premiere = 0;
        for (const Cardinal relation : periodes->ListeRelationsDuService(numero)) {
            const Cardinal periode = periodes->GetNumeroPeriodeNotation(relation);
            if (premiere == 0 || periode < premiere)
                premiere = periode;
        }
        if (premiere == 0)
            continue;
        TypeServiceNotation service = *contenu;
        const Cardinal relation = periodes->NumeroRelation(premiere, numero);
        const TypeRelationPeriodeNotationServiceNotation* r = relation ? periodes->Contenu(relation) : nullptr;
        service.Coefficient = r ? r->CoefficientService : 1.0;
        services->Modifier(numero, &service);
    }
}

TObject* CreerConvertisseurCoefficientServiceNotation(TNetBase* ANetBase)
{
    return Nouveau<TConvertisseurCoefficientServiceNotationParPeriodeAvant14_0_0>(ANetBase);
}

void TNetServiceNotationAvant2017_0_0_0::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetServiceNotationAvant2017_0_0_0&,
                                                               TypeServiceNotation& AArticle, bool)
{
    MalusParDefaut(Xi(), AArticle);
}

void TNetServiceNotationAvant14_0_0_0::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetServiceNotationAvant14_0_0_0&,
                                                             TypeServiceNotation& AArticle, bool)
{
    MalusParDefaut(Xi(), AArticle);
}

void TNetServiceNotationAvant13_0_0_0::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetServiceNotationAvant13_0_0_0& ANet,
                                                             TypeServiceNotation& AArticle, bool)
{
    AArticle.MoyenneEliminatoireECTS = NoteV1EnNote(ANet.MoyenneEliminatoireECTS);
    AArticle.NombrePointsECTS = ANet.NombrePointsECTS;
    AArticle.MoyenneSeuilECTS = NoteV1EnNote(ANet.MoyenneSeuilECTS);
    MalusParDefaut(Xi(), AArticle);
}
