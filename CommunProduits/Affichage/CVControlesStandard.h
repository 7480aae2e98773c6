#pragma once
// The toolkit's thin layer over the standard controls: a scroll bar that
// tells the beginning and end of a scroll gesture and lets a handler veto
// changes, a progress bar that prints its percentage or a text over the bar,
// a gauge between two labels, a flat white field that frames a text and
// gives its text rectangle to in-place editors, and a track bar.

#include "CommunProduits/Affichage/CVBouton.h"

#include "compat/vcl/ComCtrls.h"
#include "compat/vcl/ExtCtrls.h"
#include "compat/vcl/StdCtrls.h"

#include <QTimer>

using TOnBeforeChange = TMethode<void(TObject*, bool&)>;

class TCVScrollBar : public TScrollBar
{
    CV_CLASSE(TCVScrollBar, TScrollBar)

    explicit TCVScrollBar(TComponent* AOwner = nullptr);
    ~TCVScrollBar() override;

    // Without raising the change or scroll events.
    void SetPositionSansEvenement(Integer APosition);
    void SetParametres(Integer AMin, Integer AMax, Integer APosition, Integer APageSize);
    bool EnDefilement() const { return FEnDefilement; }
    // One scroll notification, as the platform sends them.
    void TraiterDefilement(TScrollCode ACode, Integer& APosition);

    TNotifyEvent OnBeginScroll;
    TNotifyEvent OnEndScroll;
    TOnBeforeChange OnBeforeChange;
    // The user's handlers (the bar's own come first).
    TNotifyEvent OnChange;
    TScrollEvent OnScroll;

private:
    void Changement(TObject* ASender);
    void Defilement(TObject* ASender, TScrollCode ACode, Integer& APosition);
    void DebutDefilement();
    void FinDefilement();

    bool FEnDefilement = false;
    QTimer FMinuterie;
    TScrollCode FDernierCode = TScrollCode::scEndScroll;
    bool FSansEvenement = false;
};

class TCVProgressBar : public TProgressBar
{
    CV_CLASSE(TCVProgressBar, TProgressBar)

    explicit TCVProgressBar(TComponent* AOwner = nullptr);

    bool ShowPerCent() const { return FShowPerCent; }
    void SetShowPerCent(bool v) { FShowPerCent = v; update(); }
    QString Caption() const override { return FTexte; }
    void SetCaption(const QString& ACaption) override { FTexte = ACaption; update(); }
    void SetBornes(Integer AMin, Integer AMax, Integer APosition);
    // What is printed over the bar: the caption, else the percentage.
    QString TexteAffiche() const;

protected:
    void paintEvent(QPaintEvent* AEvenement) override;

private:
    bool FShowPerCent = true;
    QString FTexte;
};

class TCVGaugeLabels;

// One label of a gauge.
class TInfosLibelle : public TObject
{
    CV_CLASSE(TInfosLibelle, TObject)

    TInfosLibelle(TCVGaugeLabels* AParent, TLabel* ALabel) : FParent(AParent), FLabel(ALabel) {}
    TLabel* Libelle() const { return FLabel; }
    QString Caption() const { return FLabel->Caption(); }
    void SetCaption(const QString& ACaption);
    Integer Width() const { return FLabel->Width(); }
    void SetWidth(Integer AWidth);
    bool Visible() const { return FLabel->Visible(); }
    void SetVisible(bool AVisible);
    bool Automatique() const { return FAutomatique; }
    void SetAutomatique(bool v) { FAutomatique = v; }
    bool Autosize() const { return FAutosize; }
    void SetAutosize(bool v);

private:
    void Ajuster();
    TCVGaugeLabels* FParent;
    TLabel* FLabel;
    bool FAutomatique = true;
    bool FAutosize = false;
};

class TCVGaugeLabels : public TCustomControl
{
    CV_CLASSE(TCVGaugeLabels, TCustomControl)

    explicit TCVGaugeLabels(TComponent* AOwner = nullptr);
    ~TCVGaugeLabels() override;

    TCVProgressBar* Gauge() const { return FGauge; }
    TInfosLibelle* LibelleMin() const { return FLibelleMin.get(); }
    TInfosLibelle* LibelleMax() const { return FLibelleMax.get(); }
    bool ProgressTextAutomatique() const { return FProgressTextAutomatique; }
    void SetProgressTextAutomatique(bool v) { FProgressTextAutomatique = v; }
    Integer Min() const { return FGauge ? FGauge->Min() : -1; }
    void SetMin(Integer v);
    Integer Max() const { return FGauge ? FGauge->Max() : -1; }
    void SetMax(Integer v);
    Integer Position() const { return FGauge ? FGauge->Position() : -1; }
    void SetPosition(Integer v);
    void SetLargeurLibelles(Integer AWidth);
    void Disposer();

protected:
    void Resize() override;

private:
    TCVProgressBar* FGauge;
    std::unique_ptr<TInfosLibelle> FLibelleMin, FLibelleMax;
    bool FProgressTextAutomatique = true;
};

// The rectangle in which an in-place editor opens over a control.
class IControleFacadeEdition
{
public:
    virtual TRect RectEdition() = 0;

protected:
    ~IControleFacadeEdition() = default;
};

class TCVPanelEdit : public TPanel, public IControleFacadeEdition
{
    CV_CLASSE(TCVPanelEdit, TPanel)

    explicit TCVPanelEdit(TComponent* AOwner = nullptr);
    TRect RectEdition() override;
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    void SetEnabled(bool AEnabled) override;

protected:
    void Paint() override;
};

class TCVTrackBar : public TTrackBar
{
    CV_CLASSE(TCVTrackBar, TTrackBar)
    explicit TCVTrackBar(TComponent* AOwner = nullptr);
};
