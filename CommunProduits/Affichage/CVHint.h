#pragma once
// The program's hints: a white window framed in grey, kept inside the work
// area of its monitor and drawn from an off-screen picture. A hint written
// as "<hintcalvernhtml!>[width]html" is laid out at that width (450 below
// 100); until the HTML engine comes its text shows without the tags.

#include "compat/vcl/Forms.h"

#include <QImage>

// The screen point where a hint must appear; the hint window frees it.
class TCVHintData : public TObject
{
    CV_CLASSE(TCVHintData, TObject)
    explicit TCVHintData(TPoint APoint = TPoint()) : Point(APoint) {}
    TPoint Point;
};

class TCVHintCommun : public THintWindow
{
    CV_CLASSE(TCVHintCommun, THintWindow)

    explicit TCVHintCommun(TComponent* AOwner = nullptr);

    static QString PrefixeHtml() { return QStringLiteral("<hintcalvernhtml!>"); }
    static QString HintHtml(const QString& AHtml, Integer ALargeur);
    // True unless the HTML needs less than the rectangle both ways.
    static bool HtmlDepasse(TCanvas* ACanvas, const QString& AHtml, const TRect& ARect);
    // The rectangle moved to the point and kept inside the work area.
    static TRect PlacerDansZone(TRect ARect, TPoint APoint, const TRect& AZone);

    TRect CalcHintRect(Integer AMaxWidth, const QString& AHint) override;
    // Shows the hint at the data's point (freeing the data), else at the cursor.
    void ActivateHintData(TRect ARect, const QString& AHint, TCVHintData* AData);
    const TRect& RectangleHint() const { return FRectangleHint; }
    // Times an HTML hint was laid out (for tests of the reuse).
    Integer NombreMisesEnPage() const { return FMisesEnPage; }

protected:
    void Paint() override;

private:
    QImage FImage;
    TRect FRectangleHint;
    QString FHtmlCourant;
    Integer FMargeX = 3, FMargeY = 1;
    Integer FMisesEnPage = 0;
};

// Makes the application show its hints in the program's hint window.
class THintManager : public TObject
{
    CV_CLASSE(THintManager, TObject)

    THintManager();
    ~THintManager() override;
    void OnShowHint(QString& AHintStr, bool& ACanShow, THintInfo& AHintInfo);
    TCVHintCommun* Fenetre() const { return FFenetre.Get(); }

private:
    TGarde<TCVHintCommun> FFenetre;
};
