#include "CommunProduits/Affichage/CVGaugeInfinie.h"

#include "CommunProduits/Affichage/BitmapChangeColor.h"
#include "CommunProduits/Affichage/CVGraphicType.h"
#include "CommunProduits/Affichage/CVJeuxCouleurs.h"
#include "CommunProduits/Affichage/UtilitairesCouleur.h"

#include "compat/vcl/Messages.h"

#include <QTimer>

TCVGaugeInfinie::TCVGaugeInfinie(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetBounds(0, 0, 100, 20);
    if (RessourceExiste(QStringLiteral("ImageJaugeInfinie"), QStringLiteral("PNG"))) {
        // On the key colour, so that the recolouring leaves the background alone.
        std::unique_ptr<TGraphic, void (*)(TObject*)> png(ChargerIcone(TCVPngImage::Classe(), QStringLiteral("ImageJaugeInfinie")),
                                                          Liberer);
        if (auto* cv = dynamic_cast<TCVPngImage*>(png.get())) {
            FImage = std::make_unique<TBitmap>();
            cv->InitTransparentBitmap(FImage.get(), FCouleurTransparente);
        }
    }
    FMinuterie = new QTimer(Widget());
    FMinuterie->setInterval(10);
    QObject::connect(FMinuterie, &QTimer::timeout, Widget(), [this] { Pas(); });
    FPosition = PositionDepart();
}

TCVGaugeInfinie::~TCVGaugeInfinie()
{
    FMinuterie->stop();
}

Integer TCVGaugeInfinie::Marge() const { return AjusterDPI(2); }

Integer TCVGaugeInfinie::PositionDepart() const { return Marge() - FNbImage * (Marge() + LargeurCarre()); }

void TCVGaugeInfinie::SetNbImage(Integer v)
{
    if (v == FNbImage)
        return;
    FNbImage = v;
    Invalidate();
}

void TCVGaugeInfinie::SetCouleur(TColor v)
{
    if (v == FCouleur)
        return;
    FCouleur = v;
    if (FChangeCouleurPicture && FImage)
        RecolorerImage();
    Invalidate();
}

void TCVGaugeInfinie::SetChangeCouleurPicture(bool v)
{
    if (v == FChangeCouleurPicture)
        return;
    FChangeCouleurPicture = v;
    if (FImage)
        RecolorerImage();
}

void TCVGaugeInfinie::RecolorerImage()
{
    const TColor dominante = TUtilitairesCouleur::CouleurDominante(FImage.get());
    if (dominante == FCouleur)
        return;
    TBitmapChangeColor changement;
    changement.SetTransparentColor(FCouleurTransparente);
    changement.AjouterCouleursEnCorrespondance(dominante, FCouleur);
    changement.ChangeImage(FImage.get());
    Invalidate();
}

void TCVGaugeInfinie::Demarrer()
{
    if (FEnMarche)
        return;
    FEnMarche = true;
    FPosition = PositionDepart();
    FReste = 0;
    FChrono.start();
    FMinuterie->start();
}

void TCVGaugeInfinie::Arreter()
{
    if (!FEnMarche)
        return;
    FEnMarche = false;
    FMinuterie->stop();
    FPosition = Marge();
    Invalidate();
}

void TCVGaugeInfinie::Avancer()
{
    if (!FEnMarche)
        return;
    // 100 pixels a second at 96 DPI, whatever the timer's regularity.
    FReste += FChrono.restart() * AjusterDPI(100);
    const Integer pas = Integer(FReste / 1000);
    FReste %= 1000;
    FPosition += pas;
    if (FPosition >= Width() - Marge())
        FPosition = PositionDepart();
}

void TCVGaugeInfinie::Pas()
{
    Avancer();
    Invalidate();
}

void TCVGaugeInfinie::AvancerEtPeindre()
{
    Avancer();
    if (Widget()->isVisible())
        Repaint();
}

void TCVGaugeInfinie::Dispatch(TMessage& AMessage)
{
    TCustomControl::Dispatch(AMessage);
    if (AMessage.Msg == CM_SHOWINGCHANGED && FStartAuto) {
        if (AMessage.WParam)
            Demarrer();
        else
            Arreter();
    }
}

void TCVGaugeInfinie::Paint()
{
    TCanvas* c = Canvas();
    const Integer w = Width();
    const Integer h = Height();
    c->Pen()->SetStyle(TPenStyle::psSolid);
    c->Pen()->SetColor(JeuxCouleursParDefaut().CouleurMoyen);
    c->Brush()->SetStyle(TBrushStyle::bsSolid);
    c->Brush()->SetColor(FCouleurFond);
    c->Rectangle(0, 0, w, h);
    // Rounded corners: the pixels just inside the frame's corners.
    c->MoveTo(1, 1);
    c->LineTo(2, 2);
    c->MoveTo(1, h - 2);
    c->LineTo(2, h - 1);
    c->MoveTo(w - 2, 1);
    c->LineTo(w - 1, 2);
    c->MoveTo(w - 2, h - 2);
    c->LineTo(w - 1, h - 1);
    if (!FEnMarche)
        return;
    const Integer marge = Marge();
    const Integer cote = LargeurCarre();
    const TRect interieur(marge, marge, w - marge, marge + cote);
    c->SelectClipRect(interieur);
    for (Integer i = 0; i < FNbImage; ++i) {
        const Integer gauche = marge + i * cote + i * marge + FPosition;
        const TRect carre(gauche, marge, gauche + cote, marge + cote);
        if (FImage)
            c->StretchDraw(carre, FImage.get());
        else {
            c->Brush()->SetColor(FCouleur);
            c->FillRect(carre);
        }
    }
    c->SupprimerClip();
}
