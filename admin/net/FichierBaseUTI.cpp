#include "admin/net/FichierBaseUTI.h"

namespace {

TNetDatabaseFormatter* CreerFormateur(TStream* AFlux, TFichierNetBase* AFichier)
{
    return Nouveau<TNetFormatterBaseUtilisateurs>(AFlux, AFichier);
}

TNetParametresSaisieMotsDePasse* PSM(TFichierNetBase* AFichier)
{
    auto* base = AFichier ? dynamic_cast<TNetBaseUTI*>(AFichier->GetNetBase()) : nullptr;
    return base ? base->NetParametresSaisieMotsDePasse() : nullptr;
}

} // namespace

Ref<IResultat> TNetFormatterBaseUtilisateurs::LireEnteteMonoFichier(IConstructeurSquelette* AConstructeur, bool AEnteteSeulement)
{
    Ref<IResultat> r = TNetDatabaseFormatter::LireEnteteMonoFichier(AConstructeur, AEnteteSeulement);
    if (auto* base = dynamic_cast<TNetBaseUTI*>(NetBase()); base && !base->ProduitAccepte(ProduitLu()))
        LeverErreurNet<EExceptionLectureStream>(RS_FichierBaseUTI::SMauvaisProduit.Texte());
    return r;
}

TListeNetFormatterClassBaseUtilisateurs::TListeNetFormatterClassBaseUtilisateurs()
    : TListeNetFormatterClass({TNetFormatterBaseUtilisateurs::Classe(), SignatureFichierProfils, true, ProduitBaseUtilisateur, &CreerFormateur},
                              {{TNetFormatterBaseUtilisateurs::Classe(), SignatureFichierProfils, true, ProduitBaseUtilisateur, &CreerFormateur}})
{
}

Ref<IResultat> TNetFichierParametresUtilisateurs::LireParametres(TNetDatabaseFormatter* AFormateur, Int64)
{
    if (ComparerVersionsTroisNumeros(AFormateur->VersionLue(), VersionDe({4, 0, 1})) <= 0)
        return {};
    if (TNetParametresSaisieMotsDePasse* psm = PSM(this))
        psm->Lire(AFormateur);
    return {};
}

Ref<IResultat> TNetFichierParametresUtilisateurs::EcrireParametres(TNetDatabaseFormatter* AFormateur)
{
    if (TNetParametresSaisieMotsDePasse* psm = PSM(this))
        psm->Ecrire(AFormateur);
    return {};
}
