#pragma once
// The skinned static and choice controls: the label with its hypertext
// style and its hint that shows a cut caption, the group box whose enabling
// cascades to everything inside it, the check box and the radio button that
// size themselves to their caption, the radio button grouped by number.

#include "CommunProduits/Affichage/CVTransmetteurActivation.h"

#include "compat/vcl/StdCtrls.h"

#include <memory>

class TCVCustomGroupBox : public TGroupBox, public ITransmetteurActivable
{
    CV_CLASSE(TCVCustomGroupBox, TGroupBox)

    explicit TCVCustomGroupBox(TComponent* AOwner = nullptr);

    // Also sets the descendants when GestionActivation is on.
    void SetEnabled(bool AEnabled) override;
    bool GestionActivation() const { return FGestionActivation; }
    void SetGestionActivation(bool AValeur) { FGestionActivation = AValeur; }
    TNotifyEvent GetSurActivationB() override;
    void SetSurActivationB(const TNotifyEvent& AEvenement) override;
    // The inner area as (left, top, right + left, bottom + top): callers size
    // the group box from its right and bottom.
    TRect RectangleInterieur() const;

private:
    std::unique_ptr<TCVTransmetteurActivation> FTransmetteur;
    bool FGestionActivation = true;
};

class TCVGroupBox : public TCVCustomGroupBox
{
    CV_CLASSE(TCVGroupBox, TCVCustomGroupBox)
    explicit TCVGroupBox(TComponent* AOwner = nullptr) : TCVCustomGroupBox(AOwner) {}
};

CV_ENUM(TypeLblStyle, lDefault, lHyperText)

class TCVCustomLabel : public TLabel
{
    CV_CLASSE(TCVCustomLabel, TLabel)

    explicit TCVCustomLabel(TComponent* AOwner = nullptr);

    TypeLblStyle LblStyle() const { return FLblStyle; }
    void SetLblStyle(TypeLblStyle AValeur);
    bool HintAutomatique() const { return FHintAutomatique; }
    void SetHintAutomatique(bool AValeur);
    // Whether the style sets the cursor.
    bool GestionCurseur() const { return FGestionCurseur; }
    void SetGestionCurseur(bool AValeur) { FGestionCurseur = AValeur; }
    // An explicit hint ends the automatic one.
    void SetHint(const QString& AHint);
    void SetCaption(const QString& ACaption) override;

protected:
    void Paint() override;
    void Dispatch(TMessage& AMessage) override;
    void MouseEnter() override;
    void MouseLeave() override;

private:
    void AppliquerStyle(bool ASurvole);

    TypeLblStyle FLblStyle = TypeLblStyle::lDefault;
    bool FStyleEnCours = false;
    bool FHintAutomatique = true;
    bool FGestionCurseur = true;
};

class TCVLabel : public TCVCustomLabel
{
    CV_CLASSE(TCVLabel, TCVCustomLabel)
    explicit TCVLabel(TComponent* AOwner = nullptr) : TCVCustomLabel(AOwner) {}
};

// The size to caption shared by the check box and the radio button.
class TTailleAuLibelle
{
public:
    bool AutoSize() const { return FAutoSize; }
    Integer TargetWidth() const { return FTargetWidth; }
    Integer TargetHeight() const { return FTargetHeight; }
    bool WordWrap() const { return FWordWrap; }
    // The text height of "0" in the control's font.
    Integer TailleBoite() const { return FTailleBoite; }
    const TRect& RectangleLibelle() const { return FRectangleLibelle; }

protected:
    void PreparerTaille(TControl* AControle);
    void Ajuster(TControl* AControle);

    bool FAutoSize = true;
    Integer FTargetWidth = 0;
    Integer FTargetHeight = 0;
    bool FWordWrap = false;
    Integer FTailleBoite = 0;
    TRect FRectangleLibelle;
    bool FAjustementEnCours = false;
};

class TCVCustomCheckBox : public TCheckBox, public TTailleAuLibelle
{
    CV_CLASSE(TCVCustomCheckBox, TCheckBox)

    explicit TCVCustomCheckBox(TComponent* AOwner = nullptr);

    void SetAutoSize(bool AValeur);
    void SetTargetWidth(Integer AValeur);
    void SetTargetHeight(Integer AValeur);
    void SetWordWrap(bool AValeur);
    void SetCaption(const QString& ACaption) override;
    // OnClick is detached during the change.
    void SetCheckedSansEvenement(bool AValeur);
    void SetStateSansEvenement(TCheckBoxState AEtat);
    void AjusterTaille() { Ajuster(this); }

protected:
    void Resize() override;
    void Loaded() override;
    void Dispatch(TMessage& AMessage) override;
};

class TCVCheckBox : public TCVCustomCheckBox
{
    CV_CLASSE(TCVCheckBox, TCVCustomCheckBox)
    explicit TCVCheckBox(TComponent* AOwner = nullptr) : TCVCustomCheckBox(AOwner) {}
};

// Keeps its own checked state: buttons of one parent exclude each other
// only within the same GroupeIndex.
class TCVRadioButton : public TRadioButton, public TTailleAuLibelle
{
    CV_CLASSE(TCVRadioButton, TRadioButton)

    explicit TCVRadioButton(TComponent* AOwner = nullptr);

    bool Checked() const { return FChecked; }
    // Checking unchecks the others of the group, then clicks.
    void SetChecked(bool AValeur);
    // No click, no OnClick.
    void SetCheckedSansEvenement(bool AValeur);
    // Only the checked button of a group is a tab stop, and making one a
    // tab stop checks it.
    void SetTabStop(bool AValeur) override;
    Integer GroupeIndex() const { return FGroupeIndex; }
    void SetGroupeIndex(Integer AValeur) { FGroupeIndex = AValeur; }

    void SetAutoSize(bool AValeur);
    void SetTargetWidth(Integer AValeur);
    void SetTargetHeight(Integer AValeur);
    void SetWordWrap(bool AValeur);
    void SetCaption(const QString& ACaption) override;
    void AjusterTaille() { Ajuster(this); }

    // Checks the button first (without a second click), then OnClick.
    void Click() override;

protected:
    void Resize() override;
    void Loaded() override;
    void Dispatch(TMessage& AMessage) override;
    // Qt never toggles the button by itself.
    void nextCheckState() override {}

private:
    bool FChecked = false;
    Integer FGroupeIndex = 0;
    bool FClicsDesactives = false;
};
