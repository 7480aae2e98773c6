#pragma once
// The standard controls the screens use, each over its Qt widget: label,
// edit, memo, combo box, check box, radio button, button, group box, list
// box, scroll bar and scroll box.

#include "compat/vcl/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>

CV_ENUM(TTextLayout, tlTop, tlCenter, tlBottom)
CV_ENUM(TCheckBoxState, cbUnchecked, cbChecked, cbGrayed)
// The state of an item an owner draws (list and combo items, menu items).
CV_ENUM(TOwnerDrawStateItem, odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odHotLight, odInactive,
        odNoAccel, odNoFocusRect, odReserved1, odReserved2, odComboBoxEdit)
using TOwnerDrawState = TEnsemble<TOwnerDrawStateItem>;

CV_ENUM(TComboBoxStyle, csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable)
CV_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth)
CV_ENUM(TScrollCode, scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll)

using TScrollEvent = TMethode<void(TObject*, TScrollCode, Integer&)>;

// A label paints its caption with DrawText: '&' prefixes unless
// ShowAccelChar is off, word wrap, alignment and layout; AutoSize fits it to
// the text.
class TLabel : public TGraphicControl
{
    CV_CLASSE(TLabel, TGraphicControl)

    explicit TLabel(TComponent* AOwner = nullptr);
    void SetCaption(const QString& ACaption) override;
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment v) { FAlignment = v; Invalidate(); }
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout v) { FLayout = v; Invalidate(); }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool v) { FWordWrap = v; AjusterTaille(); }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool v) { FAutoSize = v; AjusterTaille(); }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool v) { FTransparent = v; Invalidate(); }
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool v) { FShowAccelChar = v; AjusterTaille(); }
    TControl* FocusControl() const { return FFocusControl.Get(); }
    void SetFocusControl(TControl* c) { FFocusControl = c; }
    // The DrawText flags the label paints with.
    Cardinal FlagsTexte() const;
    void AjusterTaille();

protected:
    void Paint() override;
    void Dispatch(TMessage& AMessage) override;

private:
    TAlignment FAlignment = TAlignment::taLeftJustify;
    TTextLayout FLayout = TTextLayout::tlTop;
    bool FWordWrap = false, FAutoSize = true, FTransparent = false, FShowAccelChar = true;
    TGarde<TControl> FFocusControl;
};

class TEdit : public TControlImpl<QLineEdit>
{
    CV_CLASSE(TEdit, TControlImpl<QLineEdit>)

    explicit TEdit(TComponent* AOwner = nullptr);
    QString Caption() const override { return text(); }
    void SetCaption(const QString& ACaption) override;
    Integer MaxLength() const { return maxLength() == 32767 ? 0 : maxLength(); }
    void SetMaxLength(Integer v) { setMaxLength(v <= 0 ? 32767 : v); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool v) { setReadOnly(v); }
    QChar PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(QChar c);
    Integer SelStart() const { return cursorPosition(); }
    void SetSelStart(Integer v) { setCursorPosition(v); }
    Integer SelLength() const { return Integer(selectedText().size()); }
    void SelectAll() { selectAll(); }
    TNotifyEvent OnChange;

private:
    QChar FPasswordChar;
};

class TMemo : public TControlImpl<QPlainTextEdit>
{
    CV_CLASSE(TMemo, TControlImpl<QPlainTextEdit>)

    explicit TMemo(TComponent* AOwner = nullptr);
    QString Caption() const override { return toPlainText(); }
    void SetCaption(const QString& ACaption) override;
    QStringList Lines() const;
    void SetLines(const QStringList& ALignes);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool v) { setReadOnly(v); }
    bool WordWrap() const { return lineWrapMode() != QPlainTextEdit::NoWrap; }
    void SetWordWrap(bool v) { setLineWrapMode(v ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap); }
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle s);
    bool WantReturns = true;
    TNotifyEvent OnChange;

private:
    TScrollStyle FScrollBars = TScrollStyle::ssNone;
};

class TComboBox : public TControlImpl<QComboBox>
{
    CV_CLASSE(TComboBox, TControlImpl<QComboBox>)

    explicit TComboBox(TComponent* AOwner = nullptr);
    QStringList Items() const;
    void SetItems(const QStringList& AItems);
    void AjouterItem(const QString& AItem) { addItem(AItem); }
    Integer ItemIndex() const { return currentIndex(); }
    void SetItemIndex(Integer i);
    QString Caption() const override { return currentText(); }
    void SetCaption(const QString& ACaption) override;
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle s);
    Integer DropDownCount() const { return maxVisibleItems(); }
    void SetDropDownCount(Integer v) { setMaxVisibleItems(v); }
    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;

private:
    TComboBoxStyle FStyle = TComboBoxStyle::csDropDown;
    bool FChangementInterne = false;
};

class TCheckBox : public TControlImpl<QCheckBox>
{
    CV_CLASSE(TCheckBox, TControlImpl<QCheckBox>)

    explicit TCheckBox(TComponent* AOwner = nullptr);
    void SetCaption(const QString& ACaption) override;
    bool Checked() const { return checkState() == Qt::Checked; }
    // Setting the state by program fires OnClick, as the platform does.
    void SetChecked(bool v) { SetState(v ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked); }
    TCheckBoxState State() const;
    void SetState(TCheckBoxState s);
    bool AllowGrayed() const { return isTristate(); }
    void SetAllowGrayed(bool v) { setTristate(v); }

protected:
    bool ClicParSouris() const override { return false; }
};

class TRadioButton : public TControlImpl<QRadioButton>
{
    CV_CLASSE(TRadioButton, TControlImpl<QRadioButton>)

    explicit TRadioButton(TComponent* AOwner = nullptr);
    void SetCaption(const QString& ACaption) override;
    bool Checked() const { return isChecked(); }
    void SetChecked(bool v);

protected:
    bool ClicParSouris() const override { return false; }
};

class TButton : public TControlImpl<QPushButton>
{
    CV_CLASSE(TButton, TControlImpl<QPushButton>)

    explicit TButton(TComponent* AOwner = nullptr);
    void SetCaption(const QString& ACaption) override;
    // The form's ModalResult takes the button's, then OnClick or the action runs.
    void Click() override;
    Integer ModalResult() const { return FModalResult; }
    void SetModalResult(Integer v) { FModalResult = v; }
    bool Default() const { return FDefault; }
    void SetDefault(bool v) { FDefault = v; setDefault(v); }
    bool Cancel() const { return FCancel; }
    void SetCancel(bool v) { FCancel = v; }

protected:
    bool ClicParSouris() const override { return false; }

private:
    Integer FModalResult = 0;
    bool FDefault = false, FCancel = false;
};

class TGroupBox : public TControlImpl<QGroupBox>
{
    CV_CLASSE(TGroupBox, TControlImpl<QGroupBox>)

    explicit TGroupBox(TComponent* AOwner = nullptr);
    void SetCaption(const QString& ACaption) override;
    // The frame and its caption are not client area.
    TRect ClientRect() const override;
};

class TListBox : public TControlImpl<QListWidget>
{
    CV_CLASSE(TListBox, TControlImpl<QListWidget>)

    explicit TListBox(TComponent* AOwner = nullptr);
    QStringList Items() const;
    void SetItems(const QStringList& AItems);
    void AjouterItem(const QString& AItem) { addItem(AItem); }
    Integer Count() const { return count(); }
    Integer ItemIndex() const { return currentRow(); }
    void SetItemIndex(Integer i) { setCurrentRow(i); }
    bool MultiSelect() const { return selectionMode() == QAbstractItemView::ExtendedSelection; }
    void SetMultiSelect(bool v);
    bool Selected(Integer i) const { return item(i) && item(i)->isSelected(); }
    void SetSelected(Integer i, bool v) { if (item(i)) item(i)->setSelected(v); }
    bool Sorted() const { return isSortingEnabled(); }
    void SetSorted(bool v) { setSortingEnabled(v); if (v) sortItems(); }
    Integer ItemAtPos(TPoint P, bool AExiste) const;

protected:
    bool ClicParSouris() const override;
};

class TScrollBar : public TControlImpl<QScrollBar>
{
    CV_CLASSE(TScrollBar, TControlImpl<QScrollBar>)

    explicit TScrollBar(TComponent* AOwner = nullptr);
    bool Vertical() const { return orientation() == Qt::Vertical; }
    void SetVertical(bool v);
    Integer Min() const { return FMin; }
    Integer Max() const { return FMax; }
    Integer Position() const { return value(); }
    void SetPosition(Integer v) { setValue(v); }
    Integer PageSize() const { return FPageSize; }
    // Min, Max and PageSize together, as the platform's range: the thumb
    // stops at Max - PageSize + 1.
    void SetParams(Integer APosition, Integer AMin, Integer AMax, Integer APageSize = 0);
    Integer SmallChange() const { return singleStep(); }
    void SetSmallChange(Integer v) { setSingleStep(v); }
    Integer LargeChange() const { return pageStep(); }
    void SetLargeChange(Integer v) { setPageStep(v); }
    TNotifyEvent OnChange;
    TScrollEvent OnScroll;

private:
    Integer FPageSize = 0, FMin = 0, FMax = 100;
};

// A box whose children scroll; its contents grow to hold them.
class TScrollBox : public TControlImpl<QScrollArea>
{
    CV_CLASSE(TScrollBox, TControlImpl<QScrollArea>)

    explicit TScrollBox(TComponent* AOwner = nullptr);
    QWidget* ConteneurEnfants() const override { return FContenu; }
    TRect ClientRect() const override;
    // The contents take the extent of the children.
    void AjusterContenu();
    TPoint PositionDefilement() const;
    void DefilerVers(TPoint P);

protected:
    void ControlListChange(TControl* AControle, bool AInsere) override;
    void Dispatch(TMessage& AMessage) override;

private:
    QWidget* FContenu;
};
