#include "compat/vcl/ComCtrls.h"

#include "compat/vcl/Menus.h"
#include "compat/vclgraphics/Graphiques.h"

#include <QIcon>
#include <QPixmap>

TProgressBar::TProgressBar(TComponent* AOwner) : TControlImpl<QProgressBar>(AOwner)
{
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
    SetBounds(0, 0, 150, 17);
}

void TProgressBar::StepIt()
{
    StepBy(Step);
}

void TProgressBar::StepBy(Integer ADelta)
{
    Integer p = value() + ADelta;
    if (p > maximum())
        p = minimum() + (p - maximum() - 1);
    setValue(std::clamp(p, minimum(), maximum()));
}

TTrackBar::TTrackBar(TComponent* AOwner) : TControlImpl<QSlider>(AOwner)
{
    setOrientation(Qt::Horizontal);
    setRange(0, 10);
    setTickInterval(1);
    setTickPosition(QSlider::TicksBelow);
    SetBounds(0, 0, 150, 45);
    QObject::connect(this, &QSlider::valueChanged, this, [this](int) {
        ExecuterProtege([this] {
            if (OnChange)
                OnChange(this);
        });
    });
}

TTrackBarOrientation TTrackBar::Orientation() const
{
    return orientation() == Qt::Vertical ? TTrackBarOrientation::trVertical : TTrackBarOrientation::trHorizontal;
}

void TTrackBar::SetOrientation(TTrackBarOrientation o)
{
    setOrientation(o == TTrackBarOrientation::trVertical ? Qt::Vertical : Qt::Horizontal);
}

TDateTimePicker::TDateTimePicker(TComponent* AOwner) : TControlImpl<QDateTimeEdit>(AOwner)
{
    SetTabStop(true);
    SetBounds(0, 0, 186, 23);
    SetKind(TDateTimeKind::dtkDate);
    QObject::connect(this, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime&) {
        ExecuterProtege([this] {
            if (OnChange)
                OnChange(this);
        });
    });
}

TDateTime TDateTimePicker::DateTime() const
{
    return TDateTime::FromQDateTime(dateTime());
}

void TDateTimePicker::SetDateTime(TDateTime v)
{
    setDateTime(v.ToQDateTime());
}

TDateTime TDateTimePicker::Date() const
{
    return TDateTime::FromQDate(date());
}

void TDateTimePicker::SetDate(TDateTime v)
{
    setDate(v.Date());
}

TDateTime TDateTimePicker::Time() const
{
    const QTime t = time();
    return TDateTime((t.msecsSinceStartOfDay()) / 86400000.0);
}

void TDateTimePicker::SetTime(TDateTime v)
{
    setTime(v.ToQDateTime().time());
}

void TDateTimePicker::SetKind(TDateTimeKind k)
{
    FKind = k;
    SetFormat(QString());
}

void TDateTimePicker::SetFormat(const QString& AFormat)
{
    if (!AFormat.isEmpty()) {
        setDisplayFormat(AFormat);
        return;
    }
    switch (FKind) {
    case TDateTimeKind::dtkDate: setDisplayFormat(QStringLiteral("dd/MM/yyyy")); break;
    case TDateTimeKind::dtkTime: setDisplayFormat(QStringLiteral("HH:mm:ss")); break;
    default: setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss")); break;
    }
}

TToolButton::TToolButton(TComponent* AOwner) : TControlImpl<QToolButton>(AOwner)
{
    setAutoRaise(true);
    SetBounds(0, 0, 23, 22);
    QObject::connect(this, &QToolButton::clicked, this, [this] { ExecuterProtege([this] { Click(); }); });
}

void TToolButton::SetCaption(const QString& ACaption)
{
    TControl::SetCaption(ACaption);
    setText(ACaption);
    if (Parent())
        Parent()->Realign();
}

void TToolButton::MettreAJourImage()
{
    auto* barre = dynamic_cast<TToolBar*>(Parent());
    TImageList* images = barre ? barre->Images() : nullptr;
    if (images && FImageIndex >= 0 && FImageIndex < images->Count())
        setIcon(QIcon(QPixmap::fromImage(images->Image(FImageIndex))));
    else
        setIcon(QIcon());
    if (barre)
        setToolButtonStyle(barre->ShowCaptions() ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
}

void TToolButton::SetImageIndex(Integer v)
{
    FImageIndex = v;
    MettreAJourImage();
}

void TToolButton::SetStyle(TToolButtonStyle s)
{
    FStyle = s;
    setCheckable(s == TToolButtonStyle::tbsCheck);
    if (s == TToolButtonStyle::tbsSeparator || s == TToolButtonStyle::tbsDivider) {
        setEnabled(false);
        SetWidth(8);
    }
    if (Parent())
        Parent()->Realign();
}

void TToolButton::Click()
{
    if (FStyle == TToolButtonStyle::tbsCheck && FGrouped && isChecked() && Parent())
        for (Integer i = 0; i < Parent()->ControlCount(); ++i)
            if (auto* b = dynamic_cast<TToolButton*>(Parent()->Controls(i)))
                if (b != this && b->FGrouped && b->FStyle == TToolButtonStyle::tbsCheck)
                    b->setChecked(false);
    if (FMenuItem && !OnClick) {
        FMenuItem->Click();
        return;
    }
    if (FDropdownMenu && FStyle == TToolButtonStyle::tbsDropDown && !OnClick) {
        const TPoint p = ClientToScreen(TPoint(0, Height()));
        FDropdownMenu->Popup(p.X, p.Y);
        return;
    }
    TControl::Click();
}

TToolBar::TToolBar(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetBounds(0, 0, 150, 29);
    SetAlign(TAlign::alTop);
}

Integer TToolBar::ButtonCount() const
{
    Integer n = 0;
    for (Integer i = 0; i < ControlCount(); ++i)
        if (dynamic_cast<TToolButton*>(Controls(i)))
            ++n;
    return n;
}

TToolButton* TToolBar::Buttons(Integer i) const
{
    for (Integer j = 0; j < ControlCount(); ++j)
        if (auto* b = dynamic_cast<TToolButton*>(Controls(j)))
            if (i-- == 0)
                return b;
    return nullptr;
}

void TToolBar::SetImages(TImageList* i)
{
    FImages = i;
    for (Integer j = 0; j < ButtonCount(); ++j)
        Buttons(j)->MettreAJourImage();
    Realign();
}

void TToolBar::AlignControls(TControl* AControle, TRect& ARect)
{
    QList<TControl*> boutons;
    for (Integer i = 0; i < ControlCount(); ++i)
        if (Controls(i)->Visible())
            boutons.append(Controls(i));
    std::stable_sort(boutons.begin(), boutons.end(), [](TControl* a, TControl* b) {
        return a->Top() / 4 < b->Top() / 4 || (a->Top() / 4 == b->Top() / 4 && a->Left() < b->Left());
    });
    Integer x = ARect.Left, y = ARect.Top;
    for (TControl* c : boutons) {
        auto* b = dynamic_cast<TToolButton*>(c);
        Integer w = c->Width();
        if (b && b->Style() != TToolButtonStyle::tbsSeparator && b->Style() != TToolButtonStyle::tbsDivider) {
            w = FButtonWidth;
            if (FShowCaptions)
                w = std::max(w, b->fontMetrics().horizontalAdvance(RetirerPrefixes(b->Caption())) + 8);
        }
        if (FWrapable && x > ARect.Left && x + w > ARect.Right) {
            x = ARect.Left;
            y += FButtonHeight;
        }
        c->SetBounds(x, y, w, b ? FButtonHeight : c->Height());
        x += w;
    }
}
