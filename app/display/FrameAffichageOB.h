#pragma once
// The product's display frames and base-bound dialogs: a frame works on the
// product's base (the one given, else the current one), turns the portion
// protocol into four operations of its own and saves its user parameters
// when it is left and when the base starts writing them.

#include "app/display/ImplFrameAffichage.h"

#include "netbase/base/NetBase.h"

using TypeCallbackEvenementAvantEcritureBase = TMethode<void(TypeEvenementNetBase AEvenement)>;

// Hands the base's "start writing the user parameters" event to a frame;
// detaches itself when the base goes first.
class TAbonneEcritureParametresUtilisateur : public TObject
{
    CV_CLASSE(TAbonneEcritureParametresUtilisateur, TObject)

    TAbonneEcritureParametresUtilisateur(TBaseXi* ABaseXi, TypeCallbackEvenementAvantEcritureBase ACallback);
    ~TAbonneEcritureParametresUtilisateur() override;
    TBaseXi* BaseXi() const { return FBaseXi; }

private:
    void SurEvenement(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
    void Desabonner();
    TBaseXi* FBaseXi;
    TypeCallbackEvenementAvantEcritureBase FCallback;
};

class TFrameAffichageOB : public TImplFrameAffichage
{
    CV_CLASSE(TFrameAffichageOB, TImplFrameAffichage)

    TFrameAffichageOB(TComponent* AOwner, TBaseXi* ABase, TCVCompositionAffichage* AComposition);
    ~TFrameAffichageOB() override;
    void Initialiser() override;

    // 0: the display keeps its vertical separator; 1: none, the lists keep
    // its minimum width; other values change nothing.
    virtual void ProposerTailleAffichage(const TypeContexteDisposition& AContexte, TSize& ATaille, Byte& AChoixSeparateur) = 0;
    virtual void ApresPlacementAffichage(const TypeContexteDisposition& AContexte, const TRect& ARect) = 0;
    virtual void ActualiserAffichage(bool AFlag) = 0;
    virtual void MemoriserParametresUtilisateur() {}

    QHash<TClass, TObject*> ObjetsParClasse() override;
    void Actualiser() override { ActualiserAffichage(false); }
    void ProposerTaille(const TypeContexteDisposition& AContexte, TSize& ATaille) override;
    void ApresPlacement(const TypeContexteDisposition&, const TRect& ARect) override { ApresPlacementAffichage(FContexte, ARect); }
    void Sortir() override;
    void ActualiserPortions(bool APremiereListe, bool ASecondeListe);
    Byte GenreListeCourant();

    TBaseXi* BaseXiOB() const { return FBaseXiOB; }
    TAbonneEcritureParametresUtilisateur* AbonneParametres() const { return FAbonneParametres; }

protected:
    TypeContexteDisposition FContexte;

private:
    void SurEcritureParametres(TypeEvenementNetBase) { MemoriserParametresUtilisateur(); }
    TBaseXi* FBaseXiOB = nullptr;
    TAbonneEcritureParametresUtilisateur* FAbonneParametres = nullptr;
};

class TCVSkinFormBaseXiOB : public TCVSkinForm
{
    CV_CLASSE(TCVSkinFormBaseXiOB, TCVSkinForm)

    explicit TCVSkinFormBaseXiOB(TComponent* AOwner = nullptr);
    // The base given is replaced by the current one at initialisation.
    TCVSkinFormBaseXiOB(TComponent* AOwner, TBaseXi* ABase, TCVCompositionAffichage* AComposition, Integer AVariante);
    void Initialiser() override;

    TBaseXi* BaseXi() const { return FBaseXi; }
    TCVCompositionAffichage* Composition() const { return FComposition; }

private:
    TBaseXi* FBaseXi = nullptr;
    TCVCompositionAffichage* FComposition = nullptr;
};
