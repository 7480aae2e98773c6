#include "compat/vclgraphics/Ecran.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <limits>

TEcran* Ecran()
{
    static TEcran ecran;
    return &ecran;
}

QList<TMoniteur> TEcran::Moniteurs() const
{
    if (!FMoniteursTest.isEmpty())
        return FMoniteursTest;
    QList<TMoniteur> r;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QList<QScreen*> ecrans = QGuiApplication::screens();
        QScreen* principal = QGuiApplication::primaryScreen();
        for (QScreen* e : ecrans) {
            TMoniteur m;
            m.MonitorNum = Integer(r.size());
            m.BoundsRect = TRect::DeQRect(e->geometry());
            m.WorkareaRect = TRect::DeQRect(e->availableGeometry());
            m.Primary = e == principal;
            r.append(m);
        }
    }
    if (r.isEmpty()) {
        TMoniteur m;
        m.BoundsRect = TRect(0, 0, 1920, 1080);
        m.WorkareaRect = m.BoundsRect;
        m.Primary = true;
        r.append(m);
    }
    return r;
}

TMoniteur TEcran::Moniteur(Integer AIndice) const
{
    const QList<TMoniteur> l = Moniteurs();
    return AIndice >= 0 && AIndice < l.size() ? l[AIndice] : MoniteurPrincipal();
}

TMoniteur TEcran::MoniteurPrincipal() const
{
    const QList<TMoniteur> l = Moniteurs();
    for (const TMoniteur& m : l)
        if (m.Primary)
            return m;
    return l.front();
}

namespace {
Int64 Distance2(const TRect& r, TPoint p)
{
    const Int64 dx = p.X < r.Left ? r.Left - p.X : (p.X >= r.Right ? p.X - r.Right + 1 : 0);
    const Int64 dy = p.Y < r.Top ? r.Top - p.Y : (p.Y >= r.Bottom ? p.Y - r.Bottom + 1 : 0);
    return dx * dx + dy * dy;
}
} // namespace

TMoniteur TEcran::MonitorFromPoint(TPoint P) const
{
    const QList<TMoniteur> l = Moniteurs();
    TMoniteur meilleur = l.front();
    Int64 d = std::numeric_limits<Int64>::max();
    for (const TMoniteur& m : l) {
        const Int64 dm = Distance2(m.BoundsRect, P);
        if (dm < d) {
            d = dm;
            meilleur = m;
        }
    }
    return meilleur;
}

TMoniteur TEcran::MonitorFromRect(const TRect& R) const
{
    const QList<TMoniteur> l = Moniteurs();
    Int64 aire = 0;
    const TMoniteur* meilleur = nullptr;
    for (const TMoniteur& m : l) {
        const TRect i = TRect::Intersection(m.BoundsRect, R);
        const Int64 a = Int64(i.Width()) * i.Height();
        if (a > aire) {
            aire = a;
            meilleur = &m;
        }
    }
    if (meilleur)
        return *meilleur;
    return MonitorFromPoint(TPoint(R.Left + R.Width() / 2, R.Top + R.Height() / 2));
}

TRect TEcran::DesktopRect() const
{
    TRect r;
    for (const TMoniteur& m : Moniteurs())
        r = TRect::Union(r, m.BoundsRect);
    return r;
}

TPoint TEcran::CursorPos() const
{
    if (FCurseurTest)
        return *FCurseurTest;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return TPoint::DeQPoint(QCursor::pos());
    return TPoint();
}

Integer GetSystemMetrics(int AIndice)
{
    switch (AIndice) {
    case SM_CXSCREEN: return Ecran()->Width();
    case SM_CYSCREEN: return Ecran()->Height();
    case SM_CXFULLSCREEN: return Ecran()->WorkAreaRect().Width();
    case SM_CYFULLSCREEN: return Ecran()->WorkAreaRect().Height() - 23;
    case SM_CXVIRTUALSCREEN: return Ecran()->DesktopRect().Width();
    case SM_CYVIRTUALSCREEN: return Ecran()->DesktopRect().Height();
    case SM_CMONITORS: return Ecran()->MonitorCount();
    case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL:
    case SM_CYVTHUMB: case SM_CXHTHUMB: return 17;
    case SM_CYCAPTION: return 23;
    case SM_CXBORDER: case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 3;
    case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 20;
    case SM_CXMIN: return 136;
    case SM_CYMIN: return 39;
    case SM_CXSIZE: return 36;
    case SM_CYSIZE: return 22;
    case SM_CXFRAME: case SM_CYFRAME: return 4;
    case SM_CXDOUBLECLK: case SM_CYDOUBLECLK: case SM_CXDRAG: case SM_CYDRAG: return 4;
    case SM_CXEDGE: case SM_CYEDGE: return 2;
    case SM_CXSMICON: case SM_CYSMICON: return 16;
    case SM_CYSMCAPTION: return 22;
    case SM_CXMENUCHECK: case SM_CYMENUCHECK: return 15;
    default: return 0;
    }
}

Integer GetDoubleClickTime()
{
    return 500;
}
