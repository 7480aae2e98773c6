#include "CommunProduits/Affichage/CVBoiteDeDialogue.h"

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"

#include "compat/vcl/Messages.h"

#include <QPainter>
#include <QPaintEvent>
#include <QWindow>

namespace {

QString LibelleBouton(TCVBDBouton ABouton)
{
    using namespace RS_CVBoiteDeDialogue;
    switch (ABouton) {
    case TCVBDBouton::CVBAucun:
    case TCVBDBouton::CVBInfo: return {};
    case TCVBDBouton::CVBYes: return SOui;
    case TCVBDBouton::CVBYesToAll: return SOuiPourTous;
    case TCVBDBouton::CVBNo: return SNon;
    case TCVBDBouton::CVBNoToAll: return SNonPourTous;
    case TCVBDBouton::CVBCancel: return SAnnuler;
    case TCVBDBouton::CVBOK: return SValider;
    case TCVBDBouton::CVBRetry: return SReessayer;
    case TCVBDBouton::CVBVoirDonnees: return SVoirDonnees;
    case TCVBDBouton::CVBExtraireDonnees: return SExtraireDonnees;
    case TCVBDBouton::CVBFermer: return SFermer;
    case TCVBDBouton::CVBCreer: return SCreer;
    case TCVBDBouton::CVBInterrompre: return SInterrompre;
    case TCVBDBouton::CVBExporter: return SExporter;
    case TCVBDBouton::CVBRappErr: return SEnvoyerRapport;
    case TCVBDBouton::CVBSuppression: return SConfirmerSuppression;
    }
    return {};
}

constexpr TColor CouleurCadreFonce = 0x6B7177;

} // namespace

TCVCustomBoiteDeDialogue::TCVCustomBoiteDeDialogue(TComponent* AOwner) : TCVSkinForm(AOwner) {}

TCVCustomBoiteDeDialogue::~TCVCustomBoiteDeDialogue()
{
    if (FContenu) {
        TControl* contenu = FContenu;
        FContenu = nullptr;
        Liberer(contenu);
    }
    LibererBoutons();
}

void TCVCustomBoiteDeDialogue::CreateInterne(TCustomForm* AOwner, TCVBDBoutons ABoutons, const QString& ATitre,
                                             TControl* AContenu)
{
    if (AOwner && AOwner != Owner())
        AOwner->InsertComponent(this);
    SetDefaultMonitor(TDefaultMonitor::dmDesktop);
    SetKeyPreview(true);
    SetPosition(TPosition::poOwnerFormCenter);
    OnKeyDown = TKeyEvent::De<&TCVCustomBoiteDeDialogue::ToucheEchap>(this);

    FMarge = 3;
    FPanelContenu = Nouveau<TCVSkinPanel>(this);
    FPanelContenu->SetParent(this);
    FPanelContenu->SetBevelOuter(TBevelCut::bvNone);
    FPanelContenu->Margins()->SetBounds(FMarge, FMarge + 8, FMarge, FMarge);
    FPanelContenu->SetAlignWithMargins(true);
    FPanelContenu->SetAlign(TAlign::alClient);

    FBoutons = TCVBDBoutons();
    FBoutonClique = TCVBDBouton::CVBAucun;
    for (int i = 0; i < NombreBoutons; ++i) {
        FLargeurs[std::size_t(i)] = 0;
        FClics[std::size_t(i)] = TNotifyEvent();
        FActifs[std::size_t(i)] = i != 0;
        FLibelles[std::size_t(i)] = LibelleBouton(TCVBDBouton(i));
    }

    FPanelBoutons = Nouveau<TCVSkinPanel>(this);
    FPanelBoutons->Margins()->SetBounds(0, 4, 0, 0);
    FPanelBoutons->SetParent(this);
    FPanelBoutons->SetParentBackground(false);
    FPanelBoutons->SetParentColor(false);
    FPanelBoutons->SetBevelOuter(TBevelCut::bvNone);
    FPanelBoutons->SetBevelInner(TBevelCut::bvNone);
    FPanelBoutons->SetAlign(TAlign::alBottom);
    FPanelBoutons->SetHeight(HauteurStandardBouton() + 12);
    FPanelBoutons->SetAlignWithMargins(true);

    SetColor(CouleurFondSkin());
    FPanelContenu->SetColor(CouleurFondSkin());
    FPanelBoutons->SetColor(CouleurFondSkin());

    CreerEntete();
    SetTitre(ATitre);
    if (!ABoutons.EstVide())
        SetBoutons(ABoutons);
    else {
        FPanelBoutons->SetVisible(false);
        CalculerLargeurMinimale();
    }

    if (AContenu) {
        if (AContenu->Owner() != this) {
            if (AContenu->Owner())
                AContenu->Owner()->RemoveComponent(AContenu);
            InsertComponent(AContenu);
        }
        FContenu = AContenu;
        AContenu->SetParent(FPanelContenu);
        AContenu->SetParentColor(true);
    }
    FConstruite = true;
    AjusterTaille(false);
}

void TCVCustomBoiteDeDialogue::LibererBoutons()
{
    for (auto& b : FBoutonsCrees) {
        if (b) {
            TCVButton* bouton = b;
            b = nullptr;
            Liberer(bouton);
        }
    }
}

void TCVCustomBoiteDeDialogue::SetBoutons(TCVBDBoutons ABoutons)
{
    FBoutons = TCVBDBoutons();
    FLargeurs.fill(0);
    LibererBoutons();
    for (int i = 1; i < NombreBoutons; ++i)
        if (ABoutons.Contient(TCVBDBouton(i)))
            FBoutons.Inclure(TCVBDBouton(i));
    if (!FPanelBoutons)
        return;
    FPanelBoutons->SetVisible(!FBoutons.EstVide());
    if (FBoutons.EstVide()) {
        CalculerLargeurMinimale();
        return;
    }
    const bool visible = FPanelBoutons->Visible();
    FPanelBoutons->SetVisible(false);
    for (int i = NombreBoutons - 1; i >= 1; --i) {
        if (!FBoutons.Contient(TCVBDBouton(i)))
            continue;
        auto* b = Nouveau<TCVButton>(FPanelBoutons);
        b->SetParent(FPanelBoutons);
        b->SetAnchors(TAnchors{TAnchorKind::akTop, TAnchorKind::akRight});
        b->SetCaption(FLibelles[std::size_t(i)]);
        b->OnClick = TNotifyEvent::De<&TCVCustomBoiteDeDialogue::ClicBouton>(this);
        b->SetEnabled(FActifs[std::size_t(i)]);
        FBoutonsCrees[std::size_t(i)] = b;
        FLargeurs[std::size_t(i)] = b->Width();
    }
    for (int i = 1; i < NombreBoutons; ++i)
        if (TCVButton* b = FBoutonsCrees[std::size_t(i)])
            b->SetTabOrder(i);
    FPanelBoutons->SetVisible(visible);
    PlacerBoutons();
    CalculerLargeurMinimale();
}

void TCVCustomBoiteDeDialogue::PlacerBoutons()
{
    if (!FPanelBoutons)
        return;
    Integer x = FPanelBoutons->Width() - 6;
    for (int i = NombreBoutons - 1; i >= 1; --i) {
        TCVButton* b = FBoutonsCrees[std::size_t(i)];
        if (!b)
            continue;
        b->SetBounds(x - b->Width(), (FPanelBoutons->Height() - b->Height()) / 2, b->Width(), b->Height());
        x = b->Left() - 6;
    }
}

void TCVCustomBoiteDeDialogue::CalculerLargeurMinimale()
{
    if (FBoutons.EstVide()) {
        Constraints()->MinWidth = 0;
        return;
    }
    // Without skin data the platform draws wider buttons.
    Integer largeur = 1;
    for (int i = 1; i < NombreBoutons; ++i)
        if (FBoutons.Contient(TCVBDBouton(i)))
            largeur += FLargeurs[std::size_t(i)] + (GetCVSkinData() ? 0 : 15);
    largeur += Margins()->Left + Margins()->Right;
    Constraints()->MinWidth = largeur;
    if (Width() < largeur)
        SetWidth(largeur);
}

void TCVCustomBoiteDeDialogue::InitialiserDimensions()
{
    TCVSkinForm::InitialiserDimensions();
    if (FConstruite)
        CalculerLargeurMinimale();
}

void TCVCustomBoiteDeDialogue::SetOnClickBouton(TCVBDBouton ABouton, TNotifyEvent AHandler)
{
    if (ABouton == TCVBDBouton::CVBAucun)
        return;
    FClics[std::size_t(ABouton)] = AHandler;
}

void TCVCustomBoiteDeDialogue::SetBoutonActif(TCVBDBouton ABouton, bool AActif)
{
    if (ABouton != TCVBDBouton::CVBAucun)
        FActifs[std::size_t(ABouton)] = AActif;
    for (int i = 1; i < NombreBoutons; ++i)
        if (TCVButton* b = FBoutonsCrees[std::size_t(i)])
            b->SetEnabled(FActifs[std::size_t(i)]);
    Invalidate();
}

void TCVCustomBoiteDeDialogue::FocaliserBouton(TCVBDBouton ABouton)
{
    try {
        if (TCVButton* b = FBoutonsCrees[std::size_t(ABouton)]) {
            if (b->CanFocus())
                b->SetFocus();
        } else if (FPanelBoutons && FPanelBoutons->CanFocus())
            FPanelBoutons->SetFocus();
    } catch (const Exception&) {
        // Focus is a convenience: a control that refuses it changes nothing.
    }
}

void TCVCustomBoiteDeDialogue::SetTailleContenu(Integer ALargeur, Integer AHauteur)
{
    if (!FContenu)
        return;
    FContenu->SetAlign(TAlign::alNone);
    FContenu->SetBounds(FContenu->Left(), FContenu->Top(), ALargeur, AHauteur);
    AjusterTaille(false);
}

void TCVCustomBoiteDeDialogue::AjusterTaille(bool ATailleMinimale)
{
    const Integer barre = FPanelBoutons && FPanelBoutons->Visible() ? FPanelBoutons->Height() + FPanelBoutons->Margins()->Top : 0;
    const Integer bord = BorderWidth();
    if (!FContenu) {
        SetClientSize(AjusterDPI(300) + 2 * bord, AjusterDPI(100) + HauteurEntete() + barre);
    } else {
        Integer w = FContenu->Width();
        Integer h = FContenu->Height();
        if (ATailleMinimale) {
            w = std::max(w, AjusterDPI(400));
            h = std::max(h, AjusterDPI(100));
        }
        const TMargins* m = FPanelContenu->Margins();
        SetClientSize(w + 2 * bord + m->Left + m->Right, h + HauteurEntete() + barre + 2 * bord + m->Top + m->Bottom);
        FContenu->SetBounds(0, 0, FPanelContenu->Width(), FPanelContenu->Height());
    }
    PlacerBoutons();
}

Integer TCVCustomBoiteDeDialogue::AfficherModal()
{
    if (auto* fiche = dynamic_cast<TCustomForm*>(Owner()))
        SetPopupParent(fiche);
    return ShowModal();
}

void TCVCustomBoiteDeDialogue::Afficher(bool) { AfficherModal(); }

Integer TCVCustomBoiteDeDialogue::ShowModal()
{
    TCVSkinForm::ShowModal();
    return ModalResultBouton(FBoutonClique);
}

TModalResult TCVCustomBoiteDeDialogue::ModalResultBouton(TCVBDBouton ABouton)
{
    switch (ABouton) {
    case TCVBDBouton::CVBYes:
    case TCVBDBouton::CVBSuppression: return mrYes;
    case TCVBDBouton::CVBYesToAll: return mrYesToAll;
    case TCVBDBouton::CVBNo: return mrNo;
    case TCVBDBouton::CVBNoToAll: return mrNoToAll;
    case TCVBDBouton::CVBCancel: return mrCancel;
    case TCVBDBouton::CVBRetry: return mrRetry;
    case TCVBDBouton::CVBOK:
    case TCVBDBouton::CVBVoirDonnees:
    case TCVBDBouton::CVBExtraireDonnees:
    case TCVBDBouton::CVBFermer:
    case TCVBDBouton::CVBExporter:
    case TCVBDBouton::CVBRappErr: return mrOk;
    case TCVBDBouton::CVBAucun:
    case TCVBDBouton::CVBInfo:
    case TCVBDBouton::CVBCreer:
    case TCVBDBouton::CVBInterrompre: return mrNone;
    }
    return mrNone;
}

void TCVCustomBoiteDeDialogue::SetTitre(const QString& ATitre) { SetCaption(ATitre); }

TCVCustomBoiteDeDialogue* TCVCustomBoiteDeDialogue::BoiteDeDialogueParente(TControl* AControle)
{
    for (TControl* c = AControle ? AControle->Parent() : nullptr; c; c = c->Parent())
        if (auto* d = dynamic_cast<TCVCustomBoiteDeDialogue*>(c))
            return d;
    return nullptr;
}

void TCVCustomBoiteDeDialogue::FermerParSysteme() { Perform(WM_SYSCOMMAND, SC_CLOSE); }

void TCVCustomBoiteDeDialogue::ClicBouton(TObject* ASender)
{
    int valeur = -1;
    for (int i = 1; i < NombreBoutons; ++i)
        if (FBoutonsCrees[std::size_t(i)] == ASender)
            valeur = i;
    if (valeur < 0)
        return;
    const auto bouton = TCVBDBouton(valeur);
    if (bouton != TCVBDBouton::CVBInfo)
        FBoutonClique = bouton;
    TGarde<TCVCustomBoiteDeDialogue> moi(this);
    if (FBoutons.Contient(bouton) && FClics[std::size_t(valeur)])
        FClics[std::size_t(valeur)](ASender);
    if (bouton != TCVBDBouton::CVBInfo && moi.Get())
        FermerParSysteme();
}

void TCVCustomBoiteDeDialogue::ToucheEchap(TObject*, Word& AKey, TShiftState)
{
    if (AKey != VK_ESCAPE)
        return;
    if (FBoutons.Contient(TCVBDBouton::CVBCancel))
        FBoutonClique = TCVBDBouton::CVBCancel;
    else if (FBoutons.Contient(TCVBDBouton::CVBNoToAll))
        FBoutonClique = TCVBDBouton::CVBNoToAll;
    else if (FBoutons.Contient(TCVBDBouton::CVBNo))
        FBoutonClique = TCVBDBouton::CVBNo;
    else
        FBoutonClique = TCVBDBouton::CVBFermer;
    FermerParSysteme();
}

void TCVCustomBoiteDeDialogue::Dispatch(TMessage& AMessage)
{
    if (AMessage.Msg == WM_SYSCOMMAND) {
        const auto commande = Cardinal(AMessage.WParam) & 0xFFF0;
        if (commande == SC_CLOSE) {
            Close();
            return;
        }
        if (commande == 0xF010) {
            // Moving by the caption: the window system moves it.
            if (QWindow* fenetre = windowHandle())
                fenetre->startSystemMove();
            return;
        }
    }
    TCVSkinForm::Dispatch(AMessage);
}

void TCVBoiteDeDialogueGenerale::CreateInterne(TCustomForm* AOwner, TCVBDBoutons ABoutons, const QString& ATitre,
                                               TControl* AContenu)
{
    TCVCustomBoiteDeDialogue::CreateInterne(AOwner, ABoutons, ATitre, AContenu);
    SetBorderStyle(TFormBorderStyle::bsDialog);
}

void TCVBoiteDeDialogueGenerale::SetBordureSimple(bool AValeur)
{
    SetBorderStyle(AValeur ? TFormBorderStyle::bsNone : TFormBorderStyle::bsDialog);
    update();
}

void TCVBoiteDeDialogueGenerale::paintEvent(QPaintEvent* AEvenement)
{
    TCVCustomBoiteDeDialogue::paintEvent(AEvenement);
    if (!BordureSimple())
        return;
    QPainter peintre(this);
    peintre.setPen(QColor(CouleurVersQColor(CouleurCadreFonce)));
    peintre.drawRect(0, 0, width() - 1, height() - 1);
}

TCVBoiteDeDialogueGenerale* NouvelleBoiteDeDialogue(TCustomForm* AOwner, TCVBDBoutons ABoutons, const QString& ATitre,
                                                    TControl* AContenu)
{
    auto* d = Nouveau<TCVBoiteDeDialogueGenerale>(AOwner);
    d->CreateInterne(AOwner, ABoutons, ATitre, AContenu);
    return d;
}
