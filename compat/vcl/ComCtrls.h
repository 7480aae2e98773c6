#pragma once
// Progress bar, track bar, date-time picker, tool bar and tool buttons.

#include "compat/rtl/DateTime.h"
#include "compat/vcl/Controls.h"

#include <QDateTimeEdit>
#include <QProgressBar>
#include <QSlider>
#include <QToolButton>

class TImageList;
class TPopupMenu;
class TMenuItem;

CV_ENUM(TTrackBarOrientation, trHorizontal, trVertical)
CV_ENUM(TDateTimeKind, dtkDate, dtkTime, dtkDateTime)
CV_ENUM(TToolButtonStyle, tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider, tbsTextButton)

class TProgressBar : public TControlImpl<QProgressBar>
{
    CV_CLASSE(TProgressBar, TControlImpl<QProgressBar>)

    explicit TProgressBar(TComponent* AOwner = nullptr);
    Integer Min() const { return minimum(); }
    void SetMin(Integer v) { setMinimum(v); }
    Integer Max() const { return maximum(); }
    void SetMax(Integer v) { setMaximum(v); }
    Integer Position() const { return value(); }
    void SetPosition(Integer v) { setValue(std::clamp(v, minimum(), maximum())); }
    Integer Step = 10;
    // Advances by Step, wrapping to Min past Max as the platform does.
    void StepIt();
    void StepBy(Integer ADelta);
};

class TTrackBar : public TControlImpl<QSlider>
{
    CV_CLASSE(TTrackBar, TControlImpl<QSlider>)

    explicit TTrackBar(TComponent* AOwner = nullptr);
    Integer Min() const { return minimum(); }
    void SetMin(Integer v) { setMinimum(v); }
    Integer Max() const { return maximum(); }
    void SetMax(Integer v) { setMaximum(v); }
    Integer Position() const { return value(); }
    void SetPosition(Integer v) { setValue(v); }
    TTrackBarOrientation Orientation() const;
    void SetOrientation(TTrackBarOrientation o);
    Integer Frequency() const { return tickInterval(); }
    void SetFrequency(Integer v) { setTickInterval(v); }
    TNotifyEvent OnChange;
};

class TDateTimePicker : public TControlImpl<QDateTimeEdit>
{
    CV_CLASSE(TDateTimePicker, TControlImpl<QDateTimeEdit>)

    explicit TDateTimePicker(TComponent* AOwner = nullptr);
    TDateTime DateTime() const;
    void SetDateTime(TDateTime v);
    TDateTime Date() const;
    void SetDate(TDateTime v);
    TDateTime Time() const;
    void SetTime(TDateTime v);
    TDateTimeKind Kind() const { return FKind; }
    void SetKind(TDateTimeKind k);
    // The display format in Qt's notation; empty gives the default of the kind.
    void SetFormat(const QString& AFormat);
    TNotifyEvent OnChange;

private:
    TDateTimeKind FKind = TDateTimeKind::dtkDate;
};

class TToolBar;

class TToolButton : public TControlImpl<QToolButton>
{
    CV_CLASSE(TToolButton, TControlImpl<QToolButton>)

    explicit TToolButton(TComponent* AOwner = nullptr);
    void SetCaption(const QString& ACaption) override;
    Integer ImageIndex() const { return FImageIndex; }
    void SetImageIndex(Integer v);
    TToolButtonStyle Style() const { return FStyle; }
    void SetStyle(TToolButtonStyle s);
    bool Down() const { return isChecked(); }
    void SetDown(bool v) { setChecked(v); }
    bool Grouped() const { return FGrouped; }
    void SetGrouped(bool v) { FGrouped = v; }
    TMenuItem* MenuItem() const { return FMenuItem; }
    void SetMenuItem(TMenuItem* m) { FMenuItem = m; }
    TPopupMenu* DropdownMenu() const { return FDropdownMenu; }
    void SetDropdownMenu(TPopupMenu* m) { FDropdownMenu = m; }
    void Click() override;
    void MettreAJourImage();

protected:
    bool ClicParSouris() const override { return false; }

private:
    Integer FImageIndex = -1;
    TToolButtonStyle FStyle = TToolButtonStyle::tbsButton;
    bool FGrouped = false;
    TMenuItem* FMenuItem = nullptr;
    TPopupMenu* FDropdownMenu = nullptr;
};

// Buttons placed left to right in the order of their Left, wrapping when
// Wrapable and the row is full.
class TToolBar : public TCustomControl
{
    CV_CLASSE(TToolBar, TCustomControl)

    explicit TToolBar(TComponent* AOwner = nullptr);
    Integer ButtonCount() const;
    TToolButton* Buttons(Integer i) const;
    Integer ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(Integer v) { FButtonWidth = v; Realign(); }
    Integer ButtonHeight() const { return FButtonHeight; }
    void SetButtonHeight(Integer v) { FButtonHeight = v; Realign(); }
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* i);
    bool ShowCaptions() const { return FShowCaptions; }
    void SetShowCaptions(bool v) { FShowCaptions = v; Realign(); }
    bool Wrapable() const { return FWrapable; }
    void SetWrapable(bool v) { FWrapable = v; Realign(); }
    bool Flat = true;

protected:
    void AlignControls(TControl* AControle, TRect& ARect) override;

private:
    Integer FButtonWidth = 23, FButtonHeight = 22;
    TImageList* FImages = nullptr;
    bool FShowCaptions = false, FWrapable = true;
};
