#include "netbase/client/Instanciateurs.h"

#include "netbase/client/CompactageNetBase.h"
#include "netbase/client/PatcheursNetBase.h"
#include "netbase/client/VerrouillageFichier.h"

#include "app/client/GestionCacheNetBase.h"
#include "core/object/DictionnaireExtensions.h"
#include "netbase/fichier/ParametresFichier.h"

#include <algorithm>

namespace {
QList<TCompagnonsBases::TEntree>& Table()
{
    static QList<TCompagnonsBases::TEntree> table;
    return table;
}
} // namespace

// --- TCompagnonsBases --------------------------------------------------------

void TCompagnonsBases::Ajouter(Integer AOrdre, const QString& ANom, bool APourClient, bool APourAuxiliaire, TFabrique ACreer)
{
    Retirer(ANom);
    auto& t = Table();
    const auto it = std::upper_bound(t.begin(), t.end(), AOrdre, [](Integer o, const TEntree& e) { return o < e.Ordre; });
    t.insert(it, {AOrdre, ANom, APourClient, APourAuxiliaire, std::move(ACreer)});
}

void TCompagnonsBases::Retirer(const QString& ANom)
{
    Table().removeIf([&](const TEntree& e) { return e.Nom == ANom; });
}

QList<TCompagnonsBases::TEntree> TCompagnonsBases::Entrees(bool AAuxiliaire)
{
    QList<TEntree> l;
    for (const TEntree& e : std::as_const(Table()))
        if (AAuxiliaire ? e.PourAuxiliaire : e.PourClient)
            l.append(e);
    return l;
}

void TCompagnonsBases::Creer(const TypeContexteCompagnon& AContexte)
{
    for (const TEntree& e : Entrees(AContexte.Auxiliaire))
        if (e.Creer)
            e.Creer(AContexte);
}

// --- TCustomInstanciateurBase ------------------------------------------------

TCustomInstanciateurBase::TCustomInstanciateurBase(const TypeServicesInstanciateur& AServices, TypeModeOuvertureFichier AModeParDefaut)
    : TPersonnalisationNetBaseFichier(QStringLiteral(".orb"), AModeParDefaut), FServices(AServices)
{
}

Ref<IFichierNetBase> TCustomInstanciateurBase::CreerFichierNetBase(TNetBase* ANetBase)
{
    return NouveauRef<IFichierNetBase, TNetFichierParametresOB>(ANetBase);
}

void TCustomInstanciateurBase::PublierNetBase(TNetBase* ANetBase, bool AAvecLiens)
{
    if (ANetBase == FNetBasePubliee)
        return;
    if (FNetBasePubliee && ANetBase)
        throw Exception(RS_Instanciateurs::SDeuxBasesPubliees.Texte());
    if (AAvecLiens) {
        if (FNetBasePubliee)
            DelierNetBase(FNetBasePubliee);
        if (ANetBase)
            LierNetBase(ANetBase);
    }
    FNetBasePubliee = ANetBase;
}

void TCustomInstanciateurBase::LibererNetBase(TNetBase* ANetBase)
{
    if (ANetBase && ANetBase == FNetBasePubliee)
        PublierNetBase(nullptr, true);
}

// --- TInstanciateurBaseClient ------------------------------------------------

TInstanciateurBaseClient::TInstanciateurBaseClient(const TypeServicesInstanciateur& AServices, TypeGenreBaseDemandee AGenre)
    : TCustomInstanciateurBase(AServices), FGenre(AGenre)
{
}

void TInstanciateurBaseClient::Instancier(Integer ARang, TBaseXi*& ABase, TNetBase*& ANetBase)
{
    ABase = FServices.CreerBaseXi ? FServices.CreerBaseXi(ARang) : nullptr;
    auto* net = Nouveau<TSupNetBaseClient>(ARang, ABase, Byte(0), Ref<IPersonnalisationNetBase>(static_cast<IPersonnalisationNetBase*>(this)),
                                           FServices.InfosProduit, FServices.Information, FServices.DroitConversion,
                                           FServices.ParametresUtilisateurs, FServices.ModeExclusif, FServices.EnvoiParametres);
    ANetBase = net;
    net->SetGenre(FGenre);
    net->SetJournalResultats(NouveauRef<IJournalResultats, TDebugNetBase>(FServices.AffichageTrace));
    Ref<IGestionCacheNetBase> cache;
    if (FGenre == TypeGenreBaseDemandee::GBD_BasePubliee && ARang == 0 && TSingletonDictionnaireExtensions::TryGet(cache) && cache)
        cache->AttacherNetBase(net);
    TCompagnonsBases::Creer({ARang, ABase, net, FGenre, false});
}

void TInstanciateurBaseClient::InstallerNetBase(TNetBase* ANetBase)
{
    TCustomInstanciateurBase::InstallerNetBase(ANetBase);
    PublierNetBase(ANetBase, false);
}

void TInstanciateurBaseClient::AvantFermetureNetBase(TNetBase* ANetBase)
{
    TCustomInstanciateurBase::AvantFermetureNetBase(ANetBase);
    if (!FServices.ServiceSignalement || !FServices.IdentConnexion)
        return;
    const Ref<IServiceSignalementChargementBase> service = FServices.ServiceSignalement();
    SignalerDechargementBasePubliee(service.Get(), FServices.IdentConnexion());
}

bool TInstanciateurBaseClient::PatcheursApplicables(TNetBase* ANetBase)
{
    return ANetBase && ANetBase->ProduitFormat() == Byte(TypeProduitCalvernSystems::PCV_OB) &&
           (FGenre == TypeGenreBaseDemandee::GBD_BaseArchive || FGenre == TypeGenreBaseDemandee::GBD_BaseSauvegarde);
}

Ref<IListePatcheursNetBase> TInstanciateurBaseClient::CreerListePatcheurs(TNetBase* ANetBase)
{
    if (!PatcheursApplicables(ANetBase))
        return {};
    return Ref<IListePatcheursNetBase>(Nouveau<TListePatcheursNetBaseOB>(ANetBase->BaseXi(), ANetBase->GetVersionFichier(),
                                                                         ANetBase->ProduitFormat(), ANetBase->Pays(), FServices.Debug));
}

// --- TInstanciateurBaseAuxiliaire --------------------------------------------

TInstanciateurBaseAuxiliaire::TInstanciateurBaseAuxiliaire(const TypeServicesInstanciateur& AServices)
    : TCustomInstanciateurBase(AServices, TypeModeOuvertureFichier::GOF_LectureSeule)
{
}

void TInstanciateurBaseAuxiliaire::Instancier(Integer ARang, TBaseXi*& ABase, TNetBase*& ANetBase)
{
    ABase = FServices.CreerBaseXi ? FServices.CreerBaseXi(ARang) : nullptr;
    auto* net = Nouveau<TNetBaseClientServeurOB>(ARang, ABase, Byte(0),
                                                 Ref<IPersonnalisationNetBase>(static_cast<IPersonnalisationNetBase*>(this)),
                                                 FServices.InfosProduit, FServices.Information, FServices.DroitConversion);
    ANetBase = net;
    const TypeVersion version = FServices.InfosProduit ? FServices.InfosProduit->GetVersionApplication() : TypeVersion();
    const Byte produit = FServices.InfosProduit ? FServices.InfosProduit->GetProduit() : Byte(0);
    net->SetCompactage(NouveauRef<ICompactageNetBase, TCompactageNetBase>(version, produit));
    TCompagnonsBases::Creer({ARang, ABase, net, TypeGenreBaseDemandee::GBD_Nul, true});
}

Ref<IListePatcheursNetBase> TInstanciateurBaseAuxiliaire::CreerListePatcheurs(TNetBase* ANetBase)
{
    return Ref<IListePatcheursNetBase>(Nouveau<TListePatcheursNetBaseOB>(ANetBase->BaseXi(), ANetBase->GetVersionFichier(),
                                                                         Byte(TypeProduitCalvernSystems::PCV_OB), ANetBase->Pays(),
                                                                         FServices.Debug));
}

// --- Providers ---------------------------------------------------------------

Ref<IInstanciateurBase> TFournisseurInstanciateurBaseClientAffichee::CreerInstanciateur(TypeGenreBaseDemandee AGenre)
{
    return Ref<IInstanciateurBase>(static_cast<IInstanciateurBase*>(Nouveau<TInstanciateurBaseClient>(FServices, AGenre)));
}

Ref<IInstanciateurBase> TFournisseurInstanciateurBaseAuxiliaireOB::CreerInstanciateur()
{
    return Ref<IInstanciateurBase>(static_cast<IInstanciateurBase*>(Nouveau<TInstanciateurBaseAuxiliaire>(FServices)));
}
