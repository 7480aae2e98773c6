#include "CommunProduits/Affichage/CVOutilsDessin.h"

#include "core/text/Entites.h"

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/SysUtils.h"

#include <QImage>

void TMethodesConversionGraphique::Redimensionner(TGraphic* AGraphic, Integer ADestWidth, Integer ADestHeight)
{
    if (!AGraphic || ADestWidth < 2 || ADestHeight < 2)
        return;
    if (AGraphic->Width() == ADestWidth && AGraphic->Height() == ADestHeight)
        return;
    const QImage source = AGraphic->VersQImage();
    const QImage mise = source.scaled(ADestWidth, ADestHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A failed scaling leaves the picture as it was.
    if (mise.isNull())
        throw Exception(Format(QString(RS_CVOutilsDessin::SErreurRedimensionnement), {QStringLiteral("WINCODEC_ERR_OUTOFMEMORY")}));
    AGraphic->DeQImage(mise);
}

void TMethodesConversionGraphique::RedimensionnerDPI(TGraphic* AGraphic)
{
    if (!AGraphic || !EcranHauteResolution())
        return;
    Redimensionner(AGraphic, AjusterDPI(AGraphic->Width()), AjusterDPI(AGraphic->Height()));
}

void MasqueDate(QString& AFormat, QString& AMasque, QString& AVide, const TFormatSettings& AReglages)
{
    const QString format = AReglages.ShortDateFormat.toUpper();
    const qsizetype jour = format.indexOf(QLatin1Char('D'));
    const qsizetype mois = format.indexOf(QLatin1Char('M'));
    const qsizetype annee = format.indexOf(QLatin1Char('Y'));
    QString formatDate, masque, vide;
    if (annee < mois && mois < jour) {
        masque = QStringLiteral("!0000\\%s90\\%s90;1;0");
        formatDate = QStringLiteral("yyyy%smm%sdd");
        vide = QStringLiteral("0000%s00%s00");
    } else {
        masque = QStringLiteral("!90\\%s90\\%s0000;1;0");
        vide = QStringLiteral("00%s00%s0000");
        formatDate = jour < mois && mois < annee ? QStringLiteral("dd%smm%syyyy") : QStringLiteral("mm%sdd%syyyy");
    }
    const QString separateur(AReglages.DateSeparator);
    AFormat = formatDate.replace(QStringLiteral("%s"), separateur);
    AMasque = masque.replace(QStringLiteral("%s"), separateur);
    AVide = vide.replace(QStringLiteral("%s"), separateur);
}

void MasqueDate(QString& AFormat, QString& AMasque, QString& AVide) { MasqueDate(AFormat, AMasque, AVide, FormatSettings()); }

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
