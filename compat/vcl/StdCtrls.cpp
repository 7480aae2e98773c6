#include "compat/vcl/StdCtrls.h"

#include "compat/vcl/Forms.h"

#include <QAbstractItemView>

// ---------------------------------------------------------------------------
// Label

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    SetBounds(0, 0, 65, 17);
    SetParentColor(true);
}

void TLabel::SetCaption(const QString& ACaption)
{
    TGraphicControl::SetCaption(ACaption);
    AjusterTaille();
}

Cardinal TLabel::FlagsTexte() const
{
    Cardinal f = DT_EXPANDTABS;
    if (FAlignment == TAlignment::taRightJustify)
        f |= DT_RIGHT;
    else if (FAlignment == TAlignment::taCenter)
        f |= DT_CENTER;
    if (FWordWrap)
        f |= DT_WORDBREAK;
    if (!FShowAccelChar)
        f |= DT_NOPREFIX;
    return f;
}

void TLabel::AjusterTaille()
{
    Invalidate();
    if (!FAutoSize)
        return;
    TCanvas* c = Canvas();
    c->Font()->Assign(Font());
    QString texte = Caption();
    // An empty caption keeps the height of one line.
    if (texte.isEmpty() || (FShowAccelChar && texte == u"&"))
        texte += u' ';
    TRect r(0, 0, FWordWrap ? Width() : 0x7FFF, 0);
    c->DrawText(texte, r, FlagsTexte() | DT_CALCRECT);
    SetBounds(Left(), Top(), FWordWrap ? Width() : r.Width(), r.Height());
}

void TLabel::Paint()
{
    TCanvas* c = Canvas();
    c->Font()->Assign(Font());
    c->Brush()->SetStyle(TBrushStyle::bsClear);
    TRect r = ClientRect();
    const Cardinal flags = FlagsTexte();
    if (FLayout != TTextLayout::tlTop) {
        TRect calcul = r;
        c->DrawText(Caption(), calcul, flags | DT_CALCRECT);
        const Integer decalage = FLayout == TTextLayout::tlBottom ? r.Height() - calcul.Height()
                                                                  : (r.Height() - calcul.Height()) / 2;
        r.Top += decalage;
    }
    if (!Enabled())
        c->Font()->SetColor(clGrayText);
    c->DrawText(Caption(), r, flags);
    TGraphicControl::Paint();
}

void TLabel::Dispatch(TMessage& AMessage)
{
    if (AMessage.Msg == CM_FONTCHANGED) {
        TGraphicControl::Dispatch(AMessage);
        AjusterTaille();
        return;
    }
    TGraphicControl::Dispatch(AMessage);
}

// ---------------------------------------------------------------------------
// Edit, memo

TEdit::TEdit(TComponent* AOwner) : TControlImpl<QLineEdit>(AOwner)
{
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 23);
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        ExecuterProtege([this] {
            if (OnChange)
                OnChange(this);
        });
    });
}

void TEdit::SetCaption(const QString& ACaption)
{
    if (ACaption != text())
        setText(ACaption);
}

void TEdit::SetPasswordChar(QChar c)
{
    FPasswordChar = c;
    setEchoMode(c.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}

TMemo::TMemo(TComponent* AOwner) : TControlImpl<QPlainTextEdit>(AOwner)
{
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 185, 89);
    SetScrollBars(TScrollStyle::ssNone);
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
        ExecuterProtege([this] {
            if (OnChange)
                OnChange(this);
        });
    });
}

void TMemo::SetCaption(const QString& ACaption)
{
    if (ACaption != toPlainText())
        setPlainText(ACaption);
}

QStringList TMemo::Lines() const
{
    const QString t = toPlainText();
    return t.isEmpty() ? QStringList() : t.split(u'\n');
}

void TMemo::SetLines(const QStringList& ALignes)
{
    setPlainText(ALignes.join(u'\n'));
}

void TMemo::SetScrollBars(TScrollStyle s)
{
    FScrollBars = s;
    const bool h = s == TScrollStyle::ssHorizontal || s == TScrollStyle::ssBoth;
    const bool v = s == TScrollStyle::ssVertical || s == TScrollStyle::ssBoth;
    setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

// ---------------------------------------------------------------------------
// Combo box

TComboBox::TComboBox(TComponent* AOwner) : TControlImpl<QComboBox>(AOwner)
{
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 145, 23);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (FChangementInterne)
            return;
        ExecuterProtege([this] {
            if (OnSelect)
                OnSelect(this);
            if (OnChange)
                OnChange(this);
        });
    });
    QObject::connect(this, &QComboBox::editTextChanged, this, [this](const QString&) {
        if (FChangementInterne || currentText() == itemText(currentIndex()))
            return;
        ExecuterProtege([this] {
            if (OnChange)
                OnChange(this);
        });
    });
}

QStringList TComboBox::Items() const
{
    QStringList l;
    for (int i = 0; i < count(); ++i)
        l.append(itemText(i));
    return l;
}

void TComboBox::SetItems(const QStringList& AItems)
{
    FChangementInterne = true;
    const QString texte = currentText();
    clear();
    addItems(AItems);
    setCurrentIndex(-1);
    if (isEditable())
        setEditText(texte);
    FChangementInterne = false;
}

// Setting the index by program fires no event, as with the platform.
void TComboBox::SetItemIndex(Integer i)
{
    FChangementInterne = true;
    setCurrentIndex(i);
    FChangementInterne = false;
}

void TComboBox::SetCaption(const QString& ACaption)
{
    FChangementInterne = true;
    const int i = findText(ACaption);
    if (isEditable()) {
        setCurrentIndex(i);
        setEditText(ACaption);
    } else
        setCurrentIndex(i);
    FChangementInterne = false;
}

void TComboBox::SetStyle(TComboBoxStyle s)
{
    FStyle = s;
    setEditable(s == TComboBoxStyle::csDropDown || s == TComboBoxStyle::csSimple);
}

// ---------------------------------------------------------------------------
// Check box, radio button, button

TCheckBox::TCheckBox(TComponent* AOwner) : TControlImpl<QCheckBox>(AOwner)
{
    SetTabStop(true);
    SetBounds(0, 0, 97, 17);
    QObject::connect(this, &QCheckBox::stateChanged, this, [this](int) { ExecuterProtege([this] { Click(); }); });
}

void TCheckBox::SetCaption(const QString& ACaption)
{
    TControl::SetCaption(ACaption);
    setText(ACaption);
}

TCheckBoxState TCheckBox::State() const
{
    switch (checkState()) {
    case Qt::Checked: return TCheckBoxState::cbChecked;
    case Qt::PartiallyChecked: return TCheckBoxState::cbGrayed;
    default: return TCheckBoxState::cbUnchecked;
    }
}

void TCheckBox::SetState(TCheckBoxState s)
{
    setCheckState(s == TCheckBoxState::cbChecked ? Qt::Checked
                  : s == TCheckBoxState::cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

TRadioButton::TRadioButton(TComponent* AOwner) : TControlImpl<QRadioButton>(AOwner)
{
    SetBounds(0, 0, 113, 17);
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche)
            ExecuterProtege([this] { Click(); });
    });
}

void TRadioButton::SetCaption(const QString& ACaption)
{
    TControl::SetCaption(ACaption);
    setText(ACaption);
}

void TRadioButton::SetChecked(bool v)
{
    setChecked(v);
}

TButton::TButton(TComponent* AOwner) : TControlImpl<QPushButton>(AOwner)
{
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] { ExecuterProtege([this] { Click(); }); });
}

void TButton::SetCaption(const QString& ACaption)
{
    TControl::SetCaption(ACaption);
    setText(ACaption);
}

void TButton::Click()
{
    if (auto* f = dynamic_cast<TCustomForm*>(GetParentForm(this)))
        f->SetModalResult(FModalResult);
    TControl::Click();
}

// ---------------------------------------------------------------------------
// Group box, list box, scroll bar, scroll box

TGroupBox::TGroupBox(TComponent* AOwner) : TControlImpl<QGroupBox>(AOwner)
{
    SetBounds(0, 0, 185, 105);
}

void TGroupBox::SetCaption(const QString& ACaption)
{
    TControl::SetCaption(ACaption);
    setTitle(ACaption);
    Realign();
}

TRect TGroupBox::ClientRect() const
{
    const QRect c = contentsRect();
    if (c.isValid() && c.width() > 0)
        return TRect::DeQRect(c);
    return TRect(0, 0, Width(), Height());
}

TListBox::TListBox(TComponent* AOwner) : TControlImpl<QListWidget>(AOwner)
{
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
    QObject::connect(this, &QListWidget::currentRowChanged, this, [this](int) { ExecuterProtege([this] { Click(); }); });
}

bool TListBox::ClicParSouris() const
{
    return false;
}

QStringList TListBox::Items() const
{
    QStringList l;
    for (int i = 0; i < count(); ++i)
        l.append(item(i)->text());
    return l;
}

void TListBox::SetItems(const QStringList& AItems)
{
    const QSignalBlocker blocage(this);
    clear();
    addItems(AItems);
}

void TListBox::SetMultiSelect(bool v)
{
    setSelectionMode(v ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

Integer TListBox::ItemAtPos(TPoint P, bool AExiste) const
{
    const QModelIndex i = indexAt(viewport()->mapFrom(this, P.VersQPoint()));
    if (i.isValid())
        return i.row();
    return AExiste ? -1 : count();
}

TScrollBar::TScrollBar(TComponent* AOwner) : TControlImpl<QScrollBar>(AOwner)
{
    setOrientation(Qt::Horizontal);
    SetBounds(0, 0, 121, 17);
    SetParams(0, 0, 100, 0);
    QObject::connect(this, &QScrollBar::valueChanged, this, [this](int) {
        ExecuterProtege([this] {
            if (OnChange)
                OnChange(this);
        });
    });
    QObject::connect(this, &QScrollBar::actionTriggered, this, [this](int a) {
        if (!OnScroll)
            return;
        TScrollCode code = TScrollCode::scPosition;
        switch (a) {
        case QAbstractSlider::SliderSingleStepAdd: code = TScrollCode::scLineDown; break;
        case QAbstractSlider::SliderSingleStepSub: code = TScrollCode::scLineUp; break;
        case QAbstractSlider::SliderPageStepAdd: code = TScrollCode::scPageDown; break;
        case QAbstractSlider::SliderPageStepSub: code = TScrollCode::scPageUp; break;
        case QAbstractSlider::SliderToMinimum: code = TScrollCode::scTop; break;
        case QAbstractSlider::SliderToMaximum: code = TScrollCode::scBottom; break;
        case QAbstractSlider::SliderMove: code = TScrollCode::scTrack; break;
        default: break;
        }
        Integer p = sliderPosition();
        ExecuterProtege([&] { OnScroll(this, code, p); });
        setSliderPosition(p);
    });
}

void TScrollBar::SetVertical(bool v)
{
    setOrientation(v ? Qt::Vertical : Qt::Horizontal);
}

void TScrollBar::SetParams(Integer APosition, Integer AMin, Integer AMax, Integer APageSize)
{
    FMin = AMin;
    FMax = std::max(AMin, AMax);
    FPageSize = std::max(0, APageSize);
    const Integer haut = FPageSize > 0 ? std::max(FMin, FMax - FPageSize + 1) : FMax;
    setRange(FMin, haut);
    if (FPageSize > 0)
        setPageStep(FPageSize);
    setValue(std::clamp(APosition, FMin, haut));
}

TScrollBox::TScrollBox(TComponent* AOwner) : TControlImpl<QScrollArea>(AOwner), FContenu(new QWidget)
{
    setWidget(FContenu);
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    SetBounds(0, 0, 185, 41);
}

TRect TScrollBox::ClientRect() const
{
    return TRect(0, 0, viewport()->width(), viewport()->height());
}

void TScrollBox::AjusterContenu()
{
    Integer l = viewport()->width(), h = viewport()->height();
    for (Integer i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (!c->Visible() || c->Align() != TAlign::alNone)
            continue;
        l = std::max(l, c->Left() + c->Width());
        h = std::max(h, c->Top() + c->Height());
    }
    FContenu->resize(l, h);
}

TPoint TScrollBox::PositionDefilement() const
{
    return TPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void TScrollBox::DefilerVers(TPoint P)
{
    horizontalScrollBar()->setValue(P.X);
    verticalScrollBar()->setValue(P.Y);
}

void TScrollBox::ControlListChange(TControl*, bool)
{
    AjusterContenu();
}

void TScrollBox::Dispatch(TMessage& AMessage)
{
    TControlImpl<QScrollArea>::Dispatch(AMessage);
    if (AMessage.Msg == WM_SIZE)
        AjusterContenu();
}
