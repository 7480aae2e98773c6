#include "model/nettables/ConvertisseursHistoriqueNet.h"

#include "model/ParametresOB_Notation.h"
#include "model/TableOB_Ressource.h"
#include "model/notation/TableOB_PartitionHistorique.h"
#include "model/notation/TableOB_RelationHistoriquePeriodeNotationServiceNotation.h"
#include "model/notation/TableOB_RelationHistoriqueRessourceEleve.h"
#include "model/notation/TableOB_RelationHistoriqueRessourcePartition.h"
#include "model/notation/TableOB_RelationHistoriqueRessourceServiceNotation.h"
#include "model/notation/TableOB_RelationHistoriqueServiceNotationModuleNotation.h"
#include "model/notation/TableOB_RelationHistoriqueServicesNotation.h"
#include "model/notation/TableOB_RessourceHistorique.decl.h"
#include "model/notation/TableOB_ServiceNotationHistorique.decl.h"

#include "netbase/base/NetXi.h"

#include <optional>

namespace {

template <class P>
P* ParametresDe(TBaseXi* ABaseXi)
{
    for (TParametresBase* p : ABaseXi->Parametres())
        if (auto* trouve = dynamic_cast<P*>(p))
            return trouve;
    return nullptr;
}

// Each article of those numbers that exists, changed by AChanger.
template <class T, class X, class F>
void ModifierArticles(X* ATable, const TCardinalDynArray& ANumeros, F AChanger)
{
    if (!ATable)
        return;
    for (const Cardinal numero : ANumeros) {
        const T* contenu = ATable->Contenu(numero);
        if (!contenu)
            continue;
        T article = *contenu;
        AChanger(article);
        ATable->Modifier(numero, &article);
    }
}

// The kind of the resource a history record names; none for a kind of
// student or a resource that is not there.
std::optional<TypeGenreRessource> GenreRessource(TBaseXi* ABaseXi, TypeGenreTableHistorique AGenre, Cardinal ANumero)
{
    if (AGenre == TypeGenreTableHistorique::TH_Promo) {
        auto* ressources = ABaseXi->GetTable<TXiRessource>();
        if (const TypeRessource* r = ressources ? ressources->Contenu(ANumero) : nullptr)
            return r->Genre;
    } else if (AGenre == TypeGenreTableHistorique::TH_PromoHistorique) {
        auto* ressources = ABaseXi->GetTable<TXiRessourceHistorique_Base>();
        if (const TypeRessourceHistorique* r = ressources ? ressources->Contenu(ANumero) : nullptr)
            return r->Genre;
    }
    return std::nullopt;
}

} // namespace

// --- Work once the tables are read -------------------------------------------

TConvertisseurApresTablesOB::TConvertisseurApresTablesOB(TNetBase* ANetBase, const QList<TClass>& ATables)
    : TObjetInterfacable(TLiberation::ParLeProprietaire), FNetBase(ANetBase), FTables(ATables)
{
}

TBaseXi* TConvertisseurApresTablesOB::BaseXi() const
{
    return FNetBase ? FNetBase->BaseXi() : nullptr;
}

bool TConvertisseurApresTablesOB::TableLue(TClass AClasse) const
{
    if (!FNetBase)
        return false;
    for (const TNetXi* t : FNetBase->NetTables())
        if (t && t->Xi() && t->Xi()->ClassType() == AClasse)
            return true;
    return false;
}

Ref<IResultat> TConvertisseurApresTablesOB::Executer(TClass AXiClasse)
{
    if (!FTables.contains(AXiClasse))
        return {};
    FLues.insert(AXiClasse);
    for (const TClass classe : std::as_const(FTables))
        if (!FLues.contains(classe) && TableLue(classe))
            return {};
    FLues.clear();
    ++FNombreTravaux;
    if (BaseXi())
        Travailler();
    return {};
}

// --- Historical partitions ------------------------------------------------------

TConvertisseurAjoutPartitionHistoriqueAvant2017_0_2::TConvertisseurAjoutPartitionHistoriqueAvant2017_0_2(TNetBase* ANetBase)
    : TConvertisseurApresTablesOB(ANetBase, {ClasseDe<TXiRelationHistoriqueRessourceEleve>()})
{
}

void TConvertisseurAjoutPartitionHistoriqueAvant2017_0_2::Travailler()
{
    auto* relations = BaseXi()->GetTable<TXiRelationHistoriqueRessourceEleve>();
    auto* partitions = BaseXi()->GetTable<TXiPartitionHistorique>();
    auto* rattachements = BaseXi()->GetTable<TXiRelationHistoriqueRessourcePartition>();
    if (!relations || !partitions || !rattachements)
        return;
    for (const Cardinal numero : relations->GetNumerosArticles()) {
        const TypeRelationHistoriqueRessourceEleve* contenu = relations->Contenu(numero);
        if (!contenu)
            continue;
        const TypeRelationHistoriqueRessourceEleve relation = *contenu;
        const std::optional<TypeGenreRessource> genre =
            GenreRessource(BaseXi(), relation.GenreRessourceHistorique, relation.NumeroRessource);
        if (genre != TypeGenreRessource::TD && genre != TypeGenreRessource::Option)
            continue;
        const QString nom = genre == TypeGenreRessource::TD ? QStringLiteral("TD") : QStringLiteral("Option");
        Cardinal partition = partitions->NumeroPartition(relation.NumeroAnnee, relation.NumeroRessourceMere,
                                                         relation.GenreRessourceMereHistorique, nom);
        if (partition == 0)
            partition = CreerPartition(relation.NumeroAnnee, nom, relation.NumeroRessourceMere, relation.GenreRessourceMereHistorique);
        if (partition == 0)
            continue;
        if (rattachements->RelationDeTDOption(relation.NumeroRessource, relation.GenreRessourceHistorique) == 0)
            AjouterTDOptionALaPartition(relation.NumeroRessource, relation.GenreRessourceHistorique, partition);
    }
}

Cardinal TConvertisseurAjoutPartitionHistoriqueAvant2017_0_2::CreerPartition(Cardinal ANumeroAnnee, const QString& ANom,
                                                                             Cardinal ANumeroPromotion,
                                                                             TypeGenreTableHistorique AGenrePromotion)
{
    auto* partitions = BaseXi()->GetTable<TXiPartitionHistorique>();
    TypePartitionHistorique p;
    partitions->ViderEnregistrement(p);
    p.NumeroAnnee = ANumeroAnnee;
    p.Nom = ANom;
    p.NumeroPromotion = ANumeroPromotion;
    p.GenrePromotionHistorique = AGenrePromotion;
    return partitions->Creer(&p);
}

Cardinal TConvertisseurAjoutPartitionHistoriqueAvant2017_0_2::AjouterTDOptionALaPartition(Cardinal ANumeroTDOption,
                                                                                          TypeGenreTableHistorique AGenre,
                                                                                          Cardinal ANumeroPartition)
{
    auto* rattachements = BaseXi()->GetTable<TXiRelationHistoriqueRessourcePartition>();
    TypeRelationHistoriqueRessourcePartition r;
    rattachements->ViderEnregistrement(r);
    r.NumeroTDOption = ANumeroTDOption;
    r.GenreTDOptionHistorique = AGenre;
    r.NumeroPartitionHistorique = ANumeroPartition;
    return rattachements->Creer(&r);
}

// --- Historical sub-services ------------------------------------------------------

TConvertisseurAjoutSousServiceHistoriqueAvant2017_0_3::TConvertisseurAjoutSousServiceHistoriqueAvant2017_0_3(TNetBase* ANetBase)
    : TConvertisseurApresTablesOB(ANetBase, {ClasseDe<TXiRelationHistoriqueRessourceServiceNotation>(),
                                             ClasseDe<TXiRelationHistoriqueServicesNotation>(),
                                             ClasseDe<TXiRelationHistoriqueServiceNotationModuleNotation>(),
                                             ClasseDe<TXiRelationHistoriquePeriodeNotationServiceNotation>()})
{
}

void TConvertisseurAjoutSousServiceHistoriqueAvant2017_0_3::Travailler()
{
    auto* services = BaseXi()->GetTable<TXiServiceNotationHistorique_Base>();
    auto* relations = BaseXi()->GetTable<TXiRelationHistoriqueRessourceServiceNotation>();
    if (!services || !relations)
        return;
    auto* parametres = ParametresDe<TParametresNotation>(BaseXi());
    const double seuil = parametres ? parametres->GetSeuilNotation() : 0.0;
    for (const Cardinal numero : services->GetNumerosArticles()) {
        const TypeServiceNotationHistorique* contenu = services->Contenu(numero);
        if (!contenu)
            continue;
        const TypeServiceNotationHistorique service = *contenu;
        // Taken once: each relation makes its own sub-service, though the
        // first one takes the service's relations with it.
        for (const Cardinal numeroRelation : relations->ListeParService(numero)) {
            const TypeRelationHistoriqueRessourceServiceNotation* relation = relations->Contenu(numeroRelation);
            if (!relation)
                continue;
            const auto points = FPoints.constFind(relation->Ident);
            if (points == FPoints.constEnd())
                continue;
            const Cardinal sousService = CreerService(service.NumeroAnnee, service.LibelleMatiere, points.value(), seuil);
            if (sousService != 0)
                AjouterSousService(numero, sousService);
        }
    }
}

Cardinal TConvertisseurAjoutSousServiceHistoriqueAvant2017_0_3::CreerService(Cardinal ANumeroAnnee, const QString& ALibelleMatiere,
                                                                            double APoints, double ASeuil)
{
    auto* services = BaseXi()->GetTable<TXiServiceNotationHistorique_Base>();
    TypeServiceNotationHistorique s;
    services->ViderEnregistrement(s);
    s.NumeroAnnee = ANumeroAnnee;
    s.LibelleMatiere = ALibelleMatiere;
    s.Facultatif = false;
    s.Coefficient = 1.0;
    s.MoyenneEliminatoireECTS = 10.0;
    s.NombrePointsECTS = APoints;
    s.MoyenneSeuilECTS = ASeuil;
    return services->Creer(&s);
}

void TConvertisseurAjoutSousServiceHistoriqueAvant2017_0_3::AjouterSousService(Cardinal ANumeroService, Cardinal ANumeroSousService)
{
    auto* sousServices = BaseXi()->GetTable<TXiRelationHistoriqueServicesNotation>();
    if (!sousServices || sousServices->ChercherRelation(ANumeroService, ANumeroSousService) != 0)
        return;
    TypeRelationHistoriqueServicesNotation lien;
    sousServices->ViderEnregistrement(lien);
    lien.NumeroPere = ANumeroService;
    lien.NumeroFils = ANumeroSousService;
    sousServices->Creer(&lien);

    auto* ressources = BaseXi()->GetTable<TXiRelationHistoriqueRessourceServiceNotation>();
    ModifierArticles<TypeRelationHistoriqueRessourceServiceNotation>(
        ressources, ressources ? ressources->ListeParService(ANumeroService) : TCardinalDynArray{},
        [&](TypeRelationHistoriqueRessourceServiceNotation& r) { r.NumeroServiceNotationHistorique = ANumeroSousService; });
    auto* modules = BaseXi()->GetTable<TXiRelationHistoriqueServiceNotationModuleNotation>();
    ModifierArticles<TypeRelationHistoriqueServiceNotationModuleNotation>(
        modules, modules ? modules->ListeParService(ANumeroService) : TCardinalDynArray{},
        [&](TypeRelationHistoriqueServiceNotationModuleNotation& r) {
            r.NumeroServiceNotationHistorique = ANumeroSousService;
            r.Ordre = 0;
        });
    auto* periodes = BaseXi()->GetTable<TXiRelationHistoriquePeriodeNotationServiceNotation>();
    ModifierArticles<TypeRelationHistoriquePeriodeNotationServiceNotation>(
        periodes, periodes ? periodes->ListeParService(ANumeroService) : TCardinalDynArray{},
        [&](TypeRelationHistoriquePeriodeNotationServiceNotation& r) { r.NumeroServiceNotationHistorique = ANumeroSousService; });
}

TObject* CreerConvertisseurAjoutPartitionHistorique(TNetBase* ANetBase)
{
    return Nouveau<TConvertisseurAjoutPartitionHistoriqueAvant2017_0_2>(ANetBase);
}

TObject* CreerConvertisseurAjoutSousServiceHistorique(TNetBase* ANetBase)
{
    return Nouveau<TConvertisseurAjoutSousServiceHistoriqueAvant2017_0_3>(ANetBase);
}
