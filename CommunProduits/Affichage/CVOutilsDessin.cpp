#include "CommunProduits/Affichage/CVOutilsDessin.h"

#include "core/text/Entites.h"

#include "compat/rtl/SysUtils.h"

TRect PlacerDansRectangle(Integer ALargeur, Integer AHauteur, const TRect& ARect, Integer AAlignH, Integer AAlignV)
{
    Integer x = ARect.Left;
    if (AAlignH == 1)
        x = ARect.Right - ALargeur;
    else if (AAlignH == 2)
        x = ARect.Left + (ARect.Width() - ALargeur) / 2;
    Integer y = ARect.Top;
    if (AAlignV == 1)
        y = ARect.Bottom - AHauteur;
    else if (AAlignV == 2)
        y = ARect.Top + (ARect.Height() - AHauteur) / 2;
    return TRect(x, y, x + ALargeur, y + AHauteur);
}

TRect DessinerImage(TCanvas* ACanvas, const TRect& ARect, TGraphic* AGraphic, Integer AAlignH, Integer AAlignV)
{
    if (!ACanvas || !AGraphic || AGraphic->Empty() || ARect.Width() <= 0 || ARect.Height() <= 0)
        return TRect();
    Integer largeur = AGraphic->Width();
    Integer hauteur = AGraphic->Height();
    if (largeur > ARect.Width()) {
        hauteur = Integer(qint64(hauteur) * ARect.Width() / largeur);
        largeur = ARect.Width();
    }
    if (hauteur > ARect.Height()) {
        largeur = Integer(qint64(largeur) * ARect.Height() / hauteur);
        hauteur = ARect.Height();
    }
    const TRect cible = PlacerDansRectangle(largeur, hauteur, ARect, AAlignH, AAlignV);
    if (largeur == AGraphic->Width() && hauteur == AGraphic->Height())
        ACanvas->Draw(cible.Left, cible.Top, AGraphic);
    else
        ACanvas->StretchDraw(cible, AGraphic);
    return cible;
}

TRect DessinerImage(TCanvas* ACanvas, Integer AGauche, Integer AHaut, Integer ADroite, Integer ABas, TGraphic* AGraphic,
                    Integer AAlignH, Integer AAlignV)
{
    return DessinerImage(ACanvas, TRect(AGauche, AHaut, ADroite, ABas), AGraphic, AAlignH, AAlignV);
}

namespace {

bool RemplaceeParUnEspace(const QString& AContenu)
{
    static const char* const noms[] = {"br /", "ol", "/ol", "ul", "/ul", "/li", "p", "/p", "div", "/div", "br/"};
    for (const char* nom : noms)
        if (AContenu.startsWith(QLatin1String(nom)))
            return true;
    return false;
}

} // namespace

QString TexteSansBalises(const QString& ATexte)
{
    QString resultat;
    resultat.reserve(ATexte.size());
    qsizetype i = 0;
    while (i < ATexte.size()) {
        const qsizetype ouvrant = ATexte.indexOf(QLatin1Char('<'), i);
        const qsizetype fermant = ouvrant < 0 ? -1 : ATexte.indexOf(QLatin1Char('>'), ouvrant + 1);
        if (fermant < 0) {
            resultat += QStringView(ATexte).mid(i);
            break;
        }
        resultat += QStringView(ATexte).mid(i, ouvrant - i);
        // Whatever follows the tag: a qualifying tag at the very end of the
        // text still separates the words before it.
        if (RemplaceeParUnEspace(ATexte.mid(ouvrant + 1, fermant - ouvrant - 1)))
            resultat += QLatin1Char(' ');
        i = fermant + 1;
    }
    resultat = DecoderEntites(resultat, TEntitesHtml::ParDefaut(), false);
    resultat.replace(QChar(0x00A0), QLatin1Char(' '));
    return Trim(resultat);
}

QString ReduireEspaces(const QString& ATexte)
{
    QString resultat = Trim(ATexte);
    QString reduit;
    reduit.reserve(resultat.size());
    for (QChar c : resultat)
        if (c != QLatin1Char(' ') || !reduit.endsWith(QLatin1Char(' ')))
            reduit += c;
    return reduit;
}
