#include "CommunProduits/Affichage/CVForm.h"

#include "CommunProduits/Affichage/CVFlatBoutonImage.h"
#include "CommunProduits/Affichage/CVJeuxCouleurs.h"
#include "CommunProduits/Affichage/GestionSkin.h"

#include "compat/vclgraphics/Ecran.h"
#include "core/object/DictionnaireExtensions.h"

TCVCustomForm::TCVCustomForm(TComponent* AOwner) : TForm(AOwner) {}

void TCVCustomForm::InitialiserFicheVide()
{
    inherited::InitialiserFicheVide();
    InitialiserFiche();
}

void TCVCustomForm::InitialiserFiche()
{
    SetColor(CouleurFondSkin());
    PreparerControleSkin(this, StyleElementsSkin);
    SetPixelsPerInch(96);
    InitialiserPoliceSkin(Font());
    Font()->SetHeight(-11);
    SetKeyPreview(true);
    SetFormStyle(TFormStyle::fsNormal);
    SetPosition(TPosition::poDesigned);
    FCleAide.clear();
    SetResizeable(false);
    FSansBordure = false;
    FPointVouluDefini = false;
    SetBorderWidth(1);
    SetAutoScroll(false);
}

void TCVCustomForm::SetResizeable(bool AValeur)
{
    FResizeable = AValeur;
    if (FSansBordure)
        return;
    TBorderIcons icones{TBorderIcon::biSystemMenu};
    if (AValeur) {
        if (FMaximiser)
            icones.Inclure(TBorderIcon::biMaximize);
        SetBorderIcons(icones);
        SetBorderStyle(TFormBorderStyle::bsSizeable);
    } else {
        SetBorderIcons(icones);
        SetBorderStyle(TFormBorderStyle::bsSingle);
    }
}

void TCVCustomForm::SetSansBordure(bool AValeur)
{
    FSansBordure = AValeur;
    if (AValeur)
        SetBorderStyle(TFormBorderStyle::bsNone);
    else
        SetResizeable(FResizeable);
}

void TCVCustomForm::SetMaximiser(bool AValeur)
{
    FMaximiser = AValeur;
    SetResizeable(FResizeable);
}

void TCVCustomForm::SetPosition(TPosition AValeur)
{
    switch (AValeur) {
    case TPosition::poDesigned:
    case TPosition::poDefault:
    case TPosition::poDefaultPosOnly:
    case TPosition::poDefaultSizeOnly:
        inherited::SetPosition(TPosition::poDesigned);
        break;
    case TPosition::poDesktopCenter:
        inherited::SetPosition(TPosition::poScreenCenter);
        break;
    case TPosition::poScreenCenter:
    case TPosition::poMainFormCenter:
    case TPosition::poOwnerFormCenter:
        inherited::SetPosition(AValeur);
        break;
    default:
        break;
    }
}

void TCVCustomForm::DoCreate()
{
    FDimensionsInitialisees = false;
    FPositionInitialeFaite = false;
    FPointVoulu = TPoint(0, 0);
    inherited::DoCreate();
    ApresCreation();
}

void TCVCustomForm::DoShow()
{
    FFermetureForcee = false;
    inherited::DoShow();
}

void TCVCustomForm::SetPointVoulu(TPoint P)
{
    if (WindowState() == TWindowState::wsMaximized)
        return;
    FPointVoulu = P;
    FPointVouluDefini = true;
    if (FPositionInitialeFaite)
        DeplacerVers(P);
    else
        SetDefaultMonitor(TDefaultMonitor::dmDesktop);
}

bool TCVCustomForm::DeplacerVers(TPoint P)
{
    if (P.X == 0 && P.Y == 0)
        return false;
    PlacerDansZoneTravail(P.X, P.Y);
    return true;
}

TMoniteur TCVCustomForm::MoniteurDePlacement() const
{
    if (FPositionInitialeFaite)
        return Ecran()->MonitorFromRect(BoundsRect());
    if (TCustomForm* reference = FFicheReference.Get())
        return Ecran()->MonitorFromRect(reference->BoundsRect());
    if (TCustomForm* principale = Application()->MainForm())
        return Ecran()->MonitorFromRect(principale->BoundsRect());
    return Ecran()->MonitorFromRect(BoundsRect());
}

void TCVCustomForm::PlacerDansZoneTravail(Integer X, Integer Y)
{
    const TRect zone = MoniteurDePlacement().WorkareaRect;
    if (X < zone.Left)
        X = zone.Left;
    else if (X + Width() > zone.Right)
        X = zone.Right - Width();
    if (Y < zone.Top)
        Y = zone.Top;
    else if (Y + Height() > zone.Bottom)
        Y = zone.Bottom - Height();
    SetBounds(X, Y, Width(), Height());
}

void TCVCustomForm::CentrerSur(TCustomForm* AFiche)
{
    if (Parent())
        return;
    TCustomForm* fiche = AFiche ? AFiche : Application()->MainForm();
    if (!fiche || !fiche->Visible() || fiche == this) {
        const TRect zone = Ecran()->MonitorFromRect(BoundsRect()).WorkareaRect;
        PlacerDansZoneTravail((zone.Width() - Width()) / 2 + zone.Left, (zone.Height() - Height()) / 2 + zone.Top);
        return;
    }
    PlacerDansZoneTravail(fiche->Left() + (fiche->Width() - Width()) / 2,
                          fiche->Top() + (fiche->Height() - Height()) / 2);
}

bool TCVCustomForm::FicheReferenceModale()
{
    TCustomForm* reference = FFicheReference.Get();
    return reference && reference->EstModale();
}

void TCVCustomForm::AjustementAutorise(bool& AAutorise)
{
    if (WindowState() == TWindowState::wsMaximized)
        AAutorise = false;
}

void TCVCustomForm::PositionnerPremierAffichage()
{
    const TPosition p = FPositionAuChargement;
    const bool centree = p == TPosition::poMainFormCenter || p == TPosition::poOwnerFormCenter;
    TCustomForm* reference = FFicheReference.Get();
    if (!reference) {
        CentrerSur(nullptr);
        return;
    }
    if (FPointVouluDefini) {
        DeplacerVers(FPointVoulu);
        return;
    }
    if (FicheReferenceModale()) {
        if (p == TPosition::poScreenCenter)
            return;
        if (centree)
            CentrerSur(reference);
        else
            DeplacerVers(FPointVoulu);
        return;
    }
    if (!EstModale())
        return;
    if (p == TPosition::poScreenCenter || centree)
        CentrerSur(reference);
    else
        DeplacerVers(FPointVoulu);
}

void TCVCustomForm::VisibleChanging()
{
    inherited::VisibleChanging();
    // Only when the window is about to appear.
    if (isVisible() || Parent())
        return;
    const Integer gauche = Left();
    const Integer haut = Top();
    FDimensionsInitialisees = true;
    InitialiserDimensions();
    if (!FPositionInitialeFaite && (Left() != gauche || Top() != haut))
        SetPointVoulu(TPoint(Left(), Top()));
    AjusterAuMoniteur();
}

void TCVCustomForm::AvantAffichage(bool APremiereFois)
{
    inherited::AvantAffichage(APremiereFois);
    if (FPointVoulu.X == 0 && FPointVoulu.Y == 0) {
        FPositionAuChargement = Position();
        const TPoint souris = Ecran()->CursorPos();
        FPointVoulu = TPoint(souris.X + GetSystemMetrics(SM_CXCURSOR), souris.Y);
    } else
        FPositionAuChargement = TPosition::poDesigned;
    FFicheReference = FicheReference(this);
    if (!FPositionInitialeFaite) {
        PositionnerPremierAffichage();
        FPositionInitialeFaite = true;
    }
    AjusterAuMoniteur();
}

void TCVCustomForm::AjusterAuMoniteur()
{
    if (Parent())
        return;
    bool autorise = true;
    AjustementAutorise(autorise);
    if (!autorise)
        return;
    TRect r = BoundsRect();
    const TRect zone = Ecran()->MonitorFromRect(r).WorkareaRect;
    bool deplace = false;
    bool redimensionne = false;
    const auto effacer = [](TControlScrollBar* ABarre) {
        if (ABarre->Range() == 0)
            return;
        ABarre->SetPosition(0);
        ABarre->SetRange(0);
        ABarre->SetVisible(false);
    };
    const bool plusLarge = r.Width() > zone.Width();
    const bool plusHaute = r.Height() > zone.Height();
    if (plusLarge || plusHaute) {
        if (plusLarge) {
            RetirerBordureStyle();
            if (HorzScrollBar()->Range() == 0) {
                HorzScrollBar()->SetVisible(true);
                HorzScrollBar()->SetRange(Width());
                r.Bottom += GetSystemMetrics(SM_CYHSCROLL);
            }
            r.Left = zone.Left;
            r.Right = zone.Right;
        } else
            effacer(HorzScrollBar());
        if (plusHaute) {
            RetirerBordureStyle();
            if (VertScrollBar()->Range() == 0) {
                VertScrollBar()->SetVisible(true);
                VertScrollBar()->SetRange(Height());
                const Integer largeur = std::min(zone.Width(), r.Width() + GetSystemMetrics(SM_CXVSCROLL));
                r.Right = r.Left + largeur;
            }
            r.Top = zone.Top;
            r.Bottom = zone.Bottom;
            deplace = true;
        } else
            effacer(VertScrollBar());
        redimensionne = true;
    } else {
        if (r.Right > zone.Right) {
            r = TRect(zone.Right - r.Width(), r.Top, zone.Right, r.Bottom);
            deplace = true;
        }
        if (r.Bottom > zone.Bottom) {
            r = TRect(r.Left, zone.Bottom - r.Height(), r.Right, zone.Bottom);
            deplace = true;
        }
        // A form fitted to the work area fills it exactly: its bars stay
        // until it is smaller, or the next fitting of the same show would
        // take them away again.
        if (r.Width() < zone.Width())
            effacer(HorzScrollBar());
        if (r.Height() < zone.Height())
            effacer(VertScrollBar());
    }
    if (deplace || redimensionne) {
        if (deplace && Position() != TPosition::poScreenCenter && Position() != TPosition::poMainFormCenter)
            SetPointVoulu(TPoint(r.Left, r.Top));
        SetBounds(r.Left, r.Top, r.Width(), r.Height());
    }
    if (HorzScrollBar()->Range() != 0)
        HorzScrollBar()->SetPosition(0);
    if (VertScrollBar()->Range() != 0)
        VertScrollBar()->SetPosition(0);
}

void TCVCustomForm::KeyDown(Word& AKey, TShiftState AShift)
{
    inherited::KeyDown(AKey, AShift);
    if (!Parent() && AKey == VK_ESCAPE) {
        AKey = 0;
        Close();
    }
}

bool TCVCustomForm::CloseQuery()
{
    if (FFermetureForcee)
        return true;
    return inherited::CloseQuery();
}

void TCVCustomForm::SetParent(TControl* AParent)
{
    if (AParent && !Parent()) {
        SetBorderWidth(0);
        SetPosition(TPosition::poDesigned);
        SetBorderStyle(TFormBorderStyle::bsNone);
        SetDefaultMonitor(TDefaultMonitor::dmDesktop);
        TStyleElements elements = StyleElements();
        elements.Exclure(TStyleElement::seBorder);
        SetStyleElements(elements);
        SetBounds(0, 0, Width(), Height());
    }
    inherited::SetParent(AParent);
}

void TCVCustomForm::AffecterBoutonMonsieurFiche(const QString& ACle, TCVFlatBoutonImage* ABouton)
{
    FCleAide = ACle;
    if (!ABouton)
        return;
    ABouton->SetAjusterTaille(true);
    ABouton->OnClick = TNotifyEvent::De<&TCVCustomForm::ClicAideTitre>(this);
    ABouton->SetNomImage(QStringLiteral("MonsieurFiche"));
}

void TCVCustomForm::ClicAideTitre(TObject* ASender)
{
    if (ComponentState().Contient(TComponentStateItem::csDesigning))
        return;
    Ref<IMonsieurFiche> aide;
    if (!FCleAide.isEmpty() && TSingletonDictionnaireExtensions::TryGet(aide) && aide) {
        aide->AfficherAide2(FCleAide);
        return;
    }
    if (OnBoutonAideTitreClick)
        OnBoutonAideTitreClick(ASender);
}

// ---------------------------------------------------------------------------

TCVSkinForm::TCVSkinForm(TComponent* AOwner, Integer AVariante) : TCVCustomForm(AOwner), FVariante(AVariante) {}

TCVSkinForm* TCVSkinForm::CreateNewAvecSkin(TComponent* AOwner, const QString& ACaption, Integer AVariante)
{
    TCVSkinForm* fiche = Nouveau<TCVSkinForm>(AOwner, AVariante);
    fiche->SetCaption(ACaption);
    return fiche;
}

void TCVSkinForm::InitialiserFiche()
{
    inherited::InitialiserFiche();
    FSkinnable = std::make_unique<TCVCustomSkinnable>(this);
    FSkinnable->SetOnInitialiseSkinData(TEventInitSkinData::De<&TCVSkinForm::DeclencherPostInitSkinData>(this));
    Constraints()->MinHeight = 100;
    Constraints()->MinWidth = 100;
}

void TCVSkinForm::Initialiser()
{
    inherited::Initialiser();
    Ref<IGestionSkin> skin;
    if (TSingletonDictionnaireExtensions::TryGet(skin) && skin)
        FSkinnable->SetCVSkinData(skin->GetSkinData(FVariante));
}

void TCVSkinForm::DeclencherPostInitSkinData(TCVSkinData* ASkinData)
{
    if (OnPostInitSkinData)
        OnPostInitSkinData(ASkinData);
}

// ---------------------------------------------------------------------------

TCustomForm* FicheReference(TCustomForm* AExclue)
{
    if (TCustomForm* principale = Application()->MainForm()) {
        // Activation order stands for the z-order: the forms above the main
        // form come before it, the topmost first.
        for (Integer i = 0; i < Screen()->FormCount(); ++i) {
            TCustomForm* f = Screen()->Forms(i);
            if (f == principale)
                break;
            if (!f->Visible() || f == AExclue || f->Parent())
                continue;
            if (Est<TCVCustomForm>(f) && !f->EstModale())
                continue;
            return f;
        }
    }
    TCustomForm* active = Screen()->ActiveForm();
    if (active && active->Visible() && active->EstModale())
        return active;
    TCustomForm* principale = Application()->MainForm();
    if (principale && principale->Visible())
        return principale;
    return nullptr;
}

TComponent* FicheReferenceOuApplication(TCustomForm* AExclue)
{
    if (TCustomForm* f = FicheReference(AExclue))
        return f;
    return Application();
}

TListeBackupForms DesactiverFiches()
{
    TListeBackupForms liste;
    TCustomForm* active = Screen()->ActiveForm();
    for (Integer i = 0; i < Screen()->FormCount(); ++i) {
        TCustomForm* f = Screen()->Forms(i);
        if (!f->Visible() || !f->Enabled())
            continue;
        if (auto* requete = dynamic_cast<IRequeteFenetreDesactivable*>(f))
            if (requete->NePasDesactiver())
                continue;
        liste.append(TBackupForm{TGarde<TCustomForm>(f), f == active});
    }
    for (const TBackupForm& b : liste)
        if (TCustomForm* f = b.Fiche.Get())
            f->SetEnabled(false);
    return liste;
}

void RestaurerFiches(TListeBackupForms& AListe)
{
    for (qsizetype i = AListe.size() - 1; i >= 0; --i)
        if (TCustomForm* f = AListe[i].Fiche.Get())
            f->SetEnabled(true);
    for (const TBackupForm& b : AListe)
        if (b.Active) {
            if (TCustomForm* f = b.Fiche.Get())
                if (f->Visible()) {
                    f->activateWindow();
                    Screen()->Activer(f);
                }
            break;
        }
    AListe.clear();
}

TSize ResolutionEcran()
{
    const TRect r = Ecran()->MoniteurPrincipal().BoundsRect;
    return TSize{r.Width(), r.Height()};
}

TComponent* ChercherFicheGlobale(const QString& ANom)
{
    TScreen* ecran = Screen();
    for (Integer i = 0; i < ecran->FormCount(); ++i) {
        TCustomForm* fiche = ecran->Forms(i);
        if (fiche && !fiche->ComponentState().Contient(TComponentStateItem::csInline) &&
            fiche->Name().compare(ANom, Qt::CaseInsensitive) == 0)
            return fiche;
    }
    return nullptr;
}
