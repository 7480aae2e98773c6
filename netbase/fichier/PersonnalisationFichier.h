#pragma once
// What a product says of its net bases when it has nothing more to say than
// the header of their files and where they are kept: fixed product
// information, and bases kept in files of one extension, written in the
// formats of the registry, with nothing to install, release or verify.

#include "netbase/fichier/FichierNetBase.h"

#include "netbase/base/NetBase.h"

class TInfosProduitNetBaseFixes : public TObjetInterfacable, public virtual IInfosProduitNetBase
{
    CV_CLASSE(TInfosProduitNetBaseFixes, TObjetInterfacable)
    CV_INTERFACES(TInfosProduitNetBaseFixes, IInfosProduitNetBase)

public:
    TInfosProduitNetBaseFixes(const TypeVersion& AVersion, const QString& ANom, Byte AProduit, Byte AGenre, Byte APays)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FVersion(AVersion), FNom(ANom), FProduit(AProduit),
          FGenre(AGenre), FPays(APays)
    {
    }
    TypeVersion GetVersionApplication() override { return FVersion; }
    QString GetNomApplication() override { return FNom; }
    Byte GetProduit() override { return FProduit; }
    Byte GetGenreApplication() override { return FGenre; }
    Byte GetPays() override { return FPays; }

private:
    TypeVersion FVersion;
    QString FNom;
    Byte FProduit;
    Byte FGenre;
    Byte FPays;
};

class TPersonnalisationNetBaseFichier : public TObjetInterfacable, public virtual IPersonnalisationNetBase
{
    CV_CLASSE(TPersonnalisationNetBaseFichier, TObjetInterfacable)
    CV_INTERFACES(TPersonnalisationNetBaseFichier, IPersonnalisationNetBase)

public:
    TPersonnalisationNetBaseFichier(const QString& AExtension, TypeModeOuvertureFichier AModeParDefaut)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FExtension(AExtension), FModeParDefaut(AModeParDefaut)
    {
    }
    Ref<IListeNetFormatterClass> CreerListeFormatterClass() override
    {
        return NouveauRef<IListeNetFormatterClass, TListeNetFormatterClass>();
    }
    Ref<IContexteSerialisation> CreerContexteSerialisation(TNetBase* ABase) override;
    // A file object of the base class; a product with its own kind of file
    // object says so here.
    Ref<IFichierNetBase> CreerFichierNetBase(TNetBase* ABase) override
    {
        return NouveauRef<IFichierNetBase, TFichierNetBase>(ABase, FExtension);
    }
    TModeOuvertureFichierDynArray ModesOuvertureParDefaut() override { return {FModeParDefaut}; }
    void InstallerNetBase(TNetBase*) override {}
    void LibererNetBase(TNetBase*) override {}
    void AvantFermetureNetBase(TNetBase*) override {}
    void ApresLectureNetBase(TNetBase*) override {}

protected:
    const QString& Extension() const { return FExtension; }

private:
    QString FExtension;
    TypeModeOuvertureFichier FModeParDefaut;
};
