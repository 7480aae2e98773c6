#pragma once
// A canvas with fixed glyph metrics for tests: every character advances the
// same width, lines have a fixed ascent and descent, and the glyphs are not
// painted but written down (position, text, clip) so that layouts can be
// checked exactly. Backgrounds, shapes and underlines go to its own image.
// Made without context it behaves as a canvas without a device whose text
// output still records, as printing canvases of that kind do.

#include "compat/vclgraphics/Graphics.h"

#include <QImage>

struct TTexteEcrit
{
    Integer X = 0;
    Integer Y = 0;
    QString Texte;
    TColor Couleur = 0;
    Integer Orientation = 0;
    bool SansContexte = false;
    friend bool operator==(const TTexteEcrit&, const TTexteEcrit&) = default;
};

struct TSoulignement
{
    Integer X1 = 0;
    Integer X2 = 0;
    Integer Y = 0;
    friend bool operator==(const TSoulignement&, const TSoulignement&) = default;
};

class TCanvasFactice : public TCanvas
{
    CV_CLASSE(TCanvasFactice, TCanvas)

    // The image is ALargeur x AHauteur, white; without context there is none.
    explicit TCanvasFactice(Integer ALargeur = 200, Integer AHauteur = 100, bool AAvecContexte = true);
    // The painter ends before the image it paints on goes.
    ~TCanvasFactice() override { Terminer(); }

    bool HandleAllocated() const override { return FAvecContexte; }
    void TextOut(Integer X, Integer Y, const QString& ATexte) override;

    Integer LargeurCaractere = 7;
    Integer Ascent = 10;
    Integer Descent = 3;

    QList<TTexteEcrit> Textes;
    QList<TSoulignement> Soulignements;
    QImage& ImageFactice() { return FImage; }
    void Effacer() { Textes.clear(); Soulignements.clear(); }

protected:
    TTextMetric MetriquesCourantes() override;
    Integer LargeurTexte(const QString& ATexte) override;
    void PeindreGlyphes(Integer X, Integer Y, const QString& ATexte) override;
    void PeindreSoulignement(Integer X1, Integer X2, Integer Y) override;
    void PeindreGlyphesTournes(Integer X, Integer Y, const QString& ATexte) override;

private:
    QImage FImage;
    bool FAvecContexte;
};
