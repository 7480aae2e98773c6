#pragma once
// The remaining skinned standard controls: the date-time picker and its
// hours-and-minutes form, the scroll box (borderless, wheel scrolling by
// 120 pixels), the list box and the tool bar (its own wrapping of the
// buttons, and a menu item changed together with its tool button).

#include "compat/vcl/ComCtrls.h"
#include "compat/vcl/Menus.h"
#include "compat/vcl/StdCtrls.h"

#include <QSet>

class TCVDateTimePicker : public TDateTimePicker
{
    CV_CLASSE(TCVDateTimePicker, TDateTimePicker)

    explicit TCVDateTimePicker(TComponent* AOwner = nullptr);
    Integer LargeurMinimale() const { return FLargeurMinimale; }
    void SetLargeurMinimale(Integer v);
    TColor CouleurTexte() const { return FCouleurTexte; }
    void SetCouleurTexte(TColor v);
    // At least the minimum width, always the input height.
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;

protected:
    Integer FLargeurMinimale;

private:
    TColor FCouleurTexte = 0x444444;
};

class TCVEditTime : public TCVDateTimePicker
{
    CV_CLASSE(TCVEditTime, TCVDateTimePicker)

    explicit TCVEditTime(TComponent* AOwner = nullptr);
    // Hours and minutes only.
    TDateTime Time() const;
    void SetTime(TDateTime ATemps);
    // "hh" + the time separator + "nn".
    QString TexteHeure() const;
};

class TCVScrollBox : public TScrollBox
{
    CV_CLASSE(TCVScrollBox, TScrollBox)

    explicit TCVScrollBox(TComponent* AOwner = nullptr);
    bool DefilementMolette() const { return FDefilementMolette; }
    void SetDefilementMolette(bool v) { FDefilementMolette = v; }

protected:
    void wheelEvent(QWheelEvent* AEvenement) override;

private:
    bool FDefilementMolette = true;
};

class TCVListBox : public TListBox
{
    CV_CLASSE(TCVListBox, TListBox)
    explicit TCVListBox(TComponent* AOwner = nullptr);
};

class TCVToolBar : public TToolBar
{
    CV_CLASSE(TCVToolBar, TToolBar)

    explicit TCVToolBar(TComponent* AOwner = nullptr);
    Integer Indent() const { return FIndent; }
    void SetIndent(Integer v) { FIndent = v; }
    // Marks the buttons after which a row ends; the height the bar needs.
    Integer CalculerRetoursALaLigne();
    bool RetourALaLigne(TToolButton* AButton) const { return FRetours.contains(AButton); }
    void ActiverMenu(TMenuItem* AItem, bool AActif);
    void LibelleMenu(TMenuItem* AItem, const QString& ATexte);
    void AfficherMenu(TMenuItem* AItem, bool AVisible);

private:
    TToolButton* BoutonDuMenu(TMenuItem* AItem) const;
    Integer FIndent = 0;
    QSet<TToolButton*> FRetours;
};
