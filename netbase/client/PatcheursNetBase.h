#pragma once
// The corrective patches a net base runs on its in-memory base after a
// read, chosen by the product of the base's format, the version of the file
// and whether the read converted the base.

#include "netbase/base/NetBase.h"

#include "core/serialization/TypesApplication.h"

#include <functional>

CV_ENUM(TypeOptionApplicationPatch, OAP_SurConversionBase, OAP_DebugSeulement)
using TypeOptionsApplicationPatch = TEnsemble<TypeOptionApplicationPatch>;
using TypeProduitsPatch = TEnsemble<TypeProduitCalvernSystems>;

struct TypePatcheur
{
    TypeProduitsPatch Produits;
    // Empty when absent; the range is VersionMin <= version < VersionMax.
    TypeVersion VersionMin;
    TypeVersion VersionMax;
    TypeOptionsApplicationPatch Options;
    std::function<void()> FctPatch;
};

class TListePatcheursNetBase : public TObjetInterfacable, public virtual IListePatcheursNetBase
{
    CV_CLASSE(TListePatcheursNetBase, TObjetInterfacable)
    CV_INTERFACES(TListePatcheursNetBase, IListePatcheursNetBase)

    // ADebug: the library option "debug".
    TListePatcheursNetBase(TBaseXi* ABase, const TypeVersion& AVersionFichier, Byte AProduitFormat, Byte APays, bool ADebug);

    void AppliquerPatcheurs(Ref<IResultat>& AResultat, bool AConvertie) override;

    virtual void AffecterBase(TBaseXi* ABase) { FBase = ABase; }
    // Declared by the subclasses, called once before the first run.
    virtual void DeclarerPatcheurs() {}

    void DeclarerPatcheur(TypeProduitsPatch AProduits, const TypeVersion& AVersionMin, const TypeVersion& AVersionMax,
                          TypeOptionsApplicationPatch AOptions, std::function<void()> AFctPatch);
    void DeclarerPatcheur(TypeProduitsPatch AProduits, TypeOptionsApplicationPatch AOptions, std::function<void()> AFctPatch)
    {
        DeclarerPatcheur(AProduits, {}, {}, AOptions, std::move(AFctPatch));
    }
    void DeclarerPatcheurMax(TypeProduitsPatch AProduits, const TypeVersion& AVersionMax, TypeOptionsApplicationPatch AOptions,
                             std::function<void()> AFctPatch)
    {
        DeclarerPatcheur(AProduits, {}, AVersionMax, AOptions, std::move(AFctPatch));
    }
    // Gathered by the patches; added under the run's result.
    void SetErreur(const Ref<IResultat>& AErreur) { FErreur = AErreur; }

protected:
    TBaseXi* FBase;

private:
    QList<TypePatcheur> FPatcheurs;
    TypeVersion FVersionFichier;
    Byte FProduitFormat;
    [[maybe_unused]] Byte FPays;
    bool FDebug;
    bool FDeclares = false;
    Ref<IResultat> FErreur;
};

// The product's patches.
class TListePatcheursNetBaseOB : public TListePatcheursNetBase
{
    CV_CLASSE(TListePatcheursNetBaseOB, TListePatcheursNetBase)

    using TListePatcheursNetBase::TListePatcheursNetBase;
    void DeclarerPatcheurs() override;
    // Bases older than 12.0.0: a half-board set over classes also covers
    // partitions.
    void PatchGenresDemiPension();
};
