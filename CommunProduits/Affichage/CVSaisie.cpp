#include "CommunProduits/Affichage/CVSaisie.h"

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include "compat/rtl/Format.h"
#include "compat/win/Temps.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstdlib>

namespace {

void PreparerSaisie(TControl* AControle, TStyleElements AStyles)
{
    AControle->SetParentBackground(false);
    AControle->SetDoubleBuffered(false);
    AControle->SetParentDoubleBuffered(false);
    AControle->SetStyleElements(AStyles);
}

Integer LargeurTexte(const TFont* AFont, const QString& ATexte)
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    TCanvas c(&image);
    c.Font()->Assign(AFont);
    const Integer l = c.TextWidth(ATexte);
    c.Terminer();
    return l;
}

QFont PoliceTexteParDefaut()
{
    TFont police;
    AffecterPolice(&police, {TFontStyle::fsItalic}, 8, CouleurTexteParDefaut);
    return police.VersQFont();
}

} // namespace

// ---------------------------------------------------------------------------

TBulleSaisie::TBulleSaisie(TControl* AControle) : FControle(AControle)
{
    FMinuterie.setInterval(100);
    QObject::connect(&FMinuterie, &QTimer::timeout, [this] { Tic(); });
}

TBulleSaisie::~TBulleSaisie() { Masquer(); }

bool TBulleSaisie::Visible() const { return FFenetre && FFenetre->isVisible(); }

QString TBulleSaisie::Texte() const { return FFenetre ? FFenetre->Caption() : QString(); }

void TBulleSaisie::Masquer()
{
    FMinuterie.stop();
    if (FFenetre) {
        THintWindow* f = FFenetre;
        FFenetre = nullptr;
        Liberer(f);
    }
}

void TBulleSaisie::Afficher(const QString& AMessage, Integer ALargeurTexte, bool AAvecBordure)
{
    if (!FControle->Focused())
        return;
    if (AMessage.trimmed().isEmpty()) {
        Masquer();
        return;
    }
    TControl* fiche = GetParentForm(FControle);
    if (!fiche || !fiche->Widget()->isVisible())
        return;
    const TPoint origine = FControle->ClientToScreen(TPoint(0, 0));
    Integer x = AAvecBordure ? origine.X + FControle->Width() + 20 : origine.X + ALargeurTexte + 2;
    Integer y = AAvecBordure ? origine.Y - 2 : origine.Y;
    const TMoniteur moniteur =
        Screen()->MonitorFromPoint(TPoint(origine.X + FControle->Width(), origine.Y + FControle->Height()));
    if (!FFenetre)
        FFenetre = Nouveau<THintWindow>();
    TRect r = FFenetre->CalcHintRect(250, AMessage);
    if (moniteur.BoundsRect.Right < x + r.Width()) {
        if (moniteur.BoundsRect.Top < y - r.Height())
            y -= r.Height();
        else
            y += FControle->Height();
    }
    r = Bounds(x, y, r.Width(), r.Height());
    FFenetre->ActivateHint(r, AMessage);
    const TPoint bulle = FFenetre->ClientToScreen(TPoint(0, 0));
    FDecalage = TPoint(origine.X - bulle.X, origine.Y - bulle.Y);
    FTemps = 0;
    if (!FMinuterie.isActive())
        FMinuterie.start();
}

void TBulleSaisie::Tic()
{
    FTemps += 100;
    if (FTemps >= 5000 || !FFenetre) {
        Masquer();
        return;
    }
    // The form moved or scrolled: the balloon would point at nothing.
    const TPoint origine = FControle->ClientToScreen(TPoint(0, 0));
    const TPoint bulle = FFenetre->ClientToScreen(TPoint(0, 0));
    if (TPoint(origine.X - bulle.X, origine.Y - bulle.Y) != FDecalage)
        Masquer();
}

// ---------------------------------------------------------------------------

TCVCustomEdit::TCVCustomEdit(TComponent* AOwner) : TEdit(AOwner), FBulle(this)
{
    PreparerSaisie(this, {TStyleElement::seClient, TStyleElement::seBorder});
    InitialiserPoliceSaisie(Font(), clWindowText);
    SetBounds(Left(), Top(), 60, HauteurStandardSaisie());
    FMinuterieAppui.setInterval(100);
    QObject::connect(&FMinuterieAppui, &QTimer::timeout, [this] { SurveillerAppui(); });
}

TCVCustomEdit::~TCVCustomEdit()
{
    FMinuterieAppui.stop();
    FBulle.Masquer();
}

void TCVCustomEdit::SurveillerAppui()
{
    FTempsAppui += 100;
    const QPoint curseur = QCursor::pos();
    const int distance = QApplication::startDragDistance();
    // Held too long, or the cursor went away from the picture: the press ends.
    if (FTempsAppui >= 5000 || std::abs(curseur.x() - FPointAppui.X) > distance
        || std::abs(curseur.y() - FPointAppui.Y) > distance)
        FinAppui();
}

void TCVCustomEdit::FinAppui()
{
    FMinuterieAppui.stop();
    if (!FImageAppuyee)
        return;
    FImageAppuyee = false;
    FinClicImage();
}

void TCVCustomEdit::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight)
{
    // One height for every input field.
    TEdit::SetBounds(ALeft, ATop, AWidth, HauteurStandardSaisie());
}

void TCVCustomEdit::SetDefaultText(const QString& ATexte)
{
    FDefaultText = ATexte;
    update();
}

void TCVCustomEdit::ChargerImage(const QString& ANomRessource)
{
    FImage.reset();
    if (RessourceExiste(ANomRessource, QStringLiteral("PNG"))) {
        TPngImage png;
        png.LoadFromResourceName(ANomRessource);
        FImage = std::make_unique<TPicture>();
        FImage->SetGraphic(&png);
        const Integer marge = std::max(0, (Height() - FImage->Height()) / 2);
        setTextMargins(0, 0, FImage->Width() + 2 * marge, 0);
    }
    update();
}

TRect TCVCustomEdit::RectangleImage() const
{
    if (!FImage)
        return TRect();
    const Integer marge = std::max(0, (Height() - FImage->Height()) / 2);
    const Integer gauche = Width() - marge - FImage->Width();
    return TRect(gauche, marge, gauche + FImage->Width(), marge + FImage->Height());
}

void TCVCustomEdit::AppliquerAspectLecture()
{
    if (!StyleElements().Contient(TStyleElement::seClient))
        return;
    SetStyleElements(StyleElements() - TStyleElement::seClient);
    SetColor(CouleurFondSkin());
    SetReadOnly(true);
    setFrame(false);
    SetTop(Top() + 3);
}

void TCVCustomEdit::SetFocusSiPossible()
{
    TControl* fiche = GetParentForm(this);
    if (!fiche || !fiche->Widget()->isVisible() || !fiche->Enabled() || !CanFocus())
        return;
    try {
        SetFocus();
    } catch (const EInvalidOperation&) {
        // The form went away meanwhile: nothing to focus.
    }
}

void TCVCustomEdit::AfficherBulle(const QString& AMessage)
{
    FBulle.Afficher(AMessage, LargeurTexte(Font(), text()), hasFrame());
}

void TCVCustomEdit::KeyDown(Word& AKey, TShiftState AShift)
{
    if (AKey == VK_RETURN) {
        TModalResult resultat = mrOk;
        if (OnModalResult)
            OnModalResult(this, resultat);
        if (resultat == mrNone) {
            // The field keeps the key: no default button.
            AKey = 0;
            return;
        }
        if (resultat == mrOk && OnExit)
            OnExit(this);
    }
    TEdit::KeyDown(AKey, AShift);
}

void TCVCustomEdit::KeyPress(QChar& AKey)
{
    TEdit::KeyPress(AKey);
    const Qt::KeyboardModifiers modificateurs = QGuiApplication::keyboardModifiers();
    if (ReadOnly() && !(modificateurs & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        && AKey != QChar(VK_ESCAPE) && AKey != QChar(VK_RETURN) && AKey != QChar(VK_TAB))
        AfficherBulle(RS_CVSaisie::SChampNonModifiable);
}

void TCVCustomEdit::DblClick()
{
    FDernierDoubleClic = GetTickCount();
    TEdit::DblClick();
}

void TCVCustomEdit::MouseDown(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y)
{
    if (AButton == TMouseButton::mbLeft) {
        if (FDernierDoubleClic != 0
            && Cardinal(GetTickCount() - FDernierDoubleClic) <= Cardinal(QApplication::doubleClickInterval()))
            selectAll();
        FDernierDoubleClic = 0;
        if (FImage && RectangleImage().Contains(TPoint(X, Y))) {
            FBulle.Masquer();
            FImageAppuyee = true;
            FPointAppui = ClientToScreen(TPoint(X, Y));
            FTempsAppui = 0;
            FMinuterieAppui.start();
            ClicImage();
        }
    }
    TEdit::MouseDown(AButton, AShift, X, Y);
}

void TCVCustomEdit::MouseUp(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y)
{
    if (AButton == TMouseButton::mbLeft)
        FinAppui();
    TEdit::MouseUp(AButton, AShift, X, Y);
}

void TCVCustomEdit::DoExit()
{
    if (FImage) {
        FBulle.Masquer();
        FinAppui();
    }
    TEdit::DoExit();
}

void TCVCustomEdit::paintEvent(QPaintEvent* AEvenement)
{
    TEdit::paintEvent(AEvenement);
    QPainter peintre(this);
    if (text().isEmpty() && !FDefaultText.isEmpty()) {
        const QFont police = PoliceTexteParDefaut();
        peintre.setFont(police);
        const Integer largeur = QFontMetrics(police).horizontalAdvance(FDefaultText);
        Integer x = 2;
        switch (alignment() & Qt::AlignHorizontal_Mask) {
        case Qt::AlignLeft: x = 4; break;
        case Qt::AlignRight: x = width() - largeur - 1; break;
        case Qt::AlignHCenter: x = width() / 2 - largeur / 2; break;
        default: break;
        }
        peintre.setPen(CouleurVersQColor(CouleurTexteParDefaut));
        peintre.setClipRect(rect());
        peintre.drawText(QRect(x, 2, width() - x, height() - 2), Qt::AlignLeft | Qt::AlignVCenter, FDefaultText);
    }
    if (FImage && FImage->Graphic() && ImageVisible()) {
        const TRect r = RectangleImage();
        peintre.drawImage(QPoint(r.Left, r.Top), FImage->Graphic()->VersQImage());
    }
}

// ---------------------------------------------------------------------------

TCVEditPassword::TCVEditPassword(TComponent* AOwner) : TCVEdit(AOwner)
{
    SetPasswordChar(u'*');
    ChargerImage(QStringLiteral("AfficherMotDePasse"));
}

void TCVEditPassword::ClicImage()
{
    if (!ImageVisible())
        return;
    SetPasswordChar(QChar());
    end(false);
}

void TCVEditPassword::FinClicImage()
{
    SetPasswordChar(u'*');
    end(false);
}

// ---------------------------------------------------------------------------

TMasqueEdition::TMasqueEdition(const QString& AMasque)
{
    if (AMasque.isEmpty())
        return;
    // The sections: the mask, whether literals are kept, the blank character.
    QStringList sections;
    QString courant;
    for (qsizetype i = 0; i < AMasque.size(); ++i) {
        const QChar c = AMasque[i];
        if (c == u'\\' && i + 1 < AMasque.size()) {
            courant += c;
            courant += AMasque[++i];
        } else if (c == u';' && sections.size() < 2) {
            sections.append(courant);
            courant.clear();
        } else
            courant += c;
    }
    sections.append(courant);
    if (sections.size() > 1)
        FGarderLitteraux = sections[1] != u"0";
    if (sections.size() > 2 && !sections[2].isEmpty())
        FBlanc = sections[2][0];

    const QString& masque = sections[0];
    int casse = 0;
    const TFormatSettings reglages = FormatSettings();
    for (qsizetype i = 0; i < masque.size(); ++i) {
        const QChar c = masque[i];
        auto litteral = [&](QChar l) { FPositions.append({Genre::Litteral, l, 0}); };
        switch (c.unicode()) {
        case u'!': break;
        case u'>':
            if (i + 1 < masque.size() && masque[i + 1] == u'<') {
                casse = 0;
                ++i;
            } else
                casse = 1;
            break;
        case u'<':
            if (i + 1 < masque.size() && masque[i + 1] == u'>') {
                casse = 0;
                ++i;
            } else
                casse = -1;
            break;
        case u'\\':
            if (i + 1 < masque.size())
                litteral(masque[++i]);
            break;
        case u'0': FPositions.append({Genre::Chiffre, {}, casse}); break;
        case u'9': FPositions.append({Genre::ChiffreOptionnel, {}, casse}); break;
        case u'#': FPositions.append({Genre::ChiffreOuSigne, {}, casse}); break;
        case u'L': FPositions.append({Genre::Lettre, {}, casse}); break;
        case u'l': FPositions.append({Genre::LettreOptionnelle, {}, casse}); break;
        case u'A': FPositions.append({Genre::AlphaNum, {}, casse}); break;
        case u'a': FPositions.append({Genre::AlphaNumOptionnel, {}, casse}); break;
        case u'C': FPositions.append({Genre::Caractere, {}, casse}); break;
        case u'c': FPositions.append({Genre::CaractereOptionnel, {}, casse}); break;
        case u':': litteral(reglages.TimeSeparator); break;
        case u'/': litteral(reglages.DateSeparator); break;
        case u'_': litteral(u' '); break;
        default: litteral(c); break;
        }
    }
}

bool TMasqueEdition::Requis(Genre AType)
{
    return AType == Genre::Chiffre || AType == Genre::Lettre || AType == Genre::AlphaNum || AType == Genre::Caractere;
}

bool TMasqueEdition::EstLitteral(qsizetype APosition) const
{
    return APosition >= 0 && APosition < FPositions.size() && FPositions[APosition].Type == Genre::Litteral;
}

QString TMasqueEdition::TexteVide() const
{
    QString r;
    for (const TPosition& p : FPositions)
        r += p.Type == Genre::Litteral ? p.Litteral : FBlanc;
    return r;
}

QChar TMasqueEdition::Accepter(qsizetype APosition, QChar ACaractere) const
{
    if (APosition < 0 || APosition >= FPositions.size())
        return {};
    const TPosition& p = FPositions[APosition];
    bool ok = false;
    switch (p.Type) {
    case Genre::Litteral: return {};
    case Genre::Chiffre:
    case Genre::ChiffreOptionnel: ok = ACaractere.isDigit(); break;
    case Genre::ChiffreOuSigne: ok = ACaractere.isDigit() || ACaractere == u'+' || ACaractere == u'-'; break;
    case Genre::Lettre:
    case Genre::LettreOptionnelle: ok = ACaractere.isLetter(); break;
    case Genre::AlphaNum:
    case Genre::AlphaNumOptionnel: ok = ACaractere.isLetterOrNumber(); break;
    case Genre::Caractere:
    case Genre::CaractereOptionnel: ok = ACaractere.isPrint(); break;
    }
    if (!ok)
        return {};
    return p.Casse > 0 ? ACaractere.toUpper() : p.Casse < 0 ? ACaractere.toLower() : ACaractere;
}

qsizetype TMasqueEdition::PositionSaisie(qsizetype APosition) const
{
    qsizetype p = std::max<qsizetype>(0, APosition);
    while (p < FPositions.size() && FPositions[p].Type == Genre::Litteral)
        ++p;
    return p;
}

bool TMasqueEdition::Complet(const QString& ATexteEdition) const
{
    for (qsizetype i = 0; i < FPositions.size(); ++i) {
        if (!Requis(FPositions[i].Type))
            continue;
        if (i >= ATexteEdition.size() || ATexteEdition[i] == FBlanc || ATexteEdition[i] == u' ')
            return false;
    }
    return true;
}

QString TMasqueEdition::Valeur(const QString& ATexteEdition) const
{
    QString r;
    for (qsizetype i = 0; i < FPositions.size() && i < ATexteEdition.size(); ++i)
        if (FPositions[i].Type != Genre::Litteral || FGarderLitteraux)
            r += ATexteEdition[i];
    return r;
}

QString TMasqueEdition::TexteEdition(const QString& AValeur) const
{
    QString r;
    qsizetype j = 0;
    for (const TPosition& p : FPositions) {
        if (p.Type == Genre::Litteral) {
            r += p.Litteral;
            if (j < AValeur.size() && AValeur[j] == p.Litteral)
                ++j;
        } else if (j < AValeur.size()) {
            r += AValeur[j++];
        } else
            r += FBlanc;
    }
    return r;
}

TCVCustomMaskEdit::TCVCustomMaskEdit(TComponent* AOwner) : TCVCustomEdit(AOwner) {}

void TCVCustomMaskEdit::SetEditMask(const QString& AMasque)
{
    FTexteMasque = AMasque;
    FMasque = TMasqueEdition(AMasque);
    if (FMasque.Vide()) {
        SetMaxLength(0);
        return;
    }
    SetMaxLength(Integer(FMasque.Longueur()));
    setText(FMasque.TexteVide());
    setCursorPosition(Integer(FMasque.PositionSaisie(0)));
}

void TCVCustomMaskEdit::DoExit()
{
    // A mask edit's balloon goes with the focus.
    Bulle()->Masquer();
    TCVCustomEdit::DoExit();
}

void TCVCustomMaskEdit::SetValeur(const QString& AValeur)
{
    if (FMasque.Vide())
        setText(AValeur);
    else
        setText(FMasque.TexteEdition(AValeur));
}

bool TCVCustomMaskEdit::ValiderEdition()
{
    if (OnValidation) {
        bool valide = false;
        OnValidation(this, valide);
        return valide;
    }
    return FMasque.Vide() || FMasque.Complet(text());
}

void TCVCustomMaskEdit::keyPressEvent(QKeyEvent* AEvenement)
{
    if (FMasque.Vide() || isReadOnly()) {
        TCVCustomEdit::keyPressEvent(AEvenement);
        return;
    }
    QString texte = text();
    const qsizetype n = FMasque.Longueur();
    if (texte.size() != n)
        texte = FMasque.TexteEdition(FMasque.Valeur(texte));
    qsizetype curseur = hasSelectedText() ? selectionStart() : cursorPosition();
    const int touche = AEvenement->key();
    if (touche == Qt::Key_Backspace) {
        qsizetype p = curseur - 1;
        while (p >= 0 && FMasque.EstLitteral(p))
            --p;
        if (p >= 0) {
            texte[p] = FMasque.Blanc();
            setText(texte);
            setCursorPosition(Integer(p));
        }
        return;
    }
    if (touche == Qt::Key_Delete) {
        const qsizetype p = FMasque.PositionSaisie(curseur);
        if (p < n) {
            texte[p] = FMasque.Blanc();
            setText(texte);
            setCursorPosition(Integer(curseur));
        }
        return;
    }
    if (AEvenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        // Only what leaves the text alone: a paste or a cut would bypass the mask.
        if (AEvenement->matches(QKeySequence::Copy) || AEvenement->matches(QKeySequence::SelectAll))
            TCVCustomEdit::keyPressEvent(AEvenement);
        return;
    }
    const QString saisi = AEvenement->text();
    if (saisi.isEmpty() || !saisi[0].isPrint()) {
        TCVCustomEdit::keyPressEvent(AEvenement);
        return;
    }
    const qsizetype p = FMasque.PositionSaisie(curseur);
    const QChar accepte = FMasque.Accepter(p, saisi[0]);
    if (accepte.isNull()) {
        QApplication::beep();
        return;
    }
    texte[p] = accepte;
    setText(texte);
    setCursorPosition(Integer(FMasque.PositionSaisie(p + 1)));
}

// ---------------------------------------------------------------------------

namespace {
// The list's items, drawn by the combo's event when there is one.
class TDelegueCombo : public QStyledItemDelegate
{
public:
    TDelegueCombo(TCVCustomComboBox* ACombo) : QStyledItemDelegate(ACombo), FCombo(ACombo) {}
    void paint(QPainter* APeintre, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        TOwnerDrawState etat;
        if (AOption.state & QStyle::State_Selected)
            etat.Inclure(TOwnerDrawStateItem::odSelected);
        if (!(AOption.state & QStyle::State_Enabled))
            etat.Inclure(TOwnerDrawStateItem::odDisabled);
        const QRect r = AOption.rect;
        if (!FCombo->DessinerElement(APeintre, AIndex.row(), TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1), etat,
                                     false))
            QStyledItemDelegate::paint(APeintre, AOption, AIndex);
    }

private:
    TCVCustomComboBox* FCombo;
};
} // namespace

TCVCustomComboBox::TCVCustomComboBox(TComponent* AOwner) : TComboBox(AOwner), FHauteurFixe(HauteurStandardSaisie())
{
    setItemDelegate(new TDelegueCombo(this));
    PreparerSaisie(this, {TStyleElement::seFont, TStyleElement::seClient, TStyleElement::seBorder});
    InitialiserPoliceSaisie(Font(), clWindowText);
    SetStyle(TComboBoxStyle::csDropDownList);
    SetDropDownCount(30);
    SetBounds(Left(), Top(), 60, FHauteurFixe);
}

void TCVCustomComboBox::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight)
{
    TComboBox::SetBounds(ALeft, ATop, AWidth, FHauteurFixe > 0 ? FHauteurFixe : AHeight);
}

void TCVCustomComboBox::SetDefaultText(const QString& ATexte)
{
    FDefaultText = ATexte;
    update();
}

void TCVCustomComboBox::SetHauteurFixe(Integer AHauteur)
{
    FHauteurFixe = std::max(AHauteur, 14);
    SetBounds(Left(), Top(), Width(), FHauteurFixe);
}

Integer TCVCustomComboBox::SelectionnerTexte(const QString& ATexte)
{
    const Integer i = findText(ATexte, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        SetItemIndex(i);
    return i;
}

void TCVCustomComboBox::OuvrirListe() { showPopup(); }

void TCVCustomComboBox::FermerListe(bool AEvenement)
{
    hidePopup();
    if (AEvenement && OnCloseUp)
        OnCloseUp(this);
}

Integer TCVCustomComboBox::LargeurListe()
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    TCanvas c(&image);
    c.Font()->Assign(Font());
    Integer besoin = 0;
    if (count() == 0)
        besoin = c.TextWidth(currentText());
    for (Integer i = 0; i < count(); ++i)
        besoin = std::max(besoin, OnCalcItemWidth ? OnCalcItemWidth(this, &c, i) : c.TextWidth(itemText(i)));
    c.Terminer();
    besoin += style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 10;
    return std::max(Width(), besoin);
}

void TCVCustomComboBox::showPopup()
{
    view()->setMinimumWidth(LargeurListe());
    TComboBox::showPopup();
}

bool TCVCustomComboBox::DessinerElement(QPainter* APeintre, Integer AIndex, const TRect& ARect, TOwnerDrawState AEtat,
                                        bool ABoiteFermee)
{
    const TCVDrawItem evenement = ABoiteFermee && OnClosedBoxDrawItem ? OnClosedBoxDrawItem : OnComboBoxDrawItem;
    if (!evenement)
        return false;
    TCanvas canevas;
    canevas.AttacherPeintre(APeintre);
    canevas.Font()->Assign(Font());
    canevas.Brush()->SetColor(AEtat.Contient(TOwnerDrawStateItem::odSelected) ? clHighlight : Color());
    canevas.FillRect(ARect);
    evenement(this, &canevas, AIndex, ARect.Width(), ARect.Height(), ARect, AEtat);
    canevas.DetacherPeintre();
    return true;
}

void TCVCustomComboBox::paintEvent(QPaintEvent* AEvenement)
{
    if (currentIndex() >= 0 && OnClosedBoxDrawItem && !isEditable() && !view()->isVisible()) {
        // The closed box: the frame and arrow of the style, the item by the event.
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.currentText.clear();
        option.currentIcon = QIcon();
        QPainter peintre(this);
        style()->drawComplexControl(QStyle::CC_ComboBox, &option, &peintre, this);
        const QRect zone = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        DessinerElement(&peintre, currentIndex(), TRect(zone.left(), zone.top(), zone.right() + 1, zone.bottom() + 1), {},
                        true);
        return;
    }
    TComboBox::paintEvent(AEvenement);
    if (currentIndex() >= 0 || isEditable() || FDefaultText.isEmpty() || view()->isVisible())
        return;
    QPainter peintre(this);
    peintre.setFont(PoliceTexteParDefaut());
    peintre.setPen(CouleurVersQColor(CouleurTexteParDefaut));
    peintre.drawText(rect().adjusted(4, 0, -20, 0), Qt::AlignLeft | Qt::AlignVCenter, FDefaultText);
}
