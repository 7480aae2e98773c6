#include "app/display/CVCompositionAffichage.h"

#include "app/display/ImplFrameAffichage.h"

#include "CommunProduits/Affichage/CVJeuxCouleurs.h"
#include "CommunProduits/Affichage/I_MessageSimple.h"

#include "compat/vcl/Forms.h"
#include "compat/vclgraphics/Ecran.h"

#include <cmath>

// --- Display -----------------------------------------------------------------

TCVAffichage::TCVAffichage(TCollectionAffichage* ACollection, const QString& AID) : TAffichage(ACollection, AID)
{
    FGenreListe.Init();
    // The display asks the collection of its work group before it changes.
    TObjetAffichage* groupe = Parent() ? Parent()->Parent() : nullptr;
    if (groupe) {
        if (auto* groupes = dynamic_cast<TGroupesDeTravail*>(groupe->Collection))
            OnQueryActivation = TQueryActivationObjetAffichageEvent::De<&TGroupesDeTravail::OnQueryActivation>(groupes);
        else
            OnQueryActivation = groupe->OnQueryActivation;
    }
}

void TCVAffichage::SetClassePeriode(const TClassePortionAffichage& AClasse)
{
    FClassePeriode = AClasse;
    FAvecPeriode = bool(AClasse);
}

TControl* TCVAffichage::CreerInstancePortion1(TComponent* AOwner)
{
    if (!FClassePortion1 || !FClassePortion1.Fabrique)
        throw Exception(RS_CVCompositionAffichage::SDefautDeclaration.Texte());
    return FClassePortion1.Fabrique(AOwner, nullptr, nullptr);
}

// --- Separators --------------------------------------------------------------

TGestionSeparateur::TGestionSeparateur(TControl* AHote, TCVAffichage* AAffichage, TGroupeDeTravail* AGroupe)
    : FLargeurSep(AjusterDPI(8)), FHote(AHote), FGroupeDeTravail(AGroupe), FObjetAffichage(AAffichage)
{
    FPanelSeparateur = Nouveau<TCVSkinPanel>(static_cast<TComponent*>(AHote));
    FPanelSeparateur->SetBounds(0, 0, 0, 0);
    FPanelSeparateur->SetParent(AHote);
    FPanelSeparateur->SetParentColor(true);
    FPanelSeparateur->SetVisible(true);
    FPanelSeparateur->OnMouseUp = TMouseEvent::De<&TGestionSeparateur::SurRelache>(this);
    FPanelSeparateur->OnMouseMove = TMouseMoveEvent::De<&TGestionSeparateur::SurMouvement>(this);
    FPanelSeparateur->OnPaint = TNotifyEvent::De<&TGestionSeparateur::Peindre>(this);
    FPanelSeparateur->OnMouseEnter = TNotifyEvent::De<&TGestionSeparateur::SurEntree>(this);
    FPanelSeparateur->OnMouseLeave = TNotifyEvent::De<&TGestionSeparateur::SurSortie>(this);
    SetEstActif(true);
}

TGestionSeparateur::~TGestionSeparateur()
{
    if (TCVSkinPanel* panneau = FPanelSeparateur.Get())
        Liberer(panneau);
}

void TGestionSeparateur::SetEstActif(bool AActif)
{
    FEstActif = AActif;
    if (TCVSkinPanel* panneau = FPanelSeparateur.Get())
        panneau->SetVisible(AActif);
}

Integer TGestionSeparateur::Borner(Integer AValeur) const
{
    const Integer bas = FEstActif ? FMinPos : 0;
    return std::max(bas, std::min(AValeur, FMaxPos));
}

Integer TGestionSeparateur::GetCoordonnee()
{
    const Integer v = Stockee();
    return v == 0 ? 0 : Borner(v);
}

void TGestionSeparateur::SetCoordonnee(Integer AValeur) { Stocker(AValeur == 0 ? 0 : Borner(AValeur)); }

void TGestionSeparateur::DefinirBornes(Integer AMin, Integer AMax)
{
    FMinPos = AMin;
    FMaxPos = (AMax - AMin < AMin) ? AMax : AMax - AMin;
    SetCoordonnee(Stockee());
}

void TGestionSeparateur::GlisserVers(TPoint APointHote)
{
    FDragging = true;
    if (!FEstActif)
        return;
    const Integer v = std::max(FMinPos, std::min(CoordonneeDuPoint(APointHote), std::min(FPositionMax, FMaxPos)));
    if (v == GetCoordonnee())
        return;
    RetaillerEtPositionner(FLongueurBarre, v);
    Stocker(v);
    if (OnPositionChange)
        OnPositionChange(this);
}

void TGestionSeparateur::Relacher()
{
    if (FEstActif && OnPositionChange)
        OnPositionChange(this);
    FDragging = false;
}

void TGestionSeparateur::SurMouvement(TObject*, TShiftState AShift, Integer X, Integer Y)
{
    if (!AShift.Contient(TShiftStateItem::ssLeft)) {
        FDragging = false;
        return;
    }
    const TPoint ecran = FPanelSeparateur->ClientToScreen(TPoint(X, Y));
    GlisserVers(FHote->ScreenToClient(ecran));
}

void TGestionSeparateur::SurRelache(TObject*, TMouseButton AButton, TShiftState, Integer, Integer)
{
    if (AButton == TMouseButton::mbLeft)
        Relacher();
    FDragging = false;
}

void TGestionSeparateur::SurEntree(TObject*)
{
    FSurvol = true;
    FPanelSeparateur->Invalidate();
}

void TGestionSeparateur::SurSortie(TObject*)
{
    FSurvol = false;
    FPanelSeparateur->Invalidate();
}

void TGestionSeparateur::Peindre(TObject*)
{
    TCanvas* canvas = FPanelSeparateur->Canvas();
    canvas->Brush()->SetColor(FPanelSeparateur->Color());
    canvas->FillRect(FPanelSeparateur->ClientRect());
    const bool vertical = Est<TGestionSeparateurAffichage>(this);
    const Integer w = FPanelSeparateur->Width(), h = FPanelSeparateur->Height();
    const Integer milieu = (vertical ? w : h) / 2;
    canvas->Pen()->SetColor(FSurvol ? TColor(0x595551) : CouleurTraitSkin());
    if (vertical) {
        canvas->MoveTo(milieu - 1, 0);
        canvas->LineTo(milieu - 1, h);
    } else {
        canvas->MoveTo(0, milieu - 1);
        canvas->LineTo(w, milieu - 1);
    }
    canvas->Pen()->SetColor(clWhite);
    if (vertical) {
        canvas->MoveTo(milieu, 0);
        canvas->LineTo(milieu, h);
    } else {
        canvas->MoveTo(0, milieu);
        canvas->LineTo(w, milieu);
    }
}

TGestionSeparateurAffichage::TGestionSeparateurAffichage(TControl* AHote, TCVAffichage* AAffichage,
                                                         TGroupeDeTravail* AGroupe)
    : TGestionSeparateur(AHote, AAffichage, AGroupe)
{
    InitialiserPanneau();
}

void TGestionSeparateurAffichage::InitialiserPanneau()
{
    FPanelSeparateur->SetName(QStringLiteral("SeparateurAffichages"));
    FPanelSeparateur->SetCursor(crHSplit);
}

void TGestionSeparateurAffichage::RetaillerEtPositionner(Integer ALongueur, Integer APosition)
{
    FLongueurBarre = ALongueur;
    FPanelSeparateur->SetBounds(APosition, 0, FLargeurSep, ALongueur);
}

TGestionSeparateurListes::TGestionSeparateurListes(TControl* AHote, TCVAffichage* AAffichage, TGroupeDeTravail* AGroupe)
    : TGestionSeparateur(AHote, AAffichage, AGroupe)
{
    InitialiserPanneau();
}

void TGestionSeparateurListes::InitialiserPanneau()
{
    FPanelSeparateur->SetName(QStringLiteral("SeparateurListes"));
    FPanelSeparateur->SetCursor(crVSplit);
}

void TGestionSeparateurListes::RetaillerEtPositionner(Integer ALongueur, Integer APosition)
{
    FLongueurBarre = ALongueur;
    FPanelSeparateur->SetBounds(0, APosition, ALongueur, FLargeurSep);
}

// --- Composition -------------------------------------------------------------

TCVCompositionAffichage::TCVCompositionAffichage() : TObjetInterfacable(TLiberation::ALaDerniereReference)
{
    FFenetre = AllocateHWnd(TWndMethod::De<&TCVCompositionAffichage::TraiterMessage>(this));
}

TCVCompositionAffichage::~TCVCompositionAffichage()
{
    if (FFenetre) {
        if (FTimer)
            KillTimer(FFenetre, cTimerDisposition);
        DeallocateHWnd(FFenetre);
    }
    delete FSeparateurAffichages;
    delete FSeparateurListes;
}

TControl* TCVCompositionAffichage::Portion(Integer ANumero) const
{
    switch (ANumero) {
    case 1: return FPortion1;
    case 2: return FPortion2;
    case 3: return FPortionPrincipale;
    case 4: return FPortionPeriode;
    default: return nullptr;
    }
}

void TCVCompositionAffichage::AbonnerErreurs(const Ref<IAbonneErreurMoteurAffichage>& AAbonne)
{
    if (AAbonne && !FAbonnesErreurs.contains(AAbonne))
        FAbonnesErreurs.append(AAbonne);
}

void TCVCompositionAffichage::DesabonnerErreurs(const Ref<IAbonneErreurMoteurAffichage>& AAbonne)
{
    FAbonnesErreurs.removeAll(AAbonne);
}

void TCVCompositionAffichage::Message(const Exception& AException, const QString& ATitre)
{
    MessageInformationAvecTitre(AException.Message() + QLatin1Char(' ') + FIdentifiant, ATitre);
}

void TCVCompositionAffichage::Terminer()
{
    Screen()->SetCursor(crDefault);
    FChangementEnCours = false;
}

void TCVCompositionAffichage::ChangerAffichage(TCVAffichage* AAffichage, TControl* AHote)
{
    if (FChangementEnCours || FActualisationEnCours)
        return;
    FChangementEnCours = true;
    Screen()->SetCursor(crHourGlass);
    FContexteDisposition = TypeContexteDisposition{1, 1, FContexteDisposition.Autre};
    try {
        if (AAffichage) {
            FIdentifiant = AAffichage->ID;
            FAdresseCourante = AAffichage->GetAdresse();
        }
        Quitter(AAffichage != nullptr);
        TCVAffichage* precedent = FAffichage;
        FAffichage = AAffichage;
        if (AAffichage) {
            AvantConstruction(precedent, AAffichage);
            if (AHote)
                FHote = AHote;
            Construire(AAffichage);
        } else {
            if (FGroupesDeTravail)
                if (TGroupeDeTravail* groupe = FGroupesDeTravail->GroupeDeTravailCourant())
                    groupe->Desactiver(true);
            Terminer();
        }
    } catch (const Exception& e) {
        const auto abonnes = FAbonnesErreurs;
        for (const auto& abonne : abonnes)
            abonne->SignalerErreurMoteurAffichage(e, FIdentifiant);
        Message(e, RS_CVCompositionAffichage::SExceptionChangement.Texte());
        Terminer();
    }
}

TDictionnaireObjetParClasse* TCVCompositionAffichage::DictionnaireDe(TCVAffichage* AAffichage) const
{
    if (AAffichage->DictionnaireObjets)
        return AAffichage->DictionnaireObjets;
    return AAffichage->Collection ? AAffichage->Collection->Objets() : nullptr;
}

TControl* TCVCompositionAffichage::CreerPortion(const Ref<IInstanciateurPortionAffichage>& AInstanciateur,
                                               const TClassePortionAffichage& AClasse, Byte ANumero)
{
    Ref<IInstanciateurPortionAffichage> instanciateur = AInstanciateur;
    if (!instanciateur && AClasse)
        instanciateur = Ref<IInstanciateurPortionAffichage>(Nouveau<TInstanciateurPortionAffichageDefaut>(AClasse));
    if (!instanciateur)
        return nullptr;
    TControl* portion = instanciateur->CreerPortion(static_cast<TComponent*>(FHote.Get()), DictionnaireDe(FAffichage));
    if (auto* p = PortionComme<IPortionAffichage>(portion))
        p->SetNumeroPortion(ANumero);
    return portion;
}

void TCVCompositionAffichage::Construire(TCVAffichage* AAffichage)
{
    TGroupeDeTravail* groupe = FGroupesDeTravail ? FGroupesDeTravail->GroupeDeTravailCourant() : nullptr;
    FSeparateurAffichages = Nouveau<TGestionSeparateurAffichage>(FHote, AAffichage, groupe);
    FSeparateurAffichages->OnPositionChange = TNotifyEvent::De<&TCVCompositionAffichage::SurDeplacementSeparateur>(this);
    FSeparateurListes = Nouveau<TGestionSeparateurListes>(FHote, AAffichage, groupe);
    FSeparateurListes->OnPositionChange = TNotifyEvent::De<&TCVCompositionAffichage::SurDeplacementSeparateur>(this);

    auto garder = [](TRefControle& APortion, bool AValide) {
        if (APortion && !AValide) {
            Liberer(APortion.Get());
            APortion = nullptr;
        }
    };
    FPortion1 = CreerPortion(AAffichage->FInstanciateurPortion1, AAffichage->FClassePortion1, 1);
    garder(FPortion1, PortionComme<IAffichageListe>(FPortion1) != nullptr);
    FPortion2 = CreerPortion(AAffichage->FInstanciateurPortion2, AAffichage->FClassePortion2, 2);
    garder(FPortion2, PortionComme<IAffichageListe>(FPortion2) != nullptr);
    FPortionPrincipale = CreerPortion(AAffichage->FInstanciateurPortionPrincipale, AAffichage->FClassePortionPrincipale, 3);
    garder(FPortionPrincipale, PortionComme<IPortionAffichage>(FPortionPrincipale) != nullptr);

    if (AAffichage->FAvecPeriode && AAffichage->FClassePeriode) {
        CreerPortionPeriode();
        if (auto* p = PortionComme<IPortionAffichage>(Portion(AAffichage->FPortionPeriode)))
            FControlePeriode = p->GetControleZonePeriode();
        if (FControlePeriode)
            FControlePeriode->SetVisible(true);
    }
    for (TControl* portion : {FPortion1, FPortion2, FPortionPrincipale})
        if (portion)
            portion->SetParent(FHote);
    if (FPortionPeriode && FControlePeriode)
        FPortionPeriode->SetParent(FControlePeriode);
    PostMessage(FFenetre, WM_ACTIVER);
}

void TCVCompositionAffichage::CreerPortionPeriode()
{
    if (FAffichage && FAffichage->FClassePeriode.Fabrique)
        FPortionPeriode = FAffichage->FClassePeriode.Fabrique(static_cast<TComponent*>(FHote.Get()), nullptr, this);
}

void TCVCompositionAffichage::Activer()
{
    for (TControl* portion : {FPortion1, FPortion2, FPortionPrincipale})
        if (auto* p = PortionComme<IPortionAffichage>(portion))
            p->EntrerPortion(FHote);
    if (IAffichagePeriode* periode = Periode())
        periode->ActiverPeriode(FControlePeriode);
}

void TCVCompositionAffichage::ActualiserEtDisposer()
{
    ActualiserAffichage();
    DisposerPortions();
}

void TCVCompositionAffichage::TraiterMessage(TMessage& AMessage)
{
    switch (AMessage.Msg) {
    case WM_ACTIVER:
        try {
            Activer();
        } catch (const Exception& e) {
            Message(e, RS_CVCompositionAffichage::SExceptionActivation.Texte());
        }
        PostMessage(FFenetre, WM_ACTUALISER);
        break;
    case WM_ACTUALISER:
        try {
            ActualiserEtDisposer();
        } catch (const Exception& e) {
            Message(e, RS_CVCompositionAffichage::SExceptionActualisation.Texte());
        }
        Terminer();
        if (FSurActualisation)
            FSurActualisation();
        break;
    case WM_TIMER:
        if (AMessage.WParam == cTimerDisposition) {
            KillTimer(FFenetre, cTimerDisposition);
            FTimer = 0;
            DisposerPortions();
        }
        break;
    default:
        break;
    }
}

void TCVCompositionAffichage::Quitter(bool AAffichageSuivant)
{
    if (IAffichagePeriode* periode = Periode())
        periode->QuitterPeriode(AAffichageSuivant);
    FControlePeriode = nullptr;
    if (auto* p = PortionComme<IPortionAffichage>(FPortion1))
        p->SortirPortion();
    if (auto* p = PortionComme<IPortionAffichage>(FPortion2))
        p->SortirPortion();
    if (auto* p = PortionComme<IPortionAffichage>(FPortionPrincipale)) {
        try {
            p->SortirPortion();
        } catch (const Exception&) {
            // A main portion that fails to leave does not keep the next display out.
        }
    }
    FPortion1 = nullptr;
    FPortion2 = nullptr;
    FPortionPrincipale = nullptr;
    FPortionPeriode = nullptr;
    delete FSeparateurAffichages;
    FSeparateurAffichages = nullptr;
    delete FSeparateurListes;
    FSeparateurListes = nullptr;
    if (auto* hote = static_cast<TComponent*>(FHote.Get()))
        while (hote->ComponentCount() > 0)
            Liberer(hote->Components(hote->ComponentCount() - 1));
}

void TCVCompositionAffichage::ActualiserPortions(bool APremiereListe, bool ASecondeListe)
{
    struct Garde
    {
        bool& Drapeau;
        explicit Garde(bool& d) : Drapeau(d) { Drapeau = true; }
        ~Garde() { Drapeau = false; }
    } garde(FActualisationEnCours);
    IPortionAffichage* portion = nullptr;
    if (APremiereListe && FPortion1)
        portion = PortionComme<IPortionAffichage>(FPortion1);
    else if (ASecondeListe && FPortion2)
        portion = PortionComme<IPortionAffichage>(FPortion2);
    else
        portion = PortionComme<IPortionAffichage>(FPortionPrincipale);
    if (portion)
        portion->ActualiserPortion(APremiereListe, ASecondeListe);
}

TRect TCVCompositionAffichage::GetRectHote() { return FHote ? FHote->ClientRect() : TRect(); }

TypeContexteDisposition TCVCompositionAffichage::CalculerContexteDisposition(Integer, Integer)
{
    return TypeContexteDisposition{5, 5, FContexteDisposition.Autre};
}

void TCVCompositionAffichage::RegleLargeurMini(TRect& ARect) const
{
    if (!FAffichage || !FAffichage->FLargeurMiniListes || !FSeparateurAffichages)
        return;
    if (!FSeparateurAffichages->EstActif())
        ARect.Right = std::max<Integer>(ARect.Right, 0);
    else if (FSeparateurAffichages->CoordonneeSeparatrice() == 0)
        ARect.Right = std::max<Integer>(ARect.Right, ARect.Left + FSeparateurAffichages->FMinPos);
}

void TCVCompositionAffichage::AlignerLargeursListes(TRect& AR1, TRect& AR2) const
{
    if (AR1.Width() == AR2.Width())
        return;
    switch (FAffichage->FAlignementLargeursListes) {
    case 0: AR2.Right = AR2.Left + AR1.Width(); break;
    case 1: AR1.Right = AR1.Left + AR2.Width(); break;
    case 2: {
        const Integer l = std::max(AR1.Width(), AR2.Width());
        AR1.Right = AR1.Left + l;
        AR2.Right = AR2.Left + l;
        break;
    }
    case 3: {
        const Integer l = std::min(AR1.Width(), AR2.Width());
        AR1.Right = AR1.Left + l;
        AR2.Right = AR2.Left + l;
        break;
    }
    default: break;
    }
}

void TCVCompositionAffichage::DisposerPortions()
{
    auto* p3 = PortionComme<IPortionAffichage>(FPortionPrincipale);
    if (!p3 || !FAffichage || !FSeparateurAffichages || !FSeparateurListes)
        return;
    auto* p1 = PortionComme<IAffichageListe>(FPortion1);
    auto* p2 = PortionComme<IAffichageListe>(FPortion2);
    TGestionSeparateurAffichage* sa = FSeparateurAffichages;
    TGestionSeparateurListes* sl = FSeparateurListes;
    const TRect hote = GetRectHote();
    const Integer W = hote.Width();
    Integer H = hote.Height();
    FContexteDisposition = CalculerContexteDisposition(W, H);

    // While the lists' bar is dragged only the two lists move.
    if (sl->EstActif() && sl->Dragging() && PortionComme<IScrollingWinControl>(FPortion1) &&
        PortionComme<IScrollingWinControl>(FPortion2)) {
        TRect r1 = FPortion1->BoundsRect();
        TRect r2 = FPortion2->BoundsRect();
        r1.Bottom = sl->CoordonneeSeparatrice();
        r2.Top = sl->CoordonneeSeparatrice() + sl->FLargeurSep;
        PlacerPortion(FPortion1, r1);
        PlacerPortion(FPortion2, r2);
        return;
    }

    TSize S{W, H};
    p3->ProposerTaille(FContexteDisposition, S);
    if (S.cy > 0)
        H = S.cy;
    sa->SetEstActif(p1 && !FAffichage->FSansSeparateurAffichages);
    sl->SetEstActif(p2 && !FAffichage->FSansSeparateurListes);
    TRect r1, r2;
    Integer D = W;
    if (p1) {
        sa->DefinirBornes(0, W);
        sl->DefinirBornes(5 * GetSystemMetrics(SM_CYVSCROLL), H);
        if (!sa->EstActif() || sa->CoordonneeSeparatrice() == 0)
            sa->SetCoordonneeSeparatrice(S.cx == W ? W - Integer(std::trunc(FAffichage->FProportionAffichages * W))
                                                   : W - S.cx);
        sa->FMinPos = 5 * GetSystemMetrics(SM_CXHSCROLL);
        D = sa->CoordonneeSeparatrice();
    }
    TRect L(0, 0, D, H);
    RegleLargeurMini(L);
    AvantDispositionListes(FContexteDisposition, L);

    if (p1) {
        r1 = L;
        Integer coordListes = 0;
        if (p2) {
            if (sl->CoordonneeSeparatrice() == 0)
                sl->SetCoordonneeSeparatrice(Integer(std::trunc(FAffichage->FProportionListes * L.Height())));
            coordListes = sl->CoordonneeSeparatrice();
            r1.Bottom = coordListes;
        }
        p1->AjusterRect(FContexteDisposition, r1);
        RegleLargeurMini(r1);
        if (p2) {
            sl->SetCoordonneeSeparatrice(coordListes);
            r2 = L;
            r2.Top = sl->CoordonneeSeparatrice() + sl->FLargeurSep;
            p2->AjusterRect(FContexteDisposition, r2);
            r2.Bottom = r2.Top + (H - r1.Height() - sl->FLargeurSep);
            RegleLargeurMini(r2);
            AlignerLargeursListes(r1, r2);
        }
        const Integer coord = sa->CoordonneeSeparatrice();
        if (sa->EstActif() && coord > 0 && coord < r1.Width()) {
            r1.Right = r1.Left + coord;
            if (p2)
                r2.Right = r2.Left + coord;
        }
        RegleLargeurMini(r1);
        const Integer reste = W - sa->FLargeurSep - r1.Width();
        S.cx = S.cx == 0 ? reste : std::min<Integer>(S.cx, reste);
        sa->RetaillerEtPositionner(S.cy, r1.Width());
        if (p2) {
            RegleLargeurMini(r2);
            sl->RetaillerEtPositionner(r1.Width(), sl->CoordonneeSeparatrice());
        }
        PlacerPortion(FPortion1, r1);
        if (p2)
            PlacerPortion(FPortion2, r2);
    }

    TRect m;
    m.Left = r1.Width() < 1 ? 0 : r1.Width() + sa->FLargeurSep;
    m.Top = 0;
    const Integer largeur = S.cx != 0 ? std::min<Integer>(S.cx, W - m.Left) : (p1 ? 0 : W);
    const Integer hauteur = S.cy != 0 ? S.cy : H;
    m.Right = m.Left + largeur;
    m.Bottom = m.Top + hauteur;
    PlacerPortion(FPortionPrincipale, m);
}

void TCVCompositionAffichage::PlacerPortion(TControl* APortion, const TRect& ARect)
{
    if (!APortion)
        return;
    if (auto* defilant = PortionComme<IScrollingWinControl>(APortion)) {
        TControl* controle = defilant->ControlePortion();
        controle->SetAlign(TAlign::alNone);
        controle->SetBoundsRect(ARect);
        if (controle->ControlCount() == 1) {
            TControl* enfant = controle->Controls(0);
            if (!enfant->EstFiche() && dynamic_cast<TCustomControl*>(enfant)) {
                enfant->SetAlign(TAlign::alClient);
                enfant->SetVisible(true);
            }
        }
    }
    if (auto* p = PortionComme<IPortionAffichage>(APortion))
        p->ApresPlacement(FContexteDisposition, ARect);
}

void TCVCompositionAffichage::SurDeplacementSeparateur(TObject* ASender)
{
    if (FTimer) {
        KillTimer(FFenetre, cTimerDisposition);
        FTimer = 0;
    }
    auto* separateur = static_cast<TGestionSeparateur*>(ASender);
    if (separateur->Dragging())
        FTimer = SetTimer(FFenetre, cTimerDisposition, 20);
    else
        DisposerPortions();
}

Byte TCVCompositionAffichage::GenreListeCourant()
{
    if (auto* p1 = PortionComme<IAffichageListe>(FPortion1))
        return p1->GetGenreListe();
    return FAffichage ? FAffichage->FGenreListe.FValeur : 0;
}

bool TCVCompositionAffichage::EstSurGroupe(const QString& AGroupe) const
{
    return FAffichage && FAffichage->GroupeDeTravailId() == AGroupe;
}

bool TCVCompositionAffichage::EstSurOnglet(const QString& AGroupe, const QString& AOnglet) const
{
    return FAffichage && FAffichage->OngletAdresse() == TCollectionAffichage::FabriqueAdresse(AGroupe, AOnglet);
}

bool TCVCompositionAffichage::EstSurAffichage(const QString& AGroupe, const QString& AOnglet,
                                              const QString& AAffichage) const
{
    return FAffichage && FAffichage->EstAdresse(AGroupe, AOnglet, AAffichage);
}

QString TCVCompositionAffichage::NomTableDeNiveau(Integer ANiveau) const
{
    TCollectionAffichage* collection = FGroupesDeTravail;
    TObjetAffichage* objet = nullptr;
    for (Integer n = 0; n <= ANiveau; ++n) {
        if (!collection)
            return objet ? objet->ID : QString();
        objet = collection->ObjetAffichageCourant();
        if (!objet)
            return QString();
        collection = objet->Enfants;
    }
    return objet ? objet->ID : QString();
}

bool TCVCompositionAffichage::EstNomDeNiveauParmi(Integer ANiveau, const QStringList& AIdentifiants) const
{
    return AIdentifiants.contains(NomTableDeNiveau(ANiveau));
}

void TCVCompositionAffichage::InterrompreConstruction()
{
    Quitter(true);
    if (!FHote)
        return;
    auto* panneau = Nouveau<TPanel>(static_cast<TComponent*>(FHote.Get()));
    panneau->SetParent(FHote);
    panneau->SetAlign(TAlign::alClient);
    panneau->SetCaption(RS_CVCompositionAffichage::SConstructionInterrompue.Texte());
    TFontStyles styles = panneau->Font()->Style();
    styles.Inclure(TFontStyle::fsBold);
    panneau->Font()->SetStyle(styles);
}
