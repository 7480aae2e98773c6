#include "CommunProduits/Affichage/CVUtilitairesAffichage.h"

#include <QImage>

namespace {

TCVRetaillageObjet::TFabriqueCanevas& Fabrique()
{
    static TCVRetaillageObjet::TFabriqueCanevas fabrique;
    return fabrique;
}

// A canvas on a small image of the screen's format, which gives the
// screen's text metrics.
class TCanevasEcran : public TCanvas
{
public:
    TCanevasEcran() : FImage(1, 1, QImage::Format_ARGB32_Premultiplied) { SetPeripherique(&FImage); }
    ~TCanevasEcran() override { Terminer(); }

private:
    QImage FImage;
};

} // namespace

void TCVRetaillageObjet::SetFabriqueCanevas(TFabriqueCanevas AFabrique) { Fabrique() = std::move(AFabrique); }

Integer TCVRetaillageObjet::LargeurTexteSelonPolice(const TFont* AFont, const QString& ATexte)
{
    std::unique_ptr<TCanvas> canevas = Fabrique() ? Fabrique()() : std::make_unique<TCanevasEcran>();
    if (AFont)
        canevas->Font()->Assign(AFont);
    return canevas->TextWidth(ATexte);
}

bool TCVEcrireTexte::Truncate(QString& AChaine, TCanvas* ACanvas, Integer ATaille, const QString& AStrAAjouterSiDepassement)
{
    if (AChaine.isEmpty() || !ACanvas || ACanvas->TextWidth(AChaine) <= ATaille)
        return false;
    QString accepte;
    QString morceau = AChaine;
    QString candidat = AChaine;
    QString essai = AChaine;
    QString secondeMoitie;
    while (accepte != candidat) {
        QString aCouper;
        if (ACanvas->TextWidth(essai) > ATaille)
            aCouper = morceau;
        else {
            accepte += morceau;
            aCouper = secondeMoitie;
        }
        const qsizetype n = aCouper.size() / 2;
        morceau = aCouper.left(n);
        secondeMoitie = aCouper.mid(n);
        candidat = accepte + morceau;
        essai = candidat + AStrAAjouterSiDepassement;
    }
    if (accepte.isEmpty())
        return false;
    AChaine = accepte + AStrAAjouterSiDepassement;
    return true;
}

TRect RectangleEcranControle(const TControl* AControle)
{
    if (!AControle)
        return TRect();
    TRect r = AControle->BoundsRect();
    if (const TControl* parent = AControle->Parent()) {
        const TPoint haut = parent->ClientToScreen(TPoint(r.Left, r.Top));
        const TPoint bas = parent->ClientToScreen(TPoint(r.Right, r.Bottom));
        r = TRect(haut.X, haut.Y, bas.X, bas.Y);
    }
    return r;
}
