#include "app/display/FicheRechercheAffichage.h"

#include "app/display/ObjetsAffichage.h"

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include "compat/vcl/ActnList.h"
#include "compat/vcl/Menus.h"

TFicheRechercheAffichage* CreerFicheRechercheAffichage(TFicheRechercheAffichage::TEnumGrpPrc AEnumGrp,
                                                       TFicheRechercheAffichage::TSelectedPrc ASelected)
{
    return Nouveau<TFicheRechercheAffichageNoDfm>(std::move(AEnumGrp), std::move(ASelected));
}

void TCVSmartSearchLocal::KeyDown(Word& AKey, TShiftState AShift)
{
    if (AKey == VK_ESCAPE && !ListeVisible()) {
        FFiche->SetVisible(false);
        AKey = 0;
        return;
    }
    inherited::KeyDown(AKey, AShift);
}

void TCVSmartSearchLocal::DoExit()
{
    inherited::DoExit();
    if (!ListeVisible())
        FFiche->SetVisible(false);
}

TFicheRechercheAffichageNoDfm::TFicheRechercheAffichageNoDfm(TEnumGrpPrc AEnumGrp, TSelectedPrc ASelected)
    : TFicheRechercheAffichage(nullptr), FEnumGrp(std::move(AEnumGrp)), FSelected(std::move(ASelected))
{
    SetPosition(TPosition::poDesigned);
    SetKeyPreview(true);
    FRecherche = Nouveau<TCVSmartSearchLocal>(this, this);
    FRecherche->SetParent(this);
    FRecherche->SetDefaultText(RS_FicheRechercheAffichage::SInvite.Texte());
    FRecherche->DropDownCount = 40;
    FRecherche->OnItemSelected = TNotifyEvent::De<&TFicheRechercheAffichageNoDfm::SurSelection>(this);
    FRecherche->OnDropDownDrawItem = TDropDownDrawItemEvent::De<&TFicheRechercheAffichageNoDfm::DessinerEntree>(this);
    SetColor(clBlack);
    SetHeight(FRecherche->Height() + 4);
}

TFicheRechercheAffichageNoDfm::~TFicheRechercheAffichageNoDfm() = default;

void TFicheRechercheAffichageNoDfm::AfficherA(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight)
{
    FRecherche->SetTexteSansRecherche(QString());
    FRecherche->ViderCandidats();
    if (FEnumGrp)
        for (const auto& [texte, objet] : FEnumGrp())
            FRecherche->AjouterCandidat(texte, objet);
    SetVisible(true);
    const Integer hauteur = (AHeight % 2) != (FRecherche->Height() % 2) ? AHeight + 1 : AHeight;
    SetBounds(ALeft, ATop, AWidth, hauteur);
    FRecherche->SetBounds(2, (hauteur - FRecherche->Height()) / 2, AWidth - 4, FRecherche->Height());
    PostMessage(Handle(), WM_FOCUS);
}

void TFicheRechercheAffichageNoDfm::WndProc(TMessage& AMessage)
{
    if (AMessage.Msg == WM_FOCUS) {
        FRecherche->SetFocusSiPossible();
        return;
    }
    inherited::WndProc(AMessage);
}

void TFicheRechercheAffichageNoDfm::SurSelection(TObject*)
{
    TObject* objet = FRecherche->ObjetSelectionne;
    if (auto* affichage = dynamic_cast<TAffichage*>(objet)) {
        if (FSelected)
            FSelected(affichage->GetAdresse());
        PostMessage(Handle(), WM_FOCUS);
        return;
    }
    auto* element = dynamic_cast<TMenuItem*>(objet);
    if (!element || !element->Visible() || !element->Enabled())
        return;
    SetVisible(false);
    if (element->OnClick)
        element->OnClick(element->Action() ? static_cast<TObject*>(element->Action()) : element);
    else if (element->Action())
        element->Action()->Execute();
}

void TFicheRechercheAffichageNoDfm::DessinerEntree(TObject*, TCanvas* ACanvas, Integer, const QString& ATexte,
                                                   TObject* AObjet, const TRect& ARect, bool ASelectionne,
                                                   TGraphic*&, bool& ADefaut)
{
    ADefaut = false;
    auto* affichage = dynamic_cast<TAffichage*>(AObjet);
    TJeuxCouleurs jeu = JeuxCouleursParDefaut();
    QString etiquette = ATexte;
    QString libelle;
    if (affichage) {
        const QStringList parties = ATexte.split(QLatin1Char('.'));
        etiquette = parties.value(1).trimmed().isEmpty() ? QStringLiteral(" %1 ").arg(parties.value(0))
                                                         : QStringLiteral(" %1 - %2 ").arg(parties.value(0), parties.value(1));
        libelle = affichage->Libelle;
        TObjetAffichage* groupe = affichage->Parent() ? affichage->Parent()->Parent() : nullptr;
        if (auto* g = dynamic_cast<TGroupeDeTravail*>(groupe))
            jeu = g->GetJeuCouleurs();
    }
    const Integer icone = 16;
    const Integer largeurEtiquette = (affichage ? 0 : icone) + ACanvas->TextWidth(etiquette);
    const TRect cellule(ARect.Left, ARect.Top, ARect.Left + largeurEtiquette, ARect.Bottom);
    if (!ASelectionne) {
        ACanvas->Brush()->SetColor(jeu.CouleurMoyen);
        ACanvas->FillRect(ARect);
        if (affichage) {
            ACanvas->Brush()->SetColor(jeu.CouleurFoncee);
            ACanvas->FillRect(cellule);
        }
    }
    ACanvas->Pen()->SetColor(ASelectionne ? clHighlightText : jeu.CouleurSombre);
    if (affichage) {
        ACanvas->MoveTo(cellule.Right, ARect.Top + 1);
        ACanvas->LineTo(cellule.Right, ARect.Bottom - 1);
    }
    ACanvas->MoveTo(ARect.Left, ARect.Bottom - 1);
    ACanvas->LineTo(ARect.Right - 1, ARect.Bottom - 1);
    ACanvas->LineTo(ARect.Right - 1, ARect.Top);
    ACanvas->Brush()->SetStyle(TBrushStyle::bsClear);
    const Integer haut = ARect.Top + (ARect.Height() - ACanvas->TextHeight(etiquette)) / 2;
    const Integer x = ARect.Left + (affichage ? 0 : icone);
    const bool blanc = affichage || ASelectionne;
    if (blanc) {
        ACanvas->Font()->SetColor(TColor(0x444444));
        ACanvas->TextOut(x, haut + 1, etiquette);
    }
    ACanvas->Font()->SetColor(blanc ? clWhite : clBlack);
    ACanvas->TextOut(x, haut, etiquette);
    if (!libelle.isEmpty()) {
        ACanvas->Font()->SetColor(ASelectionne ? clHighlightText : clBlack);
        ACanvas->TextOut(cellule.Right + 1, haut, QLatin1Char(' ') + libelle);
    }
    ACanvas->Brush()->SetStyle(TBrushStyle::bsSolid);
}
