#include "netbase/client/PatcheursNetBase.h"

#include "model/ParametresOB_DemiPension.h"


TListePatcheursNetBase::TListePatcheursNetBase(TBaseXi* ABase, const TypeVersion& AVersionFichier, Byte AProduitFormat, Byte APays,
                                               bool ADebug)
    : TObjetInterfacable(TLiberation::ALaDerniereReference),
      FBase(ABase),
      FVersionFichier(AVersionFichier),
      FProduitFormat(AProduitFormat),
      FPays(APays),
      FDebug(ADebug)
{
}

void TListePatcheursNetBase::DeclarerPatcheur(TypeProduitsPatch AProduits, const TypeVersion& AVersionMin,
                                              const TypeVersion& AVersionMax, TypeOptionsApplicationPatch AOptions,
                                              std::function<void()> AFctPatch)
{
    FPatcheurs.append({AProduits, AVersionMin, AVersionMax, AOptions, std::move(AFctPatch)});
}

void TListePatcheursNetBase::AppliquerPatcheurs(Ref<IResultat>& AResultat, bool AConvertie)
{
    if (!FDeclares) {
        FDeclares = true;
        DeclarerPatcheurs();
    }
    for (const TypePatcheur& p : std::as_const(FPatcheurs)) {
        if (FProduitFormat > 15 || FProduitFormat >= NombreValeursEnum<TypeProduitCalvernSystems>() ||
            !p.Produits.Contient(TypeProduitCalvernSystems(FProduitFormat)))
            continue;
        if (p.Options.Contient(TypeOptionApplicationPatch::OAP_DebugSeulement) && !FDebug)
            continue;
        const bool surConversion = p.Options.Contient(TypeOptionApplicationPatch::OAP_SurConversionBase);
        bool executer;
        if (VersionVide(p.VersionMin) && VersionVide(p.VersionMax)) {
            executer = !surConversion || AConvertie;
        } else {
            const bool dansIntervalle = (VersionVide(p.VersionMin) || !(FVersionFichier < p.VersionMin)) &&
                                        (VersionVide(p.VersionMax) || FVersionFichier < p.VersionMax);
            executer = dansIntervalle || (surConversion && AConvertie);
        }
        if (executer && p.FctPatch)
            p.FctPatch();
    }
    if (FErreur)
        AjouterErreurResultat(FErreur.Get(), AResultat, QString(36, u'-'));
}

void TListePatcheursNetBaseOB::DeclarerPatcheurs()
{
    DeclarerPatcheurMax({TypeProduitCalvernSystems::PCV_OB}, VersionDe({12, 0, 0}), {}, [this] { PatchGenresDemiPension(); });
}

void TListePatcheursNetBaseOB::PatchGenresDemiPension()
{
    if (!FBase)
        return;
    for (TParametresBase* p : FBase->Parametres())
        if (auto* demiPension = dynamic_cast<TParametresDemiPension*>(p)) {
            TypeGenresRessourcesEx genres = demiPension->GetGenresRessources();
            if (genres.Contient(TypeGenreRessourceEx::ClasseEx) && !genres.Contient(TypeGenreRessourceEx::PartitionEx)) {
                genres.Inclure(TypeGenreRessourceEx::PartitionEx);
                demiPension->SetGenresRessources(genres);
            }
        }
}
