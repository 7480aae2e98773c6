#pragma once
// The platform's plain graphic types: points, sizes and rectangles whose
// right and bottom edges are outside (one pixel past the last one covered),
// colours in the 0x00BBGGRR layout, and the notification method type.

#include "compat/rtl/Methode.h"
#include "compat/rtl/System.h"
#include "compat/rtl/Types.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

using TNotifyEvent = TMethode<void(TObject*)>;

// (A * B) / C rounded half away from zero, computed in 64 bits; -1 when C is 0.
constexpr Integer MulDiv(Integer a, Integer b, Integer c)
{
    if (c == 0)
        return -1;
    const Int64 p = Int64(a) * Int64(b);
    const bool negatif = (p < 0) != (c < 0);
    const Int64 ap = p < 0 ? -p : p;
    const Int64 ac = c < 0 ? -Int64(c) : Int64(c);
    const Int64 q = (ap + ac / 2) / ac;
    return Integer(negatif ? -q : q);
}

struct TPoint
{
    Integer X = 0;
    Integer Y = 0;

    constexpr TPoint() = default;
    constexpr TPoint(Integer AX, Integer AY) : X(AX), Y(AY) {}
    QPoint VersQPoint() const { return QPoint(X, Y); }
    static TPoint DeQPoint(const QPoint& p) { return TPoint(p.x(), p.y()); }
    friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize
{
    Integer cx = 0;
    Integer cy = 0;

    constexpr TSize() = default;
    constexpr TSize(Integer ACx, Integer ACy) : cx(ACx), cy(ACy) {}
    friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

struct TRect
{
    Integer Left = 0;
    Integer Top = 0;
    Integer Right = 0;
    Integer Bottom = 0;

    constexpr TRect() = default;
    constexpr TRect(Integer ALeft, Integer ATop, Integer ARight, Integer ABottom)
        : Left(ALeft), Top(ATop), Right(ARight), Bottom(ABottom) {}
    constexpr TRect(TPoint AHautGauche, TPoint ABasDroite)
        : Left(AHautGauche.X), Top(AHautGauche.Y), Right(ABasDroite.X), Bottom(ABasDroite.Y) {}

    constexpr Integer Width() const { return Right - Left; }
    constexpr Integer Height() const { return Bottom - Top; }
    constexpr TPoint TopLeft() const { return TPoint(Left, Top); }
    constexpr TPoint BottomRight() const { return TPoint(Right, Bottom); }
    constexpr TSize Size() const { return TSize(Width(), Height()); }
    // Empty when it covers no pixel (a rectangle given backwards is empty too).
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    constexpr bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }

    void Offset(Integer dx, Integer dy) { Left += dx; Right += dx; Top += dy; Bottom += dy; }
    void Inflate(Integer dx, Integer dy) { Left -= dx; Right += dx; Top -= dy; Bottom += dy; }
    void SetWidth(Integer w) { Right = Left + w; }
    void SetHeight(Integer h) { Bottom = Top + h; }

    // The pixels both cover; an empty (all-zero) rectangle when none.
    static TRect Intersection(const TRect& a, const TRect& b)
    {
        TRect r(std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom));
        return r.IsEmpty() ? TRect() : r;
    }
    static TRect Union(const TRect& a, const TRect& b)
    {
        if (a.IsEmpty())
            return b;
        if (b.IsEmpty())
            return a;
        return TRect(std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom));
    }

    // The one conversion to Qt's rectangle, whose right() and bottom() are
    // the last pixel inside: width and height are the same, the edges are not.
    QRect VersQRect() const { return QRect(Left, Top, Width(), Height()); }
    static TRect DeQRect(const QRect& r) { return TRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height()); }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

constexpr TRect Rect(Integer ALeft, Integer ATop, Integer ARight, Integer ABottom) { return TRect(ALeft, ATop, ARight, ABottom); }
constexpr TRect Bounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight)
{
    return TRect(ALeft, ATop, ALeft + AWidth, ATop + AHeight);
}
constexpr TPoint Point(Integer X, Integer Y) { return TPoint(X, Y); }
inline bool PtInRect(const TRect& r, TPoint p) { return r.Contains(p); }
inline bool IntersectRect(TRect& ARes, const TRect& a, const TRect& b)
{
    ARes = TRect::Intersection(a, b);
    return !ARes.IsEmpty();
}
