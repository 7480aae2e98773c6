#pragma once
// Measuring and fitting texts without a control at hand, and the screen
// rectangle of a control.

#include "compat/vcl/Controls.h"
#include "compat/vclgraphics/Graphics.h"
#include "core/object/ObjetInterfacable.h"

#include <functional>
#include <memory>

class TCVRetaillageObjet : public TClasseNonInstanciable
{
public:
    // The width of the text drawn in the font on the screen.
    static Integer LargeurTexteSelonPolice(const TFont* AFont, const QString& ATexte);
    // The canvas the measures are taken on; tests put one of fixed metrics.
    using TFabriqueCanevas = std::function<std::unique_ptr<TCanvas>()>;
    static void SetFabriqueCanevas(TFabriqueCanevas AFabrique);
};

class TCVEcrireTexte : public TClasseNonInstanciable
{
public:
    // Cuts AChaine to the longest beginning that fits in ATaille pixels
    // together with the suffix; false (and AChaine untouched) when it fits
    // already or when not even one character fits with the suffix.
    static bool Truncate(QString& AChaine, TCanvas* ACanvas, Integer ATaille, const QString& AStrAAjouterSiDepassement);
};

// The control's bounds in screen coordinates (unchanged without a parent).
TRect RectangleEcranControle(const TControl* AControle);
