#include "CommunProduits/Affichage/CVBouton.h"

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include <QImage>

#include <algorithm>

TCVButton::TCVButton(TComponent* AOwner) : TButton(AOwner)
{
    SetParentBackground(false);
    SetDoubleBuffered(false);
    SetParentDoubleBuffered(false);
    SetStyleElements({TStyleElement::seClient, TStyleElement::seBorder});
    SetBounds(Left(), Top(), AjusterDPI(69), HauteurStandardBouton());
}

void TCVButton::SetCaption(const QString& ACaption)
{
    TButton::SetCaption(ACaption);
    AdapterTaille();
}

void TCVButton::SetAutoSize(bool AValeur)
{
    FAutoSize = AValeur;
    AdapterTaille();
}

void TCVButton::SetGroupeAlignement(TAlignment AValeur)
{
    if (AValeur == FGroupeAlignement)
        return;
    FGroupeAlignement = AValeur;
    if (FGroupeAlignementIndex == -1 || !Parent())
        return;
    for (Integer i = 0; i < Parent()->ControlCount(); ++i)
        if (auto* b = dynamic_cast<TCVButton*>(Parent()->Controls(i)))
            if (b != this && b->FGroupeAlignementIndex == FGroupeAlignementIndex)
                b->FGroupeAlignement = AValeur;
}

void TCVButton::SetGroupeAlignementIndex(Integer AValeur)
{
    if (AValeur == FGroupeAlignementIndex)
        return;
    FGroupeAlignementIndex = AValeur;
    if (AValeur != -1)
        AlignerGroupe();
}

void TCVButton::AdapterTaille()
{
    if (FAutoSize) {
        // Measured as drawn: the '&' of the mnemonic stays in the measure.
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        TCanvas canevas(&image);
        canevas.Font()->Assign(Font());
        const TSize taille = canevas.TextExtent(Caption());
        canevas.Terminer();
        const Integer largeur = std::max(2 * AjusterDPI(15) + taille.cx, AjusterDPI(69));
        const Integer hauteur = std::max(AjusterDPI(8) + taille.cy, HauteurStandardBouton());
        const Integer gauche = FGroupeAlignement == TAlignment::taRightJustify ? Left() + Width() - largeur : Left();
        SetBounds(gauche, Top(), largeur, hauteur);
    }
    if (FGroupeAlignementIndex != -1)
        AlignerGroupe();
}

void TCVButton::AlignerGroupe()
{
    TControl* parent = Parent();
    if (!parent)
        return;
    QList<TCVButton*> groupe;
    for (Integer i = 0; i < parent->ControlCount(); ++i)
        if (auto* b = dynamic_cast<TCVButton*>(parent->Controls(i)))
            if (b->FGroupeAlignementIndex == FGroupeAlignementIndex)
                groupe.append(b);
    std::stable_sort(groupe.begin(), groupe.end(), [](TCVButton* a, TCVButton* b) { return a->Left() < b->Left(); });
    if (FGroupeAlignement == TAlignment::taRightJustify) {
        for (qsizetype i = groupe.size() - 2; i >= 0; --i) {
            TCVButton* b = groupe[i];
            if (b == this || b->Left() <= Left())
                b->SetLeft(groupe[i + 1]->Left() - 6 - b->Width());
        }
    } else {
        for (qsizetype i = 1; i < groupe.size(); ++i) {
            TCVButton* b = groupe[i];
            if (b == this || b->Left() >= Left())
                b->SetLeft(groupe[i - 1]->Left() + groupe[i - 1]->Width() + 6);
        }
    }
}
