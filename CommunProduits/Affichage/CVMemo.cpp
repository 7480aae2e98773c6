#include "CommunProduits/Affichage/CVMemo.h"

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"
#include "CommunProduits/Affichage/CVPopupMenu.h"

#include "compat/vcl/Messages.h"

#include "compat/win/Temps.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

namespace {

QString Rogner(const QString& ATexte)
{
    qsizetype debut = 0;
    qsizetype fin = ATexte.size();
    while (debut < fin && ATexte[debut].unicode() <= 32)
        ++debut;
    while (fin > debut && ATexte[fin - 1].unicode() <= 32)
        --fin;
    return ATexte.mid(debut, fin - debut);
}

Integer HauteurZero(const TFont* AFont)
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    TCanvas c(&image);
    c.Font()->Assign(AFont);
    const Integer h = c.TextHeight(QStringLiteral("0"));
    c.Terminer();
    return h;
}

} // namespace

// The band under the text that holds the counter.
class TBandeauCompteur : public QWidget
{
public:
    explicit TBandeauCompteur(TCVMemo* AMemo) : QWidget(AMemo), FMemo(AMemo) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), CouleurVersQColor(clBtnFace));
        p.setPen(CouleurVersQColor(PaletteSkin[5]));
        p.drawLine(0, 0, width(), 0);
        QString texte;
        TColor couleur = clGrayText;
        FMemo->Compteur(texte, couleur);
        TFont police;
        police.Assign(FMemo->Font());
        p.setFont(police.VersQFont());
        p.setPen(CouleurVersQColor(couleur));
        p.drawText(rect().adjusted(0, 1, -2, 0), Qt::AlignRight | Qt::AlignVCenter, texte);
    }

private:
    TCVMemo* FMemo;
};

TCVMemo::TCVMemo(TComponent* AOwner) : TMemo(AOwner)
{
    SetParentBackground(false);
    SetDoubleBuffered(false);
    SetStyleElements({TStyleElement::seClient, TStyleElement::seBorder});
    InitialiserPoliceSkin(Font());
    SetBounds(0, 0, 60, HauteurStandardSaisie());
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FBandeau = new TBandeauCompteur(this);
    FBandeau->hide();
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] { Changement(); });
}

TCVMemo::~TCVMemo() = default;

QString TCVMemo::GetTexte() const { return Rogner(toPlainText()); }

void TCVMemo::SetTexte(const QString& ATexte) { setPlainText(Rogner(ATexte)); }

void TCVMemo::SetTexteIndicatif(const QString& ATexte)
{
    FTexteIndicatif = ATexte;
    viewport()->update();
}

void TCVMemo::SetScrollBarsMemo(TScrollStyle AStyle)
{
    FHideScrollBars = false;
    if (AStyle == TScrollStyle::ssBoth)
        FShowCharCount = false;
    SetScrollBars(AStyle);
    MettreAJourBandeau();
}

void TCVMemo::SetShowCharCount(bool v)
{
    FShowCharCount = v;
    if (v && ScrollBars() == TScrollStyle::ssBoth)
        SetScrollBarsMemo(TScrollStyle::ssVertical);
    MettreAJourBandeau();
}

void TCVMemo::SetHideScrollBars(bool v)
{
    if (v == FHideScrollBars)
        return;
    FHideScrollBars = v;
    if (v) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setHorizontalScrollBarPolicy(WordWrap() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    }
}

bool TCVMemo::BandeauVisible() const { return FShowCharCount && Height() > 3 * HauteurZero(Font()); }

Integer TCVMemo::HauteurBandeau() const
{
    TFont standard;
    InitialiserPoliceSkin(&standard);
    return HauteurZero(&standard) + 4;
}

void TCVMemo::Compteur(QString& ACaption, TColor& ACouleur)
{
    const QString texte = GetTexte();
    QString sansSauts = texte;
    sansSauts.remove(u'\r').remove(u'\n').remove(u'\v');
    const QStringList lignes = texte.split(u'\n');
    Integer nombre = Integer(sansSauts.size());
    if (!texte.isEmpty())
        nombre += lignes.last().isEmpty() ? Integer(lignes.size()) : Integer(lignes.size()) - 1;
    ACaption = FMaxLength <= 0 ? QString::number(nombre) : QStringLiteral("%1/%2").arg(nombre).arg(FMaxLength);
    ACouleur = FMaxLength > 0 && double(nombre) > 0.9 * FMaxLength ? clRed : clGrayText;
    if (OnCountChar)
        OnCountChar(this, texte, nombre, ACaption, ACouleur);
}

void TCVMemo::MettreAJourBandeau()
{
    const bool visible = BandeauVisible();
    const Integer h = visible ? HauteurBandeau() : 0;
    setViewportMargins(0, 0, 0, h);
    if (visible) {
        const QRect r = contentsRect();
        FBandeau->setGeometry(r.left(), r.bottom() + 1 - h, r.width(), h);
        FBandeau->show();
        FBandeau->update();
    } else
        FBandeau->hide();
}

Integer TCVMemo::HauteurNecessaire() const
{
    const QFontMetrics mesure(font());
    Integer lignes = 0;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        lignes += std::max(1, b.layout() ? b.layout()->lineCount() : 1);
    return lignes * mesure.lineSpacing() + 2 * Integer(document()->documentMargin());
}

void TCVMemo::MettreAJourHauteur()
{
    if (!OnChangeHeightNeeded)
        return;
    const Integer h = HauteurNecessaire();
    if (h == FDerniereHauteur)
        return;
    FDerniereHauteur = h;
    OnChangeHeightNeeded(this, h + (Height() - viewport()->height()));
}

void TCVMemo::AppliquerPlafond()
{
    FPlafondDemande = false;
    if (FNombreMaxLignes > 0) {
        QStringList lignes = toPlainText().split(u'\n');
        if (lignes.size() > FNombreMaxLignes) {
            FPlafondEnCours = true;
            lignes = lignes.mid(0, FNombreMaxLignes);
            setPlainText(Rogner(lignes.join(u'\n')));
            moveCursor(QTextCursor::End);
            FPlafondEnCours = false;
        }
    }
    MettreAJourBandeau();
    MettreAJourHauteur();
}

void TCVMemo::Changement()
{
    if (!FPlafondEnCours && !FPlafondDemande && FNombreMaxLignes > 0) {
        // After the change is complete, as a posted message would.
        FPlafondDemande = true;
        TGarde<TCVMemo> garde(this);
        QTimer::singleShot(0, this, [garde] {
            if (TCVMemo* m = garde.Get())
                m->AppliquerPlafond();
        });
    }
    if (FBandeau->isVisible())
        FBandeau->update();
    MettreAJourHauteur();
}

void TCVMemo::resizeEvent(QResizeEvent* AEvenement)
{
    TMemo::resizeEvent(AEvenement);
    MettreAJourBandeau();
}

void TCVMemo::paintEvent(QPaintEvent* AEvenement)
{
    if (GetTexte().isEmpty() && !FTexteIndicatif.isEmpty()) {
        QPainter p(viewport());
        p.fillRect(viewport()->rect(), CouleurVersQColor(Color()));
        TFont police;
        AffecterPolice(&police, {TFontStyle::fsItalic}, 8, 0x444444);
        p.setFont(police.VersQFont());
        p.setPen(CouleurVersQColor(0x444444));
        p.drawText(viewport()->rect().adjusted(4, 2, -1, 0), Qt::AlignLeft | Qt::AlignTop, FTexteIndicatif);
        return;
    }
    TMemo::paintEvent(AEvenement);
}

void TCVMemo::DblClick()
{
    FDernierDoubleClic = GetTickCount();
    TMemo::DblClick();
}

void TCVMemo::MouseDown(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y)
{
    if (AButton == TMouseButton::mbLeft) {
        if (FDernierDoubleClic != 0
            && Cardinal(GetTickCount() - FDernierDoubleClic) <= Cardinal(QApplication::doubleClickInterval()))
            selectAll();
        FDernierDoubleClic = 0;
    }
    TMemo::MouseDown(AButton, AShift, X, Y);
}

TCVPopupMenu* TCVMemo::ConstruireMenuEdition()
{
    if (TCVPopupMenu* ancien = FMenuEdition.Get())
        Liberer(ancien);
    auto* menu = Nouveau<TCVPopupMenu>(this);
    FMenuEdition = menu;
    const bool selection = textCursor().hasSelection();
    const bool lecture = ReadOnly();
    auto ajouter = [&](const QString& ACaption, bool AActif, TNotifyEvent AClic) {
        auto* item = Nouveau<TMenuItem>(menu);
        item->SetCaption(ACaption);
        item->SetEnabled(AActif);
        item->OnClick = AClic;
        menu->Items()->Add(item);
    };
    ajouter(RS_CVMemo::SAnnuler, document()->isUndoAvailable(), TNotifyEvent::De<&TCVMemo::MenuAnnuler>(this));
    ajouter(QStringLiteral("-"), true, {});
    ajouter(RS_CVMemo::SCouper, selection && !lecture, TNotifyEvent::De<&TCVMemo::MenuCouper>(this));
    ajouter(RS_CVMemo::SCopier, selection, TNotifyEvent::De<&TCVMemo::MenuCopier>(this));
    const bool texteCopie = QGuiApplication::clipboard() && !QGuiApplication::clipboard()->text().isEmpty();
    ajouter(RS_CVMemo::SColler, texteCopie && !lecture, TNotifyEvent::De<&TCVMemo::MenuColler>(this));
    ajouter(RS_CVMemo::SSupprimer, selection && !lecture, TNotifyEvent::De<&TCVMemo::MenuSupprimer>(this));
    ajouter(QStringLiteral("-"), true, {});
    ajouter(RS_CVMemo::SSelectionnerTout, textCursor().selectedText() != toPlainText() || toPlainText().isEmpty(),
            TNotifyEvent::De<&TCVMemo::MenuToutSelectionner>(this));
    return menu;
}

void TCVMemo::Dispatch(TMessage& AMessage)
{
    if (AMessage.Msg == WM_CONTEXTMENU && !PopupMenu()) {
        // Our own French menu in place of the platform's.
        AMessage.EvenementQt = nullptr;
        const Integer x = SmallInt(Word(AMessage.LParam & 0xFFFF));
        const Integer y = SmallInt(Word((AMessage.LParam >> 16) & 0xFFFF));
        TCVPopupMenu* menu = ConstruireMenuEdition();
        if (OnPopup)
            OnPopup(menu);
        menu->Popup(x, y);
        return;
    }
    TMemo::Dispatch(AMessage);
}
