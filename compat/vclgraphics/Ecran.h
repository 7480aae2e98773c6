#pragma once
// What the drawing code asks of the screen: pixels per inch (96 unless a test
// says otherwise), the monitors and their work areas (from Qt's screens, or
// a list a test sets), and the system metrics from a fixed table so that
// layouts are the same on every machine.

#include "compat/rtl/System.h"
#include "compat/vclgraphics/Types.h"

#include <QList>

#include <optional>

struct TMoniteur
{
    Integer MonitorNum = 0;
    TRect BoundsRect;
    TRect WorkareaRect;
    bool Primary = false;
};

class TEcran : public TObject
{
    CV_CLASSE(TEcran, TObject)

    Integer PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(Integer APpi) { FPixelsPerInch = APpi; }

    // Qt's screens, unless DefinirMoniteurs gave a list.
    QList<TMoniteur> Moniteurs() const;
    Integer MonitorCount() const { return Integer(Moniteurs().size()); }
    TMoniteur Moniteur(Integer AIndice) const;
    TMoniteur MoniteurPrincipal() const;
    // The monitor holding the point, else the nearest one.
    TMoniteur MonitorFromPoint(TPoint P) const;
    // The monitor sharing the most area with the rectangle, else the nearest.
    TMoniteur MonitorFromRect(const TRect& R) const;
    TRect DesktopRect() const;
    TRect WorkAreaRect() const { return MoniteurPrincipal().WorkareaRect; }
    Integer Width() const { return MoniteurPrincipal().BoundsRect.Width(); }
    Integer Height() const { return MoniteurPrincipal().BoundsRect.Height(); }

    // For tests: fixed monitors (an empty list goes back to Qt's).
    void DefinirMoniteurs(const QList<TMoniteur>& AMoniteurs) { FMoniteursTest = AMoniteurs; }
    // The mouse position the code sees; a test may fix it.
    TPoint CursorPos() const;
    void DefinirCursorPos(std::optional<TPoint> APos) { FCurseurTest = APos; }

private:
    Integer FPixelsPerInch = 96;
    QList<TMoniteur> FMoniteursTest;
    std::optional<TPoint> FCurseurTest;
};

// The process-wide screen description.
TEcran* Ecran();

// The system metrics. Screen sizes come from the screen; the others from the
// platform's defaults at 96 pixels per inch.
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXVSCROLL = 2;
inline constexpr int SM_CYHSCROLL = 3;
inline constexpr int SM_CYCAPTION = 4;
inline constexpr int SM_CXBORDER = 5;
inline constexpr int SM_CYBORDER = 6;
inline constexpr int SM_CXDLGFRAME = 7;
inline constexpr int SM_CYDLGFRAME = 8;
inline constexpr int SM_CYVTHUMB = 9;
inline constexpr int SM_CXHTHUMB = 10;
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
inline constexpr int SM_CXCURSOR = 13;
inline constexpr int SM_CYCURSOR = 14;
inline constexpr int SM_CYMENU = 15;
inline constexpr int SM_CXFULLSCREEN = 16;
inline constexpr int SM_CYFULLSCREEN = 17;
inline constexpr int SM_CYVSCROLL = 20;
inline constexpr int SM_CXHSCROLL = 21;
inline constexpr int SM_CXMIN = 28;
inline constexpr int SM_CYMIN = 29;
inline constexpr int SM_CXSIZE = 30;
inline constexpr int SM_CYSIZE = 31;
inline constexpr int SM_CXFRAME = 32;
inline constexpr int SM_CYFRAME = 33;
inline constexpr int SM_CXDOUBLECLK = 36;
inline constexpr int SM_CYDOUBLECLK = 37;
inline constexpr int SM_CXEDGE = 45;
inline constexpr int SM_CYEDGE = 46;
inline constexpr int SM_CXSMICON = 49;
inline constexpr int SM_CYSMICON = 50;
inline constexpr int SM_CYSMCAPTION = 51;
inline constexpr int SM_CXDRAG = 68;
inline constexpr int SM_CYDRAG = 69;
inline constexpr int SM_CXMENUCHECK = 71;
inline constexpr int SM_CYMENUCHECK = 72;
inline constexpr int SM_CXVIRTUALSCREEN = 78;
inline constexpr int SM_CYVIRTUALSCREEN = 79;
inline constexpr int SM_CMONITORS = 80;

// 0 for an index the table does not hold.
Integer GetSystemMetrics(int AIndice);
// The double-click time in milliseconds.
Integer GetDoubleClickTime();
