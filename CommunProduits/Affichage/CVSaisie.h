#pragma once
// The single-line input controls of the screens: the skinned edit (fixed
// font and height, grey placeholder, a picture at the right end, a balloon
// beside the field, Enter validating the field, triple click selecting
// everything, a read-only field saying so), the password edit, the mask
// edit with the platform's edit-mask syntax, and the combo box (placeholder,
// drop-down at least as wide as its widest item, fixed height).

#include "compat/rtl/ResourceStrings.h"
#include "compat/vcl/Forms.h"
#include "compat/vcl/StdCtrls.h"
#include "compat/vclgraphics/Graphiques.h"

#include <QList>
#include <QPainter>
#include <QTimer>

#include <memory>

namespace RS_CVSaisie {
CV_RESOURCESTRING(CVSaisie, SChampNonModifiable, "Ce champ ne peut pas être modifié")
} // namespace RS_CVSaisie

using TModalResultProc = TMethode<void(TObject*, TModalResult&)>;
using TValidationEvent = TMethode<void(TObject*, bool&)>;

inline constexpr TColor CouleurTexteParDefaut = 0x444444;

// The balloon shown beside a field: it hides itself after 5 seconds, or as
// soon as the field no longer stands where it stood.
class TBulleSaisie
{
public:
    explicit TBulleSaisie(TControl* AControle);
    ~TBulleSaisie();
    // Nothing unless the field has the focus; an empty message hides it.
    void Afficher(const QString& AMessage, Integer ALargeurTexte, bool AAvecBordure);
    void Masquer();
    bool Visible() const;
    QString Texte() const;

private:
    void Tic();
    TControl* FControle;
    THintWindow* FFenetre = nullptr;
    QTimer FMinuterie;
    Integer FTemps = 0;
    TPoint FDecalage;
};

class TCVCustomEdit : public TEdit
{
    CV_CLASSE(TCVCustomEdit, TEdit)

    explicit TCVCustomEdit(TComponent* AOwner = nullptr);
    ~TCVCustomEdit() override;

    const QString& DefaultText() const { return FDefaultText; }
    void SetDefaultText(const QString& ATexte);
    void ChargerImage(const QString& ANomRessource);
    TPicture* Image() const { return FImage.get(); }
    // The picture's rectangle, in client coordinates.
    TRect RectangleImage() const;
    void AppliquerAspectLecture();
    void SetFocusSiPossible();
    virtual void AfficherBulle(const QString& AMessage);
    TBulleSaisie* Bulle() { return &FBulle; }
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;

    TModalResultProc OnModalResult;

protected:
    virtual void ClicImage() {}
    virtual void FinClicImage() {}
    virtual bool ImageVisible() { return true; }
    void KeyDown(Word& AKey, TShiftState AShift) override;
    void KeyPress(QChar& AKey) override;
    void MouseDown(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y) override;
    void DblClick() override;
    void DoExit() override;
    void paintEvent(QPaintEvent* AEvenement) override;

private:
    void SurveillerAppui();
    void FinAppui();
    QString FDefaultText;
    std::unique_ptr<TPicture> FImage;
    Cardinal FDernierDoubleClic = 0;
    bool FImageAppuyee = false;
    TPoint FPointAppui;
    Integer FTempsAppui = 0;
    QTimer FMinuterieAppui;
    TBulleSaisie FBulle;
};

class TCVEdit : public TCVCustomEdit
{
    CV_CLASSE(TCVEdit, TCVCustomEdit)
    explicit TCVEdit(TComponent* AOwner = nullptr) : TCVCustomEdit(AOwner) {}
};

// The text shows in clear while its picture is held down.
class TCVEditPassword : public TCVEdit
{
    CV_CLASSE(TCVEditPassword, TCVEdit)
    explicit TCVEditPassword(TComponent* AOwner = nullptr);

protected:
    bool ImageVisible() override { return !text().isEmpty() && hasFocus(); }
    void ClicImage() override;
    void FinClicImage() override;
};

// The platform's edit-mask syntax: "mask;keep literals;blank". In the mask,
// 0 is a required digit, 9 an optional digit, # an optional digit or sign,
// L/l a required/optional letter, A/a a required/optional letter or digit,
// C/c a required/optional character; \ takes the next character as is,
// ">" and "<" switch to upper and lower case, "<>" back to none; ":" and "/"
// are the locale's separators; "!" keeps optional blanks trailing. Any
// other character is a literal.
class TMasqueEdition
{
public:
    explicit TMasqueEdition(const QString& AMasque = QString());
    bool Vide() const { return FPositions.isEmpty(); }
    qsizetype Longueur() const { return FPositions.size(); }
    bool EstLitteral(qsizetype APosition) const;
    // The text of an empty field: literals in place, blanks elsewhere.
    QString TexteVide() const;
    // The character accepted at that place (converted), or a null character.
    QChar Accepter(qsizetype APosition, QChar ACaractere) const;
    // The next place a character may be typed, from APosition on (Longueur when none).
    qsizetype PositionSaisie(qsizetype APosition) const;
    // Every required place filled.
    bool Complet(const QString& ATexteEdition) const;
    // The field's value: the edit text, without the literals unless kept, blanks as spaces.
    QString Valeur(const QString& ATexteEdition) const;
    // An edit text from a value (literals placed when the value lacks them).
    QString TexteEdition(const QString& AValeur) const;
    QChar Blanc() const { return FBlanc; }

private:
    enum class Genre { Litteral, Chiffre, ChiffreOptionnel, ChiffreOuSigne, Lettre, LettreOptionnelle, AlphaNum,
                       AlphaNumOptionnel, Caractere, CaractereOptionnel };
    struct TPosition
    {
        Genre Type;
        QChar Litteral;
        int Casse; // 0 none, 1 upper, -1 lower
    };
    static bool Requis(Genre AType);
    QList<TPosition> FPositions;
    bool FGarderLitteraux = true;
    QChar FBlanc = u'_';
};

class TCVCustomMaskEdit : public TCVCustomEdit
{
    CV_CLASSE(TCVCustomMaskEdit, TCVCustomEdit)

    explicit TCVCustomMaskEdit(TComponent* AOwner = nullptr);
    const QString& EditMask() const { return FTexteMasque; }
    void SetEditMask(const QString& AMasque);
    const TMasqueEdition& Masque() const { return FMasque; }
    // The value (Text without the literals unless kept); the edit text is what shows.
    QString Valeur() const { return FMasque.Vide() ? text() : FMasque.Valeur(text()); }
    void SetValeur(const QString& AValeur);
    // OnValidation decides; without it the text must fill every required place.
    bool ValiderEdition();

    TValidationEvent OnValidation;

protected:
    void keyPressEvent(QKeyEvent* AEvenement) override;
    void DoExit() override;

private:
    QString FTexteMasque;
    TMasqueEdition FMasque;
};

class TCVEditMask : public TCVCustomMaskEdit
{
    CV_CLASSE(TCVEditMask, TCVCustomMaskEdit)
    explicit TCVEditMask(TComponent* AOwner = nullptr) : TCVCustomMaskEdit(AOwner) {}
};

CV_ENUM(TOwnerDrawStateItem, odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odHotLight, odInactive,
        odNoAccel, odNoFocusRect, odReserved1, odReserved2, odComboBoxEdit)
using TOwnerDrawState = TEnsemble<TOwnerDrawStateItem>;

using TCVCalcItemWidth = TMethode<Integer(TControl*, TCanvas*, Integer)>;
using TCVDrawItem = TMethode<void(TControl*, TCanvas*, Integer, Integer, Integer, TRect, TOwnerDrawState)>;

class TCVCustomComboBox : public TComboBox
{
    CV_CLASSE(TCVCustomComboBox, TComboBox)

    explicit TCVCustomComboBox(TComponent* AOwner = nullptr);

    const QString& DefaultText() const { return FDefaultText; }
    void SetDefaultText(const QString& ATexte);
    Integer HauteurFixe() const { return FHauteurFixe; }
    void SetHauteurFixe(Integer AHauteur);
    Integer SelectionnerTexte(const QString& ATexte);
    void OuvrirListe();
    void FermerListe(bool AEvenement);
    // The width the drop-down list takes: never narrower than the control.
    Integer LargeurListe();
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;

    // Draws one item on a canvas over the painter; false when no event draws it.
    bool DessinerElement(QPainter* APeintre, Integer AIndex, const TRect& ARect, TOwnerDrawState AEtat, bool ABoiteFermee);

    TCVCalcItemWidth OnCalcItemWidth;
    TNotifyEvent OnCloseUp;
    TCVDrawItem OnClosedBoxDrawItem;
    TCVDrawItem OnComboBoxDrawItem;

protected:
    void paintEvent(QPaintEvent* AEvenement) override;
    void showPopup() override;

private:
    QString FDefaultText;
    Integer FHauteurFixe;
};

class TCVComboBox : public TCVCustomComboBox
{
    CV_CLASSE(TCVComboBox, TCVCustomComboBox)
    explicit TCVComboBox(TComponent* AOwner = nullptr) : TCVCustomComboBox(AOwner) {}
};
