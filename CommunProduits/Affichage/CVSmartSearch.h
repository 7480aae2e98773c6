#pragma once
// The search-as-you-type list: candidates (strings with their objects)
// filtered by every typed word, ignoring case and accents, in a drop-down
// tool window that never takes the activation from the edit's form.

#include "CommunProduits/Affichage/CVForm.h"
#include "CommunProduits/Affichage/CVSaisie.h"

#include "compat/rtl/ResourceStrings.h"
#include "compat/vcl/Fenetres.h"
#include "compat/vclgraphics/Types.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class TObject;
class TCVSmartSearch;

namespace RS_CVSmartSearch {
CV_RESOURCESTRING(CVSmartSearch, SUnResultat, "1 résultat")
CV_RESOURCESTRING(CVSmartSearch, SNResultats, "%d résultats")
CV_RESOURCESTRING(CVSmartSearch, SAucunResultat, "Aucun résultat")
CV_RESOURCESTRING(CVSmartSearch, SOutilDeRecherche, "Outil de recherche")
CV_RESOURCESTRING(CVSmartSearch, STaperIci, "<Taper ici les mots de votre recherche >")
} // namespace RS_CVSmartSearch

// Upper case in the user's locale, combining marks U+0300-U+036F dropped.
// One character of the result per character of the text, so that positions
// found in it apply to the text.
QString NormaliserTexteRecherche(const QString& ATexte);
// The words of a search text: split at spaces, a double-quoted part is one
// word.
QStringList MotsRecherche(const QString& ATexte);
// Whether the normalised candidate holds every normalised word.
bool CorrespondRecherche(const QString& ACandidatNormalise, const QStringList& AMotsNormalises);

// The drop-down's rectangle (screen coordinates, right/bottom outside).
struct TParametresPositionListe
{
    TPoint OrigineSaisie;          // the edit's client origin on the screen
    Integer LargeurSaisie = 0;
    Integer HauteurSaisie = 0;
    TRect BornesMoniteur;
    Integer NombreLignes = 0;
    Integer DropDownCount = 8;
    Integer HauteurLigne = 16;
    Integer HauteurLigneResultats = 0; // 0 when the results line is hidden
    Integer LargeurTexteMax = 0;       // 0: the edit's width
    Integer LargeurPrevisualisation = 0;
    bool PrevisualisationADroite = false;
};
// Rows shown: at most 50 and at most DropDownCount.
Integer NombreLignesAffichees(Integer ANombreLignes, Integer ADropDownCount);
TRect CalculerPositionListe(const TParametresPositionListe& AParametres);

class TCVListBoxForm : public QWidget
{
public:
    explicit TCVListBoxForm(QWidget* AParent = nullptr);

    struct TCandidat
    {
        QString Texte;
        TObject* Objet = nullptr;
    };

    void AjouterCandidat(const QString& ATexte, TObject* AObjet = nullptr);
    void ViderCandidats();
    const QList<TCandidat>& Candidats() const { return FCandidats; }

    // Filters the candidates by the words of the text (all candidates when
    // ResolvePosition is off); with fewer than two characters the rows of
    // the last search stay, emptied when the text is empty.
    void Rechercher(const QString& ATexte);
    const QList<TCandidat>& Resultats() const { return FResultats; }
    const QString& TexteRecherche() const { return FTexteRecherche; }
    // "1 résultat ", "%d résultats ", "Aucun résultat ".
    QString TexteLigneResultats() const;

    bool ResolvePosition = true;

    // The edit it serves; rows are drawn, chosen and followed by it.
    TCVSmartSearch* Saisie = nullptr;
    // The selected row, -1 for none.
    Integer ItemIndex = -1;
    Integer HauteurLigne = 16;
    Integer HauteurLigneResultats = 0;
    void ViderResultats() { FResultats.clear(); ItemIndex = -1; }
    // The row at a point of the window, -1 for none.
    Integer LigneEn(Integer Y) const;

protected:
    void paintEvent(QPaintEvent* AEvenement) override;
    void mouseMoveEvent(QMouseEvent* AEvenement) override;
    void mouseReleaseEvent(QMouseEvent* AEvenement) override;

private:
    QList<TCandidat> FCandidats;
    QList<TCandidat> FResultats;
    QString FTexteRecherche;
};

using TUpdateValueEvent = TMethode<void(TCVSmartSearch* ASender, const QString& AText)>;
using TDropDownChangeEvent = TMethode<void(TObject* ASender, const QString& AItemString, TObject* AItemObject, TObject* APreviewer)>;
using TDropDownDrawItemEvent = TMethode<void(TObject* ASender, TCanvas* ACnvs, Integer AItemIndex, const QString& AItemString,
                                             TObject* AItemObject, const TRect& ATxtRect, bool ASelectionne,
                                             TGraphic*& AItemGraphic, bool& ADefaultDrawing)>;
using TSearchDoneEvent = TMethode<void(TObject* ASender, const QString& AText, const QStringList& AStringsFound)>;
using TStatusBarInfoEvent = TMethode<void(TObject* ASender, Integer ACountResult, QString& AText)>;

// The search-as-you-type edit.
class TCVSmartSearch : public TCVEdit
{
    CV_CLASSE(TCVSmartSearch, TCVEdit)

    static constexpr Cardinal SSM_SELECTIONNER = 0x1401;
    static constexpr Cardinal SSM_RECHERCHER = 0x1402;
    static constexpr Cardinal SSM_SELECTIONCHANGEE = 0x1403;
    static constexpr quint64 cMinuteur = 1;
    static constexpr Cardinal cIntervalleMinuteur = 50;

    explicit TCVSmartSearch(TComponent* AOwner = nullptr);
    ~TCVSmartSearch() override;

    TCVListBoxForm* ListeDeroulante() const { return FListe; }
    void AjouterCandidat(const QString& ATexte, TObject* AObjet = nullptr) { FListe->AjouterCandidat(ATexte, AObjet); }
    void ViderCandidats() { FListe->ViderCandidats(); }
    void SetTexteSansRecherche(const QString& ATexte);
    void Valider();
    virtual void MasquerListe();
    bool ListeVisible() const { return FListe->isVisible(); }
    // The search the text starts, now (what SSM_RECHERCHER does).
    void Rechercher();
    void AfficherOuMasquer();
    void Positionner();
    // A row chosen (-1 none, -2 none after the list was emptied).
    void Selectionner(Integer ALigne, bool ADuClavier);
    void ValiderDepuisListe();
    void DessinerLigne(TCanvas* ACanvas, Integer ALigne, const TRect& ARect);
    QString LigneResultats() const { return FLigneResultats; }

    Integer DropDownItemHeight() const { return FListe->HauteurLigne; }
    void SetDropDownItemHeight(Integer V) { FListe->HauteurLigne = std::max<Integer>(16, V); }
    Integer DropDownCount = 8;
    bool AutosizeListWidth = true;
    bool AcceptDropDown = true;
    bool AutoComplete = false;
    bool ShowResetButton = true;
    bool ShowResultsLine = true;
    bool HighLightWords = true;
    void SetResolvePosition(bool V) { FListe->ResolvePosition = V; }

    TUpdateValueEvent OnUpdateValueNeeded;
    TNotifyEvent OnItemSelected;
    TDropDownChangeEvent OnDropDownChange;
    TDropDownDrawItemEvent OnDropDownDrawItem;
    TSearchDoneEvent OnSearchDone;
    TStatusBarInfoEvent OnStatusBarInfo;

    QString TexteSelectionne;
    TObject* ObjetSelectionne = nullptr;

protected:
    void WndProc(TMessage& AMessage) override;
    void KeyDown(Word& AKey, TShiftState AShift) override;
    bool ImageVisible() override { return ShowResetButton && !text().isEmpty(); }
    void ClicImage() override { setText(QString()); }

private:
    void Tic();
    Integer LigneEgaleAuTexte() const;
    TCVListBoxForm* FListe;
    bool FTexteEnAffectation = false;
    bool FMinuteurActif = false;
    QString FLigneResultats;
};

struct TSmartSearchSettings
{
    QString FCaption;
    QString FDefaultText;
    TNotifyEvent FOnItemSelected;
    TDropDownDrawItemEvent FOnDropDownDrawItem;
    Integer FDropDownItemHeight = 20;
    Integer FDropDownCount = 4;
    void SetDefault();
};

struct TStringItem
{
    QString FString;
    TObject* FObject = nullptr;
};

// A small dialog to pick one string of a list with a smart search.
class TFicheSmartSearch : public TCVSkinForm
{
    CV_CLASSE(TFicheSmartSearch, TCVSkinForm)

    explicit TFicheSmartSearch(TComponent* AOwner = nullptr);
    static Integer ChoisirElement(const QList<TStringItem>& AListe, TPoint APosition, const TSmartSearchSettings& ASettings,
                                  TStringItem& AResultat);
    TCVSmartSearch* SmartSearch() const { return FSmartSearch; }
    // A test may answer in place of the modal loop.
    static std::function<Integer(TFicheSmartSearch*)>& ExecutionSimulee();

protected:
    void KeyDown(Word& AKey, TShiftState AShift) override;

private:
    void SurAppuiSaisie(TObject*, TMouseButton, TShiftState, Integer, Integer);
    TCVSmartSearch* FSmartSearch;
    bool FPremierClic = true;
    TPoint FPositionVoulue;
};
