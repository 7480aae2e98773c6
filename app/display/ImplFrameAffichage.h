#pragma once
// The frames and forms that make the portions of a display, and the default
// instanciator that makes one from its class, with the base and the
// composition found in the display's object dictionary.

#include "app/display/I_MoteurAffichage.h"

#include "CommunProduits/Affichage/CVForm.h"
#include "CommunProduits/Affichage/CVFrame.h"

#include <QHash>

class TBaseXi;

class TImplFrameAffichage : public TCVSkinFrame, public virtual IPortionAffichage, public IScrollingWinControl
{
    CV_CLASSE(TImplFrameAffichage, TCVSkinFrame)

    TImplFrameAffichage(TComponent* AOwner, TBaseXi* ABase, TCVCompositionAffichage* AComposition);

    // IPortionAffichage
    void SetNumeroPortion(Byte ANumero) override { FNumeroPortion = ANumero; }
    void EntrerPortion(TControl* AHote) override;
    void SortirPortion() override { Sortir(); }
    void ProposerTaille(const TypeContexteDisposition&, TSize&) override {}
    void ApresPlacement(const TypeContexteDisposition&, const TRect&) override {}
    void ActualiserPortion(bool, bool) override { Actualiser(); }
    TControl* GetControleZonePeriode() override { return nullptr; }
    // IScrollingWinControl
    TControl* ControlePortion() override { return this; }

    virtual void SurBaseAffectee(TBaseXi*) {}
    virtual QHash<TClass, TObject*> ObjetsParClasse();
    virtual void Actualiser() {}
    virtual void Entrer() {}
    virtual void Sortir() {}

    // The main engine, fetched once.
    IMoteurAffichage* GetMoteurAffichage();
    Integer LargeurHote() const { return FComposition ? FComposition->LargeurHote() : 0; }
    TBaseXi* BaseXi() const { return FBaseXi; }
    TCVCompositionAffichage* Composition() const { return FComposition; }
    Byte NumeroPortion() const { return FNumeroPortion; }

protected:
    Ref<IMoteurAffichage> FMoteurAffichage;
    TBaseXi* FBaseXi;
    TCVCompositionAffichage* FComposition;
    Byte FNumeroPortion = 0;
};

class TImplFormAffichage : public TCVSkinForm, public virtual IPortionAffichage, public IScrollingWinControl
{
    CV_CLASSE(TImplFormAffichage, TCVSkinForm)

    TImplFormAffichage(TComponent* AOwner, TBaseXi* ABase, TCVCompositionAffichage* AComposition);

    void SetNumeroPortion(Byte ANumero) override { FNumeroPortion = ANumero; }
    void EntrerPortion(TControl* AHote) override;
    void SortirPortion() override { Sortir(); }
    void ProposerTaille(const TypeContexteDisposition&, TSize&) override {}
    void ApresPlacement(const TypeContexteDisposition&, const TRect&) override {}
    void ActualiserPortion(bool, bool) override { Actualiser(); }
    TControl* GetControleZonePeriode() override { return nullptr; }
    TControl* ControlePortion() override { return this; }

    virtual void SurBaseAffectee(TBaseXi*) {}
    virtual QHash<TClass, TObject*> ObjetsParClasse();
    virtual void Actualiser() {}
    virtual void Entrer() {}
    virtual void Sortir() {}
    // Entrer before the modal loop, Sortir after it.
    Integer ShowModal() override;

protected:
    TBaseXi* FBaseXi;
    TCVCompositionAffichage* FComposition;
    Byte FNumeroPortion = 0;
};

// The class reference of a portion class made with (owner, base, composition).
template <class T>
TClassePortionAffichage ClassePortion()
{
    return TClassePortionAffichage{ClasseDe<T>(), [](TComponent* AOwner, TBaseXi* ABase, TCVCompositionAffichage* AComposition) -> TControl* {
                                       return Nouveau<T>(AOwner, ABase, AComposition);
                                   }};
}

class TInstanciateurPortionAffichageDefaut : public TObjetInterfacable, public virtual IInstanciateurPortionAffichage
{
    CV_CLASSE(TInstanciateurPortionAffichageDefaut, TObjetInterfacable)
    CV_INTERFACES(TInstanciateurPortionAffichageDefaut, IInstanciateurPortionAffichage)

    explicit TInstanciateurPortionAffichageDefaut(const TClassePortionAffichage& AClasse)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FClasse(AClasse)
    {
    }
    // A class of neither portion kind gives none; the base and the
    // composition missing from a strict dictionary raise "Classe non recensée".
    TControl* CreerPortion(TComponent* AOwner, TDictionnaireObjetParClasse* ADictionnaire) override;

private:
    TClassePortionAffichage FClasse;
};
