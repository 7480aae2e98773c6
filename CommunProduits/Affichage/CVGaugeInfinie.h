#pragma once
// An endless progress indicator: a short train of pictures (or plain
// squares) slides from left to right in a rounded frame. It is drawn on the
// main thread only: a 10 ms timer advances the train by the time elapsed
// (100 pixels a second at 96 DPI), and while a treatment holds the main
// thread its patience window advances and repaints it at each refresh.

#include "compat/vcl/Controls.h"
#include "compat/vclgraphics/Graphiques.h"

#include <QElapsedTimer>

#include <memory>

class QTimer;

class TCVGaugeInfinie : public TCustomControl
{
    CV_CLASSE(TCVGaugeInfinie, TCustomControl)

    explicit TCVGaugeInfinie(TComponent* AOwner = nullptr);
    ~TCVGaugeInfinie() override;

    bool StartAuto() const { return FStartAuto; }
    void SetStartAuto(bool v) { FStartAuto = v; }
    TColor CouleurFond() const { return FCouleurFond; }
    void SetCouleurFond(TColor v) { FCouleurFond = v; Invalidate(); }
    Integer NbImage() const { return FNbImage; }
    void SetNbImage(Integer v);
    bool ChangeCouleurPicture() const { return FChangeCouleurPicture; }
    void SetChangeCouleurPicture(bool v);
    // The picture of the train (none: plain squares).
    TBitmap* Image() const { return FImage.get(); }
    TColor Couleur() const { return FCouleur; }
    void SetCouleur(TColor v);
    TColor CouleurTransparente() const { return FCouleurTransparente; }
    void SetCouleurTransparente(TColor v) { FCouleurTransparente = v; }

    void Demarrer();
    void Arreter();
    bool EnMarche() const { return FEnMarche; }
    // Advances the train by the time elapsed since the last step and paints
    // it now, handling no other event: for a main thread held by a treatment.
    void AvancerEtPeindre();

    Integer Marge() const;
    Integer LargeurCarre() const { return Height() - 2 * Marge(); }
    Integer LongueurTrain() const { return FNbImage * LargeurCarre() + (FNbImage - 1) * Marge(); }
    // The left edge of the train, in the frame's inner area (may be negative).
    Integer Position() const { return FPosition; }

protected:
    void Paint() override;
    void Dispatch(TMessage& AMessage) override;

private:
    void Pas();
    void Avancer();
    Integer PositionDepart() const;

    bool FStartAuto = false;
    TColor FCouleurFond = clWhite;
    Integer FNbImage = 3;
    bool FChangeCouleurPicture = false;
    TColor FCouleur = clRed;
    TColor FCouleurTransparente = 0xFF00FF;
    void RecolorerImage();
    std::unique_ptr<TBitmap> FImage;
    bool FEnMarche = false;
    Integer FPosition = 0;
    // Pixels not yet moved, in thousandths.
    qint64 FReste = 0;
    QElapsedTimer FChrono;
    QTimer* FMinuterie = nullptr;
};
