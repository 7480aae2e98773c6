#include "compat/vclgraphics/Couleurs.h"

#include <array>

namespace {
// The platform's default scheme, as RGB triples by system colour number.
constexpr TColorRef rgb(Cardinal r, Cardinal g, Cardinal b) { return r | (g << 8) | (b << 16); }
std::array<TColorRef, 31> gTable = {
    rgb(200, 200, 200), // scroll bar
    rgb(0, 0, 0),       // desktop
    rgb(153, 180, 209), // active caption
    rgb(191, 205, 219), // inactive caption
    rgb(240, 240, 240), // menu
    rgb(255, 255, 255), // window
    rgb(100, 100, 100), // window frame
    rgb(0, 0, 0),       // menu text
    rgb(0, 0, 0),       // window text
    rgb(0, 0, 0),       // caption text
    rgb(180, 180, 180), // active border
    rgb(244, 247, 252), // inactive border
    rgb(171, 171, 171), // application workspace
    rgb(0, 120, 215),   // highlight
    rgb(255, 255, 255), // highlight text
    rgb(240, 240, 240), // button face
    rgb(160, 160, 160), // button shadow
    rgb(109, 109, 109), // grey text
    rgb(0, 0, 0),       // button text
    rgb(0, 0, 0),       // inactive caption text
    rgb(255, 255, 255), // button highlight
    rgb(105, 105, 105), // 3D dark shadow
    rgb(227, 227, 227), // 3D light
    rgb(0, 0, 0),       // info text
    rgb(255, 255, 225), // info background
    rgb(0, 0, 0),       // (unused)
    rgb(0, 102, 204),   // hot light
    rgb(185, 209, 234), // gradient active caption
    rgb(215, 228, 242), // gradient inactive caption
    rgb(51, 153, 255),  // menu highlight
    rgb(240, 240, 240), // menu bar
};
} // namespace

TColorRef ColorToRGB(TColor AColor)
{
    const Cardinal c = Cardinal(AColor);
    if ((c & 0xFF000000u) == 0xFF000000u) {
        const Cardinal n = c & 0xFFu;
        return n < gTable.size() ? gTable[n] : 0;
    }
    if (AColor == clNone || AColor == clDefault)
        return 0;
    return c & 0x00FFFFFFu;
}

QRgb CouleurVersQRgb(TColor AColor)
{
    const TColorRef c = ColorToRGB(AColor);
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

TColor QRgbVersCouleur(QRgb ARgb)
{
    return TColor(RGB(Byte(qRed(ARgb)), Byte(qGreen(ARgb)), Byte(qBlue(ARgb))));
}

TColorRef DefinirCouleurSysteme(int AIndice, TColorRef AValeur)
{
    if (AIndice < 0 || AIndice >= int(gTable.size()))
        return 0;
    const TColorRef avant = gTable[std::size_t(AIndice)];
    gTable[std::size_t(AIndice)] = AValeur & 0x00FFFFFFu;
    return avant;
}
