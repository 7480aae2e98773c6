#pragma once
// The toolkit's small picture button: one PNG strip holds its six states
// side by side (normal, disabled, pressed, down, hot, down and hot).
// Buttons of one parent that share a GroupIndex behave as radio buttons.

#include "CommunProduits/Affichage/CVGraphicType.h"

#include "compat/vcl/Controls.h"

#include <array>
#include <memory>

class TCVFlatBoutonImage : public TCustomControl
{
    CV_CLASSE(TCVFlatBoutonImage, TCustomControl)

    static constexpr Integer NombreEtats = 6;
    static constexpr Cardinal cActif = 1, cDesactive = 2, cAppuye = 4, cEnfonce = 8, cSurvol = 16;

    explicit TCVFlatBoutonImage(TComponent* AOwner = nullptr);
    ~TCVFlatBoutonImage() override;

    // The strip becomes a PNG copy of the picture; none: no picture.
    void AffecterImage(TGraphic* AGraphic);
    const QString& NomImage() const { return FNomImage; }
    // Loads the resource picture of that name, unless it is the current one.
    void SetNomImage(const QString& ANom);
    TSize TailleImage() const { return FTailleImage; }
    Integer Etat() const { return FEtat; }
    Cardinal Drapeaux() const { return FDrapeaux; }

    bool EstEnfonce() const { return FDrapeaux & cEnfonce; }
    void SetEnfonce(bool AEnfonce);
    void SetEnfonceSansClic(bool AEnfonce);
    void SetSurvol(bool ASurvol);
    Integer GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(Integer AValeur) { FGroupIndex = AValeur; }
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool AValeur);
    bool AjusterTaille() const { return FAjusterTaille; }
    void SetAjusterTaille(bool AValeur) { FAjusterTaille = AValeur; }
    // The image of the current state, prepared.
    TGraphic* ImageCourante();
    void DonnerFocus();

    QString HintEnfonce;
    QString HintRelache;

    void Click() override;

protected:
    virtual bool EstRelache() const { return !(FDrapeaux & cAppuye); }
    // After every change of the flags.
    virtual void EtatModifie() {}
    void Paint() override;
    void Dispatch(TMessage& AMessage) override;
    void MouseDown(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y) override;
    void KeyDown(Word& AKey, TShiftState AShift) override;
    void MouseEnter() override;
    void MouseLeave() override;

private:
    void ChangerDrapeaux(Cardinal AAjouter, Cardinal ARetirer);
    void Rafraichir();
    void PreparerImage(Integer AEtat);
    void LibererImages();
    void NotifierGroupe();
    void BoutonPresse(TCVFlatBoutonImage* AEmetteur);

    std::unique_ptr<TCVPngImage> FBande;
    std::array<std::unique_ptr<TCVPngImage>, NombreEtats> FImagesEtats;
    TSize FTailleImage{20, 20};
    Integer FEtat = 0;
    Cardinal FDrapeaux = cActif;
    bool FEnAppui = false;
    bool FAjusterTaille = true;
    QString FNomImage;
    Integer FGroupIndex = 0;
    bool FAllowAllUp = false;
};
