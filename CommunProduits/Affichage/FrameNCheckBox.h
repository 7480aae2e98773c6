#pragma once
// The content of the message boxes with options: from top to bottom a bold
// message title, the message, a bold question title, the question, the
// options the caller adds (check boxes, radio buttons, buttons) and one
// check box at the bottom. Its width is fixed; its height follows the
// content between a minimum and a maximum, with a scroll bar beyond.
//
// A message marked as HTML shows its text without the tags until the
// viewer is available; the place of the viewer is kept.

#include "CommunProduits/Affichage/CVBouton.h"
#include "CommunProduits/Affichage/CVSkinPanel.h"

#include "compat/vcl/StdCtrls.h"

#include <QList>

class TFrameNCheckBox : public TCVSkinPanel
{
    CV_CLASSE(TFrameNCheckBox, TCVSkinPanel)

    explicit TFrameNCheckBox(TComponent* AOwner = nullptr);
    ~TFrameNCheckBox() override;

    const QString& TitreMessage() const { return FTitreMessage; }
    void SetTitreMessage(const QString& v) { SetTexte(FTitreMessage, v); }
    const QString& TexteMessage() const { return FTexteMessage; }
    void SetTexteMessage(const QString& v) { SetTexte(FTexteMessage, v); }
    const QString& TitreQuestion() const { return FTitreQuestion; }
    void SetTitreQuestion(const QString& v) { SetTexte(FTitreQuestion, v); }
    const QString& TexteQuestion() const { return FTexteQuestion; }
    void SetTexteQuestion(const QString& v) { SetTexte(FTexteQuestion, v); }
    const QString& TexteCheckBoxBas() const { return FTexteCheckBoxBas; }
    void SetTexteCheckBoxBas(const QString& v) { SetTexte(FTexteCheckBoxBas, v); }
    Integer Largeur() const { return FLargeur; }
    void SetLargeur(Integer v) { SetDimension(FLargeur, v); }
    Integer HauteurMin() const { return FHauteurMin; }
    void SetHauteurMin(Integer v) { SetDimension(FHauteurMin, v); }
    Integer HauteurMax() const { return FHauteurMax; }
    void SetHauteurMax(Integer v) { SetDimension(FHauteurMax, v); }
    bool DisplayHTML() const { return FDisplayHTML; }
    void SetDisplayHTML(bool v) { FDisplayHTML = v; }
    bool CheckBoxBasChecked() const { return FCheckBoxBas->Checked(); }
    void SetCheckBoxBasChecked(bool v) { FCheckBoxBas->SetChecked(v); }

    TCheckBox* CreerCheckBox(const QString& ATexte, const QString& ANom, Integer APosition, Integer ANiveau, bool AChecked,
                             TNotifyEvent AOnClick);
    TRadioButton* CreerRadioButton(const QString& ATexte, const QString& ANom, Integer APosition, Integer ANiveau,
                                   bool AChecked, TNotifyEvent AOnClick);
    TCVButton* CreerBouton(const QString& ATitre, const QString& ANom, Integer APosition, TNotifyEvent AOnClick);
    TControl* ControleParNom(const QString& ANom) const;
    Integer NbControlesVisibles() const;
    // From 1; empty when there is none.
    QString NomIemeControleVisible(Integer AIeme) const;

    void Disposer();

    TLabel* LabelTitreMessage() const { return FLabelTitreMessage; }
    TLabel* LabelMessage() const { return FLabelMessage; }
    TCVSkinPanel* PanelCheckBox() const { return FPanelCheckBox; }
    TCheckBox* CheckBoxBas() const { return FCheckBoxBas; }
    TScrollBar* BarreDefilement() const { return FScrollBar; }
    TCVSkinPanel* PanelMessages() const { return FPanelMessages; }

private:
    void SetTexte(QString& AChamp, const QString& AValeur);
    void SetDimension(Integer& AChamp, Integer AValeur);
    void AppliquerLargeur();
    void AppliquerTextes();
    void EmpilerControles();
    void AjouterControle(TControl* AControle, const QString& ANom, Integer APosition, Integer ANiveau,
                         const QString& ACaption, bool AChecked, TNotifyEvent AOnClick);
    void ScrollBarChange(TObject* ASender);
    QString TexteAffiche() const;

    TLabel* FLabelTitreMessage;
    TLabel* FLabelMessage;
    TLabel* FLabelTitreQuestion;
    TLabel* FLabelMessageQuestion;
    TCVSkinPanel* FPanelCheckBox;
    TCheckBox* FCheckBoxBas;
    TScrollBar* FScrollBar;
    TCVSkinPanel* FPanelMessages;

    QString FTitreMessage, FTexteMessage, FTitreQuestion, FTexteQuestion, FTexteCheckBoxBas;
    Integer FLargeur = 0, FHauteurMin = 0, FHauteurMax = 0;
    bool FDisplayHTML = false;
    struct TControleNomme
    {
        QString Nom;
        TControl* Controle;
    };
    QList<TControleNomme> FControles;
    bool FEnDisposition = false;
};
