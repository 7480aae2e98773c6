#pragma once
// The toolkit's multi-line text box: scroll bars only when the text
// overflows, the height its text needs, a cap on the number of lines, a
// grey placeholder, a character counter in a band under the text (red near
// the limit), a trimmed text and a triple click that selects everything.

#include "compat/rtl/ResourceStrings.h"
#include "compat/vcl/StdCtrls.h"

#include <QTimer>

class TCVMemo;
class TCVPopupMenu;

namespace RS_CVMemo {
CV_RESOURCESTRING(CVMemo, SAnnuler, "Annuler")
CV_RESOURCESTRING(CVMemo, SCouper, "Couper")
CV_RESOURCESTRING(CVMemo, SCopier, "Copier")
CV_RESOURCESTRING(CVMemo, SColler, "Coller")
CV_RESOURCESTRING(CVMemo, SSupprimer, "Supprimer")
CV_RESOURCESTRING(CVMemo, SSelectionnerTout, "Sélectionner tout")
} // namespace RS_CVMemo

using TOnCountCharProc = TMethode<void(TCVMemo*, const QString&, Integer&, QString&, TColor&)>;
using THeightNeededChangedEvt = TMethode<void(TCVMemo*, Integer)>;

class TCVMemo : public TMemo
{
    CV_CLASSE(TCVMemo, TMemo)

    explicit TCVMemo(TComponent* AOwner = nullptr);
    ~TCVMemo() override;

    // Trimmed of blanks and control characters at both ends.
    QString GetTexte() const;
    void SetTexte(const QString& ATexte);
    const QString& TexteIndicatif() const { return FTexteIndicatif; }
    void SetTexteIndicatif(const QString& ATexte);
    Integer NombreMaxLignes() const { return FNombreMaxLignes; }
    void SetNombreMaxLignes(Integer v) { FNombreMaxLignes = v; }
    bool ShowCharCount() const { return FShowCharCount; }
    void SetShowCharCount(bool v);
    bool HideScrollBars() const { return FHideScrollBars; }
    void SetHideScrollBars(bool v);
    void SetScrollBarsMemo(TScrollStyle AStyle);
    Integer MaxLength() const { return FMaxLength; }
    void SetMaxLength(Integer v) { FMaxLength = v; MettreAJourBandeau(); }

    // The counter: its text and colour for the current text.
    void Compteur(QString& ACaption, TColor& ACouleur);
    bool BandeauVisible() const;
    Integer HauteurBandeau() const;
    // The height the text needs, without the borders.
    Integer HauteurNecessaire() const;

    // The French edit menu, rebuilt at each use (replacing the previous one).
    TCVPopupMenu* ConstruireMenuEdition();

    TOnCountCharProc OnCountChar;
    THeightNeededChangedEvt OnChangeHeightNeeded;
    // With the edit menu as sender, before it pops up.
    TNotifyEvent OnPopup;

protected:
    void paintEvent(QPaintEvent* AEvenement) override;
    void resizeEvent(QResizeEvent* AEvenement) override;
    void MouseDown(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y) override;
    void DblClick() override;
    void Dispatch(TMessage& AMessage) override;

private:
    friend class TBandeauCompteur;
    void Changement();
    void AppliquerPlafond();
    void MettreAJourBandeau();
    void MettreAJourHauteur();
    void MenuAnnuler(TObject*) { undo(); }
    void MenuCouper(TObject*) { cut(); }
    void MenuCopier(TObject*) { copy(); }
    void MenuColler(TObject*) { paste(); }
    void MenuSupprimer(TObject*)
    {
        if (!ReadOnly())
            textCursor().removeSelectedText();
    }
    void MenuToutSelectionner(TObject*) { selectAll(); }

    QString FTexteIndicatif;
    Integer FNombreMaxLignes = 0;
    bool FShowCharCount = false;
    bool FHideScrollBars = true;
    Integer FMaxLength = 0;
    bool FPlafondEnCours = false;
    bool FPlafondDemande = false;
    Cardinal FDernierDoubleClic = 0;
    Integer FDerniereHauteur = -1;
    QWidget* FBandeau = nullptr;
    TGarde<TCVPopupMenu> FMenuEdition;
};
