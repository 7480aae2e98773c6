#include "compat/vclgraphics/CanvasFactice.h"

TCanvasFactice::TCanvasFactice(Integer ALargeur, Integer AHauteur, bool AAvecContexte) : FAvecContexte(AAvecContexte)
{
    if (AAvecContexte) {
        FImage = QImage(ALargeur, AHauteur, QImage::Format_RGB32);
        FImage.fill(Qt::white);
        SetPeripherique(&FImage);
    }
}

void TCanvasFactice::TextOut(Integer X, Integer Y, const QString& ATexte)
{
    if (FAvecContexte) {
        TCanvas::TextOut(X, Y, ATexte);
        return;
    }
    Textes.append(TTexteEcrit{X, Y, ATexte, Font()->Color(), Font()->Orientation(), true});
    SetPenPos(TPoint(X + LargeurTexte(ATexte), Y));
}

TTextMetric TCanvasFactice::MetriquesCourantes()
{
    TTextMetric m;
    m.tmAscent = Ascent;
    m.tmDescent = Descent;
    m.tmHeight = Ascent + Descent;
    m.tmInternalLeading = 2;
    m.tmExternalLeading = 1;
    m.tmAveCharWidth = LargeurCaractere;
    m.tmMaxCharWidth = LargeurCaractere;
    return m;
}

Integer TCanvasFactice::LargeurTexte(const QString& ATexte)
{
    return Integer(ATexte.size()) * LargeurCaractere;
}

void TCanvasFactice::PeindreGlyphes(Integer X, Integer Y, const QString& ATexte)
{
    Textes.append(TTexteEcrit{X, Y, ATexte, Font()->Color(), Font()->Orientation(), false});
}

void TCanvasFactice::PeindreSoulignement(Integer X1, Integer X2, Integer Y)
{
    Soulignements.append(TSoulignement{X1, X2, Y});
    TCanvas::PeindreSoulignement(X1, X2, Y);
}

void TCanvasFactice::PeindreGlyphesTournes(Integer X, Integer Y, const QString& ATexte)
{
    Textes.append(TTexteEcrit{X, Y, ATexte, Font()->Color(), Font()->Orientation(), false});
}
