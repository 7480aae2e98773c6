#pragma once
// Message boxes whose content is the frame with options: a general dialog,
// a confirmation and an information window, each also in a variant that
// closes itself when a delay elapses. The caller writes the texts, adds
// named options and reads their states once the box is answered.

#include "CommunProduits/Affichage/CVMessages.h"
#include "CommunProduits/Affichage/FrameNCheckBox.h"

#include "compat/vcl/ExtCtrls.h"

// What every box with options hands to its frame, then fitting the dialog
// to its content (at its minimum size) after a change of text or size.
class TCVCustomNCheckBox
{
public:
    TCVCustomNCheckBox(TCVCustomBoiteDeDialogue* AParent, TFrameNCheckBox* AFrame) : FParent(AParent), FFrame(AFrame) {}

    TFrameNCheckBox* Frame() const { return FFrame; }
    TCheckBox* AjouterUneCheckBox(const QString& ATexte, Integer ANiveau, const QString& ANom, Integer APosition,
                                  bool AChecked, TNotifyEvent AOnClick = {});
    TRadioButton* AjouterUnRadioButton(const QString& ATexte, Integer ANiveau, const QString& ANom, Integer APosition,
                                       bool AChecked, TNotifyEvent AOnClick = {});
    TCVButton* AjouterUnBouton(const QString& ATitre, const QString& ANom, Integer APosition, TNotifyEvent AOnClick = {});

    QString TitreMessage() const { return FFrame->TitreMessage(); }
    void SetTitreMessage(const QString& v) { FFrame->SetTitreMessage(v); Ajuster(); }
    QString TexteMessage() const { return FFrame->TexteMessage(); }
    void SetTexteMessage(const QString& v) { FFrame->SetTexteMessage(v); Ajuster(); }
    QString TitreQuestion() const { return FFrame->TitreQuestion(); }
    void SetTitreQuestion(const QString& v) { FFrame->SetTitreQuestion(v); Ajuster(); }
    QString TexteQuestion() const { return FFrame->TexteQuestion(); }
    void SetTexteQuestion(const QString& v) { FFrame->SetTexteQuestion(v); Ajuster(); }
    QString TexteCheckBoxBas() const { return FFrame->TexteCheckBoxBas(); }
    void SetTexteCheckBoxBas(const QString& v) { FFrame->SetTexteCheckBoxBas(v); Ajuster(); }
    Integer HauteurMin() const { return FFrame->HauteurMin(); }
    void SetHauteurMin(Integer v) { FFrame->SetHauteurMin(v); Ajuster(); }
    Integer HauteurMax() const { return FFrame->HauteurMax(); }
    void SetHauteurMax(Integer v) { FFrame->SetHauteurMax(v); Ajuster(); }
    Integer Largeur() const { return FFrame->Largeur(); }
    void SetLargeur(Integer v) { FFrame->SetLargeur(v); Ajuster(); }
    bool CheckBoxBasChecked() const { return FFrame->CheckBoxBasChecked(); }
    void SetCheckBoxBasChecked(bool v) { FFrame->SetCheckBoxBasChecked(v); }
    bool DisplayHTML() const { return FFrame->DisplayHTML(); }
    void SetDisplayHTML(bool v) { FFrame->SetDisplayHTML(v); }
    Integer NbCheckBox() const { return FFrame->NbControlesVisibles(); }
    QString GetNomIemeCheckBoxVisible(Integer AIeme) const { return FFrame->NomIemeControleVisible(AIeme); }
    // The named operations take the name of an option added; another name
    // raises EListError.
    bool GetCheckBoxChecked(const QString& ANom) const;
    void SetCheckBoxChecked(const QString& ANom, bool AValeur);
    TNotifyEvent GetCheckBoxOnClick(const QString& ANom) const;
    void SetCheckBoxOnClick(const QString& ANom, TNotifyEvent AValeur);
    bool GetCheckBoxEnabled(const QString& ANom) const;
    void SetCheckBoxEnabled(const QString& ANom, bool AValeur);
    void ReajusterDialogue();

private:
    void Ajuster();
    TControl* Option(const QString& ANom) const;
    TCVCustomBoiteDeDialogue* FParent;
    TFrameNCheckBox* FFrame;
};

// The boxes with options answer this side; found on the dialog by its class.
class INCheckBoxable
{
public:
    virtual TCVCustomNCheckBox* NCheckBox() = 0;

protected:
    ~INCheckBoxable() = default;
};

// The delay that closes a dialog: every call restarts the count; 0 removes it.
class TCVCustomDelai : public TComponent
{
    CV_CLASSE(TCVCustomDelai, TComponent)

    explicit TCVCustomDelai(TCVCustomBoiteDeDialogue* ADialogue);
    ~TCVCustomDelai() override;
    Integer GetDelai() const;
    void SetDelai(Integer AMs);
    void DelaiEcoule();

private:
    void Tic(TObject*) { DelaiEcoule(); }
    TGarde<TCVCustomBoiteDeDialogue> FDialogue;
    TTimer* FTimer = nullptr;
};

class IDelai
{
public:
    virtual TCVCustomDelai* Delai() = 0;

protected:
    ~IDelai() = default;
};

class TCVSkinBoiteDeDialogueNCheckBox : public TCVBoiteDeDialogueGenerale, public INCheckBoxable
{
    CV_CLASSE(TCVSkinBoiteDeDialogueNCheckBox, TCVBoiteDeDialogueGenerale)

    explicit TCVSkinBoiteDeDialogueNCheckBox(TComponent* AOwner = nullptr) : TCVBoiteDeDialogueGenerale(AOwner) {}
    ~TCVSkinBoiteDeDialogueNCheckBox() override;
    static TCVSkinBoiteDeDialogueNCheckBox* Creer(TCustomForm* AOwner, TCVBDBoutons ABoutons, const QString& ACaption);
    TCVCustomNCheckBox* NCheckBox() override { return FNCheckBox; }

protected:
    void Construire(TCustomForm* AOwner, TCVBDBoutons ABoutons, const QString& ACaption);
    virtual void InitialiserDialogue() {}

private:
    TCVCustomNCheckBox* FNCheckBox = nullptr;
};

class TCVConfirmationNCheckBox : public TCVConfirmation, public INCheckBoxable
{
    CV_CLASSE(TCVConfirmationNCheckBox, TCVConfirmation)

    explicit TCVConfirmationNCheckBox(TComponent* AOwner = nullptr) : TCVConfirmation(AOwner) {}
    ~TCVConfirmationNCheckBox() override;
    static TCVConfirmationNCheckBox* Creer(TCustomForm* AOwner, TCVBDBoutons ABoutons);
    TCVCustomNCheckBox* NCheckBox() override { return FNCheckBox; }

protected:
    void Construire(TCustomForm* AOwner, TCVBDBoutons ABoutons);

private:
    TCVCustomNCheckBox* FNCheckBox = nullptr;
};

class TCVInformationNCheckBox : public TCVInformation, public INCheckBoxable
{
    CV_CLASSE(TCVInformationNCheckBox, TCVInformation)

    explicit TCVInformationNCheckBox(TComponent* AOwner = nullptr) : TCVInformation(AOwner) {}
    ~TCVInformationNCheckBox() override;
    // "&Fermer" is always among the buttons.
    static TCVInformationNCheckBox* Creer(TCustomForm* AOwner, TCVBDBoutons ABoutons);
    TCVCustomNCheckBox* NCheckBox() override { return FNCheckBox; }

protected:
    void Construire(TCustomForm* AOwner, TCVBDBoutons ABoutons);

private:
    TCVCustomNCheckBox* FNCheckBox = nullptr;
};

class TCVSkinBoiteDeDialogueNCheckBoxAvecDelai : public TCVSkinBoiteDeDialogueNCheckBox, public IDelai
{
    CV_CLASSE(TCVSkinBoiteDeDialogueNCheckBoxAvecDelai, TCVSkinBoiteDeDialogueNCheckBox)
    explicit TCVSkinBoiteDeDialogueNCheckBoxAvecDelai(TComponent* AOwner = nullptr)
        : TCVSkinBoiteDeDialogueNCheckBox(AOwner)
    {
    }
    static TCVSkinBoiteDeDialogueNCheckBoxAvecDelai* Creer(TCustomForm* AOwner, TCVBDBoutons ABoutons,
                                                           const QString& ACaption);
    TCVCustomDelai* Delai() override { return FDelai; }

protected:
    void InitialiserDialogue() override;

private:
    TCVCustomDelai* FDelai = nullptr;
};

class TCVConfirmationNCheckBoxAvecDelai : public TCVConfirmationNCheckBox, public IDelai
{
    CV_CLASSE(TCVConfirmationNCheckBoxAvecDelai, TCVConfirmationNCheckBox)
    explicit TCVConfirmationNCheckBoxAvecDelai(TComponent* AOwner = nullptr) : TCVConfirmationNCheckBox(AOwner) {}
    static TCVConfirmationNCheckBoxAvecDelai* Creer(TCustomForm* AOwner, TCVBDBoutons ABoutons);
    TCVCustomDelai* Delai() override { return FDelai; }

protected:
    void InitialiserApparence() override;

private:
    TCVCustomDelai* FDelai = nullptr;
};

class TCVInformationNCheckBoxAvecDelai : public TCVInformationNCheckBox, public IDelai
{
    CV_CLASSE(TCVInformationNCheckBoxAvecDelai, TCVInformationNCheckBox)
    explicit TCVInformationNCheckBoxAvecDelai(TComponent* AOwner = nullptr) : TCVInformationNCheckBox(AOwner) {}
    static TCVInformationNCheckBoxAvecDelai* Creer(TCustomForm* AOwner, TCVBDBoutons ABoutons);
    TCVCustomDelai* Delai() override { return FDelai; }

protected:
    void InitialiserApparence() override;

private:
    TCVCustomDelai* FDelai = nullptr;
};
